// The Salmonella register's exports and carry-over (also on the server): the report file
// of a fixture year against its checked-in bytes (field counts, the farm WNI rule with a
// missing farm and a flock without a farm number), the "|" refusal naming its place, the
// send through the window (the WNI completion kept when the check then fails, only the
// first faulty test in number order reported and shown in the lists, an empty test list
// still writing the file, an empty farm list making nothing), the mail to the setting or
// the placeholder; the sheet for the chief inspectorate against its bytes (K1…K256, the
// street split, a value a spreadsheet would run); the two carry-over buttons on
// previous-year files the tests write, a failure part way leaving the year unchanged.
#include "core/slowniki.h"
#include "db/naglowki.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/arkusz_giw.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/przeniesienie.h"
#include "programmes/salmonella/raport.h"
#include "support/testmain.h"
#include "test_ognisko_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QCheckBox>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

namespace {

// Passed to przygotuj() as the window's title; it comes back in the proposed report file name and
// in the mail subject, so those checks are built from this constant.
const QString Tytul = QStringLiteral("RAPORT - SALMONELLA - KURY BROJLERY");
// The clock is held at this moment because its parts appear in results: the day folder 20250102,
// "_2025-01-02" in the report name and "2025-01-02g1425" in the sheet name.
const QDateTime Teraz(QDate(2025, 1, 2), QTime(14, 25));
const QString PytanieOWysylce = QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?");

// One register year with its window, on a fixed clock, with file dialogs and mail recorded instead
// of performed. A test inserts its rows first, then calls otworz(), then queues dialog paths and
// message answers, and only then clicks; rows inserted later are not what the window showed on
// opening.
class Rok : public OknoPodTestem<FormRaportSalmonella> {
public:
    Rok() {
        s.plikSalmonelli(QStringLiteral("KB"));
        // The spaces around the name matter: the proposed file name is expected with "Łowicki"
        // trimmed, while the mail subject keeps them, giving " Łowicki (1426), ". The label
        // belongs to the main window, which deletes it.
        auto* n = new QLabel(QStringLiteral(" Łowicki "), &s.glowne);
        n->setObjectName(QStringLiteral("LabelAktywPiwNazwa"));
        // Only the export folder is made here, not the day folder below it, so a test can tell
        // from the day folder whether an export got as far as preparing one. Without the export
        // folder both exports could end only in the error box that drogiWyjscia() expects.
        QDir().mkpath(s.fx.local(R"(C:\Tavrel\Eksport)"));
        UstawZegar(Teraz);
    }
    // The clock is shared by the whole program, so it must be released here or the next test would
    // still run at 14:25 on 2 January 2025.
    ~Rok() { UstawZegar(std::nullopt); }
    const sql::Database& b() const { return s.b(); }
    void wstaw(const QString& tabela, const QVariantMap& w) const { b().insert(tabela, w); }
    // Creates the window on the first call and reuses it afterwards; the main window owns it as
    // its parent. Messages raised while opening are dropped at the end, so the texts a test
    // compares come from its own clicks.
    FormRaportSalmonella* otworz() {
        if (!okno) okno = new FormRaportSalmonella(&s.glowne);
        okno->przygotuj(Tytul, QStringLiteral("kury"), QStringLiteral("brojlery"));
        // show() on a window that is already visible sends no show event, so it is hidden first;
        // this way a repeated call opens it afresh as well.
        okno->hide();
        okno->show();
        s.fx.messages.clear();
        return okno;
    }
    // The folder name is Teraz written as yyyyMMdd and must be changed together with it.
    QString folderDnia() const { return s.fx.local(R"(C:\Tavrel\Eksport\20250102)"); }
    // Sets the recipient used by the exports. Tests that leave this call out expect the mail to go
    // to wymiana::AdresZastepczy.
    void ustawMail(const QString& adres) const {
        // The UPDATE below changes nothing in an empty table, so an empty row is put in first.
        if (!g().BazaStale.first(QStringLiteral("SELECT * FROM PODATNIK"))) g().BazaStale.insert(QStringLiteral("PODATNIK"), {});
        g().BazaStale.exec(QStringLiteral("UPDATE PODATNIK SET MailRaportSalmonella = ?"), {adres});
    }

    // Two farms (one with an empty WNI), flocks of a present farm, of a missing farm and
    // without a farm number, tests likewise, henhouses numbered up to 256.
    void rokWzorcowy() const {
        // The values aim at the sheet's special cases: a street with a digit inside its name ("ul.
        // 3 Maja 5" splits into "ul." and "3 Maja 5"), a company name starting with "=", and a
        // remark that must not be exported. LiczbaKurnikow is 3 although just two henhouse rows
        // point at this farm.
        wstaw("Ferma", {{"IdFerma", 1}, {"Klasa", "kury"}, {"Podklasa", "brojlery"}, {"WNI", "141234567"},
                        {"RodzajStada", "brojlery"}, {"StadObjetychProgramem", 2}, {"PtakowWStadachWDniuWstawienia", 30000},
                        {"Nazwisko", "Kowalski"}, {"Imie", "Jan"}, {"Miejscowosc", "Łowicz"}, {"Ulica", "ul. 3 Maja 5"},
                        {"KodPocztowy", "99-400"}, {"Poczta", "Łowicz"}, {"Gmina", "Łowicz"}, {"FermaMiejscowosc", "Bocheń"},
                        {"FermaUlica", "Polna 12"}, {"NazwaPodmiotu", "=Drób Sp. z o.o."}, {"GPSszerokosc", "52,1"},
                        {"GPSdlugosc", "-19,9"}, {"LiczbaKurnikow", 3}, {"Uwagi", "nigdy w pliku"}});
        // The opposite extremes: WNI is an empty string rather than Null, "Rynek" has no digit and
        // so splits into two empty halves, "12" is a number with no street, and the henhouse count
        // is zero.
        wstaw("Ferma", {{"IdFerma", 2}, {"Klasa", "kury"}, {"Podklasa", "brojlery"}, {"WNI", ""}, {"Ulica", "Rynek"},
                        {"FermaUlica", "12"}, {"LiczbaKurnikow", 0}});
        // This flock's own WNI differs from its farm's, so the expected bytes show which of the
        // two is written.
        wstaw("Stado", {{"IdStado", 1}, {"IdFerma", 1}, {"WNI", "własny"}, {"Kurnik", 1}, {"KolejneStado", 1},
                        {"Rok", "2024"}, {"StadoObjeteProgramem", "tak"}, {"PtakowWStadzieWDniuWstawienia", 15000},
                        {"DataWstawieniaStada", QDate(2024, 3, 1)}, {"HalaProdukcyjna", "A"}});
        // No WNI at all: the send must complete it in the table from farm 1, which
        // plikRaportuWzorcowy() reads back as 141234567.
        wstaw("Stado", {{"IdStado", 2}, {"IdFerma", 1}, {"Kurnik", 2}, {"KolejneStado", 1}, {"Rok", "2024"},
                        {"DataLikwidacjiStada", QDate(2024, 4, 20)}});
        // Farm 9 has no row in Ferma, so the flock's own WNI is the only one there is.
        wstaw("Stado", {{"IdStado", 3}, {"IdFerma", 9}, {"WNI", "149999999"}, {"Kurnik", 1}, {"KolejneStado", 2}, {"Rok", "2024"}});
        wstaw("Stado", {{"IdStado", 4}, {"WNI", "148888888"}, {"Kurnik", 3}, {"KolejneStado", 1}, {"Rok", "2024"}});
        // The farm exists but its WNI is empty while the flock has one, a case apart from both the
        // missing farm and the missing farm number.
        wstaw("Stado", {{"IdStado", 5}, {"IdFerma", 2}, {"WNI", "147777777"}, {"Kurnik", 1}, {"KolejneStado", 1}, {"Rok", "2024"}});
        // Both tests in this year carry a sampling date and hour. A test added here without them
        // would stop the send at the sampling check and no file would be written for comparison.
        wstaw("Badanie", {{"IdBadanie", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1}, {"Rok", "2024"},
                          {"Nazwisko", "Kowalski"}, {"TypProbki", "urzędowa rutynowa"}, {"DataPobrania", QDate(2024, 5, 2)},
                          {"GodzPobrania", "08:30"}, {"WiekTyg", 3}, {"Wynik", "ujemny"}, {"Szczep", "S1"},
                          {"NrSprawozdaniaBadanSalmonella", "SP/1"}, {"PoprzedniKurnik", 4}, {"PoprzedniRok", "2023"},
                          {"HalaProdukcyjna", "A"}, {"Uwagi", "nigdy"}});
        wstaw("Badanie", {{"IdBadanie", 2}, {"IdFerma", 9}, {"WNI", "149999999"}, {"Kurnik", 1}, {"KolejneStado", 2},
                          {"Rok", "2024"}, {"DataPobrania", QDate(2024, 5, 3)}, {"GodzPobrania", "09:00"}});
        // Henhouses 5 and 2 are stored in the reverse of their number order, so a sheet filled by
        // row order instead of by henhouse number would differ from the expected bytes.
        wstaw("Kurnik", {{"IdKurnik", 1}, {"IdFerma", 1}, {"WNI", "inny"}, {"Kurnik", 5}, {"Nazwa", "K-5"}, {"MaksymalnaObsada", 20000}});
        wstaw("Kurnik", {{"IdKurnik", 2}, {"IdFerma", 1}, {"WNI", "141234567"}, {"Kurnik", 2}, {"Nazwa", "K-2"}, {"MaksymalnaObsada", 15000}});
        // 256 is the last of the sheet's henhouse columns, so this row guards the upper edge of
        // the range.
        wstaw("Kurnik", {{"IdKurnik", 3}, {"IdFerma", 2}, {"Kurnik", 256}, {"MaksymalnaObsada", 900}});
    }
    // Opened without text mode, so CR LF and the code page's bytes are compared exactly as they
    // lie on disk.
    static QByteArray czytaj(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A copy's destructor would release the shared clock while the original still depends on it.
    Rok(const Rok&) = delete;
    Ognisko s;
    // Stands in for the file dialog: choose() queues the path the operator would pick, and with
    // nothing queued the dialog counts as cancelled. The dialogs that were opened, with the
    // proposed name, are kept in its list.
    desktop::Recorder pliki;
    NagranaPoczta poczta;
};

// A previous year's file of the category, written by the test.
sql::Database poprzedni(Rok& r) {
    const QString sciezka = SciezkaPoprzedniegoRoku(QStringLiteral("KB"), QStringLiteral("1426"), g().DataRobocza);
    const sql::Database obecna = g().BazaProgramu;
    // QVERIFY leaves the function with a plain return and cannot be used where a value is
    // returned, hence the abort; no carry-over test could mean anything without this file.
    if (!db::programy::TworzBazyRaportSalmonella(sciezka, {QDate(2023, 6, 1), QStringLiteral("1426"), {}}))
        qFatal("Brak pliku roku poprzedniego");
    const sql::Database p = g().BazaProgramu;
    g().BazaProgramu = obecna;
    r.s.fx.messages.clear();
    return p;
}

// Collects the first column in the query's own order with duplicates kept, so a farm added twice
// shows up as 7, 7. A Null would read as 0.
QList<qint64> liczbyZapytania(const sql::Database& b, const QString& sqlText) {
    QList<qint64> l;
    for (const auto& r : b.select(sqlText)) l << r.value(0).toLongLong();
    return l;
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot with a "_data" partner once for each row
// of that table. Slots that need a register build their own Rok, so rows, messages and files do
// not pass from one to the next.
class TestSalmonellaRaport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A reader of the report finds a value by its position, so the counts pin the record layouts.
    // The 63 fields of a test include one without a name at index 50, which still takes its place
    // in the line.
    void ukladPol() {
        QCOMPARE(PolaRaportuFermy().size(), 36);
        QCOMPARE(PolaRaportuStada().size(), 32);
        QCOMPARE(PolaRaportuBadania().size(), 63);
        QCOMPARE(PolaRaportuKurnika().size(), 6);
        QVERIFY(PolaRaportuBadania()[50].isEmpty());
        QVERIFY(!PolaRaportuFermy().contains(QStringLiteral("Uwagi")));
    }

    // The year's file through "&Wyślij", byte for byte; its name and the mail.
    void plikRaportuWzorcowy() {
        Rok r;
        r.rokWzorcowy();
        // The stored address has a space at each end and the mail is expected without them.
        r.ustawMail(QStringLiteral(" salmonella@wiw.pl "));
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/raport");
        r.pliki.choose(cel);
        // Answers the question whether to send now; this is the only message expected, since an
        // address is set.
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComWyslij");
        QCOMPARE(r.s.fx.messages.texts(), QStringList{PytanieOWysylce});
        QCOMPARE(Rok::czytaj(cel), Rok::czytaj(Dane(QStringLiteral("salmonella_raport.txt"))));
        QCOMPARE(r.pliki.dialogs.size(), 1);
        // Checks the name proposed in the dialog, not the one chosen: the trimmed label, 1426, the
        // title, the date and the file version.
        QVERIFY(r.pliki.dialogs[0].dir.endsWith(QStringLiteral("Łowicki_1426_") + Tytul + QStringLiteral("_2025-01-02") +
                                                 WersjaPliku()));
        QCOMPARE(r.poczta.wyslane.size(), 1);
        QCOMPARE(r.poczta.wyslane[0].adresat, QStringLiteral("salmonella@wiw.pl"));
        QCOMPARE(r.poczta.wyslane[0].temat, QStringLiteral(" Łowicki (1426), ") + Tytul);
        QCOMPARE(r.poczta.wyslane[0].tresc, QStringLiteral(" "));
        // The flock without WNI took its farm's at once.
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT WNI FROM Stado WHERE IdStado = 2")).toString(), QStringLiteral("141234567"));
    }

    void pustaListaFerm() {
        Rok r;
        // The flock points at farm 1, which has no row: the exports go by the list of farms, so a
        // flock alone is not enough to make a file.
        r.wstaw("Stado", {{"IdStado", 1}, {"IdFerma", 1}});
        r.otworz();
        r.klik("ComWyslij");
        QCOMPARE(r.s.fx.messages.texts(), QStringList{"Brak wyników badań!"});
        QCOMPARE(r.s.fx.messages.titles(), QStringList{"EKSPORT"});
        QVERIFY(!QDir(r.folderDnia()).exists());
        QVERIFY(r.pliki.dialogs.isEmpty());
        // The sheet follows the same rule; the folder check is repeated because this button could
        // have made the day folder on its own.
        r.klik("ComXlsGIW");
        QVERIFY(!QDir(r.folderDnia()).exists());
    }

    // A farm without flocks or tests: the markers close the file; the mail refused (No).
    void bezBadanIPustyMail() {
        Rok r;
        r.wstaw("Ferma", {{"IdFerma", 4}, {"WNI", "14"}});
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/r");
        r.pliki.choose(cel);
        // With no address stored, Yes still leads to a mail: the notice about the missing
        // recipient is the last message and the placeholder stands as the address.
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComWyslij");
        const QStringList linie = cp1250::decode(Rok::czytaj(cel)).split(QStringLiteral("\r\n"));
        QCOMPARE(linie.size(), 6);  // the last CR LF ends the file
        // Five lines, each ended by CR LF, split into six pieces with the last one empty, so index
        // 4 is the closing line of the file: the henhouse marker with nothing in its fields.
        QCOMPARE(linie[4], QStringLiteral("[RaportSalmonellaKurnik]|||"));
        QCOMPARE(r.s.fx.messages.texts().last(), QStringLiteral("Brak adresata wiadomości w bazie danych!\n"
                                                                "Wpisz adres email ręcznie przed wysłaniem wiadomości!"));
        QCOMPARE(r.poczta.wyslane[0].adresat, wymiana::AdresZastepczy);
    }

    void separatorNazwanyNicNieZapisane() {
        Rok r;
        r.wstaw("Ferma", {{"IdFerma", 4}, {"WNI", "14"}});
        // "a|b" would read as two fields and shift the rest of the line. Date and hour are filled
        // in so that the sampling check passes and the refusal of the separator is what the test
        // meets.
        r.wstaw("Badanie", {{"IdBadanie", 7}, {"IdFerma", 4}, {"Kurnik", 2}, {"KolejneStado", 1}, {"Rok", "2024"},
                            {"DataPobrania", QDate(2024, 5, 2)}, {"GodzPobrania", "08:00"}, {"InnySerotyp", "a|b"}});
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/r");
        r.pliki.choose(cel);
        r.klik("ComWyslij");
        QCOMPARE(r.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        const QString t = r.s.fx.messages.texts()[0];
        QVERIFY2(t.contains(QStringLiteral("a|b (BADANIE fermy nr 4: kurnik 2, kolejne stado 1, rok 2024, nr badania 7, pole: ") +
                            db::NaglowekPola(QStringLiteral("InnySerotyp")) + u')'),
                 qPrintable(t));
        // An empty header would let the check above pass on a bare "pole: )", so the header is
        // shown to have text.
        QVERIFY(!db::NaglowekPola(QStringLiteral("InnySerotyp")).isEmpty());
        // A path had been chosen, yet the refusal must leave no file there, not even a partly
        // written one.
        QVERIFY(!QFile::exists(cel));
    }

    // Faulty tests in number order over the whole year (not only the listed ones): the
    // first shown in the lists and reported; the WNI completion stays.
    void sprawdzeniePobrania_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("godz");
        QTest::addColumn<QString>("blad");
        // Both values are missing but only the date is reported, so the date is looked at before
        // the hour.
        QTest::newRow("no date, no hour") << QVariant() << "" << "brak daty pobrania!";
        QTest::newRow("no hour") << QVariant(QDate(2024, 5, 2)) << "" << "brak godziny pobrania!";
        // An untouched input mask is stored as text, so it has to count as an empty hour.
        QTest::newRow("blank mask") << QVariant(QDate(2024, 5, 2)) << "__:__" << "brak godziny pobrania!";
        // The check asks whether an hour was entered, not whether it is well formed. An empty
        // expected fault means test 5 passes and the report moves on to test 8.
        QTest::newRow("any other text passes") << QVariant(QDate(2024, 5, 2)) << "8" << "";
    }
    // The year holds tests 1, 5 and 8. Test 1 is complete, test 8 lacks date and hour in every
    // run, and test 5 varies with the table. Where test 5 is faulty it must be reported alone, and
    // test 8 must come up only once test 5 is mended.
    void sprawdzeniePobrania() {
        QFETCH(QVariant, data);
        QFETCH(QString, godz);
        QFETCH(QString, blad);
        Rok r;
        r.wstaw("Ferma", {{"IdFerma", 1}, {"WNI", "141"}});
        r.wstaw("Ferma", {{"IdFerma", 2}, {"WNI", "142"}});
        r.wstaw("Stado", {{"IdStado", 1}, {"IdFerma", 2}, {"Kurnik", 3}, {"KolejneStado", 4}, {"Rok", "2024"}});
        r.wstaw("Stado", {{"IdStado", 2}, {"IdFerma", 2}, {"Kurnik", 5}, {"KolejneStado", 6}, {"Rok", "2024"}});
        const QVariantMap dobre{{"DataPobrania", QDate(2024, 5, 1)}, {"GodzPobrania", "07:00"}};
        QVariantMap b1{{"IdBadanie", 1}, {"IdFerma", 1}, {"Kurnik", 1}, {"KolejneStado", 1}, {"Rok", "2024"}};
        b1.insert(dobre);
        r.wstaw("Badanie", b1);
        // Test 5 of the second flock is faulty; test 8 of the first flock too, later.
        r.wstaw("Badanie", {{"IdBadanie", 8}, {"IdFerma", 2}, {"Kurnik", 3}, {"KolejneStado", 4}, {"Rok", "2024"}});
        QVariantMap b5{{"IdBadanie", 5}, {"IdFerma", 2}, {"Kurnik", 5}, {"KolejneStado", 6}, {"Rok", "2024"},
                       {"GodzPobrania", godz}};
        // In the first table row the column is left out of the insert altogether, so the date is
        // Null rather than some empty value.
        if (!data.isNull()) b5.insert(QStringLiteral("DataPobrania"), data);
        r.wstaw("Badanie", b5);
        r.otworz();  // the register shows farm 2 first, its flock 1, test 8
        r.klik("ComWyslij");
        // Test 5 had no WNI and now has that of farm 2 although the send was stopped: the
        // completion runs before the check and is not undone by it.
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT WNI FROM Badanie WHERE IdBadanie = 5")).toString(), QStringLiteral("142"));
        const QString b8 = QStringLiteral("W pozycji kurnik nr: 3, stado nr: 4\nbrak daty pobrania!\nPopraw i wyślij ponownie!");
        if (blad.isEmpty()) {
            QCOMPARE(r.s.fx.messages.texts(), QStringList{b8});
            return;
        }
        QCOMPARE(r.s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QCOMPARE(r.s.fx.messages.texts(),
                 QStringList{QStringLiteral("W pozycji kurnik nr: 5, stado nr: 6\n") + blad + QStringLiteral("\nPopraw i wyślij ponownie!")});
        // All three lists have to move together: farm 2, its second flock, then test 5. The window
        // had opened on the first flock, where test 5 is not listed.
        QCOMPARE(r.okno->DataF->biezacy()->value("IdFerma").toLongLong(), 2);
        QCOMPARE(r.okno->DataS->biezacy()->value("IdStado").toLongLong(), 2);
        QCOMPARE(r.okno->DataB->biezacy()->value("IdBadanie").toLongLong(), 5);
        // The check comes before the file dialog, so the operator is not asked for a name for a
        // file that cannot be written.
        QVERIFY(r.pliki.dialogs.isEmpty());
        // Mended, the next send reports the next one.
        r.b().exec(QStringLiteral("UPDATE Badanie SET DataPobrania = ?, GodzPobrania = '10:00' WHERE IdBadanie = 5"),
                   {QDate(2024, 5, 2)});
        r.s.fx.messages.clear();
        r.klik("ComWyslij");
        QCOMPARE(r.s.fx.messages.texts(), QStringList{b8});
        QCOMPARE(r.okno->DataB->biezacy()->value("IdBadanie").toLongLong(), 8);
    }

    // An empty string counts as missing, so flock 1 takes 141 from its farm, while flock 2 keeps
    // the value it has. Flock 3 points at a farm without a row and must stay Null, and flock 4 at
    // a farm that has no WNI to give.
    void sprBrakWniJednymZdaniem() {
        Rok r;
        r.wstaw("Ferma", {{"IdFerma", 1}, {"WNI", "141"}});
        r.wstaw("Ferma", {{"IdFerma", 2}});
        r.wstaw("Stado", {{"IdStado", 1}, {"IdFerma", 1}, {"WNI", ""}});
        r.wstaw("Stado", {{"IdStado", 2}, {"IdFerma", 1}, {"WNI", "własny"}});
        r.wstaw("Stado", {{"IdStado", 3}, {"IdFerma", 9}});
        r.wstaw("Stado", {{"IdStado", 4}, {"IdFerma", 2}});
        QCOMPARE(SprBrakWNI(r.b(), QStringLiteral("Stado")), 2);
        QCOMPARE(r.b().select(QStringLiteral("SELECT WNI FROM Stado ORDER BY IdStado"))[0].text("WNI"), QStringLiteral("141"));
        QCOMPARE(r.b().select(QStringLiteral("SELECT WNI FROM Stado ORDER BY IdStado"))[1].text("WNI"), QStringLiteral("własny"));
        QVERIFY(r.b().select(QStringLiteral("SELECT WNI FROM Stado ORDER BY IdStado"))[2].value("WNI").isNull());
        // The table is given by name, and a name with further SQL behind it must be refused with
        // an exception rather than run.
        QVERIFY_THROWS_EXCEPTION(Blad, SprBrakWNI(r.b(), QStringLiteral("Ferma; DROP")));
    }

    // The text is cut at its first digit and the space before it is dropped. "Polna 12" gives
    // "Polna" and "12", but "ul. 3 Maja 5" is already cut at the 3. With no digit both halves are
    // empty; the name is not kept in the first one.
    void ulice_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("ulica");
        QTest::addColumn<QString>("numer");
        QTest::newRow("street and number") << "Polna 12" << "Polna" << "12";
        QTest::newRow("number only") << "12" << "" << "12";
        QTest::newRow("number in the name") << "ul. 3 Maja 5" << "ul." << "3 Maja 5";
        QTest::newRow("no digit") << "Rynek" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void ulice() {
        QFETCH(QString, tekst);
        QFETCH(QString, ulica);
        QFETCH(QString, numer);
        const auto p = PodzielUlice(tekst);
        QCOMPARE(p.first, ulica);
        QCOMPARE(p.second, numer);
    }

    void arkuszWzorcowy() {
        Rok r;
        r.rokWzorcowy();
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/giw");
        r.pliki.choose(cel);
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComXlsGIW");
        QCOMPARE(Rok::czytaj(cel), Rok::czytaj(Dane(QStringLiteral("salmonella_giw.txt"))));
        // The class and subclass given to przygotuj() form "kury-brojlery" in the proposed name,
        // and "g1425" is the fixed time 14:25.
        QVERIFY(r.pliki.dialogs[0].dir.endsWith(QStringLiteral("GIW kury-brojlery 2025-01-02g1425")));
        // Only the first message is compared, because no address is set here and the notice about
        // the missing recipient may follow the question.
        QCOMPARE(r.s.fx.messages.texts().first(), PytanieOWysylce);
        QCOMPARE(r.poczta.wyslane.size(), 1);
        QCOMPARE(r.poczta.wyslane[0].tresc, QStringLiteral(" Raport GIW"));
        // No PODATNIK address was stored in this test, so the sheet goes to the same placeholder
        // as the report does.
        QCOMPARE(r.poczta.wyslane[0].adresat, wymiana::AdresZastepczy);
    }

    // A letter the files' code page lacks is put to the operator before the sheet for the
    // chief inspectorate or the report is written, naming the farm and the field: Yes writes
    // it as "?" and goes on to the mail, No writes and sends nothing.
    void arkuszGIWZLiteraSpozaStrony_data() {
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<bool>("tak");
        QTest::addColumn<QString>("miejsce");
        QTest::addColumn<QByteArray>("zapisane");
        // The two exports name the place differently: the sheet by the farm's WNI and its joined
        // name column, the report by the farm's number and the single field. That is why the same
        // surname gives two expected texts.
        const QString arkusz = QStringLiteral("ferma WNI 141234567 – Imię i nazwisko: \"Jan Jørgensen\"");
        const QString raport = QStringLiteral("FERMA nr 1 – Nazwisko: \"Jørgensen\"");
        // The bytes include the separators on both sides, tabs in the sheet and "|" in the report,
        // which shows that "?" replaces one letter and leaves the columns in place. The rows
        // answered No expect no file, so their bytes stay empty.
        QTest::newRow("sheet written with ?") << "ComXlsGIW" << true << arkusz << QByteArray("\tJan J?rgensen\t");
        QTest::newRow("sheet left to correct") << "ComXlsGIW" << false << arkusz << QByteArray();
        QTest::newRow("report written with ?") << "ComWyslij" << true << raport << QByteArray("|J?rgensen|Jan|");
        QTest::newRow("report left to correct") << "ComWyslij" << false << raport << QByteArray();
    }
    void arkuszGIWZLiteraSpozaStrony() {
        QFETCH(QString, przycisk);
        QFETCH(bool, tak);
        QFETCH(QString, miejsce);
        QFETCH(QByteArray, zapisane);
        Rok r;
        r.rokWzorcowy();
        // The letter ø is absent from code page 1250, which the files are written in; the rest of
        // the year stays as in the reference tests.
        r.b().exec(QStringLiteral("UPDATE Ferma SET Nazwisko = 'Jørgensen' WHERE IdFerma = 1"));
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/giw");
        r.pliki.choose(cel);
        // The order of the answers matters: the first goes to the question about the letter, the
        // second to the one about mailing, which is reached only after Yes.
        r.s.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        r.s.fx.messages.answer(msg::Answer::No);  // not mailed now
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole click.
        r.klik(przycisk.toLatin1().constData());
        const QStringList teksty = r.s.fx.messages.texts();
        QCOMPARE(r.s.fx.messages.titles().value(0), QStringLiteral("EKSPORT DO PLIKU"));
        QVERIFY2(teksty.value(0).contains(miejsce + QStringLiteral(" (znak: ø)")), qPrintable(teksty.value(0)));
        QCOMPARE(QFile::exists(cel), tak);
        // After Yes there are two boxes, the letter and the mail question; after No the run ends
        // with the first.
        QCOMPARE(teksty.size(), tak ? 2 : 1);
        if (tak) {
            QCOMPARE(teksty[1], PytanieOWysylce);
            QVERIFY(Rok::czytaj(cel).contains(zapisane));
        }
        QVERIFY(r.poczta.wyslane.isEmpty());
    }

    // "Pobierz": farms with open flocks and those flocks, numbers kept; twice farm 7.
    void pobierzRok() {
        Rok r;
        const sql::Database p = poprzedni(r);
        // The empty Imie and the absent Nazwisko are there to show that the copy keeps an empty
        // string and a Null apart.
        p.insert("Ferma", {{"IdFerma", 3}, {"WNI", "143"}, {"Uwagi", "z uwagą"}, {"Imie", ""}});
        p.insert("Ferma", {{"IdFerma", 7}, {"WNI", "147a"}});
        p.insert("Ferma", {{"IdFerma", 7}, {"WNI", "147b"}});
        p.insert("Ferma", {{"IdFerma", 8}, {"WNI", "148"}});
        // Farm 3 has open flocks 10 and 12 around the closed flock 11, so a farm is taken for
        // having an open flock but its closed ones stay behind. Farm 8 has only a closed flock and
        // must not be taken at all.
        p.insert("Stado", {{"IdStado", 10}, {"IdFerma", 3}, {"Kurnik", 1}});
        p.insert("Stado", {{"IdStado", 11}, {"IdFerma", 3}, {"DataLikwidacjiStada", QDate(2023, 9, 1)}});
        p.insert("Stado", {{"IdStado", 12}, {"IdFerma", 3}, {"Kurnik", 2}});
        p.insert("Stado", {{"IdStado", 20}, {"IdFerma", 7}});
        p.insert("Stado", {{"IdStado", 30}, {"IdFerma", 8}, {"DataLikwidacjiStada", QDate(2023, 9, 1)}});
        // Henhouses are not part of this carry-over; the row is here so that the zero count below
        // has something to prove.
        p.insert("Kurnik", {{"IdKurnik", 1}, {"IdFerma", 3}});
        r.otworz();
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComPobierzOldRok");
        QCOMPARE(r.s.fx.messages.texts(),
                 (QStringList{"Zostaną pobrane z poprzedniego roku dane FERM i STAD, które nie mają wpisanej daty likwidacji "
                              "stada!\nCzy na pewno pobrać dane?",
                              "Ferma: 7 już istnieje i zostanie dodana ponownie!",
                              "Dane FERM oraz STAD z poprzedniego roku zostały pobrane!"}));
        QCOMPARE(liczbyZapytania(r.b(), "SELECT IdFerma FROM Ferma ORDER BY IdFerma"), (QList<qint64>{3, 7, 7}));
        // Flock 20 appears twice because farm 7 stands twice in the old year and its open flocks
        // are copied with each of the two rows.
        QCOMPARE(liczbyZapytania(r.b(), "SELECT IdStado FROM Stado ORDER BY IdStado"), (QList<qint64>{10, 12, 20, 20}));
        QCOMPARE(r.s.ile(QStringLiteral("Kurnik")), 0);
        const auto f3 = r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 3"));
        QCOMPARE(f3->text("Uwagi"), QStringLiteral("z uwagą"));
        QVERIFY(!f3->value("Imie").isNull());
        QVERIFY(f3->value("Nazwisko").isNull());
        QCOMPARE(r.okno->DataF->ile(), 3);
        // Not into a register holding farms: the warning only.
        r.s.fx.messages.clear();
        // The register now holds three farms, so the button must stop at a warning; a second copy
        // would double the farms and flocks.
        r.klik("ComPobierzOldRok");
        QCOMPARE(r.s.fx.messages.titles(), QStringList{"OSTRZEŻENIE"});
        QCOMPARE(r.s.ile(QStringLiteral("Ferma")), 3);
    }

    void pobierzBezPlikuINie() {
        Rok r;
        r.otworz();
        // With no answer queued the question counts as refused, so it stays the only message.
        r.klik("ComPobierzOldRok");  // No
        QCOMPARE(r.s.fx.messages.texts().size(), 1);
        // Neither button has a previous-year file to read here; after Yes both must end with the
        // notice that nothing matched instead of an error.
        for (const char* k : {"ComPobierzOldRok", "ComPobierzFermy"}) {
            r.s.fx.messages.clear();
            r.s.fx.messages.answer(msg::Answer::Yes);
            r.klik(k);
            QCOMPARE(r.s.fx.messages.texts().last(),
                     QStringLiteral("Brak danych spełniających kryteria do pobrania z roku poprzedniego!\n"
                                    "Zweryfikuj datę likwidacji stada w roku poprzednim!"));
        }
        // The old file is still absent, but the current year now has a farm, and the closing words
        // expected are those of a completed run.
        r.wstaw("Ferma", {{"IdFerma", 1}});
        r.s.fx.messages.clear();
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComPobierzFermy");
        QCOMPARE(r.s.fx.messages.texts().last(), QStringLiteral("Dane FERM z poprzedniego roku zostały pobrane!"));
    }

    // A failure part way (the second flock refused) leaves the year without any farm.
    void pobierzCalosciowo() {
        Rok r;
        const sql::Database p = poprzedni(r);
        p.insert("Ferma", {{"IdFerma", 1}, {"WNI", "141"}});
        p.insert("Ferma", {{"IdFerma", 2}, {"WNI", "142"}});
        p.insert("Stado", {{"IdStado", 5}, {"IdFerma", 1}});
        // The same flock number under two farms is accepted in the old file. Under the unique
        // index added to the current year, farm 1 and its flock go in and the flock of farm 2 is
        // refused, which puts the failure in the middle of the copy.
        p.insert("Stado", {{"IdStado", 5}, {"IdFerma", 2}});
        r.b().exec(QStringLiteral("CREATE UNIQUE INDEX StadoJedno ON Stado (IdStado)"));
        r.otworz();
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComPobierzOldRok");
        QCOMPARE(r.s.fx.messages.titles().last(), QStringLiteral("Powiadom programistę!"));
        // Zero, not one: the farm and flock already copied before the refusal must be taken back
        // with the rest.
        QCOMPARE(r.s.ile(QStringLiteral("Ferma")), 0);
        QCOMPARE(r.s.ile(QStringLiteral("Stado")), 0);
        // Mended, it runs again.
        p.exec(QStringLiteral("UPDATE Stado SET IdStado = 6 WHERE IdFerma = 2"));
        r.s.fx.messages.clear();
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComPobierzOldRok");
        QCOMPARE(r.s.ile(QStringLiteral("Stado")), 2);
    }

    // "Pobierz fermy": WNI skip (Null as empty, twice the same WNI once), 12 taken with 40
    // the highest gives 41, a free number stays; a second run adds nothing.
    void pobierzFermy() {
        // Farm 1 is skipped as its WNI 1440 is already in the year. Farm 12 is new by WNI but its
        // number is in use, so it becomes 40 + 1 = 41; farm 13 repeats the WNI just added and is
        // skipped. Farm 20 has no WNI and keeps its free number, and farm 21 then counts as its
        // repeat because empty equals Null.
        Rok r;
        const sql::Database p = poprzedni(r);
        r.wstaw("Ferma", {{"IdFerma", 12}, {"WNI", "1412"}});
        r.wstaw("Ferma", {{"IdFerma", 40}, {"WNI", "1440"}});
        p.insert("Ferma", {{"IdFerma", 1}, {"WNI", "1440"}});
        p.insert("Ferma", {{"IdFerma", 12}, {"WNI", "1499"}, {"Nazwisko", "Nowak"}});
        p.insert("Ferma", {{"IdFerma", 13}, {"WNI", "1499"}});
        p.insert("Ferma", {{"IdFerma", 20}});
        p.insert("Ferma", {{"IdFerma", 21}, {"WNI", ""}});
        // An open flock of a farm that is taken: this button copies farms alone, so the flock
        // table must stay empty.
        p.insert("Stado", {{"IdStado", 1}, {"IdFerma", 12}});
        r.otworz();
        // After the first pass every WNI of the old year is present, the empty one included, so
        // the second must give the same four numbers.
        for (int i = 0; i < 2; ++i) {
            r.s.fx.messages.clear();
            r.s.fx.messages.answer(msg::Answer::Yes);
            r.klik("ComPobierzFermy");
            QCOMPARE(r.s.fx.messages.texts().last(), QStringLiteral("Dane FERM z poprzedniego roku zostały pobrane!"));
            QCOMPARE(liczbyZapytania(r.b(), "SELECT IdFerma FROM Ferma ORDER BY IdFerma"), (QList<qint64>{12, 20, 40, 41}));
        }
        QCOMPARE(r.b().first(QStringLiteral("SELECT Nazwisko FROM Ferma WHERE IdFerma = 41"))->text("Nazwisko"),
                 QStringLiteral("Nowak"));
        QCOMPARE(r.s.ile(QStringLiteral("Stado")), 0);
        QCOMPARE(r.okno->DataF->ile(), 4);
    }

    // The current farm and folder as they were on every way out: a cancelled dialog (no
    // word), a written file, a missing export folder (its error box by number).
    void drogiWyjscia() {
        Rok r;
        r.wstaw("Ferma", {{"IdFerma", 1}, {"WNI", "141"}});
        r.wstaw("Ferma", {{"IdFerma", 2}, {"WNI", "142"}});
        r.otworz();
        // The second farm is made current on purpose: had an export left the list at its start, a
        // check for position 0 could not show it.
        r.okno->DataF->ustawPozycje(1);
        // The current folder belongs to the whole process, so an export that changes it has to put
        // it back on each way out.
        const QString folder = QDir::currentPath();
        for (const char* k : {"ComWyslij", "ComXlsGIW"}) {
            r.s.fx.messages.clear();
            r.klik(k);  // the dialog cancelled
            QVERIFY(r.s.fx.messages.entries.isEmpty());
            QCOMPARE(r.okno->DataF->pozycja(), 1);
            QCOMPARE(QDir::currentPath(), folder);
            r.pliki.choose(r.folderDnia() + QStringLiteral("/plik"));
            // A path is queued but no answer, so the file is written and the question about
            // mailing is taken as No.
            r.klik(k);  // written, not mailed
            QCOMPARE(r.s.fx.messages.texts(), QStringList{PytanieOWysylce});
            QCOMPARE(r.okno->DataF->pozycja(), 1);
            QCOMPARE(QDir::currentPath(), folder);
        }
        // Takes away the folder the fixture made, so the export fails before anything can be
        // written; the farm's position must survive this way out too.
        QDir(r.s.fx.local(R"(C:\Tavrel\Eksport)")).removeRecursively();
        r.s.fx.messages.clear();
        r.klik("ComXlsGIW");
        QCOMPARE(r.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
        QVERIFY(r.s.fx.messages.texts()[0].startsWith(QStringLiteral("Błąd eksportu! ")));
        QCOMPARE(r.okno->DataF->pozycja(), 1);
        QVERIFY(r.poczta.wyslane.isEmpty());
    }

    // The mail program's refusals come back through the mail routine's boxes; the file stays.
    void bledyPoczty_data() {
        QTest::addColumn<int>("numer");
        QTest::addColumn<QString>("poczatek");
        QTest::newRow("cancelled by the user") << mail::nr::Anulowano << "Przerwano wysyłanie pliku na życzenie użytkownika!";
        QTest::newRow("any other") << mail::nr::Inny << "Błąd eksportu! ";
    }
    void bledyPoczty() {
        QFETCH(int, numer);
        QFETCH(QString, poczatek);
        Rok r;
        // Set after Rok is built, so that this sender replaces the recording one. The number is
        // captured by value because the mail module keeps the function beyond this statement.
        mail::setNadawca([numer](const mail::Wiadomosc&) { return mail::Wynik{numer, QStringLiteral("opis")}; });
        r.wstaw("Ferma", {{"IdFerma", 1}, {"WNI", "141"}});
        r.otworz();
        const QString cel = r.folderDnia() + QStringLiteral("/plik");
        r.pliki.choose(cel);
        r.s.fx.messages.answer(msg::Answer::Yes);
        r.klik("ComWyslij");
        QVERIFY2(r.s.fx.messages.texts().last().startsWith(poczatek), qPrintable(r.s.fx.messages.texts().last()));
        // The file is complete before the mail is tried, so a refusal by the mail program must not
        // remove it.
        QVERIFY(QFile::exists(cel));
    }

    // The four commands are off while a frame is open, as the others.
    void komendyWylaczonePrzyRamce() {
        Rok r;
        r.otworz();
        const char* komendy[] = {"ComWyslij", "ComXlsGIW", "ComPobierzOldRok", "ComPobierzFermy"};
        // The starting state is checked as well; otherwise buttons that are off from the beginning
        // would pass the middle step.
        for (const char* k : komendy) QVERIFY(r.c<QPushButton>(k)->isEnabled());
        // Adding opens an edit frame and ComAnulujFr closes it again; an export or carry-over in
        // between would work on a record that is still being edited.
        r.klik("ComDodaj");
        for (const char* k : komendy) QVERIFY(!r.c<QPushButton>(k)->isEnabled());
        r.klik("ComAnulujFr");
        for (const char* k : komendy) QVERIFY(r.c<QPushButton>(k)->isEnabled());
    }

    // The year before the given date appears twice, as the folder and at the end of the file name,
    // so 15 January 2025 gives 2024 in both. The category and the number are joined without a
    // separator: KN1603.
    void sciezkaPoprzedniegoRoku() {
        QCOMPARE(SciezkaPoprzedniegoRoku(QStringLiteral("KN"), QStringLiteral("1603"), QDate(2025, 1, 15)),
                 QStringLiteral(R"(R:\Dane\2024\RaportSalmonellaKN1603PIW2024.mdb)"));
    }
};

// The moc file is included below because a class with Q_OBJECT declared in a source file needs its
// generated code in the same translation unit.
TAVREL_TEST(TestSalmonellaRaport)
#include "test_salmonella_raport.moc"
