#include "core/pickers.h"

#include "core/FormKalendarz.h"
#include "core/FormKalendarz1.h"
#include "core/FormZegar.h"
#include "core/globals.h"
#include "core/tekst.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QTime>

namespace tavrel {

namespace {

// The system's time format, as the clock picker writes the current time.
const QString FormatCzasu = QStringLiteral("HH:mm:ss");

// Shared by both calendars: opens on the text's date when it is one, shows the window
// modally, and reads the date from the window, or from a fresh one when the window was
// closed through the window system (and so unloaded).
template <class Okno>
QDate pokazKalendarz(QString& dataTekst, const QString& tytul) {
    Okno* w = Okno::instancja();
    QString kopia = dataTekst;
    const QDate d = NaDate(kopia);
    if (CzytajDate(kopia)) {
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
