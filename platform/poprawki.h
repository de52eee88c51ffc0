// Records open for correction at several workstations at once. A frame that corrects a
// record is filled from a list that read the record's row; its save writes only while the
// stored row still holds, in every column the save writes, what that list read (no value and
// an empty text are one value). Another workstation's save in between, or its deletion of the
// record, refuses the save: nothing is written, the error being handled says so
// (nr::ZmienionyRekord), and the box of PokazOdmowePoprawki tells the clerk, who may look at
// the stored values and save over them knowingly. The frame and what was typed stay.
#pragma once
#include "platform/database.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QAbstractButton;
class QObject;

namespace tavrel::sql {

// A row as a list read it: its values, the moment of the read (ChwilaOdczytu) and the
// captions under which the list shows its columns (lower-case column name → caption).
struct Odczytany {
    Row wiersz;
    quint64 kiedy = 0;
    QHash<QString, QString> podpisy;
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

private:
    std::optional<Odczytany> odczyt(const QString& polaczenie, const QString& tabela, qint64 id) const;
    Database baza_;
    QString tabela_;
    QList<Row> wiersze_;
    QList<quint64> chwile_;
    QHash<QString, QString> podpisy_;
    int znak_ = 0;
};

// The stored row of `tabela` with identity `id` changed to `wartosci`, as a corrected
// record is: in one transaction the row is read (one statement, the row locked on the
// server) and, while a list here holds it, compared in the columns written with this
// workstation's reads of it (the list's latest read, and the values the clerk was shown at a
// refusal or wrote since): a column counts as changed where it holds neither what a read
// holds nor what this save writes. The row gone, or as none of the reads, throws Blad
// nr::ZmienionyRekord and writes nothing. A row no list here holds is written as it stands;
// only a row gone is refused. Returns 1 (the row written).
int ZapiszPoprawke(const Database& baza, const QString& tabela, qint64 id, const QVariantMap& wartosci);
// The same for a record found by its own number: every row whose column `kolumna` holds
// `klucz` is compared and written (none: refused as gone). Returns the rows written.
int ZapiszPoprawkeWedlug(const Database& baza, const QString& tabela, const QString& kolumna, const QVariant& klucz,
                         const QVariantMap& wartosci);

// The refusal of the last correction refused (for the box and the tests).
struct OdmowaPoprawki {
    QString polaczenie, tabela;
    qint64 id = -1;
    bool usuniety = false;      // the record is gone
    Row zapisany;               // the stored row (when not gone)
    QVariantMap wpisane;        // what the save would have written
    QHash<QString, QString> podpisy;
};
std::optional<OdmowaPoprawki> OstatniaOdmowaPoprawki();

// The text the box of a refused correction shows: the message, the columns whose stored
// values differ from what was typed, each with both values (a column captioned empty, as a
// password's code, left out), and the choice.
QString TekstOdmowyPoprawki(const OdmowaPoprawki& o);

// Inside a catch block: when the error being handled is a refused correction, its box is
// shown and true returned; false for any other error (nothing shown). Either way the stored
// values, now shown, become the ones a second save compares with. A record gone is only said
// (OK): the frame stays with what was typed and nothing can be saved over it. A record
// changed, refused within a save that repeats itself (ZapisPonawiany), asks whether to save
// over the stored values: Tak has that save run once more when it ends, writing what was
// typed; Nie leaves the frame with what was typed for a second try. Refused outside such a
// save, the box says so and that Zapisz pressed again writes over them.
bool PokazOdmowePoprawki(const QString& tytul);

// A frame's whole save (its checks, the write, the frame closed), run so that a correction
// it had refused repeats itself: `zapis` runs, and as long as the clerk answered Tak at the
// box of a correction refused within it, runs again (the refused save handed the choice,
// rather than a button looked for).
void ZapisPonawiany(const std::function<void()>& zapis);
// `przycisk` (a frame's Zapisz) saves its frame so while `kontekst` lives.
void PolaczZapis(QAbstractButton* przycisk, QObject* kontekst, std::function<void()> zapis);

}  // namespace tavrel::sql
