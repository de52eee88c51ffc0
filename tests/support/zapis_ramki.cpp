#include "support/zapis_ramki.h"

#include "support/kontrolki.h"
#include "support/na_ekranie.h"

#include "core/globals.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/klawisze/fokus_w_ramce.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/pola_wartosci.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QDialog>

namespace tavrel::test {

namespace {

// A box of the frame the clerk types into or chooses in (a list's own line box is the list's).
bool poleRamki(const QWidget* w, const QWidget* ramka) {
    if (!w->isVisibleTo(ramka) || !w->isEnabled() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly() && !qobject_cast<const QComboBox*>(e->parentWidget());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

QList<QWidget*> polaZapisu(QWidget* ramka) {
    QList<QWidget*> l;
    for (QWidget* w : ramka->findChildren<QWidget*>())
        if (poleRamki(w, ramka)) l << w;
    return l;
}

QString tekstPolaRamki(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    return {};
}

// Empty as the clerk reads it: no letter or digit (a masked box's separators alone).
bool pustePole(const QWidget* w) {
    for (const QChar z : tekstPolaRamki(w))
        if (z.isLetterOrNumber()) return false;
    return true;
}

void oproznij(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(QString());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->clear();
}

// The values of its kind a box is given in turn, each time a save refuses it again.
QStringList wartosciPola(QWidget* w) {
    const QDate robocza = g().DataRobocza.isValid() ? g().DataRobocza : QDate::currentDate();
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (PoleGodziny(e)) return {QStringLiteral("08:00"), QStringLiteral("09:30")};
        if (PoleNaDate(e)) return {robocza.toString(format), robocza.addDays(-1).toString(format), QDate::currentDate().toString(format)};
        if (!e->inputMask().isEmpty()) {
            // every place of the mask a digit
            QString t = e->displayText();
            for (QChar& z : t)
                if (z == QLatin1Char('_') || z == QLatin1Char(' ')) z = QLatin1Char('1');
            return {t};
        }
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList l;
        for (int i = 0; i < c->count() && l.size() < 40; ++i)
            if (!c->itemText(i).trimmed().isEmpty()) l << c->itemText(i);
        if (!l.isEmpty() || !c->isEditable()) return l;
    }
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return {QStringLiteral("Uwagi")};
    // A district box the active district's code first (the save compares it); then a number,
    // an ear tag, a herd number and a word, and numbers and herd numbers no record holds yet.
    QStringList l;
    if (w->objectName().contains(QLatin1String("Powiat"), Qt::CaseInsensitive))
        if (const auto* kod = g().OknoGlowne ? g().OknoGlowne->findChild<QLabel*>(QStringLiteral("LabelKodPiw")) : nullptr) l << kod->text();
    l << QStringLiteral("1") << QStringLiteral("PL000000000017") << QStringLiteral("123456789-001") << QStringLiteral("0")
      << QStringLiteral("000000000017") << QStringLiteral("2") << QStringLiteral("Nowak");
    static int kolejny = 100;
    for (int i = 0; i < 6; ++i, ++kolejny)
        l << QString::number(kolejny) << QStringLiteral("123456%1-001").arg(kolejny % 1000, 3, 10, QLatin1Char('0'))
          << QStringLiteral("PL%1").arg(kolejny, 12, 10, QLatin1Char('0'));
    return l;
}

void ustawPole(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int i = c->findText(t);
        if (i >= 0) c->setCurrentIndex(i);
        else if (c->isEditable()) c->setEditText(t);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
    else if (auto* x = qobject_cast<QTextEdit*>(w)) x->setPlainText(t);
}

// A box the program shows for an error it did not mean (not a refusal of the clerk's input).
bool bladWewnetrzny(const msg::Recorder::Entry& e) {
    for (const char* slowa : {"Powiadom programistę", "Poinformuj dostawcę", "Błąd eksportu", "Niezgodność typów", "Przepełnienie",
                              "Błąd wczytania", "Błąd zapisu"})
        if (e.title().contains(QString::fromUtf8(slowa)) || e.text().contains(QString::fromUtf8(slowa))) return true;
    return e.kind == msg::Recorder::Entry::BoxKind && e.box.icon == msg::Icon::Critical;
}

QString opisWpisow(const msg::Recorder& rec) {
    QStringList l;
    for (const auto& e : rec.entries) l << (e.title().isEmpty() ? e.text() : e.title() + QStringLiteral(": ") + e.text());
    return l.join(QStringLiteral(" | "));
}

// The boxes of the frame just after and just before `pole` in the Tab order.
QList<QWidget*> obok(QWidget* pole, QWidget* ramka) {
    QList<QWidget*> l;
    const auto pudlo = [](QWidget* w) { return qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w; };
    for (const bool naprzod : {true, false})
        for (QWidget* w = naprzod ? pole->nextInFocusChain() : pole->previousInFocusChain(); w && w != pole;
             w = naprzod ? w->nextInFocusChain() : w->previousInFocusChain()) {
            QWidget* p = pudlo(w);
            if (p == pole || !ramka->isAncestorOf(p) || !(p->focusPolicy() & Qt::TabFocus)) continue;
            if (poleRamki(p, ramka)) l << p;
            break;
        }
    return l;
}

enum class Koniec { Zapisane, OdmowaTrzymanego, Utknelo, Blad };

// "Zapisz" pressed till the record is saved, each box it refuses given its next value (last
// what it held as the frame opened, `naStarcie`: a value the program put there); where a box
// is refused with every value, a list beside it in the Tab order (its unit, as the age's
// beside the age) takes its next entry and the box's values are tried again. The box
// `trzymany` keeps its text (its refusal ends the pass); a list of `dlugie` refused is given
// back the text it holds there and the save pressed again. Questions asked on the way are
// answered "Tak", so that the save goes on.
Koniec przejdz(QWidget* ramka, QAbstractButton* zapisz, QWidget* trzymany, const QString& stan, QStringList& wady,
               ZapisyRamek& n, const QHash<QWidget*, QString>& naStarcie, QHash<QWidget*, QString>* przyjete,
               QString* odmowaTrzymanego = nullptr, QHash<QWidget*, QString>* dlugie = nullptr) {
    QHash<QWidget*, int> proby;
    QHash<QWidget*, QStringList> wartosci;  // each box's values, as first asked for
    const auto wartosciDla = [&](QWidget* f) -> QStringList {
        if (!wartosci.contains(f)) {
            QStringList w = wartosciPola(f);
            if (const QString t = naStarcie.value(f); !t.trimmed().isEmpty() && !w.contains(t)) w << t;
            wartosci.insert(f, w);
        }
        return wartosci.value(f);
    };
    const auto ustaw = [&](QWidget* f, const QString& t) {
        ustawPole(f, t);
        if (przyjete) przyjete->insert(f, t);
        QApplication::processEvents();
    };
    QList<QAbstractButton*> zaznaczone;
    for (int krok = 0; krok < 150; ++krok) {
        msg::Recorder rec;
        rec.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
            if (b.buttons == msg::Buttons::YesNo || b.buttons == msg::Buttons::YesNoCancel) return msg::Answer::Yes;
            return std::nullopt;
        };
        // (a window the refusal opens over the frame for the clerk to pick from, as the
        // trichinella batch's register of clients, is closed as it comes up)
        QString otwarte;
        QTimer czujka;
        czujka.setInterval(0);
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!m || m == ramka->window()) return;
            otwarte = m->objectName();
            m->reject();
        });
        czujka.start();
        QTest::mouseClick(zapisz, Qt::LeftButton);
        QApplication::processEvents();
        czujka.stop();
        if (!otwarte.isEmpty()) {
            qInfo("%s: refused, the window %s opened: %s", qPrintable(stan), qPrintable(otwarte), qPrintable(opisWpisow(rec)));
            return Koniec::Utknelo;
        }
        for (const auto& e : std::as_const(rec.entries))
            if (bladWewnetrzny(e)) {
                wady << stan + QStringLiteral(": an error box: ") + opisWpisow(rec);
                return Koniec::Blad;
            }
        if (!ramka->isVisible()) return Koniec::Zapisane;
        QWidget* f = QApplication::focusWidget();
        if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
        // (a "Zapisz" that keeps its frame open for more, as the vaccination's, saved silently)
        if (rec.entries.isEmpty()) return Koniec::Zapisane;
        // (a refusal whose words name the box and which sends the focus to the frame's "Anuluj",
        // as the district's comparison does, leaves the walk nothing to mend)
        if (auto* b = qobject_cast<QAbstractButton*>(f); b && ramka->isAncestorOf(b) && b->text().remove(u'&') == QLatin1String("Anuluj")) {
            qInfo("%s: refused, the focus on \"Anuluj\": %s", qPrintable(stan), qPrintable(opisWpisow(rec)));
            return Koniec::Utknelo;
        }
        // (a refusal of a choice among ticks, "Zaznacz badanie!", names no box: the walk ticks
        // the next of the frame's tick boxes)
        // (a date refused with the focus on its picker's button, "ComDataPobr", is its box's:
        // "TextDataPobr")
        if (auto* b = qobject_cast<QAbstractButton*>(f); b && ramka->isAncestorOf(b) && b->objectName().startsWith(QLatin1String("Com")))
            for (const char* przedrostek : {"Text", "Meb", "MaskEdBox"})
                if (QWidget* p = ramka->findChild<QWidget*>(QString::fromLatin1(przedrostek) + b->objectName().mid(3)); p && poleRamki(p, ramka)) {
                    f = p;
                    break;
                }
        // (a refusal that opens a register for the clerk to pick from, its focus there, leaves
        // the walk nothing to mend)
        if (f && !ramka->isAncestorOf(f) && RamkaWokol(f) && RamkaWokol(f) != ramka) {
            qInfo("%s: refused, a register opened (focus on %s): %s", qPrintable(stan), qPrintable(OpisKontrolki(f)), qPrintable(opisWpisow(rec)));
            return Koniec::Utknelo;
        }
        if (!f || !ramka->isAncestorOf(f) || !poleRamki(f, ramka)) {
            QAbstractButton* zaznacz = nullptr;
            for (QAbstractButton* k : ramka->findChildren<QAbstractButton*>())
                if (!zaznacz && (qobject_cast<QCheckBox*>(k) || qobject_cast<QRadioButton*>(k)) && k->isVisibleTo(ramka) && k->isEnabled() &&
                    !k->isChecked() && !zaznaczone.contains(k))
                    zaznacz = k;
            if (zaznacz && rec.entries.size() == 1 && rec.entries.front().box.icon != msg::Icon::Critical) {
                zaznaczone << zaznacz;
                zaznacz->setChecked(true);
                QApplication::processEvents();
                continue;
            }
            wady << stan + QStringLiteral(": a refusal naming no box of the frame (focus on %1): ").arg(OpisKontrolki(f)) + opisWpisow(rec);
            return Koniec::Blad;
        }
        if (f == trzymany) {
            if (odmowaTrzymanego) *odmowaTrzymanego = opisWpisow(rec);
            return Koniec::OdmowaTrzymanego;
        }
        if (dlugie && dlugie->contains(f)) {
            ++n.zlych;
            ustawPole(f, dlugie->take(f));
            QApplication::processEvents();
            continue;
        }
        if (!trzymany && pustePole(f)) ++n.odmow;
        const QStringList w = wartosciDla(f);
        const int i = proby[f]++;
        if (i < w.size()) {
            ustaw(f, w[i]);
            continue;
        }
        QWidget* lista = nullptr;
        for (QWidget* l : obok(f, ramka))
            if (!lista && qobject_cast<QComboBox*>(l) && proby.value(l) < wartosciDla(l).size()) lista = l;
        if (!lista) {
            qInfo("%s: %s refused with every value tried: %s", qPrintable(stan), qPrintable(f->objectName()), qPrintable(opisWpisow(rec)));
            return Koniec::Utknelo;
        }
        ustaw(lista, wartosciDla(lista)[proby[lista]++]);
        proby[f] = 0;
    }
    wady << stan + QStringLiteral(": no end of refusals");
    return Koniec::Utknelo;
}

// The frame's own "Zapisz": of several, the one fewest frames deep in it, not a register's
// inside it.
QAbstractButton* zapiszRamki(QWidget* ramka) {
    QAbstractButton* zapisz = nullptr;
    const auto glebokosc = [ramka](const QWidget* w) {
        int n = 0;
        for (; w && w != ramka; w = w->parentWidget()) ++n;
        return n;
    };
    if (ramka)
        for (QAbstractButton* b : ramka->findChildren<QAbstractButton*>()) {
            QString t = b->text();
            t.remove(u'&');
            if (b->isVisibleTo(ramka) && b->isEnabled() && t.trimmed() == QLatin1String("Zapisz") && (!zapisz || glebokosc(b) < glebokosc(zapisz)))
                zapisz = b;
        }
    return zapisz;
}

// The frame shown again by the button that opened it, after a save closed it.
bool otworzPonownie(QWidget* ramka, QAbstractButton* przycisk) {
    if (ramka->isVisible()) return true;
    if (!przycisk || !przycisk->isVisible() || !przycisk->isEnabled()) return false;
    msg::Recorder rec;
    przycisk->click();
    QApplication::processEvents();
    return ramka->isVisible();
}

}  // namespace

QStringList WadyZapisuRamki(QWidget* okno, const QString& stan, ZapisyRamek* licznik) {
    ZapisyRamek n;
    QStringList wady;
    QWidget* ramka = OtwartaRamkaOkna(okno);
    QAbstractButton* zapisz = zapiszRamki(ramka);
    if (!ramka || !zapisz) return wady;
    auto* przycisk = qobject_cast<QAbstractButton*>(PrzyciskRamki(ramka));
    ++n.ramek;
    NaWierzch(okno);
    // Every box empty: each the save needs refused in its turn, naming it.
    const QList<QWidget*> pola = polaZapisu(ramka);
    QHash<QWidget*, QString> naStarcie;
    for (QWidget* w : pola) naStarcie.insert(w, tekstPolaRamki(w));
    for (QWidget* w : pola) oproznij(w);
    QApplication::processEvents();
    QHash<QWidget*, QString> przyjete;
    const Koniec k = przejdz(ramka, zapisz, nullptr, stan, wady, n, naStarcie, &przyjete);
    if (k == Koniec::Zapisane) ++n.zapisanych;
    // Then what a box's column cannot take, typed by the keys into each box that took a
    // number or a text, the rest made ready again.
    if (k == Koniec::Zapisane)
        for (QWidget* w : pola) {
            auto* e = qobject_cast<QLineEdit*>(w);
            auto* c = qobject_cast<QComboBox*>(w);
            if ((!e || !e->inputMask().isEmpty() || PoleNaDate(e)) && (!c || !c->isEditable())) continue;
            const bool liczba = przyjete.value(w) == QLatin1String("1") || przyjete.value(w) == QLatin1String("2");
            QStringList zle{QStringLiteral("xyz")};
            if (liczba) zle << QStringLiteral("99999999999");
            for (const QString& zly : zle) {
                if (!otworzPonownie(ramka, przycisk)) break;
                QPointer<QWidget> pole = w;
                if (!pole || !pole->isVisible() || !pole->isEnabled()) break;
                msg::Recorder rec;
                const QString bylo = tekstPolaRamki(pole);
                if (!DajFokus(pole, Qt::TabFocusReason)) continue;
                QWidget* cel = c && c->lineEdit() ? c->lineEdit() : pole.data();
                QTest::keyClick(cel, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(cel, zly);
                if (tekstPolaRamki(pole) != zly) {  // the box takes no such keys
                    ustawPole(pole, bylo);
                    continue;
                }
                const Koniec z = przejdz(ramka, zapisz, pole, stan + QStringLiteral(" / ") + pole->objectName() + QStringLiteral(" \"") + zly + u'"',
                                         wady, n, naStarcie, nullptr);
                if (z == Koniec::OdmowaTrzymanego) ++n.zlych;
                if (z == Koniec::Zapisane) ++n.zapisanych;
                // (a frame left open holds the box's text back, so that the next box is tried alone)
                if (pole && ramka->isVisible()) ustawPole(pole, bylo);
            }
        }
    // Then every list given its longest entry (longer than what the save took), picked as the
    // clerk picks it, and saved once: what the program offers and its column cannot hold is
    // refused naming the list, as what is typed, the list then given back what the save took.
    if (k == Koniec::Zapisane && otworzPonownie(ramka, przycisk)) {
        QHash<QWidget*, QString> dlugie;
        QStringList wpisy;
        for (QWidget* w : pola) {
            auto* c = qobject_cast<QComboBox*>(w);
            if (!c || !c->isVisible() || !c->isEnabled()) continue;
            int najdluzszy = -1;
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).size() > (najdluzszy < 0 ? przyjete.value(c).size() : c->itemText(najdluzszy).size())) najdluzszy = i;
            if (najdluzszy < 0) continue;
            dlugie.insert(c, tekstPolaRamki(c));
            wpisy << c->objectName() + QStringLiteral(" \"") + c->itemText(najdluzszy) + u'"';
            c->setCurrentIndex(najdluzszy);
            Q_EMIT c->activated(najdluzszy);
            QApplication::processEvents();
        }
        if (!dlugie.isEmpty()) {
            const Koniec z = przejdz(ramka, zapisz, nullptr, stan + QStringLiteral(" / ") + wpisy.join(QStringLiteral(", ")), wady, n, naStarcie,
                                     nullptr, nullptr, &dlugie);
            if (z == Koniec::Zapisane) ++n.zapisanych;
            if (ramka->isVisible())
                for (auto it = dlugie.cbegin(); it != dlugie.cend(); ++it) ustawPole(it.key(), it.value());
        }
    }
    otworzPonownie(ramka, przycisk);
    if (licznik) {
        licznik->ramek += n.ramek;
        licznik->odmow += n.odmow;
        licznik->zlych += n.zlych;
        licznik->zapisanych += n.zapisanych;
    }
    return wady;
}

ZapisZPolem ZapiszZPolem(QWidget* okno, QWidget* pole, const QString& stan, QStringList& wady) {
    QWidget* ramka = OtwartaRamkaOkna(okno);
    QAbstractButton* zapisz = zapiszRamki(ramka);
    if (!ramka || !zapisz || !ramka->isAncestorOf(pole)) {
        wady << stan + QStringLiteral(": no frame open with its \"Zapisz\" and %1").arg(pole->objectName());
        return {};
    }
    NaWierzch(okno);
    ZapisyRamek n;
    QHash<QWidget*, QString> naStarcie;
    for (QWidget* w : polaZapisu(ramka)) naStarcie.insert(w, tekstPolaRamki(w));
    ZapisZPolem z;
    const Koniec k = przejdz(ramka, zapisz, pole, stan, wady, n, naStarcie, nullptr, &z.odmowa);
    z.zapisane = k == Koniec::Zapisane;
    if (k == Koniec::Utknelo) wady << stan + QStringLiteral(": the save went neither through nor refused %1").arg(pole->objectName());
    return z;
}

}  // namespace tavrel::test
