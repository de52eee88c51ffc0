#include "programmes/rabies/summaries/zestawienia_wsc.h"

#include "db/przeglad.h"
#include "platform/errors.h"
#include "programmes/common/kopia_robocza.h"

#include <QDateTime>

namespace tavrel::wscieklizna {

namespace {

// The shooting day of a batch row, whether the engine gives a date or a date and time.
QDate dzienOdstrzalu(const sql::Row& r) {
    const QVariant v = r.value(QStringLiteral("DataOdstrz"));
    if (v.isNull()) return {};
    const QDate d = v.toDate();
    return d.isValid() ? d : v.toDateTime().date();
}

}  // namespace

void PrzedDrWscGPS(const sql::Database& robot, const QString& kodPiw, const QDate& od, const QDate& do_) {
    if (!od.isValid() || !do_.isValid()) throw BladWywolania();
    // One statement per file; the period is compared on the day as read, so that a date
    // stored with or without a time is taken alike on both engines. The rows keep the order
    // they were stored in, batch by batch: nothing sorts them by number.
    db::PrzejdzLata(QStringLiteral("Wscieklizna"), kodPiw, od.year(), do_.year(), [&](const sql::Database& baza, int) {
        const QString sql = QStringLiteral(
            "SELECT p.DataOdstrz, b.GPSszerokosc, b.GPSdlugosc FROM Partia p INNER JOIN Badanie b ON b.Partia = p.Partia "
            "WHERE p.DataOdstrz IS NOT NULL ORDER BY p.%1, b.%1").arg(baza.id());
        QList<QVariantMap> linie;
        for (const sql::Row& r : baza.select(sql)) {
            const QDate d = dzienOdstrzalu(r);
            if (!d.isValid() || d < od || d > do_) continue;
            linie << QVariantMap{{QStringLiteral("WiekWSC"), d.toString(QStringLiteral("dd/MM/yy"))},
                                 {QStringLiteral("GPSszerokosc"), r.value(QStringLiteral("GPSszerokosc"))},
                                 {QStringLiteral("GPSdlugosc"), r.value(QStringLiteral("GPSdlugosc"))}};
        }
        if (!linie.isEmpty()) wspolne::Przepisz(robot, QStringLiteral("Badanie"), linie);
    });
}

report::Report DrukWscGPS(const QString& odTekst, const QString& doTekst) {
    report::Report r;
    r.templateName = QStringLiteral("WscGPS");
    r.title = QStringLiteral("OKRES OD ") + odTekst + QStringLiteral(" DO ") + doTekst;
    return r;
}

QStringList NaglowekArkuszaWsc() {
    return {QStringLiteral("Lp."),
            QStringLiteral("Nr badania immunofluorescencji (lub inny numer pozwalający na identyfikację lisa, jeśli numer "
                           "badania IF nie został nadany)"),
            QStringLiteral("Data odstrzału (dd/mm/rr)"),
            QStringLiteral("Wynik badania immunofluorescencji (+/-)"),
            QStringLiteral("Wynik badania na obecność tetracyklin (+/-)"),
            QStringLiteral("Wynik badania ELISA (+/-)"),
            QStringLiteral("Szerokość geograficzna"),
            QStringLiteral("Długość geograficzna")};
}

QList<QStringList> WierszeArkuszaWsc(const sql::Database& robot) {
    QList<QStringList> wiersze;
    int lp = 0;
    for (const sql::Row& r : robot.select(QStringLiteral("SELECT WiekWSC, GPSszerokosc, GPSdlugosc FROM Badanie ORDER BY ") +
                                          robot.id()))
        wiersze << QStringList{QString::number(++lp), QString(),   r.text(QStringLiteral("WiekWSC")), QString(), QString(),
                               QString(),             r.text(QStringLiteral("GPSszerokosc")), r.text(QStringLiteral("GPSdlugosc"))};
    return wiersze;
}

wymiana::Arkusz ArkuszWsc(const sql::Database& robot, const QDate& dzien) {
    return {QStringLiteral("Wscieklizna_MiejsceOdstrzału_") + dzien.toString(QStringLiteral("yyyy-MM-dd")), NaglowekArkuszaWsc(),
            [&robot] { return WierszeArkuszaWsc(robot); },
            {QStringLiteral("lis lp. "), 0}};
}

}  // namespace tavrel::wscieklizna
