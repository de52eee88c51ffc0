// What the summary windows of the serology and tuberculosis modules share around their
// own filters: the period fields and their date pickers, the district and its town, the
// history's year lists, the refresh of the locality list, the waiting frame, and the
// print button that checks the period, builds the job and runs the chosen option through
// the dispatcher (a second press while a report is being built is ignored).
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/summaries/dyspozytor.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrel::zestawienia {

class OknoZestawienia : public QDialog {
    Q_OBJECT
public:
    // Where a report goes once it is built: the print preview, or what a test sets.
    using Drukarka = std::function<void(const report::Report&)>;
    static void UstawDrukarke(Drukarka d);

    // The report print of the last "&Drukuj" (for the windows' tests): the option's
    // outcome; empty before the first.
    const Wynik& ostatni() const { return wynik; }
    // What the entry tells the window before it shows it: whether this opening sets it up
    // at its first activation (the district, the filters and the year lists), or leaves it
    // as it was.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

protected:
    struct Kontrolki {
        QLineEdit *MebOd, *MebDo, *TextKodPIW, *TextNrGospod;
        QPushButton *ComDatOd, *ComDatDo, *ComUzMiejscowosc, *ComDrukuj, *ComAnuluj;
        QComboBox *ComboGatunek, *ComboMiejscowosc, *ComboPIW, *ComboRokAllOd, *ComboRokAllDo;
        QLabel *LabIDPIW, *LabelNazPowiat;
        QFrame* FrameCzekaj;
        QGroupBox* Frame1;
    };
    OknoZestawienia(QWidget* rodzic, QString prefiks);
    // Connects the shared controls; called once by the window after setupUi.
    void polacz(const Kontrolki& k);

    // The window's filters as the dispatcher reads them.
    virtual Filtry filtry() const = 0;
    virtual QString opcja() const = 0;
    virtual const QList<Opcja>& opcje() const = 0;
    // The conditions of the window's filters (the pig windows build theirs otherwise).
    virtual Warunki warunki() const { return ZbudujWarunki(filtry()); }
    // Whether the period must lie in the working year (the pig summaries).
    virtual bool rokRoboczy() const { return false; }
    // Fills the job with the window's own fields (the test); false stops the print.
    virtual bool przedDrukiem(Zadanie& z) { return true; }
    virtual void poOdmowie(PowodOdmowy o) {}

    // The active district code and the working date of the main window.
    static QString kodAktywny();
    static QDate dataRobocza();
    // The district label and the town of its office, from the active district.
    void ustawPowiat();
    // The year lists from the working year down to 2008, both showing the working year.
    void wypelnijLata();
    // Loads the species list ("wszystkie" first).
    void wypelnijGatunki();

    Kontrolki k{};
    UstawienieOtwarcia ustawienie_;

private:
    void data(QLineEdit* pole, QPushButton* przycisk);
    void odswiezMiejscowosci();
    void drukuj();
    // The waiting line hidden and the window given back the size it had before it showed.
    void koniecCzekania(QSize rozmiar);
    QString prefiks;
    bool budowa = false;
    Wynik wynik;
};

}  // namespace tavrel::zestawienia
