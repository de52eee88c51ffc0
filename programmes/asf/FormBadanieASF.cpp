/*
 * Supplies the shared pig sample window with what is particular to this register. The constructor
 * passes the description from deklaracja to the base, which thereby receives the grid, the use
 * list and the functions for checking and writing a sample.
 */
#include "programmes/asf/FormBadanieASF.h"

#include "programmes/asf/probki_asf.h"
#include "programmes/common/siatki_partii.h"

namespace tavrel::asf {

namespace {

wspolne::OpisOknaProbekSwin deklaracja() {
    wspolne::OpisOknaProbekSwin o;
    o.nazwa = QStringLiteral("FormBadanieASF");
    o.kod = QStringLiteral("ASF");
    o.tytul = QStringLiteral("AFRYKAŃSKI POMÓR ŚWIŃ - PRÓBKI");
    // Each pair is a heading and the data column under it; the names must match the columns of the
    // samples.
    o.kolumny = {{"Numer stada", "NrStado"},
                 {"Numer próbki", "NrProbki"},
                 {"Kod kreskowy", "KodKreskowy"},
                 {"Numer kolczyka", "NrKolczyka"},
                 {"Numer indywidualny", "NrIndywidualny"},
                 {"Gatunek", "Gatunek"},
                 {"Płeć", "Plec"},
                 {"Wiek", "Wiek"},
                 {"Typ", "WiekTyp"},
                 {"Wynik Elisa", "Elisa"},
                 {"Wynik PCR", "PCR"},
                 {"Wynik ogólny", "Wynik"},
                 {"Nr Identyfikacyjny próbki", "NrIdentProbki"},
                 {"Uwagi", "Uwagi"}};
    o.pcr = true;
    o.uzytkowosci = UzytkowosciAsf();
    // Handed over as functions, not called here.
    o.sprawdz = SprawdzProbkeAsf;
    o.zapisz = ZapiszProbkeAsf;
    return o;
}

}  // namespace

FormBadanieASF::FormBadanieASF(QWidget* rodzic) : OknoProbekSwin(deklaracja(), rodzic) {
    wspolne::ZaladowaneOkno<FormBadanieASF>() = this;
}

FormBadanieASF* FormBadanieASF::instancja() { return wspolne::InstancjaOkna<FormBadanieASF>(); }

void FormBadanieASF::otworz(wspolne::OknoPartiiSwin& partie) {
    // The one registered window is used again, and it is shown only when przygotuj succeeds.
    FormBadanieASF* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

}  // namespace tavrel::asf
