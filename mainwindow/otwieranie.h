// The windows the main window opens from code, found by their names. A window of a later
// module is reached through what it registers here (ZarejestrujOkna in rejestr_okien.cpp):
// how to get its single instance, and how to open it with what the opener hands over.
// Until a window has registered its opener, opening it says plainly that it is not
// available yet, after the opener has done its checks and prepared the databases.
//
// What an opener hands over follows the window-opening protocol: the current database is
// in place first; then the texts written into the child's controls (in the order given),
// the record sets its data sources are bound to, whether the opening asks the window's
// set-up at its first activation, and the modal show.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QWidget;

namespace tavrel::glowne {

// The database a data source's record set is opened on.
enum class Baza { Programu, Stale, Stado, Rachunek };

// One data source of the child bound to a record set of the opener's choosing.
struct Zrodlo {
    QString nazwa;       // the data source's name in the child (DataPartia, DataDane ...)
    Baza baza = Baza::Programu;
    QString sql;
    QVariantList parametry;
    bool operator==(const Zrodlo&) const = default;
};

struct UstawieniaOkna {
    QString okno;  // the window's name (FormPartia, FormZestawienieSer ...)
    // Control objectName and what goes into it, in the order written: a label's or a
    // field's text, a combo box's text, a window's caption ("windowTitle"), a grid's
    // caption under the grid's name; a check box or option button "1" ticked/selected and
    // "0" cleared; a button "hide" hidden.
    QList<QPair<QString, QString>> pola;
    QList<Zrodlo> zrodla;
    bool inicjuj = false;  // the window's set-up at its first activation asked for

    QString pole(const QString& nazwa) const;  // the last text given for a control ("" none)
    bool ma(const QString& nazwa) const;
    void ustaw(const QString& nazwa, const QString& tekst) { pola.append({nazwa, tekst}); }
};

using Pokaz = std::function<void(const UstawieniaOkna&)>;
using Instancja = std::function<QWidget*()>;

// Registers a window: `pokaz` opens it modally with the settings (and returns when it is
// closed or hidden); `instancja`, when given, returns its single instance, loaded now when
// it is not (the hint lists and the regional profile write into loaded windows).
void UstawOkno(const QString& nazwa, Pokaz pokaz, Instancja instancja = {});
// Forgets every registration (tests).
void WyczyscOkna();
bool OknoDostepne(const QString& nazwa);
// The names of the windows registered, in alphabetical order.
QStringList ZarejestrowaneOkna();

// Opens the window by its registered opener, which hands it the settings. Unregistered: an
// information box says that the window is not available yet.
void OtworzOkno(const UstawieniaOkna& u);
// The single instance of a registered window; nullptr when it has none registered.
QWidget* InstancjaOkna(const QString& nazwa);

// Writes the texts of the settings into the child's controls by their objectNames (see
// UstawieniaOkna::pola); a control the window lacks is passed over. For openers.
void WpiszPola(QWidget* okno, const UstawieniaOkna& u);

// The information box of a window that is not available yet.
void OknoNiedostepne(const QString& nazwa);

// Operations of later modules that the main window's menu items and buttons run (the
// archiving, the exports to the voivodeship office ...), registered by name the same way.
// Unregistered: an information box says that the function is not available yet.
void UstawCzynnosc(const QString& nazwa, std::function<void()> czynnosc);
bool CzynnoscDostepna(const QString& nazwa);
void WykonajCzynnosc(const QString& nazwa);

}  // namespace tavrel::glowne
