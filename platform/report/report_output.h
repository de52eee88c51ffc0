// The device one page of a printout is painted on: what the document layout paints goes
// to the device underneath (a PDF writer, a printer, the preview's pages), less the text of
// the lines that stand on another page.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace tavrel::report::detail {

// The painter of one page hands on to the device's painter what the document layout
// paints, except the text of lines that do not stand on the page. The layout draws the
// line just above its clip and the table rows next to it as well; the page's clip hides
// them from sight, but their text would still be in the PDF (found twice by a search or
// a copy) and the accents of the next page's first line would show under the last one.
// A run of text belongs to the page that holds its middle.
class OnePageEngine : public QPaintEngine {
public:
    OnePageEngine(QPainter* target, const QRectF& page)
        : QPaintEngine(QPaintEngine::AllFeatures), target(target), page(page) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override {
        // The page's clip stays the device painter's own; the layout sets none.
        const DirtyFlags f = s.state();
        if (f & DirtyPen) target->setPen(s.pen());
        if (f & DirtyBrush) target->setBrush(s.brush());
        if (f & DirtyBrushOrigin) target->setBrushOrigin(s.brushOrigin());
        if (f & DirtyFont) target->setFont(s.font());
        if (f & DirtyBackground) target->setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode) target->setBackgroundMode(s.backgroundMode());
        if (f & DirtyTransform) target->setTransform(s.transform());
        if (f & DirtyHints) target->setRenderHints(s.renderHints());
        if (f & DirtyCompositionMode) target->setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity) target->setOpacity(s.opacity());
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QRectF run(p.x(), p.y() - ti.ascent(), std::max(ti.width(), 1.0), ti.ascent() + ti.descent());
        const double middle = target->transform().mapRect(run).center().y();
        if (middle >= page.top() && middle < page.bottom()) target->drawTextItem(p, ti);
    }
    void drawRects(const QRectF* rects, int n) override { target->drawRects(rects, n); }
    void drawLines(const QLineF* lines, int n) override { target->drawLines(lines, n); }
    void drawEllipse(const QRectF& r) override { target->drawEllipse(r); }
    void drawPath(const QPainterPath& path) override { target->drawPath(path); }
    void drawPoints(const QPointF* points, int n) override { target->drawPoints(points, n); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
        if (mode == PolylineMode) target->drawPolyline(points, n);
        else target->drawPolygon(points, n, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { target->drawPixmap(r, pm, sr); }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override { target->drawTiledPixmap(r, pm, s); }
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags f) override {
        target->drawImage(r, img, sr, f);
    }

private:
    QPainter* target;
    QRectF page;  // the page's body, in the device's units
};

// The device the page's painter paints on: the measures of the device underneath.
class OnePageDevice : public QPaintDevice {
public:
    OnePageDevice(QPainter* target, const QRectF& page) : engine(target, page), under(target->device()) {}
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return under->width();
        case PdmHeight: return under->height();
        case PdmWidthMM: return under->widthMM();
        case PdmHeightMM: return under->heightMM();
        case PdmNumColors: return under->colorCount();
        case PdmDepth: return under->depth();
        case PdmDpiX: return under->logicalDpiX();
        case PdmDpiY: return under->logicalDpiY();
        case PdmPhysicalDpiX: return under->physicalDpiX();
        case PdmPhysicalDpiY: return under->physicalDpiY();
        case PdmDevicePixelRatio: return qRound(under->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return qRound(under->devicePixelRatio() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    mutable OnePageEngine engine;
    QPaintDevice* under;
};

}  // namespace tavrel::report::detail
