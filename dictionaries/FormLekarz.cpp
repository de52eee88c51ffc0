/*
 * Keeps the register of veterinarians and their clinics, and lends the same window to batch
 * windows for choosing one. cel tells the two uses apart: while it points to a batch window, a
 * double click or the close button writes the selected row into that window's fields, which are
 * found by object name. Editing goes through ramka_, with zapisz checking the fields before it
 * hands over the columns. The openers at the end load the list in the order that suits their use
 * and then run the dialog.
 */
#include "dictionaries/FormLekarz.h"
#include "platform/desktop/okna/odmowa.h"
#include "dictionaries/menu_slownikow.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/combo.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "ui_FormLekarz.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/liczby.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {

const QString TabelaLekarzy = QStringLiteral("Lekarz");
// A clinic item of the batch windows: name, locality and street joined by an em dash
// between blanks.
const QString Separator = QStringLiteral(" \u2014 ");
// These two texts are the values stored in Rodzaj. popraw compares them exactly, so changing one
// here would leave rows saved earlier with neither kind selected.
const QString Lekarz = QStringLiteral("Lekarz");
const QString Zaklad = QStringLiteral("Zakład leczniczy");

// Joins the parts in one place for both zapisz, which measures the entry, and wybierz, which
// writes it: Vet, Lipno and Polna 3 give "Vet — Lipno — Polna 3". A second way of joining could
// let the measured length differ from the entry used.
QString wpisLecznicy(const QString& nazwa, const QString& miasto, const QString& ulica) {
    return nazwa + Separator + miasto + Separator + ulica;
}

}  // namespace

FormLekarz::FormLekarz(QWidget* parent) : OknoRejestru(parent), ui(std::make_unique<Ui::FormLekarz>()) {
    ui->setupUi(this);
    DataLekarz = new Lista(ui->DBGridLekarz, ui->DataLekarz, QStringLiteral("LEKARZ"),
                           {{QStringLiteral("Nr identyfikacyjny"), QStringLiteral("LekarzNr")},
                            {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                            {QStringLiteral("Imie"), QStringLiteral("Imie")},
                            {QStringLiteral("Nazwisko"), QStringLiteral("Nazwisko")},
                            {QStringLiteral("KodPocztowy"), QStringLiteral("KodPocztowy")},
                            {QStringLiteral("Miasto"), QStringLiteral("Miasto")},
                            {QStringLiteral("Ulica"), QStringLiteral("Ulica")},
                            {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
                            {QStringLiteral("Email"), QStringLiteral("Email")},
                            {QStringLiteral("Rodzaj"), QStringLiteral("Rodzaj")},
                            {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}});
    // Hidden but still in use: it carries the number of a new row from dodaj or kopiuj to zapisz.
    ui->TextID->hide();
    ramka_.przygotuj(DataLekarz, ui->FrameLabor, {ui->ComLaborZamk, ui->ComLaborKor, ui->ComLaborKas, ui->ComLaborDod}, true, true);
    WierszeWUwagach(this);
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    connect(ui->ComLaborDod, &QPushButton::clicked, this, &FormLekarz::dodaj);
    connect(ui->ComKopiuj, &QPushButton::clicked, this, &FormLekarz::kopiuj);
    connect(ui->ComLaborKor, &QPushButton::clicked, this, &FormLekarz::popraw);
    PolaczZapis(ui->ComLaborZap, this, [this] { zapisz(); });
    connect(ui->ComLaborRez, &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(ui->ComLaborKas, &QPushButton::clicked, this, &FormLekarz::usun);
    connect(ui->ComLaborZamk, &QPushButton::clicked, this, &FormLekarz::zamknij);
    // toggled is also emitted when the code changes a button, so the colours follow popraw as well
    // as the user's clicks.
    connect(ui->OptionLekarz, &QRadioButton::toggled, this, &FormLekarz::kolorujRodzaj);
    connect(ui->OptionZaklad, &QRadioButton::toggled, this, &FormLekarz::kolorujRodzaj);
    // Outside a lookup cel is null and a double click does nothing.
    connect(DataLekarz, &Lista::podwojneKlikniecie, this, [this] {
        if (cel) wybierz();
    });
}

FormLekarz::~FormLekarz() = default;

FormLekarz* FormLekarz::instancja() {
    static QPointer<FormLekarz> okno;
    if (!okno) okno = NoweOkno<FormLekarz>();
    return okno;
}

// Called by both openers before the window is run: the plain register comes by surname, the lookup
// by clinic name first.
void FormLekarz::ustawListe(const QString& kolejnosc) { DataLekarz->otworz(g().BazaStale, TabelaLekarzy, {}, kolejnosc); }

void FormLekarz::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UlozRejestr({this, ui->LabelTytul, ui->FrameLabor, ui->ComLaborZamk,
                 {ui->ComLaborDod, ui->ComLaborKor, ui->ComLaborKas, ui->ComKopiuj}, ui->DataLekarz, ui->DBGridLekarz});
}

// Leaves neither kind selected. An auto-exclusive radio button that is checked cannot simply be
// unchecked, so the exclusiveness is lifted for the moment and put back. The colouring is called
// outright because a button that was already off emits no toggled.
void FormLekarz::wyczyscRodzaj() {
    for (QRadioButton* o : {ui->OptionLekarz, ui->OptionZaklad}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    kolorujRodzaj();
}

void FormLekarz::kolorujRodzaj() {
    // The selected kind is shown in red, the other in black.
    for (QRadioButton* o : {ui->OptionLekarz, ui->OptionZaklad})
        o->setStyleSheet(o->isChecked() ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void FormLekarz::dodaj() {
    try {
        // The number is fetched before the mode changes, so an error here leaves the frame as it
        // was.
        ui->TextID->setText(QString::number(ramka_.numerNowego(TabelaLekarzy, QStringLiteral("IDLekarz"))));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Lekarz"));
        return;
    }
    ramka_.nowy();
    for (QLineEdit* e : {ui->TextLekarzNr, ui->TextNazwa, ui->TextImie, ui->TextNazwisko, ui->TextMiasto, ui->TextAdres,
                         ui->TextMail, ui->TextTelefon})
        e->clear();
    ui->TextUwagi->clear();
    UstawMaskePoczty(ui->MEBKodPoczt);
    wyczyscRodzaj();
    ramka_.pokaz(QStringLiteral("NOWY LEKARZ"), ui->TextLekarzNr);
}

// Starts a new entry from the selected one for another person at the same clinic: the clinic's
// name and address are copied, while the first name and surname are left blank.
void FormLekarz::kopiuj() {
    if (DataLekarz->pusta()) {
        Beep();
        return;
    }
    sql::Row r;
    qint64 numer = 0;
    // Both reads that can fail come before nowy(), so an error returns with the frame and its mode
    // untouched.
    try {
        r = DataLekarz->wiersz();
        numer = NastepnyNumer(g().BazaStale, TabelaLekarzy, QStringLiteral("IDLekarz"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Lekarz"));
        return;
    }
    // From here the frame is in adding mode, so the save creates a row of its own and the one
    // copied from stays as it is.
    ramka_.nowy();
    ui->TextImie->clear();
    ui->TextNazwisko->clear();
    ui->TextNazwa->setText(r.text(QStringLiteral("Nazwa")));
    PokazAdres(this, r);
    ui->TextID->setText(QString::number(numer));
    // The identifying number and the kind stay as the frame's last use left them.
    ramka_.pokaz(QStringLiteral("NOWY LEKARZ NA PODSTAWIE KOPII"), ui->TextImie);
}

void FormLekarz::popraw() {
    const auto r = ramka_.wierszDoKorekty(QStringLiteral("Lekarz"));
    if (!r) return;
    ramka_.korekta();
    PokazPola(this, *r,
              {{QStringLiteral("TextID"), QStringLiteral("IDLekarz")},
               {QStringLiteral("TextLekarzNr"), QStringLiteral("LekarzNr")},
               {QStringLiteral("TextNazwa"), QStringLiteral("Nazwa")},
               {QStringLiteral("TextNazwisko"), QStringLiteral("Nazwisko")},
               {QStringLiteral("TextImie"), QStringLiteral("Imie")}});
    PokazAdres(this, *r);
    // Cleared first because a row may hold neither of the two known kinds; the choice left from
    // the frame's previous use would then appear as this row's own.
    wyczyscRodzaj();
    const QString rodzaj = r->text(QStringLiteral("Rodzaj"));
    if (rodzaj == Lekarz) ui->OptionLekarz->setChecked(true);
    else if (rodzaj == Zaklad) ui->OptionZaklad->setChecked(true);
    ramka_.pokaz(QStringLiteral("KOREKTA LEKARZA"), ui->TextNazwa);
}

// The checks run from top to bottom and stop at the first that fails, so the clerk gets one
// message at a time and nothing is stored. The width check comes last because it needs the columns
// as they have been prepared for saving.
void FormLekarz::zapisz() {
    // Returns nothing, which allows "return odmowa(...)" in this void method to show the message
    // and leave in one step. A null widget gives a refusal that names no field.
    auto odmowa = [this](const QString& tekst, QWidget* fokus) {
        PokazOdmowe(this, OdmowaInformacja(0, tekst, fokus ? fokus->objectName() : QString()));
    };
    if (!CzyLiczba(ui->TextLekarzNr->text(), Gramatyka::ZWykladnikiem))
        return odmowa(QStringLiteral("W polu kod lekarza wprowadź wartość numeryczną!\rUnikalny nr lekarza w PIW"),
                      ui->TextLekarzNr);
    if (Obetnij(ui->TextNazwa->text()).isEmpty())
        return odmowa(QStringLiteral("Wpisz nazwę lecznicy\rlub nazwę działalności gospodarczej pod jaką funkcjonuje "
                                     "lekarz\rlub imię i nazwisko!"),
                      ui->TextNazwa);
    if (Obetnij(ui->TextImie->text()).isEmpty()) return odmowa(QStringLiteral("Wpisz imię!"), ui->TextImie);
    if (Obetnij(ui->TextNazwisko->text()).isEmpty()) return odmowa(QStringLiteral("Wpisz nazwisko!"), ui->TextNazwisko);
    if (Obetnij(ui->TextMiasto->text()).isEmpty()) return odmowa(QStringLiteral("Wpisz miejscowość!"), ui->TextMiasto);
    // The surname is tested as typed, without trimming: "Nowak-Lis" passes, while "Nowak Lis" and
    // a "Nowak" followed by a blank are refused.
    if (ui->TextNazwisko->text().contains(u' '))
        return odmowa(QStringLiteral("W polu Imię i Nazwisko nie może znajdować się spacja!\rNazwiska podwójne proszę "
                                     "zapisywać np. z myślnikiem '-'"),
                      nullptr);

    QVariantMap pola;
    // A correction leaves the number out of the saved columns; the hidden field matters for a new
    // row alone.
    if (ramka_.dodawanie()) pola.insert(QStringLiteral("IDLekarz"), CalkowitaWpisana(ui->TextID->text(), Gramatyka::Przecinkowa).value_or(0));
    pola.insert(QStringLiteral("NAZWA"), ui->TextNazwa->text());
    pola.insert(QStringLiteral("Imie"), ui->TextImie->text());
    pola.insert(QStringLiteral("Nazwisko"), ui->TextNazwisko->text());
    pola.insert(QStringLiteral("KodPocztowy"), KodPocztowyDoZapisu(ui->MEBKodPoczt));
    DopiszAdres(pola, ui->TextMiasto, ui->TextAdres, ui->TextTelefon);
    pola.insert(QStringLiteral("Email"), Lewe(ui->TextMail->text(), 30));
    pola.insert(QStringLiteral("Uwagi"), Obetnij(ui->TextUwagi->toPlainText()));
    pola.insert(QStringLiteral("LekarzNr"), Obetnij(ui->TextLekarzNr->text()));
    // With neither button selected, Rodzaj is left out of the map altogether.
    if (ui->OptionLekarz->isChecked()) pola.insert(QStringLiteral("Rodzaj"), Lekarz);
    else if (ui->OptionZaklad->isChecked()) pola.insert(QStringLiteral("Rodzaj"), Zaklad);
    // The batch windows offer the clinic as its name, locality and street joined, and store the
    // entry whole (a correction reads the name and the locality back from it): a clinic whose
    // entry their column would not hold is refused here, naming its boxes, rather than offered
    // and then refused at a batch's save; one stored longer before is refused so at its next
    // correction, until it is shortened.
    const QString wpis = wpisLecznicy(pola.value(QStringLiteral("NAZWA")).toString(), pola.value(QStringLiteral("Miasto")).toString(),
                                      pola.value(QStringLiteral("Ulica")).toString());
    // The parts were read from pola and not from the boxes, so the length is that of the values
    // about to be stored. A limit of 0 or less switches the check off. With a limit of 50, a name
    // of 25, a locality of 12 and a street of 10 make 47, and two separators of 3 raise it to 53,
    // which is refused.
    if (const int miesci = slowniki::NajwezszaKolumnaRamek(QStringLiteral("Lecznica")); miesci > 0 && wpis.size() > miesci)
        return odmowa(QStringLiteral("Nazwa, miejscowość i adres lecznicy nie zmieszczą się razem w polu „Lecznica” partii: "
                                     "mieści ono najwyżej %1 (z łącznikami „ — ” między nimi), a razem mają %2.\r"
                                     "Skróć nazwę, miejscowość lub adres!")
                          .arg(LiczbaZnakow(miesci), LiczbaZnakow(int(wpis.size()))),
                      ui->TextNazwa);
    // On an error the row is not stored; the frame stays open for a correction or a cancel.
    ramka_.zapisz(TabelaLekarzy, pola, QStringLiteral("Zapis lekarza"));
}

void FormLekarz::usun() {
    ramka_.usun(QStringLiteral("Czy na pewno usunąć zaznaczone Lekarz?"), QStringLiteral("PYTANIE"), QStringLiteral("Usuwanie lekarza"),
                true);
}

// cel is set just for the time exec() runs and is cleared afterwards, so a later opening of the
// plain register cannot write into a batch window that may be gone by then.
void FormLekarz::otworz(QWidget* oknoPartii) {
    cel = oknoPartii;
    exec();
    cel = nullptr;
}

// In a lookup the close button is itself the pick: the selected row goes to the batch window.
void FormLekarz::zamknij() {
    if (cel) wybierz();
    else hide();
}

// Writes the selected row into the batch window and hides. The boxes are looked up by object name,
// and the two combo lists are refilled only where the window has them. With an empty list or no
// target it just hides.
void FormLekarz::wybierz() {
    QWidget* t = cel;
    if (DataLekarz->pusta() || !t) {
        hide();
        return;
    }
    try {
        const sql::Row r = DataLekarz->wiersz();
        const QString nazwa = NieNull(r.text(QStringLiteral("Nazwa")));
        const QString miasto = NieNull(r.text(QStringLiteral("Miasto")));
        const QString ulica = r.text(QStringLiteral("Ulica"));
        const QString powiat = NieNull(TekstKontrolki(t->findChild<QWidget*>(QStringLiteral("TextPowiat"))));
        // The list is refilled before the entry is written, since filling it afterwards could
        // displace the chosen text. The clinics offered are those of the county code standing in
        // the batch window.
        if (auto* lecznica = t->findChild<QComboBox*>(QStringLiteral("ComboLecznica"))) {
            WypelnijComboUnikalne(lecznica, g().BazaStale, TabelaLekarzy, {QStringLiteral("KodPIW = ?"), {powiat}},
                                  QStringLiteral("Nazwa"), QStringLiteral("Miasto"), QStringLiteral("Ulica"), Separator);
        }
        WpiszDoPola(t, QStringLiteral("ComboLecznica"), wpisLecznicy(nazwa, miasto, ulica));
        WpiszDoPola(t, QStringLiteral("LabNazwa"), nazwa);
        WpiszDoPola(t, QStringLiteral("LabMiasto"), miasto);
        if (auto* lekarz = t->findChild<QComboBox*>(QStringLiteral("ComboLekarz"))) {
            // Matched by name and locality together, because clinics in two towns may share a
            // name. The doctors offered are then those of the chosen clinic.
            WypelnijComboPola(lekarz, g().BazaStale, TabelaLekarzy, {QStringLiteral("Nazwa = ? AND Miasto = ?"), {nazwa, miasto}},
                              QStringLiteral("Imie"), QStringLiteral("Nazwisko"), QStringLiteral(" "), QString());
        }
        WpiszDoPola(t, QStringLiteral("ComboLekarz"), r.text(QStringLiteral("Imie")) + u' ' + r.text(QStringLiteral("Nazwisko")));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Lekarz"));
    }
    // Reached after an error too: the message is shown and the window closes, with the fields
    // written up to that point keeping their new values.
    hide();
}

// ---------------------------------------------------------------- openers

void PokazLekarz(QWidget*) {
    FormLekarz* f = FormLekarz::instancja();
    // The window is run only once its list has loaded; on an error the message is all the user
    // sees.
    try {
        f->ustawListe(QStringLiteral("Nazwisko, Imie"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Lekarz"));
        return;
    }
    f->otworz();
}

void tavrel::slowniki::WybierzLekarza(QWidget* oknoPartii) {
    if (!oknoPartii) return;
    QWidget* powiat = oknoPartii->findChild<QWidget*>(QStringLiteral("TextPowiat"));
    // wybierz filters the clinics by this code, so the lookup is refused until it is filled in.
    // The refusal names the field when the window has one.
    if (TekstKontrolki(powiat).isEmpty()) {
        PokazOdmowe(oknoPartii, OdmowaInformacja(0, QStringLiteral("Wprowadź kod powiatu przed dopisaniem lekarza!"),
                                                 powiat ? powiat->objectName() : QString()));
        return;
    }
    if (auto* lekarz = oknoPartii->findChild<QComboBox*>(QStringLiteral("ComboLekarz"))) {
        // The previous doctor is dropped before the window opens, so a lookup that ends without a
        // pick leaves this box empty and the doctor has to be entered again.
        lekarz->clear();
        lekarz->setCurrentText(QString());
    }
    FormLekarz* f = FormLekarz::instancja();
    try {
        f->ustawListe(QStringLiteral("Nazwa, Nazwisko, Imie"));
        f->otworz(oknoPartii);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Lekarz"));
    }
}
