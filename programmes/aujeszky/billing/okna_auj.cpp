// The constructors of the windows of FormModLiczAuj.h, apart from a source of that name: they
// take the Aujeszky declaration (rachunek_auj.h), whose source names these windows, and the
// header's own source including it would close a circle of includes.
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "programmes/billing/okna_rozliczen.h"

namespace tavrel::rozliczenia::aujeszky {

FormModLiczAuj::FormModLiczAuj(QWidget* rodzic) : OknoRozliczeniaSwin(OpisRozliczeniaAuj(), rodzic) {}
FormModLiczAuj* FormModLiczAuj::instancja() { return JednoOkno<FormModLiczAuj>(); }

FormModLiczAujL123::FormModLiczAujL123(QWidget* rodzic) : OknoEdytoraSwin(OpisRozliczeniaAuj(), rodzic) {}
FormModLiczAujL123* FormModLiczAujL123::instancja() { return JednoOkno<FormModLiczAujL123>(); }

FormModLiczAujFaktura::FormModLiczAujFaktura(QWidget* rodzic) : OknoRachunkowSwin(OpisRozliczeniaAuj(), rodzic) {}
FormModLiczAujFaktura* FormModLiczAujFaktura::instancja() { return JednoOkno<FormModLiczAujFaktura>(); }

}  // namespace tavrel::rozliczenia::aujeszky
