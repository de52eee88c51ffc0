/*
 * Turns stored field names into the headings people read, and tells which fields hold money. A
 * compile-time table of field and heading pairs is loaded at the first look-up into a hash keyed
 * by the lower-case name and a list that keeps the declared order. NaglowekKolumny, NaglowkiPol
 * and JestNazwaPola all reach the hash through NaglowekPola, where an empty result means "not
 * declared". JestPolemKwoty stands apart with a list of names of its own, so a new amount field
 * has to be added there as well as to the table.
 */
#include "db/naglowki.h"

#include <QHash>

namespace tavrel::db {

namespace {

// Both pointers refer to string literals, which live as long as the program, so the table can be
// constexpr and needs no set-up code before main. The conversion to QString waits for slownik().
struct Naglowek {
    // Spelled as the tables spell it, digits and capitals included ("1sztL1", "NRGOSPOD").
    // Look-ups ignore the letter case, but PolaZNaglowkiem gives back exactly this spelling.
    const char* pole;
    // UTF-8 text with Polish letters. It must not be empty, because the functions below take an
    // empty heading for a field without a declaration. It may equal the field's name: the entry
    // "Uwagi" still has an effect, since it makes a caption "UWAGI" read "Uwagi".
    const char* naglowek;
};

// Field, heading. Grouped by the tables they come from; a field shared by several tables
// is declared once, where it first appears.
constexpr Naglowek Naglowki[] = {
    // Batches and herd seats of the programme months.
    {"Partia", "Partia"},
    {"PartiaG", "Nr kolejny siedziby"},
    {"PartiaGr", "Partia gruźlicy"},
    {"PartiaS", "Partia serologii"},
    {"IlProbek", "Ilość próbek"},
    {"Oznaczenie", "Oznaczenie"},
    {"Wyniki", "Wyniki"},
    {"DataWyniki", "Data wpisu wyników"},
    {"BadanieNr", "Próbkobranie"},
    {"BadanieNrX", "Próbkobranie (nr)"},
    {"POWIAT", "Powiat"},
    {"LECZNICA", "Lecznica"},
    {"LEKARZ", "Lekarz"},
    {"KODKRAJ", "Kraj"},
    {"Platne", "Badanie płatne"},
    {"NaUzdrowieniu", "Na uzdrowieniu"},
    {"DataPobr", "Data pobrania"},
    {"DataDoLab", "Data do laboratorium"},
    {"DataRozpBad", "Data rozp. badania"},
    {"DataZakBad", "Data zak. badania"},
    {"DataBadania", "Data badania"},
    {"DataOdczytu", "Data odczytu"},
    {"SeriaTestB", "Seria testu Bovi"},
    {"SeriaTestA", "Seria testu Avi"},
    {"DataWaznTB", "Data ważności tuberkuliny bydlęcej"},
    {"DataWaznTA", "Data ważności tuberkuliny ptasiej"},
    {"NazTkanka", "Rodzaj materiału"},
    {"Plik1", "Plik1 (wynik PDF)"},
    {"Plik2", "Plik2 (wynik PDF)"},
    {"NRGOSPOD", "Nr siedziby stada"},
    {"Wlasciciel", "Właściciel"},
    {"MIEJSCOWOSCPOBR", "Miejscowość"},
    {"NrPosesja", "Ulica/Nr posesji"},
    {"BudynekNr", "Pobrano z budynku nr"},
    {"Budynkow", "Liczba budynków"},
    {"Ogolem", "Stan pogłowia"},
    {"Rodzaj", "Rodzaj"},
    {"Wolne", "Wolne"},
    {"Szczepienie", "Szczepienie"},
    {"Gmina", "Gmina"},
    {"IlAmpulekB", "Ilość ampułek Bovi"},
    {"IlAmpulekA", "Ilość ampułek Avi"},
    {"IlAmpulekBU", "Ilość ampułek Bovi (utylizacja)"},
    {"IlAmpulekAU", "Ilość ampułek Avi (utylizacja)"},
    {"Uwagi", "Uwagi"},

    // Samples and animals.
    {"NrStado", "Numer w stadzie"},
    {"NrProbki", "Numer próbki"},
    {"KodKreskowy", "Kod kreskowy"},
    {"NrKolczyka", "Numer kolczyka"},
    {"NrIndywidualny", "Numer indywidualny"},
    {"Gatunek", "Gatunek"},
    {"Rasa", "Rasa"},
    {"Plec", "Płeć"},
    {"Masc", "Maść"},
    {"DataUr", "Data ur."},
    {"Wiek", "Wiek"},
    {"WiekTyp", "Typ wieku"},
    {"Ciaza", "Ciąża"},
    {"Elisa", "Elisa"},
    {"Wynik", "Wynik"},
    {"ObjawyChorobowe", "Objawy chorobowe"},
    {"BadajEBB", "Bad. EBB"},
    {"BadajBr", "Bad. Br"},
    {"BadajBrOK", "Bad. BrOK"},
    {"BadajNZK", "Bad. NZK"},
    {"BadajZSt", "Bad. ZSt"},
    {"BadajNos", "Bad. Nos"},
    {"BadajQ", "Bad. Q"},
    {"BadajIBRIPV", "Bad. IBR/IPV"},
    {"IBRIPV", "IBR/IPV"},
    {"BadajPar", "Bad. Par"},
    {"BadajGr", "Bad. Gr"},
    {"BadajBTV", "Bad. BTV"},
    {"BadajFMD", "Bad. FMD"},
    {"BadajAuj", "Bad. Auj"},
    {"BadajCSF", "Bad. CSF"},

    // The settlement of the billing windows (WyliczeniowySGr).
    {"StadoZwierzatOgolem", "Stan stada"},
    {"OgolemGr", "Sztuk (gruźlica)"},
    {"OgolemS", "Sztuk (serologia)"},
    {"IloscEBB", "Ilość EBB"},
    {"IloscBr", "Ilość Br"},
    {"IloscBrOK", "Ilość BrOK"},
    {"IloscIBRIPV", "Ilość IBR/IPV"},
    {"IloscQ", "Ilość Q"},
    {"Kolczyki", "Kolczyki"},
    {"Za1sztGr", "Gr: za 1. sztukę"},
    {"M1sztGr", "Gr: stawka 1. sztuki"},
    {"Za2sztGr", "Gr: za sztuki 2-5"},
    {"M2sztGr", "Gr: stawka sztuk 2-5"},
    {"Za6sztGr", "Gr: za sztuki od 6."},
    {"M6sztGr", "Gr: stawka sztuk od 6."},
    {"Za1sztS", "Ser.: za 1. sztukę"},
    {"M1sztS", "Ser.: stawka 1. sztuki"},
    {"Za2sztS", "Ser.: za sztuki 2-5"},
    {"M2sztS", "Ser.: stawka sztuk 2-5"},
    {"Za6sztS", "Ser.: za sztuki od 6."},
    {"M6sztS", "Ser.: stawka sztuk od 6."},
    {"RazemGr", "Razem gruźlica"},
    {"RazemS", "Razem serologia"},
    {"Razem", "Razem"},

    // Saved bills (Rachunek and the bill tables of the other programmes).
    {"LabNRGOSPOD", "Nr siedziby stada"},
    {"LabMIEJSCOWOSCPOBR", "Miejscowość"},
    {"LabLekarz", "Lekarz"},
    {"LabWlasciciel", "Właściciel"},
    {"LabDataPobr", "Data pobrania"},
    {"LabDataBadania", "Data badania"},
    {"LabDataOdczytu", "Data odczytu"},
    {"LabDataSzczep", "Data szczepienia"},
    {"RachNr", "Nr rachunku"},
    {"LekarzNr", "Nr lekarza"},
    {"Mc", "Miesiąc"},
    {"Rok", "Rok"},
    {"DniaM", "Miejscowość wystawienia"},
    {"DniaData", "Data wystawienia"},
    {"Dla", "Dla"},
    {"W", "W"},
    {"IloscStad", "Ilość stad"},
    {"Sztuk", "Sztuk"},
    {"1sztL1", "L1: 1. sztuka"},
    {"Kwota1L1", "L1: kwota za 1. sztukę"},
    {"2sztL1", "L1: sztuki 2-5"},
    {"Kwota2L1", "L1: kwota za sztuki 2-5"},
    {"6sztL1", "L1: sztuki od 6."},
    {"Kwota6L1", "L1: kwota za sztuki od 6."},
    {"1sztL2L3", "L2L3: 1. sztuka"},
    {"Kwota1L2L3", "L2L3: kwota za 1. sztukę"},
    {"2sztL2L3", "L2L3: sztuki 2-5"},
    {"Kwota2L2L3", "L2L3: kwota za sztuki 2-5"},
    {"6sztL2L3", "L2L3: sztuki od 6."},
    {"Kwota6L2L3", "L2L3: kwota za sztuki od 6."},
    {"RazemUslugiL1", "Razem usługi L1"},
    {"RazemUslugiL2L3", "Razem usługi L2L3"},
    {"RazemUslugi", "Razem usługi"},
    {"NazZuzLek1", "Materiał 1"},
    {"NazZuzLek2", "Materiał 2"},
    {"NazZuzLek3", "Materiał 3"},
    {"IlZuzLek1", "Ilość materiału 1"},
    {"IlZuzLek2", "Ilość materiału 2"},
    {"IlZuzLek3", "Ilość materiału 3"},
    {"CenaZuzLek1", "Cena materiału 1"},
    {"CenaZuzLek2", "Cena materiału 2"},
    {"CenaZuzLek3", "Cena materiału 3"},
    {"WartZuzLek1", "Wartość materiału 1"},
    {"WartZuzLek2", "Wartość materiału 2"},
    {"WartZuzLek3", "Wartość materiału 3"},
    {"WartPomoc", "Personel techniczny"},
    {"RazemZuzyte", "Razem materiały zużyte"},
    {"DojazdKm", "Dojazd km"},
    {"DojazdStawka", "Stawka za km"},
    {"RazemDojazd", "Razem dojazd"},
    {"Slownie", "Słownie"},
    {"StadoPusteTN", "Stado puste"},
    {"WykonaneDniaL1", "Dnia L1"},
    {"WykonaneDniaL2L3", "Dnia L2L3"},
    {"GodzOd", "Godz. od"},
    {"GodzDo", "Godz. do"},
    {"GodzOdL1", "Godz. od L1"},
    {"GodzDoL1", "Godz. do L1"},
    {"GodzOdL2L3", "Godz. od L2L3"},
    {"GodzDoL2L3", "Godz. do L2L3"},

    // Dictionaries of the constants database.
    {"IDGatunek", "Nr gatunku"},
    {"NazGatunek", "Gatunek"},
    {"IDTkanka", "Numer"},
    {"IDChoroba", "Nr"},
    {"NazPlec", "Płeć"},
    {"KodMasc", "Kod"},
    {"NazMasc", "Opis"},
    {"KodRasa", "Kod"},
    {"NazRasa", "Opis rasy"},
    {"IDLabor", "Numer"},
    {"IDPODP", "Nr"},
    {"PODPOWIEDZ", "Podpowiedź"},
    {"Nazwa", "Nazwa"},
    {"Nazwa2", "Nazwa (cd.)"},
    {"Imie", "Imię"},
    {"Nazwisko", "Nazwisko"},
    {"KodPocztowy", "Kod pocztowy"},
    {"Miasto", "Miasto"},
    {"Ulica", "Ulica"},
    {"Adres", "Adres"},
    {"Telefon", "Telefon"},
    {"Email", "E-mail"},
    {"Wojewodztwo", "Województwo"},
    {"IdRzezni", "WNI"},
    {"KodPIW", "Kod PIW"},

    // Trichinella batches and samples.
    {"WNI", "WNI"},
    {"TypWNI", "Rodzaj klienta"},
    {"NrTac", "Numery tac"},
    {"DataUboju", "Data uboju"},
    {"GodzPobr", "Godz pobrania"},
    {"IDProbkiWNI", "Kod próbki (WNI)"},
    {"IDProbkiNr", "Kod próbki"},
    {"IDProbkiData", "Kod próbki (data)"},
    {"NrTacy", "Nr tacy"},

    // Sampling plans (the columns of the plan sheets).
    {"NR_STADA", "Nr stada"},
    {"LICZBA", "Liczba"},
    {"LICZBAz", "Liczba zwierząt"},
    {"IMIELUBNAZWASKROCONA", "Imię lub nazwa skrócona"},
    {"NAZWISKOLUBNAZWA", "Nazwisko lub nazwa"},
    {"MIEJSCOWOSC", "Miejscowość"},
    {"POSESJA", "Posesja"},
    {"LOKAL", "Lokal"},
    {"KOD_POCZTOWY", "Kod pocztowy"},
    {"POCZTA", "Poczta"},
    {"STATUS_EPIZOOTYCZNY", "Status epizootyczny"},
    {"WIEK_6T_12M", "Wiek 6 tyg. - 12 mies."},
    {"WIEK_12_24M", "Wiek 12-24 mies."},
    {"WIEK_POW_24M", "Wiek pow. 24 mies."},
    {"IDLekarz", "Nr lekarza"},
    {"DataBad", "Termin badania"},
    {"DataDodania", "Data dodania"},

    // Monthly reports for the voivodeship office.
    {"Probobranie", "Próbkobranie"},
    {"NazPowiat", "Powiat"},

    // Salmonella tests (the flock's identity and vaccination fields as the test shows them).
    {"IdBadanie", "Nr badania"},
    {"IdFerma", "Nr fermy"},
    {"Kurnik", "Kurnik"},
    {"HalaProdukcyjna", "Hala produkcyjna"},
    {"KolejneStado", "Kolejne stado"},
    {"PoprzedniKurnik", "Poprzedni kurnik"},
    {"PoprzedniNrStada", "Poprzedni nr stada"},
    {"PoprzedniRok", "Poprzedni rok"},
    {"PtakowWStadzieWDniuWstawienia", "Liczba ptaków w stadzie w dniu wstawienia"},
    {"EtapProdukcji", "Etap produkcji"},
    {"TypUtrzymania", "Typ utrzymania"},
    {"SzczepienieEnteritidis", "Szczepienie S.Enteritidis"},
    {"SzczepienieTyphimurium", "Szczepienie S.Typhimurium"},
    {"NazwaSzczepionki", "Nazwa szczepionki"},
    {"DataOstatniegoSzczepienia", "Data ostatniego szczepienia"},
    {"TypProbki", "Typ próbki"},
    {"DataPobrania", "Data pobrania"},
    {"GodzPobrania", "Godzina pobrania"},
    {"GodzDoLab", "Godzina przyjęcia do lab."},
    {"WiekTyg", "Wiek ptaków w stadzie w tygodniach"},
    {"PtakowWStadzieWDniuPobrania", "Liczba ptaków w stadzie w dniu pobrania próbek"},
    {"RodzajMaterialu", "Rodzaj materiału do badań"},
    {"Laboratorium", "Laboratorium"},
    {"ProbekPobranychZJednegoStada", "Liczba próbek pobranych z jednego stada"},
    {"StwierdzonySerotyp", "Stwierdzony serotyp"},
    {"InnySerotyp", "Inny serotyp"},
    {"InnyWynik", "Inny wynik"},
    {"PtakowZniszczonychZOdszkodowaniem", "Liczba ptaków zniszczonych (z odszkodowaniem)"},
    {"PtakowPoddanychObrobceZOdszkodowaniem", "Liczba ptaków poddanych obróbce (z odszkodowaniem)"},
    {"JajZniszczonychZOdszkodowaniem", "Liczba zniszczonych jaj (z odszkodowaniem)"},
    {"JajNaProduktyJajeczneZOdszkodowaniem", "Liczba jaj na produkty (z odszkodowaniem)"},
    {"PtakowZniszczonychBezOdszkodowania", "Liczba ptaków zniszczonych (bez odszkodowania)"},
    {"PtakowPoddanychObrobceBezOdszkodowania", "Liczba ptaków poddanych obróbce (bez odszkodowania)"},
    {"JajZniszczonychBezOdszkodowania", "Liczba jaj zniszczonych (bez odszkodowania)"},
    {"JajNaProduktyJajeczneBezOdszkodowania", "Liczba jaj na produkty (bez odszkodowania)"},
    {"TonPaszZniszczonychZOdszkodowaniem", "Ton pasz zniszczonych (z odszkodowaniem)"},
    {"TonPaszPoddanychObrobceZOdszkodowaniem", "Ton pasz poddanych obróbce (z odszkodowaniem)"},
    {"DataPobraniaNaSkutecznoscDezynfekcji", "Data pobrania prób na skuteczność dezynfekcji"},
    {"DataZakBadNaSkutecznoscDezynfekcji", "Data zak. badania na skuteczność dezynfekcji"},
    {"WynikBadaniaNaSkutecznoscDezynfekcji", "Wynik badania na skuteczność dezynfekcji"},
    {"DatyKolejnychProbNaSkutecznoscDezynfekcji", "Daty kolejnych prób na skuteczność dezynfekcji"},
    {"Szczep", "Szczep"},
    {"NrSprawozdaniaBadanSalmonella", "Nr sprawozdania z badań w kierunku Salmonella"},
    {"NrRachunkuZaBadaniaSalmonella", "Nr rachunku za badania w kierunku Salmonella"},
    {"NrSprawozdaniaBadanWodyStadoDodatnie", "Nr sprawozdania z badań wody"},
    {"NrRachunkuZaBadaniaWodyStadoDodatnie", "Nr rachunku za badania wody"},
    {"NrSprawozdaniaBadanPaszyStadoDodatnie", "Nr sprawozdania z badań paszy"},
    {"NrRachunkuZaBadaniaPaszyStadoDodatnie", "Nr rachunku za badania paszy"},
    {"NrSprawozdaniaBadanSciolkiStadoDodatnie", "Nr sprawozdania z badań ściółki"},
    {"NrRachunkuZaBadaniaSciolkiStadoDodatnie", "Nr rachunku za badania ściółki"},
    {"McPrzeslaniaInformacjiStwierdzenieSerotypu", "Miesiąc przesłania informacji o serotypie"},

    // Salmonella farms, flocks and henhouses, as the register's grids and frames name them.
    {"Klasa", "Klasa"},
    {"Podklasa", "Podklasa"},
    {"RodzajStada", "Rodzaj stada"},
    {"LiniaProdukcyjna", "Linia produkcyjna"},
    {"StadObjetychProgramem", "Liczba stad objętych programem"},
    {"StadDoroslychObjetychProgramem", "Liczba stad dorosłych objętych programem"},
    {"PtakowWStadachWDniuWstawienia", "Liczba ptaków w stadach w dniu wstawienia"},
    {"StadWOdchowieObjetychProgramem", "Liczba stad w odchowie objętych programem"},
    {"PtakowWStadachWOdchowieWDniuWstawienia", "Liczba ptaków w stadach w odchowie w dniu wstawienia"},
    {"StadNieObjetychProgramem", "Liczba stad nie objętych programem"},
    {"PtakowWStadachNieObjetychProgramem", "Liczba ptaków w stadach nie objętych programem"},
    {"StadZbadanychWRamachBadanWlascicielskich", "Liczba stad zbadanych w ramach badań właścicielskich"},
    {"StadZbadanychWRamachBadanUrzedowych", "Liczba stad zbadanych w ramach badań urzędowych"},
    {"StadZbadanychWRamachBadanWlascicielskichIUrzedowych", "Liczba stad zbadanych urzędowych i właścicielskich"},
    {"JednorazowaObsadaPowyzej40000Ptakow", "Jednorazowa obsada powyżej 40000 ptaków"},
    {"ZezwolenieZintegrowane", "Zezwolenie zintegrowane"},
    {"NrGeodezyjnyDzialki", "Nr geodezyjny działki"},
    {"FermaMiejscowosc", "Ferma - Miejscowość"},
    {"FermaUlica", "Ferma - Ulica"},
    {"FermaKodPocztowy", "Ferma - Kod pocztowy"},
    {"FermaPoczta", "Ferma - Poczta"},
    {"FermaGmina", "Ferma - Gmina"},
    {"NazwaPodmiotu", "Nazwa podmiotu"},
    {"GPSszerokosc", "Szerokość geograficzna"},
    {"GPSdlugosc", "Długość geograficzna"},
    {"LiczbaKurnikow", "Liczba kurników"},
    {"IdStado", "Nr stada"},
    {"StadoObjeteProgramem", "Stado objęte programem"},
    {"StadoDoroslychObjetychProgramem", "Stado dorosłych objętych programem"},
    {"StadoWOdchowieObjeteProgramem", "Stado w odchowie objęte programem"},
    {"PtakowWStadzieWOdchowieWDniuWstawienia", "Liczba ptaków w stadzie w odchowie w dniu wstawienia"},
    {"StadoNieObjeteProgramem", "Stado nie objęte programem"},
    {"PtakowWStadzieNieObjetychProgramem", "Liczba ptaków w stadzie nie objętym programem"},
    {"StadoZbadaneWRamachBadanWlascicielskich", "Stado zbadane w ramach badań właścicielskich"},
    {"StadoZbadaneWRamachBadanUrzedowych", "Stado zbadane w ramach badań urzędowych"},
    {"StadoZbadaneWRamachBadanWlascicielskichIUrzedowych", "Stado zbadane w ramach badań właścic. i urzęd."},
    {"DataPlanowanieBadania1", "Data planowanego badania 1"},
    {"DataPlanowanieBadania2", "Data planowanego badania 2"},
    {"DataPlanowanieBadania3", "Data planowanego badania 3"},
    {"DataLikwidacjiStada", "Data likwidacji stada"},
    {"DataWstawieniaStada", "Data wstawienia stada"},
    {"WNIRzezni", "WNI rzeźni, w której ubito stado"},
    {"IdKurnik", "Nr kurnika w rejestrze"},
    {"MaksymalnaObsada", "Maksymalna obsada"},
};

// Two views of the same table: the hash answers look-ups but keeps no order, the list keeps the
// declared order and spelling. One loop fills both, so they cover the same fields.
struct Slownik {
    QHash<QString, QString> naglowki;  // by the field's name in small letters
    QStringList pola;
};

// The local static is built once, at the first call, even when several threads arrive together;
// later callers get the same const object. The table it reads is constexpr, so it is already there
// if that first call comes from another file's static initialiser.
const Slownik& slownik() {
    static const Slownik s = [] {
        Slownik r;
        for (const Naglowek& n : Naglowki) {
            // Kept in the declared spelling for the list; the small-letter form is made from it
            // for the key. "LECZNICA" is thus stored under "lecznica" but listed as "LECZNICA".
            const QString pole = QString::fromUtf8(n.pole);
            // One declaration per field: a second one would be a slip.
            Q_ASSERT(!r.naglowki.contains(pole.toLower()));
            // QHash::insert replaces the value of a key it already has. Where Q_ASSERT is compiled
            // out, a field declared twice, even in different letter case, would show its later
            // heading and stand twice in `pola`.
            r.naglowki.insert(pole.toLower(), QString::fromUtf8(n.naglowek));
            r.pola << pole;
        }
        return r;
    }();
    return s;
}

// Strips the surrounding blanks and one closing colon, so that a label's text can be looked up as
// a field name. " PartiaG : " becomes "PartiaG :", then "PartiaG ", then "PartiaG"; the second
// trim takes the blank that stood before the colon. Just one colon goes: "Uwagi::" leaves
// "Uwagi:", which is no declared name.
QString bezDwukropka(const QString& tekst) {
    QString t = tekst.trimmed();
    if (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

}  // namespace

// The name is trimmed and put in small letters just as the keys are, so "datadolab" and "
// DataDoLab " both give "Data do laboratorium". An unknown or empty name gets value()'s default,
// an empty string. A colon is not removed here: "Uwagi:" finds nothing unless the caller has
// passed it through bezDwukropka first.
QString NaglowekPola(const QString& pole) { return slownik().naglowki.value(pole.trimmed().toLower()); }

// A false answer does not mean that NaglowekKolumny would leave the text alone. "LECZNICA" is
// false here, as it differs from its heading in letter case only, yet as a caption it is still
// replaced by "Lecznica".
bool JestNazwaPola(const QString& tekst) {
    const QString t = bezDwukropka(tekst);
    const QString n = NaglowekPola(t);
    // The comparison ignores letter case but not Polish letters: "LEKARZ" equals "Lekarz" and
    // gives false, while "Plec" differs from "Płeć" and gives true. Without the test for an empty
    // heading an ordinary caption such as "Nr siedziby stada" would count as a field name, because
    // it differs from the empty string its look-up returns.
    return !n.isEmpty() && n.compare(t, Qt::CaseInsensitive) != 0;
}

// The result has one entry for each field given, at the same position, so a caller can match the
// two lists by index.
QStringList NaglowkiPol(const QStringList& pola) {
    QStringList n;
    n.reserve(pola.size());
    // The empty caption sends NaglowekKolumny to its field branch. {"Mc", "", "Nieznane"} gives
    // {"Miesiąc", "", "Nieznane"}: declared, empty, and undeclared with its name kept. The empty
    // field still adds an entry; skipping it would shift the headings after it.
    for (const QString& p : pola) n << (p.isEmpty() ? QString() : NaglowekKolumny(QString(), p));
    return n;
}

// The caption decides whenever it holds more than blanks. `pole` is then not consulted at all, not
// even when the caption names no declared field, so a window's own wording wins over the field's
// heading.
QString NaglowekKolumny(const QString& podpis, const QString& pole) {
    if (podpis.trimmed().isEmpty()) {
        const QString n = NaglowekPola(pole);
        // An undeclared field comes back exactly as it was passed, untrimmed, so a field missing
        // from the table shows under its raw name and not under a blank heading. With both
        // arguments empty the result is empty.
        return n.isEmpty() ? pole : n;
    }
    // A caption that names a field, in whatever case ("LECZNICA", "GodzOd"), reads as the
    // field's declared heading, in the one case every grid uses.
    const QString n = NaglowekPola(bezDwukropka(podpis));
    // A caption that names no field is returned untouched, its colon and blanks included: "Razem
    // netto:" stays as it is. "Uwagi:" becomes "Uwagi", because the declared heading replaces the
    // whole text. A caption of ":" alone is stripped to nothing, finds no heading and is returned
    // as ":".
    return n.isEmpty() ? podpis : n;
}

// Decides by the field's name alone; neither its type nor its value is looked at. "Za1sztGr", an
// amount, gives true and "M1sztGr", the rate beside it, gives false. An unknown or empty name
// gives false.
bool JestPolemKwoty(const QString& pole) {
    // The names are put together once, at the first call: 6 written out, 6 from the first loop, 12
    // from the second and 3 from the last, 27 in all.
    static const QStringList kwoty = [] {
        QStringList k{QStringLiteral("Razem"), QStringLiteral("RazemGr"), QStringLiteral("RazemS"), QStringLiteral("RazemZuzyte"),
                      QStringLiteral("RazemDojazd"), QStringLiteral("WartPomoc")};
        // Makes Za1sztGr, Za1sztS, Za2sztGr and so on up to Za6sztS. The digit is the first animal
        // of a price step, as the headings above show ("1. sztukę", "sztuki 2-5", "sztuki od 6."),
        // so there are no names with 3, 4 or 5 to add.
        for (const char* prog : {"1", "2", "6"})
            for (const char* cz : {"Gr", "S"}) k << QStringLiteral("Za%1szt%2").arg(QLatin1String(prog), QLatin1String(cz));
        // The empty suffix gives the plain names RazemUslugi, Kwota1, Kwota2 and Kwota6; the other
        // two give names such as RazemUslugiL1 and Kwota6L2L3. Kwota1, Kwota2 and Kwota6 have no
        // declared heading and still count as amounts, since this list does not depend on the
        // table.
        for (const char* l : {"", "L1", "L2L3"}) {
            k << QStringLiteral("RazemUslugi") + QLatin1String(l);
            for (const char* prog : {"1", "2", "6"}) k << QStringLiteral("Kwota%1%2").arg(QLatin1String(prog), QLatin1String(l));
        }
        // Only the values of the materials are amounts here. Their quantities (IlZuzLek1) and unit
        // prices (CenaZuzLek1) are left out and give false.
        for (const char* n : {"1", "2", "3"}) k << QStringLiteral("WartZuzLek") + QLatin1String(n);
        return k;
    }();
    // Whole names are compared, not beginnings: "RazemGr" matches because it is listed itself, not
    // because "Razem" is.
    return kwoty.contains(pole.trimmed(), Qt::CaseInsensitive);
}

// Returned by value. Qt shares the list's data until one side changes it, so a caller that edits
// its copy does not alter the dictionary.
QStringList PolaZNaglowkiem() { return slownik().pola; }

}  // namespace tavrel::db
