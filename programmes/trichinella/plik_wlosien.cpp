/*
 * Turns a batch and its samples into the lines of the order file, and such lines back into header
 * fields, a client row and samples. Three layout lists drive both directions: an entry's place in
 * its list, plus the offset of its block, is its field number in the file. Moving an entry
 * therefore changes what is written and also how existing files are read. On the way in, the
 * header and the samples are read by separate calls, each of which finds the marker line for
 * itself.
 */
#include "programmes/trichinella/plik_wlosien.h"

#include "core/exchange/linie.h"
#include "platform/dateformat.h"
#include "platform/errors.h"

#include <QHash>

namespace tavrel::wlosnie {

using wspolne::PoleUkladu;
using wspolne::RegulaPola;

// Entry i is header field PolePartii + i: NrTac is field 1, DataUboju field 7 and Uwagi field 11.
// The batch number is not among them, so the receiving side has to number the batch itself.
const QList<PoleUkladu>& UkladPartiiWlosien() {
    static const QList<PoleUkladu> u{{QStringLiteral("NrTac")},           {QStringLiteral("IlProbek")},
                                     {QStringLiteral("WNI")},             {QStringLiteral("TypWNI")},
                                     {QStringLiteral("KodPIW")},          {QStringLiteral("MiejscowoscPobr")},
                                     {QStringLiteral("DataUboju"), RegulaPola::Data},
                                     {QStringLiteral("DataPobr"), RegulaPola::Data},
                                     {QStringLiteral("GodzPobr")},        {QStringLiteral("Lekarz")},
                                     {QStringLiteral("Uwagi")}};
    return u;
}

// Entry i is header field PoleKlienta + i, from IdRzezni at 21 to KodPIW at 30. OpisNowegoKlienta
// uses these numbers literally and has to follow a change of order here.
const QList<PoleUkladu>& UkladKlientaWlosien() {
    static const QList<PoleUkladu> u = wspolne::PolaTekstowe(
        {"IdRzezni", "TypWNI", "Nazwa", "Miejscowosc", "Ulica", "KodPocztowy", "Miasto", "Telefon", "Email", "KodPIW"});
    return u;
}

// The entry's index is the field number itself, with no offset. The batch in field 0 is marked as
// skipped: the reader starts at field 1 and puts in the batch it was called for.
const QList<PoleUkladu>& UkladProbkiWlosien() {
    static const QList<PoleUkladu> u{{QStringLiteral("Partia"), RegulaPola::Pomijane},
                                     {QStringLiteral("NrProbki"), RegulaPola::Calkowita16},
                                     {QStringLiteral("IDProbkiWNI")},
                                     {QStringLiteral("IDProbkiNr")},
                                     {QStringLiteral("IDProbkiData")},
                                     {QStringLiteral("NrTacy"), RegulaPola::Calkowita16},
                                     {QStringLiteral("NazTkanka")},
                                     {QStringLiteral("Gatunek")},
                                     {QStringLiteral("Plec")},
                                     {QStringLiteral("Uwagi")}};
    return u;
}

// Forbidden characters are dropped, not replaced: WNI 12/34 gives 1234. Numbers differing only in
// such characters share this part of the name, and the date and batch number must tell the files
// apart.
QString NazwaPlikuWlosien(const QString& wni, const QDate& robocza, qint64 partia) {
    QString w;
    for (QChar c : wni)
        if (c.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(c)) w += c;
    return QStringLiteral("BadanieWłośnia_") + w + u'_' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' +
           QString::number(partia);
}

QString TematPlikuWlosien(const sql::Row& p) {
    return QStringLiteral("Badanie włośnia - WNI: ") + p.text(QStringLiteral("WNI")) + QStringLiteral(", data pobrania: ") +
           wymiana::TekstPola(p, QStringLiteral("DataPobr")) + QStringLiteral(", ilość próbek: ") +
           p.text(QStringLiteral("IlProbek"));
}

namespace {
// `n` fields always written empty.
QList<PoleUkladu> puste(int n) { return QList<PoleUkladu>(n); }
}  // namespace

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuWlosien(const sql::Database& program,
                                                                           const sql::Database& stale,
                                                                           const sql::Row& partia) {
    // The header's values and the layout naming each of them: the batch, empty fields, the
    // client's register row (none: its fields empty), empty fields.
    QList<PoleUkladu> uklad = UkladPartiiWlosien();
    // The values are taken while `uklad` still holds only the batch columns; after the padding
    // below it would also contain entries without a column.
    QStringList naglowek = wspolne::WartosciUkladu(partia, uklad);
    // Lengths count from field 1, as the marker in field 0 is passed separately. The 11 batch
    // fields get 20 - 11 = 9 empty ones, the client adds 10 to make 30, and 34 - 30 = 4 more close
    // the header. `naglowek` below has to grow in the same steps, or values and names would no
    // longer match.
    uklad << puste(PoleKlienta - PolePartii - uklad.size());
    uklad << UkladKlientaWlosien();
    uklad << puste(PolNaglowka - PolePartii - uklad.size());
    const auto klient =
        stale.first(QStringLiteral("SELECT * FROM ZAKLAD WHERE IdRzezni = ?"), {partia.text(QStringLiteral("WNI"))});
    naglowek << QStringList(PoleKlienta - PolePartii - naglowek.size(), QString());
    // A client missing from the register still takes up its ten fields, so whatever follows keeps
    // its position.
    naglowek << (klient ? wspolne::WartosciUkladu(*klient, UkladKlientaWlosien())
                        : QStringList(UkladKlientaWlosien().size(), QString()));
    naglowek << QStringList(PolNaglowka - PolePartii - naglowek.size(), QString());
    return wspolne::LiniePlikuProbek(program, partia, ZnacznikWlosien, naglowek, uklad, UkladProbkiWlosien());
}

std::optional<wymiana::NiedozwolonySeparator> ZapiszPlikWlosien(
    const QString& sciezka, const std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>& linie) {
    return wspolne::ZapiszPlikZlecenia(sciezka, linie);
}

namespace {
// The index of the header line, -1 without one.
int wierszNaglowka(const QStringList& linie) {
    // The first marker line wins. Both the header read and the sample read use this search, so
    // they agree on where the samples begin.
    for (int i = 0; i < linie.size(); ++i)
        if (wymiana::Znacznik(linie[i].trimmed(), ZnacznikWlosien)) return i;
    return -1;
}
}  // namespace

std::optional<QStringList> NaglowekWlosien(const QStringList& linie) {
    const int i = wierszNaglowka(linie);
    if (i < 0) return std::nullopt;
    // The added separators let a header be read even when its last few empty fields were cut off.
    const QString l = wymiana::Dopelnij(linie[i], 5);
    QStringList pola;
    for (int n = 0; n < PolNaglowka; ++n) pola << wymiana::WPolu(i + 1, n + 1, [&] { return wymiana::Pole(l, n); });
    return pola;
}

QVariantMap KlientZNaglowka(const QStringList& naglowek) {
    QVariantMap w;
    const auto& u = UkladKlientaWlosien();
    // A list that is too short gives empty texts here, not an error, so the resulting row has all
    // ten columns.
    for (int i = 0; i < u.size(); ++i) w.insert(u[i].kolumna, naglowek.value(PoleKlienta + i));
    return w;
}

// Shows the client fields by their header numbers; field 22, the TypWNI column, is left out of the
// text although KlientZNaglowka does pass it on.
QString OpisNowegoKlienta(const QStringList& h) {
    const QString wciecie = QStringLiteral("\n     ");
    auto f = [&](int n) { return h.value(n); };
    return QStringLiteral("Wczytywany plik zawiera dane zleceniodawcy, który nie został jeszcze zdefiniowany:") + wciecie +
           f(21) + u'-' + f(23) + wciecie + f(24) + u' ' + f(25) + wciecie + f(26) + u' ' + f(27) + wciecie +
           QStringLiteral("Tel.: ") + f(28) + QStringLiteral(", e-mail: ") + f(29) + wciecie + QStringLiteral("Kod PIW: ") +
           f(30) + QStringLiteral("\nPo kliknięciu Ok, dane zostaną automatycznie dopisane do bazy danych!");
}

// Works in two passes: all lines are parsed into memory, then written in one transaction. A faulty
// line throws during the first pass, before the database is touched.
WczytaneProbki WczytajProbkiWlosien(const sql::Database& program, const QStringList& linie, qint64 partia) {
    WczytaneProbki wynik;
    const int poczatek = wierszNaglowka(linie);
    if (poczatek < 0) return wynik;
    wynik.naglowek = true;
    const auto& u = UkladProbkiWlosien();
    // The lines read first, in the file's order; a carcass number met again keeps its place
    // and takes the later line's values.
    QList<qint64> kolejnosc;
    // The hash has no order of its own; `kolejnosc` keeps the order in which new samples are
    // inserted.
    QHash<qint64, QVariantMap> probki;
    for (int i = poczatek + 1; i < linie.size(); ++i) {
        const QString t = linie[i].trimmed();
        if (t.isEmpty()) continue;
        const QString l = wymiana::Dopelnij(t, 10);
        QVariantMap w{{QStringLiteral("Partia"), partia}};
        for (int n = 1; n < u.size(); ++n) {
            const QString pole = wymiana::WPolu(i + 1, n + 1, [&] { return wymiana::Pole(l, n); });
            // A field that yields no value is left out of the row altogether, not stored as an
            // empty text.
            if (const auto v = wymiana::WPolu(i + 1, n + 1, [&] { return wspolne::WartoscZPola(pole, u[n]); }))
                w.insert(u[n].kolumna, *v);
        }
        const qint64 nr = w.value(QStringLiteral("NrProbki")).toLongLong();
        // Lines for carcasses 5, 7, 5 give the order 5, 7, with the third line's values for 5. The
        // later line replaces the earlier row whole, so nothing is merged from the first. `probek`
        // counts lines and would be 3 here, although two rows are written.
        if (!probki.contains(nr)) kolejnosc << nr;
        probki.insert(nr, w);
        ++wynik.probek;
    }
    program.transaction([&] {
        // Maps the carcass numbers already in the batch to their row ids, read inside the
        // transaction so that the choice between update and insert fits what is stored. Samples of
        // the batch that the file does not mention are left alone.
        QHash<qint64, qint64> istniejace;
        for (const sql::Row& r : program.select(QStringLiteral("SELECT ") + program.idSelect() +
                                                    QStringLiteral(", NrProbki FROM Badanie WHERE Partia = ?"),
                                                {partia}))
            istniejace.insert(r.value(QStringLiteral("NrProbki")).toLongLong(), r.value(sql::Wiersz).toLongLong());
        QList<QVariantMap> nowe;
        for (qint64 nr : kolejnosc) {
            // Known numbers are updated at once by row id; new ones are gathered and inserted
            // together after the loop.
            if (istniejace.contains(nr)) program.update(QStringLiteral("Badanie"), istniejace.value(nr), probki.value(nr));
            else nowe << probki.value(nr);
        }
        if (!nowe.isEmpty()) program.insertAll(QStringLiteral("Badanie"), nowe);
    });
    return wynik;
}

}  // namespace tavrel::wlosnie
