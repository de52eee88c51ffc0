#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/messages.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "ui_FormModLiczAujStawki.h"

#include <QGuiApplication>
#include <QPointer>

namespace tavrel::rozliczenia::aujeszky {

namespace {

QPointer<FormModLiczAujStawki>& okno() {
    static QPointer<FormModLiczAujStawki> o;
    return o;
}

const QString Informacja = QStringLiteral("INFORMACJA");
const QString Tytul = QStringLiteral("Moduł rozliczeniowy Aujeszky");

}  // namespace

FormModLiczAujStawki::FormModLiczAujStawki(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczAujStawki>()) {
    ui->setupUi(this);
    connect(ui->ComZapiszStawki, &QPushButton::clicked, this, &FormModLiczAujStawki::ZapiszStawki);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormModLiczAujStawki::ok);
    connect(ui->ComDatOd, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebOd, ui->ComDatOd); });
    connect(ui->ComDatDo, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebDo, ui->ComDatDo); });
}

FormModLiczAujStawki::~FormModLiczAujStawki() = default;

FormModLiczAujStawki* FormModLiczAujStawki::instancja() {
    if (!okno()) okno() = new FormModLiczAujStawki(g().OknoGlowne);
    return okno();
}

Stawki FormModLiczAujStawki::stawki() const {
    return {ui->Text1sztAuj->text(), ui->Text2sztAuj->text(), ui->Text6sztAuj->text(), ui->TextNizszeNizAuj->text()};
}

void FormModLiczAujStawki::ustawStawki(const Stawki& s) {
    ui->Text1sztAuj->setText(s.za1);
    ui->Text2sztAuj->setText(s.za2);
    ui->Text6sztAuj->setText(s.za6);
}

void FormModLiczAujStawki::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (g().InicjujOkno) inicjuj();
}

void FormModLiczAujStawki::inicjuj() {
    try {
        const Stawki s = WczytajStawki(g().BazaStale, KluczStawekAuj);
        ustawStawki(s);
        ui->TextNizszeNizAuj->setText(s.nizszeNiz);
    } catch (const Blad&) {
        // The flag stays raised: the next showing tries the set-up again.
        PokazBlad(Tytul);
        return;
    }
    UstawLekarzy();
    g().InicjujOkno = false;
}

void FormModLiczAujStawki::UstawLekarzy() {
    const sql::Database& robot = g().BazaRobot;
    PrzygotujLekarzy(robot, db::OkresRoboczy(), {QStringLiteral("Auj")});
    SztucznyRuch(robot, QStringLiteral("LekarzTMP"));
    ui->ComboLekarz->clear();
    ui->ComboLekarz->addItem(WszyscyLekarze);
    WypelnijCombo(ui->ComboLekarz, robot, QStringLiteral("LekarzTMP"), QStringLiteral("Lekarz"), QString(), QString(),
                  WszyscyLekarze);
    ui->ComboLekarz->setCurrentText(WszyscyLekarze);
}

bool FormModLiczAujStawki::sprawdzStawki(int ile) {
    QLineEdit* const pola[4] = {ui->Text1sztAuj, ui->Text2sztAuj, ui->Text6sztAuj, ui->TextNizszeNizAuj};
    bool dobre = true;
    for (int i = 0; i < ile; ++i) {
        if (Kwota::czyLiczba(pola[i]->text())) continue;
        dobre = false;
        PokazInfo(BladStawki(i), Informacja);
        pola[i]->setFocus();
    }
    return dobre;
}

void FormModLiczAujStawki::ZapiszStawki() {
    // The boxes are only warned about: the rates are stored as typed either way.
    sprawdzStawki(4);
    try {
        rozliczenia::ZapiszStawki(g().BazaStale, KluczStawekAuj, stawki());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Zapamiętanie stawek"));
    }
}

void FormModLiczAujStawki::ok() {
    try {
        const auto od = CzytajDate(ui->MebOd->text());
        const auto do_ = CzytajDate(ui->MebDo->text());
        if (!od || !do_) throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów"));

        StrazCennika straz;
        straz.pytaniePoprzednie =
            QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40  ->  7,02  ->  5,304\r"
                           "Rachunki przed tym okresem powinny być wystawione wg stawek: 19,50  ->  5,85  ->  4,42\r"
                           "Czy przywrócić poprzednie (nieaktualne już) stawki teraz?");
        straz.przywrocone = QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je tymczasowo zapisać "
                                           "kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'");
        straz.pytanieNowe = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r"
                                           "  23,40 - za pierwszą sztukę w stadzie\r    7,02 - od 2 do 5 sztuk\r"
                                           "    5,304 - powyżej 5 sztuk\r"
                                           "Rachunki przed tym okresem należy wystawić wg poprzednich stawek:\r"
                                           "  19,50 - za pierwszą sztukę w stadzie\r    5,85 - od 2 do 5 sztuk\r"
                                           "    4,42 - powyżej 5 sztuk\r\rCzy zmienić automatycznie stawki na nowe teraz?");
        straz.czyCennik = [this](bool nowy) { return CzyCennikAuj(nowy ? CennikAujNowy : CennikAujPoprzedni, stawki()); };
        straz.ustaw = [this](bool nowy) { ustawStawki(nowy ? CennikAujNowy : CennikAujPoprzedni); };
        straz.zapisz = [this] { ZapiszStawki(); };
        if (!PilnujCennika(*od, *do_, straz)) return;

        db::Klepsydra k;
        const db::Okres okres = db::OkresRoboczy();
        if (!SprawdzOkres(*od, *do_, okres)) return;
        // A tier rate that is no number could price no line: said, and the settlement stops.
        if (!sprawdzStawki(3)) return;

        const OkresRozliczenia p{okres, *od, *do_, ui->ComboLekarz->currentText()};
        // A preparation that failed has said why; the list would show a stale table.
        if (!PrzygotujWyliczeniowy(g().BazaRobot, p)) return;

        const Stawki s = stawki();
        KontekstAuj kontekst;
        kontekst.s1 = *Stawka::z(s.za1);
        kontekst.s2 = *Stawka::z(s.za2);
        kontekst.s6 = *Stawka::z(s.za6);
        kontekst.nizszeNiz = s.nizszeNiz;
        kontekst.od = ui->MebOd->text();
        kontekst.do_ = ui->MebDo->text();
        kontekst.lekarz = ui->ComboLekarz->currentText();
        kontekst.kodPiw = okres.kodPiw;
        FormModLiczAuj* lista = FormModLiczAuj::instancja();
        lista->ustawKontekst(kontekst);
        g().InicjujOkno = true;
        lista->ustawOpis(QStringLiteral("DANE ZA OKRES OD ") + kontekst.od + QStringLiteral(" DO ") + kontekst.do_);
        QGuiApplication::restoreOverrideCursor();
        PokazModalnie(lista);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Moduł rozliczeniowy"));
    }
}

}  // namespace tavrel::rozliczenia::aujeszky
