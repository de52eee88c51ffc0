/*
 * Finds the next animal to take over from the other programme's month database and keeps the list
 * of those already taken. A ZrodloPrzejecia supplies the names that differ between the two
 * programmes, so one search serves both directions. NastepneZwierze only reads; the caller marks
 * the animal with OznaczPobrane, and until then the same animal is offered again.
 */
#include "programmes/common/cattle/probki_gruzlica.h"

#include "core/tekst.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "programmes/common/probki_kontrole.h"
#include "platform/dateformat.h"

namespace tavrel::wspolne {

// In this programme's Badanie the column named Partia is matched with a herd seat's PartiaG id,
// not with a batch number.
ZrodloPrzejecia ZGruzlicy() {
    return {QStringLiteral("G"), QStringLiteral("DataBadania"), QStringLiteral("Partia"), QStringLiteral("gruźlicy"),
            QStringLiteral("badania")};
}

ZrodloPrzejecia ZSerologii() {
    return {QStringLiteral("Ser"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG"), QStringLiteral("serologii"),
            QStringLiteral("pobrania")};
}

std::variant<std::monostate, ZwierzeDoPrzejecia, BrakSiedzibyDoPrzejecia>
NastepneZwierze(const ZrodloPrzejecia& zr, const QString& kodPiw, const QDate& dataRobocza, const QString& nrGospod,
                const QDate& dataPobr, const sql::Database& bazaRobot) {
    const sql::Database baza = db::OtworzBaze(db::SciezkaMiesiaca(zr.prefiks, kodPiw, dataRobocza));

    // The herd seat of the tuberculin test: the only one of the herd, or the first whose
    // batch was tested on the sampling date (in the order of the herd seats' ids).
    std::optional<QVariant> siedziba;
    const auto siedziby = baza.select(
        QStringLiteral("SELECT PartiaG, Partia FROM PartiaG WHERE NrGospod = ? ORDER BY PartiaG"), {nrGospod});
    // A single herd seat is taken without comparing dates. With two, whose batches are dated the
    // 3rd and the 10th, a sampling date on the 10th picks the second.
    if (siedziby.size() == 1) {
        siedziba = siedziby.first().value(QStringLiteral("PartiaG"));
    } else {
        for (const sql::Row& s : siedziby) {
            const auto partia = baza.first(QStringLiteral("SELECT Partia, %1 FROM Partia WHERE Partia = ?").arg(sql::Database::q(zr.kolumnaDaty)),
                                           {s.value(QStringLiteral("Partia"))});
            // The date is read by position because its column name depends on the source; it must
            // stay second in the SELECT.
            if (!partia || DataZWartosci(partia->value(1)) != dataPobr) continue;
            const auto pierwsza = baza.first(
                QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? AND NrGospod = ? ORDER BY PartiaG"),
                {partia->value(QStringLiteral("Partia")), nrGospod});
            if (pierwsza) siedziba = pierwsza->value(0);
            break;
        }
    }
    // Reached both when the herd has no herd seat in the month and when none of several has a
    // batch of that date.
    if (!siedziba)
        return BrakSiedzibyDoPrzejecia{QStringLiteral("Brak danych do pobrania z modułu ") + zr.modul +
                                       QStringLiteral(",\ro nr siedziby stada: ") + nrGospod + QStringLiteral(" i dacie ") +
                                       zr.opisDaty + QStringLiteral(": ") + dataPobr.toString(PodajFormatDaty())};

    const auto zwierzeta = baza.select(
        QStringLiteral("SELECT * FROM Badanie WHERE %1 = ? ORDER BY NrProbki").arg(sql::Database::q(zr.kolumnaSiedziby)),
        {*siedziba});
    for (const sql::Row& z : zwierzeta) {
        const QVariant nr = z.value(QStringLiteral("NrProbki"));
        // The list holds bare sample numbers, without herd or source. Numbers left from another
        // month's database would hide animals that share them, so CzyscPobrane has to come first.
        // With 1 and 2 listed, samples 1, 2, 3 give 3.
        if (bazaRobot.first(QStringLiteral("SELECT 1 FROM BadanieGr WHERE NrProbki = ?"), {nr})) continue;
        ZwierzeDoPrzejecia w;
        w.nrProbki = nr.toLongLong();
        w.uwagi = z.text(QStringLiteral("Uwagi"));
        w.nrKolczyka = z.text(QStringLiteral("NrKolczyka"));
        w.gatunek = z.text(QStringLiteral("Gatunek"));
        w.rasa = z.text(QStringLiteral("Rasa"));
        w.plec = z.text(QStringLiteral("Plec"));
        w.masc = z.text(QStringLiteral("Masc"));
        w.wiek = TekstWieku(z);
        w.wiekTyp = z.text(QStringLiteral("WiekTyp"));
        w.ciaza = z.text(QStringLiteral("Ciaza"));
        return w;
    }
    // The herd seat was found, but it has no animals or all are listed; this differs from
    // BrakSiedzibyDoPrzejecia, which carries a notice.
    return std::monostate{};
}

void OznaczPobrane(const sql::Database& bazaRobot, qint64 nrProbki) {
    bazaRobot.insert(QStringLiteral("BadanieGr"), {{QStringLiteral("NrProbki"), nrProbki}});
}

// Only this function allows for a missing BadanieGr; NastepneZwierze and OznaczPobrane use the
// table without looking for it.
void CzyscPobrane(const sql::Database& bazaRobot) {
    // A working database without the table has no animal taken over.
    if (!bazaRobot.tables().contains(QStringLiteral("BadanieGr"), Qt::CaseInsensitive)) return;
    bazaRobot.exec(QStringLiteral("DELETE FROM BadanieGr"));
}

}  // namespace tavrel::wspolne
