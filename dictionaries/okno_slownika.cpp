/*
 * Drives the register windows over the constants database: a list, an edit frame that opens over
 * it, and the buttons that lead from browsing to editing and back. RamkaRejestru remembers what
 * the frame edits; a window fills the boxes, calls nowy() or korekta(), then pokaz(), and its
 * zapisz() gathers the boxes into a map that RamkaRejestru::zapisz stores before it puts the list
 * on that row. The przygotuj() methods come first, because they set the pointers the other steps
 * use unchecked. In OknoSlownikaGatunku a change of the species row reopens the entries filtered
 * by that species. The otworz() methods and numerNowego let a Blad pass to their caller.
 */
#include "dictionaries/okno_slownika.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "db/tabele.h"
#include "dictionaries/pola_kolumn.h"
#include "dictionaries/pomocnicze.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/liczby.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace tavrel::slowniki {

namespace {

// The layout must hold a button of this object name; the assertion tests it in debug builds only,
// and the pointer is used straight after.
QPushButton* przycisk(QWidget* okno, const char* nazwa) {
    auto* b = okno->findChild<QPushButton*>(QString::fromLatin1(nazwa));
    Q_ASSERT(b);
    // Buttons in a QDialog are auto-default, so Enter in a box could press one of them; switched
    // off, Enter is left to the boxes.
    b->setAutoDefault(false);
    return b;
}

// Enter moves on from the name as from every field; the code keeps its own Enter (it does
// nothing there).
void enterWKodzie(QWidget* okno) {
    if (QWidget* kod = okno->findChild<QWidget*>(QStringLiteral("TextKod"))) ZachowajEnter({kod});
}

// The refusal both zapisz() methods show for a taken name. The name appears as typed: "Owca" gives
// "Pozycja: Owca już istnieje. Popraw!".
QString pytanieIstnieje(const QString& nazwa) {
    return QStringLiteral("Pozycja: ") + nazwa + QStringLiteral(" już istnieje. Popraw!");
}

// The six buttons of both designs, wired to the window's steps; the frame over `lista`.
struct Kroki {
    std::function<void()> dodaj, popraw, usun, zapisz;
};
// `ramka` is captured by reference for ComAnuluj, so it must live as long as the window; both
// callers pass their own ramka_ member.
void polaczPrzyciski(QDialog* okno, RamkaRejestru& ramka, Lista* lista, QGroupBox* grupa, bool zLista, const Kroki& k) {
    QPushButton* dodaj = przycisk(okno, "ComDodaj");
    QPushButton* popraw = przycisk(okno, "ComPopraw");
    QPushButton* usun = przycisk(okno, "ComUsun");
    QPushButton* zamknij = przycisk(okno, "ComZamknij");
    // Four buttons go to the frame for switching. ComZapisz and ComAnuluj are left out, since they
    // are needed exactly while the others are off.
    ramka.przygotuj(lista, grupa, {dodaj, usun, popraw, zamknij}, zLista);
    QObject::connect(dodaj, &QPushButton::clicked, okno, k.dodaj);
    QObject::connect(popraw, &QPushButton::clicked, okno, k.popraw);
    QObject::connect(usun, &QPushButton::clicked, okno, k.usun);
    // Hiding ends the dialog's exec() and keeps the window object for its next opening.
    QObject::connect(zamknij, &QPushButton::clicked, okno, &QWidget::hide);
    PolaczZapis(przycisk(okno, "ComZapisz"), okno, k.zapisz);
    QObject::connect(przycisk(okno, "ComAnuluj"), &QPushButton::clicked, okno, [&ramka] { ramka.zamknij(); });
}

// "&Usuń" of both designs: the question names the row; Yes deletes it (a beep after).
void usunPoPytaniu(QWidget* okno, const RamkaRejestru& ramka, Lista& lista, const QString& pytanie,
                   const QString& kolumnaNazwy) {
    // An empty list has no row to name in the question, so the step ends with a beep and the
    // buttons on.
    if (lista.pusta()) {
        Beep();
        ramka.Klawisze(true);
        return;
    }
    // Off while the question stands and the row is deleted; the last line turns them on again
    // after Yes, No and a caught Blad alike.
    ramka.Klawisze(false);
    try {
        // The name is joined on without a separator, so `pytanie` has to end with its own space.
        if (Pytanie(pytanie + Obetnij(lista.tekst(kolumnaNazwy)), QStringLiteral("PYTANIE"))) {
            lista.usunBiezacy();
            Beep();
        }
    } catch (const Blad&) {
        PokazBlad(okno->windowTitle());
    }
    ramka.Klawisze(true);
}

// The frame's boxes bound to the columns of the register's table, as its field table pairs them.
void powiazRamke(QWidget* ramka, const QString& tabela, const QList<PoleRamki>& pola) {
    // A layout without the frame binds nothing.
    if (!ramka) return;
    QList<slowniki::PoleKolumny> pary;
    for (const PoleRamki& p : pola) pary.append({p.kontrolka, p.kolumna});
    // The declaration is found by name with letter case ignored; a table that is not among the
    // constants tables leaves the boxes unbound, with no error.
    for (const sql::Table& t : db::tabeleStale())
        if (t.name.compare(tabela, Qt::CaseInsensitive) == 0) slowniki::PowiazPolaZKolumnami(ramka, t, pary);
}

}  // namespace

// ---------------------------------------------------------------- the edit frame

void PokazPola(const QWidget* okno, const sql::Row& wiersz, const QList<PoleRamki>& pola) {
    // The pairs lead the loop, so a column of the row without a pair is not shown.
    for (const PoleRamki& p : pola) UstawTekstKontrolki(okno->findChild<QWidget*>(p.kontrolka), wiersz.text(p.kolumna));
}

// The postal code gets the whole row instead of one column's text, so it stands apart from the
// pairs. Note the names that differ: TextAdres shows Ulica, TextMail shows Email.
void PokazAdres(const QWidget* okno, const sql::Row& wiersz) {
    PokazKodPocztowy(okno->findChild<QLineEdit*>(QStringLiteral("MEBKodPoczt")), wiersz);
    PokazPola(okno, wiersz,
              {{QStringLiteral("TextMiasto"), QStringLiteral("Miasto")}, {QStringLiteral("TextAdres"), QStringLiteral("Ulica")},
               {QStringLiteral("TextTelefon"), QStringLiteral("Telefon")}, {QStringLiteral("TextMail"), QStringLiteral("Email")},
               {QStringLiteral("TextUwagi"), QStringLiteral("Uwagi")}});
}

// Has to run before the other methods that touch the list or the frame: both pointers start as
// null and are not tested later. takze_ is set apart and is not touched here.
void RamkaRejestru::przygotuj(Lista* lista, QGroupBox* ramka, QList<QWidget*> klawisze, bool zLista, bool wlasnyUklad) {
    lista_ = lista;
    ramka_ = ramka;
    klawisze_ = std::move(klawisze);
    zLista_ = zLista;
    // Hidden explicitly, so that the first pokaz() finds isHidden() true and treats the call as an
    // opening.
    ramka_->hide();
    // The frame stands over the whole list it edits, and the window's lists take the room
    // the window is given.
    RamkaNadLista(ramka_, lista_->siatka());
    if (!wlasnyUklad) RosnijZOknem(ramka_->window());
    // The frame's boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(ramka_->window(), ramka_->window()->objectName());
    // Escape (which closes the window) and the window's close ask before typing goes.
    PilnujZmian({ramka_});
}

// The list follows the buttons only with zLista_. takze_ is tested first because calling an empty
// std::function throws.
void RamkaRejestru::Klawisze(bool wlacz) const {
    for (QWidget* b : klawisze_) b->setEnabled(wlacz);
    if (zLista_) lista_->ustawWlaczona(wlacz);
    if (takze_) takze_(wlacz);
}

// The reading drops any filter, so the number is the highest of the whole table, and gaps are not
// filled: 1, 2 and 7 give 8. The list stays in this order, on its last row, after the call.
qint64 RamkaRejestru::numerNowego(const QString& tabela, const QString& kolumna) const {
    if (lista_->pusta()) return 1;
    lista_->otworz(g().BazaStale, tabela, {}, kolumna);
    lista_->ostatni();
    return lista_->wiersz().value(kolumna).toLongLong() + 1;
}

// A caller can simply return on an empty result: the user has already had the beep or the error
// box, except for an empty list with `sygnal` false.
std::optional<sql::Row> RamkaRejestru::wierszDoKorekty(const QString& tytulBledu, bool sygnal) const {
    if (lista_->pusta()) {
        if (sygnal) Beep();
        return std::nullopt;
    }
    try {
        return lista_->wiersz();
    } catch (const Blad&) {
        PokazBlad(tytulBledu);
        return std::nullopt;
    }
}

// Both remembered values go, so that edytowanyWiersz() and znanyWiersz() cannot give the row of an
// earlier correction.
void RamkaRejestru::nowy() {
    nowy_ = true;
    edytowany_.reset();
    wczytany_.reset();
}

// To be called while the list still stands on the row shown in the boxes. The id is kept here, so
// a later save goes to that row even if the list has moved meanwhile.
void RamkaRejestru::korekta() {
    nowy_ = false;
    edytowany_ = lista_->biezacyId();
    wczytany_ = edytowany_ ? std::optional(lista_->wiersz()) : std::nullopt;
}

std::optional<sql::Row> RamkaRejestru::znanyWiersz() const {
    const auto id = edytowany();
    if (!id) return std::nullopt;
    if (auto r = sql::ZnanyWiersz(lista_->baza(), lista_->tabela(), *id)) return r;
    return wczytany_;
}

void RamkaRejestru::pokaz(const QString& tytul, QWidget* fokus, bool wylacz) const {
    // Read before show(), after which it would be false. A frame that is already open is thus not
    // taken back to its beginning.
    const bool otwierana = ramka_->isHidden();
    // What the window has just put in the boxes must not count as typing, so the boxes are to be
    // filled before pokaz() is called.
    ZapomnijZmiany(ramka_);
    ramka_->setTitle(tytul);
    ramka_->show();
    ramka_->raise();
    if (otwierana) RamkaOdPoczatku(ramka_);
    // The focus leaves the pressed button before Klawisze(false) disables it; Qt would otherwise
    // move the focus on by itself. `fokus` must not be null.
    fokus->setFocus();
    if (wylacz) Klawisze(false);
}

// What the frame edited is not cleared; the next nowy() or korekta() replaces it.
void RamkaRejestru::zamknij() const {
    ramka_->hide();
    Klawisze(true);
}

// False also when the window itself is hidden, unlike the isHidden() test in pokaz(), which looks
// at the frame alone.
bool RamkaRejestru::widoczna() const { return ramka_->isVisible(); }

// A length refused by DlugosciPolPrzyjete ends the save before the database is touched.
bool RamkaRejestru::zapisz(const QString& tabela, const QVariantMap& pola, const QString& tytulBledu) const {
    if (!DlugosciPolPrzyjete(ramka_)) return false;
    try {
        // edytowany() is empty for a new row and the remembered id for a correction; the id that
        // comes back serves both cases below.
        const qint64 id = ZapiszWiersz(g().BazaStale, tabela, edytowany(), pola);
        // The list is read again first, since a new row is not in it until then and ustawNaId
        // could not find it.
        lista_->odswiez();
        lista_->ustawNaId(id);
    } catch (const Blad&) {
        PokazBlad(tytulBledu);
        return false;
    }
    zamknij();
    return true;
}

// Unlike usunPoPytaniu, this neither beeps nor switches the buttons, and the question comes
// complete from the caller.
void RamkaRejestru::usun(const QString& pytanie, const QString& tytulPytania, const QString& tytulBledu, bool naPierwszy) const {
    if (lista_->pusta()) return;
    if (!Pytanie(pytanie, tytulPytania)) return;
    try {
        if (naPierwszy) lista_->usunBiezacyNaPierwszy();
        else lista_->usunBiezacy();
    } catch (const Blad&) {
        PokazBlad(tytulBledu);
    }
}

// ---------------------------------------------------------------- the register window

void WierszeWUwagach(QWidget* okno) {
    // Searches the whole window, not just the frame, so it has to run after the layout is set up;
    // a box added later is not covered.
    for (QPlainTextEdit* t : okno->findChildren<QPlainTextEdit*>()) PilnujUwag(t, {PoEnterze::NowyWiersz});
}

OknoRejestru::OknoRejestru(QWidget* parent) : QDialog(parent) {
    setModal(true);
    // the close box cancels an open frame, then hides the window
    ZamykanieOkna(this, [this] {
        // Asked before hide(), because the frame of a hidden window no longer counts as visible.
        // Closing it also turns the buttons on for the next opening.
        if (ramka_.widoczna()) ramka_.zamknij();
        hide();
    });
}

void OknoRejestru::otworzListe(Lista& lista, const QString& tabela, const Filtr& filtr, const QString& kolejnosc) {
    try {
        lista.otworz(g().BazaStale, tabela, filtr, kolejnosc);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

// ---------------------------------------------------------------- one table

OknoSlownika::OknoSlownika(QWidget* parent) : OknoRejestru(parent) {}

void OknoSlownika::przygotuj(OpisSlownika opis) {
    // Moved in first: everything below reads opis_, as the parameter is spent.
    opis_ = std::move(opis);
    lista_ = new Lista(findChild<QTableView*>(opis_.lista), findChild<QWidget*>(opis_.zrodlo), opis_.podpisZrodla,
                       opis_.kolumny);
    numer_ = findChild<QLineEdit*>(QStringLiteral("TextID"));
    // The number is not typed: it comes from numerNowego for a new row or from the row being
    // corrected.
    numer_->setEnabled(false);
    // `true` switches the list off with the buttons, so the current row cannot change under an
    // open frame.
    polaczPrzyciski(this, ramka_, lista_, findChild<QGroupBox*>(opis_.ramka), true,
                    {[this] { dodaj(); }, [this] { popraw(); }, [this] { usun(); }, [this] { zapisz(); }});
    powiazRamke(findChild<QGroupBox*>(opis_.ramka), opis_.tabela, opis_.pola);
    enterWKodzie(this);
    WierszeWUwagach(this);
}

QWidget* OknoSlownika::pole(const QString& nazwa) const { return findChild<QWidget*>(nazwa); }

// Each opening reads the table unfiltered in the menu's order, which also undoes the order
// numerNowego left behind.
void OknoSlownika::otworz() { lista_->otworz(g().BazaStale, opis_.tabela, {}, opis_.kolejnoscOtwarcia); }

void OknoSlownika::dodaj() {
    qint64 numer = 1;
    try {
        // Taken before anything else changes: if the table cannot be read, the frame stays shut
        // and keeps its earlier state.
        numer = ramka_.numerNowego(opis_.tabela, opis_.kolumnaNumeru);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    numer_->setText(QString::number(numer));
    ramka_.nowy();
    // Clears what the last row left in the boxes. TextID must not be among these pairs, or the
    // number set above would be emptied.
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), QString());
    ramka_.pokaz(opis_.tytulNowy, pole(opis_.fokus));
}

void OknoSlownika::popraw() {
    const auto r = ramka_.wierszDoKorekty(windowTitle());
    if (!r) return;
    Klawisze(false);
    numer_->setText(r->text(opis_.kolumnaNumeru));
    PokazPola(this, *r, opis_.pola);
    // The list has not moved since `r` was read, so the remembered id belongs to the values shown.
    ramka_.korekta();
    ramka_.pokaz(opis_.tytulKorekta, pole(opis_.fokus));
}

void OknoSlownika::zapisz() {
    // Tested for a new row only: a correction that keeps its name would find itself in the table
    // and be refused.
    if (ramka_.dodawanie()) {
        const QString nazwa = TekstKontrolki(pole(opis_.poleNazwy));
        if (SprCzyIst(g().BazaStale, opis_.tabela, opis_.kolumnaNazwy, NieNull(nazwa))) {
            PokazOdmowe(this, OdmowaInformacja(0, pytanieIstnieje(nazwa), opis_.poleNazwy));
            return;
        }
    }
    if (!DlugosciPolPrzyjete(pole(opis_.ramka))) return;
    QVariantMap pola;
    // The number column is written once, with the new row; a correction leaves it out of the map.
    // Text that does not read as a whole number would give 0.
    if (ramka_.dodawanie()) pola.insert(opis_.kolumnaNumeru, CalkowitaWpisana(numer_->text(), Gramatyka::Przecinkowa).value_or(0));
    for (const PoleRamki& p : opis_.pola) pola.insert(p.kolumna, Obetnij(TekstKontrolki(pole(p.kontrolka))));
    // On an error nothing is stored; the frame stays open with what was typed.
    ramka_.zapisz(opis_.tabela, pola, windowTitle());
}

void OknoSlownika::usun() { usunPoPytaniu(this, ramka_, *lista_, opis_.pytanieUsun, opis_.kolumnaNazwy); }

// ---------------------------------------------------------------- entries of a species

OknoSlownikaGatunku::OknoSlownikaGatunku(QWidget* parent) : OknoRejestru(parent) {}

void OknoSlownikaGatunku::przygotuj(OpisSlownikaGatunku opis) {
    opis_ = std::move(opis);
    gatunki_ = new Lista(findChild<QTableView*>(QStringLiteral("DBGridGatunek")), nullptr, QString(),
                         {{QStringLiteral("Nr"), QStringLiteral("IDGatunek")},
                          {QStringLiteral("Gatunek"), QStringLiteral("NazGatunek")},
                          {QStringLiteral("Uwagi"), QStringLiteral("UWAGI")}});
    wpisy_ = new Lista(findChild<QTableView*>(opis_.lista), nullptr, QString(), opis_.kolumny);
    gatunki_->obnizajRowniez(wpisy_->siatka());
    auto* nazwaGat = findChild<QLineEdit*>(QStringLiteral("TextNazwaGat"));
    // The species is chosen in the list above; this box merely shows its name.
    nazwaGat->setEnabled(false);
    // `false` leaves the lists usable while the frame is open, which is why the species has to be
    // remembered in gatunekRamki_.
    polaczPrzyciski(this, ramka_, wpisy_, findChild<QGroupBox*>(QStringLiteral("FrameGatunek")), false,
                    {[this] { dodaj(); }, [this] { popraw(); }, [this] { usun(); }, [this] { zapisz(); }});
    powiazRamke(findChild<QGroupBox*>(QStringLiteral("FrameGatunek")), opis_.tabela, opis_.pola);
    // This class opens the entries in zaGatunkiem alone, so the connection must stand before
    // otworz() reads the species.
    connect(gatunki_, &Lista::zmianaWiersza, this, &OknoSlownikaGatunku::zaGatunkiem);
    enterWKodzie(this);
}

QWidget* OknoSlownikaGatunku::pole(const QString& nazwa) const { return findChild<QWidget*>(nazwa); }

void OknoSlownikaGatunku::otworz() {
    gatunki_->otworz(g().BazaStale, QStringLiteral("GATUNEK"), {}, QStringLiteral("IDGatunek"));
}

// Runs as a slot, so it handles Blad itself: an exception must not travel out through Qt's signal
// code.
void OknoSlownikaGatunku::zaGatunkiem() {
    if (gatunki_->pusta()) return;
    try {
        const QVariant id = gatunki_->wiersz().value(QStringLiteral("IDGatunek"));
        // The id is bound to the placeholder; for species 3 the entries read are those with
        // IDGatunek = 3.
        wpisy_->otworz(g().BazaStale, opis_.tabela, {QStringLiteral("IDGatunek = ?"), {id}}, opis_.kolejnosc);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void OknoSlownikaGatunku::dodaj() {
    // Without a species there is nothing to add the entry to.
    if (gatunki_->pusta()) {
        Beep();
        return;
    }
    ramka_.nowy();
    // Kept now because the species list may be on another row when the entry is saved. No number
    // is proposed here, and zapisz() writes none.
    gatunekRamki_ = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    UstawTekstKontrolki(pole(QStringLiteral("TextNazwaGat")), gatunki_->tekst(QStringLiteral("NazGatunek")));
    for (const PoleRamki& p : opis_.pola) UstawTekstKontrolki(pole(p.kontrolka), QString());
    ramka_.pokaz(opis_.tytulNowy, pole(QStringLiteral("TextNazwa")));
}

void OknoSlownikaGatunku::popraw() {
    // wierszDoKorekty tests the entries alone; without a species there would be no name or id to
    // take below.
    if (gatunki_->pusta()) {
        Beep();
        return;
    }
    const auto r = ramka_.wierszDoKorekty(windowTitle());
    if (!r) return;
    Klawisze(false);
    UstawTekstKontrolki(pole(QStringLiteral("TextNazwaGat")), gatunki_->tekst(QStringLiteral("NazGatunek")));
    PokazPola(this, *r, opis_.pola);
    ramka_.korekta();
    gatunekRamki_ = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    ramka_.pokaz(opis_.tytulKorekta, pole(QStringLiteral("TextNazwa")));
}

void OknoSlownikaGatunku::zapisz() {
    if (ramka_.dodawanie() && opis_.sprawdzajNazwe) {
        const QString nazwa = TekstKontrolki(pole(QStringLiteral("TextNazwa")));
        // The question goes to the whole table without the species, so a name used for one species
        // is refused for another too.
        if (SprCzyIst(g().BazaStale, opis_.tabela, opis_.kolumnaNazwy, NieNull(nazwa))) {
            PokazOdmowe(this, OdmowaInformacja(0, pytanieIstnieje(nazwa), QStringLiteral("TextNazwa")));
            return;
        }
    }
    if (!DlugosciPolPrzyjete(pole(QStringLiteral("FrameGatunek")))) return;
    QVariantMap pola;
    for (const PoleRamki& p : opis_.pola) pola.insert(p.kolumna, Obetnij(TekstKontrolki(pole(p.kontrolka))));
    std::optional<qint64> gatunek = gatunekRamki_;
    // With the frame opened on species 2 and the list since moved to 5, the entry is stored under
    // 5 if gatunekPrzyZapisie is set and under 2 otherwise. An empty species list falls back to
    // the remembered one.
    if (opis_.gatunekPrzyZapisie && !gatunki_->pusta())
        gatunek = gatunki_->wiersz().value(QStringLiteral("IDGatunek")).toLongLong();
    pola.insert(QStringLiteral("IDGatunek"), gatunek ? QVariant(*gatunek) : QVariant());
    ramka_.zapisz(opis_.tabela, pola, windowTitle());
}

void OknoSlownikaGatunku::usun() { usunPoPytaniu(this, ramka_, *wpisy_, opis_.pytanieUsun, opis_.kolumnaNazwy); }

}  // namespace tavrel::slowniki
