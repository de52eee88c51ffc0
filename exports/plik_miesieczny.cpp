#include "exports/plik_miesieczny.h"

#include "core/exchange/linie.h"
#include "db/naglowki.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <optional>

namespace tavrel::eksport {

namespace {

QString mm(const QDate& d) { return d.toString(QStringLiteral("MM")); }
QString yyyy(const QDate& d) { return d.toString(QStringLiteral("yyyy")); }

QString wartosc(const sql::Row& r, const QString& kolumna) {
    if (kolumna.isEmpty()) return {};
    // A carriage return or a tab would split or shift the line; a lone line feed stays, as
    // the office's reader ends a line only at CR LF (a remark typed over two lines).
    return wymiana::WartoscPola(wymiana::TekstPola(r, kolumna), wymiana::PodzialWartosci::TylkoCr);
}

QString linia(const sql::Row& r, const QStringList& pola) {
    QString l;
    for (const QString& p : pola) l += wartosc(r, p) + wymiana::Separator;
    return l;
}

QString znacznik(const QString& tabela) { return u'[' + tabela + u']'; }

// The herd numbers of the month's herd seats by their PartiaG, to name a sample by its herd.
using Siedziby = QHash<QString, QString>;

// What a row of a section stands for, as the clerk knows it: a sample by its number (after
// its herd seat's, when its line holds the seat), a herd seat by its number, a batch by its own.
QString rekord(const sql::Row& r, const Siedziby& siedziby) {
    const auto t = [&r](const char* k) { return r.has(QLatin1String(k)) ? r.text(QLatin1String(k)).trimmed() : QString(); };
    if (!t("NrProbki").isEmpty()) {
        const QString nrGospod = siedziby.value(t("PartiaG"));
        return (nrGospod.isEmpty() ? QString() : QStringLiteral("siedziba stada ") + nrGospod + QStringLiteral(", ")) +
               QStringLiteral("próbka nr ") + t("NrProbki");
    }
    if (!t("NrGospod").isEmpty()) return QStringLiteral("siedziba stada ") + t("NrGospod");
    if (!t("Partia").isEmpty()) return QStringLiteral("partia ") + t("Partia");
    return {};
}


QList<sql::Row> wiersze(const sql::Database& baza, const QString& tabela) {
    return baza.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela) + QStringLiteral(" ORDER BY ") +
                       baza.id());
}

// The lines of a section: its opening line (given) and one line per row, the progress told.
void sekcja(wymiana::Linie& out, const QString& otwarcie, const QString& tabela, const QList<const sql::Row*>& rows,
            const QStringList& pola, const Postep& p, const Siedziby& siedziby) {
    if (rows.isEmpty()) return;
    // The file's first line stands for the district, its town as the district register has it.
    if (out.isEmpty() && tabela == QLatin1String("Partia"))
        out.dopisz(otwarcie, {QStringLiteral("powiat ") + otwarcie.section(wymiana::Separator, 1, 1),
                              {QString(), QString(), db::NaglowekPola(QStringLiteral("Miasto"))}});
    else
        out << otwarcie;
    if (p.tabela) p.tabela(tabela, int(rows.size()));
    const QStringList nazwy = db::NaglowkiPol(pola);
    int n = 0;
    for (const sql::Row* r : rows) {
        if (p.wiersz) p.wiersz(++n);
        out.dopisz(linia(*r, pola), {rekord(*r, siedziby), nazwy});
    }
}

QList<const sql::Row*> wskazniki(const QList<sql::Row>& rows) {
    QList<const sql::Row*> w;
    w.reserve(rows.size());
    for (const sql::Row& r : rows) w << &r;
    return w;
}

std::optional<qint64> klucz(const sql::Row& r, const QString& kolumna) {
    const QVariant v = r.value(kolumna);
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toLongLong();
}

// Rows in ascending order of a number column, a missing number first, ties in stored order.
void rosnaco(QList<const sql::Row*>& rows, const QString& kolumna) {
    std::stable_sort(rows.begin(), rows.end(), [&](const sql::Row* a, const sql::Row* b) {
        return klucz(*a, kolumna).value_or(LLONG_MIN) < klucz(*b, kolumna).value_or(LLONG_MIN);
    });
}

void grupowany(wymiana::Linie& out, const sql::Database& baza, const Deklaracja& d, const QString& naglowek,
               const Postep& p, const Siedziby& numery) {
    const Sekcja& sp = d.sekcje.at(0);
    const Sekcja& sg = d.sekcje.at(1);
    const Sekcja& sb = d.sekcje.at(2);
    const QList<sql::Row> partie = wiersze(baza, sp.tabela);
    const QList<sql::Row> siedziby = wiersze(baza, sg.tabela);
    const QList<sql::Row> probki = wiersze(baza, sb.tabela);

    if (p.tabela) p.tabela(sp.tabela, -1);
    sekcja(out, naglowek, sp.tabela, wskazniki(partie), sp.pola, p, numery);

    QHash<qint64, QList<const sql::Row*>> siedzibyPartii;
    for (const sql::Row& s : siedziby)
        if (const auto k = klucz(s, QStringLiteral("Partia"))) siedzibyPartii[*k] << &s;
    QHash<qint64, QList<const sql::Row*>> probkiSiedziby;
    for (const sql::Row& b : probki)
        if (const auto k = klucz(b, QStringLiteral("PartiaG"))) probkiSiedziby[*k] << &b;

    if (p.tabela) p.tabela(sg.tabela, -1);
    for (const sql::Row& partia : partie)
        if (const auto k = klucz(partia, QStringLiteral("Partia")))
            sekcja(out, znacznik(sg.tabela), sg.tabela, siedzibyPartii.value(*k), sg.pola, p, numery);

    if (p.tabela) p.tabela(sb.tabela, -1);
    for (const sql::Row& partia : partie) {
        const auto k = klucz(partia, QStringLiteral("Partia"));
        if (!k) continue;
        QList<const sql::Row*> jego = siedzibyPartii.value(*k);
        rosnaco(jego, QStringLiteral("PartiaG"));
        for (const sql::Row* s : jego) {
            const auto id = klucz(*s, QStringLiteral("PartiaG"));
            if (!id) continue;
            QList<const sql::Row*> swoje = probkiSiedziby.value(*id);
            rosnaco(swoje, QStringLiteral("NrProbki"));
            sekcja(out, znacznik(sb.tabela), sb.tabela, swoje, sb.pola, p, numery);
        }
    }
}

}  // namespace

QString Miasto(const sql::Database& stale, const QString& kodPiw) {
    if (!stale.isOpen()) return {};
    const auto r = stale.first(QStringLiteral("SELECT Miasto FROM PIW WHERE IDPIW = ?"), {kodPiw});
    return r ? r->text(QStringLiteral("Miasto")) : QString();
}

QString NazwaPliku(const Deklaracja& d, const QString& kodPiw, const QString& miasto, const QDate& robocza) {
    return QStringLiteral("PIW") + kodPiw + u'-' + miasto + u'_' + d.nazwa + QStringLiteral("_Miesiac_") + mm(robocza) +
           u'-' + yyyy(robocza);
}

QString Temat(const Deklaracja& d, const QDate& robocza) {
    return d.temat + QStringLiteral(" - Dane za okres ") + yyyy(robocza) + u'-' + mm(robocza);
}

wymiana::Linie Linie(const sql::Database& baza, const Deklaracja& d, const QString& kodPiw, const QString& miasto,
                     const QDate& robocza, const Postep& postep) {
    const QString naglowek = QStringLiteral("[Partia]|") + kodPiw + u'|' + miasto + u'|' + mm(robocza) + u'|' +
                             d.znacznik + u'|';
    wymiana::Linie out;
    baza.snapshot([&] {
        Siedziby numery;
        if (std::any_of(d.sekcje.cbegin(), d.sekcje.cend(), [](const Sekcja& s) { return s.tabela == QLatin1String("PartiaG"); }))
            for (const sql::Row& r : baza.select(QStringLiteral("SELECT PartiaG, NrGospod FROM PartiaG")))
                numery.insert(r.text(QStringLiteral("PartiaG")), r.text(QStringLiteral("NrGospod")).trimmed());
        if (d.uklad == Uklad::Grupowany) {
            grupowany(out, baza, d, naglowek, postep, numery);
            return;
        }
        for (const Sekcja& s : d.sekcje) {
            if (postep.tabela) postep.tabela(s.tabela, -1);
            const QList<sql::Row> rows = wiersze(baza, s.tabela);
            sekcja(out, out.isEmpty() && s.tabela == QLatin1String("Partia") ? naglowek : znacznik(s.tabela), s.tabela,
                   wskazniki(rows), s.pola, postep, numery);
        }
    });
    return out;
}

}  // namespace tavrel::eksport
