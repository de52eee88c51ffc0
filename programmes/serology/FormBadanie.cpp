/*
 * Shows the Badanie rows of one PartiaG in a grid and lets the operator add, correct and delete
 * them, enter their test results and read samples from a spreadsheet. One reused window is filled
 * by przygotuj and run modally by otworz. The lists idyBad and wierszeBad and the grid's model run
 * in parallel by row, and pozBad is the current index in them, or -1. The entry and result frames
 * work on the row at pozBad, so Klawisze turns the commands and the grid off while a frame is
 * open. NowaProbka tells the shared entry frame whether it inserts or updates, and the Stary
 * fields hold the values an edit started from.
 */
#include "programmes/serology/FormBadanie.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "core/wiek.h"
#include "core/worksheet.h"
#include "core/zajetosc.h"
#include "db/maszyneria.h"
#include "dictionaries/pola_kolumn.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/places.h"
#include "platform/sheets/spreadsheet.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "programmes/common/cattle/probki_gruzlica.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/probki_import.h"
#include "programmes/common/probki_kolczyk.h"
#include "programmes/common/sortowanie_kolumn.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/probki_wyniki.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "ui_FormBadanie.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/dateformat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <cmath>

using namespace tavrel;
using namespace tavrel::serologia;

namespace {

// The window's margin under its command row, and the spacing between the list and what
// stands under it.
constexpr int MarginesBadania = 10;
constexpr int OdstepSiatki = 6;

const QString WynikTylkoZLaboratorium =
    QStringLiteral(" WYNIK BADANIA – tylko do odczytu: w tym województwie wyniki wczytuje się z pliku laboratorium ");
const QString Wczytywanie = QStringLiteral("WCZYTYWANIE");
// Marks the result fields of the tests ordered for the sample; wypelnijWynik first puts the normal
// background back everywhere.
const QColor ZolteTlo(255, 255, 192);

// One sample row with its identity, as the sample list holds it.
std::optional<sql::Row> probkaNr(qint64 id) {
    const sql::Database& b = g().BazaProgramu;
    // The identity column is selected beside the star, so that callers can read it under
    // sql::Wiersz. The result is empty when the row is no longer there, and callers have to test
    // for that.
    return b.first(QStringLiteral("SELECT %1, * FROM Badanie WHERE %2 = ?").arg(b.idSelect(), b.id()), {id});
}

// Pairs a grid caption with the column of Badanie shown under it.
struct KolumnaSiatki {
    const char* podpis;
    const char* pole;
};
// The position in this table is the grid's column number: pokazWierszBad fills by it and sortuj
// turns a clicked header back into a field with it. The field name also goes into the ORDER BY, so
// it has to be a real column of Badanie.
const KolumnaSiatki KolumnySiatki[] = {
    {"Numer w stadzie", "NrStado"}, {"Numer próbki", "NrProbki"}, {"Numer kolczyka", "NrKolczyka"},
    {"Kod kreskowy", "KodKreskowy"}, {"Gatunek", "Gatunek"},       {"Rasa", "Rasa"},
    {"Płeć", "Plec"},               {"Maść", "Masc"},             {"Wiek", "Wiek"},
    {"Typ wieku", "WiekTyp"},       {"Ciąża", "Ciaza"},           {"EBB", "BadajEBB"},
    {"Br", "BadajBr"},              {"NZK", "BadajNZK"},          {"ZSt", "BadajZSt"},
    {"Nos", "BadajNos"},            {"Q", "BadajQ"},              {"IBR/IPV", "BadajIBRIPV"},
    {"Par", "BadajPar"},            {"BrOK", "BadajBrOK"},        {"Uwagi", "Uwagi"},
};

// The chooser lives in a function's static variable and is handed out by reference, so
// UstawWyborPliku can replace it at any moment, even before a window exists. Until then it is an
// empty function.
std::function<QString()>& wyborPliku() {
    static std::function<QString()> f;
    return f;
}

// A value as the grid and the fields show it: numbers with the decimal comma.
QString tekstPola(const QVariant& v) {
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Seven significant digits hide the tail of a single-precision value: 0.1 stored as a
        // float is 0.10000000149 as a double and comes out as 0,1. From eight digits before the
        // point the format turns to an exponent, so 12345678 gives 1,234568e+07.
        QString s = QString::number(v.toDouble(), 'g', 7);
        s.replace(u'.', u',');
        return s;
    }
    default: return v.toString();
    }
}

// A key read from a label is bound as a number when it is a whole number, and otherwise as trimmed
// text, so a key that is not numeric is still passed on instead of failing here.
QVariant numer(const QString& t) {
    if (auto n = wspolne::NumerCalkowity(t)) return *n;
    return t.trimmed();
}

// An editable box takes whatever text it is given, listed or not. A box with a fixed list can only
// select an entry, so a text it does not hold gives index -1 and leaves the box empty.
void ustawKombo(QComboBox* c, const QString& tekst) {
    if (c->isEditable()) {
        c->setEditText(tekst);
    } else {
        c->setCurrentIndex(c->findText(tekst, Qt::MatchExactly));
    }
}

// A proposal of the entry frame: taken only when the list offers it, so that the frame
// never starts with a value its own checks then refuse; otherwise the box stays as it is.
void proponuj(QComboBox* c, const QString& tekst) {
    if (c->findText(tekst, Qt::MatchExactly) >= 0) ustawKombo(c, tekst);
}

// Sets both text roles of the palette, because it is called for a check box as well as for labels.
void kolorEtykiety(QWidget* w, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kolor);
    p.setColor(QPalette::ButtonText, kolor);
    w->setPalette(p);
}

}  // namespace

namespace tavrel::serologia {

// Reads the PartiaG row first and then the Partia row its Partia column points to, and builds the
// heading texts, the sampling date and the flags from the two. It throws BladBrakRekordu when
// either is missing, so a caller never gets a half-filled opening.
OtwarcieProbek OtwarcieDlaSiedziby(qint64 partiaG) {
    const sql::Database& baza = g().BazaProgramu;
    const auto siedziba = baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"), {partiaG});
    if (!siedziba) throw BladBrakRekordu();
    const auto partia =
        baza.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {siedziba->value(QStringLiteral("Partia"))});
    if (!partia) throw BladBrakRekordu();
    OtwarcieProbek o;
    o.labPartia = partia->text(QStringLiteral("Partia"));
    o.labPartiaG = siedziba->text(QStringLiteral("PartiaG"));
    o.labGosp = QStringLiteral("Siedziba stada: ") + siedziba->text(QStringLiteral("NrGospod")) + QStringLiteral(", ") +
                siedziba->text(QStringLiteral("MiejscowoscPobr")) + QStringLiteral("        Właściciel: ") +
                siedziba->text(QStringLiteral("Wlasciciel"));
    o.labelKod = partia->text(QStringLiteral("Powiat"));
    o.dataPobr = DataZWartosci(partia->value(QStringLiteral("DataPobr")));
    // The label's text is formed from the date just parsed, so both stand for the same day; the
    // date itself is kept for pobierzZGruzlicy.
    o.labData = o.dataPobr.toString(PodajFormatDaty());
    o.flagaNaUzdrowieniu = partia->text(QStringLiteral("NaUzdrowieniu"));
    o.flagaPoPoronieniu = partia->text(QStringLiteral("PoPoronieniu"));
    o.flagaWyjasniajace = partia->text(QStringLiteral("Wyjasniajace"));
    // Only the exact text T counts as yes; an empty or null column, or a small t, gives false.
    o.naUzdrowieniu = o.flagaNaUzdrowieniu == QLatin1String("T");
    o.nrGospod = siedziba->text(QStringLiteral("NrGospod"));
    return o;
}

// Hands the shared code a function that opens this window, so that code can show it without
// knowing the class. The call goes through the overload that reads the flags and the date from the
// database.
void PodlaczOknoProbek() {
    wspolne::UstawPokazOknaProbek([](const wspolne::UstawieniaProbek& u) { FormBadanie::otworz(u); });
}

// Calling instancja here creates the window if there is none yet, so the main window in
// g().OknoGlowne has to be set beforehand.
void PrzygotujOknoProbek() {
    WypelnijPodpowiedzi(FormBadanie::instancja(), QStringLiteral("UwagiProbka"));
    PodlaczOknoProbek();
}

}  // namespace tavrel::serologia

// ---------------------------------------------------------------- window

FormBadanie::FormBadanie(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormBadanie>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormBadanie"));
    // The results' remarks hold lines: Enter breaks them there; the sample's keep to one line,
    // the caret at the end of its line (Enter at the end of the remarks leaves them as they are).
    PilnujUwag(ui->TextUwagiW, {PoEnterze::NowyWiersz});
    PilnujUwag(ui->TextUwagi, {PoEnterze::NaKoniecWiersza});
    // The object name is passed as the key here, so it has to be set before this call.
    slowniki::PowiazRamkiOkna(this, objectName());

    modelBad = new QStandardItemModel(0, int(std::size(KolumnySiatki)), this);
    modelBad->setObjectName(QStringLiteral("ModelBad"));
    QStringList naglowki;
    for (const auto& k : KolumnySiatki) naglowki << QString::fromUtf8(k.podpis);
    modelBad->setHorizontalHeaderLabels(naglowki);
    // The model must be set before the connection to selectionModel below: setModel gives the view
    // a new selection model, and a connection made to the earlier one would report nothing.
    ui->DBGridBad->setModel(modelBad);
    ui->DBGridBad->horizontalHeader()->setSectionsClickable(true);
    ui->DBGridBad->installEventFilter(this);
    // Key presses arrive at the grid itself but mouse moves at its viewport, so eventFilter has to
    // watch both.
    ui->DBGridBad->viewport()->installEventFilter(this);
    // Without tracking, mouse moves are reported only while a button is held.
    ui->DBGridBad->setMouseTracking(true);
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanie::sortuj);
    connect(ui->DBGridBad->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                // Keeps pozBad in step with clicks and arrow keys. An invalid index, as when the
                // rows are removed, is passed over, so the code that empties the list sets pozBad
                // itself.
                if (biezacy.isValid()) pozBad = biezacy.row();
                ZaznaczWiersz(ui->DBGridBad);
            });
    connect(ui->DataBadPierwszy, &QToolButton::clicked, this, [this] { ustawBiezacyBad(liczbaBad() ? 0 : -1); });
    connect(ui->DataBadPoprzedni, &QToolButton::clicked, this, [this] {
        if (pozBad > 0) ustawBiezacyBad(pozBad - 1);
    });
    connect(ui->DataBadNastepny, &QToolButton::clicked, this, [this] {
        if (pozBad + 1 < liczbaBad()) ustawBiezacyBad(pozBad + 1);
    });
    // With an empty list this passes -1, which ustawBiezacyBad takes as no current row.
    connect(ui->DataBadOstatni, &QToolButton::clicked, this, [this] { ustawBiezacyBad(liczbaBad() - 1); });

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanie::zamknij);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanie::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanie::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanie::usun);
    connect(ui->ComWynik, &QPushButton::clicked, this, &FormBadanie::wynik);
    connect(ui->ComWczyt, &QPushButton::clicked, this, &FormBadanie::wczytaj);

    // Entry frame.
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanie::anuluj);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapisz(); });
    // The activated signal comes only from the operator's choice, not from code that sets the box.
    // Filling the frame from a stored sample therefore does not run wyborGatunku, and
    // dodajPrzygotuj has to call it itself after proposing a species.
    connect(ui->ComboGatunek, &QComboBox::activated, this, &FormBadanie::wyborGatunku);
    connect(ui->ComboRasa, &QComboBox::activated, this, &FormBadanie::wyborRasy);
    connect(ui->ComboUwagi, &QComboBox::activated, this, &FormBadanie::wyborPodpowiedzi);
    connect(ui->ComDataUr, &QPushButton::clicked, this, &FormBadanie::kalendarz);
    // Unlike activated, textChanged also comes when code sets the text, so loading a sample with a
    // 14-character number starts the check too.
    connect(ui->TextNrKolczyka, &QLineEdit::textChanged, this, &FormBadanie::zmianaKolczyka);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &FormBadanie::przelaczNast);
    connect(ui->CheckAutoKodKr, &QCheckBox::toggled, this, &FormBadanie::przelaczAutoKod);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormBadanie::przelaczNieBadaj);
    connect(ui->CheckNastSer, &QCheckBox::toggled, this, &FormBadanie::przelaczGruzlice);
    connect(ui->ComPobierzZser, &QPushButton::clicked, this, &FormBadanie::pobierzZGruzlicy);
    // The frames are solid, and the list makes room for the one that opens.
    for (QWidget* f : std::initializer_list<QWidget*>{ui->FrameProbka, ui->FrameProbkaW, ui->FrameCzekaj}) {
        f->setAutoFillBackground(true);
        // The filter sees the frames' Show and Hide events, and through them the list gives up or
        // takes back its room whichever code opens or closes a frame.
        f->installEventFilter(this);
    }
    wspolne::PilnujZmian({ui->FrameProbka, ui->FrameProbkaW});
    // A refused save names each field by its box: a test by its tick.
    QList<std::pair<QString, QObject*>> pola{{QStringLiteral("WiekTyp"), ui->ComboWiek},
                                             {QStringLiteral("NieBadaj"), ui->CheckNieBadaj}};
    // The flag column of a test is matched with its box by the control name kept in the shared
    // test table, so the names there must agree with those in the form.
    for (const auto& t : wspolne::TestyProbek()) pola.append({t.flaga, findChild<QCheckBox*>(t.checkProbki)});
    odczytaneBad.ustawPola(pola);
    // (the age's text is read in the age's box, with it)
    odczytaneBad.ustawRazem({{KolumnaTekstuWieku.toLower(), QStringLiteral("wiek")}});
    // A refusal of a correction of a sample shown: its line shows what is stored.
    odczytaneBad.poOdczytaniuPonownym([this](int i, const sql::Row& r) {
        // The index may no longer fit the list, which is emptied and read again during the
        // window's life; such a call is ignored.
        if (i < 0 || i >= wierszeBad.size()) return;
        wierszeBad[i] = r;
        pokazWierszBad(i);
        DopasujKolumny(ui->DBGridBad);
    });
    // Room for the list's heading and two rows above the taller frame, the frame a third of
    // a button above the button row and that a margin above the foot, so that the window
    // with its frame fits a 768-pixel screen and holds no empty band.
    setMinimumHeight(ui->DBGridBad->y() + 84 + OdstepSiatki + std::max(ui->FrameProbka->height(), ui->FrameProbkaW->height()) +
                     ui->ComZamk->height() / 3 + ui->ComZamk->height() + MarginesBadania);
    // The minimum height was computed from the frames, so a window designed lower than that is
    // raised to it here; the width stays as designed.
    resize(width(), std::max(height(), minimumHeight()));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->TextDataUr, ui->TextNrKolczyka, ui->TextKodKreskowy,
                                                      ui->TextUwagi})
        w->installEventFilter(this);
    // Enter in the bar code saves an edited sample in the automatic bar-code mode
    EnterPola(ui->TextKodKreskowy, [this] { enterKodKreskowy(); });

    // Result frame.
    PolaczZapis(ui->ComZapiszFrW, this, [this] { zapiszWyniki(); });
    connect(ui->ComAnulujFrW, &QPushButton::clicked, this, &FormBadanie::anulujWynik);
    connect(ui->ComZamknijFrW, &QPushButton::clicked, this, &FormBadanie::zamknijWynik);

    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Turning that off leaves Enter to the handlers set for the fields.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // A fixed list with entries starts on its first one, which would look like a value somebody
    // had chosen; index -1 leaves the boxes empty.
    ui->ComboWiek->setCurrentIndex(-1);
    ui->ComboCiaza->setCurrentIndex(-1);
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboCiazaW->setCurrentIndex(-1);
    ui->ComboPlecW->setCurrentIndex(-1);
    ui->ComboWiekW->setCurrentIndex(-1);
    for (const auto& t : wspolne::TestyProbek())
        for (const auto& w : t.wyniki)
            if (auto* c = findChild<QComboBox*>(w.kontrolka)) c->setCurrentIndex(-1);
}

FormBadanie::~FormBadanie() {
    // The children go after this object's own part: none of their signals may reach it.
    for (QObject* o : findChildren<QObject*>()) o->disconnect(this);
}

// The QPointer becomes null when the window is destroyed, for example with its parent, and the
// next call then makes a new one. Otherwise the same object serves each opening, so ticks and
// texts stay from one opening to the next unless code resets them.
FormBadanie* FormBadanie::instancja() {
    static QPointer<FormBadanie> okno;
    if (!okno) okno = NoweOkno<FormBadanie>(g().OknoGlowne);
    return okno;
}

// Sets the function that WczytajProbkiXLS passes on when it asks for the file; the setting is
// shared by the whole program and not tied to one window.
void FormBadanie::UstawWyborPliku(std::function<QString()> wybor) { wyborPliku() = std::move(wybor); }

// Reads the working period at each call, so a change of the period takes effect without making the
// window again.
QString FormBadanie::kodPiw() const { return db::OkresRoboczy().kodPiw; }

// Stores the opening and fills the heading. The texts of LabPartia and LabPartiaG are more than
// captions: saving, numbering, deletion and import read them back as keys, so nothing may be added
// to them. The list comes last, since its query uses the stored opening.
void FormBadanie::przygotuj(const OtwarcieProbek& o) {
    otwarcie = o;
    // Leaves a request that aktywacja picks up when the window appears, so it has to be made
    // before exec.
    ustawienie_.zadaj(o.ustawienie);
    ui->LabPartia->setText(o.labPartia);
    ui->LabPartiaG->setText(o.labPartiaG);
    ui->LabGosp->setText(o.labGosp);
    ui->LabelKod->setText(o.labelKod);
    ui->LabData->setText(o.labData);
    ui->CheckNaUzdr->setChecked(o.naUzdrowieniu);
    // Every opening lists the samples by their number, whatever the last header click was.
    otworzBad(QStringLiteral("NrProbki"));
}

// The window runs modally and the call returns once it is hidden. When przygotuj throws, exec is
// not reached and the window is not shown.
void FormBadanie::otworz(const OtwarcieProbek& o) {
    FormBadanie* f = instancja();
    f->przygotuj(o);
    f->exec();
}

// Reads the opening from the database by the number in u.labPartiaG and then lays the caller's own
// texts over it. The flags, the sampling date and nrGospod still come from the database. A text
// that is not a whole number throws BladBrakRekordu before anything is read.
void FormBadanie::otworz(const wspolne::UstawieniaProbek& u) {
    const auto partiaG = wspolne::NumerCalkowity(u.labPartiaG);
    if (!partiaG) throw BladBrakRekordu();
    OtwarcieProbek o = OtwarcieDlaSiedziby(*partiaG);
    o.labPartia = u.labPartia;
    o.labGosp = u.labGosp;
    o.labelKod = u.labelKod;
    o.labData = u.labData;
    o.naUzdrowieniu = u.naUzdrowieniu;
    o.ustawienie = u.ustawienie;
    otworz(o);
}

// Opening a frame calls this with false and closing it with true. With the grid and the navigation
// buttons off, pozBad cannot move to another sample while a frame is being filled in.
void FormBadanie::Klawisze(bool funk, bool) {
    wspolne::WlaczKontrolki({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWynik, ui->DBGridBad,
                              ui->DataBad, ui->ComWczyt},
                             funk);
}

// ---------------------------------------------------------------- sample list

void FormBadanie::otworzBad(const QString& kolejnosc) {
    // The query runs before anything is cleared, so when it throws the old list stays whole on the
    // screen. The order is joined to the SQL as text and must therefore come from the code, never
    // from something typed.
    const auto wiersze = g().BazaProgramu.select(
        QStringLiteral("SELECT %1, * FROM Badanie WHERE PartiaG = ? ORDER BY ").arg(g().BazaProgramu.idSelect()) + kolejnosc,
        {numer(otwarcie.labPartiaG)});
    // Remembered so that a deletion can read the list again in the same order.
    kolejnoscBad = kolejnosc;
    idyBad.clear();
    wierszeBad.clear();
    modelBad->setRowCount(0);
    for (const sql::Row& r : wiersze) {
        // The identity goes to idyBad and the row to wierszeBad in the same pass. The two lists
        // and the model's rows must stay equally long and in the same order, because one index
        // serves them all.
        idyBad << r.value(sql::Wiersz).toLongLong();
        wierszeBad << r;
    }
    odczytaneBad.wczytane(g().BazaProgramu, QStringLiteral("Badanie"), wierszeBad);
    modelBad->setRowCount(int(wierszeBad.size()));
    for (int i = 0; i < wierszeBad.size(); ++i) pokazWierszBad(i);
    DopasujKolumny(ui->DBGridBad);
    // Set to none first, then to the first row if there is one; an empty list stays at -1.
    pozBad = -1;
    ustawBiezacyBad(wierszeBad.isEmpty() ? -1 : 0);
}

// Fills one grid row from wierszeBad without touching the database, so the stored copy has to be
// brought up to date first. The model owns the items and deletes the one a new item replaces.
void FormBadanie::pokazWierszBad(int i) {
    for (int k = 0; k < int(std::size(KolumnySiatki)); ++k) {
        const QString pole = QString::fromLatin1(KolumnySiatki[k].pole);
        // The age is formed from the whole row by TekstWieku, as in the frames, and not from the
        // Wiek column alone, so the grid and the frames show the same text.
        auto* item = new QStandardItem(pole == QLatin1String("Wiek") ? TekstWieku(wierszeBad[i]) : tekstPola(wierszeBad[i].value(pole)));
        item->setEditable(false);
        modelBad->setItem(i, k, item);
    }
}

// Takes -1 for no row or a valid row number; callers check the range themselves.
void FormBadanie::ustawBiezacyBad(int i) {
    // Set here and not left to the selection signal, which is not sent when the grid already
    // stands on that row.
    pozBad = i;
    if (i < 0) {
        ui->DBGridBad->selectionModel()->clearSelection();
        return;
    }
    ui->DBGridBad->setCurrentIndex(modelBad->index(i, 0));
    // Called directly because currentRowChanged, which also does it, stays silent when the row has
    // not changed, as after the same row has been filled again.
    ZaznaczWiersz(ui->DBGridBad);
}

// Reads the current row again (its place in the list stays, as a record set keeps an
// edited row where it stood until it is read again).
void FormBadanie::odswiezBiezacyBad() {
    if (pozBad < 0 || pozBad >= liczbaBad()) return;
    const auto r = probkaNr(idyBad[pozBad]);
    // When the row has gone from the database in the meantime, the list keeps showing the last
    // known values.
    if (!r) return;
    wierszeBad[pozBad] = *r;
    odczytaneBad.wczytany(pozBad, *r);
    pokazWierszBad(pozBad);
}

// Returns a copy of the current row, or nothing when pozBad lies outside the list, so callers need
// no range check of their own.
std::optional<sql::Row> FormBadanie::biezacyBad() const {
    if (pozBad < 0 || pozBad >= liczbaBad()) return std::nullopt;
    return wierszeBad[pozBad];
}

void FormBadanie::sortuj(int kolumna) {
    if (kolumna < 0 || kolumna >= int(std::size(KolumnySiatki))) return;
    const QString pole = QString::fromLatin1(KolumnySiatki[kolumna].pole);
    // The next order is worked out from the previous one and the clicked column, so Sortowanie has
    // to keep its value between clicks.
    Sortowanie = wspolne::NastepneSortowanie(Sortowanie, pole);
    try {
        otworzBad(Sortowanie);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// Empties the lists and the model together and hides the window, which ends the exec loop; the
// object itself stays for the next opening. No frame needs closing here, because ComZamk is off
// while one is open.
void FormBadanie::zamknij() {
    idyBad.clear();
    wierszeBad.clear();
    odczytaneBad.wyczysc();
    modelBad->setRowCount(0);
    pozBad = -1;
    hide();
}

// ---------------------------------------------------------------- activation and layout

void FormBadanie::showEvent(QShowEvent* e) {
    // Showing and activating the window both lead to aktywacja, whichever comes first; without a
    // waiting request it returns at once, so a later return from a message box does not refill the
    // list.
    QDialog::showEvent(e);
    aktywacja();
}

bool FormBadanie::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) aktywacja();
    return QDialog::event(e);
}

void FormBadanie::aktywacja() {
    if (!ustawienie_.wez()) return;
    // The number of entries and the text are noted before the refill. If both are the same
    // afterwards, the operator's species stays; otherwise the box is emptied, so no entry looks
    // chosen.
    const int przed = ui->ComboGatunek->count();
    const QString tekstPrzed = ui->ComboGatunek->currentText();
    WypelnijCombo(ui->ComboGatunek, g().BazaStale, QStringLiteral("Gatunek"), QStringLiteral("NazGatunek"),
                  QStringLiteral("NazGatunek"), QString(), QString());
    // A refilled list has no item chosen.
    if (ui->ComboGatunek->count() != przed || ui->ComboGatunek->currentText() != tekstPrzed) {
        ui->ComboGatunek->setCurrentIndex(-1);
        ui->ComboGatunek->setEditText(QString());
    }
    // The import button is shown for this code, and wczytaj tests the same code again before it
    // does anything.
    if (kodPiw() == QLatin1String("3012")) ui->ComWczyt->setVisible(true);
}

void FormBadanie::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width(), h = height();
    ui->FrameCzekaj->move(w / 2 - ui->FrameCzekaj->width() / 2, h / 2 - ui->FrameCzekaj->height() / 2);
    QWidget* siatka = ui->DBGridBad;
    // The width is set first because the right edge of the grid places the close button and the
    // date. With the grid at x 20 and a window 1000 wide, the grid is 960 wide and its right edge
    // is at 980.
    siatka->resize(w - 40, siatka->height());
    QPushButton* zamk = ui->ComZamk;
    const int prawy = siatka->x() + siatka->width();
    zamk->move(prawy - zamk->width(), h - zamk->height() - MarginesBadania);
    // (the herd's line as wide as the list under it: the window no wider than its text needs)
    ui->LabGosp->resize(prawy - ui->LabGosp->x(), ui->LabGosp->height());
    // The gap is a twenty-fifth of the button's width, rounded: a 100-pixel button gives 4 pixels.
    const int odstep = int(std::lround(zamk->width() / 25.0));
    // The buttons are chained leftwards from the close button, each placed against the one before
    // it, so the order in the list below is their order from right to left.
    QWidget* sasiad = zamk;
    for (QWidget* b : std::initializer_list<QWidget*>{ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComWynik,
                                                      ui->ComWczyt}) {
        b->move(sasiad->x() - odstep - b->width(), zamk->y());
        sasiad = b;
    }
    ui->DataBad->move(siatka->x(), zamk->y());
    // The height can be set only now, since pelnaSiatka measures down to the close button, which
    // has just been moved.
    siatka->resize(siatka->width(), pelnaSiatka());
    ui->LabData->move(prawy - ui->LabData->width(), ui->LabData->y());
    ui->LabDataOp->move(ui->LabData->x() - odstep - ui->LabDataOp->width(), ui->LabDataOp->y());
    ukladRamek();
}

// The list's height with no frame open: down to a spacing above the command row.
int FormBadanie::pelnaSiatka() const {
    // With the button row at y 600 and the list at y 60 the height is 600 - 6 - 60 = 534. The
    // floor of 50 keeps the result from becoming tiny or negative in a very low window.
    return std::max(50, ui->ComZamk->y() - OdstepSiatki - ui->DBGridBad->y());
}

// The entry and result frames lie above the command row, and while one is open the list
// ends above it: no row, scroll bar or caption of the list is hidden under a frame, and
// the current row stays in view.
void FormBadanie::ukladRamek() {
    QTableView* siatka = ui->DBGridBad;
    QPushButton* zamk = ui->ComZamk;
    // The lower edge of a frame, a third of a button above the command row. With the row at y 700
    // and buttons 30 high it is 690; a frame 300 high then starts at 390, and a list at y 60 ends
    // at 384, so it is 324 high.
    const int dol = zamk->y() - zamk->height() / 3;
    int gora = dol;
    for (QWidget* f : std::initializer_list<QWidget*>{ui->FrameProbka, ui->FrameProbkaW}) {
        // A frame too tall for the room starts at the top of the list and no higher, and one wider
        // than the window starts at the left edge, so its beginning stays in reach.
        f->move(std::max(0, (width() - f->width()) / 2), std::max(siatka->y(), dol - f->height()));
        // isVisibleTo tells whether the frame would show together with the window, so the answer
        // is right even while the window is not yet on the screen.
        if (f->isVisibleTo(this)) gora = std::min(gora, f->y());
    }
    // With no frame open gora still equals dol, and the list gets its full height. A frame that
    // reaches up to the list's top would leave -6, which becomes 0.
    siatka->resize(siatka->width(), gora < dol ? std::max(0, gora - OdstepSiatki - siatka->y()) : pelnaSiatka());
    if (siatka->currentIndex().isValid()) siatka->scrollTo(siatka->currentIndex());
}

void FormBadanie::closeEvent(QCloseEvent* e) {
    // Closed through its title bar (typed changes only after the frames' guard has asked),
    // the window drops what an open frame holds: the next opening is for another herd
    // seat, and a frame left open would save into it.
    if (!ui->FrameProbka->isHidden()) anuluj();
    // zamknijWynik is used and not anulujWynik, because the separate close button lies outside the
    // frame and has to be hidden as well.
    if (!ui->FrameProbkaW->isHidden()) zamknijWynik();
    QDialog::closeEvent(e);
}

bool FormBadanie::eventFilter(QObject* o, QEvent* e) {
    if ((o == ui->FrameProbka || o == ui->FrameProbkaW) && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        ukladRamek();
    // The grid goes behind the frames centred over it.
    if ((o == ui->DBGridBad || o == ui->DBGridBad->viewport()) &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseMove))
        ui->DBGridBad->lower();
    // Leaving a field for another field of the window (not the window losing the focus to a
    // message box or another window).
    if (WyjscieZPola(e)) {
        if (o == ui->TextDataUr) WiekPoDacie(this);
        // While the number is typed it is checked only at 14 characters, so leaving the field is
        // where a shorter or longer one gets its check.
        if (o == ui->TextNrKolczyka) sprawdzKolczyk();
    }
    // The events are only observed: they go on to the base class and reach their widget as usual.
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- entry frame

tavrel::wspolne::PolaZwierzecia FormBadanie::zwierze() const {
    // Gathers the entry frame's animal controls for the shared functions, which work on the
    // widgets themselves; what they change is seen in the frame at once.
    return {ui->LabIDGatunek, ui->ComboGatunek, ui->ComboRasa, ui->ComboPlec, ui->ComboMasc, ui->LabNrKolczyka, true};
}

void FormBadanie::wyborGatunku() {
    wspolne::WyborGatunku(zwierze());
    // The caret goes to the end because the number field usually holds the prefix PL005, and
    // typing should go on after it.
    ustawFokus(QStringLiteral("TextNrKolczyka"), true);
}

void FormBadanie::wyborRasy() { wspolne::WyborRasy(zwierze(), kodPiw()); }

void FormBadanie::wyborPodpowiedzi() {
    // The chosen hint replaces the whole remark and is not added to it. The box is then emptied,
    // since it serves only for choosing and the remark is kept in TextUwagi.
    ui->TextUwagi->setPlainText(ui->ComboUwagi->currentText());
    ui->ComboUwagi->setCurrentIndex(-1);
    ui->ComboUwagi->setEditText(QString());
    ustawFokus(QStringLiteral("TextUwagi"), true);
}

void FormBadanie::kalendarz() {
    FormKalendarz1* k = FormKalendarz1::instancja();
    // The field's position is relative to the frame and the frame's to the window, so the two are
    // added before mapping to the screen. With the button at y 100 in the frame and 25 high, the
    // calendar opens at 150 below the frame's top.
    const QPoint p = mapToGlobal(QPoint(ui->FrameProbka->x() + ui->TextDataUr->x(),
                                        ui->FrameProbka->y() + ui->ComDataUr->y() + 2 * ui->ComDataUr->height()));
    k->move(p);
    QString tekst = ui->TextDataUr->text();
    const QDate d = PokazKalendarz1(tekst, QStringLiteral("Data urodzenia"));
    // No valid date means that none was picked; the birth date and the age in the frame stay as
    // they are.
    if (!d.isValid()) return;
    WiekPoDacie(this, d.toString(PodajFormatDaty()));
}

void FormBadanie::zmianaKolczyka() {
    // After the prefix PL005 nine more characters bring the number to 14 and start the check. At
    // any other length the label is cleared, so that an earlier verdict does not stand beside a
    // changed number.
    if (ui->TextNrKolczyka->text().size() == 14)
        sprawdzKolczyk();
    else
        ui->LabSprK->clear();
}

void FormBadanie::sprawdzKolczyk() { wspolne::SprawdzKolczykOkna(this, NowaProbka); }

void FormBadanie::enterKodKreskowy() {
    // A new sample still has fields to fill, so Enter goes on to the next one. In an edit it saves
    // at once in the automatic mode, and otherwise only brings the focus to the save button,
    // leaving the saving to the operator.
    if (NowaProbka) {
        NastepnePole();
    } else if (ui->CheckAutoKodKr->isChecked()) {
        zapisz();
    } else {
        ui->ComZapiszFr->setFocus();
    }
}

void FormBadanie::przelaczNast(bool zaznaczony) {
    // In an edit this tick only means going on to the following sample, so the copying options are
    // left alone.
    if (!NowaProbka) return;
    if (zaznaczony) {
        ui->CheckGatunek->setEnabled(true);
        ui->CheckKodKresk->setEnabled(true);
    } else {
        // Without a series there is no previous sample to copy from, so the tick is removed as
        // well as the box disabled; otherwise the next added sample could still act on it.
        ui->CheckGatunek->setChecked(false);
        ui->CheckGatunek->setEnabled(false);
        ui->CheckKodKresk->setEnabled(false);
    }
}

// The automatic mode rests on CheckNast: Enter in the bar code saves, zapisz moves to the next
// row, and popraw puts the focus in the bar code again, so one code can follow another without the
// mouse.
void FormBadanie::przelaczAutoKod(bool zaznaczony) {
    if (zaznaczony) {
        ui->CheckNast->setChecked(true);
        ui->TextKodKreskowy->setFocus();
    } else {
        ui->CheckNast->setChecked(false);
    }
}

// Runs on changes made by code too, so loading a sample or clearing the frame also sets the colour
// right.
void FormBadanie::przelaczNieBadaj(bool zaznaczony) {
    kolorEtykiety(ui->CheckNieBadaj, zaznaczony ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
}

void FormBadanie::przelaczGruzlice(bool zaznaczony) {
    if (!NowaProbka) return;
    if (zaznaczony && ui->CheckGatunek->isChecked()) {
        // Copying and fetching would both fill the species, breed and coat, so the two are not
        // allowed together. Removing the tick calls this method again with false, and that inner
        // call disables the fetch button before the message appears.
        ui->CheckNastSer->setChecked(false);
        PokazInfo(QStringLiteral("Nie można zaznaczyć: 'Pobieraj dane z gruźlicy' przy jednoczesnym zaznaczeniu: "
                                 "'Kopiuj gatunek, rasę, maść'!\r"
                                 "Aby zaznaczyć: 'Pobieraj dane z gruźlicy' należy wcześniej odznaczyć: 'Kopiuj "
                                 "gatunek, rasę, maść'!"),
                  wspolne::Informacja);
        return;
    }
    ui->ComPobierzZser->setEnabled(zaznaczony);
}

// Looks the field up by name, first among line edits, then combo boxes, then text boxes; an empty
// or unknown name leaves the focus where it is.
void FormBadanie::ustawFokus(const QString& pole, bool naKoniec) {
    if (pole.isEmpty()) return;
    if (auto* e = findChild<QLineEdit*>(pole)) {
        e->setFocus();
        if (naKoniec) e->setCursorPosition(int(e->text().size()));
    } else if (auto* c = findChild<QComboBox*>(pole)) {
        c->setFocus();
    } else if (auto* t = findChild<QPlainTextEdit*>(pole)) {
        t->setFocus();
        if (naKoniec) t->moveCursor(QTextCursor::End);
    }
}

void FormBadanie::dodaj() {
    // Set by dodajPrzygotuj when it reaches the step that needs BazaRobot, so that the message
    // names that file only when the step was reached.
    bool doRobota = false;
    try {
        dodajPrzygotuj(doRobota);
    } catch (...) {
        // Turns whatever was thrown into a Blad with a number and a text; it has to be called
        // inside the handler, while the exception is still current.
        const Blad b = biezacyBlad();
        // The frame is left closed and the window usable: a failed preparation writes
        // nothing, so the program goes on.
        ui->FrameProbka->hide();
        Klawisze(true);
        QString tekst;
        if (b.numer == nr::BrakObiektu) {
            const QString robot = places::local(QStringLiteral("C:\\Tavrel\\Dane\\Robot.mdb"));
            tekst = (doRobota ? QStringLiteral("Sprawdź czy istnieje plik ") + robot : QString()) +
                    QStringLiteral("\r\r") + NumerIOpis(b, u"-") + QStringLiteral("\r\r") + wspolne::Powiadom;
        } else {
            tekst = QStringLiteral("Powiadom programistę! ") + NumerIOpis(b);
        }
        PokazInfo(tekst, QStringLiteral("Dodawanie próbki"));
    }
}

void FormBadanie::dodajPrzygotuj(bool& doRobota) {
    ui->LabSprK->clear();
    Klawisze(false);
    wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("NOWA PRÓBKA"));
    // The toggled signal comes only on a change. If the automatic mode was left on after an edit,
    // this also removes CheckNast; within a series of new samples it is already off, and the
    // series goes on.
    ui->CheckAutoKodKr->setChecked(false);
    ui->CheckAutoKodKr->hide();
    ui->ComPobierzZser->show();
    ui->CheckNastSer->show();
    if (ui->CheckNastSer->isChecked()) {
        ui->ComPobierzZser->setEnabled(true);
    } else {
        // Set before the database is tested, so that dodaj can tell where the failure came from.
        // With fetching off, BazaRobot has to be open for the frame to be prepared at all.
        doRobota = true;
        if (!g().BazaRobot.isOpen())
            throw Blad(nr::BrakObiektu, QStringLiteral("Nie ustawiono zmiennej obiektowej lub zmiennej bloku With"));
        wspolne::CzyscPobrane(g().BazaRobot);
        ui->ComPobierzZser->setEnabled(false);
    }
    ui->TextNrStado->setEnabled(true);
    // In a series the numbers, the bar code and the test ticks stay from the previous sample;
    // zapisz puts the new numbers in after this returns. The species, breed and coat stay too when
    // CheckGatunek is ticked.
    if (ui->CheckNast->isChecked()) {
        StaryNrStado.clear();
        StaryNrProbki.clear();
        StaryKodKreskowy.clear();
        ui->TextUwagi->clear();
        ui->ComboUwagi->setCurrentIndex(-1);
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->setText(QStringLiteral("PL005"));
        if (!ui->CheckGatunek->isChecked()) {
            proponuj(ui->ComboGatunek, QStringLiteral("Bydło"));
            wyborGatunku();
        }
        ui->TextDataUr->clear();
        ui->TextWiek->clear();
        ustawKombo(ui->ComboWiek, QStringLiteral("lat"));
        ustawKombo(ui->ComboCiaza, QStringLiteral("0"));
    } else {
        const sql::Database& baza = g().BazaProgramu;
        // The two numbers are counted over different keys: NrStado within the PartiaG and NrProbki
        // within the whole Partia.
        wspolne::Zaproponuj(ui->TextNrStado, [&] { return wspolne::NastepnyNrStado(baza, numer(ui->LabPartiaG->text())); });
        wspolne::Zaproponuj(ui->TextNrProbki, [&] { return wspolne::NastepnyNrProbki(baza, numer(ui->LabPartia->text())); });
        StaryNrStado.clear();
        StaryNrProbki.clear();
        StaryKodKreskowy.clear();
        StaryNrKolczyka.clear();
        ui->TextKodKreskowy->clear();
        ui->TextUwagi->clear();
        ui->ComboUwagi->setCurrentIndex(-1);
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->setText(QStringLiteral("PL005"));
        proponuj(ui->ComboGatunek, QStringLiteral("Bydło"));
        ui->LabNrKolczyka->setText(QStringLiteral("Nr kolczyka"));
        ui->TextDataUr->clear();
        // Setting the box from code does not send activated, so the steps that follow a choice of
        // species are run by hand here.
        wyborGatunku();
        ui->TextWiek->clear();
        ustawKombo(ui->ComboWiek, QStringLiteral("lat"));
        ustawKombo(ui->ComboCiaza, QStringLiteral("0"));
        ui->CheckNieBadaj->setChecked(false);
        for (const auto& t : wspolne::TestyProbek()) Kontrolka<QCheckBox>(this, t.checkProbki)->setChecked(false);
        ui->CheckGatunek->setChecked(false);
        ui->CheckGatunek->setEnabled(false);
    }
    // Set once the frame is filled; from here zapisz inserts a row, and Enter and the ticks behave
    // as for a new sample.
    NowaProbka = true;
    ustawFokus(QStringLiteral("TextNrKolczyka"), true);
}

void FormBadanie::popraw() {
    try {
        ui->LabSprK->clear();
        ui->ComPobierzZser->hide();
        ui->CheckNastSer->hide();
        ui->TextNrStado->setEnabled(false);
        StaryBadaj = {};
        // Returns before the commands are turned off; with no frame open, nothing would turn them
        // on again.
        if (liczbaBad() == 0) return;
        ui->CheckAutoKodKr->show();
        // Cancelling removes CheckNast but leaves the automatic mode ticked, so the tick that mode
        // depends on is restored here.
        if (ui->CheckAutoKodKr->isChecked()) ui->CheckNast->setChecked(true);
        ui->CheckKodKresk->setChecked(false);
        Klawisze(false);
        // Must come before the fields are filled: setting the ear-tag number can start
        // sprawdzKolczyk at once, and that passes on whether the sample is new.
        NowaProbka = false;
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));

        const auto r = biezacyBad();
        if (!r) throw BladBrakRekordu();
        // Has to run first, since the number, bar-code and ear-tag fields below are filled from
        // the Stary values it sets.
        poczatekEdycji(*r);
        ui->TextNrStado->setText(StaryNrStado);
        ui->TextNrProbki->setText(StaryNrProbki);
        ui->TextKodKreskowy->setText(StaryKodKreskowy);
        ui->TextUwagi->setPlainText(r->text(QStringLiteral("Uwagi")));
        ui->TextNrKolczyka->setText(StaryNrKolczyka);
        ui->TextDataUr->setText(r->text(QStringLiteral("DataUr")));
        wspolne::WpiszZwierze(zwierze(), {r->text(QStringLiteral("Gatunek")), r->text(QStringLiteral("Rasa")),
                                          r->text(QStringLiteral("Plec")), r->text(QStringLiteral("Masc")), QString()});
        ui->TextWiek->setText(TekstWieku(*r));
        ustawKombo(ui->ComboWiek, r->text(QStringLiteral("WiekTyp")));
        const QString ciaza = r->text(QStringLiteral("Ciaza"));
        // An empty value is shown as 0, the same value a new sample starts with.
        ustawKombo(ui->ComboCiaza, ciaza.isEmpty() ? QStringLiteral("0") : ciaza);
        ui->CheckNieBadaj->setChecked(r->text(QStringLiteral("NieBadaj")) == QLatin1String("T"));
        for (int i = 0; i < wspolne::LiczbaTestow; ++i)
            Kontrolka<QCheckBox>(this, wspolne::TestNr(i).checkProbki)->setChecked(wspolne::Zlecony(r->text(wspolne::TestNr(i).flaga)));
        ui->CheckGatunek->setChecked(false);
        ui->CheckGatunek->setEnabled(false);
        // Called directly because the text signal checks only 14-character numbers, and does not
        // come at all when the field already held this number.
        sprawdzKolczyk();
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        // The frame stays as far as it was filled; while it is open the commands stay off,
        // so that the list cannot move under it.
        PokazBlad(wspolne::Powiadom);
    }
}

// Takes the starting values of an edit, which the checks and the save later compare with the
// frame. pozBad must point at the row given in r, since the identity is taken from idyBad there.
void FormBadanie::poczatekEdycji(const sql::Row& r) {
    const wspolne::PoczatekEdycjiProbki p = wspolne::PoczatekEdycji(g().BazaProgramu, idyBad[pozBad], r);
    StaryNrProbki = p.nrProbki;
    StaryNrStado = p.nrStado;
    StaryKodKreskowy = p.kodKreskowy;
    StaryNrKolczyka = p.nrKolczyka;
    StaryBadaj = p.badaj;
}

// Removing the ticks also runs their handlers, so for a new sample the copying options are
// switched off with the series. Hiding the frame gives the list its full height back.
void FormBadanie::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    ui->CheckNastSer->setChecked(false);
    Klawisze(true);
}

wspolne::Probka FormBadanie::probkaZRamki() const {
    wspolne::Probka p;
    wspolne::CzytajRamkeProbki(*ui, p);
    // The position in badaj is the test's number in the shared table; popraw sets the ticks by the
    // same numbers, so the two must not drift apart.
    for (int i = 0; i < wspolne::LiczbaTestow; ++i) p.badaj[size_t(i)] = Kontrolka<QCheckBox>(this, wspolne::TestNr(i).checkProbki)->isChecked();
    return p;
}

// Gathers what the checks need to judge a sample: both databases, the working period, the herd's
// flags and the values before the edit. The import uses it as well as the entry frame.
wspolne::KontekstKontroliProbki FormBadanie::kontekst() const {
    wspolne::KontekstKontroliProbki k;
    k.baza = g().BazaProgramu;
    k.bazaStale = g().BazaStale;
    const db::Okres okres = db::OkresRoboczy();
    k.kodPiw = okres.kodPiw;
    k.dataRobocza = okres.data;
    k.partia = ui->LabPartia->text().trimmed();
    k.partiaG = ui->LabPartiaG->text().trimmed();
    // Taken from the tick in the window, while the flags below come from the database record read
    // at opening.
    k.naUzdrowieniu = ui->CheckNaUzdr->isChecked();
    k.flagaNaUzdrowieniu = otwarcie.flagaNaUzdrowieniu;
    k.flagaPoPoronieniu = otwarcie.flagaPoPoronieniu;
    k.flagaWyjasniajace = otwarcie.flagaWyjasniajace;
    k.nrGospod = otwarcie.nrGospod;
    k.nowa = NowaProbka;
    k.staryNrKolczyka = StaryNrKolczyka;
    k.staryKodKreskowy = StaryKodKreskowy;
    k.staryNrStado = StaryNrStado;
    k.staryNrProbki = StaryNrProbki;
    // The method is const but the checks are handed a window they can use, so the constness is
    // cast away.
    k.okno = const_cast<FormBadanie*>(this);
    return k;
}

// Checks the frame, asks about removed tests, writes the sample, updates the list and then decides
// what the frame does next. A refusal or a No returns before that last step, so the frame stays
// open with the typed values.
void FormBadanie::zapisz() {
    try {
        // An edit goes on from the sample as this workstation knows it now: the stored values
        // shown at a refusal, when the clerk saves over them, are what the edit changes.
        if (!NowaProbka && pozBad >= 0 && pozBad < liczbaBad())
            if (const auto r = biezacyBad()) poczatekEdycji(*r);
        const wspolne::Probka p = probkaZRamki();
        const wspolne::KontekstKontroliProbki k = kontekst();
        const auto odmow = [&](const Odmowa& odmowa) { PokazOdmowe(this, odmowa); };
        if (auto odmowa = wspolne::SprawdzProbke(p, k)) return odmow(*odmowa);
        if (!DlugosciPolPrzyjete(ui->FrameProbka)) return;
        wspolne::ZapisProbki z;
        // Only a pointer to k is kept, so k has to live until ZapiszProbkeZWynikami has returned.
        z.numery = &k;
        z.nowa = NowaProbka;
        z.partiaG = ui->LabPartiaG->text().trimmed();
        z.staryNrProbki = StaryNrProbki;
        // Compared with the ticks in the frame, this shows which tests were asked before and no
        // longer are.
        z.stareBadaj = StaryBadaj;
        if (!NowaProbka) {
            if (pozBad < 0) throw BladBrakRekordu();
            z.id = idyBad[pozBad];
        }
        // The tests no longer asked lose their results only when the operator agrees to
        // each; a No leaves the sample and its rows as they were.
        for (int t : wspolne::OdznaczoneTesty(z, p.badaj))
            if (!wspolne::TakNaPytanie(wspolne::PytanieOdznaczenia(t))) return;

        const wspolne::ZapisanaProbkaZWynikami w = wspolne::ZapiszProbkeZWynikami(g().BazaProgramu, p, z);
        // The save can refuse as well, even after the earlier check has passed; the list is then
        // left untouched.
        if (w.odmowa) return odmow(*w.odmowa);
        if (NowaProbka) {
            // Read back from the database, so the grid shows what was stored and not what was
            // typed.
            const auto r = probkaNr(w.id);
            if (r) {
                // The new sample goes to the end whatever the current order. Both lists grow
                // before the model does, because the model's row count is taken from liczbaBad.
                idyBad << w.id;
                wierszeBad << *r;
                odczytaneBad.dodany(*r);
                modelBad->setRowCount(liczbaBad());
                pokazWierszBad(liczbaBad() - 1);
                ustawBiezacyBad(liczbaBad() - 1);
            }
        } else {
            odswiezBiezacyBad();
        }
        DopasujKolumny(ui->DBGridBad);
        for (const QString& t : w.istniejace) PokazInfo(t, wspolne::Informacja);

        if (NowaProbka && ui->CheckNast->isChecked()) {
            // Noted before dodaj prepares the frame again: after a sample numbered 17 the next one
            // is offered 18. A number that is not whole counts as 0, so the next one offered is 1.
            OstatniNrStado = wspolne::NumerCalkowity(ui->TextNrStado->text()).value_or(0);
            OstatniNrProbki = wspolne::NumerCalkowity(ui->TextNrProbki->text()).value_or(0);
            if (ui->CheckKodKresk->isChecked()) {
                // The increased code can be put in before dodaj is called, because in a series the
                // preparation leaves this field alone.
                if (auto nowy = wspolne::NastepnyKodKreskowy(ui->TextKodKreskowy->text()))
                    ui->TextKodKreskowy->setText(*nowy);
                else
                    PokazInfo(QStringLiteral("Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością "
                                             "numeryczną!\rNie mogę automatycznie zwiększyć o 1!"),
                              wspolne::Informacja);
            } else {
                ui->TextKodKreskowy->clear();
            }
            dodaj();
            // Written after dodaj, which in a series leaves the previous numbers in the fields.
            ui->TextNrStado->setText(QString::number(OstatniNrStado + 1));
            ui->TextNrProbki->setText(QString::number(OstatniNrProbki + 1));
            if (ui->CheckNastSer->isChecked()) pobierzZGruzlicy();
            ustawFokus(QStringLiteral("TextNrKolczyka"), false);
        } else if (NowaProbka) {
            NowaProbka = false;
            ui->FrameProbka->hide();
            Klawisze(true);
        } else if (ui->CheckNast->isChecked()) {
            // Saving a correction goes on to the next row in the displayed order, and popraw loads
            // it into the frame still open; after the last row the frame closes and the series
            // ends.
            if (pozBad + 1 < liczbaBad()) {
                ustawBiezacyBad(pozBad + 1);
                popraw();
            } else {
                ui->FrameProbka->hide();
                ui->CheckNast->setChecked(false);
                Klawisze(true);
            }
        } else {
            ui->FrameProbka->hide();
            ui->CheckNast->setChecked(false);
            Klawisze(true);
        }
    } catch (const Blad& b) {
        // Nothing of the sample was written; the frame stays open with what was typed, and
        // the commands stay off until it is saved or cancelled.
        if (!BazaZajeta(b)) PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanie::pobierzZGruzlicy() {
    try {
        const db::Okres okres = db::OkresRoboczy();
        const auto r = wspolne::NastepneZwierze(wspolne::ZGruzlicy(), okres.kodPiw, okres.data, otwarcie.nrGospod,
                                                otwarcie.dataPobr, g().BazaRobot);
        // The answer has three outcomes: a message to show, an animal to take over, or neither,
        // and in the last case the frame is left quietly as it is.
        if (auto* brak = std::get_if<wspolne::BrakSiedzibyDoPrzejecia>(&r)) {
            PokazInfo(brak->tekst, wspolne::Informacja);
            return;
        }
        const auto* z = std::get_if<wspolne::ZwierzeDoPrzejecia>(&r);
        if (!z) return;
        ui->TextUwagi->setPlainText(z->uwagi);
        // Setting the number also runs zmianaKolczyka, so a fetched number of 14 characters is
        // checked straight away.
        ui->TextNrKolczyka->setText(z->nrKolczyka);
        wspolne::WpiszZwierze(zwierze(), {z->gatunek, z->rasa, z->plec, z->masc, QString()});
        ui->TextWiek->setText(z->wiek);
        ustawKombo(ui->ComboWiek, z->wiekTyp);
        ustawKombo(ui->ComboCiaza, z->ciaza.isEmpty() ? QStringLiteral("0") : z->ciaza);
        // Marked only after the fields are filled, so an error on the way leaves the animal
        // unmarked.
        wspolne::OznaczPobrane(g().BazaRobot, z->nrProbki);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// ---------------------------------------------------------------- deletion

void FormBadanie::usun() {
    if (liczbaBad() == 0) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę?"), QStringLiteral("USUWANIE!"))) return;
    try {
        const auto r = biezacyBad();
        if (!r) throw BladBrakRekordu();
        // The sample is identified by its own id, and its PartiaG and NrProbki are passed too
        // because the result rows are looked up by that pair.
        wspolne::UsunProbkeZWynikami(g().BazaProgramu, idyBad[pozBad], numer(ui->LabPartiaG->text()), r->value(QStringLiteral("NrProbki")));
        // Read again in the order last used; the first remaining row becomes the current one.
        otworzBad(kolejnoscBad);
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// ---------------------------------------------------------------- result frame

void FormBadanie::Tlo(int test, const QColor& kolor) {
    for (const auto& w : wspolne::TestNr(test).wyniki) {
        if (auto* c = findChild<QWidget*>(w.kontrolka)) {
            QPalette p = c->palette();
            p.setColor(QPalette::Base, kolor);
            c->setPalette(p);
            // An editable combo box draws its text in an inner line edit with a palette of its
            // own, so the colour has to be set there too.
            if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->lineEdit()) combo->lineEdit()->setPalette(p);
        }
    }
}

void FormBadanie::TloAll(const QColor& kolor) {
    for (int t : wspolne::KolejnoscWynikow) Tlo(t, kolor);
}

void FormBadanie::wynik() {
    if (liczbaBad() == 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        wypelnijWynik();
        // The override cursor is restored on success and in the handler alike, and there before a
        // message appears; without that the hourglass would stay over the whole program.
        QApplication::restoreOverrideCursor();
    } catch (const Blad& b) {
        QApplication::restoreOverrideCursor();
        // The frame closes: with the commands on again, the list could otherwise move
        // under a half-filled frame.
        ui->FrameProbkaW->hide();
        ui->ComZamknijFrW->hide();
        Klawisze(true);
        if (b.numer == 3021)
            PokazInfo(QStringLiteral("Zaznacz próbkę!"), wspolne::Informacja);
        else
            PokazBlad(wspolne::Powiadom);
    }
}

void FormBadanie::wypelnijWynik() {
    const QColor tloOkna = QApplication::palette().color(QPalette::Base);
    // The frame is reused from sample to sample, so the yellow of the previous one has to go
    // before the ordered tests are coloured.
    TloAll(tloOkna);
    ui->LabIDGatunekW->clear();
    Klawisze(false);
    NowaProbka = false;
    wspolne::PokazRamke(ui->FrameProbkaW, QStringLiteral(" WYNIK BADANIA "));
    if (kodPiw().startsWith(QLatin1String("14"))) {
        // Said in the frame, so that the disabled boxes are not taken for a fault.
        ui->FrameProbkaW->setTitle(WynikTylkoZLaboratorium);
        ui->CheckNastW->hide();
        // Disabling the frame also disables its own cancel button. A separate close button outside
        // the frame is therefore laid over the cancel and save buttons.
        ui->FrameProbkaW->setEnabled(false);
        ui->ComZamknijFrW->move(ui->FrameProbkaW->pos() + ui->ComAnulujFrW->pos());
        // Stretches from the left edge of cancel to the right edge of save: with cancel at x 10
        // and save at x 120, 100 wide, the width is 120 + 100 - 10 = 210.
        ui->ComZamknijFrW->resize(ui->ComZapiszFrW->x() + ui->ComZapiszFrW->width() - ui->ComAnulujFrW->x(),
                                  ui->ComAnulujFrW->height());
        ui->ComZamknijFrW->show();
        ui->ComZamknijFrW->raise();
    } else {
        ui->CheckNastW->show();
        ui->ComZamknijFrW->hide();
        // Enabled again explicitly, because the same window may have shown the frame locked under
        // another code.
        ui->FrameProbkaW->setEnabled(true);
    }

    const auto r = biezacyBad();
    if (!r) throw BladBrakRekordu();
    ui->TextNrStadoW->setText(r->text(QStringLiteral("NrStado")));
    ui->TextNrProbkiW->setText(r->text(QStringLiteral("NrProbki")));
    ui->TextUwagiW->setPlainText(r->text(QStringLiteral("Uwagi")));
    ui->TextNrKolczykaW->setText(r->text(QStringLiteral("NrKolczyka")));
    ustawKombo(ui->ComboGatunekW, r->text(QStringLiteral("Gatunek")));
    // The identity label is looked up from the species name just set. When it stays empty, the
    // lists that depend on the species are not filled.
    UstawEtykiete(ui->LabIDGatunekW, g().BazaStale, QStringLiteral("GATUNEK"), ui->ComboGatunekW->currentText(),
                  QStringLiteral("NazGatunek"), QStringLiteral("IDGatunek"));
    ui->TextRasaW->setText(r->text(QStringLiteral("Rasa")));
    if (!ui->LabIDGatunekW->text().isEmpty())
        wspolne::ListyGatunku({ui->LabIDGatunekW, ui->ComboGatunekW, nullptr, ui->ComboPlecW, nullptr}, true, false);
    ustawKombo(ui->ComboPlecW, r->text(QStringLiteral("Plec")));
    ui->TextMascW->setText(r->text(QStringLiteral("Masc")));
    ui->TextWiekW->setText(TekstWieku(*r));
    ustawKombo(ui->ComboWiekW, r->text(QStringLiteral("WiekTyp")));
    ustawKombo(ui->ComboCiazaW, r->text(QStringLiteral("Ciaza")));

    const QColor tekstPrzycisku = QApplication::palette().color(QPalette::ButtonText);
    // The first pass only sets the ticks, labels and colours; the second reads the ticks back to
    // decide which results to fetch.
    for (int i : {wspolne::EBB, wspolne::Br, wspolne::NZK, wspolne::ZSt, wspolne::Nos, wspolne::Q, wspolne::IBRIPV, wspolne::Par, wspolne::BrOK}) {
        const wspolne::TestSerologiczny& t = wspolne::TestNr(i);
        const bool zlecony = wspolne::Zlecony(r->text(t.flaga));
        Kontrolka<QCheckBox>(this, t.checkWyniku)->setChecked(zlecony);
        kolorEtykiety(findChild<QLabel*>(t.etykietaWyniku), zlecony ? QColor(Qt::red) : tekstPrzycisku);
        if (zlecony) Tlo(i, ZolteTlo);
    }
    const QVariant partiaG = r->value(QStringLiteral("PartiaG")), nrProbki = r->value(QStringLiteral("NrProbki"));
    for (int i : wspolne::KolejnoscWynikow) {
        const wspolne::TestSerologiczny& t = wspolne::TestNr(i);
        const bool zlecony = Kontrolka<QCheckBox>(this, t.checkWyniku)->isChecked();
        std::optional<sql::Row> wiersz;
        // Only an ordered test is queried. Without a stored row the fields are emptied, so no
        // value of the previous sample stays in them.
        if (zlecony) wiersz = wspolne::WierszWyniku(g().BazaProgramu, i, partiaG, nrProbki);
        for (const auto& w : t.wyniki) {
            QWidget* c = findChild<QWidget*>(w.kontrolka);
            c->setEnabled(zlecony);
            const QString wartosc = wiersz ? wiersz->text(w.kolumna) : QString();
            if (auto* e = qobject_cast<QLineEdit*>(c))
                e->setText(wartosc);
            else if (auto* combo = qobject_cast<QComboBox*>(c))
                ustawKombo(combo, wartosc);
        }
    }
}

void FormBadanie::zapiszWyniki() {
    try {
        const auto r = biezacyBad();
        if (!r) throw BladBrakRekordu();
        QList<wspolne::WynikiTestu> wyniki;
        for (int i : wspolne::KolejnoscWynikow) {
            const wspolne::TestSerologiczny& t = wspolne::TestNr(i);
            // The ticks were set from the sample's flags when the frame was filled, so tests that
            // were not ordered are left out of the save.
            if (!Kontrolka<QCheckBox>(this, t.checkWyniku)->isChecked()) continue;
            // The values are added in the order of the test's result columns in the shared table,
            // which is how they are matched with their columns.
            wspolne::WynikiTestu w{i, {}};
            for (const auto& k : t.wyniki) {
                QWidget* c = findChild<QWidget*>(k.kontrolka);
                if (auto* e = qobject_cast<QLineEdit*>(c))
                    w.wartosci << e->text();
                else if (auto* combo = qobject_cast<QComboBox*>(c))
                    w.wartosci << combo->currentText();
            }
            wyniki << w;
        }
        // The collected tests are written in a single call, under the PartiaG and NrProbki of the
        // current row.
        wspolne::ZapiszWyniki(g().BazaProgramu, r->value(QStringLiteral("PartiaG")), r->value(QStringLiteral("NrProbki")),
                              wyniki);
    } catch (const Blad&) {
        // Nothing was written; the frame stays open on the same sample, the commands off.
        PokazBlad(wspolne::Powiadom);
        return;
    }
    if (ui->CheckNastW->isChecked()) {
        if (pozBad + 1 < liczbaBad()) {
            ustawBiezacyBad(pozBad + 1);
            // Fills the open frame with the next sample; if that fails, wynik itself closes the
            // frame and turns the commands on.
            wynik();
            return;
        }
        ui->FrameProbkaW->hide();
        ui->CheckNastW->setChecked(false);
    } else {
        ui->FrameProbkaW->hide();
        ui->CheckNastW->setChecked(false);
    }
    Klawisze(true);
}

void FormBadanie::anulujWynik() {
    ui->FrameProbkaW->hide();
    ui->CheckNastW->setChecked(false);
    Klawisze(true);
}

// Needed beside anulujWynik because the separate close button is not a child of the result frame
// and would stay on the screen.
void FormBadanie::zamknijWynik() {
    anulujWynik();
    ui->ComZamknijFrW->hide();
}

// ---------------------------------------------------------------- import

void FormBadanie::wczytaj() {
    if (kodPiw() == QLatin1String("3012")) WczytajProbkiXLS();
}

void FormBadanie::WczytajProbkiXLS() {
    const QString sciezka = wspolne::PlikListyProbek(this, liczbaBad(), wyborPliku());
    // An empty path means no file was chosen, and nothing has been changed yet.
    if (sciezka.isEmpty()) return;

    RamkaCzekaniaOkna ramka(ui->FrameCzekaj, ui->LabelPrCz);
    const int n = LiczWierszeXLS(sciezka, &ramka) + 1;
    ramka.pokaz(TekstCzekania);

    wspolne::ImportProbek imp;
    imp.kontekst = kontekst();
    imp.zapis.partiaG = ui->LabPartiaG->text().trimmed();
    imp.zapis.nrGospod = otwarcie.nrGospod;
    imp.wiek = [this](const QString& dataUr) { return wspolne::WiekWOknie(this, dataUr); };
    // The caller's hook is optional: it is called only if the opening supplied one, with the
    // PartiaG the samples go to. These functions hold references to local variables, so the import
    // has to finish before this method returns.
    imp.przedZapisem = [&] {
        if (otwarcie.ustawNrPartiiG) otwarcie.ustawNrPartiiG(imp.zapis.partiaG);
    };
    imp.ukryj = [&] { ramka.ukryj(); };
    // Starts as interrupted, so an exception that stops the reading leads to the return below and
    // not to the message of success.
    wspolne::KoniecImportu koniec = wspolne::KoniecImportu::Przerwany;
    try {
        const spreadsheet::Sheet arkusz = spreadsheet::Workbook::open(sciezka).sheet(1);
        koniec = wspolne::WczytajProbki(arkusz, n, imp);
    } catch (const Blad& b) {
        // The waiting frame goes first, so that it does not stand behind the message.
        ramka.ukryj();
        wspolne::PokazBladImportu(b, 0);
    }
    ramka.ukryj();
    // The list is read again once, after the whole sheet.
    try {
        // Done after an interrupted import as well, so samples written before the break appear in
        // the list. A failure here is passed over, and the previous list stays.
        otworzBad(QStringLiteral("NrProbki"));
    } catch (const Blad&) {
    }
    if (koniec != wspolne::KoniecImportu::Wczytany) return;
    if (liczbaBad() > 0) ustawBiezacyBad(0);
    PokazInfo(QStringLiteral("Wczytywanie danych zakończone powodzeniem!"), wspolne::Informacja);
}
