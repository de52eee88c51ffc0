/*
 * Turns the tiered herd visits of a period into bills and printouts. A requested showing runs
 * inicjuj, which prices the rows, binds the grid and resets the controls; the buttons then work on
 * the current row of dane_ or on the locality chosen in the combo box. Bills go either into the
 * window's own frame, through ramka_, or into the modal bill editor, through its model. The rates,
 * district and period come from kontekst, so ustawKontekst has to be called before the showing
 * that sets the window up.
 */
#include "programmes/billing/FormModLiczSGr.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "db/tabele.h"
#include "platform/errors.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/billing/FormWystawil.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/lista_rozliczenia.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/wydruk_rachunku.h"
#include "programmes/billing/wypelnij_edytor.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormModLiczSGr.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QPointer>

namespace tavrel::rozliczenia {

namespace {

// The list follows the table's description, so a column added there reaches the grid without a
// change here.
QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatkiSGr() {
    QList<wspolne::ZrodloDanych::Kolumna> k;
    // Every column of the table, under its field's declared heading.
    for (const auto& c : db::tabela(db::tabeleRobot(), db::TabelaWyliczen).columns) k.append({QString(), c.name});
    return k;
}

}  // namespace

// The controls exist only after setupUi, which is why the data source is tied to its grid, and the
// frame to its group box, in the body and not in the initializer list. Both helper objects get
// this window as their parent.
FormModLiczSGr::FormModLiczSGr(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSGr>()), ramka_(new RamkaRachunku(this)) {
    ui->setupUi(this);
    dane_ = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatkiSGr(), this);
    dane_->ustawSiatke(ui->DBGridPlan);
    PowiazRamke(ui->FramePrzedDr, ramka_);

    connect(ui->ComFaktura, &QPushButton::clicked, this, [this] { przelacz(ui->ComFaktura, ui->FrameSpr2); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] { przelacz(ui->ComDrukuj, ui->FrameDruk); });
    connect(ui->ComRachunek, &QPushButton::clicked, this, [this] { przelacz(ui->ComRachunek, ui->FrameSpr); });
    // activated is emitted for a choice made by the user, not for changes made by code, so
    // refilling the list in inicjuj does not run the filter.
    connect(ui->ComboMiejs, &QComboBox::activated, this, [this] { filtr(); });
    connect(ui->Com2Faktury, &QPushButton::clicked, this, &FormModLiczSGr::rachunkiZapisane);
    // One handler serves the three buttons; the captured pointer tells edytorRachunku which kind
    // of bill was asked for.
    for (QPushButton* b : {ui->Com2Rachunek, ui->Com2Miejs, ui->Com2Dojazd})
        connect(b, &QPushButton::clicked, this, [this, b] { edytorRachunku(b); });
    connect(ui->ComL1, &QPushButton::clicked, this, [this] { rachunekStado(QStringLiteral("L1"), QStringLiteral("RACHUNEK L1/1")); });
    connect(ui->ComL2L3, &QPushButton::clicked, this,
            [this] { rachunekStado(QStringLiteral("L2L3"), QStringLiteral("RACHUNEK L2L3/1")); });
    // This caption ends with a colon and a space because rachunekMiejs appends the locality's name
    // to it.
    connect(ui->ComMiejsL1, &QPushButton::clicked, this,
            [this] { rachunekMiejs(QStringLiteral("MiejsL1"), QStringLiteral("RACHUNEK - gruźlica dla miejscowości: ")); });
    connect(ui->ComMiejsL2L3, &QPushButton::clicked, this,
            [this] { rachunekMiejs(QStringLiteral("MiejsL2L3"), QStringLiteral("RACHUNEK - serologia dla miejscowości: ")); });
    connect(ui->ComLDojazdL1, &QPushButton::clicked, this,
            [this] { rachunekDojazd(QStringLiteral("L1D"), QStringLiteral("RACHUNEK L1/2")); });
    connect(ui->ComLDojazdL2L3, &QPushButton::clicked, this,
            [this] { rachunekDojazd(QStringLiteral("L2L3D"), QStringLiteral("RACHUNEK L2L3/2")); });
    connect(ui->ComWystawil, &QPushButton::clicked, this, [this] { FormWystawil::pokaz(this); });
    // Undoes what pokazRamke did: the frame goes and the four main buttons it had locked, the
    // closing one among them, work again.
    connect(ui->ComAnuluj, &QPushButton::clicked, this, [this] {
        ui->FramePrzedDr->hide();
        Klawisze(true);
    });
    PolaczZapis(ui->ComZapisz, this, [this] { DrukujRachunekRamki(*ramka_, OpisWydrukuSGr(), this); });
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, [this] { ZapamietajRamke(*ramka_); });
    connect(ui->ComDrIloscPr, &QPushButton::clicked, this, [this] { drukujZestawienie(false); });
    connect(ui->ComDrRozlicz, &QPushButton::clicked, this, [this] { drukujZestawienie(true); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &QDialog::hide);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header has
// only a forward declaration.
FormModLiczSGr::~FormModLiczSGr() = default;

FormModLiczSGr* FormModLiczSGr::instancja() { return JednoOkno<FormModLiczSGr>(); }

void FormModLiczSGr::ustawOpis(const QString& opis) { ui->LabOpis->setText(opis); }

// Qt also sends a show event when a minimized window is restored. Taking the request from
// ustawienie_ keeps such a showing from resetting the user's filter and options.
void FormModLiczSGr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.wez()) inicjuj();
}

// The amounts are computed before the grid is bound, so the grid reads rows already tiered. The
// two database steps catch their errors separately: after a failure in either one the user gets a
// message and the rest of the set-up still runs, leaving the frames closed and the buttons
// enabled.
void FormModLiczSGr::inicjuj() {
    const sql::Database& robot = g().BazaRobot;
    try {
        LiczKwotyStad(robot, kontekst.stawki, kontekst.kodPiw);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    // The list starts from this settlement's localities only, never from the last one's.
    WypelnijMiejscowosci(ui->ComboMiejs);
    try {
        dane_->powiaz(robot, db::TabelaWyliczen, {}, {}, robot.id());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    // The window is one reused instance, so a frame may still be open, and the buttons locked,
    // from an earlier showing.
    ZamknijRamkiRozliczenia({ui->FramePrzedDr, ui->FrameSpr, ui->FrameSpr2, ui->FrameDruk});
    Klawisze(true);
    ui->CheckNrGosp->setChecked(true);
    ui->CheckAmpBoviAvi->setChecked(true);
    ui->CheckD->setChecked(false);
    ui->CheckG->setChecked(false);
    // The travel and locality bills of the editor are offered in districts beginning with "30" and
    // in "0611" alone: "3021" shows both buttons, "0612" hides both.
    const bool dojazd = kontekst.kodPiw.left(2) == QLatin1String("30") || kontekst.kodPiw == QLatin1String("0611");
    ui->Com2Dojazd->setVisible(dojazd);
    ui->Com2Miejs->setVisible(dojazd);
}

void FormModLiczSGr::Klawisze(bool wlaczone, bool) {
    for (QPushButton* b : {ui->ComZamk, ui->ComDrukuj, ui->ComRachunek, ui->ComFaktura}) b->setEnabled(wlaczone);
}

// Runs when a main button is clicked and again after an action chosen inside its frame, so both
// ends of the exchange go through one place. The helper is told whether the list is empty, and
// gets Klawisze as a callback to lock or release the main buttons. A region message is passed for
// the bill frame only; the other two get an empty text.
void FormModLiczSGr::przelacz(QAbstractButton* przycisk, QGroupBox* ramka) {
    PrzelaczRamke(przycisk, ramka, dane_->pusty(),
                  przycisk == ui->ComRachunek ? KomunikatRamkiRegionu(kontekst.kodPiw, QStringLiteral("Rachunek L1-L2-L3"), true)
                                              : QString(),
                  [this](bool w) { Klawisze(w); });
}

void FormModLiczSGr::filtr() { PokazMiejscowosc(*dane_, ui->ComboMiejs->currentText(), g().BazaRobot.id()); }

// The query given with the window's name supplies the list of saved bills, highest number first,
// before the frame is switched back.
void FormModLiczSGr::rachunkiZapisane() {
    OtworzOknoZNazwy({QStringLiteral("FormModLiczSGrFaktura"), QStringLiteral("SELECT * FROM Rachunek ORDER BY RachNr DESC")});
    przelacz(ui->ComFaktura, ui->FrameSpr2);
}

// Fills the shared editor's model first and shows the editor last. The number box is enabled at
// the start because the same editor instance serves all openings and may keep its state from an
// earlier one.
void FormModLiczSGr::edytorRachunku(QAbstractButton* przycisk) {
    FormModLiczSGrL123* edytor = FormModLiczSGrL123::instancja();
    ModelRachunku& m = *edytor->model();
    Kontrolka<QWidget>(edytor, QStringLiteral("TextRachNr"))->setEnabled(true);
    const QString miejscowosc = ui->ComboMiejs->currentText();
    // Only the locality bill needs a single locality. The other two start from the current row and
    // work with all localities listed too.
    if (przycisk == ui->Com2Miejs && miejscowosc == WszystkieMiejscowosci) {
        PokazInfo(QStringLiteral("Wybierz miejscowość!"), QStringLiteral("INFORMACJA"));
        przelacz(ui->ComFaktura, ui->FrameSpr2);
        return;
    }
    try {
        const auto wiersz = dane_->biezacy();
        // With no current row the method ends without a message, and the button's frame is not
        // switched.
        if (!wiersz) return;
        DaneWypelnienia d;
        d.robocza = g().DataRobocza;
        d.dzis = QDate::currentDate();
        d.kodPiw = kontekst.kodPiw;
        // The settings are the first row by id of the Rachunek table in BazaStale; the bills
        // themselves are in the table of the same name in BazaRachunek. The fixed order keeps the
        // choice of row stable.
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek ORDER BY ") + g().BazaStale.id());
        // This number is a proposal: nothing reserves it, and the editor checks it again when the
        // bill is saved.
        d.numer = NastepnyNumerRachunku(g().BazaRachunek);
        d.nrGosp = ui->CheckNrGosp->isChecked();
        d.ampBoviAvi = ui->CheckAmpBoviAvi->isChecked();
        d.nizszeNizGr = kontekst.nizszeNizGr;
        d.nizszeNizS = kontekst.nizszeNizS;
        if (przycisk == ui->Com2Rachunek) {
            WypelnijRachunekStado(m, *wiersz, d);
        } else if (przycisk == ui->Com2Miejs) {
            WypelnijRachunekMiejscowosc(m, miejscowosc, *wiersz, WierszeMiejscowosci(miejscowosc), d);
        } else {
            // The travel bill takes just the vet from the current row; no counts of the herd visit
            // are passed on.
            WypelnijRachunekDojazd(m, wiersz->text(QStringLiteral("Lekarz")), d);
        }
    } catch (const Blad&) {
        // The model may be partly filled by now, so the editor is not shown.
        PokazBladSzkicuRachunku();
        return;
    }
    // The frame is switched and the kind of opening set before the modal call, since the editor
    // reads that kind in its show event.
    przelacz(ui->ComFaktura, ui->FrameSpr2);
    // Only the herd bill sets the editor up for a new bill on its activation.
    edytor->przygotujOtwarcie(przycisk == ui->Com2Rachunek ? OtwarcieEdytora::Nowy : OtwarcieEdytora::NowyWypelniony);
    PokazModalnie(edytor);
}

// The settings are read again for each bill, so a change made between two bills counts without
// reopening the window. The callers run this inside their try blocks, where a database error ends
// the bill. The four options are given by position: herd number, AmpBoviAvi, D, G.
KontekstRamki FormModLiczSGr::kontekstRamki() const {
    KontekstRamki k;
    k.ustawienia = WczytajUstawieniaRachunku(g().BazaStale);
    k.opcje = {ui->CheckNrGosp->isChecked(), ui->CheckAmpBoviAvi->isChecked(), ui->CheckD->isChecked(),
               ui->CheckG->isChecked()};
    k.dzis = QDate::currentDate();
    return k;
}

// Locking the buttons has to come last: przelacz hands Klawisze to the helper, which could enable
// them again. While the frame is up the main buttons stay disabled, so no second bill is started
// over it.
void FormModLiczSGr::pokazRamke() {
    ui->FramePrzedDr->show();
    przelacz(ui->ComRachunek, ui->FrameSpr);
    Klawisze(false);
}

// The kind is set on the frame first, then the owner label and the amounts. The frame is shown
// only once all of that has succeeded, so an error leaves a message and no half-filled bill on
// view.
void FormModLiczSGr::rachunekStado(const QString& rodzaj, const QString& podpis) {
    try {
        const auto wiersz = dane_->biezacy();
        if (!wiersz) return;
        const KontekstRamki k = kontekstRamki();
        UstawRodzaj(*ramka_, rodzaj, podpis);
        // The frame is shared with the locality bills, which put other words in this label, so the
        // herd text is written each time.
        ramka_->ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("u Pana (ni) Nazwisko i imię"));
        WypelnijRamkeStado(*ramka_, rodzaj, *wiersz, k);
        pokazRamke();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Rachunek"));
    }
}

// Bills every row of the chosen locality together, so "wszystkie..." is refused before the frame
// is touched. The period goes along as the text typed in the rates window.
void FormModLiczSGr::rachunekMiejs(const QString& rodzaj, const QString& podpis) {
    const QString miejscowosc = ui->ComboMiejs->currentText();
    if (miejscowosc == WszystkieMiejscowosci) {
        PokazInfo(QStringLiteral("Wybierz miejscowość!"), QStringLiteral("INFORMACJA"));
        przelacz(ui->ComRachunek, ui->FrameSpr);
        return;
    }
    try {
        const auto wiersze = WierszeMiejscowosci(miejscowosc);
        const KontekstRamki k = kontekstRamki();
        // For a locality called Lipno the tuberculosis caption becomes "RACHUNEK - gruźlica dla
        // miejscowości: Lipno".
        UstawRodzaj(*ramka_, rodzaj, podpis + miejscowosc);
        WypelnijRamkeMiejs(*ramka_, rodzaj, miejscowosc, wiersze, k, kontekst.od, kontekst.do_);
        ramka_->ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("w miejscowości"));
        pokazRamke();
        // Written last, so no earlier step of this method can replace the heading.
        ramka_->ustaw(QStringLiteral("Lab1PrRoz"), QStringLiteral("      Ilość [szt.]"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Rachunek"));
    }
}

// The locality comes from the current row, not from the combo box, so this works with all
// localities listed. All rows of that locality in the work table are passed along with the current
// one. The name is bound as a parameter, so an apostrophe in it cannot break the query.
void FormModLiczSGr::rachunekDojazd(const QString& rodzaj, const QString& podpis) {
    try {
        const auto wiersz = dane_->biezacy();
        if (!wiersz) return;
        const QString miejscowosc = wiersz->text(QStringLiteral("MIEJSCOWOSCPOBR"));
        const auto wiersze = g().BazaRobot.select(QStringLiteral("SELECT * FROM ") + db::TabelaWyliczen + QStringLiteral(" WHERE MIEJSCOWOSCPOBR = ?"), {miejscowosc});
        const KontekstRamki k = kontekstRamki();
        UstawRodzaj(*ramka_, rodzaj, podpis);
        ramka_->ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("u Pana (ni) Nazwisko i imię"));
        WypelnijRamkeDojazd(*ramka_, rodzaj, *wiersz, wiersze, k);
        pokazRamke();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Rachunek"));
    }
}

// Prints either the sample counts or the simulated settlement from the same rows; the flag picks
// the template, the title and the notice. An empty list gives a warning in place of a report, and
// the frame is switched back after a warning, a printout or a caught error alike.
void FormModLiczSGr::drukujZestawienie(bool rozliczenie) {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
    } else {
        // The notice asks nothing: the printout follows once it is dismissed.
        if (rozliczenie)
            PokazInfo(QStringLiteral("Uwaga!\rZestawienie zawiera symulację rozliczenia wg aktualnych stawek bez uwzględnienia "
                                     "kwoty minimalnej 34 zł, +15%, +20%\rZestawienie z rzeczywistym rozliczeniem należy "
                                     "wykonać z poziomu utworzonych rachunków:\rRachunek L1-L2-L3 -> Rachunki Zapisane -> "
                                     "Drukuj -> Zestawienie"),
                      QStringLiteral("INFORMACJA"));
        report::Report r;
        r.templateName = rozliczenie ? QStringLiteral("WyliczeniowySGr") : QStringLiteral("RozliczIlosc");
        r.title = (rozliczenie ? QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ ") : QStringLiteral("ILOŚCI POBRANYCH PRÓBEK ")) +
                  QStringLiteral("OKRES OD ") + kontekst.od + QStringLiteral(" DO ") + kontekst.do_;
        SztucznyRuch(g().BazaRobot, db::TabelaWyliczen);
        // The printout is narrowed by the chosen locality and vet, so it follows the filter in the
        // window.
        ZawezZestawienie(r, ui->ComboMiejs->currentText(), *dane_, kontekst.lekarz);
        try {
            wspolne::UruchomRaport(r, this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Drukowanie"));
        }
    }
    przelacz(ui->ComDrukuj, ui->FrameDruk);
}

}  // namespace tavrel::rozliczenia
