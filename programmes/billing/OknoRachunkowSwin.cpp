/*
 * Builds the saved-bills window of one pig programme from its declaration and sends the current
 * bill to that programme's editor. The constructor turns the declaration into the description its
 * base class works from. Editing gives the base two callbacks: one supplies the editor with its
 * model and opening hook, the other fills that model from the stored row.
 */
#include "programmes/billing/OknoRachunkowSwin.h"

#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "ui_OknoRachunkowSwin.h"

#include <QLabel>
#include <QScopeGuard>

namespace tavrel::rozliczenia {

namespace {

OpisRachunkowZapisanych opisRachunkow(const OpisRozliczeniaSwin& o) {
    return {o.tabela,
            o.kolumnyRachunkow,
            o.szablonRachunku,
            WartosciRachunku,
            QStringLiteral("ZestawRachAuj"),
            QStringLiteral("ZESTAWIENIE RACHUNKÓW ") + o.duze() + QStringLiteral(" W PODZIALE NA LEKARZY, MIESIĄC: "),
            o.symbol,
            WierszZestawieniaSwin,
            o.plik,
            o.program};
}

}  // namespace

OknoRachunkowSwin::OknoRachunkowSwin(const OpisRozliczeniaSwin& o, QWidget* rodzic)
    : OknoRachunkowZapisanych(opisRachunkow(o), rodzic), ui(std::make_unique<Ui::OknoRachunkowSwin>()), opisSwin(o) {
    ui->setupUi(this);
    setObjectName(o.oknoRachunkow);
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("LabOpis"))) l->setText(o.naglowekRachunkow);
    przygotuj();
}

OknoRachunkowSwin::~OknoRachunkowSwin() = default;

void OknoRachunkowSwin::ComEdytuj_Click() {
    edytujBiezacy(
        [this] {
            // The opening hook captures the editor pointer by value, because this local variable
            // is gone by the time the hook is called.
            OknoEdytoraSwin* e = opisSwin.edytor();
            return EdytorRachunku{e, e->model(), [e](OtwarcieEdytora o) { e->przygotujOtwarcie(o); }};
        },
        [](ModelRachunku& m, const sql::Row& rachunek) {
            m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
            // The stored totals and words stand: the steps run by the loading do not overwrite
            // them with a services total made from the empty-herd value.
            m.ustawWczytywanie(true);
            // The guard ends loading mode on every way out, an exception from the load included;
            // the editor is reused, so a mode left on would carry over to its next bill.
            const auto koniec = qScopeGuard([&m] { m.ustawWczytywanie(false); });
            WczytajRachunekSwin(m, rachunek);
        });
}

}  // namespace tavrel::rozliczenia
