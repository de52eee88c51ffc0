// Every report template that prints rows, printed over 1 to 60 rows of long values (a breed
// or a colour broken at its hyphen in a narrow column, a clinic with its town and street,
// remarks of several lines): read back page by page, no row stands on two pages (but one
// taller than a page), and a table's heading rows stand again on every page its rows go on to.
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "platform/report/report.h"
#include "support/fixture.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace tavrel;

namespace {

// The long values a clerk's rows carry, by what a column holds (its name): a colour and a
// breed of two words joined by a hyphen, a clinic with its town and street, remarks.
QString dlugaWartosc(const QString& kolumna, int wiersz) {
    const QString k = kolumna.toLower();
    if (k.contains(QLatin1String("masc"))) return QStringLiteral("czarno-biała");
    if (k.contains(QLatin1String("rasa"))) return QStringLiteral("simentalsko-holsztyńska");
    if (k.contains(QLatin1String("lecznica")) || k.contains(QLatin1String("gabinet")))
        return QStringLiteral("Gabinet Weterynaryjny Nowak — Testowo — ul. Leśna 2");
    if (k.contains(QLatin1String("uwagi")))
        return QStringLiteral("zwierzę niespokojne, próbka pobrana ponownie po odstawieniu od stada; opis %1").arg(wiersz);
    if (k.contains(QLatin1String("miejsc")) || k.contains(QLatin1String("adres")))
        return QStringLiteral("Kędzierzyn-Koźle ul. Jana Pawła II 12/4");
    if (k.contains(QLatin1String("wlasc")) || k.contains(QLatin1String("nazw")))
        return QStringLiteral("Gospodarstwo Rolne Brzęczyszczykiewicz-Wiśniewska %1").arg(wiersz);
    return QStringLiteral("w%1").arg(wiersz);
}

QVariant wartoscKolumny(const sql::Column& k, int wiersz) {
    switch (k.type) {
    case sql::Typ::Text: {
        const QString w = dlugaWartosc(k.name, wiersz);
        return k.size > 0 && w.size() > k.size ? QVariant(w.left(k.size)) : QVariant(w);
    }
    case sql::Typ::Memo: return dlugaWartosc(k.name, wiersz);
    case sql::Typ::Boolean: return wiersz % 2 == 0;
    case sql::Typ::Byte: return wiersz % 200;
    case sql::Typ::Date: return QDate(2026, 12, 1).addDays(wiersz % 28);
    case sql::Typ::Currency:
    case sql::Typ::Single:
    case sql::Typ::Double: return 1234.5 + wiersz;
    case sql::Typ::LongBinary: return QVariant();
    default: return wiersz;
    }
}

// The tables whose sections print a table row each (a section that starts with "<tr"): the
// rows of the printout. Other sections (a batch's heading over its table) print once.
QStringList tabeleWierszy(const QString& szablon) {
    QFile f(szablon);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression sekcja(QStringLiteral("\\{\\{#rows\\s+(\\w+)[^}]*\\}\\}\\s*<tr"));
    QStringList t;
    for (auto it = sekcja.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) t << it.next().captured(1);
    t.removeDuplicates();
    return t;
}

// A work table's columns as the template's work database holds them, read once: every row
// count of one template makes the same tables.
QList<sql::Column> kolumnySzablonu(const sql::Database& robot, const QString& szablon, const QString& tabela) {
    static QHash<QString, QList<sql::Column>> znane;
    const QString klucz = szablon + u'|' + tabela;
    if (const auto it = znane.constFind(klucz); it != znane.cend()) return *it;
    return *znane.insert(klucz, robot.columns(tabela));
}

}  // namespace

// Whether a heading's word stands among a page's words: whole, or broken after a hyphen or a
// slash into pieces each there.
bool naStronie(const QString& slowo, const QSet<QString>& strona) {
    if (strona.contains(slowo)) return true;
    static const QRegularExpression czesci(QStringLiteral("[^-/]+[-/]?"));
    bool wszystkie = false;
    for (auto it = czesci.globalMatch(slowo); it.hasNext();) {
        if (!strona.contains(it.next().captured())) return false;
        wszystkie = true;
    }
    return wszystkie && (slowo.contains(u'-') || slowo.contains(u'/'));
}

// The templates whose names begin with a letter of [od, do] (letter case ignored), each over
// row counts from 1 to 60 (page breaks fall at other rows with each).
class WierszeNaStronach : public QObject {
    Q_OBJECT
public:
    WierszeNaStronach(QChar od, QChar doo) : od(od.toLower()), doo(doo.toLower()) {}

private:
    QChar od, doo;
    test::Fixture fx;
    std::optional<sql::Database> robotSzablonu;
    QString szablonRobota;

private Q_SLOTS:
    void zadenWierszNaDwochStronach_data() {
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<int>("wierszy");
        int ile = 0;
        for (const QString& plik : QDir(test::RaportyZrodla()).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
            const QChar pierwsza = plik.at(0).toLower();
            if (pierwsza < od || pierwsza > doo || tabeleWierszy(test::RaportyZrodla() + u'/' + plik).isEmpty()) continue;
            for (int n : {1, 2, 5, 9, 14, 19, 26, 35, 47, 60})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(plik.chopped(4)).arg(n))) << plik.chopped(4) << n;
            ++ile;
        }
        QVERIFY(ile > 0);
    }

    void zadenWierszNaDwochStronach() {
        QFETCH(QString, szablon);
        QFETCH(int, wierszy);
        const report::Reports szablony(test::RaportyZrodla());
        const QString plik = szablony.templateLocal(szablon);
        // (one work database for the row counts of a template: each fills every table anew)
        if (szablonRobota != szablon) {
            robotSzablonu.reset();
            robotSzablonu = test::BazaRoboczaSzablonow(fx.program() + u'/' + szablon);
            szablonRobota = szablon;
        }
        const sql::Database& robot = *robotSzablonu;
        QVERIFY(test::DolozTabeleSzablonu(robot, plik, [](const sql::Column& k, int) { return wartoscKolumny(k, 0); }));
        // the sections that print a row each get the rows, the others (a batch over its
        // table, the heading lines) one
        const QStringList wierszowe = tabeleWierszy(plik);
        robot.transaction([&] {
            for (const QString& tabela : robot.tables()) {
                robot.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(tabela));
                const int ile = wierszowe.contains(tabela, Qt::CaseInsensitive) ? wierszy : 1;
                const QList<sql::Column> kolumny = kolumnySzablonu(robot, szablon, tabela);
                QList<QVariantMap> wiersze;
                for (int n = 1; n <= ile; ++n) {
                    QVariantMap w;
                    for (const sql::Column& k : kolumny) w.insert(k.name, wartoscKolumny(k, n));
                    wiersze << w;
                }
                robot.insertAll(tabela, wiersze);
            }
        });
        const report::Report raport{szablon, QStringLiteral("Protokół pobrania prób"), {}, {}};
        const auto wydruk = szablony.render(raport, robot);
        const double strona = wydruk->document()->pageSize().height();
        const QList<test::TabelaWydruku> tabele = test::TabeleWydruku(*wydruk);
        QStringList zle;
        // The pages each table with a heading that repeats goes on to, its heading's words.
        QList<std::pair<QList<int>, QStringList>> naglowki;
        for (int t = 0; t < tabele.size(); ++t) {
            const test::TabelaWydruku& tabela = tabele[t];
            double wysokoscNaglowka = 0;
            QStringList slowaNaglowka;
            for (int r = 0; r < std::min<qsizetype>(tabela.naglowki, tabela.wiersze.size()); ++r) {
                wysokoscNaglowka += tabela.wiersze[r].wysokosc;
                slowaNaglowka << tabela.wiersze[r].tekst.split(u' ', Qt::SkipEmptyParts);
            }
            QList<int> strony;
            for (int r = tabela.naglowki; r < tabela.wiersze.size(); ++r) {
                const test::WierszWydruku& w = tabela.wiersze[r];
                if (w.pierwsza < 0) continue;
                for (int s = w.pierwsza; s <= w.ostatnia; ++s)
                    if (!strony.contains(s)) strony << s;
                // (only a row taller than what a page holds under the heading breaks)
                if (w.ostatnia > w.pierwsza && w.wysokosc < strona - wysokoscNaglowka)
                    zle << QStringLiteral("tabela %1, wiersz %2 na stronach %3-%4: %5")
                               .arg(t + 1).arg(r + 1).arg(w.pierwsza + 1).arg(w.ostatnia + 1).arg(w.tekst.left(100));
            }
            if (tabela.naglowki > 0 && strony.size() > 1) naglowki.append({strony, slowaNaglowka});
        }
        QVERIFY2(zle.isEmpty(), qPrintable(zle.join(u'\n')));
        // The heading again on every page the table's rows stand on, in the PDF printed.
        if (naglowki.isEmpty() || wierszy < 26) return;
        const QString pdf = fx.program() + u'/' + szablon + QString::number(wierszy) + QStringLiteral(".pdf");
        report::zapiszPdf(raport, *wydruk, pdf);
        const auto slowa = test::SlowaNaSzerokosciStrony(pdf, wydruk->pageLayout());
        if (!slowa) QSKIP("pdftotext is not installed");
        QCOMPARE(slowa->size(), wydruk->pageCount());
        for (const auto& [strony, slowaNaglowka] : naglowki)
            for (const int s : strony) {
                const QSet<QString> naTej(slowa->at(s).cbegin(), slowa->at(s).cend());
                QStringList brak;
                for (const QString& slowo : slowaNaglowka)
                    if (!naStronie(slowo, naTej)) brak << slowo;
                QVERIFY2(brak.isEmpty(), qPrintable(QStringLiteral("strona %1 bez nagłówka: %2").arg(s + 1).arg(brak.join(u' '))));
            }
    }
};

class WierszeNaStronachAK : public WierszeNaStronach {
    Q_OBJECT
public:
    WierszeNaStronachAK() : WierszeNaStronach(u'A', u'K') {}
};
class WierszeNaStronachLR : public WierszeNaStronach {
    Q_OBJECT
public:
    WierszeNaStronachLR() : WierszeNaStronach(u'L', u'R') {}
};
class WierszeNaStronachSZ : public WierszeNaStronach {
    Q_OBJECT
public:
    WierszeNaStronachSZ() : WierszeNaStronach(u'S', u'Z') {}
};

TAVREL_TEST(WierszeNaStronachAK)
TAVREL_TEST(WierszeNaStronachLR)
TAVREL_TEST(WierszeNaStronachSZ)

#include "test_wiersze_na_stronach.moc"
