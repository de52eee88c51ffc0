// The record of a single-sample register (one row per sample of one animal, its kind being
// the table it lies in) bound to the controls of the window's sample frame. One table of
// fields says, per column, which control shows it, how the control's text is stored (the
// reading rule), and where and how the stored value goes into the laboratory's sample file
// (position and replacement; the text itself by the batch files' layout rules). New,
// correction, copy, save and the file line all go through that table, so a field is
// declared once for every direction. How a stored value is shown (the writing rule) follows
// from the control: a check box is ticked exactly for "TAK", a date is shown dd.MM.yyyy,
// anything else as stored.
#pragma once
#include "core/exchange/linie.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/sql/database.h"
#include "programmes/common/plik_partii.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QWidget;

namespace tavrel::wspolne {

// How a control's text becomes the column's value when the frame is saved.
enum class OdczytPola {
    Przyciety,      // the text trimmed of blanks at both ends
    JakWpisany,     // the text as typed (an hour box's text with its mask)
    BezSrednikow,   // as typed, each ";" a ","
    LiczbaLubNull,  // Null for an empty box, else the trimmed text (a whole-number column: its value)
    DataLubNull,    // the trimmed text as a date when it reads as one, else Null
    Data,           // the trimmed text as a date (the frame's tests have made sure it is one)
    Tak,            // a check box: "TAK" when ticked, else Null
    Maska,          // a masked box's text as shown, blanks as its prompt "_" ("__:__", "__-___" when empty)
    Dlugi,          // Null for an empty box, else the trimmed text as a 32-bit whole number (Blad 13 / 6)
    Pomijany,       // set apart (the identifier, written last) or not from the frame at all
};

// What a file field's text undergoes besides the layout rule (Null empty, dates dd.MM.yyyy).
enum class ZamianaWPliku {
    Brak,
    Przyciety,           // blanks at both ends removed
    CrNaSpacje,          // each CR a blank (an LF stays)
    CrNaPrzecinek,       // each CR a ","
    SrednikNaPrzecinek,  // each ";" a ","
};

struct PolePojedynczej {
    QString kolumna;
    QString kontrolka;  // objectName of the control; empty: not in the frame
    OdczytPola odczyt = OdczytPola::Przyciety;
    int wPliku = 0;     // position in the sample line of the file (from 1); 0: not written
    ZamianaWPliku zamiana = ZamianaWPliku::Brak;
    RegulaPola regula = RegulaPola::Tekst;  // Data for date columns, Calkowita for whole numbers
    QString podpis = QString();  // the field's caption, named by a refusal
};

// The field of a declared column shown by `kontrolka`, read by the column's type: dates and
// whole numbers (16 bits: Integer, 32 bits: Long) Null when empty, texts as typed.
PolePojedynczej PoleKolumny(const sql::Column& k, const QString& kontrolka);

// The control's text: a line or combo box's text, a multi-line box's plain text, a check
// box "TAK" or "".
QString TekstKontrolki(const QWidget* w);
// Puts the text into the control (a check box ticked exactly for "TAK").
void UstawTekstKontrolki(QWidget* w, const QString& tekst);
// The stored value as its control shows it.
QString TekstDoKontrolki(const QVariant& v, const PolePojedynczej& p);

// The values the frame's controls give, by column, for every field that has a control and
// a reading rule. A whole number that its 16-bit column cannot take raises Blad 6 (13 for a
// text that is no number).
QVariantMap OdczytajRamke(const QList<PolePojedynczej>& pola, const QWidget* ramka);
// Fills the controls from a stored row, in the table's order (so a box that empties its
// neighbours when it changes is set before them).
void WypelnijRamke(const QList<PolePojedynczej>& pola, QWidget* ramka, const sql::Row& r);
// Empties every control of the table.
void WyczyscRamke(const QList<PolePojedynczej>& pola, QWidget* ramka);

// The first field whose box is filled with what its column cannot take: a date field
// (reading Data or DataLubNull) whose text is no date, a whole-number field (LiczbaLubNull
// of a Calkowita field: 16 bits; Dlugi: 32 bits) whose text is no whole number in range;
// or a required date (reading Data) left empty. Nothing when every such field is empty or fits.
const PolePojedynczej* PoleNiezgodne(const QList<PolePojedynczej>& pola, const QWidget* ramka);
// The refusal of that field (shown by PokazOdmowe): "INFORMACJA" naming its caption ("Pole
// 'Data pobrania próbki' nie może być puste! Wpisz datę." when its box in `ramka` is empty);
// the focus goes to its box.
Odmowa OdmowaPolaNiezgodnego(const PolePojedynczej& p, const QWidget* ramka = nullptr);
// Binds each line box and editable combo box of a text column to the column's width
// (slowniki::PolaKolumnTekstu, UstawDlugoscKolumny), named by its field's caption in a refusal.
void OgraniczDlugosci(const QList<PolePojedynczej>& pola, QWidget* ramka, const sql::Table& tabela);
// The control of a column, nullptr when it has none.
QWidget* KontrolkaPola(const QList<PolePojedynczej>& pola, const QWidget* ramka, const QString& kolumna);

// The sample line's fields by their file positions, each replaced as its field says.
QStringList PolaPlikuPojedynczej(const QList<PolePojedynczej>& pola, const sql::Row& r);
// What the sample line stands for: `probka`, each field by its caption (or, without one,
// its column's heading), in the line's order.
wymiana::OpisLinii OpisPlikuPojedynczej(const QList<PolePojedynczej>& pola, const QString& probka);
// The first field of the line that holds the separator, named by `probka` and the column.
std::optional<wymiana::NiedozwolonySeparator> SeparatorPojedynczej(const QList<PolePojedynczej>& pola,
                                                                   const QStringList& wartosci, const QString& probka);

}  // namespace tavrel::wspolne
