#include "programmes/asf/billing/FormModLiczAsfStawki.h"

#include "core/globals.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/billing/okna_rozliczen.h"

#include <QPointer>

namespace tavrel::rozliczenia::asf {

namespace {

QPointer<FormModLiczAsfStawki>& okno() {
    static QPointer<FormModLiczAsfStawki> o;
    return o;
}

const OpisOknaStawek& opisOkna() {
    static const OpisOknaStawek o{QStringLiteral("FormModLiczAsfStawki"),
                                  QStringLiteral("Asf"),
                                  QStringLiteral("MODUŁ ROZLICZENIOWY - ASF"),
                                  QStringLiteral("ASF"),
                                  KluczStawekAsf,
                                  QStringLiteral("Moduł rozliczeniowy ASF"),
                                  {ZrodloWizytAsf.prefiks},
                                  ZrodloWizytAsf};
    return o;
}

}  // namespace

FormModLiczAsfStawki::FormModLiczAsfStawki(QWidget* rodzic) : OknoStawekSwin(opisOkna(), rodzic) {}

FormModLiczAsfStawki* FormModLiczAsfStawki::instancja() {
    if (!okno()) okno() = new FormModLiczAsfStawki(g().OknoGlowne);
    return okno();
}

void FormModLiczAsfStawki::pokazRozliczenie(const OkresRozliczenia&) {
    OtworzOknoZNazwy({OknoRozliczeniaAsf, QString()});
}

}  // namespace tavrel::rozliczenia::asf
