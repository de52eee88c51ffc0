/*
 * Builds the sheet as lists of text fields, turns them into written lines, and hands the shared
 * export a name builder and a writer. The positions in a row are a contract between the group
 * titles, the column names, the farm rows and the key column given to the sheet writer, so a
 * column added or moved must be changed in all four. The database reads happen in one snapshot, so
 * that the columns, counts and farms agree.
 */
#include "programmes/salmonella/arkusz_giw.h"

#include "core/exchange/arkusz.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/robocze.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/salmonella/raport.h"

#include <QDir>
#include <QHash>

namespace tavrel::salmonella {

// Only the digits 0 to 9 are looked for. "Polna 12a" gives "Polna" and "12a"; "3 Maja 5" starts
// with a digit, so the street is empty and the whole text is the number.
QPair<QString, QString> PodzielUlice(const QString& ulica) {
    for (qsizetype i = 0; i < ulica.size(); ++i)
        if (ulica[i] >= u'0' && ulica[i] <= u'9') return {ulica.left(i).trimmed(), ulica.mid(i).trimmed()};
    return {};
}

QList<QStringList> ArkuszGIW(const sql::Database& b, const DaneArkusza& d) {
    QList<QStringList> linie;
    QStringList grupy(23);
    // The group titles stand at the zero-based column where their group begins: 2 is "Nazwa", 9
    // the WNI, 19 the henhouse count and 22 the first henhouse column, K1.
    grupy[2] = QStringLiteral("Dane właściciela / podmiotu ");
    grupy[9] = QStringLiteral("Dane miejsca prowadzenia działalności");
    grupy[19] = QStringLiteral("Dane wielkości produkcyjnych");
    grupy[22] = QStringLiteral("Maksymalna obsada kurników (dotyczy kurników obsadzonych i nieobsadzonych)");
    linie << grupy;
    b.snapshot([&] {
        // With no henhouses the maximum is Null, which reads as 0, and the sheet gets no K
        // columns.
        const qint64 n = b.scalar(QStringLiteral("SELECT MAX(Kurnik) FROM Kurnik")).toLongLong();
        QStringList tytuly{"Nazwa PIW",
                           "Lp.",
                           "Nazwa",
                           "Imię i nazwisko",
                           "Kod pocztowy",
                           "Poczta",
                           "Miejscowość",
                           "Ulica",
                           "Nr posesji",
                           "WNI / nr z rejestru",
                           "Kod pocztowy",
                           "Poczta",
                           "Miejscowość",
                           "Ulica",
                           "Nr posesji",
                           "Nr geodezyjny działki",
                           "Rodzaj działalności",
                           "Szerokość geogr.",
                           "Długość geogr.",
                           "Liczba kurników",
                           "Kurniki obsadzone TAK/NIE",
                           "Liczba kurników obsadzonych"};
        for (qint64 k = 1; k <= n; ++k) tytuly << QStringLiteral("K") + QString::number(k);
        linie << tytuly;

        // The kept flocks and the henhouses of every farm, each read once.
        QHash<qint64, qint64> obsadzone;
        // A flock counts as kept while it has no liquidation date. A farm with none is absent from
        // the hash, and the lookup's default of 0 then gives "NIE" and a blank count.
        for (const sql::Row& r : b.select(QStringLiteral(
                 "SELECT IdFerma, COUNT(*) AS Ile FROM Stado WHERE DataLikwidacjiStada IS NULL GROUP BY IdFerma")))
            obsadzone.insert(r.value(0).toLongLong(), r.value(1).toLongLong());
        QHash<qint64, QStringList> obsady;
        // The stockings are appended in this order and not placed by henhouse number: a farm with
        // henhouses 1 and 3 fills K1 and K2. IdKurnik settles the order of rows with the same
        // henhouse number.
        for (const sql::Row& r : b.select(QStringLiteral(
                 "SELECT IdFerma, MaksymalnaObsada FROM Kurnik WHERE IdFerma IS NOT NULL ORDER BY IdFerma, Kurnik, IdKurnik")))
            obsady[r.value(0).toLongLong()] << r.text(QStringLiteral("MaksymalnaObsada"));

        int lp = 0;
        for (const sql::Row& f : b.select(QStringLiteral("SELECT * FROM Ferma ORDER BY IdFerma"))) {
            const auto t = [&](const char* k) { return f.text(QString::fromLatin1(k)); };
            const auto ulica = PodzielUlice(t("Ulica"));
            const auto fermaUlica = PodzielUlice(t("FermaUlica"));
            const QVariant id = f.value(QStringLiteral("IdFerma"));
            // A Null farm number would convert to 0 and could pick up another key's entry, so it
            // is tested before both lookups.
            const qint64 ile = id.isNull() ? 0 : obsadzone.value(id.toLongLong());
            QStringList l{d.miastoPiw,
                          QString::number(++lp),
                          t("NazwaPodmiotu"),
                          t("Imie") + u' ' + t("Nazwisko"),
                          t("KodPocztowy"),
                          t("Poczta"),
                          t("Miejscowosc"),
                          ulica.first,
                          ulica.second,
                          t("WNI"),
                          t("FermaKodPocztowy"),
                          t("FermaPoczta"),
                          t("FermaMiejscowosc"),
                          fermaUlica.first,
                          fermaUlica.second,
                          t("NrGeodezyjnyDzialki"),
                          d.klasa + u' ' + d.podklasa,
                          t("GPSszerokosc"),
                          t("GPSdlugosc"),
                          t("LiczbaKurnikow"),
                          ile > 0 ? QStringLiteral("TAK") : QStringLiteral("NIE"),
                          ile > 0 ? QString::number(ile) : QString()};
            // The row is not padded: 22 fixed fields and then as many stockings as the farm has,
            // so the rows differ in length.
            if (!id.isNull()) l << obsady.value(id.toLongLong());
            linie << l;
        }
    });
    return linie;
}

wymiana::Linie LinieArkuszaGIW(const sql::Database& b, const DaneArkusza& d) {
    // Taking the group titles off leaves the column names as the first line of the rest, which is
    // how the sheet writer is given them.
    QList<QStringList> l = ArkuszGIW(b, d);
    const QStringList grupy = l.takeFirst();
    // A farm row (below the groups' and the column names' lines) is known by its WNI.
    return wymiana::LinieArkusza(grupy, l, {QStringLiteral("ferma WNI "), 9, {}, 2});
}

// The time is written without a colon, which Windows does not allow in file names: 7:05 in the
// morning ends the name with "g0705".
QString NazwaArkusza(const QString& klasa, const QString& podklasa, const QDateTime& teraz) {
    return QStringLiteral("GIW ") + klasa + u'-' + podklasa + u' ' + teraz.date().toString(QStringLiteral("yyyy-MM-dd")) +
           u'g' + teraz.time().toString(QStringLiteral("HHmm"));
}

void EksportujArkuszGIW(QWidget* okno, int wierszyFerm, const sql::Database& b, const NaglowekRaportu& n,
                        const QString& klasa, const QString& podklasa) {
    // The lambdas hold references to this function's arguments, so they may be used only while the
    // call lasts. The sheet is read from the database when the writer runs with the chosen path,
    // not before.
    EksportSalmonelli(okno, wierszyFerm, n,
                      {[&](const QDateTime& t) { return NazwaArkusza(klasa, podklasa, t); },
                       QStringLiteral("All Files (*.*)|*.*|Plik Excel (*.xls)|*.xls"),
                       [&](const QString& sciezka) -> std::optional<wymiana::NiedozwolonySeparator> {
                           wymiana::ZapiszLinie(sciezka, LinieArkuszaGIW(b, {MiastoPIW(n.kodPiw.trimmed()), klasa, podklasa}),
                                                {u'\t', 2});  // the column names under the groups' line
                           // This sheet has no separator to refuse, so the writer reports none.
                           return std::nullopt;
                       },
                       QStringLiteral(" Raport GIW")});
}

}  // namespace tavrel::salmonella
