#include "core/pisanie_w_kalendarzu.h"

#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

namespace tavrel {

namespace {

const char* const NazwaLinii = "LiniaPisaniaDaty";

bool cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// The typing of one calendar: kept while the clerk types, shown in the line under its days.
class Pisanie : public QObject {
public:
    Pisanie(QCalendarWidget* k, QTableView* dni) : QObject(k), k_(k), dni_(dni) {
        // under the days in the calendar's own column, so that it covers none of them: the
        // calendar grows by it while it shows
        auto* kolumna = qobject_cast<QBoxLayout*>(k->layout());
        linia_ = new QLabel(kolumna ? static_cast<QWidget*>(k) : dni);
        if (kolumna) kolumna->addWidget(linia_);
        linia_->setObjectName(QString::fromLatin1(NazwaLinii));
        linia_->setWordWrap(true);
        linia_->setFrameShape(QFrame::Box);
        linia_->setMargin(3);
        linia_->setAutoFillBackground(true);
        linia_->setBackgroundRole(QPalette::ToolTipBase);
        linia_->setForegroundRole(QPalette::ToolTipText);
        linia_->hide();
        dni->installEventFilter(this);
        k->installEventFilter(this);
        // a day clicked ends the typing: the day is the pick
        connect(k, &QCalendarWidget::clicked, this, [this] { skoncz(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Closed (picked, Escape, ×): the next opening starts with nothing typed.
        if (o == k_ && e->type() == QEvent::Hide) skoncz();
        if (o == dni_ && e->type() == QEvent::Resize && linia_->isVisible()) ustawLinie();
        if (o != dni_ || e->type() != QEvent::KeyPress) return false;
        return klawisz(static_cast<QKeyEvent*>(e));
    }

private:
    bool klawisz(QKeyEvent* k) {
        const Qt::KeyboardModifiers mod = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString t = k->text();
        const QChar separator = SeparatorDaty();
        if (mod == Qt::NoModifier && t.size() == 1 && t[0].isPrint() && !t[0].isSpace()) {
            QChar z = t[0];
            // the keypad's decimal key types the separator, whatever the keyboard layout writes
            if ((k->modifiers() & Qt::KeypadModifier) && (z == u',' || z == u'.')) z = separator;
            // Typed, be it a letter no date holds: from now on Enter picks what was typed,
            // never the day shown, until the clerk moves to a day again.
            pisze_ = true;
            if (!cyfra(z) && z != separator) {
                Beep();
                pokaz(QStringLiteral("Znak „%1” nie należy do daty. Wpisz datę w postaci %2, z kropkami lub bez.")
                          .arg(z)
                          .arg(FormatDatyDlaUrzednika()));
                return true;
            }
            if (wpisane_.size() >= najdluzej()) {
                Beep();
                return true;
            }
            wpisane_ += z;
            pokaz();
            return true;
        }
        if (!pisze_) return false;
        switch (k->key()) {
        case Qt::Key_Backspace:
            wpisane_.chop(1);
            if (wpisane_.isEmpty()) skoncz();
            else pokaz();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const DataWpisana d = CzytajDateWpisana(wpisane_);
            if (!d.data.isValid()) {
                Beep();
                pokaz(d.odmowa);
                return true;
            }
            k_->setSelectedDate(d.data);
            skoncz();
            return false;  // Enter picks the date now shown, as it picks a day moved to
        }
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        default:
            // the arrows, Page Up/Down, Home, End move in the calendar as ever
            skoncz();
            return false;
        }
    }

    // The longest text the format writes ("31.12.2026": ten characters).
    qsizetype najdluzej() const { return QDate(2000, 12, 31).toString(PodajFormatDaty()).size(); }

    // The typing shown; once it reads as a date of the program's range, the calendar shows
    // that date (a text read so far that is no date leaves it on the last good one).
    void pokaz(const QString& odmowa = QString()) {
        if (const DataWpisana d = CzytajDateWpisana(wpisane_); d.data.isValid()) k_->setSelectedDate(d.data);
        QPalette p = linia_->palette();
        p.setColor(QPalette::ToolTipText, odmowa.isEmpty() ? k_->palette().color(QPalette::ToolTipText) : QColor(Qt::red));
        linia_->setPalette(p);
        linia_->setText(odmowa.isEmpty() ? QStringLiteral("Data: %1").arg(wpisane_)
                                         : QStringLiteral("Data: %1\n%2").arg(wpisane_, odmowa));
        ustawLinie();
        linia_->show();
        linia_->raise();
        // a window of a fixed size (the calendars') takes the line's height at once
        if (QWidget* okno = k_->window(); okno->layout() && okno->layout()->sizeConstraint() == QLayout::SetFixedSize)
            okno->layout()->activate();
    }

    void ustawLinie() {
        // (in the calendar's column its layout places it)
        if (linia_->parentWidget() != dni_) return;
        linia_->setFixedWidth(dni_->width());
        const int h = linia_->heightForWidth(dni_->width());
        linia_->setFixedHeight(h > 0 ? h : linia_->sizeHint().height());
        linia_->move(0, dni_->height() - linia_->height());
    }

    void skoncz() {
        wpisane_.clear();
        pisze_ = false;
        linia_->hide();
    }

    QCalendarWidget* k_;
    QTableView* dni_;
    QLabel* linia_ = nullptr;
    QString wpisane_;
    bool pisze_ = false;  // a key typed since the clerk last moved to a day (wpisane_ may be empty)
};

}  // namespace

void PiszWKalendarzu(QCalendarWidget* kalendarz) {
    if (LiniaPisania(kalendarz)) return;
    auto* dni = kalendarz->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!dni) return;
    kalendarz->setDateEditEnabled(false);
    kalendarz->setDateRange(PierwszaDataProgramu(), OstatniaDataProgramu());
    new Pisanie(kalendarz, dni);
}

QLabel* LiniaPisania(const QCalendarWidget* kalendarz) {
    return kalendarz->findChild<QLabel*>(QString::fromLatin1(NazwaLinii));
}

}  // namespace tavrel
