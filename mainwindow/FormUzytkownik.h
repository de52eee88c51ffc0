// The institution window: the one row of PODATNIK in the constants database (the two
// district codes and the active one, the five header lines of the printouts, the e-mail
// addresses of the voivodeship office and of each programme's laboratory, the trichinella
// laboratory, the town and the kind of user).
//
// It is also shared state: it is loaded at start-up and only hidden afterwards, a child of
// the main window, and the programme windows read their mail recipients straight from its
// boxes (TextMailLabAuj, ComboMailLabASF ...) and the user kind from OptionUzytkPIW.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/sql/poprawki.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace Ui {
class FormUzytkownik;
}
namespace tavrel::sql {
class Row;
class Database;
}

namespace tavrel {
// The district's own row of the office dictionary (PIW), made from the institution record
// when a district code is saved and the dictionary has no row of that code yet: the name
// from the first two header lines, the street, postal code, town and telephone from the
// others, and the place after "Powiatowy Lekarz Weterynarii w" from the second line
// ("w Warszawie"). A batch of the district can then be saved without a visit to
// "Definicje → PIW". An existing row is never changed. True when a row was added.
bool DopiszPowiatZInstytucji(const sql::Database& baza, const QString& kod);
// The office row's values (NAZWA, Ulica, KodPocztowy, Miasto, Telefon, W) from the five header
// lines (`TX2` to `TX6`, top to bottom) and the user's town (`Miejsc`), wherever on the lines the
// clerk put each part: each line read as its parts between commas, a postal code with its town
// ("05-825 Grodzisk Mazowiecki") giving those two, a street ("ul. …", "al. …", "pl. …", "os. …",
// also after a name on its line) the street, "tel. …" the telephone, a fax, an e-mail and the
// like nothing, the rest the name; with no street so marked the third line's parts not read
// otherwise. A value longer than its column ends in "…" at the column's width.
QVariantMap PowiatZNaglowkow(const QStringList& linie, const QString& miejscowosc);
// Whether a district code is one: exactly four digits 0-9, nothing around them. The code
// names the district's database files and folders ("Ser1426PIW202405.mdb").
bool KodPowiatuCyfrowy(const QString& kod);

// How far the institution window's save came before the link to the server went: the
// record stored (its commit answered), the district rows of the office dictionary done and
// the codes whose rows it added, and the new district's databases in the order they are
// opened, each as the message names it, whether it was made and whether opened.
struct PrzebiegZapisuUzytkownika {
    struct Baza {
        QString opis;     // "dla powiatu: 1426, na m-c GRUDZIEŃ", "stad dla powiatu: 1426, na rok 2026"
        QString sciezka;  // its Windows-form path
        bool utworzona = false;
        bool otwarta = false;
    };
    bool rekord = false;
    bool powiaty = false;
    QStringList dopisanePowiaty;
    QString kod;  // the active code the dictionary's row is for
    QList<Baza> bazy;
};
// What the clerk reads of a lost link under that save: its cause, each step done before it
// as done (the record, the district's row, a database made), what is not known (a commit
// whose answer never came), what is left, and that the next "Zapisz" completes it (the
// record written again, the same values, changes nothing). A lost link before the record
// was stored says what the database layer says of it, with how to see a record whose commit
// went unanswered.
QString OpisUtratyZapisuUzytkownika(const Blad& b, const PrzebiegZapisuUzytkownika& p);
}  // namespace tavrel

class FormUzytkownik : public QDialog {
    Q_OBJECT
public:
    ~FormUzytkownik() override;

    // The window, loaded at its first use as a child of the main window.
    static FormUzytkownik* instancja();
    static bool zaladowane();
    static void zwolnij();  // tests

    // Loads every box from the institution row (Null as empty) and selects the active
    // code's option, as at every activation. Without a row the boxes stay as they are.
    void Aktywuj();

    // Start-up: the user kind and the addresses the programme windows read, from the row.
    void WczytajStart(const tavrel::sql::Row& podatnik);

    bool uzytkownikPIW() const;

    // The two mailboxes the ASF and avian influenza lists offer: the installation settings
    // instalacja/skrzynka_lab_1 and instalacja/skrzynka_lab_2 (empty ones left out).
    static QStringList SkrzynkiLaboratorium();

Q_SIGNALS:
    // The record is stored: the active district code and the addresses of the voivodeship
    // office and of the laboratory, for the main window's labels.
    void zapisano(const QString& kodPowiatu, const QString& mailDAD, const QString& mailLab);
    // After a save, the main window shows another district than when the window opened:
    // the district's databases are for its opener to open.
    void zmienionoPowiat();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormUzytkownik>;
    explicit FormUzytkownik(QWidget* parent);
    void ComZapisz_Click();
    void ComZamk_Click();
    // The save's checks of the codes: the active one given, each one given four digits;
    // false after the refusal's box, the focus in the box to mend.
    bool sprawdzKod();

    std::unique_ptr<Ui::FormUzytkownik> ui;
    // The institution record as the window read it when it opened.
    tavrel::sql::WierszeOdczytane odczytane;
    QString kodPrzyOtwarciu;
};
