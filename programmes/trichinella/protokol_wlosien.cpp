/*
 * Builds a batch's printout in two stages: the batch row and its samples are copied from the
 * program database into the work tables Partia and Badanie, then a report is described that
 * selects from those copies. The kind of protocol decides the extra columns, the sample order, the
 * template and the title. The work tables must be created and emptied before they are filled, or
 * rows of the previous printout would stay among the new ones. No exception is caught here, so a
 * failed step leaves the function without a report.
 */
#include "programmes/trichinella/protokol_wlosien.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "db/tabele_robocze.h"
#include "platform/dateformat.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/trichinella/partia_wlosien.h"

namespace tavrel::wlosnie {

namespace {
QString t(const sql::Row& r, const char* k) { return r.text(QString::fromLatin1(k)); }
}  // namespace

// An empty field still leaves its separator, so the text has four lines whatever the client's row
// lacks.
QString AdresKlientaCztery(const sql::Row& k) {
    return t(k, "Nazwa") + u'\r' + t(k, "Miejscowosc") + u' ' + t(k, "Ulica") + u'\r' + t(k, "KodPocztowy") + u' ' +
           t(k, "Miasto") + QStringLiteral("\rTel.: ") + t(k, "Telefon");
}

QString AdresKlientaJeden(const sql::Row& k) {
    return t(k, "Nazwa") + QStringLiteral(", ") + t(k, "KodPocztowy") + u' ' + t(k, "Miasto");
}

QString KlientProtokolu(const sql::Row& k) {
    return t(k, "Nazwa") + QStringLiteral(", ") + t(k, "Miejscowosc") + u' ' + t(k, "Ulica");
}

report::Report PrzygotujProtokolWlosien(RodzajProtokolu rodzaj, qint64 partia, const Instytucja& inst,
                                        const QDate& robocza) {
    const sql::Database& program = g().BazaProgramu;
    const sql::Database& robot = g().BazaRobot;
    const bool pobrania = rodzaj == RodzajProtokolu::Pobrania;
    db::UtworzTabeleRobocze(robot);
    CzyscTabeleRobot(QStringLiteral("Partia"));
    CzyscTabeleRobot(QStringLiteral("Badanie"));
    // The billing's vet list is emptied by this protocol (an installation without it has
    // nothing to empty).
    if (pobrania && robot.hasTable(QStringLiteral("LekarzTMP"))) CzyscTabeleRobot(QStringLiteral("LekarzTMP"));

    QList<QVariantMap> partie;
    for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM Partia WHERE Partia = ?"), {partia})) {
        QVariantMap w = wspolne::WartosciWiersza(r);
        // A client that is not found is no error: the address columns below then get empty text.
        const auto klient = ZnajdzKlienta(g().BazaStale, r.text(QStringLiteral("WNI")));
        if (pobrania) {
            const QVariant d = r.value(QStringLiteral("DataPobr"));
            // Without a valid sampling date the key is not added at all, so no line with a town
            // and a missing date can arise.
            if (d.isValid() && !d.isNull() && d.toDate().isValid())
                w.insert(QStringLiteral("MiastoDnia"), inst.miasto + QStringLiteral(", data ") + dataTekst(d.toDate()));
            // QString(0, QChar()) is empty but not null, unlike QString(), so the column gets
            // empty text and not a null string.
            w.insert(QStringLiteral("Norma1"), QString(0, QChar()));
            w.insert(QStringLiteral("LECZNICA"), inst.lecznica);
            w.insert(QStringLiteral("NazwaZakladu"), klient ? AdresKlientaCztery(*klient) : QString(0, QChar()));
            w.insert(QStringLiteral("Klient"), klient ? KlientProtokolu(*klient) : QString(0, QChar()));
        } else {
            w.insert(QStringLiteral("NazwaZakladu"), klient ? AdresKlientaJeden(*klient) : QString(0, QChar()));
        }
        partie << w;
    }
    wspolne::Przepisz(robot, QStringLiteral("Partia"), partie);

    QList<QVariantMap> probki;
    // The sampling protocol lists samples by row id, the SARIA ones by carcass number. The column
    // name is joined into the SQL because a bound parameter cannot name a sort column.
    const QString porzadek = pobrania ? program.id() : QStringLiteral("NrProbki");
    for (const sql::Row& r :
         program.select(QStringLiteral("SELECT * FROM Badanie WHERE Partia = ? ORDER BY ") + porzadek, {partia}))
        probki << wspolne::WartosciWiersza(r);
    wspolne::Przepisz(robot, QStringLiteral("Badanie"), probki);

    report::Report rep;
    switch (rodzaj) {
    case RodzajProtokolu::Pobrania:
        rep.templateName = QStringLiteral("ProtokolWlosien");
        rep.title = QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK");
        break;
    case RodzajProtokolu::SariaRazem:
    case RodzajProtokolu::SariaOsobno:
        rep.templateName = rodzaj == RodzajProtokolu::SariaRazem ? QStringLiteral("ProtokolSaria")
                                                                 : QStringLiteral("ProtokolSariaOsobno");
        // Batch 12 with a working date in 2024 ends the title with "12/2024"; the year is not the
        // sampling date's.
        rep.title = QStringLiteral(" - badania w kierunku włośni Nr ") + QString::number(partia) + u'/' +
                    robocza.toString(QStringLiteral("yyyy"));
        break;
    }
    // The subquery does not refer to the outer row: if the batch was copied, every row passes,
    // otherwise none does.
    rep.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    rep.params = {partia};
    return rep;
}

}  // namespace tavrel::wlosnie
