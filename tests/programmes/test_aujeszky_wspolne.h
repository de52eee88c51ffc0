// The Aujeszky windows' test fixture: a main window with its district and working date,
// the constants database and the month's Aujeszky file, the rows the tests put in and the
// window's controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "support/fixture.h"
#include "test_partia_wspolne.h"  // the tests' working date, shared with the serology windows

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using aujeszky::FormPartiaAuj;

class Auj {
public:
    explicit Auj(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Marzec) {
        glowne.setObjectName(QStringLiteral("aMain"));
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        auto* d = new QLabel(data.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        d->setObjectName(QStringLiteral("LabelData"));
        g().OknoGlowne = &glowne;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"KodPocztowy", "90-001"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"}});
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"NazTkanka", "krew"}});
        g().BazaProgramu = miesiac(data.month(), data.year());
        fx.messages.clear();
    }
    ~Auj() {
        delete okno;
        g().OknoGlowne = nullptr;
    }
    // A month's Aujeszky file of the district (made when missing).
    sql::Database miesiac(int m, int rok = 2024) {
        const db::Okres o{QDate(rok, m, 1), kod->text(), db::MiesiacWielkimi(m)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Auj, o);
        if (!db::PlikIstnieje(sciezka)) {
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazyAuj(sciezka, o);
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }
    static qint64 partia(const sql::Database& b, int nr, const QDate& data = Marzec, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "ChA"},
                      {"KODKRAJ", "PL"}, {"NazTkanka", "krew"}, {"DataPobr", data}, {"NaUzdrowieniu", "N"},
                      {"BadanieNr", "1"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    static qint64 siedziba(const sql::Database& b, int partiaG, int partia, const QString& nr,
                           const QString& wlasciciel = QStringLiteral("Kowalski Jan")) {
        return b.insert(QStringLiteral("PartiaG"), {{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr},
                                                     {"Wlasciciel", wlasciciel}, {"MiejscowoscPobr", "Nowa Wieś"},
                                                     {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"}});
    }
    static void probka(const sql::Database& b, int partiaG, int nr, const QString& kodKreskowy) {
        b.insert(QStringLiteral("Badanie"),
                 {{"PartiaG", partiaG}, {"NrStado", nr}, {"NrProbki", nr}, {"KodKreskowy", kodKreskowy}});
    }
    static int ile(const sql::Database& b, const QString& tabela) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    FormPartiaAuj* otworz() {
        delete okno;
        okno = new FormPartiaAuj(&glowne);
        okno->przygotuj();
        okno->show();
        return okno;
    }
    template <typename T>
    T* c(const char* nazwa) const {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    QStringList kolumna(const char* siatka, int k) const {
        QStringList s;
        auto* t = c<QTableView>(siatka);
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    // Shown where its frame is shown (not hidden by the window's rules).
    bool widoczny(const char* n) const { return !c<QWidget>(n)->isHidden(); }

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
    FormPartiaAuj* okno = nullptr;
};


}  // namespace tavrel::test
