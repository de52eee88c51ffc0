/*
 * Lists the columns of the herd line and the sample line in the order their fields stand in the
 * order file. The position in the list is the field's place, so an entry inserted or moved shifts
 * every later field to another column, for writing and reading alike.
 */
#include "programmes/common/pigs/uklad_swin.h"

namespace tavrel::wspolne {

const QList<PoleUkladu>& UkladSiedzibySwin() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<PoleUkladu> u = PolaTekstowe(
        {"NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1", "NrPosesja1"});
    return u;
}

const QList<PoleUkladu>& UkladProbkiSwin() {
    using R = RegulaPola;
    // The first seven entries carry rules of their own and fill fields 0 to 6; the plain text
    // columns follow from field 7 ("Uwagi") to field 17.
    static const QList<PoleUkladu> u = QList<PoleUkladu>{{"NrStado", R::Calkowita16},
                                                         {"NrProbki", R::Calkowita16},
                                                         {"NrKolczyka", R::Tekst},
                                                         {"Gatunek", R::Tekst},
                                                         {"Plec", R::Tekst},
                                                         {"Wiek", R::Wiek},
                                                         {"WiekTyp", R::Tekst}} +
                                       PolaTekstowe({"Uwagi", "KodKreskowy", "NrIndywidualny", "MasaCialaKg",
                                                     "Uzytkowosc", "Stwierdzono", "Zgospodarstwa", "Zachowanie",
                                                     "StatusZdrowotny", "Znalezione", "OpisOkolicznosci"});
    return u;
}

}  // namespace tavrel::wspolne
