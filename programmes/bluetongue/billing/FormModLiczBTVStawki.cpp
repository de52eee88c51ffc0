/*
 * Supplies the description that turns the kit's rates window into the bluetongue one: its titles,
 * the key the rates are kept under, the source of the herd visits and the name of the window that
 * follows.
 */
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"

#include "core/globals.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"

namespace tavrel::rozliczenia::btv {

namespace {

const OpisOknaStawek& opisOkna() {
    // Built once, on the first call, and kept until the program ends, so the reference given to
    // the base constructor stays valid for the window's whole life.
    static const OpisOknaStawek o{QStringLiteral("FormModLiczBTVStawki"),
                                  QStringLiteral("Auj"),
                                  QStringLiteral("MODUŁ ROZLICZENIOWY - NIEBIESKI JĘZYK"),
                                  QStringLiteral("BTV"),
                                  KluczStawekBTV,
                                  QStringLiteral("Moduł rozliczeniowy"),
                                  {ZrodloWizytBTV.prefiks},
                                  ZrodloWizytBTV,
                                  QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je zapisać kliknij "
                                                 "przycisk: \r'Zapamiętaj aktualnie ustawione stawki'"),
                                  QStringLiteral("FormModLiczBTV")};
    return o;
}

}  // namespace

FormModLiczBTVStawki::FormModLiczBTVStawki(QWidget* rodzic) : OknoStawekSwin(opisOkna(), rodzic) {}

FormModLiczBTVStawki* FormModLiczBTVStawki::instancja() { return JednoOkno<FormModLiczBTVStawki>(); }

}  // namespace tavrel::rozliczenia::btv
