/*
 * Gathers wild-boar samples from the yearly register tables into work tables of `robot` and turns
 * the gathered list into a sheet. One shared walk selects the rows by date, and each printout
 * builder only supplies the function that keeps or drops a row and maps its columns. The builders
 * append, so old lines have to be cleared before a build. The two result reports share SerWynik
 * and so cannot be held there side by side. The sheet reads ProbkaASF14, which makes the list
 * builder a precondition for it.
 */
#include "programmes/asf/wildboar_summaries/zestawienia_dzikow.h"

#include "core/exchange/linie.h"
#include "core/robocze.h"
#include "core/tekst.h"
#include "db/przeglad.h"
#include "platform/errors.h"
#include "programmes/common/kopia_robocza.h"
#include "platform/dateformat.h"

#include <QDateTime>
#include <QSqlRecord>
#include <functional>

namespace tavrel::asf {

namespace {

// Leading and trailing blanks off; a carriage return at either end stays.
QString bezSpacji(const QString& s) {
    // Only the plain blank is tested, because trimmed() would also take off the carriage return
    // that the missing-results builder puts before the zone when the remark is empty. A text of
    // blanks alone ends with a == b and gives an empty string.
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

// Filled degrees alone decide for the built form; empty minutes or seconds still leave their
// marks, so degrees 21, minutes 5 and no seconds give E 21°5'" with nothing before the last mark.
QString linia(const sql::Row& r, const QString& litera, const QString& przedrostek, const QString& zamiast) {
    if (!r.text(przedrostek + QStringLiteral("Stopnie")).isEmpty())
        return litera + QLatin1Char(' ') + r.text(przedrostek + QStringLiteral("Stopnie")) + QStringLiteral("°") +
               r.text(przedrostek + QStringLiteral("Minuty")) + QLatin1Char('\'') +
               r.text(przedrostek + QStringLiteral("Sekundy")) + QLatin1Char('"');
    // The substitute column goes out as stored, without the letter in front.
    return r.text(zamiast);
}

// The sampling date when the column holds one, else Null.
QVariant data(const sql::Row& r) {
    // A value that does not convert straight to a date is tried as a date with time and loses its
    // time. Text that is neither becomes a Null of date type, and zbierz then skips the row.
    const QVariant v = r.value(QStringLiteral("DataPobr"));
    if (v.isNull()) return QVariant(QMetaType(QMetaType::QDate));
    QDate d = v.toDate();
    if (!d.isValid()) d = v.toDateTime().date();
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The period's rows of the kind's table, year by year newest first; each year's lines
// (what `wiersz` makes of a row it keeps) written into `cel` in one transaction.
// `wiersz` gets the row and the column names of the year's statement.
using WierszDzika = std::function<std::optional<QVariantMap>(const sql::Row&, const QStringList&)>;
void zbierz(const sql::Database& robot, const OkresDzikow& o, const QString& cel, const WierszDzika& wiersz) {
    // The kind names a table: only the register's own two are taken.
    if (o.rodzaj != QLatin1String("DO") && o.rodzaj != QLatin1String("DP")) throw BladWywolania();
    // An invalid QDate has year 0, which would otherwise become a bound of the walk over the
    // years.
    if (!o.od.isValid() || !o.do_.isValid()) throw BladWywolania();
    // One statement per file; the period is compared in memory on the dates as read, so
    // a date stored with or without a time is taken alike on both engines.
    const QString sql = QStringLiteral("SELECT * FROM ASF") + o.rodzaj + QStringLiteral(" WHERE DataPobr IS NOT NULL");
    // Whole years are opened and the exact days are tested row by row: a period from 2023-11-15 to
    // 2024-02-10 reads the tables of 2023 and 2024 in full and drops what lies outside.
    db::PrzejdzLata(QStringLiteral("ASF"), o.kodPiw, o.od.year(), o.do_.year(), [&](const sql::Database& baza, int) {
        QList<QVariantMap> linie;
        const QList<sql::Row> wiersze = baza.select(sql);
        QStringList nazwy;
        // The names come from the first row's record, so an empty result has none; that does no
        // harm, as `wiersz` is then not called for this year.
        if (!wiersze.isEmpty()) {
            const QSqlRecord naglowek = wiersze.first().record();
            for (int i = 0; i < naglowek.count(); ++i) nazwy << naglowek.fieldName(i);
        }
        for (const sql::Row& r : wiersze) {
            const QVariant d = data(r);
            // The comparison is on days without time, so a sample taken at 14:30 on the last day
            // still counts. If `od` is later than `do_`, no row passes.
            if (d.isNull() || d.toDate() < o.od || d.toDate() > o.do_) continue;
            if (auto w = wiersz(r, nazwy)) linie << *w;
        }
        // The year's rows are collected first and handed over in one call; a year that kept
        // nothing writes nothing.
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
    // Every column that holds a value, by its name (the copy rule of the batch printouts).
    zbierz(robot, o, QStringLiteral("ProbkaASF14"), [](const sql::Row& r, const QStringList& nazwy) {
        // The index fits both the row and `nazwy`, since both stem from the same SELECT *. Columns
        // are thus taken as each year's table has them, and a Null column is left out of the map
        // instead of being written.
        QVariantMap w;
        for (int i = 0; i < nazwy.size(); ++i)
            if (const QVariant v = r.value(i); !v.isNull()) w.insert(nazwy[i], v);
        return std::optional<QVariantMap>(w);
    });
}

void PrzedDrDzikiSzczegolDodWat(const sql::Database& robot, const OkresDzikow& o) {
    zbierz(robot, o, QStringLiteral("SerWynik"), [&o](const sql::Row& r, const QStringList&) -> std::optional<QVariantMap> {
        // The whole text has to match: "DODATNI" is kept, "dodatni ASF" is not.
        if (r.text(QStringLiteral("Wynik")).compare(QLatin1String("dodatni"), Qt::CaseInsensitive) != 0) return std::nullopt;
        const QString e = LiniaWspolrzednychE(r), n = LiniaWspolrzednychN(r);
        const QString miejscowosc = r.text(QStringLiteral("Miejscowosc"));
        // The place gets a line of its own above the two coordinate lines and is left out when
        // empty, so the cell does not begin with a blank line. Remark and zone are joined by a
        // blank, which bezSpacji takes off again when either is empty.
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
    zbierz(robot, o, QStringLiteral("SerWynik"), [](const sql::Row& r, const QStringList&) -> std::optional<QVariantMap> {
        if (!r.text(QStringLiteral("Wynik")).isEmpty()) return std::nullopt;
        // The sample number goes into the Partia column and the sampling date into DataRozpBad.
        // Remark and zone are joined by a carriage return here, which bezSpacji keeps: an empty
        // remark with zone "II" gives a blank line and then "II".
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
        // The month as two digits, March as "03" and October as "10".
        if (!d.isNull()) w.insert(QStringLiteral("W1"), QStringLiteral("%1").arg(d.toDate().month(), 2, 10, QLatin1Char('0')));
        return w;
    });
}

// Has to run before either result builder, or the lines of the previous report stay in SerWynik
// and are printed again. ProbkaASF14 is not among these tables.
void CzyscTabeleDziki(const sql::Database& robot) {
    CzyscTabele(robot, QStringLiteral("IloscStadZwBadan"), true);
    for (const char* t : {"ZwierzeTMP", "Zwierze2TMP", "StadoTMP", "MiejscowoscTMP", "SerWynik"})
        CzyscTabele(robot, QString::fromLatin1(t), false);
}

DrukDzikow OpisDrukuDzikow(RaportDzikow r, const QString& rodzaj, const QString& odTekst, const QString& doTekst) {
    DrukDzikow d;
    // The list returns from its own case because its title is worded differently; the two result
    // reports break out to the common title below. A new enumerator without a case would get that
    // title but neither heading nor template.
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

QString MaterialDzika(const QStringList& czesci) {
    QString m;
    // Parts past the ninth are ignored and a shorter list is accepted. The remainder i % 3 is 0,
    // 1, 2 for A, B, C, so "a", "b", "c", "d" give "a b cd". An empty part still adds its blank:
    // "a", "", "c" give "a", two blanks, "c".
    for (int i = 0; i < 9 && i < czesci.size(); ++i) {
        m += czesci[i];
        if (i % 3 != 2) m += QLatin1Char(' ');
    }
    return m.trimmed();
}

// The titles must stay in step with the cells of WierszeArkuszaDzikow: the running number, 4
// leading columns, material, age and 20 further columns make 27.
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
    // The columns read, in the sheet's order: four before the material, the nine material
    // parts, the age's two, then one per column.
    static const QStringList Przed{QStringLiteral("NrProbki"), QStringLiteral("NrKolczykaTatuazu"), QStringLiteral("DataPadniecia"),
                                   QStringLiteral("DataDostarczeniaDoPIW")};
    static const QStringList Dalsze{
        QStringLiteral("Waga"),       QStringLiteral("Plec"),   QStringLiteral("Obwod"),   QStringLiteral("Kolo"),
        QStringLiteral("Miejscowosc"), QStringLiteral("Gmina"), QStringLiteral("Wlasciciel"), QStringLiteral("Pobral"),
        QStringLiteral("DataDostarczeniaDoZakladu"), QStringLiteral("Wynik"), QStringLiteral("NrSprawozdaniaBadan"),
        QStringLiteral("OdstrzalSanitarny"), QStringLiteral("FakturaKolo"), QStringLiteral("StrefaProgramu"),
        QStringLiteral("NStopnie"),   QStringLiteral("NMinuty"), QStringLiteral("NSekundy"), QStringLiteral("EStopnie"),
        QStringLiteral("EMinuty"),    QStringLiteral("ESekundy")};
    QStringList kolumny = Przed;
    // The group is the outer loop, giving 1A, 1B, 1C, 2A and so on, the order MaterialDzika relies
    // on for its blanks.
    for (const char grupa : {'1', '2', '3'})
        for (const char czesc : {'A', 'B', 'C'})
            kolumny << QStringLiteral("MaterialPobrany") + QLatin1Char(grupa) + QLatin1Char(czesc);
    kolumny << QStringLiteral("WiekLat") << QStringLiteral("WiekMc") << Dalsze;
    QStringList cytowane;
    for (const QString& k : kolumny) cytowane << sql::Database::q(k);
    // Positions in the select list: the material starts at 4, the age at 13, the rest at 15, and
    // 35 columns are read in all. They follow the list sizes, except for the fixed 9 and 2.
    const int material = int(Przed.size()), wiek = material + 9, dalsze = wiek + 2;

    // The index serves the row and `kolumny` alike, so a column is known as a date by its name's
    // beginning "Data". One whose value cannot be read as a date falls through to the plain text.
    const auto pole = [&kolumny](const sql::Row& r, int i) {
        const QVariant v = r.value(i);
        // A date column may come back as its ISO text: written dd.MM.yyyy all the same.
        if (kolumny[i].startsWith(QLatin1String("Data")))
            if (const QDate d = DataZWartosci(v); d.isValid()) return d.toString(PodajFormatDaty());
        return wymiana::TekstWartosci(v);
    };
    QList<QStringList> wiersze;
    int lp = 0;
    for (const sql::Row& r : robot.select(QStringLiteral("SELECT ") + cytowane.join(u',') +
                                          QStringLiteral(" FROM ProbkaASF14 ORDER BY NrProbki"))) {
        QStringList w{QString::number(++lp)};
        w.reserve(27);
        for (int i = 0; i < material; ++i) w << pole(r, i);
        QStringList czesci;
        for (int i = material; i < wiek; ++i) czesci << pole(r, i);
        // Nine columns shrink to one cell and two to another, which is how 35 columns and the
        // running number become 27 cells. The comma of the age is written even when one of its
        // parts is empty.
        w << MaterialDzika(czesci) << pole(r, wiek) + QLatin1Char(',') + pole(r, wiek + 1);
        for (int i = dalsze; i < kolumny.size(); ++i) w << pole(r, i);
        wiersze << w;
    }
    return wiersze;
}

wymiana::Arkusz ArkuszDzikow(const sql::Database& robot, const QDate& dzien) {
    // The rows are read when the function is called, not when the sheet is made. It holds `robot`
    // by reference, so the database object must outlive the sheet. An invalid `dzien` leaves the
    // name ending in "_".
    return {QStringLiteral("DzikiOdstrzelone_") + dzien.toString(QStringLiteral("yyyy-MM-dd")), NaglowekArkuszaDzikow(),
            [&robot] { return WierszeArkuszaDzikow(robot); },
            {QStringLiteral("próba nr "), 1}};
}

}  // namespace tavrel::asf
