/*
 * Runs the bluetongue summaries window on top of OknoZestawienia: the chosen summary decides which
 * filters are shown, and the filters still shown become the conditions of the query. One instance
 * is shared through instancja() and keeps its controls between openings. The constructor sets the
 * lasting defaults, while aktywacja() sets the district and the plan choice again for an opening.
 * The overrides at the end give the base class the filters, the conditions, the chosen option and
 * the texts for its messages.
 */
#include "programmes/bluetongue/summaries/FormZestawienieBTV.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/bluetongue/summaries/zestawienia_btv.h"
#include "ui_FormZestawienieBTV.h"

#include <QPointer>

namespace tavrel::bluetongue {

using namespace zestawienia;

namespace {
// A QPointer turns null by itself when the window is destroyed, so instancja() then builds a new
// one instead of returning a dangling pointer.
QPointer<FormZestawienieBTV>& okno() {
    static QPointer<FormZestawienieBTV> o;
    return o;
}
}  // namespace

FormZestawienieBTV::FormZestawienieBTV(QWidget* rodzic)
    : OknoZestawienia(rodzic, QStringLiteral("BTV")), ui(std::make_unique<Ui::FormZestawienieBTV>()) {
    // Has to come first: the widgets passed to polacz below do not exist before it.
    ui->setupUi(this);
    // The controls are matched by position, and nullptr marks a place this window has no control
    // for. Adding or moving an entry shifts the meaning of those after it.
    polacz({ui->MebOd, ui->MebDo, nullptr, ui->TextNrGospod, ui->ComDatOd, ui->ComDatDo, ui->ComUzMiejscowosc,
            ui->ComDrukuj, ui->ComAnuluj, ui->ComboGatunek, ui->ComboMiejscowosc, ui->ComboPIW, nullptr, nullptr,
            ui->LabIDPIW, nullptr, ui->FrameCzekaj, ui->Frame1});
    // The slots hang on clicked, which setChecked does not emit, so an option checked from code
    // leaves the filters as they are.
    for (QRadioButton* r : {ui->OptIloscStad, ui->OptSzczegolDodWat, ui->OptPlec, ui->OptPopulacja})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(true, true); });
    connect(ui->OptZbiorczy, &QRadioButton::clicked, this, [this] {
        pokaz(true, true);
        ui->OptBadAll->setChecked(true);
    });
    for (QRadioButton* r : {ui->OptWiek, ui->OptWynikBrak, ui->OptPowtSiedzibyStad})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(false, false); });
    // Hides the species and passes nullopt for the rest: locality and herd number stay hidden
    // after "OptWiek" and stay shown after "OptPlec".
    connect(ui->OptHistoriaSiedziba, &QRadioButton::clicked, this, [this] { pokaz(false, std::nullopt); });
    // "Sztuki zagraniczne" leaves the filters as the option before it did.

    // Set up once per run: what an opening does not reset.
    db::Klepsydra klepsydra;
    wypelnijGatunki();
    ui->OptBadAll->setChecked(true);
    ui->TextNrGospod->clear();
    ui->LabIDPIW->setText(kodAktywny());
    // Puts the text in the edit line without selecting a list item. filtry() reads the same text
    // back through currentText().
    ui->ComboMiejscowosc->setEditText(QStringLiteral("wszystkie"));
}

FormZestawienieBTV::~FormZestawienieBTV() = default;

FormZestawienieBTV* FormZestawienieBTV::instancja() {
    if (!okno()) okno() = NoweOkno<FormZestawienieBTV>(g().OknoGlowne);
    return okno();
}

bool FormZestawienieBTV::zaladowany() { return !okno().isNull(); }

// Activation and showing both lead to aktywacja(), which may thus be called more than once for an
// opening; its first line decides whether anything is set.
bool FormZestawienieBTV::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) aktywacja();
    return OknoZestawienia::event(e);
}

void FormZestawienieBTV::showEvent(QShowEvent* e) {
    OknoZestawienia::showEvent(e);
    aktywacja();
}

// Only the activation of an opening sets the district and the plan (a return from the
// date picker does not).
void FormZestawienieBTV::aktywacja() {
    if (!ustawienie_.wez()) return;
    db::Klepsydra klepsydra;
    ustawPowiat();
    // The round, the locality and the herd number are not touched here, so they keep their values
    // from the previous opening.
    ui->OptPozaPlanemAll->setChecked(true);
}

// For each argument true shows, false hides and nullopt leaves the group as it is. Hiding does not
// clear a control, so its text returns when it is shown again.
void FormZestawienieBTV::pokaz(std::optional<bool> gatunek, std::optional<bool> miejsceIStado) {
    if (gatunek) {
        ui->ComboGatunek->setVisible(*gatunek);
        ui->LabGatunek->setVisible(*gatunek);
    }
    if (!miejsceIStado) return;
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(ui->ComboMiejscowosc), static_cast<QWidget*>(ui->ComUzMiejscowosc),
                       static_cast<QWidget*>(ui->LabMiejscowosc), static_cast<QWidget*>(ui->TextNrGospod),
                       static_cast<QWidget*>(ui->LabNrGospod)})
        w->setVisible(*miejsceIStado);
}

Filtry FormZestawienieBTV::filtry() const {
    Filtry f;
    f.powiat = ui->LabIDPIW->text();
    f.kodAktywny = kodAktywny();
    // A hidden filter keeps its default in Filtry, so text left in it does not narrow the summary.
    // isHidden() tells whether the control itself was hidden, whereas isVisible() would also be
    // false while the window is not shown.
    if (!ui->ComboGatunek->isHidden()) f.gatunek = ui->ComboGatunek->currentText();
    if (!ui->ComboMiejscowosc->isHidden()) f.miejscowosc = ui->ComboMiejscowosc->currentText();
    if (!ui->TextNrGospod->isHidden()) f.nrGospod = ui->TextNrGospod->text();
    return f;
}

Warunki FormZestawienieBTV::warunki() const {
    FiltrySwin fs;
    fs.f = filtry();
    fs.slowaRund = &SlowaRundBTV();
    // With OptBad2 checked the round becomes "2"; with none of the three checked it keeps its
    // default. The plan below works the same way when neither of its two buttons is checked.
    const std::pair<QRadioButton*, const char*> rundy[] = {{ui->OptBad1, "1"}, {ui->OptBad2, "2"}, {ui->OptBad3, "3"}};
    for (const auto& [r, kod] : rundy)
        if (r->isChecked()) fs.runda = QString::fromLatin1(kod);
    if (ui->OptPozaPlanemTak->isChecked()) fs.plan = FiltrySwin::Plan::Zgodne;
    else if (ui->OptPozaPlanemNie->isChecked()) fs.plan = FiltrySwin::Plan::Poza;
    return ZbudujWarunkiSwin(fs);
}

// The option is identified by the object name of its button, so renaming a button in the form
// changes the result. It is empty when nothing in Frame2 is checked.
QString FormZestawienieBTV::opcja() const {
    for (QRadioButton* r : ui->Frame2->findChildren<QRadioButton*>())
        if (r->isChecked()) return r->objectName();
    return {};
}

const QList<Opcja>& FormZestawienieBTV::opcje() const { return OpcjeZestawieniaBTV(); }

// The texts the counts' warning names.
bool FormZestawienieBTV::przedDrukiem(Zadanie& z) {
    // These are taken straight from the controls, even from hidden ones, unlike the values in
    // filtry().
    z.tekstPowiatu = ui->ComboPIW->currentText();
    z.tekstMiejscowosci = ui->ComboMiejscowosc->currentText();
    z.tekstGatunku = ui->ComboGatunek->currentText();
    return true;
}

}  // namespace tavrel::bluetongue
