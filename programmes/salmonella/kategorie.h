// The five bird categories of the Salmonella register as one table of data: the class and
// subclass a window is opened with, the file code and title, the WNI length, the "Rodzaj
// stada" list, whether the production line is kept, and which farm column holds the
// first flock figure. The window's set-up, the saves and the totals all read this table.
#pragma once
#include <QString>
#include <QStringList>

namespace tavrel::salmonella {

struct Kategoria {
    QString kod;       // KB, KH, KN, IH, IR
    QString klasa;     // "kury", "indyki"
    QString podklasa;  // "brojlery", "hodowlane", "nioski", "rzeźne"
    QString tytul;
    int dlugoscWni = 9;
    QStringList rodzajeStada;  // empty: the list is hidden and must stay empty
    bool hodowlana = false;    // breeding: WNI "PL ", a production line required
    bool miesna = false;       // meat: the first figure counts every covered flock

    // The farm column and the flock column of the first flock figure.
    QString kolumnaStadFermy() const;
    QString kolumnaStadaObjetego() const;
};

const QList<Kategoria>& Kategorie();
// The category of a window's class and subclass; nullptr when none matches.
const Kategoria* KategoriaKlasy(const QString& klasa, const QString& podklasa);
const Kategoria* KategoriaKodu(const QString& kod);

// The production line list of the breeding categories, its empty entry first.
QStringList LinieProdukcyjne();

}  // namespace tavrel::salmonella
