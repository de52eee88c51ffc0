/*
 * Drives the window where a pig programme's rates, period and vet are chosen, from showing it to
 * opening its settlement. A requested set-up runs inside showEvent, which fills the rate boxes
 * from BazaStale and the vet box from LekarzTMP. ok() then works from the boxes as they stand:
 * price list guard, period check, rate check, gathering of the herd visits, settlement window,
 * with each step able to stop the run. Saving takes its own path through ZapiszStawki, which both
 * the save button and the price list guard use. The declaration in opis supplies the texts, the
 * key and the sources, so it has to be complete before construction.
 */
#include "programmes/billing/OknoStawekSwin.h"

#include "platform/desktop/pola/podpis_pola.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "ui_OknoStawekSwin.h"
#include "platform/sql/poprawki.h"

#include <QGuiApplication>

namespace tavrel::rozliczenia {

namespace {
}  // namespace

OknoStawekSwin::OknoStawekSwin(const OpisOknaStawek& o, QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::OknoStawekSwin>()), opis(o) {
    ui->setupUi(this);
    setObjectName(opis.nazwa);
    // The suffix is added to the names setupUi gave, so this must follow it. sprawdzStawki passes
    // these final names on to say which box was refused.
    for (QLineEdit* pole : {ui->Text1szt, ui->Text2szt, ui->Text6szt, ui->TextNizszeNiz})
        pole->setObjectName(pole->objectName() + opis.przyrostek);
    ui->LabNaglowek->setText(opis.naglowek);
    ui->LabProgram->setText(opis.etykieta);
    connect(ui->ComZapiszStawki, &QPushButton::clicked, this, [this] { ZapiszStawki(); });
    // A refused save names each rate by its line and programme.
    PolaStawek(odczytane, opis.klucz, ui->Text1szt, ui->Text2szt, ui->Text6szt, ui->TextNizszeNiz);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &OknoStawekSwin::ok);
    connect(ui->ComDatOd, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebOd, ui->ComDatOd); });
    connect(ui->ComDatDo, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebDo, ui->ComDatDo); });
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui::OknoStawekSwin
// to delete it and the header only declares that class.
OknoStawekSwin::~OknoStawekSwin() = default;

QString OknoStawekSwin::od() const { return ui->MebOd->text(); }
QString OknoStawekSwin::do_() const { return ui->MebDo->text(); }
QString OknoStawekSwin::lekarz() const { return ui->ComboLekarz->currentText(); }

Stawki OknoStawekSwin::stawki() const {
    return {ui->Text1szt->text(), ui->Text2szt->text(), ui->Text6szt->text(), ui->TextNizszeNiz->text()};
}

// Sets the three tier rates only. The lowest fee is left alone, so a switch between price lists in
// ok() keeps what stands in TextNizszeNiz; inicjuj fills that box itself.
void OknoStawekSwin::ustawStawki(const Stawki& s) {
    ui->Text1szt->setText(s.za1);
    ui->Text2szt->setText(s.za2);
    ui->Text6szt->setText(s.za6);
}

// Qt also sends a show event when a minimised window is restored. The request flag keeps such a
// showing from reading the rates again over what the user has typed.
void OknoStawekSwin::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.zadane()) inicjuj();
}

void OknoStawekSwin::inicjuj() {
    try {
        const Stawki s = WczytajStawki(g().BazaStale, opis.klucz, &odczytane);
        ustawStawki(s);
        ui->TextNizszeNiz->setText(s.nizszeNiz);
        StawkiOdczytane(this);
    } catch (const Blad&) {
        // The set-up stays due: the next showing tries it again.
        PokazBlad(opis.tytul);
        return;
    }
    UstawLekarzy();
    // Withdrawn last, once both the rates and the vet list are in place.
    ustawienie_.odwolaj();
}

void OknoStawekSwin::UstawLekarzy() {
    const sql::Database& robot = g().BazaRobot;
    PrzygotujLekarzy(robot, db::OkresRoboczy(), opis.prefiksyLekarzy);
    SztucznyRuch(robot, QStringLiteral("LekarzTMP"));
    ui->ComboLekarz->clear();
    ui->ComboLekarz->addItem(WszyscyLekarze);
    WypelnijCombo(ui->ComboLekarz, robot, QStringLiteral("LekarzTMP"), QStringLiteral("Lekarz"), QString(), QString(),
                  WszyscyLekarze);
    // Chosen after the filling, so a fresh set-up starts with every vet. WarunekPartii compares
    // with this exact text and then leaves out its vet condition.
    ui->ComboLekarz->setCurrentText(WszyscyLekarze);
}

// `ile` may be at most 4, the length of the array. The order of the boxes carries meaning: the
// first three are the tier rates, the fourth the lowest fee, so 3 checks the tiers alone. The loop
// goes on after a refusal, so two bad boxes give two messages.
bool OknoStawekSwin::sprawdzStawki(int ile) {
    QLineEdit* const pola[4] = {ui->Text1szt, ui->Text2szt, ui->Text6szt, ui->TextNizszeNiz};
    bool dobre = true;
    for (int i = 0; i < ile; ++i) {
        const QString blad = OdmowaStawki(i, pola[i]->text(), PodpisPola(pola[i]));
        if (blad.isEmpty()) continue;
        dobre = false;
        // the rate refused comes back selected, to be typed over
        Odmowa o = OdmowaInformacja(0, blad, pola[i]->objectName());
        o.zaznacz = true;
        PokazOdmowe(this, o);
    }
    return dobre;
}

bool OknoStawekSwin::ZapiszStawki() {
    return ZapamietajStawki(
        [this] {
            // A refused rate stores nothing: the window reopens on what was stored.
            if (!sprawdzStawki(4)) return false;
            // The namespace is needed: inside the class the plain name finds the member, which
            // takes no arguments and hides the free function.
            rozliczenia::ZapiszStawki(g().BazaStale, opis.klucz, stawki());
            return true;
        },
        QStringLiteral("Zapamiętanie stawek"), this);
}

// The order of the steps matters: the price list guard may change the rate boxes, so the rates are
// checked after it, and the visits are gathered only once the period and the rates have passed.
void OknoStawekSwin::ok() {
    try {
        const auto od = DataPola(ui->MebOd->text());
        const auto do_ = DataPola(ui->MebDo->text());
        if (!od || !do_) throw BladTypu();

        StrazCennika straz;
        straz.okno = this;
        straz.pytaniePoprzednie =
            QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 23,40  ->  7,02  ->  5,304\r"
                           "Rachunki przed tym okresem powinny być wystawione wg stawek: 19,50  ->  5,85  ->  4,42\r"
                           "Czy przywrócić poprzednie (nieaktualne już) stawki teraz?");
        straz.przywrocone = QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je tymczasowo zapisać "
                                           "kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'");
        // A programme's own note replaces the default set just above, so this must come after it.
        if (!opis.przywrocone.isEmpty()) straz.przywrocone = opis.przywrocone;
        straz.pytanieNowe = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r"
                                           "  23,40 - za pierwszą sztukę w stadzie\r    7,02 - od 2 do 5 sztuk\r"
                                           "    5,304 - powyżej 5 sztuk\r"
                                           "Rachunki przed tym okresem należy wystawić wg poprzednich stawek:\r"
                                           "  19,50 - za pierwszą sztukę w stadzie\r    5,85 - od 2 do 5 sztuk\r"
                                           "    4,42 - powyżej 5 sztuk\r\rCzy zmienić automatycznie stawki na nowe teraz?");
        // The callbacks read and write the boxes at the moment they are called, so a comparison
        // made after `ustaw` sees the rates it has just put in.
        straz.czyCennik = [this](bool nowy) { return CzyCennik(nowy ? CennikSwinNowy : CennikSwinPoprzedni, stawki()); };
        straz.ustaw = [this](bool nowy) { ustawStawki(nowy ? CennikSwinNowy : CennikSwinPoprzedni); };
        // The new list is stored as "Zapamiętaj aktualnie ustawione stawki" stores it.
        straz.zapisz = [this] { return ZapiszStawki(); };
        if (!PilnujCennika(*od, *do_, straz)) return;

        db::Klepsydra k;
        const db::Okres okres = db::OkresRoboczy();
        if (!SprawdzOkres(*od, *do_, okres)) return;
        // A tier rate that is no number could price no line: said, and the settlement stops.
        if (!sprawdzStawki(3)) return;

        // Built from the same `okres` that SprawdzOkres checked, so the visits are gathered from
        // the very month the dates were tested against.
        const OkresRozliczenia p{okres, *od, *do_, ui->ComboLekarz->currentText()};
        // A preparation that failed has said why; the list would show a stale table.
        if (!PrzygotujWizytyStad(g().BazaRobot, p, opis.zrodlo)) return;

        // The settlement window is used under the normal pointer. The pop here and the push after
        // it leave Qt's stack of override cursors as deep as before.
        QGuiApplication::restoreOverrideCursor();
        pokazRozliczenie(p);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Moduł rozliczeniowy"));
    }
}

// The period is not passed on: only the window's name is given here. A programme that leaves
// oknoRozliczenia empty has to override this method.
void OknoStawekSwin::pokazRozliczenie(const OkresRozliczenia&) { OtworzOknoZNazwy({opis.oknoRozliczenia, QString()}); }

}  // namespace tavrel::rozliczenia
