/*
 * Fills a declaration with the names, the title, the grid columns and the functions that check and
 * write a sample, and hands it to the shared pig sample window, which does the work. otworz()
 * takes the one loaded window, prepares it for the calling batch window and shows it only if that
 * succeeds.
 */
#include "programmes/csf/FormBadanieCSF.h"

#include "programmes/common/siatki_partii.h"
#include "programmes/csf/probki_csf.h"

namespace tavrel::csf {

namespace {

wspolne::OpisOknaProbekSwin deklaracja() {
    wspolne::OpisOknaProbekSwin o;
    o.nazwa = QStringLiteral("FormBadanieCSF");
    o.kod = QStringLiteral("CSF");
    o.tytul = QStringLiteral("KLASYCZNY POMÓR ŚWIŃ - PRÓBKI");
    o.kolumny = {{"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"},  {"Kod kreskowy", "KodKreskowy"},
                 {"Numer kolczyka", "NrKolczyka"}, {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
                 {"Płeć", "Plec"},                 {"Wiek", "Wiek"},              {"Typ", "WiekTyp"},
                 {"Wynik Elisa", "Elisa"},         {"Wynik ogólny", "Wynik"},     {"Uwagi", "Uwagi"}};
    o.sprawdz = SprawdzProbkeCsf;
    o.zapisz = ZapiszProbkeCsf;
    return o;
}

}  // namespace

FormBadanieCSF::FormBadanieCSF(QWidget* rodzic) : OknoProbekSwin(deklaracja(), rodzic) {
    wspolne::ZaladowaneOkno<FormBadanieCSF>() = this;
}

FormBadanieCSF* FormBadanieCSF::instancja() { return wspolne::InstancjaOkna<FormBadanieCSF>(); }

void FormBadanieCSF::otworz(wspolne::OknoPartiiSwin& partie) {
    FormBadanieCSF* okno = instancja();
    // exec() returns only when the window closes, so partie must stay alive until then. A false
    // from przygotuj() shows nothing.
    if (okno->przygotuj(partie)) okno->exec();
}

}  // namespace tavrel::csf
