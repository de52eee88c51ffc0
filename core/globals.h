// Program-wide state: the open databases, the folders, the working date and the operator who
// logged in. What a window needs to know of its opening it is told by the function that opens
// it, never through this state.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <exception>

namespace tavrel {

// Ends the program: thrown where the program must stop (a refused data drive, a failed
// login); main() catches it and quits with the databases closed and its exit status.
struct KoniecProgramu : std::exception {
    explicit KoniecProgramu(int s = 0) : status(s) {}
    const char* what() const noexcept override { return "koniec programu"; }
    int status = 0;
};
// The exit status of a program that ends for want of its database server (it cannot be
// reached, or does not answer), so that a script starting it knows it did not work.
inline constexpr int StatusBrakuSerwera = 2;
[[noreturn]] void ZakonczProgram(int status = 0);

// One Polish letter with its Windows-1250 code and the code of its base letter.
struct PolskiZnak {
    uchar kod;
    uchar kodBazowy;
};

struct Globals {
    sql::Database BazaStale;     // constants database Stale.mdb
    sql::Database BazaRobot;     // working database Robot.mdb (local)
    sql::Database BazaProgramu;  // current programme's period database
    sql::Database BazaRachunek;  // the year's bills database
    sql::Database BazaStado;     // the year's herd register

    QString KatalogProgramu;  // "C:\Tavrel" (Windows form; places::local() maps it)
    QString KatalogRaporty;   // report templates folder, as read from Tavrel.ini
    QDate DataRobocza;
    QString NazwiskoOperatora;
    bool Zalogowany = false;
    QList<PolskiZnak> PolskieZnaki;

    // What the login window carries for the rest of the run (its fields TextLogin,
    // TextOperat, TextOperatRodz, TextNazwisko).
    QString OperatorLogin;
    QString OperatorNumer;
    QString OperatorRodzaj;
    // The identity of the operator's row of OPERATORZY, remembered at the login: what makes
    // a row his own (his surname and number are only values he may edit).
    std::optional<qint64> OperatorWiersz;

    // The main window: other windows read its labels (LabelKodPiw, LabelData, LabMonth,
    // LabelVer, LabelMailLab, LabelMailDAD ...) through EtykietaGlowna.
    QPointer<QWidget> OknoGlowne;
};

// Text of a label (QLabel, or QLineEdit) of the main window found by objectName; empty
// when there is no main window or no such control.
QString EtykietaGlowna(const QString& nazwa);

Globals& g();
// Clears everything (tests; a new run).
void resetGlobals();

}  // namespace tavrel
