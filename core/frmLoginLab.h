// The login window: makes the program's short date format "dd.MM.yyyy" (remembering the
// one it found, for the main window's "Koniec") and identifies the operator in OPERATORZY
// by login and password, with a limited number of wrong tries. After a successful login
// the window is hidden, not destroyed: it stays for the whole run, and the operator's
// login, number, kind and surname it holds are mirrored in g() (OperatorLogin,
// OperatorNumer, OperatorRodzaj, NazwiskoOperatora), with the identity of his row
// (OperatorWiersz).
#pragma once
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class frmLoginLab;
}

class frmLoginLab : public QDialog {
    Q_OBJECT
public:
    explicit frmLoginLab(QWidget* parent = nullptr);
    ~frmLoginLab() override;

    // The window of the run: created on first use, kept (hidden) until zwolnij().
    static frmLoginLab* instance();
    static void zwolnij();

    // The main window's start-up: writes the asking window's name into TextProg, prepares
    // the window (laduj) and shows it modally. True when an operator logged in (then
    // g().Zalogowany is true). When it answers false, anulowano() tells whether the
    // program is to end with no message ("&Anuluj", or a date format that cannot be set)
    // or after the main window's "no rights" alarm (too many tries, the close box).
    bool zaloguj(const QString& program = QStringLiteral("aMain"));
    bool anulowano() const { return anulowany; }

    // The window's loading: the date format, then an empty login with no tries yet. False
    // (after the "FORMAT DATY" box, with anulowano() true) when the format cannot be made
    // "dd.MM.yyyy".
    bool laduj();

    // The short date format found before the login changed it (LabDataOld), for the
    // main window's "Koniec".
    QString formatDatyPrzedLogowaniem() const;

    // How the login reads the program's short date format and makes it the program's own
    // (platform/dateformat.h unless a test puts a system that refuses the change in its place).
    struct DostepFormatu {
        std::function<QString()> podaj;
        std::function<void()> ustawWlasny;
    };
    static DostepFormatu& formatDaty();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void loginWszedl();
    void loginWyszedl();
    void cmdTmp();
    void ok();
    void anuluj();
    void alarm(const QString& tekst);

    std::unique_ptr<Ui::frmLoginLab> ui;
    int proby = 0;  // wrong logins and wrong passwords together
    bool anulowany = false;
};
