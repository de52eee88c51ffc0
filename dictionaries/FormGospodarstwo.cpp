/*
 * Runs the window of the herd-seat register as one shared dialog that both edits the table and
 * serves as a lookup for other windows. Opening it records the caller code and marks a set-up as
 * due, and the show event then loads the list. Edits go through ramka_, which remembers whether a
 * row is being added or corrected until zapisz stores it. A changed herd number can first be
 * carried through other databases; the register row is written after that, and a failed write
 * triggers a rollback. While such a walk or a search pumps events, wBiegu makes the close box,
 * saving and a new search do nothing.
 */
#include "dictionaries/FormGospodarstwo.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/worksheet.h"
#include "db/maszyneria.h"
#include "dictionaries/gospodarstwo.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormGospodarstwo.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/escape.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyle>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
const QString Tabela = QStringLiteral("Gospodarstwo");

// Lets the window repaint while a long walk runs.
void odswiezEkran() { QCoreApplication::processEvents(); }
}  // namespace

FormGospodarstwo::FormGospodarstwo(QWidget* parent) : OknoRejestru(parent), ui(std::make_unique<Ui::FormGospodarstwo>()) {
    ui->setupUi(this);
    // not while a herd seat is being taken over
    ZamykanieOkna(this, [this] {
        // odswiezEkran lets clicks through in the middle of a walk, so without this test the close
        // box could hide the window over a running renumbering.
        if (wBiegu) return;
        // The same window object is shown again at the next opening, so a frame left open here
        // would still be standing over the list then.
        if (ramka_.widoczna()) ramka_.zamknij();
        zamknij();
    });
    DataDane = new Lista(ui->DBGridLekarz, ui->DataDane, QStringLiteral("Siedziby stad"),
                         {{QStringLiteral("Nr siedziby stada"), QStringLiteral("NRGOSPOD")},
                          {QStringLiteral("Właściciel"), QStringLiteral("Wlasciciel")},
                          {QStringLiteral("Miejscowość"), QStringLiteral("MIEJSCOWOSCPOBR")},
                          {QStringLiteral("Nr posesji"), QStringLiteral("NrPosesja")},
                          {QStringLiteral("Gmina"), QStringLiteral("Gmina")}});
    ramka_.przygotuj(DataDane, ui->FrameLabor, {ui->ComLaborZamk, ui->ComLaborKor, ui->ComLaborKas, ui->ComLaborDod});
    ui->FrameCzekaj->hide();
    // (kept at the window's middle by the window itself, see resizeEvent)
    KladzionaPrzezOkno(ui->FrameCzekaj);
    ui->ComZnajdz->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // QDialog makes its push buttons auto-default, and Enter in the search box would then press
    // one of them.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // szukaj compares the chosen column with the spelling NrGospod, letter case included, so the
    // two places must be kept alike.
    WypelnijSzukajWg(ui->ComboSzukajWg, ui->TextSzuk, {QStringLiteral("NrGospod"), QStringLiteral("Wlasciciel")});

    // clicked, unlike toggled, is not emitted by setChecked, so aktywuj can preselect OptionP
    // without loading the list a second time.
    connect(ui->OptionN, &QRadioButton::clicked, this, &FormGospodarstwo::sortuj);
    connect(ui->OptionP, &QRadioButton::clicked, this, &FormGospodarstwo::sortuj);
    connect(ui->TextSzuk, &QLineEdit::textChanged, this, &FormGospodarstwo::szukaj);
    // Another column does not start a search by itself; it takes effect at the next change of the
    // text.
    connect(ui->ComboSzukajWg, &QComboBox::activated, this, [this] { ui->TextSzuk->setFocus(); });
    connect(ui->ComLaborDod, &QPushButton::clicked, this, &FormGospodarstwo::dodaj);
    connect(ui->ComLaborKor, &QPushButton::clicked, this, &FormGospodarstwo::popraw);
    PolaczZapis(ui->ComLaborZap, this, [this] { zapisz(); });
    connect(ui->ComLaborRez, &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(ui->ComLaborKas, &QPushButton::clicked, this, &FormGospodarstwo::usun);
    connect(ui->ComLaborKasAll, &QPushButton::clicked, this, &FormGospodarstwo::usunWszystkie);
    connect(ui->ComLaborZamk, &QPushButton::clicked, this, &FormGospodarstwo::zamknij);
    connect(ui->ComUzyj, &QPushButton::clicked, this, &FormGospodarstwo::PobierzSiedzibe);
    connect(ui->ComZnajdz, &QPushButton::clicked, this, &FormGospodarstwo::znajdzWystapienia);
    connect(ui->ComUzupelnij, &QPushButton::clicked, this, &FormGospodarstwo::uzupelnij);
    connect(ui->ComWczytaj, &QPushButton::clicked, this, &FormGospodarstwo::wczytaj);
    connect(DataDane, &Lista::podwojneKlikniecie, this, &FormGospodarstwo::PobierzSiedzibe);
}

// Defined here, where ui_FormGospodarstwo.h makes Ui::FormGospodarstwo complete; the unique_ptr
// could not delete the type that the header merely declares.
FormGospodarstwo::~FormGospodarstwo() = default;

FormGospodarstwo* FormGospodarstwo::instancja() {
    // QPointer turns null when Qt destroys the window, so the next call builds a new one instead
    // of returning a dangling pointer.
    static QPointer<FormGospodarstwo> okno;
    if (!okno) okno = NoweOkno<FormGospodarstwo>();
    return okno;
}

// Loads nothing itself: the list waits for showEvent. What counts is whether a code is present,
// not its text, so an empty string still opens a lookup with ComUzyj visible, while nullopt hides
// the button.
void FormGospodarstwo::przygotuj(const std::optional<QString>& kodWyboru) {
    ustawienie_.zadaj();
    kodWyboru_ = kodWyboru;
    ui->ComUzyj->setVisible(kodWyboru.has_value());
}

void FormGospodarstwo::otworz(const std::optional<QString>& kodWyboru) {
    przygotuj(kodWyboru);
    exec();
}

void FormGospodarstwo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Show events also come when a minimised window is restored, so the set-up depends on the
    // request placed by przygotuj and not on the event alone.
    if (ustawienie_.wez()) aktywuj();
}

void FormGospodarstwo::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Half the window less half the frame on both axes: a window 800 wide with a frame 300 wide
    // gives x = 400 - 150 = 250. Moving a hidden widget works too, so the frame is already in
    // place when wczytaj shows it.
    ui->FrameCzekaj->move(width() / 2 - ui->FrameCzekaj->width() / 2, height() / 2 - ui->FrameCzekaj->height() / 2);
}

void FormGospodarstwo::aktywuj() {
    ui->OptionP->setChecked(true);
    // The number as second key settles the order of rows that share an owner.
    otworzListe(*DataDane, Tabela, {}, QStringLiteral("Wlasciciel, NrGospod"));
    // The whole register stays listed: emptying the box is not a search.
    {
        // clear() emits textChanged, which is connected to szukaj and would reload the list opened
        // just above.
        const QSignalBlocker cicho(ui->TextSzuk);
        ui->TextSzuk->clear();
    }
    ui->TextSzuk->setFocus();
    UstawSzukajWg(ui->ComboSzukajWg, QStringLiteral("Wlasciciel"));
    ui->LabelWait->clear();
}

// Opens the list anew without a condition, so choosing an order brings back the whole register
// even while text stands in the search box.
void FormGospodarstwo::sortuj() {
    otworzListe(*DataDane, Tabela, {}, ui->OptionN->isChecked() ? QStringLiteral("NrGospod") : QStringLiteral("Wlasciciel"));
}

void FormGospodarstwo::szukaj() {
    // The typed text is a value: it is looked for as it stands, anywhere in the column,
    // letter case ignored; no character of it is a pattern.
    const QString tekst = NieNull(Obetnij(ui->TextSzuk->text()));
    const QString kolumna = PoleSzukajWg(ui->ComboSzukajWg, QStringLiteral("Wlasciciel"));
    // The column searched also decides the order: hits by number come sorted by number, the others
    // by owner and then number, whichever option button is checked.
    const bool wgNumeru = kolumna == QLatin1String("NrGospod");
    otworzListe(*DataDane, Tabela, {g().BazaStale.containsText(kolumna), {tekst}},
                wgNumeru ? QStringLiteral("NrGospod") : QStringLiteral("Wlasciciel, NrGospod"));
    Klawisze(true);
}

// Opens the frame on empty fields. The mode set by nowy() outlasts this method: zapisz asks
// dodawanie() to choose between the duplicate test and the renumbering question.
void FormGospodarstwo::dodaj() {
    ramka_.nowy();
    ui->TextNRGOSPOD->setEnabled(true);
    ui->TextNRGOSPOD->clear();
    for (QLineEdit* e : {ui->TextWlasciciel, ui->TextMIEJSCOWOSCPOBR, ui->TextNrPosesja, ui->TextGmina}) e->clear();
    ramka_.pokaz(QStringLiteral("NOWA SIEDZIBA STADA"), ui->TextNRGOSPOD);
}

// Fills the frame from the row that wierszDoKorekty hands over; without a row nothing opens. Focus
// starts on the owner, while the number stays editable, and changing it makes zapisz offer the
// renumbering.
void FormGospodarstwo::popraw() {
    const auto r = ramka_.wierszDoKorekty(windowTitle());
    if (!r) return;
    const SiedzibaStada s = SiedzibaZWiersza(*r);
    ramka_.korekta();
    ui->TextNRGOSPOD->setText(s.nrGospod);
    ui->TextWlasciciel->setText(s.wlasciciel);
    ui->TextMIEJSCOWOSCPOBR->setText(s.miejscowosc);
    ui->TextNrPosesja->setText(s.nrPosesja);
    ui->TextGmina->setText(s.gmina);
    ramka_.pokaz(QStringLiteral("KOREKTA SIEDZIBY STADA"), ui->TextWlasciciel);
}

// Qt keeps override cursors on a stack, so a call with true must be matched by one with false; a
// missed one leaves the wait cursor over the whole application.
void FormGospodarstwo::czekaj(bool tak, const QString& tekst) {
    if (tak) {
        ui->LabelWait->setText(tekst);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        ui->LabelWait->clear();
        QGuiApplication::restoreOverrideCursor();
    }
}

// Works in a fixed order: refuse a duplicate, settle a changed number, write the row, print the
// report, refresh the list, close the frame. The returns before the end leave the frame open with
// what was typed, so the clerk can correct it and save again.
void FormGospodarstwo::zapisz() {
    if (wBiegu) return;
    const sql::Database& baza = g().BazaStale;
    const QString nowy = NieNull(ui->TextNRGOSPOD->text());
    // Asked only when adding: a correction that keeps its number would find its own row and be
    // refused.
    if (ramka_.dodawanie() && SprCzyIst(baza, Tabela, QStringLiteral("NrGospod"), nowy)) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Nr siedziby stada o numerze: ") + nowy + QStringLiteral(" już istnieje. Popraw!"),
                                           QStringLiteral("TextNRGOSPOD")));
        return;
    }
    // A correction goes on from the herd seat as this workstation knows it now: a number the
    // clerk saves over another workstation's is a number changed, and offers its renumbering.
    const auto znany = ramka_.znanyWiersz();
    const QString stary = znany ? SiedzibaZWiersza(*znany).nrGospod : QString();
    std::optional<ZamianaNrStada> zamiana;
    // The comparison is exact. Correcting 123 to 124 raises the question, while a change of the
    // owner alone leaves both numbers equal and goes straight to the write.
    if (!ramka_.dodawanie() && nowy != stary) {
        const QString pytanie = QStringLiteral("Został zmieniony nr siedziby stada!\r") +
                                QStringLiteral("Zalecana jest zmiana tego nr we wszystkich wcześniejszych wystąpieniach!\r") +
                                QStringLiteral("Czy wyszukać i automatycznie zmienić wszystkie wystąpienia nr: ") + stary +
                                QStringLiteral("\rna nr ") + nowy + QStringLiteral(" (również w poprzednich latach)?");
        if (Pytanie(pytanie, QStringLiteral("PYTANIE"), true)) {
            // Set before the walk because its callback processes events: a second click on save
            // would otherwise enter this method again halfway through the renumbering.
            wBiegu = true;
            czekaj(true, QStringLiteral("Trwa zamiana nr stada ") + stary + QStringLiteral(" na ") + nowy +
                             QStringLiteral(". Proszę czekać ..."));
            zamiana = ZamienNrStada(stary, nowy, ramka_.edytowany(), odswiezEkran);
            czekaj(false);
            wBiegu = false;
            // A failed renumbering changed nothing anywhere; the frame stays open.
            if (!zamiana) return;
        } else {
            // Declining does not cancel the save. zamiana stays empty, and the write below puts
            // the new number into this one register row.
            PokazInfo(QStringLiteral("Zrezygnowałeś z automatycznej zamiany!\r") +
                          QStringLiteral("W celu zgodności danych sprawdź i wykonaj zamianę samodzielnie!\r") +
                          QStringLiteral("Po kliknięciu OK zmiana zostanie dokonana tylko w zaznaczonym wierszu!"),
                      QStringLiteral("INFORMACJA"));
        }
    }
    // Kept outside the lambda because the id returned by the write is needed after the refresh, to
    // put the list back on the saved row.
    qint64 id = 0;
    const auto zapiszRejestr = [&] {
        id = ZapiszWiersz(baza, Tabela, ramka_.edytowany(),
                          {{QStringLiteral("NrGospod"), nowy},
                           {QStringLiteral("Wlasciciel"), ui->TextWlasciciel->text()},
                           {QStringLiteral("MiejscowoscPobr"), ui->TextMIEJSCOWOSCPOBR->text()},
                           {QStringLiteral("NrPosesja"), ui->TextNrPosesja->text()},
                           {QStringLiteral("Gmina"), ui->TextGmina->text()}});
    };
    try {
        // The register takes the new number together with the end of the renumbering's
        // record: a program killed before it leaves the record for the next start.
        if (zamiana) ZakonczZamiane(*zamiana, zapiszRejestr);
        else zapiszRejestr();
    } catch (const Blad& b) {
        // The programme databases go back to the number the register keeps.
        const QStringList nieudane = zamiana ? CofnijZamiane(*zamiana) : QStringList();
        // A refused correction is answered by the save that repeats itself; a renumbering
        // not undone is said all the same.
        const QString tekst = (b.pokazujeWywolujacy ? QString() : b.opis) + TekstNieprzywroconych(nieudane);
        if (!tekst.isEmpty()) PokazOstrzezenie(tekst, QStringLiteral("Zapis pracownik"));
        return;
    }
    // The new number is already stored at this point, so a report that fails to print is shown as
    // an error and undoes nothing; the refresh and the closing of the frame still follow.
    if (zamiana) {
        try {
            DrukujRaportNrStada(QStringLiteral("RAPORT ZMIANY NR STADA Z ") + stary + QStringLiteral(" NA ") + nowy, true, this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Zapis pracownik"));
        }
    }
    // Has its own try because the row is stored by now: a failed refresh is reported, and the
    // frame closes all the same.
    try {
        DataDane->odswiez();
        DataDane->ustawNaId(id);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
    ramka_.zamknij();
}

void FormGospodarstwo::usun() {
    ramka_.usun(QStringLiteral("Czy na pewno usunąć zaznaczoną siedzibę stada?"), QStringLiteral("PYTANIE"), windowTitle(), false);
}

void FormGospodarstwo::usunWszystkie() {
    if (DataDane->pusta()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć wszystkie siedziby stad?"), QStringLiteral("PYTANIE"))) return;
    try {
        // There is no WHERE clause, so the whole table is emptied even when a search has narrowed
        // the list on the screen.
        g().BazaStale.exec(QStringLiteral("DELETE FROM Gospodarstwo"));
        DataDane->odswiez();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

// Hiding a dialog that runs under exec() ends its event loop, so this is also what lets otworz
// return to its caller.
void FormGospodarstwo::zamknij() {
    kodWyboru_.reset();
    hide();
}

void FormGospodarstwo::PobierzSiedzibe() {
    if (DataDane->pusta()) return;
    SiedzibaStada s;
    try {
        s = SiedzibaZWiersza(DataDane->wiersz());
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    // The qualified name is needed because inside the class the plain one finds this method.
    // Without a code, or when the call returns false, the window stays open and keeps its code, so
    // another row can be tried; after true the code is dropped and the window hides.
    if (!kodWyboru_ || !slowniki::PobierzSiedzibe(*kodWyboru_, s)) return;
    ui->ComUzyj->hide();
    kodWyboru_.reset();
    hide();
}

void FormGospodarstwo::znajdzWystapienia() {
    if (wBiegu) return;
    // The number sought is the one standing in the frame's field, typed or loaded there, and not
    // that of the row selected in the list.
    const QString numer = ui->TextNRGOSPOD->text();
    if (!Pytanie(QStringLiteral("Czy na pewno znaleźć wszystkie wystąpienia nr stada: ") + numer +
                     QStringLiteral(" (również w poprzednich latach)?"),
                 QStringLiteral("PYTANIE")))
        return;
    wBiegu = true;
    czekaj(true, QStringLiteral("Trwa sprawdzanie wystąpień nr stada. Proszę czekać ..."));
    try {
        if (SzukajWystapien(NieNull(numer), odswiezEkran) > 0)
            DrukujRaportNrStada(QStringLiteral("RAPORT WYSTĄPIEŃ NR STADA ") + numer, false, this);
        else
            PokazInfo(QStringLiteral("Brak wystąpień nr stada ") + numer, QStringLiteral("INFORMACJA"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zapis pracownik"));
    }
    // Reached after a caught Blad as well as after success, so neither the wait cursor nor wBiegu
    // outlasts a failed search; a flag left set would block later saves and the close box.
    czekaj(false);
    wBiegu = false;
}

void FormGospodarstwo::uzupelnij() {
    if (!Pytanie(QStringLiteral("Czy na pewno uzupełnić dane o siedzibach stad na podstawie danych z poprzednich miesięcy?"),
                 QStringLiteral("PYTANIE")))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const db::Okres okres = db::OkresRoboczy();
    try {
        UzupelnijZPartii(okres.data, okres.kodPiw);
    } catch (const Blad& b) {
        PokazInfo(QStringLiteral("Błąd! Poinformuj dostawcę programu!") + NumerIOpis(b),
                  QStringLiteral("Automatyczne uzupełnianie siedzib stad"));
    }
    // Runs after a failed filling too, so the list shows what the table holds at that point.
    try {
        DataDane->odswiez();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
    QGuiApplication::restoreOverrideCursor();
}

void FormGospodarstwo::wczytaj() {
    QString filtr = QStringLiteral("Excel (*.xls *.xlsx)");
    const QString plik =
        desktop::getOpenFileName(this, QString(), QString(), QStringLiteral("All Files (*.*);;Excel (*.xls *.xlsx)"), &filtr);
    if (plik.isEmpty()) return;
    ui->FrameCzekaj->show();
    ui->FrameCzekaj->raise();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // repaint() draws at once. The reading below blocks this thread, and a merely queued paint
    // could wait until it is over.
    ui->FrameCzekaj->repaint();
    WynikArkuszaSiedzib wynik;
    try {
        wynik = WczytajArkuszSiedzib(plik);
        DataDane->odswiez();
        if (wynik.ostatni) DataDane->ustawNaId(*wynik.ostatni);
    } catch (const NiezgodnyArkusz&) {
        // A workbook with the wrong columns gets the list of expected headings, taken from
        // KolumnyArkuszaSiedzib, in place of the general import error.
        QStringList linie{QStringLiteral("Wczytywany plik jest niezgodny z formatem!"),
                          QStringLiteral("Plik w formacie *.xls powinien zawierać kolumny o nazwach:")};
        for (const QString& k : KolumnyArkuszaSiedzib()) linie << QStringLiteral("  ") + k;
        linie << QStringLiteral("Przerywam wczytywanie!");
        // On this path, as on the other two, the waiting frame and cursor go before the message,
        // which would otherwise wait for its answer under an hourglass.
        ui->FrameCzekaj->hide();
        QGuiApplication::restoreOverrideCursor();
        PokazOstrzezenie(linie.join(u'\r'), QStringLiteral("WCZYTYWANIE"));
        return;
    } catch (const Blad& b) {
        ui->FrameCzekaj->hide();
        QGuiApplication::restoreOverrideCursor();
        Klawisze(true);
        PokazInfo(QStringLiteral("Błąd wczytania! Poinformuj dostawcę programu!") + NumerIOpis(b, u" ") +
                      QStringLiteral("\rNie zapisano żadnego wiersza arkusza."),
                  QStringLiteral("IMPORT"));
        return;
    }
    ui->FrameCzekaj->hide();
    QGuiApplication::restoreOverrideCursor();
    // Both notes can follow one import: first the rows that had no number, then the empty row
    // where reading stopped. A pustyWiersz of 0 means there was no such stop.
    if (!wynik.bezNumeru.isEmpty()) PokazInfo(KomunikatBezKlucza(wynik.bezNumeru, KluczNrStada), QStringLiteral("WCZYTYWANIE"));
    // Rows below an empty row are not read: the user is told where the reading stopped.
    if (wynik.pustyWiersz > 0)
        PokazInfo(KomunikatZatrzymania(wynik.pustyWiersz, wynik.wczytane).join(u'\r'), QStringLiteral("WCZYTYWANIE"));
}

// ---------------------------------------------------------------- openers

void PokazGospodarstwo(QWidget*) { FormGospodarstwo::instancja()->otworz(std::nullopt); }

// exec() holds the caller here until the pick or the closing, so on return a chosen row has
// already been handed over by PobierzSiedzibe.
void tavrel::slowniki::WybierzSiedzibeStada(const QString& kodWywolania) {
    FormGospodarstwo::instancja()->otworz(kodWywolania);
}
