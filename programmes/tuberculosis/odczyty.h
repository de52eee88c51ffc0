// The tuberculin skin-fold readings and their classification, apart from any window: the
// sample window proposes its results with them as the readings are typed, and the imports
// and the summaries classify stored readings the same way. Readings are millimetres of
// skin fold written with a decimal comma, read as the rules read a number with a sign or an
// exponent (Gramatyka::ZWykladnikiem, platform/liczby.h); every function takes the fields' texts as they
// stand and says nothing (nullopt) where a field is not a number, so a result the operator
// typed stays until a rule overwrites it.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrel::gruzlica {

inline const QString Ujemny = QStringLiteral("ujemny");
inline const QString Watpliwy = QStringLiteral("wątpliwy");
inline const QString Dodatni = QStringLiteral("dodatni");

// The ten oedema texts in the order of the lists.
QStringList Obrzeki();
// "ograniczony twardy" and "brak".
bool ObrzekOgraniczony(const QString& obrzek);
// The other eight texts of the list; a text outside it is neither.
bool ObjawKliniczny(const QString& obrzek);
// The results of the lists: all three, the strict test's animal result without "wątpliwy".
QStringList Wyniki();
QStringList WynikiZaostrzone();

// Rounded to one decimal place, a half to the even digit (2,25 gives 2,2; 2,35 gives 2,4).
double Zaokraglij(double v);
// The number as the fields show it: decimal comma, no trailing zeros ("3", "2,5", "-0,5").
QString TekstLiczby(double v);
// Every "." of a typed reading turned into ",".
QString Przecinek(const QString& tekst);

// after − before, rounded; nullopt unless both are numbers.
std::optional<QString> Roznica(const QString& przed, const QString& po);
// The bovine reaction (and the single test's animal result) from the bovine difference and
// the oedema; nullopt: unchanged (difference not a number, or under 4 with an oedema text
// of neither set).
std::optional<QString> WynikBydlecy(const QString& roznica, const QString& obrzek);
// The avian reaction from the avian difference; nullopt when it is not a number.
std::optional<QString> WynikPtasi(const QString& roznica);

// The animal's result of the comparative test (`zaostrzony` false: rules 1 to 8, each
// that holds overriding the one before) or of the strict comparative test (the same and
// rule 9). nullopt: unchanged (a difference not a number, or no rule holds); an empty
// text is a result (rule 3 empties the field).
struct Porownanie {
    QString roznicaB, roznicaA, roznicaBA;  // the three difference fields
    QString wynikB, wynikA;                 // the two reaction fields
    QString obrzek;
};
std::optional<QString> WynikPorownawczy(const Porownanie& p, bool zaostrzony);

}  // namespace tavrel::gruzlica
