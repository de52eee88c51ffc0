/*
 * Two printouts are prepared the same way: columns of a record, partly joined into ready-made
 * texts, become one map of values, and `zapisz` stores that map as the single row of a work table
 * and returns a report selecting it. The statement needs only the inspection's row, while the
 * cover letter also reads the movement's samples from `baza`. Only `robot` is written to. Both
 * printouts share the table, so preparing one replaces the row an earlier report selects.
 */
#include "programmes/asf/inspections/druki_asf14.h"

#include "db/tabele_robocze.h"

namespace tavrel::asf {

namespace {

const QString TabelaProbekAsf14 = QStringLiteral("ProbkaASF14");

QString t(const sql::Row& w, const char* kolumna) { return w.text(QString::fromLatin1(kolumna)); }

// A stored value, Null when the record holds none.
QVariant wartosc(const sql::Row& w, const QString& kolumna) {
    // A typed null becomes a plain empty QVariant, so later `isNull` tests and the insert treat
    // every absent value alike.
    const QVariant v = w.value(kolumna);
    return v.isNull() ? QVariant() : v;
}

// The one row written, the template selected on the record's number.
report::Report zapisz(const sql::Database& robot, const QVariantMap& wiersz, const QString& szablon,
                      const QString& tytul) {
    // The table has to exist before the transaction below deletes from it.
    db::UtworzTabeleRobocze(robot);
    // Emptying and filling form one unit of work, so the table is not left empty between the two
    // steps.
    robot.transaction([&] {
        robot.exec(QStringLiteral("DELETE FROM ") + TabelaProbekAsf14);
        robot.insert(TabelaProbekAsf14, wiersz);
    });
    report::Report r;
    r.templateName = szablon;
    r.title = tytul;
    const QVariant nr = wiersz.value(QStringLiteral("NrProbki"));
    if (nr.isNull()) {
        // In SQL `= NULL` matches no row, so a record without a number needs its own condition,
        // and that condition takes no parameter.
        r.selection = QStringLiteral("NrProbki IS NULL");
    } else {
        r.selection = QStringLiteral("NrProbki = ?");
        r.params = {nr};
    }
    return r;
}

}  // namespace

QString WlascicielDruku(const sql::Row& rekord) {
    return t(rekord, "WlascicielImie") + u' ' + t(rekord, "WlascicielNazwisko");
}

QString AdresDruku(const sql::Row& rekord, bool zNumeremStada) {
    // Blanks are joined unconditionally: "Zalesie", no street and "5" give "Zalesie  5" with two
    // blanks. The herd number follows its comma without a blank.
    QString a = t(rekord, "SiedzibaMiejscowosc") + u' ' + t(rekord, "SiedzibaUlica") + u' ' + t(rekord, "SiedzibaNrPosesji");
    if (zNumeremStada) a += u',' + t(rekord, "NRGOSPOD");
    return a;
}

QString KodSztuki(const QString& sztuka) {
    // The comparison is exact, so a different letter case or a stray blank falls through to the
    // empty code.
    if (sztuka == QStringLiteral("żywa")) return QStringLiteral("SŻ");
    if (sztuka == QStringLiteral("padła")) return QStringLiteral("SP");
    return QString();
}

QString NazwaProtokoluWywozu(const QString& kodPiw, const QVariant& nr, const QVariant& data, const QString& sztuka) {
    const QDate d = data.toDate();
    // For code "1405", number 7, "padła" and 3 March 2024 the name is "LABORATORYJNYCH NR
    // 1405/7/ASF-SP/03032024". The separators stay when parts are missing: without number, state
    // and date it ends in "1405//ASF-/".
    return QStringLiteral("LABORATORYJNYCH NR ") + kodPiw + u'/' + (nr.isNull() ? QString() : nr.toString()) +
           QStringLiteral("/ASF-") + KodSztuki(sztuka) + u'/' +
           (data.isNull() || !d.isValid() ? QString() : d.toString(QStringLiteral("ddMMyyyy")));
}

report::Report PrzygotujOswiadczenie(const sql::Database& robot, const sql::Row& perlustracja) {
    // The inspection's number goes into NrProbki because `zapisz` builds the report's selection
    // from that column.
    const QVariantMap w{{QStringLiteral("NrProbki"), wartosc(perlustracja, QStringLiteral("NrPerlustracji"))},
                        {QStringLiteral("DataPobr"), wartosc(perlustracja, QStringLiteral("DataPerlustracji"))},
                        {QStringLiteral("Miejscowosc"), t(perlustracja, "SiedzibaMiejscowosc")},
                        {QStringLiteral("Wlasciciel"), WlascicielDruku(perlustracja)},
                        {QStringLiteral("Tekst1"), AdresDruku(perlustracja, true)}};
    return zapisz(robot, w, QStringLiteral("ASF14Oswiadczenie"), QStringLiteral("OŚWIADCZENIE"));
}

report::Report PrzygotujPismoPrzewodnie(const sql::Database& robot, const sql::Database& baza, const sql::Row& wywoz,
                                        const QString& kodPiw) {
    const QVariant nr = wartosc(wywoz, QStringLiteral("NrWywoz"));
    const QVariant data = wartosc(wywoz, QStringLiteral("DataWywoz"));
    // The movement's samples: how many, and the last one added.
    qint64 ile = 0;
    // Stays empty when the movement has no number or no samples.
    std::optional<sql::Row> ostatnia;
    if (!nr.isNull()) {
        const QString z = QStringLiteral(" FROM WywozProbkobranie WHERE NrWywoz = ?");
        // The count and the row query share the same FROM and WHERE text, so both look at the same
        // samples.
        ile = baza.scalar(QStringLiteral("SELECT count(*)") + z, {nr}).toLongLong();
        if (ile > 0)
            ostatnia = baza.first(QStringLiteral("SELECT *") + z + QStringLiteral(" ORDER BY ") + baza.id() +
                                      QStringLiteral(" DESC LIMIT 1"),
                                  {nr});
    }
    // Without a sample these fields print as empty text.
    auto zProbki = [&](const char* k) { return ostatnia ? t(*ostatnia, k) : QString(); };
    QVariantMap w{{QStringLiteral("NrProbki"), nr},
                  {QStringLiteral("DataPobr"), data},
                  {QStringLiteral("Miejscowosc"), t(wywoz, "SiedzibaMiejscowosc")},
                  {QStringLiteral("Wlasciciel"), WlascicielDruku(wywoz)},
                  {QStringLiteral("Tekst1"), AdresDruku(wywoz, false)},
                  {QStringLiteral("NrSiedziby"), t(wywoz, "NRGOSPOD")},
                  {QStringLiteral("OgolnaLiczbaZwierzat"), wartosc(wywoz, QStringLiteral("LiczbaSwin"))},
                  {QStringLiteral("LiczbaBadanINNE"), ile},
                  {QStringLiteral("KierunekBadania"), zProbki("KierunekBadania")},
                  {QStringLiteral("RodzajProbki"), zProbki("RodzajProbki")},
                  {QStringLiteral("OpisProbek"), QStringLiteral("1 - ") + QString::number(ile)},
                  {QStringLiteral("DecyzjaKomisji"), t(wywoz, "DecyzjaKomisji")},
                  {QStringLiteral("Rozporzadzenia"), t(wywoz, "Rozporzadzenia")},
                  {QStringLiteral("NazwaProtokolu"), NazwaProtokoluWywozu(kodPiw, nr, data, zProbki("Sztuka"))}};
    // The herd counts keep their column names, and a count not recorded stays Null instead of
    // turning into 0.
    for (const char* k : {"LiczbaKnurow", "LiczbaLoch", "LiczbaTucznikow", "LiczbaWarchlakow", "LiczbaProsiat"})
        w.insert(QString::fromLatin1(k), wartosc(wywoz, QString::fromLatin1(k)));
    return zapisz(robot, w, QStringLiteral("ASF14PismoPrzewodnie"), QStringLiteral("PISMO PRZEWODNIE"));
}

}  // namespace tavrel::asf
