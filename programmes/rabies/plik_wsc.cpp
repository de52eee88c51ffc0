/*
 * Lays out the laboratory's order file for one batch and names it. The two layouts give the
 * columns in field order and drive both the reading of the values and the writing of the lines. A
 * position in a list is a position in the file, so an entry moved, added or dropped shifts the
 * fields after it.
 */
#include "programmes/rabies/plik_wsc.h"
#include "core/exchange/linie.h"

namespace tavrel::wscieklizna {

using wspolne::PoleUkladu;
using wspolne::RegulaPola;

const QList<PoleUkladu>& UkladPartiiWsc() {
    static const QList<PoleUkladu> u = [] {
        // An empty name holds the place of a field without a column. The three groups give 7 + 2 +
        // 15 = 24 fields, and the marker before them makes the 25 of PolNaglowkaWsc.
        QList<PoleUkladu> l = wspolne::PolaTekstowe({"POWIAT", "IlProbek", "", "", "Nadsylajacy", "Gmina", "Obwod"});
        l << PoleUkladu{QStringLiteral("DataOdstrz"), RegulaPola::Data} << PoleUkladu{QStringLiteral("DataDoPIW"), RegulaPola::Data};
        l << wspolne::PolaTekstowe({"NazTkanka", "NrPisPrzew", "Uwagi", "IdZwierzecia", "MysliwyNazwisko", "MysliwyAdres",
                                    "Miejscowosc", "PlanPobierania", "ProceduraPobierania", "RodzajBadan", "", "", "", "",
                                    ""});
        return l;
    }();
    return u;
}

const QList<PoleUkladu>& UkladProbkiWsc() {
    static const QList<PoleUkladu> u = [] {
        // The number is the only field with a numeric rule; with the six texts it makes the 7 of
        // PolProbkiWsc.
        QList<PoleUkladu> l{{QStringLiteral("NrProbki"), RegulaPola::Calkowita16}};
        l << wspolne::PolaTekstowe({"Gatunek", "Uwagi", "Plec", "Wiek", "GPSszerokosc", "GPSdlugosc"});
        return l;
    }();
    return u;
}

QString NazwaPlikuWsc(const QDate& robocza, qint64 partia) {
    return QStringLiteral("Wscieklizna_") + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + QString::number(partia);
}

QString TematPlikuWsc(const sql::Row& p) {
    return QStringLiteral("Wścieklizna, data odstrzału: ") + wymiana::TekstPola(p, QStringLiteral("DataOdstrz")) +
           QStringLiteral(", ilość próbek: ") + p.text(QStringLiteral("IlProbek"));
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuWsc(const sql::Database& program,
                                                                       const sql::Row& partia) {
    // The values are read by the same layout that is passed on with them, so each value meets its
    // own field rule.
    return wspolne::LiniePlikuProbek(program, partia, ZnacznikWsc, wspolne::WartosciUkladu(partia, UkladPartiiWsc()),
                                     UkladPartiiWsc(), UkladProbkiWsc());
}

}  // namespace tavrel::wscieklizna
