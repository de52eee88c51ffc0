#include "support/na_ekranie.h"

#include "dictionaries/pola_kolumn.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/najmniejsze_okno.h"
#include "platform/desktop/geometria/proporcje.h"
#include "platform/desktop/geometria/rosnace_okno.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/miejsca_pola.h"
#include "platform/desktop/pola/pola_edycji.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/szerokosc_liczby.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "support/klik_i_klawisze.h"
#include "support/kontrolki.h"
#include "support/rozmiar_okna.h"
#include "support/tekst_przy_ramce.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QImage>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <QPushButton>
#include <QToolButton>
#include <QStyleOptionButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QHelpEvent>
#include <QDialogButtonBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QHash>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>
#include <climits>
#include <limits>
#include <tuple>
#include <cstdlib>

namespace tavrel::test {

Pulpit::Pulpit(QSize r) : rozmiar(r) {
    UstawObszarEkranu(QRect(QPoint(0, 0), r));
}

Pulpit::~Pulpit() {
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

QString opis(const QWidget* w) { return OpisKontrolki(w); }

}  // namespace

QString OpisMiejsca(const QRect& r) { return QStringLiteral("(%1, %2) %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QString OpisKontrolki(const QWidget* w) {
    QString t;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) t = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) t = l->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) t = e->text();
    else if (auto* c = qobject_cast<const QComboBox*>(w)) t = c->currentText();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) t = g->title();
    const QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(n, t.left(40));
}

namespace {

// A measure of a text in a font, taken once a process for each font and text: the walks
// look at the same captions, buttons and lists in every state and at every size.
template <class Wynik, class Miara>
Wynik zmierzony(QHash<std::pair<QFont, QString>, Wynik>& znane, const QFont& font, const QString& tekst, Miara miara) {
    const std::pair<QFont, QString> klucz(font, tekst);
    if (const auto it = znane.constFind(klucz); it != znane.cend()) return *it;
    return *znane.insert(klucz, miara(QFontMetrics(font)));
}

// The size a caption's text of one line takes in `font`, its mnemonic's mark not drawn
// (QFontMetrics::size).
QSize rozmiarNapisu(const QFont& font, const QString& tekst) {
    static QHash<std::pair<QFont, QString>, QSize> znane;
    return zmierzony(znane, font, tekst, [&](const QFontMetrics& fm) { return fm.size(Qt::TextShowMnemonic, tekst); });
}

// The width a text of one line takes in `font` (QFontMetrics::horizontalAdvance).
int szerokoscZmierzona(const QFont& font, const QString& tekst) {
    static QHash<std::pair<QFont, QString>, int> znane;
    return zmierzony(znane, font, tekst, [&](const QFontMetrics& fm) { return fm.horizontalAdvance(tekst); });
}

// The width a line box needs to show its whole text (or `tekst`).
int szerokoscTekstu(const QLineEdit* e, const QString& tekst = {}) {
    return SzerokoscTekstuPola(e, tekst.isEmpty() ? e->displayText() : tekst);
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
        // A value's width is UcieteMieszczace's and PolaNieOdPoczatku's.
        return QSize(0, e->minimumSizeHint().height());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))) {
        // The caption within the button's edges less the style's margin and frame on each
        // side (not the style's wish for a dialog button 80 px wide: a narrower button still
        // shows its whole caption clear of its edges); a sign alone ("...", "=") stands in a
        // square button with half of them.
        if (b->text().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        const int ramka = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
        const int margines = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
        const QString tekst = NapisBezSkrotu(b->text());
        const bool znak = std::none_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        const QFontMetrics fm = b->fontMetrics();
        return QSize(szerokoscZmierzona(b->font(), tekst) + (znak || !qobject_cast<const QPushButton*>(w) ? 1 : 2) * margines + ramka, fm.height() + ramka);
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().isEmpty() ? QSize() : b->minimumSizeHint();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->minimumSizeHint();
    if (qobject_cast<const QComboBox*>(w)) return QSize(0, w->minimumSizeHint().height());
    return {};
}

// Whether the closed list shows its chosen value whole: in the field its style gives the
// value (a typed list's box, scrolled to its start unless the clerk is in it).
bool wartoscCala(QComboBox* c) {
    const QString t = c->currentText();
    if (t.isEmpty()) return true;
    if (QLineEdit* e = c->lineEdit()) return e->width() >= szerokoscTekstu(e, t);
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.currentText = t;
    const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    return pole.width() >= szerokoscZmierzona(c->font(), t);
}

// What is wrong with the closed list's value as the clerk sees it: cut without the whole
// value as its tooltip, or a typed list showing its value's end instead of its start.
QString wadaListy(QComboBox* c) {
    if (wartoscCala(c)) return {};
    const QString t = c->currentText();
    if (QLineEdit* e = c->lineEdit(); e && !e->hasFocus() && e->cursorPosition() != 0)
        return QStringLiteral("%1 shows the end of \"%2\"").arg(c->objectName(), t);
    if (const QString p = PodpowiedzNaLiscie(c); p != t && !p.startsWith(t + u'\n'))
        return QStringLiteral("%1 %2 px cuts \"%3\" without a tooltip").arg(c->objectName()).arg(c->width()).arg(t);
    return {};
}

}  // namespace


bool PoleDaty(const QLineEdit* e) {
    // named TextData…, or Text…Data as the vaccine's or the plan's date (not an ID given on a day)
    static const QRegularExpression nazwa(QStringLiteral("^TextData|^Text(?!ID)\\w*Data$"));
    return nazwa.match(e->objectName()).hasMatch() || e->inputMask().startsWith(QLatin1String("99.99.9999")) ||
           e->placeholderText() == QLatin1String("dd.mm.rrrr");
}

namespace {
const QRegularExpression Konczace(QStringLiteral("^Com(Zapisz|Anuluj)"));
}  // namespace

QStringList PozaEkranem(QWidget* okno, const QString& nazwa) {
    QStringList w;
    const QRect ekran = ObszarEkranu(okno);
    const QRect f = ZasiegOkna(okno);
    // A window shown maximised offscreen takes the whole test screen, not the desktop stood
    // in for: where it lies is the window manager's (the walks under one check it there).
    const bool maksymalne = (okno->windowState() & Qt::WindowMaximized) && QGuiApplication::platformName() == QLatin1String("offscreen");
    if (!maksymalne && !ekran.contains(f))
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
        // On the scrolling page of a frame (not the window's own), the buttons that finish
        // or drop the record ("Zapisz", "Anuluj") left half under the edge of the scrolled
        // part: neither read nor pressed as they stand. (Measured against the page alone,
        // they count as reached by scrolling, as any control of a scrolled page is.)
        else if (strona != okno && strona->parentWidget()->parentWidget()->parentWidget() != okno &&
                 Konczace.match(b->objectName()).hasMatch()) {
            QWidget* widok = strona->parentWidget();
            const QRect rw(b->mapTo(widok, QPoint(0, 0)), b->size());
            if (widok->rect().intersects(rw) && !widok->rect().contains(rw))
                w << QStringLiteral("%1: %2 \"%3\" at %4,%5 cut by the edge of its scrolled part %6×%7")
                         .arg(nazwa, b->objectName(), b->text())
                         .arg(rw.x())
                         .arg(rw.y())
                         .arg(widok->width())
                         .arg(widok->height());
        }
    }
    return w;
}

QStringList ZawijaneNizszeNizTekst(QWidget* okno) {
    QStringList w;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(okno) || !l->wordWrap() || l->text().trimmed().isEmpty()) continue;
        const int trzeba = l->heightForWidth(l->width());
        if (l->height() < trzeba) w << QStringLiteral("%1 %2×%3 needs %4 px high").arg(opis(l)).arg(l->width()).arg(l->height()).arg(trzeba);
    }
    return w;
}

QStringList PrzewijaneWBok(QWidget* okno) {
    QStringList w;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>())
        if (s->isVisibleTo(okno) && s->horizontalScrollBar()->isVisible())
            w << QStringLiteral("%1 scrolls sideways (%2 of %3 px)")
                     .arg(s->objectName())
                     .arg(s->viewport()->width())
                     .arg(s->widget() ? s->widget()->width() : 0);
    return w;
}

namespace {
// The room of a page's empty bands across it (heights where no control it shows stands,
// between its controls and below the last) beyond a gap of 12 px each: room the page scrolls
// through for nothing.
int pustePasy(QWidget* strona) {
    std::vector<std::pair<int, int>> zajete;
    for (QWidget* c : strona->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(strona) && c->height() > 0) zajete.emplace_back(c->y(), c->y() + c->height());
    std::sort(zajete.begin(), zajete.end());
    int pusto = 0, dol = -1;
    for (const auto& [od, do_] : zajete) {
        if (dol >= 0 && od - dol > 12) pusto += od - dol - 12;
        dol = std::max(dol, do_);
    }
    if (dol >= 0 && strona->height() - dol > 12) pusto += strona->height() - dol - 12;
    return pusto;
}
}  // namespace

QStringList PrzewijaneOKilkaPikseli(QWidget* okno) {
    // a line of a box
    constexpr int wiersz = 30;
    QStringList w;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
        if (!s->isVisibleTo(okno) || s->window() != okno || !s->widget()) continue;
        for (const QScrollBar* pasek : {s->verticalScrollBar(), s->horizontalScrollBar()}) {
            if (!pasek->isVisibleTo(s) || pasek->maximum() <= 0) continue;
            const bool wDol = pasek->orientation() == Qt::Vertical;
            const int pusto = wDol ? pustePasy(s->widget()) : 0;
            if (pasek->maximum() - pusto < wiersz)
                w << QStringLiteral("%1 of %2 scrolls %3 by %4 px only%5 (its view %6×%7)")
                         .arg(s->objectName(), s->parentWidget() ? s->parentWidget()->objectName() : QString(),
                              wDol ? QStringLiteral("down") : QStringLiteral("sideways"))
                         .arg(pasek->maximum())
                         .arg(pusto > 0 ? QStringLiteral(", beside %1 px of empty bands").arg(pusto) : QString())
                         .arg(s->viewport()->width())
                         .arg(s->viewport()->height());
        }
    }
    return w;
}

QScrollBar* PrzewinietaNaDol(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(p)) {
            QScrollBar* pasek = s->verticalScrollBar();
            if (pasek->maximum() <= 0) return nullptr;
            pasek->setValue(pasek->maximum());
            return pasek;
        }
    return nullptr;
}

QStringList ListyPrzewijaneWBok(QWidget* okno) {
    QStringList w;
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(okno)) continue;
        QHeaderView* h = t->horizontalHeader();
        const int prawa = h->length() - h->offset();
        if (t->horizontalScrollBar()->isVisible() || prawa > t->viewport()->width())
            w << QStringLiteral("%1 scrolls sideways (%2 of %3 px)").arg(t->objectName()).arg(t->viewport()->width()).arg(h->length());
    }
    return w;
}

QStringList NieczytelneKontrolki(QWidget* okno) {
    QStringList w = PrzewijaneWBok(okno);
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(okno) || k->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (!qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLabel*>(k) && !qobject_cast<QLineEdit*>(k) &&
            !qobject_cast<QComboBox*>(k) && !qobject_cast<QGroupBox*>(k))
            continue;
        // A combo's own line box is the combo's business, a grid's corner button the grid's.
        if (qobject_cast<QComboBox*>(k->parentWidget()) || qobject_cast<QAbstractItemView*>(k->parentWidget())) continue;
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
        if (auto* c = qobject_cast<QComboBox*>(k)) {
            if (const QString wada = wadaListy(c); !wada.isEmpty()) {
                w << wada;
                continue;
            }
        }
        // (a push button's caption fits however narrow its window would have it)
        const QSize trzeba = qobject_cast<QPushButton*>(k) ? potrzeba(k) : potrzeba(k).boundedTo(k->maximumSize());
        if (k->width() < trzeba.width() || k->height() < trzeba.height())
            w << QStringLiteral("%1 %2×%3 needs %4×%5").arg(opis(k)).arg(k->width()).arg(k->height()).arg(trzeba.width()).arg(trzeba.height());
    }
    return w + MaskiWezszeNizWzor(okno) + UcieteMieszczace(okno) + PolaNieOdPoczatku(okno);
}

namespace {

// The window's visible line boxes of its own (not a list's or a spin box's).
QList<QLineEdit*> polaOkna(QWidget* okno) {
    QList<QLineEdit*> l;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
        if (e->isVisibleTo(okno) && e->parentWidget() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
            !e->parentWidget()->inherits("QAbstractSpinBox"))
            l << e;
    return l;
}

// The room the box's line of its panel leaves it: the panel's inside less its layout's
// margins and every other control beside the box (a spacing each).
int miejsceWLinii(const QWidget* e) {
    const QWidget* p = e->parentWidget();
    QRect wnetrze = p->contentsRect();
    int odstep = 6;
    if (const QLayout* l = p->layout()) {
        wnetrze = wnetrze.marginsRemoved(l->contentsMargins());
        odstep = std::max(0, l->spacing());
    }
    int miejsce = wnetrze.width();
    const QRect r = e->geometry();
    for (const QWidget* s : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (s != e && !s->isWindow() && s->isVisibleTo(p) && s->geometry().top() < r.bottom() && s->geometry().bottom() > r.top())
            miejsce -= s->width() + odstep;
    return miejsce;
}

}  // namespace

QStringList MaskiWezszeNizWzor(QWidget* okno) {
    QStringList w;
    for (QLineEdit* e : polaOkna(okno)) {
        const QString wzor = WzorPola(e);
        if (wzor.isEmpty()) continue;
        const int trzeba = SzerokoscTekstuPola(e, wzor);
        if (e->width() < trzeba) w << QStringLiteral("%1 %2 px is narrower than its mask \"%3\" (%4 px)").arg(opis(e)).arg(e->width()).arg(wzor).arg(trzeba);
    }
    return w;
}

QStringList PolaNieOdPoczatku(QWidget* okno) {
    QStringList w;
    for (QLineEdit* e : polaOkna(okno))
        if (!e->hasFocus() && !e->displayText().isEmpty() && e->cursorPosition() != 0 && e->width() < szerokoscTekstu(e))
            w << QStringLiteral("%1 shows its value from place %2, not from its start").arg(opis(e)).arg(e->cursorPosition());
    return w;
}

QStringList UcieteMieszczace(QWidget* okno) {
    QStringList w;
    for (QLineEdit* e : polaOkna(okno)) {
        if (e->displayText().isEmpty() || !WzorPola(e).isEmpty()) continue;
        const int trzeba = szerokoscTekstu(e);
        if (e->width() >= trzeba) continue;
        const int miejsce = miejsceWLinii(e);
        if (trzeba <= miejsce)
            w << QStringLiteral("%1 %2 px cuts its value (%3 px) in a line with room for %4 px").arg(opis(e)).arg(e->width()).arg(trzeba).arg(miejsce);
    }
    // a typed list's value likewise (its box beside its arrow)
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        QLineEdit* e = c->lineEdit();
        if (!e || c->window() != okno || !c->isVisibleTo(okno) || !c->parentWidget() || e->displayText().isEmpty()) continue;
        const int trzeba = szerokoscTekstu(e) + c->width() - e->width();
        if (c->width() >= trzeba) continue;
        const int miejsce = miejsceWLinii(c);
        if (trzeba <= miejsce)
            w << QStringLiteral("%1 %2 px cuts its value (%3 px) in a line with room for %4 px").arg(opis(c)).arg(c->width()).arg(trzeba).arg(miejsce);
    }
    return w;
}

namespace {

// The characters the box (a line box or a typed list's) takes: its own limit, no more than
// its column's (32767: any number).
int znakowPola(const QWidget* k) {
    const auto* c = qobject_cast<const QComboBox*>(k);
    const QLineEdit* e = c ? c->lineEdit() : qobject_cast<const QLineEdit*>(k);
    if (!e) return 0;
    int n = e->maxLength();
    if (const auto d = DlugoscKolumny(c ? static_cast<const QWidget*>(c) : e)) n = std::min(n, *d);
    return n;
}

// The visible line boxes and typed lists of the window a clerk types into (not a list's or a
// spin box's own line box).
QList<QWidget*> polaDoWpisania(QWidget* okno) {
    QList<QWidget*> l;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || qobject_cast<QComboBox*>(k->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
            continue;
        auto* c = qobject_cast<QComboBox*>(k);
        auto* e = c ? c->lineEdit() : qobject_cast<QLineEdit*>(k);
        if (e && !e->isReadOnly() && e->inputMask().isEmpty()) l << k;
    }
    return l;
}

}  // namespace

namespace {

// The width of a box's longest value: as many digits as it takes, a few letters to spare.
int szerokoscLiczby(const QWidget* k, int znakow) {
    const auto* c = qobject_cast<const QComboBox*>(k);
    const QLineEdit* e = c ? c->lineEdit() : qobject_cast<const QLineEdit*>(k);
    return szerokoscTekstu(e, QString(znakow, QLatin1Char('0'))) + (c ? k->width() - e->width() : 0) +
           3 * k->fontMetrics().horizontalAdvance(QLatin1Char('W'));
}

// What the line box holds, by the values it takes: a date, an hour or another fixed form (a
// mask's: a postal code), or a number or a code of up to 15 characters; its longest value's
// width with a few letters to spare in `szerokosc` (and what it is in `co`). False for a box of
// a name, an address or remarks.
bool poleWartosci(const QLineEdit* e, int* szerokosc, QString* co) {
    const int zapas = 3 * e->fontMetrics().horizontalAdvance(QLatin1Char('W'));
    if (PoleDaty(e)) {
        *co = QStringLiteral("a date");
        *szerokosc = szerokoscTekstu(e, QStringLiteral("28.08.2026")) + zapas;
        return true;
    }
    if (const QString wzor = WzorPola(e); !wzor.isEmpty()) {
        *co = PoleGodziny(e) ? QStringLiteral("an hour") : QStringLiteral("\"%1\"").arg(wzor);
        *szerokosc = szerokoscTekstu(e, wzor) + zapas;
        return true;
    }
    const int znakow = znakowPola(e);
    if (znakow <= 0 || znakow > 15) return false;
    *co = QStringLiteral("at most %1 characters").arg(znakow);
    *szerokosc = szerokoscLiczby(e, znakow);
    return true;
}

// The window's visible line boxes of a number, a code, a date or an hour (poleWartosci) the
// clerk types into (a number a box only shows is its window's), with their longest values'
// widths.
QList<std::pair<QLineEdit*, int>> polaLiczb(QWidget* okno, QStringList* co = nullptr) {
    QList<std::pair<QLineEdit*, int>> l;
    for (QLineEdit* e : polaOkna(okno)) {
        int szer = 0;
        QString jaki;
        if (e->window() != okno || (e->isReadOnly() && !PoleDaty(e) && WzorPola(e).isEmpty()) || !poleWartosci(e, &szer, &jaki)) continue;
        l << std::pair{e, szer};
        if (co) *co << jaki;
    }
    return l;
}

}  // namespace

QStringList LiczbySzerszeNizWartosci(QWidget* okno) {
    QStringList w, co;
    const auto pola = polaLiczb(okno, &co);
    for (qsizetype i = 0; i < pola.size(); ++i) {
        const auto& [k, wartosc] = pola[i];
        // (a box its window places itself is drawn as wide as its window shows it: one widened
        // with its window is SzerokosciLiczb's)
        if (!k->parentWidget() || !WUkladzie(k->parentWidget()->layout(), k)) continue;
        if (k->width() > std::max(wartosc, k->sizeHint().width()))
            w << QStringLiteral("%1 %2 px wide holds %3 (%4 px)").arg(opis(k)).arg(k->width()).arg(co[i]).arg(wartosc);
    }
    return w;
}

namespace {

// Whether the button is a picker: a date's "…" or an hour's button ("gg:mm").
bool przyciskWyboru(const QAbstractButton* b) {
    static const QRegularExpression Godzina(QStringLiteral("^gg:mm$"), QRegularExpression::CaseInsensitiveOption);
    const QString t = NapisBezSkrotu(b->text()).trimmed();
    return t == QLatin1String("...") || t == QStringLiteral("…") || Godzina.match(t).hasMatch();
}

// The control right before `k` on its line of its page (the nearest whose right edge lies left
// of it and whose height holds its middle), null when none; its place on the page in `r`.
QWidget* poprzedniWLinii(QWidget* k, QWidget* strona, QWidget* okno, QRect* r) {
    const QRect rk(k->mapTo(strona, QPoint(0, 0)), k->size());
    QWidget* przed = nullptr;
    for (QWidget* s : strona->findChildren<QWidget*>()) {
        if (s == k || s->window() != okno || !s->isVisibleTo(okno) || qobject_cast<QComboBox*>(s->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(s->parentWidget()) || stronaKontrolki(s, okno) != strona)
            continue;
        if (!(qobject_cast<QLineEdit*>(s) || qobject_cast<QComboBox*>(s) || qobject_cast<QAbstractButton*>(s) || qobject_cast<QLabel*>(s) ||
              qobject_cast<QAbstractSpinBox*>(s)))
            continue;
        const QRect rs(s->mapTo(strona, QPoint(0, 0)), s->size());
        if (rs.right() >= rk.left() || rs.top() > rk.center().y() || rs.bottom() < rk.center().y()) continue;
        if (!przed || rs.right() > r->right()) {
            przed = s;
            *r = rs;
        }
    }
    return przed;
}

}  // namespace

QStringList WyboryDalekoOdPol(QWidget* okno) {
    QStringList w;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (b->window() != okno || !b->isVisibleTo(okno) || !przyciskWyboru(b)) continue;
        QWidget* strona = stronaKontrolki(b, okno);
        QRect rp;
        QWidget* pole = poprzedniWLinii(b, strona, okno, &rp);
        if (!pole || !(qobject_cast<QLineEdit*>(pole) || qobject_cast<QComboBox*>(pole))) continue;
        const int odstep = b->mapTo(strona, QPoint(0, 0)).x() - rp.right() - 1;
        if (odstep > PrzyciskObokPola)
            w << QStringLiteral("%1 stands %2 px right of the box it fills, %3 %4 px wide").arg(opis(b)).arg(odstep).arg(opis(pole)).arg(pole->width());
        if (auto* e = qobject_cast<QLineEdit*>(pole); e && e->text().isEmpty() && !e->placeholderText().isEmpty() &&
                                                       szerokoscTekstu(e, e->placeholderText()) > e->width())
            w << QStringLiteral("%1 %2 px cuts its placeholder \"%3\" (%4 px)")
                     .arg(opis(e))
                     .arg(e->width())
                     .arg(e->placeholderText())
                     .arg(szerokoscTekstu(e, e->placeholderText()));
    }
    return w;
}

namespace {

// The digits of a number column the box is bound to by its window's frames (0: none).
int cyfrKolumny(const QWidget* k) {
    static QHash<QString, QHash<QString, int>> znane;
    QWidget* okno = k->window();
    auto it = znane.find(okno->objectName());
    if (it == znane.end()) {
        QHash<QString, int> cyfry;
        for (const slowniki::PoleKolumnyTekstu& p : slowniki::PolaLiczbRamekOkna(okno, okno->objectName()))
            cyfry.insert(p.pole->objectName(), p.szerokosc);
        it = znane.insert(okno->objectName(), cyfry);
    }
    return it->value(k->objectName());
}

}  // namespace

QStringList DlugosciRozciagniete(QWidget* okno) {
    QStringList w;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || !k->parentWidget() || qobject_cast<QComboBox*>(k->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(k->parentWidget()) || !WUkladzie(k->parentWidget()->layout(), k))
            continue;
        int najdluzsza = 0;
        QString co;
        if (auto* e = qobject_cast<QLineEdit*>(k)) {
            // (a box of a date, an hour, a mask or of a few digits: LiczbySzerszeNizWartosci)
            if (!e->inputMask().isEmpty() || PoleDaty(e) || !WzorPola(e).isEmpty()) continue;
            const int znakow = znakowPola(e);
            if (const int cyfr = cyfrKolumny(e); cyfr > 0 && !e->isReadOnly() && (znakow <= 0 || znakow >= 32767)) {
                najdluzsza = szerokoscLiczby(e, cyfr);
                co = QStringLiteral("a number of %1 digits").arg(cyfr);
            } else if (const int dlugosc = SzerokoscDlugosci(e); dlugosc > 0) {
                // a name or an address of a known length: that many of the widest character
                najdluzsza = std::max(dlugosc, e->minimumWidth());
                co = QStringLiteral("at most %1 characters").arg(DlugoscPola(e));
            } else {
                continue;
            }
        } else if (auto* c = qobject_cast<QComboBox*>(k)) {
            // a list of numbers (the years)
            static const QRegularExpression Liczba(QStringLiteral("^\\d{1,15}$"));
            if (c->count() == 0) continue;
            int cyfr = 0;
            for (int i = 0; i < c->count() && cyfr >= 0; ++i)
                cyfr = Liczba.match(c->itemText(i)).hasMatch() ? std::max<int>(cyfr, c->itemText(i).size()) : -1;
            if (cyfr <= 0) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const QFontMetrics fm = c->fontMetrics();
            najdluzsza = c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(fm.horizontalAdvance(QString(cyfr, QLatin1Char('0'))), fm.height()), c).width() +
                         3 * fm.horizontalAdvance(QLatin1Char('W'));
            co = QStringLiteral("numbers of %1 digits").arg(cyfr);
        } else {
            continue;
        }
        if (k->width() > std::max(najdluzsza, k->sizeHint().width()))
            w << QStringLiteral("%1 %2 px wide holds %3 (%4 px)").arg(opis(k)).arg(k->width()).arg(co).arg(najdluzsza);
    }
    return w;
}

QHash<QWidget*, int> SzerokosciLiczb(QWidget* okno) {
    QHash<QWidget*, int> s;
    for (const auto& [k, wartosc] : polaLiczb(okno)) s.insert(k, k->width());
    return s;
}

QStringList LiczbyRosnace(QWidget* okno, const QHash<QWidget*, int>& byly) {
    QStringList w;
    QHash<QWidget*, int> wartosci;
    for (const auto& [k, wartosc] : polaLiczb(okno)) wartosci.insert(k, wartosc);
    // (a box squeezed below its value's width given that width back is no widening)
    for (auto i = byly.cbegin(); i != byly.cend(); ++i)
        if (wartosci.contains(i.key()) && i.key()->width() > std::max(i.value() + 2, wartosci.value(i.key())))
            w << QStringLiteral("%1 of a number or a code widened from %2 to %3 px with its window").arg(opis(i.key())).arg(i.value()).arg(i.key()->width());
    return w;
}

namespace {

// The width the box or list of its panel takes with its frame: a line box its characters at a
// name's average width (a box of a number, a code, a date or an hour its longest value,
// poleWartosci), a list its longest entry (and the value it shows) beside its arrow; with
// `hojnie` the most it may take: a line box's characters at a lower-case letter's of the wider
// ones, as a long name takes, a list's its column's characters so (bound to none: unknown). 0
// for a box of no known length, a list of neither entries nor a value.
int szerokoscUzyteczna(const QWidget* k, bool hojnie = false) {
    if (auto* e = qobject_cast<const QLineEdit*>(k)) {
        int szer = 0;
        QString co;
        if (poleWartosci(e, &szer, &co)) return szer;
        const int znakow = znakowPola(e);
        const int znak = hojnie ? e->fontMetrics().horizontalAdvance(QLatin1Char('n')) : e->fontMetrics().averageCharWidth();
        return znakow <= 0 || znakow >= 32767 ? 0 : znak * znakow + e->width() - e->contentsRect().width() + 8;
    }
    auto* c = qobject_cast<const QComboBox*>(k);
    if (!c) return 0;
    int tekst = c->currentText().isEmpty() ? 0 : szerokoscZmierzona(c->font(), c->currentText());
    for (int i = 0; i < c->count(); ++i) tekst = std::max(tekst, szerokoscZmierzona(c->font(), c->itemText(i)));
    // (at most: a list bound to a column its characters; one bound to none may come to hold
    // entries of any length as the clerk works)
    if (hojnie) {
        const auto d = DlugoscKolumny(c);
        tekst = d ? c->fontMetrics().horizontalAdvance(QLatin1Char('n')) * *d : 0;
    }
    if (tekst == 0) return 0;
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(tekst, c->fontMetrics().height()), c).width() + 8;
}

}  // namespace

QStringList NazwyBezMiejsca(QWidget* okno) {
    QStringList w;
    // (a line box of a known length, a list placed by hand of known entries: a laid-out list's
    // longest entry is ListyBezNajdluzszegoWpisu's)
    QList<QWidget*> pola;
    for (QWidget* k : polaDoWpisania(okno))
        if (qobject_cast<QLineEdit*>(k) && znakowPola(k) < 32767) pola << k;
    for (QComboBox* c : okno->findChildren<QComboBox*>())
        if (c->window() == okno && c->isVisibleTo(okno) && c->parentWidget() && !WUkladzie(c->parentWidget()->layout(), c) &&
            szerokoscUzyteczna(c) > 0)
            pola << c;
    for (QWidget* k : okno->findChildren<QWidget*>())
        if (k->window() == okno && k->isVisibleTo(okno) && (qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QTextEdit*>(k)) &&
            !static_cast<QAbstractScrollArea*>(k)->viewport()->isHidden())
            pola << k;
    for (QWidget* k : std::as_const(pola)) {
        // (a box its window places itself, which its window's rules widen: a layout gives the
        // room to the boxes that ask for it by itself)
        if (k->parentWidget() && WUkladzie(k->parentWidget()->layout(), k)) continue;
        const bool lista = qobject_cast<QComboBox*>(k);
        const int znakow = qobject_cast<QAbstractScrollArea*>(k) || lista ? 32767 : znakowPola(k);
        // (a password's box is as wide as its repetition's, not a name's)
        if (auto* e = qobject_cast<QLineEdit*>(k); e && e->echoMode() != QLineEdit::Normal) continue;
        if (znakow <= 15 || !k->isEnabled() || k->width() >= k->maximumWidth()) continue;
        // (the width of what it takes: its characters, the average of a name's, with its frame;
        // a list its longest entry)
        const int uzyteczna = lista ? szerokoscUzyteczna(k)
                              : znakow >= 32767 ? std::numeric_limits<int>::max()
                                                : k->fontMetrics().averageCharWidth() * znakow + k->width() - k->contentsRect().width() + 8;
        if (k->width() + 40 >= uzyteczna) continue;
        // the room free at its right on its line, within its panel (its margin kept)
        const QWidget* p = k->parentWidget();
        const QRect r = k->geometry();
        int lewy = r.left();
        for (const QWidget* s : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!s->isWindow() && s->isVisibleTo(p) && !s->objectName().startsWith(QLatin1String("qt_"))) lewy = std::min(lewy, s->x());
        int prawa = p->contentsRect().right() + 1 - lewy;
        if (const QLayout* l = p->layout()) prawa = p->contentsRect().marginsRemoved(l->contentsMargins()).right() + 1;
        for (const QWidget* s : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (s != k && !s->isWindow() && s->isVisibleTo(p) && !s->objectName().startsWith(QLatin1String("qt_")) && s->x() > r.left() &&
                s->geometry().top() <= r.bottom() && s->geometry().bottom() >= r.top())
                prawa = std::min(prawa, s->x() - 6);
        // (free by more than a little, and by a quarter of its width: a box taking most of its
        // line takes its room)
        const int wolne = prawa - r.right() - 1;
        if (wolne > 40 && wolne * 4 > r.width()) {
            w << QStringLiteral("%1 %2 px wide, narrower than what it takes, leaves %3 px free at its right").arg(opis(k)).arg(k->width()).arg(wolne);
            continue;
        }
        // in a frame laid across its window's width, the room it gained left at the end of the
        // box's line, the controls after it on its line kept where they were drawn rather than
        // moved aside for it
        if (!NazwyRosnaWRamce(p) || p->layout()) continue;
        int koniec = r.right();
        for (const QWidget* s : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!s->isWindow() && s->isVisibleTo(p) && !s->objectName().startsWith(QLatin1String("qt_")) && s->x() > r.left() &&
                s->geometry().top() <= r.bottom() && s->geometry().bottom() >= r.top())
                koniec = std::max(koniec, s->geometry().right());
        const int naKoncu = p->contentsRect().right() + 1 - lewy - koniec - 1;
        if (naKoncu > 40 && std::min(naKoncu, uzyteczna - k->width()) > 20) {
            w << QStringLiteral("%1 %2 px wide, narrower than what it takes, while its line leaves %3 px free at its end")
                     .arg(opis(k))
                     .arg(k->width())
                     .arg(naKoncu);
            continue;
        }
        // nor given to a box of a name after it on its line alone (a right column's)
        for (const QWidget* s : std::as_const(pola))
            if (s != k && s->parentWidget() == p && s->x() > r.right() && s->geometry().top() <= r.bottom() && s->geometry().bottom() >= r.top() &&
                s->width() > k->width() + 40 && std::min(s->width(), uzyteczna) - k->width() > 40) {
                w << QStringLiteral("%1 %2 px wide, narrower than what it takes, while %3 after it on its line is %4 px wide")
                         .arg(opis(k))
                         .arg(k->width())
                         .arg(opis(s))
                         .arg(s->width());
                break;
            }
    }
    return w + NazwyObokZbednejSzerokosci(okno);
}

QStringList NazwyObokZbednejSzerokosci(QWidget* okno) {
    QStringList w;
    QHash<QWidget*, QList<QWidget*>> panele;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || !k->isEnabled() || !k->parentWidget() ||
            qobject_cast<QComboBox*>(k->parentWidget()) || qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(k); (e && e->echoMode() == QLineEdit::Normal) || qobject_cast<QComboBox*>(k))
            panele[k->parentWidget()] << k;
    }
    for (const QList<QWidget*>& pola : std::as_const(panele))
        for (QWidget* k : pola) {
            // a box of a name (not a number's, a code's, a date's) short of what it holds
            int szer = 0;
            QString co;
            if (auto* e = qobject_cast<QLineEdit*>(k); e && poleWartosci(e, &szer, &co)) continue;
            const int takes = szerokoscUzyteczna(k);
            if (takes <= k->width() + 40) continue;
            const int prawy = k->geometry().right();
            for (QWidget* s : pola) {
                // (what it may take at most: a box widened so far is no fault)
                const int sTakes = szerokoscUzyteczna(s, true);
                // another box of its line given more than it can show, reaching further right
                if (s == k || sTakes == 0 || s->width() <= sTakes + 40 || s->geometry().right() <= prawy + 40 ||
                    s->y() > k->geometry().bottom() || s->geometry().bottom() < k->y())
                    continue;
                w << QStringLiteral("%1 %2 px wide takes %3 px while %4 on its line is %5 px wide and takes %6 px")
                         .arg(opis(k))
                         .arg(k->width())
                         .arg(takes)
                         .arg(opis(s))
                         .arg(s->width())
                         .arg(sTakes);
                break;
            }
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

QStringList DlugosciNieZKolumn(QWidget* okno) {
    QStringList w;
    // The frames of the program's list, and the boxes a kit bound by its own field table.
    QList<slowniki::PoleKolumnyTekstu> pary = slowniki::PolaRamekOkna(okno, okno->objectName());
    for (QWidget* p : okno->findChildren<QWidget*>())
        if (const auto d = DlugoscKolumny(p); d && (qobject_cast<QComboBox*>(p) || !qobject_cast<QComboBox*>(p->parentWidget())) &&
                                               std::none_of(pary.begin(), pary.end(), [p](const auto& q) { return q.pole == p; }))
            pary.append({p, *d});
    for (const slowniki::PoleKolumnyTekstu& p : pary) {
        if (!p.pole->isVisibleTo(okno)) continue;
        auto* lista = qobject_cast<QComboBox*>(p.pole);
        QLineEdit* e = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(p.pole);
        if (!e || e->isReadOnly() || !e->inputMask().isEmpty()) continue;
        const QString nazwa = p.pole->objectName();
        if (DlugoscPola(e) > p.szerokosc)
            w << QStringLiteral("%1 takes %2 characters, its column %3").arg(nazwa).arg(DlugoscPola(e)).arg(p.szerokosc);
        else if (e->maxLength() >= p.szerokosc && e->maxLength() < 32767)
            w << QStringLiteral("%1 cuts a value put into it at its column's %2 characters").arg(nazwa).arg(p.szerokosc);
        if (DlugoscKolumny(e) != p.szerokosc)
            w << QStringLiteral("%1 is not bound to its column of %2 characters").arg(nazwa).arg(p.szerokosc);
    }
    return w;
}

namespace {

// The width a list's closed box gives its value.
int miejsceListy(const QComboBox* lista) {
    if (const QLineEdit* e = lista->lineEdit()) {
        const QMargins m = e->textMargins();
        return e->contentsRect().width() - m.left() - m.right() - 4;
    }
    QStyleOptionComboBox o;
    o.initFrom(lista);
    return lista->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, lista).width();
}

}  // namespace

QStringList ListyWezszeNizWpisy(QWidget* okno) {
    static const QRegularExpression Data(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    QStringList w;
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(okno) || c->count() == 0) continue;
        QString najszerszy;
        int szer = 0;
        bool daty = true;
        for (int i = 0; i < c->count(); ++i) {
            const QString t = c->itemText(i);
            daty = daty && Data.match(t.trimmed()).hasMatch();
            const int s = szerokoscZmierzona(c->font(), t);
            if (s > szer) szer = s, najszerszy = t;
        }
        const int miejsce = miejsceListy(c);
        if (daty && miejsce < szerokoscZmierzona(c->font(), QStringLiteral("28.08.2026"))) {
            w << QStringLiteral("%1 %2 px is narrower than a date").arg(opis(c)).arg(c->width());
            continue;
        }
        if (miejsce >= szer) continue;
        // Too narrow for the room it has: the open list shows every entry whole (the closed one
        // gives its value on hover: NieczytelneKontrolki).
        c->showPopup();
        QApplication::processEvents();
        const int lista = c->view()->viewport()->width();
        const int trzeba = szerokoscZmierzona(c->view()->font(), najszerszy) + 8;
        c->hidePopup();
        QApplication::processEvents();
        // (an entry longer than the screen's working area is cut at its end by a list as wide
        // as the area, OtwarteListyPozaEkranem, and read whole in its tooltip)
        const int obszar = ObszarEkranu(c).width();
        const bool ekranowa = lista + 40 >= obszar && c->view()->textElideMode() == Qt::ElideRight;
        if (!ekranowa && (lista < trzeba || c->view()->textElideMode() != Qt::ElideNone))
            w << QStringLiteral("%1: its open list %2 px cuts \"%3\" (%4 px)").arg(opis(c)).arg(lista).arg(najszerszy).arg(trzeba);
    }
    return w;
}

namespace {

// The layout among `l` and those it holds that places `w` as one of its items.
const QLayout* ukladKontrolki(const QLayout* l, const QWidget* w) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) return l;
        if (const QLayout* u = ukladKontrolki(it->layout(), w)) return u;
    }
    return nullptr;
}

}  // namespace

QStringList PodpisyRamkiWyrownaneRoznie(QWidget* okno) {
    // A caption standing for a box: a label with words right before a box on its line.
    struct Podpis {
        QLabel* l;
        int lewy, prawy, pole;  // where its text begins and ends, where its box begins
    };
    QHash<QWidget*, QList<Podpis>> panele;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        QWidget* panel = l->parentWidget();
        const QString t = l->text().trimmed();
        if (!panel || !l->isVisibleTo(okno) || !l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
            std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); }))
            continue;
        const QRect r = l->geometry();
        const QWidget* obok = nullptr;
        for (const QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c == l || c->isWindow() || !c->isVisibleTo(okno)) continue;
            const QRect g = c->geometry();
            if (g.left() <= r.right() - 2 || r.center().y() < g.top() || r.center().y() > g.bottom()) continue;
            if (!obok || g.left() < obok->x()) obok = c;
        }
        if (!obok || !(qobject_cast<const QLineEdit*>(obok) || qobject_cast<const QComboBox*>(obok) ||
                       qobject_cast<const QAbstractSpinBox*>(obok) || qobject_cast<const QPlainTextEdit*>(obok) ||
                       qobject_cast<const QTextEdit*>(obok)))
            continue;
        // (a caption a row of boxes holds after one of its boxes reads on in the row, as a
        // sentence does: "nr [ ] z dnia [ ]", in no column)
        if (const auto* rzad = qobject_cast<const QBoxLayout*>(ukladKontrolki(panel->layout(), l));
            rzad && (rzad->direction() == QBoxLayout::LeftToRight || rzad->direction() == QBoxLayout::RightToLeft)) {
            bool poPolu = false;
            for (int i = 0; i < rzad->indexOf(l) && !poPolu; ++i)
                if (const QWidget* p = rzad->itemAt(i)->widget(); p && !p->isHidden() && !qobject_cast<const QLabel*>(p)) poPolu = true;
            if (poPolu) continue;
        }
        // (the mnemonic's "&" of a caption naming its box is not drawn)
        const int tekst = szerokoscZmierzona(l->font(), l->buddy() ? NapisBezSkrotu(l->text()) : l->text());
        const QRect c = l->contentsRect().marginsRemoved(QMargins(l->margin(), 0, l->margin(), 0));
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment()) & Qt::AlignHorizontal_Mask;
        const int wciecie = std::max(0, l->indent());
        int lewy = r.x() + c.left() + ((a & Qt::AlignRight) ? 0 : wciecie);
        if (a & Qt::AlignRight) lewy = r.x() + c.right() + 1 - wciecie - tekst;
        else if (a & Qt::AlignHCenter) lewy = r.x() + c.left() + (c.width() - tekst) / 2;
        // (a caption broken over lines: where its lines begin and end as it draws them)
        if (l->wordWrap() && tekst > c.width() - wciecie) {
            const QRect z = l->fontMetrics().boundingRect(c.adjusted((a & Qt::AlignRight) ? 0 : wciecie, 0, (a & Qt::AlignRight) ? -wciecie : 0, 0),
                                                          int(Qt::TextWordWrap | a), l->text());
            panele[panel] << Podpis{l, r.x() + z.left(), r.x() + z.right() + 1, obok->x()};
            continue;
        }
        panele[panel] << Podpis{l, lewy, lewy + tekst, obok->x()};
    }
    QStringList w;
    for (auto i = panele.cbegin(); i != panele.cend(); ++i) {
        // the captions of one column: their boxes begin at one place
        QList<QList<Podpis>> kolumny;
        for (const Podpis& p : i.value()) {
            bool dodany = false;
            for (QList<Podpis>& k : kolumny)
                if (std::abs(k.first().pole - p.pole) <= 4) {
                    k << p;
                    dodany = true;
                    break;
                }
            if (!dodany) kolumny << QList<Podpis>{p};
        }
        for (const QList<Podpis>& k : kolumny) {
            if (k.size() < 2) continue;
            const auto rowne = [&k](int Podpis::*m) {
                return std::all_of(k.cbegin(), k.cend(), [&](const Podpis& p) { return std::abs(p.*m - k.first().*m) <= 3; });
            };
            if (rowne(&Podpis::lewy) || rowne(&Podpis::prawy)) continue;
            QStringList opisy;
            for (const Podpis& p : k) opisy << QStringLiteral("%1 (%2–%3)").arg(opis(p.l)).arg(p.lewy).arg(p.prawy);
            w << QStringLiteral("the captions of one column of %1 begin and end apart: %2").arg(opis(i.key()), opisy.join(QStringLiteral(", ")));
        }
    }
    return w;
}

QStringList KolumnyWezszeNizWartosci(QWidget* okno) {
    QStringList w;
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = t->model();
        if (!t->isVisibleTo(okno) || !m || m->rowCount() == 0 || t->viewport()->width() < 50) continue;
        const QHeaderView* n = t->horizontalHeader();
        const int wiersze = std::min(m->rowCount(), 2000);
        // each column's longest value as the list draws it, the remarks apart
        struct Kolumna {
            int k, potrzeba;
            QString tekst;
        };
        QList<Kolumna> wartosci;
        int razem = 0;
        for (int k = 0; k < n->count(); ++k) {
            if (n->isSectionHidden(k)) continue;
            const QString naglowek = m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
            if (naglowek.startsWith(QLatin1String("Uwagi"), Qt::CaseInsensitive)) {
                razem += n->sectionSizeHint(k);
                continue;
            }
            Kolumna c{k, 0, QString()};
            for (int r = 0; r < wiersze; ++r) {
                const QString v = m->index(r, k).data(Qt::DisplayRole).toString();
                if (const int s = szerokoscZmierzona(t->font(), v) + 8; s > c.potrzeba) c.potrzeba = s, c.tekst = v;
            }
            c.potrzeba = std::max(c.potrzeba, n->sectionSizeHint(k));
            razem += c.potrzeba;
            wartosci << c;
        }
        // (where the list's width holds them all)
        if (razem > t->viewport()->width()) continue;
        for (const Kolumna& c : wartosci)
            if (n->sectionSize(c.k) < c.potrzeba - 4)
                w << QStringLiteral("%1: its column \"%2\" %3 px cuts \"%4\" (%5 px) in a list %6 px wide")
                         .arg(opis(t), m->headerData(c.k, Qt::Horizontal).toString())
                         .arg(n->sectionSize(c.k))
                         .arg(c.tekst)
                         .arg(c.potrzeba)
                         .arg(t->viewport()->width());
    }
    return w;
}

QStringList OtwarteListyPozaEkranem(QWidget* okno) {
    QStringList w;
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(okno) || !c->isEnabled() || c->count() == 0) continue;
        int szer = 0;
        for (int i = 0; i < c->count(); ++i) szer = std::max(szer, szerokoscZmierzona(c->font(), c->itemText(i)));
        // (only a list that may open beyond its box: wider entries than the box, or many)
        if (szer < miejsceListy(c) && c->count() <= 10) continue;
        const QRect obszar = ObszarEkranu(c);
        c->showPopup();
        // (as the list puts it: the offscreen platform moves a window shown again by a frame
        // of its own it draws for none)
        QWidget* rozwinieta = c->view()->window();
        const QRect r = rozwinieta->geometry();
        QApplication::processEvents();
        const int wiersz = c->view()->sizeHintForRow(0);
        const bool przewijana = c->view()->verticalScrollBar()->maximum() > 0;
        c->hidePopup();
        QApplication::processEvents();
        if (!obszar.contains(r))
            w << QStringLiteral("%1: its open list %2 lies beyond the screen's working area %3")
                     .arg(opis(c), OpisMiejsca(r), OpisMiejsca(obszar));
        else if (wiersz > 0 && wiersz * c->count() > r.height() + wiersz && !przewijana)
            w << QStringLiteral("%1: its open list %2 shows %3 entries of %4 and no scroll bar")
                     .arg(opis(c), OpisMiejsca(r)).arg(r.height() / wiersz).arg(c->count());
    }
    return w;
}

namespace {

// Whether `w` is among the items of the layout or of the layouts it holds.
bool wUkladzie(const QLayout* l, const QWidget* w) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w || wUkladzie(it->layout(), w)) return true;
    }
    return false;
}

// The list's longest entry (the widest as its font draws it).
QString najdluzszyWpis(const QComboBox* c, int* indeks = nullptr) {
    QString t;
    int szer = -1;
    for (int i = 0; i < c->count(); ++i)
        if (const int s = szerokoscZmierzona(c->font(), c->itemText(i)); s > szer) {
            szer = s;
            t = c->itemText(i);
            if (indeks) *indeks = i;
        }
    return t;
}

// How many pixels more the closed list needs to show `wpis` whole at its width, whatever
// value it holds (0: it shows it whole).
int brakDlaWpisu(QComboBox* c, const QString& wpis) {
    if (QLineEdit* e = c->lineEdit()) return std::max(0, szerokoscTekstu(e, wpis) - e->width());
    return std::max(0, szerokoscZmierzona(c->font(), wpis) - miejsceListy(c));
}

// Whether the window has the room for the list `o` px wider. A list its panel's layout
// places: that layout's region (the window, a scrolled page or a frame placed over the window)
// holds every control of it at the width it asks for, so that the layout gives each its wish
// (a list its longest entry). A list placed by hand: the room right of it, up to the next
// control beside it or its panel's edge, holds the list so much wider, a spacing to spare.
// The right edge of the room right of the list on its line of its panel: up to the next
// control beside it, or the panel's inside (less its layout's margin, `zMarginesem`).
int prawaMiejscaObok(const QComboBox* c, bool zMarginesem) {
    const QWidget* rodzic = c->parentWidget();
    const QRect r = c->geometry();
    int prawa = rodzic->contentsRect().right();
    if (const QLayout* l = rodzic->layout(); l && zMarginesem) prawa -= l->contentsMargins().right();
    for (const QWidget* s : rodzic->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (s != c && !s->isWindow() && s->isVisibleTo(rodzic) && s->x() > r.left() && s->geometry().top() <= r.bottom() &&
            s->geometry().bottom() >= r.top())
            prawa = std::min(prawa, s->x() - 1);
    return prawa;
}

// Whether the list is a grid's editor (the grid's business).
bool edytorSiatki(const QComboBox* c, const QWidget* okno) {
    for (const QWidget* p = c->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

bool miejsceNaListe(const QComboBox* c, int o) {
    const QWidget* rodzic = c->parentWidget();
    if (!wUkladzie(rodzic->layout(), c)) return c->geometry().right() + o + 6 <= prawaMiejscaObok(c, false);
    // the region: up to the window, a scroll area's page or a panel no layout places
    const QWidget* obszar = rodzic;
    while (!obszar->isWindow() && obszar->parentWidget() && wUkladzie(obszar->parentWidget()->layout(), obszar) &&
           !qobject_cast<const QAbstractScrollArea*>(obszar->parentWidget()->parentWidget()))
        obszar = obszar->parentWidget();
    const QLayout* l = obszar->layout();
    return l && l->totalSizeHint().width() <= obszar->width();
}

}  // namespace

QStringList ListyBezNajdluzszegoWpisu(QWidget* okno) {
    QStringList w;
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        // (a grid's editor is the grid's business)
        if (!c->isVisibleTo(okno) || c->count() == 0 || !c->isEnabled() || c->window() != okno || edytorSiatki(c, okno)) continue;
        int indeks = 0;
        const QString wpis = najdluzszyWpis(c, &indeks);
        if (wpis.isEmpty()) continue;
        const int brak = brakDlaWpisu(c, wpis);
        if (brak == 0) continue;
        // as wide as the entry where the window has the room for it
        if (miejsceNaListe(c, brak)) {
            w << QStringLiteral("%1 %2 px cuts its longest entry \"%3\" (%4 px more) where the window has the room")
                     .arg(c->objectName())
                     .arg(c->width())
                     .arg(wpis)
                     .arg(brak);
            continue;
        }
        // else shown from its start, the whole entry as its tooltip, once the clerk chooses it
        // (nothing the window does on a choice run)
        const int byl = c->currentIndex();
        const QString bylTekst = c->currentText();
        {
            const QSignalBlocker cicho(c);
            c->setCurrentIndex(indeks);
        }
        if (QLineEdit* e = c->lineEdit(); e && !e->hasFocus()) e->setCursorPosition(0);
        QApplication::processEvents();
        if (const QString wada = wadaListy(c); !wada.isEmpty()) w << wada + QStringLiteral(" (its longest entry chosen)");
        {
            const QSignalBlocker cicho(c);
            c->setCurrentIndex(byl);
            if (c->isEditable() && c->currentText() != bylTekst) c->setEditText(bylTekst);
        }
        if (QLineEdit* e = c->lineEdit(); e && !e->hasFocus()) e->setCursorPosition(0);
    }
    return w;
}

QStringList ListyUcietePrzyMiejscu(QWidget* okno) {
    QStringList w;
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(okno) || c->count() == 0 || !c->isEnabled() || c->window() != okno || edytorSiatki(c, okno)) continue;
        const QString wpis = najdluzszyWpis(c);
        const int brak = wpis.isEmpty() ? 0 : brakDlaWpisu(c, wpis);
        if (brak == 0) continue;
        const QRect r = c->geometry();
        const int prawa = prawaMiejscaObok(c, true);
        if (r.right() + brak + 6 <= prawa)
            w << QStringLiteral("%1 %2 px cuts its longest entry \"%3\" (%4 px more) with %5 px free beside it")
                     .arg(c->objectName())
                     .arg(c->width())
                     .arg(wpis)
                     .arg(brak)
                     .arg(prawa - r.right());
    }
    return w;
}

QStyleOptionGroupBox OpcjaGrupy(const QGroupBox* g) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = Qt::Alignment(g->alignment());
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    return o;
}

QString PodpowiedzW(QWidget* w, QPoint gdzie) {
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, gdzie, w->mapToGlobal(gdzie));
    QApplication::sendEvent(w, &e);
    const QString t = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // (the tooltip's own label, made a child of the control shown over, gone with it)
    for (QLabel* tip : w->findChildren<QLabel*>(QStringLiteral("qtooltip_label"))) delete tip;
    return t;
}

QStringList NapisyUcieteBezPodpowiedzi(QWidget* okno) {
    QStringList w;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        if (l->window() != okno || !l->isVisibleTo(okno) || l->wordWrap() || !l->pixmap().isNull() || l->text().trimmed().isEmpty() ||
            Qt::mightBeRichText(l->text()) || l->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QAbstractButton*>(l->parentWidget()) || qobject_cast<QComboBox*>(l->parentWidget()))
            continue;
        const int m = l->margin();
        const int miejsce = l->contentsRect().width() - 2 * m - std::max(0, l->indent());
        // (as the label draws it: with a buddy its access key's "&" is not drawn)
        const bool skrot = l->buddy() && l->text().contains(QLatin1Char('&'));
        const int tekst = skrot ? rozmiarNapisu(l->font(), l->text()).width() : szerokoscZmierzona(l->font(), l->text());
        if (tekst <= miejsce) continue;
        // (the clerk's pointer resting on it)
        const QString t = PodpowiedzW(l, l->rect().center());
        const QString czytany = skrot ? NapisBezSkrotu(l->text()) : l->text();
        if (t != czytany && !t.startsWith(czytany + u'\n'))
            w << QStringLiteral("%1 %2 px cuts its text (%3 px) without its whole text as its tooltip").arg(opis(l)).arg(l->width()).arg(tekst);
    }
    // a group's title cut by its width
    for (QGroupBox* g : okno->findChildren<QGroupBox*>()) {
        if (g->window() != okno || !g->isVisibleTo(okno) || g->title().trimmed().isEmpty()) continue;
        const QStyleOptionGroupBox o = OpcjaGrupy(g);
        const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        const int tekst = rozmiarNapisu(g->font(), g->title()).width();
        // (the room from the title's start to the group's edge less the indent it, or its
        // check box, stands at)
        int wciecie = napis.left();
        if (g->isCheckable()) wciecie = std::min(wciecie, g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g).left());
        if (napis.left() + tekst <= g->width() - std::max(0, wciecie)) continue;
        const QString czytany = NapisBezSkrotu(g->title()).trimmed();
        const QString t = PodpowiedzW(g, QPoint(napis.left() + 2, napis.center().y()));
        if (t != czytany && !t.startsWith(czytany + u'\n'))
            w << QStringLiteral("%1 %2 px cuts its title (%3 px) without its whole title as its tooltip").arg(opis(g)).arg(g->width()).arg(tekst);
    }
    return w;
}

QString PodpowiedzNaLiscie(QComboBox* lista) {
    QToolTip::hideText();
    const QPoint srodek = lista->rect().center();
    QHelpEvent e(QEvent::ToolTip, srodek, lista->mapToGlobal(srodek));
    QApplication::sendEvent(lista, &e);
    // a widget without a tooltip ignores the event
    const QString t = e.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return t;
}

QStringList NaglowkiNadKolumnami(QWidget* okno) {
    struct Miejsce {
        QWidget* k;
        QWidget* strona;
        QRect r;
    };
    QList<Miejsce> napisy, pola, inne;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(okno) || qobject_cast<QComboBox*>(k->parentWidget())) continue;
        QWidget* strona = stronaKontrolki(k, okno);
        const Miejsce m{k, strona, QRect(k->mapTo(strona, QPoint(0, 0)), k->size())};
        if (auto* l = qobject_cast<QLabel*>(k)) {
            // (a mark alone, the red "*" of a remembered value beside its caption, heads no column)
            const QString t = l->text();
            if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); }) && l->pixmap().isNull() && !l->wordWrap())
                napisy << m;
        } else if (qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k)) {
            pola << m;
        } else if (qobject_cast<QAbstractButton*>(k)) {
            inne << m;
        }
    }
    QStringList w;
    QSet<QWidget*> obejrzane;
    for (const Miejsce& n : napisy) {
        if (obejrzane.contains(n.k)) continue;
        // the captions of one line of the same page
        QList<Miejsce> rzad;
        for (const Miejsce& m : napisy)
            if (m.strona == n.strona && std::abs(m.r.top() - n.r.top()) <= 2) rzad << m;
        for (const Miejsce& m : rzad) obejrzane.insert(m.k);
        if (rzad.size() < 3) continue;
        const int gora = n.r.top(), dol = n.r.bottom();
        // a line of captions beside their boxes is no heading
        bool zBoxami = false;
        for (const QList<Miejsce>* l : {&pola, &inne})
            for (const Miejsce& m : *l)
                zBoxami |= m.strona == n.strona && m.r.center().y() >= gora && m.r.center().y() <= dol;
        if (zBoxami) continue;
        // the boxes of the line right below
        int najblizej = INT_MAX;
        for (const Miejsce& m : pola)
            if (m.strona == n.strona && m.r.top() > dol && m.r.top() <= dol + 30) najblizej = std::min(najblizej, m.r.top());
        if (najblizej == INT_MAX) continue;
        QHash<QWidget*, QStringList> nad;
        for (const Miejsce& m : rzad) {
            auto* l = static_cast<QLabel*>(m.k);
            const int tekst = szerokoscZmierzona(l->font(), l->text());
            const QRect wnetrze = l->contentsRect().translated(m.r.topLeft());
            int srodek = wnetrze.left() + tekst / 2;
            if (l->alignment() & Qt::AlignRight) srodek = wnetrze.right() - tekst / 2;
            else if (l->alignment() & Qt::AlignHCenter) srodek = wnetrze.center().x();
            for (const Miejsce& p : pola)
                if (p.strona == n.strona && std::abs(p.r.top() - najblizej) <= 4 && srodek >= p.r.left() && srodek <= p.r.right())
                    nad[p.k] << l->text().trimmed();
        }
        for (auto it = nad.cbegin(); it != nad.cend(); ++it)
            if (it.value().size() > 1)
                w << QStringLiteral("headings \"%1\" all over the column of %2").arg(it.value().join(QStringLiteral("\", \"")), it.key()->objectName());
    }
    return w;
}

QRect RysowanaCzesc(const QWidget* w, const QWidget* s) {
    QRect r = w->rect();
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
        QRect tresc = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        // (the indent it is given on the side it is drawn from, as the label draws it)
        const int wciecie = std::max(0, l->indent());
        if (a & Qt::AlignLeft) tresc.setLeft(tresc.left() + wciecie);
        if (a & Qt::AlignRight) tresc.setRight(tresc.right() - wciecie);
        if (a & Qt::AlignTop) tresc.setTop(tresc.top() + wciecie);
        if (a & Qt::AlignBottom) tresc.setBottom(tresc.bottom() - wciecie);
        const QSize tekst = rozmiarNapisu(l->font(), l->text()).boundedTo(tresc.size());
        r = QStyle::alignedRect(l->layoutDirection(), a, tekst, tresc);
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        r.setWidth(std::min(r.width(), w->sizeHint().width()));
    }
    return QRect(w->mapTo(s, r.topLeft()), r.size());
}

namespace {

// The boxes a caption names, beside them or over them.
bool poleObok(const QWidget* k) {
    return qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) || qobject_cast<const QAbstractSpinBox*>(k) ||
           qobject_cast<const QPlainTextEdit*>(k) || qobject_cast<const QTextEdit*>(k);
}
bool poleNizej(const QWidget* k) { return poleObok(k) || qobject_cast<const QAbstractItemView*>(k); }

// A caption as the check reads it: a label showing one line of text, not a part of a
// composite control.
bool podpis(const QLabel* l, const QWidget* okno) {
    if (l->window() != okno || !l->isVisibleTo(okno) || l->wordWrap() || !l->pixmap().isNull() || l->text().trimmed().isEmpty())
        return false;
    for (const QWidget* p = l->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return false;
    return true;
}

// A label showing a value or a number rather than words ("1426", "1)"): it stands between a
// caption and its box as a part of the box.
bool wartosc(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->text().trimmed().isEmpty()) return false;
    const QString t = l->text();
    return std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
}

// A title in capitals (no colon) names no box beside it.
bool tytul(const QLabel* l) { return l->text() == l->text().toUpper() && !l->text().trimmed().endsWith(u':') && !wartosc(l); }

// Whether the item shows nothing: a hidden widget, an empty caption, a spacer.
bool pusty(QLayoutItem* it) {
    auto* l = it ? qobject_cast<QLabel*>(it->widget()) : nullptr;
    return it->isEmpty() || it->spacerItem() || (l && l->text().trimmed().isEmpty() && l->pixmap().isNull());
}

// The box an item stands for beside a caption: its box, a value, or the first shown widget
// of a row it holds (a box with its "..." button); another control, or a group of controls
// (a grid, a column), stands for none.
QWidget* poleObokElementu(QLayoutItem* it) {
    QWidget* w = it->widget();
    if (auto* b = qobject_cast<QBoxLayout*>(it->layout()); !w && b && (b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft))
        for (int i = 0; i < b->count() && !w; ++i)
            if (!pusty(b->itemAt(i))) w = b->itemAt(i)->widget();
    return w && (poleObok(w) || wartosc(w)) ? w : nullptr;
}

// The layout among `l` and those it holds that holds `w` as an item of its own; its index.
QLayout* ukladZ(QLayout* l, const QWidget* w, int* indeks) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) {
            *indeks = i;
            return l;
        }
        if (QLayout* z = ukladZ(it->layout(), w, indeks)) return z;
    }
    return nullptr;
}

struct ParaPodpisu {
    QWidget* pole = nullptr;
    bool nad = false;      // a heading over its box
    int koniecTekstu = 0;  // where the caption's text (its column's widest) ends, in the window
    bool luzno = false;    // a layout pairing it with none: held to the loose bound
    bool zMiejsca = false; // paired by its place alone (on the box's height already)
};

// The right end of the caption's text, in the window.
int koniecTekstu(const QLabel* l, QWidget* okno) { return RysowanaCzesc(l, okno).right(); }

// The caption's box as its layout places them: the grid's cell right of it (past empty ones),
// else the box of its column right below it; a row's or a column's next item past spacers.
ParaPodpisu paraZUkladu(QLabel* l, QLayout* uklad, int i, QWidget* okno) {
    ParaPodpisu p;
    p.koniecTekstu = koniecTekstu(l, okno);
    const bool naglowek = !wartosc(l);
    if (auto* g = qobject_cast<QGridLayout*>(uklad)) {
        int r, c, rs, cs;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        for (int k = c + cs; k < g->columnCount(); ++k) {
            QLayoutItem* obok = g->itemAtPosition(r, k);
            if (!obok || obok == g->itemAt(i)) break;
            if (pusty(obok)) continue;
            p.pole = tytul(l) ? nullptr : poleObokElementu(obok);
            break;
        }
        // a heading: the box right below it, of its own column (not one spanning it)
        for (int k = r + rs; naglowek && !p.pole && k < g->rowCount(); ++k) {
            QLayoutItem* pod = g->itemAtPosition(k, c);
            if (!pod) break;
            if (pod->isEmpty()) continue;
            int pr, pc, prs, pcs;
            g->getItemPosition(g->indexOf(pod), &pr, &pc, &prs, &pcs);
            if (pc == c && pod->widget() && poleNizej(pod->widget())) {
                p.pole = pod->widget();
                p.nad = true;
            }
            break;
        }
        if (p.pole && !p.nad && !(l->alignment() & Qt::AlignRight)) {
            // a column of captions: its widest text
            const int lewa = l->mapTo(okno, QPoint(0, 0)).x();
            for (int k = 0; k < g->rowCount(); ++k) {
                QLayoutItem* it = g->itemAtPosition(k, c);
                auto* inny = it ? qobject_cast<QLabel*>(it->widget()) : nullptr;
                if (!inny || it->isEmpty() || !podpis(inny, okno) || inny->mapTo(okno, QPoint(0, 0)).x() != lewa) continue;
                int rr, cc, rrs, ccs;
                g->getItemPosition(g->indexOf(inny), &rr, &cc, &rrs, &ccs);
                if (cc == c && ccs == cs) p.koniecTekstu = std::max(p.koniecTekstu, koniecTekstu(inny, okno));
            }
        }
    } else if (auto* f = qobject_cast<QFormLayout*>(uklad)) {
        int r;
        QFormLayout::ItemRole rola;
        f->getItemPosition(i, &r, &rola);
        if (QLayoutItem* pole = f->itemAt(r, QFormLayout::FieldRole); rola == QFormLayout::LabelRole && pole && !pusty(pole))
            p.pole = poleObokElementu(pole);
    } else if (auto* b = qobject_cast<QBoxLayout*>(uklad)) {
        const bool wiersz = b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft;
        // the next item showing anything, a widget of its own (a layout holds a group)
        for (int k = i + 1; k < b->count(); ++k) {
            QLayoutItem* it = b->itemAt(k);
            if (pusty(it)) continue;
            if (QWidget* w = it->widget(); w && wiersz && !tytul(l) && (poleObok(w) || wartosc(w))) p.pole = w;
            else if (w && !wiersz && naglowek && poleNizej(w)) p.pole = w;
            p.nad = !wiersz && p.pole;
            break;
        }
    }
    return p;
}

QRect widocznaCzesc(const QWidget* k, const QWidget* okno);

// The nearest control right of the caption on its line, in its panel (nothing between); what
// a page holds scrolled out of view stands on no line of it.
QWidget* obokWPanelu(QLabel* l, const QList<QWidget*>& kontrolki) {
    QWidget* panel = l->parentWidget();
    const QRect tekst = RysowanaCzesc(l, panel);
    QWidget* obok = nullptr;
    int x = INT_MAX;
    for (QWidget* c : kontrolki) {
        if (c == l || c == panel || !panel->isAncestorOf(c)) continue;
        const QRect r = RysowanaCzesc(c, panel) & widocznaCzesc(c, panel);
        if (r.isEmpty()) continue;
        const int srodek = tekst.center().y();
        if (r.left() <= tekst.right() || srodek < r.top() || srodek > r.bottom() || r.left() >= x) continue;
        obok = c;
        x = r.left();
    }
    return obok && (poleObok(obok) || wartosc(obok)) ? obok : nullptr;
}

}  // namespace

QStringList PodpisyDalekoOdPol(QWidget* okno, const ParyPodpisow& pary) {
    QStringList w;
    // the controls a caption may stand beside (those between it and its box count)
    QList<QWidget*> kontrolki;
    QList<QLabel*> napisy;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || k->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* l = qobject_cast<QLabel*>(k)) {
            // (a caption broken over lines stands between a caption and a box too)
            if (podpis(l, okno)) napisy << l;
            if (!l->text().trimmed().isEmpty() || !l->pixmap().isNull()) kontrolki << l;
        } else if (poleNizej(k) || qobject_cast<QAbstractButton*>(k) || qobject_cast<QGroupBox*>(k)) {
            bool czesc = false;
            for (const QWidget* p = k->parentWidget(); p && p != okno && !czesc; p = p->parentWidget())
                czesc = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
                        qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTextEdit*>(p);
            if (!czesc) kontrolki << k;
        }
    }
    QHash<QLabel*, ParaPodpisu> para;
    // the pairs the window must show
    for (const auto& [n, b] : pary) {
        auto* l = okno->findChild<QLabel*>(n);
        QWidget* pole = okno->findChild<QWidget*>(b);
        if (!l || !pole || !pole->isVisibleTo(okno)) continue;
        if (!l->isVisibleTo(okno)) w << QStringLiteral("%1 shown without its caption %2").arg(opis(pole), n);
        else para.insert(l, ParaPodpisu{pole, false, koniecTekstu(l, okno), false});
    }
    // the others as their layouts, else their places, pair them
    QHash<QLabel*, QWidget*> wolne;
    for (QLabel* l : std::as_const(napisy)) {
        if (para.contains(l)) continue;
        int i = -1;
        if (QLayout* u = ukladZ(l->parentWidget()->layout(), l, &i)) {
            if (ParaPodpisu p = paraZUkladu(l, u, i, okno); p.pole) para.insert(l, p);
            // a layout pairing it with none: a box right of it far off all the same
            else if (QWidget* obok = obokWPanelu(l, kontrolki); obok && !tytul(l))
                para.insert(l, ParaPodpisu{obok, false, koniecTekstu(l, okno), true, true});
        } else if (QWidget* obok = obokWPanelu(l, kontrolki); obok && !tytul(l)) {
            wolne.insert(l, obok);
        }
    }
    // captions placed by hand: the widest text of their column before one column of boxes
    const auto x = [okno](const QWidget* k) { return k->mapTo(okno, QPoint(0, 0)).x(); };
    for (auto i = wolne.cbegin(); i != wolne.cend(); ++i) {
        int koniec = koniecTekstu(i.key(), okno);
        for (auto j = wolne.cbegin(); j != wolne.cend(); ++j)
            if (j.key()->parentWidget() == i.key()->parentWidget() && std::abs(x(j.key()) - x(i.key())) <= 3 &&
                std::abs(x(j.value()) - x(i.value())) <= 3)
                koniec = std::max(koniec, koniecTekstu(j.key(), okno));
        para.insert(i.key(), ParaPodpisu{i.value(), false, koniec, false, true});
    }
    for (auto i = para.cbegin(); i != para.cend(); ++i) {
        QLabel* l = i.key();
        const ParaPodpisu& p = i.value();
        const QRect tekst = RysowanaCzesc(l, okno), r = RysowanaCzesc(p.pole, okno);
        if (p.nad) {
            const int odstep = r.top() - tekst.bottom() - 1;
            if (odstep > PodpisNad || odstep < -tekst.height() / 2)
                w << QStringLiteral("%1 at %2 stands %3 px over its box %4 at %5").arg(opis(l), OpisMiejsca(tekst)).arg(odstep).arg(opis(p.pole), OpisMiejsca(r));
            continue;
        }
        const int odstep = r.left() - p.koniecTekstu - 1, dy = tekst.center().y() - r.center().y();
        // a line box (or a value): the caption's text on its middle; a taller box: beside it
        const bool liniowe = r.height() < 2 * l->fontMetrics().height() + 4;
        const bool naWysokosci = p.zMiejsca || (liniowe ? std::abs(dy) <= 4 : tekst.center().y() >= r.top() && tekst.center().y() <= r.bottom());
        // (a mark after a caption, "*", stands close to it by right; a box never)
        const bool styka = odstep < PodpisBlisko && !qobject_cast<const QLabel*>(p.pole);
        if (tekst.right() >= r.left() || odstep > (p.luzno ? 120 : PodpisObok) || styka || !naWysokosci)
            w << QStringLiteral("%1 at %2 stands %3 px left of its box %4 at %5, %6 px off its middle")
                     .arg(opis(l), OpisMiejsca(tekst))
                     .arg(odstep)
                     .arg(opis(p.pole), OpisMiejsca(r))
                     .arg(dy);
    }
    return w;
}

QStringList StatusyOdPol(QWidget* okno) {
    QStringList w;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        QWidget* p = l->parentWidget();
        const QString t = l->text();
        if (!p || l->window() != okno || !l->isVisibleTo(okno) || l->wordWrap() || !l->pixmap().isNull() ||
            std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); }) || t.trimmed().endsWith(u':') ||
            qobject_cast<QAbstractButton*>(p) || qobject_cast<QComboBox*>(p))
            continue;
        const QRect napis = RysowanaCzesc(l, p);
        const int srodek = napis.center().y();
        const auto naLinii = [&](const QWidget* k) { return srodek >= k->y() && srodek <= k->geometry().bottom(); };
        // the box right before it on its line, nothing between; a control right after it
        const QWidget* pole = nullptr;
        const QWidget* dalej = nullptr;
        bool miedzy = false, nadPolem = false;
        for (const QWidget* k : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (k == l || k->isWindow() || !k->isVisibleTo(p) || k->objectName().startsWith(QLatin1String("qt_"))) continue;
            const QRect g = k->geometry();
            // (a caption over a box below it heads that box)
            if (poleNizej(k) && g.top() >= napis.bottom() && g.top() - napis.bottom() <= PodpisNad && g.left() <= napis.right() &&
                g.right() >= napis.left())
                nadPolem = true;
            if (!naLinii(k)) continue;
            if (g.right() < napis.left()) {
                if (!pole || g.right() > pole->geometry().right()) pole = k;
            } else if (g.left() > napis.right() && (!dalej || g.left() < dalej->x())) {
                dalej = k;
            }
        }
        if (!pole || nadPolem || !(qobject_cast<const QLineEdit*>(pole) || qobject_cast<const QComboBox*>(pole))) continue;
        // (a caption of the box after it: the next column's)
        if (dalej && poleObok(dalej) && dalej->x() - napis.right() <= PodpisObok) continue;
        for (const QWidget* k : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (k != l && k != pole && !k->isWindow() && k->isVisibleTo(p) && naLinii(k) && k->x() > pole->geometry().right() &&
                k->geometry().right() < napis.left())
                miedzy = true;
        const int odstep = napis.left() - pole->geometry().right() - 1;
        if (!miedzy && odstep > PodpisObok)
            w << QStringLiteral("%1 stands %2 px right of its box %3").arg(opis(l)).arg(odstep).arg(opis(pole));
    }
    return w;
}

QStringList RamkaPodWysokimiListami(QWidget* okno) {
    QStringList wady;
    for (auto* s : okno->findChildren<QScrollArea*>(QStringLiteral("PrzewijanieOkna"))) {
        QWidget* r = s->parentWidget();
        if (!r || !s->isVisible() || s->verticalScrollBar()->maximum() <= 0) continue;
        const int gora = r->mapTo(okno, QPoint(0, 0)).y();
        for (QTableView* t : okno->findChildren<QTableView*>()) {
            if (!t->isVisible() || r->isAncestorOf(t) || t->window() != okno || t->mapTo(okno, QPoint(0, 0)).y() >= gora) continue;
            const int wiersz = std::max(1, t->verticalHeader()->defaultSectionSize());
            // the rows in view above the frame (a frame lying over the list's foot hides the rest)
            const int gornaKrawedz = t->viewport()->mapTo(okno, QPoint(0, 0)).y();
            const int wiersze = (std::min(gornaKrawedz + t->viewport()->height(), gora) - gornaKrawedz) / wiersz;
            if (wiersze > 5)
                wady << QStringLiteral("%1 keeps %2 rows over the scrolling frame %3").arg(t->objectName()).arg(wiersze).arg(r->objectName());
        }
    }
    return wady;
}

QStringList PrzycieteWBok(QWidget* okno) {
    QStringList w;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
        QWidget* strona = s->widget();
        if (!strona || !s->isVisibleTo(okno) || s->window() != okno) continue;
        QWidget* widok = s->viewport();
        QStringList przyciete;
        int najdalej = 0;
        for (QWidget* k : strona->findChildren<QWidget*>()) {
            if (!k->isVisibleTo(strona) || qobject_cast<QComboBox*>(k->parentWidget()) || k->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            if (!qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLabel*>(k) && !qobject_cast<QLineEdit*>(k) &&
                !qobject_cast<QComboBox*>(k) && !qobject_cast<QPlainTextEdit*>(k) && !qobject_cast<QAbstractSpinBox*>(k))
                continue;
            // where it stands on the page, against the view's width from the page's left edge
            const int prawa = k->mapTo(strona, QPoint(k->width(), 0)).x();
            if (prawa <= widok->width()) continue;
            najdalej = std::max(najdalej, prawa);
            if (przyciete.size() < 4) przyciete << opis(k);
        }
        if (!przyciete.isEmpty())
            w << QStringLiteral("%1 cuts at its right edge (%2 of %3 px): %4")
                     .arg(s->objectName())
                     .arg(widok->width())
                     .arg(najdalej)
                     .arg(przyciete.join(QStringLiteral(", ")));
    }
    return w;
}

namespace {
// How far down the window's controls under the frame (its row of switches and buttons laid
// out below it) reach: that room is not empty.
int zajeteDo(QWidget* okno, QWidget* ramka, int dol) {
    int zajete = 0;
    for (QWidget* c : okno->findChildren<QWidget*>()) {
        if (c == ramka || c->isWindow() || !c->isVisible() || ramka->isAncestorOf(c) || c->isAncestorOf(ramka)) continue;
        const QRect r(c->mapTo(okno, QPoint(0, 0)), c->size());
        if (r.top() >= dol - 2) zajete = std::max(zajete, r.bottom() + 1);
    }
    return zajete;
}
}  // namespace

QStringList RamkaPrzewijanaPrzyWolnymMiejscu(QWidget* okno) {
    QStringList w;
    const QRect obszar = ObszarEkranu(okno);
    const QMargins m = RamkaOkna(okno);
    const int najwyzej = obszar.height() - m.top() - m.bottom();
    for (QScrollArea* s : okno->findChildren<QScrollArea*>(QStringLiteral("PrzewijanieOkna"))) {
        QWidget* ramka = s->parentWidget();
        if (!ramka || ramka == okno || !s->isVisibleTo(okno) || s->window() != okno || s->verticalScrollBar()->maximum() <= 0) continue;
        const int dol = ramka->mapTo(okno, QPoint(0, ramka->height())).y();
        if (!(okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && okno->height() < najwyzej - 8)
            w << QStringLiteral("%1 scrolls (%2 px more) while its window %3 px high could grow to %4 px")
                     .arg(ramka->objectName())
                     .arg(s->verticalScrollBar()->maximum())
                     .arg(okno->height())
                     .arg(najwyzej);
        else if (const int pusto = okno->height() - std::max(dol, zajeteDo(okno, ramka, dol)); pusto > 24)
            w << QStringLiteral("%1 scrolls (%2 px more) with %3 px of the window empty below it")
                     .arg(ramka->objectName())
                     .arg(s->verticalScrollBar()->maximum())
                     .arg(pusto);
    }
    return w;
}

QStringList RamkaPrzewijanaPodListamiPonadNajmniejsze(QWidget* okno) {
    QStringList w;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>(QStringLiteral("PrzewijanieOkna"))) {
        QWidget* ramka = s->parentWidget();
        if (!ramka || ramka == okno || ramka->parentWidget() != okno || !s->isVisibleTo(okno) || s->window() != okno ||
            s->verticalScrollBar()->maximum() <= 0)
            continue;
        const int gora = ramka->y();
        const int wiersz = 30;
        // A laid-out window: its content above the frame against the least its layout lets
        // it have (a list beside a column of buttons is held by the column).
        if (QLayout* l = okno->layout(); l && l->indexOf(ramka) < 0) {
            const QMargins m = l->contentsMargins();
            const int najmniej = l->minimumSize().height() - m.top() - m.bottom();
            const int ma = l->geometry().height() - m.top() - m.bottom();
            if (ma - najmniej > wiersz && l->geometry().top() + m.top() + ma <= gora)
                w << QStringLiteral("%1 scrolls (%2 px more) under the window's content %3 px higher than its least %4 px")
                         .arg(ramka->objectName())
                         .arg(s->verticalScrollBar()->maximum())
                         .arg(ma - najmniej)
                         .arg(najmniej);
            continue;
        }
        // A window placing its own controls: each list above the frame against its least
        // (its headings, a row and its scroll bar).
        for (QTableView* t : okno->findChildren<QTableView*>()) {
            if (!t->isVisible() || ramka->isAncestorOf(t) || t->window() != okno) continue;
            if (t->mapTo(okno, QPoint(0, t->height())).y() > gora) continue;
            const int rzad = std::max(1, t->verticalHeader()->defaultSectionSize());
            const int glowka = t->horizontalHeader()->isVisible() ? t->horizontalHeader()->sizeHint().height() : 0;
            const int najmniej = std::max(t->minimumHeight(), glowka + rzad +
                                                                  t->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                                                  2 * t->frameWidth());
            if (t->height() - najmniej > rzad)
                w << QStringLiteral("%1 scrolls (%2 px more) under %3, %4 px higher than its least %5 px")
                         .arg(ramka->objectName())
                         .arg(s->verticalScrollBar()->maximum())
                         .arg(t->objectName())
                         .arg(t->height() - najmniej)
                         .arg(najmniej);
        }
    }
    return w;
}

QStringList KonczacePozaWidokiem(QWidget* okno) {
    QStringList w;
    static const QRegularExpression konczace(QStringLiteral("^Com(Zapisz|Anuluj|Rozwin)"));
    for (QScrollArea* s : okno->findChildren<QScrollArea*>(QStringLiteral("PrzewijanieOkna"))) {
        QWidget* strona = s->widget();
        if (!strona || !s->isVisibleTo(okno) || s->window() != okno) continue;
        const QRect widok = s->viewport()->rect();
        for (QPushButton* b : strona->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(strona) || !konczace.match(b->objectName()).hasMatch()) continue;
            // a panel's own (a register opened within the frame) is the panel's
            bool wPanelu = false;
            for (QWidget* p = b->parentWidget(); p && p != strona; p = p->parentWidget())
                wPanelu |= qobject_cast<QGroupBox*>(p) && p->parentWidget() != strona;
            if (wPanelu) continue;
            const QRect r(b->mapTo(s->viewport(), QPoint(0, 0)), b->size());
            if (!widok.contains(r))
                w << QStringLiteral("%1 of %2 lies outside the view of %3 px as it opens (at %4)")
                         .arg(b->objectName(), s->parentWidget()->objectName())
                         .arg(widok.height())
                         .arg(r.top());
        }
    }
    return w;
}

namespace {

// Whether `a` is painted over `b`: the branch holding it comes later among the children of
// their nearest common ancestor.
bool ponad(const QWidget* a, const QWidget* b) {
    const QWidget* wspolny = a->parentWidget();
    while (wspolny && !wspolny->isAncestorOf(b)) wspolny = wspolny->parentWidget();
    if (!wspolny) return false;
    const QWidget* ga = a;
    while (ga->parentWidget() != wspolny) ga = ga->parentWidget();
    const QWidget* gb = b;
    while (gb->parentWidget() != wspolny) gb = gb->parentWidget();
    const QObjectList& kolejnosc = wspolny->children();
    return kolejnosc.indexOf(const_cast<QWidget*>(ga)) > kolejnosc.indexOf(const_cast<QWidget*>(gb));
}

// Whether `k` lies in a frame opened over the line `l`: a panel of the window holding it
// (not the line) that fills its background and stands above the line, so that the line
// passes beneath the frame as under anything else the frame covers.
bool podRamka(const QWidget* l, const QWidget* k, const QWidget* okno) {
    for (const QWidget* a = k->parentWidget(); a && a != okno; a = a->parentWidget())
        if (!a->isAncestorOf(l) && a->autoFillBackground() && ponad(a, l)) return true;
    return false;
}

}  // namespace

QStringList LinieNaKontrolkach(QWidget* okno) {
    QStringList w;
    const auto miejsce = [okno](const QWidget* k) { return QRect(k->mapTo(okno, QPoint(0, 0)), k->size()); };
    for (QFrame* l : okno->findChildren<QFrame*>()) {
        const QFrame::Shape ksztalt = l->frameShape();
        if ((ksztalt != QFrame::HLine && ksztalt != QFrame::VLine) || !l->isVisibleTo(okno) || l->window() != okno) continue;
        const QRect r = miejsce(l);
        if (r.isEmpty()) continue;
        for (QWidget* k : okno->findChildren<QWidget*>()) {
            if (k == l || !k->isVisibleTo(okno) || k->window() != okno || k->isAncestorOf(l) || l->isAncestorOf(k)) continue;
            const auto* napis = qobject_cast<const QLabel*>(k);
            if (napis && napis->text().trimmed().isEmpty()) continue;
            if (!napis && !qobject_cast<QAbstractButton*>(k) && !qobject_cast<QLineEdit*>(k) && !qobject_cast<QComboBox*>(k) &&
                !qobject_cast<QAbstractSpinBox*>(k) && !qobject_cast<QPlainTextEdit*>(k) && !qobject_cast<QAbstractItemView*>(k))
                continue;
            if (podRamka(l, k, okno)) continue;
            // a box's own parts (a list's line box, a grid's viewport) are the box's
            if (qobject_cast<QComboBox*>(k->parentWidget()) || qobject_cast<QAbstractSpinBox*>(k->parentWidget()) ||
                qobject_cast<QAbstractScrollArea*>(k->parentWidget()))
                continue;
            const QRect c = miejsce(k);
            if (c.intersects(r))
                w << QStringLiteral("%1 at (%2, %3) %4×%5 crosses %6 at (%7, %8) %9×%10")
                         .arg(l->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(opis(k))
                         .arg(c.x())
                         .arg(c.y())
                         .arg(c.width())
                         .arg(c.height());
        }
    }
    return w;
}

namespace {

// Whether `w` is a panel (a group box or a bare frame) placed over the controls of its parent
// rather than laid out among them, and holding controls of its own.
bool panelNadKontrolkami(const QWidget* w, const QWidget* okno) {
    if (w == okno || w->isWindow() || !w->isVisibleTo(okno) || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (!qobject_cast<const QGroupBox*>(w) && w->metaObject() != &QFrame::staticMetaObject &&
        w->metaObject() != &QWidget::staticMetaObject)
        return false;
    const QWidget* rodzic = w->parentWidget();
    if (!rodzic || wUkladzie(rodzic->layout(), w)) return false;
    // a scroll area's view and page are laid out by its area
    if (qobject_cast<const QAbstractScrollArea*>(rodzic) || qobject_cast<const QAbstractScrollArea*>(rodzic->parentWidget()))
        return false;
    for (const QWidget* k : w->findChildren<QWidget*>())
        if (k->isVisibleTo(w) && (qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) ||
                                  qobject_cast<const QComboBox*>(k)))
            return true;
    return false;
}

// Whether `w` is an open frame lying over the window's content: such a panel filling its
// background.
bool ramkaNadTrescia(const QWidget* w, const QWidget* okno) { return w->autoFillBackground() && panelNadKontrolkami(w, okno); }

// Whether the control is one a clerk reads or works (not a list the frames are laid over, nor
// a part of a composite control).
bool kontrolkaDoCzytania(const QWidget* k, const QWidget* okno) {
    for (const QWidget* p = k; p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return false;
    const QWidget* rodzic = k->parentWidget();
    if (qobject_cast<const QComboBox*>(rodzic) || qobject_cast<const QAbstractSpinBox*>(rodzic)) return false;
    if (auto* l = qobject_cast<const QLabel*>(k)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(k) || qobject_cast<const QLineEdit*>(k) || qobject_cast<const QComboBox*>(k) ||
           qobject_cast<const QAbstractSpinBox*>(k) || qobject_cast<const QPlainTextEdit*>(k) ||
           qobject_cast<const QGroupBox*>(k);
}

// The part of `k` its panels leave in view, in the window's coordinates.
QRect widocznaCzesc(const QWidget* k, const QWidget* okno) {
    QRect r(k->mapTo(okno, QPoint(0, 0)), k->size());
    for (const QWidget* p = k->parentWidget(); p && p != okno; p = p->parentWidget())
        r &= QRect(p->mapTo(okno, QPoint(0, 0)), p->size());
    return r & okno->rect();
}

}  // namespace

QList<QWidget*> RamkiNadTrescia(QWidget* okno) {
    QList<QWidget*> l;
    for (QWidget* f : okno->findChildren<QWidget*>())
        if (f->window() == okno && ramkaNadTrescia(f, okno)) l << f;
    return l;
}

namespace {

// Each control a clerk reads that an open frame over the window's content meets (their parts
// in view overlapping), handed to `co` with the frame and the two parts in view.
void podRamkami(QWidget* okno, const std::function<void(QWidget* f, const QRect& ramka, QWidget* k, const QRect& r)>& co) {
    const QList<QWidget*> wszystkie = okno->findChildren<QWidget*>();
    for (QWidget* f : RamkiNadTrescia(okno)) {
        const QRect ramka = widocznaCzesc(f, okno);
        if (ramka.isEmpty()) continue;
        for (QWidget* k : wszystkie) {
            if (k == f || k->window() != okno || !k->isVisibleTo(okno) || f->isAncestorOf(k) || k->isAncestorOf(f) ||
                !kontrolkaDoCzytania(k, okno))
                continue;
            if (const QRect r = widocznaCzesc(k, okno); r.intersects(ramka)) co(f, ramka, k, r);
        }
    }
}

}  // namespace

QStringList CzesciowoPodRamka(QWidget* okno) {
    QStringList w;
    podRamkami(okno, [&](QWidget* f, const QRect& ramka, QWidget* k, const QRect& r) {
        const QRect wspolne = r & ramka;
        const QString nazwa = f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
        if (ponad(k, f))
            w << QStringLiteral("%1 at %2 lies over the open frame %3 at %4").arg(opis(k), OpisMiejsca(r), nazwa, OpisMiejsca(ramka));
        else if (wspolne != r)
            w << QStringLiteral("the open frame %1 at %2 covers %3 at %4 in part (%5×%6 of it)")
                     .arg(nazwa, OpisMiejsca(ramka), opis(k), OpisMiejsca(r))
                     .arg(wspolne.width())
                     .arg(wspolne.height());
    });
    return w;
}

QStringList RamkiListyNadInnymi(QWidget* okno) {
    QStringList w;
    podRamkami(okno, [&](QWidget* f, const QRect& ramka, QWidget* k, const QRect& r) {
        if (RamkaPonadLista(f) && !ponad(k, f))
            w << QStringLiteral("the open frame %1 at %2 kept over its list lies over %3 at %4")
                     .arg(f->objectName(), OpisMiejsca(ramka), opis(k), OpisMiejsca(r));
    });
    return w;
}

namespace {

// A panel placed by hand over its parent's controls and holding controls of its own (an entry,
// search or register frame), whether or not it fills its background; a choice is not one.
bool ramkaNadKontrolkami(const QWidget* w, const QWidget* okno) { return !RamkaWyboru(w) && panelNadKontrolkami(w, okno); }

}  // namespace

QStringList ListyPodRamka(QWidget* okno) {
    QStringList w;
    const QList<QAbstractItemView*> listy = okno->findChildren<QAbstractItemView*>();
    for (QWidget* f : okno->findChildren<QWidget*>()) {
        if (f->window() != okno || !ramkaNadKontrolkami(f, okno)) continue;
        // (a frame inside another is the outer frame's)
        bool wewnatrz = false;
        for (const QWidget* p = f->parentWidget(); p && p != okno && !wewnatrz; p = p->parentWidget())
            wewnatrz = ramkaNadKontrolkami(p, okno);
        if (wewnatrz) continue;
        const QRect ramka = widocznaCzesc(f, okno);
        if (ramka.isEmpty()) continue;
        const QString nazwa = f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName();
        for (QAbstractItemView* l : listy) {
            bool czesc = false;
            for (const QWidget* p = l->parentWidget(); p && p != okno && !czesc; p = p->parentWidget())
                czesc = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p);
            if (czesc || l->window() != okno || !l->isVisibleTo(okno) || f->isAncestorOf(l) || l->isAncestorOf(f)) continue;
            // (on a scrolled page, where scrolling brings it into view)
            const QRect r = QRect(l->mapTo(okno, QPoint(0, 0)), l->size()) & okno->rect();
            const QRect wspolne = r & ramka;
            // (a frame's border touching a list's is no cover)
            if (wspolne.width() < 3 || wspolne.height() < 3 || ponad(l, f)) continue;
            if (wspolne != r)
                w << QStringLiteral("the frame %1 at %2 lies over the list %3 at %4 in part (%5×%6 of it)")
                         .arg(nazwa, OpisMiejsca(ramka), opis(l), OpisMiejsca(r))
                         .arg(wspolne.width())
                         .arg(wspolne.height());
            else if (!f->autoFillBackground())
                w << QStringLiteral("the frame %1 at %2 covers the list %3 at %4 without a background of its own")
                         .arg(nazwa, OpisMiejsca(ramka), opis(l), OpisMiejsca(r));
        }
    }
    return w;
}

QStringList WadyStanu(QWidget* okno, const QString& stan) {
    QApplication::processEvents();
    // (first, before another look moves the focus: every page shown from its start as it opens)
    QStringList w = PrzewinieteNaStarcie(okno, stan);
    w << PozaEkranem(okno, QStringLiteral("the window")) << NieczytelneKontrolki(okno) << ZawijaneNizszeNizTekst(okno)
      << NaglowkiNadKolumnami(okno) << RamkaPodWysokimiListami(okno);
    w << DlugosciNieZKolumn(okno) << ListyWezszeNizWpisy(okno) << OtwarteListyPozaEkranem(okno) << ListyBezNajdluzszegoWpisu(okno);
    w << WartosciBezFokusuNieOdPoczatku(okno) << WartosciPoWyjsciu(okno);
    w << PrzycieteWBok(okno) << RamkaPrzewijanaPrzyWolnymMiejscu(okno);
    w << RamkaPrzewijanaPodListamiPonadNajmniejsze(okno) << KonczacePozaWidokiem(okno) << PrzewijaneOKilkaPikseli(okno);
    w << LinieNaKontrolkach(okno) << CzesciowoPodRamka(okno) << ListyPodRamka(okno) << PodpisyDalekoOdPol(okno);
    w << PrzyciskiRzeduRozdzielone(okno) << TekstyPrzyRamce(okno) << PolaPrzesuwanePrzyPisaniu(okno) << KolumnyWezszeNizWartosci(okno) << PodpisyRamkiWyrownaneRoznie(okno);
    // every box as wide as its values where the window gives room, a status beside its box and
    // a label cut with its whole text as its tooltip, at the size the state opens at
    w << LiczbySzerszeNizWartosci(okno) << NazwyBezMiejsca(okno) << StatusyOdPol(okno) << NapisyUcieteBezPodpowiedzi(okno);
    ZapiszObraz(okno, QString(stan).replace('/', '_').replace(' ', '_'));
    // last: the focus given about the window's scrolled pages
    w << FokusPozaWidokiem(okno);
    for (QString& l : w) l.prepend(stan + QStringLiteral(": "));
    return w;
}

namespace {

// The buttons that open a state of their window (a frame, a panel, a register, an editor,
// a report's next page), and those that leave a frame again.
const QRegularExpression Otwierajace(
    QStringLiteral("^Com(Dodaj|Popraw|Edytuj|Pob|Rachunek|2Rachunek|L1|Szczepionka|Faktura|LaborDod|LaborKor|Rozwin)"));
const QRegularExpression Zamykajace(QStringLiteral("^Com(Anuluj|ZamknijFr|ZamkFr|ZamkSz|LaborRez)"));
// The buttons that close their window or end its lookup, which a walk clicking every button
// leaves alone (KazdyPrzycisk).
const QRegularExpression KonczaceOkno(QStringLiteral("^(Com|cmd)(Zamk|Zamknij|LaborZamk|Koniec|End|Exit|Uzyj|OK|Cancel|Anuluj|Zakoncz)$"),
                                      QRegularExpression::CaseInsensitiveOption);
// Whether the walks click every button (KazdyPrzycisk).
bool kazdyPrzycisk = false;

// A plain frame or a group box: what opens inside a window (not a label, a line or a
// scrolled page, which are frames to Qt too).
bool ramkaOkna(const QWidget* w) {
    return !w->isWindow() && (w->metaObject() == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(w));
}

bool doKlawiatury(const QWidget* w, const QWidget* okno) {
    return w->isVisibleTo(okno) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Whether the window holds a choice that is not open: a hidden frame of push buttons alone.
bool maUkrytyWybor(const QWidget* okno) {
    for (const QWidget* r : okno->findChildren<QWidget*>()) {
        if (!ramkaOkna(r) || !r->isHidden()) continue;
        int przyciski = 0, inne = 0;
        for (const QWidget* k : r->findChildren<QWidget*>())
            if (!k->isHidden() && (k->focusPolicy() & Qt::TabFocus)) ++(qobject_cast<const QPushButton*>(k) ? przyciski : inne);
        if (przyciski && !inne) return true;
    }
    return false;
}

// The frame each window's last click of the walk opened, which the checks of an open frame
// look at (a window opened from a frame of its opener stands for itself).
QHash<const QWidget*, QPointer<QWidget>>& ramkiObchodu() {
    static QHash<const QWidget*, QPointer<QWidget>> r;
    return r;
}
// Where the walks leaving frames by Escape (EscapeZamykaRamki) write their faults.
QStringList* wadyEscape = nullptr;
// Where the walks looking at the focus a closed frame leaves (FokusPoRamce) write theirs.
QStringList* wadyFokusuPoRamce = nullptr;
// Where the walks looking at the size a closed frame leaves its window (OddanyRozmiar) write theirs.
QStringList* wadyRozmiaruPoRamce = nullptr;

// Where the walks taking each frame through an order of steps (KolejnoscKrokow) write their faults.
QStringList* wadyKolejnosci = nullptr;
// Whether the window stands normal (neither maximised nor full screen): its size its own.
bool normalne(const QWidget* okno) { return !(okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)); }

// The window a frame opened in was `byl` as it opened: no larger now that the frame has closed
// and it shows what it showed before (a normal window; a few pixels more let pass: its least
// size found again without the frame may differ by those from the first).
void rozmiarPoRamce(QWidget* okno, QSize byl, const QString& stan) {
    if (!wadyRozmiaruPoRamce || !okno->isVisible() || !normalne(okno) || !byl.isValid()) return;
    constexpr int kilka = 8;
    const auto oddany = [&] { return okno->width() <= byl.width() + kilka && okno->height() <= byl.height() + kilka; };
    // (under a window manager its answer to the resize comes a moment later)
    (void)QTest::qWaitFor(oddany, QGuiApplication::platformName() == QLatin1String("xcb") ? 1000 : 0);
    if (!oddany())
        *wadyRozmiaruPoRamce << QStringLiteral("%1: the frame closed, the window stays %2×%3, it was %4×%5 as it opened")
                                    .arg(stan)
                                    .arg(okno->width())
                                    .arg(okno->height())
                                    .arg(byl.width())
                                    .arg(byl.height());
}

QString nazwaOpisu(const QWidget* w);

// The frame the button opened, just closed with the focus in it: the focus on the button,
// shown as it is drawn.
void fokusPoRamce(QWidget* okno, QAbstractButton* przycisk, bool wRamce, const QString& stan, const QString& jak) {
    if (!wadyFokusuPoRamce || !wRamce || !okno->isVisible() || !przycisk || !przycisk->isVisible() || !przycisk->isEnabled()) return;
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("focus after %s in %s", qPrintable(jak), qPrintable(stan));
    QWidget* f = QApplication::focusWidget();
    if (f != przycisk)
        *wadyFokusuPoRamce << QStringLiteral("%1: after %2 the focus is on %3, not on %4").arg(stan, jak, f ? nazwaOpisu(f) : QStringLiteral("nothing"), przycisk->objectName());
    else if (!FokusNaObrazie(przycisk))
        *wadyFokusuPoRamce << QStringLiteral("%1: after %2 %3 holds the focus and shows none").arg(stan, jak, przycisk->objectName());
}

// The window the button of `okno` opened (modal or beside it), just closed: the focus back on
// the button, shown as it is drawn.
void fokusPoOknie(QWidget* okno, QAbstractButton* przycisk, const QString& stan) {
    if (!wadyFokusuPoRamce || !okno->isVisible() || !przycisk || !przycisk->isVisible() || !przycisk->isEnabled()) return;
    // (its window may enable its buttons again a moment after)
    QTest::qWaitFor([&] { return okno->focusWidget() == przycisk; }, 500);
    if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("focus after %s closed", qPrintable(stan));
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    QWidget* f = okno->focusWidget();
    if (f != przycisk)
        *wadyFokusuPoRamce << QStringLiteral("%1: after it closed the focus is on %2, not on %3")
                                  .arg(stan, f ? nazwaOpisu(f) : QStringLiteral("nothing"), przycisk->objectName());
    else if (!FokusNaObrazie(przycisk))
        *wadyFokusuPoRamce << QStringLiteral("%1: after it closed %2 holds the focus and shows none").arg(stan, przycisk->objectName());
}

QSet<QWidget*> widoczne(QWidget* okno) {
    QSet<QWidget*> s;
    // a scroll bar coming or going as the window settles shows nothing of its own
    for (QWidget* k : okno->findChildren<QWidget*>())
        if (k->isVisibleTo(okno) && !qobject_cast<QScrollBar*>(k) && !k->objectName().startsWith(QLatin1String("qt_scrollarea_")))
            s.insert(k);
    return s;
}

QList<QWidget*> oknaNaEkranie() {
    // (found from the windows the desktop shows, in the order they were made: the program's
    // top-level widgets would be looked for among all its widgets, and a walk asks at every
    // control it presses or clicks)
    QList<QWidget*> l;
    for (QWindow* okno : QGuiApplication::topLevelWindows()) {
        if (!okno->isVisible() || !okno->handle()) continue;
        QWidget* w = QWidget::find(okno->winId());
        if (!w || !w->isWindow() || !w->isVisible()) continue;
        const Qt::WindowType t = w->windowType();
        if (t == Qt::Window || t == Qt::Dialog) l << w;
    }
    return l;
}

void zamknij(QWidget* w) {
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    w->close();
    if (w->isVisible()) w->hide();
}

// The frame a click opened in the window: the outermost frame shown since (`przed` what the
// window showed before) that holds a control the keyboard reaches.
QWidget* nowaRamka(QWidget* okno, const QSet<QWidget*>& przed) {
    QList<QWidget*> nowe;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!ramkaOkna(w) || !w->isVisibleTo(okno) || przed.contains(w)) continue;
        const QList<QWidget*> k = w->findChildren<QWidget*>();
        if (std::any_of(k.cbegin(), k.cend(), [okno](const QWidget* c) { return doKlawiatury(c, okno); })) nowe << w;
    }
    for (QWidget* w : std::as_const(nowe))
        if (std::none_of(nowe.cbegin(), nowe.cend(), [w](const QWidget* r) { return r != w && r->isAncestorOf(w); })) return w;
    return nullptr;
}

QString nazwaOpisu(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The frame the click opened left by Escape as the clerk leaves it (from inside it, a
// question about dropping what it holds answered Tak): it alone closes, the window and its
// other frames stay.
void wyjdzEscape(QWidget* okno, QWidget* ramka, const QString& stan) {
    QList<QPointer<QWidget>> inne;
    for (QWidget* r : okno->findChildren<QWidget*>())
        if (ramkaOkna(r) && r->isVisible() && r != ramka && !ramka->isAncestorOf(r) && !r->isAncestorOf(ramka)) inne << r;
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QWidget* f = QApplication::focusWidget();
    if (!f || !ramka->isAncestorOf(f))
        for (QWidget* k : PolaRamkiWKolejnosci(ramka)) {
            k->setFocus(Qt::TabFocusReason);
            f = k;
            break;
        }
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    const QPointer<QWidget> r = ramka;
    // (the button that opened it, which the frames' guard forgets as the frame is hidden)
    const QPointer<QAbstractButton> otwierajacy = qobject_cast<QAbstractButton*>(PrzyciskRamki(ramka));
    QTest::keyClick(f ? f : okno, Qt::Key_Escape);
    QApplication::processEvents();
    const QString nazwa = r ? nazwaOpisu(r) : QStringLiteral("the frame");
    if (!okno->isVisible()) {
        *wadyEscape << QStringLiteral("%1: Escape closed the window, not %2").arg(stan, nazwa);
        return;
    }
    if (r && r->isVisible()) *wadyEscape << QStringLiteral("%1: Escape left %2 open").arg(stan, nazwa);
    else fokusPoRamce(okno, otwierajacy, true, stan, QStringLiteral("Escape"));
    for (const QPointer<QWidget>& i : std::as_const(inne))
        if (i && !i->isVisible()) *wadyEscape << QStringLiteral("%1: Escape closed %2 with %3").arg(stan, nazwaOpisu(i), nazwa);
}

// The window a click in a frame of `okno` opened (the report's next page), left by Escape:
// it closes, its opener stays.
void zamknijEscape(QWidget* w, QWidget* okno, const QString& stan) {
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == w ? f : w, Qt::Key_Escape);
    QApplication::processEvents();
    if (w->isVisible()) *wadyEscape << QStringLiteral("%1: Escape left the window open").arg(stan);
    if (!okno->isVisible()) *wadyEscape << QStringLiteral("%1: Escape closed %2 too").arg(stan, okno->objectName());
}

// `klikniete`: the buttons of this window clicked so far in the walk, each clicked once.
void obejdz(QWidget* okno, const QString& nazwa, const Ogladaj& ogladaj, int glebokosc, QSet<QString>& klikniete,
            const Ogladaj& zamykaj, bool szukanie) {
    if (glebokosc <= 0) return;
    for (;;) {
        QPointer<QAbstractButton> przycisk;
        // "Drukuj" beside a print choice (FrameWynik) opens the choice, in whatever state the
        // window leaves it enabled (with a record's frame open it should not be); "Szukaj"
        // beside a search frame (FrameSzukaj) opens that frame
        const auto otwiera = [okno, szukanie](const QAbstractButton* b) {
            if (Otwierajace.match(b->objectName()).hasMatch()) return true;
            if (szukanie && b->objectName() == QLatin1String("ComSzukaj") &&
                okno->findChild<QWidget*>(QStringLiteral("FrameSzukaj")) != nullptr)
                return true;
            if (b->objectName() == QLatin1String("ComDrukuj") && maUkrytyWybor(okno)) return true;
            return kazdyPrzycisk && qobject_cast<const QPushButton*>(b) && !b->objectName().isEmpty() &&
                   !b->objectName().startsWith(QLatin1String("qt_")) && !Zamykajace.match(b->objectName()).hasMatch() &&
                   !KonczaceOkno.match(b->objectName()).hasMatch();
        };
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(okno) && b->isEnabled() && otwiera(b) && !klikniete.contains(b->objectName())) {
                przycisk = b;
                break;
            }
        if (!przycisk || !okno->isVisible()) return;
        klikniete.insert(przycisk->objectName());
        if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("click %s in %s", qPrintable(przycisk->objectName()), qPrintable(nazwa));
        const QString tu = nazwa + QLatin1Char('/') + przycisk->objectName();
        const QSet<QWidget*> przed = widoczne(okno);
        const QSize rozmiarPrzed = normalne(okno) ? okno->size() : QSize();
        const QList<QWidget*> oknaPrzed = oknaNaEkranie();
        // the frame of the window the button stands in, as the walk opened it
        QWidget* wRamce = ramkiObchodu().value(okno);
        if (wRamce && (wRamce == okno || !wRamce->isVisible() || !wRamce->isAncestorOf(przycisk))) wRamce = nullptr;
        // a window the click shows modally: looked at and walked while it is up
        QTimer czujka;
        czujka.setInterval(5);
        QString modalny;  // the state of the modal window the click showed
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == okno || oknaPrzed.contains(m)) return;
            czujka.stop();
            QPointer<QWidget> w = m;
            const QString stan = tu + QLatin1Char('/') + m->objectName();
            modalny = stan;
            // opened from a frame: the innermost open thing, holding the clerk as a frame does
            if (wRamce) ramkiObchodu().insert(m, m);
            ogladaj(m, stan);
            QSet<QString> wNim;
            if (w) obejdz(m, stan, ogladaj, glebokosc - 1, wNim, zamykaj, szukanie);
            if (w && w->isVisible() && zamykaj) zamykaj(w, stan);
            if (w && w->isVisible() && wRamce && wadyEscape) zamknijEscape(w, okno, stan);
            if (w && w->isVisible()) zamknij(w);
            ramkiObchodu().remove(m);
        });
        czujka.start();
        if (kazdyPrzycisk) {
            // (a window the walk opens beside its usual opener may lack what that opener set
            // up: an error out of a click is told, and the walk goes on)
            try {
                przycisk->click();
            } catch (const std::exception& e) {
                qInfo("%s raised: %s", qPrintable(tu), e.what());
            }
        } else {
            przycisk->click();
        }
        czujka.stop();
        QApplication::processEvents();
        // the modal window closed, nothing else opened in its opener: the focus back on the button
        if (!modalny.isEmpty() && okno->isVisible() && widoczne(okno) == przed) fokusPoOknie(okno, przycisk, modalny);
        // a window the click hid, shown again for the next button
        if (kazdyPrzycisk && !okno->isVisible() && okno->isWindow()) {
            okno->show();
            QApplication::processEvents();
        }
        // a window the click showed beside this one
        for (QWidget* w : oknaNaEkranie()) {
            if (w == okno || oknaPrzed.contains(w) || w->isAncestorOf(okno)) continue;
            QPointer<QWidget> p = w;
            const QString stan = tu + QLatin1Char('/') + w->objectName();
            ogladaj(w, stan);
            QSet<QString> wNim;
            if (p) obejdz(w, stan, ogladaj, glebokosc - 1, wNim, zamykaj, szukanie);
            if (p && p->isVisible() && zamykaj) zamykaj(p, stan);
            if (p && p->isVisible()) zamknij(p);
            QApplication::processEvents();
            if (okno->isVisible() && widoczne(okno) == przed) fokusPoOknie(okno, przycisk, stan);
        }
        if (!okno->isVisible() || widoczne(okno) == przed) continue;
        // a frame or panel the click opened in the window: looked at, walked, left (by
        // Escape first, when the walk leaves frames so)
        const QPointer<QWidget> wczesniej = ramkiObchodu().value(okno);
        const QPointer<QWidget> nowa = nowaRamka(okno, przed);
        if (nowa) ramkiObchodu().insert(okno, nowa);
        ogladaj(okno, tu);
        obejdz(okno, tu, ogladaj, glebokosc - 1, klikniete, zamykaj, szukanie);
        if (nowa && nowa->isVisible() && okno->isVisible() && wadyEscape) wyjdzEscape(okno, nowa, tu);
        ramkiObchodu().insert(okno, wczesniej);
        if (!okno->isVisible()) return;
        msg::Recorder tak;
        tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(okno) && b->isEnabled() && !przed.contains(b) && Zamykajace.match(b->objectName()).hasMatch()) {
                // as the clerk leaves it: from inside the frame, by the button's own key
                const bool wRamce = nowa && nowa->isVisible() && nowa->isAncestorOf(b) && przycisk;
                const QString jak = b->objectName();
                if (wRamce && wadyFokusuPoRamce) {
                    okno->activateWindow();
                    QApplication::setActiveWindow(okno);
                    b->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(b, Qt::Key_Space);
                } else {
                    b->click();
                }
                QApplication::processEvents();
                if (nowa && !nowa->isVisible()) fokusPoRamce(okno, przycisk, wRamce, tu, jak);
                break;
            }
        // a panel its button opens and closes again
        if (widoczne(okno) != przed && przycisk && przycisk->isVisible() && przycisk->isEnabled()) {
            przycisk->click();
            QApplication::processEvents();
        }
        // the frame closed: the window at the size it had before it
        if (nowa && !nowa->isVisible() && widoczne(okno) == przed) rozmiarPoRamce(okno, rozmiarPrzed, tu);
        // and opened again in an order of steps: small, maximised, made normal, dragged small,
        // closed there
        static std::set<QString> poKolei;
        if (wadyKolejnosci && nowa && !nowa->isVisible() && widoczne(okno) == przed && przycisk && przycisk->isVisible() &&
            przycisk->isEnabled() && normalne(okno) && poKolei.insert(tu).second) {
            const QPointer<QWidget> ramka = nowa;
            const auto otworz = [&] {
                if (!przycisk || !przycisk->isVisible() || !przycisk->isEnabled()) return false;
                przycisk->click();
                QApplication::processEvents();
                return ramka && ramka->isVisible();
            };
            const auto zamknijRamke = [&] {
                msg::Recorder tak;
                tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
                for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
                    if (b->isVisibleTo(okno) && b->isEnabled() && !przed.contains(b) && Zamykajace.match(b->objectName()).hasMatch()) {
                        b->click();
                        QApplication::processEvents();
                        break;
                    }
                if (ramka && ramka->isVisible() && przycisk && przycisk->isVisible() && przycisk->isEnabled()) {
                    przycisk->click();
                    QApplication::processEvents();
                }
            };
            *wadyKolejnosci << WadyKolejnosciKrokow(okno, otworz, zamknijRamke, tu);
        }
    }
}

}  // namespace

EscapeZamykaRamki::EscapeZamykaRamki(QStringList& wady) : przedtem_(wadyEscape) { wadyEscape = &wady; }
EscapeZamykaRamki::~EscapeZamykaRamki() { wadyEscape = przedtem_; }

OddanyRozmiar::OddanyRozmiar(QStringList& wady) : przedtem_(wadyRozmiaruPoRamce) { wadyRozmiaruPoRamce = &wady; }
OddanyRozmiar::~OddanyRozmiar() { wadyRozmiaruPoRamce = przedtem_; }

KolejnoscKrokow::KolejnoscKrokow(QStringList& wady) : przedtem_(wadyKolejnosci) { wadyKolejnosci = &wady; }
KolejnoscKrokow::~KolejnoscKrokow() { wadyKolejnosci = przedtem_; }

KazdyPrzycisk::KazdyPrzycisk() : przedtem_(kazdyPrzycisk) { kazdyPrzycisk = true; }
KazdyPrzycisk::~KazdyPrzycisk() { kazdyPrzycisk = przedtem_; }

FokusPoRamce::FokusPoRamce(QStringList& wady) : przedtem_(wadyFokusuPoRamce) { wadyFokusuPoRamce = &wady; }
FokusPoRamce::~FokusPoRamce() { wadyFokusuPoRamce = przedtem_; }

void ObejdzStany(QWidget* okno, const QString& nazwa, const Ogladaj& ogladaj, int glebokosc, const Ogladaj& zamykaj,
                 bool szukanie) {
    QSet<QString> klikniete;
    // TAVREL_STANY lists the states the walk reaches
    const Ogladaj stan = [&](QWidget* w, const QString& s) {
        if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("state %s", qPrintable(s));
        ogladaj(w, s);
    };
    obejdz(okno, nazwa, stan, glebokosc, klikniete, zamykaj, szukanie);
}

namespace {

const QString PytanieOPorzucenie = QStringLiteral("Czy porzucić wprowadzone zmiany?");

bool doWpisania(QWidget* w, QWidget* okno) {
    if (!w->isVisibleTo(okno) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable() && c->lineEdit() && !c->lineEdit()->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    return false;
}

// The control the tab order reaches from `w` next (as Tab would move the focus), in `okno`.
QWidget* nastepnyWKolejnosci(QWidget* w, QWidget* okno) {
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if (n->window() != okno || n->focusProxy()) continue;
        if (n->isVisibleTo(okno) && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) return n;
    }
    return nullptr;
}

QString tekstPola(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return {};
}

void ustawTekst(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(t);
    else if (auto* t2 = qobject_cast<QPlainTextEdit*>(w)) t2->setPlainText(t);
}

// A character typed at the end of the box (a digit, else a letter; a box refusing both is
// left as it was); whether the text changed.
bool wpisz(QWidget* pole) {
    pole->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QString przed = tekstPola(pole);
    msg::Recorder cicho;
    for (const char* znak : {"1", "a"}) {
        QWidget* cel = pole;
        if (auto* c = qobject_cast<QComboBox*>(pole)) cel = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(cel)) e->end(false);
        if (auto* t = qobject_cast<QPlainTextEdit*>(cel)) t->moveCursor(QTextCursor::End);
        QTest::keyClicks(cel, QString::fromLatin1(znak));
        QApplication::processEvents();
        if (tekstPola(pole) != przed) return true;
    }
    return false;
}

// The questions about dropping typed changes asked while `co` runs, each answered `odp`,
// and the other messages shown.
struct Pytania {
    int pytania = 0;
    QStringList inne;
};
Pytania zPytaniem(msg::Answer odp, const std::function<void()>& co) {
    Pytania p;
    msg::Recorder r;
    r.onBox = [&](const msg::Box& b) {
        if (b.text == PytanieOPorzucenie) {
            ++p.pytania;
            return std::optional<msg::Answer>(odp);
        }
        p.inne << b.text;
        return std::optional<msg::Answer>();
    };
    co();
    QApplication::processEvents();
    return p;
}

// The character `wpisz` typed taken back: the state holds nothing typed again.
void cofnijWpisanie(QWidget* pole) {
    QString t = tekstPola(pole);
    t.chop(1);
    ustawTekst(pole, t);
}

// What a question about dropping typing, answered Nie, must leave: one question asked, the
// window open and showing what it showed, the typing in its field.
struct PoOdmowie {
    QWidget* okno;
    QPointer<QWidget> pole;
    QString nazwa = pole->objectName();
    QString wpisane = tekstPola(pole);
    QSet<QWidget*> przed = widoczne(okno);
    void sprawdz(QStringList& wady, const QString& stan, const QString& co, const Pytania& odp) const {
        if (odp.pytania != 1)
            wady << QStringLiteral("%1: %2 after typing into %3 asked %4 times").arg(stan, co, nazwa).arg(odp.pytania);
        if (!odp.inne.isEmpty()) wady << QStringLiteral("%1: %2 showed \"%3\"").arg(stan, co, odp.inne.join(QStringLiteral("\", \"")));
        if (!okno->isVisible()) wady << QStringLiteral("%1: %2 answered Nie closed the window").arg(stan, co);
        else if (widoczne(okno) != przed) wady << QStringLiteral("%1: %2 answered Nie changed what the window shows").arg(stan, co);
        if (!pole || tekstPola(pole) != wpisane) wady << QStringLiteral("%1: %2 answered Nie lost the typing of %3").arg(stan, co, nazwa);
    }
    void cofnij() const {
        if (pole && okno->isVisible()) cofnijWpisanie(pole);
    }
};

}  // namespace

QWidget* PierwszePoleDoWpisania(QWidget* okno) {
    QApplication::processEvents();
    QWidget* f = okno->focusWidget();
    if (f && f->focusProxy()) f = f->focusProxy();
    if (!f || !okno->isAncestorOf(f)) f = nastepnyWKolejnosci(okno, okno);
    // a frame open in the window holds the clerk's keys: its own boxes, from the focus on
    // and round
    if (QWidget* ramka = OtwartaRamkaOkna(okno)) {
        QList<QWidget*> pola = PolaRamkiWKolejnosci(ramka);
        const qsizetype i = f ? pola.indexOf(f) : -1;
        if (i > 0) pola = pola.mid(i) + pola.mid(0, i);
        for (QWidget* w : std::as_const(pola))
            if (doWpisania(w, okno)) return w;
        return nullptr;
    }
    QSet<QWidget*> minione;
    for (QWidget* w = f; w && !minione.contains(w); w = nastepnyWKolejnosci(w, okno)) {
        if (doWpisania(w, okno)) return w;
        minione.insert(w);
    }
    return nullptr;
}

void ZamknijZPaskaTytulu(QWidget* okno) {
    // as the window system sends it: a close the window did not ask for
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    if (QWindow* w = okno->windowHandle()) QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

namespace {

// The state's first field whose typing is kept: a register's search box is none (its own
// test checks that Escape and × ask nothing about it), the field after it is.
QWidget* pierwszePilnowanePole(QWidget* okno) {
    QWidget* pole = PierwszePoleDoWpisania(okno);
    QSet<QWidget*> minione;
    while (pole && NiePilnowane(pole)) {
        minione.insert(pole);
        pole = nastepnyWKolejnosci(pole, okno);
        while (pole && !minione.contains(pole) && !doWpisania(pole, okno)) {
            minione.insert(pole);
            pole = nastepnyWKolejnosci(pole, okno);
        }
        if (pole && minione.contains(pole)) pole = nullptr;
    }
    return pole;
}

}  // namespace

QStringList WadyPilnowaniaZmian(QWidget* okno, const QString& stan) {
    QStringList wady;
    QWidget* pole = pierwszePilnowanePole(okno);
    if (!pole || !wpisz(pole)) return wady;
    // a frame's further page is only hidden, by Escape and by the title bar's × alike: it
    // asks nothing and keeps the typing for its frame (shown again for the walk to go on)
    if (RamkaStrony(okno)) {
        const QString wpisane = tekstPola(pole);
        for (const auto& [co, zamknij] : {std::pair<QString, std::function<void()>>{QStringLiteral("Escape"), [&] { QTest::keyClick(pole, Qt::Key_Escape); }},
                                          {QStringLiteral("the title bar's close"), [&] { ZamknijZPaskaTytulu(okno); }}}) {
            const Pytania odp = zPytaniem(msg::Answer::No, zamknij);
            if (odp.pytania || !odp.inne.isEmpty()) wady << QStringLiteral("%1: %2 on a frame's page asked").arg(stan, co);
            if (okno->isVisible()) wady << QStringLiteral("%1: %2 left the frame's page open").arg(stan, co);
            if (tekstPola(pole) != wpisane) wady << QStringLiteral("%1: %2 lost the page's typing of %3").arg(stan, co, pole->objectName());
            okno->show();
            QApplication::processEvents();
        }
        cofnijWpisanie(pole);
        return wady;
    }
    const PoOdmowie po{okno, pole};
    po.sprawdz(wady, stan, QStringLiteral("Escape"), zPytaniem(msg::Answer::No, [&] { QTest::keyClick(pole, Qt::Key_Escape); }));
    if (okno->isVisible() && po.pole)
        po.sprawdz(wady, stan, QStringLiteral("the title bar's close"), zPytaniem(msg::Answer::No, [&] { ZamknijZPaskaTytulu(okno); }));
    po.cofnij();
    return wady;
}

namespace {

// Takes the close the guard let through to the window, leaving the window open.
class ZatrzymanieZamkniecia : public QObject {
public:
    using QObject::QObject;
    bool doszlo = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        doszlo = true;
        e->ignore();
        return true;
    }
};

}  // namespace

QStringList WadyZamknieciaZmian(QWidget* okno, const QString& stan, bool zostaw) {
    QStringList wady;
    QWidget* pole = pierwszePilnowanePole(okno);
    const bool wpisane = pole && wpisz(pole);
    ZatrzymanieZamkniecia zatrzymanie;
    if (zostaw) okno->installEventFilter(&zatrzymanie);
    const Pytania odp = zPytaniem(msg::Answer::Yes, [&] { ZamknijZPaskaTytulu(okno); });
    if (zostaw) okno->removeEventFilter(&zatrzymanie);
    // a frame's further page is hidden asking nothing: its typing stays the frame's
    const bool strona = RamkaStrony(okno) != nullptr;
    if (odp.pytania != (wpisane && !strona ? 1 : 0))
        wady << QStringLiteral("%1: the title bar's close %2 asked %3 times")
                    .arg(stan, wpisane ? QStringLiteral("after typing into ") + pole->objectName() : QStringLiteral("with nothing typed"))
                    .arg(odp.pytania);
    if (zostaw && !strona ? !zatrzymanie.doszlo : okno->isVisible())
        wady << QStringLiteral("%1: the title bar's close answered Tak did not close the window").arg(stan);
    if (zostaw && pole && wpisane) cofnijWpisanie(pole);
    return wady;
}

QStringList WadyEntera(QWidget* okno, const QString& stan, int* przejscia) {
    QStringList wady;
    // the window the clerk works in is the active one
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    QWidget* f = PierwszePoleDoWpisania(okno);
    if (!f) f = okno->focusWidget() ? okno->focusWidget() : nastepnyWKolejnosci(okno, okno);
    // a frame open in the window holds the clerk: its fields alone are gone through (a
    // choice's are buttons, which Enter presses)
    QWidget* ramka = OtwartaRamkaOkna(okno);
    if (ramka && f && !ramka->isAncestorOf(f)) f = nullptr;
    if (!f) return wady;
    f->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    int wcisniete = 0;
    QList<QMetaObject::Connection> polaczenia;
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (!b->isCheckable()) polaczenia << QObject::connect(b, &QAbstractButton::clicked, [&wcisniete] { ++wcisniete; });
    QSet<QWidget*> minione;
    for (int krok = 0; krok < 120 && f && !minione.contains(f) && okno->isVisible() && (!ramka || ramka->isAncestorOf(f)); ++krok) {
        minione.insert(f);
        if (!EnterPrzechodzi(f)) {
            f = nastepnyWKolejnosci(f, okno);
            if (ramka && f && !ramka->isAncestorOf(f)) break;
            if (f) f->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            continue;
        }
        const QString nazwa = f->objectName();
        const QSet<QWidget*> przed = widoczne(okno);
        const QList<QWidget*> oknaPrzed = oknaNaEkranie();
        const int wcisnietePrzed = wcisniete;
        QWidget* tabem = nastepnyWKolejnosci(f, okno);
        QStringList komunikaty;
        int otwarteModalnie = 0;
        {
            msg::Recorder r;
            r.onBox = [&](const msg::Box& b) {
                komunikaty << b.text;
                return std::optional<msg::Answer>();
            };
            // a window Enter would show modally is counted and closed again
            QTimer czujka;
            czujka.setInterval(5);
            QObject::connect(&czujka, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || m == okno || oknaPrzed.contains(m)) return;
                ++otwarteModalnie;
                m->close();
            });
            czujka.start();
            QTest::keyClick(f, Qt::Key_Return);
            QApplication::processEvents();
        }
        if (przejscia) ++*przejscia;
        QWidget* teraz = QApplication::focusWidget();
        if (!okno->isVisible()) {
            wady << QStringLiteral("%1: Enter in %2 closed the window").arg(stan, nazwa);
            break;
        }
        if (wcisniete != wcisnietePrzed) wady << QStringLiteral("%1: Enter in %2 pressed a button").arg(stan, nazwa);
        if (!komunikaty.isEmpty()) wady << QStringLiteral("%1: Enter in %2 showed \"%3\"").arg(stan, nazwa, komunikaty.join(QStringLiteral("\", \"")));
        if (otwarteModalnie || oknaNaEkranie() != oknaPrzed) wady << QStringLiteral("%1: Enter in %2 opened or closed a window").arg(stan, nazwa);
        if (widoczne(okno) != przed) wady << QStringLiteral("%1: Enter in %2 opened or closed a frame").arg(stan, nazwa);
        if (!teraz || teraz == f || (f->focusProxy() == nullptr && f->isAncestorOf(teraz))) {
            wady << QStringLiteral("%1: Enter in %2 left the focus there").arg(stan, nazwa);
            f = nastepnyWKolejnosci(f, okno);
            if (ramka && f && !ramka->isAncestorOf(f)) break;
            if (f) f->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            continue;
        }
        QWidget* dokad = teraz->focusProxy() ? teraz->focusProxy() : teraz;
        // where Tab goes: neither back to a field passed (the focus swinging between fields,
        // a field's leaving sending it back) nor past the fields that follow
        if (dokad != tabem && minione.contains(dokad))
            wady << QStringLiteral("%1: Enter in %2 sent the focus back to %3").arg(stan, nazwa, dokad->objectName());
        else if (dokad != tabem)
            wady << QStringLiteral("%1: Enter in %2 went to %3 where Tab goes to %4")
                        .arg(stan, nazwa, dokad->objectName(), tabem ? tabem->objectName() : QStringLiteral("(none)"));
        f = teraz->window() == okno ? teraz : nullptr;
        if (f && f->focusProxy()) f = f->focusProxy();
    }
    for (const auto& c : std::as_const(polaczenia)) QObject::disconnect(c);
    return wady;
}

namespace {

// A group or a plain frame: what may be an entry frame (a scroll area, a window's own
// scrolling page, is none).
bool ramkaLubGrupa(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || (qobject_cast<const QFrame*>(w) && !qobject_cast<const QAbstractScrollArea*>(w));
}

// The field a control the tab order reaches belongs to within `ramka` (the box of a list or
// of a number box is the list's or the box's).
QWidget* poleZ(QWidget* w, const QWidget* ramka) {
    QWidget* pole = w;
    for (QWidget* p = w->parentWidget(); p && p != ramka; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) pole = p;
    return pole;
}

}  // namespace

QStringList WadyKolejnosciRamki(QWidget* okno, const QString& stan) {
    QWidget* pole = PierwszePoleDoWpisania(okno);
    if (!pole) return {};
    // the innermost group around the box holding its own "Zapisz" and "Anuluj"
    QWidget* ramka = nullptr;
    QList<QAbstractButton*> konczace;
    for (QWidget* p = pole->parentWidget(); p && p != okno && !ramka; p = p->parentWidget()) {
        if (!ramkaLubGrupa(p)) continue;
        konczace.clear();
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(okno) && b->isEnabled() && Konczace.match(b->objectName()).hasMatch()) konczace << b;
        if (!konczace.isEmpty()) ramka = p;
    }
    if (!ramka) return {};
    // the frame's fields as they are read, its "Zapisz" and "Anuluj" last (none for a frame
    // whose order is its own), those Tab stops at
    QList<QWidget*> czytane;
    if (!MaKolejnoscWlasna(ramka))
        for (QWidget* w : PolaWKolejnosciCzytania(ramka))
            if (w->isVisibleTo(okno) && w->isEnabled()) czytane << w;
    qsizetype nastepne = czytane.indexOf(poleZ(pole, ramka));
    const auto nazwa = [](QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    QStringList wady;
    QSet<QWidget*> minione;
    QStringList droga;
    QWidget* w = pole;
    while (w && !minione.contains(w) && !konczace.isEmpty()) {
        minione.insert(w);
        droga << nazwa(w);
        if (!ramka->isAncestorOf(w)) {
            wady << QStringLiteral("%1: Tab through %2 reaches %3 outside %4 before %5")
                        .arg(stan, droga.mid(0, droga.size() - 1).join(QStringLiteral(", ")), droga.last(), ramka->objectName(),
                             konczace.first()->objectName());
            break;
        }
        if (nastepne >= 0 && nastepne < czytane.size()) {
            QWidget* teraz = poleZ(w, ramka);
            if (teraz == czytane[nastepne]) ++nastepne;
            else if (nastepne == 0 || teraz != czytane[nastepne - 1]) {
                wady << QStringLiteral("%1: Tab through %2 reaches %3 where %4 is read next in %5")
                            .arg(stan, droga.mid(0, droga.size() - 1).join(QStringLiteral(", ")), droga.last(),
                                 nazwa(czytane[nastepne]), ramka->objectName());
                nastepne = -1;
            }
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) konczace.removeAll(b);
        w = nastepnyWKolejnosci(w, okno);
    }
    return wady;
}

namespace {

// The frame open in the state: the innermost group or frame around `pole` holding its own
// visible, enabled "Zapisz" or "Anuluj" (Com(Zapisz|Anuluj)…), with those buttons; else the
// window itself when it is one record's editor, its "Zapisz" and "Anuluj" its own (a bill
// editor: its frame holds the bill, the window the buttons).
QWidget* ramkaWokol(QWidget* pole, QWidget* okno, QList<QAbstractButton*>* konczace) {
    const auto konczaceW = [okno](QWidget* p) {
        QList<QAbstractButton*> b;
        for (QAbstractButton* k : p->findChildren<QAbstractButton*>())
            if (k->isVisibleTo(okno) && k->isEnabled() && Konczace.match(k->objectName()).hasMatch()) b << k;
        return b;
    };
    for (QWidget* p = pole->parentWidget(); p && p != okno; p = p->parentWidget()) {
        if (!ramkaLubGrupa(p)) continue;
        const QList<QAbstractButton*> b = konczaceW(p);
        if (b.isEmpty()) continue;
        if (konczace) *konczace = b;
        return p;
    }
    const QList<QAbstractButton*> b = konczaceW(okno);
    const auto ma = [&](const QString& nazwa) {
        return std::any_of(b.cbegin(), b.cend(), [&](QAbstractButton* k) { return k->objectName() == nazwa; });
    };
    if (!ma(QStringLiteral("ComZapisz")) || !ma(QStringLiteral("ComAnuluj"))) return nullptr;
    if (konczace) *konczace = b;
    return okno;
}

// What every field of the window holds (its text, a switch's state).
QHash<QWidget*, QString> wartosciOkna(QWidget* okno) {
    QHash<QWidget*, QString> w;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(k); b && b->isCheckable()) w.insert(k, b->isChecked() ? "1" : "0");
        else if (qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k) || qobject_cast<QPlainTextEdit*>(k)) w.insert(k, tekstPola(k));
    }
    return w;
}

// While it stands, a window shown modally over `okno` after it began (a register a field's
// leaving opens) is closed again at once.
class ZamykanieNowych {
public:
    explicit ZamykanieNowych(QWidget* okno) : przed_(oknaNaEkranie()) {
        czujka_.setInterval(5);
        QObject::connect(&czujka_, &QTimer::timeout, [this, okno] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != okno && !przed_.contains(m)) m->close();
        });
        czujka_.start();
    }

private:
    const QList<QWidget*> przed_;
    QTimer czujka_;
};

QString nazwaKontrolki(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

}  // namespace

QStringList WadyFokusuRamki(QWidget* okno, const QString& stan) {
    QApplication::processEvents();
    // the frame as the state opened it, the focus where the window left it
    QWidget* przed = okno->focusWidget();
    QWidget* pole = PierwszePoleDoWpisania(okno);
    QList<QAbstractButton*> konczace;
    QWidget* ramka = pole ? ramkaWokol(pole, okno, &konczace) : nullptr;
    if (ramka == okno) ramka = nullptr;
    // else the frame (or the window opened from a frame) the walk's click opened, open
    if (QWidget* otwarta = ramkiObchodu().value(okno); otwarta && otwarta->isVisible() && (!ramka || !otwarta->isAncestorOf(ramka)))
        ramka = otwarta;
    if (!ramka) return {};
    QStringList wady;
    if (!przed || (ramka != przed && !ramka->isAncestorOf(przed)))
        wady << QStringLiteral("%1: %2 opens with the focus on %3 outside it")
                    .arg(stan, nazwaKontrolki(ramka), przed ? nazwaKontrolki(przed) : QStringLiteral("(none)"));
    // from its last control Tab, and from its first Shift+Tab, stay in it
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    msg::Recorder r;
    ZamykanieNowych zamykanie(okno);
    const QList<QWidget*> pola = PolaRamkiWKolejnosci(ramka);
    if (pola.isEmpty()) return wady;
    for (const auto& [z, klawisz] : {std::pair<QWidget*, Qt::Key>{pola.last(), Qt::Key_Tab},
                                     std::pair<QWidget*, Qt::Key>{pola.first(), Qt::Key_Backtab}}) {
        z->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : z, klawisz,
                        klawisz == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        if (!okno->isVisible()) break;
        QWidget* f = QApplication::focusWidget();
        if (!f || !ramka->isAncestorOf(f))
            wady << QStringLiteral("%1: %2 from %3 leaves %4 for %5")
                        .arg(stan, klawisz == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"), nazwaKontrolki(z),
                             nazwaKontrolki(ramka), f ? nazwaKontrolki(f) : QStringLiteral("(none)"));
    }
    if (przed && okno->isVisible()) przed->setFocus(Qt::OtherFocusReason);
    return wady;
}

bool FokusWidoczny(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w);
}

QStringList NiewidoczneStopyTab(QWidget* okno, const QString& stan) {
    QStringList wady;
    QSet<QWidget*> minione;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno && !minione.contains(w); w = w->nextInFocusChain()) {
        minione.insert(w);
        if (w->window() != okno || !w->isVisibleTo(okno) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (!FokusWidoczny(w))
            wady << QStringLiteral("%1: Tab stops on %2 (%3), which shows no focus")
                        .arg(stan, nazwaKontrolki(w), QString::fromLatin1(w->metaObject()->className()));
        else if (w->width() < 2 || w->height() < 2)
            wady << QStringLiteral("%1: Tab stops on %2 of no size").arg(stan, nazwaKontrolki(w));
    }
    return wady;
}

namespace {

// Takes every focus event while it stands, first in the guards' order: neither the controls
// nor the program's guards hear of a focus moved away and back for a picture.
class BezZdarzenFokusu : public QObject {
public:
    BezZdarzenFokusu() { FiltrNaAplikacji(MiejsceStrazy::ObrazTestu, this, true); }
    ~BezZdarzenFokusu() override { FiltrNaAplikacji(MiejsceStrazy::ObrazTestu, this, false); }
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::FocusAboutToChange;
    }
};

// The control's picture with the focus and without it (none when it holds no focus).
std::pair<QImage, QImage> obrazyFokusu(QWidget* w) {
    if (!w || !w->isVisible() || w != QApplication::focusWidget()) return {};
    const QImage z = w->grab().toImage();
    QImage bez;
    {
        const BezZdarzenFokusu cisza;
        // a dialog's button that is its default while it holds the focus is none without it
        auto* b = qobject_cast<QPushButton*>(w);
        const bool zFokusu = b && b->autoDefault() && b->isDefault();
        w->clearFocus();
        if (zFokusu) b->setDefault(false);
        bez = w->grab().toImage();
        if (zFokusu) b->setDefault(true);
        w->setFocus(Qt::OtherFocusReason);
    }
    return {z, bez};
}

// One look: the picture with the focus differs from the one without it.
bool fokusNaObrazieRaz(QWidget* w) {
    const auto [z, bez] = obrazyFokusu(w);
    return !z.isNull() && z != bez;
}

// Whether the pictures differ along each of the four sides (within `pas` pixels of it, over
// half its length at least).
bool obrysemRozne(const QImage& a, const QImage& b, int pas) {
    if (a.isNull() || a.size() != b.size()) return false;
    const int W = a.width(), H = a.height();
    const auto rozne = [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); };
    int gora = 0, dol = 0, lewo = 0, prawo = 0;
    for (int x = 0; x < W; ++x) {
        bool g = false, d = false;
        for (int y = 0; y < std::min(pas, H); ++y) {
            g = g || rozne(x, y);
            d = d || rozne(x, H - 1 - y);
        }
        gora += g;
        dol += d;
    }
    for (int y = 0; y < H; ++y) {
        bool l = false, p = false;
        for (int x = 0; x < std::min(pas, W); ++x) {
            l = l || rozne(x, y);
            p = p || rozne(W - 1 - x, y);
        }
        lewo += l;
        prawo += p;
    }
    return gora * 2 >= W && dol * 2 >= W && lewo * 2 >= H && prawo * 2 >= H;
}

}  // namespace

bool FokusNaObrazie(QWidget* w) {
    if (!w || !w->isVisible() || w != QApplication::focusWidget() || w->width() < 2 || w->height() < 2) return false;
    // looked at over a blink of a caret, and as a window system settles the window's activation
    // (a real fault stays)
    const bool wieloliniowe = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    const QImage przed = w->grab().toImage();
    // a caret's blink may come late on a loaded machine: a multi-line box is given more looks
    const int spojrzen = wieloliniowe ? 12 : 5;
    for (int i = 0; i < spojrzen; ++i) {
        // the window (made active for the look) active again, should the system have moved on
        if (QApplication::activeWindow() != w->window()) {
            w->window()->activateWindow();
            QApplication::setActiveWindow(w->window());
            // a window manager on a loaded machine may take its time to give the keys back
            QTest::qWaitForWindowActive(w->window(), 2000);
            QApplication::processEvents();
        }
        if (w != QApplication::focusWidget()) return false;
        if (fokusNaObrazieRaz(w)) return true;
        // a multi-line box draws no frame of its focus, and keeps its caret as the focus is
        // taken away unheard: its caret blinking (its pictures differing) shows it
        if (wieloliniowe && i > 0 && w->grab().toImage() != przed) return true;
        QTest::qWait(QApplication::cursorFlashTime() / 2 + 20);
    }
    return false;
}

bool FokusObrysem(QWidget* w) {
    if (!FokusNaObrazie(w)) return false;
    const auto [z, bez] = obrazyFokusu(w);
    // a list's outline is its page's (its headings stand outside it)
    QRect obrys = w->rect();
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w))
        obrys = QRect(a->viewport()->mapTo(w, QPoint(0, 0)), a->viewport()->size()).adjusted(-3, -3, 3, 3) & w->rect();
    const qreal skala = z.devicePixelRatio();
    const QRect piksele(obrys.topLeft() * skala, obrys.size() * skala);
    return obrysemRozne(z.copy(piksele), bez.copy(piksele), int(5 * skala));
}

QStringList NiewyraznyFokusList(QWidget* okno, const QString& stan) {
    QStringList wady;
    const QPointer<QWidget> byl = okno->focusWidget();
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    for (QAbstractItemView* v : okno->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(v) || v->window() != okno || !v->isVisible() || !v->isEnabled() || !(v->focusPolicy() & Qt::TabFocus) ||
            !v->model() || !v->selectionModel())
            continue;
        // its current row marked, as a row the clerk chose stands (an empty one: none)
        const QModelIndex biezacy = v->currentIndex().isValid() ? v->currentIndex() : v->model()->index(0, 0, v->rootIndex());
        if (biezacy.isValid()) {
            const QSignalBlocker cisza(v->selectionModel());
            v->selectionModel()->setCurrentIndex(biezacy, QItemSelectionModel::ClearAndSelect |
                                                              (v->selectionBehavior() == QAbstractItemView::SelectRows
                                                                   ? QItemSelectionModel::Rows
                                                                   : QItemSelectionModel::NoUpdate));
        }
        v->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!FokusObrysem(v)) wady << QStringLiteral("%1: %2 shows its focus no plainer than its current cell").arg(stan, nazwaKontrolki(v));
    }
    if (byl && okno->isVisible()) byl->setFocus(Qt::OtherFocusReason);
    return wady;
}

QStringList FokusPrzyOtwarciu(QWidget* okno, const QString& nazwa) {
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    // its first focus landed (it waits for the window system's activation a few turns, and
    // may scroll a page to the box), so that what is looked at next stands as the clerk sees it
    (void)QTest::qWaitFor([okno] { return !FokusOdlozonyWToku(okno); }, 2000);
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != okno)
        return {QStringLiteral("%1 opens with the focus on %2, not in the window").arg(nazwa, f ? nazwaKontrolki(f) : QStringLiteral("nothing"))};
    if (!f->isVisible() || !FokusWidoczny(f) || !FokusNaObrazie(f))
        return {QStringLiteral("%1 opens with the focus on %2 (%3), which shows no focus")
                    .arg(nazwa, nazwaKontrolki(f), QString::fromLatin1(f->metaObject()->className()))};
    // never on a button that saves or cancels, one Space from ending what the clerk came to do
    if (PrzyciskKonczacy(f)) return {QStringLiteral("%1 opens with the focus on its button %2").arg(nazwa, nazwaKontrolki(f))};
    // its pages at their tops, but for the one holding the focus
    QStringList wady;
    for (QScrollArea* a : okno->findChildren<QScrollArea*>())
        if (a->isVisible() && a->verticalScrollBar()->value() != a->verticalScrollBar()->minimum() && !a->isAncestorOf(f))
            wady << QStringLiteral("%1 opens with %2 scrolled away from its top").arg(nazwa, nazwaKontrolki(a));
    return wady;
}

namespace {

// The list's first entry a Down may pick: its first enabled entry with a text; -1 for none.
int pierwszyWpisListy(const QComboBox* c) {
    for (int i = 0; i < c->count(); ++i)
        if ((c->model()->flags(c->model()->index(i, c->modelColumn(), c->rootModelIndex())) & Qt::ItemIsEnabled) &&
            !c->itemText(i).isEmpty())
            return i;
    return -1;
}

// A list of the state the clerk may pick from: visible, enabled, reached by Tab, with an
// entry to pick.
bool listaDoWyboru(const QComboBox* c, const QWidget* okno) {
    return c->isVisible() && c->isEnabled() && c->window() == okno && (c->focusPolicy() & Qt::TabFocus) && pierwszyWpisListy(c) >= 0;
}

// Enter in the open list `c`, an entry marked: it must pick it, close and move the focus on,
// as from every field (where the list's Enter is not its own). One line per fault.
QStringList wadyEnteraWLiscie(QComboBox* c, const QString& stan) {
    QAbstractItemView* v = c->view();
    if (!v->isVisible() || !v->selectionModel()->isSelected(v->currentIndex())) return {};
    const QString zaznaczony = v->currentIndex().data().toString();
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == v->window() ? f : v, Qt::Key_Return);
    QApplication::processEvents();
    f = QApplication::focusWidget();
    if (v->isVisible()) return {QStringLiteral("%1: Enter left %2 open").arg(stan, nazwaKontrolki(c))};
    if (EnterPrzechodzi(c) && f && (f == c || c->isAncestorOf(f)))
        return {QStringLiteral("%1: Enter in %2 open picked \"%3\" and kept the focus").arg(stan, nazwaKontrolki(c), zaznaczony)};
    return {};
}

// The list as it stands, showing no choice (no text), given the focus and one Down, closed
// and opened (Alt+Down): its first entry chosen, or marked; given back its value after
// each, quietly (what the window did on the choice, such as filling another list, stays).
// One line per fault.
QStringList wadyListyBezWyboru(QComboBox* c, const QString& stan) {
    QStringList wady;
    const int pierwszy = pierwszyWpisListy(c);
    const int indeks = c->currentIndex();
    const QString tekst = c->currentText();
    const auto oddaj = [&] {
        const QSignalBlocker cisza(c);
        c->setCurrentIndex(indeks);
        if (c->isEditable()) c->setEditText(tekst);
    };
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    // what the Down chose (a hint list writes its choice elsewhere and shows none again)
    QStringList wybrane;
    const QMetaObject::Connection wybor = QObject::connect(c, &QComboBox::textActivated, c, [&](const QString& t) { wybrane << t; });
    QTest::keyClick(f && (f == c || c->isAncestorOf(f)) ? f : c, Qt::Key_Down);
    QApplication::processEvents();
    QObject::disconnect(wybor);
    const QString wziete = !wybrane.isEmpty() ? wybrane.first() : c->currentIndex() >= 0 ? c->itemText(c->currentIndex()) : QString();
    if (wybrane.isEmpty() && c->currentIndex() < 0)
        wady << QStringLiteral("%1: %2 showing no choice takes nothing at the first Down, not its first entry \"%3\"")
                    .arg(stan, nazwaKontrolki(c), c->itemText(pierwszy));
    else if (wziete != c->itemText(pierwszy))
        wady << QStringLiteral("%1: %2 showing no choice takes \"%3\" at the first Down, not its first entry \"%4\"")
                    .arg(stan, nazwaKontrolki(c), wziete, c->itemText(pierwszy));
    oddaj();
    if (!c->isVisible() || !c->isEnabled()) return wady;
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    f = QApplication::focusWidget();
    QTest::keyClick(f && (f == c || c->isAncestorOf(f)) ? f : c, Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    QAbstractItemView* v = c->view();
    if (!v || !v->isVisible()) return wady << QStringLiteral("%1: Alt+Down opened no list in %2").arg(stan, nazwaKontrolki(c));
    // a blank entry marked is the list's own empty choice, which it shows
    if (v->selectionModel()->isSelected(v->currentIndex()) && v->currentIndex().row() != pierwszy &&
        !v->currentIndex().data().toString().isEmpty()) {
        wady << QStringLiteral("%1: %2 showing no choice opens with \"%3\" marked").arg(stan, nazwaKontrolki(c), v->currentIndex().data().toString());
    } else if (v->currentIndex().row() != pierwszy || !v->selectionModel()->isSelected(v->currentIndex())) {
        f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == v->window() ? f : v, Qt::Key_Down);
        QApplication::processEvents();
        const QModelIndex i = v->currentIndex();
        if (!i.isValid() || i.row() != pierwszy || !v->selectionModel()->isSelected(i))
            wady << QStringLiteral("%1: %2 showing no choice, opened, marks %3 at the first Down, not its first entry \"%4\"")
                        .arg(stan, nazwaKontrolki(c), i.isValid() ? QStringLiteral("\"%1\"").arg(i.data().toString()) : QStringLiteral("nothing"),
                             c->itemText(pierwszy));
    }
    wady << wadyEnteraWLiscie(c, stan);
    c->hidePopup();
    QApplication::processEvents();
    oddaj();
    return wady;
}

}  // namespace

QStringList WadyPropozycjiWPolu(QWidget* okno, const QString& stan) {
    msg::Recorder cicho;
    ZamykanieNowych zamykanie(okno);
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != okno) return {};
    auto* e = qobject_cast<QLineEdit*>(f);
    if (auto* c = qobject_cast<QComboBox*>(f)) e = c->isEditable() ? c->lineEdit() : nullptr;
    if (!e || !e->isVisible() || !e->isEnabled() || e->isReadOnly() || !e->inputMask().isEmpty() || e->text().isEmpty() ||
        e->isModified())
        return {};
    for (const QWidget* p = e->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return {};
    const QString wartosc = e->text();
    const QString klawisz = wartosc.left(1);
    QTest::keyClicks(f, klawisz);
    QApplication::processEvents();
    const QString po = e->text();
    QStringList wady;
    // typed over, or typed on after a prefix the window left the cursor after
    if (po != klawisz && po != wartosc + klawisz)
        wady << QStringLiteral("%1: \"%2\" typed into %3 holding the proposed \"%4\" gave \"%5\"")
                    .arg(stan, klawisz, nazwaKontrolki(f), wartosc, po);
    if (okno->isVisible() && e->text() != wartosc) {
        const QSignalBlocker cisza(e);
        e->setText(wartosc);
        e->setModified(false);
        e->setCursorPosition(0);
    }
    return wady;
}

QStringList WadyPierwszegoWpisu(QWidget* okno, const QString& stan) {
    QStringList wady;
    msg::Recorder cicho;
    ZamykanieNowych zamykanie(okno);
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QWidget* przed = okno->focusWidget();
    // the lists as the state shows them: those showing no choice
    for (QComboBox* c : okno->findChildren<QComboBox*>())
        if (listaDoWyboru(c, okno) && c->currentText().isEmpty()) wady << wadyListyBezWyboru(c, stan);
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->window() != okno || c->count() == 0 || !(c->focusPolicy() & Qt::TabFocus)) continue;
        int pierwszy = -1;
        for (int i = 0; i < c->count() && pierwszy < 0; ++i)
            if (c->model()->flags(c->model()->index(i, c->modelColumn(), c->rootModelIndex())) & Qt::ItemIsEnabled) pierwszy = i;
        if (pierwszy < 0) continue;
        const int indeks = c->currentIndex();
        const QString tekst = c->currentText();
        {
            const QSignalBlocker cisza(c);
            c->setCurrentIndex(-1);
            if (c->isEditable()) c->setEditText(QString());
        }
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        QAbstractItemView* v = c->view();
        if (!v || !v->isVisible()) {
            wady << QStringLiteral("%1: Alt+Down opened no list in %2").arg(stan, nazwaKontrolki(c));
        } else if (c->currentIndex() >= 0 || v->selectionModel()->isSelected(v->currentIndex())) {
            // opened with an entry marked (a typed list's empty text is its empty entry):
            // its first, where nothing is chosen
            const QModelIndex i = v->currentIndex();
            if (c->currentIndex() < 0 && i.row() != pierwszy)
                wady << QStringLiteral("%1: %2 opened with nothing chosen marks \"%3\", not its first entry").arg(stan, nazwaKontrolki(c), i.data().toString());
            c->hidePopup();
            QApplication::processEvents();
        } else {
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && f->window() == v->window() ? f : v, Qt::Key_Down);
            QApplication::processEvents();
            const QModelIndex i = v->currentIndex();
            if (!i.isValid() || i.row() != pierwszy || !v->selectionModel()->isSelected(i))
                wady << QStringLiteral("%1: %2 opened with nothing chosen marks %3 at the first Down, not its first entry \"%4\"")
                            .arg(stan, nazwaKontrolki(c), i.isValid() ? QStringLiteral("\"%1\"").arg(i.data().toString()) : QStringLiteral("nothing"),
                                 c->itemText(pierwszy));
            wady << wadyEnteraWLiscie(c, stan);
            c->hidePopup();
            QApplication::processEvents();
        }
        const QSignalBlocker cisza(c);
        c->setCurrentIndex(indeks);
        if (c->isEditable()) c->setEditText(tekst);
    }
    if (przed && okno->isVisible()) przed->setFocus(Qt::OtherFocusReason);
    return wady;
}

namespace {

// A box of the state a clerk types into and clicks: visible, enabled, editable, of its window,
// not a masked box nor a spinner's or a grid cell's text.
bool poleDoKlikniecia(const QLineEdit* e, const QWidget* okno) {
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->window() != okno || !e->inputMask().isEmpty()) return false;
    for (const QWidget* p = e->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return false;
    return true;
}

// The word a clerk types into a typed list, one of its entries left unfinished: the first
// word of an entry of several, else an entry short of its last letter; a word that is no
// entry itself. Empty: none.
QString poczatekWpisu(const QComboBox* c) {
    QString krotszy;
    for (int i = 0; i < c->count(); ++i) {
        const QString wpis = c->itemText(i).trimmed();
        const QString slowo = wpis.section(u' ', 0, 0);
        if (!slowo.isEmpty() && slowo.size() < wpis.size() && c->findText(slowo, Qt::MatchFixedString) < 0) return slowo;
        if (krotszy.isEmpty() && wpis.size() >= 3 && c->findText(wpis.chopped(1), Qt::MatchFixedString) < 0) krotszy = wpis.chopped(1);
    }
    return krotszy;
}

// One of the list's entries written in another case (its first letter's turned), a text that
// is no entry as it stands; empty: none.
QString wpisWInnejWielkosci(const QComboBox* c) {
    for (int i = 0; i < c->count(); ++i) {
        QString wpis = c->itemText(i);
        for (QChar& z : wpis)
            if (z.isLetter() && z.toUpper() != z.toLower()) {
                z = z.isUpper() ? z.toLower() : z.toUpper();
                break;
            }
        if (wpis != c->itemText(i) && c->findText(wpis, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return wpis;
    }
    return {};
}

// The field holding the focus (a list's, not its text's).
QWidget* poleFokusu() {
    QWidget* f = QApplication::focusWidget();
    return f && (qobject_cast<QComboBox*>(f->parentWidget()) || qobject_cast<QAbstractSpinBox*>(f->parentWidget())) ? f->parentWidget() : f;
}

// The list `c` given the focus by Tab and left by Tab as it stands: the field Tab takes the
// focus to, and the one after it (the next box but one); each given back its value.
std::pair<QPointer<QWidget>, QPointer<QWidget>> dalejTabem(QComboBox* c) {
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    KlawiszZKlawiatury(Qt::Key_Tab);
    QPointer<QWidget> dalej = poleFokusu();
    KlawiszZKlawiatury(Qt::Key_Tab);
    QPointer<QWidget> zaNim = poleFokusu();
    return {dalej, zaNim};
}

// The list `c` given the focus by Tab, `tekst` typed over its text, then left by `wyjdz`
// (false: it could not be left so, nothing tried), towards `cel` where given: the faults of a
// text other than the typed one, an entry the typing added, a choice the list made (Qt's
// `activated` or a change of its entry) or the focus elsewhere than at `cel`. The list given
// back its value.
QStringList wadyWyjsciaZListy(QComboBox* c, const QString& tekst, QWidget* cel, const QString& stan, const QString& jak,
                              const std::function<bool()>& wyjdz) {
    const int indeks = c->currentIndex();
    const QString byl = c->currentText();
    const int wpisy = c->count();
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!c->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != c) return {};
    c->lineEdit()->selectAll();
    PiszZKlawiatury(tekst);
    int wybory = 0;
    const QMetaObject::Connection a = QObject::connect(c, &QComboBox::activated, c, [&] { ++wybory; });
    const QMetaObject::Connection b = QObject::connect(c, &QComboBox::currentIndexChanged, c, [&] { ++wybory; });
    const bool wyszla = wyjdz();
    QObject::disconnect(a);
    QObject::disconnect(b);
    QStringList wady;
    const QString opis = QStringLiteral("%1: \"%2\" typed into %3 and %4").arg(stan, tekst, nazwaKontrolki(c), jak);
    // (a control the typing enabled on the way, a search's button, is where Tab goes now)
    bool poDrodze = false;
    for (QWidget* w = c->nextInFocusChain(); cel && w && w != cel && w != c && !poDrodze; w = w->nextInFocusChain())
        poDrodze = jak == QLatin1String("Tab") && w == poleFokusu();
    if (wyszla) {
        if (c->currentText() != tekst) wady << QStringLiteral("%1 gave \"%2\"").arg(opis, c->currentText());
        // what is typed is the list's value, never a new entry of it
        if (c->count() != wpisy) wady << QStringLiteral("%1 made the list %2 entries long, not %3").arg(opis).arg(c->count()).arg(wpisy);
        if (wybory) wady << QStringLiteral("%1 made a choice of the list (%2 signals)").arg(opis).arg(wybory);
        if (cel && poleFokusu() != cel && !poDrodze)
            wady << QStringLiteral("%1 put the focus on %2, not %3")
                        .arg(opis, poleFokusu() ? nazwaKontrolki(poleFokusu()) : QStringLiteral("nothing"), nazwaKontrolki(cel));
    }
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    const QSignalBlocker cisza(c);
    c->setCurrentIndex(indeks);
    c->setEditText(byl);
    c->lineEdit()->setModified(false);
    return wady;
}

// A box of the window a click gives the focus to where it shows (not under the list's offer
// nor another control): `w` itself, or a box inside it (a list's text); none.
QLineEdit* doKlikniecia(QWidget* w, QWidget* okno, const QComboBox* lista) {
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->isEditable() ? c->lineEdit() : nullptr;
    if (!e || e == lista->lineEdit() || !poleDoKlikniecia(e, okno) || !(w->focusPolicy() & Qt::ClickFocus)) return nullptr;
    const QPoint srodek = e->mapTo(okno, e->rect().center());
    QWidget* naWierzchu = okno->childAt(srodek);
    const QWidget* oferta = QApplication::activePopupWidget();
    if ((naWierzchu != e && !e->isAncestorOf(naWierzchu)) || (oferta && oferta->frameGeometry().contains(okno->mapToGlobal(srodek))))
        return nullptr;
    return e;
}

// The controls of the state tried one by one by `proba` (one line of `wady` per fault): what
// they open or ask closed or answered at once, the window active, its focus given back after.
QStringList wKontrolkachOkna(QWidget* okno, const std::function<void(QStringList&)>& proba) {
    QStringList wady;
    msg::Recorder cicho;
    ZamykanieNowych zamykanie(okno);
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    QWidget* przed = okno->focusWidget();
    proba(wady);
    if (przed && okno->isVisible()) przed->setFocus(Qt::OtherFocusReason);
    return wady;
}

}  // namespace

namespace {

// The boxes typed into so far (PolaPrzesuwanePrzyPisaniu), by their window's name and their own.
std::set<QString>& wpisywane() {
    static std::set<QString> s;
    return s;
}
QString nazwaPolaOkna(const QWidget* pole) {
    QString n = pole->objectName();
    for (const QWidget* p = pole->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) n.prepend(p->objectName() + QLatin1Char('/'));
    return n;
}

// Records every move of the watched controls and every change of their size (a caption's
// size aside: a caption laid out at the end of its row may widen with its text): the first
// of each, with where it stood before.
class Przesuniecia : public QObject {
public:
    explicit Przesuniecia(const QList<QWidget*>& kontrolki) {
        for (QWidget* k : kontrolki) {
            k->installEventFilter(this);
            obserwowane_ << k;
        }
    }
    ~Przesuniecia() override {
        for (const QPointer<QWidget>& k : std::as_const(obserwowane_))
            if (k) k->removeEventFilter(this);
    }
    Przesuniecia(const Przesuniecia&) = delete;
    Przesuniecia& operator=(const Przesuniecia&) = delete;
    QHash<QWidget*, QRect> przed, po;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* k = static_cast<QWidget*>(o);
        QRect byl;
        if (e->type() == QEvent::Move) byl = QRect(static_cast<QMoveEvent*>(e)->oldPos(), k->size());
        else if (e->type() == QEvent::Resize && !qobject_cast<QLabel*>(k)) byl = QRect(k->pos(), static_cast<QResizeEvent*>(e)->oldSize());
        if (byl.isValid() && byl != k->geometry() && k->isVisible() && !przed.contains(k)) {
            przed.insert(k, byl);
            po.insert(k, k->geometry());
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> obserwowane_;
};

}  // namespace

QStringList PolaPrzesuwanePrzyPisaniu(QWidget* okno) {
    // (sixty characters a key at a time, as a clerk types a long value: digits first, which a
    // number's box takes and a name's too, then a name and an address, which a number's box
    // refuses and a name's takes up to its column's length, refusing the rest)
    const QString dlugi =
        QStringLiteral("12345 Przybyszewska-Kowal Małgorzata, Konstantynów Łódzki, ul. Piłsudskiego 125").left(60);
    QList<QWidget*> pola;
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        if (k->window() != okno || !k->isVisibleTo(okno) || !k->isEnabled() || qobject_cast<QComboBox*>(k->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
            continue;
        auto* e = qobject_cast<QLineEdit*>(k);
        auto* l = qobject_cast<QComboBox*>(k);
        auto* p = qobject_cast<QPlainTextEdit*>(k);
        auto* t = qobject_cast<QTextEdit*>(k);
        if ((e && !e->isReadOnly()) || (l && l->isEditable() && l->lineEdit() && !l->lineEdit()->isReadOnly()) ||
            (p && !p->isReadOnly()) || (t && !t->isReadOnly()))
            pola << k;
    }
    // (the controls a clerk reads and works, and the captions; not the parts of a box)
    const auto inne = [okno] {
        QList<QWidget*> l;
        for (QWidget* k : okno->findChildren<QWidget*>()) {
            if (k->window() != okno || !k->isVisibleTo(okno) || k->objectName().startsWith(QLatin1String("qt_"))) continue;
            bool czesc = false;
            for (const QWidget* r = k->parentWidget(); r && r != okno && !czesc; r = r->parentWidget())
                czesc = qobject_cast<const QComboBox*>(r) || qobject_cast<const QAbstractSpinBox*>(r) || qobject_cast<const QAbstractScrollArea*>(r);
            if (czesc) continue;
            if (qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k) || qobject_cast<QAbstractSpinBox*>(k) ||
                qobject_cast<QAbstractScrollArea*>(k) || qobject_cast<QAbstractButton*>(k) || qobject_cast<QGroupBox*>(k) ||
                (qobject_cast<QLabel*>(k) && !static_cast<QLabel*>(k)->text().trimmed().isEmpty()))
                l << k;
        }
        return l;
    };
    // (where a control stands on its page: a page scrolled to show a box, as a refusal of what
    // was typed does, moves nothing on it)
    const auto miejsce = [okno](const QWidget* k) {
        const QWidget* strona = okno;
        for (const QWidget* p = k->parentWidget(); p && p != okno; p = p->parentWidget())
            if (auto* obszar = qobject_cast<const QScrollArea*>(p); obszar && obszar->widget() && obszar->widget()->isAncestorOf(k)) {
                strona = obszar->widget();
                break;
            }
        return QRect(k->mapTo(strona, QPoint(0, 0)), k->size());
    };
    const auto tekst = [](QWidget* k) {
        if (auto* l = qobject_cast<QComboBox*>(k)) return l->currentText();
        if (auto* p = qobject_cast<QPlainTextEdit*>(k)) return p->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(k)) return t->toPlainText();
        return static_cast<QLineEdit*>(k)->text();
    };
    return wKontrolkachOkna(okno, [&](QStringList& w) {
        for (const QPointer<QWidget> pole : pola) {
            // (a box of a window typed into once in the test program's run: what moves as she
            // types moves on every desktop and in every state the box shows in)
            if (!pole || !wpisywane().insert(nazwaPolaOkna(pole)).second) continue;
            if (!okno->isVisible()) break;
            if (!pole || !pole->isVisible() || !pole->isEnabled()) continue;
            QLineEdit* e = qobject_cast<QLineEdit*>(pole);
            if (auto* l = qobject_cast<QComboBox*>(pole)) e = l->lineEdit();
            QList<QWidget*> obok;
            for (QWidget* k : inne())
                if (k != pole && !pole->isAncestorOf(k)) obok << k;
            QHash<QWidget*, QRect> byly;
            for (QWidget* k : std::as_const(obok)) byly.insert(k, miejsce(k));
            const QString bylo = tekst(pole);
            const bool zmieniony = e && e->isModified();
            // (the box entered as the clerk enters it, its text selected to be typed over)
            if (!DajFokus(pole, Qt::TabFocusReason)) continue;
            if (e) e->selectAll();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(pole)) p->selectAll();
            else static_cast<QTextEdit*>(pole.data())->selectAll();
            QStringList tu;
            {
                const Przesuniecia ruchy(obok);
                QWidget* cel = QApplication::focusWidget();
                for (const QChar c : dlugi) {
                    if (!cel || !pole || !okno->isVisible()) break;
                    if (c.unicode() < 0x80) QTest::keyClick(cel, char(c.unicode()));
                    else QTest::sendKeyEvent(QTest::Click, cel, Qt::Key_unknown, QString(c), Qt::NoModifier);
                    // (the layouts each key asked for laid out now: what moves as she types
                    // moves for a moment too)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                }
                QApplication::processEvents();
                for (auto i = ruchy.przed.cbegin(); i != ruchy.przed.cend() && tu.size() < 3; ++i)
                    tu << QStringLiteral("%1 moved from %2 to %3").arg(opis(i.key()), OpisMiejsca(i.value()), OpisMiejsca(ruchy.po.value(i.key())));
            }
            for (QWidget* k : std::as_const(obok)) {
                if (tu.size() >= 3 || !k->isVisibleTo(okno) || !byly.contains(k)) continue;
                if (const QRect r = miejsce(k); r != byly.value(k) && !(qobject_cast<QLabel*>(k) && r.topLeft() == byly.value(k).topLeft()))
                    tu << QStringLiteral("%1 moved from %2 to %3").arg(opis(k), OpisMiejsca(byly.value(k)), OpisMiejsca(r));
            }
            if (!pole) continue;
            // (the box given back what it held, its mark taken off, as quietly as the window
            // allows; an open completion list closed)
            if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
            if (auto* l = qobject_cast<QComboBox*>(pole)) l->setEditText(bylo);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(pole)) p->setPlainText(bylo);
            else if (auto* t = qobject_cast<QTextEdit*>(pole)) t->setPlainText(bylo);
            else e->setText(bylo);
            if (e) e->setModified(zmieniony);
            ZdejmijOznaczenie(pole);
            QApplication::processEvents();
            if (!tu.isEmpty())
                w << QStringLiteral("%1 typed %2 characters a key at a time: %3").arg(opis(pole)).arg(dlugi.size()).arg(tu.join(QStringLiteral("; ")));
        }
    });
}

QStringList WadyWpisanychList(QWidget* okno, const QString& stan, int* listy) {
    return wKontrolkachOkna(okno, [&](QStringList& wady) {
        for (QComboBox* c : okno->findChildren<QComboBox*>()) {
            if (!okno->isVisible()) break;
            if (!c->isEditable() || !c->lineEdit() || c->lineEdit()->isReadOnly() || !c->isVisible() || !c->isEnabled() ||
                c->window() != okno || !(c->focusPolicy() & Qt::TabFocus))
                continue;
            const QString slowo = poczatekWpisu(c);
            const QString inny = wpisWInnejWielkosci(c);
            if (slowo.isEmpty() && inny.isEmpty()) continue;
            if (listy) ++*listy;
            if (!slowo.isEmpty()) {
                wady << wadyWyjsciaZListy(c, slowo, nullptr, stan, QStringLiteral("Tab"), [] { return KlawiszZKlawiatury(Qt::Key_Tab); });
                // a click on another box of the window, one the list's offer does not cover
                if (!c->isVisible() || !c->isEnabled()) continue;
                wady << wadyWyjsciaZListy(c, slowo, nullptr, stan, QStringLiteral("a click on another box"), [&] {
                    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
                        if (c->isAncestorOf(e) || !doKlikniecia(e, okno, c)) continue;
                        KlikZMyszy(e, e->rect().center());
                        return true;
                    }
                    return false;
                });
            }
            // an entry typed in another case, left by Tab and by a click on the next box but one:
            // the text as typed, no choice, the focus where the clerk sent it
            if (inny.isEmpty() || !c->isVisible() || !c->isEnabled() || !okno->isVisible()) continue;
            const auto [dalej, zaNim] = dalejTabem(c);
            if (!c->isVisible() || !c->isEnabled()) continue;
            wady << wadyWyjsciaZListy(c, inny, dalej, stan, QStringLiteral("Tab"), [] { return KlawiszZKlawiatury(Qt::Key_Tab); });
            if (!zaNim || zaNim == c || !c->isVisible() || !c->isEnabled()) continue;
            wady << wadyWyjsciaZListy(c, inny, zaNim, stan, QStringLiteral("a click on the next box but one"), [&, zaNim = zaNim] {
                QLineEdit* e = zaNim ? doKlikniecia(zaNim, okno, c) : nullptr;
                if (e) KlikZMyszy(e, e->rect().center());
                return e != nullptr;
            });
        }
    });
}

QStringList WadyKlikniecWPola(QWidget* okno, const QString& stan, int* pola) {
    return wKontrolkachOkna(okno, [&](QStringList& wady) {
        for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
            if (!okno->isVisible()) break;
            // (a box of hidden characters, a password's, shows no text to point into)
            if (!poleDoKlikniecia(e, okno) || e->text().size() < 2 || e->echoMode() != QLineEdit::Normal) continue;
            auto* lista = qobject_cast<QComboBox*>(e->parentWidget());
            QWidget* pole = lista ? static_cast<QWidget*>(lista) : e;
            if (!(pole->focusPolicy() & Qt::ClickFocus)) continue;
            // the focus elsewhere, so that the click gives it to the box
            if (QWidget* f = QApplication::focusWidget(); f && (f == pole || pole->isAncestorOf(f))) f->clearFocus();
            QApplication::processEvents();
            if (!e->isVisible() || !e->isEnabled() || e->hasFocus()) continue;
            const QString wartosc = e->text();
            const bool zmienione = e->isModified();
            // scrolled to as the clerk scrolls to it
            for (QWidget* p = e->parentWidget(); p && p != okno; p = p->parentWidget())
                if (auto* przewijanie = qobject_cast<QScrollArea*>(p)) przewijanie->ensureWidgetVisible(e, 4, 4);
            // the point between the middle characters, as the box shows its text now
            const int srodek = int(wartosc.size() / 2);
            int od = -1, doX = -1;
            for (int x = 0; x < e->width(); ++x)
                if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == srodek) {
                    if (od < 0) od = x;
                    doX = x;
                }
            const QPoint tam((od + doX) / 2, e->height() / 2);
            // a box lying under another control (a frame over it) is not the clerk's to click
            QWidget* naWierzchu = okno->childAt(e->mapTo(okno, tam));
            if (od < 0 || !naWierzchu || (naWierzchu != e && !e->isAncestorOf(naWierzchu))) continue;
            if (pola) ++*pola;
            KlikZMyszy(e, tam);
            if (!e->hasFocus()) {
                wady << QStringLiteral("%1: a click in %2 gave it no focus").arg(stan, nazwaKontrolki(pole));
            } else if (e->hasSelectedText() || e->cursorPosition() != srodek) {
                wady << QStringLiteral("%1: a click in the middle of \"%2\" in %3 %4").arg(stan, wartosc, nazwaKontrolki(pole),
                                           e->hasSelectedText() ? QStringLiteral("selected \"%1\"").arg(e->selectedText())
                                                                : QStringLiteral("put the cursor at %1, not %2").arg(e->cursorPosition()).arg(srodek));
            } else if (const QString znak = wartosc.mid(srodek, 1);
                       wartosc.size() < e->maxLength() && OdmowaDlugosci(e, int(wartosc.size()) + 1).isEmpty() &&
                       OdmowaMiejsc(e, wartosc, wartosc.left(srodek) + znak + wartosc.mid(srodek)).isEmpty()) {
                // the character under the click typed once more (where the box takes it: not a
                // place past a number's places): it goes in where the cursor stands
                PiszZKlawiatury(znak);
                const QString oczekiwane = wartosc.left(srodek) + znak + wartosc.mid(srodek);
                if (e->text() != oczekiwane)
                    wady << QStringLiteral("%1: \"%2\" typed after a click in the middle of \"%3\" in %4 gave \"%5\", not \"%6\"")
                                .arg(stan, znak, wartosc, nazwaKontrolki(pole), e->text(), oczekiwane);
            }
            if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
            if (okno->isVisible() && e->text() != wartosc) {
                const QSignalBlocker cisza(lista ? static_cast<QObject*>(lista) : e);
                const QSignalBlocker cicho2(e);
                e->setText(wartosc);
                e->setModified(zmienione);
            }
        }
    });
}

QStringList WadyZaznaczeniaListy(QWidget* okno, const QString& stan, int* listy) {
    return wKontrolkachOkna(okno, [&](QStringList& wady) {
        for (QComboBox* c : okno->findChildren<QComboBox*>()) {
            if (!okno->isVisible()) break;
            if (!c->isVisible() || !c->isEnabled() || c->window() != okno || !(c->focusPolicy() & Qt::TabFocus)) continue;
            const QString pokazany = c->currentText();
            if (pokazany.isEmpty() || c->findText(pokazany, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) continue;
            const int indeks = c->currentIndex();
            c->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            KlawiszZKlawiatury(Qt::Key_Down, Qt::AltModifier);
            QAbstractItemView* v = c->view();
            if (!v || !v->isVisible()) {
                wady << QStringLiteral("%1: Alt+Down opened no list in %2").arg(stan, nazwaKontrolki(c));
                continue;
            }
            if (listy) ++*listy;
            const QModelIndex i = v->currentIndex();
            if (!i.isValid() || !v->selectionModel()->isSelected(i))
                wady << QStringLiteral("%1: %2 showing \"%3\" opens with nothing marked").arg(stan, nazwaKontrolki(c), pokazany);
            else if (i.data().toString() != pokazany)
                wady << QStringLiteral("%1: %2 showing \"%3\" opens with \"%4\" marked").arg(stan, nazwaKontrolki(c), pokazany, i.data().toString());
            KlawiszZKlawiatury(Qt::Key_Escape);
            if (v->isVisible()) c->hidePopup();
            QApplication::processEvents();
            if (c->currentText() != pokazany || c->currentIndex() != indeks) {
                const QSignalBlocker cisza(c);
                c->setCurrentIndex(indeks);
                if (c->isEditable()) c->setEditText(pokazany);
            }
        }
    });
}

QStringList WadyRzedowPrzyciskow(QWidget* okno, const QString& stan, int* rzedy) {
    // the controls the clerk can Tab to: an open frame's own while it stands (it keeps the
    // keys), else the window's outside its entry frames; each panel's rows, and in a row each
    // run of buttons side by side with no box between them
    QWidget* otwarta = OtwartaRamkaOkna(okno);
    QHash<QWidget*, QList<QWidget*>> wPanelach;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            MaKolejnoscWlasna(w) || qobject_cast<QScrollArea*>(w))
            continue;
        bool pomin = false;
        QWidget* wRamce = nullptr;
        for (QWidget* p = w->parentWidget(); p && p != okno && !pomin; p = p->parentWidget()) {
            pomin = qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p);
            if (!wRamce && RamkaWpisu(p)) wRamce = p;
        }
        if (pomin || (otwarta ? !otwarta->isAncestorOf(w) : wRamce != nullptr)) continue;
        wPanelach[w->parentWidget()] << w;
    }
    const auto miejsce = [okno](const QWidget* w) { return QRect(w->mapTo(okno, QPoint(0, 0)), w->size()); };
    const auto przycisk = [](const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); };
    QList<QList<QWidget*>> biegi;
    for (QList<QWidget*> panel : std::as_const(wPanelach)) {
        std::stable_sort(panel.begin(), panel.end(), [&](QWidget* a, QWidget* b) { return miejsce(a).center().y() < miejsce(b).center().y(); });
        for (qsizetype i = 0; i < panel.size();) {
            qsizetype j = i + 1;
            while (j < panel.size() && JedenRzad(miejsce(panel[j]), miejsce(panel[i]))) ++j;
            QList<QWidget*> rzad = panel.mid(i, j - i);
            i = j;
            std::stable_sort(rzad.begin(), rzad.end(), [&](QWidget* a, QWidget* b) { return miejsce(a).x() < miejsce(b).x(); });
            rzad << nullptr;  // (the row's end ends its last run)
            QList<QWidget*> bieg;
            for (QWidget* w : std::as_const(rzad)) {
                if (w && przycisk(w)) {
                    bieg << w;
                    continue;
                }
                if (bieg.size() >= 2) biegi << bieg;
                bieg.clear();
            }
        }
    }
    QStringList wady;
    msg::Recorder r;
    ZamykanieNowych zamykanie(okno);
    for (const QList<QWidget*>& rzad : std::as_const(biegi)) {
        if (!okno->isVisible()) break;
        if (rzedy) ++*rzedy;
        okno->activateWindow();
        QApplication::setActiveWindow(okno);
        rzad.first()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (qsizetype k = 1; k < rzad.size(); ++k) {
            QWidget* z = QApplication::focusWidget();
            if (!z || z != rzad[k - 1]) break;
            QTest::keyClick(z, Qt::Key_Tab);
            QApplication::processEvents();
            if (QApplication::focusWidget() == rzad[k]) continue;
            QStringList n;
            for (const QWidget* w : rzad) n << nazwaKontrolki(w);
            QWidget* f = QApplication::focusWidget();
            wady << QStringLiteral("%1: Tab from %2 in the row of buttons %3 goes to %4, not to %5 right of it")
                        .arg(stan, nazwaKontrolki(z), n.join(QStringLiteral(", ")), f ? nazwaKontrolki(f) : QStringLiteral("nothing"),
                             nazwaKontrolki(rzad[k]));
            break;
        }
    }
    return wady;
}

QStringList WadyKlawiszyTab(QWidget* okno, const QString& stan) {
    QWidget* pole = PierwszePoleDoWpisania(okno);
    QList<QAbstractButton*> konczace;
    QWidget* ramka = pole ? ramkaWokol(pole, okno, &konczace) : nullptr;
    if (!ramka) return {};
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QStringList wady;
    const QHash<QWidget*, QString> przed = wartosciOkna(okno);
    // what the keys open or ask (a register a field's leaving opens) closed or answered at once
    msg::Recorder r;
    ZamykanieNowych zamykanie(okno);
    const auto fokus = [&]() -> QWidget* {
        QWidget* f = QApplication::focusWidget();
        return f ? poleZ(f, ramka) : nullptr;
    };
    // from the frame's first field as it is read
    if (!MaKolejnoscWlasna(ramka))
        for (QWidget* w : PolaWKolejnosciCzytania(ramka))
            if (w->isVisibleTo(okno) && w->isEnabled() && !qobject_cast<QAbstractButton*>(w)) {
                pole = w;
                break;
            }
    pole->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // forward: each press moves on, through the frame's fields once, to its buttons
    QList<QWidget*> droga{fokus()};
    QSet<QWidget*> wyslane;  // where the window sent the focus itself
    const QSet<QAbstractButton*> wszystkie(konczace.cbegin(), konczace.cend());
    QSet<QAbstractButton*> brakuje = wszystkie;
    const auto gdzie = [&] {
        QStringList n;
        for (QWidget* w : std::as_const(droga)) n << (w ? nazwaKontrolki(w) : QStringLiteral("(none)"));
        return n.join(QStringLiteral(", "));
    };
    for (int i = 0; i < 200 && !brakuje.isEmpty() && okno->isVisible(); ++i) {
        QWidget* z = droga.last();
        QWidget* dalej = nastepnyWKolejnosci(QApplication::focusWidget() ? QApplication::focusWidget() : z, okno);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* f = fokus();
        // A field whose leaving sends the focus elsewhere on purpose (a choice sending it to
        // "Anuluj"): the clerk goes on from the field the order gives.
        if (f && dalej && f != z && poleZ(dalej, ramka) != f && qobject_cast<QAbstractButton*>(f) && ramka->isAncestorOf(dalej) &&
            !wyslane.contains(f)) {
            wyslane.insert(f);
            dalej->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            f = fokus();
        }
        if (!f || f == z) {
            wady << QStringLiteral("%1: Tab through %2 stays in %3").arg(stan, gdzie(), z ? nazwaKontrolki(z) : QStringLiteral("(none)"));
            break;
        }
        droga << f;
        if (!ramka->isAncestorOf(f)) {
            wady << QStringLiteral("%1: Tab through %2 leaves %3 before its buttons").arg(stan, gdzie(), ramka->objectName());
            break;
        }
        if (droga.count(f) > 1) {
            wady << QStringLiteral("%1: Tab through %2 comes back before reaching its buttons").arg(stan, gdzie());
            break;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(f)) brakuje.remove(b);
    }
    // back: Shift+Tab walks the same way back to the first field (passing a field of the
    // frame that the walk forward made reachable, a list its neighbour's choice enabled)
    if (wady.isEmpty() && okno->isVisible()) {
        QWidget* z = droga.last();
        for (qsizetype i = droga.size() - 2, krok = 0; i >= 0 && krok < 2 * droga.size(); ++krok) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            QWidget* f = fokus();
            if (f == droga[i]) {
                z = droga[i--];
                continue;
            }
            if (f && f != z && !droga.contains(f) && ramka->isAncestorOf(f)) {
                z = f;
                continue;
            }
            wady << QStringLiteral("%1: Shift+Tab from %2 reaches %3 where Tab came from %4")
                        .arg(stan, nazwaKontrolki(z), f ? nazwaKontrolki(f) : QStringLiteral("(none)"), nazwaKontrolki(droga[i]));
            break;
        }
    }
    if (!okno->isVisible()) return wady << QStringLiteral("%1: Tab closed the window").arg(stan);
    for (auto it = przed.cbegin(); it != przed.cend(); ++it)
        if (it.key()->isVisibleTo(okno) && tekstPola(it.key()) != it.value() && !qobject_cast<QAbstractButton*>(it.key()))
            wady << QStringLiteral("%1: Tab and Shift+Tab changed %2 from \"%3\" to \"%4\"")
                        .arg(stan, nazwaKontrolki(it.key()), it.value(), tekstPola(it.key()));
    return wady;
}

namespace {

QWidget* poprzedniWKolejnosci(QWidget* w, QWidget* okno);

// Whether `k` is a part of a control on the page (a list's box, a grid's cell, a multi-line
// box's own page), which its control stands for.
bool czescNaStronie(const QWidget* k, const QWidget* strona) {
    for (const QWidget* p = k->parentWidget(); p && p != strona; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// The page's last Tab stop reached by Tab from the stop before it, the page scrolled to its
// top: what the page shows under it (a note at its foot, which no key reaches) out of the
// view, where the view could hold it with the stop; a line, or none.
QString podOstatnimPrzystankiem(QScrollArea* s, QWidget* okno) {
    QWidget* strona = s->widget();
    QWidget* ostatni = nullptr;
    int gora = -1;
    for (QWidget* k : strona->findChildren<QWidget*>()) {
        if (!doKlawiatury(k, okno) || czescNaStronie(k, strona)) continue;
        if (const int y = k->mapTo(strona, QPoint(0, 0)).y(); y > gora) gora = y, ostatni = k;
    }
    QWidget* przed = ostatni ? poprzedniWKolejnosci(ostatni, okno) : nullptr;
    if (!przed) return {};
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->minimum());
    przed->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != okno) return {};
    QTest::keyClick(f, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    f = QApplication::focusWidget();
    if (!f || (f != ostatni && !ostatni->isAncestorOf(f))) return {};
    const QRect widok = s->viewport()->rect();
    const QRect r(ostatni->mapTo(s->viewport(), QPoint(0, 0)), ostatni->size());
    const QWidget* najnizej = nullptr;
    int dol = r.bottom();
    for (QWidget* k : strona->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(okno) || czescNaStronie(k, strona) || ostatni->isAncestorOf(k)) continue;
        auto* l = qobject_cast<QLabel*>(k);
        if (!(l ? !l->text().trimmed().isEmpty() : qobject_cast<QAbstractButton*>(k) || qobject_cast<QLineEdit*>(k) || qobject_cast<QComboBox*>(k)))
            continue;
        const QRect rk(k->mapTo(s->viewport(), QPoint(0, 0)), k->size());
        if (rk.top() >= r.bottom() && rk.bottom() > dol) dol = rk.bottom(), najnizej = k;
    }
    if (!najnizej || dol <= widok.bottom() || dol - r.top() >= widok.height()) return {};
    return QStringLiteral("%1, the last Tab stop of %2, reached by Tab leaves %3 under it outside the view (to %4 of %5 px)")
        .arg(nazwaKontrolki(ostatni), s->parentWidget() ? nazwaKontrolki(s->parentWidget()) : nazwaKontrolki(s), nazwaKontrolki(najnizej))
        .arg(dol)
        .arg(widok.height());
}

}  // namespace

QStringList FokusPozaWidokiem(QWidget* okno) {
    QStringList wady;
    QPointer<QWidget> przedtem = okno->focusWidget();
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    // what the focus's leaving a box opens or asks, closed or answered at once
    msg::Recorder cicho;
    ZamykanieNowych zamykanie(okno);
    for (QScrollArea* s : okno->findChildren<QScrollArea*>()) {
        QWidget* strona = s->widget();
        QScrollBar* pasek = s->verticalScrollBar();
        if (!strona || !s->isVisibleTo(okno) || s->window() != okno || pasek->maximum() <= 0) continue;
        // the page's boxes to type into (a list's or a number box's text is the list's),
        // top to bottom
        QList<QWidget*> pola;
        for (QWidget* k : strona->findChildren<QWidget*>())
            if (doWpisania(k, okno) && !qobject_cast<QComboBox*>(k->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(k->parentWidget()))
                pola << k;
        if (pola.isEmpty()) continue;
        std::stable_sort(pola.begin(), pola.end(), [strona](QWidget* a, QWidget* b) {
            return a->mapTo(strona, QPoint(0, a->height())).y() < b->mapTo(strona, QPoint(0, b->height())).y();
        });
        const int byl = pasek->value();
        for (const auto& [pole, dokad] : {std::pair<QWidget*, int>{pola.first(), pasek->maximum()},
                                          std::pair<QWidget*, int>{pola.last(), pasek->minimum()}}) {
            pasek->setValue(dokad);
            QApplication::processEvents();
            // as a refusal or the window's own jump gives it: not by Tab, not by a click (from
            // elsewhere: a box given the focus it holds is given nothing)
            if (QWidget* f = QApplication::focusWidget(); f && (f == pole || pole->isAncestorOf(f))) f->clearFocus();
            QApplication::processEvents();
            pole->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            if (QApplication::focusWidget() != pole && !pole->isAncestorOf(QApplication::focusWidget())) continue;
            const QRect widok = s->viewport()->rect();
            const QRect r(pole->mapTo(s->viewport(), QPoint(0, 0)), pole->size());
            // a box higher than the view shows from its top
            const bool widac = widok.contains(r) || (r.height() > widok.height() && r.top() >= 0 && r.top() < widok.height());
            if (!widac)
                wady << QStringLiteral("%1 given the focus by the window, %2 scrolled away from it, lies outside its view (%3 to %4 of %5 px)")
                            .arg(nazwaKontrolki(pole), s->parentWidget() ? nazwaKontrolki(s->parentWidget()) : nazwaKontrolki(s))
                            .arg(r.top())
                            .arg(r.bottom())
                            .arg(widok.height());
        }
        if (const QString l = podOstatnimPrzystankiem(s, okno); !l.isEmpty()) wady << l;
        pasek->setValue(byl);
    }
    if (przedtem && okno->isVisible()) przedtem->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    return wady;
}

QStringList WadyAnulowania(QWidget* okno, const QString& stan) {
    QWidget* pole = PierwszePoleDoWpisania(okno);
    if (!pole) return {};
    // the frame's "Anuluj", else the window's: a push button of that caption, whatever its
    // name, not a standard dialog's
    const auto anuluj = [](const QAbstractButton* b) {
        if (!qobject_cast<const QPushButton*>(b) || QString(b->text()).remove(u'&').trimmed() != QLatin1String("Anuluj")) return false;
        for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QDialogButtonBox*>(p)) return false;
        return true;
    };
    QWidget* ramka = ramkaWokol(pole, okno, nullptr);
    QAbstractButton* przycisk = nullptr;
    for (QAbstractButton* b : (ramka ? ramka : okno)->findChildren<QAbstractButton*>())
        if (!przycisk && b->isVisibleTo(okno) && b->isEnabled() && anuluj(b)) przycisk = b;
    if (!przycisk) return {};
    ZamykanieNowych zamykanie(okno);
    if (!wpisz(pole)) return {};
    QStringList wady;
    const PoOdmowie po{okno, pole};
    QPointer<QAbstractButton> b = przycisk;
    const QString naPrzycisku = QStringLiteral(" on ") + przycisk->objectName();
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    po.sprawdz(wady, stan, QStringLiteral("Enter") + naPrzycisku, zPytaniem(msg::Answer::No, [&] {
                   przycisk->setFocus(Qt::TabFocusReason);
                   QTest::keyClick(przycisk, Qt::Key_Return);
               }));
    if (okno->isVisible() && b && b->isVisible())
        po.sprawdz(wady, stan, QStringLiteral("a click") + naPrzycisku,
                   zPytaniem(msg::Answer::No, [&] { QTest::mouseClick(b, Qt::LeftButton); }));
    po.cofnij();
    return wady;
}

namespace {

// The fields of a frame as its layouts set them out, each in the order the clerk reads it:
// a group box or a panel wholly before the next item of the layout holding it; a row or a
// column of items in its order; a grid row by row, each left to right (two columns of
// caption–box pairs too: top to bottom, left to right), the rows under headings that name
// an address each a heading after the other; a form row by row. What no layout places is
// read by its place, row by row (JedenRzad: a hint list beside the top of its multi-line box
// in that box's row), each left to right.
class CzytanieUkladu {
public:
    CzytanieUkladu(QWidget* okno) : okno_(okno) {}
    QList<QWidget*> pola;

    void widget(QWidget* w) {
        if (!w || (w->isWindow() && w != okno_) || !w->isVisibleTo(okno_) || minione_.contains(w)) return;
        minione_.insert(w);
        const bool pole = !qobject_cast<QScrollArea*>(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
        if (pole) pola << w;
        // a list, a number box, a multi-line box or a list of rows is one field
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
            if (auto* s = qobject_cast<QScrollArea*>(w)) widget(s->widget());
            return;
        }
        if (pole && !qobject_cast<QGroupBox*>(w)) return;
        if (auto* s = qobject_cast<QStackedWidget*>(w)) return widget(s->currentWidget());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            widget(t->tabBar());
            return widget(t->currentWidget());
        }
        if (w->layout()) uklad(w->layout());
        // what stands outside the layouts, by its place: by their middles, a row gathered
        // from its first, each row left to right
        QList<QWidget*> reszta;
        for (QObject* o : w->children())
            if (auto* d = qobject_cast<QWidget*>(o); d && !minione_.contains(d) && !d->isWindow() && d->isVisibleTo(okno_)) reszta << d;
        std::stable_sort(reszta.begin(), reszta.end(),
                         [](QWidget* a, QWidget* b) { return a->geometry().center().y() < b->geometry().center().y(); });
        for (qsizetype i = 0; i < reszta.size();) {
            qsizetype j = i + 1;
            while (j < reszta.size() && JedenRzad(reszta[j]->geometry(), reszta[i]->geometry())) ++j;
            QList<QWidget*> rzad = reszta.mid(i, j - i);
            std::stable_sort(rzad.begin(), rzad.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
            for (QWidget* d : std::as_const(rzad)) widget(d);
            i = j;
        }
    }

private:
    void element(QLayoutItem* it) {
        if (!it) return;
        if (it->widget()) widget(it->widget());
        else if (it->layout()) uklad(it->layout());
    }

    void uklad(QLayout* u) {
        struct Miejsce {
            int blok, wiersz, kolumna;
            QLayoutItem* it;
        };
        QList<Miejsce> m;
        if (auto* s = qobject_cast<QStackedLayout*>(u)) return widget(s->currentWidget());
        if (auto* g = qobject_cast<QGridLayout*>(u)) {
            // row by row; the rows under column headings (an address beside another) a
            // heading's columns after the other's, each address whole, before the rows below
            const WierszePodNaglowkami pod = PodNaglowkamiKolumn(g);
            for (int i = 0; i < g->count(); ++i) {
                int r, c, rs, cs;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                if (r >= pod.od && r <= pod.doWiersza) m << Miejsce{pod.od, pod.naglowek(c, cs), r * 1000 + c, g->itemAt(i)};
                else m << Miejsce{r, r, c, g->itemAt(i)};
            }
        } else if (auto* f = qobject_cast<QFormLayout*>(u)) {
            for (int i = 0; i < f->count(); ++i) {
                int r;
                QFormLayout::ItemRole rola;
                f->getItemPosition(i, &r, &rola);
                m << Miejsce{0, r, int(rola), f->itemAt(i)};
            }
        } else {
            auto* b = qobject_cast<QBoxLayout*>(u);
            const bool wstecz = b && (b->direction() == QBoxLayout::RightToLeft || b->direction() == QBoxLayout::BottomToTop);
            for (int i = 0; i < u->count(); ++i) m << Miejsce{0, wstecz ? -i : i, 0, u->itemAt(i)};
        }
        std::stable_sort(m.begin(), m.end(), [](const Miejsce& a, const Miejsce& b) {
            return std::tie(a.blok, a.wiersz, a.kolumna) < std::tie(b.blok, b.wiersz, b.kolumna);
        });
        for (const Miejsce& x : std::as_const(m)) element(x.it);
    }

    QWidget* okno_;
    QSet<QWidget*> minione_;
};

// The control the tab order reaches `w` from (as Shift+Tab would move the focus), in `okno`.
QWidget* poprzedniWKolejnosci(QWidget* w, QWidget* okno) {
    for (QWidget* n = w->previousInFocusChain(); n && n != w; n = n->previousInFocusChain()) {
        if (n->window() != okno || n->focusProxy()) continue;
        if (n->isVisibleTo(okno) && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) return n;
    }
    return nullptr;
}

}  // namespace

QStringList WadyCzytania(QWidget* okno, const QString& stan) {
    QWidget* pierwsze = PierwszePoleDoWpisania(okno);
    QList<QAbstractButton*> konczace;
    QWidget* ramka = pierwsze ? ramkaWokol(pierwsze, okno, &konczace) : nullptr;
    if (!ramka) return {};
    CzytanieUkladu czytanie(okno);
    if (ramka->layout()) czytanie.widget(ramka);
    QList<QWidget*> czytane;
    for (QWidget* w : std::as_const(czytanie.pola))
        if (w != ramka && !konczace.contains(qobject_cast<QAbstractButton*>(w))) czytane << w;
    if (czytane.isEmpty()) return {};
    // one Tab from the first field, as the clerk starts: the order the frame has once a key
    // is pressed in it (a panel shown since it opened placed in it), what it opens or asks
    // closed or answered at once
    {
        msg::Recorder r;
        ZamykanieNowych zamykanie(okno);
        okno->activateWindow();
        QApplication::setActiveWindow(okno);
        czytane.first()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : okno, Qt::Key_Tab);
        QApplication::processEvents();
        if (!okno->isVisible()) return {};
    }
    // a frame folded into columns of rows down its first column, then the next
    if (MaKolumnyCzytania(ramka))
        std::stable_sort(czytane.begin(), czytane.end(),
                         [ramka](QWidget* a, QWidget* b) { return KolumnaCzytaniaPola(a, ramka) < KolumnaCzytaniaPola(b, ramka); });
    const bool wlasna = MaKolejnoscWlasna(ramka);
    // from the frame's first field: the one read first, or in an order of its own the one
    // Tab comes to from outside the frame
    QWidget* w = czytane.first();
    if (wlasna) {
        w = poleZ(pierwsze, ramka);
        for (QWidget* p = poprzedniWKolejnosci(w, okno); p && p != pierwsze && ramka->isAncestorOf(p) &&
                                                      !konczace.contains(qobject_cast<QAbstractButton*>(p));
             p = poprzedniWKolejnosci(p, okno))
            w = poleZ(p, ramka);
    }
    // on through the frame (past its buttons: what an order of its own puts after them)
    QList<QWidget*> droga;
    QSet<QWidget*> minione;
    while (w && ramka->isAncestorOf(w) && !minione.contains(w)) {
        minione.insert(w);
        QWidget* p = poleZ(w, ramka);
        if (!konczace.contains(qobject_cast<QAbstractButton*>(w)) && !droga.contains(p)) droga << p;
        w = nastepnyWKolejnosci(w, okno);
    }
    QStringList wady;
    const auto nazwy = [](const QList<QWidget*>& l) {
        QStringList n;
        for (QWidget* w : l) n << nazwaKontrolki(w);
        return n.join(QStringLiteral(", "));
    };
    QList<QWidget*> pominiete;
    for (QWidget* p : std::as_const(czytane))
        if (!droga.contains(p)) pominiete << p;
    if (!pominiete.isEmpty())
        wady << QStringLiteral("%1: Tab from %2 through %3 never reaches %4 in %5")
                    .arg(stan, nazwaKontrolki(droga.first()), nazwy(droga), nazwy(pominiete), ramka->objectName());
    if (!wlasna) {
        QList<QWidget*> wDrodze;
        for (QWidget* p : std::as_const(droga))
            if (czytane.contains(p)) wDrodze << p;
        QList<QWidget*> oczekiwane;
        for (QWidget* p : std::as_const(czytane))
            if (wDrodze.contains(p)) oczekiwane << p;
        for (qsizetype i = 0; i < wDrodze.size(); ++i)
            if (wDrodze[i] != oczekiwane[i]) {
                wady << QStringLiteral("%1: Tab through %2 reaches %3 where %4 is read next in %5 (read: %6)")
                            .arg(stan, nazwy(wDrodze.mid(0, i)), nazwaKontrolki(wDrodze[i]), nazwaKontrolki(oczekiwane[i]),
                                 ramka->objectName(), nazwy(czytane));
                break;
            }
    }
    return wady;
}

QStringList WadyKlawiatury(QWidget* okno, const QString& nazwa, int glebokosc, int* stany, QStringList* nazwyStanow) {
    QStringList wady;
    const Ogladaj ogladaj = [&](QWidget* w, const QString& stan) {
        if (stany) ++*stany;
        if (nazwyStanow) *nazwyStanow << stan;
        wady << WadyFokusuRamki(w, stan);
        wady << WadyPilnowaniaZmian(w, stan) << WadyEntera(w, stan) << WadyKolejnosciRamki(w, stan);
        wady << WadyKlawiszyTab(w, stan) << WadyAnulowania(w, stan);
        wady << WadyCzytania(w, stan);
    };
    ogladaj(okno, nazwa);
    ObejdzStany(okno, nazwa, ogladaj, glebokosc, [&](QWidget* w, const QString& stan) { wady << WadyZamknieciaZmian(w, stan); });
    for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
    return wady;
}

namespace {

// Whether the clerk is in the box: it, or the typed list it belongs to, holds its window's
// focus (the window need not be the active one).
bool wPolu(const QLineEdit* e) {
    const QWidget* f = e->window()->focusWidget();
    return f && (f == e || (f == e->parentWidget() && qobject_cast<const QComboBox*>(f)));
}

// The window's visible line boxes of its own and of its typed lists (not a spin box's).
QList<QLineEdit*> polaIListy(QWidget* okno) {
    QList<QLineEdit*> l;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
        if (e->isVisibleTo(okno) && e->parentWidget() && !e->parentWidget()->inherits("QAbstractSpinBox") &&
            !e->displayText().isEmpty())
            l << e;
    return l;
}

// Whether the box, drawn as the clerk sees it (also where it lies scrolled out of view,
// as it is drawn once scrolled to), shows its value from other than its first character.
bool rysowaneNieOdPoczatku(QLineEdit* e) {
    if (e->cursorPosition() == 0) return false;
    QPixmap obraz(e->size());
    e->render(&obraz);
    return e->cursorPosition() != 0;
}

QString nieOdPoczatku(QLineEdit* e, const QString& kiedy) {
    auto* lista = qobject_cast<QComboBox*>(e->parentWidget());
    return QStringLiteral("%1 \"%2\" %3shows its value from place %4, not from its first character")
        .arg(lista ? lista->objectName() : e->objectName(), e->displayText().left(40), kiedy)
        .arg(e->cursorPosition());
}

}  // namespace

QStringList WartosciBezFokusuNieOdPoczatku(QWidget* okno) {
    QStringList w;
    for (QLineEdit* e : polaIListy(okno))
        if (!wPolu(e) && rysowaneNieOdPoczatku(e)) w << nieOdPoczatku(e, QString());
    return w;
}

QStringList WartoscWPoluNieOdPoczatku(QWidget* okno) {
    QStringList w;
    for (QLineEdit* e : polaIListy(okno))
        if (wPolu(e) && !e->isModified() && e->width() < szerokoscTekstu(e) && rysowaneNieOdPoczatku(e))
            w << nieOdPoczatku(e, QStringLiteral("with the focus in it "));
    return w;
}

QStringList WartosciPoWyjsciu(QWidget* okno) {
    QStringList w;
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
    const QPointer<QWidget> byl = okno->focusWidget();
    msg::Recorder cicho;
    for (QLineEdit* e : polaIListy(okno)) {
        QPointer<QLineEdit> p = e;
        auto* lista = qobject_cast<QComboBox*>(e->parentWidget());
        QWidget* pole = lista ? static_cast<QWidget*>(lista) : e;
        if (!pole->isEnabled() || e->isReadOnly() || !(pole->focusPolicy() & Qt::TabFocus)) continue;
        QWidget* dalej = nastepnyWKolejnosci(pole, okno);
        if (!dalej || dalej == pole || pole->isAncestorOf(dalej)) continue;
        pole->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!p || !wPolu(p)) continue;
        p->end(false);
        dalej->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (p && p->isVisibleTo(okno) && !wPolu(p) && rysowaneNieOdPoczatku(p)) w << nieOdPoczatku(p, QStringLiteral("left by Tab "));
        if (!okno->isVisible()) break;
    }
    if (byl && okno->isVisible()) byl->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    return w;
}

namespace {

// KNOWN FAILURES, being mended on their own. Each is a state's name as WadyStanu heads its
// lines (without "@size": on every desktop), with the text of the fault it shows (only that
// fault is let pass). Each entry goes once its part is mended.
const QList<QPair<QString, QString>> Naprawiane{};

// A state's name as a fault's line heads it, without its desktop ("@1024x768") nor what was
// done to the window (" dragged to …", " maximised").
QString samStan(const QString& stan) { return stan.section(QLatin1Char('@'), 0, 0).section(QLatin1Char(' '), 0, 0); }

// The state `stan` (with its desktop) is the entry's or one reached from it.
bool naprawiany(const QString& stan, const QString& wpis) {
    const QString bez = samStan(stan);
    return stan == wpis || bez == wpis || bez.startsWith(wpis + QLatin1Char('/'));
}

}  // namespace

QStringList BezNaprawianych(const QStringList& wady, const QStringList& obejrzane) {
    QStringList zostaje;
    QSet<QString> zWadami;
    for (const QString& l : wady) {
        const QString stan = l.section(QStringLiteral(": "), 0, 0);
        bool znany = false;
        for (const auto& [n, co] : Naprawiane) znany |= naprawiany(stan, n) && l.contains(co);
        if (!znany) {
            zostaje << l;
            continue;
        }
        zWadami.insert(samStan(stan));
        qInfo("expected while its parts are mended: %s", qPrintable(l));
    }
    // (an entry's own state: those reached from it need not show its fault)
    for (const QString& stan : obejrzane)
        for (const auto& [n, co] : Naprawiane)
            if (samStan(stan) == n && !zWadami.contains(samStan(stan)))
                qWarning("%s fits now: take it off the list of states being mended", qPrintable(stan));
    return zostaje;
}

void Pulpity() {
    QTest::addColumn<QSize>("ekran");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

QStringList WadyWStanach(QWidget* okno, const QString& nazwa, QSize ekran, int glebokosc) {
    const QString rozmiar = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
    QStringList wady, obejrzane;
    const Ogladaj ogladaj = [&](QWidget* w, const QString& stan) {
        obejrzane << stan + rozmiar;
        wady << WadyStanu(w, stan + rozmiar);
        // and dragged to its least size and below, its controls in proportion
        wady << WadyNajmniejszego(w, stan + rozmiar) << WadyProporcji(w, stan + rozmiar);
    };
    ogladaj(okno, nazwa);
    {
        const OddanyRozmiar oddany(wady);
        const KolejnoscKrokow kolejnosc(wady);
        ObejdzStany(okno, nazwa, ogladaj, glebokosc, {}, true);
    }
    if (qEnvironmentVariableIsSet("TAVREL_STANY")) qInfo("%s", qPrintable(obejrzane.join(QLatin1Char('\n'))));
    return BezNaprawianych(wady, obejrzane);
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

namespace {

// What a box shows of the clerk's typing: its text, the cursor and the selection.
struct StanWpisu {
    QString tekst;
    int kursor = 0;
    int odZaznaczenia = -1;  // the selection's start, -1 none
    int doZaznaczenia = -1;  // past its end
};

StanWpisu stanWpisu(const QLineEdit* e) {
    StanWpisu s{e->text(), e->cursorPosition()};
    if (e->hasSelectedText()) {
        s.odZaznaczenia = e->selectionStart();
        s.doZaznaczenia = e->selectionEnd();
    }
    return s;
}

QString opisWpisu(const StanWpisu& s) {
    QString t = s.tekst;
    if (s.odZaznaczenia >= 0) t.insert(s.doZaznaczenia, u']').insert(s.odZaznaczenia, u'[');
    else t.insert(qMin(s.kursor, int(t.size())), u'|');
    return QStringLiteral("\"%1\"").arg(t);
}

// A character as the program may have made it of the one typed (a point a comma, a letter a
// capital).
QChar jakWpisany(QChar c) { return c == u'.' ? u',' : c.toLower(); }
QString jakWpisane(const QString& t) {
    QString w;
    for (const QChar c : t) w += jakWpisany(c);
    return w;
}

// The fault of one key `znak` taken by the box (which went from `przed` to `po`): what stood
// left of the cursor (or of the selection it typed over) is still there, the key (or what the
// program made of it) stands between it and the cursor, and what stood right stays right of
// the cursor; empty where the box refused the key (its text as it was, the cursor too).
QString wadaKlawisza(const StanWpisu& przed, const StanWpisu& po, QChar znak, bool zaznaczonePo) {
    const int od = przed.odZaznaczenia >= 0 ? przed.odZaznaczenia : przed.kursor;
    const int doKonca = przed.odZaznaczenia >= 0 ? przed.doZaznaczenia : przed.kursor;
    if (po.tekst == przed.tekst) {
        if (przed.odZaznaczenia < 0 && po.odZaznaczenia < 0 && po.kursor != przed.kursor)
            return QStringLiteral("left the text as it was and moved the cursor");
        return {};
    }
    const QString lewa = jakWpisane(przed.tekst.left(od));
    const QString prawa = jakWpisane(przed.tekst.mid(doKonca));
    const QString tekst = jakWpisane(po.tekst);
    if (po.kursor < lewa.size() || !tekst.startsWith(lewa)) return QStringLiteral("the cursor before what was typed");
    if (!tekst.mid(lewa.size(), po.kursor - lewa.size()).contains(jakWpisany(znak)))
        return QStringLiteral("the key not left of the cursor");
    // (a completion the box selects for typing over stands right of the cursor)
    if (!zaznaczonePo && tekst.mid(po.kursor) != prawa) return QStringLiteral("the text right of the cursor changed");
    return {};
}

// The Tab stop of the window before the box, from which Tab comes into it; null: none.
QWidget* przystanekPrzed(QWidget* pole, const QWidget* okno) {
    for (QWidget* w = pole->previousInFocusChain(); w && w != pole; w = w->previousInFocusChain())
        if (w->window() == okno && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            !pole->isAncestorOf(w))
            return w;
    return nullptr;
}

// The box (a line box or a typed list's) given the focus (`jak`: by Tab, or by the window; by
// the Tab key itself from `przed`, where given), then `klawisze`: a key at a time as the loop
// turns (`poKolei`), else all at once with the Tab, before it turns, each to where the window
// system sends it. What it shows after each key; empty when it did not take the focus.
QList<StanWpisu> wpiszWPole(QLineEdit* e, QWidget* pole, Qt::FocusReason jak, const QString& klawisze, bool poKolei,
                            QWidget* przed = nullptr) {
    QList<StanWpisu> stany;
    if (przed) {
        przed->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != przed) return stany;
        QTest::keyClick(przed, Qt::Key_Tab);
    } else {
        pole->setFocus(jak);
    }
    if (poKolei) QApplication::processEvents();
    if (!e->hasFocus() && QApplication::focusWidget() != pole) return stany;
    stany << stanWpisu(e);
    for (const QChar c : klawisze) {
        QWidget* w = CelKlawisza();
        if (!w) break;
        QTest::keyClick(w, char(c.unicode()));
        if (!poKolei) continue;
        QApplication::processEvents();
        stany << stanWpisu(e);
    }
    QApplication::processEvents();
    if (!poKolei) stany << stanWpisu(e);
    return stany;
}

}  // namespace

QStringList WadyKursoraWPolach(QWidget* okno, const QString& stan, int* pola) {
    return wKontrolkachOkna(okno, [&](QStringList& wady) {
        for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
            if (!okno->isVisible()) break;
            if (!poleDoKlikniecia(e, okno)) continue;
            auto* lista = qobject_cast<QComboBox*>(e->parentWidget());
            QWidget* pole = lista ? static_cast<QWidget*>(lista) : e;
            if (!(pole->focusPolicy() & Qt::TabFocus)) continue;
            const QString wartosc = e->text();
            const bool zmienione = e->isModified();
            // the box given back as it was, then left, so that the focus comes into it anew
            auto oddaj = [&] {
                if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
                if (!okno->isVisible()) return;
                if (e->text() != wartosc) {
                    const QSignalBlocker cisza(lista ? static_cast<QObject*>(lista) : e);
                    const QSignalBlocker cicho(e);
                    e->setText(wartosc);
                    e->setModified(zmienione);
                }
                if (QWidget* f = QApplication::focusWidget(); f && (f == pole || pole->isAncestorOf(f))) f->clearFocus();
                QApplication::processEvents();
                // (a window the typing opened, closed again, leaves it inactive)
                if (!okno->isActiveWindow()) {
                    okno->activateWindow();
                    QApplication::setActiveWindow(okno);
                    QApplication::processEvents();
                }
            };
            oddaj();
            if (!e->isVisible() || !e->isEnabled() || e->hasFocus()) continue;
            // "5.5" a key at a time, entered by Tab: after each key taken, the cursor after it
            const QString piec = QStringLiteral("5.5");
            QList<StanWpisu> poKolei = wpiszWPole(e, pole, Qt::TabFocusReason, piec, true, przystanekPrzed(pole, okno));
            if (poKolei.isEmpty()) {
                oddaj();
                poKolei = wpiszWPole(e, pole, Qt::TabFocusReason, piec, true);
            }
            if (poKolei.isEmpty()) {
                oddaj();
                continue;
            }
            if (pola) ++*pola;
            for (int i = 1; i < poKolei.size(); ++i) {
                const QString wada = wadaKlawisza(poKolei[i - 1], poKolei[i], piec[i - 1], poKolei[i].odZaznaczenia >= 0);
                if (wada.isEmpty()) continue;
                wady << QStringLiteral("%1: \"%2\" typed a key at a time into %3 (Tab into %4): %5 after \"%6\" gave %7 (%8)")
                            .arg(stan, piec, nazwaKontrolki(pole), opisWpisu(poKolei[0]), opisWpisu(poKolei[i - 1]), piec[i - 1])
                            .arg(opisWpisu(poKolei[i]), wada);
                break;
            }
            // "12" typed ahead: the keys handed over with the focus (by Tab, by the window) go
            // in as they do once the focus has settled, in their order
            const QString dwanascie = QStringLiteral("12");
            for (const Qt::FocusReason jak : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
                // by the Tab key from the stop before it where Tab comes into the box from there
                QWidget* przed = jak == Qt::TabFocusReason ? przystanekPrzed(pole, okno) : nullptr;
                oddaj();
                QList<StanWpisu> osiadly = wpiszWPole(e, pole, jak, dwanascie, true, przed);
                if (osiadly.isEmpty() && przed) {
                    przed = nullptr;
                    oddaj();
                    osiadly = wpiszWPole(e, pole, jak, dwanascie, true);
                }
                oddaj();
                const QList<StanWpisu> naraz = wpiszWPole(e, pole, jak, dwanascie, false, przed);
                if (osiadly.isEmpty() || naraz.isEmpty()) continue;
                const StanWpisu& a = osiadly.last();
                const StanWpisu& b = naraz.last();
                if (a.tekst != b.tekst || a.kursor != b.kursor || a.odZaznaczenia != b.odZaznaczenia)
                    wady << QStringLiteral("%1: \"%2\" typed ahead into %3 (%4 into %5) gave %6, once the focus settled %7")
                                .arg(stan, dwanascie, nazwaKontrolki(pole),
                                     przed ? QStringLiteral("Tab from %1").arg(nazwaKontrolki(przed))
                                           : jak == Qt::TabFocusReason ? QStringLiteral("Tab") : QStringLiteral("the window's focus"),
                                     opisWpisu(naraz.first()), opisWpisu(b), opisWpisu(a));
            }
            oddaj();
        }
    });
}

}  // namespace tavrel::test

namespace tavrel::test {

namespace {

// The window settled: what the keys and the opening left to the event loop done.
void osiadz() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

struct OdpowiedziEnterem::Stan {
    msg::Service* nagrywanie = &msg::service();
    QStringList pokazane;
    QTimer odpowiedz;
};

OdpowiedziEnterem::OdpowiedziEnterem() : stan_(std::make_unique<Stan>()) {
    msg::setService(nullptr);
    stan_->odpowiedz.setInterval(20);
    QObject::connect(&stan_->odpowiedz, &QTimer::timeout, [s = stan_.get()] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            s->pokazane << m->text();
            QTest::keyClick(m, Qt::Key_Return);
        }
    });
    stan_->odpowiedz.start();
}

OdpowiedziEnterem::~OdpowiedziEnterem() { msg::setService(stan_->nagrywanie); }

QStringList OdpowiedziEnterem::pokazane() const { return stan_->pokazane; }

QStringList ObrazWpisu(QWidget* okno) {
    QStringList s;
    int i = 0;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        ++i;
        if (!w->isVisibleTo(okno)) continue;
        const QString n = QStringLiteral("%1 %2").arg(i).arg(nazwaKontrolki(w));
        if (auto* e = qobject_cast<QLineEdit*>(w)) s << n + QStringLiteral(" \"") + e->text() + u'"';
        else if (auto* c = qobject_cast<QComboBox*>(w)) s << n + QStringLiteral(" #%1").arg(c->currentIndex());
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) s << n + (b->isChecked() ? u'+' : u'-');
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) s << n + QStringLiteral(" \"") + p->toPlainText() + u'"';
        else if (auto* t = qobject_cast<QTextEdit*>(w)) s << n + QStringLiteral(" \"") + t->toPlainText() + u'"';
        else if (ramkaOkna(w)) s << n + QStringLiteral(" shown");
    }
    s << QStringLiteral("windows %1").arg(oknaNaEkranie().size());
    QWidget* f = QApplication::focusWidget();
    s << QStringLiteral("the focus on %1").arg(f ? nazwaKontrolki(f) : QStringLiteral("nothing"));
    return s;
}

QString RozneObrazy(const QStringList& naraz, const QStringList& osiadly) {
    QStringList rozne;
    for (int i = 0; i < qMax(naraz.size(), osiadly.size()); ++i)
        if (naraz.value(i) != osiadly.value(i)) rozne << QStringLiteral("%1 (settled: %2)").arg(naraz.value(i), osiadly.value(i));
    return rozne.join(QStringLiteral("; "));
}

namespace {

// The button's access key (Alt and the letter its caption marks) where no other control of
// its window shown answers it (a key two share moves the focus between them, pressing none);
// none otherwise.
QKeySequence klawiszDostepu(const QAbstractButton* b, const QWidget* okno) {
    const QKeySequence k = b->shortcut();
    if (k.isEmpty()) return {};
    for (const QAbstractButton* inny : okno->findChildren<QAbstractButton*>())
        if (inny != b && inny->isVisible() && inny->isEnabled() && inny->shortcut() == k) return {};
    for (const QLabel* l : okno->findChildren<QLabel*>())
        if (l->buddy() && l->isVisible() && QKeySequence::mnemonic(l->text()) == k) return {};
    return k;
}

}  // namespace

QStringList WadyKlawiszyPrzedRamka(QWidget* okno, const QString& stan, int* ramki) {
    QStringList wady;
    osiadz();
    QWidget* ramka = OtwartaRamkaOkna(okno);
    QPointer<QAbstractButton> przycisk = ramka ? qobject_cast<QAbstractButton*>(PrzyciskRamki(ramka)) : nullptr;
    if (!przycisk || przycisk->window() != okno || !stan.endsWith(u'/' + przycisk->objectName())) return wady;
    const QPointer<QWidget> r = ramka;
    msg::Recorder tak;
    tak.onBox = [](const msg::Box&) { return std::optional<msg::Answer>(msg::Answer::Yes); };
    const auto aktywne = [okno] {
        okno->activateWindow();
        QApplication::setActiveWindow(okno);
    };
    // the frame left by its "Anuluj", the button there to open it again
    const auto zamknij = [&]() -> bool {
        if (!r || !r->isVisible()) return true;
        for (QAbstractButton* b : r->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && Zamykajace.match(b->objectName()).hasMatch()) {
                b->click();
                break;
            }
        osiadz();
        return r && !r->isVisible() && przycisk && przycisk->isVisible() && przycisk->isEnabled();
    };
    // opened again (0: a click, the keys typed once it settled; 1: Space, 2: a click, 3: the
    // button's access key, 4: Enter, the keys at once, queued behind the key or the click as
    // the window system queues them: each handed through the window with the focus to the
    // control holding it as it is delivered, the loop not turning between); what the window
    // then shows
    const QString dwanascie = QStringLiteral("12");
    // (read with the frame closed, where the window's other buttons stand as the clerk sees them)
    QKeySequence klawisz;
    // what the boxes held as the frame had settled, the keys not yet typed: given back before
    // each opening after, so that a frame keeping its boxes' texts opens as it did then
    QList<QPair<QPointer<QLineEdit>, QString>> wartosci;
    const auto otworz = [&](int jak) -> QStringList {
        aktywne();
        // (what the opening itself says is in every picture: the access key's click comes
        // after the keys)
        tak.clear();
        QList<KlawiszOkna> klawisze;
        if (jak == 1 || jak == 4) {
            przycisk->setFocus(Qt::TabFocusReason);
            osiadz();
            klawisze << (jak == 1 ? KlawiszOkna{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}
                                  : KlawiszOkna{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
        } else if (jak == 3 || jak == 5) {
            // (Alt and the letter from where the focus stands as the frame closed)
            klawisze << KlawiszOkna{klawisz[0].key(), klawisz[0].keyboardModifiers(), QString()};
        } else {
            QTest::mouseClick(przycisk, Qt::LeftButton);
        }
        if (jak == 5) {
            KlawiszePrzezOkno(klawisze);
            (void)QTest::qWaitFor([&] { return !przycisk || (!przycisk->isDown() && !FokusOdlozonyWToku(okno)); }, 2000);
        }
        if (jak == 0 || jak == 5) {
            osiadz();
            if (jak == 0)
                for (QLineEdit* e : okno->findChildren<QLineEdit*>()) wartosci.append({e, e->text()});
            for (const KlawiszOkna& k : KlawiszeTekstu(dwanascie)) {
                KlawiszePrzezOkno({k});
                QApplication::processEvents();
            }
        } else {
            KlawiszePrzezOkno(klawisze + KlawiszeTekstu(dwanascie));
        }
        // (the button shown pressed a moment before its click)
        if (jak == 3) (void)QTest::qWaitFor([&] { return !przycisk || (!przycisk->isDown() && !FokusOdlozonyWToku(okno)); }, 2000);
        osiadz();
        QStringList obraz = ObrazWpisu(okno);
        obraz << tak.texts();
        return obraz;
    };
    if (!zamknij()) return wady;
    // the controls of the window the clerk may stand on as she presses the access key, as
    // the window stands with the frame closed: its first box, first list and first grid
    // outside the frame (the button's work moving the focus from there, disabling the
    // control that holds it)
    QList<QPointer<QWidget>> stanowiska;
    const auto rodzaj = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) ? 1 : qobject_cast<const QComboBox*>(w) ? 2 : qobject_cast<const QAbstractItemView*>(w) ? 3 : 0;
    };
    QSet<int> rodzaje;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
        if (w->window() == okno && rodzaj(w) && !rodzaje.contains(rodzaj(w)) && (!r || !r->isAncestorOf(w)) && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !qobject_cast<QComboBox*>(w->parentWidget())) {
            rodzaje.insert(rodzaj(w));
            stanowiska << w;
        }
    const QStringList osiadly = otworz(0);
    const char* const jakOtwarta[] = {"", "by Space", "by a click", "by its access key", "by Enter"};
    // the boxes given back what they held as the frame had settled
    const auto oddajWartosci = [&] {
        for (const auto& [e, tekst] : std::as_const(wartosci))
            if (e && e->text() != tekst) {
                const QSignalBlocker cisza(e.data());
                e->setText(tekst);
                e->setModified(false);
            }
    };
    // each opening after the frame left, the boxes given back and the focus put on `skad`
    // (none: where the frame's leaving put it); none where the frame was not left, an empty
    // picture where the focus did not go there. (The boxes are given back while the frame
    // still shows, and drawn, so that what keeps a box's place in step with its drawing, which
    // the blocked signals do not tell, sees their values; again where the leaving changed them.)
    const auto ponownie = [&](int jak, QWidget* skad) -> std::optional<QStringList> {
        oddajWartosci();
        osiadz();
        if (!zamknij()) return std::nullopt;
        oddajWartosci();
        if (skad) {
            if (!skad->isVisible() || !skad->isEnabled()) return QStringList();
            skad->setFocus(Qt::TabFocusReason);
            osiadz();
            if (!skad->hasFocus()) return QStringList();
        }
        return otworz(jak);
    };
    const auto wada = [&](const QString& jak, const QStringList& naraz, const QStringList& wzor) {
        wady << QStringLiteral("%1: \"%2\" typed at once after %3 opened %4 %5: %6")
                    .arg(stan, dwanascie, przycisk->objectName(), r ? nazwaKontrolki(r) : QStringLiteral("the frame"), jak,
                         RozneObrazy(naraz, wzor));
    };
    bool otwarta = true;
    for (int jak : {1, 2, 3, 4}) {
        if (jak == 3 && (!zamknij() || (klawisz = klawiszDostepu(przycisk, okno)).isEmpty())) continue;
        const std::optional<QStringList> naraz = ponownie(jak, nullptr);
        if (!(otwarta = naraz.has_value())) break;
        if (*naraz != osiadly) wada(QLatin1String(jakOtwarta[jak]), *naraz, osiadly);
    }
    // the access key from each of those controls, "12" at once behind it, against the same
    // keys typed from there once the frame it opened had settled
    for (const QPointer<QWidget>& skad : std::as_const(stanowiska)) {
        if (!otwarta || klawisz.isEmpty()) break;
        if (!skad) continue;
        const std::optional<QStringList> wzor = ponownie(5, skad);
        if (!(otwarta = wzor.has_value()) || wzor->isEmpty()) continue;
        const std::optional<QStringList> naraz = ponownie(3, skad);
        if (!(otwarta = naraz.has_value()) || naraz->isEmpty()) continue;
        if (*naraz != *wzor) wada(QStringLiteral("by its access key from %1").arg(nazwaKontrolki(skad)), *naraz, *wzor);
    }
    if (ramki) ++*ramki;
    return wady;
}

}  // namespace tavrel::test
