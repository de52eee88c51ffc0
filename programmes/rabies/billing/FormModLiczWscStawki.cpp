/*
 * Keeps the three rabies rates and the chosen vet in its boxes and leads from them to the year's
 * bills. An opening that asks for it loads both through showEvent and inicjuj(); ok() then checks
 * the date, the price list, the vet and the rates in turn and shows the register. While the
 * register is open this window stays alive, because a new bill reads these boxes through
 * WarunkiRozliczeniaWsc(). The rows read with the rates are held in odczytane, which also ties
 * each rate to its box.
 */
#include "programmes/rabies/billing/FormModLiczWscStawki.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/rozliczenie_sgr.h"
#include "programmes/rabies/billing/FormModLiczWscFaktura.h"
#include "programmes/rabies/billing/stawki_wsc.h"
#include "programmes/rabies/billing/warunki_wsc.h"
#include "ui_FormModLiczWscStawki.h"
#include "platform/sql/poprawki.h"

#include <QGuiApplication>
#include <QPointer>

namespace tavrel::rozliczenia::wscieklizna {

namespace {

const QString Tytul = QStringLiteral("Moduł rozliczeniowy");

QPointer<FormModLiczWscStawki>& oknoStawek() {
    static QPointer<FormModLiczWscStawki> o;
    return o;
}

}  // namespace

FormModLiczWscStawki::FormModLiczWscStawki(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormModLiczWscStawki>()) {
    ui->setupUi(this);
    connect(ui->ComZapiszStawki, &QPushButton::clicked, this, [this] { zapamietaj(); });
    // A refused save names each rate by its box.
    PolaStawek(odczytane, KluczStawekWsc, ui->TextStawka1, ui->TextStawka2, ui->TextStawka3);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormModLiczWscStawki::ok);
    // Closing only hides the window: the texts in the boxes stay until an opening that asks for a
    // set-up reads the stored rates again.
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormModLiczWscStawki::hide);
}

FormModLiczWscStawki::~FormModLiczWscStawki() = default;

FormModLiczWscStawki* FormModLiczWscStawki::instancja() {
    if (!oknoStawek()) oknoStawek() = NoweOkno<FormModLiczWscStawki>(g().OknoGlowne);
    return oknoStawek();
}

// The third box goes out as za6 and the last member stays empty. ustawStawki() pairs them the same
// way; changing one side alone would put a rate in the wrong box.
Stawki FormModLiczWscStawki::stawki() const {
    return {ui->TextStawka1->text(), ui->TextStawka2->text(), ui->TextStawka3->text(), {}};
}

QString FormModLiczWscStawki::lekarz() const { return ui->ComboLekarz->currentText(); }

// Reads the boxes, not the stored rates, so a rate typed and never saved still goes into the next
// bill.
WarunkiWsc WarunkiRozliczeniaWsc() {
    const FormModLiczWscStawki* s = FormModLiczWscStawki::instancja();
    return {s->stawki(), s->lekarz()};
}

void FormModLiczWscStawki::ustawStawki(const Stawki& s) {
    ui->TextStawka1->setText(s.za1);
    ui->TextStawka2->setText(s.za2);
    ui->TextStawka3->setText(s.za6);
}

// Qt also sends a show event when a minimised window is restored. Without the test, that would
// overwrite rates being typed.
void FormModLiczWscStawki::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.zadane()) inicjuj();
}

void FormModLiczWscStawki::inicjuj() {
    try {
        ustawStawki(WczytajTrzyStawki(g().BazaStale, KluczStawekWsc, CennikWscNowy, &odczytane));
        StawkiOdczytane(this);
        WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Imie"),
                          QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
        // Comes last in the block, so that a failed read of the rates or of the vets leaves the
        // request standing.
        ustawienie_.odwolaj();
    } catch (const Blad&) {
        // The set-up stays due: the next showing tries it again.
        PokazBlad(Tytul);
    }
    // Takes off a wait cursor that this method did not set, after success and failure alike. Qt
    // ignores the call when no override cursor is set.
    QGuiApplication::restoreOverrideCursor();
}

// The answer 0 means that all three pass. Otherwise the number picks both the message and the box:
// 2 gives the message for rate 2 and the box TextStawka2.
bool FormModLiczWscStawki::sprawdzStawki() {
    const int n = PierwszaBlednaStawka(stawki());
    if (!n) return true;
    // the rate refused comes back selected, to be typed over
    Odmowa o = OdmowaInformacja(0, BladStawkiWsc(n), QStringLiteral("TextStawka%1").arg(n));
    o.zaznacz = true;
    PokazOdmowe(this, o);
    return false;
}

// The check stands before the write, so one bad rate keeps all three from being stored. Database
// errors are not caught here but go up to the caller.
bool FormModLiczWscStawki::ZapiszStawki() {
    if (!sprawdzStawki()) return false;
    ZapiszTrzyStawki(g().BazaStale, KluczStawekWsc, stawki());
    return true;
}

// The save is passed as a function because it may be run again; each run checks and reads the
// boxes afresh.
bool FormModLiczWscStawki::zapamietaj() {
    return ZapamietajStawki([this] { return ZapiszStawki(); }, Tytul, this);
}

void FormModLiczWscStawki::ok() {
    try {
        // The working date is taken from the main window's label. A text that gives no date ends
        // the method here, before any price list is compared with it.
        const auto data = DataPola(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
        if (!data) throw BladTypu();
        StrazCennika straz;
        straz.okno = this;
        straz.pytaniePoprzednie =
            QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio: 400,00  ->  200,00  ->  300,00\r"
                           "Rachunki przed tym okresem powinny być wystawione wg stawek: 250,00  ->  132,50  ->  200,00\r"
                           "Czy przywrócić poprzednie (nieaktualne już) stawki teraz?");
        straz.przywrocone = QStringLiteral("Poprzednie stawki zostały przywrócone!\rJeżeli chcesz je tymczasowo zapisać "
                                           "kliknij przycisk: \r'Zapamiętaj aktualnie ustawione stawki'");
        straz.pytanieNowe = QStringLiteral("Od dnia 11.08.2022 obowiązują nowe stawki odpowiednio:\r    400,00 \r"
                                           "    200,00 \r    300,00 \r"
                                           "Rachunki przed tym okresem należy wystawić wg poprzednich stawek:\r"
                                           "    250,00 \r    132,50 \r    200,00 \r\rCzy zmienić automatycznie stawki na "
                                           "nowe teraz?");
        // In the callbacks true stands for the new price list and false for the previous one, both
        // when comparing the boxes and when filling them.
        straz.czyCennik = [this](bool nowy) { return CzyCennik(nowy ? CennikWscNowy : CennikWscPoprzedni, stawki()); };
        straz.ustaw = [this](bool nowy) { ustawStawki(nowy ? CennikWscNowy : CennikWscPoprzedni); };
        // The new list is stored as "Zapamiętaj aktualnie ustawione stawki" stores it.
        straz.zapisz = [this] { return zapamietaj(); };
        // The one working date serves as both dates of the call. A false answer stops here with
        // this window still open.
        if (!PilnujCennika(*data, *data, straz)) return;

        if (lekarz().isEmpty()) {
            PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wybierz lekarza!"), QStringLiteral("ComboLekarz")));
            return;
        }
        // Checked after the price list, because the step above may have put other rates into the
        // boxes.
        if (!sprawdzStawki()) return;
        // The year's bills, highest number first, in the register; once it is closed this
        // window goes too.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        FormModLiczWscFaktura* rejestr = FormModLiczWscFaktura::instancja();
        rejestr->powiaz();
        // Restored before the modal call, which returns only when the register closes; otherwise
        // the wait cursor would cover the register all that time.
        QGuiApplication::restoreOverrideCursor();
        PokazModalnie(rejestr);
        hide();
    } catch (const Blad&) {
        QGuiApplication::restoreOverrideCursor();
        PokazBlad(Tytul);
    }
}

}  // namespace tavrel::rozliczenia::wscieklizna
