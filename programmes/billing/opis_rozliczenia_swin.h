// What makes one pig programme's settlement, bill editor and saved bills its own (Aujeszky,
// ASF): the kit windows OknoRozliczeniaSwin, OknoEdytoraSwin and OknoRachunkowSwin and the
// drafts of rachunek_swin and ramka_swin are the same for every such programme and read
// their names, texts, tables and templates from this declaration.
#pragma once
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/billing/zapis_rachunku.h"
#include "programmes/common/zrodlo_danych.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::rozliczenia {

class OknoRozliczeniaSwin;
class OknoEdytoraSwin;
class OknoRachunkowZapisanych;

struct OpisRozliczeniaSwin {
    QString program;         // "Aujeszky", "ASF": titles, captions, headers, the file's name
    QString symbol;          // "ChA", "ASF": the count lines, the editor's fixed text, the
                             // first header line of the per-vet summary
    QString symbolRamki;     // "chA", "ASF": the task symbol of the in-window bill
    bool nrBadania = false;  // the settlement list shows the examination number column
    bool maksymalnie = false;  // the settlement list opens maximised
    QString tabela;          // the year's bills table ("RachunekAuj", "RachunekASF")
    QString oknoRozliczenia; // the objectNames of the three windows
    QString oknoEdytora;
    QString oknoRachunkow;
    QString kodPlanu;             // the caller code of the editor's herd-seat pick
    QString szablonRachunku;      // the template of one saved bill
    QString naglowekRachunkow;    // the heading of the saved bills window
    // The saved bills grid's columns; one without a caption takes its field's heading.
    QList<wspolne::ZrodloDanych::Kolumna> kolumnyRachunkow;
    const OpisPlikuRachunkow* plik = nullptr;  // the month's bill file
    // The programme's three windows (one instance each for the whole run); the saved bills
    // as the editor hands them a bill saved.
    OknoRozliczeniaSwin* (*rozliczenie)() = nullptr;
    OknoEdytoraSwin* (*edytor)() = nullptr;
    OknoRachunkowZapisanych* (*rachunki)() = nullptr;

    // Where a programme's windows leave out or add to the pig programmes' ones (bluetongue):
    bool rachunekWOknie = true;  // "&Rachunek" and its in-window bill; false: the button is hidden
    bool stadoPuste = true;      // the empty-herd draft among the new-bill buttons
    // The locality draft only in the district "0611", the travel draft in every district
    // (false: travel only in "0611", the locality draft everywhere).
    bool miejscowoscTylko0611 = false;
    int linieLekow = 6;          // consumable lines of the editor (the others hidden, never saved)
    QStringList gatunki;         // the editor's species list (ComboGatunek); empty: no species
    // The save's refusal of the species, after the other box checks.
    std::optional<Odmowa> (*sprawdzGatunek)(const QString&) = nullptr;
    // The bills table's columns the save writes; empty: KolumnyZapisuSwin().
    QList<KolumnaZapisu> kolumnyZapisu;

    QString duze() const { return program.toUpper(); }
};

// A declaration begun with what a programme's names follow from its stem ("Asf"): the
// windows "FormModLicz<stem>" (settlement), "…L123" (bill editor) and "…Faktura" (saved
// bills), each the one instance of its class; the editor's plan code "<stem>Rachunek" and
// the bill template "RachunekL1L2L3<stem>".
template <class Rozliczenie, class Edytor, class Rachunki>
OpisRozliczeniaSwin OpisOkienSwin(const QString& rdzen) {
    OpisRozliczeniaSwin d;
    d.oknoRozliczenia = QStringLiteral("FormModLicz") + rdzen;
    d.oknoEdytora = d.oknoRozliczenia + QStringLiteral("L123");
    d.oknoRachunkow = d.oknoRozliczenia + QStringLiteral("Faktura");
    d.kodPlanu = rdzen + QStringLiteral("Rachunek");
    d.szablonRachunku = QStringLiteral("RachunekL1L2L3") + rdzen;
    d.rozliczenie = []() -> OknoRozliczeniaSwin* { return Rozliczenie::instancja(); };
    d.edytor = []() -> OknoEdytoraSwin* { return Edytor::instancja(); };
    d.rachunki = []() -> OknoRachunkowZapisanych* { return Rachunki::instancja(); };
    return d;
}

}  // namespace tavrel::rozliczenia
