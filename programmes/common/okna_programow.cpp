/*
 * Keeps two maps keyed by window, one of openers and one of instance getters, so that an entry can
 * open a window without knowing its class. PokazOknoProgramu looks the opener up and calls it, or
 * falls back to the box saying that the window is not available. The maps are shared by the whole
 * program and have no lock, so registering and opening belong on one thread.
 */
#include "programmes/common/okna_programow.h"

#include "core/globals.h"
#include "dictionaries/okna.h"

#include <QMap>

namespace tavrel::wspolne {

namespace {

// A function-local static is built at its first use, so registering works even during another
// file's static initialisation.
QMap<OknoProgramu, std::function<void(const UstawieniaOkna&)>>& okna() {
    static QMap<OknoProgramu, std::function<void(const UstawieniaOkna&)>> m;
    return m;
}

QMap<OknoProgramu, std::function<QWidget*()>>& instancje() {
    static QMap<OknoProgramu, std::function<QWidget*()>> m;
    return m;
}

QString opis(OknoProgramu o) {
    switch (o) {
    case OknoProgramu::PartiaSzczep: return QStringLiteral("Okno ewidencji szczepień");
    case OknoProgramu::PartiaASF: return QStringLiteral("Okno partii badań w kierunku ASF");
    case OknoProgramu::ProbkaASF14: return QStringLiteral("Okno ewidencji próbek ASF dzików i świń");
    case OknoProgramu::PartiaASF14: return QStringLiteral("Okno partii badań ASF świń");
    case OknoProgramu::ASF14Perlustracja: return QStringLiteral("Okno perlustracji gospodarstw");
    case OknoProgramu::ASF14Wywoz: return QStringLiteral("Okno próbkobrania przy wywozie świń");
    case OknoProgramu::PartiaAIV: return QStringLiteral("Okno partii badań w kierunku ptasiej grypy");
    case OknoProgramu::RaportSalmonella: return QStringLiteral("Okno raportu Salmonella");
    case OknoProgramu::RaportPLW: return QStringLiteral("Okno raportu PLW o chorobie podlegającej notyfikacji");
    }
    // Reached only by a value without a case above, such as a newly added window; the box then
    // names it just "Okno".
    return QStringLiteral("Okno");
}

}  // namespace

void UstawOknoProgramu(OknoProgramu okno, std::function<void(const UstawieniaOkna&)> pokaz,
                       std::function<QWidget*()> instancja) {
    if (pokaz) okna().insert(okno, std::move(pokaz));
    else okna().remove(okno);
    if (pokaz && instancja) instancje().insert(okno, std::move(instancja));
    else instancje().remove(okno);
}

QWidget* InstancjaOknaProgramu(OknoProgramu okno) {
    // value() gives an empty function for an unregistered window and, unlike operator[], adds no
    // entry to the map.
    const auto instancja = instancje().value(okno);
    return instancja ? instancja() : nullptr;
}

bool OknoProgramuDostepne(OknoProgramu okno) { return bool(okna().value(okno)); }

void PokazNiedostepneOknoProgramu(OknoProgramu okno) { slowniki::PokazNiedostepneOkno(QString(), opis(okno)); }

bool PokazOknoProgramu(OknoProgramu okno, const UstawieniaOkna& u) {
    // This is a copy, so the opener stays alive even if the map changes while the window is open.
    const auto pokaz = okna().value(okno);
    if (!pokaz) {
        PokazNiedostepneOknoProgramu(okno);
        return false;
    }
    pokaz(u);
    return true;
}

}  // namespace tavrel::wspolne
