#include "mainwindow/aMain.h"

#include "ui_aMain.h"

#include "core/FormOperat.h"
#include "core/FormPierwszyAdministrator.h"
#include "core/FrmInfo.h"
#include "core/config.h"
#include "core/globals.h"
#include "core/frmLoginLab.h"
#include "db/maszyneria.h"
#include "mainwindow/pierwszystart.h"
#include "platform/database.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/places.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QStatusBar>

using namespace tavrel;

namespace tavrel {

namespace {
constexpr int ZlaWartoscWlasciwosci = 380;  // invalid property value (a date the format refuses)
const QString TytulLadowania = QStringLiteral("ŁADOWANIE PROGRAMU");
}  // namespace

QString TekstWersji() { return QStringLiteral("Wersja ") + QStringLiteral(TAVREL_VERSION); }

QString KodPowiatuStartu(const QString& kodPIW1) {
    return kodPIW1.size() >= 1 && kodPIW1.size() <= 3 ? QString() : kodPIW1;
}

QString DrukSzerokiStartu(const QString& wartosc, const QString& kodPowiatu) {
    if (wartosc == QLatin1String("T")) {
        const QString woj = kodPowiatu.left(2);
        return woj == QLatin1String("02") || woj == QLatin1String("24") ? QStringLiteral("3") : QStringLiteral("2");
    }
    if (wartosc.isEmpty() || wartosc == QLatin1String("N")) return QStringLiteral("1");
    return wartosc;
}

void ZamknijBazy() {
    // Closing cannot fail here; the bills and herd databases are left to the end of the
    // process.
    g().BazaStale.close();
    g().BazaProgramu.close();
    g().BazaRobot.close();
}

}  // namespace tavrel

aMain::aMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::aMain>()) {
    ui->setupUi(this);
    ui->LabelVer->setText(TekstWersji());
    for (int i = 0; i < 3; ++i) {
        panele[i] = new QLabel(this);
        panele[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        ui->StatusBar1->addPermanentWidget(panele[i], i == 1 ? 1 : 0);
    }
    connect(ui->ComEnd, &QPushButton::clicked, this, &aMain::ComEnd_Click);
    connect(ui->Men1Exit, &QAction::triggered, this, &aMain::Men1Exit_Click);
    connect(ui->OAutorze, &QAction::triggered, this, &aMain::OAutorze_Click);
    connect(ui->Operatorzy, &QAction::triggered, this, &aMain::Operatorzy_Click);
    g().OknoGlowne = this;
}

aMain::~aMain() {
    if (g().OknoGlowne == this) g().OknoGlowne = nullptr;
}

QLabel* aMain::panel(int nr) const { return panele[nr - 1]; }

void aMain::Laduj() {
    g().OknoGlowne = this;
    try {
        ladujKroki();
    } catch (const Blad& b) {
        unsetCursor();
        if (b.numer == ZlaWartoscWlasciwosci) {
            PokazAlarm(QStringLiteral("Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!"),
                       QStringLiteral("dd.mm.rrrr"), 15, true);
            ZakonczProgram();
        }
        if (b.numer == nr::BrakElementu) {
            msg::ask({QStringLiteral("Serologia - ") + ui->LabelVer->text(),
                      QStringLiteral("Brak pola bazy danych w tabeli PODATNIK!\n"
                                     "Prawdopodobnie posiadasz starą nieaktualną wersję programu!\n"
                                     "Skontaktuj się z programistą. Przerywam działanie programu!"),
                      msg::Icon::Critical});
            ZakonczProgram();
        }
        PokazBlad(TytulLadowania);
    }
    unsetCursor();
}

void aMain::ladujKroki() {
    // The single running copy is settled by the program's entry before this window loads.
    PierwszyStart();
    WczytajParametry();

    // A new installation has no operator yet: nobody could log in before the first
    // administrator is made.
    if (BrakOperatorow() && !UtworzPierwszegoAdministratora(this)) ZakonczProgram();
    frmLoginLab* login = frmLoginLab::instance();
    if (!login->zaloguj(QStringLiteral("aMain")) && login->anulowano()) ZakonczProgram();
    if (!g().Zalogowany) {
        PokazAlarm(QStringLiteral("Nie masz uprawnień do pracy z tym programem!!!"), QStringLiteral("ALARM!!!"), 1,
                   false);
        ZakonczProgram();
    }

    setCursor(Qt::WaitCursor);
    // TODO(wiring: dbm) the column upgrades of the constants database (SprBrakKol list).
    wczytajPodatnika();

    // The working date: today, through its text form.
    g().DataRobocza = QDate::fromString(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                                        QStringLiteral("dd.MM.yyyy"));
    UstawDateRobocza(g().DataRobocza);

    // TODO(wiring: windows) the remark hint lists of the batch and sample windows.

    panele[1]->setText(g().NazwiskoOperatora);
    panele[0]->setText(ui->LabelVer->text());
    panele[2]->setText(ui->LabelData->text());

    // TODO(wiring: dbm) the working year's herd register (ComTworzBazeStado_Click).

    SprPlec(QStringLiteral("Wałach"), QString(), QStringLiteral("Wałah"));
    for (const QString& n : {QStringLiteral("Locha"), QStringLiteral("Tucznik"), QStringLiteral("Prosię"),
                             QStringLiteral("Warchlak"), QStringLiteral("Wieprzek"), QStringLiteral("Dzik"),
                             QStringLiteral("Świniodzik")})
        SprPlec(n, QStringLiteral("4"), QString());
    SprPlec(QStringLiteral("Świnia"), QString(), QStringLiteral("Świnia"));

    // TODO(wiring: dbm) Rachunek.W widened to Text(100) (ZmienDlugPolaStale).
    setCursor(Qt::WaitCursor);
    // TODO(wiring: compaction) the monthly compaction of the working database ("DefragRobo").
    // TODO(wiring: options) the options loaded into the hidden options window.
}

void aMain::wczytajPodatnika() {
    const auto wiersz =
        g().BazaStale.first(QStringLiteral("SELECT rowid AS tavrel_wiersz, * FROM PODATNIK"));
    if (!wiersz) return;
    const sql::Row& r = *wiersz;
    // TODO(wiring: institution window) Uzytkownik selects OptionUzytkPIW ("PIW") or
    // OptionUzytkLek (anything else) of FormUzytkownik.
    r.text(QStringLiteral("Uzytkownik"));
    ui->LabelKodPiw->setText(KodPowiatuStartu(r.text(QStringLiteral("KodPIW1"))));
    // TODO(wiring: regional profile) a change of the district code runs its rules.
    ui->LabelMailDAD->setText(r.text(QStringLiteral("MailDAD")));
    ui->LabelMailLab->setText(r.text(QStringLiteral("MailLab")));
    // TODO(wiring: institution window) these go into FormUzytkownik's fields, where the
    // programme windows read them.
    for (const char* pole : {"MailLabAuj", "MailLabBTV", "MailLabCSF", "MailLabWscieklizna", "MailLabASF",
                             "MailLabAIV", "Miejsc", "MailLabWlosien", "ZhwWlosien"})
        r.text(QString::fromLatin1(pole));
    const QString druk = DrukSzerokiStartu(r.text(QStringLiteral("DrukSzerokiAuj")), ui->LabelKodPiw->text());
    g().BazaStale.exec(QStringLiteral("UPDATE PODATNIK SET Wersja = ?, DrukSzerokiAuj = ? WHERE rowid = ?"),
                       {ui->LabelVer->text(), druk, r.value(QStringLiteral("tavrel_wiersz"))});
}

void aMain::UstawDateRobocza(const QDate& data) {
    const QString tekst = data.toString(g().FormatDaty.isEmpty() ? QStringLiteral("dd.MM.yyyy") : g().FormatDaty);
    if (tekst == ui->LabelData->text()) return;
    ui->LabelData->setText(tekst);
    LabelData_Change();
}

void aMain::LabelData_Change() {
    const QDate d = QDate::fromString(ui->LabelData->text(), QStringLiteral("dd.MM.yyyy"));
    ui->LabMonth->setText(db::MiesiacWielkimi(d.month()));
    if (ui->LabelKodPiw->text().isEmpty()) return;
    // TODO(wiring: dbm) the month's databases of the district: the ASF farm month in the
    // voivodeships "28", "20" and "06", else the tuberculosis and then the serology month.
}

void aMain::PokazCzekaj(const QString& operacja) {
    ui->LabelPrCz->setText(operacja);
    ui->FrameCzekaj->setVisible(true);
    ui->FrameCzekaj->repaint();
    setCursor(Qt::WaitCursor);
}

void aMain::UkryjCzekaj() {
    ui->FrameCzekaj->setVisible(false);
    unsetCursor();
}

void aMain::SprPlec(const QString& nazwa, const QString& idGatunek, const QString& tryb) {
    const sql::Database& b = g().BazaStale;
    if (tryb.isEmpty()) {
        if (b.first(QStringLiteral("SELECT * FROM Plec WHERE NazPlec = ?"), {nazwa})) return;
        bool liczba = false;
        const int id = idGatunek.toInt(&liczba);
        b.insert(QStringLiteral("Plec"),
                 {{QStringLiteral("IDGatunek"), liczba ? QVariant(id) : QVariant(idGatunek)},
                  {QStringLiteral("NazPlec"), nazwa}});
    } else if (tryb == QStringLiteral("Świnia")) {
        const auto w = b.first(QStringLiteral("SELECT rowid AS tavrel_wiersz FROM Plec WHERE NazPlec = ?"),
                               {QStringLiteral("Świnia")});
        if (w) b.exec(QStringLiteral("DELETE FROM Plec WHERE rowid = ?"), {w->value(0)});
    } else {
        const auto w = b.first(QStringLiteral("SELECT rowid AS tavrel_wiersz FROM Plec WHERE NazPlec = ?"),
                               {QStringLiteral("Wałah")});
        if (w)
            b.exec(QStringLiteral("UPDATE Plec SET NazPlec = ? WHERE rowid = ?"), {QStringLiteral("Wałach"), w->value(0)});
    }
}

void aMain::closeEvent(QCloseEvent* e) {
    ZamknijBazy();
    e->accept();
    Q_EMIT zamknieto();
}

void aMain::ComEnd_Click() {
    QDir::setCurrent(places::local(g().KatalogProgramu.isEmpty() ? places::ProgramWin : g().KatalogProgramu));
    // The short date format found at login is put back when it differs from the current one.
    const QString przedLogowaniem = frmLoginLab::instance()->formatDatyPrzedLogowaniem();
    const QDate dzis = QDate::currentDate();
    if (dzis.toString(przedLogowaniem) != dzis.toString(PodajFormatDaty())) UstawFormatDaty(przedLogowaniem);
    close();
}

void aMain::Men1Exit_Click() { close(); }

void aMain::OAutorze_Click() { PokazInformacje(ui->LabelVer->text()); }

void aMain::Operatorzy_Click() { FormOperat::pokaz(this); }
