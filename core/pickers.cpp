#include "core/pickers.h"

#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QTime>

namespace tavrel {

namespace {

// The system's time format, as the clock picker writes the current time.
const QString FormatCzasu = QStringLiteral("HH:mm:ss");

QChar pierwszyNieCyfra(const QString& s) {
    for (QChar c : s)
        if (!c.isDigit()) return c;
    return QChar();
}

// Shared by both calendars: opens on the text's date when it is one, shows the window
// modally, and reads the date from the window, or from a fresh one when the window was
// closed through the window system (and so unloaded).
template <class Okno>
QDate pokazKalendarz(QString& dataTekst, const QString& tytul) {
    Okno* w = Okno::instancja();
    QString kopia = dataTekst;
    const QDate d = tekstNaDate(kopia);
    if (d.isValid()) {
        dataTekst = kopia;
        w->kalendarz()->setSelectedDate(d);
    }
    w->setWindowTitle(tytul);
    w->exec();
    if (w->zamknietePrzezSystem()) {
        delete w;
        w = Okno::instancja();
    }
    return w->kalendarz()->selectedDate();
}

}  // namespace

void OknoWyboru::closeEvent(QCloseEvent* e) {
    zamkniete_ = true;
    QDialog::closeEvent(e);
}

QString formatDatyProgramu() {
    return g().FormatDaty.isEmpty() ? QStringLiteral("dd.MM.yyyy") : g().FormatDaty;
}

QDate tekstNaDate(QString& tekst) {
    const QString format = formatDatyProgramu();
    QChar sepSystemu = pierwszyNieCyfra(QDate::currentDate().toString(format).trimmed());
    if (sepSystemu.isNull()) sepSystemu = QLatin1Char('.');
    const QChar sepTekstu = pierwszyNieCyfra(tekst);
    if (!sepTekstu.isNull()) tekst.replace(sepTekstu, sepSystemu);
    const QString t = tekst.trimmed();
    QDate d = QDate::fromString(t, format);
    if (!d.isValid()) {
        // Day and month may also be written with one digit.
        QString krotki = format;
        krotki.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
        d = QDate::fromString(t, krotki);
    }
    return d;
}

QDate PokazKalendarz1(QString& dataTekst, const QString& tytul) {
    return pokazKalendarz<FormKalendarz1>(dataTekst, tytul);
}

QDate PokazKalendarz(QString& dataTekst, const QString& tytul) {
    return pokazKalendarz<FormKalendarz>(dataTekst, tytul);
}

QString WybierzGodzine(QString& czasTekst) {
    FormZegar* w = FormZegar::instancja();
    qsizetype dwukropek = czasTekst.indexOf(QLatin1Char(':'));
    if (dwukropek < 0) {
        czasTekst = QTime::currentTime().toString(FormatCzasu);
        dwukropek = 2;
    }
    if (dwukropek >= 2) FormZegar::wybierz(w->listaGodzin(), czasTekst.mid(dwukropek - 2, 2));
    FormZegar::wybierz(w->listaMinut(), czasTekst.mid(dwukropek + 1, 2));
    w->exec();
    if (w->zamknietePrzezSystem()) {
        delete w;
        w = FormZegar::instancja();
    }
    return FormZegar::wybrany(w->listaGodzin()) + QLatin1Char(':') + FormZegar::wybrany(w->listaMinut());
}

}  // namespace tavrel
