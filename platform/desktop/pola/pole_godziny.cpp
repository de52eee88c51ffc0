#include "platform/desktop/pola/pole_godziny.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/pola/podpis_pola.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "platform/desktop/pola/pole_daty.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

namespace tavrel {

namespace {

// Whether `t` is "hh:mm" or the beginning of one, a place at a time.
bool poczatekGodziny(const QString& t) {
    if (t.size() > 5) return false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (i == 2 ? c != u':' : !c.isDigit() || c.unicode() > u'9') return false;
    }
    if (!t.isEmpty() && t[0] > u'2') return false;
    if (t.size() >= 2 && t.left(2).toInt() > 23) return false;
    if (t.size() >= 4 && t[3] > u'5') return false;
    return true;
}

// The typing aids of the rule: digits typed or pasted over the colon's place get the colon
// in between, and a one-digit hour its leading zero ("9" can begin no other hour, and "1:"
// has ended its hour, so the zero goes in rather than the digit being lost or read as
// "13:…").
void przygotuj(QString& tekst, int& pozycja) {
    static const QRegularExpression cyfryBezDwukropka(QStringLiteral("^\\d{3,4}$"));
    if (cyfryBezDwukropka.match(tekst).hasMatch()) {
        tekst.insert(2, u':');
        if (pozycja > 2) ++pozycja;
    }
    static const QRegularExpression jednaCyfra(QStringLiteral("^([3-9]|\\d:\\d{0,2})$"));
    if (jednaCyfra.match(tekst).hasMatch()) {
        tekst.prepend(u'0');
        ++pozycja;
        if (tekst.size() == 2) {
            tekst += u':';
            ++pozycja;
        }
    }
}

// Two digits, a colon, two digits: an hour whole or typed over ("28:00" while "23" is typed).
bool ksztaltGodziny(const QString& t) {
    static const QRegularExpression ksztalt(QStringLiteral("^\\d\\d:\\d\\d$"));
    return ksztalt.match(t).hasMatch();
}

bool bezCyfry(const QString& t) {
    static const QRegularExpression cyfra(QStringLiteral("\\d"));
    return !t.contains(cyfra);
}

// An hour begun, completed as leaving the box completes it: the hour (one or two digits),
// its colon if written, and the minutes if written ("8" and "08:" give "08:00").
QString uzupelniona(const QString& tekst) {
    static const QRegularExpression godzina(QStringLiteral("^(\\d{1,2}):?(\\d{2})?$"));
    const auto m = godzina.match(tekst.trimmed());
    if (!m.hasMatch()) return tekst;
    const QString minuty = m.captured(2).isEmpty() ? QStringLiteral("00") : m.captured(2);
    return m.captured(1).rightJustified(2, u'0') + u':' + minuty;
}

}  // namespace

WalidatorGodziny::WalidatorGodziny(QLineEdit* pole) : QValidator(pole), pole_(pole) {
    pole->installEventFilter(this);
    connect(pole, &QLineEdit::textEdited, this, [this](const QString& t) { wpisany_ = t; });
    connect(pole, &QLineEdit::textChanged, this, [this] {
        if (oznaczone_ || zostawione_) zdejmijZnak();
    });
}

QValidator::State WalidatorGodziny::validate(QString& tekst, int& pozycja) const {
    if (tekst.isEmpty()) return Acceptable;
    // a whole hour typed over: what stands right of the cursor is not typed yet
    if (nadpisuje_) return poczatekGodziny(tekst.left(pozycja)) ? Intermediate : Invalid;
    // what the program put in without a digit (an empty mask's prompts) is no hour
    if (bezCyfry(tekst)) {
        tekst.clear();
        pozycja = 0;
        return Acceptable;
    }
    przygotuj(tekst, pozycja);
    if (!poczatekGodziny(tekst)) return Invalid;
    return tekst.size() == 5 ? Acceptable : Intermediate;
}

void WalidatorGodziny::fixup(QString& tekst) const {
    if (oznaczone()) return;  // what a refusal left is no hour begun
    // only what the clerk typed is completed: a text the program put in (a stored "07")
    // stays as it was stored
    if (pole_->text() != wpisany_) return;
    const QString g = uzupelniona(tekst);
    if (g.size() == 5 && poczatekGodziny(g)) tekst = g;
    else if (tekst.size() == 4 && poczatekGodziny(tekst)) tekst += u'0';  // "08:3": the tens of minutes
}

bool WalidatorGodziny::oznaczone() const { return oznaczone_ && PoleOznaczone(pole_); }

void WalidatorGodziny::uzupelnij() const {
    if (pole_->text().isEmpty() || pole_->hasAcceptableInput()) return;
    QString t = pole_->text();
    fixup(t);
    if (t == pole_->text()) return;
    const bool zmienione = pole_->isModified();
    pole_->setText(t);
    pole_->setModified(zmienione);
}

bool WalidatorGodziny::eventFilter(QObject* o, QEvent* e) {
    // Left holding no hour after it was typed over ("28:00"): marked; typing goes on.
    if (o == pole_ && e->type() == QEvent::FocusOut && !pole_->isReadOnly() && pole_->text() == wpisany_ &&
        ksztaltGodziny(pole_->text()) && !PelnaGodzina(pole_->text()) && !oznaczone()) {
        zostawione_ = true;
        OznaczPole(pole_, PowodOdmowyGodziny(pole_->text()));
    }
    if (o != pole_ || e->type() != QEvent::KeyPress || pole_->isReadOnly()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    QString wstawiane;
    if (k->matches(QKeySequence::Paste)) wstawiane = QGuiApplication::clipboard()->text();
    else if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) wstawiane = k->text();
    if (wstawiane.isEmpty() || !wstawiane.at(0).isPrint()) return false;
    return odmow(wstawiane);
}

bool WalidatorGodziny::odmow(const QString& wstawiane) {
    QString tekst = pole_->text();
    int pozycja = pole_->cursorPosition();
    const bool zaznaczone = pole_->hasSelectedText();
    if (zaznaczone) {
        pozycja = pole_->selectionStart();
        tekst.remove(pozycja, pole_->selectedText().size());
    }
    // Marked, the box takes a key only where it starts the hour anew.
    if (oznaczone() && !zaznaczone && !tekst.isEmpty()) {
        Beep();
        return true;
    }
    if (wstawiane == QLatin1String(":") && pozycja == 3 && tekst.size() >= 3 && tekst[2] == u':') return true;
    // A whole hour types over, as the mask it took the place of did: a digit replaces the
    // one at the cursor (the colon passed over), and only the digits typed so far are
    // judged ("2" over 08:00 begins 2_:__, "23" gives 23:00); the whole is judged on leaving.
    if (!zaznaczone && ksztaltGodziny(tekst) && pozycja < 5 && wstawiane.size() == 1 && wstawiane[0].isDigit()) {
        const int gdzie = pozycja == 2 ? 3 : pozycja;
        const QString wpisane = tekst.left(gdzie) + wstawiane;
        if (!poczatekGodziny(wpisane)) {
            oznacz(PowodOdmowyGodziny(wpisane));
            Beep();
            return true;
        }
        nadpisuje_ = true;
        pole_->setSelection(gdzie, 1);
        pole_->insert(wstawiane);
        nadpisuje_ = false;
        wpisany_ = pole_->text();
        if (pole_->cursorPosition() == 2) pole_->setCursorPosition(3);
        return true;
    }
    tekst.insert(pozycja, wstawiane);
    pozycja += int(wstawiane.size());
    if (!bezCyfry(tekst) && validate(tekst, pozycja) != Invalid) return false;
    oznacz(PowodOdmowyGodziny(tekst));
    Beep();
    return true;
}

void WalidatorGodziny::oznacz(const QString& powod) {
    oznaczone_ = true;
    powod_ = powod;
    OznaczPole(pole_, powod);
}

void WalidatorGodziny::zdejmijZnak() {
    oznaczone_ = zostawione_ = false;
    powod_.clear();
    ZdejmijOznaczenie(pole_);
}

QString PowodOdmowyGodziny(const QString& wpisany) {
    QString t = wpisany;
    int pozycja = int(t.size());
    przygotuj(t, pozycja);
    if (t.isEmpty() || poczatekGodziny(t)) return {};
    const QString wzor = QStringLiteral(" Godzinę wpisuje się jako godziny i minuty, np. 08:30.");
    for (const QChar c : t)
        if (c != u':' && (!c.isDigit() || c.unicode() > u'9'))
            return QStringLiteral("Znak \"%1\" nie należy do godziny.").arg(c) + wzor;
    if (t.size() > 5) return QStringLiteral("Godzina jest już wpisana w całości.") + wzor;
    for (int i = 0; i < t.size(); ++i)
        if ((i == 2) != (t[i] == u':')) return QStringLiteral("Dwukropek stoi po dwóch cyfrach godziny.") + wzor;
    if (t.left(2).toInt() > 23) return QStringLiteral("Nie ma godziny %1: godziny są od 00 do 23.").arg(t.left(2));
    return QStringLiteral("Minuty są od 00 do 59: nie zaczynają się od %1.").arg(t[3]);
}

const WalidatorGodziny* RegulaGodziny(const QLineEdit* pole) {
    return pole ? qobject_cast<const WalidatorGodziny*>(pole->validator()) : nullptr;
}

namespace {

// The property keeping what an hour box's mask showed while empty.
constexpr char PustaMaska[] = "tavrel_pusta_maska";

QString pustaMaska(const QString& maska) {
    QLineEdit pole;
    pole.setInputMask(maska);
    return pole.displayText();
}

}  // namespace

void UstawPoleGodziny(QLineEdit* pole) {
    if (!pole || (RegulaGodziny(pole) && pole->inputMask().isEmpty())) return;
    const QString tekst = pole->text();
    if (!pole->inputMask().isEmpty()) {
        // the empty mask stays what the box shows and what it is read as when empty
        const QString pusta = pustaMaska(pole->inputMask());
        pole->setProperty(PustaMaska, pusta);
        if (!pusta.trimmed().remove(u':').isEmpty() && pole->placeholderText().isEmpty()) pole->setPlaceholderText(pusta);
        pole->setInputMask(QString());
        // the rule holds the box to five characters: no limit of the mask's stays to
        // answer a sixth key with another message
        pole->setMaxLength(32767);
    }
    if (!RegulaGodziny(pole)) pole->setValidator(new WalidatorGodziny(pole));
    // through the rule: an empty mask's prompts are nothing, "0800" is "08:00"
    pole->setText(tekst);
}

void UstawPolaGodzin(const QList<QLineEdit*>& pola) {
    for (QLineEdit* p : pola) UstawPoleGodziny(p);
}

QString TekstJakMaska(const QLineEdit* pole) {
    if (!pole->inputMask().isEmpty()) return pole->displayText();
    if (const QString pusta = pole->property(PustaMaska).toString(); !pusta.isEmpty() && pole->text().isEmpty()) return pusta;
    return pole->text();
}

bool PelnaGodzina(const QString& tekst) {
    return tekst.size() == 5 && poczatekGodziny(tekst);
}

QString PowodNiezapisaniaGodziny(const QString& tekst, const QString& podpis) {
    if (bezCyfry(tekst) || PelnaGodzina(tekst)) return {};
    if (poczatekGodziny(tekst))
        return QStringLiteral("Godzina '%1' jest niepełna: wpisz godzinę i minuty, np. 07:30, albo zostaw pole puste.")
            .arg(podpis);
    return QStringLiteral("Godzina '%1' nie jest godziną (%2): wpisz godzinę od 00:00 do 23:59, np. 07:30, albo zostaw pole "
                          "puste.")
        .arg(podpis, tekst);
}

bool GodzinyDoZapisu(QWidget* zakres) {
    if (!zakres) return true;
    const auto doZapisu = [zakres](const QLineEdit* p) {
        return PoleGodziny(p) && !p->isReadOnly() && p->isEnabled() && p->isVisibleTo(zakres);
    };
    for (QLineEdit* p : zakres->findChildren<QLineEdit*>())
        if (doZapisu(p))
            if (const WalidatorGodziny* r = RegulaGodziny(p)) r->uzupelnij();
    for (QLineEdit* p : zakres->findChildren<QLineEdit*>()) {
        if (!doZapisu(p)) continue;
        const QString powod = PowodNiezapisaniaGodziny(p->text(), PodpisPola(p));
        if (powod.isEmpty()) continue;
        PokazOdmowe(p->parentWidget(), OdmowaInformacja(0, powod, p->objectName()));
        return false;
    }
    return true;
}

QString GodzinaDoDruku(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (bezCyfry(t)) return {};
    if (PelnaGodzina(t)) return t;
    // the same hour written without its colon, or with a one-digit hour
    static const QRegularExpression taSama(QStringLiteral("^(\\d{2}):?(\\d{2})$|^(\\d):(\\d{2})$"));
    if (const auto m = taSama.match(t); m.hasMatch()) {
        const QString g = m.captured(1).isEmpty() ? QStringLiteral("0") + m.captured(3) + u':' + m.captured(4)
                                                  : m.captured(1) + u':' + m.captured(2);
        if (PelnaGodzina(g)) return g;
    }
    return tekst;
}

namespace {

// A button that saves what its window holds: "Zapisz", "Zapisz i zamknij", ComZapisz….
bool przyciskZapisu(const QObject* o) {
    const auto* b = qobject_cast<const QAbstractButton*>(o);
    if (!b || b->isCheckable() || !b->isEnabled()) return false;
    QString t = b->text();
    t.remove(u'&');
    return t.trimmed().startsWith(QLatin1String("Zapisz")) || b->objectName().startsWith(QLatin1String("ComZapisz"));
}

// Whether the event would make the button act (the button's own keys, its Alt letter).
bool zdarzenieUruchamiaPrzycisk(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
    case QEvent::KeyPress: {
        const auto* k = static_cast<const QKeyEvent*>(e);
        return !k->isAutoRepeat() && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    }
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

void ustaw(QLineEdit* pole) {
    if (PoleGodziny(pole)) UstawPoleGodziny(pole);
    else if (PoleNaDate(pole)) UstawPoleDaty(pole);
}

class StrazGodzinIDat : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A frame the program opens or closes ("Dodaj", "Popraw", "Anuluj") shows its boxes
        // anew: a mark left by an earlier refusal goes with it.
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous() && o->isWidgetType() &&
            PoleOznaczone(static_cast<QWidget*>(o)))
            ZdejmijOznaczenie(static_cast<QWidget*>(o));
        // before the box is first shown, and again whenever it is shown (a mask given to it
        // after it was polished is taken over too)
        if (e->type() == QEvent::Polish || e->type() == QEvent::Show) {
            if (auto* pole = qobject_cast<QLineEdit*>(o)) {
                ustaw(pole);
                // a box polished as it is made, before its form gave it its mask, is looked
                // at again once the form is made
                if (e->type() == QEvent::Polish)
                    sql::pozaCzekaniem(pole, [pole] { ustaw(pole); });
            }
            return false;
        }
        if (!zdarzenieUruchamiaPrzycisk(e) || !przyciskZapisu(o)) return false;
        auto* b = static_cast<QAbstractButton*>(o);
        if (GodzinyDoZapisu(b->window())) return false;
        e->accept();
        return true;
    }
};

}  // namespace

void PilnujGodzinIDat(bool wlacz) {
    PrzelaczFiltrAplikacji<StrazGodzinIDat>(MiejsceStrazy::GodzinyIDaty, wlacz);
}

}  // namespace tavrel
