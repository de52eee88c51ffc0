// The main window: the program's first and last window. Loading it runs the start-up
// (installation, configuration, login, the institution record, the working date, the
// status bar and the fix-ups of the sex dictionary); closing it closes the databases and
// ends the program.
#pragma once
#include <QDate>
#include <QMainWindow>
#include <QString>
#include <memory>

class QLabel;
namespace Ui {
class aMain;
}

namespace tavrel {

// "Wersja " followed by the program's version.
QString TekstWersji();

// The district code start-up takes from KodPIW1: one to three characters are no code.
QString KodPowiatuStartu(const QString& kodPIW1);
// The protocol type after start-up's conversion of older values: "T" becomes "3" in the
// voivodeships "02" and "24" and "2" elsewhere; empty and "N" become "1"; others stay.
QString DrukSzerokiStartu(const QString& wartosc, const QString& kodPowiatu);

// Closes the constants, current-programme and working databases (the bills and herd
// databases stay open until the process ends).
void ZamknijBazy();

}  // namespace tavrel

class aMain : public QMainWindow {
    Q_OBJECT
public:
    explicit aMain(QWidget* parent = nullptr);
    ~aMain() override;

    // The start-up, run before the window is first shown. Raises KoniecProgramu when the
    // program must end (a refused data drive, no login, an outdated constants database).
    // Any other failure is reported under "ŁADOWANIE PROGRAMU" and the loading stops
    // there, the window staying with what was loaded so far.
    void Laduj();

    // The working date: LabelData, and the month name with it.
    void UstawDateRobocza(const QDate& data);

    // The waiting frame of long operations.
    void PokazCzekaj(const QString& operacja);
    void UkryjCzekaj();

    // One fix-up of the sex dictionary: with an empty mode adds the name for the species
    // when no row has that name; with the mode "Wałah" renames the first "Wałah" to
    // "Wałach"; with the mode "Świnia" deletes the first "Świnia".
    static void SprPlec(const QString& nazwa, const QString& idGatunek, const QString& tryb);

    QLabel* panel(int nr) const;  // the status bar's panels 1 to 3

Q_SIGNALS:
    // The window has been unloaded: the program ends.
    void zamknieto();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ladujKroki();
    void wczytajPodatnika();
    void LabelData_Change();
    void ComEnd_Click();
    void Men1Exit_Click();
    void OAutorze_Click();
    void Operatorzy_Click();

    std::unique_ptr<Ui::aMain> ui;
    QLabel* panele[3];
};
