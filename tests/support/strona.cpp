#include "support/strona.h"

#include "katalog_zrodel.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace tavrel::test {

QString KatalogZrodel() { return QStringLiteral(TAVREL_SOURCE_DIR); }
QString RaportyZrodla() { return QStringLiteral(TAVREL_SOURCE_REPORTS); }

QImage ObrazStrony(report::Printout& wydruk) {
    const QSizeF strona = wydruk.document()->pageSize();
    QImage obraz(strona.toSize(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    wydruk.document()->drawContents(&malarz, QRectF(QPointF(0, 0), strona));
    malarz.end();
    return obraz;
}

QString TekstWydrukuPdf(const report::Report& r, const sql::Database& robot, const QString& katalog,
                        const QString& nazwa, bool pdfDoDokumentacji) {
    const report::Reports szablony(QStringLiteral(TAVREL_SOURCE_REPORTS));
    const QString plik = qEnvironmentVariable("TAVREL_PDF_DIR", katalog) + u'/' + nazwa + QStringLiteral(".pdf");
    szablony.toPdf(r, robot, plik);
    QFile f(plik);
    if (!QTest::qVerify(f.open(QIODevice::ReadOnly), "f.open(QIODevice::ReadOnly)", qPrintable(plik), __FILE__,
                        __LINE__))
        return {};
    if (!QTest::qVerify(f.read(4).startsWith("%PDF"), "f.read(4).startsWith(\"%PDF\")", qPrintable(plik), __FILE__,
                        __LINE__))
        return {};
    const auto wydruk = szablony.render(r, robot);
    if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty()) {
        if (pdfDoDokumentacji) {
            QFile::remove(docs + u'/' + nazwa + QStringLiteral(".pdf"));
            QFile::copy(plik, docs + u'/' + nazwa + QStringLiteral(".pdf"));
        }
        ObrazStrony(*wydruk).save(docs + u'/' + nazwa + QStringLiteral(".png"));
    }
    return wydruk->pagesText().join(u'\n');
}

QStringList WierszeWydruku(const QString& tekst) {
    QStringList wiersze;
    for (const QString& l : tekst.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")))) wiersze << l.trimmed();
    return wiersze;
}

}  // namespace tavrel::test
