/*
 * Runs a pig programme's settlement, from priced work-table lines to printouts and drafted bills.
 * The rates window's values become the context, and the showing that follows prices the lines,
 * fills the locality box and binds the grid. From then on the current grid line and the chosen
 * locality decide what is printed or billed. Bills go either into the programme's separate editor,
 * through its model, or into the frame inside this window. The window is reused, so each opening
 * must set the context and request the set-up before showing it.
 */
#include "programmes/billing/OknoRozliczeniaSwin.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "dictionaries/wybor.h"
#include "platform/errors.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/FormWystawil.h"
#include "programmes/billing/OknoEdytoraSwin.h"
#include "programmes/billing/OknoStawekSwin.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/lista_rozliczenia.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rachunek_swin.h"
#include "programmes/billing/ramka_swin.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/billing/wizyty_stad.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "ui_OknoRozliczeniaSwin.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace tavrel::rozliczenia {

namespace {

// The width of the bills' column of the sampling dates (WykonaneDniaL1).
constexpr int DlugoscDatMiejscowosci = 255;

// The grid's columns in their order: caption, field, shown; the tuberculosis columns and
// the tier columns are bound but not shown, the examination number only where the
// programme's lines carry one.
struct KolumnaSiatki {
    // A caption and field go to the data source; the visibility flag is applied to the view
    // separately, by column position.
    QString podpis;
    QString pole;
    bool widoczna;
};

// The order here is the grid's column order, and ukryjKolumny relies on it: an entry's position in
// this list is the column index it hides or shows. For example, RazemS follows nine leading
// entries, thirteen tier entries and RazemGr, so it is column 23.
QList<KolumnaSiatki> kolumny(const OpisRozliczeniaSwin& o) {
    QList<KolumnaSiatki> k{{QStringLiteral("Nr siedziby stada"), QStringLiteral("NRGOSPOD"), true},
                           {QStringLiteral("Właściciel"), QStringLiteral("Wlasciciel"), true},
                           {QStringLiteral("Miejscowość pobrania"), QStringLiteral("MIEJSCOWOSCPOBR"), true},
                           {QStringLiteral("Nr posesji"), QStringLiteral("NrPosesja"), true},
                           {QStringLiteral("Data pobrania"), QStringLiteral("DataPobr"), true},
                           {QStringLiteral("Nr badania"), QStringLiteral("NaUzdrowieniu"), o.nrBadania},
                           {QStringLiteral("Ilość Gruźlica"), QStringLiteral("OgolemGr"), false},
                           {QStringLiteral("Ilość ") + o.program, QStringLiteral("OgolemS"), true},
                           {QStringLiteral("Lekarz"), QStringLiteral("Lekarz"), true}};
    // These columns are never shown, so the field name also serves as the caption.
    for (const char* p : {"PartiaGr", "PartiaS", "Za1sztGr", "Za2sztGr", "Za6sztGr", "Za1sztS", "Za2sztS", "Za6sztS", "M1sztGr",
                          "M2sztGr", "M6sztGr", "M1sztS", "M2sztS"})
        k.append({QString::fromLatin1(p), QString::fromLatin1(p), false});
    k.append({QStringLiteral("Kwota Gruźlica"), QStringLiteral("RazemGr"), false});
    k.append({QStringLiteral("Kwota ") + o.program, QStringLiteral("RazemS"), true});
    k.append({QStringLiteral("Razem [PLN]"), QStringLiteral("Razem"), true});
    k.append({QStringLiteral("Ilość ampułek Bovi"), QStringLiteral("IlAmpulekB"), false});
    k.append({QStringLiteral("Ilość ampułek Avi"), QStringLiteral("IlAmpulekA"), false});
    return k;
}

// The settlement's list giving its room to the bill frame under it: while the frame is
// shown the list keeps its headings and two rows (the current one scrolled into view), so
// that the frame takes the rest of the window's height rather than scrolling beside a long
// list; the frame hidden, the list grows again.
class ListaPrzyRamceRachunku : public QObject {
public:
    // The frame is both the watched object and the parent, so Qt deletes this filter together with
    // the frame and nobody has to keep a pointer to it.
    ListaPrzyRamceRachunku(QTableView* lista, QWidget* ramka) : QObject(ramka), lista_(lista) { ramka->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            const int wiersz = lista_->verticalHeader()->defaultSectionSize();
            // The limit is the heading, two rows, both frame edges and the horizontal scroll bar.
            // With a heading of 26 pixels, rows of 24, an edge of 1 and a scroll bar of 16 it
            // comes to 26 + 48 + 2 + 16 = 92. Without the scroll bar's share, a visible bar would
            // cover part of the second row.
            lista_->setMaximumHeight(lista_->horizontalHeader()->sizeHint().height() + WierszeNadRamka * wiersz + 2 * lista_->frameWidth() +
                                     lista_->horizontalScrollBar()->sizeHint().height());
            if (lista_->currentIndex().isValid()) lista_->scrollTo(lista_->currentIndex());
        } else if (e->type() == QEvent::Hide) {
            // QWIDGETSIZE_MAX is Qt's own default maximum, so setting it removes the limit
            // altogether.
            lista_->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        // The event is only observed; returning true would keep it from the frame itself.
        return false;
    }

private:
    static constexpr int WierszeNadRamka = 2;
    QTableView* lista_;
};

// Drops the visibility flag but keeps every column in its place, hidden ones included, so that
// indices taken from kolumny() also fit the bound grid.
QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki(const OpisRozliczeniaSwin& o) {
    QList<wspolne::ZrodloDanych::Kolumna> k;
    for (const KolumnaSiatki& c : kolumny(o)) k.append({c.podpis, c.pole});
    return k;
}

}  // namespace

// The declaration is kept by reference and read throughout the window's life, so it must outlive
// the window. The widgets have to exist before the bill frame, the data source and the button
// connections are attached to them.
OknoRozliczeniaSwin::OknoRozliczeniaSwin(const OpisRozliczeniaSwin& o, QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::OknoRozliczeniaSwin>()), opis(o), ramka_(new RamkaRachunku(this)) {
    ui->setupUi(this);
    setObjectName(opis.oknoRozliczenia);
    setWindowTitle(QStringLiteral("MODUŁ ROZLICZENIOWY - ") + opis.duze());
    ui->ComFaktura->setText(QStringLiteral("&Rachunek ") + opis.program);
    ui->ComL1->setText(QStringLiteral("Rachunek ") + opis.program);
    ui->ComMiejsL1->setToolTip(QStringLiteral("Rozliczenie %1 z całej miejscowości").arg(opis.program));
    PowiazRamke(ui->FramePrzedDr, ramka_);
    new ListaPrzyRamceRachunku(ui->DBGridPlan, ui->FramePrzedDr);
    dane_ = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki(opis), this);
    dane_->ustawSiatke(ui->DBGridPlan);
    // The sort box is filled once here and inicjuj does not reset it, so the operator's choice
    // carries over to the next settlement.
    ui->ComboSortuj->addItems(KolejnosciListy());
    ui->ComboKolejnosc->addItems({QStringLiteral("rosnąco"), QStringLiteral("malejąco")});
    ui->ComboKolejnosc->setCurrentText(QStringLiteral("malejąco"));
    for (QGroupBox* r : {ui->FrameDruk, ui->FrameSpr, ui->FrameSpr2, ui->FramePrzedDr}) r->hide();
    // Whether the herd number goes into the owner line is ticked by the set-up and read by
    // the drafts and the plan's pick; it is never shown.
    ui->CheckNrGosp->hide();
    // A programme without the in-window bill keeps the button's place but never shows it.
    if (!opis.rachunekWOknie) {
        QSizePolicy miejsce = ui->ComRachunek->sizePolicy();
        miejsce.setRetainSizeWhenHidden(true);
        ui->ComRachunek->setSizePolicy(miejsce);
        ui->ComRachunek->hide();
    }
    ui->Com2StadoPuste->setVisible(opis.stadoPuste);
    // The period's line may wrap, so that the window keeps within a 1024-wide screen.
    ui->LabOpis->setWordWrap(true);

    // Each main button is paired with one frame. Actions inside a frame call przelacz with the
    // same pair when they finish, so a changed pairing must be changed there too.
    connect(ui->ComFaktura, &QPushButton::clicked, this, [this] { przelacz(ui->ComFaktura, ui->FrameSpr2); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] { przelacz(ui->ComDrukuj, ui->FrameDruk); });
    connect(ui->ComRachunek, &QPushButton::clicked, this, [this] { przelacz(ui->ComRachunek, ui->FrameSpr); });
    connect(ui->ComboMiejs, &QComboBox::activated, this, [this] { OdswiezListe(); });
    connect(ui->ComboSortuj, &QComboBox::activated, this, [this] { OdswiezListe(); });
    connect(ui->Com2Faktury, &QPushButton::clicked, this, &OknoRozliczeniaSwin::rachunkiZapisane);
    // All four drafting buttons share one slot. The button is captured by value because the loop
    // variable changes, and utworzRachunek compares the pointer to choose the kind of bill.
    for (QPushButton* b : {ui->Com2Rachunek, ui->Com2Miejs, ui->Com2Dojazd, ui->Com2StadoPuste})
        connect(b, &QPushButton::clicked, this, [this, b] { utworzRachunek(b); });
    // The plan's pick into the bill editor reads whether the herd number goes into the owner line.
    slowniki::RejestrWyboru::zarejestruj(opis.oknoRozliczenia, this);
    connect(ui->ComWystawil, &QPushButton::clicked, this, [this] { FormWystawil::pokaz(this); });
    // Leaves the in-window bill: the frame is hidden and the four main buttons, disabled by
    // rachunekWRamce, work again.
    connect(ui->ComAnuluj, &QPushButton::clicked, this, [this] {
        ui->FramePrzedDr->hide();
        Klawisze(true);
    });
    connect(ui->ComL1, &QPushButton::clicked, this, [this] { rachunekWRamce(false); });
    connect(ui->ComMiejsL1, &QPushButton::clicked, this, [this] { rachunekWRamce(true); });
    PolaczZapis(ui->ComZapisz, this, [this] { DrukujRachunekRamki(*ramka_, OpisWydrukuSwin(opis), this); });
    connect(ui->ComZapamietaj, &QPushButton::clicked, this, [this] { ZapamietajRamke(*ramka_); });
    connect(ui->ComDrIloscPr, &QPushButton::clicked, this, [this] { drukujZestawienie(false); });
    connect(ui->ComDrRozlicz, &QPushButton::clicked, this, [this] { drukujZestawienie(true); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &OknoRozliczeniaSwin::zamknij);
}

OknoRozliczeniaSwin::~OknoRozliczeniaSwin() = default;

// Copies the rates window's state into the context, so later changes there do not reach an open
// settlement. The rates are checked before anything is stored; a refusal leaves the previous
// context untouched and the window unshown.
void OknoRozliczeniaSwin::pokazZeStawek(const OknoStawekSwin& okno, const QString& kodPiw) {
    const Stawki s = okno.stawki();
    // Opened by name before its rates window was filled, the list has no rate to price a
    // line with: refused with the rates window's own words.
    if (const int zla = PierwszaBlednaStawka(s)) {
        // PierwszaBlednaStawka counts from one, with zero for no error, while BladStawki counts
        // from zero. A result of 2 therefore shows message 1.
        PokazInfo(BladStawki(zla - 1), QStringLiteral("INFORMACJA"));
        return;
    }
    KontekstRozliczeniaSwin k;
    // The dereferences rely on the check above having found no wrong rate. The lowest fee stays as
    // typed text, which is why drafting a herd bill can still refuse it.
    k.s1 = *Stawka::z(s.za1);
    k.s2 = *Stawka::z(s.za2);
    k.s6 = *Stawka::z(s.za6);
    k.nizszeNiz = s.nizszeNiz;
    k.od = okno.od();
    k.do_ = okno.do_();
    k.lekarz = okno.lekarz();
    k.kodPiw = kodPiw;
    ustawKontekst(k);
    ustawOpis(QStringLiteral("DANE ZA OKRES OD ") + k.od + QStringLiteral(" DO ") + k.do_);
    if (opis.maksymalnie) setWindowState(windowState() | Qt::WindowMaximized);
    // The request must precede the showing, because showEvent is where it is read.
    ustawienie_.zadaj();
    PokazModalnie(this);
}

// The parameter hides the member of the same name, so this sets the label's text and leaves the
// programme's declaration alone.
void OknoRozliczeniaSwin::ustawOpis(const QString& opis) { ui->LabOpis->setText(opis); }

void OknoRozliczeniaSwin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Without a pending request the window appears with its list, locality and options as they
    // stand, and the lines are not priced again.
    if (ustawienie_.wez()) inicjuj();
}

// Has to run after the list is bound, since the view ignores a request to hide a column its model
// does not have yet.
void OknoRozliczeniaSwin::ukryjKolumny() {
    const QList<KolumnaSiatki> k = kolumny(opis);
    for (int i = 0; i < k.size(); ++i) ui->DBGridPlan->setColumnHidden(i, !k[i].widoczna);
}

// The order matters: pricing comes before the list is read, and the locality box is filled before
// OdswiezListe takes its current text. A pricing failure is reported but does not stop the set-up,
// so the list then shows whatever amounts the work table holds.
void OknoRozliczeniaSwin::inicjuj() {
    const sql::Database& robot = g().BazaRobot;
    try {
        WyliczKwoty(robot, kontekst.s1, kontekst.s2, kontekst.s6);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    // The list starts from this settlement's localities only, never from the last one's.
    WypelnijMiejscowosci(ui->ComboMiejs);
    OdswiezListe();
    ZamknijRamkiRozliczenia({ui->FramePrzedDr, ui->FrameSpr, ui->FrameSpr2, ui->FrameDruk});
    Klawisze(true);
    ui->CheckNrGosp->setChecked(true);
    ui->CheckD->setChecked(false);
    ui->CheckG->setChecked(false);
    // The district governs just one button, chosen by the declaration; the other keeps its
    // visibility. With miejscowoscTylko0611 set and the code "0611", the locality button is shown
    // and the travel button is left alone.
    const bool okreg0611 = kontekst.kodPiw == QLatin1String("0611");
    if (opis.miejscowoscTylko0611)
        ui->Com2Miejs->setVisible(okreg0611);
    else
        ui->Com2Dojazd->setVisible(okreg0611);
}

void OknoRozliczeniaSwin::Klawisze(bool wlaczone, bool) {
    for (QPushButton* b : {ui->ComZamk, ui->ComDrukuj, ui->ComRachunek, ui->ComFaktura}) b->setEnabled(wlaczone);
}

// An empty list matters for the printout and in-window bill buttons but not for ComFaktura,
// because an empty herd's bill is drafted without any line. The callback lets the shared routine
// enable or disable the main buttons through Klawisze.
void OknoRozliczeniaSwin::przelacz(QAbstractButton* przycisk, QGroupBox* ramka) {
    // The printouts and the window's own bill need lines; the drafting frame opens anyway.
    PrzelaczRamke(przycisk, ramka, przycisk != ui->ComFaktura && dane_->pusty(),
                  przycisk == ui->ComRachunek ? KomunikatRamkiRegionu(kontekst.kodPiw, QStringLiteral("Rachunek ") + opis.program)
                                              : QString(),
                  [this](bool w) { Klawisze(w); });
}

void OknoRozliczeniaSwin::OdswiezListe() {
    PokazMiejscowosc(*dane_, ui->ComboMiejs->currentText(), Sortuj(ui->ComboSortuj->currentText()));
    // Visibility is applied again after every binding, so a new locality or order does not bring
    // hidden columns back.
    ukryjKolumny();
}

// Opens the saved-bills window by name together with its query, which gives that window the list
// it needs before it is shown.
void OknoRozliczeniaSwin::rachunkiZapisane() {
    OtworzOknoZNazwy({opis.oknoRachunkow, QStringLiteral("SELECT * FROM ") + opis.tabela + QStringLiteral(" ORDER BY RachNr DESC")});
    przelacz(ui->ComFaktura, ui->FrameSpr2);
}

// Drafts a bill in four steps: check the selection, gather the common data, fill the editor's
// model by the button pressed, then show the editor. Every refusal or error returns before the
// showing, though the shared model may already be partly changed by then.
void OknoRozliczeniaSwin::utworzRachunek(QAbstractButton* przycisk) {
    const auto wiersz = dane_->biezacy();
    // Every bill but the empty herd's is made from the list's lines or names their vet.
    if (!wiersz && przycisk != ui->Com2StadoPuste) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    OknoEdytoraSwin* edytor = opis.edytor();
    ModelRachunku& m = *edytor->model();
    // The same editor serves one bill after another, so its number box is enabled anew for each
    // draft.
    Kontrolka<QWidget>(edytor, QStringLiteral("TextRachNr"))->setEnabled(true);
    const QString miejscowosc = ui->ComboMiejs->currentText();
    if (przycisk == ui->Com2Miejs) {
        m.ustawWidoczne(QStringLiteral("FrameStadoPuste"), false);
        if (miejscowosc == WszystkieMiejscowosci) {
            PokazInfo(QStringLiteral("Wybierz miejscowość!"), QStringLiteral("INFORMACJA"));
            przelacz(ui->ComFaktura, ui->FrameSpr2);
            return;
        }
    }
    try {
        // Gathers what the kinds of bill have in common. The number is worked out afresh for each
        // draft from the programme's own bills table, and the settings are the first row by
        // identifier.
        DaneRachunkuSwin d;
        d.robocza = g().DataRobocza;
        d.dzis = QDate::currentDate();
        d.ustawienia = g().BazaStale.first(QStringLiteral("SELECT * FROM Rachunek ORDER BY ") + g().BazaStale.id());
        d.numer = NastepnyNumerRachunku(g().BazaRachunek, opis.tabela);
        d.nrGosp = ui->CheckNrGosp->isChecked();
        // Unlike the herd number option, this one is read from the editor's model, so it reflects
        // the box as the previous bill left it.
        d.pozostawGodzine = m.zaznaczone(QStringLiteral("CheckG"));
        d.nizszeNiz = kontekst.nizszeNiz;
        // The first three kinds dereference or read the current line, which the check at the top
        // guarantees for them. Only the last branch can run without one, and it does not touch it.
        if (przycisk == ui->Com2Rachunek) {
            // A lowest fee that is no number cannot be compared: said as the rates window says it.
            if (!WypelnijRachunekSwin(m, *wiersz, d, opis)) {
                // Index 3 is the fourth message, the one a result of 4 from PierwszaBlednaStawka
                // would give in pokazZeStawek.
                PokazInfo(BladStawki(3), QStringLiteral("INFORMACJA"));
                return;
            }
        } else if (przycisk == ui->Com2Miejs) {
            // Takes the current line as well as all lines of the locality. The length warning
            // after it does not stop the draft: 255 characters pass silently, 256 bring the
            // message, and the editor opens either way.
            WypelnijRachunekMiejscowoscSwin(m, miejscowosc, *wiersz, WierszeMiejscowosci(miejscowosc), d, opis);
            // The stored column holds 255 characters: dates beyond that would fail the save
            // only, so they are said now and the operator shortens them in the editor.
            if (m.tekst(QStringLiteral("TextWykonaneDniaL1")).size() > DlugoscDatMiejscowosci)
                PokazInfo(QStringLiteral("Daty pobrania próbek w tej miejscowości nie mieszczą się w rachunku (najwyżej %1 znaków)!"
                                         "\rSkróć je w polu daty przed zapisaniem rachunku.")
                              .arg(DlugoscDatMiejscowosci),
                          QStringLiteral("INFORMACJA"));
        } else if (przycisk == ui->Com2Dojazd) {
            WypelnijRachunekDojazdSwin(m, wiersz->text(QStringLiteral("Lekarz")), d);
        } else {
            WypelnijRachunekStadoPusteSwin(m, d, opis);
        }
    } catch (const Blad&) {
        PokazBladSzkicuRachunku();
        return;
    }
    przelacz(ui->ComFaktura, ui->FrameSpr2);
    // The locality and travel bills leave the editor's set-up of a new bill alone.
    edytor->przygotujOtwarcie(przycisk == ui->Com2Rachunek || przycisk == ui->Com2StadoPuste ? OtwarcieEdytora::Nowy
                                                                                              : OtwarcieEdytora::NowyWypelniony);
    // The opening mode has to be set before this call, as the editor needs it when it is shown.
    PokazModalnie(edytor);
}

// Composes a bill in this window's own frame, without the editor or its model. The frame is shown
// only after the filling has succeeded; an error is reported and returns before that.
void OknoRozliczeniaSwin::rachunekWRamce(bool miejscowosc) {
    const QString nazwa = ui->ComboMiejs->currentText();
    if (miejscowosc && nazwa == WszystkieMiejscowosci) {
        PokazInfo(QStringLiteral("Wybierz miejscowość!"), QStringLiteral("INFORMACJA"));
        przelacz(ui->ComRachunek, ui->FrameSpr);
        return;
    }
    const auto wiersz = dane_->biezacy();
    // Only the herd bill needs a current line; the locality bill reads its own lines by name.
    if (!miejscowosc && !wiersz) {
        PokazOstrzezenie(QStringLiteral("Brak danych do rachunku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    try {
        KontekstRamki k;
        k.ustawienia = WczytajUstawieniaRachunku(g().BazaStale);
        // The values are positional, so their order must match the fields of the options
        // structure; the second is always off here.
        k.opcje = {ui->CheckNrGosp->isChecked(), false, ui->CheckD->isChecked(), ui->CheckG->isChecked()};
        k.dzis = QDate::currentDate();
        if (miejscowosc) {
            const auto wiersze = WierszeMiejscowosci(nazwa);
            UstawRodzaj(*ramka_, QStringLiteral("MiejsL1"), QStringLiteral("RACHUNEK - ") + opis.program + QStringLiteral(" dla miejscowości: ") + nazwa);
            WypelnijRamkeMiejsSwin(*ramka_, nazwa, wiersze, k, kontekst.od, kontekst.do_, opis);
            ramka_->ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("w miejscowości"));
        } else {
            UstawRodzaj(*ramka_, QStringLiteral("L1"), QStringLiteral("RACHUNEK L1/1"));
            ramka_->ustaw(QStringLiteral("LabWlasciciel"), QStringLiteral("u Pana (ni) Nazwisko i imię"));
            WypelnijRamkeSwin(*ramka_, *wiersz, k, opis);
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Rachunek"));
        return;
    }
    ui->FramePrzedDr->show();
    przelacz(ui->ComRachunek, ui->FrameSpr);
    // Comes after przelacz, whose callback can enable the main buttons. They stay disabled while
    // the bill is open, until ComAnuluj enables them again.
    Klawisze(false);
    // Written last, so that this heading stands over whatever the filling put there; a herd bill
    // keeps the one it got.
    if (miejscowosc) ramka_->ustaw(QStringLiteral("Lab1PrRoz"), QStringLiteral("      Ilość [szt.]"));
}

// Releases the list before hiding. The window object survives, and the next opening that asks for
// a set-up binds the list again.
void OknoRozliczeniaSwin::zamknij() {
    ZwolnijListe(*dane_);
    hide();
}

// Prints one of two reports over the same lines, the settlement when the argument is true and the
// sample counts otherwise. Only the counts report writes headings first, with the programme's name
// as the single one filled.
void OknoRozliczeniaSwin::drukujZestawienie(bool rozliczenie) {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
    } else {
        try {
            report::Report r;
            if (rozliczenie) {
                r.templateName = QStringLiteral("WyliczeniowySGrAuj");
                r.title = QStringLiteral("ROZLICZENIE ILOŚCI WYKONANYCH BADAŃ W KIERUNKU ") + opis.duze() + QStringLiteral(", OKRES OD ");
            } else {
                WpiszNaglowki(opis.program, {}, {}, {}, {}, {}, {}, {});
                SztucznyRuch(g().BazaRobot, QStringLiteral("OGOLNE"));
                r.templateName = QStringLiteral("RozliczIloscAuj");
                r.title = QStringLiteral("ILOŚCI POBRANYCH PRÓBEK W KIERUNKU ") + opis.duze() + QStringLiteral(", OKRES OD ");
            }
            // Both titles end with "OKRES OD ", so the period is appended once here for either
            // report.
            r.title += kontekst.od + QStringLiteral(" DO ") + kontekst.do_;
            SztucznyRuch(g().BazaRobot, db::TabelaWyliczen);
            // Passes on the chosen locality, the list and the vet, so that the printout follows
            // the window's current selection.
            ZawezZestawienie(r, ui->ComboMiejs->currentText(), *dane_, kontekst.lekarz);
            wspolne::UruchomRaport(r, this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Drukowanie"));
        }
    }
    // Reached after a printout, after an error and after the empty-list warning alike.
    przelacz(ui->ComDrukuj, ui->FrameDruk);
}

}  // namespace tavrel::rozliczenia
