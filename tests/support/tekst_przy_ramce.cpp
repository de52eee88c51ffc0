#include "support/tekst_przy_ramce.h"

#include "support/na_ekranie.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace tavrel::test {

QStringList PrzewinieteNaStarcie(QWidget* okno, const QString& stan) {
    QStringList w;
    const QWidget* fokus = okno->focusWidget();
    // (the control of the state's last step: "Okno/ComPopraw/ComDodajK@1024x768" → ComDodajK)
    static const QRegularExpression slowo(QStringLiteral("^\\w+"));
    const QString krok = slowo.match(stan.section(QLatin1Char('/'), -1)).captured();
    const QWidget* klikniety = stan.contains(QLatin1Char('/')) && !krok.isEmpty() ? okno->findChild<QWidget*>(krok) : nullptr;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
        if (s->window() != okno || !s->isVisibleTo(okno) || !s->widget()) continue;
        const int x = s->horizontalScrollBar()->value(), y = s->verticalScrollBar()->value();
        if (x == 0 && y == 0) continue;
        // (scrolled for the box the window gives the focus to: it would not show whole at the start)
        if (fokus && s->widget()->isAncestorOf(fokus)) {
            const QRect f(fokus->mapTo(s->widget(), QPoint(0, 0)), fokus->size());
            if (!QRect(QPoint(0, 0), s->viewport()->size()).contains(f)) continue;
        }
        if (klikniety && s->widget()->isAncestorOf(klikniety)) continue;
        const QWidget* nad = s->parentWidget();
        w << QStringLiteral("the scroll area %1 in %2 scrolled by %3,%4 px as it opens (its box in focus: %5)")
                 .arg(s->objectName().isEmpty() ? QStringLiteral("QScrollArea") : s->objectName(),
                      nad && !nad->objectName().isEmpty() ? nad->objectName() : QStringLiteral("the window"))
                 .arg(x)
                 .arg(y)
                 .arg(fokus ? OpisKontrolki(fokus) : QStringLiteral("none"));
    }
    return w;
}

namespace {

// The inside of the border drawn about `f` (a group box's line, a boxed frame's border), in
// its own coordinates; empty where none is drawn.
QRect wnetrzeObramowania(const QWidget* f) {
    if (const auto* g = qobject_cast<const QGroupBox*>(f)) {
        if (g->isFlat()) return {};
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame;
        if (!g->title().isEmpty()) o.subControls |= QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, g);
        return r.adjusted(1, 1, -1, -1);
    }
    const auto* r = qobject_cast<const QFrame*>(f);
    if (!r || qobject_cast<const QLabel*>(f) || qobject_cast<const QAbstractScrollArea*>(f) || r->frameWidth() <= 0) return {};
    const QFrame::Shape ksztalt = r->frameShape();
    if (ksztalt != QFrame::Box && ksztalt != QFrame::Panel && ksztalt != QFrame::StyledPanel && ksztalt != QFrame::WinPanel) return {};
    const int g = r->frameWidth();
    return r->frameRect().adjusted(g, g, -g, -g);
}

// The rectangle the widget draws its text in, in its own coordinates, cut to the widget.
QRect rysowanyTekst(const QWidget* k) {
    QString tekst;
    QRect miejsce;
    int wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* b = qobject_cast<const QAbstractButton*>(k); b && (qobject_cast<const QCheckBox*>(k) || qobject_cast<const QRadioButton*>(k))) {
        tekst = b->text();
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = tekst;
        miejsce = b->style()->subElementRect(qobject_cast<const QCheckBox*>(k) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        wyrownanie |= Qt::TextShowMnemonic;
    } else if (const auto* l = qobject_cast<const QLabel*>(k)) {
        // (a plain label only: a picture or a rich text lays itself out otherwise)
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) return {};
        tekst = l->text();
        const int m = l->margin();
        miejsce = l->contentsRect().adjusted(m, m, -m, -m);
        wyrownanie = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    }
    tekst.remove(QLatin1Char('&'));
    if (tekst.trimmed().isEmpty() || miejsce.isEmpty()) return {};
    return k->style()->itemTextRect(k->fontMetrics(), miejsce, wyrownanie, k->isEnabled(), tekst).intersected(k->rect());
}

// The nearest widget about `k` drawing a border (wnetrzeObramowania), within the window.
const QWidget* obramowanie(const QWidget* k, const QWidget* okno) {
    for (const QWidget* p = k->parentWidget(); p && p != okno; p = p->parentWidget())
        if (!wnetrzeObramowania(p).isEmpty()) return p;
    return nullptr;
}

// Whether `k` lies on a page scrolling up and down between itself and `f`.
bool naStronieWPionie(const QWidget* k, const QWidget* f) {
    for (const QWidget* p = k->parentWidget(); p && p != f; p = p->parentWidget())
        if (const auto* s = qobject_cast<const QScrollArea*>(p); s && s->verticalScrollBar()->maximum() > 0) return true;
    return false;
}

}  // namespace

QStringList TekstyPrzyRamce(QWidget* okno) {
    QStringList w;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno)) continue;
        // (a caption's or a switch's text measured only where a border lies about it)
        if (!qobject_cast<const QLabel*>(k) && !qobject_cast<const QCheckBox*>(k) && !qobject_cast<const QRadioButton*>(k)) continue;
        const QWidget* f = obramowanie(k, okno);
        if (!f) continue;
        const QRect t = rysowanyTekst(k);
        if (t.isEmpty()) continue;
        const QRect wn = wnetrzeObramowania(f);
        const QRect r(k->mapTo(f, t.topLeft()), t.size());
        // (a text beyond the frame's side altogether is another check's: the control cut)
        if (!r.intersects(wn)) continue;
        const bool pion = !naStronieWPionie(k, f);
        QStringList boki;
        if (r.left() <= wn.left() + 2) boki << QStringLiteral("left");
        if (r.right() >= wn.right() - 2) boki << QStringLiteral("right");
        if (pion && r.top() <= wn.top() + 2) boki << QStringLiteral("top");
        if (pion && r.bottom() >= wn.bottom() - 2) boki << QStringLiteral("bottom");
        if (boki.isEmpty()) continue;
        const QString nazwa = f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
        w << QStringLiteral("the text of %1 at %2 within 2 px of the %3 border of its frame %4 (inside %5)")
                 .arg(OpisKontrolki(k), OpisMiejsca(r), boki.join(QLatin1Char('/')), nazwa, OpisMiejsca(wn));
    }
    return w;
}

}  // namespace tavrel::test
