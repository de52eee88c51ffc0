#include "programmes/billing/OknoRachunkowSwin.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "ui_OknoRachunkowSwin.h"

#include <QLabel>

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
    const auto wiersz = dane()->biezacy();
    if (!wiersz) return;
    OknoEdytoraSwin* edytor = opisSwin.edytor();
    ModelRachunku& m = *edytor->model();
    g().NowyRekord = false;
    m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
    edytor->findChild<QWidget*>(QStringLiteral("TextRachNr"))->setEnabled(false);
    Klawisze(false);
    // The stored totals and words stand: the steps run by the loading do not overwrite them
    // with a services total made from the empty-herd value.
    m.ustawWczytywanie(true);
    try {
        WczytajRachunekSwin(m, *wiersz);
    } catch (const Blad&) {
        m.ustawWczytywanie(false);
        Klawisze(true);
        bladOperacji(QStringLiteral("Edytowanie rachunku! "));
        return;
    }
    m.ustawWczytywanie(false);
    g().NowyRekord = false;
    Klawisze(true);
    g().InicjujOkno = true;
    PokazModalnie(edytor);
}

}  // namespace tavrel::rozliczenia
