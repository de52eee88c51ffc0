/*
 * Reads a laboratory's result file into the sample rows and then marks the batches it touched. The
 * district code picks one of two routes: voivodeship "16" goes through the reader of several
 * blocks, the others through one header and one run of sample lines. On both routes the header's
 * fields are kept in a shared variable, from which the closing step takes the laboratory's dates.
 * Warnings and closing messages are shown after the reading has ended.
 */
#include "programmes/common/pigs/wyniki_swin.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kontrola_wymiany.h"

namespace tavrel::wspolne {

UkladWynikowWProbkach UkladWynikowSwin(const OpisWynikowSwin& o, bool woj16, qint64 wybranaPartia) {
    UkladWynikowWProbkach u;
    u.znacznik = o.znacznik;
    u.separatory = o.separatory;
    u.wybor = WyborSiedziby::WybranaPartia;
    u.wybranaPartia = wybranaPartia;
    u.poNrProbki = !woj16;
    // In voivodeship "16" a line of separators is an ordinary sample line: its empty
    // number stops the import as any bad number does.
    u.pustyPoczatekOdmawia = !woj16;
    // Each entry ties the number of a field in the sample line to the column that receives it.
    u.wyniki = {{2, QStringLiteral("NieBadaj"), true}, {8, QStringLiteral("Elisa")}, {9, QStringLiteral("Wynik")}};
    // The PCR result is read by the general reader alone.
    if (o.polePcr && !woj16) u.wyniki.append({*o.polePcr, QStringLiteral("PCR")});
    u.poleUwag = 10;
    // The result alone decides completeness, as in KompletWynikowSwin: a missing ELISA or PCR
    // reading does not keep a batch open.
    u.kolumnyKompletu = {QStringLiteral("Wynik")};
    return u;
}

QVariantMap ZmianyPartiiPoWynikachSwin(bool komplet, const NaglowekWynikowSwin& n, const QDate& dzis) {
    QVariantMap z;
    if (!komplet) {
        // A null value clears the flag. The date columns are not in the map at all, so an
        // incomplete batch brings no change to them.
        z.insert(QStringLiteral("Wyniki"), QVariant());
        return z;
    }
    z.insert(QStringLiteral("Wyniki"), QStringLiteral("T"));
    z.insert(QStringLiteral("DataWyniki"), dzis);
    // A date that is empty or does not read as one is left out of the map instead of being put
    // there as null.
    for (const auto& [kolumna, tekst] :
         {std::pair{"DataDoLab", n.dataDoLab}, {"DataRozpBad", n.dataRozpBad}, {"DataZakBad", n.dataZakBad}})
        if (const auto d = CzytajDate(tekst.trimmed())) z.insert(QString::fromLatin1(kolumna), *d);
    return z;
}

bool KompletWynikowSwin(const sql::Database& baza, qint64 partia) {
    return KompletWProbkach(baza, partia, {QStringLiteral("Wynik")});
}

namespace {

// The batch's flag and dates after its results were read; whether it is complete.
bool oznaczPartie(const sql::Database& baza, qint64 partia, const NaglowekWynikowSwin& n, const QDate& dzis) {
    // Asked of the database and not of the file, so samples that got their results from an earlier
    // file count too; the sample rows must be written before this runs.
    const bool komplet = KompletWynikowSwin(baza, partia);
    ZmienPartie(baza, partia, ZmianyPartiiPoWynikachSwin(komplet, n, dzis));
    return komplet;
}

}  // namespace

QList<qint64> WczytajWynikiSwin(const OpisWynikowSwin& o, const sql::Database& baza, const QStringList& linie,
                               const QString& kodPiw, const QDate& robocza, qint64 wybranaPartia, const QDate& dzis) {
    // The first two characters of the district code are the voivodeship.
    const bool woj16 = kodPiw.left(2) == QLatin1String("16");
    const UkladWynikowWProbkach u = UkladWynikowSwin(o, woj16, wybranaPartia);
    QList<std::pair<qint64, bool>> oznaczone;  // each batch with its completeness, in order
    NaglowekWynikowSwin n;
    const auto naglowek = [&](const QString& l) {
        // The header is kept in `n` before it is judged, because koniecBloku needs its dates when
        // the samples have been read.
        n = CzytajNaglowekWynikowPartii(l);
        return NaglowekWynikowPasuje(n.powiat, n.data, kodPiw, robocza);
    };
    // A block's batches are completed inside the file's transaction, so a refusal later in
    // the file takes their flags back with their samples.
    const auto koniecBloku = [&](const WynikiWProbkach& w) {
        for (qint64 p : w.partie) oznaczone.append({p, oznaczPartie(baza, p, n, dzis)});
    };
    WynikiBlokow w;
    if (woj16) {
        w = WczytajBlokiWynikow(baza, linie, u, naglowek, koniecBloku);
    } else {
        const auto h = ZnajdzNaglowekWProbkach(linie, u.znacznik, u.separatory);
        if (h.linia >= 0) {
            w.naglowek = true;
            // A header that does not fit the district or the working date ends the call before the
            // transaction begins, so nothing has been written.
            if (!naglowek(h.tekst)) return {};
            // The samples and the flags of their batches are written in the same transaction.
            baza.transaction([&] {
                w.wynik = WczytajWynikiWProbkach(baza, linie, h.linia + 1, u);
                // The batches are marked only when the reading reached the end of its data; any
                // other ending is left to the switch below.
                if (w.wynik.koniec == WynikiWProbkach::KoniecDanych) koniecBloku(w.wynik);
            });
        }
    }
    // No header was found on either route, so the file is of another kind.
    if (!w.naglowek) {
        wymiana::PokazZlyFormat();
        return {};
    }
    if (w.odmowa) return {};
    // The boxes are shown here, outside the transaction, so it does not stay open while the user
    // reads a message.
    switch (w.wynik.koniec) {
    case WynikiWProbkach::BrakSiedziby:
        if (woj16)
            PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki dla stada nr: ") + w.wynik.nrGospod +
                                 QStringLiteral("\nW systemie brak informacji o badaniu wykonanym w stadzie o takim numerze!\n"
                                                "Przerywam wczytywanie pliku!"),
                             QStringLiteral("OSTRZEŻENIE"));
        else
            PokazBrakSiedzibyWynikow();
        return {};
    case WynikiWProbkach::UszkodzonaLinia: PokazUszkodzonaLinieWynikow(w.wynik.partia); return {};
    case WynikiWProbkach::KoniecDanych: break;
    }
    // Reached only after a complete reading. The batches are returned in the order they were
    // marked; in voivodeship "16" without a box for each.
    QList<qint64> partie;
    for (const auto& [p, komplet] : oznaczone) {
        partie << p;
        if (!woj16) PokazInfo(ZamkniecieWynikow(p, komplet), QStringLiteral("INFORMACJA"));
    }
    return partie;
}

}  // namespace tavrel::wspolne
