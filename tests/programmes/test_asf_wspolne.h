// The ASF farm windows' test fixture: a main window with its district and working date,
// the constants and working databases, the month's ASF farm file, the rows the tests put
// in and the windows' controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "support/fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using asf::FormBadanieASF14;
using asf::FormPartiaASF14;

const QDate MarzecAsf(2024, 3, 15);

class Asf {
public:
    explicit Asf(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = MarzecAsf) {
        glowne.setObjectName(QStringLiteral("aMain"));
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        auto* d = new QLabel(data.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        d->setObjectName(QStringLiteral("LabelData"));
        g().OknoGlowne = &glowne;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        // The columns a later version added to the constants database.
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        if (!g().BazaStale.hasTable(QStringLiteral("Gospodarstwo")))
            db::CreateTableGospodarstwo(fx.local(R"(R:\Dane\Stale.mdb)"), QStringLiteral("Gospodarstwo"));
        bool gmina = false;
        for (const sql::Column& k : g().BazaStale.columns(QStringLiteral("Gospodarstwo")))
            gmina = gmina || k.name.compare(QLatin1String("Gmina"), Qt::CaseInsensitive) == 0;
        if (!gmina) g().BazaStale.addColumn(QStringLiteral("Gospodarstwo"), {QStringLiteral("Gmina"), sql::Typ::Text, 50, true});
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"KodPocztowy", "90-001"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"},
                                                    {"W", "Łodzi"}});
        g().BazaProgramu = miesiac(data.month(), data.year());
        fx.messages.clear();
    }
    ~Asf() {
        delete probki;
        delete okno;
        g().OknoGlowne = nullptr;
    }
    // A month's ASF farm file of the district (made when missing).
    sql::Database miesiac(int m, int rok = 2024) {
        const db::Okres o{QDate(rok, m, 1), kod->text(), db::MiesiacWielkimi(m)};
        const QString sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::AsfMiesiac, o);
        if (!db::PlikIstnieje(sciezka)) {
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazyASF14_2019(sciezka, o);
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }
    static qint64 partia(const sql::Database& b, int nr, const QDate& data = MarzecAsf, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "ASF"},
                      {"KODKRAJ", "PL"}, {"DataPobr", data}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    static qint64 ferma(const sql::Database& b, int partiaG, int partia, const QString& nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                      {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"}, {"Ogolem", 100},
                      {"DoPobrania", 3}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("PartiaG"), w);
    }
    static void probka(const sql::Database& b, int partiaG, int nrStado, int nr, const QString& kodKreskowy,
                       const QVariantMap& inne = {}) {
        QVariantMap w{{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr}, {"KodKreskowy", kodKreskowy},
                      {"Gatunek", "Świnia"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(QStringLiteral("Badanie"), w);
    }
    static int ile(const sql::Database& b, const QString& tabela) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    FormPartiaASF14* otworz() {
        delete probki;
        probki = nullptr;
        delete okno;
        okno = new FormPartiaASF14(&glowne);
        okno->przygotuj();
        okno->show();
        fx.messages.clear();
        return okno;
    }
    // The sample window for the batch window's current farm, shown without its modal loop.
    FormBadanieASF14* otworzProbki() {
        delete probki;
        probki = new FormBadanieASF14(&glowne);
        g().InicjujOkno = true;
        if (!probki->przygotuj(*okno)) return nullptr;
        probki->show();
        return probki;
    }
    template <typename T>
    T* c(const char* nazwa) const {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    template <typename T>
    T* p(const char* nazwa) const {
        T* w = probki->findChild<T*>(QString::fromLatin1(nazwa));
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
    // The control that has (or takes, when the window is activated) the focus.
    QWidget* fokus() const { return probki && probki->isVisible() ? probki->focusWidget() : okno->focusWidget(); }
    // The box left as Tab leaves it.
    static void wyjdz(QWidget* w) {
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &wyjscie);
    }

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
    FormPartiaASF14* okno = nullptr;
    FormBadanieASF14* probki = nullptr;
};

}  // namespace tavrel::test
