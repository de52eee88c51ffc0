#include "core/pickers.h"

#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/klawisze/fokus_odlozony.h"
#include "platform/desktop/klawisze/nastepne_pole.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTime>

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

// The box's clicks and typing keys turned into the button's click, once the click or key is
// over (the calendar is modal); the keys typed are the calendar's first keys, none dropped:
// the one that opens it and those that come while it is on its way are held for it, and
// those that still reach the box's window while it is open (the window had the focus still)
// go to it (KlikPozniej).
class OtwieranieKalendarza : public QObject {
public:
    OtwieranieKalendarza(QLineEdit* pole, QAbstractButton* przycisk)
        : QObject(pole), pole_(pole), przycisk_(przycisk) {
        pole->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != pole_) return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) KlikPozniej(przycisk_);
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mod = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const bool pisze = mod == Qt::NoModifier && !k->text().isEmpty() && k->text().at(0).isPrint();
        const bool kasuje = mod == Qt::NoModifier && (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete);
        const bool lista = (mod == Qt::NoModifier && k->key() == Qt::Key_F4) ||
                           (mod == Qt::AltModifier && k->key() == Qt::Key_Down);
        if (!pisze && !kasuje && !lista) return false;
        KlikPozniej(przycisk_, pisze || kasuje ? k : nullptr);
        return true;
    }

private:
    QPointer<QLineEdit> pole_;
    QPointer<QAbstractButton> przycisk_;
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
