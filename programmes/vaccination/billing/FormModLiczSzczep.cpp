#include "programmes/vaccination/billing/FormModLiczSzczep.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "platform/messages.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"
#include "ui_FormModLiczSzczep.h"

#include <QPointer>
#include <QTableView>

namespace tavrel::rozliczenia::szczep {

namespace {

QPointer<FormModLiczSzczep>& okno() {
    static QPointer<FormModLiczSzczep> o;
    return o;
}

const QString Wszystkie = QStringLiteral("wszystkie...");
const QString Tabela = QStringLiteral("WyliczeniowySGr");
const QString Drukowanie = QStringLiteral("DRUKOWANIE");

QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki() {
    static const char* const k[][2] = {
        {"Nr siedziby stada", "NRGOSPOD"},
        {"Własciciel", "Wlasciciel"},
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
    for (QGroupBox* r : {ui->FrameDruk, ui->FrameSpr2}) r->hide();
    // The bills drafted from the settlement come with the vaccination bill editor; until
    // then the frame offers the saved bills only.
    for (QPushButton* b : {ui->Com2Miejs, ui->Com2Rachunek, ui->Com2Dojazd}) b->setEnabled(false);

    connect(ui->ComFaktura, &QPushButton::clicked, this, [this] { przelacz(ui->ComFaktura, ui->FrameSpr2); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] { przelacz(ui->ComDrukuj, ui->FrameDruk); });
    connect(ui->ComboMiejs, &QComboBox::activated, this, [this] { FiltrujMiejscowosc(); });
    connect(ui->ComboSortuj, &QComboBox::activated, this, [this] { FiltrujMiejscowosc(); });
    connect(ui->Com2Faktury, &QPushButton::clicked, this, &FormModLiczSzczep::rachunkiZapisane);
    connect(ui->ComDrIloscPr, &QPushButton::clicked, this, [this] { drukujZestawienie(false); });
    connect(ui->ComDrRozlicz, &QPushButton::clicked, this, [this] { drukujZestawienie(true); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormModLiczSzczep::zamknij);
}

FormModLiczSzczep::~FormModLiczSzczep() = default;

FormModLiczSzczep* FormModLiczSzczep::instancja() {
    if (!okno()) okno() = new FormModLiczSzczep(g().OknoGlowne);
    return okno();
}

void FormModLiczSzczep::ustawOpis(const QString& opis) { ui->LabOpis->setText(opis); }

void FormModLiczSzczep::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (g().InicjujOkno) inicjuj();
}

void FormModLiczSzczep::inicjuj() {
    const sql::Database& robot = g().BazaRobot;
    try {
        // The rate window has refused a rate that is no number before this window opens.
        if (const auto s = Stawka::z(FormModLiczSzczepStawki::instancja()->stawka())) LiczKwoty(robot, *s);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    SztucznyRuch(robot, Tabela);
    PrzygotujMiejscowosci(robot);
    SztucznyRuch(robot, QStringLiteral("MiejscowoscTMP"));
    if (robot.scalar(QStringLiteral("SELECT count(*) FROM MiejscowoscTMP")).toLongLong() > 0) {
        ui->ComboMiejs->clear();
        ui->ComboMiejs->addItem(Wszystkie);
        WypelnijCombo(ui->ComboMiejs, robot, QStringLiteral("MiejscowoscTMP"), QStringLiteral("MIEJSCOWOSCPOBR"), QString(),
                      QString(), Wszystkie);
    }
    ui->ComboMiejs->setCurrentText(Wszystkie);
    FiltrujMiejscowosc();
    g().InicjujOkno = false;
    ui->Com2Dojazd->setVisible(db::OkresRoboczy().kodPiw == QLatin1String("0611"));
    ui->Com2Miejs->setVisible(true);
}

void FormModLiczSzczep::Klawisze(bool wlaczone, bool) {
    for (QPushButton* b : {ui->ComZamk, ui->ComDrukuj, ui->ComFaktura}) b->setEnabled(wlaczone);
}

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
        przycisk->setEnabled(true);
        return;
    }
    // The drafting frame leaves the window's buttons as they are.
    ramka->show();
}

void FormModLiczSzczep::FiltrujMiejscowosc() {
    const QString m = ui->ComboMiejs->currentText();
    const QString kolejnosc = Sortuj(ui->ComboSortuj->currentText());
    try {
        const sql::Database& robot = g().BazaRobot;
        if (m == Wszystkie) dane_->powiaz(robot, Tabela, {}, {}, kolejnosc);
        else dane_->powiaz(robot, Tabela, QStringLiteral("MIEJSCOWOSCPOBR = ?"), {m}, kolejnosc);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Miejscowość"));
    }
}

void FormModLiczSzczep::rachunkiZapisane() {
    OtworzOknoZNazwy(
        {QStringLiteral("FormModLiczSzczepFaktura"), QStringLiteral("SELECT * FROM RachunekSzczep ORDER BY RachNr DESC")});
    przelacz(ui->ComFaktura, ui->FrameSpr2);
}

void FormModLiczSzczep::zamknij() {
    // The grid lets the work table go; the next settlement binds it again.
    try {
        dane_->powiaz(g().BazaRobot, Tabela, QStringLiteral("1 = 0"), {}, {});
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zamknij"));
    }
    hide();
}

void FormModLiczSzczep::drukujZestawienie(bool rozliczenie) {
    if (dane_->pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), Drukowanie);
    } else {
        try {
            const FormModLiczSzczepStawki* stawki = FormModLiczSzczepStawki::instancja();
            report::Report r;
            SztucznyRuch(g().BazaRobot, Tabela);
            if (rozliczenie) {
                r.templateName = QStringLiteral("WyliczeniowySGrSzczep");
                r.title = QStringLiteral("ROZLICZENIE ILOŚCI SZCZEPIEŃ, OKRES OD ");
            } else {
                WpiszNaglowki(QStringLiteral("szczep."), {}, {}, {}, {}, {}, {}, {});
                SztucznyRuch(g().BazaRobot, QStringLiteral("OGOLNE"));
                SztucznyRuch(g().BazaRobot, Tabela);
                r.templateName = QStringLiteral("RozliczIloscAuj");
                r.title = QStringLiteral("ILOŚĆ SZCZEPIEŃ W RAMACH REALIZACJI PROGRAMU ZWALCZANIA CHOROBY AUJESZKIEGO, "
                                         "OKRES OD ");
            }
            r.title += stawki->od() + QStringLiteral(" DO ") + stawki->do_();
            if (ui->ComboMiejs->currentText() != Wszystkie) {
                r.selection = QStringLiteral("MIEJSCOWOSCPOBR = ?");
                r.params = {dane_->tekst(QStringLiteral("MIEJSCOWOSCPOBR"))};
                r.title += QStringLiteral(", MIEJSCOWOŚĆ: ") + ui->ComboMiejs->currentText();
            }
            if (stawki->lekarz() != WszyscyLekarze) r.title += QStringLiteral(", LEKARZ: ") + stawki->lekarz();
            serologia::UruchomRaport(r, this);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Drukowanie"));
        }
    }
    przelacz(ui->ComDrukuj, ui->FrameDruk);
}

}  // namespace tavrel::rozliczenia::szczep
