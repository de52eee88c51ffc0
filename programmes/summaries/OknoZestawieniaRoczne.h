// What the summaries windows over yearly files share (the wild-boar register, the rabies
// batches): the period boxes with their date pickers, the active district shown and fixed,
// the waiting frame, and the two buttons around the window's own builder: "&Drukuj" checks
// the period and prints what the window prepares, "-> .xls" checks the period, gathers the
// rows into the work table and saves the window's sheet (wymiana::ZapiszArkusz). The main
// window's entry fills the period and shows the window modally; "&Anuluj" only hides it.
#pragma once
#include "core/exchange/arkusz.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/report/report.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tavrel::zestawienia {

class OknoZestawieniaRoczne : public QDialog {
    Q_OBJECT
public:
    // Where a printout goes once built: the print preview, or what a test sets.
    using Drukarka = std::function<void(const report::Report&)>;
    static void UstawDrukarke(Drukarka d);
    // What the entry tells the window before it shows it: whether this opening sets its
    // district up at its first activation, or leaves it as it was.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }

protected:
    struct Kontrolki {
        QLineEdit *MebOd, *MebDo;
        QPushButton *ComDatOd, *ComDatDo, *ComDrukuj, *ComAnuluj, *ComToPlik;
        QComboBox* ComboPIW;
        QLabel* LabIDPIW;
        QWidget* FrameCzekaj;
        QGroupBox* Frame1;  // the period frame (the picker is placed below its box)
    };
    explicit OknoZestawieniaRoczne(QWidget* rodzic);
    // Connects the shared controls; called once by the window after setupUi.
    void polacz(const Kontrolki& k);

    // The print of the period (both days valid, the start not after the end): its work
    // tables filled and its title and template, or nothing when the window has said why
    // there is nothing to print. A Blad ends the print with the window's error box.
    virtual std::optional<report::Report> przygotujDruk(const QDate& od, const QDate& do_) = 0;
    // The sheet of the period: the work table emptied and refilled; nothing when no file
    // is to be written (the window has said why, or it writes none for its choice).
    virtual std::optional<wymiana::Arkusz> przygotujArkusz(const QDate& od, const QDate& do_) = 0;

    // Runs a builder; its error is shown under "Powiadom programistę!". False when it failed.
    static bool buduj(const std::function<void()>& krok);
    // The active district's code.
    static QString kodAktywny();

    Kontrolki k{};

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ustawPowiat();
    void pierwszaAktywacja();
    UstawienieOtwarcia ustawienie_;
    void data(bool od);
    // The period of the boxes (Blad 13 when one holds no date); nothing, after the warning
    // under "Data", when it starts after it ends.
    std::optional<std::pair<QDate, QDate>> okres(const QString& odmowa) const;
    void drukuj();
    void doPliku();
};

}  // namespace tavrel::zestawienia
