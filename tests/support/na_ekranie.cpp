#include "support/na_ekranie.h"

#include "platform/ekran.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace tavrel::test {

Pulpit::Pulpit(QSize r) : rozmiar(r) {
    UstawObszarEkranu(QRect(QPoint(0, 0), r));
    PilnujOkienNaEkranie();
}

Pulpit::~Pulpit() {
    PilnujOkienNaEkranie(false);
    UstawObszarEkranu(QRect());
}

namespace {

// The page of a scroll area holding `w` nearest to it, else the window.
QWidget* stronaKontrolki(QWidget* w, QWidget* okno) {
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget()) {
        QWidget* widok = p->parentWidget();
        if (auto* s = qobject_cast<QScrollArea*>(widok ? widok->parentWidget() : nullptr); s && s->widget() == p) return p;
    }
    return okno;
}

QString opis(const QWidget* w) {
    QString t;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) t = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) t = l->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) t = e->text();
    else if (auto* c = qobject_cast<const QComboBox*>(w)) t = c->currentText();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) t = g->title();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), t.left(40));
}

// The width a line box needs to show its whole text (or `tekst`).
int szerokoscTekstu(const QLineEdit* e, const QString& tekst = {}) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QMargins m = e->textMargins();
    const int szer = e->fontMetrics().horizontalAdvance(tekst.isEmpty() ? e->displayText() : tekst) + m.left() + m.right() + 4;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(szer, e->fontMetrics().height()), e).width();
}

// What the control needs to show itself whole; an empty size when it shows anything.
QSize potrzeba(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) return {};
        return l->minimumSizeHint();
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A date box shows a whole date even while empty.
        if (PoleDaty(e)) return QSize(szerokoscTekstu(e, QStringLiteral("28.08.2026")), e->minimumSizeHint().height());
        if (e->text().isEmpty()) return QSize(0, e->minimumSizeHint().height());
        return QSize(szerokoscTekstu(e), e->minimumSizeHint().height());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().isEmpty() ? QSize() : b->minimumSizeHint();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->minimumSizeHint();
    if (qobject_cast<const QComboBox*>(w)) return QSize(0, w->minimumSizeHint().height());
    return {};
}

}  // namespace

bool PoleDaty(const QLineEdit* e) {
    return e->objectName().startsWith(QLatin1String("TextData")) || e->inputMask().startsWith(QLatin1String("99.99.9999"));
}

QStringList PozaEkranem(QWidget* okno, const QString& nazwa) {
    QStringList w;
    const QRect ekran = ObszarEkranu(okno);
    const QRect f = ZasiegOkna(okno);
    if (!ekran.contains(f))
        w << QStringLiteral("%1 with its frame at %2,%3 %4×%5").arg(nazwa).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    // A window whose content is wider than the screen: what lies right is reached only by
    // scrolling sideways.
    if (auto* s = okno->findChild<QScrollArea*>(QStringLiteral("PrzewijanieOkna"), Qt::FindDirectChildrenOnly);
        s && s->horizontalScrollBar()->isVisible())
        w << QStringLiteral("%1 scrolls sideways (%2 of %3 px)").arg(nazwa).arg(s->viewport()->width()).arg(s->widget()->width());
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(okno)) continue;
        QWidget* strona = stronaKontrolki(b, okno);
        const QRect r(b->mapTo(strona, QPoint(0, 0)), b->size());
        if (!strona->rect().contains(r))
            w << QStringLiteral("%1: %2 \"%3\" at %4,%5 outside %6×%7")
                     .arg(nazwa, b->objectName(), b->text())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(strona->width())
                     .arg(strona->height());
    }
    return w;
}

QStringList NieczytelneKontrolki(QWidget* okno) {
    QStringList w;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>())
        if (s->isVisibleTo(okno) && s->horizontalScrollBar()->isVisible())
            w << QStringLiteral("%1 scrolls sideways (%2 of %3 px)")
                     .arg(s->objectName())
                     .arg(s->viewport()->width())
                     .arg(s->widget() ? s->widget()->width() : 0);
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(okno) || k->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (!qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLabel*>(k) && !qobject_cast<QLineEdit*>(k) &&
            !qobject_cast<QComboBox*>(k) && !qobject_cast<QGroupBox*>(k))
            continue;
        // A combo's own line box is the combo's business.
        if (qobject_cast<QComboBox*>(k->parentWidget())) continue;
        // The part of it its panels leave visible, up to the window or its scroll page.
        QWidget* strona = stronaKontrolki(k, okno);
        QRect widac(k->mapTo(strona, QPoint(0, 0)), k->size());
        for (QWidget* p = k->parentWidget(); p; p = p->parentWidget()) {
            widac &= QRect(p->mapTo(strona, QPoint(0, 0)), p->size());
            if (p == strona) break;
        }
        if (widac.size() != k->size()) {
            w << QStringLiteral("%1 shown %2×%3 of %4×%5")
                     .arg(opis(k))
                     .arg(widac.width())
                     .arg(widac.height())
                     .arg(k->width())
                     .arg(k->height());
            continue;
        }
        const QSize trzeba = potrzeba(k).boundedTo(k->maximumSize());
        if (k->width() < trzeba.width() || k->height() < trzeba.height())
            w << QStringLiteral("%1 %2×%3 needs %4×%5").arg(opis(k)).arg(k->width()).arg(k->height()).arg(trzeba.width()).arg(trzeba.height());
    }
    return w;
}

QStringList UcieteNaglowki(QWidget* okno, const QStringList& siatki) {
    QStringList w;
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(okno) || (!siatki.isEmpty() && !siatki.contains(t->objectName()))) continue;
        QHeaderView* h = t->horizontalHeader();
        const QFontMetrics fm(h->font());
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
            const QString tekst = t->model()->headerData(i, Qt::Horizontal).toString();
            // the text with the section's margins
            const int trzeba = fm.horizontalAdvance(tekst) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            if (h->sectionSize(i) < trzeba)
                w << QStringLiteral("%1: heading \"%2\" %3 px of %4").arg(t->objectName(), tekst).arg(h->sectionSize(i)).arg(trzeba);
        }
    }
    return w;
}

QStringList Zakryte(QWidget* okno, QWidget* w) {
    QStringList l;
    const QRect miejsce(w->mapTo(okno, QPoint(0, 0)), w->size());
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k == w || !k->isVisibleTo(okno) || k->isAncestorOf(w) || w->isAncestorOf(k)) continue;
        if (!qobject_cast<QLabel*>(k) && !qobject_cast<QAbstractButton*>(k) && !qobject_cast<QAbstractItemView*>(k) &&
            !qobject_cast<QHeaderView*>(k))
            continue;
        const QRect r(k->mapTo(okno, QPoint(0, 0)), k->size());
        if (r.intersects(miejsce))
            l << QStringLiteral("%1 covers %2 at (%3, %4) %5×%6")
                     .arg(w->objectName(), opis(k))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    return l;
}

QStringList WyborWydrukuZakrywa(QWidget* okno) {
    auto* drukuj = okno->findChild<QAbstractButton*>(QStringLiteral("ComDrukuj"));
    auto* wybor = okno->findChild<QWidget*>(QStringLiteral("FrameWynik"));
    if (!drukuj || !wybor) return {QStringLiteral("no print choice")};
    for (QAbstractItemView* s : okno->findChildren<QAbstractItemView*>())
        if (!wybor->isAncestorOf(s) && !qobject_cast<QHeaderView*>(s)) s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSize rozmiar = okno->size();
    QStringList wady;
    for (const QSize& r : {rozmiar, QSize(1280 - 16, 800 - 40), QSize(1024 - 16, 768 - 40)}) {
        if (wybor->isVisible()) drukuj->click();
        okno->resize(r);
        QApplication::processEvents();
        drukuj->click();
        QApplication::processEvents();
        const QString przy = QStringLiteral("%1×%2").arg(okno->width()).arg(okno->height());
        if (!wybor->isVisible()) {
            wady << QStringLiteral("%1: the print choice not open").arg(przy);
            continue;
        }
        const QRect miejsce(wybor->mapTo(okno, QPoint(0, 0)), wybor->size());
        if (!okno->rect().contains(miejsce))
            wady << QStringLiteral("%1: the print choice at %2,%3 %4×%5 beyond the window")
                        .arg(przy)
                        .arg(miejsce.x())
                        .arg(miejsce.y())
                        .arg(miejsce.width())
                        .arg(miejsce.height());
        for (QWidget* k : okno->findChildren<QWidget*>()) {
            if (!k->isVisible() || k == wybor || wybor->isAncestorOf(k) || k->isAncestorOf(wybor)) continue;
            if (qobject_cast<QComboBox*>(k->parentWidget())) continue;
            if (!qobject_cast<QScrollBar*>(k) && !qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLabel*>(k) &&
                !qobject_cast<QLineEdit*>(k) && !qobject_cast<QComboBox*>(k) && !qobject_cast<QHeaderView*>(k))
                continue;
            if (auto* l = qobject_cast<QLabel*>(k); l && l->text().trimmed().isEmpty()) continue;
            const QRect r(k->mapTo(okno, QPoint(0, 0)), k->size());
            if (r.intersects(miejsce))
                wady << QStringLiteral("%1: the print choice at %2,%3 %4×%5 covers %6 at %7,%8 %9×%10")
                            .arg(przy)
                            .arg(miejsce.x())
                            .arg(miejsce.y())
                            .arg(miejsce.width())
                            .arg(miejsce.height())
                            .arg(k->objectName().isEmpty() ? QString::fromLatin1(k->metaObject()->className()) : opis(k))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
        }
        ZapiszObraz(okno, okno->objectName() + QStringLiteral("_wydruk_") + przy);
    }
    if (wybor->isVisible()) drukuj->click();
    okno->resize(rozmiar);
    QApplication::processEvents();
    return wady;
}

QStringList NapisyWezszeNizTekst(QWidget* w) {
    QStringList l;
    QList<QLabel*> napisy = w->findChildren<QLabel*>();
    if (auto* n = qobject_cast<QLabel*>(w)) napisy.prepend(n);
    for (QLabel* n : napisy) {
        if (!n->isVisible() || n->text().trimmed().isEmpty() || !n->pixmap().isNull()) continue;
        const QFontMetrics fm = n->fontMetrics();
        const int luz = 2 * n->margin() + std::max(0, n->indent());
        const QSize trzeba(fm.horizontalAdvance(n->text()) + luz, fm.height());
        const QSize ma = n->contentsRect().size();
        if (ma.width() < trzeba.width() || ma.height() < trzeba.height())
            l << QStringLiteral("%1 %2×%3 needs %4×%5").arg(opis(n)).arg(ma.width()).arg(ma.height()).arg(trzeba.width()).arg(trzeba.height());
    }
    return l;
}

void ZapiszObraz(QWidget* okno, const QString& nazwa) {
    const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY");
    if (katalog.isEmpty()) return;
    QApplication::processEvents();
    const QString plik = QDir(katalog).filePath(nazwa + QStringLiteral(".png"));
    // Under a window system that draws frames the picture is the screen's, frame and title
    // bar included, as the clerk sees it; offscreen the window's own.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // the window manager's frame, and the window at its new size, drawn
        for (int i = 0; i < 4; ++i) {
            QThread::msleep(100);
            QApplication::processEvents();
        }
        if (QScreen* s = okno->screen()) {
            s->grabWindow(0).save(plik);
            return;
        }
    }
    okno->grab().save(plik);
}

}  // namespace tavrel::test
