#include "platform/desktop/pola/oznaczenie_pola.h"

#include "platform/desktop/znak_strazy.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace tavrel {

namespace {

constexpr const char* kPowod = "tavrel_oznaczenie_powod";
constexpr const char* kPodpowiedz = "tavrel_oznaczenie_podpowiedz";

// The red frame drawn over the box's own border, inside the box: it takes no room of its
// own (the box keeps its size, and no control beside it moves as it is marked or unmarked),
// lets the clicks through and follows the box's size. A part of the box as its list's or
// its scroll bars are, named as Qt names those parts.
class Obrys : public QWidget {
public:
    explicit Obrys(QWidget* pole) : QWidget(pole) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        pole->installEventFilter(this);
        setGeometry(pole->rect());
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // (over the box's own children too, a scroll bar or a list's line box made after it)
        if (o == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded || e->type() == QEvent::LayoutRequest)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pioro(Qt::red);
        pioro.setWidth(Grubosc);
        pioro.setJoinStyle(Qt::MiterJoin);
        p.setPen(pioro);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(Grubosc / 2.0, Grubosc / 2.0, -Grubosc / 2.0, -Grubosc / 2.0));
    }

private:
    static constexpr int Grubosc = 2;
};

constexpr char NazwaObrysu[] = "qt_tavrel_oznaczenie";
Obrys* obrys(const QWidget* pole) { return ZnakNa<Obrys>(pole, NazwaObrysu); }

}  // namespace

void OznaczPole(QWidget* pole, const QString& powod) {
    if (!pole) return;
    if (!PoleOznaczone(pole)) pole->setProperty(kPodpowiedz, pole->toolTip());
    pole->setProperty(kPowod, powod.isEmpty() ? QStringLiteral(" ") : powod);
    pole->setToolTip(powod);
    ZnakStrazy<Obrys>(pole, NazwaObrysu, [pole] { return new Obrys(pole); });
}

void ZdejmijOznaczenie(QWidget* pole) {
    if (!pole || !PoleOznaczone(pole)) return;
    pole->setToolTip(pole->property(kPodpowiedz).toString());
    pole->setProperty(kPowod, QVariant());
    pole->setProperty(kPodpowiedz, QVariant());
    delete obrys(pole);
}

bool PoleOznaczone(const QWidget* pole) {
    return pole && pole->property(kPowod).isValid();
}

bool ObrysOznaczenia(const QWidget* pole) {
    const Obrys* o = pole ? obrys(pole) : nullptr;
    return o && !o->isHidden() && o->geometry() == pole->rect();
}

QString PowodOznaczenia(const QWidget* pole) {
    return PoleOznaczone(pole) ? pole->property(kPowod).toString().trimmed() : QString();
}

}  // namespace tavrel
