/*
 * Defines the farm order file's header and sample fields as ordered lists, and the description its
 * reader works from. Order is the file format here: inserting an entry shifts every field after
 * it. The lists are built once and shared by constant reference, so a programme extends a copy.
 */
#include "programmes/common/farms/plik_fermowy.h"

namespace tavrel::wspolne {

// Entry i describes field i + 1. The skipped entry keeps field 8 in place, so DataDoLab is field
// 9, the materials are 11 to 19 and PobranoOd is 20.
const QList<PoleUkladu>& UkladNaglowkaFermy() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l = PolaTekstowe({"Powiat", "IlProbek", "Oznaczenie", "Lecznica", "Lekarz", "KODKRAJ", "DataPobr"});
        l << PoleUkladu{QString(), RegulaPola::Pomijane};
        l << PolaTekstowe({"DataDoLab", "GodzDoLab"});
        for (char wiersz : {'1', '2', '3'})
            for (char kolumna : {'A', 'B', 'C'})
                l << PoleUkladu{QStringLiteral("MaterialPobrany") + QChar::fromLatin1(wiersz) + QChar::fromLatin1(kolumna)};
        l << PolaTekstowe({"PobranoOd", "Warunki", "Informacje", "ObszarZagrozeniaTN", "StrefaProgramu", "RodzajBadania",
                           "NumerSprawy", "Laboratorium"});
        return l;
    }();
    return u;
}

// Unlike the header layout, this one has an entry for field 0, so index and field number agree:
// NrKolczyka is 4.
const QList<PoleUkladu>& UkladProbkiFermy() {
    static const QList<PoleUkladu> u{
        {QString(), RegulaPola::Pomijane},  {"NrStado", RegulaPola::Calkowita16},  {"NrProbki", RegulaPola::Calkowita16},
        {"KodKreskowy", RegulaPola::Tekst}, {"NrKolczyka", RegulaPola::Tekst},     {"NrIndywidualny", RegulaPola::Tekst},
        {"Gatunek", RegulaPola::Tekst},     {"Plec", RegulaPola::Tekst},           {"Wiek", RegulaPola::Wiek},
        {"WiekTyp", RegulaPola::Tekst},     {"NieBadaj", RegulaPola::Tekst},       {"BadajPCR", RegulaPola::Tekst}};
    return u;
}

// Letter case is ignored, so "LECZNICA" finds "Lecznica" and gives 4.
int PozycjaNaglowka(const QList<PoleUkladu>& naglowek, const QString& kolumna) {
    for (int i = 0; i < naglowek.size(); ++i)
        if (naglowek[i].kolumna.compare(kolumna, Qt::CaseInsensitive) == 0) return i + 1;
    return -1;
}

OpisPlikuPartii OpisPlikuFermy(const QString& znacznik, const QList<PoleUkladu>& siedziba,
                               const QList<PoleUkladu>& probka) {
    OpisPlikuPartii o;
    o.znacznikPartii = znacznik;
    o.separatory = 10;
    o.siedziba = siedziba;
    o.probka = probka;
    o.uwagaSiedziby = [](const QString& l) {
        return WartoscUkladu(wymiana::Pole(l, 11), RegulaPola::Calkowita) ? QString() : KomunikatStarejWersji;
    };
    return o;
}

}  // namespace tavrel::wspolne
