#include "programmes/common/siedziby.h"

namespace tavrel::wspolne {

qint64 ProponowanyNrSiedziby(const sql::Database& program) {
    const QVariant max = program.scalar(QStringLiteral("SELECT max(PartiaG) FROM PartiaG"));
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

WynikSiedziby ZapiszSiedzibe(const sql::Database& program, const QVariantMap& w, qint64 partia, qint64 proponowany,
                             std::optional<qint64> edytowany, const TestDuplikatu& duplikat,
                             const std::function<void()>& razem) {
    WynikSiedziby wynik;
    // The duplicate test, the id and the write are one step for this workstation alone.
    program.transaction([&] {
        if (duplikat) {
            const qint64 partiaSiedziby =
                edytowany ? program.scalar(QStringLiteral("SELECT Partia FROM PartiaG WHERE %1 = ?").arg(program.id()), {*edytowany}).toLongLong()
                          : partia;
            wynik.odmowa = duplikat(partiaSiedziby);
            if (wynik.odmowa) return;
        }
        if (edytowany) {
            program.update(QStringLiteral("PartiaG"), *edytowany, w);
            wynik.id = *edytowany;
            wynik.partiaG = program.scalar(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE %1 = ?").arg(program.id()), {*edytowany}).toLongLong();
        } else {
            QVariantMap nowy = w;
            qint64 id = proponowany;
            if (program.first(QStringLiteral("SELECT 1 FROM PartiaG WHERE PartiaG = ?"), {id})) id = ProponowanyNrSiedziby(program);
            nowy.insert(QStringLiteral("PartiaG"), id);
            nowy.insert(QStringLiteral("Partia"), partia);
            wynik.id = program.insert(QStringLiteral("PartiaG"), nowy);
            wynik.partiaG = id;
        }
        if (razem) razem();
    });
    return wynik;
}

void DopiszDoRejestru(const sql::Database& stale, const QVariantMap& w) {
    const QString nr = w.value(QStringLiteral("NRGOSPOD")).toString();
    if (nr.isEmpty()) return;
    stale.transaction([&] {
        if (stale.first(QStringLiteral("SELECT 1 FROM Gospodarstwo WHERE NRGOSPOD = ?"), {nr})) return;
        stale.insert(QStringLiteral("Gospodarstwo"), w);
    });
}

}  // namespace tavrel::wspolne
