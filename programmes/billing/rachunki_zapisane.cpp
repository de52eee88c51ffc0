/*
 * Turns stored bill rows into print values, month summary values and the lines of a bill file, and
 * reads such a file back into a bills table. Single columns are read through wartoscKolumny and
 * typKolumny, so a column that a row lacks ends up as an empty text or 0. The layout of the file
 * lives in an OpisPlikuRachunkow, whose column order the writer, the reader and the "|" check
 * share, because a field is found by its position alone. KreskaWRachunkach belongs before
 * LiniePlikuRachunkow, which does not escape a bar inside a value. WczytajPlikRachunkow stores its
 * bills inside one transaction and reports through the caller's stan.
 */
#include "programmes/billing/rachunki_zapisane.h"

#include "core/exchange/linie.h"
#include "core/tekst.h"
#include "db/deklaracje.h"
#include "db/naglowki.h"
#include "platform/dateformat.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/liczby.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/common/zrodlo_danych.h"

#include <QHash>

namespace tavrel::rozliczenia {

namespace {

// The type comes from the declared bill columns and not from the row, so a column becomes text by
// the same rule whichever query delivered it. Names are matched in lower case, and a name declared
// in neither list counts as Text. The map is built at the first call and kept.
sql::Typ typKolumny(const QString& kolumna) {
    static const QHash<QString, sql::Typ> typy = [] {
        QHash<QString, sql::Typ> t;
        // These names go in first and win: the second loop adds just the names still absent, so a
        // column declared in both lists keeps the type given here.
        for (const sql::Column& c : db::KolumnyFaktura()) t.insert(c.name.toLower(), c.type);
        // The vaccination bill's own date column.
        for (const sql::Column& c : db::KolumnyFakturaSzczep())
            if (!t.contains(c.name.toLower())) t.insert(c.name.toLower(), c.type);
        return t;
    }();
    return typy.value(kolumna.toLower(), sql::Typ::Text);
}

// The has() test lets rows with different column sets share these helpers: an absent column gives
// the same null value as a stored Null.
QVariant wartoscKolumny(const sql::Row& r, const QString& kolumna) { return r.has(kolumna) ? r.value(kolumna) : QVariant(); }
QString tekstZapisany(const sql::Row& r, const QString& kolumna) { return TekstRachunku(r, kolumna); }
// Null, an absent column and a text that is no number come out as 0, which callers treat as "none
// of these".
qint64 liczbaKolumny(const sql::Row& r, const QString& kolumna) { return wartoscKolumny(r, kolumna).toLongLong(); }

}  // namespace

QString TekstRachunku(const sql::Row& rachunek, const QString& kolumna) {
    return wspolne::TekstWartosci(wartoscKolumny(rachunek, kolumna), typKolumny(kolumna));
}

// Only tests with a count above 0 are named, in the order of the table. With LiczbaZ2 = 3 and
// LiczbaZ5 = 1 the result ends in "Brucelozy, IBR/IPV"; with no counts just the opening words
// remain, with their closing blank.
QString DoBadanWkierunku(const sql::Row& rachunek) {
    static const std::pair<const char*, const char*> testy[] = {{"LiczbaZ2", "Brucelozy, "},
                                                                {"LiczbaZ3", "EBB, "},
                                                                {"LiczbaZ4", "Brucelozy owiec i kóz, "},
                                                                {"LiczbaZ5", "IBR/IPV, "},
                                                                {"LiczbaZ6", "Gorączki Q, "}};
    QString lista;
    for (const auto& [kolumna, nazwa] : testy)
        if (liczbaKolumny(rachunek, QString::fromLatin1(kolumna)) > 0) lista += QString::fromUtf8(nazwa);
    // The blank after the last name must go first, otherwise the text would not end in the comma
    // that the next line cuts off.
    lista = lista.trimmed();
    if (lista.endsWith(u',')) lista.chop(1);
    return QStringLiteral("Pobranie próbek do badań w kierunku ") + lista;
}

// The filled dates choose the form: a reading date gives both parts, a test date alone gives one
// part, and neither gives just the opening words. Hours without their date are not printed.
QString DrukWykonaneDniaL1(const QString& dniaL1, const QString& odL1, const QString& doL1, const QString& dniaOdczyt,
                           const QString& odOdczyt, const QString& doOdczyt) {
    const QString poczatek = QStringLiteral("Badanie bydła w kierunku gruźlicy w dniach");
    if (!dniaOdczyt.isEmpty()) {
        // The opening words and the blank take 43 characters, the joining words 16 and two hours
        // such as "08:00" another 10. A date text of 10 characters therefore gives 79, and one of
        // up to 36 still fits the limit of 105.
        const QString pierwsza =
            poczatek + u' ' + dniaL1 + QStringLiteral(" w godz. od ") + odL1 + QStringLiteral(" do ") + doL1;
        const QString druga = dniaOdczyt + QStringLiteral(" w godz. od ") + odOdczyt + QStringLiteral(" do ") + doOdczyt;
        // A first part too long for one printed line runs on after a comma.
        return pierwsza + (pierwsza.size() <= 105 ? QStringLiteral("\r") : QStringLiteral(", ")) + druga;
    }
    if (!dniaL1.isEmpty())
        return poczatek + QStringLiteral(", ") + dniaL1 + QStringLiteral(" w godz. od ") + odL1 + QStringLiteral(" do ") + doL1;
    return poczatek + u' ';
}

// Null values are left out and not inserted as empty, so a reader of the map sees a missing key.
// Keys keep the letter case of the query's field names. The row identifier is dropped because it
// is no value of the bill.
QVariantMap WartosciRachunku(const sql::Row& rachunek) {
    QVariantMap w;
    for (int i = 0; i < rachunek.count(); ++i) {
        const QString nazwa = rachunek.record().fieldName(i);
        if (nazwa == sql::Wiersz || rachunek.value(i).isNull()) continue;
        // The hour test comes before the amount test, so a column whose name starts with "Godz" in
        // any letter case is formatted as an hour whatever CzyKolumnaKwoty would say of it.
        if (nazwa.startsWith(QLatin1String("Godz"), Qt::CaseInsensitive))
            w.insert(nazwa, GodzinaDoDruku(rachunek.value(i).toString()));
        else if (CzyKolumnaKwoty(nazwa))
            w.insert(nazwa, KwotaNaWydruku(rachunek.value(i).toString()));
        else
            w.insert(nazwa, rachunek.value(i));
    }
    return w;
}

// Only the decimal mark changes, with no rounding or padding: "12.5" becomes "12,5", and an empty
// or absent amount becomes "0".
QString KwotaZestawienia(const sql::Row& rachunek, const QString& kolumna) {
    const QString s = tekstZapisany(rachunek, kolumna);
    return s.isEmpty() ? QStringLiteral("0") : QString(s).replace(u'.', u',');
}

QVariantMap WierszWydrukuRachunku(const sql::Row& rachunek) {
    QVariantMap w = WartosciRachunku(rachunek);
    // The composed lines are inserted after the stored values, so they replace a stored column of
    // the same name.
    w.insert(QStringLiteral("DoBadanWkierunku"), DoBadanWkierunku(rachunek));
    auto t = [&](const char* k) { return tekstZapisany(rachunek, QString::fromLatin1(k)); };
    auto g = [&](const char* k) { return GodzinaDoDruku(t(k)); };
    w.insert(QStringLiteral("DrukWykonaneDniaL1"), DrukWykonaneDniaL1(t("WykonaneDniaL1"), g("GodzOdL1"), g("GodzDoL1"),
                                                                      t("WykonaneDniaL1odczyt"), g("GodzOdL1odczyt"),
                                                                      g("GodzDoL1odczyt")));
    return w;
}

// Unlike WartosciRachunku, this fills a fixed set of keys whatever columns the row has; RachNr
// alone may be missing.
QVariantMap WierszZestawieniaRachunkow(const sql::Row& rachunek) {
    QVariantMap w;
    auto t = [&](const QString& k) { return tekstZapisany(rachunek, k); };
    auto kwota = [&](const QString& k) { return KwotaZestawienia(rachunek, k); };
    // The number stays a number (missing when it is), the texts an empty text for none.
    if (!wartoscKolumny(rachunek, QStringLiteral("RachNr")).isNull()) w.insert(QStringLiteral("RachNr"), liczbaKolumny(rachunek, QStringLiteral("RachNr")));
    for (const char* k : {"LekarzNr", "Mc", "Rok"}) w.insert(QString::fromLatin1(k), t(QString::fromLatin1(k)));
    // These counts go in as numbers, with 0 for Null, while the amounts below go in as texts with
    // a decimal comma.
    for (int i = 1; i <= 6; ++i) w.insert(QStringLiteral("LiczbaZ%1").arg(i), liczbaKolumny(rachunek, QStringLiteral("LiczbaZ%1").arg(i)));
    for (int i = 1; i <= 5; ++i) w.insert(QStringLiteral("IlZuzLek%1").arg(i), kwota(QStringLiteral("IlZuzLek%1").arg(i)));
    for (const char* k : {"RazemUslugi", "RazemZuzyte", "RazemDojazd", "Razem"}) w.insert(QString::fromLatin1(k), kwota(QString::fromLatin1(k)));
    for (const char* k : {"LabLekarz", "Uwagi"}) w.insert(QString::fromLatin1(k), t(QString::fromLatin1(k)));
    for (const char* k : {"UslugiL1", "NizszeNizL1", "UslugiPlus15L1", "UslugiPlus20L1", "UslugiL2L3", "NizszeNizL2L3",
                          "UslugiPlus15L2L3", "UslugiPlus20L2L3"}) {
        // Taken as stored apart from the empty case: these values do not pass through
        // KwotaZestawienia, so a "." in them stays.
        const QString s = t(QString::fromLatin1(k));
        w.insert(QString::fromLatin1(k), s.isEmpty() ? QStringLiteral("0") : s);
    }
    return w;
}

// The order of the names is the file format itself: moving, adding or dropping one shifts each
// later field for the writer and the reader alike. The list holds 90 columns, is built once and is
// returned by reference.
const OpisPlikuRachunkow& PlikRachunkowSGr() {
    static const OpisPlikuRachunkow o = [] {
        QStringList k{"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu",
                      "RachNr",      "LekarzNr",           "Mc",        "Rok",         "DniaM",          "DniaData",
                      "IloscStad",   "LiczbaZ1",           "LiczbaZ2",  "LiczbaZ3",    "Dla",            "W",
                      "LabWlasciciel", "Wlasciciel",       "WykonaneDniaL1", "GodzOdL1", "GodzDoL1",     "WykonaneDniaL2L3",
                      "GodzOdL2L3",  "GodzDoL2L3",         "Sztuk"};
        // Each pass adds seven columns, for L1 first 1sztL1, Kwota1L1 and so on to RazemUslugiL1,
        // then the same seven for L2L3.
        for (const char* s : {"L1", "L2L3"})
            k << QStringLiteral("1szt%1").arg(QLatin1String(s)) << QStringLiteral("Kwota1%1").arg(QLatin1String(s))
              << QStringLiteral("2szt%1").arg(QLatin1String(s)) << QStringLiteral("Kwota2%1").arg(QLatin1String(s))
              << QStringLiteral("6szt%1").arg(QLatin1String(s)) << QStringLiteral("Kwota6%1").arg(QLatin1String(s))
              << QStringLiteral("RazemUslugi%1").arg(QLatin1String(s));
        k << QStringLiteral("RazemUslugi");
        for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 1; i <= 3; ++i) k << QString::fromLatin1(c) + QString::number(i);
        k << QStringList{"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd", "Silnik", "Razem", "Slownie", "Uwagi",
                         "LiczbaZ4",    "NaUzdrowieniu", "LiczbaZ5", "LiczbaZ6", "WykonaneDniaL1odczyt", "GodzOdL1odczyt",
                         "GodzDoL1odczyt"};
        for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
            for (int i = 4; i <= 6; ++i) k << QString::fromLatin1(c) + QString::number(i);
        k << QStringList{"DataKosztu",   "UslugiL1",   "NizszeNizL1",   "UslugiPlus15L1",   "UslugiPlus20L1",
                         "UslugiL2L3",   "NizszeNizL2L3", "UslugiPlus15L2L3", "UslugiPlus20L2L3"};
        // The key and the rounding list stay empty here. Reading with such a description would
        // insert each line as a new bill and round no amount, so a caller that reads has to fill
        // them in its own copy.
        return OpisPlikuRachunkow{QStringLiteral("RACHUNEK"), k, 5};
    }();
    return o;
}

// For the year 2024 and month 03 the first line starts "RACHUNEK;ROK;2024;MC;03|", followed by the
// version and four bars. An empty list of bills gives this header alone.
wymiana::Linie LiniePlikuRachunkow(const OpisPlikuRachunkow& opis, const QList<sql::Row>& rachunki, const QString& rok,
                                   const QString& mc, const QString& wersja,
                                   const std::function<QString(const QString&)>& etykieta) {
    // The headings run parallel to opis.kolumny, index for index. Places with an empty column name
    // are not passed to etykieta.
    QStringList nazwy = db::NaglowkiPol(opis.kolumny);
    if (etykieta)
        for (qsizetype i = 0; i < nazwy.size(); ++i)
            if (!opis.kolumny[i].isEmpty()) nazwy[i] = etykieta(opis.kolumny[i]);
    wymiana::Linie linie{opis.znacznik + QStringLiteral(";ROK;") + rok + QStringLiteral(";MC;") + mc + u'|' + wersja +
                      QStringLiteral("||||")};
    for (const sql::Row& r : rachunki) {
        QString linia;
        for (const QString& k : opis.kolumny) {
            // Each value is closed by its own bar, the last one too, so an empty value still holds
            // its place and the reader can check a line by counting bars.
            linia += wymiana::WartoscPola(tekstZapisany(r, k), wymiana::PodzialWartosci::TylkoCr) + u'|';
        }
        // The closing empty fields add one bar each: 90 columns and 5 places make 95 bars in a
        // line.
        linia += QString(opis.pustePola, u'|');
        linie.dopisz(linia, {QStringLiteral("rachunek nr ") + tekstZapisany(r, QStringLiteral("RachNr")), nazwy});
    }
    return linie;
}

namespace {

// The amount rounded to grosze, halves to the even neighbour, in its shortest form.
QString doGroszy(const QString& pole) {
    const auto k = KwotaZTekstu(pole);
    // A text that cannot be read as an amount goes back as it came, so the grosze columns do not
    // refuse a line.
    if (!k) return pole;
    const qint64 v = k->surowa();
    // The raw value counts ten-thousandths, so q is whole grosze and r the rest. 12.345 is 123450,
    // giving q 1234 and r 50; q is even and stays, so 12.34. 12.355 gives q 1235, which is odd and
    // goes up to 12.36.
    qint64 q = v / 100, r = v % 100;
    // Division cuts towards zero, so a negative amount leaves a negative rest. Its size is
    // compared and q moves down: -12.355 becomes -12.36.
    if (r < 0) {
        r = -r;
        if (r > 50 || (r == 50 && q % 2 != 0)) --q;
    } else if (r > 50 || (r == 50 && q % 2 != 0)) {
        ++q;
    }
    return Kwota::zSurowej(q * 100).tekst();
}

// The number is tried first, so the exception for empty fields is reached only when there is none.
// An empty field in another whole-number column, such as RachNr in a table that declares it whole,
// raises the error.
QVariant liczbaCalkowita(const QString& kolumna, const QString& pole) {
    if (const auto n = CalkowitaWpisana32(pole, Gramatyka::CalaZeZnakiem)) return *n;
    // A travel bill has neither herds nor vaccinations.
    if (pole.trimmed().isEmpty() && (kolumna == QLatin1String("IloscStad") || kolumna == QLatin1String("LiczbaZ1"))) return QVariant();
    throw Blad(nr::NiezgodnoscTypow, QStringLiteral("Niezgodność typów (") + pole + QStringLiteral(")."));
}

}  // namespace

void WczytajPlikRachunkow(const sql::Database& baza, const QString& tabela, const OpisPlikuRachunkow& opis,
                          const QStringList& linie, const std::function<bool(const QString&)>& zastapic,
                          const std::function<void(const QVariantMap&)>& uwaga, WczytanieRachunkow& stan) {
    // The types come from the table being written, not from typKolumny, because they decide how a
    // field is converted and how the key is compared.
    QHash<QString, sql::Typ> typy;
    for (const sql::Column& c : baza.columns(tabela)) typy.insert(c.name.toLower(), c.type);
    const QString naglowek = opis.znacznik + QStringLiteral(";ROK;");
    stan = {};
    // Set before the search so that the early return below reports a missing header; no
    // transaction has been opened by then.
    stan.koniec = WczytanieRachunkow::BrakZnacznika;
    qsizetype i = 0;
    for (; i < linie.size(); ++i)
        if (wymiana::Znacznik(linie[i].trimmed(), naglowek)) break;
    if (i == linie.size()) return;
    stan.koniec = WczytanieRachunkow::Wczytano;
    // An exception leaving this block undoes the bills stored in it. It does not reset stan:
    // koniec already reads Wczytano, so a caller learns of the failure from the exception.
    baza.transaction([&] {
        for (++i; i < linie.size(); ++i) {
            const QString linia = linie[i].trimmed();
            if (linia.isEmpty()) continue;
            const int nrPola = int(opis.kolumny.indexOf(QStringLiteral("RachNr")));
            // Taken before the line is checked or converted, so that an error raised further down
            // finds the number of its own bill in stan.
            stan.rachNr = nrPola >= 0 ? PobierzPole(linia, nrPola, u'|') : QString();
            // A line cut short would fill the bill's last columns with nothing.
            if (linia.count(u'|') < opis.kolumny.size()) throw BladWywolania();
            QVariantMap w;
            for (int n = 0; n < opis.kolumny.size(); ++n) {
                const QString& k = opis.kolumny[n];
                const QString pole = wymiana::Pole(linia, n);
                // A nameless place still uses up its index n, which keeps the later columns in
                // step, but nothing is stored for it.
                if (k.isEmpty()) continue;
                const sql::Typ typ = typy.value(k.toLower(), sql::Typ::Text);
                if (typ == sql::Typ::Date) {
                    // A field that is no date leaves the column out of w altogether; it raises no
                    // error, unlike a bad whole number.
                    if (const auto d = CzytajDate(pole)) w.insert(k, *d);
                } else if (typ == sql::Typ::Integer || typ == sql::Typ::Long) {
                    w.insert(k, liczbaCalkowita(k, pole));
                } else {
                    w.insert(k, opis.doGroszy.contains(k) ? doGroszy(pole) : pole);
                }
            }
            QString gdzie;
            QVariantList p;
            // Builds one condition per key column from the converted values. Each "?" must be
            // matched by one entry in p, in the same order.
            for (const QString& k : opis.klucz) {
                if (!gdzie.isEmpty()) gdzie += QStringLiteral(" AND ");
                const QVariant v = w.value(k);
                const sql::Typ typ = typy.value(k.toLower(), sql::Typ::Text);
                if (typ == sql::Typ::Integer || typ == sql::Typ::Long) {
                    // In SQL "= NULL" matches no row, so a missing number needs IS NULL, and the
                    // continue skips the binding because that condition has no "?".
                    if (v.isNull()) {
                        gdzie += sql::Database::q(k) + QStringLiteral(" IS NULL");
                        continue;
                    }
                    gdzie += sql::Database::q(k) + QStringLiteral(" = ?");
                    p << v;
                } else {
                    // COALESCE makes a stored Null equal to an empty field, and UPPER on both
                    // sides ignores letter case.
                    gdzie += QStringLiteral("UPPER(COALESCE(") + sql::Database::q(k) + QStringLiteral(", '')) = UPPER(?)");
                    p << v.toString();
                }
            }
            // Without a key there is nothing to compare, so the line is inserted with no question
            // asked. Among several matches the lowest identifier is taken.
            const auto stary = opis.klucz.isEmpty()
                                   ? std::nullopt
                                   : baza.first(QStringLiteral("SELECT ") + baza.id() + QStringLiteral(" AS id_ FROM ") +
                                                    sql::Database::q(tabela) + QStringLiteral(" WHERE ") + gdzie +
                                                    QStringLiteral(" ORDER BY ") + baza.id(),
                                                p);
            if (stary && !zastapic(stan.rachNr)) {
                // A plain return ends the transaction normally, so the bills already stored stay;
                // throwing here would undo them.
                stan.koniec = WczytanieRachunkow::Przerwano;
                return;
            }
            // Compared only when both totals can be read as amounts: 100 against 120 for L1 calls
            // uwaga, equal totals do not. The call merely informs, and the bill is stored
            // afterwards in either case.
            const auto uslugi = KwotaLubZero(w.value(QStringLiteral("RazemUslugi")).toString());
            const auto uslugiL1 = KwotaLubZero(w.value(QStringLiteral("RazemUslugiL1")).toString());
            if (uslugi && uslugiL1 && *uslugi < *uslugiL1) uwaga(w);
            if (stary) baza.update(tabela, stary->value(QStringLiteral("id_")).toLongLong(), w);
            else baza.insert(tabela, w);
            ++stan.wczytane;
        }
    });
}

// It tests the same text that the writer would put in the line and stops at the first bar found.
// etykieta has to be callable here, as there is no fallback to declared headings.
std::optional<QString> KreskaWRachunkach(const OpisPlikuRachunkow& opis, const QList<sql::Row>& rachunki,
                                         const std::function<QString(const QString&)>& etykieta) {
    for (const sql::Row& r : rachunki)
        for (const QString& k : opis.kolumny)
            if (!k.isEmpty() && tekstZapisany(r, k).contains(u'|'))
                return QStringLiteral("Rachunek nr ") + tekstZapisany(r, QStringLiteral("RachNr")) + QStringLiteral(": pole \"") + etykieta(k) +
                       QStringLiteral("\" zawiera znak \"|\", którego plik rachunków nie przyjmuje.\rPopraw rachunek i spróbuj ponownie!");
    return std::nullopt;
}

QString NazwaPlikuRachunkow(const QString& mc, const QString& lekarz, const QDate& dzis, const QString& program) {
    QString l = lekarz;
    // Works on a copy and cleans the vet's name alone: "A/B:C" becomes "A_B_C". The month and the
    // programme name go in as given.
    for (QChar& c : l)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = u'_';
    return QStringLiteral("Rachunki_") + (program.isEmpty() ? QString() : program + u'_') + QStringLiteral("Mc") + mc + u'_' + l + u'_' + dzis.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

// The empty names stand where PlikRachunkowSGr has columns that this bill lacks, so shared fields
// keep their places: RazemUslugi is the 42nd in both.
OpisPlikuRachunkow PlikRachunkowSwin(const QString& znacznik) {
    QStringList k{"LabNRGOSPOD", "LabMIEJSCOWOSCPOBR", "LabLekarz", "LabDataPobr", "LabDataBadania", "LabDataOdczytu",
                  "RachNr",      "LekarzNr",           "Mc",        "Rok",         "DniaM",          "DniaData",
                  "IloscStad",   "LiczbaZ1",           "",          "",            "Dla",            "W",
                  "LabWlasciciel", "Wlasciciel",       "WykonaneDniaL1", "GodzOdL1", "GodzDoL1",     "",
                  "",            "",                   "Sztuk",     "1sztL1",      "Kwota1L1",       "2sztL1",
                  "Kwota2L1",    "6sztL1",             "Kwota6L1",  "RazemUslugiL1"};
    // Seven places, as many as the L2L3 block takes in the other layout.
    for (int i = 0; i < 7; ++i) k << QString();
    k << QStringLiteral("RazemUslugi");
    for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 1; i <= 3; ++i) k << QString::fromLatin1(c) + QString::number(i);
    k << QStringList{"RazemZuzyte", "DojazdKm", "DojazdStawka", "RazemDojazd", "Silnik", "Razem", "Slownie", "Uwagi",
                     "IlPomoc",     "CenaPomoc", "WartPomoc",   "StadoPusteTN", "",     "CenaStadoPuste", "WartStadoPuste",
                     "MinutStadoPuste", ""};
    for (const char* c : {"NazZuzLek", "IlZuzLek", "CenaZuzLek", "WartZuzLek"})
        for (int i = 4; i <= 6; ++i) k << QString::fromLatin1(c) + QString::number(i);
    k << QStringList{"DataKosztu", "NizszeNiz", "UslugiPlus15", "UslugiPlus20"};
    return OpisPlikuRachunkow{znacznik, k, 5};
}

}  // namespace tavrel::rozliczenia
