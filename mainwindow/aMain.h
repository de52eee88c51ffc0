// The main window: the program's first and last window. Loading it runs the start-up
// (installation, configuration, login, the upgrade of the constants database, the
// institution record with the district code and its regional rules, the working date with
// the month's databases, the hint lists, the status bar, the herd register, the fix-ups of
// the sex dictionary, the monthly compaction and the options); its buttons and menus open
// the programme windows, summaries, plans, bills, dictionaries and settings; closing it
// closes the databases and ends the program.
//
// Its labels are the program's shared state: the active district code (LabelKodPiw), the
// working date (LabelData), the month (LabMonth) and the institution's addresses
// (LabelMailLab, LabelMailDAD). Setting the code runs the regional rules; setting the date
// opens the month's databases.
#pragma once
#include "platform/errors.h"

#include <QDate>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QTimer;
class FormOpcje;
class FormUzytkownik;
namespace Ui {
class aMain;
}

namespace tavrel {

class SingleInstance;

// "Wersja " followed by the program's version.
QString TekstWersji();

// The district code start-up takes from KodPIW1: anything but four digits is no code (the
// code names the district's files and folders), and the program goes on as for an empty one.
QString KodPowiatuStartu(const QString& kodPIW1);
// The protocol type after start-up's conversion of older values: "T" becomes "3" in the
// voivodeships "02" and "24" and "2" elsewhere; empty and "N" become "1"; others stay.
QString DrukSzerokiStartu(const QString& wartosc, const QString& kodPowiatu);

// Closes the constants, current-programme and working databases (the bills and herd
// databases stay open until the process ends) and ends the session's record.
void ZamknijBazy();

// The single-copy check: true when another copy is running and has been asked to come to
// the front (this copy ends); false when this is the only copy, or when the running copy
// cannot be reached, in which case this one starts as a second copy.
bool ActivatePrevInstance(SingleInstance& kopia);

// The windows that live for the program's run released, the session's record ended and
// the user's date format restored, as the end of the program leaves them (the tests and the
// timing programs run several starts in one process).
void ZwolnijOknaProgramu();

// The last step of every way out of the program (the main window closed, a start-up
// refused, a second copy turned away): every database of the program-wide state closed
// (the bills and herd databases too), the windows released and the state cleared, while
// the application object still stands. The database drivers go with that object, so a
// connection left to the process's exit handlers would be closed after them.
void ZwolnijStanProgramu();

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
    // The start-up's part up to the login (installation checks, parameters, the login
    // itself), with Laduj's handling of its failures. The program's entry runs it before
    // it makes the main window, so that the login window comes up without waiting for
    // the main window to be built; the next Laduj then goes on after the login. False when
    // the part stopped on a failure it reported (the window then loads nothing more).
    static bool Zaloguj();
    // Called by the start-up right after a successful login, before the databases of the
    // district are opened: the program shows its window there, so that the boxes those
    // openings may show (a new month's file, the year's herd register) stand over it.
    std::function<void()> PoZalogowaniu;

    // The working date: LabelData takes the date; when its text changes, the month's name
    // and the month's databases follow.
    void UstawDateRobocza(const QDate& data);
    void UstawLabelData(const QString& tekst);
    // The double click on the date or the month: the date picker.
    void ZmienDate();

    // The active district code: when the text changes, the regional rules are applied.
    void UstawKodPowiatu(const QString& kod);
    void UstawMaile(const QString& mailDAD, const QString& mailLab);
    // A workstation with no district (started before one was saved, at another workstation
    // perhaps) takes the one the institution record holds now, with its addresses, as its
    // start would have: every entry of this window runs it first, so the next window after
    // the save is the district's without a restart. A district set here stays.
    void PowiatZapisany();
    // After the institution window has made another district active: its month database
    // (serology, or the ASF farm month in the voivodeships "28", "20" and "06") and its
    // herd register for the working date.
    void OtworzBazyPowiatu();

    // The waiting frame of long operations.
    void PokazCzekaj(const QString& operacja);
    void UkryjCzekaj();

    // The arrangement: the layouts place the buttons and labels; the waiting and export
    // frames are centred on the window.
    void Command5_Click();
    // Hide the ASF sub-buttons (when "ASF DZIKI" shows) and the AIV sub-buttons.
    void UkryjPrzyciskiASF();
    void UkryjPrzyciskiAIV();

    // The hidden buttons' operations, called by other windows by name.
    void ComTworzBazy_Click();
    void ComTworzBazeStado_Click();
    void ComTworzBazeStadoM_Click();
    void ComRachunek_Click();
    void ComTworzBazyASF14_2019_Click();

    // "Aktualizacja struktury baz danych": every existing database of the working year of
    // the district through its chain, month by month.
    void menStrukturaBaz_Click();

    // One fix-up of the sex dictionary (see db::PoprawPlec).
    static void SprPlec(const QString& nazwa, const QString& idGatunek, const QString& tryb);

    QLabel* panel(int nr) const;  // the status bar's panels 1 to 3

Q_SIGNALS:
    // The window has been unloaded: the program ends.
    void zamknieto();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void polacz();
    static void krokiLogowania(QWidget* rodzic);
    void ladujKroki();
    // Laduj's handling of a failure of the start-up (see there).
    static void bladLadowania(const tavrel::Blad& b, const QString& wersja);
    void wczytajPodatnika();
    // The institution and options windows, their answers wired to this window while it is
    // the program's main window: what the institution window saved sets its labels and
    // opens another district's databases, the options window's shading switched off lays
    // it out again.
    FormUzytkownik* oknoUzytkownika();
    FormOpcje* oknoOpcji();
    void poZapisieUzytkownika(const QString& kodPowiatu, const QString& mailDAD, const QString& mailLab);
    void poZmianiePowiatu();
    void poWylaczeniuCieniowania();
    void LabelData_Change();
    void LabelKodPiw_Change();
    void ComEnd_Click();
    void Men1Exit_Click();
    void OAutorze_Click();
    void ComASF_Click();
    void ComAIV_Click();
    void ComAsf(const std::function<void()>& wejscie);

    std::unique_ptr<Ui::aMain> ui;
    QLabel* panele[3];
    QTimer* pulsSesji;
};
