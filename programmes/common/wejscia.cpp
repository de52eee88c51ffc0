/*
 * Runs the main window's programme entries as short guarded sequences. An entry goes through the
 * checks its module needs, asks brakOkna whether the window exists, takes the period from
 * OkresRoboczy, runs the database chain for that period and hands an UstawieniaOkna with its
 * queries to pokaz. A step that fails returns its Wejscie value at once, so the later steps never
 * run against a database that was not prepared. ComGruzlica stands apart: it returns nothing,
 * takes its settings from UstawieniaOknaPartiiGr and catches errors itself.
 */
#include "programmes/common/wejscia.h"

#include "core/globals.h"
#include "core/operatorzy.h"
#include "db/gruzlica.h"
#include "db/programy/bazy_programow.h"
#include "dictionaries/okna.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/okna_programow.h"

namespace tavrel::wspolne {

using namespace db;
using namespace db::programy;
using namespace slowniki;

namespace {

// Descending order puts the highest batch number first.
const QString Partie = QStringLiteral("SELECT * FROM PARTIA ORDER BY PARTIA DESC");
// Keeps the columns of PARTIAG but gives no rows, as long as no batch is numbered 0.
const QString BezGospodarstw = QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = 0");

// The working date as the main window shows it.
QString labData(const Okres& o) {
    // The label's text wins over the period's date; the formatted date is the fallback for an
    // empty label.
    const QString l = EtykietaGlowna(QStringLiteral("LabelData"));
    return l.isEmpty() ? o.data.toString(PodajFormatDaty()) : l;
}

// The part common to the windows: date and district code. Titles, queries and kierunek stay unset
// here, so the calling entry has to fill in those its window needs.
UstawieniaOkna ustawienia(const Okres& o) {
    UstawieniaOkna u;
    u.labData = labData(o);
    u.kodPiw = o.kodPiw;
    return u;
}

// A window not built yet is said before its file is made or opened, so that an entry
// never leaves an empty month file behind a window the user cannot open.
bool brakOkna(OknoProgramu okno) {
    // True means "stop": the notice has been shown, and the entries then return Otwarte rather
    // than an error.
    if (OknoProgramuDostepne(okno)) return false;
    PokazNiedostepneOknoProgramu(okno);
    return true;
}

// Returns Otwarte without testing anything, so brakOkna and the database chain must have passed
// before this call.
Wejscie pokaz(OknoProgramu okno, const UstawieniaOkna& u) {
    PokazOknoProgramu(okno, u);
    return Wejscie::Otwarte;
}

// A batch window of a month file: the batches, and no herd seats when there is none.
Wejscie oknoPartii(OknoProgramu okno, const Okres& o, const QString& tytul) {
    UstawieniaOkna u = ustawienia(o);
    u.tytul = tytul;
    u.sqlGlowne = Partie;
    u.sqlPusty = BezGospodarstw;
    return pokaz(okno, u);
}

}  // namespace

// Tests the two labels for emptiness only. The answer is false even if the user fills in the data
// in the window shown here, so the entry has to be started again afterwards.
bool SprDaneUzytkownika() {
    if (!EtykietaGlowna(QStringLiteral("LabelKodPiw")).isEmpty() && !EtykietaGlowna(QStringLiteral("LabelMailLab")).isEmpty())
        return true;
    PokazInfo(QStringLiteral("Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!\n"
                             "Uzupełnij dane użytkownika!"),
              QStringLiteral("INFORMACJA"));
    PokazOknoUzytkownik();
    return false;
}

void ComGruzlica() {
    if (!SprUprawnienia(QStringLiteral("UprGruzlica"), QStringLiteral(" gruźlicy"))) return;
    const QString kod = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    const QString mail = EtykietaGlowna(QStringLiteral("LabelMailLab"));
    if (kod.isEmpty() || mail.isEmpty()) {
        PokazInfo(QStringLiteral("Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!\n"
                                 "Uzupełnij dane użytkownika!"),
                  QStringLiteral("INFORMACJA"));
        PokazOknoUzytkownik();
        return;
    }
    const Okres okres = OkresRoboczy();
    if (!TworzBazyGr(okres)) return;
    // The try block covers the settings and the window. TworzBazyGr stands before it and reports
    // failure by its return value, so a Blad thrown there would not be caught here.
    try {
        const UstawieniaPartiiGr u = UstawieniaOknaPartiiGr(okres);
        PokazOknoPartiaGr(u);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("GRUŹLICA"));
    }
}

Wejscie ComSzczep() {
    // The right is tested before the user data, so an operator without it is not sent to fill in
    // the institution window.
    if (!SprUprawnienia(QStringLiteral("UprSzczepienia"), QStringLiteral(" szczepień"))) return Wejscie::Odmowa;
    if (!SprDaneUzytkownika()) return Wejscie::Odmowa;
    if (brakOkna(OknoProgramu::PartiaSzczep)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!ComTworzBazySzczep(o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    // Filled in by hand instead of through oknoPartii, because the empty query here reads Badanie
    // and not PARTIAG.
    u.tytul = tytul::PartiaSzczep;
    u.sqlGlowne = Partie;
    u.sqlPusty = QStringLiteral("SELECT * FROM Badanie WHERE PARTIA = 0");
    return pokaz(OknoProgramu::PartiaSzczep, u);
}

Wejscie ComASF() {
    if (!SprDaneUzytkownika()) return Wejscie::Odmowa;
    const Okres o = OkresRoboczy();
    // The first two characters of the district code select the path. "3021" gives "30" and opens
    // the batch window here; "1465" gives "14" and needs the right; "0611" gives "06" and goes
    // straight to Podprzyciski.
    const QString woj = o.kodPiw.left(2);
    if (woj == QLatin1String("30")) {
        if (brakOkna(OknoProgramu::PartiaASF)) return Wejscie::Otwarte;
        if (!ComTworzBazyASF(o)) return Wejscie::BladBazy;
        return oknoPartii(OknoProgramu::PartiaASF, o, tytul::PartiaASF);
    }
    // The && keeps the question about UprASF to voivodeship "14"; for other codes SprUprawnienia
    // is not called.
    if (woj == QLatin1String("14") &&
        !SprUprawnienia(QStringLiteral("UprASF"), QStringLiteral(" afrykańskiego pomoru świń - ASF")))
        return Wejscie::Odmowa;
    return Wejscie::Podprzyciski;
}

Wejscie ComAsfDziki() {
    // The user data are not checked again in the sub-button entries: ComASF checks them before it
    // returns Podprzyciski.
    if (brakOkna(OknoProgramu::ProbkaASF14)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!OtworzBazeASF14(QString(), o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    u.kierunek = QStringLiteral("ASFDO");
    u.sqlGlowne = QStringLiteral("SELECT * FROM ASFDO ORDER BY NrProbki DESC");
    return pokaz(OknoProgramu::ProbkaASF14, u);
}

Wejscie ComAsfSwinie() {
    if (brakOkna(OknoProgramu::PartiaASF14)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!ComTworzBazyASF14_2019(o)) return Wejscie::BladBazy;
    // Shares its title with the batch window of voivodeship "30"; the window and the database
    // chain are different.
    return oknoPartii(OknoProgramu::PartiaASF14, o, tytul::PartiaASF);
}

Wejscie ComAsfSwiniePerlustracja() {
    if (brakOkna(OknoProgramu::ASF14Perlustracja)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    // Same chain as ComAsfSwinieWywoz. The two entries differ in the window, the kierunek text and
    // the table read, so a change to the opening step belongs in both.
    if (!OtworzBazeASF14_New(QString(), o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    u.kierunek = QStringLiteral("ASF");
    u.sqlGlowne = QStringLiteral("SELECT * FROM Perlustracja ORDER BY NrPerlustracji DESC");
    return pokaz(OknoProgramu::ASF14Perlustracja, u);
}

Wejscie ComAsfSwinieWywoz() {
    if (brakOkna(OknoProgramu::ASF14Wywoz)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!OtworzBazeASF14_New(QString(), o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    u.kierunek = QStringLiteral("ASF-WYWÓZ");
    u.sqlGlowne = QStringLiteral("SELECT * FROM Wywoz ORDER BY NrWywoz DESC");
    return pokaz(OknoProgramu::ASF14Wywoz, u);
}

Wejscie ComAIV() {
    if (!SprDaneUzytkownika()) return Wejscie::Odmowa;
    // The check lives here and not in ComAivFermowe, so a direct call of the farm path skips it.
    return ComAivFermowe();
}

Wejscie ComAivFermowe() {
    if (brakOkna(OknoProgramu::PartiaAIV)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!OtworzBazeAIV(o)) return Wejscie::BladBazy;
    return oknoPartii(OknoProgramu::PartiaAIV, o, tytul::PartiaAIV);
}

// prefiks picks the file through SciezkaSalmonella, tytul goes into the heading, and klasa and
// podklasa are passed on to the window. With "KURY NIOSKI" the heading becomes "RAPORT -
// SALMONELLA - KURY NIOSKI".
Wejscie OtworzRaportSalmonella(const QString& prefiks, const QString& tytul, const QString& klasa,
                               const QString& podklasa) {
    if (!SprDaneUzytkownika()) return Wejscie::Odmowa;
    if (brakOkna(OknoProgramu::RaportSalmonella)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!TworzBazyRaportSalmonella(SciezkaSalmonella(prefiks, o), o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    u.tytul = QStringLiteral("RAPORT - SALMONELLA - ") + tytul;
    u.klasa = klasa;
    u.podklasa = podklasa;
    u.sqlGlowne = QStringLiteral("SELECT * FROM Ferma ORDER BY IDFERMA DESC");
    // The farm counterpart of BezGospodarstw: herds of farm 0, for when there is no farm to show.
    u.sqlPusty = QStringLiteral("SELECT * FROM Stado WHERE IDFERMA = 0");
    return pokaz(OknoProgramu::RaportSalmonella, u);
}

// The five menu entries differ in their arguments alone. The prefixes have to stay distinct, since
// the category's file path is built from them.
Wejscie menRaportSalmonellaIndykiHodowlane() {
    return OtworzRaportSalmonella(QStringLiteral("RaportSalmonellaIH"), QStringLiteral("INDYKI HODOWLANE"),
                                  QStringLiteral("indyki"), QStringLiteral("hodowlane"));
}
Wejscie menRaportSalmonellaIndykiRzezne() {
    return OtworzRaportSalmonella(QStringLiteral("RaportSalmonellaIR"), QStringLiteral("INDYKI RZEŹNE"),
                                  QStringLiteral("indyki"), QStringLiteral("rzeźne"));
}
Wejscie menRaportSalmonellaKuryHodowlane() {
    return OtworzRaportSalmonella(QStringLiteral("RaportSalmonellaKH"), QStringLiteral("KURY HODOWLANE"),
                                  QStringLiteral("kury"), QStringLiteral("hodowlane"));
}
Wejscie menRaportSalmonellaKuryNioski() {
    return OtworzRaportSalmonella(QStringLiteral("RaportSalmonellaKN"), QStringLiteral("KURY NIOSKI"),
                                  QStringLiteral("kury"), QStringLiteral("nioski"));
}
Wejscie menRaportSalmonellaKuryBrojlery() {
    return OtworzRaportSalmonella(QStringLiteral("RaportSalmonellaKB"), QStringLiteral("KURY BROJLERY"),
                                  QStringLiteral("kury"), QStringLiteral("brojlery"));
}

Wejscie menRaportPLW() {
    if (!SprDaneUzytkownika()) return Wejscie::Odmowa;
    if (brakOkna(OknoProgramu::RaportPLW)) return Wejscie::Otwarte;
    const Okres o = OkresRoboczy();
    if (!TworzBazyRaportPLW(SciezkaPliku(PlikProgramu::RaportPLW, o), o)) return Wejscie::BladBazy;
    UstawieniaOkna u = ustawienia(o);
    // One table feeds this window, so no sqlPusty is set, and the title is left unset as well.
    u.sqlGlowne = QStringLiteral("SELECT * FROM RaportPLW ORDER BY ID DESC");
    return pokaz(OknoProgramu::RaportPLW, u);
}

}  // namespace tavrel::wspolne
