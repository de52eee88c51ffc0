#include "platform/desktop/klawisze/klawisze_list.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klawisze/alt_w_polach.h"
#include "platform/desktop/klawisze/dopelnianie_listy.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/nastepne_pole.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace tavrel {

namespace {

class KlawiszeList : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ZamknijDopelnienie(o);
            // a drop-down list chooses by Enter as the key is first offered to it
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)))
                return wybierzIDalej(o, k);
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const auto mod = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (AltWPolu(o, *k)) {
                e->ignore();
                return true;
            }
            if (EscapeWLiscie(o, e, [this](QWidget* lista) { return zamknijListe(lista); })) return true;
            if (k->key() == Qt::Key_Down && !mod) return pierwszyWpis(o);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !mod && !(k->modifiers() & Qt::ShiftModifier))
                return wybierzIDalej(o, k);
            break;
        }
        case QEvent::Show:
            if (o->isWidgetType()) zapamietaj(static_cast<QWidget*>(o));
            break;
        case QEvent::Hide:
            zapomnij(o);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The box under a list, as it was when the list opened.
    struct Przed {
        QPointer<QComboBox> lista;  // a drop-down list's
        QPointer<QLineEdit> pole;   // the box's (a typed list's text)
        int pozycja = -1;
        QString tekst;
        bool zmienione = false;
        QMetaObject::Connection wpisywanie;  // a completion list's box typed into
    };
    // A list opened: a list's drop-down, or a completion list of a box (whose focus it
    // stands in for).
    void zapamietaj(QWidget* w) {
        if (!w->isWindow()) return;
        Przed p;
        if (auto* lista = qobject_cast<QComboBox*>(w->parentWidget())) {
            p.lista = lista;
            p.pole = lista->lineEdit();
            p.pozycja = lista->currentIndex();
            zaznaczPokazany(lista);
        } else if (qobject_cast<QAbstractItemView*>(w) && w->focusProxy()) {
            QWidget* dla = w->focusProxy();
            QLineEdit* pole = qobject_cast<QLineEdit*>(dla);
            if (auto* lista = qobject_cast<QComboBox*>(dla)) pole = lista->lineEdit();
            if (!pole || !pole->completer() || pole->completer()->popup() != w) return;
            p.pole = pole;
        } else {
            return;
        }
        if (p.pole) {
            p.tekst = p.pole->text();
            p.zmienione = p.pole->isModified();
        }
        // a completion list stays open while the clerk types on: the box as she typed it
        if (!p.lista)
            p.wpisywanie = connect(p.pole, &QLineEdit::textEdited, this, [this, w](const QString& t) {
                if (const auto it = otwarte_.find(w); it != otwarte_.end()) {
                    it->tekst = t;
                    it->zmienione = true;
                }
            });
        otwarte_.insert(w, p);
    }
    void zapomnij(const QObject* lista) {
        if (const auto it = otwarte_.constFind(lista); it != otwarte_.cend()) {
            disconnect(it->wpisywanie);
            otwarte_.erase(it);
        }
    }
    // A typed list's drop-down opened: the entry marked is the one its text shows. Qt marks
    // the entry last chosen, which the text no longer shows once the window or the clerk
    // wrote another into the box, and Down and Enter would go on from the entry marked, not
    // from the one seen ("Krowa" shown, "Buhaj" marked, "Jałówka" taken). A text that is
    // no entry marks none: the first Down marks the first entry (pierwszyWpis).
    static void zaznaczPokazany(QComboBox* lista) {
        QAbstractItemView* v = lista->view();
        if (!lista->isEditable() || !v || !v->selectionModel() || !v->model()) return;
        const QString tekst = lista->currentText();
        int wiersz = lista->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (wiersz < 0 && !tekst.isEmpty()) wiersz = lista->findText(tekst, Qt::MatchFixedString);
        const QModelIndex stoi = v->currentIndex();
        if (wiersz >= 0 && stoi.isValid() && stoi.row() == wiersz && v->selectionModel()->isSelected(stoi)) return;
        QItemSelectionModel::SelectionFlags jak = QItemSelectionModel::ClearAndSelect;
        if (v->selectionBehavior() == QAbstractItemView::SelectRows) jak |= QItemSelectionModel::Rows;
        if (wiersz < 0) {
            v->selectionModel()->clear();
            return;
        }
        v->selectionModel()->setCurrentIndex(v->model()->index(wiersz, lista->modelColumn(), v->rootIndex()), jak);
    }
    // Escape in an open list: the list closed, its box as it was.
    bool zamknijListe(QWidget* okno) {
        const auto it = otwarte_.constFind(okno);
        if (it == otwarte_.cend() || !okno->isVisible()) return false;
        const Przed p = *it;
        if (p.lista) p.lista->hidePopup();
        else okno->hide();
        if (p.lista && p.lista->currentIndex() != p.pozycja) p.lista->setCurrentIndex(p.pozycja);
        if (p.pole && p.pole->text() != p.tekst) {
            p.pole->setText(p.tekst);
            p.pole->setModified(p.zmienione);
        }
        return true;
    }
    // Down in an open drop-down list with nothing marked (nothing chosen, or a typed text no
    // entry bears): its first entry marked. (The list takes its first entry as current,
    // unmarked, as it gets the focus, and Down would go on from there to the second.)
    // Whether the key was taken.
    bool pierwszyWpis(QObject* o) {
        auto* v = qobject_cast<QAbstractItemView*>(o);
        const auto it = v ? otwarte_.constFind(v->window()) : otwarte_.cend();
        if (it == otwarte_.cend() || !it->lista || !v->model() || !v->selectionModel()) return false;
        if (v->selectionModel()->isSelected(v->currentIndex())) return false;
        QAbstractItemModel* m = v->model();
        for (int w = 0; w < m->rowCount(v->rootIndex()); ++w) {
            const QModelIndex i = m->index(w, it->lista->modelColumn(), v->rootIndex());
            if (!(m->flags(i) & Qt::ItemIsEnabled) || !(m->flags(i) & Qt::ItemIsSelectable)) continue;
            v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
            return true;
        }
        return false;
    }
    // Enter in an open drop-down or completion list: the list's own Enter chooses the entry
    // marked and closes it, then the focus moves on from its box as Enter does from every
    // field (one Enter, as the clerk types on), unless the choice itself sent the focus
    // elsewhere, the list stayed open (nothing marked) or the box's Enter is its own.
    // Whether the key was taken.
    bool wybierzIDalej(QObject* o, QKeyEvent* k) {
        auto* v = qobject_cast<QAbstractItemView*>(o);
        const auto it = v && !wybiera_ ? otwarte_.constFind(v->window()) : otwarte_.cend();
        if (it == otwarte_.cend()) return false;
        QPointer<QWidget> pole = it->lista ? static_cast<QWidget*>(it->lista.data()) : it->pole.data();
        // a typed list's completion list completes the list's text: the list holds the focus
        if (auto* c = pole ? qobject_cast<QComboBox*>(pole->parentWidget()) : nullptr; c && !it->lista) pole = c;
        if (!pole || !EnterPrzechodzi(pole)) return false;
        const QPointer<QWidget> lista = v->window();
        // A completion list offering its entries, none marked: the clerk took none. It closes
        // and Enter moves on from the box as typed (the box's own Enter would take the typed
        // text for a new entry of a typed list).
        if (!it->lista && !v->selectionModel()->isSelected(v->currentIndex())) {
            k->accept();
            if (k->type() == QEvent::ShortcutOverride) return true;
            lista->hide();
            NastepnePole(pole);
            return true;
        }
        wybiera_ = true;
        {
            // A typed list's completion list hands the key on to the list's box before it takes
            // the entry marked, and the box would take it for a choice of its text as well: the
            // window's rule for a choice would run twice (the focus sent on one box too far).
            const QSignalBlocker jedenWybor(!it->lista && qobject_cast<QComboBox*>(pole) ? it->pole.data() : nullptr);
            QApplication::sendEvent(o, k);
        }
        wybiera_ = false;
        const QWidget* f = QApplication::focusWidget();
        if (lista && lista->isVisible()) return true;
        if (pole && f && (f == pole || pole->isAncestorOf(f))) NastepnePole(pole);
        return true;
    }
    QHash<const QObject*, Przed> otwarte_;
    bool wybiera_ = false;  // the list's own Enter under way
};

}  // namespace

void PilnujKlawiszyList(bool wlacz) { PrzelaczFiltrAplikacji<KlawiszeList>(MiejsceStrazy::KlawiszeList, wlacz); }

}  // namespace tavrel
