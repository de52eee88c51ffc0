/*
 * Supplies the fixed texts, rates key and visit source that turn the shared rates window into the
 * ASF one. The constructor hands that description to the base class, and instancja goes through
 * JednoOkno to reach the window.
 */
#include "programmes/asf/billing/FormModLiczAsfStawki.h"

#include "core/globals.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/billing/okna_rozliczen.h"

namespace tavrel::rozliczenia::asf {

namespace {

// Built on the first call and kept until the program ends, so the reference given to the base
// outlives the windows made with it.
const OpisOknaStawek& opisOkna() {
    static const OpisOknaStawek o{QStringLiteral("FormModLiczAsfStawki"),
                                  QStringLiteral("Asf"),
                                  QStringLiteral("MODUŁ ROZLICZENIOWY - ASF"),
                                  QStringLiteral("ASF"),
                                  KluczStawekAsf,
                                  QStringLiteral("Moduł rozliczeniowy ASF"),
                                  {ZrodloWizytAsf.prefiks},
                                  ZrodloWizytAsf,
                                  QString(),
                                  QStringLiteral("FormModLiczAsf")};
    return o;
}

}  // namespace

FormModLiczAsfStawki::FormModLiczAsfStawki(QWidget* rodzic) : OknoStawekSwin(opisOkna(), rodzic) {}

FormModLiczAsfStawki* FormModLiczAsfStawki::instancja() { return JednoOkno<FormModLiczAsfStawki>(); }

}  // namespace tavrel::rozliczenia::asf
