// The rabies batch window's test fixture: a programme window's main window and databases
// (test_okno_programu_wspolne.h) with the rabies laboratory's address, the constants (vets,
// a batch remark hint), the year's rabies file and the rows the tests put in.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/rabies/FormPartiaWscieklizna.h"
#include "support/fixture.h"
#include "test_okno_programu_wspolne.h"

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

// A namespace-scope const has internal linkage, so every source file that includes this header
// gets its own copy without a clash at link time.
const QDate MarzecWsc(2024, 3, 15);

// The base class sets up the main window and the global databases first; the constructor then adds
// the rabies data on top. The static helpers only write rows, so a test calls them before or after
// opening the window, depending on what the window should find.
class Wsc : public OknoProgramuTestu<FormPartiaWscieklizna> {
public:
    explicit Wsc(const QDate& data = MarzecWsc) : OknoProgramuTestu(QStringLiteral("1401"), data) {
        // The address is stored with two leading blanks and one trailing, so a comparison with the
        // bare address holds only if the blanks are trimmed on the way.
        poleGlowne("TextMailLabWscieklizna", QStringLiteral("  wscieklizna@lab.pl "));
        const sql::Database& s = g().BazaStale;
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Jan"}, {"Nazwisko", "Nowak"}});
        s.insert(QStringLiteral("Lekarz"), {{"Imie", "Anna"}, {"Nazwisko", "Lis"}});
        s.insert(QStringLiteral("UwagiPartia"), {{"IDPODP", 1}, {"PODPOWIEDZ", "uszkodzone opakowanie"}});
        // Only the year of the date counts here: 2024-03-15 gives a period starting 2024-01-01,
        // labelled with the first month.
        const db::Okres o{QDate(data.year(), 1, 1), kod->text(), db::MiesiacWielkimi(1)};
        sciezka = db::programy::SciezkaPliku(db::programy::PlikProgramu::Wscieklizna, o);
        // The file is created before it is opened as the global programme database, and both steps
        // use the same path.
        db::programy::TworzBazyWscieklizna(sciezka, o);
        g().BazaProgramu = db::OtworzBaze(sciezka);
        // Drops whatever was recorded during set-up, so a test sees only the messages it causes
        // itself.
        fx.messages.clear();
    }
    // The bill defaults of the constants database, as the bill editors remember them.
    static void rachunekStale() {
        // Works on a copy of the shared column list and adds two columns to it. The old table is
        // dropped first, so its rows are lost and the new one starts empty.
        QList<sql::Column> k = db::KolumnyRachunekStale();
        k << sql::Column{"LekarzNr", sql::Typ::Text, 10} << sql::Column{"Uwagi", sql::Typ::Memo};
        g().BazaStale.exec(QStringLiteral("DROP TABLE IF EXISTS Rachunek"));
        g().BazaStale.createTable({QStringLiteral("Rachunek"), k});
    }
    // IlProbek is only a stored value: no sample rows are added, so a test needing two samples
    // calls probka() twice.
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
        // QVariantMap::insert replaces the value of an existing key, so {{"Uwagi", ""}} changes
        // that default alone, while an unknown key adds a column to the insert. Keys are
        // case-sensitive.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    // The batch argument goes into the sample's own Partia column; nothing here checks that such a
    // batch exists.
    static qint64 probka(const sql::Database& b, int partia, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", partia},         {"NrProbki", nr},           {"Gatunek", "Lis"},
                      {"Plec", "samiec"},         {"Wiek", "powyżej 3 lat"},  {"GPSszerokosc", "51.7592"},
                      {"GPSdlugosc", "19.4560"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Badanie"), w);
    }
    FormPartiaWscieklizna* otworz() { return otworzOkno(true, true); }
    // The open sample frame filled so that it passes every check.
    void wypelnijProbke() {
        combo("ComboGatunek")->setCurrentText(QStringLiteral("Lis"));
        combo("ComboPlec")->setCurrentText(QStringLiteral("samica"));
        combo("ComboWiek")->setCurrentText(QStringLiteral("poniżej 1 roku"));
        // The coordinates are typed with a comma and a semicolon, whereas probka() stores them
        // with a dot.
        e("TextGPSszerokosc")->setText(QStringLiteral("51,75"));
        e("TextGPSdlugosc")->setText(QStringLiteral("19;45"));
    }

    // Path of the year's rabies file, set in the constructor, for tests that need the file itself.
    QString sciezka;
};

}  // namespace tavrel::test
