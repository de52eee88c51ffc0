// The two designs of the small dictionaries of the constants database.
//
// OknoSlownika: one table with a whole-number column and a name (species, materials,
// diseases): a read-only list, an edit frame hidden while browsing, "&Dodaj", "&Popraw",
// "&Usuń", "&Zamknij" beside the list and "Z&apisz", "&Anuluj" in the frame. A new row's
// number is the highest plus 1, taken when the frame opens; a new name that the table
// holds already (letter case ignored) is refused.
//
// OknoSlownikaGatunku: the entries of one species (sexes, coat colours, breeds): the
// species list above, the entries of its current species beside it, and the same
// buttons and frame; the lists stay usable while the frame is open.
//
// Each window of a design is its own class with its own layout; it describes its table,
// controls and texts in an Opis and the design does the rest.
//
// RamkaRejestru: the edit frame every register window keeps over its list (the
// dictionaries above, laboratories, veterinarians, offices, clients, herd seats, hints):
// what the frame edits, its opening and closing with the buttons switched, the proposed
// number of a new row, the read of the row to correct and the save that puts the list on
// the stored row. A window names its frame, list and buttons; its boxes stay its own.
#pragma once
#include "dictionaries/lista.h"
#include "platform/desktop/okna/messages.h"

#include <QDialog>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tavrel::slowniki {

class RamkaRejestru {
public:
    // `klawisze`: the buttons Klawisze switches; `zLista`: the list and its navigator
    // follow them. The frame is kept over the whole list (RamkaNadLista) and, unless the
    // window follows its size by its own arrangement (`wlasnyUklad`: UlozRejestr), the
    // window's controls grow with it (RosnijZOknem).
    void przygotuj(Lista* lista, QGroupBox* ramka, QList<QWidget*> klawisze, bool zLista = true, bool wlasnyUklad = false);
    // What else the window switches with its buttons.
    void takze(std::function<void(bool)> klawisze) { takze_ = std::move(klawisze); }

    void Klawisze(bool wlacz) const;
    // The number a new row proposes: the list read again in the order of `kolumna` and
    // its last row's value + 1; 1 for an empty list. Errors (Blad) pass to the caller.
    qint64 numerNowego(const QString& tabela, const QString& kolumna) const;
    // The current row to correct: none after a beep (`sygnal`) for an empty list, none
    // after the error box titled `tytulBledu` when it cannot be read.
    std::optional<sql::Row> wierszDoKorekty(const QString& tytulBledu, bool sygnal = true) const;

    // What the frame edits from now on: a new row, or the list's current row.
    void nowy();
    void korekta();
    bool dodawanie() const { return nowy_; }
    std::optional<qint64> edytowany() const { return nowy_ ? std::nullopt : edytowany_; }
    std::optional<qint64> edytowanyWiersz() const { return edytowany_; }
    // The corrected row as this workstation knows it now (sql::ZnanyWiersz: the stored values a
    // refusal showed, else the list's read of it; the row as the frame opened on it once the
    // list no longer holds it, searched meanwhile): what a save decides by a field changed goes
    // on from it. None for a new row.
    std::optional<sql::Row> znanyWiersz() const;

    // The frame shown over the list under `tytul`, the focus in `fokus`, the buttons off
    // (`wylacz`).
    void pokaz(const QString& tytul, QWidget* fokus, bool wylacz = true) const;
    // "&Anuluj" and a successful save: the frame hidden, the buttons on.
    void zamknij() const;
    bool widoczna() const;

    // Stores `pola` (a new row or the edited one) in `tabela` of the constants database
    // and puts the list on the stored row, read again; then the frame closes. On an error
    // nothing is stored, the box titled `tytulBledu` says so, and the frame stays open
    // with what was typed (false).
    bool zapisz(const QString& tabela, const QVariantMap& pola, const QString& tytulBledu) const;

    // "&Usuń": nothing for an empty list; Yes to `pytanie` (titled `tytulPytania`) deletes
    // the current row and puts the list on its first row (`naPierwszy`) or the next one; an
    // error gets its box under `tytulBledu`.
    void usun(const QString& pytanie, const QString& tytulPytania, const QString& tytulBledu, bool naPierwszy) const;

private:
    Lista* lista_ = nullptr;
    QGroupBox* ramka_ = nullptr;
    QList<QWidget*> klawisze_;
    bool zLista_ = true;
    std::function<void(bool)> takze_;
    bool nowy_ = false;
    std::optional<qint64> edytowany_;
    std::optional<sql::Row> wczytany_;
};

// What the register windows built on the kit share: modal, with an edit frame whose
// buttons Klawisze switches; the close box cancels an open frame, then hides the window.
// The window's multi-line boxes (a register's remarks, a disease's norm) take Enter as the
// line break it types: the register gives Enter no other meaning there. Tab and Shift+Tab
// move on from them as from every field.
void WierszeWUwagach(QWidget* okno);

class OknoRejestru : public QDialog {
    Q_OBJECT
public:
    void Klawisze(bool wlacz) { ramka_.Klawisze(wlacz); }

protected:
    explicit OknoRejestru(QWidget* parent);
    // The list opened on the constants database (Lista::otworz); an error gets its box
    // under the window's caption and leaves the list empty.
    void otworzListe(Lista& lista, const QString& tabela, const Filtr& filtr, const QString& kolejnosc);
    RamkaRejestru ramka_;
};

// Runs a menu's opener on its one window (made at its first use): the window's list read
// by `otworz()`, then the window shown modal; an error reading the list gets the box
// titled with the window's caption and nothing shown.
template <class Okno>
void PokazOkno(Okno* okno) {
    try {
        okno->otworz();
    } catch (const Blad&) {
        PokazBlad(okno->windowTitle());
        return;
    }
    okno->exec();
}

// A box of the edit frame and the column it is written to (trimmed).
struct PoleRamki {
    QString kontrolka;
    QString kolumna;
};

// The row's columns shown in the window's boxes of the same pairs (UstawTekstKontrolki), a
// missing value as the empty text.
void PokazPola(const QWidget* okno, const sql::Row& wiersz, const QList<PoleRamki>& pola);
// The address part of a register frame from its row: the postal code (PokazKodPocztowy into
// MEBKodPoczt), locality, street, telephone, e-mail and remarks.
void PokazAdres(const QWidget* okno, const sql::Row& wiersz);

struct OpisSlownika {
    QString tabela;                 // "GATUNEK"
    QString kolumnaNumeru;          // "IDGatunek"
    QString kolejnoscOtwarcia;      // the menu's order: "IDGatunek"; empty: table order
    QString lista, zrodlo, podpisZrodla, ramka;
    QList<KolumnaListy> kolumny;
    QList<PoleRamki> pola;          // in the order they are written
    QString kolumnaNazwy;           // the name tested when adding
    QString poleNazwy;              // its box ("TextNazwa")
    QString fokus;                  // the box that takes the focus when the frame opens
    QString tytulNowy, tytulKorekta;
    QString pytanieUsun;            // followed by the trimmed name
};

// Klawisze: the four buttons, the data source and the list.
class OknoSlownika : public OknoRejestru {
    Q_OBJECT
public:
    // The record set the menu gives the window (its opening order).
    void otworz();
    Lista& lista() { return *lista_; }

protected:
    explicit OknoSlownika(QWidget* parent);
    // Called by the window's constructor once its layout is set up.
    void przygotuj(OpisSlownika opis);

private:
    void dodaj();
    void popraw();
    void zapisz();
    void usun();
    QWidget* pole(const QString& nazwa) const;

    OpisSlownika opis_;
    Lista* lista_ = nullptr;
    QLineEdit* numer_ = nullptr;
};

struct OpisSlownikaGatunku {
    QString tabela;                 // "PLEC"
    QString kolejnosc;              // the entries' order: "NazPlec"
    QString lista, zrodlo;          // the entries' grid and data source
    QList<KolumnaListy> kolumny;    // of the entries' grid
    QList<PoleRamki> pola;          // written in this order (trimmed)
    QString kolumnaNazwy;           // shown in the delete question
    bool sprawdzajNazwe = false;    // a new name must not exist for any species
    QString tytulNowy, tytulKorekta;
    QString pytanieUsun;
    // The species stored with the entry: the one current when "Z&apisz" is pressed
    // (true), or the one current when the frame was opened (false).
    bool gatunekPrzyZapisie = false;
};

// Klawisze: the four buttons only.
class OknoSlownikaGatunku : public OknoRejestru {
    Q_OBJECT
public:
    // The species list the menu gives the window ("SELECT * FROM GATUNEK ORDER BY
    // IDGatunek" on BazaStale); the entries follow its current species.
    void otworz();
    Lista& gatunki() { return *gatunki_; }
    Lista& wpisy() { return *wpisy_; }

protected:
    explicit OknoSlownikaGatunku(QWidget* parent);
    void przygotuj(OpisSlownikaGatunku opis);

private:
    void zaGatunkiem();
    void dodaj();
    void popraw();
    void zapisz();
    void usun();
    QWidget* pole(const QString& nazwa) const;

    OpisSlownikaGatunku opis_;
    Lista* gatunki_ = nullptr;
    Lista* wpisy_ = nullptr;
    std::optional<qint64> gatunekRamki_;  // IDGatunek when the frame was opened
};

}  // namespace tavrel::slowniki
