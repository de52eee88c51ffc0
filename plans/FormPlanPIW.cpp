/*
 * Shows one species table of the plan in a grid and runs the work around it: searching, editing,
 * importing, exporting, assigning vets and handing a picked row to a caller. The label LabStado
 * holds the table name and g().BazaStado the open plan; ustawienieOtwarcia settles both for a
 * lookup before zmianaGatunku opens the list. Klawisze(false) locks the list and the main buttons
 * while a frame or an import is active, and closing it must unlock them. Changes are written to
 * the table by row id and the list is then reread, so the grid never holds unsaved data.
 */
#include "plans/FormPlanPIW.h"

#include "core/FormKalendarz1.h"
#include "core/exchange/arkusz.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/robocze.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "core/worksheet.h"
#include "db/maszyneria.h"
#include "dictionaries/lista.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "plans/edycja_planu.h"
#include "plans/import_planu.h"
#include "plans/plan.h"
#include "plans/wybor_planu.h"
#include "plans/wykonanie.h"
#include "plans/wykonanie_podlaczenie.h"
#include "platform/codepage.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/geometria/miejsce_wyboru.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormPlanPIW.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace tavrel::plany {

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");

// Read from the main window's label at each call instead of being kept, so a changed code takes
// effect at the next use. Callers test how it begins, which is why surrounding spaces are removed.
QString kodPiw() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")).trimmed(); }

// Repaints during long work while holding back clicks and keys, so no other action can start
// before the running one has finished.
void odswiezOkno() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The "IMPORT" box of a failed plan import: the number and description follow the last line.
void pokazBladImportu(const Blad& b) {
    PokazKomunikat(QStringLiteral("Błąd wczytania!\nDane niekompletne!\nPoinformuj dostawcę programu!") +
                       NumerIOpis(b),
                   QStringLiteral("IMPORT"), msg::Icon::Information);
}

// Ends an import however it ends: the frames hidden, the buttons back and the program's
// current folder as it was before the file dialog.
class KoniecImportu {
public:
    // The folder is noted here, so the object must be created before the file dialog, which can
    // change the current folder. From this moment the buttons stay locked until the object is
    // destroyed.
    explicit KoniecImportu(FormPlanPIW* o) : okno(o), folder(QDir::currentPath()) { okno->Klawisze(false); }
    ~KoniecImportu() {
        okno->czekaj(false);
        okno->Klawisze(true);
        QDir::setCurrent(folder);
    }
    // A copy would run the same clean-up a second time, unlocking the buttons while the first
    // owner still works.
    KoniecImportu(const KoniecImportu&) = delete;
    KoniecImportu& operator=(const KoniecImportu&) = delete;

private:
    FormPlanPIW* okno;
    QString folder;
};

}  // namespace

// Gives one shared window. QPointer becomes null by itself when the window is destroyed, for
// instance together with its parent, and the next call then makes a new one instead of returning a
// dangling pointer.
FormPlanPIW* FormPlanPIW::instancja() {
    static QPointer<FormPlanPIW> okno;
    if (!okno) okno = NoweOkno<FormPlanPIW>(g().OknoGlowne);
    return okno;
}

// Builds the window once: frames first, then the list and its menu, the buttons, and last the
// execution part, which receives the finished list and callbacks into this object.
FormPlanPIW::FormPlanPIW(QWidget* parent) : QDialog(parent), ui(new ::Ui::FormPlanPIW) {
    ui->setupUi(this);
    // Escape and the close box close the plan as its "Zamknij" does.
    ZamykanieOkna(this, [this] { zamknij(); });
    // the print choice placed anew each time it opens, by what the window shows then
    UkladajWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
    // The entry frames stand over the whole list, with their own background, so that nothing
    // of the list shows beside or through them; the window no smaller than shows them whole.
    RamkaNadLista(ui->FrameZ, ui->DBGridPlan);
    RamkaNadLista(ui->FrameStado, ui->DBGridPlan);
    // No button is the dialog's default: Enter in the list or the search box must never
    // press "Usuń", the first button of the window.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // The name has to be set before the next call, which passes it on.
    setObjectName(QStringLiteral("FormPlanPIW"));
    // The herd-seat frame's boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(this, objectName());
    // The grid takes its columns from KolumnySiatki in that order; zastosujKolumny walks the same
    // list and uses its index as the grid column.
    QList<slowniki::KolumnaListy> kolumny;
    for (const KolumnaSiatki& k : KolumnySiatki()) kolumny.append({k.naglowek, k.pole});
    lista = new slowniki::Lista(ui->DBGridPlan, ui->DataNaPIW, QString(), kolumny);
    ui->DataNaPIW->hide();
    // The search can go by herd number or by name and starts with the name, the same column that
    // szukaj falls back on.
    slowniki::WypelnijSzukajWg(ui->ComboSzukajWg, ui->TextSzuk, {QStringLiteral("NR_STADA"), QStringLiteral("NAZWISKOLUBNAZWA")});
    slowniki::UstawSzukajWg(ui->ComboSzukajWg, QStringLiteral("NAZWISKOLUBNAZWA"));

    menu1 = new QMenu(this);
    menu1->setObjectName(QStringLiteral("menu1"));
    // Returns the new action so that it can be named and connected in a single statement.
    auto pozycja = [&](const char* nazwa, const QString& tekst) {
        QAction* a = menu1->addAction(tekst);
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    connect(pozycja("menRozdzielNI", QStringLiteral("Rozdziel nazwisko zapisane jako: Nazwisko i Imię")), &QAction::triggered,
            this, [this] { RozdzielNazwisko(QStringLiteral("NI")); });
    menu1->addSeparator();
    connect(pozycja("menRozdzielIN", QStringLiteral("Rozdziel nazwisko zapisane jako: Imię i Nazwisko")), &QAction::triggered,
            this, [this] { RozdzielNazwisko(QStringLiteral("IN")); });
    menu1->addSeparator();
    connect(pozycja("menZamien", QStringLiteral("Zamień: Imię <-> Nazwisko")), &QAction::triggered, this,
            &FormPlanPIW::zamienNazwiska);
    menu1->addSeparator();
    // Has no action connected: choosing it just closes the menu, as a click on any entry does.
    pozycja("menUkryj", QStringLiteral("Ukryj"));
    // The click position is relative to the grid's viewport, not to the grid with its headings, so
    // it has to be mapped from the viewport for the menu to open under the pointer.
    connect(ui->DBGridPlan, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu1->popup(ui->DBGridPlan->viewport()->mapToGlobal(p)); });

    connect(ui->ComboStado, &QComboBox::activated, this, &FormPlanPIW::zmianaGatunku);
    connect(ui->ComboMiejscowosc, &QComboBox::activated, this, &FormPlanPIW::zmianaMiejscowosci);
    // "wszystkie" stands in the list also while a register has no locality to list under it
    ui->ComboMiejscowosc->setMinimumContentsLength(static_cast<int>(Wszystkie.size()));
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPlanPIW::zamknij);
    connect(ui->ComUzyj, &QPushButton::clicked, this, &FormPlanPIW::pobierz);
    connect(lista, &slowniki::Lista::podwojneKlikniecie, this, &FormPlanPIW::pobierz);
    connect(ui->ComWykonanie, &QPushButton::clicked, this, &FormPlanPIW::przelaczWykonanie);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPlanPIW::przelaczDrukowanie);
    connect(ui->ComPlanLekarz, &QPushButton::clicked, this, &FormPlanPIW::przydzial);
    connect(ui->ComWczytaj, &QPushButton::clicked, this, &FormPlanPIW::wczytaj);
    connect(ui->ComWczytajXls, &QPushButton::clicked, this, &FormPlanPIW::wczytajXls);
    connect(ui->ComDodaj, &QPushButton::clicked, this, &FormPlanPIW::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPlanPIW::popraw);
    PolaczZapis(ui->ComZapiszFrStado, this, [this] { zapiszSiedzibe(); });
    connect(ui->ComAnulujFrStado, &QPushButton::clicked, this, &FormPlanPIW::anulujStado);
    connect(ui->ComDataDodania, &QPushButton::clicked, this, [this] { wybierzDate(ui->ComDataDodania); });
    connect(ui->ComEdytuj, &QPushButton::clicked, this, &FormPlanPIW::edytuj);
    PolaczZapis(ui->ComZapiszFrZ, this, [this] { zapiszInformacje(); });
    connect(ui->ComAnulujFrZ, &QPushButton::clicked, this, &FormPlanPIW::anulujInformacje);
    connect(ui->ComPusteData, &QPushButton::clicked, this, [this] { wybierzDate(ui->ComPusteData); });
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPlanPIW::usun);
    connect(ui->ComUsunAll, &QPushButton::clicked, this, &FormPlanPIW::usunWszystkie);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormPlanPIW::anulujProtokol);
    connect(ui->TextSzuk, &QLineEdit::textChanged, this, &FormPlanPIW::szukaj);
    connect(ui->ComboSzukajWg, &QComboBox::activated, this, [this] { ui->TextSzuk->setFocus(); });
    PolaczZapis(ui->ComZapisz, this, [this] { zapiszArkusz(); });
    // Enter ends the remarks: no line break, the focus moves on to "&Zapisz".
    PilnujUwag(ui->TextUwagi, {PoEnterze::Dalej, ui->ComZapiszFrZ});
    ZachowajEnter({ui->DBGridPlan});

    // The vet list of the blank-protocol frame: a blank first, then "<surname> <first name>".
    WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Nazwisko"),
                      QStringLiteral("Imie"), QStringLiteral(" "), QStringLiteral(" "));
    slowniki::RejestrWyboru::zarejestruj(QStringLiteral("FormPlanPIW"), this);
    // The execution part is given functions instead of copied values. It therefore gets the
    // species table that is current when it asks, and goes through the same locking and frame
    // switching as this window.
    CzesciPlanu czesci;
    czesci.okno = this;
    czesci.ui = ui;
    czesci.lista = lista;
    czesci.tabela = [this] { return tabela(); };
    czesci.klawisze = [this](bool f) { Klawisze(f); };
    czesci.przelaczWykonanie = [this] { przelaczWykonanie(); };
    czesci.przelaczDrukowanie = [this] { przelaczDrukowanie(); };
    czesci.czekaj = [this](bool pokaz) { czekaj(pokaz); };
    // The result is kept as a function and called when the assignment window is needed, in
    // przydzial.
    oknoPrzydzialu = PodlaczWykonanie(czesci);
}

FormPlanPIW::~FormPlanPIW() { delete ui; }

// The label is the only place where the table name is kept. Queries, edits and imports all read it
// here, so changing its text switches the whole window to another table.
QString FormPlanPIW::tabela() const { return ui->LabStado->text(); }

// Prepares an opening as the plan itself. The lookup code is cleared so that the settings of an
// earlier pick are not applied again.
void FormPlanPIW::przygotujOtwarcie(bool ustaw) {
    ustawienie_.zadaj(ustaw);
    kodWyboru_.clear();
}

// Prepares an opening for picking a row. Showing ComUzyj is more than display: pobierz takes its
// visibility as the sign that a pick is wanted.
void FormPlanPIW::przygotujWybor(const QString& kodWyboru) {
    ustawienie_.zadaj();
    kodWyboru_ = kodWyboru;
    ui->ComUzyj->show();
}

// Returns after the window is hidden; a pick has been handed over by pobierz by then, and closing
// without one hands over nothing.
void FormPlanPIW::otworzWybor(const QString& kodWyboru) {
    przygotujWybor(kodWyboru);
    exec();
}

// Frames are placed at each show, since sizes are reliable only then. The costlier set-up runs
// when one of the two preparing methods has requested it, so a plain return to the window keeps
// its filter and position.
void FormPlanPIW::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ukladRamek();
    if (ustawienie_.wez()) ustawienieOtwarcia();
}

void FormPlanPIW::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    ukladRamek();
}

// Places the floating frames, which no layout manages, and so has to run again after a resize and
// before a frame is shown. The order matters, because some frames are positioned from the place of
// others.
void FormPlanPIW::ukladRamek() {
    auto naSrodku = [this](QWidget* w) {
        w->adjustSize();
        // Centres the frame but never beyond the top left corner: 300 wide in a window of 800 goes
        // to x = 250, while 900 wide gives -50 and is put at 0.
        w->move(qMax(0, (width() - w->width()) / 2), qMax(0, (height() - w->height()) / 2));
    };
    for (QWidget* w : {static_cast<QWidget*>(ui->FrameProtokol), static_cast<QWidget*>(ui->FrameCzekaj)}) naSrodku(w);
    ui->FrameDoDAD->adjustSize();
    // The progress frame sits directly under the waiting frame and is made at least as wide, so
    // the two look like one box.
    ui->FrameDoDAD->resize(qMax(ui->FrameDoDAD->width(), ui->FrameCzekaj->width()), ui->FrameDoDAD->height());
    ui->FrameDoDAD->move(ui->FrameCzekaj->x(), ui->FrameCzekaj->y() + ui->FrameCzekaj->height());
    // The print and execution frames stand over the buttons that open them.
    auto nadPrzyciskiem = [this](QWidget* ramka, QWidget* przycisk) {
        ramka->adjustSize();
        const QPoint p = przycisk->mapTo(this, QPoint(0, 0));
        // Centres the frame over its button and keeps it within the window. With a button 80 wide
        // at x = 700, a frame of 200 and a window of 800, the centred place is 640, which is
        // limited to 600.
        ramka->move(qBound(0, p.x() + przycisk->width() / 2 - ramka->width() / 2, qMax(0, width() - ramka->width())),
                    qMax(0, p.y() - ramka->height()));
    };
    UlozWyborWydruku(ui->FrameSpr, ui->ComDrukuj);
    nadPrzyciskiem(ui->FrameWykonanie, ui->ComWykonanie);
    // Stands on top of the execution frame, so it can be placed only after that frame has its
    // final position.
    ui->FrameTermin->adjustSize();
    ui->FrameTermin->move(ui->FrameWykonanie->x(), qMax(0, ui->FrameWykonanie->y() - ui->FrameTermin->height()));
}

// ---------------------------------------------------------------- opening

void FormPlanPIW::ustawienieOtwarcia() {
    db::Klepsydra k;
    {
        // Clearing the box would otherwise fire szukaj, which would query the table before the
        // right plan is open.
        const QSignalBlocker cicho(ui->TextSzuk);
        ui->TextSzuk->clear();
    }
    const QString kod = kodPiw();
    const int rok = DataRoboczaGlowna().year();
    // Runs when the caller's code has settings of its own: it opens that plan's file and sets
    // species, table and title to match. Otherwise the database and table chosen by the opener
    // stay in use.
    if (const auto u = UstawienieWywolania(kodWyboru_)) {
        try {
            g().BazaStado = db::OtworzBaze(PlikPlanu(u->monitoring, kod, rok));
        } catch (const Blad&) {
            // A lookup does not create the plan: the window shows what it held before.
            PokazBlad(Powiadom);
        }
        ui->ComboStado->setCurrentText(u->gatunek);
        ui->LabStado->setText(u->tabela);
        ui->LabelTytul->setText(TytulPlanu(u->monitoring, kod, rok));
    }
    try {
        const auto podatnik = g().BazaStale.select(QStringLiteral("SELECT Uzytkownik FROM PODATNIK"));
        // With no record, or more than one, the user type is undecided and the buttons keep their
        // present state.
        if (podatnik.size() == 1) {
            const bool piw = podatnik.first().text(QStringLiteral("Uzytkownik")) == QLatin1String("PIW");
            ui->ComPlanLekarz->setVisible(piw);
            ui->ComWykWyslijDoDAD->setEnabled(piw);
            ui->ComWykWczytaj->setEnabled(piw);
        }
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    // Adding, correcting and deleting single herd seats is offered for codes that begin with 14 or
    // 30: 1401 shows the three buttons, 0201 hides them.
    const bool edycja = kod.startsWith(QLatin1String("14")) || kod.startsWith(QLatin1String("30"));
    for (QWidget* w : {ui->ComDodaj, ui->ComPopraw, ui->ComUsun}) w->setVisible(edycja);
    // Loads the list and the localities, and so must come after the database and species have been
    // settled above.
    zmianaGatunku();
    // A disabled or hidden widget cannot take the focus, so the search box is the second choice.
    if (ui->DBGridPlan->isEnabled() && ui->DBGridPlan->isVisible()) ui->DBGridPlan->setFocus();
    else if (ui->TextSzuk->isVisible()) ui->TextSzuk->setFocus();
}

// Locks or unlocks the list together with the buttons, so the current row cannot change under an
// open edit frame. It knows nothing of who locked them: a caller that needs one button to stay
// usable enables it again afterwards.
void FormPlanPIW::Klawisze(bool Funk, bool) {
    for (QWidget* w : {static_cast<QWidget*>(ui->ComZamk), static_cast<QWidget*>(ui->ComDrukuj),
                       static_cast<QWidget*>(ui->ComPlanLekarz), static_cast<QWidget*>(ui->ComWczytaj),
                       static_cast<QWidget*>(ui->ComUsunAll), static_cast<QWidget*>(ui->ComEdytuj),
                       static_cast<QWidget*>(ui->ComWykonanie), static_cast<QWidget*>(ui->CheckWczytajXls),
                       static_cast<QWidget*>(ui->ComAutoAktulaizuj), static_cast<QWidget*>(ui->ComZapisz)})
        w->setEnabled(Funk);
    lista->ustawWlaczona(Funk);
    for (QWidget* w : {ui->ComDodaj, ui->ComPopraw, ui->ComUsun}) w->setEnabled(Funk);
}

// Shows or hides columns by species and office code. An empty answer from KolumnaWidoczna leaves
// that column as it is.
void FormPlanPIW::zastosujKolumny() {
    const QList<KolumnaSiatki>& k = KolumnySiatki();
    const QString kod = kodPiw();
    for (int i = 0; i < k.size(); ++i)
        if (const auto widoczna = KolumnaWidoczna(k[i].pole, tabela(), kod)) ui->DBGridPlan->setColumnHidden(i, !*widoczna);
}

// Counts the rows of the list as now filtered, so after a search or a locality choice it is not
// the size of the whole table.
void FormPlanPIW::pokazIlosc() {
    ui->LabIlosc->setText(QString::number(lista->ile()));
}

// Switches the window to the species chosen in the list: table name, columns, rows and then the
// localities. It also serves as the full refresh after an opening and after an import, and it
// drops any search or locality filter.
void FormPlanPIW::zmianaGatunku() {
    std::optional<db::Klepsydra> k;
    try {
        const QString t = TabelaGatunku(ui->ComboStado->currentText());
        // A species text without a table leaves the previous name in place, so the queries below
        // still have a table to work on.
        if (!t.isEmpty()) ui->LabStado->setText(t);
        zastosujKolumny();
        k.emplace();
        lista->otworz(g().BazaStado, tabela(), {}, KolejnoscPlanu());
        pokazIlosc();
        // The working table is emptied before it is filled, or the localities of the previous
        // species would stay in the list. It is also what the vet assignment window reads its
        // localities from.
        CzyscTabele(g().BazaRobot, QStringLiteral("MiejscowoscPIW"), false);
        ui->ComboMiejscowosc->clear();
        WypelnijMiejscowoscStado(g().BazaStado.path(), tabela());
        WypelnijCombo(ui->ComboMiejscowosc, g().BazaRobot, QStringLiteral("MiejscowoscPIW"), QStringLiteral("Miejscowosc"),
                      QString(), QString(), Wszystkie);
        ui->ComboMiejscowosc->setCurrentText(Wszystkie);
        if (ui->ComboMiejscowosc->currentText() != Wszystkie) ui->ComboMiejscowosc->setEditText(Wszystkie);
        if (ui->DBGridPlan->isEnabled() && ui->DBGridPlan->isVisible()) ui->DBGridPlan->setFocus();
    } catch (const Blad&) {
        // The waiting state ends before the message box opens, and the buttons are unlocked so
        // that the user can go on or leave.
        k.reset();
        Klawisze(true);
        PokazBladWAkcie(Powiadom);
    }
}

// Filters the list to one locality, or lifts the filter for "wszystkie". The name is passed as a
// bound value, so an apostrophe in it does not disturb the query.
void FormPlanPIW::zmianaMiejscowosci() {
    try {
        const QString m = ui->ComboMiejscowosc->currentText();
        if (m == Wszystkie) lista->otworz(g().BazaStado, tabela(), {}, KolejnoscPlanu());
        else lista->otworz(g().BazaStado, tabela(), {QStringLiteral("MIEJSCOWOSC = ?"), {m}}, KolejnoscPlanu());
        pokazIlosc();
        ui->DBGridPlan->setFocus();
    } catch (const Blad&) {
        PokazBladWAkcie(Powiadom);
    }
}

// The namespace is needed to reach the free function, because the bare name would mean this
// method. A failure is shown here and not passed on, so zmianaGatunku carries on and still sets up
// the locality list.
void FormPlanPIW::WypelnijMiejscowoscStado(const QString& Nazwa, const QString& Tabela) {
    try {
        plany::WypelnijMiejscowoscStado(Nazwa, Tabela);
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// After this the list has no rows until it is opened again, so a new opening has to be prepared
// first; its set-up refills the list through zmianaGatunku.
void FormPlanPIW::zamknij() {
    // The grid lets go of the plan table while the window is hidden (a herd register not
    // open holds no table to let go of).
    if (g().BazaStado.isOpen()) lista->otworz(g().BazaStado, tabela(), {QStringLiteral("1 = 0"), {}}, QString());
    hide();
}

// Works as a switch: the same button opens and closes the execution frame. An empty list is turned
// away first, in either direction.
void FormPlanPIW::przelaczWykonanie() {
    try {
        if (lista->pusta()) {
            PokazOstrzezenie(QStringLiteral("Brak danych!"), QStringLiteral("DRUKOWANIE"));
            return;
        }
        const bool region14 = kodPiw().startsWith(QLatin1String("14"));
        if (ui->FrameWykonanie->isVisible()) {
            ui->FrameWykonanie->hide();
            Klawisze(true);
            if (region14) ui->FrameTermin->hide();
        } else {
            ukladRamek();
            ui->FrameWykonanie->show();
            ui->FrameWykonanie->raise();
            Klawisze(false);
            // Klawisze(false) has just locked this button too. It must be usable while the frame
            // is open, since a second press is what closes the frame.
            ui->ComWykonanie->setEnabled(true);
            // The frame FrameTermin accompanies the execution frame only for codes beginning with
            // 14, and is closed under the same condition.
            if (region14) {
                ui->FrameTermin->show();
                ui->FrameTermin->raise();
            }
        }
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// Opens or closes the print choice with one button. anulujProtokol calls it as well, so the result
// depends on whether the frame is visible at that moment.
void FormPlanPIW::przelaczDrukowanie() {
    if (ui->FrameSpr->isVisible()) {
        ui->FrameSpr->hide();
        Klawisze(true);
        return;
    }
    // Set at each opening, because the species may have changed since the last one; the protocol
    // is available for SWINIE only.
    ui->ComDrProtokol->setEnabled(tabela() == QLatin1String("SWINIE"));
    ukladRamek();
    ui->FrameSpr->show();
    ui->FrameSpr->raise();
    Klawisze(false);
    // Left usable for the same reason as the execution button: pressing it again closes the frame.
    ui->ComDrukuj->setEnabled(true);
}

// Sets up the assignment window through the names of its child widgets and then runs it. A name
// that is not found is passed over, so renaming a box in that window silently ends its set-up
// here.
void FormPlanPIW::przydzial() {
    QDialog* okno = oknoPrzydzialu();
    const QString t = tabela();
    auto pole = [okno](const char* nazwa) { return okno->findChild<QCheckBox*>(QString::fromLatin1(nazwa)); };
    // An empty zaznacz keeps the present tick and changes only whether the box can be used.
    auto ustaw = [&](const char* nazwa, std::optional<bool> zaznacz, bool wlacz) {
        if (QCheckBox* c = pole(nazwa)) {
            if (zaznacz) c->setChecked(*zaznacz);
            c->setEnabled(wlacz);
        }
    };
    const bool swinie = t == QLatin1String("SWINIE"), owce = t == QLatin1String("OWCE") || t == QLatin1String("KOZY");
    // Auj and CSF are ticked and usable for SWINIE, cleared and locked for the rest.
    for (const char* n : {"CheckBadAuj", "CheckBadCSF"}) ustaw(n, swinie, swinie);
    // These five are cleared and locked for SWINIE, OWCE and KOZY. For other tables they are
    // enabled and keep the ticks they had.
    for (const char* n : {"CheckBadEBB", "CheckBadGr", "CheckBadBTV", "CheckBadFMD", "CheckBadQ"})
        ustaw(n, swinie || owce ? std::optional<bool>(false) : std::nullopt, !swinie && !owce);
    // Br has three cases: cleared and locked for SWINIE, ticked and enabled for OWCE and KOZY,
    // enabled with its tick unchanged otherwise.
    ustaw("CheckBadBr", swinie ? std::optional<bool>(false) : owce ? std::optional<bool>(true) : std::nullopt, !swinie);
    if (auto* l = okno->findChild<QLabel*>(QStringLiteral("LabelStado")))
        l->setText(QStringLiteral("Rodzaj stada: ") + ui->ComboStado->currentText());
    if (auto* l = okno->findChild<QLabel*>(QStringLiteral("LabStado"))) l->setText(t);
    okno->exec();
}

// ---------------------------------------------------------------- the pick

void FormPlanPIW::pobierz() {
    // A double click also leads here, so outside a lookup, when ComUzyj is hidden, it must do
    // nothing. The same goes for an empty list or no current row.
    if (ui->ComUzyj->isHidden() || lista->pusta() || lista->pozycja() < 0) return;
    sql::Row wiersz;
    try {
        wiersz = lista->wiersz();
    } catch (const Blad&) {
        return;
    }
    // When the row is not accepted the window stays open for another choice.
    if (!WpiszWybor(kodWyboru_, wiersz)) return;
    // Hidden again so that the next opening does not start as a lookup by accident.
    ui->ComUzyj->hide();
    hide();
}

// ---------------------------------------------------------------- imports

void FormPlanPIW::czekaj(bool pokaz) {
    // The frames are placed before they are shown, as the window may have been resized since.
    // Hiding takes the progress frame along, because it has no meaning without the waiting frame.
    if (pokaz) {
        ukladRamek();
        ui->FrameCzekaj->show();
        ui->FrameCzekaj->raise();
    } else {
        ui->FrameCzekaj->hide();
        ui->FrameDoDAD->hide();
    }
    odswiezOkno();
}

// Starts an import after the user has confirmed the species, since the rows go into the table now
// selected. A second question follows when the list already holds rows, because the import adds to
// them.
void FormPlanPIW::wczytaj() {
    const QString gatunek = ui->ComboStado->currentText();
    if (!Pytanie(QStringLiteral("Aktualnie ustawiony plan dotyczy rodzaju stada: ") + gatunek +
                     QStringLiteral("!\nCzy na pewno chcesz wczytać plik zawierający dane dotyczące stad z gatunkiem: ") +
                     gatunek + QStringLiteral("?"),
                 QStringLiteral("Wysyłanie!")))
        return;
    if (!lista->pusta() &&
        !Pytanie(QStringLiteral("Próbujesz wczytać informacje do planu zawierającego już dane dla gatunku: ") + gatunek +
                     QStringLiteral("!\nCzy na pewno dopisać dane do istniejącego planu na rodzaj stada: ") + gatunek +
                     QStringLiteral("?"),
                 QStringLiteral("Wysyłanie!")))
        return;
    if (ui->CheckWczytajXls->isChecked()) {
        // click() runs the sheet import to its end before returning, so the refresh on the next
        // line already sees the new rows and localities.
        ui->ComWczytajXls->click();
        zmianaGatunku();
        return;
    }
    wczytajTekst();
}

// Prepares the counters and shows both frames. czekaj comes before FrameDoDAD is shown because it
// also computes that frame's place and width.
void FormPlanPIW::pokazPostep(int ile, const QString& gatunek) {
    ui->LabIlosc->clear();
    ui->LabRodzajStada->setText(QStringLiteral("Rodzaj stada:"));
    ui->LabWczytano->setText(QStringLiteral("Wczytano:"));
    ui->LabelPrCz->setText(TekstCzekania);
    czekaj(true);
    ui->LabIl->setText(QString::number(ile));
    // An upper end of 0 would turn the bar into a busy indicator, so an empty file still gets 1.
    ui->ProgressBar1->setRange(0, qMax(ile, 1));
    ui->ProgressBar1->setValue(0);
    ui->LabTab->setText(gatunek);
    ui->FrameDoDAD->show();
    ui->FrameDoDAD->raise();
    odswiezOkno();
}

void FormPlanPIW::krokPostepu(int i) {
    ui->LabWczyt->setText(QString::number(i));
    // The bar ignores values above its maximum, so a row number beyond the count is cut to the
    // maximum and the bar ends full.
    ui->ProgressBar1->setValue(qMin(i, ui->ProgressBar1->maximum()));
    // Repainting at each row would slow the import; with 120 rows it happens at 50 and 100.
    if (i % 50 == 0) odswiezOkno();
}

// Imports a semicolon-separated text file into the current table. The guard is declared first and
// so destroyed last: on each return the waiting state ends, then the frames close and the buttons
// come back.
void FormPlanPIW::wczytajTekst() {
    KoniecImportu koniec(this);
    const auto plik = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), 2});
    if (!plik) {
        pokazIlosc();
        return;
    }
    db::Klepsydra klepsydra;
    QStringList linie;
    try {
        linie = cp1250::readLines(*plik);
    } catch (const Blad& b) {
        pokazIlosc();
        pokazBladImportu(b);
        return;
    }
    // The first line holds the headings and is not counted: 101 lines give 100 to load, and an
    // empty file gives 0 instead of -1. The heading line also serves to name the species shown in
    // the frame.
    pokazPostep(qMax(0, int(linie.size()) - 1), GatunekNaglowka(linie.value(0).trimmed(), tabela()));

    WynikImportu w;
    try {
        w = ImportujLinie(g().BazaStado, tabela(), linie, [this](int i) { krokPostepu(i); });
    } catch (const Blad& b) {
        // Rows may have been stored before the failure, so the list is reread to show what the
        // table now holds.
        lista->odswiez();
        pokazIlosc();
        czekaj(false);
        pokazBladImportu(b);
        return;
    }
    using K = WynikImportu::Koniec;
    // The lines refused for their empty herd number are named whatever ended the reading.
    if (!w.bezNumeru.isEmpty())
        PokazInfo(KomunikatBezKlucza(w.bezNumeru, KluczNrStada), QStringLiteral("WCZYTYWANIE"));
    // Each unfinished ending hides the waiting frames before its message, so that they do not
    // stand behind the box. The endings that can come after some rows were stored also reread the
    // list.
    switch (w.koniec) {
    case K::BrakKolumn:
        czekaj(false);
        PokazOstrzezenie(QStringLiteral("Wczytywany plik jest niezgodny z prawidłowym formatem!\n"
                                        "Plik w formacie *.txt rozdzielany średnikiem powinien zawierać przynajmniej kolumny o nazwach:\n"
                                        "  NR_STADA\n  IMIELUBNAZWASKROCONA\n  NAZWISKOLUBNAZWA\n  MIEJSCOWOSC\n  ULICA\n  POSESJA\n"
                                        "  LOKAL\nPrzerywam wczytywanie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::NiepelnaLinia:
        lista->odswiez();
        czekaj(false);
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera niepełne informacje!\nPrzerywam wczytywanie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::PustaLinia:
        lista->odswiez();
        pokazIlosc();
        czekaj(false);
        {
            QStringList linie{QStringLiteral("Zidentyfikowano naruszoną strukturę pliku!"),
                              QStringLiteral("Upewnij się czy wszystkie dane zostały wczytane!")};
            // The place where reading stopped and the number of rows saved are added only when the
            // import reports a line number above 0.
            if (w.pustaLinia > 0) linie += KomunikatZatrzymania(w.pustaLinia, w.zapisane);
            PokazInfo(linie.join(u'\n'), QStringLiteral("INFORMACJA"));
        }
        return;
    case K::PustyPlik:
        czekaj(false);
        PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::Sukces: break;
    }
    lista->odswiez();
    pokazIlosc();
    PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), QStringLiteral("INFORMACJA"));
    czekaj(false);
    // Loads the species anew, which brings the localities of the imported herds into the locality
    // list and removes any filter that would hide them.
    zmianaGatunku();
}

// Imports from a spreadsheet. The question about repeated herd seats comes first, because the
// answer applies to the whole run: with summing, a herd listed with 3 and then 5 animals ends with
// 8.
void FormPlanPIW::wczytajXls() {
    const bool sumuj = Pytanie(QStringLiteral("Czy w przypadku wielokrotnego wystąpienia siedziby stada\n"
                                              "sumować ilość zwierząt?"),
                               QStringLiteral("Wysyłanie!"));
    KoniecImportu koniec(this);
    const auto plik = wymiana::WybierzOdczyt(this, {QStringLiteral("All Files (*.*)|*.*|Excel (*.xls*)|*.xls*"), 2});
    if (!plik) return;

    // The count shows the waiting frame of this window while it reads the sheet.
    struct Ramka : RamkaCzekania {
        FormPlanPIW* okno;
        explicit Ramka(FormPlanPIW* o) : okno(o) {}
        // Called back while the rows are being counted; it goes through czekaj, so the frame is
        // placed and painted before the counting blocks the window.
        void pokaz(const QString& tekst) override {
            okno->ui->LabelPrCz->setText(tekst);
            okno->czekaj(true);
        }
        void ukryj() override { okno->ui->FrameCzekaj->hide(); }
    } ramka(this);
    // The rows are counted before the import so that the progress bar has its upper end.
    const int n = LiczWierszeXLS(*plik, &ramka);
    db::Klepsydra klepsydra;
    pokazPostep(n, tabela());

    WynikArkusza w;
    try {
        // A negative count means there is nothing to open. ImportujArkusz then receives an empty
        // sheet together with that count and decides on the ending itself.
        const spreadsheet::Sheet arkusz = n >= 0 ? spreadsheet::Workbook::open(*plik).sheet(1) : spreadsheet::Sheet();
        w = ImportujArkusz(g().BazaStado, tabela(), arkusz, n, sumuj, [this](int i) { krokPostepu(i); });
    } catch (const Blad& b) {
        lista->odswiez();
        pokazIlosc();
        czekaj(false);
        pokazBladImportu(b);
        return;
    }
    // The rows whose age matched no class were loaded without an age group.
    for (const QString& wiek : w.bezKryterium)
        PokazKomunikat(QStringLiteral("Brak kryterium wiekowego: ") + wiek + QStringLiteral("\nSkontaktuj się z programistą!"));
    using K = WynikArkusza::Koniec;
    // The frames close once for all endings, before whichever message the switch shows.
    czekaj(false);
    switch (w.koniec) {
    case K::BrakKolumn:
        PokazOstrzezenie(QStringLiteral("Wczytywany plik jest niezgodny z formatem!\n"
                                        "Plik w formacie *.xls powinien zawierać kolumny o nazwach:\n"
                                        "  NR_STADA\n  IMIELUBNAZWASKROCONA\n  NAZWISKOLUBNAZWA\n  MIEJSCOWOSC\n  ULICA\n  POSESJA\n"
                                        "  LOKAL\nPrzerywam wczytywanie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::Niepelny:
        lista->odswiez();
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera niepełne informacje!\n"
                                        "Kolumny: NR_STADA, NAZWISKOLUBNAZWA, MIEJSCOWOSC nie mogą być puste!\n"
                                        "Przerywam wczytywanie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::KoniecDanych:
        lista->odswiez();
        pokazIlosc();
        // Without a row number above 0 the reading ends here with no message, just the refreshed
        // list and count.
        if (w.zatrzymanyWiersz > 0)
            PokazInfo(KomunikatZatrzymania(w.zatrzymanyWiersz, w.zapisane).join(u'\n'), QStringLiteral("INFORMACJA"));
        return;
    case K::BrakNaglowka:
        PokazOstrzezenie(QStringLiteral("Niepoprawny format wczytywanego pliku!\nSprawdź plik i wczytaj ponownie!"),
                         QStringLiteral("WCZYTYWANIE"));
        return;
    case K::Sukces: break;
    }
    lista->odswiez();
    pokazIlosc();
    // Rows below the end of column A were not read: that is said in place of the success.
    if (w.zatrzymanyWiersz > 0)
        PokazInfo(KomunikatZatrzymania(w.zatrzymanyWiersz, w.zapisane, w.pustaPierwszaKomorka).join(u'\n'),
                  QStringLiteral("INFORMACJA"));
    else
        PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), QStringLiteral("INFORMACJA"));
}

// ---------------------------------------------------------------- editing

bool FormPlanPIW::ramkaEdycjiOtwarta() const { return ui->FrameStado->isVisible() || ui->FrameZ->isVisible(); }

// Opens the herd-seat frame empty. NowaSiedziba tells zapiszSiedzibe to insert a row; popraw,
// which shares the frame and its buttons, sets it the other way.
void FormPlanPIW::dodaj() {
    Klawisze(false);
    ui->FrameStado->setTitle(QStringLiteral("NOWA SIEDZIBA STADA"));
    ukladRamek();
    ui->FrameStado->show();
    ui->FrameStado->raise();
    NowaSiedziba = true;
    // The boxes may still hold the herd edited last, the date of adding included.
    for (QLineEdit* e : ui->FrameStado->findChildren<QLineEdit*>()) e->clear();
    ui->TextNR_STADA->setFocus();
}

// Opens the same frame filled from the current row. Boxes are found by name, "Text" followed by
// the column, so NR_STADA goes to TextNR_STADA; a column without such a box is skipped.
void FormPlanPIW::popraw() {
    if (lista->pusta()) return;
    try {
        Klawisze(false);
        NowaSiedziba = false;
        ui->FrameStado->setTitle(QStringLiteral("EDYCJA SIEDZIBY STADA"));
        const sql::Row w = lista->wiersz();
        for (const QString& k : KolumnySiedziby())
            if (auto* e = ui->FrameStado->findChild<QLineEdit*>(QStringLiteral("Text") + k)) e->setText(w.text(k));
        // The date is stored as a column value and is turned into the program's own date text, the
        // form in which the calendar button writes it too.
        const QDate d = DataZWartosci(w.value(QStringLiteral("DataDodania")));
        ui->TextDataDodania->setText(dataTekst(d));
        ukladRamek();
        ui->FrameStado->show();
        ui->FrameStado->raise();
        ui->ComZapiszFrStado->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// Saves the frame as a new row or over the current one. The checks come before the write, and each
// refusal returns with the frame open and the typed text kept.
void FormPlanPIW::zapiszSiedzibe() {
    DaneSiedziby d;
    // The values are identified by their position in KolumnySiedziby, so the boxes have to be read
    // in exactly that order.
    for (const QString& k : KolumnySiedziby())
        d.pola << Kontrolka<QLineEdit>(ui->FrameStado, QStringLiteral("Text") + k)->text();
    d.dataDodania = ui->TextDataDodania->text();
    try {
        std::optional<qint64> id;
        if (!NowaSiedziba) id = lista->biezacyId();
        // An edit that has lost its row stops here; going on without an id would add the herd as a
        // second row.
        if (!NowaSiedziba && !id) throw BladBrakRekordu();
        if (const auto o = SprawdzSiedzibe(g().BazaStado, tabela(), d, id)) {
            PokazOdmowe(this, *o);
            return;
        }
        if (!DlugosciPolPrzyjete(ui->FrameStado)) return;
        const qint64 zapisany = ZapiszSiedzibe(g().BazaStado, tabela(), d, id);
        // The list is reread first and positioned after, as the saved row can stand elsewhere in
        // the order once its name has changed.
        lista->odswiez();
        lista->ustawNaId(zapisany);
        pokazIlosc();
        ui->FrameStado->hide();
        Klawisze(true);
    } catch (const Blad&) {
        // The frame stays open for a correction or "Anuluj": the buttons as it set them.
        PokazBlad(Powiadom);
    }
}

// The boxes are left as they are, because dodaj clears them and popraw fills them at the next
// opening.
void FormPlanPIW::anulujStado() {
    ui->FrameStado->hide();
    Klawisze(true);
}

// Opens the frame with the additional information on the current herd seat: empty or not, the
// tests of young animals, and the remarks. The list is locked meanwhile, so zapiszInformacje finds
// the same row current.
void FormPlanPIW::edytuj() {
    if (lista->pusta()) return;
    try {
        ukladRamek();
        ui->FrameZ->show();
        ui->FrameZ->raise();
        Klawisze(false);
        const InformacjeStada i = CzytajInformacje(lista->wiersz());
        ui->CheckPuste->setChecked(i.puste);
        ui->TextPusteData->setText(i.pusteData);
        ui->CheckMlodeEBB->setChecked(i.mlodeEBB);
        ui->CheckMlodeBr->setChecked(i.mlodeBr);
        ui->CheckMlodeAuj->setChecked(i.mlodeAuj);
        ui->TextUwagi->setPlainText(i.uwagi);
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormPlanPIW::zapiszInformacje() {
    try {
        if (const auto id = lista->biezacyId()) {
            InformacjeStada i;
            i.puste = ui->CheckPuste->isChecked();
            i.pusteData = ui->TextPusteData->text();
            i.mlodeEBB = ui->CheckMlodeEBB->isChecked();
            i.mlodeBr = ui->CheckMlodeBr->isChecked();
            i.mlodeAuj = ui->CheckMlodeAuj->isChecked();
            i.uwagi = ui->TextUwagi->toPlainText();
            // The date may be left blank, but text that cannot be read as a date is refused, with
            // the focus led to the box, before anything is written.
            if (!i.pusteData.trimmed().isEmpty() && !DataPola(i.pusteData)) {
                PokazOdmowe(this, OdmowaInformacja(0, KomunikatZlejDaty(QStringLiteral("Data"), i.pusteData),
                                                   QStringLiteral("TextPusteData")));
                return;
            }
            ZapiszInformacje(g().BazaStado, tabela(), *id, i);
            lista->odswiez();
        }
    } catch (const Blad&) {
        PokazBlad(Powiadom);
        // After a failed write the frame stays open and keeps what was typed.
        return;
    }
    ui->FrameZ->hide();
    Klawisze(true);
}

void FormPlanPIW::anulujInformacje() {
    ui->FrameZ->hide();
    Klawisze(true);
}

// Serves both calendar buttons: ComDataDodania fills the date of adding, the other one the date in
// the information frame. Leaving the calendar without a valid date keeps the old text.
void FormPlanPIW::wybierzDate(QPushButton* przycisk) {
    QLineEdit* pole = przycisk == ui->ComDataDodania ? ui->TextDataDodania : ui->TextPusteData;
    QString tekst = pole->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    if (!d.isValid()) return;
    pole->setText(dataTekst(d));
}

void FormPlanPIW::usun() {
    if (lista->pusta()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczoną siedzibę stada?"), QStringLiteral("USUWANIE!"))) return;
    try {
        lista->usunBiezacy();
        lista->odswiez();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    // Stands after the try block, so the count matches the list after a failure as well.
    pokazIlosc();
}

// Empties the whole species table. The deleting call gets the database and the table but not the
// list's filter, so it is not limited to the rows shown after a search or a locality choice.
void FormPlanPIW::usunWszystkie() {
    try {
        if (!lista->pusta()) {
            if (Pytanie(QStringLiteral("Czy na pewno usunąć wszystkie siedziby stad?"), QStringLiteral("PYTANIE"))) {
                UsunWszystkieSiedziby(g().BazaStado, tabela());
                lista->odswiez();
            }
        }
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
    pokazIlosc();
}

// Closes the blank-protocol frame and flips the print choice, which also sets the button locks.
// The last call takes off one waiting cursor, so it needs a matching one set earlier.
void FormPlanPIW::anulujProtokol() {
    ui->FrameProtokol->hide();
    przelaczDrukowanie();
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- search, names, sheet

void FormPlanPIW::szukaj() {
    // The grid's rows stay as they are under an open edit frame, whose save works on its
    // current row.
    if (ramkaEdycjiOtwarta()) return;
    // Spaces around the typed text are dropped, so " abc " searches for "abc".
    const QString szukane = ui->TextSzuk->text().trimmed();
    const QString kolumna = slowniki::PoleSzukajWg(ui->ComboSzukajWg, QStringLiteral("NAZWISKOLUBNAZWA"));
    const bool wgNumeru = kolumna == QLatin1String("NR_STADA");
    // The rows are sorted by the column being searched; by name, the first name and herd number
    // settle the order of equal surnames.
    const QString kolejnosc =
        wgNumeru ? QStringLiteral("NR_STADA") : QStringLiteral("NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA, NR_STADA");
    try {
        // The condition replaces the whole filter, so a locality chosen earlier no longer limits
        // the rows. The typed text is passed as a bound value.
        lista->otworz(g().BazaStado, tabela(), {g().BazaStado.containsText(kolumna), {szukane}}, kolejnosc);
    } catch (const Blad&) {
        PokazBladWAkcie(Powiadom);
    }
    Klawisze(true);
}

// Splits a full name held in one column into surname and first name. tryb tells which comes first:
// "NI" for surname first, "IN" for first name first. A row that cannot be split brings a message
// and stays unchanged.
void FormPlanPIW::RozdzielNazwisko(const QString& tryb) {
    if (lista->pusta()) return;
    try {
        const PodzialNazwiska p = Rozdziel(lista->wiersz(), tryb);
        if (p.odmowa) {
            PokazInfo(*p.odmowa, QStringLiteral("INFORMACJA"));
            return;
        }
        // Both columns go into one write, so the row does not end up with the surname shortened
        // and the first name missing.
        sql::ZapiszPoprawke(g().BazaStado, tabela(), *lista->biezacyId(),
                            {{QStringLiteral("NAZWISKOLUBNAZWA"), p.nazwisko}, {QStringLiteral("IMIELUBNAZWASKROCONA"), p.imie}});
        lista->odswiez();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
        return;
    }
    // The label serves as a flag: "T" until the first successful split, then "N", so the advice
    // appears once and not after each split.
    if (ui->LabelRozdziel->text() == QLatin1String("T")) {
        PokazInfo(QStringLiteral("Przy każdej następnej operacji rozdzielenia\n"
                                 "Upewnij się czy nazwisko i imię zostało rozdzielone prawidłowo.\n"
                                 "Jeżeli nie, wykonaj operację zamiany Imię <-> Nazwisko\nlub popraw samodzielnie!"),
                  QStringLiteral("INFORMACJA"));
        ui->LabelRozdziel->setText(QStringLiteral("N"));
    }
}

// Exchanges surname and first name in the current row. It is the remedy for a split made in the
// wrong order, and a second exchange brings the values back.
void FormPlanPIW::zamienNazwiska() {
    if (lista->pusta()) return;
    try {
        const PodzialNazwiska p = Zamien(lista->wiersz());
        if (p.odmowa) {
            PokazInfo(*p.odmowa, QStringLiteral("INFORMACJA"));
            return;
        }
        sql::ZapiszPoprawke(g().BazaStado, tabela(), *lista->biezacyId(),
                            {{QStringLiteral("NAZWISKOLUBNAZWA"), p.nazwisko}, {QStringLiteral("IMIELUBNAZWASKROCONA"), p.imie}});
        lista->odswiez();
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// Exports the rows of the list to a file the user chooses, by default in the day's folder. The
// position and the current folder are restored after success, cancelling and failure alike.
void FormPlanPIW::zapiszArkusz() {
    if (lista->pusta()) {
        PokazInfo(QStringLiteral("Brak danych!"), QStringLiteral("EKSPORT"));
        return;
    }
    const QString folder = QDir::currentPath();
    const int pozycja = lista->pozycja();
    try {
        const QDate data = DataRoboczaGlowna();
        const QString dzien = wymiana::UtworzFolderDnia(data);
        // The date part has no separators, so names sort by day: 5 March 2024 gives 20240305.
        const QString nazwa = QStringLiteral("Plan") + ui->ComboStado->currentText() + data.toString(QStringLiteral("yyyyMMdd"));
        const auto plik = wymiana::WybierzZapis(this, dzien + nazwa, wymiana::FiltrArkusza());
        if (plik) {
            db::Klepsydra k;
            // The columns come from the table itself, so the file also holds those the grid hides
            // for this species.
            const QList<sql::Column> kolumny = g().BazaStado.columns(tabela());
            QStringList naglowek;
            for (const sql::Column& c : kolumny) naglowek << c.name;
            QList<QStringList> wiersze;
            // Goes through the list, not the table, so a search or locality filter in force limits
            // what is exported.
            for (int i = 0; i < lista->ile(); ++i) {
                const sql::Row w = lista->wiersz(i);
                QStringList pola;
                // Values follow the column order of the heading line, and the column type decides
                // how each one is written as text.
                for (const sql::Column& c : kolumny) pola << TekstWartosci(w.value(c.name), c.type);
                wiersze << pola;
            }
            wymiana::ZapiszLinie(*plik,
                                 LinieArkusza(naglowek, wiersze,
                                              {QStringLiteral("siedziba stada "),
                                               int(naglowek.indexOf(QStringLiteral("NR_STADA")))}),
                                 wymiana::UkladArkusza);
            PokazInfo(QStringLiteral("Zapis do pliku zakończony powodzeniem!"), QStringLiteral("EKSPORT DO PLIKU"));
        }
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
    // No position is set when there was no current row to return to.
    if (pozycja >= 0) lista->ustawPozycje(pozycja);
    QDir::setCurrent(folder);
}

}  // namespace tavrel::plany
