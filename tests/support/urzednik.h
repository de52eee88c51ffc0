// The clerk's walk: a test that uses the program as a clerk of the inspectorate does, on a
// fresh installation made by the program's own first start. Nothing is put in place for
// it: the first administrator is made and logged in through the start-up's windows, the
// institution record is typed into the institution window opened from the main window's
// button, and every window is reached by clicks at the visible centre of the buttons and
// menu entries that lead to it. A click lands on whatever lies on top there, so a control
// under another one, or a window no entry opens, fails the walk by name.
//
// The windows the program shows modally run inside the click that opens them: a walk
// says which window it expects and what the clerk does in it (WOknie), and the support
// drives it while it is up. A window that comes up unexpected fails the walk and is
// closed, so that a fault never hangs the run.
#pragma once
#include "platform/desktop/okna/desktop.h"
#include "support/fixture.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QTimer;
class QWidget;
class aMain;

namespace tavrel::test {

// A click where the clerk sees `kontrolka`: at the centre of its part not clipped by its
// parents, on the widget lying on top there. False (and the test failed, naming what lies
// there) when that is not the control or a child of it, when the control is not visible
// or not enabled, or when another modal window stands over its window. Nothing is clicked
// once the test has failed, so a walk that went wrong does not open windows no one drives.
bool KlikNaSrodku(QWidget* kontrolka);
// The control `nazwa` of the window (any type), clicked as above; fails when it is missing.
bool KlikNaSrodku(QWidget* okno, const char* nazwa);
// A menu entry chosen by its visible texts (without the "&" marks), from the menu bar of
// the main window `okno` down: each title and entry clicked at its centre on screen, as
// the clerk opens the menu and picks the entry. An entry whose text repeats in its menu is
// named with its place among them: "Moduł rozliczeniowy#2".
bool WybierzZMenu(QWidget* okno, const QStringList& sciezka);

// Typing into a box as the clerk does: the box clicked at its centre (so that it takes
// the focus), what it holds selected and replaced by the text.
bool Wpisz(QWidget* okno, const char* nazwa, const QString& tekst);
// A list's entry chosen by its visible text (the list clicked, the entry picked): false
// when the list has no such entry.
bool Wybierz(QWidget* okno, const char* nazwa, const QString& tekst);

// A day picked in the calendar of the window `okno` as the clerk picks it: a click at the
// centre of the day's cell in the month the calendar shows (the day of that month, not
// the greyed one of a neighbouring month). False (the test failed) when the window has no
// calendar or the month shown lacks the day.
bool WybierzDzien(QWidget* okno, const QDate& dzien);

// Runs `otworz` (the click that opens a modal window) and, while the window whose
// objectName or class name is `okno` is up, `krok` in it: what the clerk does there. The
// window is closed after the step when the step left it open. False (the test failed,
// naming what happened) when the click opened no such window. Inside a step further
// windows are reached the same way.
bool WOknie(const QString& okno, const std::function<void()>& otworz, const std::function<void(QWidget*)>& krok);

// The same for a window shown modally without a loop of its own (the click returns with
// it up): `otworz` run, and the window whose objectName or class name is `okno`, then
// the active modal one, returned active for the walk to drive and close by its own
// buttons. Null (the test failed) when no such window came up.
QWidget* Otwarte(const QString& okno, const std::function<void()>& otworz);

// The end of a run of the program: its session's record closed, the windows that live for
// the run released and forgotten, the user's date format restored.
void ZwolnijOknaPrzebiegu();

// A printout written to PDF: its title and file, and its pages' text.
struct Wydruk {
    QString tytul;
    QString plik;
    QString tekst;
};

// The clerk at his workstation: a fresh installation in a temporary home, the program
// started on it, its first administrator made and logged in, and the institution record
// typed in for the district. Message boxes are answered with their default answers (the
// fixture's recorder), file dialogs accept the file or folder the program proposes, and
// every printout goes to a PDF file instead of the preview.
class Urzednik {
public:
    // The district code and the working date (today when not given).
    explicit Urzednik(const QString& powiat = QStringLiteral("1426"));
    ~Urzednik();
    Urzednik(const Urzednik&) = delete;
    Urzednik& operator=(const Urzednik&) = delete;

    // The program started as from its icon: the first start makes the installation and
    // asks for the first administrator ("Kowalski Jan", login "jan"), later starts only
    // for the login. The main window ends up shown at 1280 × 800.
    void uruchom();
    // The institution record typed into the window of the button "&Użytkownik": the
    // institution, the district code, the e-mail addresses of the voivodeship office and of
    // every laboratory, saved.
    void wpiszInstytucje();
    // Both of the above: the state of a clerk on his first day.
    void pierwszyDzien();
    // The main window closed as the clerk closes it, and the program started again on the
    // same installation (the login only).
    void restart();

    aMain& glowne() const { return *okno; }
    // The printouts written since the start, in order.
    const QList<Wydruk>& wydruki() const { return drukowane; }
    // The files under the export folder C:\Tavrel\Eksport\, relative to it.
    QStringList plikiEksportu() const;

    Fixture fx;
    QString powiat;
    desktop::Recorder* pulpit() const;

private:
    void zamknij();
    bool zainstalowany = false;  // the first start has been made
    std::unique_ptr<aMain> okno;
    std::unique_ptr<desktop::Recorder> dialogi;
    std::unique_ptr<QTimer> straznik;
    QList<Wydruk> drukowane;
};

}  // namespace tavrel::test
