/*
 * Runs the part of a bill editor that does not depend on the programme, steered by the description
 * its subclass passes in. The subclass builds its form and then calls polacz, which has to come
 * before the first showing because the other methods use the controls kept there. The opening mode
 * set by przygotujOtwarcie decides both what aktywacja offers and whether zapisz treats the bill
 * as new.
 */
#include "programmes/billing/OknoEdytoraRachunku.h"

#include "core/tabele.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rachunek_swin.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace tavrel::rozliczenia {

namespace {

QString kodPiw() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }

}  // namespace

// The model is made from the member opis, not from the moved-out parameter, so opis has to stay
// declared before model_.
OknoEdytoraRachunku::OknoEdytoraRachunku(OpisEdytoraRachunku o, QWidget* rodzic)
    : QDialog(rodzic), opis(std::move(o)), model_(opis.model(this)) {}

OknoEdytoraRachunku::~OknoEdytoraRachunku() = default;

void OknoEdytoraRachunku::polacz(const KontrolkiEdytora& kontrolki) {
    k = kontrolki;
    k.TextDniaData->setText(dataTekst(QDate::currentDate()));
    k.ComboSilnik->setEditText(QStringLiteral("powyżej 900 cm3"));
    k.ComboWwe->setEditText(QStringLiteral("w"));
    for (const QString& p : opis.pomijane) Kontrolka<QWidget>(this, p)->installEventFilter(this);
    k.TextDojazdKm->installEventFilter(this);
    ZaznaczPoWejsciu(k.TextDojazdKm);  // typed over as the focus comes in
    // Bound once the form exists; from here the openers reach the boxes through the model.
    PowiazEdytor(this, model_);

    connect(k.ComboSilnik, &QComboBox::activated, this, [this] { PytajOStawkeSilnika(this, *model_, kodPiw()); });
    connect(k.ComboWwe, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(k.ComDniaData, &QPushButton::clicked, this, [this] {
        try {
            WybierzDateEdytora(this, *model_, QStringLiteral("TextDniaData"));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("ComDniaData_Click"));
        }
    });
    PolaczZapis(k.ComZapisz, this, [this] { zapisz(); });
    connect(k.ComZapamietaj, &QPushButton::clicked, this, &OknoEdytoraRachunku::zapamietaj);
    connect(k.ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
}

void OknoEdytoraRachunku::przygotujOtwarcie(OtwarcieEdytora o) {
    otwarcie_ = o;
    ustawienie_.zadaj(UstawiaEdytor(o));
}

void OknoEdytoraRachunku::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.wez()) aktywacja();
}

// The next-bill tick is offered for a stored bill only.
void OknoEdytoraRachunku::aktywacja() {
    // A stored bill gets the tick back as it was last left. For a new one it is unticked as well
    // as hidden, because zapisz reads the box whether it is visible or not.
    if (!NowyRachunek(otwarcie_)) {
        k.CheckNast->show();
        return;
    }
    k.CheckNast->setChecked(false);
    k.CheckNast->hide();
}

bool OknoEdytoraRachunku::eventFilter(QObject* o, QEvent* e) {
    // True means the shared keyboard rules have used the event up, so it does not reach the box.
    if (ZdarzenieEdytora(this, o, e, kodPiw())) return true;
    return QDialog::eventFilter(o, e);
}

void OknoEdytoraRachunku::zapisz() {
    if (!GodzinyDoZapisu(this)) return;
    // The list of columns is passed by address, so kolumny has to return a list that outlives the
    // save.
    const ZapisEdytora z{opis.tabela, &opis.kolumny(),
                         [this](bool nowy) { return opis.sprawdz(*model_, g().BazaRachunek, nowy); }, {}, wiersz_,
                         opis.taSamaPraca, opis.rejestrPoNowym, NowyRachunek(otwarcie_)};
    // After a successful save the bill counts as stored, so pressing the button again does not
    // treat it as new. A refused save leaves the mode as it was.
    if (ZapiszZEdytora(this, *model_, opis.rejestr(), z, k.CheckDrukuj->isChecked(), k.CheckNast->isChecked()))
        otwarcie_ = OtwarcieEdytora::Zapisany;
}

void OknoEdytoraRachunku::zapamietaj() {
    try {
        ZapamietajDomyslneSwin(g().BazaStale, *model_);
    } catch (const Blad&) {
        // A value longer than its column: said, nothing stored.
        BladZapisuEdytora();
    }
}

}  // namespace tavrel::rozliczenia
