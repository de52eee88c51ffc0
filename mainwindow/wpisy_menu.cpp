/*
 * Carries out the menu commands of the main window that lie outside the table of programme
 * entries: summaries, vaccination reports, sampling plans, bills, billing and dictionaries. A
 * command that works on a period checks that its window exists, takes the working period, has the
 * database made or found, and then fills a UstawieniaOkna and hands it to OtworzOkno. The
 * databases pass to the windows through the shared globals BazaProgramu, BazaStado and
 * BazaRachunek, so they must be current before the window opens. Commands of one kind share a
 * helper and differ in the names they give it; the dictionaries come from a table.
 */
#include "mainwindow/wpisy_menu.h"

#include "core/globals.h"
#include "db/programy/bazy_programow.h"
#include "db/rachunki.h"
#include "db/serologia.h"
#include "db/stado.h"
#include "dictionaries/okna.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/errors.h"
#include "platform/places.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QSettings>
#include <QUrl>

namespace tavrel::glowne {

namespace prog = db::programy;

namespace {

const QString Informacja = QStringLiteral("INFORMACJA");

QString yyyy(const db::Okres& o) { return QString::number(o.data.year()); }
// The date as the main window shows it, taken over as text. It is not formatted anew from the
// working period, so the child window repeats exactly what the operator sees.
QString labelData() { return EtykietaGlowna(QStringLiteral("LabelData")); }

QString tytulTworzenia(const db::Okres& o) { return QStringLiteral("Tworzenie nowej bazy na rok ") + yyyy(o); }

// The period fields of a summary or billing window: both ends the working date.
// A window not built yet is said before its period's file is made or opened.
bool brakOkna(const QString& okno) {
    // True means stop: the operator has been told and the caller just returns. It is asked before
    // the period's chain so that a command that cannot end in a window leaves no new file behind.
    if (OknoDostepne(okno)) return false;
    OknoNiedostepne(okno);
    return true;
}

// The callers name their period `o`; a local variable called `okres` would hide this function.
void okres(UstawieniaOkna& u) {
    u.ustaw(QStringLiteral("MebOd"), labelData());
    u.ustaw(QStringLiteral("MebDo"), labelData());
}

// --- Summaries ----------------------------------------------------------------------------

// The serology and tuberculosis summaries look for the month's file and never create it.
void zestawienieSzukane(const QString& prefiks, const QString& modul, const QString& okno, const QString& opcja) {
    // Serves the two summaries that differ in file prefix, module word, window and starting
    // option. Unlike zestawienieLancuch it calls no chain, so choosing a summary for a month
    // without data creates nothing.
    if (brakOkna(okno)) return;
    const db::Okres o = db::OkresRoboczy();
    const QString sciezka = db::SciezkaMiesiaca(prefiks, o.kodPiw, o.data);
    try {
        if (db::PlikIstnieje(sciezka)) {
            g().BazaProgramu = db::OtworzBaze(sciezka);
        } else {
            PokazInfo(QStringLiteral("Brak bazy danych w module ") + modul + QStringLiteral(", dla powiatu: ") + o.kodPiw +
                          QStringLiteral(", na m-c ") + o.miesiac + QStringLiteral("!"),
                      Informacja);
        }
    } catch (const Blad&) {
        // An open that fails ends the command here, whereas a missing file is just reported and
        // the window follows.
        PokazBlad(QStringLiteral("ZESTAWIENIA"));
        return;
    }
    UstawieniaOkna u;
    u.okno = okno;
    u.inicjuj = true;
    okres(u);
    // States travel as text like the captions do: "0" for CheckNaUzdr and "1" for the option the
    // caller names.
    u.ustaw(QStringLiteral("CheckNaUzdr"), QStringLiteral("0"));
    u.ustaw(opcja, QStringLiteral("1"));
    OtworzOkno(u);
}

// The other summaries: the chain opens or creates the period file first.
void zestawienieLancuch(const std::function<bool(const db::Okres&)>& lancuch, const QString& okno,
                        const QString& opcja) {
    if (brakOkna(okno)) return;
    const db::Okres o = db::OkresRoboczy();
    {
        // The inner block ends the life of `k` as soon as the chain has returned, before the
        // window is shown. In Zestawienie, by contrast, it lasts until the window closes.
        db::Klepsydra k;
        if (!lancuch(o)) return;  // the chain has said why
    }
    UstawieniaOkna u;
    u.okno = okno;
    u.inicjuj = true;
    okres(u);
    u.ustaw(opcja, QStringLiteral("1"));
    OtworzOkno(u);
}

// --- Monthly vaccination reports -------------------------------------------------------------

void raportMiesieczny(const QString& okno, const QString& sqlDane) {
    // The four vaccination reports read one file and differ in the window and in the query bound
    // to DataDane.
    if (brakOkna(okno)) return;
    const db::Okres o = db::OkresRoboczy();
    try {
        // A file the chain could not open cannot be opened here either: the entry's box
        // follows the chain's own message. A file it opened but could not bring up to date
        // gets no window.
        const bool gotowa = prog::ComTworzBazySzczep(o);
        // Opened before `gotowa` is looked at, and the order matters: a file that cannot be opened
        // raises Blad and gets this command's box, while one that opens but is not up to date ends
        // quietly on the next line. Testing the result first would lose that difference.
        g().BazaStado = db::OtworzBaze(prog::SciezkaPliku(prog::PlikProgramu::Szczep, o));
        if (!gotowa) return;
        UstawieniaOkna u;
        u.okno = okno;
        u.zrodla.append({QStringLiteral("DataDane"), Baza::Stado, sqlDane, {}});
        u.inicjuj = true;
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(tytulTworzenia(o));
    }
}

// --- Sampling plans ------------------------------------------------------------------------

void rejestrPlanu(bool monitoring) {
    // One flag picks everything that must agree: false takes the file "Stado" with the table
    // BYDLO, true the file "StadoM" with SWINIE. The chain, path, query, captions and title below
    // each choose by it, and a mixed choice would query a table from the wrong file.
    if (brakOkna(QStringLiteral("FormPlanPIW"))) return;
    const db::Okres o = db::OkresRoboczy();
    // An optional because it is wanted for monitoring alone. It is declared outside the `try`, so
    // once made it lasts to the end of the function, through the window and the error box too.
    std::optional<db::Klepsydra> k;
    if (monitoring) k.emplace();
    try {
        if (!(monitoring ? db::ComTworzBazeStadoM(o) : db::ComTworzBazeStado(o))) return;
        g().BazaStado =
            db::OtworzBaze(db::SciezkaRoku(monitoring ? QStringLiteral("StadoM") : QStringLiteral("Stado"), o.kodPiw,
                                           o.data.year()));
        UstawieniaOkna u;
        u.okno = QStringLiteral("FormPlanPIW");
        u.zrodla.append({QStringLiteral("DataNaPIW"), Baza::Stado,
                         monitoring ? QStringLiteral("SELECT * FROM SWINIE Order By Miejscowosc, NAZWISKOLUBNAZWA, "
                                                     "IMIELUBNAZWASKROCONA")
                                    : QStringLiteral("SELECT * FROM BYDLO Order By Miejscowosc, NAZWISKOLUBNAZWA, "
                                                     "IMIELUBNAZWASKROCONA"),
                         {}});
        u.ustaw(QStringLiteral("ComboStado"), monitoring ? QStringLiteral("Świnie") : QStringLiteral("Bydło"));
        u.ustaw(QStringLiteral("LabStado"), monitoring ? QStringLiteral("SWINIE") : QStringLiteral("BYDLO"));
        // For district 1412 in 2024 the title reads "SIEDZIBY STAD (PIW 1412) - PODZIAŁ NA ROK
        // 2024", and for monitoring "SIEDZIBY STAD (PIW 1412) - MONITORING ChA 2024".
        u.ustaw(QStringLiteral("LabelTytul"), QStringLiteral("SIEDZIBY STAD (PIW ") + o.kodPiw +
                                                  (monitoring ? QStringLiteral(") - MONITORING ChA ")
                                                              : QStringLiteral(") - PODZIAŁ NA ROK ")) +
                                                  yyyy(o));
        u.inicjuj = true;
        // Here the value is the word "hide" and no caption; UstawieniaSlownika sends the same for
        // two of its positions.
        u.ustaw(QStringLiteral("ComUzyj"), QStringLiteral("hide"));
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(tytulTworzenia(o));
    }
}

// A window shown with nothing set; an error while it loads is reported.
void samoOkno(const QString& okno) {
    // Nothing is made or opened ahead of the window, so there is no call to brakOkna first: no
    // file could be left behind.
    try {
        UstawieniaOkna u;
        u.okno = okno;
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(slowniki::OpisOkna(okno));
    }
}

// --- Saved bills ------------------------------------------------------------------------------

const QString BrakKodu = QStringLiteral(
    "Aby wejść do modułu rozliczeniowego musisz wcześniej uzupełnić 4-cyfrowy kod powiatu w danych użytkownika!");

// A settlement, a register of saved bills and the rabies rates ask for the district before
// anything is made: the year's bills database and the months are named after it, and one
// made without it would be left behind once it is set.
bool bezPowiatu(const db::Okres& o) {
    // True means the district is missing and the notice has been shown, so the caller must stop.
    // The sense is the same as that of brakOkna.
    if (!o.kodPiw.isEmpty()) return false;
    PokazInfo(BrakKodu, Informacja);
    return true;
}

// The year's bills database, made and brought up to date by its chain, opened once more
// as BazaRachunek; for a district only (asked for first).
bool otworzRachunki(const db::Okres& o) {
    // The order carries the rule: district first, then the chain that makes the file, then the
    // open. OtworzBaze may raise Blad, which is not caught here; the callers keep this call inside
    // their own `try` and put their own title on the box.
    if (bezPowiatu(o)) return false;
    if (!db::ComRachunek(o)) return false;
    // Built from the same district and year the chain was given, so it leads to the file just
    // brought up to date. The bills are kept by the year, where the programme databases of the
    // billing modules are kept by the month.
    g().BazaRachunek = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Rachunek"), o.kodPiw, o.data.year()));
    return true;
}

// A table name cannot be bound as a parameter, so `tabela` is joined into the query text. It must
// remain one of the fixed names given by the menu commands below and never come from input.
void listaRachunkow(const QString& tabela, const QString& okno) {
    if (brakOkna(okno)) return;
    const db::Okres o = db::OkresRoboczy();
    try {
        if (!otworzRachunki(o)) return;
        UstawieniaOkna u;
        u.okno = okno;
        u.zrodla.append({QStringLiteral("DataDane"), Baza::Rachunek,
                         QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY RachNr Desc"),
                         {}});
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("RACHUNKI"));
    }
}

// --- Billing modules -----------------------------------------------------------------------

QString brakBazy(const QString& modul, const QString& prefiks, const db::Okres& o, const QString& dalej) {
    return db::KomunikatBrakuBazy(modul, prefiks, o, dalej);
}

// Needs two databases at once: the year's bills in BazaRachunek and the month's programme data in
// BazaProgramu. `prefiks` must name the file that `lancuch` makes; with another prefix the notice
// of a missing database would appear even after the chain had succeeded.
void modulRozliczeniowy(const std::function<bool(const db::Okres&)>& lancuch, const QString& prefiks,
                        const QString& modul, const QString& dalej, const QString& okno) {
    if (brakOkna(okno)) return;
    const db::Okres o = db::OkresRoboczy();
    try {
        // Comes before the month's chain, so a missing district stops the command while no month
        // file has been made.
        if (!otworzRachunki(o)) return;
        // A month database the chain could not make is said below, after the chain's box.
        lancuch(o);
        const QString sciezka = db::SciezkaMiesiaca(prefiks, o.kodPiw, o.data);
        // The file on the disk decides, not the chain's result, which is dropped above. `dalej`
        // closes the notice with what the operator may do next.
        if (!db::PlikIstnieje(sciezka)) {
            PokazInfo(brakBazy(modul, prefiks, o, dalej), Informacja);
            return;
        }
        g().BazaProgramu = db::OtworzBaze(sciezka);
        UstawieniaOkna u;
        u.okno = okno;
        u.inicjuj = true;
        okres(u);
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("MODUŁ ROZLICZENIOWY"));
    }
}

// --- Dictionaries ----------------------------------------------------------------------------

struct Slownik {
    // The texts of the table are read one byte to a character, through QLatin1String and
    // fromLatin1, so they must stay plain ASCII. Titles with Polish letters are set in
    // UstawieniaSlownika instead.
    const char* pozycja;
    const char* okno;
    // Must be an empty text and never null where there is no source: UstawieniaSlownika reads its
    // first character to decide whether to bind.
    const char* zrodlo;  // data source bound on BazaStale ("" none)
    const char* sql;
    bool inicjuj;
};

// Rows are found by the menu position and not by the window, because two positions may share one
// window: MenUwagiP and MenUwagiB both open FormPodp on different tables. Masc, Plec and Rasa
// start from the list in GATUNEK, the same as the first row.
const Slownik slowniki[] = {
    {"gatunek", "FormGatunek", "DataGatunek", "SELECT * FROM GATUNEK ORDER BY IDGatunek", false},
    {"Masc", "FormMasc", "DataGatunek", "SELECT * FROM GATUNEK ORDER BY IDGatunek", false},
    {"tkanka", "FormTkanka", "DataTkanka", "SELECT * FROM TKANKA ORDER BY IDTkanka", false},
    {"Plec", "FormPlec", "DataGatunek", "SELECT * FROM GATUNEK ORDER BY IDGatunek", false},
    {"Rasa", "FormRasa", "DataGatunek", "SELECT * FROM GATUNEK ORDER BY IDGatunek", false},
    {"Men2Uzytkownik", "FormUzytkownik", "", "", false},
    {"Operatorzy", "FormOperat", "", "", false},
    {"labor", "FormLabor", "DataLabor", "SELECT * FROM LABORATORIUM ORDER BY IDLabor", false},
    {"lekarz", "FormLekarz", "DataLekarz", "SELECT * FROM Lekarz ORDER BY Nazwisko, Imie", false},
    {"MenDAD", "FormDAD", "DataZlew", "SELECT * FROM DAD ORDER BY Idwiw", false},
    {"piwety", "FormPIW", "DataZlew", "SELECT * FROM PIW ORDER BY IdPiw", false},
    {"MenChoroba", "FormChoroba", "DataChoroba", "SELECT * FROM CHOROBA", true},
    {"MenUwagiP", "FormPodp", "DataPodp", "SELECT * FROM UwagiPartia ORDER BY IdPodp", false},
    {"MenUwagiB", "FormPodp", "DataPodp", "SELECT * FROM UwagiProbka ORDER BY IdPodp", false},
    {"menSiedzibaSt", "FormGospodarstwo", "", "", true},
    {"menZaklad", "FormZaklad", "", "", true},
    {"Opcje", "FormOpcje", "", "", false},
};

// Compares exactly, capitals included, and gives nullptr for a position outside the table. The
// pointer leads into the constant array, so it can be kept.
const Slownik* slownikPozycji(const QString& pozycja) {
    for (const Slownik& s : slowniki)
        if (pozycja == QLatin1String(s.pozycja)) return &s;
    return nullptr;
}

}  // namespace

void Zestawienie() {
    db::Klepsydra k;  // from the start until the window closes
    zestawienieSzukane(QStringLiteral("Ser"), QStringLiteral("serologii"), QStringLiteral("FormZestawienieSer"),
                       QStringLiteral("OptZbiorczy"));
}

void menGrZestaw() {
    zestawienieSzukane(QStringLiteral("G"), QStringLiteral("gruźlicy"), QStringLiteral("FormZestawienieGr"),
                       QStringLiteral("OptIloscStad"));
}

void menAujZestaw() {
    zestawienieLancuch(
        [](const db::Okres& o) {
            // Names the month's file itself, where ModLiczAuj leaves the path to ComTworzBazyAuj.
            return prog::TworzBazyAuj(db::SciezkaMiesiaca(QStringLiteral("Auj"), o.kodPiw, o.data), o);
        },
        QStringLiteral("FormZestawienieAuj"), QStringLiteral("OptIloscStad"));
}

void menBTVZestaw() {
    zestawienieLancuch(
        [](const db::Okres& o) {
            return prog::TworzBazyBTV(db::SciezkaMiesiaca(QStringLiteral("BTV"), o.kodPiw, o.data), o);
        },
        QStringLiteral("FormZestawienieBTV"), QStringLiteral("OptIloscStad"));
}

void menASFswinieZestaw() {
    zestawienieLancuch([](const db::Okres& o) { return prog::ComTworzBazyASF14_2019(o); },
                       QStringLiteral("FormZestawienieAsf"), QStringLiteral("OptIloscStad"));
}

void ASFdzikiZestaw() {
    if (brakOkna(QStringLiteral("FormZestawienieASF14dziki"))) return;
    const db::Okres o = db::OkresRoboczy();
    // Only the districts of voivodeship "14" keep the wild-boar register current here; the
    // summaries of the others open the registers of their period themselves.
    if (o.kodPiw.startsWith(QLatin1String("14"))) {
        // Confined to this branch, so it has ended before the window is shown. For a district
        // outside "14" neither it nor the chain is started.
        db::Klepsydra k;
        if (!prog::OtworzBazeASF14(QString(), o)) return;  // the chain has said why
    }
    UstawieniaOkna u;
    u.okno = QStringLiteral("FormZestawienieASF14dziki");
    u.inicjuj = true;
    okres(u);
    u.ustaw(QStringLiteral("OptASFDO"), QStringLiteral("1"));
    OtworzOkno(u);
}

void menWscZestawienia() {
    // An empty district label ends the command without a word, ahead even of the notice about a
    // window not built yet.
    if (EtykietaGlowna(QStringLiteral("LabelKodPiw")).isEmpty()) return;
    if (brakOkna(QStringLiteral("FormZestawienieWsc"))) return;
    const db::Okres o = db::OkresRoboczy();
    // The same chain as the rabies entry of the programme table, so the summary finds the database
    // as the working window would.
    if (!prog::ComTworzBazyWscieklizna(o)) return;
    UstawieniaOkna u;
    u.okno = QStringLiteral("FormZestawienieWsc");
    u.inicjuj = true;
    okres(u);
    u.ustaw(QStringLiteral("OptDataOdstrzalu"), QStringLiteral("1"));
    OtworzOkno(u);
}

void menSzczepBadZwalcz() {
    raportMiesieczny(QStringLiteral("FormSzczepBadZwalcz"),
                     QStringLiteral("SELECT * FROM BadanieZwalczanie Order By Probobranie"));
}
void menSpr() { raportMiesieczny(QStringLiteral("FormSzczepSpr"), QStringLiteral("SELECT * FROM Sprawozdanie")); }
void menStatusy() { raportMiesieczny(QStringLiteral("FormSzczepStatusy"), QStringLiteral("SELECT * FROM Statusy")); }
void menStalyMon() {
    raportMiesieczny(QStringLiteral("FormSzczepStalyM"), QStringLiteral("SELECT * FROM StalyMonitoring"));
}

void MenZwiazek() {
    // Declared outside the `try`, so it also covers the error box and ends when the function
    // returns.
    db::Klepsydra k;
    try {
        // Prints from BazaRobot with the report files of KatalogRaporty; no period is read and no
        // chain is run.
        const report::Reports raporty(g().KatalogRaporty);
        raporty.preview({QStringLiteral("zwiazek"), QStringLiteral("Związek"), {}, {}}, g().BazaRobot,
                        g().OknoGlowne);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Związek"));
    }
}

// Gives the full address of the package, or an empty text when the setting is blank. Slashes at
// the end are cut off, so a setting that ends in two of them still gets a single one before the
// file name. A setting made of slashes alone leaves a bare path without a scheme, which
// menAktualizacja refuses.
QString AdresAktualizacji() {
    QSettings s(QStringLiteral("Tavrel"), QStringLiteral("tavrel"));
    QString adres = s.value(QStringLiteral("instalacja/adres_aktualizacji")).toString().trimmed();
    if (adres.isEmpty()) return {};
    while (adres.endsWith(QLatin1Char('/'))) adres.chop(1);
    return adres + QStringLiteral("/AktualizacjaTAV-REL.zip");
}

void menAktualizacja() {
    const QString adres = AdresAktualizacji();
    // StrictMode makes a malformed address invalid, where Qt's tolerant mode would try to mend it.
    // QUrl gives the scheme in small letters, so a setting written with "HTTPS" passes the
    // comparison below.
    const QUrl url(adres, QUrl::StrictMode);
    // Only a web address is handed to the desktop; the package is downloaded by the
    // browser and nothing is run here.
    if (adres.isEmpty() || !url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        // One notice covers three cases: no address set, an address that does not parse, and a
        // scheme other than the two web ones.
        PokazInfo(QStringLiteral("Adres aktualizacji programu nie jest ustawiony w konfiguracji stanowiska."),
                  Informacja);
        return;
    }
    if (!desktop::openUrl(url))
        PokazInfo(QStringLiteral("Nie można otworzyć adresu aktualizacji: ") + adres, Informacja);
}

// False stands for the yearly plan for cattle; true, in the next command, for the monitoring plan
// for swine.
void menPlanBadan() { rejestrPlanu(false); }
void menPlanBadanMonCha() { rejestrPlanu(true); }
void menPrzygPlanMonChA() { samoOkno(QStringLiteral("FormPrzygPlanMonChA")); }
void menPrzygPlanChA() { samoOkno(QStringLiteral("FormPrzygPlanChA")); }
void menPustyProtokol() { samoOkno(QStringLiteral("FormPustyProtokol")); }

// Each of these commands pairs a table of bills with the window that shows it, and the two have to
// be changed together, since the window reads the table through DataDane.
void menRachZap() { listaRachunkow(QStringLiteral("Rachunek"), QStringLiteral("FormModLiczSGrFaktura")); }
void menRachZapAuj() { listaRachunkow(QStringLiteral("RachunekAuj"), QStringLiteral("FormModLiczAujFaktura")); }
void menRachZapBTV() { listaRachunkow(QStringLiteral("RachunekBTV"), QStringLiteral("FormModLiczBTVFaktura")); }
void menRachZapSzczep() {
    listaRachunkow(QStringLiteral("RachunekSzczep"), QStringLiteral("FormModLiczSzczepFaktura"));
}
void menRachZapASF() { listaRachunkow(QStringLiteral("RachunekASF"), QStringLiteral("FormModLiczAsfFaktura")); }

void menRachWsc() {
    if (brakOkna(QStringLiteral("FormModLiczWscStawki"))) return;
    const db::Okres o = db::OkresRoboczy();
    try {
        // Asked for although no data source is bound below: it makes BazaRachunek current for this
        // district and year and stops the command when there is no district.
        if (!otworzRachunki(o)) return;
        UstawieniaOkna u;
        u.okno = QStringLiteral("FormModLiczWscStawki");
        u.inicjuj = true;
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("RACHUNKI"));
    }
}

// Stands apart from modulRozliczeniowy because it bills two programmes in one window and goes on
// when a month file is missing, where the helper would stop.
void ModLiczSGr() {
    if (brakOkna(QStringLiteral("FormModLiczSerGr"))) return;
    const db::Okres o = db::OkresRoboczy();
    try {
        if (!otworzRachunki(o)) return;
        // The month's serology database as a change of the working date opens it.
        db::ComTworzBazy(o);
        // Either programme may be billed alone: a missing month file is said and passed.
        const QString ser = db::SciezkaMiesiaca(QStringLiteral("Ser"), o.kodPiw, o.data);
        if (db::PlikIstnieje(ser)) g().BazaProgramu = db::OtworzBaze(ser);
        else
            PokazInfo(brakBazy(QStringLiteral("serologii"), QStringLiteral("Ser"), o,
                               QStringLiteral("Wprowadź dane do modułu serologii i spróbuj ponownie lub wykonaj raport "
                                              "tylko dla modułu gruźlicy!")),
                      Informacja);
        // Opened second, so with both files present BazaProgramu ends on the "G" one; with that
        // file missing it stays on the serology database opened above. With neither, the operator
        // gets two notices and then the window.
        const QString gr = db::SciezkaMiesiaca(QStringLiteral("G"), o.kodPiw, o.data);
        if (db::PlikIstnieje(gr)) g().BazaProgramu = db::OtworzBaze(gr);
        else
            PokazInfo(brakBazy(QStringLiteral("gruźlicy"), QStringLiteral("G"), o,
                               QStringLiteral("Wprowadź dane do modułu gruźlicy i spróbuj ponownie lub wykonaj raport "
                                              "tylko dla modułu serologii!")),
                      Informacja);
        UstawieniaOkna u;
        u.okno = QStringLiteral("FormModLiczSerGr");
        u.inicjuj = true;
        okres(u);
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("MODUŁ ROZLICZENIOWY"));
    }
}

// The three texts must speak of one programme: the prefix finds the file this chain makes, and the
// other two name the module in the notice. The same holds for the three commands that follow.
void ModLiczAuj() {
    modulRozliczeniowy([](const db::Okres& o) { return prog::ComTworzBazyAuj(o); }, QStringLiteral("Auj"),
                       QStringLiteral("Aujeszky"), QStringLiteral("Wprowadź dane do modułu Aujeszky i spróbuj ponownie!"),
                       QStringLiteral("FormModLiczAujStawki"));
}

void ModLiczBTV() {
    modulRozliczeniowy([](const db::Okres& o) { return prog::ComTworzBazyBTV(o); }, QStringLiteral("BTV"),
                       QStringLiteral("BTV"), QStringLiteral("Wprowadź dane do modułu BTV i spróbuj ponownie!"),
                       QStringLiteral("FormModLiczBTVStawki"));
}

void ModLiczSzczep() {
    modulRozliczeniowy([](const db::Okres& o) { return prog::ComTworzBazySzczep(o); }, QStringLiteral("Szczep"),
                       QStringLiteral("szczepień"),
                       QStringLiteral("Wprowadź dane do modułu szczepień i spróbuj ponownie!"),
                       QStringLiteral("FormModLiczSzczepStawki"));
}

void ModLiczASF() {
    modulRozliczeniowy([](const db::Okres& o) { return prog::ComTworzBazyASF14_2019(o); }, QStringLiteral("ASF"),
                       QStringLiteral("ASF - świnie"), QStringLiteral("Wprowadź dane do modułu ASF i spróbuj ponownie!"),
                       QStringLiteral("FormModLiczAsfStawki"));
}

// Only builds the settings and opens nothing, which lets a caller look at them beforehand. An
// unknown position comes back with an empty `okno`, the sign OtworzSlownik tests for.
UstawieniaOkna UstawieniaSlownika(const QString& pozycja) {
    UstawieniaOkna u;
    const Slownik* s = slownikPozycji(pozycja);
    if (!s) return u;
    u.okno = QString::fromLatin1(s->okno);
    u.inicjuj = s->inicjuj;
    // The two positions share FormPodp, so the window title is what tells the operator whether the
    // remarks belong to batches or to samples.
    if (pozycja == QLatin1String("MenUwagiP")) u.ustaw(QStringLiteral("windowTitle"), QStringLiteral("Uwagi do partii"));
    if (pozycja == QLatin1String("MenUwagiB")) u.ustaw(QStringLiteral("windowTitle"), QStringLiteral("Uwagi do próbek"));
    if (pozycja == QLatin1String("MenDAD") || pozycja == QLatin1String("piwety"))
        u.ustaw(QStringLiteral("OptionK"), QStringLiteral("1"));
    if (pozycja == QLatin1String("menSiedzibaSt") || pozycja == QLatin1String("menZaklad"))
        u.ustaw(QStringLiteral("ComUzyj"), QStringLiteral("hide"));
    // Looks at the first character: positions such as Opcje have an empty source name and get no
    // binding, while the others are bound on BazaStale, which no function here opens.
    if (*s->zrodlo)
        u.zrodla.append({QString::fromLatin1(s->zrodlo), Baza::Stale, QString::fromLatin1(s->sql), {}});
    return u;
}

// Read from the table, so a new row appears here by itself, in the order of the table.
QStringList PozycjeSlownikow() {
    QStringList l;
    for (const Slownik& s : slowniki) l << QString::fromLatin1(s.pozycja);
    return l;
}

void OtworzSlownik(const QString& pozycja) {
    const UstawieniaOkna u = UstawieniaSlownika(pozycja);
    // A position outside the table is ignored without a message.
    if (u.okno.isEmpty()) return;
    try {
        OtworzOkno(u);
    } catch (const Blad&) {
        PokazBlad(slowniki::OpisOkna(u.okno));
    }
}

// Needs neither a district nor a database of the period, so it goes straight to the window.
void menPracuja() {
    UstawieniaOkna u;
    u.okno = QStringLiteral("FormPracuja");
    u.inicjuj = true;
    OtworzOkno(u);
}

}  // namespace tavrel::glowne
