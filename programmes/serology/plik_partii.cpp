/*
 * Turns a batch into the lines of an order file and reads such lines back into the PartiaG and
 * Badanie tables. The layout lists fix the order of the fields, and the sample and seat layouts
 * serve both directions, so changing one changes the file format. For export, LiniePlikuPartii
 * builds and checks the lines without touching the database, and ZapiszPlikPartii then stores the
 * cleaned remarks and writes the file. Import runs in a transaction and ties samples to the seat
 * line above them. The remaining functions name the file, list samples that block an export and
 * count the samples of a batch.
 */
#include "programmes/serology/plik_partii.h"

#include "core/exchange/plik.h"
#include "core/tekst.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "platform/places.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/serology/probki_wyniki.h"
#include "programmes/common/zrodlo_danych.h"

#include <QHash>

namespace tavrel::serologia {

namespace {

using R = RegulaPola;

// Builds a layout in which every column is plain text; mixed rules need a list written out as in
// UkladProbki.
QList<PoleUkladu> pola(std::initializer_list<const char*> kolumny) {
    QList<PoleUkladu> l;
    for (const char* k : kolumny) l.append({QString::fromLatin1(k), R::Tekst});
    return l;
}

// An entry without a column still yields an empty field, so the fields after it keep their
// positions.
QStringList wartosci(const sql::Row& r, const QList<PoleUkladu>& uklad) {
    QStringList l;
    for (const PoleUkladu& p : uklad) l << (p.kolumna.isEmpty() ? QString() : TekstPola(r, p.kolumna));
    return l;
}

const QStringList TrzyPuste{QString(), QString(), QString()};

}  // namespace

const QList<PoleUkladu>& UkladNaglowka() {
    static const auto u = pola({"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr", "Uwagi",
                                "NaUzdrowieniu", "Oznaczenie", "PoPoronieniu", "Wyjasniajace", "CelBadania", "ProbkePobrano"});
    return u;
}

// LiniePlikuPartii takes the remarks by position, as w[2], so Uwagi has to stay third here.
const QList<PoleUkladu>& UkladSiedziby() {
    static const auto u =
        pola({"NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1", "NrPosesja1", "Status"});
    return u;
}

// A sample line carries no marker, so entry k is field k of the line. The third entry has no
// column: it is written empty and ignored on reading, but it must stay or NrKolczyka and all later
// fields would shift.
const QList<PoleUkladu>& UkladProbki() {
    static const QList<PoleUkladu> u{
        {"NrStado", R::Calkowita16}, {"NrProbki", R::Calkowita16}, {"", R::Pomijane},   {"NrKolczyka", R::Tekst},
        {"Gatunek", R::Tekst},       {"Rasa", R::Tekst},           {"Plec", R::Tekst},     {"Masc", R::Tekst},
        {"Wiek", R::Liczba},         {"WiekTyp", R::Tekst},        {"Ciaza", R::TekstLiczby},   {"Uwagi", R::Tekst},
        {"BadajEBB", R::Tekst},      {"BadajBr", R::Tekst},        {"BadajNZK", R::Tekst}, {"BadajZSt", R::Tekst},
        {"BadajNos", R::Tekst},      {"BadajQ", R::Tekst},         {"BadajIBRIPV", R::Tekst}, {"BadajPar", R::Tekst},
        {"BadajBrOK", R::Tekst},     {"KodKreskowy", R::Tekst}};
    return u;
}

// No value means that the column is to be left out of the row, which differs from storing an empty
// text: an empty field under the Tekst rule does come back as an empty string. zeroGdyPuste is
// tested first and so overrides the rule of the field.
std::optional<QVariant> WartoscZPola(const QString& pole, const PoleUkladu& p) {
    if (pole.isEmpty() && p.zeroGdyPuste) return QVariant(0.0);
    switch (p.regula) {
    case RegulaPola::Pomijane: return std::nullopt;
    case RegulaPola::Calkowita16: return QVariant(wspolne::Calkowita16(pole));
    case RegulaPola::Liczba:
    case RegulaPola::TekstLiczby: {
        bool ok = false;
        const double v = liczby().toDouble(pole.trimmed(), &ok);
        // Text that does not parse as a number is dropped without an error. TekstLiczby uses the
        // parse only as a test and keeps the field as typed: " 5 " gives 5.0 under Liczba but
        // stays " 5 " under TekstLiczby.
        if (pole.isEmpty() || !ok) return std::nullopt;
        return p.regula == RegulaPola::Liczba ? QVariant(v) : QVariant(pole);
    }
    case RegulaPola::Data: {
        if (pole.trimmed().isEmpty()) return std::nullopt;
        const auto d = CzytajDate(pole.trimmed());
        // A blank date is left out, but an unreadable one throws, which ends the conversion for
        // the caller.
        if (!d) throw BladTypu();
        return QVariant(*d);
    }
    case RegulaPola::Tekst: break;
    }
    return QVariant(pole);
}

// Formats by the rule of the layout entry, whereas TekstPola decides by the column name.
QString TekstWedlugUkladu(const sql::Row& r, const PoleUkladu& p) {
    if (p.kolumna.isEmpty()) return {};
    const QVariant v = r.value(p.kolumna);
    // Null and empty text are treated alike, and this is where zeroGdyPuste turns both into "0".
    if (v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return p.zeroGdyPuste ? QStringLiteral("0") : QString();
    switch (p.regula) {
    case RegulaPola::Data: return wspolne::TekstWartosci(v, sql::Typ::Date);
    case RegulaPola::Liczba: return liczbaSingle(v.toDouble());
    default: return v.toString();
    }
}

QString TekstPola(const sql::Row& r, const QString& kolumna) {
    const QVariant v = r.value(kolumna);
    if (v.isNull() || !v.isValid()) return {};
    // The date columns (DataUr, a birth date, is kept as text).
    if (kolumna.startsWith(QLatin1String("Data"), Qt::CaseInsensitive) && kolumna.compare(QLatin1String("DataUr"), Qt::CaseInsensitive) != 0)
        return wspolne::TekstWartosci(v, sql::Typ::Date);
    // The whole name is compared, so WiekTyp does not match and goes out as plain text.
    if (kolumna.compare(QLatin1String("Wiek"), Qt::CaseInsensitive) == 0) return liczbaSingle(v.toDouble());
    return v.toString();
}

std::variant<LiniePartii, wymiana::NiedozwolonySeparator> LiniePlikuPartii(const sql::Database& baza,
                                                                          const sql::Row& partia,
                                                                          const QList<qint64>& siedziby) {
    // The lines are gathered as separate fields first and joined only at the end, once no field is
    // known to contain the separator. Seats appear in the order of siedziby, and an id without a
    // PartiaG row is skipped.
    LiniePartii wynik;
    QList<QStringList> linie;
    linie << (QStringList{ZnacznikPartii} + wartosci(partia, UkladNaglowka()) + TrzyPuste);
    for (qint64 id : siedziby) {
        const auto s = baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"), {id});
        if (!s) continue;
        QStringList w = wartosci(*s, UkladSiedziby());
        QString uwagi = w[2];
        // A remark holding a carriage return is rewritten, for example "chore\rkrowy" becomes
        // "chore krowy", and one of at most two characters becomes empty. The new text goes into
        // the line and also into uwagiSiedzib, so that ZapiszPlikPartii can give the database the
        // same wording.
        if (uwagi.contains(u'\r')) {
            uwagi = uwagi.size() <= 2 ? QString() : QString(uwagi).replace(u'\r', u' ').trimmed();
            wynik.uwagiSiedzib.append({id, uwagi});
            w[2] = uwagi;
        }
        linie << (QStringList{ZnacznikSiedziby} + w + TrzyPuste);
        // Samples must directly follow their own seat, because the line itself does not name the
        // seat and the reader assigns each sample to the last seat it met.
        const auto probki =
            baza.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY ") + baza.id(), {id});
        for (const sql::Row& p : probki) linie << wartosci(p, UkladProbki());
    }
    // A separator inside a field would shift the fields after it on reading. Returning here drops
    // the whole result, the collected remarks included, so nothing has been changed yet.
    if (const auto n = wymiana::ZnajdzSeparator(linie)) return *n;
    for (const QStringList& l : linie) wynik.linie << wymiana::ZlozLinie(l);
    return wynik;
}

void ZapiszPlikPartii(const sql::Database& baza, const QString& sciezka, const LiniePartii& l) {
    baza.transaction([&] {
        for (const auto& [id, uwagi] : l.uwagiSiedzib)
            baza.exec(QStringLiteral("UPDATE PartiaG SET Uwagi = ? WHERE PartiaG = ?"), {uwagi, id});
    });
    wymiana::ZapiszLinie(sciezka, l.linie);
}

namespace {

// The planned test date of the herd in the year's register, compared with the sampling
// date: the message when the sampling came later.
QString terminPlanu(const QString& nrGospod, const QDate& dataPobr, const QString& kodAktywny, const QDate& robocza) {
    // An empty result means there is nothing to report: the herd is not in BYDLO, one of the dates
    // is unusable, or the sampling was on time.
    const sql::Database rejestr = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Stado"), kodAktywny, robocza.year()));
    const auto r = rejestr.first(QStringLiteral("SELECT DataBad FROM BYDLO WHERE NR_STADA = ?"), {nrGospod});
    if (!r) return {};
    const QString plan = wspolne::TekstWartosci(r->value(0), sql::Typ::Date);
    const auto d = CzytajDate(plan);
    // Sampling on the planned day still counts as on time: with a plan of 10 May, 10 May gives no
    // message and 11 May does.
    if (!d || !dataPobr.isValid() || dataPobr <= *d) return {};
    return QStringLiteral("Przekroczony termin badania dla stada: ") + nrGospod + QStringLiteral("\nData pobrania wg planu: ") +
           dataTekst(*d) + QStringLiteral("\nRzeczywista data pobrania: ") + dataTekst(dataPobr);
}

}  // namespace

WczytanaPartia WczytajPlikPartii(const sql::Database& baza, const QStringList& linie, qint64 partia, const QDate& dataPobr,
                                 const QString& kodAktywny, const QDate& robocza) {
    WczytanaPartia w;
    baza.transaction([&] {
        db::IndeksyWynikow(baza);
        // partiaG and nrGospod describe the seat being read and carry over from one line to the
        // next; -1 means no seat yet. zapisane maps the key of a stored sample to its Badanie id.
        qint64 partiaG = -1;
        QString nrGospod;
        QHash<QString, qint64> zapisane;
        for (int i = 0; i < linie.size(); ++i) {
            // A blank line ends the reading, even before the header. The return leaves the lambda
            // normally, without an exception, and pustaLinia tells the caller that the rest was
            // not read.
            if (linie[i].trimmed().isEmpty()) {
                w.pustaLinia = true;
                return;
            }
            const QString l = wymiana::Dopelnij(linie[i], 5);
            if (!w.naglowek) {
                // Lines are passed over until the header marker turns up. The header's fields are
                // not stored here, and naglowek stays false if no header was found.
                w.naglowek = wymiana::Znacznik(l, ZnacznikPartii);
                continue;
            }
            if (wymiana::Znacznik(l, ZnacznikSiedziby)) {
                // The next id is one above the highest, or 1 in an empty table. It is fixed before
                // the insert because the samples that follow need it as their parent.
                partiaG = baza.scalar(QStringLiteral("SELECT COALESCE(MAX(PartiaG), 0) + 1 FROM PartiaG")).toLongLong();
                QVariantMap wiersz{{QStringLiteral("Partia"), partia}, {QStringLiteral("PartiaG"), partiaG}};
                const auto& uklad = UkladSiedziby();
                // Field 0 is the marker, so layout entry k sits in field k + 1: NrGospod is read
                // from field 1. These values go in as read, without WartoscZPola.
                for (int k = 0; k < uklad.size(); ++k) wiersz.insert(uklad[k].kolumna, wymiana::Pole(l, k + 1));
                baza.insert(QStringLiteral("PartiaG"), wiersz);
                w.siedziby << partiaG;
                nrGospod = wiersz.value(QStringLiteral("NrGospod")).toString();
                if (kodAktywny == QLatin1String("1415")) {
                    const QString m = terminPlanu(nrGospod, dataPobr, kodAktywny, robocza);
                    if (!m.isEmpty()) w.komunikaty << m;
                }
                continue;
            }
            // A sample needs a parent seat, so one that comes too early stops the import with an
            // exception instead of being stored under -1.
            if (partiaG < 0)
                throw Blad(nr::ZleWywolanie, QStringLiteral("Wiersz próbki przed pierwszą siedzibą stada: ") + linie[i].trimmed());
            QVariantMap wiersz;
            const auto& uklad = UkladProbki();
            for (int k = 0; k < uklad.size(); ++k)
                if (const auto v = WartoscZPola(wymiana::Pole(l, k), uklad[k])) wiersz.insert(uklad[k].kolumna, *v);
            const QVariant nrStado = wiersz.value(QStringLiteral("NrStado")), nrProbki = wiersz.value(QStringLiteral("NrProbki"));
            // Every herd seat of the file is new, so a sample with the same numbers under it
            // can only be one this file has just stored.
            const QString klucz = QString::number(partiaG) + u'/' + nrStado.toString() + u'/' + nrProbki.toString();
            // The key joins seat, herd number and sample number, such as 7/1/12. A repeated line
            // updates the row stored first, and columns for which the later line gave no value are
            // not part of that update.
            if (const auto jest = zapisane.constFind(klucz); jest != zapisane.constEnd()) {
                baza.update(QStringLiteral("Badanie"), *jest, wiersz);
            } else {
                QVariantMap nowy = wiersz;
                nowy.insert(QStringLiteral("PartiaG"), partiaG);
                zapisane.insert(klucz, baza.insert(QStringLiteral("Badanie"), nowy));
            }
            // The ordered tests are read from the flag columns of this line, where a column left
            // out counts as empty text. This step also runs for a repeated sample.
            Flagi flagi{};
            for (int t = 0; t < LiczbaTestow; ++t) flagi[size_t(t)] = Zlecony(wiersz.value(TestNr(t).flaga).toString());
            w.komunikaty << UtworzWierszeImportu(baza, partiaG, nrGospod, qint16(nrProbki.toInt()), flagi);
        }
    });
    return w;
}

// Partia and wersja are joined without a dash: "0601", 5 March 2024, "12" and "A" give
// "0601-20240305-12A".
QString NazwaPlikuPartii(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return powiat + u'-' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + partia + wersja;
}

// A sample is listed when BadajEBB is null or empty. Samples of every batch are searched, but
// those whose batch has no row in Partia are left out.
QStringList BledneProbki(const sql::Database& baza) {
    const auto wiersze = baza.select(
        QStringLiteral("SELECT b.NrProbki, g.Partia, g.Wlasciciel FROM Badanie b JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                       "WHERE (b.BadajEBB IS NULL OR b.BadajEBB = '') "
                       "AND EXISTS (SELECT 1 FROM Partia p WHERE p.Partia = g.Partia) ORDER BY b.") +
        baza.id());
    QStringList l;
    for (const sql::Row& r : wiersze)
        l << QStringLiteral("Partia: ") + r.text(QStringLiteral("Partia")) + QStringLiteral(", Właściciel: ") +
                 r.text(QStringLiteral("Wlasciciel")) + QStringLiteral(", Próbka nr: ") + r.text(QStringLiteral("NrProbki"));
    return l;
}

QString PlikBlednychProbek() { return wymiana::PlikEksportu(QStringLiteral("BlednaProbka.txt")); }

// Returns true when the export may go on. The list is written before the test, so the file is also
// written when there is nothing to list.
bool SprawdzBledneProbki(const sql::Database& baza) {
    const QStringList bledne = BledneProbki(baza);
    wymiana::ZapiszLinie(PlikBlednychProbek(), bledne);
    if (bledne.isEmpty()) return true;
    PokazKomunikat(QStringLiteral("Przerywam eksport danych z powodu błędnych próbek!\n"
                                  "Prawdopodonie próbki takie należy usunąć i wykonać eksport ponownie!\n"
                                  "Błędne próbki w ilości: ") +
                       QString::number(bledne.size()) +
                       QStringLiteral("\nSzczegóły zostały zapisane do pliku C:\\Tavrel\\Eksport\\BlednaProbka.txt"),
                   QStringLiteral("UWAGA!"), msg::Icon::Information);
    return false;
}

// Counts the Badanie rows under all seats of the batch rather than relying on the IlProbek value
// stored with it.
int RzeczywistaLiczbaProbek(const sql::Database& baza, const QVariant& partia) {
    return baza
        .scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG IN (SELECT PartiaG FROM PartiaG WHERE Partia = ?)"),
                {partia})
        .toInt();
}

}  // namespace tavrel::serologia
