/*
 * Writes, checks and deletes herd seats in the program's database, adds their farms to the
 * register in the second database, and builds the map address and list caption. A save runs the
 * caller's duplicate test, the choice of number and the write in one transaction, then a callback
 * inside it, which is how the register's row is tied to the herd seat's. Deletion takes the
 * samples, the herd seat and, on request, the emptied batch together. A row has two keys
 * throughout: its identity column, named by program.id(), and the number in PartiaG or Partia by
 * which other rows refer to it.
 */
#include "programmes/common/siedziby.h"
#include "platform/sql/poprawki.h"

#include "core/config.h"
#include "platform/sql/akt.h"

namespace tavrel::wspolne {

// Only a proposal: nothing reserves the number, so ZapiszSiedzibe tests it again at the write. An
// empty table gives a Null maximum and hence 1.
qint64 ProponowanyNrSiedziby(const sql::Database& program) {
    const QVariant max = program.scalar(QStringLiteral("SELECT max(PartiaG) FROM PartiaG"));
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

// The id in the result is the row's identity and `partiaG` its number. With a refusal set neither
// the row nor the callback's work has been done.
WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const QVariantMap& w, qint64 partia, qint64 proponowany,
                             std::optional<qint64> edytowany, const TestDuplikatu& duplikat,
                             const std::function<void()>& razem) {
    WynikSiedziby wynik;
    // The duplicate test, the id and the write are one step for this workstation alone.
    program.transaction([&] {
        if (duplikat) {
            // An edited herd seat is tested in the batch its row belongs to, read from the table;
            // `partia` counts only for a new one.
            const qint64 partiaSiedziby =
                edytowany ? program.scalar(QStringLiteral("SELECT Partia FROM PartiaG WHERE %1 = ?").arg(program.id()), {*edytowany}).toLongLong()
                          : partia;
            wynik.odmowa = duplikat(partiaSiedziby);
            // Leaves only the transaction's body, before anything is written; the refusal reaches
            // the caller through `wynik`.
            if (wynik.odmowa) return;
        }
        if (edytowany) {
            sql::ZapiszPoprawke(program, QStringLiteral("PartiaG"), *edytowany, w);
            wynik.id = *edytowany;
            wynik.partiaG = program.scalar(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE %1 = ?").arg(program.id()), {*edytowany}).toLongLong();
        } else {
            // A copy, so that the caller's columns stay as they were; the two numbers set below
            // replace any values it holds under those names.
            QVariantMap nowy = w;
            qint64 id = proponowany;
            // The proposed number may have been used since it was shown. If 57 is taken and the
            // highest is 60, the herd seat gets 61.
            if (program.first(QStringLiteral("SELECT 1 FROM PartiaG WHERE PartiaG = ?"), {id})) id = ProponowanyNrSiedziby(program);
            nowy.insert(QStringLiteral("PartiaG"), id);
            nowy.insert(QStringLiteral("Partia"), partia);
            wynik.id = program.insert(QStringLiteral("PartiaG"), nowy);
            wynik.partiaG = id;
        }
        // Runs after the write but still inside the transaction, for new and edited herd seats
        // alike.
        if (razem) razem();
    });
    return wynik;
}

// True only when a row was added. A farm already in the register keeps its row unchanged, even
// where `w` differs from it.
bool DopiszDoRejestru(const sql::Database& stale, const QVariantMap& w) {
    const QString nr = w.value(QStringLiteral("NRGOSPOD")).toString();
    if (nr.isEmpty()) return false;
    bool dopisany = false;
    stale.transaction([&] {
        dopisany = false;
        // Looking and inserting share one transaction, so that no other write falls between them
        // and adds the same number twice.
        if (stale.first(QStringLiteral("SELECT 1 FROM Gospodarstwo WHERE NRGOSPOD = ?"), {nr})) return;
        stale.insert(QStringLiteral("Gospodarstwo"), w);
        dopisany = true;
    });
    return dopisany;
}

WynikSiedziby ZapiszSiedzibeZWierszemRejestru(const sql::Database& program, const sql::Database& stale,
                                              const QVariantMap& kolumny, const QVariantMap& rejestr, qint64 partia,
                                              qint64 proponowany, std::optional<qint64> edytowany,
                                              const TestDuplikatu& duplikat) {
    bool dopisany = false;
    // The register is written from the callback, so a herd seat refused as a duplicate adds no
    // farm to it.
    WynikSiedziby wynik = ZapiszSiedzibe(program, kolumny, partia, proponowany, edytowany, duplikat, [&] {
        dopisany = DopiszDoRejestru(stale, rejestr);
        if (!dopisany) return;
        // (the register's row stands committed whatever becomes of the herd seat's commit)
        sql::zapisanoWAkcie(QStringLiteral("Siedzibę stada %1 dopisano do rejestru gospodarstw.")
                                .arg(rejestr.value(QStringLiteral("NRGOSPOD")).toString()),
                            QStringLiteral("Nie zapisano jej w partii."));
    });
    // Reached only after ZapiszSiedzibe has returned, when the herd seat's own transaction is over
    // and the note can say that it was saved in the batch too.
    if (dopisany && !wynik.odmowa) sql::zapisanoWAkcie(QStringLiteral("Zapisano ją także w partii."), QString(), false);
    return wynik;
}

// The same herd seat may stand in a batch several times as long as the building numbers differ.
std::optional<Odmowa> BudynekWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod,
                                     const QString& budynekNr, std::optional<qint64> pominId, int numer) {
    QString sql = QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ? AND NrGospod = ? AND BudynekNr = ?");
    QVariantList p{partia, nrGospod, budynekNr};
    // An edited row would otherwise be found as its own duplicate. Its identity is appended last,
    // to match the place of the added question mark.
    if (pominId) {
        sql += QStringLiteral(" AND ") + program.id() + QStringLiteral(" <> ?");
        p << *pominId;
    }
    if (!program.first(sql, p)) return std::nullopt;
    return Odmowa{numer,
                  msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"),
                           QStringLiteral("Budynek nr: ") + budynekNr + QStringLiteral(", w siedzibie stada: ") + nrGospod +
                               QStringLiteral(" już istnieje!\nPopraw!"),
                           msg::Icon::Warning},
                  QStringLiteral("TextBudynekNr"), false};
}

// Stricter than BudynekWPartii: one row of the herd seat in the batch is enough, whatever its
// building. No row can be left out, so an edited herd seat would meet itself.
std::optional<Odmowa> SiedzibaWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod, int numer) {
    if (!program.first(QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ? AND NrGospod = ?"), {partia, nrGospod}))
        return std::nullopt;
    return Odmowa{numer,
                  msg::Box{QStringLiteral("KONTROLA POPRAWNOŚCI"),
                           QStringLiteral("Nr siedziby stada: ") + nrGospod + QStringLiteral(" już istnieje. Popraw!"),
                           msg::Icon::Warning},
                  QStringLiteral("TextNrGospodarstwa"), false};
}

// Searches all batches of the database and names the one in the row returned; with several matches
// no order is asked for.
std::optional<Odmowa> SiedzibaWMiesiacu(const sql::Database& program, const QString& nrGospod) {
    const auto r = program.first(QStringLiteral("SELECT Partia FROM PartiaG WHERE NrGospod = ?"), {nrGospod});
    if (!r) return std::nullopt;
    return OdmowaOstrzezenie(0, QStringLiteral("Nr siedziby stada: ") + nrGospod +
                                    QStringLiteral(" w aktualnie ustawionym miesiącu już występuje w partii nr: ") +
                                    r->text(QStringLiteral("Partia")) + QStringLiteral("."));
}

bool UsunSiedzibe(const sql::Database& program, qint64 id, qint64 partiaG, std::optional<qint64> partiaId) {
    bool partiaUsunieta = false;
    // A herd seat never stays without some of its samples, nor samples without their seat;
    // a batch emptied by its last herd seat goes in the same step.
    program.transaction([&] {
        // Read before the deletes, since afterwards the row that knows its batch is gone. An
        // identity that matches no row gives Null, and the batch is then left alone.
        const QVariant partia = program.scalar(QStringLiteral("SELECT Partia FROM PartiaG WHERE %1 = ?").arg(program.id()), {id});
        program.exec(QStringLiteral("DELETE FROM Badanie WHERE PartiaG = ?"), {partiaG});
        program.exec(QStringLiteral("DELETE FROM PartiaG WHERE %1 = ?").arg(program.id()), {id});
        // UsunPartie looks for remaining herd seats after this one was deleted. In a batch of two,
        // the first deletion therefore returns false and the second true.
        if (partiaId && !partia.isNull()) partiaUsunieta = UsunPartie(program, *partiaId, partia.toLongLong());
    });
    return partiaUsunieta;
}

// Both keys are needed: herd seats refer to the batch by its number, while its own row is deleted
// by identity. False means that a herd seat still holds the batch.
bool UsunPartie(const sql::Database& program, qint64 id, qint64 partia) {
    bool usunieta = false;
    program.transaction([&] {
        if (program.first(QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ?"), {partia})) return;
        program.exec(QStringLiteral("DELETE FROM Partia WHERE %1 = ?").arg(program.id()), {id});
        usunieta = true;
    });
    return usunieta;
}

// Spaces in the locality and house number become plus signs, while the prefix and voivodeship go
// in as given: "Nowa Wola" and "12 A" end the address as "Nowa+Wola+12+A".
QString AdresMapy(const QString& prefiks, const QString& wojewodztwo, const QString& miejscowosc,
                  const QString& nrPosesja) {
    QString adres = miejscowosc + u'+' + nrPosesja;
    adres.replace(u' ', u'+');
    return prefiks + wojewodztwo + u'+' + adres;
}

QString AdresMapy(const QString& wojewodztwo, const QString& miejscowosc, const QString& nrPosesja) {
    return AdresMapy(AdresMapySerwisu(), wojewodztwo, miejscowosc, nrPosesja);
}

QString NaglowekStad(const QString& partia, int ileStad) {
    return QStringLiteral("SIEDZIBY STAD NALEŻĄCE DO ZLECENIA NR: ") + partia + QStringLiteral("               ILOŚĆ STAD: ") +
           QString::number(ileStad);
}

}  // namespace tavrel::wspolne
