/*
 * Turns a plants file into records and stores the new ones, in two separate steps. CzytajZaklady
 * splits each line, has wadaLinii judge it and throws at the first misfit, so the caller gets a
 * complete list or none. DodajZaklady checks only whether a number is already known; the format
 * checks rest on the reading step alone.
 */
#include "dictionaries/zaklady.h"

#include "dictionaries/pomocnicze.h"
#include "platform/codepage.h"
#include "platform/places.h"

#include <QSet>

namespace tavrel::slowniki {

namespace {

constexpr int DlugoscNumeru = 8;
constexpr int NajmniejPol = 10;  // up to the name, field 9

// Why the line is no plant line; empty when it is one.
QString wadaLinii(const QString& linia, const QStringList& pola) {
    // Control characters are looked for first, so a binary file is reported as such and not as a
    // bad number.
    for (QChar c : linia)
        if (c.category() == QChar::Other_Control && c != u'\t') return QStringLiteral("zawiera znaki sterujące (plik nie jest tekstowy)");
    const QString numer = linia.left(DlugoscNumeru);
    // A ";" among the eight means a shorter number: "1234567;" fails because its eighth character
    // is the separator.
    if (numer.size() < DlugoscNumeru || numer.contains(u';') || numer.trimmed().isEmpty())
        return QStringLiteral("nie zaczyna się %1-znakowym numerem zakładu").arg(DlugoscNumeru);
    // Nine separators already make 10 fields, so an empty name passes.
    if (pola.size() < NajmniejPol) return QStringLiteral("ma mniej niż %1 pól").arg(NajmniejPol);
    return {};
}

}  // namespace

QList<ZakladZPliku> CzytajZaklady(const QString& sciezka) {
    const QStringList linie = cp1250::readLines(sciezka);
    QList<ZakladZPliku> zaklady;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const QString& linia = linie[i];
        // Skipped lines still count in i, so the reported i + 1 is the position among all lines
        // read.
        if (linia.isEmpty()) continue;
        const QStringList pola = linia.split(u';');
        const QString wada = wadaLinii(linia, pola);
        if (!wada.isEmpty())
            throw NieWykazZakladow(QStringLiteral("Plik %1 nie jest wykazem zakładów: wiersz %2 %3.")
                                       .arg(places::local(sciezka))
                                       .arg(i + 1)
                                       .arg(wada));
        auto pole = [&](int n) { return NieNull(pola.value(n)); };
        zaklady.append({linia.left(DlugoscNumeru), pole(9), pole(10), pole(12), pole(13), pole(21), pole(22)});
    }
    return zaklady;
}

int DodajZaklady(const sql::Database& baza, const QList<ZakladZPliku>& zaklady) {
    int dodane = 0;
    baza.transaction([&] {
        QSet<QString> sa;
        for (const sql::Row& r : baza.select(QStringLiteral("SELECT IdRzezni FROM ZAKLAD")))
            sa.insert(r.text(QStringLiteral("IdRzezni")));
        for (const ZakladZPliku& z : zaklady) {
            if (sa.contains(z.numer)) continue;
            baza.insert(QStringLiteral("ZAKLAD"), {{QStringLiteral("IdRzezni"), z.numer},
                                                   {QStringLiteral("Nazwa"), z.nazwa},
                                                   {QStringLiteral("KodPocztowy"), z.kodPocztowy},
                                                   {QStringLiteral("Miasto"), z.miasto},
                                                   {QStringLiteral("Ulica"), z.ulica},
                                                   {QStringLiteral("Telefon"), z.telefon},
                                                   {QStringLiteral("Uwagi"), z.uwagi}});
            // The register is read once, before the loop; without this a number repeated in the
            // list would be inserted twice.
            sa.insert(z.numer);
            ++dodane;
        }
    });
    return dodane;
}

}  // namespace tavrel::slowniki
