/*
 * Takes the rates, the vet and the dates from the window and turns them into one settlement shown
 * in the list window. A showing that was asked to set up runs inicjuj, which fills the rate boxes
 * and the vet list; from then on the boxes themselves are the state, and the save, the price-list
 * guard and the settlement read them afresh through stawkiSer and stawkiGr. ok() works as a chain
 * of gates, and the list opens only when each has passed. Both the rates button and the price-list
 * guard store through zapamietaj, so the same check of the rate boxes precedes either save.
 */
#include "programmes/billing/FormModLiczSerGr.h"

#include "platform/desktop/pola/podpis_pola.h"

#include "core/FormKalendarz1.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "db/maszyneria.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/okno_edytora.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "ui_FormModLiczSerGr.h"
#include "platform/sql/poprawki.h"

#include <QGuiApplication>
#include <QPointer>

namespace tavrel::rozliczenia {

namespace {

using wspolne::Informacja;

// The two price lists as the questions show them, each under its heading line.
QString cennikNowy() {
    // Text for the questions only: the rates compared and filled in come from CennikNowy(), so a
    // change of the list has to be made in both places. The \r characters break the lines of the
    // message.
    return QStringLiteral("     L1      Serologia     Gruźlica\r   34,00       23,40         23,40\r"
                          "   11,70         7,02         11,70\r     9,36       5,304           9,36");
}
QString cennikPoprzedni() {
    // Shown text again; the figures that go into the boxes are those of CennikPoprzedni().
    return QStringLiteral("     L1      Serologia     Gruźlica\r   30,00       19,50        19,50\r"
                          "     9,75         5,85          9,75\r     7,80         4,42          7,80");
}

}  // namespace

FormModLiczSerGr::FormModLiczSerGr(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczSerGr>()) {
    ui->setupUi(this);
    connect(ui->ComZapiszStawki, &QPushButton::clicked, this, [this] { zapamietaj(); });
    // A refused save names each rate by its line and programme.
    PolaStawek(odczytane, KluczStawekSer, ui->Text1sztS, ui->Text2sztS, ui->Text6sztS, ui->TextNizszeNizS);
    // The boxes are tied to the rows in odczytane in the order one, two, six and lowest fee, the
    // same order in which stawkiSer and stawkiGr return them.
    PolaStawek(odczytane, KluczStawekGr, ui->Text1sztGr, ui->Text2sztGr, ui->Text6sztGr, ui->TextNizszeNizGr);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormModLiczSerGr::ok);
    connect(ui->ComDatOd, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebOd, ui->ComDatOd); });
    connect(ui->ComDatDo, &QPushButton::clicked, this, [this] { WybierzDatePola(ui->MebDo, ui->ComDatDo); });
}

// Defined here, where the generated form class is complete, because the header only declares it
// and unique_ptr needs the full type to delete it.
FormModLiczSerGr::~FormModLiczSerGr() = default;

FormModLiczSerGr* FormModLiczSerGr::instancja() { return JednoOkno<FormModLiczSerGr>(); }

// The braces fill Stawki by position, so the lowest fee has to stay fourth.
Stawki FormModLiczSerGr::stawkiSer() const {
    return {ui->Text1sztS->text(), ui->Text2sztS->text(), ui->Text6sztS->text(), ui->TextNizszeNizS->text()};
}
Stawki FormModLiczSerGr::stawkiGr() const {
    return {ui->Text1sztGr->text(), ui->Text2sztGr->text(), ui->Text6sztGr->text(), ui->TextNizszeNizGr->text()};
}
// L1 has no lowest fee, so the fourth value is empty.
Stawki FormModLiczSerGr::stawkiL1() const { return {ui->Text1szt->text(), ui->Text2szt->text(), ui->Text6szt->text(), {}}; }

// Writes the six per-head boxes and leaves both lowest fees alone. A switch of price list
// therefore keeps the lowest fees typed, and inicjuj has to set those two boxes itself.
void FormModLiczSerGr::ustawStawki(const Stawki& ser, const Stawki& gr) {
    ui->Text1sztS->setText(ser.za1);
    ui->Text2sztS->setText(ser.za2);
    ui->Text6sztS->setText(ser.za6);
    ui->Text1sztGr->setText(gr.za1);
    ui->Text2sztGr->setText(gr.za2);
    ui->Text6sztGr->setText(gr.za6);
}

void FormModLiczSerGr::ustawL1(const Stawki& l1) {
    ui->Text1szt->setText(l1.za1);
    ui->Text2szt->setText(l1.za2);
    ui->Text6szt->setText(l1.za6);
}

void FormModLiczSerGr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A showing that nobody asked to set up keeps the rates, the vet and the L1 boxes as they were
    // left.
    if (ustawienie_.wez()) inicjuj();
}

void FormModLiczSerGr::inicjuj() {
    ustawL1({});
    try {
        // Both programmes are read before any rate box is written, so a failure on the second read
        // leaves the serology and tuberculosis boxes as they stood. The L1 boxes are already empty
        // by then, and the vet list is still rebuilt after the message.
        const Stawki gr = WczytajStawki(g().BazaStale, KluczStawekGr, &odczytane);
        const Stawki ser = WczytajStawki(g().BazaStale, KluczStawekSer, &odczytane);
        ustawStawki(ser, gr);
        ui->TextNizszeNizGr->setText(gr.nizszeNiz);
        ui->TextNizszeNizS->setText(ser.nizszeNiz);
        StawkiOdczytane(this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Moduł rozliczeniowy"));
    }
    PrzygotujLekarzy(g().BazaRobot, db::OkresRoboczy(), {QStringLiteral("Ser"), QStringLiteral("G")});
    SztucznyRuch(g().BazaRobot, QStringLiteral("LekarzTMP"));
    // The window outlives its closing, so the names of the previous opening are dropped before the
    // list is filled from LekarzTMP.
    ui->ComboLekarz->clear();
    ui->ComboLekarz->addItem(WszyscyLekarze);
    WypelnijCombo(ui->ComboLekarz, g().BazaRobot, QStringLiteral("LekarzTMP"), QStringLiteral("Lekarz"), QString(), QString(),
                  WszyscyLekarze);
    // Chosen last, once the list is filled, so that an opening starts with all vets whatever was
    // picked before.
    ui->ComboLekarz->setCurrentText(WszyscyLekarze);
}

// Does no checking of its own and lets errors out; zapamietaj checks the boxes first and leaves
// the errors to ZapamietajStawki.
void FormModLiczSerGr::zapiszStawki() {
    // Both programmes' rates are one save: neither stored when the other is refused, and a
    // refusal names the rates of both that were changed meanwhile.
    sql::ZapiszRazem(g().BazaStale, [this] {
        ZapiszStawki(g().BazaStale, KluczStawekSer, stawkiSer());
        ZapiszStawki(g().BazaStale, KluczStawekGr, stawkiGr());
    });
}

bool FormModLiczSerGr::sprawdzStawki() {
    // Every rate box is checked and each bad one said, the first of them focused.
    QLineEdit* const pola[8] = {ui->Text1sztGr, ui->Text2sztGr, ui->Text6sztGr, ui->TextNizszeNizGr,
                                ui->Text1sztS,  ui->Text2sztS,  ui->Text6sztS,  ui->TextNizszeNizS};
    // Doubles as the mark that no bad box has been met yet, which decides who gets the focus.
    bool dobre = true;
    for (int i = 0; i < 8; ++i) {
        // The remainder gives the kind of rate, since both halves of the array run in the same
        // order: index 4 gives 0, the one-head rate of serology, and indexes 3 and 7 both give 3,
        // the lowest fee. A box added to one half only would shift the kinds.
        const QString blad = OdmowaStawki(i % 4, pola[i]->text(), PodpisPola(pola[i]));
        if (blad.isEmpty()) continue;
        // Only the first refusal carries a box name. With boxes 1 and 5 bad, the refusal for box 1
        // names it and the one for box 5 has an empty name, so the focus is not moved on to the
        // later box.
        Odmowa o = OdmowaInformacja(0, blad, dobre ? pola[i]->objectName() : QString(), Informacja);
        o.zaznacz = true;
        PokazOdmowe(this, o);
        dobre = false;
    }
    return dobre;
}

bool FormModLiczSerGr::zapamietaj() {
    return ZapamietajStawki(
        [this] {
            // A refused rate stores neither programme's.
            if (!sprawdzStawki()) return false;
            zapiszStawki();
            return true;
        },
        QStringLiteral("Moduł rozliczeniowy"), this);
}

// The order of the gates matters. The price-list guard may rewrite the rate boxes, so it runs
// before they are checked and before they are copied into the list's context. Any gate that fails
// returns with this window still open and no list shown.
void FormModLiczSerGr::ok() {
    try {
        const auto od = DataPola(ui->MebOd->text());
        const auto do_ = DataPola(ui->MebDo->text());
        // Both ends of the period are needed by the guard, the period check and the settlement
        // alike, so a missing one stops the run before any question is asked.
        if (!od || !do_) throw BladTypu();
        StrazCennika straz;
        straz.okno = this;
        straz.pytaniePoprzednie = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r") + cennikNowy() +
                                  QStringLiteral("\rRachunki przed tym okresem powinny być wystawione wg stawek:\r") +
                                  cennikPoprzedni() + QStringLiteral("\rCzy przywrócić poprzednie (nieaktualne już) stawki?");
        straz.przywrocone = QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je zapisać kliknij przycisk: \r"
                                           "'Zapamiętaj aktualnie ustawione stawki'");
        straz.pytanieNowe = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r") + cennikNowy() +
                            QStringLiteral("\rRachunki przed tym okresem należy wystawić wg poprzednich stawek:\r") +
                            cennikPoprzedni() + QStringLiteral("\r\rCzy zmienić automatycznie stawki na nowe teraz?");
        // The serology and tuberculosis boxes decide which list is in force; the L1 boxes are not
        // compared.
        straz.czyCennik = [this](bool nowy) { return CzyCennik(nowy ? CennikNowy() : CennikPoprzedni(), stawkiSer(), stawkiGr()); };
        straz.ustaw = [this](bool nowy) {
            const Cennik& c = nowy ? CennikNowy() : CennikPoprzedni();
            // The new list leaves the L1 boxes as they are; the earlier one fills them too.
            if (!nowy) ustawL1(c.l1);
            ustawStawki(c.ser, c.gr);
        };
        // The new list is stored as "Zapamiętaj aktualnie ustawione stawki" stores it.
        straz.zapisz = [this] { return zapamietaj(); };
        if (!PilnujCennika(*od, *do_, straz)) return;

        wymiana::Klepsydra k;
        const db::Okres okres = db::OkresRoboczy();
        if (!SprawdzOkres(*od, *do_, okres)) return;

        // A settlement needs every rate.
        if (!sprawdzStawki()) return;

        const OkresRozliczenia p{okres, *od, *do_, ui->ComboLekarz->currentText()};
        // Tuberculosis is prepared first, then serology, both for the same period and vet; a false
        // from either one ends the run without the list.
        if (!PrzygotujDaneGr(g().BazaRobot, p)) return;
        if (!PrzygotujDaneSer(g().BazaRobot, p)) return;

        const Stawki gr = stawkiGr(), ser = stawkiSer();
        KontekstListy kontekst;
        // The results of Stawka::z are dereferenced unchecked, which relies on sprawdzStawki
        // having accepted these same boxes above. The order is tuberculosis one, two, six, then
        // serology one, two, six.
        kontekst.stawki = {*Stawka::z(gr.za1), *Stawka::z(gr.za2), *Stawka::z(gr.za6),
                           *Stawka::z(ser.za1), *Stawka::z(ser.za2), *Stawka::z(ser.za6)};
        kontekst.od = ui->MebOd->text();
        kontekst.do_ = ui->MebDo->text();
        kontekst.lekarz = ui->ComboLekarz->currentText();
        kontekst.kodPiw = okres.kodPiw;
        kontekst.nizszeNizGr = gr.nizszeNiz;
        kontekst.nizszeNizS = ser.nizszeNiz;
        FormModLiczSGr* lista = FormModLiczSGr::instancja();
        // The context, the opening mode and the heading are handed over before the list is shown,
        // because PokazModalnie comes back only when the user has finished with it.
        lista->ustawKontekst(kontekst);
        lista->przygotujOtwarcie(true);
        lista->ustawOpis(QStringLiteral("DANE ZA OKRES OD ") + kontekst.od + QStringLiteral(" DO ") + kontekst.do_);
        // The wait cursor is lifted while the user works in the list and set again afterwards, so
        // that the count of cursor overrides is the same as before the call.
        QGuiApplication::restoreOverrideCursor();
        PokazModalnie(lista);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Moduł rozliczeniowy"));
    }
}

}  // namespace tavrel::rozliczenia
