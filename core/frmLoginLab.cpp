/*
 * Runs the modal login: zaloguj() prepares the window through laduj(), waits in exec() and answers
 * from g().Zalogowany. Leaving the login field looks the operator up (loginWyszedl), and the OK
 * button checks the password and fills g() (ok). The default button follows the focus: CmdTmp
 * while the login is typed, cmdOK once the password is due, so Enter does the right step. Both
 * steps share the counter proby, and each way out hides the window or rejects it, which ends
 * exec().
 */
#include "core/frmLoginLab.h"

#include "core/globals.h"
#include "core/operatorzy.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/wyjscie_z_pola.h"
#include "ui_frmLoginLab.h"
#include "platform/desktop/klawisze/escape.h"

#include <QFocusEvent>
#include <QPointer>

using namespace tavrel;

namespace {

// The QPointer empties itself when the window is deleted, so after zwolnij() the next instance()
// builds a new one.
QPointer<frmLoginLab>& biezace() {
    static QPointer<frmLoginLab> okno;
    return okno;
}

// Focus that comes because another window (an alarm, another program) became active is
// not the user entering the field (leaving it: WyjscieZPola).
bool ruchUzytkownika(const QEvent* e) {
    // The cast needs a real focus event; eventFilter() tests the type before calling this.
    const auto r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

}  // namespace

frmLoginLab::frmLoginLab(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmLoginLab>()) {
    ui->setupUi(this);
    // the close box: not logged in
    ZamykanieOkna(this, [this] {
        // anulowany stays false here, unlike in anuluj(), which lets the caller tell the close box
        // from the button.
        g().Zalogowany = false;
        reject();
    });
    setModal(true);
    // Hidden but in use as storage: LabDataOld, for one, is read back by
    // formatDatyPrzedLogowaniem().
    for (QWidget* x : std::initializer_list<QWidget*>{ui->TextOperat, ui->TextOperatRodz, ui->TextProg, ui->LabDataOld})
        x->hide();
    // CmdTmp only takes Enter in the login field; it is never seen nor tabbed to.
    ui->CmdTmp->setFocusPolicy(Qt::NoFocus);
    // A click on "Anuluj" leaves the program without first looking up a half-typed login.
    ui->cmdCancel->setFocusPolicy(Qt::TabFocus);
    // An auto-default button would take Enter over on gaining focus; without it only the
    // setDefault() calls decide.
    for (QPushButton* b : {ui->cmdOK, ui->cmdCancel, ui->CmdTmp}) b->setAutoDefault(false);

    connect(ui->CmdTmp, &QPushButton::clicked, this, &frmLoginLab::cmdTmp);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmLoginLab::ok);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmLoginLab::anuluj);
    // Follows every change of the text, clear() included, so until Zalogowany is true this holds
    // an unverified login.
    connect(ui->TextLogin, &QLineEdit::textChanged, this, [](const QString& t) { g().OperatorLogin = t; });
    ui->TextLogin->installEventFilter(this);
    // The login's Enter is its own: in the login it empties the password and moves there, in
    // the password it logs in (the default button).
    ZachowajEnter({this});
}

frmLoginLab::~frmLoginLab() = default;

frmLoginLab* frmLoginLab::instance() {
    if (!biezace()) biezace() = new frmLoginLab;
    return biezace();
}

void frmLoginLab::zwolnij() { delete biezace().data(); }

// Returned by reference to one static object, so functions put in its place stay in force for
// later calls.
frmLoginLab::DostepFormatu& frmLoginLab::formatDaty() {
    static DostepFormatu d{[] { return PodajFormatDaty(); }, [] { UstawFormatWlasny(); }};
    return d;
}

QString frmLoginLab::formatDatyPrzedLogowaniem() const { return ui->LabDataOld->text(); }

bool frmLoginLab::zaloguj(const QString& program) {
    ui->TextProg->setText(program);
    g().Zalogowany = false;
    if (!laduj()) return false;
    // The result of exec() is ignored: ok() only hides the window, so a successful login is not
    // reported as accepted.
    exec();
    return g().Zalogowany;
}

bool frmLoginLab::laduj() {
    anulowany = false;
    DostepFormatu& f = formatDaty();
    // Must be stored before ustawWlasny() runs, or the format found at the start would be lost.
    ui->LabDataOld->setText(f.podaj());
    if (!PiszeJakFormatWlasny(f.podaj())) f.ustawWlasny();
    // Read again rather than assumed, as the system may have refused the change.
    if (!PiszeJakFormatWlasny(f.podaj())) {
        PokazInfo(QStringLiteral("W celu ujednolicenia formatu daty dla PIW, DAD oraz laboratorium\r"
                                 "zmień w ustawieniach regionalnych windows format daty krótkiej na: dd.MM.rrrr"),
                  QStringLiteral("FORMAT DATY"));
        anulowany = true;
        return false;
    }
    proby = 0;
    ui->TextLogin->clear();
    ui->TextNazwisko->clear();
    ui->txtPassword->clear();
    ui->cmdOK->setDefault(false);
    ui->CmdTmp->setDefault(true);
    ui->TextLogin->setFocus();
    return true;
}

bool frmLoginLab::eventFilter(QObject* o, QEvent* e) {
    if (o == ui->TextLogin && e->type() == QEvent::FocusIn && ruchUzytkownika(e)) loginWszedl();
    else if (o == ui->TextLogin && WyjscieZPola(e)) {
        // The field finishes losing the focus first (it clears its selection then), so
        // that the lookup's own focus and selection stand.
        o->event(e);
        // A failed lookup may put the focus back in the login field from inside this call.
        loginWyszedl();
        // The event was already delivered above; true keeps the field from getting it twice.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmLoginLab::alarm(const QString& tekst) { PokazAlarm(tekst, QStringLiteral("ALARM!!!"), 1, false); }

// Coming back to the login makes the surname and password stale, so both go and Enter leads to
// CmdTmp again. The refocusing after a wrong login passes through here too.
void frmLoginLab::loginWszedl() {
    ui->TextNazwisko->clear();
    ui->txtPassword->clear();
    ui->cmdOK->setDefault(false);
    ui->CmdTmp->setDefault(true);
}

void frmLoginLab::cmdTmp() {
    ui->txtPassword->clear();
    // The default button changes before the focus moves. Moving it can start the lookup, and a
    // wrong login then returns the focus and makes CmdTmp default again; switching afterwards
    // would undo that.
    ui->CmdTmp->setDefault(false);
    ui->cmdOK->setDefault(true);
    ui->txtPassword->setFocus(Qt::TabFocusReason);
}

void frmLoginLab::loginWyszedl() {
    // A blank login is not looked up and does not count as a try.
    if (ui->TextLogin->text().trimmed().isEmpty()) return;
    QString nazwisko;
    bool znaleziony = false;
    try {
        const auto r = g().BazaStale.first(QStringLiteral("SELECT * FROM OPERATORZY WHERE OP_LOGIN = ?"),
                                           {ui->TextLogin->text()});
        if (r) {
            nazwisko = r->text("OP_NAZWISKO");
            znaleziony = true;
        }
    } catch (...) {
        // A column missing from an old database is passed over here; "&OK" reports it.
        if (biezacyBlad().numer != nr::BrakElementu) PokazBladWAkcie(QStringLiteral("Błąd logowania!"));
        return;
    }
    if (znaleziony) {
        ui->TextNazwisko->setText(nazwisko);
        // A login that exists clears the wrong ones before it, so the password tries start from 0.
        proby = 0;
        ui->txtPassword->clear();
        ui->txtPassword->setFocus(Qt::OtherFocusReason);
        ui->CmdTmp->setDefault(false);
        ui->cmdOK->setDefault(true);
        return;
    }
    ++proby;
    // With proby at 1 and 2 the user is asked again; the third wrong login in a row makes it 3 and
    // closes the window.
    if (proby > 2) {
        alarm(QStringLiteral("Nieprawidłowy Login - Wyjście z programu!"));
        g().Zalogowany = false;
        hide();
        return;
    }
    alarm(QStringLiteral("Nieprawidłowy Login - Spróbuj ponownie!"));
    ui->TextLogin->setFocus(Qt::OtherFocusReason);
    ui->TextLogin->selectAll();
}

void frmLoginLab::ok() {
    QString numer, rodzaj, nazwisko;
    qint64 wiersz = -1;
    bool zgodne = false;
    try {
        const sql::Database& baza = g().BazaStale;
        // idSelect() adds the row's identity to the columns; it is read below as sql::Wiersz.
        const auto r = baza.first(QStringLiteral("SELECT ") + baza.idSelect() +
                                      QStringLiteral(", * FROM OPERATORZY WHERE OP_LOGIN = ?"),
                                  {ui->TextLogin->text()});
        // An unknown login ends here without a message or a counted try; loginWyszedl() is what
        // reports it.
        if (!r) return;
        zgodne = SprawdzHaslo(ui->txtPassword->text(), r->text("OP_HASLO"));
        // Values go to locals first, so a column that cannot be read ends in the catch before the
        // operator's data in g() are touched.
        if (zgodne) {
            numer = r->text("OP_NUMER");
            rodzaj = r->text("OP_RODZAJ");
            nazwisko = r->text("OP_NAZWISKO");
            wiersz = r->value(sql::Wiersz).toLongLong();
        }
    } catch (...) {
        PokazBlad(biezacyBlad().numer == nr::BrakElementu ? QStringLiteral("Błąd ustalenia hasła: 3265!")
                                                          : QStringLiteral("Błąd ustalenia hasła!"));
        return;
    }
    if (zgodne) {
        g().Zalogowany = true;
        ui->TextOperat->setText(numer);
        ui->TextOperatRodz->setText(rodzaj);
        g().OperatorLogin = ui->TextLogin->text();
        // an administrator tells this workstation's links on the server by the operator too
        sql::ustawOperatoraLaczy(g().OperatorLogin);
        g().OperatorNumer = numer;
        g().OperatorRodzaj = rodzaj;
        g().OperatorWiersz = wiersz;
        hide();
        g().NazwiskoOperatora = nazwisko;
        g().KatalogProgramu = QStringLiteral("C:\\Tavrel");
        return;
    }
    ++proby;
    // Counting from 0, three wrong passwords ask again and the fourth closes the window with
    // Zalogowany false.
    if (proby >= 4) {
        alarm(QStringLiteral("Nie znasz hasła dostępu!"));
        g().Zalogowany = false;
        hide();
        return;
    }
    alarm(QStringLiteral("Nieprawidłowe hasło, spróbuj ponownie!"));
    ui->txtPassword->setFocus(Qt::OtherFocusReason);
    ui->txtPassword->selectAll();
}

void frmLoginLab::anuluj() {
    g().Zalogowany = false;
    anulowany = true;
    hide();
}
