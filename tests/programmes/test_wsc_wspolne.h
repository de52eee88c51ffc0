// The rabies batch window's test fixture: a main window with its district, working date and
// the rabies laboratory's address, the constants (vets), the working database, the year's
// rabies file, the rows the tests put in and the window's controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/rabies/FormPartiaWscieklizna.h"
#include "support/fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavrel::test {

using wscieklizna::FormPartiaWscieklizna;

const QDate MarzecWsc(2024, 3, 15);

class Wsc {
public:
    explicit Wsc(const QDate& data = MarzecWsc) {
        glowne.setObjectName(QStringLiteral("aMain"));
        kod = new QLabel(QStringLiteral("1401"), &glowne);
        kod->setObjectName(QStringLiteral("LabelKodPiw"));
        auto* d = new QLabel(data.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
        d->setObjectName(QStringLiteral("LabelData"));
        auto* mail = new QLineEdit(QStringLiteral("  wscieklizna@lab.pl "), &glowne);
        mail->setObjectName(QStringLiteral("TextMailLabWscieklizna"));
        g().OknoGlowne = &glowne;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Eksport)"));
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        const sql::Database& s = g().BazaStale;
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Jan"}, {"Nazwisko", "Nowak"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Anna"}, {"Nazwisko", "Lis"}});
        s.insert(QStringLiteral("UwagiPartia"), {{"IDPODP", 1}, {"PODPOWIEDZ", "uszkodzone opakowanie"}});
        const db::Okres o{QDate(data.year(), 1, 1), kod->text(), db::MiesiacWielkimi(1)};
        sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wscieklizna, o);
        db::programy::TworzBazyWscieklizna(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        fx.messages.clear();
    }
    // The bill defaults of the constants database, as the bill editors remember them.
    static void rachunekStale() {
        QList<sql::Column> k = db::KolumnyRachunekStale();
        k << sql::Column{"LekarzNr", sql::Typ::Text, 10} << sql::Column{"Uwagi", sql::Typ::Memo};
        g().BazaStale.exec(QStringLiteral("DROP TABLE IF EXISTS Rachunek"));
        g().BazaStale.createTable({QStringLiteral("Rachunek"), k});
    }
    ~Wsc() {
        delete okno;
        g().OknoGlowne = nullptr;
    }
    static qint64 partia(const sql::Database& b, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr},
                      {"IlProbek", "2"},
                      {"POWIAT", "1401"},
                      {"Nadsylajacy", "Jan Nowak"},
                      {"Miejscowosc", "Zgierz"},
                      {"Gmina", "Zgierz"},
                      {"Obwod", "Koło Łowieckie Bażant 12"},
                      {"IdZwierzecia", "L-7"},
                      {"MysliwyNazwisko", "Kowalski Piotr"},
                      {"MysliwyAdres", "Zgierz, Leśna 3"},
                      {"DataOdstrz", QDate(2024, 3, 10)},
                      {"DataDoPIW", QDate(2024, 3, 12)},
                      {"NazTkanka", "zwłoki lisa"},
                      {"NrPisPrzew", "PP/3/2024"},
                      {"PlanPobierania", "Plan A"},
                      {"ProceduraPobierania", "Metoda B"},
                      {"RodzajBadan", "Badania usługowe"},
                      {"Uwagi", "pilne"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    static qint64 probka(const sql::Database& b, int partia, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", partia},         {"NrProbki", nr},           {"Gatunek", "Lis"},
                      {"Plec", "samiec"},         {"Wiek", "powyżej 3 lat"},  {"GPSszerokosc", "51.7592"},
                      {"GPSdlugosc", "19.4560"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Badanie"), w);
    }
    static int ile(const sql::Database& b, const QString& tabela, const QString& warunek = {}) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela + (warunek.isEmpty() ? QString() : u' ' + warunek))
            .toInt();
    }

    FormPartiaWscieklizna* otworz() {
        delete okno;
        okno = new FormPartiaWscieklizna(&glowne);
        okno->findChild<QLabel*>(QStringLiteral("LabData"))->setText(EtykietaGlowna(QStringLiteral("LabelData")));
        okno->findChild<QLabel*>(QStringLiteral("LabelKodPiw"))->setText(kod->text());
        okno->przygotuj();
        okno->show();
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno)) qWarning("Okno partii nie jest aktywne");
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

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
    QString sciezka;
    FormPartiaWscieklizna* okno = nullptr;
};

}  // namespace tavrel::test
