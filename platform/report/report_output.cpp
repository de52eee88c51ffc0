// The outputs of a printout: its pages painted on a paged device, a PDF file, the printer
// and the print preview.
#include "platform/report/report.h"
#include "platform/report/report_output.h"
#include "platform/report/report_pages.h"
#include "platform/report/report_rules.h"

#include "platform/errors.h"
#include "platform/places.h"
#include "platform/report/plik_wydruku.h"
#include "platform/report/najmniejszy_podglad.h"
#include "platform/report/podglad_klawiatura.h"
#include "platform/zapis_pliku.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <optional>

namespace tavrel::report {

using namespace detail;

void Printout::paint(QPagedPaintDevice* out, int from, int to) const {
    const int count = pageCount();
    if (from < 1) from = 1;
    if (to < 1 || to > count) to = count;
    out->setPageLayout(layout);
    QPainter p;
    if (!p.begin(out)) throw Blad(nr::DostepDoPliku, QStringLiteral("Nie można rozpocząć wydruku."));
    const double sx = out->logicalDpiX() / LayoutDpi, sy = out->logicalDpiY() / LayoutDpi;
    const QFont footerFont = reportFont(FooterPoints);
    for (int page = from; page <= to; ++page) {
        if (page > from) out->newPage();
        p.save();
        p.setClipRect(QRectF(0, 0, body.width() * sx, body.height() * sy));
        {
            OnePageDevice onePage(&p, QRectF(0, 0, body.width() * sx, body.height() * sy));
            QPainter q(&onePage);
            q.scale(sx, sy);
            q.translate(0, -(page - 1) * body.height());
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, (page - 1) * body.height(), body.width(), body.height());
            ctx.palette.setColor(QPalette::Text, Qt::black);
            doc.documentLayout()->draw(&q, ctx);
            for (const Rules& g : rules) paintRules(q, g, page - 1, body.height());
        }
        p.restore();
        // The footer in the device's own units, so that its font has its true size.
        p.save();
        p.setFont(footerFont);
        p.setPen(Qt::black);
        const QRectF foot(0, body.height() * sy, body.width() * sx, footerHeight * sy);
        p.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, footer(page));
        p.restore();
    }
    p.end();
}

namespace {

// A PDF cut short by a failed write lacks its end marker in its last bytes.
bool calyPdf(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8) return false;
    f.seek(qMax<qint64>(0, f.size() - 1024));
    return f.readAll().contains("%%EOF");
}

}  // namespace

void Reports::toPdf(const Report& report, const sql::Database& db, const QString& pdfPath) const {
    zapiszPdf(report, *render(report, db), pdfPath);
}

void zapiszPdf(const Report& report, const Printout& printout, const QString& pdfPath) {
    // The printer writes a hidden file beside the PDF, which takes the PDF's name only once
    // it is whole on the disk: an earlier PDF of the name stays until then, and no empty or
    // cut-off PDF is left behind (QPdfWriter itself never tells a failed write).
    zapis::PlikZBiblioteki plik(places::local(pdfPath));
    plik.utworz();
    {
        QPdfWriter w(plik.sciezkaRobocza());
        w.setResolution(1200);
        w.setTitle(tytulWydruku(report, printout));
        w.setCreator(QStringLiteral("Tavrel"));
        printout.paint(&w);
    }
    plik.zatwierdz(calyPdf);
}

void drukuj(const Printout& printout, QPrinter* printer, int from, int to) {
    // A printer printing to a PDF file writes it as toPdf does: under a hidden name, then
    // checked, then named.
    // Only a printer whose painting goes to its PDF file (not the preview's pages).
    const QString pdf = printer->outputFileName();
    const QPaintEngine* silnik = printer->paintEngine();
    if (printer->outputFormat() != QPrinter::PdfFormat || pdf.isEmpty() || !silnik || silnik->type() != QPaintEngine::Pdf) {
        printout.paint(printer, from, to);
        return;
    }
    zapis::PlikZBiblioteki plik(pdf);
    plik.utworz();
    printer->setOutputFileName(plik.sciezkaRobocza());
    const auto przywroc = qScopeGuard([&] { printer->setOutputFileName(pdf); });
    // The painting's end closes the file.
    printout.paint(printer, from, to);
    plik.zatwierdz(calyPdf);
}

void Reports::preview(const Report& report, const sql::Database& db, QWidget* parent) const {
    const auto printout = render(report, db);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printout->pageLayout());
    const QString tytul = tytulWydruku(report, *printout);
    printer.setDocName(tytul);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(tytul);
    // The preview opens maximised, the page as wide as the preview; restored, it keeps most
    // of the screen, in its middle. (Placed here: a dialog that places itself as it shows
    // moves over its parent, and a display without a window manager then keeps the
    // restored size.)
    if (QScreen* ekran = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        dialog.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, obszar.size() * 0.85, obszar));
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    if (auto* podglad = dialog.findChild<QPrintPreviewWidget*>()) podglad->setZoomMode(QPrintPreviewWidget::FitToWidth);
    KlawiszePodgladu(&dialog);
    NajmniejszyPodglad(&dialog);
    ProponujPlikWydruku(&dialog, tytul);
    // An error must not cross the dialog's event loop: it closes the dialog and is raised
    // once the dialog is gone.
    std::optional<Blad> error;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
        try {
            drukuj(*printout, p);
        } catch (...) {
            if (!error) error = biezacyBlad();
            dialog.reject();
        }
    });
    dialog.exec();
    if (error) throw *error;
}

bool Reports::print(const Report& report, const sql::Database& db, QWidget* parent) const {
    const auto printout = render(report, db);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(printout->pageLayout());
    const QString tytul = tytulWydruku(report, *printout);
    printer.setDocName(tytul);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, printout->pageCount());
    ProponujPlikWydruku(&dialog, tytul);
    if (dialog.exec() != QDialog::Accepted) return false;
    drukuj(*printout, &printer, printer.fromPage(), printer.toPage());
    return true;
}

}  // namespace tavrel::report
