/*
 * Marks herd seats with a vet, a date and tests, clears those marks, and reads them back as
 * counts, a printout and a text list. SprawdzPrzydzial stands apart: the writing functions do not
 * call it, so the caller must ask it first. The locality functions build their conditions from
 * shared helpers, which add a value to the parameter list for each "?" they write; the order of
 * the calls must therefore match the order in the SQL text. KolumnyBadan ties each position of
 * Przydzial::testy to its column for both the writes and the clearing.
 */
#include "plans/wykonanie_przydzial.h"

#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "plans/wykonanie.h"
#include "platform/data_wpisana.h"

namespace tavrel::plany {

namespace {

// A table or column name cannot be bound to a "?", so it goes into the SQL text quoted; values are
// bound.
QString nazwaWZapytaniu(const QString& n) { return sql::Database::q(n); }
const QString ZnacznikBadania = QStringLiteral("T");

Lekarz ZWiersza(const sql::Row& w) {
    // The names are trimmed so that wpis() has a single space between them; the id is kept as
    // read.
    return {w.text(QStringLiteral("IDLekarz")), w.text(QStringLiteral("Nazwisko")).trimmed(),
            w.text(QStringLiteral("Imie")).trimmed(), w.text(QStringLiteral("Email")).trimmed()};
}

// A locality as a condition: a herd seat without one matches Null.
QString WarunekMiejscowosci(const QVariant& m, QVariantList& p) {
    // In SQL "= NULL" matches no row, hence the separate form. It has no "?", so nothing is added
    // to p.
    if (m.isNull()) return QStringLiteral("MIEJSCOWOSC IS NULL");
    p << m;
    return QStringLiteral("MIEJSCOWOSC = ?");
}

// The columns an unassignment clears, in the order they are written.
QVariantMap Wyczyszczone() {
    QVariantMap m{{QStringLiteral("IDLekarz"), QVariant()}, {QStringLiteral("Lekarz"), QVariant()},
                  {QStringLiteral("DataBad"), QVariant()}, {QStringLiteral("NaUzdrowieniu"), QVariant()}};
    // Taken from KolumnyBadan, so a test column added there is cleared as well.
    for (const QString& k : KolumnyBadan()) m.insert(k, QVariant());
    return m;
}

}  // namespace

QList<Lekarz> Lekarze(const sql::Database& stale) {
    QList<Lekarz> r;
    // The id as last key keeps vets of the same name in a fixed order.
    for (const sql::Row& w : stale.select(QStringLiteral("SELECT * FROM Lekarz ORDER BY Nazwisko, Imie, IDLekarz")))
        r << ZWiersza(w);
    return r;
}

std::optional<Lekarz> LekarzOId(const sql::Database& stale, const QString& id) {
    bool ok = false;
    // Text that is not a number, the empty one included, means no vet and never reaches the query.
    const qlonglong n = id.toLongLong(&ok);
    if (!ok) return std::nullopt;
    const auto w = stale.first(QStringLiteral("SELECT * FROM Lekarz WHERE IDLekarz = ?"), {n});
    if (!w) return std::nullopt;
    return ZWiersza(*w);
}

const QStringList& KolumnyBadan() {
    // The order is a contract: testy[i] belongs to column i, and SprawdzPrzydzial reads the
    // brucellosis box as position 1.
    static const QStringList k{QStringLiteral("BadajEBB"), QStringLiteral("BadajBr"),  QStringLiteral("BadajGr"),
                               QStringLiteral("BadajAuj"), QStringLiteral("BadajCSF"), QStringLiteral("BadajBTV"),
                               QStringLiteral("BadajFMD"), QStringLiteral("BadajQ")};
    return k;
}

std::optional<Odmowa> SprawdzPrzydzial(const QString& data, bool jestLekarz, const QString& kodPiw,
                                       const QString& tabela, const QList<bool>& testy) {
    if (!DataPola(data)) return OdmowaInformacja(0, QStringLiteral("Ustaw datę badania!"), QStringLiteral("ComDataBad"));
    if (!jestLekarz) return OdmowaInformacja(0, QStringLiteral("Wybierz lekarza!"));
    const auto kierunek = [] { return OdmowaInformacja(0, QStringLiteral("Zaznacz kierunek badania")); };
    // For a code starting with "14" and table OWCE, ticking only BadajEBB is still refused, while
    // a table other than OWCE and KOZY passes with nothing ticked. Elsewhere any single tick is
    // enough. A list too short to have position 1 counts as unticked.
    if (kodPiw.startsWith(QLatin1String("14"))) {
        // In this voivodeship cattle and pigs are assigned without a test; sheep and goats
        // need the brucellosis box.
        if ((tabela == QLatin1String("OWCE") || tabela == QLatin1String("KOZY")) && !testy.value(1)) return kierunek();
    } else if (!testy.contains(true)) {
        return kierunek();
    }
    return std::nullopt;
}

void PrzypiszStado(const sql::Database& stado, const QString& tabela, qint64 id, const Przydzial& p) {
    QVariantMap m{{QStringLiteral("IDLekarz"), p.lekarz.id},
                  {QStringLiteral("Lekarz"), p.lekarz.wpis()},
                  {QStringLiteral("DataBad"), p.dataBad},
                  {QStringLiteral("NaUzdrowieniu"), p.naUzdrowieniu ? QVariant(ZnacznikBadania) : QVariant()}};
    // Every test column is written, so marks from before are lost when unticked; positions missing
    // from testy become Null.
    for (int i = 0; i < KolumnyBadan().size(); ++i) m.insert(KolumnyBadan()[i], p.testy.value(i) ? QVariant(ZnacznikBadania) : QVariant());
    // No row changed means the herd seat is gone, which is reported as an error instead of passing
    // for an assignment.
    if (stado.update(tabela, id, m) == 0) throw BladBrakRekordu();
}

QString PrzypiszMiejscowosc(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                            const Przydzial& p) {
    QVariantList par;
    const QString gdzie = WarunekMiejscowosci(miejscowosc, par);
    // The filter is the date, not the vet: a seat with a vet but no DataBad is taken over, a dated
    // one is left alone.
    const QList<sql::Row> wiersze =
        stado.select(QStringLiteral("SELECT %1, NR_STADA FROM %2 WHERE %3 AND DataBad IS NULL ORDER BY %4")
                         .arg(stado.idSelect(), nazwaWZapytaniu(tabela), gdzie, stado.id()),
                     par);
    QVariantMap m{{QStringLiteral("IDLekarz"), p.lekarz.id},
                  {QStringLiteral("Lekarz"), p.lekarz.wpis()},
                  {QStringLiteral("DataBad"), p.dataBad}};
    // Only ticked tests enter the map, unlike in PrzypiszStado: a seat holding "T" in BadajEBB,
    // assigned with just BadajBr ticked, ends with both.
    for (int i = 0; i < KolumnyBadan().size(); ++i)
        if (p.testy.value(i)) m.insert(KolumnyBadan()[i], ZnacznikBadania);
    if (p.naUzdrowieniu) m.insert(QStringLiteral("NaUzdrowieniu"), ZnacznikBadania);
    QString ostatni;
    stado.transaction([&] {
        for (const sql::Row& w : wiersze) {
            stado.update(tabela, w.value(sql::Wiersz).toLongLong(), m);
            ostatni = w.text(QStringLiteral("NR_STADA"));
        }
    });
    return ostatni;
}

void OdpiszStado(const sql::Database& stado, const QString& tabela, qint64 id) {
    stado.update(tabela, id, Wyczyszczone());
}

int OdpiszMiejscowosc(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                      const std::optional<QString>& idLekarz) {
    QVariantList par;
    QString gdzie = WarunekMiejscowosci(miejscowosc, par);
    // Must follow the locality condition, as its value is added second. Locality "X" and vet "7"
    // give "MIEJSCOWOSC = ? AND IDLekarz = ?" with X, 7; a Null locality leaves only 7.
    gdzie += QStringLiteral(" AND ") + WarunekPrzypisanych(idLekarz, par);
    QStringList ustaw;
    // NULL is written into the text, so the SET part, which comes first in the statement, takes no
    // parameters and par serves the WHERE alone.
    for (const QString& k : Wyczyszczone().keys()) ustaw << nazwaWZapytaniu(k) + QStringLiteral(" = NULL");
    int n = 0;
    stado.transaction([&] {
        n = stado.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(nazwaWZapytaniu(tabela), ustaw.join(QStringLiteral(", ")), gdzie), par);
    });
    return n;
}

QString WarunekNieprzypisanych(const QString& miejscowosc, QVariantList& parametry) {
    // Wszystkie is the choice of all localities, not a name to compare with, so it adds no
    // parameter.
    if (miejscowosc == Wszystkie) return QStringLiteral("IDLekarz IS NULL");
    parametry << miejscowosc;
    return QStringLiteral("IDLekarz IS NULL AND MIEJSCOWOSC = ?");
}

QString WarunekPrzypisanych(const std::optional<QString>& idLekarz, QVariantList& parametry) {
    if (!idLekarz) return QStringLiteral("IDLekarz IS NOT NULL");
    parametry << *idLekarz;
    return QStringLiteral("IDLekarz = ?");
}

int IleWMiejscowosci(const sql::Database& stado, const QString& tabela, const QVariant& miejscowosc,
                     bool przypisane, const std::optional<QString>& idLekarz) {
    QVariantList par;
    QString gdzie = WarunekMiejscowosci(miejscowosc, par) + QStringLiteral(" AND ");
    // idLekarz counts only for assigned seats; when unassigned ones are counted it is ignored.
    gdzie += przypisane ? WarunekPrzypisanych(idLekarz, par) : QStringLiteral("IDLekarz IS NULL");
    return stado.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(nazwaWZapytaniu(tabela), gdzie), par).toInt();
}

QString NazwaListy(const Lekarz& l, const QString& tabela, const QDate& robocza) {
    // The vet's names come from the dictionary: they name a file, never a folder.
    QString n = QStringLiteral("PlanBadan_") + l.nazwisko + u'_' + l.imie + QStringLiteral("_SiedzibyStad_") + tabela + u'_' +
                robocza.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    // Runs over the finished name, so the table part is covered too: surname "A/B" and first name
    // "C" begin the name as "PlanBadan_A_B_C_".
    for (QChar& c : n)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = u'_';
    return n;
}

report::Report DrukujLekarza(const sql::Database& stado, const sql::Database& robot, const QString& tabela,
                             const QString& idLekarz, const QString& wpis) {
    // Emptied first, or rows of an earlier printout would be mixed with this vet's.
    OproznijStado(robot);
    KopiujDoStado(robot, stado.select(QStringLiteral("SELECT * FROM %1 WHERE IDLekarz = ? ORDER BY MIEJSCOWOSC, "
                                                     "NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA, %2")
                                          .arg(nazwaWZapytaniu(tabela), stado.id()),
                                      {idLekarz}));
    return {QStringLiteral("PlanPIW"), QStringLiteral("PLAN BADAŃ - LEKARZ: ") + wpis, {}, {}};
}

QList<QStringList> LinieListy(const sql::Database& stado, const QString& tabela, const QString& idLekarz) {
    const QStringList kolumny = KolumnyAdresu() + QStringList{QStringLiteral("BadajEBB"), QStringLiteral("BadajBr"),
                                                              QStringLiteral("BadajGr"), QStringLiteral("BadajAuj"),
                                                              QStringLiteral("DataBad"), QStringLiteral("NaUzdrowieniu")};
    // The import's names, the brucellosis and tuberculosis flags in its spelling.
    QStringList naglowek = kolumny;
    // Positions 18 and 19 hold because the address columns are 17 and BadajEBB follows at 17; a
    // change in KolumnyAdresu moves them. Only the header is respelled, while kolumny keeps the
    // names used to read the rows.
    naglowek[18] = QStringLiteral("BadajBR");
    naglowek[19] = QStringLiteral("BadajGR");
    return LiniePlanu(stado.select(QStringLiteral("SELECT * FROM %1 WHERE IDLekarz = ? ORDER BY %2").arg(nazwaWZapytaniu(tabela), stado.id()),
                                   {idLekarz}),
                      kolumny, naglowek, tabela);
}

}  // namespace tavrel::plany
