/*
 * Holds the fixed tables of the pig summaries (size ranges, herd types, round codes) with the
 * lookups over them, takes head counts out of herd-seat rows, and finds the commune of a herd. The
 * tables are function-local statics, built at the first call and handed out by reference.
 * GminyStad alone keeps state: the first lookup that needs a register reads them into two hashes
 * keyed by Klucz, and later lookups are answered from those hashes.
 */
#include "programmes/summaries/stada_swin.h"

#include "db/maszyneria.h"
#include "programmes/summaries/reguly.h"

namespace tavrel::zestawienia {

const QList<PrzedzialStada>& PrzedzialyStad() {
    static const QList<PrzedzialStada> p{{1, 10, QStringLiteral("1-10"), QStringLiteral("1-10")},
                                         {11, 25, QStringLiteral("11-25"), QStringLiteral("11-25")},
                                         {26, 100, QStringLiteral("26-100"), QStringLiteral("26-100")},
                                         {101, 500, QStringLiteral("101-500"), QStringLiteral("101-500")},
                                         {501, 1000, QStringLiteral("501-1000"), QStringLiteral("501-1000")},
                                         {1001, 0, QStringLiteral("Powyżej 1000"), QStringLiteral("> 1000")}};
    return p;
}

int DolnaGranica(qint64 n) {
    if (n <= 0) return 0;
    int r = 0;
    // The ranges stand in ascending order, so the last one whose lower bound is not above n wins:
    // 30 passes 1, 11 and 26 and gives 26. Reordering the table would break this.
    for (const PrzedzialStada& p : PrzedzialyStad())
        if (n >= p.od) r = p.od;
    return r;
}

const QList<RodzajStada>& RodzajeStadSwin() {
    static const QList<RodzajStada> r{
        {QStringLiteral("o pełnym cyklu produkcji"), QStringLiteral("P"), QStringLiteral("Stada o pełnym cyklu")},
        {QStringLiteral("tuczarnia"), QStringLiteral("T"), QStringLiteral("Tuczarnie")},
        {QStringLiteral("zarodowe"), QStringLiteral("Z"), QStringLiteral("Stada zarodowe")}};
    return r;
}

QString LiteraRodzaju(const QString& rodzaj) {
    for (const RodzajStada& r : RodzajeStadSwin())
        if (r.nazwa == rodzaj) return r.litera;
    return {};
}

qint64 Liczba(const sql::Row& w, const QString& kolumna) {
    const QVariant v = w.value(kolumna);
    return v.isNull() ? 0 : v.toLongLong();
}

qint64 WielkoscZarodowa(const sql::Row& s) {
    // With 40 in Loch, 2 in Knurow and 45 in LochKnur the result is max(42, 45) = 45; the two ways
    // of counting are never added together.
    return std::max(Liczba(s, QStringLiteral("Loch")) + Liczba(s, QStringLiteral("Knurow")), Liczba(s, QStringLiteral("LochKnur")));
}

const QStringList& KodyRund() {
    static const QStringList k{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("M"), QStringLiteral("U1"), QStringLiteral("U2")};
    return k;
}

int NrRundy(const QString& kod) { return int(KodyRund().indexOf(kod)); }

QString SlowoRundy(const QString& kod) {
    static const QHash<QString, QString> slowa{{QStringLiteral("1"), QStringLiteral("pierwsze")},
                                               {QStringLiteral("2"), QStringLiteral("drugie")},
                                               {QStringLiteral("3"), QStringLiteral("trzecie")},
                                               {QStringLiteral("M"), QStringLiteral("monitoring")}};
    return slowa.value(kod, kod);
}

GminyStad::GminyStad(QString kodPiw, int rok) : kodPiw(std::move(kodPiw)), rok(rok) {}

void GminyStad::wczytaj() {
    wczytane = true;
    const auto czytaj = [&](const QString& prefiks, QHash<QString, QString>& gminy) {
        const sql::Database baza = db::OtworzBaze(db::SciezkaRoku(prefiks, kodPiw, rok), true);
        // The fixed order settles which row comes first when a number repeats; without it the
        // commune kept below could change from one run to the next.
        for (const sql::Row& w : baza.select(QStringLiteral("SELECT NR_STADA, GMINA FROM SWINIE ORDER BY ") + baza.id())) {
            const QString k = Klucz(w.text(QStringLiteral("NR_STADA")));
            if (!gminy.contains(k)) gminy.insert(k, w.text(QStringLiteral("GMINA")));
        }
    };
    czytaj(QStringLiteral("Stado"), rejestr);
    if (db::PlikIstnieje(db::SciezkaRoku(QStringLiteral("StadoM"), kodPiw, rok))) czytaj(QStringLiteral("StadoM"), monitoring);
}

std::optional<QString> GminyStad::zRejestru(const QString& nrGospod) {
    if (!wczytane) wczytaj();
    const QString k = Klucz(nrGospod);
    // Testing with contains instead of looking for a non-empty value keeps a number listed with an
    // empty commune apart from an unlisted one.
    if (rejestr.contains(k)) return rejestr.value(k);
    if (monitoring.contains(k)) return monitoring.value(k);
    return std::nullopt;
}

QString GminyStad::gminaSiedziby(const sql::Row& siedziba) {
    const QString wlasna = siedziba.text(QStringLiteral("Gmina"));
    // A row with its own commune returns here, so the registers are not opened until some row
    // lacks one.
    if (!wlasna.isEmpty()) return wlasna;
    return zRejestru(siedziba.text(QStringLiteral("NrGospod"))).value_or(wlasna);
}

}  // namespace tavrel::zestawienia
