#include "platform/desktop/geometria/napis_uciety.h"

#include "platform/desktop/geometria/proporcje.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QToolTip>

namespace tavrel {

namespace {

// The room the label gives its text.
QRect miejsceNapisu(const QLabel* l) {
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    if (l->indent() > 0) {
        if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + l->indent());
        else if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - l->indent());
    }
    return r;
}

// The flags the toolkit draws the label's text with for its access key: the key shown (its
// "&" taken out), underlined where the style underlines keys.
int flagiSkrotu(const QLabel* l) {
    if (!NapisZeSkrotem(l)) return 0;
    QStyleOption o;
    o.initFrom(l);
    return Qt::TextShowMnemonic | (l->style()->styleHint(QStyle::SH_UnderlineShortcut, &o, l) ? 0 : Qt::TextHideMnemonic);
}

// The group's style option as the group fills it for its own drawing.
struct OpcjaGrupy : QGroupBox {
    using QGroupBox::initStyleOption;
};
QStyleOptionGroupBox opcjaGrupy(const QGroupBox* g) {
    QStyleOptionGroupBox o;
    // (the group's own filling reached through its class, which it shares with its kind)
    void (QGroupBox::*wypelnij)(QStyleOptionGroupBox*) const = &OpcjaGrupy::initStyleOption;
    (g->*wypelnij)(&o);
    return o;
}

// The list's style option as the list fills it for its own drawing.
struct OpcjaListy : QComboBox {
    using QComboBox::initStyleOption;
};

// Where the group's title stands, and the room the group gives it: from the title's start to
// the group's right edge less the indent the title (or its check box) stands at on the left.
QRect miejsceTytulu(const QGroupBox* g, const QStyleOptionGroupBox& o, int* miejsce) {
    const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    int lewy = napis.left();
    if (g->isCheckable()) lewy = std::min(lewy, g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g).left());
    *miejsce = g->width() - std::max(lewy, 0) - napis.left();
    return napis;
}

}  // namespace

bool NapisZeSkrotem(const QLabel* l) { return l->buddy() && l->text().contains(QLatin1Char('&')); }

QString TekstNapisu(const QLabel* l) { return NapisZeSkrotem(l) ? NapisBezSkrotu(l->text()) : l->text(); }

int SzerokoscNapisu(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    return NapisZeSkrotem(l) ? fm.size(Qt::TextShowMnemonic, l->text()).width() : fm.horizontalAdvance(l->text());
}

bool NapisUciety(const QLabel* l) {
    if (l->wordWrap() || !l->pixmap().isNull() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) || l->text().contains(QLatin1Char('\n')))
        return false;
    return SzerokoscNapisu(l) > miejsceNapisu(l).width();
}

bool RysujUciety(QLabel* l) {
    if (!NapisUciety(l)) return false;
    QPainter p(l);
    const QRect r = miejsceNapisu(l);
    const int skrot = flagiSkrotu(l);
    // (the ellipsis measured without the "&" of the key, which stays in the text drawn)
    const QString t = l->fontMetrics().elidedText(l->text(), Qt::ElideRight, r.width(), skrot & Qt::TextShowMnemonic);
    // (drawn from its start whatever its alignment: the start of a cut text is what reads)
    const int a = int((l->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft) | skrot;
    l->style()->drawItemText(&p, r, a, l->palette(), l->isEnabled(), t, l->foregroundRole());
    return true;
}

bool PodpowiedzUcietego(QLabel* l, const QHelpEvent* e) {
    if (!NapisUciety(l)) return false;
    const QString t = TekstNapisu(l);
    QToolTip::showText(e->globalPos(), l->toolTip().isEmpty() ? t : t + u'\n' + l->toolTip(), l);
    return true;
}

bool TytulUciety(const QGroupBox* g) {
    if (g->title().isEmpty()) return false;
    int miejsce = 0;
    const QStyleOptionGroupBox o = opcjaGrupy(g);
    miejsceTytulu(g, o, &miejsce);
    return g->fontMetrics().size(Qt::TextShowMnemonic, g->title()).width() > miejsce;
}

bool RysujUcietyTytul(QGroupBox* g) {
    if (!TytulUciety(g)) return false;
    QStyleOptionGroupBox o = opcjaGrupy(g);
    int miejsce = 0;
    miejsceTytulu(g, o, &miejsce);
    o.text = g->fontMetrics().elidedText(g->title(), Qt::ElideRight, std::max(miejsce, 0), Qt::TextShowMnemonic);
    QStylePainter p(g);
    p.drawComplexControl(QStyle::CC_GroupBox, o);
    return true;
}

bool PodpowiedzUcietegoTytulu(QGroupBox* g, const QHelpEvent* e) {
    if (!TytulUciety(g)) return false;
    const QStyleOptionGroupBox o = opcjaGrupy(g);
    int miejsce = 0;
    QRect napis = miejsceTytulu(g, o, &miejsce);
    napis.setLeft(0);
    napis.setRight(g->width() - 1);
    if (!napis.contains(e->pos())) return false;
    const QString t = NapisBezSkrotu(g->title()).trimmed();
    QToolTip::showText(e->globalPos(), g->toolTip().isEmpty() ? t : t + u'\n' + g->toolTip(), g);
    return true;
}

namespace {

// Whether the line box is narrower than `tekst` as it lays its text out (within its frame, its
// text margins and the few pixels it keeps each side).
bool poleUcina(const QLineEdit* e, const QString& tekst) {
    const QMargins m = e->textMargins();
    return e->fontMetrics().horizontalAdvance(tekst) > e->contentsRect().width() - m.left() - m.right() - 4;
}

}  // namespace

QString PodpowiedzPola(const QLineEdit* pole) {
    if (pole->echoMode() != QLineEdit::Normal) return {};
    const QString t = pole->displayText();
    return !t.isEmpty() && poleUcina(pole, t) ? t : QString();
}

QString PodpowiedzListy(const QComboBox* lista) {
    const QString t = lista->currentText();
    if (t.isEmpty()) return {};
    if (const QLineEdit* e = lista->lineEdit()) return poleUcina(e, t) ? t : QString();
    QStyleOptionComboBox o;
    o.initFrom(lista);
    o.currentText = t;
    const int pole = lista->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, lista).width();
    return lista->fontMetrics().horizontalAdvance(t) > pole ? t : QString();
}

bool RysujUcietaListe(QComboBox* c) {
    if (c->isEditable() || c->currentText().isEmpty() || !c->itemIcon(c->currentIndex()).isNull() || PodpowiedzListy(c).isEmpty())
        return false;
    QStyleOptionComboBox o;
    void (QComboBox::*wypelnij)(QStyleOptionComboBox*) const = &OpcjaListy::initStyleOption;
    (c->*wypelnij)(&o);
    QStylePainter p(c);
    p.setPen(c->palette().color(QPalette::Text));
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    // (within the field the style draws the entry in, less the pixel it keeps each side)
    const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    o.currentText = c->fontMetrics().elidedText(o.currentText, Qt::ElideRight, std::max(0, pole.width() - 2));
    p.drawControl(QStyle::CE_ComboBoxLabel, o);
    return true;
}

}  // namespace tavrel
