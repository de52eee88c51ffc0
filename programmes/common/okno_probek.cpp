#include "programmes/common/okno_probek.h"

#include "core/globals.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/odmowa.h"
#include "programmes/common/probki.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tavrel::wspolne {

void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    if (z) {
        for (QCheckBox* c : {o.nastepna, o.wiek, o.kolczyk, o.kod}) c->setChecked(true);
        return;
    }
    o.nastepna->setChecked(false);
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        if (!z) c->setChecked(false);
        c->setEnabled(z);
    }
}

void NastepnaWSerii(const OpcjeNastepnej& o, const PolaSerii& p, const ZapisanaProbka& zapisana,
                    const std::function<bool()>& dodaj) {
    const int nrStado = *NaCalkowita16(zapisana.nrStado);
    const int nrProbki = *NaCalkowita16(zapisana.nrProbki);
    if (o.kod->isChecked()) {
        if (const auto nastepny = NastepnyKodKreskowy(zapisana.kod)) p.kod->setText(*nastepny);
        else msg::ask(KodNieNumeryczny());
    } else {
        p.kod->clear();
    }
    if (!dodaj()) return;
    if (o.wiek->isChecked()) p.wiek->setText(zapisana.wiek);
    if (o.kolczyk->isChecked()) p.kolczyk->setText(zapisana.kolczyk);
    const auto stado = NaCalkowita16(QString::number(nrStado + 1));
    const auto probka = NaCalkowita16(QString::number(nrProbki + 1));
    if (!stado || !probka) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie"));
    p.nrStado->setText(QString::number(*stado));
    p.nrProbki->setText(QString::number(*probka));
    p.kod->setFocus();
}

}  // namespace tavrel::wspolne
