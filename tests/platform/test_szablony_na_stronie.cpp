// Every report template of the program printed over work tables filled at the widest their
// columns hold (the longest district name in every text, four-digit counts in every number):
// no table reaches past the page's text width, and every word of every table's headings is
// printed whole within it, in the PDF. The templates are split over several test classes so
// that they run side by side.
#include "db/tabele.h"
#include "db/tabele_robocze.h"
#include "platform/report/report.h"
#include "support/fixture.h"
#include "support/strona.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QRegularExpression>

using namespace tavrel;

namespace {

// The longest district name: one hyphenated word, as wide as a name gets.
const QString NajdluzszyPowiat = QStringLiteral("Kędzierzyńsko-kozielski");

// The widest value a column holds: the longest district name (as much of it as a narrower
// text column holds); a count of four digits; a date; an amount of four digits and grosze.
QVariant najszerszaWartosc(const sql::Column& k) {
    switch (k.type) {
    case sql::Typ::Text: return NajdluzszyPowiat.left(k.size == 0 ? 255 : k.size);
    case sql::Typ::Memo: return NajdluzszyPowiat;
    case sql::Typ::Boolean: return false;  // "Nie"
    case sql::Typ::Byte: return 255;
    case sql::Typ::Date: return QDate(2026, 12, 28);
    case sql::Typ::Currency:
    case sql::Typ::Single:
    case sql::Typ::Double: return 9999.99;
    case sql::Typ::LongBinary: return QVariant();
    default: return 9999;
    }
}

// A row of the widest values. One row a table: a template may print a table's heading once
// for each row of the batch (there is one), and the widths do not depend on the count.
void wstawNajszersze(const sql::Database& robot, const QString& tabela, const QList<sql::Column>& kolumny) {
    QVariantMap wiersz;
    for (const sql::Column& k : kolumny) wiersz.insert(k.name, najszerszaWartosc(k));
    robot.insert(tabela, wiersz);
}

// Every work table of the working database, the printouts' staging tables with them, with
// a row of the widest values.
void wypelnijRobocze(const sql::Database& robot) {
    robot.transaction([&] {
        for (const QString& tabela : robot.tables()) {
            wstawNajszersze(robot, tabela, robot.columns(tabela));
        }
    });
}

// The words of every table's heading rows (the rows repeated on each page, or the first row
// of a table without them) as the template writes them, its fields left out.
QStringList slowaNaglowkow(const QString& szablon) {
    QFile f(szablon);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(brak pliku %1)").arg(szablon)};
    QStringList linie = QString::fromUtf8(f.readAll()).split(u'\n');
    // The directive, comment and empty lines before the body.
    while (!linie.isEmpty() && (linie.first().trimmed().isEmpty() || linie.first().trimmed().startsWith(u'#') ||
                                linie.first().trimmed().startsWith(u'@')))
        linie.removeFirst();
    // A field stands as a mark: a word printed with a value in it is not the template's own.
    static const QRegularExpression pole(QStringLiteral("\\{\\{.*?\\}\\}"), QRegularExpression::DotMatchesEverythingOption);
    const QChar Wartosc(0xE000);
    QTextDocument doc;
    doc.setHtml(linie.join(u'\n').replace(pole, QString(Wartosc)));
    QList<QTextTable*> tabele;
    std::function<void(QTextFrame*)> zbierz = [&](QTextFrame* ramka) {
        for (QTextFrame* r : ramka->childFrames()) {
            if (auto* t = qobject_cast<QTextTable*>(r)) tabele << t;
            zbierz(r);
        }
    };
    zbierz(doc.rootFrame());
    QStringList slowa;
    for (QTextTable* t : tabele) {
        const int naglowki = std::min(t->rows(), std::max(1, t->format().headerRowCount()));
        for (int r = 0; r < naglowki; ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell k = t->cellAt(r, c);
                if (k.row() != r || k.column() != c) continue;
                QTextCursor kursor(&doc);
                kursor.setPosition(k.firstPosition());
                kursor.setPosition(k.lastPosition(), QTextCursor::KeepAnchor);
                QString slowo;
                for (const QChar z : kursor.selectedText() + u' ') {
                    if (!z.isSpace() && z != QChar::ParagraphSeparator && z != QChar::LineSeparator) {
                        slowo += z;
                    } else if (!slowo.isEmpty()) {
                        if (!slowo.contains(Wartosc)) slowa << slowo;
                        slowo.clear();
                    }
                }
            }
    }
    return slowa;
}

// Whether a heading's word is printed: whole, or broken at the places where a line may
// break inside it (after a hyphen or a slash) into pieces each printed.
bool wydrukowane(const QString& slowo, const QSet<QString>& druk) {
    if (druk.contains(slowo)) return true;
    QList<int> granice{0};
    QTextBoundaryFinder f(QTextBoundaryFinder::Line, slowo);
    for (int p = f.toNextBoundary(); p > 0; p = f.toNextBoundary()) granice << p;
    // Segments from boundary to boundary, each printed as one word.
    QList<bool> dojscie(granice.size(), false);
    dojscie[0] = true;
    for (int i = 0; i < granice.size(); ++i) {
        if (!dojscie[i]) continue;
        for (int j = i + 1; j < granice.size(); ++j)
            if (druk.contains(slowo.mid(granice[i], granice[j] - granice[i]))) dojscie[j] = true;
    }
    return granice.size() > 1 && granice.last() == slowo.size() && dojscie.last();
}

}  // namespace

// The templates whose names begin with a letter of [od, do] (letter case ignored).
class SzablonyNaStronie : public QObject {
    Q_OBJECT
public:
    SzablonyNaStronie(QChar od, QChar doo) : od(od.toLower()), doo(doo.toLower()) {}

private:
    QChar od, doo;
    test::Fixture fx;
    std::optional<sql::Database> robot;

private Q_SLOTS:
    void initTestCase() {
        robot = test::BazaRoboczaSzablonow(fx.program());
        wypelnijRobocze(*robot);
    }

    void kazdaTabelaNaStronie_data() {
        QTest::addColumn<QString>("szablon");
        int ile = 0;
        for (const QString& plik : QDir(test::RaportyZrodla()).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name)) {
            const QChar pierwsza = plik.at(0).toLower();
            if (pierwsza < od || pierwsza > doo) continue;
            QTest::newRow(qPrintable(plik)) << plik.chopped(4);
            ++ile;
        }
        QVERIFY(ile > 0);
    }

    void kazdaTabelaNaStronie() {
        QFETCH(QString, szablon);
        const report::Reports szablony(test::RaportyZrodla());
        const report::Report r{szablon, QStringLiteral("Zestawienie za okres od 01.01.2026 do 31.12.2026 – ") + NajdluzszyPowiat, {}, {}};
        QVERIFY(test::DolozTabeleSzablonu(*robot, szablony.templateLocal(szablon),
                                          [](const sql::Column& k, int) { return najszerszaWartosc(k); }));
        const auto wydruk = szablony.render(r, *robot);
        const QStringList poza = test::TabelePozaStrona(*wydruk);
        QVERIFY2(poza.isEmpty(), qPrintable(poza.join(QStringLiteral("; "))));

        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", fx.program()) + u'/' + szablon + QStringLiteral(".pdf");
        report::zapiszPdf(r, *wydruk, pdf);
        const auto strony = test::SlowaNaSzerokosciStrony(pdf, wydruk->pageLayout());
        if (!strony) QSKIP("pdftotext is not installed");
        QCOMPARE(strony->size(), wydruk->pageCount());
        QSet<QString> druk;
        for (const QStringList& s : *strony)
            for (const QString& slowo : s) druk.insert(slowo);
        QStringList brak;
        for (const QString& slowo : slowaNaglowkow(szablony.templateLocal(szablon)))
            if (!wydrukowane(slowo, druk)) brak << slowo;
        QVERIFY2(brak.isEmpty(), qPrintable(QStringLiteral("nagłówki poza stroną: ") + brak.join(QStringLiteral(" | "))));
    }
};

class SzablonyNaStronieAF : public SzablonyNaStronie {
    Q_OBJECT
public:
    SzablonyNaStronieAF() : SzablonyNaStronie(u'A', u'F') {}
};
class SzablonyNaStronieGP : public SzablonyNaStronie {
    Q_OBJECT
public:
    SzablonyNaStronieGP() : SzablonyNaStronie(u'G', u'P') {}
};
class SzablonyNaStronieQZ : public SzablonyNaStronie {
    Q_OBJECT
public:
    SzablonyNaStronieQZ() : SzablonyNaStronie(u'Q', u'Z') {}
};

TAVREL_TEST(SzablonyNaStronieAF)
TAVREL_TEST(SzablonyNaStronieGP)
TAVREL_TEST(SzablonyNaStronieQZ)

#include "test_szablony_na_stronie.moc"
