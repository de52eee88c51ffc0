// The trichinella rules apart from the window, as tables of cases: the eleven refusals of the
// batch save and the ten of the sample save in their order and words, the proposals of a new
// sample, and the batch and sample writes that check their numbers again inside the write,
// across two connections to one month file.
#include "core/globals.h"
#include "db/maszyneria.h"
#include "programmes/common/partie.h"
#include "programmes/trichinella/partia_wlosien.h"
#include "programmes/trichinella/probki_wlosien.h"
#include "support/testmain.h"
#include "test_wlosnie_wspolne.h"

#include <QTest>
#include <functional>

using namespace tavrel;
using namespace tavrel::wlosnie;
using namespace tavrel::test;

namespace {

DanePartiiWlosien dobraPartiaWlosien() {
    DanePartiiWlosien d;
    d.nr = QStringLiteral("8");
    d.zaklad = QStringLiteral("PL14011234");
    d.typWNI = QStringLiteral("zakład ubojowy");
    d.dataUboju = QStringLiteral("19.05.2024");
    d.dataPobr = QStringLiteral("20.05.2024");
    d.miejscowosc = QStringLiteral("Zgierz");
    d.kodPiw = QStringLiteral("1401");
    d.lekarz = QStringLiteral("Jan Nowak");
    return d;
}

ProbkaWlosien dobraProbka(const QString& nr = QStringLiteral("4")) {
    ProbkaWlosien p;
    p.nrProbki = nr;
    p.nrTacy = QStringLiteral("2");
    p.wni = QStringLiteral("PL14011234");
    p.nr = QStringLiteral("00") + nr;
    p.data = QStringLiteral("20052024");
    p.tkanka = QStringLiteral("filary przepony");
    p.gatunek = QStringLiteral("Świnie");
    p.plec = QStringLiteral("locha");
    return p;
}

}  // namespace

class WlosnieRegulyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each case spoils a valid batch; the first refusal that applies comes back.
    void theBatchChecksInTheirOrder() {
        Wlosnie s;
        struct Przypadek {
            const char* nazwa;
            std::function<void(DanePartiiWlosien&)> zepsuj;
            int numer;
            QString tekst;
            QString pole;
        };
        const QList<Przypadek> przypadki{
            {"no number", [](auto& d) { d.nr = " "; d.zaklad.clear(); }, 1, "Wprowadź numer partii!", "TextNrPartii"},
            {"unknown client", [](auto& d) { d.zaklad = " PL999 "; d.nr = "x"; }, 3,
             "W bazie danych brak zdefiniowanego zakładu: PL999.\nDopisz zakład (menu Definicje->Zakład) a następnie "
             "Zapisz lub Wczytaj plik ponownie!",
             "TextZaklad"},
            {"number not numeric", [](auto& d) { d.nr = "8a"; d.dataUboju.clear(); }, 4, "Nieprawidłowy numer partii. Popraw!",
             "TextNrPartii"},
            {"no slaughter date", [](auto& d) { d.dataUboju.clear(); d.kodPiw.clear(); }, 6, "Wybierz datę uboju!",
             "TextDataUboju"},
            {"slaughter date not a date", [](auto& d) { d.dataUboju = "32.05.2024"; }, 6,
             "Popraw datę uboju do formatu dd.mm.rrrr", "TextDataUboju"},
            {"no sampling date", [](auto& d) { d.dataPobr.clear(); }, 7, "Wybierz datę pobrania!", "TextDataPobr"},
            {"sampling date not a date", [](auto& d) { d.dataPobr = "20-13-2024"; }, 7,
             "Popraw datę pobrania do formatu dd.mm.rrrr", "TextDataPobr"},
            {"no district", [](auto& d) { d.kodPiw.clear(); d.miejscowosc.clear(); }, 8, "Wprowadź 4-cyfrowy kod powiatu!",
             "TextKodPiw"},
            {"no locality", [](auto& d) { d.miejscowosc.clear(); }, 9, "Wprowadź miejscowość pobrania!",
             "TextMiejscowoscPobr"},
            {"no sampler", [](auto& d) { d.lekarz.clear(); }, 10, "Wybierz lekarza pobierającego próbki!", "ComboLekarz"},
        };
        for (const Przypadek& p : przypadki) {
            DanePartiiWlosien d = dobraPartiaWlosien();
            p.zepsuj(d);
            const auto o = SprawdzPartieWlosien(d, g().BazaStale);
            QVERIFY2(o.has_value(), p.nazwa);
            QVERIFY2(o->numer == p.numer, p.nazwa);
            QCOMPARE(o->okno.text, p.tekst);
            QCOMPARE(o->pole, p.pole);
        }
        // the unknown client: OK/Cancel under "Uwaga!", its number selected
        DanePartiiWlosien d = dobraPartiaWlosien();
        d.zaklad = QStringLiteral("PL999");
        const auto o = SprawdzPartieWlosien(d, g().BazaStale);
        QCOMPARE(o->okno.title, QStringLiteral("Uwaga!"));
        QCOMPARE(o->okno.buttons, msg::Buttons::OkCancel);
        QVERIFY(o->zaznacz);
        // a slaughter date after the sampling date, empty trays, count and time: accepted
        d = dobraPartiaWlosien();
        d.dataUboju = QStringLiteral("21.05.2024");
        QVERIFY(!SprawdzPartieWlosien(d, g().BazaStale));
        // an empty number (no register row without a number): the unknown client, check 3
        d = dobraPartiaWlosien();
        d.zaklad.clear();
        QCOMPARE(SprawdzPartieWlosien(d, g().BazaStale)->numer, 3);
        // an empty register refuses every save (check 2, before the client)
        g().BazaStale.exec(QStringLiteral("DELETE FROM ZAKLAD"));
        const auto pusty = SprawdzPartieWlosien(dobraPartiaWlosien(), g().BazaStale);
        QCOMPARE(pusty->numer, 2);
        // the refusal says where clients are added
        QCOMPARE(pusty->okno.text, QStringLiteral("Brak danych o zakładzie. Uzupełnij dane o zakładach!\n"
                                                  "Zakład dodasz w menu Definicje → Zakład przyciskiem „Dodaj”."));
    }

    // New batch numbers: 1 in an empty month, the highest + 1 after 1, 2, 7; a number
    // another connection stored meanwhile is refused in the write with the next free one.
    void aBatchNumberTakenOnAnotherConnectionIsRefusedInTheWrite() {
        Wlosnie s;
        const sql::Database& a = g().BazaProgramu;
        QCOMPARE(wspolne::ProponowanyNrPartii(a), 1);
        for (int nr : {1, 2, 7}) Wlosnie::partia(a, nr);
        QCOMPARE(wspolne::ProponowanyNrPartii(a), 8);
        const sql::Database b = db::OtworzBaze(s.sciezka);
        DanePartiiWlosien d = dobraPartiaWlosien();
        d.zaklad = QStringLiteral(" PL14011234 ");
        QCOMPARE(ZapiszPartieWlosien(b, d, std::nullopt).nr, 8);
        const WynikPartiiWlosien w = ZapiszPartieWlosien(a, d, std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 11);
        QCOMPARE(w.odmowa->okno.text, QStringLiteral("Partia o numerze: 8 już istnieje.\nPopraw nr partii!"));
        QCOMPARE(w.wolny, 9);
        QCOMPARE(Wlosnie::ile(a, "Partia"), 4);
        // "08" is the same number
        d.nr = QStringLiteral("08");
        QVERIFY(ZapiszPartieWlosien(a, d, std::nullopt).odmowa);
        d.nr = QStringLiteral("9");
        const WynikPartiiWlosien z = ZapiszPartieWlosien(a, d, std::nullopt);
        QVERIFY(!z.odmowa);
        const auto r = a.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 9"));
        QCOMPARE(r->text("WNI"), QStringLiteral("PL14011234"));  // stored trimmed
        QCOMPARE(r->value("DataPobr").toDate(), MajWlosnie);
        // a correction keeps its number and runs no duplicate test
        d.nr = QStringLiteral("7");
        d.lekarz = QStringLiteral("Anna Lis");
        ZapiszPartieWlosien(a, d, z.id);
        QCOMPARE(a.scalar(QStringLiteral("SELECT Lekarz FROM Partia WHERE Partia = 9")).toString(), QStringLiteral("Anna Lis"));
        // a number beyond the 16-bit column and a vet name longer than 50: errors, nothing stored
        d.nr = QStringLiteral("40000");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszPartieWlosien(a, d, std::nullopt));
        d.nr = QStringLiteral("10");
        d.lekarz = QString(51, u'x');
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszPartieWlosien(a, d, std::nullopt));
        QCOMPARE(Wlosnie::ile(a, "Partia"), 5);
    }

    void theSampleChecksInTheirOrder() {
        Wlosnie s;
        const sql::Database& b = g().BazaProgramu;
        Wlosnie::partia(b, 1);
        Wlosnie::probka(b, 1, 3);
        Wlosnie::probka(b, 2, 4);  // another batch's number 4 is no obstacle
        const KontekstProbkiWlosien nowa{b, 1, true, {}};
        struct Przypadek {
            const char* nazwa;
            std::function<void(ProbkaWlosien&)> zepsuj;
            int numer;
            QString tytul;
            QString tekst;
            QString pole;
        };
        const QString istnieje = QStringLiteral("Próbka o numerze: 03 już istnieje.\nPopraw nr próbki!");
        const QList<Przypadek> przypadki{
            {"no carcass", [](auto& p) { p.nrProbki = " "; p.nrTacy.clear(); }, 1, "", "Wprowadź numer tuszy!", "TextNrProbki"},
            {"a carcass of letters", [](auto& p) { p.nrProbki = "xyz"; p.nrTacy.clear(); }, 1, "", "Nieprawidłowy numer tuszy. Popraw!",
             "TextNrProbki"},
            {"a carcass beyond its column", [](auto& p) { p.nrProbki = "40000"; }, 1, "", "Nieprawidłowy numer tuszy. Popraw!",
             "TextNrProbki"},
            {"a carcass with a fraction", [](auto& p) { p.nrProbki = "12,5"; }, 1, "", "Nieprawidłowy numer tuszy. Popraw!",
             "TextNrProbki"},
            {"no tray", [](auto& p) { p.nrTacy = " "; }, 2, "", "Wprowadź numer Tacy!", "TextNrTacy"},
            {"a tray beyond its column", [](auto& p) { p.nrTacy = "99999"; }, 3, "", "Nieprawidłowy nr tacy. Popraw!", "TextNrTacy"},
            {"a tray with a fraction", [](auto& p) { p.nrTacy = "3,5"; }, 3, "", "Nieprawidłowy nr tacy. Popraw!", "TextNrTacy"},
            {"tray with a letter", [](auto& p) { p.nrTacy = "2a"; p.nr.clear(); }, 3, "", "Nieprawidłowy nr tacy. Popraw!",
             "TextNrTacy"},
            {"no code number", [](auto& p) { p.nr.clear(); p.data.clear(); }, 4, "", "Wprowadź numer próbki!",
             "TextIDProbkiNr"},
            {"no code date", [](auto& p) { p.data.clear(); }, 5, "", "Wprowadź poprawny numer tuszy!", "TextIDProbkiData"},
            {"no species", [](auto& p) { p.gatunek = " "; p.plec.clear(); }, 6, "INFORMACJA", "Wybierz gatunek!",
             "ComboGatunek"},
            {"no sex", [](auto& p) { p.plec = " "; }, 7, "INFORMACJA", "Wybierz płeć!", "ComboPlec"},
            {"no material", [](auto& p) { p.tkanka = " "; }, 8, "INFORMACJA", "Wybierz materiał badany!", "ComboTkanka"},
            {"carcass taken", [](auto& p) { p.nrProbki = " 03 "; }, 9, "KONTROLA POPRAWNOŚCI", istnieje, "TextNrProbki"},
        };
        for (const Przypadek& p : przypadki) {
            ProbkaWlosien d = dobraProbka();
            p.zepsuj(d);
            const auto o = SprawdzProbkeWlosien(d, nowa);
            QVERIFY2(o.has_value(), p.nazwa);
            QVERIFY2(o->numer == p.numer, p.nazwa);
            QCOMPARE(o->okno.title, p.tytul);
            QCOMPARE(o->okno.text, p.tekst);
            QCOMPARE(o->pole, p.pole);
        }
        // check 10: the three code parts of another sample, named by this one's carcass number
        ProbkaWlosien kod = dobraProbka(QStringLiteral("5"));
        kod.nr = QStringLiteral("003");
        const auto o = SprawdzProbkeWlosien(kod, nowa);
        QCOMPARE(o->numer, 10);
        QCOMPARE(o->okno.text, QStringLiteral("Próbka o numerze: 5 już istnieje.\nPopraw nr próbki!"));
        QCOMPARE(o->pole, QStringLiteral("TextIDProbkiWNI"));
        // tray 0 or negative, an empty WNI part: accepted
        ProbkaWlosien zero = dobraProbka();
        zero.nrTacy = QStringLiteral("-1");
        zero.wni.clear();
        QVERIFY(!SprawdzProbkeWlosien(zero, nowa));
        // an edit keeping its number ("3" as "03") skips check 9; changing it onto another's is refused;
        // check 10 is never made for an edit
        Wlosnie::probka(b, 1, 6);
        const KontekstProbkiWlosien edycja{b, 1, false, QStringLiteral("3")};
        ProbkaWlosien ta = dobraProbka(QStringLiteral("03"));
        ta.nr = QStringLiteral("006");
        QVERIFY(!SprawdzProbkeWlosien(ta, edycja));
        ta.nrProbki = QStringLiteral("6");
        QCOMPARE(SprawdzProbkeWlosien(ta, edycja)->numer, 9);
        // a carcass number that is no number: refused naming its box, never left to the save
        const auto x = SprawdzProbkeWlosien(dobraProbka(QStringLiteral("x")), nowa);
        QVERIFY(x);
        QCOMPARE(x->okno.text, QStringLiteral("Nieprawidłowy numer tuszy. Popraw!"));
        QCOMPARE(x->pole, QStringLiteral("TextNrProbki"));
    }

    void theProposalsOfANewSample() {
        Wlosnie s;
        const sql::Database& b = g().BazaProgramu;
        PropozycjaProbki p = ProponowanaProbka(b, 1, MajWlosnie);
        QCOMPARE(p.nrProbki, 1);
        QCOMPARE(p.nr, QStringLiteral("001"));
        QCOMPARE(p.data, QStringLiteral("20052024"));
        for (int nr : {1, 2, 12}) Wlosnie::probka(b, 1, nr);
        QCOMPARE(ProponowanaProbka(b, 1, MajWlosnie).nrProbki, 13);
        b.exec(QStringLiteral("DELETE FROM Badanie WHERE NrProbki = 12"));
        QCOMPARE(ProponowanaProbka(b, 1, MajWlosnie).nrProbki, 3);
        QCOMPARE(ProponowanaProbka(b, 1, QDate()).data, QString());
        // carcass 1000: no number part, with the warning
        Wlosnie::probka(b, 1, 999);
        s.fx.messages.clear();
        p = ProponowanaProbka(b, 1, MajWlosnie);
        QCOMPARE(p.nrProbki, 1000);
        QCOMPARE(p.nr, QString());
        QCOMPARE(s.fx.messages.titles(), QStringList{"Uwaga!"});
        // a batch whose highest is below 1 starts at 1
        Wlosnie::probka(b, 2, -4);
        QCOMPARE(ProponowanaProbka(b, 2, MajWlosnie).nrProbki, 1);
    }

    // The sample's number and code taken on another connection after the checks passed
    // are refused inside the write; nothing is stored twice.
    void aSampleTakenOnAnotherConnectionIsRefusedInTheWrite() {
        Wlosnie s;
        const sql::Database& a = g().BazaProgramu;
        Wlosnie::partia(a, 1);
        const sql::Database b = db::OtworzBaze(s.sciezka);
        const ProbkaWlosien p = dobraProbka(QStringLiteral("4"));
        const KontekstProbkiWlosien ka{a, 1, true, {}};
        const KontekstProbkiWlosien kb{b, 1, true, {}};
        QVERIFY(!SprawdzProbkeWlosien(p, ka));
        QVERIFY(!ZapiszProbkeWlosien(p, kb, std::nullopt).odmowa);
        const WynikProbkiWlosien w = ZapiszProbkeWlosien(p, ka, std::nullopt);
        QVERIFY(w.odmowa);
        QCOMPARE(w.odmowa->numer, 9);
        ProbkaWlosien kod = dobraProbka(QStringLiteral("5"));
        kod.nr = p.nr;
        QCOMPARE(ZapiszProbkeWlosien(kod, ka, std::nullopt).odmowa->numer, 10);
        QCOMPARE(Wlosnie::ile(a, "Badanie"), 1);
        // the written columns as typed; the numbers trimmed
        const auto r = a.first(QStringLiteral("SELECT * FROM Badanie"));
        QCOMPARE(r->value("Partia").toInt(), 1);
        QCOMPARE(r->value("NrTacy").toInt(), 2);
        QCOMPARE(r->text("IDProbkiNr"), QStringLiteral("004"));
        // a tray beyond the column: an error, nothing stored
        ProbkaWlosien duza = dobraProbka(QStringLiteral("7"));
        duza.nrTacy = QStringLiteral("70000");
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszProbkeWlosien(duza, ka, std::nullopt));
        QCOMPARE(Wlosnie::ile(a, "Badanie"), 1);
    }
};

TAVREL_TEST(WlosnieRegulyTest)
#include "test_wlosnie_reguly.moc"
