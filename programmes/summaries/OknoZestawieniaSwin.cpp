/*
 * Fits one form to a pig programme's settings and turns its controls into the conditions and texts
 * a report runs with. The constructor adapts and wires the form and loads it once;
 * pierwszaAktywacja later resets part of it when an opening asks for that. A report option decides
 * which filters are shown, and filtry takes a hidden one as not set, so visibility is part of the
 * query and not mere looks. The base window gets the result through the overrides: opcja names the
 * report, warunki builds its conditions and przedDrukiem fills in the task.
 */
#include "programmes/summaries/OknoZestawieniaSwin.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "programmes/common/siedziba_fermowa.h"
#include "ui_OknoZestawieniaSwin.h"

namespace tavrel::zestawienia {

namespace {
const QString Wszystkie = QStringLiteral("wszystkie");
}  // namespace

// The base is initialised before the members, so u.prefiks is read before u is moved into ust.
// From there on only ust holds the settings.
OknoZestawieniaSwin::OknoZestawieniaSwin(QWidget* rodzic, UstawieniaOknaSwin u)
    : OknoZestawienia(rodzic, u.prefiks), ust(std::move(u)), ui(std::make_unique<Ui::OknoZestawieniaSwin>()) {
    ui->setupUi(this);
    setObjectName(ust.nazwa);
    ui->LabTytul->setText(ust.naglowek);
    // Options are found by object name; a name the form does not have is passed over.
    for (const QString& n : ust.ukryteOpcje)
        if (auto* r = findChild<QRadioButton*>(n)) r->hide();
    for (const auto& [n, podpis] : ust.podpisy)
        if (auto* r = findChild<QRadioButton*>(n)) r->setText(podpis);
    ui->FrameProbkobranie->setVisible(ust.rundy);
    // The controls go by position, so their order must match what the base takes; two swapped
    // controls of the same type would still compile.
    polacz({ui->MebOd, ui->MebDo, ui->TextKodPIW, ui->TextNrGospod, ui->ComDatOd, ui->ComDatDo, ui->ComUzMiejscowosc,
            ui->ComDrukuj, ui->ComAnuluj, ui->ComboGatunek, ui->ComboMiejscowosc, ui->ComboPIW, ui->ComboRokAllOd,
            ui->ComboRokAllDo, ui->LabIDPIW, ui->LabelNazPowiat, ui->FrameCzekaj, ui->Frame1});
    // The "wszystkie" entry has to come first in these lists, because pierwszaAktywacja resets
    // them by choosing index 0.
    ui->ComboRodzaj->addItem(Wszystkie);
    ui->ComboRodzaj->addItems(wspolne::RodzajeStadaSwin());
    ui->ComboStatus->addItem(Wszystkie);
    ui->ComboStatus->addItems(wspolne::StatusyStadaSwin());
    ui->ComboPlatne->addItems({Wszystkie, QStringLiteral("płatne"), QStringLiteral("niepłatne")});
    // Numbers are padded to two characters, so round 7 is listed, and later read by filtrySwin, as
    // " 7" with its leading space.
    ui->ComboBadanieNrX->addItem(QStringLiteral(" "));
    for (int i = 1; i <= 9; ++i) ui->ComboBadanieNrX->addItem(QStringLiteral(" %1").arg(i));
    ui->ComboBadanieNrX->addItem(QStringLiteral("10"));
    // The activated signal comes only from the user's choice, so resetting the lists in code does
    // not move the focus.
    for (QComboBox* c : {ui->ComboRodzaj, ui->ComboStatus, ui->ComboPlatne})
        connect(c, &QComboBox::activated, this, [this] { ui->ComDrukuj->setFocus(); });

    for (QRadioButton* r : {ui->OptIloscStad, ui->OptSzczegolDodWat, ui->OptPlec, ui->OptStatus, ui->OptPopulacja,
                            ui->OptLiczbaStad})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(true, true); });
    // The collective report covers the rounds together, so a round picked earlier is dropped. The
    // number list is hidden explicitly because OptBadAll may already be checked, and then no
    // toggled signal would hide it.
    connect(ui->OptZbiorczy, &QRadioButton::clicked, this, [this] {
        pokaz(true, true);
        ui->OptBadAll->setChecked(true);
        ui->ComboBadanieNrX->hide();
    });
    for (QRadioButton* r : {ui->OptWiek, ui->OptWiekZw, ui->OptWynikBrak, ui->OptPowtSiedzibyStad})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(false, false); });
    // Only the species filter is hidden; the locality and herd number stay as the option before
    // left them.
    for (QRadioButton* r : {ui->OptStatusSiedziba, ui->OptHistoriaSiedziba, ui->OptHistoriaSiedzibaAll})
        connect(r, &QRadioButton::clicked, this, [this] { pokaz(false, std::nullopt); });
    // The other options leave the filters as the option before them did.
    for (QRadioButton* r : ui->FrameProbkobranie->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this] { ui->ComboBadanieNrX->setVisible(ui->OptBadM->isChecked()); });
    ladowanie();
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
OknoZestawieniaSwin::~OknoZestawieniaSwin() = default;

// Runs only from the constructor, so the extra status for codes beginning with "12" is added once;
// in pierwszaAktywacja it would be added again at each reset.
void OknoZestawieniaSwin::ladowanie() {
    db::Klepsydra klepsydra;
    ui->ComboGatunek->setEditText(ust.gatunek);
    ui->CheckNaUzdr->setChecked(false);
    ui->OptBadAll->setChecked(true);
    ui->ComboBadanieNrX->hide();
    ui->TextNrGospod->clear();
    ustawPowiat();
    ui->ComboMiejscowosc->setEditText(Wszystkie);
    if (kodAktywny().startsWith(QLatin1String("12"))) ui->ComboStatus->addItem(QStringLiteral("stado zakażone - szczepione"));
}

bool OknoZestawieniaSwin::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return OknoZestawienia::event(e);
}

void OknoZestawieniaSwin::showEvent(QShowEvent* e) {
    OknoZestawienia::showEvent(e);
    pierwszaAktywacja();
}

void OknoZestawieniaSwin::pierwszaAktywacja() {
    if (!ustawienie_.wez()) return;
    db::Klepsydra klepsydra;
    ustawPowiat();
    for (QComboBox* c : {ui->ComboRodzaj, ui->ComboStatus, ui->ComboPlatne}) c->setCurrentIndex(0);
    wypelnijLata();
    const int rok = dataRobocza().year();
    ui->ComboRok->clear();
    // With a working year of 2024 the list runs from 2024 down to 2008, 17 entries, and the text
    // is then set to 2023.
    for (int r = rok; r >= 2008; --r) ui->ComboRok->addItem(QString::number(r));
    ui->ComboRok->setEditText(QString::number(rok - 1));
    const bool uzdrawiajace = kodAktywny().startsWith(QLatin1String("30"));
    ui->OptBadU1->setVisible(uzdrawiajace);
    ui->OptBadU2->setVisible(uzdrawiajace);
}

void OknoZestawieniaSwin::pokaz(bool gatunek, std::optional<bool> miejsceIStado) {
    ui->ComboGatunek->setVisible(gatunek);
    ui->LabGatunek->setVisible(gatunek);
    // Without a value the locality and herd-number controls keep their present state.
    if (!miejsceIStado) return;
    for (QWidget* w : {static_cast<QWidget*>(ui->ComboMiejscowosc), static_cast<QWidget*>(ui->ComUzMiejscowosc),
                       static_cast<QWidget*>(ui->LabMiejscowosc), static_cast<QWidget*>(ui->TextNrGospod),
                       static_cast<QWidget*>(ui->LabNrGospod)})
        w->setVisible(*miejsceIStado);
}

Filtry OknoZestawieniaSwin::filtry() const {
    Filtry f;
    f.powiat = ui->LabIDPIW->text();
    f.kodAktywny = kodAktywny();
    f.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    // isHidden tells whether the control itself was hidden; isVisible would also be false whenever
    // the whole window is not on screen, and the filters would be lost.
    if (!ui->ComboGatunek->isHidden()) f.gatunek = ui->ComboGatunek->currentText();
    if (!ui->ComboMiejscowosc->isHidden()) f.miejscowosc = ui->ComboMiejscowosc->currentText();
    if (!ui->TextNrGospod->isHidden()) f.nrGospod = ui->TextNrGospod->text();
    return f;
}

FiltrySwin OknoZestawieniaSwin::filtrySwin() const {
    FiltrySwin fs;
    fs.f = filtry();
    // A programme without rounds has its round frame hidden: no round condition.
    if (ust.rundy) {
        const std::pair<QRadioButton*, const char*> rundy[] = {{ui->OptBad1, "1"}, {ui->OptBad2, "2"},   {ui->OptBad3, "3"},
                                                               {ui->OptBadM, "M"}, {ui->OptBadU1, "U1"}, {ui->OptBadU2, "U2"}};
        // With OptBadAll checked no button of the table matches and runda stays unset; with
        // OptBadU1 checked it becomes "U1".
        for (const auto& [r, kod] : rundy)
            if (r->isChecked()) {
                fs.runda = QString::fromLatin1(kod);
                break;
            }
        if (!ui->ComboBadanieNrX->isHidden()) fs.nrMonitoringu = ui->ComboBadanieNrX->currentText();
    }
    // These texts are passed as shown, "wszystkie" included; ZbudujWarunkiSwin has to deal with
    // it.
    fs.rodzaj = ui->ComboRodzaj->currentText();
    fs.status = ui->ComboStatus->currentText();
    fs.platne = ui->ComboPlatne->currentText();
    return fs;
}

Warunki OknoZestawieniaSwin::warunki() const { return ZbudujWarunkiSwin(filtrySwin()); }

// The object name is the key of the report: it must equal the nazwa of an Opcja, such as
// "OptZbiorczy", so renaming a button in the form breaks the link.
QString OknoZestawieniaSwin::opcja() const {
    for (QRadioButton* r : ui->Frame2->findChildren<QRadioButton*>())
        if (r->isChecked()) return r->objectName();
    return {};
}

// The settings must carry a function here, and the list it refers to must outlive the call.
const QList<Opcja>& OknoZestawieniaSwin::opcje() const { return ust.opcje(); }

// The texts are taken whether or not their controls are hidden, unlike the filters in filtry.
bool OknoZestawieniaSwin::przedDrukiem(Zadanie& z) {
    z.rokTekst = ui->ComboRok->currentText();
    z.swinie = filtrySwin();
    z.tekstPowiatu = ui->ComboPIW->currentText();
    z.tekstMiejscowosci = ui->ComboMiejscowosc->currentText();
    z.tekstGatunku = ui->ComboGatunek->currentText();
    return true;
}

void OknoZestawieniaSwin::poOdmowie(PowodOdmowy o) {
    // Only a refusal by the option's own check moves the focus, and only for the two options named
    // here.
    if (o == PowodOdmowy::Warunek && (ui->OptStatus->isChecked() || ui->OptZawieszone->isChecked())) ui->ComboStatus->setFocus();
}

}  // namespace tavrel::zestawienia
