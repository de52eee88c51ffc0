// What the monthly report windows share: the choice of a month of the working year (and
// the active district shown beside it), the month's vaccination file opened into the
// window's database BazaStado or created when missing, the rows an empty month is given,
// the edit frame of one row with a box per count, and closing.
//
// The edit frame keeps the row it was opened on (its file and identity) and "&Zapisz"
// writes into that row, whatever the grids show by then. A month file that can be
// neither found nor created leaves the window without rows: the grids are emptied before
// the month is opened, so another month's rows never stand under the chosen month's
// heading, and the edit buttons find nothing to open.
#pragma once
#include "exports/sprawozdania/sprawozdania.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/sql/database.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tavrel::sprawozdania {

// The single instance of a report window (loaded once, hidden by "&Zamknij").
template <class Okno>
Okno* Instancja(QWidget* rodzic) {
    static QPointer<Okno> o;
    if (!o) o = NoweOkno<Okno>(rodzic);
    return o;
}

class OknoMiesiaca : public QDialog {
    Q_OBJECT
public:
    // Re-reads the chosen month (each window its own rows and grids).
    virtual void OdswiezSprawozdanie() = 0;
    // Enables or disables the window's buttons and lists (not those of the edit frame).
    void Klawisze(bool wlaczone);
    // The month file the grids show ("" when none could be opened).
    QString plikMiesiaca() const { return plik; }
    // What the entry tells the window before it shows it: whether this opening sets it up
    // from the main window's date, district and month at its first activation.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

protected:
    // The controls every report window has.
    struct Kontrolki {
        QComboBox* ComboMc = nullptr;
        QComboBox* ComboPIW = nullptr;
        QLabel* LabIDMc = nullptr;
        QLabel* LabIDPIW = nullptr;
        QLabel* LabData = nullptr;
        QWidget* FrameZ = nullptr;
        QList<QWidget*> klawisze;  // what Klawisze enables and disables, in its order
        QList<wspolne::ZrodloDanych*> zrodla;  // the data sources over the report table
    };
    OknoMiesiaca(const Raport& raport, QWidget* rodzic);
    // Called once the window's form is set up: connects the month choice.
    void ustawKontrolki(const Kontrolki& k);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The window's own part of the first activation, before the month choice runs.
    virtual void przyPierwszejAktywacji() {}
    // The set-up from the main window's date, district and month, only at the first
    // activation after an opening that asked it (a return from a nested window changes
    // nothing).
    void pierwszaAktywacja();

    // Whether rows are to be made for a month (or key) without them (the monitoring asks).
    virtual bool potwierdzWiersze(const QString& klucz) {
        Q_UNUSED(klucz);
        return true;
    }
    // How a failed load is reported (the source emptied already).
    virtual void bladWczytania(const Blad& b);

    void wyborMiesiaca();
    int miesiac() const;
    QString nazwaMiesiaca() const;
    QString kodPowiatu() const;  // the district chosen ("" all)
    // The chosen month's file into BazaStado (created first when missing), an empty table
    // given its rows (`klucz` the key of the rows made, "" the declaration's); the data
    // sources are emptied first and the file is "" until it is open. Nothing when the file
    // could not be had (the chain or the error box has said why).
    std::optional<sql::Database> otworzMiesiac(const QString& klucz = {});

    // The frame of the declaration's counts, one column each in `siatka`: the group
    // captions over their columns (row 0), the numbers (row 1), the captions (row 2) and the
    // boxes (row 3; their objectNames "Text" and the field); the buttons go in row 4.
    void utworzRamke(QGridLayout* siatka);
    // The controls of the form every report window has, by their names.
    template <class Formularz>
    static Kontrolki kontrolkiFormularza(Formularz* ui) {
        Kontrolki k;
        k.ComboMc = ui->ComboMc;
        k.ComboPIW = ui->ComboPIW;
        k.LabIDMc = ui->LabIDMc;
        k.LabIDPIW = ui->LabIDPIW;
        k.LabData = ui->LabData;
        k.FrameZ = ui->FrameZ;
        return k;
    }
    // The grid columns: the given ones, then the declaration's counts that have a heading.
    QList<wspolne::ZrodloDanych::Kolumna> kolumnySiatki(QList<wspolne::ZrodloDanych::Kolumna> przed) const;
    // Empties the counting work tables before a count; a failure is shown under "Powiadom
    // programistę!" and the count goes on.
    void czyscTabeleLiczenia();
    // A carry-over, sum or count: its messages ("INFORMACJA") in order, its boxes, then its
    // error under "Powiadom programistę!".
    void pokazWypelnienie(const Wypelnienie& w);
    // Opens the frame on the current row of `z`: false (frame closed) when there is none.
    bool otworzRamke(wspolne::ZrodloDanych* z);
    // Writes the values into the row the frame was opened on, then re-reads `z` onto that
    // row and closes the frame.
    void zapiszRamke(wspolne::ZrodloDanych* z, const QVariantMap& wartosci);
    // The boxes' texts in the declaration's order.
    QStringList tekstyPol() const;
    // The boxes' objectNames in the same order.
    QStringList nazwyPol() const;
    // The frame's save of its boxes: the first box whose text its reader refuses named by its
    // caption (SprawdzPola, shown by PokazOdmowe), the frame and the typing kept and nothing
    // written; else the values (an empty box Null) written as zapiszRamke writes them.
    void zapiszPola(wspolne::ZrodloDanych* z);

    // A printout: with no row in the first source "Brak danych do wydruku!"; else each
    // source's rows (as the grid holds them, Null left empty) into its work table of the
    // working database, emptied first, and the template over them under the title. An
    // error shows its description under "Powiadom programistę!".
    void drukuj(const QList<QPair<wspolne::ZrodloDanych*, QString>>& kopie, const QString& szablon,
                const QString& tytul);
    void zamknijRamke();
    void zamknij();

    const Raport& raport;
    Kontrolki k;
    QList<QLineEdit*> pola;  // in the declaration's order
    // Sends a file for the voivodeship office: with no row in `z` "Brak pozycji do
    // Eksportu!"; else the Save dialog on the working date's day folder and `nazwa`, the
    // lines written whole (a "|" in a value refuses them, naming it), the question
    // "Plik przygotowany do wysłania!" and the mail to LabelMailDAD. The current folder and
    // the grid's row are put back; errors are shown under "EKSPORT DO PLIKU". `opisy` tells
    // what each line stands for (for the code-page question).
    void wyslijPlik(wspolne::ZrodloDanych* z, const QString& nazwa, const std::function<QList<QStringList>()>& linie,
                    const QString& temat,
                    const std::function<QList<wymiana::OpisLinii>(const QList<QStringList>&)>& opisy = {});

    // The cost tables behind the hidden controls: the settlement file read into them (the
    // district of the file shown afterwards), a district's rows deleted, and the four cost
    // options, which only mark the one chosen.
    void wczytajRozliczenie();
    void usunKoszty();
    void polaczOpcje(const QList<QRadioButton*>& opcje);
    // The district choice as after a click in the district list.
    virtual void wyborPowiatu() { OdswiezSprawozdanie(); }

    QString plik;
    bool zawszeLancuch = false;  // the month's chain runs on an existing file too (its upgrades)

private:
    sql::Database bazaRamki;
    qint64 idRamki = -1;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::sprawozdania
