/*
 * Holds no billing logic itself: the constructors hand the ASF declaration to the kit bases, and
 * the opener feeds the rates window into the settlement list.
 */
#include "programmes/asf/billing/FormModLiczAsf.h"

#include "core/globals.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/billing/okna_rozliczen.h"

namespace tavrel::rozliczenia::asf {

FormModLiczAsf::FormModLiczAsf(QWidget* rodzic) : OknoRozliczeniaSwin(OpisRozliczeniaAsf(), rodzic) {}
FormModLiczAsf* FormModLiczAsf::instancja() { return JednoOkno<FormModLiczAsf>(); }

void FormModLiczAsf::pokazZeStawek() {
    // The base name must be spelled out, because the static pokazZeStawek() without arguments
    // hides the base's version and an unqualified call would not compile.
    instancja()->OknoRozliczeniaSwin::pokazZeStawek(*FormModLiczAsfStawki::instancja(), EtykietaGlowna(QStringLiteral("LabelKodPiw")));
}

FormModLiczAsfL123::FormModLiczAsfL123(QWidget* rodzic) : OknoEdytoraSwin(OpisRozliczeniaAsf(), rodzic) {}
FormModLiczAsfL123* FormModLiczAsfL123::instancja() { return JednoOkno<FormModLiczAsfL123>(); }

// Built from the same OpisRozliczeniaAsf() as the list and the editor, so a change there reaches
// all three windows.
FormModLiczAsfFaktura::FormModLiczAsfFaktura(QWidget* rodzic) : OknoRachunkowSwin(OpisRozliczeniaAsf(), rodzic) {}
FormModLiczAsfFaktura* FormModLiczAsfFaktura::instancja() { return JednoOkno<FormModLiczAsfFaktura>(); }

}  // namespace tavrel::rozliczenia::asf
