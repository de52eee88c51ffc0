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
#pragma once
#include "dictionaries/lista.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tavrel::slowniki {

// A box of the edit frame and the column it is written to (trimmed).
struct PoleRamki {
    QString kontrolka;
    QString kolumna;
};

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

class OknoSlownika : public QDialog {
    Q_OBJECT
public:
    // The record set the menu gives the window (its opening order).
    void otworz();
    Lista& lista() { return *lista_; }
    // Enables or disables the four buttons, the data source and the list.
    void Klawisze(bool wlacz);

public Q_SLOTS:
    void reject() override;

protected:
    explicit OknoSlownika(QWidget* parent);
    // Called by the window's constructor once its layout is set up.
    void przygotuj(OpisSlownika opis);

private:
    void dodaj();
    void popraw();
    void zapisz();
    void anuluj();
    void usun();
    QWidget* pole(const QString& nazwa) const;

    OpisSlownika opis_;
    Lista* lista_ = nullptr;
    QGroupBox* ramka_ = nullptr;
    QLineEdit* numer_ = nullptr;
    QPushButton *dodaj_ = nullptr, *popraw_ = nullptr, *usun_ = nullptr, *zamknij_ = nullptr;
    bool dodawanie_ = false;
    std::optional<qint64> edytowany_;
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

class OknoSlownikaGatunku : public QDialog {
    Q_OBJECT
public:
    // The species list the menu gives the window ("SELECT * FROM GATUNEK ORDER BY
    // IDGatunek" on BazaStale); the entries follow its current species.
    void otworz();
    Lista& gatunki() { return *gatunki_; }
    Lista& wpisy() { return *wpisy_; }
    // Enables or disables the four buttons only.
    void Klawisze(bool wlacz);

public Q_SLOTS:
    void reject() override;

protected:
    explicit OknoSlownikaGatunku(QWidget* parent);
    void przygotuj(OpisSlownikaGatunku opis);

private:
    void zaGatunkiem();
    void dodaj();
    void popraw();
    void zapisz();
    void anuluj();
    void usun();
    QWidget* pole(const QString& nazwa) const;

    OpisSlownikaGatunku opis_;
    Lista* gatunki_ = nullptr;
    Lista* wpisy_ = nullptr;
    QGroupBox* ramka_ = nullptr;
    QPushButton *dodaj_ = nullptr, *popraw_ = nullptr, *usun_ = nullptr, *zamknij_ = nullptr;
    bool dodawanie_ = false;
    std::optional<qint64> edytowany_;
    std::optional<qint64> gatunekRamki_;  // IDGatunek when the frame was opened
};

}  // namespace tavrel::slowniki
