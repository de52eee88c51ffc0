#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujFaktura.h"
#include "programmes/aujeszky/billing/FormModLiczAujL123.h"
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
