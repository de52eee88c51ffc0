/*
 * Turns a typed herd number into the owner, locality, street and commune that go with it. The two
 * search functions ask the year's herd register first and the constants' Gospodarstwo second,
 * opening the register afresh on each search. RejestrKolektora serves many lookups against one
 * register, so it keeps the whole species table in memory after the first. The row converters
 * decide how long each text may be, and the converter handed to a search applies only to register
 * rows.
 */
#include "programmes/common/rejestr_stad.h"

#include "db/maszyneria.h"
#include "db/stado.h"

namespace tavrel::wspolne {

// The surname and the street are cut before the other parts are joined, so the result may pass 30
// or 20 characters. A street of 25 letters with house 7 and flat 2 gives 20 letters and " 7 2", 24
// characters in all. An empty part still leaves its joining blank.
ZnalezionaSiedziba ZWierszaStada(const sql::Row& r) {
    auto t = [&](const char* pole) { return r.text(QString::fromLatin1(pole)); };
    ZnalezionaSiedziba s;
    s.nrGospod = t("NR_STADA");
    s.wlasciciel = t("NAZWISKOLUBNAZWA").trimmed().left(30) + u' ' + t("IMIELUBNAZWASKROCONA").trimmed();
    s.miejscowosc = t("MIEJSCOWOSC").left(30);
    if (r.has(QStringLiteral("Gmina"))) s.gmina = t("Gmina").left(50);
    s.nrPosesja = t("ULICA").trimmed().left(20) + u' ' + t("POSESJA").trimmed() + u' ' + t("LOKAL").trimmed();
    return s;
}

// Here the cut comes after the joining, so the limits hold for the whole text. The same street of
// 25 letters fills all 20 characters and neither house nor flat is kept.
ZnalezionaSiedziba ZWierszaStadaCalosc(const sql::Row& r) {
    auto t = [&](const char* pole) { return r.text(QString::fromLatin1(pole)); };
    ZnalezionaSiedziba s;
    s.nrGospod = t("NR_STADA");
    s.wlasciciel = (t("NAZWISKOLUBNAZWA").trimmed() + u' ' + t("IMIELUBNAZWASKROCONA").trimmed()).left(30);
    s.miejscowosc = t("MIEJSCOWOSC").left(30);
    s.nrPosesja = (t("ULICA").trimmed() + u' ' + t("POSESJA").trimmed() + u' ' + t("LOKAL").trimmed()).left(20);
    if (r.has(QStringLiteral("GMINA"))) s.gmina = t("GMINA").left(50);
    return s;
}

ZnalezionaSiedziba ZRejestruGospodarstw(const sql::Row& r) {
    ZnalezionaSiedziba s;
    s.nrGospod = r.text(QStringLiteral("NrGospod"));
    s.wlasciciel = r.text(QStringLiteral("Wlasciciel"));
    s.miejscowosc = r.text(QStringLiteral("MiejscowoscPobr"));
    s.nrPosesja = r.text(QStringLiteral("NrPosesja"));
    // The commune came with a later version of the constants database.
    if (r.has(QStringLiteral("Gmina"))) s.gmina = r.text(QStringLiteral("Gmina"));
    return s;
}

std::optional<ZnalezionaSiedziba> SzukajSiedziby(const sql::Database& stale, const QString& nrGospod,
                                                 const QString& kodPiw, const QDate& data, const QString& tabela,
                                                 ZnalezionaSiedziba (*zWiersza)(const sql::Row&)) {
    // The register's answer wins even when Gospodarstwo knows the number too. An error in the
    // register leaves here at once, without the second source being asked.
    if (auto s = SzukajWRejestrzeStad(nrGospod, kodPiw, data, tabela, zWiersza)) return s;
    const auto r = stale.first(QStringLiteral("SELECT * FROM Gospodarstwo WHERE NrGospod = ?"), {nrGospod});
    if (!r) return std::nullopt;
    return ZRejestruGospodarstw(*r);
}

std::optional<ZnalezionaSiedziba> SzukajWRejestrzeStad(const QString& nrGospod, const QString& kodPiw,
                                                       const QDate& data, const QString& tabela,
                                                       ZnalezionaSiedziba (*zWiersza)(const sql::Row&)) {
    const QString stado = db::SciezkaRoku(QStringLiteral("Stado"), kodPiw, data.year());
    // The file has to exist before it is opened below. It is made for the same district and date
    // that its path was built from.
    if (!db::PlikIstnieje(stado)) db::ComTworzBazeStado({data, kodPiw, db::MiesiacWielkimi(data.month())});
    const sql::Database rejestr = db::OtworzBaze(stado);
    // A table name cannot be a bound parameter, so it is quoted into the text, while the typed
    // number is bound.
    const auto r = rejestr.first(
        QStringLiteral("SELECT * FROM %1 WHERE NR_STADA = ?").arg(sql::Database::q(tabela)), {nrGospod});
    if (!r) return std::nullopt;
    return zWiersza(*r);
}

// Only a reference to the constants' database is kept, so that database must outlive this object.
RejestrKolektora::RejestrKolektora(const sql::Database& stale, QString rejestr, QString tabela, bool gospodarstwa)
    : stale_(stale), rejestr_(std::move(rejestr)), tabela_(std::move(tabela)), gospodarstwa_(gospodarstwa) {}

SiedzibaRejestru RejestrKolektora::szukaj(const QString& nrGospod) {
    if (!wczytane_) {
        wczytane_.emplace();
        const sql::Database r = db::OtworzBaze(rejestr_);
        for (const sql::Row& w : r.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela_) + QStringLiteral(" ORDER BY ") +
                                          r.id())) {
            const QString nr = w.text(QStringLiteral("NR_STADA"));
            // A herd number may stand in several rows. The reading goes by row identity and the
            // first row stays, so the answer does not depend on the order the database happens to
            // return.
            if (wczytane_->contains(nr)) continue;
            const ZnalezionaSiedziba z = ZWierszaStadaCalosc(w);
            const SiedzibaRejestru s{z.wlasciciel, z.miejscowosc, z.nrPosesja, z.gmina};
            wczytane_->insert(nr, s);
        }
    }
    if (const auto it = wczytane_->constFind(nrGospod); it != wczytane_->constEnd()) return *it;
    SiedzibaRejestru s;
    if (!gospodarstwa_) return s;
    if (const auto g = stale_.first(QStringLiteral("SELECT * FROM Gospodarstwo WHERE NrGospod = ?"), {nrGospod})) {
        const ZnalezionaSiedziba z = ZRejestruGospodarstw(*g);
        // ZRejestruGospodarstw leaves the commune at its stored length, so the limit of 50 is
        // applied here; the other three texts pass as stored.
        s = {z.wlasciciel, z.miejscowosc, z.nrPosesja, z.gmina.left(50)};
    }
    return s;
}

}  // namespace tavrel::wspolne
