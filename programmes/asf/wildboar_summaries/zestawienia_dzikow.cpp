#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"

#include "core/exchange/linie.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/errors.h"
#include "programmes/common/kopia_robocza.h"

#include <QDateTime>
#include <functional>

namespace tavrel::asf {

namespace {

// Leading and trailing blanks off; a carriage return at either end stays.
QString bezSpacji(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

QString linia(const sql::Row& r, const QString& litera, const QString& przedrostek, const QString& zamiast) {
    if (!r.text(przedrostek + QStringLiteral("Stopnie")).isEmpty())
        return litera + QLatin1Char(' ') + r.text(przedrostek + QStringLiteral("Stopnie")) + QStringLiteral("°") +
               r.text(przedrostek + QStringLiteral("Minuty")) + QLatin1Char('\'') +
               r.text(przedrostek + QStringLiteral("Sekundy")) + QLatin1Char('"');
    return r.text(zamiast);
}

// The sampling date when the column holds one, else Null.
QVariant data(const sql::Row& r) {
    const QVariant v = r.value(QStringLiteral("DataPobr"));
    if (v.isNull()) return QVariant(QMetaType(QMetaType::QDate));
    QDate d = v.toDate();
    if (!d.isValid()) d = v.toDateTime().date();
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The period's rows of the kind's table, year by year newest first; each year's lines
// (what `wiersz` makes of a row it keeps) written into `cel` in one transaction.
void zbierz(const sql::Database& robot, const OkresDzikow& o, const QString& cel,
            const std::function<std::optional<QVariantMap>(const sql::Row&)>& wiersz) {
    // The kind names a table: only the register's own two are taken.
    if (o.rodzaj != QLatin1String("DO") && o.rodzaj != QLatin1String("DP")) throw BladWywolania();
    if (!o.od.isValid() || !o.do_.isValid()) throw BladWywolania();
    // One statement per file; the period is compared in memory on the dates as read, so
    // a date stored with or without a time is taken alike on both engines.
    const QString sql = QStringLiteral("SELECT * FROM ASF") + o.rodzaj + QStringLiteral(" WHERE DataPobr IS NOT NULL");
    db::PrzejdzLata(QStringLiteral("ASF"), o.kodPiw, o.od.year(), o.do_.year(), [&](const sql::Database& baza, int) {
        QList<QVariantMap> linie;
        for (const sql::Row& r : baza.select(sql)) {
            const QVariant d = data(r);
            if (d.isNull() || d.toDate() < o.od || d.toDate() > o.do_) continue;
            if (auto w = wiersz(r)) linie << *w;
        }
        if (!linie.isEmpty()) wspolne::Przepisz(robot, cel, linie);
    });
}

}  // namespace

QString LiniaWspolrzednychE(const sql::Row& r) {
    return linia(r, QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("GPSszerokosc"));
}

QString LiniaWspolrzednychN(const sql::Row& r) {
    return linia(r, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("GPSdlugosc"));
}

void PrzedDrDzikiOdstrzelone(const sql::Database& robot, const OkresDzikow& o) {
    zbierz(robot, o, QStringLiteral("ProbkaASF14"), [](const sql::Row& r) { return wspolne::WartosciWiersza(r); });
}

void PrzedDrDzikiSzczegolDodWat(const sql::Database& robot, const OkresDzikow& o) {
    zbierz(robot, o, QStringLiteral("SerWynik"), [&o](const sql::Row& r) -> std::optional<QVariantMap> {
        if (r.text(QStringLiteral("Wynik")).compare(QLatin1String("dodatni"), Qt::CaseInsensitive) != 0) return std::nullopt;
        const QString e = LiniaWspolrzednychE(r), n = LiniaWspolrzednychN(r);
        const QString miejscowosc = r.text(QStringLiteral("Miejscowosc"));
        return QVariantMap{
            {QStringLiteral("NrProbki"), r.value(QStringLiteral("NrProbki"))},
            {QStringLiteral("UwagiPartia"), r.text(QStringLiteral("Uwagi"))},
            {QStringLiteral("DataPobr"), data(r)},
            {QStringLiteral("PIW"), o.kodPiw},
            {QStringLiteral("UwagiBadanie"),
             bezSpacji(r.text(QStringLiteral("Uwagi")) + QLatin1Char(' ') + r.text(QStringLiteral("StrefaProgramu")))},
            {QStringLiteral("Wynik"), r.text(QStringLiteral("Wynik"))},
            {QStringLiteral("MIEJSCOWOSCPOBR"),
             miejscowosc.isEmpty() ? e + QLatin1Char('\r') + n
                                   : miejscowosc + QLatin1Char('\r') + e + QLatin1Char('\r') + n},
            {QStringLiteral("Gatunek"), QStringLiteral("dzik")},
            {QStringLiteral("Plec"), r.text(QStringLiteral("Plec"))},
        };
    });
}

void PrzedDrDzikiWynikBrak(const sql::Database& robot, const OkresDzikow& o) {
    zbierz(robot, o, QStringLiteral("SerWynik"), [](const sql::Row& r) -> std::optional<QVariantMap> {
        if (!r.text(QStringLiteral("Wynik")).isEmpty()) return std::nullopt;
        QVariantMap w{
            {QStringLiteral("Partia"), r.value(QStringLiteral("NrProbki"))},
            {QStringLiteral("IlProbek"), r.text(QStringLiteral("LiczbaProbek"))},
            {QStringLiteral("UwagiPartia"), LiniaWspolrzednychE(r) + QLatin1Char('\r') + LiniaWspolrzednychN(r)},
            {QStringLiteral("DataRozpBad"), data(r)},
            {QStringLiteral("UwagiBadanie"),
             bezSpacji(r.text(QStringLiteral("Uwagi")) + QLatin1Char('\r') + r.text(QStringLiteral("StrefaProgramu")))},
            {QStringLiteral("Wynik"), r.text(QStringLiteral("Wynik"))},
        };
        const QVariant d = data(r);
        if (!d.isNull()) w.insert(QStringLiteral("W1"), QStringLiteral("%1").arg(d.toDate().month(), 2, 10, QLatin1Char('0')));
        return w;
    });
}

void CzyscTabeleDziki(const sql::Database& robot) {
    CzyscTabele(robot, QStringLiteral("IloscStadZwBadan"), true);
    for (const char* t : {"ZwierzeTMP", "Zwierze2TMP", "StadoTMP", "MiejscowoscTMP", "SerWynik"})
        CzyscTabele(robot, QString::fromLatin1(t), false);
}

DrukDzikow OpisDrukuDzikow(RaportDzikow r, const QString& rodzaj, const QString& odTekst, const QString& doTekst) {
    DrukDzikow d;
    switch (r) {
    case RaportDzikow::Odstrzelone:
        d.naglowek = QStringLiteral("DZIKI ODSTRZELONE PRZEZ DANE KOŁO");
        d.raport.title = QStringLiteral("OKRES OD ") + odTekst + QStringLiteral(" DO ") + doTekst;
        d.raport.templateName = QStringLiteral("ASF14DO");
        return d;
    case RaportDzikow::SzczegolDodWat:
        d.naglowek = QStringLiteral("RAPORT SZCZEGÓŁOWY WYNIKÓW DODATNICH W KIERUNKU ASF-") + rodzaj;
        d.raport.templateName = QStringLiteral("SerSzczegolDodWat");
        break;
    case RaportDzikow::WynikBrak:
        d.naglowek = QStringLiteral("RAPORT BRAKUJĄCYCH WYNIKÓW W KIERUNKU ASF-") + rodzaj;
        d.raport.templateName = QStringLiteral("AujWynikBrak");
        break;
    }
    d.raport.title = QStringLiteral("W OKRESIE OD  ") + odTekst + QStringLiteral("  DO  ") + doTekst;
    return d;
}

QString MaterialDzika(const sql::Row& r) {
    QString m;
    for (const char grupa : {'1', '2', '3'})
        for (const char czesc : {'A', 'B', 'C'}) {
            m += r.text(QStringLiteral("MaterialPobrany") + QLatin1Char(grupa) + QLatin1Char(czesc));
            if (czesc != 'C') m += QLatin1Char(' ');
        }
    return m.trimmed();
}

QStringList NaglowekArkuszaDzikow() {
    return {QStringLiteral("L.p."),
            QStringLiteral("Nr próby"),
            QStringLiteral("Nr plomby"),
            QStringLiteral("Data odstrzału"),
            QStringLiteral("Data dostarczenia próbek"),
            QStringLiteral("Materiał"),
            QStringLiteral("Wiek [lat],[mc]"),
            QStringLiteral("Waga [kg]"),
            QStringLiteral("Płeć"),
            QStringLiteral("Obwód łowiecki"),
            QStringLiteral("Koło"),
            QStringLiteral("Miejscowosc"),
            QStringLiteral("Gmina"),
            QStringLiteral("Myśliwy"),
            QStringLiteral("Pobierający"),
            QStringLiteral("Data wysłania próby"),
            QStringLiteral("Wynik"),
            QStringLiteral("Nr sprawozdania z badań"),
            QStringLiteral("Odstrzał sanitarny"),
            QStringLiteral("Wystawiono fakturę"),
            QStringLiteral("Strefa ASF"),
            QStringLiteral("N Stopnie"),
            QStringLiteral("N Minuty"),
            QStringLiteral("N Sekundy"),
            QStringLiteral("E Stopnie"),
            QStringLiteral("E Minuty"),
            QStringLiteral("E Sekundy")};
}

QList<QStringList> WierszeArkuszaDzikow(const sql::Database& robot) {
    // The columns after the age, in the sheet's order.
    static const char* const Dalsze[] = {"Waga",   "Plec",   "Obwod",  "Kolo",     "Miejscowosc", "Gmina",
                                         "Wlasciciel", "Pobral", "DataDostarczeniaDoZakladu", "Wynik",
                                         "NrSprawozdaniaBadan", "OdstrzalSanitarny", "FakturaKolo", "StrefaProgramu",
                                         "NStopnie", "NMinuty", "NSekundy", "EStopnie", "EMinuty", "ESekundy"};
    QList<QStringList> wiersze;
    int lp = 0;
    for (const sql::Row& r : robot.select(QStringLiteral("SELECT * FROM ProbkaASF14 ORDER BY NrProbki"))) {
        const auto pole = [&r](const char* n) {
            const QVariant v = r.value(QString::fromLatin1(n));
            // A date column may come back as its ISO text: written dd.MM.yyyy all the same.
            if (QByteArray(n).startsWith("Data"))
                if (const QDate d = DataZWartosci(v); d.isValid()) return d.toString(QStringLiteral("dd.MM.yyyy"));
            return wymiana::TekstWartosci(v);
        };
        QStringList w{QString::number(++lp),  pole("NrProbki"),   pole("NrKolczykaTatuazu"), pole("DataPadniecia"),
                      pole("DataDostarczeniaDoPIW"), MaterialDzika(r), pole("WiekLat") + QLatin1Char(',') + pole("WiekMc")};
        for (const char* n : Dalsze) w << pole(n);
        wiersze << w;
    }
    return wiersze;
}

wymiana::Arkusz ArkuszDzikow(const sql::Database& robot, const QDate& dzien) {
    return {QStringLiteral("DzikiOdstrzelone_") + dzien.toString(QStringLiteral("yyyy-MM-dd")), NaglowekArkuszaDzikow(),
            [&robot] { return WierszeArkuszaDzikow(robot); }};
}

}  // namespace tavrel::asf
