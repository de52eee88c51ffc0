/*
 * Lets an administrator add, correct and delete the rows of OPERATORZY, and lets any other
 * operator correct just his own row. A grid lists the operators, and one frame laid over it serves
 * both adding and correcting: dodaj or popraw fills it and locks the grid, then zapisz or anuluj
 * closes it and unlocks the grid again. The members nowyRekord, edytowany and zmianaHasla carry
 * the state of the open edit from the opening method to zapisz. Rows are followed by their
 * database id, kept in the grid's model, because surname, number and login can all be edited. The
 * window is made once and reused, so every way out of an edit must leave it ready for the next
 * showing.
 */
#include "core/FormOperat.h"

#include "core/globals.h"
#include "core/operatorzy.h"
#include "core/siatka.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/desktop/okna/messages.h"
#include "ui_FormOperat.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>

using namespace tavrel;

namespace {

// Fills both password boxes during a correction, so the real password is never put on screen.
// While zmianaHasla is false zapisz does not read the boxes, and these asterisks are not taken for
// a password.
const QString Haslo5 = QStringLiteral("*****");

// The common refusal of dodaj, popraw, zapisz and usun.
void alarmAdministratora() {
    PokazAlarm(QStringLiteral("Nie posiadasz uprawnień administratora!"), QStringLiteral("ALARM!!!"), 1, false);
}

const QString BezAdministratora =
    QStringLiteral("Bez administratora nikt nie mógłby dodawać operatorów ani nadawać uprawnień.");

}  // namespace

FormOperat::FormOperat(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormOperat>()) {
    ui->setupUi(this);
    // The close box: an open edit is dropped, nothing written.
    ZamykanieOkna(this, [this] {
        // The window object outlives its closing. Without anuluj here the next showing would come
        // up with the frame still open and the grid and buttons still disabled.
        if (ui->FrameOperat->isVisible()) anuluj();
        reject();
    });
    setModal(true);
    // The boxes are found by name, "Check" followed by the right's column, so a new entry in
    // Uprawnienia needs a box of that name in the form. The order of checki must stay that of
    // Uprawnienia: popraw and zapisz pair the two lists by index.
    for (const Uprawnienie& u : Uprawnienia()) {
        auto* c = findChild<QCheckBox*>(QStringLiteral("Check") + u.kolumna);
        Q_ASSERT(c);
        checki << c;
    }

    DataOperat = new QStandardItemModel(0, 4, this);
    DataOperat->setObjectName(QStringLiteral("DataOperat"));
    DataOperat->setHorizontalHeaderLabels({QStringLiteral("NUMER"), QStringLiteral("NAZWISKO"),
                                           QStringLiteral("RODZAJ"), QStringLiteral("LOGIN")});
    ui->DBGridOper->setModel(DataOperat);
    ui->DBGridOper->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGridOper->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->DBGridOper->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGridOper->horizontalHeader()->setStretchLastSection(true);
    ui->DBGridOper->installEventFilter(this);

    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // would then press one of them.
    for (QPushButton* b : {ui->ComDodaj, ui->ComPopraw, ui->ComUsun, ui->ComZamknij, ui->ComZapisz, ui->ComAnuluj})
        b->setAutoDefault(false);
    connect(ui->ComDodaj, &QPushButton::clicked, this, &FormOperat::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormOperat::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormOperat::usun);
    // Hiding ends the exec() in pokaz; the object stays for the next call.
    connect(ui->ComZamknij, &QPushButton::clicked, this, &QWidget::hide);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormOperat::anuluj);
    for (QLineEdit* e : {ui->TextPass1, ui->TextPass2}) {
        // textChanged also fires when the program calls setText, so code that fills these boxes
        // itself has to reset zmianaHasla afterwards, as popraw does.
        connect(e, &QLineEdit::textChanged, this, [this] { zmianaHasla = true; });
        // typing replaces the whole text (the asterisks of a corrected operator), after a click too
        ZaznaczPoWejsciu(e);
    }

    // The edit frame lies over the whole list, with its own background, and the list takes
    // the room the window is given.
    ui->FrameOperat->setGeometry(ui->DBGridOper->geometry());
    ui->FrameOperat->hide();
    RamkaNadLista(ui->FrameOperat, ui->DBGridOper);
    RosnijZOknem(this);
    zmianaHasla = false;
    // The fields as a refusal of a correction names them; the password's code and the
    // surname's key are not shown.
    odczytane.ustawPodpisy({{QStringLiteral("op_numer"), QStringLiteral("Numer")},
                            {QStringLiteral("op_nazwisko"), QStringLiteral("Nazwisko i imię")},
                            {QStringLiteral("op_klucz"), QString()},
                            {QStringLiteral("op_login"), QStringLiteral("Login")},
                            {QStringLiteral("op_rodzaj"), QStringLiteral("Rodzaj")},
                            {QStringLiteral("op_haslo"), QString()}});
    wczytajListe(std::nullopt);
}

FormOperat::~FormOperat() = default;

// Blocks until the window is hidden. The parent counts only when the window is made; later calls
// reuse the existing one, and the QPointer turns null if that one is destroyed, so a new one is
// then made.
void FormOperat::pokaz(QWidget* parent) {
    static QPointer<FormOperat> okno;
    if (!okno) okno = NoweOkno<FormOperat>(parent);
    okno->exec();
}

void FormOperat::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    zmianaHasla = false;
    // ComPopraw stays enabled for everybody, since an operator may correct his own row; popraw
    // itself checks whose row it is.
    if (!ZalogowanyAdministrator()) {
        ui->ComDodaj->setEnabled(false);
        ui->ComUsun->setEnabled(false);
    }
}

// The grid is sent below its sibling widgets when the mouse enters it, so it cannot cover the edit
// frame that shares its place. The event still goes on to the base class.
bool FormOperat::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter && o == ui->DBGridOper) {
        ui->DBGridOper->lower();
    }
    return QDialog::eventFilter(o, e);
}

// Rebuilds the list and makes one row current: the one with id biezacy if it is found, otherwise
// the one at position wierszZapasowy. The model is emptied before the query, so a failed query
// leaves an empty list; the error is shown here and does not reach the caller.
void FormOperat::wczytajListe(std::optional<qint64> biezacy, int wierszZapasowy) {
    DataOperat->removeRows(0, DataOperat->rowCount());
    try {
        const sql::Database& baza = g().BazaStale;
        const auto rows = baza.select(QStringLiteral("SELECT ") + baza.idSelect() +
                                      QStringLiteral(", OP_NUMER, OP_NAZWISKO, OP_RODZAJ, OP_LOGIN FROM OPERATORZY ORDER BY ") +
                                      baza.id());
        int wybrany = -1;
        for (const sql::Row& r : rows) {
            QList<QStandardItem*> items;
            for (const char* k : {"OP_NUMER", "OP_NAZWISKO", "OP_RODZAJ", "OP_LOGIN"})
                items << new QStandardItem(r.text(QString::fromLatin1(k)));
            const qint64 id = r.value(sql::Wiersz).toLongLong();
            // The id sits only in column 0, which is why biezacyWiersz goes back to that column
            // whichever cell is current.
            items[0]->setData(id, Qt::UserRole);
            // Must come before appendRow: the row count at this moment is the index the new row
            // will get.
            if (biezacy && *biezacy == id) wybrany = DataOperat->rowCount();
            DataOperat->appendRow(items);
        }
        // the columns as wide as their names and logins
        DopasujKolumny(ui->DBGridOper);
        if (DataOperat->rowCount() > 0) {
            // The position is clamped to the list. After deleting row 2 of five, index 2 of the
            // remaining four is the operator that followed; after deleting row 4, the bound gives
            // 3, the new last row.
            if (wybrany < 0) wybrany = qBound(0, wierszZapasowy, DataOperat->rowCount() - 1);
            ui->DBGridOper->selectRow(wybrany);
            // biezacyWiersz reads the current index, not the selection, so both are set.
            ui->DBGridOper->setCurrentIndex(DataOperat->index(wybrany, 0));
        }
    } catch (...) {
        PokazBlad(QStringLiteral("OPERATORZY"));
    }
}

std::optional<qint64> FormOperat::biezacyWiersz() const {
    const QModelIndex i = ui->DBGridOper->currentIndex();
    if (!i.isValid()) return std::nullopt;
    return DataOperat->index(i.row(), 0).data(Qt::UserRole).toLongLong();
}

// Locks or unlocks everything outside the edit frame. For a non-administrator the add and delete
// buttons are left alone, so unlocking does not undo what showEvent disabled.
void FormOperat::Klawisze(bool wlacz) {
    if (ZalogowanyAdministrator()) {
        ui->ComDodaj->setEnabled(wlacz);
        ui->ComUsun->setEnabled(wlacz);
    }
    ui->ComPopraw->setEnabled(wlacz);
    ui->ComZamknij->setEnabled(wlacz);
    ui->DBGridOper->setEnabled(wlacz);
}

void FormOperat::CheckTN(bool zaznacz) {
    for (QCheckBox* c : checki) c->setChecked(zaznacz);
}

void FormOperat::otworzRamke(const QString& tytul) {
    ui->FrameOperat->setTitle(tytul);
    ui->FrameOperat->show();
    ui->FrameOperat->raise();
    ui->TextLogin->setFocus();
}

void FormOperat::dodaj() {
    if (!ZalogowanyAdministrator()) {
        alarmAdministratora();
        return;
    }
    QString numer;
    try {
        // Fetched before any field is touched, so a failure leaves the window as it was.
        numer = NastepnyNumerOperatora(g().BazaStale);
    } catch (...) {
        PokazBlad(QStringLiteral("OPERATORZY"));
        return;
    }
    ui->MaskEdBoxKod->setText(numer);
    nowyRekord = true;
    edytowany.reset();
    ui->TextNazw->clear();
    ui->TextLogin->clear();
    ui->TextPass1->clear();
    ui->TextPass2->clear();
    ui->ComboOperat->setCurrentIndex(0);
    ui->ComboOperat->setEnabled(true);
    for (QCheckBox* c : checki) c->setEnabled(true);
    Klawisze(false);
    // A new operator starts with every right ticked and the first kind in the list.
    CheckTN(true);
    otworzRamke(QStringLiteral("NOWY OPERATOR"));
}

// Everything is read and checked before the window changes, so each early return leaves the list
// usable.
void FormOperat::popraw() {
    const std::optional<qint64> id = biezacyWiersz();
    std::optional<sql::Row> r;
    QList<bool> prawa;
    // His own row is the one he logged in with: surname and number are values he may
    // edit, so they cannot tell whose row it is.
    bool wlasny = false;
    try {
        const sql::Database& baza = g().BazaStale;
        if (id) r = baza.first(QStringLiteral("SELECT %1, * FROM OPERATORZY WHERE %2 = ?").arg(baza.idSelect(), baza.id()), {*id});
        // The save compares with what the frame shows.
        odczytane.wczytane(baza, QStringLiteral("OPERATORZY"), r ? QList<sql::Row>{*r} : QList<sql::Row>{});
        if (r) {
            // Only the exact text "T" counts as a granted right; anything else shows as an
            // unticked box.
            for (const Uprawnienie& u : Uprawnienia()) prawa << (r->text(u.kolumna) == QLatin1String("T"));
            wlasny = WlasnyWiersz(g().BazaStale, ZalogowanyOperator(), *id);
        }
    } catch (...) {
        PokazBlad(QStringLiteral("OPERATORZY"));
        return;
    }
    const bool admin = ZalogowanyAdministrator();
    // With no row found wlasny is still false, so a non-administrator gets the alarm and only an
    // administrator reaches the beep below.
    if (!admin && !wlasny) {
        alarmAdministratora();
        return;
    }
    if (!r) {
        Beep();
        return;
    }
    Klawisze(false);
    ui->MaskEdBoxKod->setText(r->text("OP_NUMER"));
    ui->TextNazw->setText(r->text("OP_NAZWISKO"));
    ui->TextLogin->setText(r->text("OP_LOGIN"));
    ui->TextPass1->setText(Haslo5);
    ui->TextPass2->setText(Haslo5);
    // Has to follow the two setText calls above, which have just set it to true through
    // textChanged.
    zmianaHasla = false;

    const QString rodzaj = r->text("OP_RODZAJ").trimmed();
    // The match ignores letter case; a kind not in the list shows as the first entry.
    int i = ui->ComboOperat->findText(rodzaj, Qt::MatchFixedString);
    ui->ComboOperat->setCurrentIndex(i < 0 ? 0 : i);
    ui->ComboOperat->setEnabled(admin);
    for (QCheckBox* c : checki) c->setEnabled(admin);
    CheckTN(false);
    for (int k = 0; k < checki.size(); ++k) checki[k]->setChecked(prawa[k]);

    nowyRekord = false;
    edytowany = id;
    otworzRamke(QStringLiteral("KOREKTA DANYCH OPERATORA"));
}

// Each failed check returns with the frame still open and the typed values in place, so the
// operator can amend them and save again.
void FormOperat::zapisz() {
    const sql::Database& baza = g().BazaStale;
    DaneOperatora d;
    d.numer = ui->MaskEdBoxKod->text();
    d.nazwisko = ui->TextNazw->text();
    d.login = ui->TextLogin->text();
    d.rodzaj = ui->ComboOperat->currentText();
    for (int k = 0; k < checki.size(); ++k)
        if (checki[k]->isChecked()) d.prawa << Uprawnienia()[k].kolumna;

    const bool admin = ZalogowanyAdministrator();
    // An empty id means a new row, here and in the calls below.
    const std::optional<qint64> wiersz = nowyRekord ? std::nullopt : edytowany;
    qint64 id = -1;
    try {
        if (nowyRekord && !admin) {
            alarmAdministratora();
            return;
        }
        // Both ask the database, which compares logins as the login finds them (letter
        // case ignored); the row being corrected keeps its own login and number.
        if (!SprLogin(baza, d.login, wiersz)) {
            ui->TextLogin->setFocus();
            return;
        }
        if (!SprNumer(baza, d.numer, wiersz)) {
            ui->MaskEdBoxKod->setFocus();
            return;
        }
        if (nowyRekord) {
            if (!BadajHaslo(ui->TextPass1->text(), ui->TextPass2->text(), d.nazwisko)) return;
            d.haslo = ui->TextPass1->text();
        } else {
            // Typing in either box is enough to have both checked. Otherwise d.haslo is left
            // unset.
            if (zmianaHasla) {
                if (!BadajHaslo(ui->TextPass1->text(), ui->TextPass2->text(), d.nazwisko)) return;
                d.haslo = ui->TextPass1->text();
            }
            // No password is built in: with its last administrator gone nobody could add
            // operators or grant rights again.
            if (admin && !JestAdministratorem(d.rodzaj) && OstatniAdministrator(baza, *edytowany)) {
                PokazOstrzezenie(QStringLiteral("Nie można odebrać uprawnień administratora ostatniemu "
                                                "administratorowi systemu!\r") +
                                     BezAdministratora,
                                 QStringLiteral("OPERATORZY"));
                return;
            }
        }
        id = ZapiszOperat(baza, wiersz, d, ZalogowanyOperator());
    } catch (...) {
        // A refused correction is answered by the save that repeats itself.
        if (const Blad b = biezacyBlad(); !b.pokazujeWywolujacy)
            PokazOstrzezenie(QStringLiteral("Nie zapisano danych operatora!\r") + b.opis, QStringLiteral("ZAPIS OPERATORA"));
        return;
    }
    // His own login renamed: the rights check and his next correction find him by it.
    if (g().OperatorWiersz && *g().OperatorWiersz == id) {
        g().OperatorLogin = d.login.trimmed();
        sql::ustawOperatoraLaczy(g().OperatorLogin);
    }
    ui->FrameOperat->hide();
    Klawisze(true);
    // The id returned by the save makes the saved row current, a newly added one too.
    wczytajListe(id);
}

// The fields need no clearing, since dodaj and popraw each fill all of them on opening.
void FormOperat::anuluj() {
    ui->FrameOperat->hide();
    Klawisze(true);
}

void FormOperat::usun() {
    // Not only through the disabled button: deleting is an administrator's whatever
    // calls it.
    if (!ZalogowanyAdministrator()) {
        alarmAdministratora();
        return;
    }
    const std::optional<qint64> id = biezacyWiersz();
    if (!id) {
        Beep();
        return;
    }
    // Position and surname are taken now because the reload after a deletion empties the model.
    const int wiersz = ui->DBGridOper->currentIndex().row();
    const QString nazwisko = DataOperat->index(wiersz, 1).data().toString().trimmed();
    Klawisze(false);
    try {
        if (OstatniAdministrator(g().BazaStale, *id)) {
            PokazOstrzezenie(QStringLiteral("Nie można usunąć ostatniego administratora systemu!\r") + BezAdministratora,
                             QStringLiteral("OPERATORZY"));
        } else if (Pytanie(QStringLiteral("Czy usunąć tego operatora?"), nazwisko, false)) {
            UsunOperatora(g().BazaStale, *id, ZalogowanyOperator());
            Beep();
            // The next operator becomes the current one, or the last when there is none.
            wczytajListe(std::nullopt, wiersz);
        }
    } catch (...) {
        PokazBlad(QStringLiteral("USUWANIE OPERATORA"));
    }
    // Reached after a refusal, a "no", a deletion and an error alike, since the catch above does
    // not return.
    Klawisze(true);
}
