/*
 * Opens the Aujeszky billing with its rates. The texts, the rates key and the visit source go to
 * the shared rates window through one description, and pokazRozliczenie carries the user on to the
 * settlement list.
 */
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"

#include "core/globals.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/okna_rozliczen.h"

namespace tavrel::rozliczenia::aujeszky {

namespace {

const OpisOknaStawek& opisOkna() {
    // Built once on first use and kept for the whole run, so the reference given to the base
    // window stays valid.
    static const OpisOknaStawek o{
        QStringLiteral("FormModLiczAujStawki"),
        QStringLiteral("Auj"),
        QStringLiteral("MODUŁ ROZLICZENIOWY - AUJESZKY"),
        QStringLiteral("Aujeszky"),
        KluczStawekAuj,
        QStringLiteral("Moduł rozliczeniowy Aujeszky"),
        {QStringLiteral("Auj")},
        ZrodloWizytAuj};
    return o;
}

}  // namespace

FormModLiczAujStawki::FormModLiczAujStawki(QWidget* rodzic) : OknoStawekSwin(opisOkna(), rodzic) {}

FormModLiczAujStawki* FormModLiczAujStawki::instancja() { return JednoOkno<FormModLiczAujStawki>(); }

// The settlement list receives this window itself as the source of its context, and of the period
// only the code kodPiw is passed separately.
void FormModLiczAujStawki::pokazRozliczenie(const OkresRozliczenia& p) {
    FormModLiczAuj::instancja()->pokazZeStawek(*this, p.okres.kodPiw);
}

}  // namespace tavrel::rozliczenia::aujeszky
