/*
 * Describes the batch files of one ASF register as field layouts and passes them to the shared
 * wspolne routines, which do the writing, reading and duplicate scan. The layouts are built on
 * first use and handed out by reference. Writer and reader share the seat and sample layouts, so a
 * change to one of these moves the fields in both directions.
 */
#include "programmes/asf/wymiana_asf.h"

#include "programmes/common/pigs/uklad_swin.h"

namespace tavrel::asf {

namespace {
const QString Program = QStringLiteral("ASF");
}  // namespace

const QList<PoleUkladu>& UkladNaglowkaAsf() {
    static const QList<PoleUkladu> u = [] {
        QList<PoleUkladu> l = wspolne::PolaTekstowe(
            {"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr", "Uwagi", "NaUzdrowieniu"});
        // Place in the list is the field number: the nine names above are 1 to 9, Oznaczenie is
        // 11, the last three 13 to 15. The nameless entries hold places 10 and 12; without them
        // the later fields would move up.
        l << PoleUkladu{QString(), wspolne::RegulaPola::Pomijane} << PoleUkladu{QStringLiteral("Oznaczenie")}
          << PoleUkladu{QString(), wspolne::RegulaPola::Pomijane}
          << wspolne::PolaTekstowe({"ASF", "CelBadania", "ProbkePobrano"});
        return l;
    }();
    return u;
}

const QList<PoleUkladu>& UkladProbkiAsf() {
    // Appended last, as field 18, so that the pig fields keep their numbers.
    static const QList<PoleUkladu> u = wspolne::UkladProbkiSwin() + wspolne::PolaTekstowe({"NrIdentProbki"});
    return u;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAsf(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    // The 3 stands for the empty fields closing the header line: marker, 15 fields and 3 make 19.
    // The seat line has none, hence 0.
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiAsf, UkladNaglowkaAsf(), wspolne::UkladSiedzibySwin(),
                                             UkladProbkiAsf(), 3, 0};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiAsf(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return wspolne::NazwaPlikuPartii(Program, powiat, robocza, partia, wersja);
}

QString TematPlikuPartiiAsf(const sql::Row& partia) { return wspolne::TematPlikuPartii(Program, partia); }

wspolne::WczytanaPartia WczytajPlikPartiiAsf(const sql::Database& baza, const QStringList& linie, qint64 partia) {
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartiiAsf;
        o.separatory = 10;
        o.siedziba = wspolne::UkladSiedzibySwin();
        o.probka = UkladProbkiAsf();
        return o;
    }();
    // The batch exists already: no district, month or plan date of the file is compared.
    return wspolne::WczytajPlikPartii(baza, linie, partia, QDate(), QString(), QDate(), opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowAsf() {
    // Field 8 is counted from 0 in the sample layout and has to follow if fields are inserted
    // before the bar code.
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiAsf, 8);
    return u;
}

const wspolne::OpisWynikowSwin& OpisWynikowAsf() {
    static const wspolne::OpisWynikowSwin o{ZnacznikWynikowAsf, 15, 13};
    return o;
}

}  // namespace tavrel::asf
