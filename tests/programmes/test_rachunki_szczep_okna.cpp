// The vaccination bills driven through their windows: the three drafts from the
// settlement list as tables of the editor's boxes, the editor's arithmetic over the model
// alone, the save past every refusal in order with its columns, two connections saving one
// number, print after saving, a saved bill reopened (its preposition and staff, the row it
// came from rewritten) and the next one after it, deleting, the month statement, the
// month's bills file byte for byte with its mail, and the printouts rendered to PDF.
#include "db/naglowki.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/vaccination/billing/FormModLiczSzczep.h"
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"
#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "support/na_ekranie.h"
#include "support/serwer.h"
#include "test_rachunki_modelu.h"
#include "test_rachunki_wspolne.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;
using namespace tavrel::rozliczenia::szczep;

namespace {

using Pola = QMap<QString, QString>;

// The vaccination billing of May 2024 with the year's bills and the bill defaults.
struct RachunkiSzczep : Rozliczenia,
                        OknaRachunkow<FormModLiczSzczepL123, FormModLiczSzczepFaktura, FormModLiczSzczep, FormModLiczSzczepStawki> {
    // Builds the bills database and the remembered defaults on top of the shared setup made by
    // Rozliczenia(kod). The base has to run first, because the code here replaces a table that the
    // base has already put into BazaStale.
    explicit RachunkiSzczep(const QString& kod = QStringLiteral("1401")) : Rozliczenia(kod) {
        g().KatalogRaporty = Szablony("RachunekL1L2L3Szczep.rpt");
        // The file name is fixed whatever kod is passed, so the tests for districts 1201, 1415 and
        // 3001 work on a file of this name too. A check on the path would therefore say nothing
        // about the district.
        g().BazaRachunek = sql::Database::create(fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        g().BazaRachunek.createTable({TabelaRachunkowSzczep, db::KolumnyFakturaSzczep()});
        // The defaults table needs more columns than the shared list gives: the doctor's number,
        // the remarks and W1 to W7. The existing Rachunek table is dropped and created anew with
        // the longer list, since creating it beside the old one would clash.
        QList<sql::Column> stale = db::KolumnyRachunekStale();
        stale << sql::Column{"LekarzNr", sql::Typ::Text, 10} << sql::Column{"Uwagi", sql::Typ::Memo};
        for (int i = 1; i <= 7; ++i) stale.append({QStringLiteral("W%1").arg(i), sql::Typ::Text, 50, true});
        g().BazaStale.exec(QStringLiteral("DROP TABLE Rachunek"));
        g().BazaStale.createTable({QStringLiteral("Rachunek"), stale});
        // These values come back throughout the tests. The rate 0.8358 is shown as "0,8358", and "
        // we " with its spaces reaches the editor and the saved bill as "we". W2 is looked for on
        // the printed bill, so a change here has to be followed in the expected values.
        g().BazaStale.insert("Rachunek", {{"Miejscowosc", "Zgierz"}, {"Dla", " we "}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                                          {"Silnik", "powyżej 900 cm3"}, {"LekarzNr", "77"}, {"Uwagi", "uwagi stałe"},
                                          {"W1", "Jan Kos"}, {"W2", "Lecznica Pod Lipą"}});
        miesiac = szczep();
        // Whatever was said while the databases were set up is dropped, so a test that expects no
        // message box sees only what its own steps caused.
        fx.messages.clear();
    }

    // A vaccination record of the day of May.
    void zapis(int nr, int dzien, const QVariant& nrGosp, const QVariant& sztuk, const QVariantMap& inne = {}) {
        // A full record with defaults for everything a bill reads. SzczepionkaZuzyto is 3 in each
        // record unless overridden, which is why a locality bill over three records expects 9 in
        // TextIlZuzLek1.
        QVariantMap w{{"Partia", nr},           {"DataSzczep", QDate(2024, 5, dzien)}, {"LEKARZ", "Kos Jan"},
                      {"POWIAT", kodPiw.toInt()}, {"NrGospod", nrGosp},                  {"Wlasciciel", "Nowak Jan"},
                      {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"},         {"BadanieNr", "1"},
                      {"Zaszczepiono", sztuk},  {"SzczepionkaNazwa", "Suvaxyn"},       {"SzczepionkaZuzyto", 3}};
        // QVariantMap::insert replaces a key that is already there, so a field given in inne wins
        // over its default. With {"MiejscowoscPobr", "O'Lipie"} the record loses "Zgierz" and
        // keeps the rest.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        miesiac.insert(QStringLiteral("Partia"), w);
    }
    // The settlement of May with its drafting frame open.
    FormModLiczSzczep* lista() {
        // The list is reached as a clerk reaches it: the rate window gets the first and last day
        // of May, its button builds the list, and ComFaktura opens the drafting frame. Insert the
        // records with zapis() before this call, because the list works on rows collected here and
        // not on the month's table directly.
        auto* s = FormModLiczSzczepStawki::instancja();
        s->przygotujOtwarcie(true);
        s->show();
        e(s, "MebOd")->setText("01.05.2024");
        e(s, "MebDo")->setText("31.05.2024");
        b(s, "ComDrukuj")->click();
        auto* l = FormModLiczSzczep::instancja();
        b(l, "ComFaktura")->click();
        return l;
    }
    // Returns the same editor instance whether the draft was made or refused. A refusal leaves the
    // window hidden, so a test has to look at isVisible() and not at the pointer. Call lista()
    // first, since the buttons pressed here belong to its window.
    FormModLiczSzczepL123* draft(const char* przycisk) {
        auto* l = FormModLiczSzczep::instancja();
        // The frame closes after a draft and also after the refusal for a locality not chosen. It
        // is opened again only when hidden, so several drafts can follow one another from a single
        // lista().
        if (!c<QGroupBox>(l, "FrameSpr2")->isVisible()) b(l, "ComFaktura")->click();
        b(l, przycisk)->click();
        return FormModLiczSzczepL123::instancja();
    }
    // Writes straight into the table, past the editor's checks. Columns not named stay null, and a
    // number already present is accepted, which the test with two bills numbered 2 depends on.
    static void rachunek(const QVariantMap& w) { g().BazaRachunek.insert(TabelaRachunkowSzczep, w); }
    // Sorted by number and then by the row's own identifier, so bills sharing a number come back
    // in a steady order. With bills 1, 17 and 18 stored, last() is 18. It is static so that its
    // address can be handed to the shared checks as a plain function pointer.
    static QList<sql::Row> zapisane() {
        return g().BazaRachunek.select("SELECT * FROM RachunekSzczep ORDER BY RachNr, " + g().BazaRachunek.id());
    }
    // A box, label, combo box or group box of the editor as shown.
    static QString pokaz(QWidget* o, const QString& n) {
        // qobject_cast gives null both for a missing widget and for one of another type, so a
        // mistyped name falls through every branch to qFatal. That ends the whole test program and
        // not just the current test. A check box has no branch here and would end the same way.
        QWidget* w = o->findChild<QWidget*>(n);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText();
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        qFatal("Brak kontrolki %s", qPrintable(n));
    }

    // The month's vaccination records, which zapis() writes to. It is assigned in the
    // constructor's body, so it can't be used before the setup is complete.
    sql::Database miesiac;
};

using ZapisaneSzczep = QList<sql::Row> (*)();

// `sprawdz` over a bill drafted from the settlement of May in a district outside voivodeship
// 14 (where its computed boxes take typing), one herd's record of twelve vaccinations.
void wRachunkuZRozliczenia(void (*sprawdz)(QWidget*, msg::Recorder&, DrukiRachunkow&, ZapisaneSzczep)) {
    // The setup lives on this function's stack, so the editor, the recorder and the printouts
    // handed to sprawdz are valid only until it returns. A check must not keep any of them.
    RachunkiSzczep r(QStringLiteral("1201"));
    // Twelve vaccinations at 1,21 give 14,52, the one service amount on the drafted bill. The
    // record goes in before the list is opened, or there would be nothing to draft from.
    r.zapis(1, 6, "PL001", 12);
    r.lista();
    sprawdz(r.draft("Com2Rachunek"), r.fx.messages, r, &RachunkiSzczep::zapisane);
}

}  // namespace

// Each test builds its own databases through RachunkiSzczep, while the windows are taken from
// instancja(). A pointer fetched before a draft is therefore the window the draft fills, and tests
// that tick CheckDrukuj or CheckNast untick them again. Slots ending in _data supply the rows for
// the test of the same name. Q_OBJECT in a .cpp file needs the generated .moc included at the end.
class RachunkiSzczepOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The editor drafted from the settlement on a desktop: on the screen without sideways
    // scrolling, every box and caption whole, the headings over their columns, the number
    // on one line with its "/".
    void theEditorFitsADesktop_data() { rachunki::DwaPulpity(); }
    void theEditorFitsADesktop() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        RachunkiSzczep r;
        r.zapis(1, 6, "PL001", 10);
        // The desktop of the row's size is set up before the list and the editor open and stays
        // until the test ends, so both windows and the measurements below belong to that size.
        const Pulpit pulpit(ekran);
        r.lista();
        auto* w = r.draft("Com2Rachunek");
        w->show();
        QVERIFY(w->isVisible());
        // The shared check returns a list of the faults it finds, and an empty list means the
        // editor fits. They are joined line by line into the failure text, so one run shows them
        // all and not just the first.
        const QStringList wady = rachunki::WadyEdytora(w, QStringLiteral("FormModLiczSzczepL123"), ekran);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    void theDraftsFillTheEditor_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<Pola>("pola");
        // Values expected after each of the three drafts. 58 follows the stored bill 57, the price
        // typed beforehand is emptied, and the second drug name stays "poprzedni" because no draft
        // writes that box.
        const QMap<QString, QString> wspolne{{"TextRachNr", "58"},  {"TextMc", "05"},          {"TextRok", "2024"},
                                             {"TextDniaM", "Zgierz"}, {"TextW", "Zgierzu"},     {"TextDojazdStawka", "0,8358"},
                                             {"ComboSilnik", "powyżej 900 cm3"}, {"TextLekarzNr", "77"},
                                             {"LabLekarz", "Kos Jan"}, {"TextCenaZuzLek1", ""}, {"TextRazemZuzyte", ""},
                                             {"TextDojazdKm", ""},      {"TextRazemDojazd", ""}, {"TextNazZuzLek2", "poprzedni"}};
        // Adds the common values to a row without overwriting its own: a key the row already has
        // is skipped. The map is taken by value, so each row gets its own copy and wspolne stays
        // as it is.
        auto z = [&](QMap<QString, QString> m) {
            for (auto it = wspolne.begin(); it != wspolne.end(); ++it)
                if (!m.contains(it.key())) m.insert(it.key(), it.value());
            return m;
        };
        // One herd, one record: 12 x 1,21 = 14,52, and the total equals it because the staff value
        // of 5,00 left in the editor is emptied. ComboWwe goes from the typed "w" to the
        // remembered "we", and the hours are emptied since CheckG is off.
        QTest::newRow("herd seat") << "Com2Rachunek"
                                   << z({{"LabNRGOSPOD", "PL001"},
                                         {"LabMIEJSCOWOSCPOBR", "O'Lipie"},
                                         {"LabDataPobr", "06.05.2024"},
                                         {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"},
                                         {"TextWlasciciel", "Nowak Jan  (PL001),  O'Lipie Polna 1"},
                                         {"FramePrzedDr", "RACHUNEK - SZCZEPIENIA"},
                                         {"TextWykonaneDniaL1", "06.05.2024"},
                                         {"TextIloscStad", "1"},
                                         {"TextLiczbaZ1", "12"},
                                         {"TextSztuk", "12 szt."},
                                         {"Text1sztL1", "12 x 1,21"},
                                         {"TextKwota1L1", "14,52"},
                                         {"TextRazemUslugiL1", "14,52"},
                                         {"TextRazemUslugi", "14,52"},
                                         {"TextNazZuzLek1", "Suvaxyn"},
                                         {"TextIlZuzLek1", "3"},
                                         {"TextUwagi", "uwagi stałe"},
                                         {"ComboWwe", "we"},
                                         {"TextWartPomoc", ""},
                                         {"TextRazem", "14,52"},
                                         {"TextSlownie", "czternaście  52/100  PLN"},
                                         {"MaskEdBoxGodzOdL1", ""}});
        // Records 1 to 3 lie in O'Lipie: 12 + 4 + 6 = 22 animals, 22 x 1,21 = 26,62, three herds
        // and 3 x 3 = 9 of the vaccine. The two records of 9 May give that date once, and the
        // record from Ozorków is left out. Unlike the herd bill, this draft leaves ComboWwe as
        // typed.
        QTest::newRow("locality") << "Com2Miejs"
                                  << z({{"LabNRGOSPOD", ""},
                                        {"LabMIEJSCOWOSCPOBR", "O'Lipie"},
                                        {"LabDataPobr", ""},
                                        {"LabWlasciciel", "Za usługi wykonane w miejscowości"},
                                        {"TextWlasciciel", "O'Lipie"},
                                        {"FramePrzedDr", "RACHUNEK - SZCZEPIENIE"},
                                        {"TextWykonaneDniaL1", "06.05.2024, 09.05.2024"},
                                        {"TextIloscStad", "3"},
                                        {"TextLiczbaZ1", "22"},
                                        {"TextSztuk", ""},
                                        {"Text1sztL1", "22 x 1,21"},
                                        {"TextKwota1L1", "26,62"},
                                        {"TextRazemUslugiL1", "26,62"},
                                        {"TextRazemUslugi", "26,62"},
                                        {"TextNazZuzLek1", "Suvaxyn"},
                                        {"TextIlZuzLek1", "9"},
                                        {"TextUwagi", "uwagi stałe"},
                                        {"ComboWwe", "w"},
                                        {"TextRazem", "26,62"},
                                        {"TextSlownie", "dwadzieścia sześć  62/100  PLN"},
                                        {"MaskEdBoxGodzOdL1", ""}});
        // A travel draft carries no services, so their boxes are empty. The first drug name and
        // the staff value of 5,00 stay from the earlier bill, while the price, the drug quantity
        // and the hours are emptied. The total is not checked in this row.
        QTest::newRow("travel") << "Com2Dojazd"
                                << z({{"LabNRGOSPOD", ""},
                                      {"LabMIEJSCOWOSCPOBR", ""},
                                      {"LabDataPobr", ""},
                                      {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"},
                                      {"TextWlasciciel", ""},
                                      {"FramePrzedDr", "RACHUNEK L1-L2-L3"},
                                      {"TextWykonaneDniaL1", ""},
                                      {"TextIloscStad", ""},
                                      {"TextLiczbaZ1", ""},
                                      {"Text1sztL1", ""},
                                      {"TextKwota1L1", ""},
                                      {"TextRazemUslugiL1", ""},
                                      {"TextNazZuzLek1", "poprzedni"},
                                      {"TextIlZuzLek1", ""},
                                      {"TextUwagi", ""},
                                      {"ComboWwe", "w"},
                                      {"TextWartPomoc", "5,00"},
                                      {"MaskEdBoxGodzOdL1", ""}});
    }
    void theDraftsFillTheEditor() {
        QFETCH(QString, przycisk);
        QFETCH(Pola, pola);
        RachunkiSzczep r;
        // A bill of April, while the drafts are of May: the next number continues over the whole
        // year's bills, 57 giving 58, and does not begin again with the month.
        RachunkiSzczep::rachunek({{"RachNr", 57}, {"Mc", "04"}});
        // An apostrophe ends an SQL text literal unless it is doubled. A locality spelt this way
        // fails the draft if its name is put into a query as it stands.
        r.zapis(1, 6, "PL001", 12, {{"MiejscowoscPobr", "O'Lipie"}});
        r.zapis(2, 9, "PL002", 4, {{"MiejscowoscPobr", "O'Lipie"}});
        r.zapis(3, 9, "PL003", 6, {{"MiejscowoscPobr", "O'Lipie"}});
        r.zapis(4, 9, "PL004", 5, {{"MiejscowoscPobr", "Ozorków"}});
        auto* l = r.lista();
        RachunkiSzczep::combo(l, "ComboMiejs")->setCurrentText("O'Lipie");
        // Qt emits activated() only when a user picks an entry, not when the text is set from
        // code. Without this line the list would show the locality but not act on the choice.
        Q_EMIT RachunkiSzczep::combo(l, "ComboMiejs")->activated(0);
        // What the previous bill left: a bill leaves untouched what it does not write.
        auto* w = FormModLiczSzczepL123::instancja();
        RachunkiSzczep::e(w, "TextNazZuzLek1")->setText("poprzedni");
        RachunkiSzczep::e(w, "TextNazZuzLek2")->setText("poprzedni");
        RachunkiSzczep::e(w, "TextCenaZuzLek1")->setText("3");
        RachunkiSzczep::e(w, "TextWartPomoc")->setText("5,00");
        RachunkiSzczep::e(w, "MaskEdBoxGodzOdL1")->setText("08:00");
        // With "Pozostaw godzinę" off, the typed 08:00 has to be gone after each of the three
        // drafts. The case where it is on is covered in draftEdges().
        RachunkiSzczep::k(w, "CheckG")->setChecked(false);
        RachunkiSzczep::combo(w, "ComboWwe")->setEditText("w");
        // The byte array made by toLatin1() lives until the end of this statement, which is long
        // enough for the call. Keeping the pointer in a variable first would leave it dangling.
        r.draft(przycisk.toLatin1().constData());
        QVERIFY(w->isVisible());
        QVERIFY(r.fx.messages.entries.isEmpty());
        QVERIFY(RachunkiSzczep::e(w, "TextRachNr")->isEnabled());
        QVERIFY(!RachunkiSzczep::c<QGroupBox>(l, "FrameSpr2")->isVisible());
        // isHidden() tells whether the box itself was hidden, whatever its parents do. The check
        // box is hidden for the herd draft and not for the locality and travel drafts.
        QCOMPARE(RachunkiSzczep::k(w, "CheckNast")->isHidden(), przycisk == "Com2Rachunek");
        // The box's name is appended to both sides, so a failed comparison shows which box
        // differs. Without it the output would hold only two bare values.
        for (auto it = pola.begin(); it != pola.end(); ++it) QCOMPARE(RachunkiSzczep::pokaz(w, it.key()) + " <- " + it.key(), it.value() + " <- " + it.key());
    }

    void draftEdges() {
        RachunkiSzczep r;
        msg::Recorder& rec = r.fx.messages;
        // A record with no animals vaccinated still puts a row on the list, so drafting goes
        // ahead. It is the bill that then has to cope with a count of 0.
        r.zapis(1, 6, "PL001", 0);
        auto* l = r.lista();
        auto* w = FormModLiczSzczepL123::instancja();
        // A locality needs one chosen.
        r.draft("Com2Miejs");
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz miejscowość!"));
        QVERIFY(!w->isVisible());
        QVERIFY(!RachunkiSzczep::c<QGroupBox>(l, "FrameSpr2")->isVisible());
        // No vaccinations: no days of work, no pieces; the hours stay with "Pozostaw godzinę".
        RachunkiSzczep::k(w, "CheckG")->setChecked(true);
        RachunkiSzczep::e(w, "MaskEdBoxGodzOdL1")->setText("08:00");
        // A text that can't be read as a date, left in the box before the draft. The herd bill
        // replaces it with the working date, whereas the travel bill further down gives today's
        // date.
        RachunkiSzczep::e(w, "TextDniaData")->setText("zła data");
        r.draft("Com2Rachunek");
        QCOMPARE(RachunkiSzczep::t(w, "TextLiczbaZ1"), QStringLiteral("0"));
        QCOMPARE(RachunkiSzczep::t(w, "TextWykonaneDniaL1"), QString());
        QCOMPARE(RachunkiSzczep::t(w, "TextSztuk"), QString());
        // With no bill stored yet, numbering starts at 1.
        QCOMPARE(RachunkiSzczep::t(w, "TextRachNr"), QStringLiteral("1"));
        QCOMPARE(RachunkiSzczep::t(w, "MaskEdBoxGodzOdL1"), QStringLiteral("08:00"));
        QCOMPARE(RachunkiSzczep::t(w, "TextDniaData"), QStringLiteral("15.05.2024"));  // the working date
        // The travel bill empties the hours whatever "Pozostaw godzinę" says; a text that is no
        // date becomes today's date.
        w->hide();
        RachunkiSzczep::e(w, "TextDniaData")->setText("x");
        r.draft("Com2Dojazd");
        QCOMPARE(RachunkiSzczep::t(w, "MaskEdBoxGodzOdL1"), QString());
        QCOMPARE(RachunkiSzczep::t(w, "TextDniaData"), QDate::currentDate().toString("dd.MM.yyyy"));
        RachunkiSzczep::k(w, "CheckG")->setChecked(false);
        w->hide();
        // An empty list drafts nothing, travel included.
        g().BazaRobot.exec("DELETE FROM WyliczeniowySGr");
        // The rows were deleted underneath the open list, so it has to reread them. Until then it
        // would still hold the old row and the drafts would go ahead.
        l->dane()->odswiez();
        rec.clear();
        for (const char* p : {"Com2Rachunek", "Com2Miejs", "Com2Dojazd"}) {
            // No locality has been chosen in this test, yet Com2Miejs now says there is no data.
            // The check for an empty list therefore comes before the check for a chosen locality.
            r.draft(p);
            QCOMPARE(rec.texts().last(), QStringLiteral("Brak danych do rachunku!"));
            QCOMPARE(rec.titles().last(), QStringLiteral("DRUKOWANIE"));
            QVERIFY(!w->isVisible());
        }
    }

    // The editor's arithmetic over the model alone.
    void theCascadeOverTheModel() {
        RachunkiSzczep r;
        msg::Recorder& rec = r.fx.messages;
        // The model is created without a parent, so the unique_ptr is its only owner. Working on
        // it alone shows that the arithmetic does not depend on the editor window.
        std::unique_ptr<ModelRachunku> m(NowyModelSzczep(nullptr));
        // With no window present, the model's refusals have to be passed on to the message
        // recorder, where "Błędna kwota 1" is looked for below.
        OdmowyJakWOknie(*m);
        // Each ustaw() runs the whole cascade before it returns: the line's amount is put into the
        // line total, then into the services total and the amount to pay. The results can be read
        // straight after the call.
        m->ustaw("TextKwota1L1", "150");
        QCOMPARE(m->tekst("TextRazemUslugiL1"), QStringLiteral("150,00"));
        QCOMPARE(m->tekst("TextRazemUslugi"), QStringLiteral("150,00"));
        // Services that came to nothing (0, no number) leave the totals: a bill that adds up.
        for (const char* nic : {"0", "12a"}) {
            // The amount is restored on each pass, so "12a" also starts from a bill worth 150,00.
            // Otherwise the second pass would find totals already at zero and prove nothing.
            m->ustaw("TextKwota1L1", "150");
            QCOMPARE(m->tekst("TextRazem"), QStringLiteral("150,00"));
            m->ustaw("TextKwota1L1", nic);
            QCOMPARE(m->tekst("TextRazemUslugiL1"), QString());
            QCOMPARE(m->tekst("TextRazemUslugi"), QStringLiteral("0,00"));
            QCOMPARE(m->tekst("TextRazem"), QStringLiteral("0,00"));
        }
        QCOMPARE(rec.texts().last(), QStringLiteral("Błędna kwota 1. Popraw!"));
        m->ustaw("TextKwota1L1", "150");
        // Quantity times price gives the value: 3 x 1,21 = 3,63. The second line adds 2 x 1,
        // making 5,63. Emptying its quantity removes the value altogether and brings the sum back
        // to 3,63.
        m->ustaw("TextIlZuzLek1", "3");
        m->ustaw("TextCenaZuzLek1", "1,21");
        QCOMPARE(m->tekst("TextWartZuzLek1"), QStringLiteral("3,63"));
        QCOMPARE(m->tekst("TextRazemZuzyte"), QStringLiteral("3,63"));
        m->ustaw("TextIlZuzLek2", "2");
        m->ustaw("TextCenaZuzLek2", "1");
        QCOMPARE(m->tekst("TextRazemZuzyte"), QStringLiteral("5,63"));
        m->ustaw("TextIlZuzLek2", "");
        QCOMPARE(m->tekst("TextWartZuzLek2"), QString());
        QCOMPARE(m->tekst("TextRazemZuzyte"), QStringLiteral("3,63"));
        // 12 x 0,8358 = 10,0296, rounded to 10,03. The amount to pay is then 150,00 + 3,63 + 10,03
        // = 163,66.
        m->ustaw("TextDojazdStawka", "0,8358");
        m->ustaw("TextDojazdKm", "12");
        QCOMPARE(m->tekst("TextRazemDojazd"), QStringLiteral("10,03"));
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("163,66"));
        // Kilometres that are no number form no travel: the total without it, and its words.
        m->ustaw("TextDojazdKm", "12a");
        QCOMPARE(m->tekst("TextRazemDojazd"), QString());
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("153,63"));
        QCOMPARE(m->tekst("TextSlownie"), QStringLiteral("sto pięćdziesiąt trzy  63/100  PLN"));
        m->ustaw("TextDojazdKm", "12");
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("163,66"));
        QCOMPARE(m->tekst("TextSlownie"), QStringLiteral("sto sześćdziesiąt trzy  66/100  PLN"));
        // The staff value is typed: count and price compute nothing, the value counts.
        m->ustaw("TextIlPomoc", "2");
        m->ustaw("TextCenaPomoc", "10");
        QCOMPARE(m->tekst("TextWartPomoc"), QString());
        // The typed value enters the total: 163,66 + 20 = 183,66. The product 2 x 10 happens to
        // give the same 20, so the empty box checked just before is what shows that nothing was
        // computed.
        m->ustaw("TextWartPomoc", "20");
        QCOMPARE(m->tekst("TextRazem"), QStringLiteral("183,66"));
        // A total box that is no number empties the total, and its words with it.
        m->ustaw("TextWartPomoc", "dużo");
        // Here the bill behaves differently from the kilometres above: unreadable kilometres only
        // drop the travel, while an unreadable staff value leaves no total at all.
        QCOMPARE(m->tekst("TextRazem"), QString());
        QCOMPARE(m->tekst("TextSlownie"), QString());
        // A total typed in directly gets its words at once, although the staff box still holds
        // letters. The words follow TextRazem and not the parts.
        m->ustaw("TextRazem", "200");
        QCOMPARE(m->tekst("TextSlownie"), QStringLiteral("dwieście  00/100  PLN"));
    }

    // The engine question of "30" and the boxes passed over in "14".
    void districtRulesOfTheEditor() {
        {
            // Each block's setup is destroyed before the next is built. The databases hang on the
            // global g(), so two setups alive together would overwrite each other's.
            RachunkiSzczep r(QStringLiteral("3001"));
            auto* w = FormModLiczSzczepL123::instancja();
            RachunkiSzczep::e(w, "TextDojazdStawka")->setText("0,8358");
            auto* silnik = RachunkiSzczep::combo(w, "ComboSilnik");
            silnik->setCurrentIndex(0);
            // The answer is queued before the signal, because the question is asked and answered
            // while the signal is being handled.
            r.fx.messages.answer(msg::Answer::Yes);
            Q_EMIT silnik->activated(0);
            QCOMPARE(r.fx.messages.texts().last(),
                     QStringLiteral("Nieprawidłowa stawka za km dla pojazdów o pojemności do 900 cm3\rCzy zmienić na 0,5214?"));
            QCOMPARE(RachunkiSzczep::t(w, "TextDojazdStawka"), QStringLiteral("0,5214"));
            // Outside "14" a total can be typed over.
            w->show();
            // A widget gets the keyboard focus only in an active window, so the window is
            // activated before setFocus().
            QApplication::setActiveWindow(w);
            RachunkiSzczep::e(w, "TextRazem")->setFocus();
            // Focus can change later, through the event loop, so the check is repeated until it
            // holds or times out. focusWidget() may be null in between, and the empty name covers
            // that.
            QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), QStringLiteral("TextRazem"));
        }
        {
            // In "14" the computed boxes pass the focus on to "&Anuluj".
            RachunkiSzczep r(QStringLiteral("1401"));
            auto* w = FormModLiczSzczepL123::instancja();
            w->show();
            QApplication::setActiveWindow(w);
            RachunkiSzczep::e(w, "TextRazem")->setFocus();
            QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), QStringLiteral("ComAnuluj"));
            // An ordinary box keeps the focus in the same district. This shows that only some
            // boxes pass it on and that the window does not send everything to "&Anuluj".
            RachunkiSzczep::e(w, "TextW")->setFocus();
            QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), QStringLiteral("TextW"));
        }
        {
            RachunkiSzczep r(QStringLiteral("1401"));
            auto* w = FormModLiczSzczepL123::instancja();
            RachunkiSzczep::e(w, "TextDojazdStawka")->setText("0,8358");
            // The same choice that raises the question in 3001. No answer is queued here, because
            // no question may appear, and the rate stays as typed.
            Q_EMIT RachunkiSzczep::combo(w, "ComboSilnik")->activated(0);
            QVERIFY(r.fx.messages.entries.isEmpty());
            QCOMPARE(RachunkiSzczep::t(w, "TextDojazdStawka"), QStringLiteral("0,8358"));
        }
    }

    void aBillIsSavedPastEveryRefusal() {
        RachunkiSzczep r(QStringLiteral("1415"));  // a district whose other bills compare their hours
        msg::Recorder& rec = r.fx.messages;
        r.zapis(1, 6, "PL001", 12);
        r.lista();
        auto* w = r.draft("Com2Rachunek");
        // Several wrong values are put in together and then corrected one by one. Each save stops
        // at the first it finds, so the messages also fix the order of the checks: the date, the
        // doctor's number, the numeric boxes, the number already taken and last the same work
        // already billed. 31.02 has the right form but is no day of the calendar.
        RachunkiSzczep::e(w, "TextDniaData")->setText("31.02.2024");
        RachunkiSzczep::e(w, "TextLekarzNr")->setText("");
        RachunkiSzczep::e(w, "TextIlZuzLek2")->setText("dwa");
        RachunkiSzczep::e(w, "TextIlPomoc")->setText("dwóch");  // the staff boxes are not tested
        RachunkiSzczep::e(w, "MaskEdBoxGodzOdL1")->setText("10:00");  // nor the hours
        RachunkiSzczep::e(w, "MaskEdBoxGodzDoL1")->setText("09:00");
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wybierz datę wystawienia rachunku"));
        RachunkiSzczep::e(w, "TextDniaData")->setText("20.05.2024");
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wprowadź nr lekarza wykonującego usługę!\r"
                                                    "W celu automatycznego wstawiania nr lekarza przy następnym rachunku,\r"
                                                    "po wprowadzeniu nr kliknij przycisk: 'Zapamiętaj aktualnie ustawione dane'"));
        RachunkiSzczep::e(w, "TextLekarzNr")->setText("77");
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Wartość we wskazanym polu nie jest numeryczna! Popraw!"));
        RachunkiSzczep::e(w, "TextIlZuzLek2")->setText("");
        // Bill 1 is stored after the draft had already picked number 1, as when someone else saves
        // in the meantime. It belongs to April, so a number counts as taken whatever the month of
        // the bill holding it.
        RachunkiSzczep::rachunek({{"RachNr", 1}, {"Mc", "04"}});
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Rachunek o numerze: 1 już istnieje.\r\nPopraw nr rachunku!"));
        // Bill 17 of the same herd, locality, month and count, stored without a date.
        RachunkiSzczep::rachunek({{"RachNr", 17}, {"Mc", "05"}, {"LabNRGOSPOD", "PL001"}, {"LabMIEJSCOWOSCPOBR", "Zgierz"},
                                  {"LiczbaZ1", 12}, {"LabDataPobr", QDate(2024, 5, 6)}});
        // Number 18 is free, so the save gets past the number check and reaches the search for the
        // same work. With 17 it would stop earlier.
        RachunkiSzczep::e(w, "TextRachNr")->setText("18");
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(rec.texts().last(), QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr 17\rCzy zapisać pomimo to?"));
        QCOMPARE(rec.entries.last().box.defaultAnswer, msg::Answer::No);
        // Only the two bills put in by hand are there: a question that gets no Yes stores nothing.
        QCOMPARE(RachunkiSzczep::zapisane().size(), 2);
        QVERIFY(w->isVisible());
        // Yes: saved, printed on the printer, closed.
        RachunkiSzczep::combo(w, "ComboSilnik")->setEditText("do 900 cm3 ");
        // Letters in the herd count do not stop the save. The column is left null, as checked
        // further down, unlike the drug quantity, where "dwa" is refused.
        RachunkiSzczep::e(w, "TextIloscStad")->setText("jedno");
        RachunkiSzczep::e(w, "TextIlPomoc")->setText("1");
        RachunkiSzczep::e(w, "TextCenaPomoc")->setText("5");
        RachunkiSzczep::e(w, "TextWartPomoc")->setText("5,00");
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(true);
        // The question about the same work is asked again on every save attempt, so the Yes has to
        // be ready before this click.
        rec.answer(msg::Answer::Yes);
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QVERIFY(!w->isVisible());
        const auto z = RachunkiSzczep::zapisane();
        QCOMPARE(z.size(), 3);
        const sql::Row& s = z.last();
        // The total is 14,52 + 5,00 = 19,52. Kilometres left empty in the editor are stored as
        // "0", LabDataSzczep gets the same day as LabDataPobr, and the engine text keeps its
        // trailing space.
        const QMap<QString, QVariant> oczekiwane{
            {"RachNr", 18},         {"LabNRGOSPOD", "PL001"},      {"LabMIEJSCOWOSCPOBR", "Zgierz"}, {"LabLekarz", "Kos Jan"},
            {"LabDataPobr", QDate(2024, 5, 6)}, {"LabDataSzczep", QDate(2024, 5, 6)}, {"LekarzNr", "77"}, {"Mc", "05"},
            {"Rok", "2024"},        {"DniaM", "Zgierz"},           {"DniaData", "20.05.2024"},
            {"LiczbaZ1", 12},       {"Dla", "we"},                 {"W", "Zgierzu"},
            {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"},
            {"Wlasciciel", "Nowak Jan  (PL001),  Zgierz Polna 1"}, {"WykonaneDniaL1", "06.05.2024"},
            {"Sztuk", "12 szt."},   {"1sztL1", "12 x 1,21"},       {"Kwota1L1", "14,52"},      {"RazemUslugiL1", "14,52"},
            {"RazemUslugi", "14,52"}, {"NazZuzLek1", "Suvaxyn"},   {"IlZuzLek1", "3"},         {"DojazdKm", "0"},
            {"DojazdStawka", "0,8358"}, {"Silnik", "do 900 cm3 "},  {"Razem", "19,52"},
            {"Slownie", "dziewiętnaście  52/100  PLN"}, {"Uwagi", "uwagi stałe"}, {"IlPomoc", "1"}, {"CenaPomoc", "5"},
            {"WartPomoc", "5,00"}};
        for (auto it = oczekiwane.begin(); it != oczekiwane.end(); ++it) {
            // Date columns are compared as dates, so the text form in which the database returns
            // them does not matter. The other values are compared as text, with the column's name
            // added for the failure message.
            if (it.value().typeId() == QMetaType::QDate) QCOMPARE(s.value(it.key()).toDate(), it.value().toDate());
            else QCOMPARE(s.value(it.key()).toString() + " <- " + it.key(), it.value().toString() + " <- " + it.key());
        }
        QVERIFY(s.value("IloscStad").isNull());
        QCOMPARE(r.druki.size(), 1);
        QVERIFY(r.druki[0].naDrukarke);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Szczep"));
        // The printout reads the bill from the working table RachunekL1L2L3, not from the saved
        // row. There it is joined by the lines W1 to W7 of the defaults, of which W2 is checked
        // next.
        QCOMPARE(g().BazaRobot.scalar("SELECT RachNr FROM RachunekL1L2L3").toInt(), 18);
        QCOMPARE(g().BazaRobot.scalar("SELECT W2 FROM RachunekL1L2L3").toString(), QStringLiteral("Lecznica Pod Lipą"));
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(false);
    }

    // Letters typed over the amount to pay leave no bill without its total: the box keeps what
    // was typed, no words stand beside it, and the save refuses it naming the box; the box
    // emptied, the save forms the total from the bill's parts again, as its words, and the
    // bill is stored and printed with it. (In the districts of voivodeship 14 the computed
    // boxes take no typing.)
    void aBillIsNeverSavedWithoutItsTotal() {
        RachunkiSzczep r(QStringLiteral("1201"));
        r.zapis(1, 6, "PL001", 12);
        r.lista();
        auto* w = r.draft("Com2Rachunek");
        QLineEdit* razem = RachunkiSzczep::e(w, "TextRazem");
        // The drafted amount and its words are kept before they are overwritten. The bill stored
        // at the end is compared with them, which proves that the total was formed from the parts
        // again.
        const QString kwota = razem->text();
        QVERIFY2(KwotaZTekstu(kwota).has_value(), qPrintable(kwota));
        const QString slownie = RachunkiSzczep::t(w, "TextSlownie");
        QVERIFY(!slownie.isEmpty());
        // The box takes the focus by a click, as the clerk gives it; its amount typed over.
        NaWierzch(w);
        QTest::mouseClick(razem, Qt::LeftButton);
        QVERIFY(razem->hasFocus());
        // Ctrl+A selects the amount so that "abc" replaces it instead of being added to it. Tab
        // then leaves the box, and that is when the typed text is taken over and the words are
        // cleared.
        QTest::keyClick(razem, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(razem, "abc");
        QTest::keyClick(razem, Qt::Key_Tab);
        QCOMPARE(razem->text(), QStringLiteral("abc"));
        QCOMPARE(RachunkiSzczep::t(w, "TextSlownie"), QString());
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(true);
        r.fx.messages.clear();
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(r.fx.messages.texts(),
                 QStringList{QStringLiteral("Wartość w polu „Razem do zapłaty” nie jest liczbą (cyfry z przecinkiem dziesiętnym, np. 12,50). Popraw!")});
        QVERIFY(w->isVisible());
        QVERIFY(RachunkiSzczep::zapisane().isEmpty());
        QVERIFY(r.druki.isEmpty());
        // A single Delete clears all three letters only when the whole text is selected. The
        // comparison with an empty text therefore also shows that the box is left selected after
        // the refusal.
        QTest::keyClick(razem, Qt::Key_Delete);
        QCOMPARE(razem->text(), QString());
        r.fx.messages.clear();
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QVERIFY2(r.fx.messages.entries.isEmpty(), qPrintable(r.fx.messages.texts().join('\n')));
        QVERIFY(!w->isVisible());
        // Unticked before the checks that follow: a failed QCOMPARE leaves the test at once, and
        // the box would stay ticked.
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(false);
        const auto z = RachunkiSzczep::zapisane();
        QCOMPARE(z.size(), 1);
        QCOMPARE(z[0].text("Razem"), kwota);
        QCOMPARE(z[0].text("Slownie"), slownie);
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(g().BazaRobot.scalar("SELECT Razem FROM RachunekL1L2L3").toString(), kwota);
    }

    // Letters over the total or over one of its parts, typed and saved by the clerk's keys:
    // never a bill stored or printed without its total (in the districts of voivodeship 14
    // the computed boxes take no typing).
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal_data() { rachunki::KwotyLiterami(); }
    // The check is shared and gets the saved bills through the function pointer, so it needs no
    // knowledge of this setup. Its rows come from KwotyLiterami() through the _data slot above.
    void lettersInAnAmountNeverLeaveABillWithoutItsTotal() { wRachunkuZRozliczenia(&rachunki::KwotaLiteramiIZapis<ZapisaneSzczep>); }

    // Three places typed into every box of money of a bill drafted from the settlement: each
    // refused by its caption, nothing stored or printed (the editor no registered window
    // opens, walked as the windows' walk walks the others).
    void everyBoxOfMoneyRefusesAThirdPlace() { wRachunkuZRozliczenia(&rachunki::KwotyTrzechMiejsc<ZapisaneSzczep>); }

    // No engine size remembered: the first Down on "Pojemność silnika" takes "do 900 cm3".
    void theFirstDownOnTheEngineSizeTakesItsFirstEntry() {
        RachunkiSzczep r;
        // Done before the draft, which otherwise fills the engine box with the remembered "powyżej
        // 900 cm3" and leaves no empty box to press Down in.
        g().BazaStale.exec(QStringLiteral("UPDATE Rachunek SET Silnik = NULL"));
        r.zapis(1, 6, "PL001", 12);
        r.lista();
        rachunki::SilnikPierwszymWpisem(r.draft("Com2Rachunek"), r.fx.messages, r, &RachunkiSzczep::zapisane);
    }

    // A number its column cannot hold, none or letters: refused naming the box, which takes
    // the focus; nothing stored, the editor open.
    void aNumberBeyondTheColumnIsRefusedNamingTheBox_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("odmowa");
        // One message covers three causes: 40000 is above 32767, "1a" is no whole number and 0 is
        // below 1. An empty box has a text of its own.
        const QString zly = QStringLiteral("Nieprawidłowy nr rachunku!\rWpisz liczbę całkowitą od 1 do 32767.");
        QTest::newRow("beyond the column") << "40000" << zly;
        QTest::newRow("letters") << "1a" << zly;
        QTest::newRow("zero") << "0" << zly;
        QTest::newRow("none") << "" << "Wprowadź nr rachunku!";
    }
    void aNumberBeyondTheColumnIsRefusedNamingTheBox() {
        QFETCH(QString, nr);
        QFETCH(QString, odmowa);
        RachunkiSzczep r;
        r.zapis(1, 6, "PL001", 12);
        r.lista();
        auto* w = r.draft("Com2Rachunek");
        RachunkiSzczep::e(w, "TextRachNr")->setText(nr);
        r.fx.messages.clear();
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QCOMPARE(r.fx.messages.texts(), QStringList{odmowa});
        // The window is asked for its own focus widget and not the application, so the check holds
        // even when the window is not the active one on the desktop.
        QCOMPARE(w->focusWidget(), RachunkiSzczep::e(w, "TextRachNr"));
        QVERIFY(RachunkiSzczep::zapisane().isEmpty());
        QVERIFY(w->isVisible());
    }

    void twoConnectionsNeverSaveOneNumberTwice() {
        RachunkiSzczep r;
        std::unique_ptr<ModelRachunku> m(NowyModelSzczep(nullptr));
        JedenNumerDwaPolaczenia(r, TabelaRachunkowSzczep, *m, KolumnyZapisuSzczep());
    }

    // A travel bill has no count: it matches the stored bills without one, not those with one.
    void theSameWorkWithoutACount() {
        RachunkiSzczep r;
        // The two bills differ only in the count: bill 4 has none and bill 5 has 3. In SQL a null
        // equals nothing, not even another null, so a bill without a count needs a condition of
        // its own to be found.
        RachunkiSzczep::rachunek({{"RachNr", 4}, {"Mc", "05"}, {"LabNRGOSPOD", ""}, {"LabMIEJSCOWOSCPOBR", ""}});
        RachunkiSzczep::rachunek({{"RachNr", 5}, {"Mc", "05"}, {"LabNRGOSPOD", ""}, {"LabMIEJSCOWOSCPOBR", ""}, {"LiczbaZ1", 3}});
        std::unique_ptr<ModelRachunku> m(NowyModelSzczep(nullptr));
        m->ustaw("TextMc", "05");
        // value_or(-1) stands for "no such bill", which can't be mistaken for a bill number, as
        // those start at 1. No count finds bill 4, a count of 3 finds bill 5, and 7 finds neither.
        QCOMPARE(TaSamaPracaSwin(g().BazaRachunek, TabelaRachunkowSzczep, *m).value_or(-1), 4);
        m->ustaw("TextLiczbaZ1", "3");
        QCOMPARE(TaSamaPracaSwin(g().BazaRachunek, TabelaRachunkowSzczep, *m).value_or(-1), 5);
        m->ustaw("TextLiczbaZ1", "7");
        QCOMPARE(TaSamaPracaSwin(g().BazaRachunek, TabelaRachunkowSzczep, *m).value_or(-1), -1);
    }

    void rememberedDefaults() {
        RachunkiSzczep r;
        auto* w = FormModLiczSzczepL123::instancja();
        RachunkiSzczep::e(w, "TextDniaM")->setText("Łódź");
        RachunkiSzczep::combo(w, "ComboWwe")->setEditText("w");
        // A rate that is no number does not stop the other defaults from being remembered: the
        // town and the preposition are stored and the rate keeps its old value.
        RachunkiSzczep::e(w, "TextDojazdStawka")->setText("abc");
        RachunkiSzczep::b(w, "ComZapamietaj")->click();
        auto u = g().BazaStale.first("SELECT * FROM Rachunek");
        QCOMPARE(u->text("Miejscowosc"), QStringLiteral("Łódź"));
        QCOMPARE(u->text("Dla"), QStringLiteral("w"));
        QCOMPARE(u->value("DojazdStawka").toDouble(), 0.8358);  // letters: the stored rate stays
        // Longer than its column: said, nothing stored.
        RachunkiSzczep::e(w, "TextDniaM")->setText(QString(40, 'x'));
        RachunkiSzczep::b(w, "ComZapamietaj")->click();
        QVERIFY(r.fx.messages.texts().last().startsWith(QStringLiteral("Błąd eksportu! ")));
        QCOMPARE(g().BazaStale.first("SELECT * FROM Rachunek")->text("Miejscowosc"), QStringLiteral("Łódź"));
    }

    // A saved bill reopens with its preposition and staff; its save rewrites the row it came
    // from, not another bill of its number; "Edytuj następny" goes on to the next one.
    void aSavedBillReopensAndTheNextFollows() {
        RachunkiSzczep r;
        RachunkiSzczep::rachunek({{"RachNr", 3}, {"Mc", "05"}, {"Dla", "we"}, {"RazemUslugi", "120,00"}, {"IlPomoc", "1"},
                                  {"CenaPomoc", "10"}, {"WartPomoc", "10,00"}, {"Razem", "130,00"}, {"Slownie", "słowa zapisane"},
                                  {"LekarzNr", "77"}, {"DniaData", "20.05.2024"}, {"LabDataPobr", QDate(2024, 5, 6)}});
        // Two bills share number 2 and differ in date and remarks. A save that looked its row up
        // by number could hit the wrong one or both, so this pair shows whether the row itself is
        // kept.
        RachunkiSzczep::rachunek({{"RachNr", 2}, {"Mc", "05"}, {"LekarzNr", "77"}, {"DniaData", "21.05.2024"}, {"Uwagi", "druga"}});
        RachunkiSzczep::rachunek({{"RachNr", 2}, {"Mc", "05"}, {"LekarzNr", "77"}, {"DniaData", "22.05.2024"}, {"Uwagi", "wczytana"}});
        auto* rej = r.rejestr();
        auto* w = FormModLiczSzczepL123::instancja();
        // The box is set to "w" beforehand, so the "we" checked after opening can have come only
        // from the bill.
        RachunkiSzczep::combo(w, "ComboWwe")->setEditText("w");
        rej->ustawBiezacy(3);
        RachunkiSzczep::b(rej, "ComEdytuj")->click();
        QVERIFY(w->isVisible());
        // The number of a reopened bill can't be changed, while in a new draft the same box is
        // enabled.
        QVERIFY(!RachunkiSzczep::e(w, "TextRachNr")->isEnabled());
        QVERIFY(!RachunkiSzczep::k(w, "CheckNast")->isHidden());
        QCOMPARE(RachunkiSzczep::combo(w, "ComboWwe")->currentText(), QStringLiteral("we"));
        QCOMPARE(RachunkiSzczep::t(w, "TextWartPomoc"), QStringLiteral("10,00"));
        QCOMPARE(RachunkiSzczep::t(w, "TextRazem"), QStringLiteral("130,00"));
        // The stored words are shown as they are. They do not match 130,00, so words formed anew
        // from the total on opening would be noticed here.
        QCOMPARE(RachunkiSzczep::t(w, "TextSlownie"), QStringLiteral("słowa zapisane"));
        QCOMPARE(RachunkiSzczep::c<QLabel>(w, "LabDataPobr")->text(), QStringLiteral("06.05.2024"));
        RachunkiSzczep::k(w, "CheckNast")->setChecked(true);
        // With "next" ticked the save keeps the window open and loads the following bill. The
        // register goes from 3 to one bill 2, then to the other, and then has nothing more.
        RachunkiSzczep::b(w, "ComZapisz")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(RachunkiSzczep::t(w, "TextRachNr"), QStringLiteral("2"));
        auto* uwagiPole = RachunkiSzczep::c<QPlainTextEdit>(w, "TextUwagi");
        // The test does not assume which of the two bills 2 comes first. It remembers the remark
        // it finds, and the check that the next remark does not begin with it proves that the
        // second row was loaded and not the first one again.
        const QString pierwsza = uwagiPole->toPlainText();
        uwagiPole->setPlainText(pierwsza + " poprawiona");
        RachunkiSzczep::b(w, "ComZapisz")->click();  // the other bill 2 follows
        QVERIFY(w->isVisible());
        QCOMPARE(RachunkiSzczep::t(w, "TextRachNr"), QStringLiteral("2"));
        const QString druga = uwagiPole->toPlainText() + " też";
        QVERIFY(!druga.startsWith(pierwsza));
        uwagiPole->setPlainText(druga);
        // Printed after saving, the register's bill is the one just saved, as saved.
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(true);
        // The row printed must be the second bill 2. The working table's remark is compared with
        // the text just typed, which a printout looked up by number alone could miss.
        RachunkiSzczep::b(w, "ComZapisz")->click();  // the last one: nothing follows
        QVERIFY(!w->isVisible());
        RachunkiSzczep::k(w, "CheckDrukuj")->setChecked(false);
        QCOMPARE(r.druki.size(), 1);
        QVERIFY(r.druki[0].naDrukarke);
        QCOMPARE(g().BazaRobot.scalar("SELECT Uwagi FROM RachunekL1L2L3").toString(), druga);
        const auto z = RachunkiSzczep::zapisane();
        QCOMPARE(z.size(), 3);
        QCOMPARE(z[2].text("Dla"), QStringLiteral("we"));
        QCOMPARE(z[2].text("WartPomoc"), QStringLiteral("10,00"));
        // Each bill 2 rewritten through its own row.
        QStringList uwagiDwojek{z[0].text("Uwagi"), z[1].text("Uwagi")}, oczekiwane{pierwsza + " poprawiona", druga};
        // Both lists are sorted because the order of the two rows is left open. What counts is
        // that each remark was changed once, in its own row.
        uwagiDwojek.sort();
        oczekiwane.sort();
        QCOMPARE(uwagiDwojek, oczekiwane);
        QCOMPARE(rej->dane()->tekst("RachNr"), QStringLiteral("2"));
        RachunkiSzczep::k(w, "CheckNast")->setChecked(false);
    }

    void deletingAsksWithNoAsTheDefault() {
        RachunkiSzczep r;
        RachunkiSzczep::rachunek({{"RachNr", 4}, {"Mc", "05"}});
        auto* rej = r.rejestr();
        UsuwaniePyta(r, rej, 4);
        // The shared check presses the delete button without agreeing, so the bill must still be
        // there. Only then is Yes queued for the second attempt.
        QCOMPARE(RachunkiSzczep::zapisane().size(), 1);
        r.fx.messages.answer(msg::Answer::Yes);
        RachunkiSzczep::b(rej, "ComUsun")->click();
        QVERIFY(RachunkiSzczep::zapisane().isEmpty());
        QVERIFY(rej->dane()->pusty());
    }

    void theMonthsStatement() {
        RachunkiSzczep r;
        RachunkiSzczep::rachunek({{"RachNr", 7}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}, {"IlZuzLek1", "2.5"}, {"LiczbaZ1", 3},
                                  {"LabMIEJSCOWOSCPOBR", "Zgierz"}, {"1sztL1", "3 x 1,21"}});
        RachunkiSzczep::rachunek({{"RachNr", 8}, {"Mc", "03"}, {"LabLekarz", QStringLiteral("Bąk Ewa")}, {"Razem", "12.50"},
                                  {"DojazdKm", "7"}, {"DojazdStawka", "0,8358"}});
        RachunkiSzczep::rachunek({{"RachNr", 9}, {"Mc", "04"}});
        auto* rej = r.rejestr();
        // The current bill decides the month of the statement. Bill 8 is of March, so bills 7 and
        // 8 are taken and bill 9 of April is left out.
        rej->ustawBiezacy(8);
        RachunkiSzczep::b(rej, "ComDrukuj")->click();
        RachunkiSzczep::b(rej, "ComDrZestawienie")->click();
        QCOMPARE(r.druki.size(), 1);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("ZestawRachSzczep"));
        QCOMPARE(r.druki[0].raport.title, QStringLiteral("ZESTAWIENIE KOSZTÓW SZCZEPIENIA ZA MIESIĄC: Marzec"));
        // The amounts are tidied on their way to the working table: "2.5" becomes "2,5" and
        // "12.50" becomes "12,50". A missing total or missing kilometres turn into "0", but a
        // missing rate stays empty.
        const auto wiersze = g().BazaRobot.select("SELECT * FROM RachunekL1L2L3 ORDER BY RachNr");
        QCOMPARE(wiersze.size(), 2);
        QCOMPARE(wiersze[0].text("IlZuzLek1"), QStringLiteral("2,5"));
        QCOMPARE(wiersze[0].text("Razem"), QStringLiteral("0"));
        QCOMPARE(wiersze[0].text("DojazdKm"), QStringLiteral("0"));
        QCOMPARE(wiersze[0].text("DojazdStawka"), QString());
        QCOMPARE(wiersze[0].text("LabMIEJSCOWOSCPOBR"), QStringLiteral("Zgierz"));
        QCOMPARE(wiersze[1].text("Razem"), QStringLiteral("12,50"));
        QCOMPARE(g().BazaRobot.scalar("SELECT Naglowek1 FROM OGOLNE").toString(), QStringLiteral("ChA"));
        QVERIFY(!RachunkiSzczep::c<QGroupBox>(rej, "FrameDruk")->isVisible());
        r.pdf(r.druki[0].raport, "ZestawRachSzczep");
        const QString tekst = report::Reports(g().KatalogRaporty).render(r.druki[0].raport, g().BazaRobot)->pagesText().join('\n');
        QVERIFY(tekst.contains(QStringLiteral("Bąk Ewa")));
        QVERIFY(tekst.contains(QStringLiteral("3 x 1,21")));
    }

    void theMonthsBillsFileIsWrittenAndMailed() {
        RachunkiSzczep r;
        msg::Recorder& rec = r.fx.messages;
        desktop::Recorder pliki;
        // The file dialog and the mail are both taken over by recorders, which have to be in place
        // before the button is pressed. Otherwise the click would reach the real desktop.
        PocztaRachunkow poczta(r);
        const QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
        RachunkiSzczep::rachunek({{"RachNr", 7}, {"Mc", "03"}, {"WartPomoc", "9,00"}});
        RachunkiSzczep::rachunek({{"RachNr", 8}, {"Mc", "03"}, {"LabLekarz", "Kos/Jan"}, {"Uwagi", "a\r\nb"},
                                  {"LabDataPobr", QDate(2024, 3, 4)}, {"LabDataSzczep", QDate(2024, 3, 4)}, {"LiczbaZ1", 12},
                                  {"NazZuzLek1", QStringLiteral("szczepionka ż")},
                                  {"Silnik", "do 900 cm3 "}, {"Razem", "14,52"}});
        RachunkiSzczep::rachunek({{"RachNr", 9}, {"Mc", "04"}});
        auto* rej = r.rejestr();
        // The current bill gives the month and the vet's name for the suggested file name. A "/"
        // can't stand in a file name, so "Kos/Jan" appears there as "Kos_Jan", while inside the
        // file it is written unchanged.
        rej->ustawBiezacy(8);
        const QString plik = r.fx.local(R"(C:\Tavrel\Eksport\rachunki.txt)");
        pliki.choose(plik);
        rec.answer(msg::Answer::Yes);
        RachunkiSzczep::b(rej, "ComWyslij")->click();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.endsWith(QStringLiteral("Rachunki_Szczepienia_Mc03_Kos_Jan_") +
                                              QDate::currentDate().toString("yyyy-MM-dd") + ".txt"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        QByteArray oczekiwane = "RACHUNEKSZCZEP;ROK;2024;MC;03|Wersja 24.05.01||||\r\n";
        // Bill 7 has only a number and a month, so the rest of its line is separators: 5 + 2 + 1 +
        // 42 = 50. Its staff value of 9,00 does not appear, because the file has no place for it.
        oczekiwane += "|||||7||03|" + QByteArray(42, '|') + "\r\n";
        // places 3 vet, 4-5 dates, 6 number, 8 month, 13 count, 26 vaccine, 41 engine, 42 total, 45 remarks
        QByteArray osmy = "||Kos/Jan|04.03.2024|04.03.2024|8||03|||||12|" + QByteArray(12, '|') + "szczepionka \xbf|" +
                          QByteArray(15, '|') + "do 900 cm3 |14,52||a \nb|" + QByteArray(5, '|');
        // Lines end with "\r\n", so the line break inside the remark can't be written as it is:
        // its "\r" becomes a space and the "\n" stays. The letter "ż" is the single byte BF, not
        // the two bytes of UTF-8.
        oczekiwane += osmy + "\r\n";
        QCOMPARE(bajty, oczekiwane);
        QCOMPARE(osmy.count('|'), 50);
        QCOMPARE(oczekiwane.split('\n').first().count('|'), 5);
        QCOMPARE(wyslane.size(), 1);
        // The subject carries the working date, 15.05.2024, while the suggested file name above
        // carries today's date from the system clock.
        QCOMPARE(wyslane[0].temat, QStringLiteral("Rachunki_Szczepienia20240515"));
        QCOMPARE(wyslane[0].adresat, QStringLiteral("piw@zgierz.pl"));
        QCOMPARE(wyslane[0].zalacznik, plik);

        // A "|" in a value refuses the file, naming the bill and the field as the editor labels it.
        g().BazaRachunek.exec("UPDATE RachunekSzczep SET NazZuzLek2 = 'a|b' WHERE RachNr = 7");
        // The file of the first export is removed, so that its absence after the refusal shows
        // that nothing was written, not even in part.
        QFile::remove(plik);
        pliki.choose(plik);
        rec.clear();
        RachunkiSzczep::b(rej, "ComWyslij")->click();
        // "|" separates the columns, so one inside a value would shift everything after it when
        // the file is read. The refusal comes before the question about mailing, and the number of
        // mails sent stays at 1.
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Rachunek nr 7: pole \"Nazwa zużytych leków/materiałów 2\" zawiera znak \"|\", "
                                                         "którego plik rachunków nie przyjmuje.\rPopraw rachunek i spróbuj ponownie!")});
        QCOMPARE(rec.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(!QFile::exists(plik));
        QCOMPARE(wyslane.size(), 1);
    }

    // The bills file read back: into an empty year the 45 columns come back as written (the
    // drug values rounded, the staff left empty, a travel bill without counts), read again
    // it asks per bill; bad files end with their messages and change nothing.
    void theBillsFileIsReadBack() {
        RachunkiSzczep r;
        msg::Recorder& rec = r.fx.messages;
        desktop::Recorder pliki;
        // Every column is filled, including those that do not come back unchanged: the drug values
        // and the three staff columns.
        QVariantMap pelny{{"RachNr", 8}, {"Mc", "03"}, {"Rok", "2024"}, {"LabNRGOSPOD", "PL001"}, {"LabMIEJSCOWOSCPOBR", "Zgierz"},
                          {"LabLekarz", "Kos Jan"}, {"LabDataPobr", QDate(2024, 3, 4)}, {"LabDataSzczep", QDate(2024, 3, 4)},
                          {"LekarzNr", "77"}, {"DniaM", QStringLiteral("Łódź")}, {"DniaData", "20.03.2024"}, {"IloscStad", 1},
                          {"LiczbaZ1", 12}, {"Dla", "we"}, {"W", "Zgierzu"}, {"LabWlasciciel", "Za usługi"}, {"Wlasciciel", "Nowak"},
                          {"WykonaneDniaL1", "04.03.2024"}, {"GodzOdL1", "08:00"}, {"GodzDoL1", "09:00"}, {"Sztuk", "12 szt."},
                          {"1sztL1", "12 x 1,21"}, {"Kwota1L1", "14,52"}, {"RazemUslugiL1", "14,52"}, {"RazemUslugi", "14,52"},
                          {"NazZuzLek1", "Suvaxyn"}, {"NazZuzLek2", "igły"}, {"NazZuzLek3", ""}, {"IlZuzLek1", "2,5"},
                          {"IlZuzLek2", "3"}, {"IlZuzLek3", ""}, {"CenaZuzLek1", "1"}, {"CenaZuzLek2", "0,125"}, {"CenaZuzLek3", ""},
                          {"WartZuzLek1", "2,50"}, {"WartZuzLek2", "0,375"}, {"WartZuzLek3", "x"}, {"RazemZuzyte", "2,88"},
                          {"DojazdKm", "12"}, {"DojazdStawka", "0,8358"}, {"RazemDojazd", "10,03"}, {"Silnik", "do 900 cm3 "},
                          {"Razem", "27,43"}, {"Slownie", "dwadzieścia siedem  43/100  PLN"}, {"Uwagi", "uwagi"},
                          {"IlPomoc", "1"}, {"CenaPomoc", "2"}, {"WartPomoc", "2,00"}};
        RachunkiSzczep::rachunek(pelny);
        // A travel bill without counts whose services total of 10,00 is below its line total of
        // 20,00. Reading it back gives a warning but still stores the bill.
        RachunkiSzczep::rachunek({{"RachNr", 9}, {"Mc", "03"}, {"LabLekarz", "Kos Jan"}, {"LekarzNr", "77"}, {"DojazdKm", "5"},
                                  {"RazemUslugiL1", "20,00"}, {"RazemUslugi", "10,00"}});
        auto* rej = r.rejestr();
        QDir().mkpath(r.fx.local(R"(C:\Tavrel\Eksport)"));
        const QString plik = r.fx.local(R"(C:\Tavrel\rachunki.txt)");
        QDir().mkpath(r.fx.local(R"(C:\Tavrel)"));
        pliki.choose(plik);
        rec.answer(msg::Answer::No);  // no mail
        RachunkiSzczep::b(rej, "ComWyslij")->click();
        QVERIFY2(QFile::exists(plik), qPrintable(rec.texts().join(" | ")));
        // The snapshot is taken before the table is emptied, as it is the only record of what the
        // bills held. powiaz() then lets the register notice that they are gone.
        const auto przed = RachunkiSzczep::zapisane();
        g().BazaRachunek.exec("DELETE FROM RachunekSzczep");
        rej->powiaz();
        rec.clear();
        pliki.choose(plik);
        RachunkiSzczep::b(rej, "ComWczytaj")->click();
        // Bill 9's services below those of its line: said, stored all the same.
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Wykryto błąd w rachunku nr 9/77/03/\rwystawionym przez: Kos Jan\r"
                                                         "Sprawdź wartości w całym rachunku!")});
        const auto po = RachunkiSzczep::zapisane();
        QCOMPARE(po.size(), 2);
        QCOMPARE(rej->dane()->ile(), 2);
        const QStringList plikowe = PlikRachunkowSzczep().kolumny;
        QCOMPARE(plikowe.size(), 45);
        for (int i = 0; i < 2; ++i)
            for (const QString& k : plikowe) {
                QVariant oczekiwana = przed[i].value(k);
                // The drug values come back as numbers rounded to two places, without closing
                // zeros: 2,50 as 2,5 and 0,375 as 0,38. The "x" in the third value is no number
                // and is expected back unchanged.
                if (k == "WartZuzLek1" && i == 0) oczekiwana = "2,5";
                if (k == "WartZuzLek2" && i == 0) oczekiwana = "0,38";
                // In the file a null and an empty text are both just an empty place between
                // separators. After reading they can't be told apart, so either one is accepted
                // for the other.
                if (!oczekiwana.isNull() && po[i].value(k).isNull() && oczekiwana.toString().isEmpty()) continue;
                if (oczekiwana.isNull() && po[i].value(k).toString().isEmpty()) continue;
                QCOMPARE(po[i].value(k).toString() + " <- " + k, oczekiwana.toString() + " <- " + k);
            }
        QCOMPARE(po[0].value("LabDataPobr").toDate(), QDate(2024, 3, 4));
        // A count missing from the file has to come back as null and not as 0. The search for the
        // same work treats a bill without a count differently from one with a count.
        QVERIFY(po[1].value("LiczbaZ1").isNull());
        QVERIFY(po[1].value("IloscStad").isNull());
        for (const char* k : {"IlPomoc", "CenaPomoc", "WartPomoc"}) QVERIFY(po[0].value(k).isNull());

        // Read again: asked per bill; Yes replaces, No stops keeping what was read before.
        g().BazaRachunek.exec("UPDATE RachunekSzczep SET Uwagi = 'zmienione'");
        rec.clear();
        // The answers are used in order: Yes for bill 8, No for bill 9. Bill 8 gets its old remark
        // back and stays that way, although the reading is broken off at bill 9.
        rec.answer(msg::Answer::Yes);
        rec.answer(msg::Answer::No);
        pliki.choose(plik);
        RachunkiSzczep::b(rej, "ComWczytaj")->click();
        QCOMPARE(rec.texts().first(), QStringLiteral("Wczytywany rachunek nr 8 już istnieje!\rCzy wczytać zastępując poprzednie dane?"));
        QCOMPARE(rec.entries.first().box.defaultAnswer, msg::Answer::No);
        QCOMPARE(rec.texts().last(), QStringLiteral("Przerwano wczytywanie na życzenie użytkownika!"));
        const auto potem = RachunkiSzczep::zapisane();
        QCOMPARE(potem.size(), 2);
        QCOMPARE(potem[0].text("Uwagi"), QStringLiteral("uwagi"));
        QCOMPARE(potem[1].text("Uwagi"), QStringLiteral("zmienione"));

        // Bad files: their messages, nothing changes (the good bill before a bad line neither).
        struct Zly {
            // tresc is the whole file, tekst the beginning of the expected message and tytul its
            // full title.
            QByteArray tresc;
            QString tekst;
            QString tytul;
        };
        const QByteArray naglowek = "RACHUNEKSZCZEP;ROK;2024;MC;03|v||||\r\n";
        // A valid line for bill 10 with the full 50 separators, followed by a blank line that the
        // reader has to pass over. Placed before a bad line, it shows that a failure also takes
        // back what was already read.
        const QByteArray dobra = "|||||10||03|" + QByteArray(37 + 5, '|') + "\r\n\r\n";
        // In turn: a header in small letters, a line with too few places, a month of three
        // characters and a bill number that is no number. The second case also starts with a blank
        // line before the header, which is accepted, since its message is about bill 11 and not
        // about the format.
        const QList<Zly> zle{
            {"rachunekszczep;ROK;2024;MC;03|v||||\r\n" + dobra,
             QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!"), QStringLiteral("WCZYTYWANIE")},
            {"\r\n" + naglowek + dobra + "|||||11||03|||\r\n", QStringLiteral("Nieprawidłowe dane w rachunku nr 11\r5"),
             QStringLiteral("EKSPORT DO PLIKU")},
            {naglowek + dobra + "|||||12||123|" + QByteArray(37 + 5, '|') + "\r\n",
             QStringLiteral("Nieprawidłowe dane w rachunku nr 12\rJedno z pól jest zbyt długie!\rPrzerywam wczytywanie danych!\r3163"),
             QStringLiteral("OSTRZEŻENIE")},
            {naglowek + "|||||x||03|" + QByteArray(37 + 5, '|') + "\r\n", QStringLiteral("Nieprawidłowe dane w rachunku nr x\r13"),
             QStringLiteral("EKSPORT DO PLIKU")},
        };
        for (const Zly& z : zle) {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(z.tresc);
            f.close();
            const auto stan = RachunkiSzczep::zapisane().size();
            rec.clear();
            pliki.choose(plik);
            RachunkiSzczep::b(rej, "ComWczytaj")->click();
            // Comparing the whole list of titles also requires that there was exactly one message.
            // Of its text only the beginning is compared.
            QVERIFY2(rec.titles() == QStringList{z.tytul}, qPrintable(z.tytul + " / " + rec.texts().join(" | ")));
            QVERIFY2(rec.texts().first().startsWith(z.tekst), qPrintable(rec.texts().first()));
            QCOMPARE(RachunkiSzczep::zapisane().size(), stan);
            // The button has to be usable again after each failed reading, or the clerk could not
            // try another file.
            QVERIFY(RachunkiSzczep::b(rej, "ComWczytaj")->isEnabled());
        }
        // Cancelled: nothing happens.
        rec.clear();
        // An empty path stands for a cancelled file dialog.
        pliki.choose(QString());
        RachunkiSzczep::b(rej, "ComWczytaj")->click();
        QVERIFY(rec.entries.isEmpty());
        QVERIFY(RachunkiSzczep::b(rej, "ComWczytaj")->isEnabled());
    }

    void theBillPrintsToPdf() {
        RachunkiSzczep r;
        // The parts add up to the printed total: 14,52 + 10,03 + 5,00 = 29,55. The bill goes
        // straight into the table, so nothing works the sum out and a change to one part has to be
        // carried into Razem and Slownie by hand.
        RachunkiSzczep::rachunek({{"RachNr", 12}, {"Mc", "05"}, {"Rok", "2024"}, {"LabLekarz", "Kos Jan"}, {"Dla", "we"}, {"W", "Zgierzu"},
                                  {"LekarzNr", "77"}, {"DniaM", "Zgierz"}, {"DniaData", "31.05.2024"},
                                  {"LabWlasciciel", "Za usługi wykonane u Pana (ni) Nazwisko i imię"}, {"WykonaneDniaL1", "06.05.2024"},
                                  {"GodzOdL1", "08:00"}, {"GodzDoL1", "09:30"}, {"IloscStad", 1}, {"LiczbaZ1", 12}, {"Sztuk", "12 szt."},
                                  {"NazZuzLek1", "Suvaxyn"}, {"IlZuzLek1", "2,5"}, {"DojazdKm", "12"}, {"DojazdStawka", "0,8358"},
                                  {"RazemDojazd", "10,03"}, {"Silnik", "powyżej 900 cm3"}, {"Wlasciciel", "Nowak Jan  (PL001),  Zgierz Polna 1"},
                                  {"1sztL1", "12 x 1,21"}, {"Kwota1L1", "14,52"}, {"RazemUslugiL1", "14,52"}, {"RazemUslugi", "14,52"},
                                  {"IlPomoc", "1"}, {"CenaPomoc", "5"}, {"WartPomoc", "5,00"}, {"Razem", "29,55"},
                                  {"Slownie", "dwadzieścia dziewięć  55/100  PLN"}});
        auto* rej = r.rejestr();
        RachunkiSzczep::b(rej, "ComDrukuj")->click();
        RachunkiSzczep::b(rej, "ComDrRachunek")->click();
        QVERIFY2(r.druki.size() == 1, qPrintable(r.fx.messages.texts().join(" | ")));
        // From the register the bill is not sent to the printer, unlike the printing after a save
        // with CheckDrukuj ticked.
        QVERIFY(!r.druki[0].naDrukarke);
        QCOMPARE(r.druki[0].raport.templateName, QStringLiteral("RachunekL1L2L3Szczep"));
        // The rendered page is searched for these texts. The heading joins number, month and year
        // into 12/05/2024, and "Lecznica Pod Lipą" comes from the defaults and not from the bill.
        WydrukRachunku(r, r.druki[0], {"RACHUNEK - SZCZEPIENIA nr 12/05/2024", QStringLiteral("dwadzieścia dziewięć  55/100  PLN"),
                                       QStringLiteral("Lecznica Pod Lipą")});
    }

    // The windows as a user meets them: Polish headings, inside a 1024x768 screen.
    // The settlement list opens maximised from the rate window's "OK".
    void theSettlementListOpensMaximised() {
        // No records are entered, so the list opens maximised even with nothing to settle.
        RachunkiSzczep r;
        QVERIFY(r.lista()->isMaximized());
    }

    void windowsFitAndSpeakPolish() {
        RachunkiSzczep r;
        auto* rej = r.rejestr();
        NaglowkiIRozmiary(rej, 41, {FormModLiczSzczepL123::instancja(), rej});
        PolaGodzinJakMaska({FormModLiczSzczepL123::instancja()}, 2);
        // the register's own heading of the drugs and materials, not the shared one
        const QStringList naglowki = RachunkiSzczep::naglowki(rej);
        // QStringList::contains() compares whole entries, so the shared heading, which has the
        // same words in its end, would not satisfy this check.
        QVERIFY(naglowki.contains(QStringLiteral("Materiały zużyte")));
        QVERIFY(!naglowki.contains(QStringLiteral("Razem materiały zużyte")));
    }
};

TAVREL_TEST(RachunkiSzczepOknaTest)
#include "test_rachunki_szczep_okna.moc"
