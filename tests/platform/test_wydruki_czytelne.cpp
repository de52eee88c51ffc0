// Every report template of the program printed over work tables filled four ways: every
// field empty (a masked hour box left empty stored as its prompts "__:__"), every field
// filled, and every other field filled (both halves). The PDF's text shows no mask, no
// signature block alone on a page; the printout's cells and lines show no separator of a
// template at the start or end of a value or doubled, and a two-column table of captions
// and values filled to the last field has no caption without its value and no value
// without its caption. Cells that name their values by position ("Tuczniki / lochy / ...")
// keep every position and are left out.
// Every amount of a bill or a settlement template stands alone in its right-aligned cell.
// Then lines that read as the clerk filled them, through the printout's text: a bill's
// disease line that two fields both carry prints its words once, the circumstances of
// sampling print one under another as the sample window lists them, and the bluetongue
// protocol's row of aim and manner of sampling is left out when nothing could be filled
// in it (the window hides those fields outside the voivodeship that keeps them).
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "platform/report/report.h"
#include "support/fixture.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <functional>

using namespace tavrel;

namespace {

enum class Wypelnienie { Puste, Pelne, Nieparzyste, Parzyste };

// A value without any separator a template writes: a column's own word.
QVariant wartosc(const sql::Column& k, int nr) {
    switch (k.type) {
    case sql::Typ::Text:
    case sql::Typ::Memo: {
        const QString slowo = QStringLiteral("w") + QString::number(nr);
        return k.size > 0 && k.size < slowo.size() ? QStringLiteral("wxyz").left(k.size) : slowo;
    }
    case sql::Typ::Boolean: return true;
    case sql::Typ::Date: return QDate(2026, 12, 18);
    case sql::Typ::LongBinary: return QVariant();
    default: return 7;
    }
}

// An hour box of a window keeps its mask's prompts when it is left empty.
bool godzina(const sql::Column& k) {
    return (k.type == sql::Typ::Text && k.name.startsWith(QLatin1String("Godz"), Qt::CaseInsensitive));
}

// A work table's columns, read once: the tables a test makes keep theirs.
QList<sql::Column> kolumny(const sql::Database& robot, const QString& tabela) {
    static QHash<QString, QList<sql::Column>> znane;
    const QString klucz = robot.path() + u'|' + tabela;
    if (const auto it = znane.constFind(klucz); it != znane.cend()) return *it;
    return *znane.insert(klucz, robot.columns(tabela));
}

void wypelnij(const sql::Database& robot, Wypelnienie jak) {
    robot.transaction([&] {
        for (const QString& tabela : robot.tables()) {
            robot.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(tabela));
            QVariantMap w;
            int nr = 0;
            for (const sql::Column& k : kolumny(robot, tabela)) {
                ++nr;
                const bool pelna = jak == Wypelnienie::Pelne || (jak == Wypelnienie::Nieparzyste && nr % 2 == 1) ||
                                   (jak == Wypelnienie::Parzyste && nr % 2 == 0);
                if (pelna) w.insert(k.name, wartosc(k, nr));
                else if (godzina(k)) w.insert(k.name, QStringLiteral("__:__"));
            }
            robot.insert(tabela, w);
        }
    });
}

// Captions of cells whose values stand by position: the separators stay between empty ones.
bool pozycyjna(const QString& podpis) {
    static const QStringList pozycyjne{
        QStringLiteral("Wiek (lat, m-cy) / płeć / waga"), QStringLiteral("Województwo / powiat / gmina"),
        QStringLiteral("w tym: lochy / knury"), QStringLiteral("Lochy i knury / tuczniki"), QStringLiteral("Nazwa / nr serii"),
        QStringLiteral("Ogólna liczba świń"), QStringLiteral("Świnie z objawami"), QStringLiteral("Świń ogółem"),
        QStringLiteral("Ptaków ogółem"), QStringLiteral("Stan pogłowia świń ogółem"), QStringLiteral("Szczepienie po pobraniu"),
        QStringLiteral("Data podejrzenia"), QStringLiteral("Przewidywana data"), QStringLiteral("Data wygaszenia"),
        QStringLiteral("Tuczniki / lochy"), QStringLiteral("Identyfikator próbki"), QStringLiteral("Wiek (lata/mc)"),
        QStringLiteral("Miejscowość, gmina, powiat")};
    for (const QString& p : pozycyjne)
        if (podpis.contains(p, Qt::CaseInsensitive)) return true;
    return false;
}

// A separator of a template standing where no value is beside it.
QString zlySeparator(const QString& tekst) {
    QString t = tekst.trimmed();
    // A number made of its parts by position ("nr 12/03/2026", "próbki nr 30/3064/7/2026").
    static const QRegularExpression numer(QStringLiteral("\\bnr [^ ]*/[^ ]*"));
    t = t.replace(numer, QStringLiteral("nr")).trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression podwojny(QStringLiteral("(/\\s*/|,\\s*,|\\s,\\s| - +- )"));
    static const QRegularExpression brzeg(QStringLiteral("(^(/|,|- )|(\\s/|,|\\s-)$)"));
    if (const auto m = podwojny.match(t); m.hasMatch()) return QStringLiteral("podwójny separator \"%1\"").arg(m.captured(0));
    if (const auto m = brzeg.match(t); m.hasMatch()) return QStringLiteral("separator na brzegu \"%1\"").arg(m.captured(0));
    return {};
}

QString tekstKomorki(QTextDocument* doc, const QTextTableCell& k) {
    QTextCursor c(doc);
    c.setPosition(k.firstPosition());
    c.setPosition(k.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void tabeleW(QTextFrame* ramka, QList<QTextTable*>& tabele) {
    for (QTextFrame* f : ramka->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(f)) tabele << t;
        tabeleW(f, tabele);
    }
}

// What reads wrong in a rendered printout's cells and lines.
QStringList usterki(report::Printout& wydruk, bool pelne) {
    QTextDocument* doc = wydruk.document();
    QStringList u;
    QList<QTextTable*> tabele;
    tabeleW(doc->rootFrame(), tabele);
    for (QTextTable* t : tabele) {
        for (int r = 0; r < t->rows(); ++r) {
            QString podpis;
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell k = t->cellAt(r, c);
                if (k.row() != r || k.column() != c) continue;
                const QString tekst = tekstKomorki(doc, k);
                const QString naglowek = tekstKomorki(doc, t->cellAt(0, c));
                if (c == 0) podpis = tekst;
                if (c > 0 && (pozycyjna(podpis) || pozycyjna(naglowek))) continue;
                for (const QString& linia : tekst.split(u'\n'))
                    if (const QString z = zlySeparator(linia); !z.isEmpty())
                        u << QStringLiteral("%1 w \"%2\" (wiersz \"%3\")").arg(z, linia, podpis.left(60));
            }
            // A caption and its value: both or neither, when every field is filled (a blank
            // the template leaves for the pen and the signatures aside).
            static const QRegularExpression podpisy(QStringLiteral("(podpis|pieczęć|\\.{5})"), QRegularExpression::CaseInsensitiveOption);
            const QString surowa = t->columns() == 2 ? tekstKomorki(doc, t->cellAt(r, 1)) : QString();
            if (pelne && t->columns() == 2 && t->cellAt(r, 0).columnSpan() == 1 && !surowa.contains(QChar(0xA0)) &&
                !podpisy.match(podpis + surowa).hasMatch()) {
                const QString wartosc = surowa.trimmed();
                if (!podpis.trimmed().isEmpty() && wartosc.isEmpty())
                    u << QStringLiteral("wiersz \"%1\" bez wartości").arg(podpis.trimmed());
                if (podpis.trimmed().isEmpty() && !wartosc.isEmpty())
                    u << QStringLiteral("wartość \"%1\" w wierszu bez podpisu").arg(wartosc);
            }
        }
    }
    // The lines outside tables.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (QTextCursor(b).currentTable()) continue;
        for (const QString& linia : b.text().split(QChar::LineSeparator))
            if (const QString z = zlySeparator(linia); !z.isEmpty()) u << QStringLiteral("%1 w \"%2\"").arg(z, linia);
    }
    return u;
}

// The text of each page of a PDF (pdftotext); nullopt without pdftotext.
std::optional<QStringList> stronyPdf(const QString& pdf) {
    const QString narzedzie = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (narzedzie.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(narzedzie, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringList{};
    QStringList strony = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!strony.isEmpty() && strony.last().trimmed().isEmpty()) strony.removeLast();
    return strony;
}

// A page that holds nothing but a printout's closing block (and its footer): signatures,
// lines for them, the district veterinary officer's line, who sampled, a place and date.
bool samePodpisy(const QString& strona) {
    static const QRegularExpression stopka(QStringLiteral("^Strona \\d+ z \\d+$"));
    static const QRegularExpression podpis(
        QStringLiteral("(podpis|pieczęć|zatwierdzono|lekarz weterynarii|pobrał|przedstawiciel zleceniodawcy|^\\(?data\\b|, dnia |"
                       "^\\.+$)"),
        QRegularExpression::CaseInsensitiveOption);
    bool jakis = false;
    for (const QString& l : strona.split(u'\n')) {
        const QString linia = l.trimmed();
        if (linia.isEmpty() || stopka.match(linia).hasMatch()) continue;
        if (!podpis.match(linia).hasMatch()) return false;
        jakis = true;
    }
    return jakis;
}

// A text column of the working database a template prints, and how many lines of one
// letter it holds.
struct PoleTekstu {
    QString tabela, kolumna;
    int wierszy;
};

// The text fields of the template's body in the order it prints them (each once), each of
// its section's table, else of OGOLNE, up to its closing block.
QList<PoleTekstu> polaTekstu(const QString& szablon, const sql::Database& robot) {
    QFile f(szablon);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression znacznik(QStringLiteral("\\{\\{\\s*([^}]*?)\\s*\\}\\}"));
    QString sekcja;
    const QStringList tabele = robot.tables();
    QList<PoleTekstu> pola;
    QSet<QString> byly;
    for (auto it = znacznik.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const QString z = it.next().captured(1);
        // The closing block's own fields (who sampled) are not the text before it.
        if (z == QLatin1String("@keep")) break;
        if (z.startsWith(QLatin1String("#rows"))) {
            sekcja = z.section(u' ', 1, 1);
            continue;
        }
        if (z == QLatin1String("/rows")) sekcja.clear();
        if (z.startsWith(u'/') || z.startsWith(u'#') || z.startsWith(u'@')) continue;
        const QString kolumna = z.section(u':', 0, 0);
        for (const QString& t : {sekcja, QStringLiteral("OGOLNE")}) {
            if (t.isEmpty() || !tabele.contains(t, Qt::CaseInsensitive)) continue;
            const QList<sql::Column> tych = kolumny(robot, t);
            const auto k = std::find_if(tych.cbegin(), tych.cend(),
                                        [&](const sql::Column& c) { return c.name.compare(kolumna, Qt::CaseInsensitive) == 0; });
            if (k == tych.cend()) continue;
            if ((k->type == sql::Typ::Text || k->type == sql::Typ::Memo) && !byly.contains(t + u'.' + k->name)) {
                byly.insert(t + u'.' + k->name);
                pola << PoleTekstu{t, k->name, k->size > 0 ? (k->size + 1) / 2 : 1000};
            }
            break;
        }
    }
    return pola;
}

// `n` lines in all spread over the fields in their order (each as many as it holds, one
// at least), written in every row of their tables.
void rozlozWiersze(const sql::Database& robot, const QList<PoleTekstu>& pola, int n) {
    robot.transaction([&] {
        for (const PoleTekstu& p : pola) {
            const int tu = std::clamp(n, 1, p.wierszy);
            n = std::max(0, n - tu);
            QStringList l;
            for (int i = 0; i < tu; ++i) l << QStringLiteral("w");
            robot.exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(sql::Database::q(p.tabela), sql::Database::q(p.kolumna)),
                       {l.join(u'\n')});
        }
    });
}

}  // namespace

// Every template's closing block (the signatures, the district veterinary officer's line,
// who sampled, the place and date under a table) printed with the text before it, wherever
// the page break falls: the template filled (every field), its text grown (in big steps up
// to where the printout takes another page, then over the lengths from a few lines before
// that place until the break has passed the closing block, each length at which a page
// starts with another line than at the length before), and no page of any of these
// printouts holds the closing block alone; the block the template keeps ("{{@keep}}")
// stands whole on one page with text before it, and no ruled table leaves a row open at a
// page's foot. The lines go into the template's text fields in the order it prints them,
// each holding as many as its column allows, or from its last field back (the text right
// before the closing block growing first).
// Two lengths whose pages break at the same lines have the lengths between them break
// there too (a line more moves a break back in the text or leaves it), so those are not
// printed: the lengths at which a break moves are found by halving.
// The lines of one row are written in one transaction (one commit), which its printouts read.
class ZamknieciaWydrukow : public QObject {
    Q_OBJECT
    test::Fixture fx;
    std::optional<sql::Database> robot;

private Q_SLOTS:
    void initTestCase() { robot = test::BazaRoboczaSzablonow(fx.program()); }

    void zamkniecieZTekstemPrzedNim_data() {
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<bool>("odKonca");
        for (const QString& plik : QDir(test::RaportyZrodla()).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(plik)) << plik.chopped(4) << false;
            QTest::newRow(qPrintable(plik + QStringLiteral(" from its last field"))) << plik.chopped(4) << true;
        }
    }
    void zamkniecieZTekstemPrzedNim() {
        QFETCH(QString, szablon);
        QFETCH(bool, odKonca);
        wypelnij(*robot, Wypelnienie::Pelne);
        const report::Reports szablony(test::RaportyZrodla());
        const report::Report r{szablon, QStringLiteral("Wydruk"), {}, {}};
        QVERIFY(test::DolozTabeleSzablonu(*robot, szablony.templateLocal(szablon), [](const sql::Column& k, int nr) { return wartosc(k, nr); }));
        QList<PoleTekstu> pola = polaTekstu(szablony.templateLocal(szablon), *robot);
        if (pola.isEmpty()) QSKIP("no text field to grow");
        if (odKonca) std::reverse(pola.begin(), pola.end());
        QStringList wady;
        // The printout with `n` lines in its text fields, printed once: its pages looked at,
        // and where they break.
        QHash<int, QString> podzialy;
        const auto strony = [&](int n) -> QString {
            if (const auto it = podzialy.constFind(n); it != podzialy.cend()) return *it;
            rozlozWiersze(*robot, pola, n);
            const auto wydruk = szablony.render(r, *robot);
            const QStringList s = wydruk->pagesText();
            const QString przy = QStringLiteral("%1 with %2 lines in its text fields").arg(szablon).arg(n);
            for (int i = 0; i < s.size(); ++i)
                if (samePodpisy(s[i]))
                    wady << QStringLiteral("%1: page %2 holds the closing block alone: %3").arg(przy).arg(i + 1).arg(s[i].simplified().left(160));
            for (const QString& o : test::ZamknieciaIKrawedzie(*wydruk)) wady << przy + QStringLiteral(": ") + o;
            return podzialy[n] = test::PodzialStron(*wydruk);
        };
        const auto stron = [&](int n) { return strony(n).section(u' ', 0, 0).toInt(); };
        // Every length between `od` and `do_` at which a page starts with another line than
        // at the length before.
        const std::function<void(int, int)> przesuniecia = [&](int od, int do_) {
            if (do_ - od < 2 || strony(od) == strony(do_)) return;
            const int srodek = (od + do_) / 2;
            strony(srodek);
            przesuniecia(od, srodek);
            przesuniecia(srodek, do_);
        };
        bool rosnie = true;
        robot->transaction([&] {
            const int przed = stron(1);
            // the fewest lines that take another page: doubled, then halved back
            int mniej = 1, wiecej = 2;
            while (wiecej <= 512 && stron(wiecej) == przed) {
                mniej = wiecej;
                wiecej *= 2;
            }
            if ((rosnie = wiecej <= 512)) {
                while (wiecej - mniej > 1) {
                    const int srodek = (mniej + wiecej) / 2;
                    (stron(srodek) == przed ? mniej : wiecej) = srodek;
                }
                // across the break: from a few lines before, until the closing block and some
                // of the text before it stand on the new page
                przesuniecia(std::max(1, wiecej - 4), wiecej + 20);
            }
        });
        if (!rosnie) QSKIP("the field grows no page");
        wady.removeDuplicates();
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }
};
TAVREL_TEST(ZamknieciaWydrukow)

class WydrukiCzytelne : public QObject {
    Q_OBJECT
    test::Fixture fx;
    std::optional<sql::Database> robot;
    // How the work tables are filled now: the rows of one fill (every template's) come one
    // after another and fill them once.
    std::optional<Wypelnienie> wypelnione;

private Q_SLOTS:
    void initTestCase() {
        robot = test::BazaRoboczaSzablonow(fx.program());
    }

    void kazdySzablon_data() {
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<int>("jak");
        const QStringList nazwy{QStringLiteral("puste"), QStringLiteral("pełne"), QStringLiteral("nieparzyste"),
                                QStringLiteral("parzyste")};
        for (int jak = 0; jak < nazwy.size(); ++jak)
            for (const QString& plik : QDir(test::RaportyZrodla()).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(plik + u' ' + nazwy[jak])) << plik.chopped(4) << jak;
    }

    void kazdySzablon() {
        QFETCH(QString, szablon);
        QFETCH(int, jak);
        const auto wypelnienie = Wypelnienie(jak);
        // (a template's own tables, added below, are filled the same way)
        if (wypelnione != wypelnienie) wypelnij(*robot, wypelnienie);
        wypelnione = wypelnienie;
        const report::Reports szablony(test::RaportyZrodla());
        const report::Report r{szablon, QStringLiteral("Wydruk"), {}, {}};
        QVERIFY(test::DolozTabeleSzablonu(*robot, szablony.templateLocal(szablon), [&](const sql::Column& k, int nr) {
            const bool pelna = wypelnienie == Wypelnienie::Pelne || (wypelnienie == Wypelnienie::Nieparzyste && nr % 2 == 1) ||
                               (wypelnienie == Wypelnienie::Parzyste && nr % 2 == 0);
            return pelna ? wartosc(k, nr) : QVariant();
        }));
        const auto wydruk = szablony.render(r, *robot);
        const QStringList u = usterki(*wydruk, wypelnienie == Wypelnienie::Pelne);
        QVERIFY2(u.isEmpty(), qPrintable(u.join(QStringLiteral("; "))));

        // The printout's pages painted as the PDF file is.
        const QString pdf = fx.program() + u'/' + szablon + QString::number(jak) + QStringLiteral(".pdf");
        {
            QPdfWriter w(pdf);
            w.setResolution(1200);
            wydruk->paint(&w);
        }
        const auto strony = stronyPdf(pdf);
        if (!strony) QSKIP("pdftotext is not installed");
        QCOMPARE(strony->size(), wydruk->pageCount());
        for (int i = 0; i < strony->size(); ++i) {
            QVERIFY2(!strony->at(i).contains(QLatin1String("__:__")), qPrintable(QStringLiteral("maska na stronie %1").arg(i + 1)));
            QVERIFY2(!samePodpisy(strony->at(i)), qPrintable(QStringLiteral("same podpisy na stronie %1").arg(i + 1)));
        }
    }

    // Every printed amount of a bill or a settlement stands in a cell of its own, right-aligned
    // as its neighbours are: a cell holding an amount (a value printed as one, ":kwota", or
    // one a right-aligned cell of the template prints alone) holds no other value.
    void kwotyWeWlasnychKomorkach_data() {
        QTest::addColumn<QString>("szablon");
        static const QRegularExpression rozliczenia(QStringLiteral("^(Rachunek|Wyliczeniowy|ZestawRach|RozliczIlosc)"));
        int ile = 0;
        for (const QString& plik : QDir(test::RaportyZrodla()).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name))
            if (rozliczenia.match(plik).hasMatch()) {
                QTest::newRow(qPrintable(plik)) << plik;
                ++ile;
            }
        QVERIFY(ile >= 10);
    }
    void kwotyWeWlasnychKomorkach() {
        QFETCH(QString, szablon);
        QFile f(QDir(test::RaportyZrodla()).filePath(szablon));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList linie = QString::fromUtf8(f.readAll()).split(u'\n');
        linie.removeIf([](const QString& l) { return l.startsWith(u'#'); });
        const QString tekst = linie.join(u'\n');
        static const QRegularExpression komorka(QStringLiteral("<td\\b([^>]*)>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression pole(QStringLiteral("\\{\\{\\s*([^#/@\\s}:][^}:\\s]*)(:[^}\\s]*)?[^}]*\\}\\}"));
        static const QRegularExpression wPrawo(QStringLiteral("align\\s*=\\s*\"right\""));
        struct Komorka {
            bool wPrawo;
            QStringList pola;
            QString tresc;
        };
        QList<Komorka> komorki;
        QSet<QString> kwoty;
        for (auto it = komorka.globalMatch(tekst); it.hasNext();) {
            const auto m = it.next();
            Komorka k{wPrawo.match(m.captured(1)).hasMatch(), {}, m.captured(2).simplified()};
            for (auto p = pole.globalMatch(m.captured(2)); p.hasNext();) {
                const auto z = p.next();
                k.pola << z.captured(1);
                if (z.captured(2) == QLatin1String(":kwota")) kwoty.insert(z.captured(1));
            }
            if (k.wPrawo && k.pola.size() == 1) kwoty.insert(k.pola.first());
            komorki << k;
        }
        QStringList wady;
        for (const Komorka& k : komorki) {
            const bool kwota = std::any_of(k.pola.cbegin(), k.pola.cend(), [&](const QString& p) { return kwoty.contains(p); });
            if (!kwota) continue;
            if (k.pola.size() > 1) wady << QStringLiteral("an amount shares its cell with another value: %1").arg(k.tresc);
            else if (!k.wPrawo) wady << QStringLiteral("an amount's cell is not right-aligned: %1").arg(k.tresc);
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    void linia_data() {
        QTest::addColumn<QString>("szablon");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QVariantMap>("wiersz");
        QTest::addColumn<QStringList>("sa");
        QTest::addColumn<QStringList>("brak");
        QTest::newRow("rachunek: bruceloza")
            << "RachunekL123" << "Rachunek"
            << QVariantMap{{"BadanieGatunek", "Badanie bydła"}, {"BadanieNa", "Badanie na brucelozę"}, {"Sztuk", "na brucelozę 3 szt."}}
            << QStringList{"Badanie bydła na brucelozę: 3 szt."} << QStringList{"Badanie bydła Badanie"};
        QTest::newRow("rachunek: gruźlica i białaczka")
            << "RachunekL123" << "Rachunek"
            << QVariantMap{{"BadanieGatunek", "Badanie bydła"}, {"BadanieNa", "Badanie na brucelozę"},
                           {"Sztuk", "na brucelozę 3 szt., na białaczkę 2 szt."}}
            << QStringList{"Badanie bydła na brucelozę: 3 szt., na białaczkę 2 szt."} << QStringList{};
        QTest::newRow("rachunek: bez rodzaju badania")
            << "RachunekL123" << "Rachunek" << QVariantMap{{"BadanieGatunek", "Badanie bydła"}, {"Sztuk", "na gruźlicę 5 szt."}}
            << QStringList{"Badanie bydła: na gruźlicę 5 szt."} << QStringList{};
        QTest::newRow("rachunek ChA")
            << "RachunekL1L2L3Auj" << "RachunekL1L2L3" << QVariantMap{{"IloscStad", "1"}, {"LiczbaZ1", "4"}, {"Sztuk", " w kierunku ChA 4 szt."}}
            << QStringList{"Ilość stad: 1, ilość pobranych prób ChA: 4 szt."} << QStringList{"ChA: 4 w kierunku"};
        QTest::newRow("rachunek ChA: inna liczba")
            << "RachunekL1L2L3Auj" << "RachunekL1L2L3" << QVariantMap{{"IloscStad", "1"}, {"LiczbaZ1", "4"}, {"Sztuk", " w kierunku ChA 5 szt."}}
            << QStringList{"Ilość stad: 1, ilość pobranych prób ChA: 4 w kierunku ChA 5 szt."} << QStringList{};
        QTest::newRow("okoliczności pobrania")
            << "ProtokolCSF" << "Badanie"
            << QVariantMap{{"NrProbki", 1}, {"Stwierdzono", "martwego"}, {"Zgospodarstwa", "położonego przy kompleksie leśnym"},
                           {"Znalezione", "zabite, zranione w wypadku drogowym"}}
            << QStringList{"martwego", "położonego przy kompleksie leśnym", "zabite, zranione w wypadku drogowym"}
            << QStringList{"martwego położonego"};
        QTest::newRow("BTV: cel ukryty") << "ProtokolBTV" << "Partia" << QVariantMap{{"Partia", 5}} << QStringList{}
                                        << QStringList{"Cel badania / próbkę pobrano"};
        QTest::newRow("BTV: cel wpisany")
            << "ProtokolBTV" << "Partia" << QVariantMap{{"Partia", 5}, {"CelBadania", "monitoring"}}
            << QStringList{"Cel badania / próbkę pobrano monitoring"} << QStringList{"monitoring /"};
    }

    void linia() {
        QFETCH(QString, szablon);
        QFETCH(QString, tabela);
        QFETCH(QVariantMap, wiersz);
        QFETCH(QStringList, sa);
        QFETCH(QStringList, brak);
        wypelnione.reset();
        robot->transaction([&] {
            for (const QString& t : robot->tables()) robot->exec(QStringLiteral("DELETE FROM ") + sql::Database::q(t));
            robot->insert(tabela, wiersz);
        });
        const QString tekst = test::TekstWydrukuPdf(report::Report{szablon, QStringLiteral("Wydruk"), {}, {}}, *robot,
                                                    fx.program(), szablon);
        const QStringList wiersze = test::WierszeWydruku(tekst);
        const QString jednym = wiersze.join(u' ');
        for (const QString& s : sa) QVERIFY2(wiersze.contains(s) || jednym.contains(s), qPrintable(s + QStringLiteral(" | ") + tekst));
        for (const QString& b : brak)
            for (const QString& w : wiersze) QVERIFY2(!w.contains(b), qPrintable(b + QStringLiteral(" | ") + tekst));
        // The circumstances stand each on its own line.
        if (szablon == QLatin1String("ProtokolCSF"))
            for (const QString& s : sa) QVERIFY2(wiersze.contains(s), qPrintable(s + QStringLiteral(" | ") + tekst));
    }
};

TAVREL_TEST(WydrukiCzytelne)

#include "test_wydruki_czytelne.moc"
