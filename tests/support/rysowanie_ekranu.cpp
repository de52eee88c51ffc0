#include "support/rysowanie_ekranu.h"

#include "platform/desktop/filtr_aplikacji.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPaintDevice>
#include <QPoint>
#include <QWidget>

namespace tavrel::test {

namespace {

// Where a widget's paint event draws just now (the device its window's repaint or a grab
// redirected it to): the widget's own answer, which Qt keeps among its protected members.
struct Przekierowanie : QWidget {
    static QPaintDevice* dokad(const QWidget* w) {
        QPoint przesuniecie;
        return (w->*(&Przekierowanie::redirected))(&przesuniecie);
    }
};

// In the last place of the guards' order (after the program's guards and the watchers, which
// see each paint): a paint event into the window's backing store is taken before it reaches
// the widget.
class BezRysowaniaEkranu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || qobject_cast<QLineEdit*>(o)) return false;
        auto* w = static_cast<QWidget*>(o);
        QBackingStore* pamiec = w->window()->backingStore();
        return pamiec && Przekierowanie::dokad(w) == pamiec->paintDevice();
    }
};

}  // namespace

void PomijajRysowanieEkranu() {
    const QString ekran = QGuiApplication::platformName();
    // (the documentation's pictures under an X server are the screen's)
    if (!qApp || (ekran != QLatin1String("offscreen") && ekran != QLatin1String("xcb")) ||
        qEnvironmentVariable("TAVREL_TEST_RYSUJ") == QLatin1String("1") || !qEnvironmentVariableIsEmpty("TAVREL_ZRZUTY"))
        return;
    FiltrNaAplikacji(MiejsceStrazy::RysowanieTestu, new BezRysowaniaEkranu(qApp), true);
}

}  // namespace tavrel::test
