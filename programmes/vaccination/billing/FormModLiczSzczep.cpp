/*
 * Settles the month's vaccinations: it works out the amounts, lists them by locality and order,
 * and drafts bills or prints summaries from them. Opening the window runs inicjuj, which must
 * compute amounts and localities before the list is filtered. The two combo boxes then decide what
 * the list shows, and the locality also narrows the bills' rows and the printouts. Bills are
 * written into the shared editor's model and the editor is opened modally over the window. Two
 * frames, one for drafting and one for printing, are opened and closed by the same toggle, which
 * the actions inside them call again to close them.
 */
#include "programmes/vaccination/billing/FormModLiczSzczep.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/lista_rozliczenia.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/vaccination/billing/FormModLiczSzczepL123.h"
#include "programmes/vaccination/billing/rachunek_szczep.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"
#include "programmes/vaccination/billing/warunki_szczep.h"
#include "ui_FormModLiczSzczep.h"

#include <QPointer>
#include <QTableView>

namespace tavrel::rozliczenia::szczep {

namespace {

const QString Drukowanie = QStringLiteral("DRUKOWANIE");

// Each pair is a heading and the field it shows. The headings are read as UTF-8 because of their
// Polish letters; the field names are plain ASCII, so Latin-1 is enough.
QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
    static const char* const k[][2] = {
        {"Nr siedziby stada", "NRGOSPOD"},
        {"Właściciel", "Wlasciciel"},
        {"Miejscowość", "MIEJSCOWOSCPOBR"},
        {"Nr posesji", "NrPosesja"},
        {"Data szczepienia", "DataPobr"},
        {"Szczepienie po próbkobraniu nr", "NaUzdrowieniu"},
        {"Ilość", "OgolemS"},
        {"Lekarz", "Lekarz"},
        {"Kwota", "RazemS"},
        {"Razem [PLN]", "Razem"},
    };
    QList<wspolne::ZrodloDanych::Kolumna> l;
    for (const auto& c : k) l.append({QString::fromUtf8(c[0]), QString::fromLatin1(c[1])});
    return l;
}

}  // namespace

FormModLiczSzczep::FormModLiczSzczep(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSzczep>()) {
    ui->setupUi(this);
    dane_ = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki(), this);
    dane_->ustawSiatke(ui->DBGridPlan);
    ui->ComboSortuj->addItems(KolejnosciListy());
    // The frames start hidden, since przelacz decides between opening and closing by their
    // visibility.
    for (QGroupBox* r : {ui->FrameDruk, ui->FrameSpr2}) r->hide();

    connect(ui->ComFaktura, &QPushButton::clicked, this, [this] { przelacz(ui->ComFaktura, ui->FrameSpr2); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] { przelacz(ui->ComDrukuj, ui->FrameDruk); });
    // The activated signal comes only from the user's choice. Filling the combo boxes in code does
    // not raise it, which is why inicjuj filters the list itself.
    connect(ui->ComboMiejs, &QComboBox::activated, this, [this] { FiltrujMiejscowosc(); });
    connect(ui->ComboSortuj, &QComboBox::activated, this, [this] { FiltrujMiejscowosc(); });
    connect(ui->Com2Faktury, &QPushButton::clicked, this, &FormModLiczSzczep::rachunkiZapisane);
    // The three buttons share one slot, and the button passed along tells utworzRachunek which
    // bill to draft.
    for (QPushButton* b : {ui->Com2Rachunek, ui->Com2Miejs, ui->Com2Dojazd})
        connect(b, &QPushButton::clicked, this, [this, b] { utworzRachunek(b); });
    connect(ui->ComDrIloscPr, &QPushButton::clicked, this, [this] { drukujZestawienie(false); });
    connect(ui->ComDrRozlicz, &QPushButton::clicked, this, [this] { drukujZestawienie(true); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormModLiczSzczep::zamknij);
}

// Stands here because the Ui class is complete in this file, as deleting it through the unique_ptr
// requires.
FormModLiczSzczep::~FormModLiczSzczep() = default;

FormModLiczSzczep* FormModLiczSzczep::instancja() { return JednoOkno<FormModLiczSzczep>(); }

void FormModLiczSzczep::ustawOpis(const QString& opis) { ui->LabOpis->setText(opis); }

void FormModLiczSzczep::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Being shown is not enough to rebuild the list: the set-up runs only when the opening asked
    // for it.
    if (ustawienie_.wez()) inicjuj();
}

// The order matters: the amounts are computed first, then the localities are prepared, then the
// combo box is filled from them, and last the list is filtered by what the combo box says.
void FormModLiczSzczep::inicjuj() {
    const sql::Database& robot = g().BazaRobot;
    try {
        // The rate window has refused a rate that is no number before this window opens.
        if (const auto s = Stawka::z(WarunkiRozliczeniaSzczep().stawka)) LiczKwoty(robot, *s);
    } catch (const Blad&) {
        // A failure here is reported and the set-up goes on, so the window still opens with its
        // list.
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    SztucznyRuch(robot, db::TabelaWyliczen);
    PrzygotujMiejscowosci(robot);
    SztucznyRuch(robot, QStringLiteral("MiejscowoscTMP"));
    // The combo box is rebuilt only when there are localities to offer; with none its entries stay
    // as they were. The entry for all localities goes in first.
    if (robot.scalar(QStringLiteral("SELECT count(*) FROM MiejscowoscTMP")).toLongLong() > 0) {
        ui->ComboMiejs->clear();
        ui->ComboMiejs->addItem(WszystkieMiejscowosci);
        WypelnijCombo(ui->ComboMiejs, robot, QStringLiteral("MiejscowoscTMP"), QStringLiteral("MIEJSCOWOSCPOBR"), QString(),
                      QString(), WszystkieMiejscowosci);
    }
    ui->ComboMiejs->setCurrentText(WszystkieMiejscowosci);
    // Needed after the text is set from code, which raises no activated signal.
    FiltrujMiejscowosc();
    // The travel bill is offered to this one code only; elsewhere its button is hidden, not just
    // disabled.
    ui->Com2Dojazd->setVisible(db::OkresRoboczy().kodPiw == QLatin1String("0611"));
    ui->Com2Miejs->setVisible(true);
}

// The second argument is ignored here; just the three main buttons are switched.
void FormModLiczSzczep::Klawisze(bool wlaczone, bool) {
    for (QPushButton* b : {ui->ComZamk, ui->ComDrukuj, ui->ComFaktura}) b->setEnabled(wlaczone);
}

// A visible frame is closed and the main buttons are enabled again, whichever frame it was. A
// hidden one is opened, and the printing frame first needs rows in the list.
void FormModLiczSzczep::przelacz(QAbstractButton* przycisk, QGroupBox* ramka) {
    if (ramka->isVisible()) {
        ramka->hide();
        Klawisze(true);
        return;
    }
    if (przycisk == ui->ComDrukuj) {
        if (dane_->pusty()) {
            PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), Drukowanie);
            return;
        }
        ramka->show();
        Klawisze(false);
        // Klawisze(false) has just disabled this button as well. It is enabled again because a
        // second click on it is the way to close the frame without printing.
        przycisk->setEnabled(true);
        return;
    }
    // The drafting frame leaves the window's buttons as they are.
    ramka->show();
}

// Reads both combo boxes each time, so a change in one keeps the choice made in the other.
void FormModLiczSzczep::FiltrujMiejscowosc() {
    PokazMiejscowosc(*dane_, ui->ComboMiejs->currentText(), Sortuj(ui->ComboSortuj->currentText()));
}

void FormModLiczSzczep::rachunkiZapisane() {
    OtworzOknoZNazwy(
        {QStringLiteral("FormModLiczSzczepFaktura"), QStringLiteral("SELECT * FROM RachunekSzczep ORDER BY RachNr DESC")});
    // The button sits in the open drafting frame, so this toggle closes it.
    przelacz(ui->ComFaktura, ui->FrameSpr2);
}

QString FormModLiczSzczep::ZnajdzDaty(const QString& kolumna) const {
    // The qualified name reaches the namespace's function; the bare name would find this method
    // itself.
    return rozliczenia::ZnajdzDaty(wierszeMiejscowosci(), kolumna);
}

QList<sql::Row> FormModLiczSzczep::wierszeMiejscowosci() const {
    // The locality goes in as a value: any name, an apostrophe included, selects its rows.
    return WierszeMiejscowosci(ui->ComboMiejs->currentText());
}

void FormModLiczSzczep::utworzRachunek(QPushButton* przycisk) {
    // Every bill names the vet of the current row, so an empty list gives none.
    const auto wiersz = dane_->biezacy();
    if (!wiersz) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), Drukowanie);
        return;
    }
    const QString miejscowosc = ui->ComboMiejs->currentText();
    // A locality bill sums up one place, so the entry for all localities cannot serve. The
    // drafting frame is closed to let the user reach the combo box.
    if (przycisk == ui->Com2Miejs && miejscowosc == WszystkieMiejscowosci) {
        PokazInfo(QStringLiteral("Wybierz miejscowość!"), QStringLiteral("INFORMACJA"));
        przelacz(ui->ComFaktura, ui->FrameSpr2);
        return;
    }
    FormModLiczSzczepL123* edytor = FormModLiczSzczepL123::instancja();
    // The draft is written straight into the editor's own model, so there is nothing to copy over
    // before the editor is shown.
    ModelRachunku& m = *edytor->model();
    try {
        DaneRachunkuSzczep d;
        d.robocza = g().DataRobocza;
        d.dzis = QDate::currentDate();
        // Ordering by the key makes the choice steady: if several settings rows exist, the one
        // with the lowest key is used.
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek ORDER BY ") + g().BazaStale.id());
        d.numer = NastepnyNumerRachunku(g().BazaRachunek, TabelaRachunkowSzczep);
        // Read before the filling starts, so the bill follows the choice left in the editor from
        // the previous one.
        d.pozostawGodzine = m.zaznaczone(QStringLiteral("CheckG"));
        d.stawka = WarunkiRozliczeniaSzczep().stawka;
        // The herd-seat bill takes the current row alone, the locality bill adds the rows of the
        // chosen locality, and the remaining button, the travel bill, needs just the vet's name
        // from the current row.
        if (przycisk == ui->Com2Rachunek) WypelnijRachunekSiedzibaSzczep(m, *wiersz, d);
        else if (przycisk == ui->Com2Miejs) WypelnijRachunekMiejsSzczep(m, miejscowosc, *wiersz, wierszeMiejscowosci(), d);
        else WypelnijRachunekDojazdSzczep(m, wiersz->text(QStringLiteral("Lekarz")), d);
    } catch (const Blad&) {
        // The editor is not opened after a failure and the drafting frame stays up, so another
        // bill can be tried at once.
        PokazBladSzkicuRachunku();
        return;
    }
    Kontrolka<QWidget>(edytor, QStringLiteral("TextRachNr"))->setEnabled(true);
    edytor->ustawWiersz(std::nullopt);
    // Closed before the editor opens, because the modal call below comes last and the window
    // should be back in its plain state by then.
    przelacz(ui->ComFaktura, ui->FrameSpr2);
    // Only a herd-seat bill runs the editor's set-up of a new bill.
    edytor->przygotujOtwarcie(przycisk == ui->Com2Rachunek ? OtwarcieEdytora::Nowy : OtwarcieEdytora::NowyWypelniony);
    PokazModalnie(edytor);
}

void FormModLiczSzczep::zamknij() {
    // The list is released before hiding. The window itself is kept, and the next set-up fills the
    // list again.
    ZwolnijListe(*dane_);
    hide();
}

// One routine prints both summaries: true gives the settlement with its amounts, false the count
// of vaccinations, which also needs its headings written first. Title, narrowing and launch are
// common to both.
void FormModLiczSzczep::drukujZestawienie(bool rozliczenie) {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), Drukowanie);
    } else {
        try {
            const WarunkiSzczep stawki = WarunkiRozliczeniaSzczep();
            report::Report r;
            SztucznyRuch(g().BazaRobot, db::TabelaWyliczen);
            if (rozliczenie) {
                r.templateName = QStringLiteral("WyliczeniowySGrSzczep");
                r.title = QStringLiteral("ROZLICZENIE ILOŚCI SZCZEPIEŃ, OKRES OD ");
            } else {
                WpiszNaglowki(QStringLiteral("szczep."), {}, {}, {}, {}, {}, {}, {});
                SztucznyRuch(g().BazaRobot, QStringLiteral("OGOLNE"));
                SztucznyRuch(g().BazaRobot, db::TabelaWyliczen);
                r.templateName = QStringLiteral("RozliczIloscAuj");
                r.title = QStringLiteral("ILOŚĆ SZCZEPIEŃ W RAMACH REALIZACJI PROGRAMU ZWALCZANIA CHOROBY AUJESZKYEGO, "
                                         "OKRES OD ");
            }
            // Both titles end in "OKRES OD " with a space, so the dates join directly: od, then "
            // DO ", then do_.
            r.title += stawki.od + QStringLiteral(" DO ") + stawki.do_;
            // The printout follows the locality chosen on screen, so it covers the same place as
            // the list.
            ZawezZestawienie(r, ui->ComboMiejs->currentText(), *dane_, stawki.lekarz);
            wspolne::UruchomRaport(r, this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Drukowanie"));
        }
    }
    // Reached after printing, after an empty list and after a failure alike, so the frame closes
    // and the main buttons are enabled again each time.
    przelacz(ui->ComDrukuj, ui->FrameDruk);
}

}  // namespace tavrel::rozliczenia::szczep
