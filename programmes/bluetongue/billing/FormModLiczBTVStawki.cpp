#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"

#include "core/globals.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"

#include <QPointer>

namespace tavrel::rozliczenia::btv {

namespace {

QPointer<FormModLiczBTVStawki>& okno() {
    static QPointer<FormModLiczBTVStawki> o;
    return o;
}

const OpisOknaStawek& opisOkna() {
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
                                  true};
    return o;
}

}  // namespace

FormModLiczBTVStawki::FormModLiczBTVStawki(QWidget* rodzic) : OknoStawekSwin(opisOkna(), rodzic) {}

FormModLiczBTVStawki* FormModLiczBTVStawki::instancja() {
    if (!okno()) okno() = new FormModLiczBTVStawki(g().OknoGlowne);
    return okno();
}

void FormModLiczBTVStawki::pokazRozliczenie(const OkresRozliczenia&) {
    OtworzOknoZNazwy({OknoRozliczeniaBTV, QString()});
}

}  // namespace tavrel::rozliczenia::btv
