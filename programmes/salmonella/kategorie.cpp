/*
 * Keeps the fixed table of bird categories and finds an entry in it by code or by class and
 * subclass. The table is built on the first call of Kategorie() and lives until the program ends,
 * so the pointers handed out by the look-ups stay valid and are not to be deleted. The two column
 * methods turn the miesna flag into column names; the frame tables in ramki.cpp drop the opposite
 * column of each pair, so both places have to change together.
 */
#include "programmes/salmonella/kategorie.h"

namespace tavrel::salmonella {

QString Kategoria::kolumnaStadFermy() const {
    return miesna ? QStringLiteral("StadObjetychProgramem") : QStringLiteral("StadDoroslychObjetychProgramem");
}

QString Kategoria::kolumnaStadaObjetego() const {
    return miesna ? QStringLiteral("StadoObjeteProgramem") : QStringLiteral("StadoDoroslychObjetychProgramem");
}

const QList<Kategoria>& Kategorie() {
    static const QStringList hodowlane{QStringLiteral("stada prarodzicielskie"), QStringLiteral("stada rodzicielskie"),
                                       QStringLiteral("nieokreślone")};
    // The values follow the field order of Kategoria, and the two closing flags are hodowlana,
    // then miesna. Both are plain bools, so a swapped pair would still compile.
    static const QList<Kategoria> k{
        {QStringLiteral("KB"), QStringLiteral("kury"), QStringLiteral("brojlery"), QStringLiteral("KURY BROJLERY"), 9,
         {QStringLiteral("stada poniżej 8 tyg."), QStringLiteral("stada powyżej 8 tyg."),
          QStringLiteral("stada poniżej/powyżej 8 tyg.")},
         false, true},
        {QStringLiteral("KH"), QStringLiteral("kury"), QStringLiteral("hodowlane"), QStringLiteral("KURY HODOWLANE"), 12,
         hodowlane, true, false},
        {QStringLiteral("KN"), QStringLiteral("kury"), QStringLiteral("nioski"), QStringLiteral("KURY NIOSKI"), 9, {}, false,
         false},
        {QStringLiteral("IH"), QStringLiteral("indyki"), QStringLiteral("hodowlane"), QStringLiteral("INDYKI HODOWLANE"), 12,
         hodowlane, true, false},
        {QStringLiteral("IR"), QStringLiteral("indyki"), QStringLiteral("rzeźne"), QStringLiteral("INDYKI RZEŹNE"), 9,
         {QStringLiteral("stada poniżej 11 tyg."), QStringLiteral("stada powyżej 11 tyg."),
          QStringLiteral("stada poniżej/powyżej 11 tyg.")},
         false, true},
    };
    return k;
}

// Both texts must match exactly, case included. The subclass alone would not do: "hodowlane"
// belongs to KH under "kury" and to IH under "indyki".
const Kategoria* KategoriaKlasy(const QString& klasa, const QString& podklasa) {
    for (const Kategoria& k : Kategorie())
        if (k.klasa == klasa && k.podklasa == podklasa) return &k;
    return nullptr;
}

const Kategoria* KategoriaKodu(const QString& kod) {
    for (const Kategoria& k : Kategorie())
        if (k.kod == kod) return &k;
    return nullptr;
}

// Three lines in every combination: one empty entry, three single ones, three pairs and one
// triple, eight in all.
QStringList LinieProdukcyjne() {
    return {QString(),
            QStringLiteral("mięsna"),
            QStringLiteral("nieśna"),
            QStringLiteral("nieokreślona (ogólnoużytkowa)"),
            QStringLiteral("mięsna, nieśna"),
            QStringLiteral("mięsna, nieokreślona (ogólnoużytkowa)"),
            QStringLiteral("nieśna, nieokreślona (ogólnoużytkowa)"),
            QStringLiteral("mięsna, nieśna, nieokreślona (ogólnoużytkowa)")};
}

}  // namespace tavrel::salmonella
