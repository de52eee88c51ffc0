// The bill editor window of a billing with its own form (rabies, vaccination): one bill of
// a contracted vet, completed and corrected before it is saved into the programme's table
// of the year's bills database. One instance per programme for the whole run, shown
// modally and hidden between bills; its boxes keep their texts from one bill to the next
// except what the next opener writes through the model, whose change steps recompute the
// totals. What such an editor does the same way lives here: the issue date, engine class
// and "w/we" proposals, the keyboard rules, the next-bill tick, "&Zapisz", "&Zapamiętaj"
// and "&Anuluj". A programme's editor is a subclass with its own form (.ui) that declares
// its model, bills table, checks and register (OpisEdytoraRachunku), sets up what only its
// form has and then hands over the controls the editors share by name (KontrolkiEdytoraZ).
#pragma once
#include "core/globals.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/okno_rachunkow.h"
#include "programmes/billing/otwarcie_edytora.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavrel::rozliczenia {

// What a programme's bill editor declares.
struct OpisEdytoraRachunku {
    std::function<ModelRachunku*(QObject* rodzic)> model;
    QString tabela;  // the programme's bills table
    const QList<KolumnaZapisu>& (*kolumny)();
    // The refusals of the save before the number (a new bill or a stored one).
    std::optional<Odmowa> (*sprawdz)(const ModelRachunku& m, const sql::Database& rachunki, bool nowy);
    // Whether a new bill is compared with the same work billed before.
    bool taSamaPraca;
    // The register of the saved bills the save reads again.
    std::function<OknoRachunkowZapisanych&()> rejestr;
    // The boxes that cannot take the focus in voivodeship "14": filled by the openers or computed.
    QStringList pomijane;
    // Whether the register reloads on a new bill once it is saved, printed or not (without
    // it only the print reloads it).
    bool rejestrPoNowym = false;
};

// The controls every such editor has under the same objectName.
struct KontrolkiEdytora {
    QLineEdit *TextDniaData, *TextDojazdKm;
    QComboBox *ComboSilnik, *ComboWwe;
    QPushButton *ComDniaData, *ComZapisz, *ComZapamietaj, *ComAnuluj;
    QCheckBox *CheckNast, *CheckDrukuj;
};
template <class Ui>
KontrolkiEdytora KontrolkiEdytoraZ(const Ui& ui) {
    return {ui.TextDniaData, ui.TextDojazdKm, ui.ComboSilnik,   ui.ComboWwe, ui.ComDniaData,
            ui.ComZapisz,    ui.ComZapamietaj, ui.ComAnuluj,    ui.CheckNast, ui.CheckDrukuj};
}

class OknoEdytoraRachunku : public QDialog {
    Q_OBJECT
public:
    ~OknoEdytoraRachunku() override;

    ModelRachunku* model() const { return model_; }
    // The stored row a saved bill was loaded from (its row id), rewritten by the save; none
    // for a drafted bill.
    void ustawWiersz(std::optional<qint64> id) { wiersz_ = id; }
    // What its opener tells the editor before it shows it: how it is opened.
    void przygotujOtwarcie(OtwarcieEdytora o);

    // "&Zapisz": the checks, the write, the print after saving and the next-bill chain.
    void zapisz();
    // "&Zapamiętaj aktualnie ustawione  dane": the defaults row of the constants database.
    void zapamietaj();

protected:
    OknoEdytoraRachunku(OpisEdytoraRachunku opis, QWidget* rodzic);
    // The shared set-up, once the subclass built its form: today as the issue date, the
    // larger engine class, "w", the keyboard rules, the controls bound to the model and the
    // shared buttons.
    void polacz(const KontrolkiEdytora& kontrolki);

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    std::optional<qint64> wiersz_;

private:
    void aktywacja();

    OpisEdytoraRachunku opis;
    ModelRachunku* model_;
    KontrolkiEdytora k{};
    OtwarcieEdytora otwarcie_ = OtwarcieEdytora::Zapisany;
    UstawienieOtwarcia ustawienie_;
};

// A programme's one editor, loaded over the main window when it is not.
template <class Okno>
Okno* JedenEdytor() {
    static QPointer<Okno> okno;
    if (!okno) okno = NoweOkno<Okno>(g().OknoGlowne);
    return okno;
}

// The editor as the saved bills open it (OknoRachunkowZapisanych::edytujBiezacy), told the row
// it loads.
inline EdytorRachunku EdytorZapisanego(OknoEdytoraRachunku* e) {
    return {e, e->model(), [e](OtwarcieEdytora o) { e->przygotujOtwarcie(o); },
            [e](std::optional<qint64> id) { e->ustawWiersz(id); }};
}

}  // namespace tavrel::rozliczenia
