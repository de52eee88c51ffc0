// The trichinella batch window's test fixture: a main window with its district, working
// date and the institution's trichinella boxes, the constants (species, sexes, vets, one
// client of the register), the working database, the month's trichinella file, the rows the
// tests put in and the window's controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/trichinella/FormPartiaWlosien.h"
#include "support/fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

using wlosnie::FormPartiaWlosien;

const QDate MajWlosnie(2024, 5, 20);

class Wlosnie {
public:
    explicit Wlosnie(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = MajWlosnie) {
        glowne.setObjectName(QStringLiteral("aMain"));
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        auto* d = new QLabel(data.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        d->setObjectName(QStringLiteral("LabelData"));
        for (const auto& [nazwa, tekst] : {std::pair{"TextMiejsc", "Łódź"}, std::pair{"TextZhwWlosien", "ZHW Łódź"},
                                           std::pair{"TextMailLabWlosien", "wlosnie@lab.pl"}}) {
            auto* e = new QLineEdit(QString::fromUtf8(tekst), &glowne);
            e->setObjectName(QString::fromLatin1(nazwa));
        }
        g().OknoGlowne = &glowne;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Eksport)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        const sql::Database& s = g().BazaStale;
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 1}, {"NazGatunek", "Bydło"}});
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 2}, {"NazGatunek", "Świnie"}});
        s.insert(QStringLiteral("GATUNEK"), {{"IDGatunek", 3}, {"NazGatunek", "Dziki"}});
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 2}, {"NazPLEC", "locha"}});
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 2}, {"NazPLEC", "knur"}});
        s.insert(QStringLiteral("PLEC"), {{"IDGATUNEK", 1}, {"NazPLEC", "krowa"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Jan"}, {"Nazwisko", "Nowak"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Anna"}, {"Nazwisko", "Lis"}});
        klient(s, QStringLiteral("PL14011234"));
        g().BazaProgramu = miesiac(data);
        fx.messages.clear();
    }
    ~Wlosnie() {
        delete okno;
        g().OknoGlowne = nullptr;
    }
    static void klient(const sql::Database& s, const QString& wni, const QVariantMap& inne = {}) {
        QVariantMap w{{"IdRzezni", wni},          {"TypWNI", "zakład ubojowy"}, {"Nazwa", "Rzeźnia Kowalski"},
                      {"Miejscowosc", "Zgierz"},  {"Ulica", "Polna 5"},         {"KodPocztowy", "95-100"},
                      {"Miasto", "Zgierz"},       {"Telefon", "42 1234567"},    {"Email", "rzeznia@wp.pl"},
                      {"KodPIW", "1401"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        s.insert(QStringLiteral("ZAKLAD"), w);
    }
    // The month's trichinella file of the district (made when missing).
    sql::Database miesiac(const QDate& data) {
        const db::Okres o{QDate(data.year(), data.month(), 1), kod->text(), db::MiesiacWielkimi(data.month())};
        sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wlosien, o);
        if (!db::PlikIstnieje(sciezka)) {
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazyWlosien(sciezka, o);
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }
    static qint64 partia(const sql::Database& b, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr},        {"NrTac", "1-3"},          {"IlProbek", "3"},
                      {"WNI", "PL14011234"}, {"TypWNI", "zakład ubojowy"}, {"KodPIW", "1401"},
                      {"MiejscowoscPobr", "Zgierz"}, {"DataUboju", QDate(2024, 5, 19)}, {"DataPobr", MajWlosnie},
                      {"GodzPobr", "08:30"}, {"Lekarz", "Jan Nowak"},  {"Uwagi", "pilne"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    static qint64 probka(const sql::Database& b, int partia, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", partia},
                      {"NrProbki", nr},
                      {"IDProbkiWNI", "PL14011234"},
                      {"IDProbkiNr", QStringLiteral("%1").arg(nr, 3, 10, QChar(u'0'))},
                      {"IDProbkiData", "20052024"},
                      {"NrTacy", 1},
                      {"NazTkanka", "filary przepony"},
                      {"Gatunek", "Świnie"},
                      {"Plec", "locha"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Badanie"), w);
    }
    static int ile(const sql::Database& b, const QString& tabela, const QString& warunek = {}) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela + (warunek.isEmpty() ? QString() : u' ' + warunek))
            .toInt();
    }

    FormPartiaWlosien* otworz() {
        delete okno;
        okno = new FormPartiaWlosien(&glowne);
        okno->findChild<QLabel*>(QStringLiteral("LabData"))->setText(EtykietaGlowna(QStringLiteral("LabelData")));
        okno->findChild<QLabel*>(QStringLiteral("LabelKodPiw"))->setText(kod->text());
        okno->przygotuj();
        okno->show();
        fx.messages.clear();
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
    QLabel* l(const char* n) const { return c<QLabel>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    QStringList kolumna(const char* siatka, int k) const {
        QStringList s;
        auto* t = c<QTableView>(siatka);
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    static void wyjdz(QWidget* w) {
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &wyjscie);
    }

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
    QString sciezka;
    FormPartiaWlosien* okno = nullptr;
};

}  // namespace tavrel::test
