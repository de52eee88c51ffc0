#include "core/pickers.h"

#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/klawisze/nastepne_pole.h"
#include "platform/desktop/straze.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTime>
#include <utility>

namespace tavrel {

namespace {

// The system's time format, as the clock picker writes the current time.
const QString FormatCzasu = QStringLiteral("HH:mm:ss");

// Where the focus goes once a picker has closed, the same after every picker of every
// window: back to the control it was opened from (the button beside the box), its window
// made active again at once, so that what the caller does next (the box's own check, a
// message) starts from there whatever the window system does meanwhile; after a pick of a
// data window's picker it then goes on as Tab goes from the button, to the field after the
// box. The working date's calendar, opened from no field, only gives it back.
class FokusPoWyborze {
public:
    explicit FokusPoWyborze(bool dalejPoWyborze) : skad_(QApplication::focusWidget()), dalej_(dalejPoWyborze) {}

    void oddaj(bool wybrano) {
        if (!skad_ || !skad_->isVisible()) return;
        QWidget* okno = skad_->window();
        if (!okno->isActiveWindow()) {
            okno->activateWindow();
            if (!okno->isActiveWindow()) QApplication::setActiveWindow(okno);
        }
        skad_->setFocus(Qt::OtherFocusReason);
        if (wybrano && dalej_) NastepnePole(skad_);
    }

private:
    QPointer<QWidget> skad_;
    bool dalej_;
};

// Shared by both calendars: opens on the text's date when it is one of the program's dates,
// shows the window modally, and reads the date the clerk picked; closed without a pick (its
// ×, Escape) it gives none, and a window closed through the window system is unloaded.
template <class Okno>
QDate pokazKalendarz(QString& dataTekst, const QString& tytul, bool dalejPoWyborze) {
    Okno* w = Okno::instancja();
    if (const auto d = DataPola(dataTekst)) {
        dataTekst = tavrel::dataTekst(*d);
        w->kalendarz()->setSelectedDate(*d);
    }
    w->setWindowTitle(tytul);
    // the keys the clerk types go to the days, whatever had the focus there last
    w->kalendarz()->setFocus(Qt::OtherFocusReason);
    FokusPoWyborze fokus(dalejPoWyborze);
    const bool wybrana = w->exec() == QDialog::Accepted;
    const QDate data = w->kalendarz()->selectedDate();
    if (w->zamknietePrzezSystem()) delete w;
    fokus.oddaj(wybrana);
    return wybrana && WZakresieDatProgramu(data) ? data : QDate();
}

}  // namespace

namespace {

const char* const ZKalendarza = "PoleZKalendarza";

// The box's clicks and typing keys turned into the button's click; the keys typed are the
// calendar's first keys, none dropped: those that come while it is on its way (to the box's
// window, or to the calendar before it has taken those kept) are kept and handed to it in
// their order once it is up, those that still reach the box's window while it is open (the
// window had the focus still) go to it.
class OtwieranieKalendarza : public QObject {
public:
    OtwieranieKalendarza(QLineEdit* pole, QAbstractButton* przycisk)
        : QObject(pole), pole_(pole), przycisk_(przycisk) {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != pole_) {  // the application's keys while the calendar is on its way or open
            if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
            auto* w = qobject_cast<QWidget*>(o);
            const bool doOkna = w && pole_ && w->window() == pole_->window();
            if (!czeka_ && !(doOkna && okno_ && okno_->isVisible())) return false;
            if (e->type() == QEvent::KeyPress) przyjmij(*static_cast<QKeyEvent*>(e));
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) otworz();
            return false;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (czeka_ || (okno_ && okno_->isVisible())) {
            if (e->type() == QEvent::KeyPress) przyjmij(*k);
            return true;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const Qt::KeyboardModifiers mod = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const bool pisze = mod == Qt::NoModifier && !k->text().isEmpty() && k->text().at(0).isPrint();
        const bool kasuje = mod == Qt::NoModifier && (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete);
        const bool lista = (mod == Qt::NoModifier && k->key() == Qt::Key_F4) ||
                           (mod == Qt::AltModifier && k->key() == Qt::Key_Down);
        if (!pisze && !kasuje && !lista) return false;
        if (!otworz()) return true;
        if (pisze || kasuje) przyjmij(*k);
        return true;
    }

private:
    struct Klawisz {
        int key;
        Qt::KeyboardModifiers mod;
        QString tekst;
    };

    // Queued: the calendar is modal, and the event that opens it ends first. The button takes
    // the focus as the clerk's press gives it, so that the calendar gives it back there.
    bool otworz() {
        if (czeka_ || !przycisk_ || !przycisk_->isEnabled()) return false;
        czeka_ = true;
        DolaczStraz(MiejsceStrazy::KlawiszeKalendarza, this);
        QTimer::singleShot(0, this, [this] {
            const QPointer<OtwieranieKalendarza> ja(this);
            // runs once the calendar is up, inside its modal display
            QTimer::singleShot(0, this, [this] { oddajKlawisze(); });
            przycisk_->setFocus(Qt::OtherFocusReason);
            przycisk_->click();
            if (!ja) return;
            OdlaczStraz(this);
            czeka_ = false;
            okno_ = nullptr;
            klawisze_.clear();
        });
        return true;
    }

    void przyjmij(const QKeyEvent& k) {
        if (okno_ && okno_->isVisible()) wyslij({k.key(), k.modifiers(), k.text()});
        else klawisze_.append({k.key(), k.modifiers(), k.text()});
    }

    void oddajKlawisze() {
        czeka_ = false;
        QWidget* m = QApplication::activeModalWidget();
        if (!m || (pole_ && m == pole_->window())) {
            klawisze_.clear();
            return;
        }
        okno_ = m;
        const QList<Klawisz> klawisze = std::exchange(klawisze_, {});
        for (const Klawisz& k : klawisze)
            if (okno_ && okno_->isVisible()) wyslij(k);
    }

    void wyslij(const Klawisz& k) {
        const QPointer<QWidget> cel = okno_->focusWidget() ? okno_->focusWidget() : okno_.data();
        QKeyEvent wcisniety(QEvent::KeyPress, k.key, k.mod, k.tekst);
        QCoreApplication::sendEvent(cel, &wcisniety);
        if (!cel) return;
        QKeyEvent puszczony(QEvent::KeyRelease, k.key, k.mod, k.tekst);
        QCoreApplication::sendEvent(cel, &puszczony);
    }

    QPointer<QLineEdit> pole_;
    QPointer<QAbstractButton> przycisk_;
    bool czeka_ = false;       // the button's click is on its way
    QPointer<QWidget> okno_;   // the calendar it opened, while it is open
    QList<Klawisz> klawisze_;  // typed before the calendar was up
};

}  // namespace

void PoleZKalendarza(QLineEdit* pole, QAbstractButton* przycisk) {
    if (JestPolemZKalendarza(pole)) return;
    pole->setReadOnly(true);
    pole->setProperty(ZKalendarza, true);
    QPalette p = pole->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, p.color(g, QPalette::Window));
    pole->setPalette(p);
    pole->setCursor(Qt::PointingHandCursor);
    if (pole->toolTip().isEmpty()) pole->setToolTip(przycisk->toolTip());
    new OtwieranieKalendarza(pole, przycisk);
}

bool JestPolemZKalendarza(const QLineEdit* pole) { return pole->property(ZKalendarza).toBool(); }

QDate PokazKalendarz1(QString& dataTekst, const QString& tytul) {
    return pokazKalendarz<FormKalendarz1>(dataTekst, tytul, true);
}

QDate PokazKalendarz(QString& dataTekst, const QString& tytul) {
    return pokazKalendarz<FormKalendarz>(dataTekst, tytul, false);
}

std::optional<QString> WybierzGodzine(const QString& czasTekst) {
    FormZegar* w = FormZegar::instancja();
    // the hour and minute the box holds, else the current time
    const QString t = czasTekst.trimmed();
    const bool godzina = t.size() == 5 && t[2] == u':' && FormZegar::wybierz(w->listaGodzin(), t.left(2)) &&
                         FormZegar::wybierz(w->listaMinut(), t.mid(3, 2));
    if (!godzina) {
        const QString teraz = QTime::currentTime().toString(FormatCzasu);
        FormZegar::wybierz(w->listaGodzin(), teraz.left(2));
        FormZegar::wybierz(w->listaMinut(), teraz.mid(3, 2));
    }
    FokusPoWyborze fokus(true);
    const bool wybrana = w->exec() == QDialog::Accepted;
    const QString wynik = FormZegar::wybrany(w->listaGodzin()) + QLatin1Char(':') + FormZegar::wybrany(w->listaMinut());
    if (w->zamknietePrzezSystem()) delete w;
    fokus.oddaj(wybrana);
    if (!wybrana) return std::nullopt;
    return wynik;
}

}  // namespace tavrel
