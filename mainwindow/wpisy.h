// The programme entries of the main window: the buttons and the items of "Operacje dnia"
// that open a programme's working window. Every entry runs the same sequence, given once
// here by a table of entries: the operator's right to the module, the institution data
// (district code and laboratory address, else the notice and the institution window), the
// programme's chain that opens or creates the period database as BazaProgramu, the child's
// set-up (labels copied, data sources bound) and its modal show by its registered opener.
#pragma once
#include "db/maszyneria.h"
#include "mainwindow/otwieranie.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::glowne {

// The wording of the institution notice, before "Uzupełnij dane użytkownika!".
enum class Brzmienie { Brak, G, W };
QString TekstBrzmienia(Brzmienie b);

// How the child's data sources are bound on BazaProgramu.
enum class Wiazanie {
    Brak,
    S,  // serology: batches, the newest batch's herd seats, grid caption, recovery notice
    B,  // batches; an empty herd-seat list when the period has no batch
    L,  // batches alone
    P,  // register samples
};

struct WpisProgramu {
    QString nazwa;         // the handler: the button's objectName, else the menu item's
    QStringList obiekty;   // every button and menu item that runs it
    QString prawo;         // rights column of OPERATORZY; empty: no right asked
    QString modul;         // module words of the refusal, with their leading blank
    Brzmienie brzmienie = Brzmienie::Brak;  // Brak: no institution check
    // The chain: the period database made current as BazaProgramu; it may write the
    // register's texts first. False: it has said why and the entry ends without a window.
    std::function<bool(const db::Okres&, UstawieniaOkna&)> baza;
    QString okno;
    QStringList kopiowane;  // "LabData", "LabelKodPiw" copied; "LabiNFO" emptied
    Wiazanie wiazanie = Wiazanie::Brak;
    QString naglowek;       // Label9 as the chain writes it ("" none)
};

// The entries of the main window, in the order of its buttons.
const QList<WpisProgramu>& WpisyProgramow();
// The entry run by a button or menu item; nullptr when it runs none.
const WpisProgramu* WpisObiektu(const QString& obiekt);

// The institution check of step 2: true when LabelKodPiw and LabelMailLab are both filled;
// otherwise the notice of the wording and the institution window, and false.
bool SprDaneInstytucji(Brzmienie b);

// The record sets of a binding pattern, read from BazaProgramu, added to the settings
// (raises Blad when the database cannot be read).
void Wiaz(Wiazanie w, UstawieniaOkna& u);

// Runs one entry: rights, institution data, chain, set-up, show. Nothing is opened or
// created before the chain; a chain that fails leaves the window unopened; an error while
// the window is set up is shown under the module's title and the program goes on.
void UruchomWpis(const WpisProgramu& w);

// The institution window, opened with no set-up (the "&Użytkownik" button, the menu item,
// a double click on the district code, and the entries whose data are missing).
void PokazUzytkownika();

}  // namespace tavrel::glowne
