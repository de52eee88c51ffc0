/*
 * Reads the PARTIA, PARTIAG and BADANIE rows of one month database and joins them in memory by
 * their numeric ids. CzytajPartie goes downward, from a batch to its herd seats and their samples;
 * CzytajPowiazania prepares the opposite way, from a sample or a herd-seat id up to the batch.
 * Both stop early through BrakFlagPartii, read with statements sorted by the row identity, and
 * take from Uklad the column names that differ between programmes.
 */
#include "programmes/summaries/odczyt.h"

namespace tavrel::zestawienia {

using sql::Database;

const Uklad& UkladSerologii() {
    static const Uklad u{QStringLiteral("Ser"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG")};
    return u;
}

// The sample's Partia column is matched by CzytajPartie against PARTIAG.PartiaG, so under this
// layout it holds a herd-seat id, although a batch's own id column has the same name.
const Uklad& UkladGruzlicy() {
    static const Uklad u{QStringLiteral("G"), QStringLiteral("DataBadania"), QStringLiteral("Partia")};
    return u;
}

const Uklad& UkladAujeszky() {
    static const Uklad u{QStringLiteral("Auj"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG")};
    return u;
}

const Uklad& UkladAsf() {
    static const Uklad u{QStringLiteral("ASF"), QStringLiteral("DataPobr"), QStringLiteral("PartiaG")};
    return u;
}

// One missing flag is enough for true. When no flag is asked for, the column list is not even
// read.
bool BrakFlagPartii(const sql::Database& baza, const Warunki& warunki) {
    if (warunki.flagiPartii.isEmpty()) return false;
    QStringList kolumny;
    for (const sql::Column& c : baza.columns(QStringLiteral("PARTIA"))) kolumny << c.name;
    for (const QString& f : warunki.flagiPartii)
        if (!kolumny.contains(f, Qt::CaseInsensitive)) return true;
    return false;
}

// Null becomes -1, which keeps a missing link apart from a stored 0; a value that cannot be
// converted to a number gives 0.
qint64 Id(const sql::Row& w, const QString& kolumna) {
    const QVariant v = w.value(kolumna);
    return v.isNull() ? -1 : v.toLongLong();
}

QList<sql::Row> Wiersze(const sql::Database& baza, const QString& tabela, const Filtr& filtr, const QStringList& kolumny) {
    QVariantList p;
    QStringList lista;
    for (const QString& k : kolumny) lista << Database::q(k);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(lista.isEmpty() ? QStringLiteral("*") : lista.join(u','), Database::q(tabela));
    // The constant condition gives the text from Dolacz something to continue, and the same call
    // puts its values into p in the order of their question marks.
    if (!filtr.warunek.isEmpty()) sql += QStringLiteral(" WHERE 1 = 1") + Dolacz(filtr, p);
    return baza.select(sql + QStringLiteral(" ORDER BY ") + baza.id(), p);
}

// 1200 ids take three statements of 500, 500 and 200 values. Each statement sorts its own rows and
// the groups follow one another as given, so with more than 500 ids the whole is in stored order
// when the ids come ascending. Without ids no statement runs.
QList<sql::Row> WierszePoId(const sql::Database& baza, const QString& tabela, const QVariantList& ids) {
    constexpr int Grupa = 500;  // values per statement, well within both engines' limits
    QList<sql::Row> r;
    for (qsizetype od = 0; od < ids.size(); od += Grupa) {
        const QVariantList grupa = ids.mid(od, Grupa);
        QStringList znaki(grupa.size(), QStringLiteral("?"));
        r += baza.select(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3) ORDER BY %2")
                             .arg(Database::q(tabela), baza.id(), znaki.join(u',')),
                         grupa);
    }
    return r;
}

QHash<qint64, sql::Row> PierwszePoKluczu(const sql::Database& baza, const QString& tabela, const QString& kolumna,
                                         const Filtr& filtr) {
    QHash<qint64, sql::Row> r;
    for (const sql::Row& w : Wiersze(baza, tabela, filtr)) {
        const qint64 k = Id(w, kolumna);
        // QHash::insert replaces an existing value, so without the test the last row stored would
        // win.
        if (!r.contains(k)) r.insert(k, w);
    }
    return r;
}

namespace {
QHash<qint64, QList<sql::Row>> grupuj(const QList<sql::Row>& wiersze, const QString& kolumna) {
    QHash<qint64, QList<sql::Row>> r;
    for (const sql::Row& w : wiersze) r[Id(w, kolumna)].append(w);
    return r;
}
}  // namespace

QList<PartiaMiesiaca> CzytajPartie(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                                   const Warunki& warunki, const Filtr& dodatkowy, const QStringList& kolumnyProbek) {
    return CzytajPartie(baza, u, od, do_, warunki, Odmiany{dodatkowy, {}, true, kolumnyProbek, false});
}

QList<PartiaMiesiaca> CzytajPartie(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                                   const Warunki& warunki, const Odmiany& o) {
    if (BrakFlagPartii(baza, warunki)) return {};
    QVariantList p;
    // One statement per piece: the values must follow the order of their conditions.
    QString sql = QStringLiteral("SELECT * FROM PARTIA WHERE ") +
                  (o.bezOkresu ? QStringLiteral("1 = 1") : WarunekOkresu(u.dataPartii, od, do_, p));
    sql += Dolacz(o.partia, p);
    sql += Dolacz(warunki.partia, p);
    sql += QStringLiteral(" ORDER BY ") + baza.id();
    const QList<sql::Row> partie = baza.select(sql, p);
    QList<PartiaMiesiaca> r;
    if (partie.isEmpty()) return r;
    Filtr fs = warunki.siedziba;
    // fs is a copy, so the builder's own herd-seat condition does not enter the caller's warunki.
    if (!o.siedziba.warunek.isEmpty()) Dodaj(fs, o.siedziba.warunek, o.siedziba.parametry);
    const auto siedziby = grupuj(Wiersze(baza, QStringLiteral("PARTIAG"), fs), QStringLiteral("Partia"));
    QHash<qint64, QList<sql::Row>> probki;
    if (o.probki) {
        QStringList kolumny = o.kolumnyProbek;
        // An empty list means every column, so the link is added only to a list that names some;
        // without it grupuj could not tell which herd seat a sample belongs to.
        if (!kolumny.isEmpty() && !kolumny.contains(u.probkaSiedziby, Qt::CaseInsensitive)) kolumny << u.probkaSiedziby;
        probki = grupuj(Wiersze(baza, QStringLiteral("BADANIE"), warunki.probka, kolumny), u.probkaSiedziby);
    }
    for (const sql::Row& partia : partie) {
        PartiaMiesiaca pm{partia, {}};
        // A key missing from the hash gives an empty list, so a batch without matching herd seats
        // is returned too.
        for (const sql::Row& s : siedziby.value(Id(partia, QStringLiteral("Partia"))))
            pm.siedziby.append({s, probki.value(Id(s, QStringLiteral("PartiaG")))});
        r.append(pm);
    }
    return r;
}

bool Powiazania::siedzibaIPartia(qint64 siedziba, sql::Row& s, sql::Row& p) const {
    const auto is = siedziby.constFind(siedziba);
    if (is == siedziby.cend()) return false;
    const auto ip = partie.constFind(Id(*is, QStringLiteral("Partia")));
    if (ip == partie.cend()) return false;
    s = *is;
    p = *ip;
    return true;
}

// pr is already filled when the herd seat or the batch turns out to be missing, so the three rows
// belong together only after true.
bool Powiazania::probkaSiedzibaIPartia(qint64 siedziba, qint64 nrProbki, sql::Row& pr, sql::Row& s, sql::Row& p) const {
    const auto ipr = probki.constFind(qMakePair(siedziba, nrProbki));
    if (ipr == probki.cend()) return false;
    pr = *ipr;
    return siedzibaIPartia(siedziba, s, p);
}

Powiazania CzytajPowiazania(const sql::Database& baza, const Uklad& u, const QDate& od, const QDate& do_,
                            const Warunki& warunki, bool zProbkami) {
    Powiazania r;
    if (BrakFlagPartii(baza, warunki)) return r;
    if (zProbkami)
        for (const sql::Row& pr : Wiersze(baza, QStringLiteral("BADANIE"), warunki.probka)) {
            const auto k = qMakePair(Id(pr, u.probkaSiedziby), Id(pr, QStringLiteral("NrProbki")));
            if (!r.probki.contains(k)) r.probki.insert(k, pr);
        }
    r.siedziby = PierwszePoKluczu(baza, QStringLiteral("PARTIAG"), QStringLiteral("PartiaG"), warunki.siedziba);
    Filtr fp = warunki.partia;
    QVariantList okres;
    const QString wOkresie = WarunekOkresu(u.dataPartii, od, do_, okres);
    Dodaj(fp, wOkresie, okres);
    r.partie = PierwszePoKluczu(baza, QStringLiteral("PARTIA"), QStringLiteral("Partia"), fp);
    return r;
}

}  // namespace tavrel::zestawienia
