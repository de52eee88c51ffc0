#include "mainwindow/aMain.h"

#include "db/tabele.h"

#include "ui_aMain.h"

#include "core/FormPierwszyAdministrator.h"
#include "core/FrmInfo.h"
#include "core/config.h"
#include "core/frmLoginLab.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "db/defrag.h"
#include "db/gruzlica.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/rachunki.h"
#include "db/serologia.h"
#include "db/stado.h"
#include "db/stale_aktualizacja.h"
#include "db/utrata_do_okna.h"
#include "dictionaries/gospodarstwo.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/pierwszystart.h"
#include "mainwindow/porzadki_zbiorow.h"
#include "mainwindow/profil.h"
#include "mainwindow/rejestr_okien.h"
#include "mainwindow/sesje.h"
#include "mainwindow/tworzenie_miesiaca.h"
#include "mainwindow/wpisy.h"
#include "mainwindow/wpisy_menu.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "platform/errors.h"
#include "platform/places.h"
#include "platform/singleinstance.h"
#include "platform/sql/database.h"
#include "programmes/common/wejscia.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QApplication>
#include <QTimer>

using namespace tavrel;
namespace prog = tavrel::db::programy;

namespace tavrel {

namespace {
constexpr int ZlaWartoscWlasciwosci = 380;  // invalid property value (a date the format refuses)
constexpr int PrzerwanieAktualizacji = 38000;  // the structure update stopped without a message
const QString TytulLadowania = QStringLiteral("ŁADOWANIE PROGRAMU");
// Set by aMain::Zaloguj: the next Laduj starts after the login.
bool zalogowanyPrzedOknem = false;

// The tables and columns a newer version reads, added to an open database; a database that
// cannot take them (locked, read-only) is reported where used.
void uzupelnijTabele(const sql::Database& baza, const std::function<void(const sql::Database&)>& uzupelnij) {
    if (!baza.isOpen()) return;
    try {
        uzupelnij(baza);
    } catch (const Blad&) {
    }
}
}  // namespace

QString TekstWersji() { return QStringLiteral("Wersja ") + QStringLiteral(TAVREL_VERSION); }

QString KodPowiatuStartu(const QString& kodPIW1) { return KodPowiatuCyfrowy(kodPIW1) ? kodPIW1 : QString(); }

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
    glowne::ZakonczSesje();
    g().BazaStale.close();
    g().BazaProgramu.close();
    g().BazaRobot.close();
}

void ZwolnijOknaProgramu() {
    glowne::ZakonczSesje();
    FormUzytkownik::zwolnij();
    FormOpcje::zwolnij();
    FormPracuja::zwolnij();
    frmLoginLab::zwolnij();
    glowne::WyczyscOkna();
    resetFormatDaty();
}

void ZwolnijStanProgramu() {
    ZamknijBazy();
    ZwolnijOknaProgramu();
    resetGlobals();
}

bool ActivatePrevInstance(SingleInstance& kopia) {
    if (kopia.tryBecomePrimary()) return false;
    // The running copy listens when it is up: it has been asked to come to the front.
    QLocalSocket s;
    s.connectToServer(kopia.serverName());
    if (s.waitForConnected(1000)) {
        s.disconnectFromServer();
        return true;
    }
    return false;
}

}  // namespace tavrel

aMain::aMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::aMain>()) {
    ui->setupUi(this);
    ui->LabelVer->setText(TekstWersji());
    ui->Image1->setText(QStringLiteral("<span style=\"font-size:28pt; font-weight:700; color:#1f4e79;\">Tavrel</span>"
                                       "<br><span style=\"font-size:11pt; color:#1f4e79;\">"
                                       "Powiatowy Inspektorat Weterynarii</span>"));
    for (int i = 0; i < 3; ++i) {
        panele[i] = new QLabel(this);
        panele[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        ui->StatusBar1->addPermanentWidget(panele[i], i == 1 ? 1 : 0);
    }
    // The sub-buttons keep their places while hidden, so the others do not move. Each lies
    // in a grid cell of its own (no container over the other buttons); "AIV FERMOWE" shares
    // its cell beside "AIV" with "ASF DZIKI", and the two groups are never shown together.
    for (QPushButton* b : {ui->ComAsfSwinie, ui->ComAsfDziki, ui->ComAivFermowe, ui->ComAivDzikie,
                           ui->ComAsfSwiniePerlustracja, ui->ComAsfSwinieWywoz, ui->ComAsfSwinieInne}) {
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
    }
    ui->ukladPrzyciski->setColumnStretch(0, 2);
    ui->ukladPrzyciski->setColumnStretch(5, 3);
    for (QLabel* l : {ui->LabelData, ui->LabMonth, ui->LabelKodPiw}) l->installEventFilter(this);
    // Until a district's rules say otherwise: no blank protocol, no plan preparation.
    for (QAction* a : {ui->menPustyProtokol, ui->menPrzygPlanMonChA, ui->menPrzygPlanChA}) a->setVisible(false);
    pulsSesji = new QTimer(this);
    pulsSesji->setObjectName(QStringLiteral("PulsSesji"));
    pulsSesji->setInterval(glowne::SekundyPulsuSesji * 1000);
    // No act of the clerk's waits for the pulse: it runs on a thread of its own, showing
    // nothing whatever the server does.
    connect(pulsSesji, &QTimer::timeout, this, [] { glowne::PulsSesji(); });
    g().OknoGlowne = this;
    glowne::ZarejestrujOkna();
    polacz();
    // Made now, so that whoever opens them first finds them wired to this window.
    oknoUzytkownika();
    oknoOpcji();
}

aMain::~aMain() {
    if (g().OknoGlowne == this) g().OknoGlowne = nullptr;
}

QLabel* aMain::panel(int nr) const { return panele[nr - 1]; }

// --- Wiring of the buttons and menu items ----------------------------------------------------

void aMain::polacz() {
    // A handler that fails with an error shows it and the program goes on. Each starts on
    // the district the institution record holds now (see PowiatZapisany).
    const auto bezpiecznie = [this](const std::function<void()>& f) {
        return [this, f] {
            try {
                PowiatZapisany();
                f();
            } catch (const Blad&) {
                unsetCursor();
                PokazBlad(windowTitle());
            }
        };
    };
    const auto podlaczObsluge = [&](const QString& nazwa, const std::function<void()>& h) {
        if (auto* b = findChild<QPushButton*>(nazwa)) connect(b, &QPushButton::clicked, this, h);
        else if (auto* a = findChild<QAction*>(nazwa)) connect(a, &QAction::triggered, this, h);
        else qWarning("aMain: brak kontrolki %s", qPrintable(nazwa));
    };
    // What the clerk opens here first finds the working month whole: a making of it the server
    // cut is made again (and, cut again, nothing opens).
    const auto podlacz = [&](const QString& nazwa, const std::function<void()>& f) {
        podlaczObsluge(nazwa, bezpiecznie([f] {
            if (glowne::DokonczMiesiac(db::OkresRoboczy())) f();
        }));
    };
    // The hidden buttons other windows press for their work, and the layout's own.
    const auto podlaczUkryty = [&](const QString& nazwa, const std::function<void()>& f) {
        podlaczObsluge(nazwa, bezpiecznie(f));
    };

    // Programme entries of the table.
    for (const glowne::WpisProgramu& w : glowne::WpisyProgramow())
        for (const QString& o : w.obiekty) podlacz(o, [&w] { glowne::UruchomWpis(w); });
    // Programme entries of the modules that carry their own checks.
    podlacz(QStringLiteral("ComGruzlica"), [] { wspolne::ComGruzlica(); });
    podlacz(QStringLiteral("men2Gruzlica"), [] { wspolne::ComGruzlica(); });
    podlacz(QStringLiteral("ComSzczep"), [] { wspolne::ComSzczep(); });
    podlacz(QStringLiteral("ComASF"), [this] { ComASF_Click(); });
    podlacz(QStringLiteral("ComAsfDziki"), [this] { ComAsf([] { wspolne::ComAsfDziki(); }); });
    podlacz(QStringLiteral("ComAsfSwinie"), [this] { ComAsf([] { wspolne::ComAsfSwinie(); }); });
    podlacz(QStringLiteral("ComAsfSwiniePerlustracja"), [this] { ComAsf([] { wspolne::ComAsfSwiniePerlustracja(); }); });
    podlacz(QStringLiteral("ComAsfSwinieWywoz"), [this] { ComAsf([] { wspolne::ComAsfSwinieWywoz(); }); });
    podlacz(QStringLiteral("ComAIV"), [this] { ComAIV_Click(); });
    podlacz(QStringLiteral("ComAivFermowe"), [this] { ComAsf([] { wspolne::ComAivFermowe(); }); });
    podlacz(QStringLiteral("menRaportPLW"), [] { wspolne::menRaportPLW(); });
    podlacz(QStringLiteral("menRaportSalmonellaIndykiHodowlane"), [] { wspolne::menRaportSalmonellaIndykiHodowlane(); });
    podlacz(QStringLiteral("menRaportSalmonellaIndykiRzezne"), [] { wspolne::menRaportSalmonellaIndykiRzezne(); });
    podlacz(QStringLiteral("menRaportSalmonellaKuryHodowlane"), [] { wspolne::menRaportSalmonellaKuryHodowlane(); });
    podlacz(QStringLiteral("menRaportSalmonellaKuryNioski"), [] { wspolne::menRaportSalmonellaKuryNioski(); });
    podlacz(QStringLiteral("menRaportSalmonellaKuryBrojlery"), [] { wspolne::menRaportSalmonellaKuryBrojlery(); });
    podlacz(QStringLiteral("ComWczytaj"), [] { glowne::PokazUzytkownika(); });

    // Summaries, reports, plans, bills, billing.
    const QList<QPair<QString, void (*)()>> menu{
        {QStringLiteral("Zestawienie"), &glowne::Zestawienie},
        {QStringLiteral("menGrZestaw"), &glowne::menGrZestaw},
        {QStringLiteral("menAujZestaw"), &glowne::menAujZestaw},
        {QStringLiteral("menBTVZestaw"), &glowne::menBTVZestaw},
        {QStringLiteral("menASFswinieZestaw"), &glowne::menASFswinieZestaw},
        {QStringLiteral("menWscZestawienia"), &glowne::menWscZestawienia},
        {QStringLiteral("menSzczepBadZwalcz"), &glowne::menSzczepBadZwalcz},
        {QStringLiteral("menSpr"), &glowne::menSpr},
        {QStringLiteral("menStatusy"), &glowne::menStatusy},
        {QStringLiteral("menStalyMon"), &glowne::menStalyMon},
        {QStringLiteral("MenZwiazek"), &glowne::MenZwiazek},
        {QStringLiteral("menAktualizacja"), &glowne::menAktualizacja},
        {QStringLiteral("menPlanBadan"), &glowne::menPlanBadan},
        {QStringLiteral("menPlanBadanMonCha"), &glowne::menPlanBadanMonCha},
        {QStringLiteral("menPrzygPlanMonChA"), &glowne::menPrzygPlanMonChA},
        {QStringLiteral("menPrzygPlanChA"), &glowne::menPrzygPlanChA},
        {QStringLiteral("menPustyProtokol"), &glowne::menPustyProtokol},
        {QStringLiteral("menRachZap"), &glowne::menRachZap},
        {QStringLiteral("menRachZapAuj"), &glowne::menRachZapAuj},
        {QStringLiteral("menRachZapBTV"), &glowne::menRachZapBTV},
        {QStringLiteral("menRachZapSzczep"), &glowne::menRachZapSzczep},
        {QStringLiteral("menRachZapASF"), &glowne::menRachZapASF},
        {QStringLiteral("menRachWsc"), &glowne::menRachWsc},
        {QStringLiteral("ModLiczSGr"), &glowne::ModLiczSGr},
        {QStringLiteral("ModLiczAuj"), &glowne::ModLiczAuj},
        {QStringLiteral("ModLiczBTV"), &glowne::ModLiczBTV},
        {QStringLiteral("ModLiczSzczep"), &glowne::ModLiczSzczep},
        {QStringLiteral("ModLiczASF"), &glowne::ModLiczASF},
        {QStringLiteral("menPracuja"), &glowne::menPracuja},
        {QStringLiteral("MenDefrag"), &glowne::MenDefrag},
        {QStringLiteral("menCzyszcGr"), &glowne::menCzyszcGr},
    };
    for (const auto& [nazwa, f] : menu) podlacz(nazwa, f);
    // Dictionaries, registers and settings.
    for (const QString& p : glowne::PozycjeSlownikow()) podlacz(p, [p] { glowne::OtworzSlownik(p); });
    podlacz(QStringLiteral("menStrukturaBaz"), [this] { menStrukturaBaz_Click(); });

    // Operations of the modules that register them.
    podlacz(QStringLiteral("ComArchiwizacja"), [] { glowne::WykonajCzynnosc(QStringLiteral("ComArchiwizacja")); });
    podlacz(QStringLiteral("Archiwizacja"), [] { glowne::WykonajCzynnosc(QStringLiteral("ComArchiwizacja")); });
    for (const char* c : {"menCzyszc", "menSzyfruj", "menOdszyfruj", "menEksportDADSer", "menEksportDADAuj",
                          "menEksportWIWBTV", "ASFdzikiZestaw"}) {
        const QString n = QString::fromLatin1(c);
        podlacz(n, [n] { glowne::WykonajCzynnosc(n); });
    }

    // The hidden buttons: other windows run their operations.
    podlaczUkryty(QStringLiteral("Command5"), [this] { Command5_Click(); });
    podlaczUkryty(QStringLiteral("ComTworzBazy"), [this] { ComTworzBazy_Click(); });
    podlaczUkryty(QStringLiteral("ComTworzBazeStado"), [this] { ComTworzBazeStado_Click(); });
    podlaczUkryty(QStringLiteral("ComTworzBazeStadoM"), [this] { ComTworzBazeStadoM_Click(); });
    podlaczUkryty(QStringLiteral("ComRachunek"), [this] { ComRachunek_Click(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyAuj"), [] { prog::ComTworzBazyAuj(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyWlosien"), [] { prog::ComTworzBazyWlosien(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyBTV"), [] { prog::ComTworzBazyBTV(); });
    podlaczUkryty(QStringLiteral("ComTworzBazySzczep"), [] { prog::ComTworzBazySzczep(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyCSF"), [] { prog::ComTworzBazyCSF(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyWscieklizna"), [] { prog::ComTworzBazyWscieklizna(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyASF"), [] { prog::ComTworzBazyASF(); });
    podlaczUkryty(QStringLiteral("ComTworzBazyASF14_2019"), [this] { ComTworzBazyASF14_2019_Click(); });
    podlaczUkryty(QStringLiteral("Command4"), [] {
        glowne::UstawieniaOkna u;
        u.okno = QStringLiteral("FormRoboczy");
        glowne::OtworzOkno(u);
    });

    // Ending.
    connect(ui->ComEnd, &QPushButton::clicked, this, &aMain::ComEnd_Click);
    connect(ui->Men1Exit, &QAction::triggered, this, &aMain::Men1Exit_Click);
    connect(ui->OAutorze, &QAction::triggered, this, &aMain::OAutorze_Click);
}

// --- Start-up -------------------------------------------------------------------------------

void aMain::Laduj() {
    g().OknoGlowne = this;
    try {
        if (!zalogowanyPrzedOknem) krokiLogowania(this);
        zalogowanyPrzedOknem = false;
        ladujKroki();
    } catch (const Blad& b) {
        unsetCursor();
        bladLadowania(b, ui->LabelVer->text());
    }
    unsetCursor();
}

bool aMain::Zaloguj() {
    try {
        krokiLogowania(nullptr);
        zalogowanyPrzedOknem = true;
        return true;
    } catch (const Blad& b) {
        bladLadowania(b, TekstWersji());
        return false;
    }
}

void aMain::bladLadowania(const Blad& b, const QString& wersja) {
    if (b.numer == ZlaWartoscWlasciwosci) {
        PokazAlarm(QStringLiteral("Ustaw poprawny format daty w ustawieniach regionalnych WINDOWS!"),
                   QStringLiteral("dd.mm.rrrr"), 15, true);
        ZakonczProgram();
    }
    if (b.numer == nr::BrakElementu) {
        msg::ask({QStringLiteral("Serologia - ") + wersja,
                  QStringLiteral("Brak pola bazy danych w tabeli PODATNIK!\n"
                                 "Prawdopodobnie posiadasz starą nieaktualną wersję programu!\n"
                                 "Skontaktuj się z programistą. Przerywam działanie programu!"),
                  msg::Icon::Critical});
        ZakonczProgram();
    }
    PokazBlad(TytulLadowania);
}

void aMain::krokiLogowania(QWidget* rodzic) {
    // The single running copy is settled by the program's entry before this window loads.
    PierwszyStart();
    WczytajParametry();
    // Tables that a newer version reads (dictionaries, the operators) are added to an
    // existing constants database; what is stored is never touched. The work tables follow
    // after the login, which does not read them.
    uzupelnijTabele(g().BazaStale, [](const sql::Database& b) { db::utworzBrakujaceTabele(b, db::tabeleStale()); });
    // Logins unique as the login compares them, before anyone logs in; logins that
    // already repeat are reported to the administrator after his login.
    if (g().BazaStale.isOpen()) db::IndeksLoginow(g().BazaStale);

    // A new installation has no operator yet: nobody could log in before the first
    // administrator is made.
    if (BrakOperatorow() && !UtworzPierwszegoAdministratora(rodzic)) ZakonczProgram();
    frmLoginLab* login = frmLoginLab::instance();
    const bool zalogowany = login->zaloguj(QStringLiteral("aMain"));
    if (!zalogowany && login->anulowano()) ZakonczProgram();
    if (!zalogowany) {
        PokazAlarm(QStringLiteral("Nie masz uprawnień do pracy z tym programem!!!"), QStringLiteral("ALARM!!!"), 1,
                   false);
        ZakonczProgram();
    }
}

void aMain::ladujKroki() {
    uzupelnijTabele(g().BazaRobot, [](const sql::Database& b) { db::uzupelnijKolumny(b, db::tabeleRobot()); });
    ZglosPowtorzoneLoginy(g().BazaStale);
    glowne::RozpocznijSesje();
    pulsSesji->start();
    if (PoZalogowaniu) PoZalogowaniu();

    setCursor(Qt::WaitCursor);
    // The column upgrades of the constants database: a column that cannot be added is
    // reported, and the others are tried again at the next start.
    try {
        db::AktualizujStale();
    } catch (const Blad&) {
        PokazBlad(TytulLadowania);
    }
    wczytajPodatnika();
    // A herd renumbering that a program killed half-way left behind is finished before
    // anyone works with the files it touches.
    slowniki::DokonczZamianyNrStada();

    // The working date: today.
    g().DataRobocza = QDate::currentDate();
    UstawDateRobocza(g().DataRobocza);

    // The remark hints of the batch and sample windows (loaded by this).
    for (const auto& [okno, tabela] : QList<QPair<QString, QString>>{
             {QStringLiteral("FormPartia"), QStringLiteral("UwagiPartia")},
             {QStringLiteral("FormBadanie"), QStringLiteral("UwagiProbka")},
             {QStringLiteral("FormBadanieGr"), QStringLiteral("UwagiProbka")},
             {QStringLiteral("FormPartiaAuj"), QStringLiteral("UwagiPartia")},
             {QStringLiteral("FormBadanieAuj"), QStringLiteral("UwagiProbka")}})
        if (QWidget* w = glowne::InstancjaOkna(okno)) WypelnijPodpowiedzi(w, tabela);

    panele[1]->setText(g().NazwiskoOperatora);
    panele[0]->setText(ui->LabelVer->text());
    panele[2]->setText(ui->LabelData->text());

    // The working year's herd register of the district (none without a district: its file
    // would be named for no district).
    if (!ui->LabelKodPiw->text().isEmpty()) ComTworzBazeStado_Click();

    // The sex dictionary's fix-ups and the widening of Rachunek.W.
    db::AktualizujStalePozne();

    setCursor(Qt::WaitCursor);
    db::DefragRobotPrzyStarcie();
    oknoOpcji()->Aktywuj();
}

void aMain::wczytajPodatnika() {
    const auto wiersz = g().BazaStale.first(QStringLiteral("SELECT %1, * FROM PODATNIK").arg(g().BazaStale.idSelect()));
    if (!wiersz) return;
    const sql::Row& r = *wiersz;
    // Every field start-up reads must be there (a missing one raises 3265: an outdated
    // constants database).
    for (const char* pole : {"Uzytkownik", "KodPIW1", "MailDAD", "MailLab", "MailLabAuj", "MailLabBTV", "MailLabCSF",
                             "MailLabWscieklizna", "MailLabASF", "MailLabAIV", "Miejsc", "MailLabWlosien",
                             "ZhwWlosien", "DrukSzerokiAuj"})
        r.value(QString::fromLatin1(pole));
    // The user kind first: the regional rules of the code read it.
    oknoUzytkownika()->WczytajStart(r);
    // The rules apply also to an empty code (a new installation): the plan items follow the
    // user kind.
    ui->LabelKodPiw->setText(KodPowiatuStartu(r.text(QStringLiteral("KodPIW1"))));
    LabelKodPiw_Change();
    UstawMaile(r.text(QStringLiteral("MailDAD")), r.text(QStringLiteral("MailLab")));
    const QString druk = DrukSzerokiStartu(r.text(QStringLiteral("DrukSzerokiAuj")), ui->LabelKodPiw->text());
    g().BazaStale.update(QStringLiteral("PODATNIK"), r.value(sql::Wiersz).toLongLong(),
                         {{QStringLiteral("Wersja"), ui->LabelVer->text()}, {QStringLiteral("DrukSzerokiAuj"), druk}});
}

// --- Working date and district ---------------------------------------------------------------

void aMain::UstawDateRobocza(const QDate& data) {
    UstawLabelData(dataTekst(data));
}

void aMain::UstawLabelData(const QString& tekst) {
    if (tekst == ui->LabelData->text()) return;
    ui->LabelData->setText(tekst);
    LabelData_Change();
}

void aMain::LabelData_Change() {
    const QDate d = DataPola(ui->LabelData->text()).value_or(QDate());
    ui->LabMonth->setText(db::MiesiacWielkimi(d.month()));
    const QString kod = ui->LabelKodPiw->text();
    if (kod.isEmpty()) return;
    try {
        glowne::TworzMiesiac(db::OkresRoboczy());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Tworzenie nowej bazy!"));
    }
}

void aMain::ZmienDate() {
    const QString zapamietana = ui->LabelData->text();
    const QDate przed = DataPola(zapamietana).value_or(QDate());
    QString tekst = dataTekst(przed);
    const QDate d = PokazKalendarz(tekst, QStringLiteral("WYBIERZ DATĘ"));
    // closed without a date (Anuluj, Escape, its ×): the working date stays
    g().DataRobocza = d.isValid() ? d : przed;
    UstawDateRobocza(g().DataRobocza);
}

void aMain::PowiatZapisany() {
    if (!ui->LabelKodPiw->text().isEmpty() || !g().BazaStale.isOpen()) return;
    const auto r = g().BazaStale.first(QStringLiteral("SELECT KodPIW1, MailDAD, MailLab FROM PODATNIK"));
    if (!r) return;
    const QString kod = KodPowiatuStartu(r->text(QStringLiteral("KodPIW1")));
    if (kod.isEmpty()) return;
    // The addresses the same save stored: the programme entries ask for both.
    UstawMaile(r->text(QStringLiteral("MailDAD")), r->text(QStringLiteral("MailLab")));
    UstawKodPowiatu(kod);
}

void aMain::UstawKodPowiatu(const QString& kod) {
    if (kod == ui->LabelKodPiw->text()) return;
    ui->LabelKodPiw->setText(kod);
    LabelKodPiw_Change();
}

FormUzytkownik* aMain::oknoUzytkownika() {
    FormUzytkownik* u = FormUzytkownik::instancja();
    connect(u, &FormUzytkownik::zapisano, this, &aMain::poZapisieUzytkownika, Qt::UniqueConnection);
    connect(u, &FormUzytkownik::zmienionoPowiat, this, &aMain::poZmianiePowiatu, Qt::UniqueConnection);
    return u;
}

FormOpcje* aMain::oknoOpcji() {
    FormOpcje* o = FormOpcje::instancja();
    connect(o, &FormOpcje::bezCieniowania, this, &aMain::poWylaczeniuCieniowania, Qt::UniqueConnection);
    return o;
}

void aMain::poZapisieUzytkownika(const QString& kodPowiatu, const QString& mailDAD, const QString& mailLab) {
    if (g().OknoGlowne != this) return;
    UstawKodPowiatu(kodPowiatu);
    UstawMaile(mailDAD, mailLab);
}

void aMain::poZmianiePowiatu() {
    if (g().OknoGlowne == this) OtworzBazyPowiatu();
}

void aMain::poWylaczeniuCieniowania() {
    if (g().OknoGlowne == this) Command5_Click();
}

void aMain::UstawMaile(const QString& mailDAD, const QString& mailLab) {
    ui->LabelMailDAD->setText(mailDAD);
    ui->LabelMailLab->setText(mailLab);
}

void aMain::LabelKodPiw_Change() {
    const QString kod = ui->LabelKodPiw->text();
    const glowne::Profil p = glowne::ProfilRegionalny(kod, oknoUzytkownika()->uzytkownikPIW());
    ui->LabelAktywPiwNazwa->clear();
    ui->menPrzygPlanMonChA->setVisible(p.planyPrzygotowania);
    ui->menPrzygPlanChA->setVisible(p.planyPrzygotowania);
    ui->menPustyProtokol->setVisible(p.pustyProtokol);
    if (QWidget* partia = glowne::InstancjaOkna(QStringLiteral("FormPartia"))) {
        for (const char* n : {"ComboStatus", "LabStatus"})
            if (QWidget* w = partia->findChild<QWidget*>(QString::fromLatin1(n))) w->setVisible(p.pustyProtokol);
    }
    Command5_Click();
    // A failure of the reminder or of the office's name is reported; the other rules hold.
    if (p.przypomnienieGr) {
        try {
            glowne::PrzypomnienieGr();
        } catch (const Blad&) {
            PokazBladWAkcie(QStringLiteral("INFORMACJA"));
        }
    }
    if (p.nazwaUrzedu) {
        try {
            ui->LabelAktywPiwNazwa->setText(glowne::NazwaAktywnegoUrzedu(kod));
        } catch (const Blad&) {
            PokazBladWAkcie(QStringLiteral("INFORMACJA"));
        }
    }
}

void aMain::OtworzBazyPowiatu() {
    if (glowne::WojewodztwoAsf(ui->LabelKodPiw->text())) ComTworzBazyASF14_2019_Click();
    else ComTworzBazy_Click();
    // A lost link the act that opens them tells itself ends the opening at once.
    if (db::UtrataDoOkna::przejeta()) return;
    ComTworzBazeStado_Click();
}

// --- The hidden buttons --------------------------------------------------------------------

void aMain::ComTworzBazy_Click() { db::ComTworzBazy(); }
void aMain::ComTworzBazeStado_Click() { db::ComTworzBazeStado(); }
void aMain::ComTworzBazeStadoM_Click() { db::ComTworzBazeStadoM(); }
void aMain::ComRachunek_Click() { db::ComRachunek(); }
void aMain::ComTworzBazyASF14_2019_Click() { prog::ComTworzBazyASF14_2019(); }

// --- Layout, frames and sub-buttons --------------------------------------------------------------

void aMain::PokazCzekaj(const QString& operacja) {
    ui->LabelPrCz->setText(operacja);
    Command5_Click();
    ui->FrameCzekaj->setVisible(true);
    ui->FrameCzekaj->raise();
    ui->FrameCzekaj->repaint();
    setCursor(Qt::WaitCursor);
}

void aMain::UkryjCzekaj() {
    ui->FrameCzekaj->setVisible(false);
    unsetCursor();
}

void aMain::Command5_Click() {
    // The frames of long operations over the middle of the window, the export frame
    // directly below the waiting frame.
    QWidget* srodek = centralWidget();
    const int szer = std::max(ui->FrameCzekaj->width(), ui->FrameDoDAD->width());
    const int x = std::max(0, (srodek->width() - szer) / 2);
    const int y = std::max(0, (srodek->height() - ui->FrameCzekaj->height()) / 2);
    ui->FrameCzekaj->move(x, y);
    ui->FrameDoDAD->move(x, y + ui->FrameCzekaj->height());
    ui->FrameCzekaj->raise();
    ui->FrameDoDAD->raise();
}

void aMain::UkryjPrzyciskiASF() {
    if (!ui->ComAsfDziki->isVisibleTo(this)) return;
    for (QPushButton* b : {ui->ComAsfDziki, ui->ComAsfSwinie, ui->ComAsfSwiniePerlustracja, ui->ComAsfSwinieWywoz,
                           ui->ComAsfSwinieInne})
        b->setVisible(false);
}

void aMain::UkryjPrzyciskiAIV() {
    if (!ui->ComAivDzikie->isVisibleTo(this) && !ui->ComAivFermowe->isVisibleTo(this)) return;
    ui->ComAivDzikie->setVisible(false);
    ui->ComAivFermowe->setVisible(false);
}

void aMain::ComASF_Click() {
    if (wspolne::ComASF() == wspolne::Wejscie::Podprzyciski) {
        // The farm inspections and the pig movements are reached beside "ASF ŚWINIE";
        // "Próbkobranie inne" has no window and stays hidden.
        UkryjPrzyciskiAIV();
        for (QPushButton* b : {ui->ComAsfDziki, ui->ComAsfSwinie, ui->ComAsfSwiniePerlustracja, ui->ComAsfSwinieWywoz})
            b->setVisible(true);
        return;
    }
    UkryjPrzyciskiASF();
    UkryjPrzyciskiAIV();
}

void aMain::ComAIV_Click() { ComAsf([] { wspolne::ComAIV(); }); }

void aMain::ComAsf(const std::function<void()>& wejscie) {
    wejscie();
    UkryjPrzyciskiASF();
    UkryjPrzyciskiAIV();
}

void aMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Command5_Click();
}

void aMain::mousePressEvent(QMouseEvent* e) {
    UkryjPrzyciskiASF();
    UkryjPrzyciskiAIV();
    QMainWindow::mousePressEvent(e);
}

void aMain::mouseDoubleClickEvent(QMouseEvent* e) {
    // The window goes up to the top of the screen; a maximised or minimised one stays.
    if (!isMaximized() && !isMinimized() && !isFullScreen()) {
        const QRect ekran = screen() ? screen()->availableGeometry() : QRect();
        move(x(), ekran.top() + 7);
    }
    QMainWindow::mouseDoubleClickEvent(e);
}

bool aMain::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        try {
            if (o == ui->LabelData || o == ui->LabMonth) {
                PowiatZapisany();
                ZmienDate();
                return true;
            }
            if (o == ui->LabelKodPiw) {
                PowiatZapisany();
                glowne::PokazUzytkownika();
                return true;
            }
        } catch (const Blad&) {
            PokazBlad(windowTitle());
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// --- Structure update ---------------------------------------------------------------------------

void aMain::menStrukturaBaz_Click() {
    if (!Pytanie(QStringLiteral("Czy na pewno wykonać aktualizację struktury baz danych?"), QStringLiteral("PYTANIE")))
        return;
    PokazCzekaj(QStringLiteral("Aktualizacja baz danych. Proszę czekać ..."));
    const QString zapamietana = ui->LabelData->text();
    const int rok = DataPola(zapamietana).value_or(QDate()).year();
    const QString kod = ui->LabelKodPiw->text();
    using Lancuch = bool (*)(const db::Okres&);
    const QList<QPair<QString, Lancuch>> miesieczne{
        {QStringLiteral("Ser"), &db::ComTworzBazy},
        {QStringLiteral("Auj"), &prog::ComTworzBazyAuj},
        {QStringLiteral("G"), &db::TworzBazyGr},
        {QStringLiteral("BTV"), &prog::ComTworzBazyBTV},
        {QStringLiteral("Szczep"), &prog::ComTworzBazySzczep},
    };
    const QList<QPair<QString, Lancuch>> roczne{
        {QStringLiteral("Stado"), &db::ComTworzBazeStado},
        {QStringLiteral("StadoM"), &db::ComTworzBazeStadoM},
        {QStringLiteral("Rachunek"), &db::ComRachunek},
    };
    // A chain reports its own failure and the run goes on with the next file; the end of
    // the run then must not claim that everything was brought up to date.
    bool wszystkie = true;
    try {
        for (int m = 12; m >= 1; --m) {
            ui->FrameCzekaj->repaint();
            const QDate pierwszy(rok, m, 1);
            for (const auto& [prefiks, lancuch] : miesieczne) {
                if (!db::PlikIstnieje(db::SciezkaMiesiaca(prefiks, kod, pierwszy))) continue;
                UstawLabelData(dataTekst(pierwszy));
                wszystkie = lancuch(db::OkresRoboczy()) && wszystkie;
            }
        }
        for (const auto& [prefiks, lancuch] : roczne)
            if (db::PlikIstnieje(db::SciezkaRoku(prefiks, kod, rok))) wszystkie = lancuch(db::OkresRoboczy()) && wszystkie;
        UstawLabelData(zapamietana);
    } catch (const Blad& b) {
        // The working date stays where the run stopped.
        UkryjCzekaj();
        if (b.numer != PrzerwanieAktualizacji) PokazBlad(QStringLiteral("Aktualizacja baz danych!"));
        return;
    }
    UkryjCzekaj();
    if (!wszystkie) {
        PokazOstrzezenie(QStringLiteral("Aktualizacja struktury baz danych zakończona z błędami!\r"
                                        "Nie wszystkie bazy danych zostały zaktualizowane (patrz poprzednie komunikaty)."),
                         QStringLiteral("OSTRZEŻENIE"));
        return;
    }
    PokazInfo(QStringLiteral("Aktualizacja struktury baz danych zakończona powodzeniem!"), QStringLiteral("INFORMACJA"));
}

// --- Sex dictionary -----------------------------------------------------------------------------

void aMain::SprPlec(const QString& nazwa, const QString& idGatunek, const QString& tryb) {
    db::PoprawPlec(g().BazaStale, nazwa, idGatunek, tryb);
}

// --- Ending -------------------------------------------------------------------------------------

void aMain::closeEvent(QCloseEvent* e) {
    pulsSesji->stop();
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
