/*
 * Keeps the register of clients in table ZAKLAD and serves, in the same window, as the lookup that
 * fills the trichinella batch window. Every opening goes through the shared window of instancja:
 * przygotuj sets the mode and arms ustawienie_, and showEvent takes it to start with the full list
 * by name. Sorting and searching reopen the list with another order or condition. dodaj and popraw
 * fill the edit frame, and zapisz checks its fields before handing them to ramka_. In lookup mode
 * pobierz copies the current row to the other window, and both a pick and a closing end that mode.
 */
#include "dictionaries/FormZaklad.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "dictionaries/menu_slownikow.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormZaklad.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/escape.h"

#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
const QString TabelaZakladow = QStringLiteral("ZAKLAD");
}

FormZaklad::FormZaklad(QWidget* parent) : OknoRejestru(parent), ui(std::make_unique<Ui::FormZaklad>()) {
    ui->setupUi(this);
    ZamykanieOkna(this, [this] {
        // The frame is closed before the window hides, because this one window is shown again at
        // the next opening.
        if (ramka_.widoczna()) ramka_.zamknij();
        zamknij();
    });
    // The edit frame's order of fields is laid down for it: kept as set.
    KolejnoscWlasna(ui->FrameEdycja);
    // Adres, Wojewodztwo and RODZAJ are only listed: popraw does not load them and zapisz does not
    // pass them on.
    DataDane = new Lista(ui->DBGridLekarz, ui->DataDane, QStringLiteral("Klienci"),
                         {{QStringLiteral("WNI"), QStringLiteral("IdRzezni")},
                          {QStringLiteral("Kod PIW"), QStringLiteral("KodPIW")},
                          {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                          {QStringLiteral("Nazwa2"), QStringLiteral("Nazwa2")},
                          {QStringLiteral("Adres"), QStringLiteral("Adres")},
                          {QStringLiteral("KodPocztowy"), QStringLiteral("KodPocztowy")},
                          {QStringLiteral("Miejscowość"), QStringLiteral("Miasto")},
                          {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
                          {QStringLiteral("Email"), QStringLiteral("Email")},
                          {QStringLiteral("Województwo"), QStringLiteral("Wojewodztwo")},
                          {QStringLiteral("RODZAJ"), QStringLiteral("RODZAJ")},
                          {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}});
    ramka_.przygotuj(DataDane, ui->FrameEdycja, {ui->ComLaborZamk, ui->ComLaborKor, ui->ComLaborKas, ui->ComLaborDod});
    WierszeWUwagach(this);
    // This label is never meant for the eye: it carries the mode text from przygotuj to pobierz.
    ui->LabelWPZ->hide();
    ui->ComboTypWNI->setCurrentIndex(0);
    // Without this, Enter in a field such as the search box could press one of the dialog's
    // buttons.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    WypelnijSzukajWg(ui->ComboSzukajWg, ui->TextSzuk, {QStringLiteral("Nazwa"), QStringLiteral("NIP")});

    // clicked comes from the user only, not from setChecked, so showEvent can set OptionN without
    // sortuj opening the list a second time.
    connect(ui->OptionN, &QRadioButton::clicked, this, &FormZaklad::sortuj);
    connect(ui->OptionP, &QRadioButton::clicked, this, &FormZaklad::sortuj);
    connect(ui->TextSzuk, &QLineEdit::textChanged, this, &FormZaklad::szukaj);
    // activated likewise follows a choice by the user only; popraw can load a type into the combo
    // without moving the focus.
    connect(ui->ComboTypWNI, &QComboBox::activated, this, [this] { ui->TextIDKlient->setFocus(); });
    connect(ui->ComLaborDod, &QPushButton::clicked, this, &FormZaklad::dodaj);
    connect(ui->ComLaborKor, &QPushButton::clicked, this, &FormZaklad::popraw);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComAnuluj, &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(ui->ComLaborKas, &QPushButton::clicked, this, &FormZaklad::usun);
    connect(ui->ComLaborZamk, &QPushButton::clicked, this, &FormZaklad::zamknij);
    connect(ui->ComUzyj, &QPushButton::clicked, this, &FormZaklad::pobierz);
    // A double click in the list does the same as ComUzyj; while the register is open for keeping,
    // pobierz returns at once.
    connect(DataDane, &Lista::podwojneKlikniecie, this, &FormZaklad::pobierz);
}

FormZaklad::~FormZaklad() = default;

FormZaklad* FormZaklad::instancja() {
    // One window serves both keeping and lookup, so state left by one opening is still there at
    // the next. QPointer turns null if the window is destroyed, and a new one is then made.
    static QPointer<FormZaklad> okno;
    if (!okno) okno = NoweOkno<FormZaklad>();
    return okno;
}

// Has to run before the window is shown, since showEvent uses what is armed here. Having a value
// is what makes a lookup, whatever the text. With none, LabelWPZ keeps its old text, which does no
// harm because pobierz tests wybor_ first.
void FormZaklad::przygotuj(const std::optional<QString>& trybWyboru) {
    ustawienie_.zadaj();
    wybor_ = trybWyboru.has_value();
    ui->ComUzyj->setVisible(wybor_);
    if (trybWyboru) ui->LabelWPZ->setText(*trybWyboru);
}

void FormZaklad::otworz(const std::optional<QString>& trybWyboru) {
    przygotuj(trybWyboru);
    exec();
}

void FormZaklad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only a show prepared by przygotuj resets the list and the search; on any other show event
    // the user's current list stays as it is.
    if (!ustawienie_.wez()) return;
    // The option is set to agree with the order by Nazwa that the next line asks for.
    ui->OptionN->setChecked(true);
    otworzListe(*DataDane, TabelaZakladow, {}, QStringLiteral("Nazwa"));
    ui->TextSzuk->setFocus();
    UstawSzukajWg(ui->ComboSzukajWg, QStringLiteral("Nazwa"));
}

// Reopens the whole table with no condition: text still standing in the search box does not narrow
// the list here.
void FormZaklad::sortuj() {
    otworzListe(*DataDane, TabelaZakladow, {}, ui->OptionN->isChecked() ? QStringLiteral("Nazwa") : QStringLiteral("IdRzezni"));
}

void FormZaklad::szukaj() {
    // The typed text is a value: the column must begin with it as it stands (letter case
    // ignored); no character of it is a pattern.
    const QString tekst = NieNull(Obetnij(ui->TextSzuk->text()));
    const QString kolumna = PoleSzukajWg(ui->ComboSzukajWg, QStringLiteral("NIP"));
    const bool wgNazwy = kolumna == QLatin1String("Nazwa");
    // The condition holds only the column; the typed text travels apart from it as a parameter.
    // The order follows the searched column and not the option buttons: a search by Nazwa is
    // listed by Nazwa, one by NIP by IdRzezni.
    otworzListe(*DataDane, TabelaZakladow, {g().BazaStale.startsWithText(kolumna), {tekst}},
                wgNazwy ? QStringLiteral("Nazwa") : QStringLiteral("IdRzezni"));
    Klawisze(true);
}

void FormZaklad::dodaj() {
    ramka_.nowy();
    ui->TextIDKlient->setEnabled(true);
    for (QLineEdit* e : {ui->TextIDKlient, ui->TextNazwa, ui->TextMiejscowosc, ui->TextUlica, ui->TextMiasto, ui->TextTelefon,
                         ui->TextMail, ui->TextKodPIW})
        e->clear();
    ui->TextUwagi->clear();
    UstawMaskePoczty(ui->MEBKodPoczt);
    ramka_.pokaz(QStringLiteral("NOWY KLIENT"), ui->TextIDKlient);
}

void FormZaklad::popraw() {
    const auto w = ramka_.wierszDoKorekty(windowTitle());
    // With no row to correct, the frame is neither filled nor shown.
    if (!w) return;
    const sql::Row& r = *w;
    ramka_.korekta();
    ui->TextIDKlient->setText(r.text(QStringLiteral("IdRzezni")));
    ui->ComboTypWNI->setEditText(r.text(QStringLiteral("TypWNI")));
    ui->TextNazwa->setText(r.text(QStringLiteral("Nazwa")));
    ui->TextMiejscowosc->setText(r.text(QStringLiteral("Miejscowosc")));
    ui->TextUlica->setText(r.text(QStringLiteral("Ulica")));
    ui->TextMiasto->setText(r.text(QStringLiteral("Miasto")));
    ui->TextTelefon->setText(r.text(QStringLiteral("Telefon")));
    ui->TextMail->setText(r.text(QStringLiteral("Email")));
    ui->TextKodPIW->setText(r.text(QStringLiteral("KodPIW")));
    ui->TextUwagi->setPlainText(r.text(QStringLiteral("Uwagi")));
    // The mask is set before the text, so that the stored code enters a field already prepared for
    // it.
    UstawMaskePoczty(ui->MEBKodPoczt);
    ui->MEBKodPoczt->setText(r.text(QStringLiteral("KodPocztowy")));
    ramka_.pokaz(QStringLiteral("KOREKTA KLIENTA"), ui->ComAnuluj);
}

// The checks run from the first field on, and the first failure shows its message and ends the
// save with the frame still open. The search for a duplicate number comes last, so the database is
// asked only when every field has passed.
void FormZaklad::zapisz() {
    // Returns nothing, so that a check can refuse and leave zapisz in one return statement. The
    // field concerned is passed on by its object name.
    auto odmowa = [this](const QString& tekst, QWidget* fokus) {
        PokazOdmowe(this, OdmowaInformacja(0, tekst, fokus->objectName()));
    };
    // Kept as typed: Obetnij serves only the test for emptiness below, while this same text is
    // compared, looked up and stored.
    const QString numer = NieNull(ui->TextIDKlient->text());
    const QString kodPiw = Obetnij(ui->TextKodPIW->text());
    const QString poczta = TekstMaski(ui->MEBKodPoczt);
    if (Obetnij(numer).isEmpty()) return odmowa(QStringLiteral("Wpisz WNI!"), ui->TextIDKlient);
    // The code is optional: an empty one passes and is stored as null further down, but anything
    // entered must read as a number.
    if (!kodPiw.isEmpty() && !CzyLiczba(kodPiw, Gramatyka::ZWykladnikiem)) return odmowa(QStringLiteral("Popraw kod PIW!"), ui->TextKodPIW);
    if (Obetnij(ui->TextNazwa->text()).isEmpty())
        return odmowa(QStringLiteral("Wpisz nazwę lub imię i nazwisko!"), ui->TextNazwa);
    if (Obetnij(ui->TextMiejscowosc->text()).isEmpty()) return odmowa(QStringLiteral("Wpisz miejscowość!"), ui->TextMiejscowosc);
    // A first character that is not a digit counts as a code not filled in: "00-001" passes, a
    // text starting with a blank is refused. The test for emptiness must come first, as at(0)
    // needs a character to read.
    if (poczta.isEmpty() || !poczta.at(0).isDigit()) return odmowa(QStringLiteral("Wpisz kod pocztowy!"), ui->MEBKodPoczt);
    if (Obetnij(ui->TextMiasto->text()).isEmpty()) return odmowa(QStringLiteral("Wpisz pocztę!"), ui->TextMiasto);
    if (Obetnij(ui->TextTelefon->text()).isEmpty())
        return odmowa(QStringLiteral("Wpisz nr telefonu kontaktowego!"), ui->TextTelefon);
    // A new client's number is checked, a correction's when it changes the client as this
    // workstation knows it now (the stored one a refusal showed, saved over).
    const auto znany = ramka_.znanyWiersz();
    // Correcting client 12 without touching the number skips the query, which would otherwise find
    // the client's own row and refuse the save; changing 12 to 15 looks for 15. A new client has
    // no known row, and the test of znany also keeps it from being dereferenced then.
    if ((!znany || numer != znany->text(QStringLiteral("IdRzezni"))) &&
        SprCzyIst(g().BazaStale, TabelaZakladow, QStringLiteral("IdRzezni"), numer))
        return odmowa(QStringLiteral("Klient o numerze: ") + numer + QStringLiteral(" już istnieje. Popraw!"), ui->TextIDKlient);

    const QVariantMap pola{{QStringLiteral("IdRzezni"), numer},
                           {QStringLiteral("TypWNI"), Obetnij(ui->ComboTypWNI->currentText())},
                           {QStringLiteral("KodPIW"), kodPiw.isEmpty() ? QVariant() : QVariant(kodPiw)},
                           {QStringLiteral("Nazwa"), ui->TextNazwa->text()},
                           {QStringLiteral("Miejscowosc"), Obetnij(ui->TextMiejscowosc->text())},
                           {QStringLiteral("Ulica"), Obetnij(ui->TextUlica->text())},
                           {QStringLiteral("KodPocztowy"), poczta},
                           {QStringLiteral("Miasto"), Obetnij(ui->TextMiasto->text())},
                           {QStringLiteral("Telefon"), Obetnij(ui->TextTelefon->text())},
                           {QStringLiteral("Email"), Obetnij(ui->TextMail->text())},
                           {QStringLiteral("Uwagi"), Obetnij(ui->TextUwagi->toPlainText())}};
    // On an error nothing is stored; the frame stays open.
    ramka_.zapisz(TabelaZakladow, pola, QStringLiteral("Zapis klienta"));
}

void FormZaklad::usun() {
    ramka_.usun(QStringLiteral("Czy na pewno usunąć zaznaczonego klienta?"), QStringLiteral("PYTANIE"), windowTitle(), false);
}

// The button and the flag change together, here and in przygotuj, so ComUzyj is on view only while
// a pick can take something.
void FormZaklad::koniecWyboru() {
    ui->ComUzyj->hide();
    wybor_ = false;
}

void FormZaklad::zamknij() {
    if (wybor_) koniecWyboru();
    hide();
}

// Takes the current client in lookup mode and closes the window. Only mode "W" writes anything;
// another mode just closes. An error is reported, and the lookup still ends.
void FormZaklad::pobierz() {
    if (!wybor_) return;
    // With no client listed there is nothing to take: the lookup stays open.
    if (DataDane->pusta()) return;
    if (ui->LabelWPZ->text() == QLatin1String("W")) {
        try {
            // The row is read before the first field is written, so a failed read leaves the batch
            // window's fields as they were.
            const sql::Row r = DataDane->wiersz();
            auto t = [&](const char* k) { return r.text(QString::fromLatin1(k)); };
            QWidget* cel = RejestrWyboru::okno(QStringLiteral("FormPartiaWlosien"));
            WpiszDoPola(cel, QStringLiteral("TextZaklad"), t("IdRzezni"));
            WpiszDoPola(cel, QStringLiteral("TextKodPiw"), t("KodPIW"));
            WpiszDoPola(cel, QStringLiteral("TextMiejscowoscPobr"), t("Miejscowosc"));
            WpiszDoPola(cel, QStringLiteral("LabTypWNI"), t("TypWNI"));
            // Builds one line such as "A, B C 1, 00-001 D, tel.: 123" from name A, place B, street
            // C 1, code 00-001, town D and telephone 123. The separators stay even where a column
            // is empty.
            WpiszDoPola(cel, QStringLiteral("LabelNazZak"),
                        t("Nazwa") + QStringLiteral(", ") + t("Miejscowosc") + u' ' + t("Ulica") + QStringLiteral(", ") +
                            t("KodPocztowy") + u' ' + t("Miasto") + QStringLiteral(", ") + QStringLiteral("tel.: ") +
                            t("Telefon"));
        } catch (const Blad&) {
            PokazBlad(windowTitle());
        }
    }
    koniecWyboru();
    hide();
}

// ---------------------------------------------------------------- openers

void PokazZaklad(QWidget*) { FormZaklad::instancja()->otworz(std::nullopt); }

void OtworzWyborZakladu(const QString& tryb) { FormZaklad::instancja()->otworz(tryb); }
