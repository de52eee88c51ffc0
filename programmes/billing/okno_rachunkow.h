// The saved-bills window of a billing programme: the year's bills of its table, highest
// number first, in a grid; reopening the current bill in the programme's bill editor,
// deleting it, printing it or the month's bills per vet, and the month's bill file mailed
// to the district office (its button ComRachunek or ComWyslij; a ComWczytaj of the
// programme's own is enabled with the others). A programme's window derives from it, lays
// out its controls (the same objectNames in every programme), describes what differs
// (OpisRachunkowZapisanych) and loads a bill into its editor. One instance per programme, hidden when closed.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/otwarcie_edytora.h"
#include "programmes/billing/rachunki_zapisane.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tavrel::rozliczenia {

class ModelRachunku;
class OknoEdytoraRachunku;

// The grid's columns from (field, caption) pairs: a column without a caption of its own
// takes its field's declared heading.
QList<wspolne::ZrodloDanych::Kolumna> KolumnyRachunkow(std::initializer_list<std::pair<const char*, const char*>> k);

struct OpisRachunkowZapisanych {
    QString tabela;                                  // the bills table of the year's database
    QList<wspolne::ZrodloDanych::Kolumna> kolumny;   // the grid's columns
    QString szablonRachunku;                         // the template of one bill
    std::function<QVariantMap(const sql::Row&)> wierszWydruku;
    QString szablonZestawienia;                      // the month's bills per vet
    QString tytulZestawienia;                        // its title before the month's name
    QString naglowekZestawienia;                     // its first header line (none written when empty)
    std::function<QVariantMap(const sql::Row&)> wierszZestawienia;
    const OpisPlikuRachunkow* plik = nullptr;        // the month's bill file
    QString program;                                 // the programme's part of the file name
    QString tematPoczty = QStringLiteral("Rachunki");  // the mail's subject before the date
    // How the bill window labels a column of the file; when set, a value holding "|" refuses
    // the file, naming the bill and that label.
    std::function<QString(const QString&)> etykietaPola = {};
};

// A bill editor as the saved bills open it: the window, its bill model, how the editor is
// told it opens on a saved bill and, for an editor that compares its save with the row it
// loaded, where that row's id goes.
struct EdytorRachunku {
    QDialog* okno;
    ModelRachunku* model;
    std::function<void(OtwarcieEdytora)> otwarcie;
    std::function<void(std::optional<qint64> wiersz)> ustawWiersz = {};
};

class OknoRachunkowZapisanych : public QDialog {
    Q_OBJECT
public:
    wspolne::ZrodloDanych* dane() const { return dane_; }
    // Binds the list to every bill of the open bills database, highest number first.
    void powiaz();
    // Makes the bill of that number current (the list as bound).
    void ustawBiezacy(int numer);

    // "&Edytuj": the current bill into the editor, shown modally.
    virtual void ComEdytuj_Click() = 0;
    // After the editor saved bill `numer` with "Edytuj następny rachunek po zapisaniu": the
    // next lower bill opens in the editor; past the last one the saved bill is current again.
    void edytujNastepny(int numer);
    void Klawisze(bool wlaczone, bool etykieta = false);
    // Prints the current bill (the number is not used): to the printer, or in the preview.
    void Drukuj(int rachNr, bool naDrukarke);

protected:
    OknoRachunkowZapisanych(OpisRachunkowZapisanych opis, QWidget* rodzic);
    // Once the derived window has laid out its controls: the grid and the buttons bound.
    void przygotuj();
    // The error box of the billing operations: the text, then the number and the
    // description with no separator, under "EKSPORT DO PLIKU".
    static void bladOperacji(const QString& tekst);
    // "&Edytuj" of every billing: the current saved bill (if any) opened in its programme's
    // editor, which `edytor` gives (made the first time): the bill's number (TextRachNr)
    // locked, the bill loaded into the editor's model by `wczytaj` with the window's buttons
    // off, the editor told the bill's row, and the editor opened on the saved bill, modally.
    // A load that failed says so and opens nothing.
    void edytujBiezacy(const std::function<EdytorRachunku()>& edytor,
                       const std::function<void(ModelRachunku&, const sql::Row&)>& wczytaj);

private:
    void usun();
    void przelaczDruk();
    void zestawienie();
    void wyslij();
    void zamknij();
    QWidget* kontrolka(const char* nazwa) const;

    OpisRachunkowZapisanych opis_;
    wspolne::ZrodloDanych* dane_ = nullptr;
};

}  // namespace tavrel::rozliczenia
