// What the pig programmes' sample windows share in their sample frame: the options of a
// series of new samples (" Następna próbka" and the three copies it allows: age, ear tag,
// the next bar code) and how they follow one another while a sample is added.
#pragma once

class QCheckBox;

namespace tavrel::wspolne {

struct OpcjeNastepnej {
    QCheckBox* nastepna;  // CheckNast
    QCheckBox* wiek;      // CheckWiek
    QCheckBox* kolczyk;   // CheckNrKolczyka
    QCheckBox* kod;       // CheckKodKresk
};
// " Zaznacz wszystkie powyższe" while adding: ticked, all four ticked; cleared, all four
// cleared and the copies disabled. While editing it does nothing.
void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z);
// " Następna próbka" while adding: ticked, the copies enabled; cleared, cleared and
// disabled. While editing it does nothing.
void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z);

}  // namespace tavrel::wspolne
