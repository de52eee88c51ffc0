// The tests of the Salmonella register as rules (also on the server): the save's refusals
// in order and words with the control that takes the focus, what passes, the planning
// reminder, the number a new test takes inside its write (two connections never store
// one), the correction that keeps the number and the farm, the owner a new test proposes,
// the flock flags the questions set, the appending date list and the field binding.
#include "db/naglowki.h"
#include "db/programy/tabele_programow.h"
#include "programmes/salmonella/badanie.h"
#include "programmes/salmonella/ferma.h"
#include "support/testmain.h"
#include "test_ognisko_wspolne.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::salmonella;

namespace {

// The baseline that passes the save's check; a case lays its few changed keys over it, so a
// refusal comes from those changes. The masks "__:__" and "__-___" stand for untouched hour and
// postcode boxes, and no dates are given, so a date rule speaks only when a case puts dates in.
PolaBadania dobreBadanie() {
    return {{"Kurnik", "1"},
            {"KolejneStado", "2"},
            {"Rok", "2024"},
            {"PtakowWStadzieWDniuWstawienia", "1000"},
            {"Laboratorium", "ZHW Łódź"},
            {"Wynik", "ujemny"},
            {"TypProbki", "urzędowa rutynowa"},
            {"GodzPobrania", "__:__"},
            {"GodzDoLab", "__:__"},
            {"KodPocztowy", "__-___"}};
}

// Naming the return type matters: a test row's << must receive exactly the type its column was
// declared with, here QVariantMap, which a bare braced list would not give. A key listed twice
// keeps its last value.
QVariantMap mapa(std::initializer_list<std::pair<QString, QVariant>> l) {
    QVariantMap v;
    for (const auto& [k, w] : l) v.insert(k, w);
    return v;
}

// One Salmonella register per test: a test function builds its own, so rows and numbers start
// afresh and no test depends on the order the others run in.
class Rejestr {
public:
    explicit Rejestr(const QString& kod = QStringLiteral("KN")) { s.plikSalmonelli(kod); }
    const sql::Database& b() const { return s.b(); }
    // The flags are merged last, so a key in `flagi` replaces a default of the same name. The year
    // is stored as the text "2024", and the flock lookups in the tests pass it as text too.
    void stado(qint64 id, qint64 ferma, int kurnik, int kolejne, const QVariantMap& flagi = {}) const {
        QVariantMap w{{"IdStado", id}, {"IdFerma", ferma}, {"Kurnik", kurnik}, {"KolejneStado", kolejne}, {"Rok", "2024"}};
        w.insert(flagi);
        b().insert(QStringLiteral("Stado"), w);
    }
    // A column name cannot be bound as a parameter, so it is joined into the statement, while the
    // flock's number is bound. A NULL flag comes back as an empty string, which is why the tests
    // compare an unset flag with "".
    QString flaga(qint64 idStado, const char* kol) const {
        return b()
            .scalar(QStringLiteral("SELECT ") + QLatin1String(kol) + QStringLiteral(" FROM Stado WHERE IdStado = ?"),
                    {idStado})
            .toString();
    }
    // Open to the tests, which reach the recorded message boxes (`s.fx.messages`) and the row
    // counts (`s.ile`) through it.
    Ognisko s;
};

// Flag columns of the flock table: owner's tests, official tests, and both. The expected lists in
// flagiStada_data keep this same order.
const char* WL = "StadoZbadaneWRamachBadanWlascicielskich";
const char* URZ = "StadoZbadaneWRamachBadanUrzedowych";
const char* OBA = "StadoZbadaneWRamachBadanWlascicielskichIUrzedowych";

}  // namespace

// QtTest runs a slot ending in _data first and then calls the slot of the same name once for each
// row it made, so the columns and the QFETCH names of a pair must agree in name and type.
class TestSalmonellaBadania : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row gives the category code, the changes to the good test, and the refusal expected: its
    // number, its words and the control that takes the focus. Several rows spoil two fields at
    // once to pin which refusal comes first.
    void odmowy_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariantMap>("zmiany");
        QTest::addColumn<int>("krok");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        // The message texts are compared whole, so the "\r" line breaks and the spacing are part
        // of what is checked.
        const QString liczba = QStringLiteral("Nieprawidłowa wartość liczbowa!\rPopraw!");
        const QString kal = QStringLiteral("\rWybierz prawidłową datę z kalendarza!");
        // Henhouse and flock number are both blank, yet the refusal is number 1: the henhouse is
        // asked for first.
        QTest::newRow("brak kurnika") << "KN" << mapa({{"Kurnik", ""}, {"KolejneStado", ""}}) << 1
                                      << "Wprowadź nr kurnika!" << "TextB_Kurnik";
        // "1a" is not blank, so it gets past refusal 1 and is stopped by the number check, which
        // reports 5.
        QTest::newRow("kurnik nie liczba") << "KN" << mapa({{"Kurnik", "1a"}}) << 5 << liczba << "TextB_Kurnik";
        // The blank laboratory would be refused too, with number 5, but the missing flock number
        // comes earlier with 2.
        QTest::newRow("brak stada") << "KN" << mapa({{"KolejneStado", ""}, {"Laboratorium", ""}}) << 2
                                    << "Wprowadź nr kolejnego stada!" << "TextB_KolejneStado";
        QTest::newRow("stado nie liczba") << "KN" << mapa({{"KolejneStado", "x"}}) << 5 << liczba << "TextB_KolejneStado";
        // Both the year and the age in weeks are bad numbers; the year is the one named, so it is
        // checked before the age.
        QTest::newRow("rok") << "KN" << mapa({{"Rok", "20x4"}, {"WiekTyg", "b"}}) << 5 << liczba << "TextB_Rok";
        // the first bad number field in the save's order stops it
        QTest::newRow("wiek przed paszą")
            << "KN" << mapa({{"WiekTyg", "12a"}, {"TonPaszZniszczonychZOdszkodowaniem", "z"}}) << 5 << liczba
            << "TextWiekTyg";
        QTest::newRow("liczba próbek") << "KN" << mapa({{"ProbekPobranychZJednegoStada", "dwie"}}) << 5 << liczba
                                       << "ComboProbekPobranychZJednegoStada";
        QTest::newRow("ostatnia z dziesięciu") << "KN" << mapa({{"TonPaszPoddanychObrobceZOdszkodowaniem", "1t"}}) << 5
                                               << liczba << "TextTonPaszPoddanychObrobceZOdszkodowaniem";
        // A blank bird count has its own refusal, number 4, and it comes before the laboratory
        // that is blank here as well.
        QTest::newRow("ptaki przy wstawieniu")
            << "KN" << mapa({{"PtakowWStadzieWDniuWstawienia", ""}, {"Laboratorium", ""}}) << 4
            << "Uzupełnij pole:\rLiczba ptaków w stadzie w dniu wstawienia zgodnie z fakturą"
            << "TextB_PtakowWStadzieWDniuWstawienia";
        // This refusal carries number 5 just like the bad numbers, so the number alone does not
        // tell them apart; odmowy() looks at the text as well. The blank result, refusal 6, waits
        // its turn.
        QTest::newRow("laboratorium") << "KN" << mapa({{"Laboratorium", ""}, {"Wynik", ""}}) << 5
                                      << "Wybierz z listy rozwijanej laboratorium!" << "ComboLaboratorium";
        QTest::newRow("wynik") << "KN" << mapa({{"Wynik", ""}}) << 6 << "Wybierz z listy rozwijanej wynik!"
                               << "ComboWynik";
        // A positive result needs at least one of three fields: the serotype, another serotype's
        // name, or another result. With none filled the focus goes to the serotype list; the
        // passing case with "S. Kentucky" shows that one of them is enough.
        QTest::newRow("dodatni bez serotypu")
            << "KN" << mapa({{"Wynik", "dodatni"}}) << 7
            << "Przynajmniej jedno z poniższych pól musi być uzupełnione:\rStwierdzony serotyp Salmonella!\rW przypadku "
               "uzyskania innego serotypu, wpisać jego nazwę!\rInny wynik niż izolacja serotypu Salmonella!"
            << "ComboStwierdzonySerotyp";
        QTest::newRow("typ pusty") << "KN" << mapa({{"TypProbki", ""}}) << 8 << "Wybierz z listy rozwijanej:  Typ próbki"
                                   << "ComboTypProbki";
        // The sample type must match a known one to the letter: a doubled space is refused just
        // like an empty value, and so is the capital letter of the next case.
        QTest::newRow("typ z dwiema spacjami") << "KN" << mapa({{"TypProbki", "urzędowa  rutynowa"}}) << 8
                                               << "Wybierz z listy rozwijanej:  Typ próbki" << "ComboTypProbki";
        QTest::newRow("typ wielką literą") << "KN" << mapa({{"TypProbki", "Właścicielska"}}) << 8
                                           << "Wybierz z listy rozwijanej:  Typ próbki" << "ComboTypProbki";
        // Received on the 9th, taken on the 10th. The focus goes to the button of the earlier
        // step, the sampling date, not to the reception date.
        QTest::newRow("przyjęcie przed pobraniem")
            << "KN" << mapa({{"DataPobrania", "10.05.2024"}, {"DataDoLab", "09.05.2024"}}) << 9
            << "Data przyjęcia do laboratorium nie może być wcześniejsza od daty pobrania próbki!" + kal
            << "ComDataPobrania";
        // With both dates on the 10th the hours decide, and 08:00 is before 09:30. Unlike the date
        // refusals, this one sends the focus to the later field, the laboratory's hour.
        QTest::newRow("godzina przyjęcia")
            << "KN"
            << mapa({{"DataPobrania", "10.05.2024"}, {"DataDoLab", "10.05.2024"}, {"GodzPobrania", "09:30"},
                     {"GodzDoLab", "08:00"}})
            << 9
            << "Godzina przyjęcia do laboratorium nie może być wcześniejsza od godziny pobrania próbki!\rWprowadź "
               "prawidłową godzinę!"
            << "MaskEdBoxGodzDoLab";
        // No sampling date is given, so this pair of dates is compared on its own, without needing
        // the first one.
        QTest::newRow("zakończenie przed przyjęciem")
            << "KN" << mapa({{"DataDoLab", "10.05.2024"}, {"DataZakBad", "09.05.2024"}}) << 9
            << "Data zakończenia badania nie może być wcześniejsza od daty przyjęcia do laboratorium!" + kal
            << "ComDataDoLab";
        // The two dates are in the right order, so refusal 9 lets them through and the year check,
        // number 10, stops them. Both lie in 2023, and the sampling date is the one reported.
        QTest::newRow("rok pobrania")
            << "KN" << mapa({{"DataPobrania", "30.12.2023"}, {"DataDoLab", "31.12.2023"}}) << 10
            << "Rok daty pobrania próbki nie może być różny roku w oknie głównym programie!" + kal << "ComDataPobrania";
        // Without a sampling date the year check moves on to the reception date: 2023 is refused
        // although the test ended in 2024.
        QTest::newRow("rok przyjęcia") << "KN" << mapa({{"DataDoLab", "31.12.2023"}, {"DataZakBad", "02.01.2024"}}) << 10
                                       << "Rok daty przyjęcia do laboratorium nie może być różny roku w oknie głównym "
                                          "programie!" +
                                              kal
                                       << "ComDataDoLab";
        // The year check holds for this type of official sample too, and it looks at the closing
        // date even when that is the only date given.
        QTest::newRow("rok zakończenia")
            << "KN" << mapa({{"TypProbki", "urzędowa z podejrzenia lit. b rozp. 517/2011"}, {"DataZakBad", "02.01.2025"}})
            << 10 << "Rok daty zakończenia badania nie może być różny roku w oknie głównym programie!" + kal
            << "ComDataZakBad";
        QTest::newRow("brojlery jaja zniszczone") << "KB" << mapa({{"JajZniszczonychZOdszkodowaniem", "5"}}) << 11
                                                  << "W przypadku kur brojlerów pole 'Liczba zniszczonych jaj' musi być "
                                                     "puste!\rUsuń zawartość tego pola!"
                                                  << "TextJajZniszczonychZOdszkodowaniem";
        // Even "0" is refused for broilers: the field has to be blank, not merely zero.
        QTest::newRow("brojlery jaja na produkty")
            << "KB" << mapa({{"JajNaProduktyJajeczneZOdszkodowaniem", "0"}}) << 11
            << "W przypadku kur brojlerów pole 'Liczba jaj przeznaczonych na produkty jajeczne' musi być puste!\rUsuń "
               "zawartość tego pola!"
            << "TextJajNaProduktyJajeczneZOdszkodowaniem";
    }
    // Fields the case does not name keep their good values; the changes are turned to text because
    // the check takes the fields as strings.
    void odmowy() {
        QFETCH(QString, kod);
        QFETCH(QVariantMap, zmiany);
        QFETCH(int, krok);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        const Kategoria& k = *KategoriaKodu(kod);
        // The untouched good test must pass for this category first, otherwise the refusal found
        // below could come from the baseline and not from the changes.
        QVERIFY(!SprawdzBadanie(k, dobreBadanie(), DZIS));
        PolaBadania p = dobreBadanie();
        for (auto it = zmiany.begin(); it != zmiany.end(); ++it) p.insert(it.key(), it.value().toString());
        const auto o = SprawdzBadanie(k, p, DZIS);
        // QVERIFY leaves the function when it fails, so the lines below never read a refusal that
        // is not there.
        QVERIFY(o);
        QCOMPARE(o->numer, krok);
        QCOMPARE(o->okno.text, tekst);
        QCOMPARE(o->pole, fokus);
        // the number refusals are plain boxes, the others "INFORMACJA"
        QCOMPARE(o->okno.title, krok == 5 && tekst.startsWith(QLatin1String("Nieprawid")) ? QString() : "INFORMACJA");
    }

    // The near misses of the refusals above: values close to a rule's edge that must still be
    // saved.
    void przepuszczane_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariantMap>("zmiany");
        // Blank is not a bad number: these fields may stay empty, while text such as "12a" is
        // refused.
        QTest::newRow("puste liczby") << "KN" << mapa({{"WiekTyg", ""}, {"PoprzedniNrStada", ""}});
        QTest::newRow("dodatni z innym serotypem") << "KN" << mapa({{"Wynik", "dodatni"}, {"InnySerotyp", "S. Kentucky"}});
        // The untouched mask "__:__" is no hour, so it is not compared with 09:30 even though both
        // dates are the same day.
        QTest::newRow("godzina pusta") << "KN"
                                       << mapa({{"DataPobrania", "10.05.2024"}, {"DataDoLab", "10.05.2024"},
                                                {"GodzPobrania", "09:30"}, {"GodzDoLab", "__:__"}});
        // Equal hours pass; the reception has to be strictly earlier to be refused.
        QTest::newRow("ta sama godzina") << "KN"
                                         << mapa({{"DataPobrania", "10.05.2024"}, {"DataDoLab", "10.05.2024"},
                                                  {"GodzPobrania", "09:30"}, {"GodzDoLab", "09:30"}});
        // The same dates that refuse an official routine sample with number 10 pass for an owner's
        // one, which is let off the year check.
        QTest::newRow("właścicielska z zeszłego roku")
            << "KN" << mapa({{"TypProbki", "właścicielska"}, {"DataPobrania", "30.12.2023"}, {"DataDoLab", "31.12.2023"}});
        // This type is on none of the category lists checked in typyIUkladWgKategorii_data, yet it
        // is accepted, so a test carrying it can still be corrected and saved.
        QTest::newRow("starszy typ") << "KN" << mapa({{"TypProbki", "urzędowa potwierdzająca"}});
        // The broiler rule covers the egg fields with compensation; this one, without
        // compensation, may be filled.
        QTest::newRow("brojlery bez odszkodowania") << "KB" << mapa({{"JajZniszczonychBezOdszkodowania", "5"}});
        QTest::newRow("nioski jaja") << "KN" << mapa({{"JajZniszczonychZOdszkodowaniem", "5"}});
        // A number with a decimal comma counts as a number here, so whole values are not enforced
        // by this check.
        QTest::newRow("ułamek przechodzi liczby") << "KN" << mapa({{"WiekTyg", "1,5"}});
    }
    void przepuszczane() {
        QFETCH(QString, kod);
        QFETCH(QVariantMap, zmiany);
        PolaBadania p = dobreBadanie();
        for (auto it = zmiany.begin(); it != zmiany.end(); ++it) p.insert(it.key(), it.value().toString());
        const auto o = SprawdzBadanie(*KategoriaKodu(kod), p, DZIS);
        // The text is taken only when there is a refusal; without the condition the message would
        // read from an empty result.
        QVERIFY2(!o, o ? qPrintable(o->okno.text) : "");
    }

    void typyIUkladWgKategorii_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("typy");
        QTest::addColumn<bool>("etap");
        QTest::addColumn<bool>("utrzymanie");
        QTest::addColumn<QString>("ramka");
        // The three types every category offers. Lists are compared in order, so the category's
        // own types must follow these three in the order written.
        const QStringList wspolne{"urzędowa rutynowa", "urzędowa na skuteczność dezynfekcji", "właścicielska"};
        const QString kury = QStringLiteral("Kury i jaja z przyznanym odszkodowaniem");
        const QString indyki = QStringLiteral("Indyki i jaja z przyznanym odszkodowaniem");
        QTest::newRow("KB") << "KB" << wspolne + QStringList{"urzędowa z podejrzenia"} << false << true << kury;
        QTest::newRow("KH") << "KH" << wspolne << true << true << kury;
        QTest::newRow("KN") << "KN"
                            << wspolne + QStringList{"urzędowa z podejrzenia lit. b rozp. 517/2011",
                                                     "urzędowa z podejrzenia lit. c rozp. 517/2011",
                                                     "urzędowa z podejrzenia lit. d rozp. 517/2011",
                                                     "urzędowa z podejrzenia"}
                            << true << true << kury;
        QTest::newRow("IH") << "IH" << wspolne << true << true << indyki;
        // The one category of the five with neither the production stage nor the type of keeping.
        QTest::newRow("IR") << "IR" << wspolne + QStringList{"urzędowa z podejrzenia"} << false << false << indyki;
    }
    void typyIUkladWgKategorii() {
        QFETCH(QString, kod);
        QFETCH(QStringList, typy);
        QFETCH(bool, etap);
        QFETCH(bool, utrzymanie);
        QFETCH(QString, ramka);
        const Kategoria& k = *KategoriaKodu(kod);
        QCOMPARE(TypyProbkiKategorii(k), typy);
        // A type offered by a category but absent from the full list would be refused on save, so
        // each one is looked up there.
        for (const QString& t : typy) QVERIFY(TypyProbki().contains(t));
        QCOMPARE(EtapProdukcjiKategorii(k), etap);
        QCOMPARE(TypUtrzymaniaKategorii(k), utrzymanie);
        QCOMPARE(RamkiOdszkodowan(k).first, ramka);
        // The second frame's title is checked by its ending alone, since its beginning depends on
        // the category.
        QVERIFY(RamkiOdszkodowan(k).second.endsWith(QLatin1String(" i jaja bez przyznanego odszkodowania")));
    }

    void wiazanieIKolumny() {
        // every column of the table has its field, each stored column but the farm its control
        const auto& pola = PolaBadaniaOkna();
        // A column added to the table needs its field here, and these counts then change together:
        // 63 columns, 62 of them with a control.
        QCOMPARE(pola.size(), 63);
        QCOMPARE(pola.size(), db::programy::SalmonellaBadanie().columns.size());
        QSet<QString> kontrolki;
        for (const auto& p : pola) {
            if (p.kolumna == QLatin1String("IdFerma")) continue;
            QVERIFY2(!p.kontrolka.isEmpty(), qPrintable(p.kolumna));
            kontrolki.insert(p.kontrolka);
        }
        // The set drops repeats, so 62 names for the 62 columns besides the farm prove that no two
        // columns share a control.
        QCOMPARE(kontrolki.size(), 62);
        // These control names do not follow from the column's name by a common prefix, so they are
        // pinned one by one.
        QCOMPARE(KontrolkaBadania(QStringLiteral("KodPocztowy")), QStringLiteral("MEBKodPoczt"));
        QCOMPARE(KontrolkaBadania(QStringLiteral("GodzDoLab")), QStringLiteral("MaskEdBoxGodzDoLab"));
        QCOMPARE(KontrolkaBadania(QStringLiteral("Uwagi")), QStringLiteral("TextUwagiB"));
        // the grid: its 51 columns from the henhouse on (the test's and farm's numbers and the
        // WNI not among them), each under a Polish heading, none a field name
        QCOMPARE(KolumnySiatkiBadan().size(), 51);
        QCOMPARE(KolumnySiatkiBadan().first(), QStringLiteral("Kurnik"));
        for (const char* ukryta : {"IdBadanie", "IdFerma", "WNI"}) QVERIFY(!KolumnySiatkiBadan().contains(ukryta));
        // Positions count from 0 and are fixed at the seams between groups: "InnyWynik" at 34 is
        // followed directly by the first compensation column at 35, and "Uwagi" closes the grid at
        // 50.
        QCOMPARE(KolumnySiatkiBadan().indexOf(QStringLiteral("InnyWynik")), 34);
        QCOMPARE(KolumnySiatkiBadan().indexOf(QStringLiteral("PtakowZniszczonychZOdszkodowaniem")), 35);
        QCOMPARE(KolumnySiatkiBadan().indexOf(QStringLiteral("DataPobraniaNaSkutecznoscDezynfekcji")), 45);
        QCOMPARE(KolumnySiatkiBadan().indexOf(QStringLiteral("Szczep")), 49);
        QCOMPARE(KolumnySiatkiBadan().last(), QStringLiteral("Uwagi"));
        for (const QString& k : KolumnySiatkiBadan()) {
            // Two checks are needed: the column must have a heading of its own, and the heading
            // finally shown must not be just another field name.
            QVERIFY2(!db::NaglowekPola(k).isEmpty(), qPrintable(k));
            QVERIFY2(!db::JestNazwaPola(db::NaglowekKolumny(QString(), k)), qPrintable(k));
        }
        QCOMPARE(db::NaglowekKolumny(QString(), QStringLiteral("PtakowZniszczonychBezOdszkodowania")),
                 QStringLiteral("Liczba ptaków zniszczonych (bez odszkodowania)"));
    }

    // The reminder is due when one and the same test of that farm and henhouse is both positive
    // and official.
    void przypomnienie() {
        Rejestr r;
        const auto badanie = [&](qint64 id, qint64 ferma, int kurnik, const char* wynik, const char* typ) {
            // The literals hold Polish letters, so they are decoded as UTF-8 explicitly; the rule
            // compares the types letter by letter.
            r.b().insert(QStringLiteral("Badanie"), {{"IdBadanie", id},
                                                     {"IdFerma", ferma},
                                                     {"Kurnik", kurnik},
                                                     {"Wynik", QString::fromUtf8(wynik)},
                                                     {"TypProbki", QString::fromUtf8(typ)}});
        };
        badanie(1, 1, 1, "dodatni", "właścicielska");
        badanie(2, 1, 1, "ujemny", "urzędowa rutynowa");
        badanie(3, 2, 1, "dodatni", "urzędowa rutynowa");
        badanie(4, 1, 2, "dodatni", "Urzędowa rutynowa");
        // Henhouse 1 of farm 1 has a positive owner's test and a negative official one. Neither
        // meets both conditions, and they must not be added together.
        QVERIFY(!PrzypomnienieOPlanowaniu(r.b(), 1, QStringLiteral("1")));
        QVERIFY(!PrzypomnienieOPlanowaniu(r.b(), 1, QStringLiteral("2")));  // "Urzędowa" is not "urzędowa"
        // The same henhouse number on farm 2 does have a positive official test, so the farm is
        // part of the lookup.
        QVERIFY(PrzypomnienieOPlanowaniu(r.b(), 2, QStringLiteral("1")));
        // A positive disinfection sample counts as official here, although flagiStada shows that
        // it asks no question about the flock. With it the answer for farm 1 turns from no to yes.
        badanie(5, 1, 1, "dodatni", "urzędowa na skuteczność dezynfekcji");
        QVERIFY(PrzypomnienieOPlanowaniu(r.b(), 1, QStringLiteral("1")));
        // A henhouse that is not a number gives no reminder rather than an error.
        QVERIFY(!PrzypomnienieOPlanowaniu(r.b(), 1, QStringLiteral("x")));
    }

    void numerNowegoBadania() {
        Rejestr r;
        // An empty table starts the numbering at 1.
        QCOMPARE(NastepnyNumerBadania(r.b()), 1);
        // The empty last argument means a new test; a correction passes the row to change there.
        // The farm's number and WNI come from their own arguments, not from the map.
        const auto z = ZapiszBadanie(r.b(), mapa({{"Kurnik", 1}, {"Laboratorium", "ZHW Łódź"}}), 3, "123456789", std::nullopt);
        QCOMPARE(z.idBadanie, 1);
        // One test and four more make five, so the next number is 6.
        for (int i = 0; i < 4; ++i) ZapiszBadanie(r.b(), {}, 3, "123456789", std::nullopt);
        // the number runs over the whole table: another farm's first test is the sixth
        QCOMPARE(NastepnyNumerBadania(r.b()), 6);
        const auto inna = ZapiszBadanie(r.b(), {}, 7, "987654321", std::nullopt);
        QCOMPARE(inna.idBadanie, 6);
        const auto w = r.b().first(QStringLiteral("SELECT IdFerma, WNI, Laboratorium FROM Badanie WHERE IdBadanie = 1"));
        QCOMPARE(w->value(QStringLiteral("IdFerma")).toLongLong(), 3);
        QCOMPARE(w->text(QStringLiteral("WNI")), QStringLiteral("123456789"));
        QCOMPARE(w->text(QStringLiteral("Laboratorium")), QStringLiteral("ZHW Łódź"));
    }

    void dwaPolaczeniaNieDajaJednegoNumeru() {
        Rejestr r;
        // A second connection to the same file plays the part of another workstation.
        const sql::Database druga = sql::Database::open(r.b().path());
        // both windows opened on number 1; each save takes its own
        QCOMPARE(NastepnyNumerBadania(r.b()), 1);
        QCOMPARE(NastepnyNumerBadania(druga), 1);
        const auto a = ZapiszBadanie(r.b(), {}, 1, "1", std::nullopt);
        // The number shown on opening is only a proposal: this window also saw 1, but the save
        // works the number out again and stores 2.
        const auto b = ZapiszBadanie(druga, {}, 1, "1", std::nullopt);
        QCOMPARE(a.idBadanie, 1);
        QCOMPARE(b.idBadanie, 2);
        QCOMPARE(r.b().scalar(QStringLiteral("SELECT count(DISTINCT IdBadanie) FROM Badanie")).toInt(), 2);
    }

    void poprawaZachowujeNumerIFerme() {
        Rejestr r;
        const auto z = ZapiszBadanie(r.b(), mapa({{"Wynik", "ujemny"}}), 4, "111", std::nullopt);
        ZapiszBadanie(r.b(), {}, 4, "111", std::nullopt);
        // The stray 99s in the map and farm 8 in the arguments must not reach the row: it keeps
        // test 1 and farm 4. The WNI is the exception and becomes "222".
        const auto p = ZapiszBadanie(r.b(), mapa({{"Wynik", "dodatni"}, {"IdBadanie", 99}, {"IdFerma", 99}}), 8, "222", z.wiersz);
        QCOMPARE(p.wiersz, z.wiersz);
        QCOMPARE(p.idBadanie, 1);
        const auto w = r.b().first(QStringLiteral("SELECT IdBadanie, IdFerma, WNI, Wynik FROM Badanie WHERE IdBadanie = 1"));
        QCOMPARE(w->value(QStringLiteral("IdFerma")).toLongLong(), 4);
        QCOMPARE(w->text(QStringLiteral("WNI")), QStringLiteral("222"));  // the farm's WNI as it stands
        QCOMPARE(w->text(QStringLiteral("Wynik")), QStringLiteral("dodatni"));
        QCOMPARE(r.s.ile(QStringLiteral("Badanie")), 2);
        // a row deleted meanwhile by another workstation is reported, not added again
        r.b().exec(QStringLiteral("DELETE FROM Badanie WHERE IdBadanie = 1"));
        // The row handle still points at the deleted test. The save has to throw, and the count
        // afterwards stays at 1, the other test.
        QVERIFY_THROWS_EXCEPTION(Blad, ZapiszBadanie(r.b(), {}, 4, "111", z.wiersz));
        QCOMPARE(r.s.ile(QStringLiteral("Badanie")), 1);
    }

    // The flag tells whether the farm's earlier test is handed over at all; the expected list
    // follows the order of `kol` in the test below.
    void wlascicielNowegoBadania_data() {
        QTest::addColumn<QVariantMap>("ferma");
        QTest::addColumn<QVariantMap>("badanie");
        QTest::addColumn<bool>("jestBadanie");
        QTest::addColumn<QStringList>("wynik");  // Nazwisko, Imie, Miejscowosc, Ulica, KodPocztowy, Poczta
        const QVariantMap pelne = mapa({{"Nazwisko", "Nowak"}, {"Imie", "Jan"}, {"Miejscowosc", "Łowicz"},
                                        {"Ulica", "Polna 1"}, {"KodPocztowy", "99-400"}, {"Poczta", "Łowicz"}});
        const QVariantMap zBadania = mapa({{"Nazwisko", "Kowal"}, {"Imie", "Ewa"}, {"Miejscowosc", "Bielawy"},
                                           {"Ulica", "Leśna 2"}, {"KodPocztowy", "99-423"}, {"Poczta", "Bielawy"}});
        QTest::newRow("ferma pełna wygrywa") << pelne << zBadania << true
                                             << QStringList{"Nowak", "Jan", "Łowicz", "Polna 1", "99-400", "Łowicz"};
        // The choice is made field by field: the surname stays the farm's, while the first name
        // (NULL), the postcode (an untouched mask) and the missing fields come from the test.
        QTest::newRow("puste z badania")
            << mapa({{"Nazwisko", "Nowak"}, {"KodPocztowy", "__-___"}, {"Imie", QVariant()}}) << zBadania << true
            << QStringList{"Nowak", "Ewa", "Bielawy", "Leśna 2", "99-423", "Bielawy"};
        // With both sides empty the test's value is taken as it is, so the postcode comes out as
        // the mask "__-___" and not as an empty string.
        QTest::newRow("puste w obu") << mapa({{"Nazwisko", "Nowak"}})
                                     << mapa({{"Imie", ""}, {"KodPocztowy", "__-___"}}) << true
                                     << QStringList{"Nowak", "", "", "", "__-___", ""};
        // The test's row is in the database, but it is not handed over, so its values must not
        // appear and the postcode stays truly empty.
        QTest::newRow("bez badań tylko ferma") << mapa({{"Nazwisko", "Nowak"}}) << zBadania << false
                                               << QStringList{"Nowak", "", "", "", "", ""};
    }
    void wlascicielNowegoBadania() {
        QFETCH(QVariantMap, ferma);
        QFETCH(QVariantMap, badanie);
        QFETCH(bool, jestBadanie);
        QFETCH(QStringList, wynik);
        Rejestr r;
        QVariantMap f = ferma;
        f.insert(QStringLiteral("IdFerma"), 1);
        r.b().insert(QStringLiteral("Ferma"), f);
        QVariantMap bd = badanie;
        bd.insert(QStringLiteral("IdBadanie"), 1);
        r.b().insert(QStringLiteral("Badanie"), bd);
        // The rows are read back from the database so that the function meets NULLs and missing
        // values as they are really stored.
        const auto rf = r.b().first(QStringLiteral("SELECT * FROM Ferma"));
        const auto rb = r.b().first(QStringLiteral("SELECT * FROM Badanie"));
        const PolaBadania w = WlascicielNowegoBadania(*rf, jestBadanie ? rb : std::nullopt);
        const QStringList kol{"Nazwisko", "Imie", "Miejscowosc", "Ulica", "KodPocztowy", "Poczta"};
        // value() gives an empty string for a key that is not there, so a field left out and a
        // field set empty count the same.
        for (int i = 0; i < kol.size(); ++i) QCOMPARE(w.value(kol[i]), wynik[i]);
    }

    // Rows give the sample type, the flags stored before, the answer to the question and the three
    // flags afterwards.
    void flagiStada_data() {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QVariantMap>("przed");
        QTest::addColumn<int>("odpowiedz");  // -1: no question
        QTest::addColumn<QStringList>("po");  // owner's, official, both
        QTest::addColumn<QString>("pytanie");
        const QString wl = QStringLiteral("'stado zbadane w ramach badań właścicielskich w okresie sprawozdawczym'");
        const QString urz = QStringLiteral("'stado zbadane w ramach badań urzędowych w okresie sprawozdawczym'");
        const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
        QTest::newRow("właścicielska tak") << "właścicielska" << QVariantMap{} << tak << QStringList{"tak", "", ""} << wl;
        QTest::newRow("właścicielska nie") << "właścicielska" << QVariantMap{} << nie << QStringList{"", "", ""} << wl;
        // Owner's flag already "tak", official one set by the answer: the flag for both follows by
        // itself.
        QTest::newRow("urzędowa przy właścicielskiej") << "urzędowa rutynowa" << mapa({{WL, "tak"}}) << tak
                                                       << QStringList{"tak", "tak", "tak"} << urz;
        // The No leaves the two flags alone, yet the third, missing before, is still filled in
        // because both are already "tak".
        QTest::newRow("nie, ale obie już są") << "urzędowa potwierdzająca" << mapa({{WL, "tak"}, {URZ, "tak"}}) << nie
                                              << QStringList{"tak", "tak", "tak"} << urz;
        // The comparison is exact: "Tak" with a capital does not count as set, so the official
        // flag is stored but the one for both stays empty.
        QTest::newRow("Tak to nie tak") << "urzędowa z podejrzenia" << mapa({{WL, "Tak"}}) << tak
                                        << QStringList{"Tak", "tak", ""} << urz;
        // Not every type starting with "urzędowa" asks: the disinfection sample, and the lit. b
        // suspicion in the next case, leave the flags as they were.
        QTest::newRow("dezynfekcja bez pytania") << "urzędowa na skuteczność dezynfekcji" << mapa({{WL, "tak"}}) << -1
                                                 << QStringList{"tak", "", ""} << QString();
        QTest::newRow("lit. b bez pytania") << "urzędowa z podejrzenia lit. b rozp. 517/2011" << QVariantMap{} << -1
                                            << QStringList{"", "", ""} << QString();
    }
    void flagiStada() {
        QFETCH(QString, typ);
        QFETCH(QVariantMap, przed);
        QFETCH(int, odpowiedz);
        QFETCH(QStringList, po);
        QFETCH(QString, pytanie);
        Rejestr r;
        const Kategoria& k = *KategoriaKodu(QStringLiteral("KN"));
        r.b().insert(QStringLiteral("Ferma"), {{"IdFerma", 1}, {"WNI", "123456789"}});
        // The call below finds the flock by farm 1, henhouse 3, flock 2 and year 2024. Flock 11
        // differs in the flock number alone, so a looser match would show up in it.
        r.stado(10, 1, 3, 2, przed);
        r.stado(11, 1, 3, 1);  // another flock of the henhouse stays as it was
        PrzeliczFerme(r.b(), k, 1);  // the farm's totals as they stood before the test
        // The answer must be queued before the call, because the question is asked and answered
        // inside it.
        if (odpowiedz >= 0) r.s.fx.messages.answer(msg::Answer(odpowiedz));
        OznaczStado(r.b(), k, 1, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2024"), typ);
        if (odpowiedz < 0) {
            QCOMPARE(r.s.fx.messages.entries.size(), 0);
        } else {
            QCOMPARE(r.s.fx.messages.entries.size(), 1);
            const msg::Box& b = r.s.fx.messages.entries[0].box;
            QCOMPARE(b.title, QStringLiteral("Automatyczne zaznaczenie!"));
            QCOMPARE(b.text, "Jako typ próbki wybrano: " + typ +
                                 "\rPo kliknięciu Tak, zostanie automatycznie zaznaczone na poziomie formularza STADO "
                                 "FERMY:\r" +
                                 pytanie);
            QCOMPARE(b.icon, msg::Icon::Question);
            QCOMPARE(b.buttons, msg::Buttons::YesNo);
            QCOMPARE(b.defaultAnswer, msg::Answer::Yes);
        }
        // The extra brackets keep the commas of the braced list from being read as further macro
        // arguments.
        QCOMPARE((QStringList{r.flaga(10, WL), r.flaga(10, URZ), r.flaga(10, OBA)}), po);
        QCOMPARE((QStringList{r.flaga(11, WL), r.flaga(11, URZ), r.flaga(11, OBA)}), (QStringList{"", "", ""}));
        // The farm row counts the flocks flagged exactly "tak", recounted with the flags.
        const auto f = r.b().first(QStringLiteral("SELECT * FROM Ferma WHERE IdFerma = 1"));
        const QStringList sumy{"StadZbadanychWRamachBadanWlascicielskich", "StadZbadanychWRamachBadanUrzedowych",
                               "StadZbadanychWRamachBadanWlascicielskichIUrzedowych"};
        // Flock 10 is the only one that can be flagged, so a total is "1" or blank; none is stored
        // as an empty value, not "0". A flag of "Tak" is not counted.
        for (int i = 0; i < sumy.size(); ++i)
            QCOMPARE(f->text(sumy[i]), po[i] == QLatin1String("tak") ? QStringLiteral("1") : QString());
    }

    // The first call misses the flock by its year, the second by its farm. Without a flock there
    // is nothing to flag, so the result is false, no box is shown and the flag stays unset.
    void testBezStadaNiePyta() {
        Rejestr r;
        r.stado(10, 1, 3, 2);
        const Kategoria& k = *KategoriaKodu(QStringLiteral("KN"));
        QVERIFY(!OznaczStado(r.b(), k, 1, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2023"),
                             QStringLiteral("właścicielska")));
        QVERIFY(!OznaczStado(r.b(), k, 2, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2024"),
                             QStringLiteral("właścicielska")));
        QCOMPARE(r.s.fx.messages.entries.size(), 0);
        QCOMPARE(r.flaga(10, WL), QString());
    }

    void listaDat() {
        const QDate d(2024, 5, 10);
        // An empty list gives the bare date; otherwise ", " goes in front of the new one.
        QCOMPARE(DopiszDate(QString(), d), std::optional<QString>(QStringLiteral("10.05.2024")));
        QCOMPARE(DopiszDate(QStringLiteral("01.05.2024"), d), std::optional<QString>(QStringLiteral("01.05.2024, 10.05.2024")));
        QString lista;
        // The same day is added eight times, so repeats are kept. The length is 10 characters for
        // the first date and 12 for each of the seven others: 10 + 84 = 94.
        for (int i = 0; i < 8; ++i) lista = *DopiszDate(lista, d);
        QCOMPARE(lista.size(), 94);
        // a ninth date would make 106 characters: the column holds 100
        QVERIFY(!DopiszDate(lista, d));
        // 88 characters and 12 more make exactly 100, which still fits. The cut falls inside a
        // date, which shows that the length decides and the list's content is not examined.
        QVERIFY(DopiszDate(lista.left(88), d));  // exactly 100
    }
};
// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, which
// is why the include below has to stay at the end.
TAVREL_TEST(TestSalmonellaBadania)

#include "test_salmonella_badania.moc"
