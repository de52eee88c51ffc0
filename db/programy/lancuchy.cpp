// The open-or-create chain of each programme file with its upgrade list, and the entries
// that run them for the working period.
#include "core/globals.h"
#include "platform/nazwy_miesiecy.h"
#include "platform/places.h"
#include "platform/sql/lacze_serwera.h"
#include "db/programy/bazy_programow.h"
#include "db/programy/ramka.h"
#include "db/programy/tabele_programow.h"

namespace tavrel::db::programy {

using ramka::Krok;
using sql::Typ;
// Short names that keep the step lists readable: D adds a column that is missing, U brings a
// column to the given type and size. Being constexpr, they already have their values when the
// lists below are built at program start.
constexpr auto D = Krok::Dodaj;
constexpr auto U = Krok::Ustaw;
// Turns a column declared elsewhere as a later addition into an add step, so that its name, type
// and size are taken from that one declaration and not repeated in a list.
constexpr Krok dodaj(const KolumnaPozniejsza& k) { return {D, k.tabela, k.kolumna, k.typ, k.rozmiar}; }

namespace {

// Gives the middle of a notice, with no space at either end: the text before it must end with one,
// and `zakonczone` begins with one.
QString naMiesiac(const QString& miesiac, const QString& sciezka) {
    return QStringLiteral("na m-c ") + miesiac + QStringLiteral(", ") + sql::miejsceBazy(places::local(sciezka));
}
// The year comes from the caller's period and not from the path, so a working date in 2019 gives
// "na rok 2019, " and then the place of the file.
QString naRok(int rok, const QString& sciezka) {
    return QStringLiteral("na rok ") + QString::number(rok) + QStringLiteral(", ") + sql::miejsceBazy(places::local(sciezka));
}
const QString zakonczone = QStringLiteral(" zakończone powodzeniem!");

// The notices of a month file (the month as the main window names it).
ramka::Opis miesieczny(const QString& sciezka, const Okres& okres, QList<sql::Table> uklad) {
    // Fills in only the layout and the two notices. `aktualizuj` and `poOtwarciu` stay unset, and
    // a chain that needs them sets them on the returned value before it calls Lancuch. The month
    // is the text in `okres`; nothing is read from the path, which is why TworzBazySzczep hands in
    // a period with another month name.
    ramka::Opis o;
    o.uklad = std::move(uklad);
    o.brak = QStringLiteral("Brak bazy danych ") + naMiesiac(okres.miesiac, sciezka) + ramka::PoKliknieciu();
    o.sukces = QStringLiteral("Tworzenie nowej bazy danych ") + naMiesiac(okres.miesiac, sciezka) + zakonczone;
    return o;
}

// The notices of a year file.
ramka::Opis roczny(const QString& sciezka, const Okres& okres, QList<sql::Table> uklad) {
    // As for a month file, the two hooks are left unset. The notice of a missing file names only
    // its place; the year appears in the notice of success.
    ramka::Opis o;
    o.uklad = std::move(uklad);
    o.brak = QStringLiteral("Brak bazy danych ") + sql::miejsceBazy(places::local(sciezka)) + ramka::PoKliknieciu();
    o.sukces = QStringLiteral("Tworzenie nowej bazy danych ") + naRok(okres.data.year(), sciezka) + zakonczone;
    return o;
}

// Wraps a plain step list as an update hook. The list is captured by value because the hook runs
// later, inside Lancuch, when the argument is gone. The hook answers true whatever became of
// single steps, so one column that could not be changed does not turn the chain's answer to false;
// only an exception gets past it.
std::function<bool(const sql::Database&)> lista(QList<Krok> kroki) {
    return [kroki](const sql::Database& baza) {
        ramka::Wykonaj(baza, kroki);
        return true;
    };
}

// Memo counts as text here, so aktualizujSzczep leaves a Memo column as it is and does not rebuild
// it at 13 characters.
bool jestTekstem(const sql::Column& c) { return c.type == Typ::Text || c.type == Typ::Memo; }

// --- Aujeszky ----------------------------------------------------------------------------

const QList<Krok> aktualizacjaAuj{
    {D, "Badanie", "KodKreskowy", Typ::Text, 20},   {D, "Badanie", "NrIndywidualny", Typ::Text, 17},
    {D, "PartiaG", "Wolne", Typ::Text, 1},          {D, "PartiaG", "Rodzaj", Typ::Text, 30},
    {D, "PartiaG", "Ogolem", Typ::Long, 0},         {D, "PartiaG", "Budynkow", Typ::Integer, 0},
    {D, "PartiaG", "BudynekNr", Typ::Text, 10},     {D, "PartiaG", "Status", Typ::Text, 100},
    {D, "PartiaG", "WBudynku", Typ::Long, 0},       {U, "Badanie", "Plec", Typ::Text, 10},
    {D, "PartiaG", "LochKnur", Typ::Long, 0},       {D, "PartiaG", "Tucznikow", Typ::Long, 0},
    {D, "PartiaG", "Powtorne", Typ::Text, 1},       {D, "Partia", "Platne", Typ::Text, 1},
    {D, "Partia", "Wyniki", Typ::Text, 1},          {D, "Partia", "DataWyniki", Typ::Date, 0},
    dodaj(BadanieNrXAuj),                          {D, "PartiaG", "Loch", Typ::Long, 0},
    {D, "PartiaG", "Knurow", Typ::Long, 0},         {D, "PartiaG", "Prosiat", Typ::Long, 0},
    {D, "PartiaG", "Warchlakow", Typ::Long, 0},     {D, "PartiaG", "StatusPowod", Typ::Text, 100},
    {D, "Partia", "CelBadania", Typ::Text, 100},    {D, "Partia", "ProbkePobrano", Typ::Text, 100},
    {D, "PartiaG", "Szczepienie", Typ::Text, 15},   {D, "Badanie", "ObjawyChorobowe", Typ::Text, 30},
    {D, "PartiaG", "Gmina", Typ::Text, 50},
};

// The ear tag of older files holds 14 characters and the sampling one: when either is too
// narrow, the ear tag and the individual number become 17 characters, the sampling 2.
void poszerzAuj(const sql::Database& baza) {
    // The probes report a column that is too narrow by throwing ZaDlugi, and the first one to
    // throw skips the other. The code after the catch therefore cannot tell which column was at
    // fault and looks at the width of each one itself.
    try {
        SondaSzerokosci(baza, QStringLiteral("Badanie"), QStringLiteral("NrKolczyka"), 17);
        SondaSzerokosci(baza, QStringLiteral("Partia"), QStringLiteral("BadanieNr"), 2);
        return;
    } catch (const Blad& b) {
        // Only "too narrow" leads on to the widening. Any other error, such as one met while
        // reading the table, goes up to the caller and is not mistaken for a narrow column.
        if (b.numer != nr::ZaDlugi) throw;
    }
    const QList<Krok> poszerzane{{U, "Badanie", "NrKolczyka", Typ::Text, 17},
                                 {U, "Badanie", "NrIndywidualny", Typ::Text, 17},
                                 {U, "Partia", "BadanieNr", Typ::Text, 2}};
    for (const Krok& k : poszerzane) {
        // A missing column gives an empty result and is passed over, as is one that is not Text.
        // With NrKolczyka at 14 and BadanieNr at 2, the ear tag is rebuilt (14 < 17) and the
        // sampling is left alone (2 < 2 is false).
        const auto pole = Pole(baza, QString::fromLatin1(k.tabela), QString::fromLatin1(k.kolumna));
        // only widened: a column already wider keeps its width and its values
        if (pole && pole->type == Typ::Text && pole->size < k.rozmiar) ramka::Wykonaj(baza, {k});
    }
}

// --- Rabies, bluetongue ------------------------------------------------------------------

const QList<Krok> aktualizacjaBTV{
    {D, "Badanie", "PozaPlanem", Typ::Text, 1},  {D, "Badanie", "RTPCR", Typ::Text, 8},
    {D, "Badanie", "DataLikwidacji", Typ::Date, 0}, {D, "Partia", "DataWyniki", Typ::Date, 0},
    {D, "Partia", "CelBadania", Typ::Text, 100}, {D, "Partia", "ProbkePobrano", Typ::Text, 100},
};

// The age of a sample, once 14 characters, is 30; a file without it gets it at 30 at once.
const QList<Krok> aktualizacjaWscieklizna{
    {U, "Badanie", "Wiek", Typ::Text, 30},
    {D, "Partia", "IdZwierzecia", Typ::Text, 30},
    {D, "Partia", "MysliwyNazwisko", Typ::Text, 55},
    {D, "Partia", "MysliwyAdres", Typ::Text, 65},
    {D, "Partia", "Miejscowosc", Typ::Text, 50},
    {D, "Badanie", "Plec", Typ::Text, 6},
    {D, "Partia", "PlanPobierania", Typ::Text, 255},
    {D, "Partia", "ProceduraPobierania", Typ::Text, 255},
    {D, "Partia", "RodzajBadan", Typ::Text, 100},
    {D, "Badanie", "GPSszerokosc", Typ::Text, 20},
    {D, "Badanie", "GPSdlugosc", Typ::Text, 20},
};

// --- Trichinella: the plants table of the constants database ----------------------------

bool aktualizujZaklad() {
    // Works on the constants database and not on the file just opened, which is why it takes no
    // argument and is hung on `poOtwarciu` instead of `aktualizuj`.
    const sql::Database& stale = g().BazaStale;
    const QList<Krok> kroki{{D, "Zaklad", "KodPIW", Typ::Text, 4},
                            {D, "Zaklad", "TypWNI", Typ::Text, 30},
                            {D, "Zaklad", "Miejscowosc", Typ::Text, 30}};
    ramka::Wykonaj(stale, kroki);
    try {
        SondaSzerokosci(stale, QStringLiteral("Zaklad"), QStringLiteral("IdRzezni"), 14);
    } catch (const Blad& b) {
        // ZaDlugi means that IdRzezni is narrower than 14 characters and is to be rebuilt; other
        // errors are passed on unchanged. On later openings the probe succeeds and the table with
        // its key is not touched again.
        if (b.numer != nr::ZaDlugi) throw;
        // a veterinary number has 14 characters; the delivered table's key goes with the change
        ZmienDlugPolaStale(stale, QStringLiteral("Zaklad"), QStringLiteral("IdRzezni"), Typ::Text, true, 14, true,
                           QString());
    }
    // The answer of ZmienDlugPolaStale is not carried over: a failed change has shown its own
    // message there, and the month file itself is open all the same.
    return true;
}

// --- Vaccination -------------------------------------------------------------------------

bool aktualizujSzczep(const sql::Database& baza) {
    // The animal number holds 13 characters: a narrower or non-text column is rebuilt.
    const auto nr = Pole(baza, QStringLiteral("Badanie"), QStringLiteral("Nr"));
    // The local variable `nr` has the same name as the namespace, yet `nr::BrakElementu` still
    // means the namespace, because a name before :: is never looked up as a variable. A missing Nr
    // is not created here; the exception ends the update before the later steps.
    if (!nr) throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: Nr"));
    // Text of 10 is rebuilt at 13, and so is a numeric column, whatever its size. Text of 20
    // stays, since this step must not shorten values, and Memo stays because it fails both tests.
    if ((nr->type == Typ::Text && nr->size < 13) || !jestTekstem(*nr))
        ZmienDlugPola(baza, QStringLiteral("Badanie"), QStringLiteral("Nr"), Typ::Text, true, 13);
    // The report tables (made above when missing) keep their month in MC.
    for (const char* t : {"Sprawozdanie", "BadanieZwalczanie", "Statusy", "StalyMonitoring"})
        if (!Pole(baza, QString::fromLatin1(t), QStringLiteral("MC")))
            throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: MC"));
    // Reached only when the four report tables have their MC column. If the check above throws,
    // none of these steps runs, though Nr may already have been rebuilt; the next opening then
    // finds it wide enough and goes straight on to the check.
    ramka::Wykonaj(baza, {
                             {D, "Partia", "Czystopis", Typ::Text, 1},
                             {U, "Sprawozdanie", "ProcentZakazenia", Typ::Single, 0},
                             {D, "SPRAWOZDANIE", "Typ", Typ::Text, 11},
                             {D, "StalyMonitoring", "OgolnaLiStPustych", Typ::Long, 0},
                             {D, "StalyMonitoring", "BadanieNrX", Typ::Text, 2},
                             {D, "SPRAWOZDANIE", "WszystkieSzczepione", Typ::Long, 0},
                         });
    return true;
}

// The vaccine register lives in the constants database: it is made when missing whenever a
// month file is opened, a new one included, so that a first month already has it.
bool rejestrSzczepionek() {
    // The probe is called for its side effect: asking for the column Nazwa makes the whole
    // Szczepionka table when it does not exist. Its answer is dropped, so the state of the
    // register does not decide whether the month file counts as open.
    SprBrakKolProgramu(g().BazaStale, QStringLiteral("Szczepionka"), QStringLiteral("Nazwa"), Typ::Text, true, 100);
    return true;
}

// --- Salmonella --------------------------------------------------------------------------

const QList<Krok> aktualizacjaSalmonella{
    {D, "Badanie", "Szczep", Typ::Text, 15},
    {D, "Badanie", "NrSprawozdaniaBadanSalmonella", Typ::Text, 20},
    {D, "Badanie", "NrRachunkuZaBadaniaSalmonella", Typ::Text, 20},
    {D, "Badanie", "NrSprawozdaniaBadanWodyStadoDodatnie", Typ::Text, 20},
    {D, "Badanie", "NrRachunkuZaBadaniaWodyStadoDodatnie", Typ::Text, 20},
    {D, "Badanie", "NrSprawozdaniaBadanPaszyStadoDodatnie", Typ::Text, 20},
    {D, "Badanie", "NrRachunkuZaBadaniaPaszyStadoDodatnie", Typ::Text, 20},
    {D, "Badanie", "McPrzeslaniaInformacjiStwierdzenieSerotypu", Typ::Text, 11},
    {D, "Badanie", "SzczepienieTyphimurium", Typ::Text, 15},
    {D, "Ferma", "Nazwisko", Typ::Text, 30},
    {D, "Ferma", "Imie", Typ::Text, 20},
    {D, "Stado", "DataPlanowanieBadania1", Typ::Date, 0},
    {D, "Stado", "DataPlanowanieBadania2", Typ::Date, 0},
    {D, "Stado", "DataPlanowanieBadania3", Typ::Date, 0},
    {D, "Stado", "DataLikwidacjiStada", Typ::Date, 0},
    {D, "Badanie", "NrSprawozdaniaBadanSciolkiStadoDodatnie", Typ::Text, 20},
    {D, "Badanie", "NrRachunkuZaBadaniaSciolkiStadoDodatnie", Typ::Text, 20},
    {D, "Ferma", "JednorazowaObsadaPowyzej40000Ptakow", Typ::Text, 3},
    {D, "Ferma", "ZezwolenieZintegrowane", Typ::Text, 15},
    {D, "Ferma", "Miejscowosc", Typ::Text, 30},
    {D, "Ferma", "Ulica", Typ::Text, 50},
    {D, "Ferma", "KodPocztowy", Typ::Text, 6},
    {D, "Ferma", "Poczta", Typ::Text, 30},
    {D, "Ferma", "Gmina", Typ::Text, 30},
    {D, "Ferma", "NrGeodezyjnyDzialki", Typ::Text, 20},
    {D, "Ferma", "FermaMiejscowosc", Typ::Text, 30},
    {D, "Ferma", "FermaUlica", Typ::Text, 50},
    {D, "Ferma", "FermaKodPocztowy", Typ::Text, 6},
    {D, "Ferma", "FermaPoczta", Typ::Text, 30},
    {D, "Ferma", "FermaGmina", Typ::Text, 30},
    {D, "Stado", "DataWstawieniaStada", Typ::Date, 0},
    {U, "Badanie", "TypProbki", Typ::Text, 100},
    {D, "Badanie", "PoprzedniKurnik", Typ::Integer, 0},
    {D, "Badanie", "PoprzedniRok", Typ::Text, 4},
    {D, "Stado", "WNIRzezni", Typ::Text, 17},
    {D, "Stado", "HalaProdukcyjna", Typ::Text, 4},
    {D, "Badanie", "HalaProdukcyjna", Typ::Text, 4},
    {D, "Stado", "PoprzedniNrStada", Typ::Integer, 0},
    {D, "Stado", "PoprzedniKurnik", Typ::Integer, 0},
    {D, "Stado", "PoprzedniRok", Typ::Text, 4},
    {D, "Stado", "SzczepienieEnteritidis", Typ::Text, 15},
    {D, "Stado", "SzczepienieTyphimurium", Typ::Text, 15},
    {D, "Stado", "NazwaSzczepionki", Typ::Text, 50},
    {D, "Ferma", "NazwaPodmiotu", Typ::Text, 150},
    {D, "Ferma", "GPSszerokosc", Typ::Text, 20},
    {D, "Ferma", "GPSdlugosc", Typ::Text, 20},
    {D, "Ferma", "LiczbaKurnikow", Typ::Long, 0},
    {D, "Kurnik", "IdKurnik", Typ::Long, 0},
};

// --- ASF ---------------------------------------------------------------------------------

// The month file: every column of either register's layout that the file lacks (a file
// made by an earlier version, or in the other register's layout) is added at the end of
// its table.
bool aktualizujAsfMiesiac(const sql::Database& baza, const QString& kodPiw) {
    // The layout itself serves as the upgrade list, so a column added to UkladAsfMiesiac needs no
    // step of its own. Only absent columns are acted on: one that exists with another type or
    // width is left as it is, and changing it would need a separate step.
    for (const sql::Table& t : UkladAsfMiesiac(kodPiw))
        for (const sql::Column& c : t.columns)
            if (!Pole(baza, t.name, c.name)) SprBrakKol(baza, t.name, c.name, c.type, c.allowEmpty, c.size);
    return true;
}

// The single-sample layout's later columns, on each of its four tables.
const QList<QPair<Krok::Rodzaj, QPair<const char*, int>>> wierszeASF14{
    {D, {"NrProbki", 0}},           {D, {"RodzajBadania", 50}},        {D, {"NStopnie", 2}},
    {D, {"NMinuty", 2}},            {D, {"NSekundy", 6}},              {D, {"EStopnie", 2}},
    {D, {"EMinuty", 2}},            {D, {"ESekundy", 6}},              {U, {"StrefaProgramu", 50}},
    {D, {"NumerSprawy", 50}},       {D, {"GodzPobrania", 5}},          {D, {"ZalacznikDoWzoru", 3}},
    {D, {"PobranoOd", 50}},         {D, {"GodzPadniecia", 5}},         {D, {"GodzDostarczeniaDoZakladu", 5}},
    {D, {"LiczbaProbek", 50}},      {D, {"ProbkiPulowane", 255}},      {D, {"Informacje", 255}},
    {D, {"Warunki", 50}},           {D, {"RodzajBadaniaInny", 100}},   {U, {"RodzajBadania", 100}},
    {D, {"Ekspozycja", 3}},         {D, {"GodzDostarczeniaDoPIW", 5}}, {D, {"NrSprawozdaniaBadan", 20}},
    {D, {"Wynik", 11}},             {D, {"OdstrzalSanitarny", 3}},     {D, {"FakturaKolo", 3}},
    {D, {"StopienRozkladu", 30}},   {U, {"Warunki", 100}},             {D, {"WynikPCR", 11}},
    {D, {"WynikELISA", 11}},        {D, {"WynikINNE", 11}},            {D, {"Podmiot", 100}},
};

// Repeats the 33 rows above for four tables, 132 steps in all. The rows stay in the outer loop, so
// their order holds within each table: Warunki is added at 50 by one row and set to 100 by a later
// one, and RodzajBadania goes the same way.
QList<Krok> aktualizacjaASF14() {
    QList<Krok> kroki;
    // The size also chooses the type: 0 gives an Integer, anything else a Text of that width.
    // NrProbki, with 0, becomes Integer and Podmiot, with 100, becomes Text(100). A date or a Long
    // cannot be written as such a row and would need a step appended separately.
    for (const auto& [rodzaj, kolumna] : wierszeASF14)
        for (const char* t : {"ASFDO", "ASFDP", "ASFSZ", "ASFSP"})
            kroki.append({rodzaj, t, kolumna.first, kolumna.second ? Typ::Text : Typ::Integer, kolumna.second});
    return kroki;
}

// The two movement tables get NrWywoz where the four inspection tables get NrPerlustracji. Size 0
// goes with a type that has no width of its own to set.
const QList<Krok> aktualizacjaASF14_New{
    {D, "Perlustracja", "NrPerlustracji", Typ::Integer, 0},
    {D, "PerlustracjaProbkobranie", "NrPerlustracji", Typ::Integer, 0},
    {D, "PerlustracjaKontrola", "NrPerlustracji", Typ::Integer, 0},
    {D, "PerlustracjaUchybienia", "NrPerlustracji", Typ::Integer, 0},
    {D, "Wywoz", "NrWywoz", Typ::Integer, 0},
    {D, "WywozProbkobranie", "NrWywoz", Typ::Integer, 0},
};

// Both month registers come through here, so whichever is opened first leaves a file that the
// other can use as well.
bool lancuchAsfMiesiac(const QString& sciezka, const Okres& okres) {
    ramka::Opis o = miesieczny(sciezka, okres, UkladAsfMiesiac(okres.kodPiw));
    // The update hook receives only the database, while the layout needs the district code to
    // build its columns. The code is copied so that the lambda holds its own value and no
    // reference to `okres`.
    const QString kod = okres.kodPiw;
    o.aktualizuj = [kod](const sql::Database& baza) { return aktualizujAsfMiesiac(baza, kod); };
    return ramka::Lancuch(sciezka, okres, o);
}

}  // namespace

// --- Chains ------------------------------------------------------------------------------

bool TworzBazyAuj(const QString& sciezka, const Okres& okres) {
    // Written out instead of using lista() because a second stage follows the list. The list goes
    // first: it adds NrIndywidualny where that is missing, and poszerzAuj passes over columns it
    // cannot find.
    ramka::Opis o = miesieczny(sciezka, okres, UkladAuj(okres.kodPiw));
    o.aktualizuj = [](const sql::Database& baza) {
        ramka::Wykonaj(baza, aktualizacjaAuj);
        poszerzAuj(baza);
        return true;
    };
    return ramka::Lancuch(sciezka, okres, o);
}

// No `aktualizuj` is set, so this chain has no column steps for the month file's own tables; the
// steps it does have concern Zaklad in the constants database. Only the notice of success is
// replaced, while the one for a missing file stays that of miesieczny.
bool TworzBazyWlosien(const QString& sciezka, const Okres& okres) {
    ramka::Opis o = miesieczny(sciezka, okres, UkladWlosien());
    o.sukces = QStringLiteral("Tworzenie nowej bazy danych w kierunku badania włośni ") +
               naMiesiac(okres.miesiac, sciezka) + zakonczone;
    o.poOtwarciu = aktualizujZaklad;
    return ramka::Lancuch(sciezka, okres, o);
}

bool TworzBazyBTV(const QString& sciezka, const Okres& okres) {
    ramka::Opis o = miesieczny(sciezka, okres, UkladBTV(okres.kodPiw));
    o.aktualizuj = lista(aktualizacjaBTV);
    return ramka::Lancuch(sciezka, okres, o);
}

bool TworzBazyWscieklizna(const QString& sciezka, const Okres& okres) {
    // A year file, so the period part of the notices comes from roczny; only the text for a
    // missing file is replaced, to name the disease.
    ramka::Opis o = roczny(sciezka, okres, UkladWscieklizna());
    o.brak = QStringLiteral("Brak bazy danych dot. wścieklizny ") + sql::miejsceBazy(places::local(sciezka)) + ramka::PoKliknieciu();
    o.aktualizuj = lista(aktualizacjaWscieklizna);
    return ramka::Lancuch(sciezka, okres, o);
}

// The path must end in a two-digit month and a four-character extension. For "...PIW202403.mdb",
// right(6) gives "03.mdb", left(2) gives "03", and the month is 3. Other endings would put a wrong
// month, or 0, into the notices.
bool TworzBazySzczep(const QString& sciezka, const Okres& okres) {
    // the month of the file name (the two characters before ".mdb"), as the main window names a month
    const QString miesiac = MiesiacWielkimi(sciezka.right(6).left(2).toInt());
    // Only the notices get the month taken from the path. Lancuch below is still given the
    // caller's own `okres`, so the two may name different months when a report window opens
    // another month's file.
    ramka::Opis o = miesieczny(sciezka, {okres.data, okres.kodPiw, miesiac}, UkladSzczep(okres.kodPiw));
    o.aktualizuj = aktualizujSzczep;
    o.poOtwarciu = rejestrSzczepionek;
    return ramka::Lancuch(sciezka, okres, o);
}

// There is no upgrade list, so a column added later to UkladCSF14 would reach new files only,
// unless an `aktualizuj` hook is set here. The same goes for the report, CSF and AIV chains below
// that pass their notices straight to Lancuch.
bool TworzBazyCSF14(const QString& sciezka, const Okres& okres) {
    return ramka::Lancuch(sciezka, okres, roczny(sciezka, okres, UkladCSF14()));
}

bool TworzBazyRaportPLW(const QString& sciezka, const Okres& okres) {
    return ramka::Lancuch(sciezka, okres, roczny(sciezka, okres, UkladRaportPLW()));
}

bool TworzBazyRaportSalmonella(const QString& sciezka, const Okres& okres) {
    // The year in the notices is that of `okres`, not of the path, so a caller opening another
    // year's report has to pass a period that matches the file.
    ramka::Opis o = roczny(sciezka, okres, UkladSalmonella());
    o.aktualizuj = lista(aktualizacjaSalmonella);
    return ramka::Lancuch(sciezka, okres, o);
}

bool TworzBazyASF(const QString& sciezka, const Okres& okres) { return lancuchAsfMiesiac(sciezka, okres); }
bool TworzBazyASF14_2019(const QString& sciezka, const Okres& okres) { return lancuchAsfMiesiac(sciezka, okres); }

// Shares its year file with TworzBazyASF14_New. A file that the other register created already
// exists, so it is opened without the notice of a new one, and the tables of this layout that it
// lacks are made.
bool TworzBazyASF14(const QString& sciezka, const Okres& okres) {
    ramka::Opis o = roczny(sciezka, okres, UkladASF14());
    o.aktualizuj = lista(aktualizacjaASF14());
    return ramka::Lancuch(sciezka, okres, o);
}

bool TworzBazyASF14_New(const QString& sciezka, const Okres& okres) {
    // a year file, announced with the working month as the register always did
    ramka::Opis o = miesieczny(sciezka, okres, UkladASF14_New());
    o.aktualizuj = lista(aktualizacjaASF14_New);
    return ramka::Lancuch(sciezka, okres, o);
}

bool TworzBazyCSF(const QString& sciezka, const Okres& okres) {
    return ramka::Lancuch(sciezka, okres, miesieczny(sciezka, okres, UkladCSF(okres.kodPiw)));
}

bool TworzBazyAIV(const QString& sciezka, const Okres& okres) {
    return ramka::Lancuch(sciezka, okres, miesieczny(sciezka, okres, UkladAIV(okres.kodPiw)));
}

// --- Entries -----------------------------------------------------------------------------

bool ComTworzBazyAuj(const Okres& o) { return TworzBazyAuj(SciezkaPliku(PlikProgramu::Auj, o), o); }
// The same period serves twice, once to build the path and once for the notices and new tables, so
// that the messages name the file that is really opened. The other entries keep to this as well.
bool ComTworzBazyWlosien(const Okres& o) { return TworzBazyWlosien(SciezkaPliku(PlikProgramu::Wlosien, o), o); }
bool ComTworzBazyBTV(const Okres& o) { return TworzBazyBTV(SciezkaPliku(PlikProgramu::BTV, o), o); }
bool ComTworzBazyWscieklizna(const Okres& o) {
    return TworzBazyWscieklizna(SciezkaPliku(PlikProgramu::Wscieklizna, o), o);
}
bool ComTworzBazySzczep(const Okres& o) { return TworzBazySzczep(SciezkaPliku(PlikProgramu::Szczep, o), o); }
bool ComTworzBazyCSF(const Okres& o) { return TworzBazyCSF(SciezkaPliku(PlikProgramu::CSF, o), o); }
bool ComTworzBazyASF(const Okres& o) { return TworzBazyASF(SciezkaPliku(PlikProgramu::AsfMiesiac, o), o); }
// Opens the same AsfMiesiac path as ComTworzBazyASF; the two entries differ in name only, since
// both end in lancuchAsfMiesiac.
bool ComTworzBazyASF14_2019(const Okres& o) {
    return TworzBazyASF14_2019(SciezkaPliku(PlikProgramu::AsfMiesiac, o), o);
}
// The prefix is put together here because the suffix is the caller's: "-D" gives "CSF-D" and so a
// separate file for wild boar, while "" gives the plain CSF year file.
bool OtworzBazeCSF14(const QString& przyrostek, const Okres& o) {
    return TworzBazyCSF14(SciezkaRoku(QStringLiteral("CSF") + przyrostek, o.kodPiw, o.data.year()), o);
}
bool OtworzBazeASF14(const QString& przyrostek, const Okres& o) {
    return TworzBazyASF14(SciezkaRoku(QStringLiteral("ASF") + przyrostek, o.kodPiw, o.data.year()), o);
}
// For the same suffix and period this is the very file OtworzBazeASF14 opens; what differs is the
// set of tables made and upgraded in it. Code that needs both sets has to run both entries.
bool OtworzBazeASF14_New(const QString& przyrostek, const Okres& o) {
    return TworzBazyASF14_New(SciezkaRoku(QStringLiteral("ASF") + przyrostek, o.kodPiw, o.data.year()), o);
}
bool OtworzBazeAIV(const Okres& o) { return TworzBazyAIV(SciezkaPliku(PlikProgramu::AIV, o), o); }

}  // namespace tavrel::db::programy
