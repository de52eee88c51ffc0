#include "platform/desktop/pola/pola_wartosci.h"

#include "platform/desktop/znak_strazy.h"
#include "platform/sql/akt.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace tavrel {

QString WzorMaski(const QString& maska) {
    // the mask without its blank character ("99:99;_")
    const QString m = maska.section(QLatin1Char(';'), 0, 0);
    QString wzor;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == QLatin1Char('\\') && i + 1 < m.size()) {
            wzor += m[++i];
            continue;
        }
        switch (c.unicode()) {
        case '>':
        case '<':
        case '!':
            break;
        case '9':
        case '0':
        case 'D':
        case 'd':
        case '#':
        case 'H':
        case 'h':
        case 'B':
        case 'b':
            wzor += QLatin1Char('0');
            break;
        case 'A':
        case 'a':
        case 'N':
        case 'n':
        case 'X':
        case 'x':
            wzor += QLatin1Char('W');
            break;
        default:
            wzor += c;
        }
    }
    return wzor;
}

namespace {

// The property declaring a box an hour box (true) or none (false).
constexpr char WlasnoscGodziny[] = "tavrelGodzina";

// "99:99", "00:00;_", "##:##": two digits, a colon, two digits.
bool maskaGodziny(const QString& maska) {
    return !maska.isEmpty() && WzorMaski(maska) == QLatin1String("00:00");
}

}  // namespace

bool PoleGodziny(const QLineEdit* pole) {
    if (!pole) return false;
    // The hour rule (WalidatorGodziny) is known here by its class name alone: the hour box
    // stands on these boxes' forms, not they on it.
    if (pole->validator() && pole->validator()->inherits("tavrel::WalidatorGodziny")) return true;
    if (const QVariant w = pole->property(WlasnoscGodziny); w.isValid()) return w.toBool();
    if (maskaGodziny(pole->inputMask())) return true;
    const QString n = pole->objectName();
    return n.startsWith(QLatin1String("MaskEdBoxGodz")) || n.startsWith(QLatin1String("TextGodz"));
}

QString WzorPola(const QLineEdit* pole) {
    if (const QString m = WzorMaski(pole->inputMask()); !m.isEmpty()) return m;
    if (PoleGodziny(pole)) return QStringLiteral("00:00");
    return {};
}

int SzerokoscTekstuPola(const QLineEdit* pole, const QString& tekst) {
    QStyleOptionFrame o;
    o.initFrom(pole);
    o.lineWidth = pole->hasFrame() ? pole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, pole) : 0;
    const QMargins m = pole->textMargins();
    // the text with the box's inner margins (as the box lays its text out)
    const int szer = pole->fontMetrics().horizontalAdvance(tekst) + m.left() + m.right() + 4;
    return pole->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(szer, pole->fontMetrics().height()), pole).width();
}

void PelnaMaska(QLineEdit* pole) {
    const QString wzor = WzorPola(pole);
    if (wzor.isEmpty()) return;
    const int szer = SzerokoscTekstuPola(pole, wzor);
    if (pole->maximumWidth() < szer) pole->setMaximumWidth(szer);
    if (pole->minimumWidth() < szer) pole->setMinimumWidth(szer);
}

void PelneMaski(QWidget* w) {
    for (QLineEdit* pole : w->findChildren<QLineEdit*>()) PelnaMaska(pole);
}

int KursorPoZmianie(const QString& wpisany, int kursor, const QString& teraz) {
    kursor = std::clamp(kursor, 0, int(wpisany.size()));
    const int n = int(wpisany.size()), m = int(teraz.size());
    // a character made another in its place (a point a comma, a letter a capital)
    if (n == m) return kursor;
    int przed = 0;
    while (przed < n && przed < m && wpisany[przed] == teraz[przed]) ++przed;
    int po = 0;
    while (po < n - przed && po < m - przed && wpisany[n - 1 - po] == teraz[m - 1 - po]) ++po;
    // changed after the cursor (a value completed), or before it (a mask's character put in,
    // a refused key taken back): the cursor moves with what it stands after
    if (kursor <= przed) return kursor;
    if (kursor >= n - po) return kursor + m - n;
    // the cursor within the change: after what took the place of what was typed
    return m - po;
}

bool FokusOknaWPolu(const QLineEdit* pole) {
    const QWidget* w = pole;
    while (w->focusProxy()) w = w->focusProxy();
    const QWidget* f = pole->window()->focusWidget();
    return f && (f == w || (f == pole->parentWidget() && qobject_cast<const QComboBox*>(f)));
}

namespace {

// What the clerk does in one box now, each until the program's event loop comes back: she
// types (the box's text edited by her key, paste or undo, with what the program does with
// that edit at once, such as a point made a comma or a completion), and she acts in it at all
// (a key, an input method's text or the mouse handled by the box or by the list it is the
// editor of). Her edit is kept as the box made it (its text, and the cursor after what she
// typed), until her next key: a change the program makes to it at once is placed against
// it. And the text the box was last known to hold: a value the program put in with the box's
// signals held back is seen as the box draws it, and shown from its start. Her edit is known
// as the box first tells of it (textEdited, before any handler of the change), and she types
// it until its change has come to this rule's handler: a window's look-up of what she typed,
// hung on the change ahead of this rule, may wait (the box drawn meanwhile) and ask her
// something in a box of its own (whose loop comes back), and her edit is no value put in
// unseen, nor one the program put in, however long that takes.
// The mark a box bears while its value is kept shown from its start (PoczatekPola,
// znak_strazy.h).
constexpr char ZnakPoczatkuPola[] = "tavrelPoczatekPola";

class DzialanieWPolu : public QObject {
public:
    // (on the box's mark, gone with it)
    DzialanieWPolu(QLineEdit* pole, QObject* znak) : QObject(znak), pole_(pole), znany_(pole->text()) {
        pole->installEventFilter(this);
        if (auto* lista = qobject_cast<QComboBox*>(pole->parentWidget())) lista->installEventFilter(this);
        QObject::connect(pole, &QLineEdit::textEdited, this, [this] {
            wlacz(pisze_);
            wpisany_ = znany_ = pole_->text();
            kursor_ = pole_->cursorPosition();
            wDrodze_ = true;
        });
    }
    bool pisze() const { return pisze_ || wDrodze_; }
    bool dziala() const { return dziala_ || pisze(); }
    // The change of the text to `tekst` come to this rule's handler: her edit's own (told of
    // before) ends its way.
    void znany(const QString& tekst) {
        znany_ = pole_->text();
        if (tekst == wpisany_) wDrodze_ = false;
    }
    // The cursor after what the clerk typed, where the program changed her edit at once (a
    // selection it made, as a completion's, stays).
    void poZmianie() const {
        const QString tekst = pole_->text();
        if (tekst == wpisany_ || pole_->hasSelectedText()) return;
        const int gdzie = KursorPoZmianie(wpisany_, kursor_, tekst);
        if (pole_->cursorPosition() != gdzie) pole_->setCursorPosition(gdzie);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == pole_ && pole_->text() != znany_) {
            znany_ = pole_->text();
            if (pole_->cursorPosition() != 0 && !pole_->hasSelectedText()) pole_->setCursorPosition(0);
        }
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // a new act of hers: what the program does after it is placed against its own edit
            pisze_ = wDrodze_ = false;
            wlacz(dziala_);
            break;
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            wlacz(dziala_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void wlacz(bool& flaga) {
        if (flaga) return;
        flaga = true;
        sql::pozaCzekaniem(this, [&flaga] { flaga = false; });
    }
    QLineEdit* pole_;
    QString znany_;
    QString wpisany_;
    int kursor_ = 0;
    bool pisze_ = false;
    bool wDrodze_ = false;  // her edit told of, its change not yet come to the rule's handler
    bool dziala_ = false;
};

// A box the clerk fills herself, whose value the program puts in by a pick, a load or a
// refusal: a line box or the box of a list, not a number or date spinner's (its cursor
// marks the part the arrows change) nor the editor of a grid's cell.
bool poleWartosci(const QLineEdit* pole) {
    for (const QWidget* p = pole->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)) return false;
    return true;
}

}  // namespace

void PoczatekPola(QLineEdit* pole) {
    // (a box just shown, the clerk has not been in it: the application's focus aside, a value
    // the program put in shows from its start, for the focus come in to select it whole)
    if (!pole->hasFocus() && pole->cursorPosition() != 0 && !pole->hasSelectedText()) pole->setCursorPosition(0);
    // (what listens on the box hangs on its mark)
    QObject* znak = ZnakStrazy(pole, ZnakPoczatkuPola);
    if (!znak) return;
    // In the box the clerk is in, too, a value the program puts in (a pick, a load, a
    // refusal's) shows from its start, unless she is typing it; and a whole value selected
    // by the program (a refusal's, the focus come by Tab) is selected from its end back to
    // its start, so that the start shows and what she types replaces it all.
    auto* dzialanie = poleWartosci(pole) ? new DzialanieWPolu(pole, znak) : nullptr;
    // A value the program puts in leaves the cursor at its end (the same value put in again
    // too, which changes no text); typed ones are the clerk's, and so is a selection made by
    // the mouse in a box that takes no focus, and her keys typed into the box of a window the
    // window system has not made active yet (the keys queued while it opened).
    QObject::connect(pole, &QLineEdit::cursorPositionChanged, znak, [pole, dzialanie](int, int teraz) {
        if (!FokusOknaWPolu(pole) && !(dzialanie && dzialanie->dziala()) && teraz != 0 && !pole->hasSelectedText())
            pole->setCursorPosition(0);
    });
    if (!dzialanie) return;
    // (the text as it stands: a change the window makes within this one, a point made a comma,
    // comes to this handler before the change it answered)
    QObject::connect(pole, &QLineEdit::textChanged, znak, [pole, dzialanie](const QString& tekst) {
        const bool pisze = dzialanie->pisze();
        dzialanie->znany(tekst);
        if (pisze) dzialanie->poZmianie();
        else if (pole->cursorPosition() != 0 && !pole->hasSelectedText()) pole->setCursorPosition(0);
    });
    QObject::connect(pole, &QLineEdit::selectionChanged, znak, [pole, dzialanie] {
        const qsizetype n = pole->text().size();
        if (dzialanie->dziala() || !pole->inputMask().isEmpty() || n == 0 || pole->selectionStart() != 0 ||
            pole->selectedText().size() != n || pole->cursorPosition() != n)
            return;
        pole->setSelection(int(n), -int(n));
    });
}

void BezPoczatkuPol() { ZdejmijZnakiStrazy(ZnakPoczatkuPola); }

}  // namespace tavrel
