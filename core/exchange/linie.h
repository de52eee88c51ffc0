// The lines of the exchange files: text in Windows-1250, fields joined by a separator ("|"
// in the laboratory and plan-execution files, ";" in the plan lists, a tab in the sheets),
// the first line and each section of the "|" files opened by a marker in square brackets.
//
// Reading: a line ends at CR or CR LF (a lone LF is part of the line), or, in a file
// holding no CR at all, at each LF; a reader trims each
// line and appends a run of separators before it tests the marker or takes a field, so
// that a line ending a few fields early reads as empty fields.
//
// Writing: every value goes in as it stands except that a line break (CR or LF) and a tab
// become a blank (a file separated by "|" or ";" never holds a tab); a value holding the separator would shift the fields of its line for every
// reader, so a line with one is refused as a whole, naming the value. Every line ends with
// its closing separator. A file is written whole or not at all.
#pragma once
#include "platform/errors.h"
#include "platform/sql/wiersz.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavrel::wymiana {

inline constexpr QChar Separator = u'|';

// The lines of an exchange file (Windows or local path); Blad 75 when it cannot be read.
QStringList CzytajLinie(const QString& sciezka);

// The line trimmed, with `separatory` separators appended.
QString Dopelnij(const QString& linia, int separatory, QChar sep = Separator);
// Field n (from 0) of a line prepared by Dopelnij: PobierzPole's field, a missing one as
// the empty text. Raises Blad 5 when no separator closes the field.
QString Pole(const QString& linia, int n, QChar sep = Separator);
// An error raised while reading line `wiersz` (from 1) of a file, at field `pole` (from 1;
// 0 when no one field is to blame): its number, its description after "wiersz 4, pole 7: ",
// so that a refusal points at the place to mend. An error already naming its line is kept.
Blad BladWiersza(const Blad& b, int wiersz, int pole = 0);
// Runs `f`; an error it raises comes back as BladWiersza.
template <class F>
auto WPolu(int wiersz, int pole, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const Blad& b) {
        throw BladWiersza(b, wiersz, pole);
    }
}
// Whether the line begins with the marker (exact, letter case included).
inline bool Znacznik(const QString& linia, const QString& znacznik) { return linia.startsWith(znacznik); }

// Which line breaks inside a value become a blank. Readers of a file with CR LF line ends
// end a line only at CR or CR LF, so a format may keep a lone LF inside a value (a remark
// typed over two lines).
enum class PodzialWartosci { CrILf, TylkoCr };
// The value as it is written into a field: each CR and LF (or CR alone) and each tab a blank.
QString WartoscPola(const QString& wartosc, PodzialWartosci p = PodzialWartosci::CrILf);
// The fields of one line joined by separators, with the closing one.
QString ZlozLinie(const QStringList& pola, QChar sep = Separator, PodzialWartosci p = PodzialWartosci::CrILf);
// A stored value as a field's text, as the printouts write it: a date dd.MM.yyyy (with
// HH:mm:ss when it has a time), a fraction in its shortest form with the decimal comma
// (2.3 is "2,3"), whole numbers in plain digits, Null as the empty text.
QString TekstWartosci(const QVariant& v);
// A column's value as every exchange file carries it: a date (the Data* columns but the
// birth date DataUr, kept as text) in the date format, the age (Wiek, a Single) as its text
// beside it holds it when that is its number ("9,10"; TekstWieku), else with the decimal
// comma (an age kept as text as it stands), any other value as it is stored, Null as the
// empty text.
QString TekstPola(const sql::Row& r, const QString& kolumna);

// A value that holds the separator: the export is refused before anything is written.
struct NiedozwolonySeparator {
    QString wartosc;
    QChar separator = Separator;
    QString miejsce;  // the row and field holding it, when the writer knows them
};
// The first value of the lines' fields (before WartoscPola) that holds the separator.
std::optional<NiedozwolonySeparator> ZnajdzSeparator(const QList<QStringList>& linie, QChar sep = Separator);
// The refusal's box under "EKSPORT DO PLIKU", naming the value (and its place).
void PokazNiedozwolonySeparator(const NiedozwolonySeparator& n);

// What one line of a file stands for, as the clerk knows it: the record ("siedziba stada
// PL123456789-001, próbka nr 3") and the name its window shows for each field of the line,
// in the line's order (empty where the line's writer knows none, as for a marker).
struct OpisLinii {
    QString rekord;
    QStringList pola;
};
// The lines of a file with what each stands for, kept by the line's text (lines may be put
// in between or reordered; two equal lines hold equal values). A list of lines without
// descriptions converts to it: its values are named by line and field number.
class Linie : public QStringList {
public:
    using QStringList::QStringList;
    Linie() = default;
    Linie(const QStringList& l) : QStringList(l) {}  // NOLINT: every list of lines is one
    // Appends a line with its description.
    void dopisz(const QString& linia, const OpisLinii& opis);
    // The line's description, or nullptr.
    const OpisLinii* opis(const QString& linia) const;

private:
    QHash<QString, OpisLinii> opisy;
};

// What the lines of fields of a file stand for where every line from `od` (from 0; the
// lines above are its header) is one record of a kind: the record's words and the field
// (from 0) holding its number ("siedziba stada " and the herd number's field), and each
// field's name in its window (none given: a names line of the layout names them).
struct RekordyLinii {
    QString slowo;
    int pole = 0;
    QStringList nazwy = {};
    int od = 1;
};
// The description of line `i` of fields `pola` (no record before `od`, or with no words or
// no number).
OpisLinii OpiszLinie(const RekordyLinii& r, qsizetype i, const QStringList& pola);

// A value holding characters the files' code page (Windows-1250) has no byte for: written,
// each would become "?".
struct ZnakSpozaStrony {
    QString wartosc;
    // Where it stands, as the question names it: the record and the field's name in its
    // window ("partia 7 – Właściciel") where the writer described the line (the name a
    // sheet's column heading, when the description names no field), else the line and
    // field: "wiersz 2, pole NAZWISKO" (a sheet's column), "wiersz 2, pole 5".
    QString miejsce;
    QStringList znaki;  // those characters, each once
};
// How a file's lines split into fields, for naming a value's place: the separator, and the
// line (from 1) whose fields name the fields below it (a tab sheet's header; 0: none, the
// fields are numbered).
struct UkladLinii {
    QChar sep = Separator;
    int wierszNazw = 0;
};
inline constexpr UkladLinii UkladArkusza{u'\t', 1};
// Every such value of the lines, in the file's order.
QList<ZnakSpozaStrony> ZnakiSpozaStrony(const Linie& linie, const UkladLinii& u = {});
// The question under "EKSPORT DO PLIKU" naming the values (the first ten, then how many
// more) and their characters: write the file with "?" in their place (Yes), or write
// nothing so that the data can be corrected (No, the default). True for Yes.
bool ZapisacZnakiJakoPytajnik(const QList<ZnakSpozaStrony>& znaki);
// Before a file is written: when a value holds such characters, the question; answered
// No, raises the silent error (BezKomunikatu: the export ends without a further box, and
// nothing has been written).
void PotwierdzStroneKodowa(const Linie& linie, const UkladLinii& u = {});

// Writes the lines, each ended by CR LF, replacing the file; a CR inside a line, and a tab
// in a line of a layout not separated by tabs, is written as a blank; the file appears only complete (Blad 75 naming it when it cannot be written). A value the code page cannot
// carry is first put to the operator (PotwierdzStroneKodowa): declined, nothing is written.
void ZapiszLinie(const QString& sciezka, const Linie& linie, const UkladLinii& u = {});
// The writing of ZapiszLinie alone, for lines already put to the operator (a writer that
// stores something between the question and the file).
void ZapiszLiniePotwierdzone(const QString& sciezka, const QStringList& linie, const UkladLinii& u = {});
// Writes lines of fields joined by `sep` (ZlozLinie), or, when a value holds the separator,
// writes nothing and returns that value (for PokazNiedozwolonySeparator). Values the code
// page cannot carry as ZapiszLinie.
// Each line is described by `rekordy` (OpiszLinie), or by its own of `opisy` (in the lines'
// order; a line beyond them undescribed).
std::optional<NiedozwolonySeparator> ZapiszPola(const QString& sciezka, const QList<QStringList>& linie,
                                                QChar sep = Separator, const RekordyLinii& rekordy = {});
std::optional<NiedozwolonySeparator> ZapiszPola(const QString& sciezka, const QList<QStringList>& linie, QChar sep,
                                                const QList<OpisLinii>& opisy);

}  // namespace tavrel::wymiana
