/*
 * Binds the three bluetongue billing windows to the one OpisRozliczeniaBTV declaration and gives
 * each a single shared instance through JednoOkno; what they do comes from the kit's base windows.
 */
#include "programmes/bluetongue/billing/FormModLiczBTV.h"

#include "core/globals.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "programmes/billing/okna_rozliczen.h"

namespace tavrel::rozliczenia::btv {

FormModLiczBTV::FormModLiczBTV(QWidget* rodzic) : OknoRozliczeniaSwin(OpisRozliczeniaBTV(), rodzic) {}
FormModLiczBTV* FormModLiczBTV::instancja() { return JednoOkno<FormModLiczBTV>(); }

void FormModLiczBTV::pokazZeStawek() {
    // The base's method is called by its qualified name because the static one here hides it; the
    // main label passed is looked up by its object name.
    instancja()->OknoRozliczeniaSwin::pokazZeStawek(*FormModLiczBTVStawki::instancja(), EtykietaGlowna(QStringLiteral("LabelKodPiw")));
}

FormModLiczBTVL123::FormModLiczBTVL123(QWidget* rodzic) : OknoEdytoraSwin(OpisRozliczeniaBTV(), rodzic) {}
FormModLiczBTVL123* FormModLiczBTVL123::instancja() { return JednoOkno<FormModLiczBTVL123>(); }

FormModLiczBTVFaktura::FormModLiczBTVFaktura(QWidget* rodzic) : OknoRachunkowSwin(OpisRozliczeniaBTV(), rodzic) {}
FormModLiczBTVFaktura* FormModLiczBTVFaktura::instancja() { return JednoOkno<FormModLiczBTVFaktura>(); }

}  // namespace tavrel::rozliczenia::btv
