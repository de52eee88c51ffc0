#include "core/pisanie_w_kalendarzu.h"

#include "core/tekst.h"
#include "platform/messages.h"
#include "platform/pole_daty.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <algorithm>

namespace tavrel {

namespace {

const char* const NazwaLinii = "LiniaPisaniaDaty";

bool cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// The separator the program's date format writes between its parts ("." of dd.MM.yyyy).
QChar separatorFormatu(const QString& format) {
    for (const QChar c : format)
        if (!c.isLetter() && c != u'\'') return c;
    return u'.';
}

// The digits typed without separators laid out in the format ("10062026": "10.06.2026"): each
// part of the day and month takes two digits, the year as many as the format writes; nothing
// when the count of digits is not the format's.
QString zSeparatorami(const QString& cyfry, const QString& format) {
    QString wynik;
    qsizetype i = 0;
    for (qsizetype f = 0; f < format.size();) {
        const QChar z = format[f];
        qsizetype n = 1;
        while (f + n < format.size() && format[f + n] == z) ++n;
        f += n;
        if (z != u'd' && z != u'M' && z != u'y') {
            wynik += QString(n, z);
            continue;
        }
        if (n > 2 && z != u'y') return {};  // names of days or months are not typed as digits
        const qsizetype ile = z == u'y' ? n : 2;
        if (i + ile > cyfry.size()) return {};
        wynik += cyfry.mid(i, ile);
        i += ile;
    }
    return i == cyfry.size() ? wynik : QString();
}

// The format as the clerk reads it in a message: dd.mm.rrrr.
QString formatDlaUrzednika() {
    return FormatDatyKrotki().toLower().replace(QLatin1Char('y'), QLatin1Char('r'));
}

// The typing of one calendar: kept while the clerk types, shown in the line under its days.
class Pisanie : public QObject {
public:
    Pisanie(QCalendarWidget* k, QTableView* dni) : QObject(k), k_(k), dni_(dni) {
        linia_ = new QLabel(dni);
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
        const QChar separator = separatorFormatu(FormatDatyKrotki());
        if (mod == Qt::NoModifier && t.size() == 1 && t[0].isPrint()) {
            QChar z = t[0];
            // the keypad's decimal key types the separator, whatever the keyboard layout writes
            if ((k->modifiers() & Qt::KeypadModifier) && (z == u',' || z == u'.')) z = separator;
            if (!cyfra(z) && z != separator) {
                if (wpisane_.isEmpty()) return false;  // a key the calendar's window answers
                Beep();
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
        if (wpisane_.isEmpty()) return false;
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
    qsizetype najdluzej() const { return QDate(2000, 12, 31).toString(FormatDatyKrotki()).size(); }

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
    }

    void ustawLinie() {
        linia_->setFixedWidth(dni_->width());
        const int h = linia_->heightForWidth(dni_->width());
        linia_->setFixedHeight(h > 0 ? h : linia_->sizeHint().height());
        linia_->move(0, dni_->height() - linia_->height());
    }

    void skoncz() {
        wpisane_.clear();
        linia_->hide();
    }

    QCalendarWidget* k_;
    QTableView* dni_;
    QLabel* linia_ = nullptr;
    QString wpisane_;
};

}  // namespace

DataWpisana CzytajDateWpisana(const QString& tekst) {
    const QString format = FormatDatyKrotki();
    QString t = tekst.trimmed();
    const auto nieData = [&] {
        return DataWpisana{QDate(), QStringLiteral("To nie jest data: %1. Wpisz datę w postaci %2, z kropkami lub bez.")
                                        .arg(t, formatDlaUrzednika())};
    };
    if (t.isEmpty()) return nieData();
    if (std::all_of(t.begin(), t.end(), cyfra)) {
        const QString z = zSeparatorami(t, format);
        if (z.isEmpty()) return nieData();
        t = z;
    }
    if (const auto d = CzytajDate(t)) {
        if (WZakresieDatProgramu(*d)) return {*d, QString()};
        return {QDate(), QStringLiteral("Data %1 leży poza datami programu: od %2 do %3.")
                             .arg(t, PierwszaDataProgramu().toString(format), OstatniaDataProgramu().toString(format))};
    }
    if (const QString powod = PowodOdmowyDaty(t); !powod.isEmpty()) return {QDate(), powod};
    return nieData();
}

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
