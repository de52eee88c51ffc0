/*
 * Reads the Aujeszky collector file by describing it to the shared collector reader. The markers,
 * column rules and the hooks for herd seats and samples form one constant description;
 * PlanujKolektorAuj copies it and adds the hook for batch headers, which depends on the arguments
 * of the call. The hooks turn the file's codes into stored texts through EtapZKodu, StatusZKodu
 * and RodzajZKodu. Planning comes first, and ZapiszKolektorAuj then writes the finished plan.
 */
#include "programmes/aujeszky/kolektor_auj.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/liczby.h"
#include "programmes/aujeszky/plik_partii_auj.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/common/kolektor.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QHash>

namespace tavrel::aujeszky {

namespace {

using wymiana::Pole;

}  // namespace

std::optional<EtapKolektora> EtapZKodu(const QString& kod) {
    // The codes with and without "P" give the same stage: "P2" and "2" both become BadanieNr "2".
    // BadanieNrX stays a null QVariant for these.
    static const QHash<QString, QString> proste{{"1", "1"}, {"P1", "1"}, {"2", "2"}, {"P2", "2"}, {"3", "3"},
                                                {"P3", "3"}, {"U1", "U1"}, {"U2", "U2"}};
    if (const auto it = proste.constFind(kod); it != proste.constEnd()) return EtapKolektora{*it, QVariant()};
    // A bare "M" carries an empty but non-null text, so BadanieNrX is still written to the batch,
    // unlike for the plain stages.
    if (kod == QLatin1String("M")) return EtapKolektora{QStringLiteral("M"), QString(0, QChar())};
    if (kod.startsWith(u'M')) {
        const auto n = CalkowitaWpisana(kod.mid(1), Gramatyka::CalaZeZnakiem);
        // Comparing the digits with the number written back admits one spelling only: "M5" gives
        // "M" and "5", while "M05" is refused because 5 is written "5", and "M11" is out of range.
        if (n && *n >= 1 && *n <= 10 && kod.mid(1) == QString::number(*n)) return EtapKolektora{QStringLiteral("M"), kod.mid(1)};
    }
    return std::nullopt;
}

QString StatusZKodu(int kod) {
    // The position in the list is the code in the file, so entries must not be reordered: 8 gives
    // "stado seronegatywne", while -1 and 11 fall back to entry 0.
    static const QStringList statusy{"status nieznany",
                                     "stado zakażone wirusem choroby Aujeszkyego",
                                     "stado podejrzane o zakażenie wirusem choroby Aujeszkyego",
                                     "stado zawieszone",
                                     "stado potencjalnie wolne od wirusa choroby Aujeszkyego - szczepione",
                                     "stado seronegatywne - szczepione",
                                     "stado wolne od wirusa choroby Aujeszkyego - szczepione",
                                     "stado potencjalnie wolne od wirusa choroby Aujeszkyego",
                                     "stado seronegatywne",
                                     "stado wolne od wirusa choroby Aujeszkyego",
                                     "stado urzędowo wolne od wirusa choroby Aujeszkyego"};
    return kod >= 0 && kod < statusy.size() ? statusy[kod] : statusy[0];
}

QString RodzajZKodu(const QString& kod) {
    if (kod == QLatin1String("tuczarnia") || kod == QLatin1String("zarodowe")) return kod;
    // Any other word, an empty one included, counts as a full production cycle.
    return QStringLiteral("o pełnym cyklu produkcji");
}

namespace {

// The batch an "[PARTIAAUJ]" line opens: district, practice and veterinarian by the
// veterinarian's number, sampling date and stage; the notices of an unknown stage and of
// another district; another month ends the plan.
wspolne::NowaPartiaZKolektora partiaZNaglowka(const QString& l, int wiersz, const QString& kodAktywny,
                                               const QDate& robocza, const sql::Database& stale,
                                               QList<msg::Box>& komunikaty) {
    // Notices are only collected for the caller; adding one does not stop the reading of the
    // header.
    auto info = [&](const QString& t) { komunikaty << msg::Box{wspolne::Informacja, t, msg::Icon::Information}; };
    const QString powiat = Pole(l, 1);
    // A veterinarian not found in the register leaves default values for practice and name, and
    // the batch is still planned.
    const auto lekarz = wspolne::LekarzZKolektora(stale, Pole(l, 2)).value_or(wspolne::LekarzKolektora{});
    const auto etap = EtapZKodu(Pole(l, 4));
    if (!etap) info(QStringLiteral("Zaznacz nr badania!"));
    // Another district is only announced: the batch keeps the district from the file, not the
    // active one.
    if (powiat != kodAktywny)
        info(QStringLiteral("Wczytywany plik zawiera dane z kodem powiatu ") + powiat +
             QStringLiteral(".\nZmień kod powiatu z którym aktualnie chcesz pracować!"));
    const auto data = CzytajDate(Pole(l, 3));
    // The error gives the field's place counted from one, so Pole index 3 is reported as 4. The
    // date cannot be missing because the month check and the row below both need it.
    if (!data) throw wymiana::BladWiersza(BladTypu(), wiersz, 4);
    wspolne::NowaPartiaZKolektora n;
    // For another month only the month number is returned, with no date and no row: a sampling in
    // March against a working date in April gives "03". The notices above have already been
    // collected by then.
    if (!wymiana::TenSamMiesiac(*data, robocza)) {
        n.miesiacOdrzucony = data->toString(QStringLiteral("MM"));
        return n;
    }
    n.dataPobr = *data;
    // Empty but not null, so IlProbek and Uwagi are given as empty text and not as a missing
    // value.
    const QString pusty(0, QChar());
    n.wiersz = {{QStringLiteral("Powiat"), powiat.trimmed()}, {QStringLiteral("IlProbek"), pusty},
                {QStringLiteral("Oznaczenie"), QStringLiteral("ChA")}, {QStringLiteral("Lecznica"), lekarz.lecznica},
                {QStringLiteral("Lekarz"), lekarz.lekarz}, {QStringLiteral("KODKRAJ"), QStringLiteral("PL")},
                {QStringLiteral("NazTkanka"), QStringLiteral("krew")}, {QStringLiteral("DataPobr"), *data},
                {QStringLiteral("NaUzdrowieniu"), QStringLiteral("N")}, {QStringLiteral("Uwagi"), pusty}};
    // With an unknown stage neither column enters the row, and with a plain stage such as "1" only
    // BadanieNr does.
    if (etap) {
        n.wiersz.insert(QStringLiteral("BadanieNr"), etap->badanieNr);
        if (!etap->badanieNrX.isNull()) n.wiersz.insert(QStringLiteral("BadanieNrX"), etap->badanieNrX);
    }
    return n;
}

wspolne::OpisKolektora opisKolektoraAuj() {
    wspolne::OpisKolektora o;
    o.znacznikPartii = QStringLiteral("[PARTIAAUJ]");
    // Both spellings of the marker open a herd seat and are read by the same rules.
    o.znacznikiSiedziby = {QStringLiteral("[PARTIAG]"), QStringLiteral("[PARTIAGAUJ]")};
    o.tabelaRejestru = QStringLiteral("SWINIE");
    o.kolumnaGminy = QStringLiteral("Gmina");
    o.siedzibaDalej = {{QStringLiteral("LochKnur"), wspolne::RegulaPola::Calkowita},
                       {QStringLiteral("Tucznikow"), wspolne::RegulaPola::Calkowita}};
    o.probkaDalej = wspolne::PolaTekstowe({"NrIndywidualny"});
    o.nrGospod = wspolne::NrGospodKolektora;
    o.siedzibaProgramu = [](const QString& l, int wiersz, QVariantMap& w) {
        // Text that is not a whole number stops the import with an error, whereas a number off the
        // list, such as 12, passes and is stored as "status nieznany".
        const auto status = CalkowitaWpisana32(Pole(l, 2), Gramatyka::CalaZeZnakiem);
        if (!status) throw wymiana::BladWiersza(BladTypu(), wiersz, 3);
        w.insert(QStringLiteral("Status"), StatusZKodu(*status));
        w.insert(QStringLiteral("Rodzaj"), RodzajZKodu(Pole(l, 3)));
    };
    o.probkaProgramu = [](const QVariantMap& siedziba, QVariantMap& p) {
        // The ear tag is worked out from the herd seat's NrGospod, so the seat's row must already
        // hold that number when its samples are read.
        p.insert(QStringLiteral("NrKolczyka"), KolczykZNrGospod(siedziba.value(QStringLiteral("NrGospod")).toString()));
        p.insert(QStringLiteral("Gatunek"), QStringLiteral("Świnie"));
    };
    return o;
}

const wspolne::OpisKolektora& OpisKolektoraAuj() {
    static const wspolne::OpisKolektora o = opisKolektoraAuj();
    return o;
}

}  // namespace

PlanKolektoraAuj PlanujKolektorAuj(const QStringList& linie, const QString& kodAktywny, const QDate& robocza,
                                   const sql::Database& stale, const QString& rejestr,
                                   const std::optional<BiezacaPartia>& biezaca) {
    // Works on a copy because the header hook captures this call's arguments by reference. Stored
    // in the shared static description, it would keep references to variables gone after the
    // return.
    wspolne::OpisKolektora opis = OpisKolektoraAuj();
    opis.partia = [&](const QString& l, int wiersz, QList<msg::Box>& komunikaty) {
        return partiaZNaglowka(l, wiersz, kodAktywny, robocza, stale, komunikaty);
    };
    return wspolne::PlanujKolektorPartii(linie, opis, stale, rejestr, biezaca);
}

ZapisKolektoraAuj ZapiszKolektorAuj(const sql::Database& baza, const PlanKolektoraAuj& plan,
                                    const std::optional<BiezacaPartia>& biezaca) {
    // The constant description without the header hook is enough here, since the plan already
    // contains the batches the headers opened. The same biezaca as in planning belongs here, as
    // herd seats before the first header are written to it.
    return wspolne::ZapiszKolektorPartii(baza, OpisKolektoraAuj(), plan, biezaca);
}

}  // namespace tavrel::aujeszky
