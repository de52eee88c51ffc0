// Records open for correction at several workstations at once. A frame that corrects a
// record is filled from a list that read the record's row; its save writes only while the
// stored row still holds, in every column the save writes, what that list read (no value and
// an empty text are one value). Another workstation's save in between, or its deletion of the
// record, refuses the save: nothing is written, the error being handled says so
// (nr::ZmienionyRekord), and the save that repeats itself (ZapisPonawiany,
// platform/desktop/okna/zapis_ponawiany.h) tells the clerk, who may look at the stored values
// and save over them knowingly. The frame and what was typed stay. This layer compares and
// writes and words the refusal from plain values; the window's boxes it keeps for the
// desktop, which tells each column as the clerk reads it (WidokOdmowyPoprawki below).
#pragma once
#include "platform/sql/database.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace tavrel::sql {

// A row as a list read it: its values, the moment of the read (ChwilaOdczytu), the
// captions under which the list shows its columns and the boxes of the window that show them
// (both by lower-case column name; the boxes only kept for the desktop's view).
struct Odczytany {
    Row wiersz;
    quint64 kiedy = 0;
    QHash<QString, QString> podpisy;
    QHash<QString, QPointer<QObject>> pola;
    // the columns the clerk reads with another (WierszeOdczytane::ustawRazem)
    QHash<QString, QString> razem = {};
};

// A new moment of reading, later than every one given before.
quint64 ChwilaOdczytu();

// A list's rows of one table as it read them, registered as a holder of reads while it
// lives: each row with the moment it was read, and the captions of its columns.
class WierszeOdczytane {
public:
    WierszeOdczytane();
    ~WierszeOdczytane();
    WierszeOdczytane(const WierszeOdczytane&) = delete;
    WierszeOdczytane& operator=(const WierszeOdczytane&) = delete;
    // The rows just read from `tabela` (each with its identity, sql::Wiersz).
    void wczytane(const Database& baza, const QString& tabela, const QList<Row>& wiersze);
    // Row `i` read again, or one read and added at the end.
    void wczytany(int i, const Row& wiersz);
    void dodany(const Row& wiersz);
    // One row of `tabela` read on its own (a settings record the window shows): it takes the
    // place of a row with its identity read before, or is added.
    void wczytanyWiersz(const Database& baza, const QString& tabela, const Row& wiersz);
    void wyczysc();
    void ustawPodpisy(QHash<QString, QString> podpisy) { podpisy_ = std::move(podpisy); }
    // The boxes of the window that show the columns (column → box), of every row, or of the
    // rows whose column `kolumnaKlucza` holds `klucz` (a settings table's row of one key): a
    // refusal names each column as the clerk reads its box.
    void ustawPola(const QList<std::pair<QString, QObject*>>& pola, const QString& kolumnaKlucza = {},
                   const QVariant& klucz = {});
    // The columns the clerk reads with another, each by lower-case name to the other's (the
    // age's text with the age, one box): a refusal tells such a column in the other's line,
    // once, and under the other's name where the other holds what is stored.
    void ustawRazem(QHash<QString, QString> razem) { razem_ = std::move(razem); }
    // What the list does with its row `i` read again, `wiersz` as it is stored, once a refusal
    // of a correction of it has been shown to the clerk (PokazanoOdmowe): it shows it where the
    // row stands (its grid's line, what is formed from the row), so that the window shows
    // what the store holds while the frame keeps what was typed.
    void poOdczytaniuPonownym(std::function<void(int i, const Row& wiersz)> pokaz) { pokaz_ = std::move(pokaz); }

private:
    void czytajPonownie(const QString& polaczenie, const QString& tabela, const Row& wiersz);
    std::optional<Odczytany> odczyt(const QString& polaczenie, const QString& tabela, qint64 id) const;
    struct PolaWierszy {
        QString kolumnaKlucza;
        QVariant klucz;
        QHash<QString, QPointer<QObject>> pola;
    };
    Database baza_;
    QString tabela_;
    QList<Row> wiersze_;
    QList<quint64> chwile_;
    QHash<QString, QString> podpisy_;
    QHash<QString, QString> razem_;
    QList<PolaWierszy> pola_;
    std::function<void(int, const Row&)> pokaz_;
    int znak_ = 0;
};

// The stored row of `tabela` with identity `id` changed to `wartosci`, as a corrected
// record is: in one transaction the row is read (one statement, the row locked on the
// server) and, while a list here holds it, compared in the columns written with what this
// workstation knows of it now (ZnanyWiersz: the list's latest read, or the values the clerk
// was shown at a refusal or wrote since, whichever came last; a write counts once its
// transaction committed, so that a frame saved twice compares the second time with what the
// first wrote): a column counts as changed where it holds neither what is known nor what this
// save writes. The row gone, or changed so, throws Blad nr::ZmienionyRekord and writes
// nothing. A row no list here holds is written as it stands; only a row gone is refused.
// Returns 1 (the row written).
int ZapiszPoprawke(const Database& baza, const QString& tabela, qint64 id, const QVariantMap& wartosci);
// The same for a record found by its own number: every row whose column `kolumna` holds
// `klucz` is compared and written (none: refused as gone). Returns the rows written.
int ZapiszPoprawkeWedlug(const Database& baza, const QString& tabela, const QString& kolumna, const QVariant& klucz,
                         const QVariantMap& wartosci);

// Several corrections the clerk saves as one record (the rates of two programmes, a
// window's options): `zapisy` runs as one transaction, in which a correction refused is
// gathered rather than raised and not written; once `zapisy` has run, a refusal lists every
// row of them, refused or not, with each value stored that differs from what Tak would
// write (the clerk's own changes too), and nothing of `zapisy` is written.
void ZapiszRazem(const Database& baza, const std::function<void()>& zapisy);

// The row of `tabela` with identity `id` as this workstation knows it now: the latest read of
// a list holding it, or the stored values shown at its refusal or written here (committed)
// since, whichever came last; none while no list here holds it. A frame's save takes what
// its edit
// began with from here, so that a save over another workstation's values does with them all
// it does with the values it read (a test unticked by it loses its results, a number changed
// by it moves them, a question it asks is asked).
std::optional<Row> ZnanyWiersz(const Database& baza, const QString& tabela, qint64 id);

// A refused correction: each row refused, the stored values beside what the save would
// have written.
struct OdmowaWiersza {
    QString tabela;
    qint64 id = -1;
    bool usuniety = false;                    // the record is gone
    Row zapisany;                             // the stored row (when not gone)
    QVariantMap wpisane;                      // what the save would have written
    QHash<QString, QString> podpisy;          // the list's captions
    QHash<QString, QPointer<QObject>> pola;   // the window's boxes
    QHash<QString, QString> razem = {};       // the columns read with another
};
struct OdmowaPoprawki {
    QString polaczenie;
    QList<OdmowaWiersza> wiersze;
    bool usuniety() const;  // a row of it gone: nothing can be saved over it
};

// The clerk has seen the stored values of `o` (its box shown): a second save compares with
// them, and the lists holding its rows show them (WierszeOdczytane::poOdczytaniuPonownym).
void PokazanoOdmowe(const OdmowaPoprawki& o);

// The corrections written and committed so far on this workstation: a save during which the
// count grew has stored what the clerk typed.
quint64 ZapisanePoprawki();

// While one lives (a frame's save that repeats itself), a correction refused is handed to
// the innermost one rather than raised with its whole text: it is raised as an error its
// handlers show nothing of (Blad::pokazujeWywolujacy, its text the first sentence of the
// refusal), and odmowa() holds it once the save has ended.
class PrzechwytOdmowy {
public:
    PrzechwytOdmowy();
    ~PrzechwytOdmowy();
    PrzechwytOdmowy(const PrzechwytOdmowy&) = delete;
    PrzechwytOdmowy& operator=(const PrzechwytOdmowy&) = delete;
    const std::optional<OdmowaPoprawki>& odmowa() const { return odmowa_; }

private:
    friend void Przechwycono(OdmowaPoprawki o);
    std::optional<OdmowaPoprawki> odmowa_;
};

// A column of a refused row as the clerk knows it: by the caption it is read under, never
// by the column's name; a tick's values as ticked or not; a value chosen among option
// buttons by its option's caption.
struct OpisKolumny {
    QString podpis;
    QString naglowek;           // the heading of the section or frame its box stands in
    bool ukryte = false;        // not shown (a column captioned empty, as a password's code)
    bool zaznaczenie = false;   // a tick
    std::function<QString(const QString&)> opcja;  // a value's option caption (empty: none)
    // The box the clerk reads it in: two columns told by one box are one line.
    const QObject* pole = nullptr;
    // The box's place where the clerk reads the window (its reading order): the lines go in
    // that order; -1 unknown, after those known, in the order given.
    int miejsce = -1;
};

// How the refusal tells each column: the desktop's, which reads the window's boxes, given
// once as the program starts. Without one each column is told by its list's caption (one
// captioned empty left out), else by its name.
class WidokOdmowyPoprawki {
public:
    virtual ~WidokOdmowyPoprawki() = default;
    // Column `kolumna` of the refused row `w`, into which the save would write `wpisane`.
    virtual OpisKolumny kolumna(const OdmowaWiersza& w, const QString& kolumna, const QVariant& wpisane) const = 0;
};
void ustawWidokOdmowyPoprawki(const WidokOdmowyPoprawki* widok);

// What the clerk reads of a refused correction, before what may be done about it: the
// message, each field whose stored value differs from what was typed, with both values,
// named as the view tells it (two fields of one caption by their headings where these
// differ), every row refused, each field once (the columns of one box, or read together,
// one line) in the order the clerk reads the window; a record gone said so.
QString OpisOdmowyPoprawki(const OdmowaPoprawki& o);

}  // namespace tavrel::sql
