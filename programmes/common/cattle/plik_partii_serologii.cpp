/*
 * Builds the lines of a serology batch's order file from the database, reads such a file back in,
 * and lists the month's faulty samples before an export. Writing takes two steps:
 * LiniePlikuPartiiZUwagami collects the lines and the cleaned remarks using queries alone, then
 * ZapiszPlikPartii stores those remarks and writes the file. Reading is handed to the common
 * WczytajPlikPartii, with a description of what is particular to serology. The herd-seat and
 * sample layouts serve both directions, so changing one alters what is written and what is
 * understood on reading.
 */
#include "programmes/common/cattle/plik_partii_serologii.h"

#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/tekst.h"
#include "db/indeksy.h"
#include "db/maszyneria.h"
#include "db/naglowki.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/probki_wyniki.h"
#include "programmes/common/zrodlo_danych.h"

#include <QHash>

namespace tavrel::wspolne {

namespace {

using R = RegulaPola;

constexpr int TrzyPuste = 3;  // the empty fields closing the header and herd-seat lines

}  // namespace

const QList<PoleUkladu>& UkladNaglowka() {
    static const auto u = PolaTekstowe({"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr", "Uwagi",
                                "NaUzdrowieniu", "Oznaczenie", "PoPoronieniu", "Wyjasniajace", "CelBadania", "ProbkePobrano"});
    return u;
}

// The order is relied on by position: LiniePlikuPartiiZUwagami reads and replaces the remarks as
// element 2.
const QList<PoleUkladu>& UkladSiedziby() {
    static const auto u =
        PolaTekstowe({"NrGospod", "MiejscowoscPobr", "Uwagi", "Wlasciciel", "NrPosesja", "MiejscowoscPobr1", "NrPosesja1", "Status"});
    return u;
}

// The nameless third entry keeps a place for a field that belongs to no column. Without it the ear
// tag would move from position 3, where PoleKolczyka expects it, and the later fields would shift
// too.
const QList<PoleUkladu>& UkladProbki() {
    static const QList<PoleUkladu> u{
        {"NrStado", R::Calkowita16}, {"NrProbki", R::Calkowita16}, {"", R::Pomijane},   {"NrKolczyka", R::Tekst},
        {"Gatunek", R::Tekst},       {"Rasa", R::Tekst},           {"Plec", R::Tekst},     {"Masc", R::Tekst},
        {"Wiek", R::Wiek},           {"WiekTyp", R::Tekst},        {"Ciaza", R::TekstLiczby},   {"Uwagi", R::Tekst},
        {"BadajEBB", R::Tekst},      {"BadajBr", R::Tekst},        {"BadajNZK", R::Tekst}, {"BadajZSt", R::Tekst},
        {"BadajNos", R::Tekst},      {"BadajQ", R::Tekst},         {"BadajIBRIPV", R::Tekst}, {"BadajPar", R::Tekst},
        {"BadajBrOK", R::Tekst},     {"KodKreskowy", R::Tekst}};
    return u;
}

std::variant<LiniePartii, wymiana::NiedozwolonySeparator> LiniePlikuPartiiZUwagami(const sql::Database& baza,
                                                                                   const sql::Row& partia,
                                                                                   const QList<qint64>& siedziby) {
    LiniePartii wynik;
    wspolne::WierszePliku linie;
    linie.dodaj(ZnacznikPartii, WartosciUkladu(partia, UkladNaglowka()), UkladNaglowka(),
                QStringLiteral("partia ") + partia.text(QStringLiteral("Partia")), TrzyPuste);
    for (qint64 id : siedziby) {
        const auto s = baza.first(QStringLiteral("SELECT * FROM PartiaG WHERE PartiaG = ?"), {id});
        // An id whose row is gone is passed over together with its samples; the other herd seats
        // are still written.
        if (!s) continue;
        QStringList w = WartosciUkladu(*s, UkladSiedziby());
        QString uwagi = w[2];
        if (uwagi.contains(u'\r')) {
            // A remark of just CR and LF (two characters) becomes empty, while "ab", CR, "cd"
            // becomes "ab cd". Remarks without a CR stay untouched, spaces included, and are not
            // listed for storing.
            uwagi = uwagi.size() <= 2 ? QString() : QString(uwagi).replace(u'\r', u' ').trimmed();
            wynik.uwagiSiedzib.append({id, uwagi});
            // The line gets the same cleaned text that is listed for the database, so the file and
            // the stored row agree.
            w[2] = uwagi;
        }
        const QString stado = QStringLiteral("siedziba stada ") + s->text(QStringLiteral("NrGospod"));
        linie.dodaj(ZnacznikSiedziby, w, UkladSiedziby(), stado, TrzyPuste);
        const auto probki =
            baza.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY ") + baza.id(), {id});
        for (const sql::Row& p : probki)
            linie.dodaj({}, WartosciUkladu(p, UkladProbki()), UkladProbki(),
                        stado + QStringLiteral(", próbka nr ") + p.text(QStringLiteral("NrProbki")));
    }
    auto l = linie.zloz();
    // A refusal drops the whole result, cleaned remarks included. Nothing has been stored by then,
    // so the database stays as it was.
    if (auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&l)) return *n;
    wynik.linie = std::get<wymiana::Linie>(std::move(l));
    return wynik;
}

void ZapiszPlikPartii(const sql::Database& baza, const QString& sciezka, const LiniePartii& l) {
    // Asked before anything is stored: declined, neither the remarks nor the file change.
    wymiana::PotwierdzStroneKodowa(l.linie);
    // The remarks are committed before the file is written. Once stored they hold no CR, so
    // collecting the batch again lists none of them.
    baza.transaction([&] {
        for (const auto& [id, uwagi] : l.uwagiSiedzib)
            baza.exec(QStringLiteral("UPDATE PartiaG SET Uwagi = ? WHERE PartiaG = ?"), {uwagi, id});
    });
    wymiana::ZapiszLiniePotwierdzone(sciezka, l.linie);
}

WczytanaPartia WczytajPlikPartiiZWynikami(const sql::Database& baza, const QStringList& linie, qint64 partia, const QDate& dataPobr,
                                          const QString& kodAktywny, const QDate& robocza) {
    // Built on the first call and shared by the later ones. The two functions in it capture
    // nothing and get the database as a parameter, so the description is not tied to the
    // connection of the first call.
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartii;
        o.siedziba = UkladSiedziby();
        o.probka = UkladProbki();
        o.gatunekRejestru = QStringLiteral("BYDLO");
        o.przygotuj = [](const sql::Database& b) { db::IndeksyWynikow(b); };
        o.poProbce = [](const sql::Database& b, qint64 partiaG, const QString& nrGospod, const QVariantMap& p) {
            Flagi flagi{};
            // A test's number is its position in the flags, and TestNr gives the name of its field
            // in the sample line. A field absent from the map reads as an empty text.
            for (int t = 0; t < LiczbaTestow; ++t) flagi[size_t(t)] = Zlecony(p.value(TestNr(t).flaga).toString());
            return UtworzWierszeImportu(b, partiaG, nrGospod, qint16(p.value(QStringLiteral("NrProbki")).toInt()), flagi);
        };
        return o;
    }();
    return wspolne::WczytajPlikPartii(baza, linie, partia, dataPobr, kodAktywny, robocza, opis);
}

// No dash stands between the batch number and the version tag: batch "12" with tag "a" ends in
// "-12a".
QString NazwaPlikuPartiiBezPrefiksu(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    return powiat + u'-' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + partia + wersja;
}

wymiana::Linie BledneProbki(const sql::Database& baza) {
    // The join leaves out samples whose herd seat is missing. The batch is tested with EXISTS
    // instead of a second join, so a sample is listed once however many Partia rows match its
    // number.
    const auto wiersze = baza.select(
        QStringLiteral("SELECT b.NrProbki, g.Partia, g.Wlasciciel FROM Badanie b JOIN PartiaG g ON g.PartiaG = b.PartiaG "
                       "WHERE (b.BadajEBB IS NULL OR b.BadajEBB = '') "
                       "AND EXISTS (SELECT 1 FROM Partia p WHERE p.Partia = g.Partia) ORDER BY b.") +
        baza.id());
    wymiana::Linie l;
    const QStringList pole{db::NaglowekKolumny(QString(), QStringLiteral("Wlasciciel"))};
    for (const sql::Row& r : wiersze)
        l.dopisz(QStringLiteral("Partia: ") + r.text(QStringLiteral("Partia")) + QStringLiteral(", Właściciel: ") +
                     r.text(QStringLiteral("Wlasciciel")) + QStringLiteral(", Próbka nr: ") + r.text(QStringLiteral("NrProbki")),
                 {QStringLiteral("partia ") + r.text(QStringLiteral("Partia")) + QStringLiteral(", próbka nr ") +
                      r.text(QStringLiteral("NrProbki")),
                  pole});
    return l;
}

QString PlikBlednychProbek() { return wymiana::PlikEksportu(QStringLiteral("BlednaProbka.txt")); }

bool SprawdzBledneProbki(const sql::Database& baza) {
    const wymiana::Linie bledne = BledneProbki(baza);
    // Written before the emptiness test, so that a check finding nothing also replaces the list
    // left by an earlier one. An error here leaves the function before it can answer true.
    wymiana::ZapiszLinie(PlikBlednychProbek(), bledne);
    if (bledne.isEmpty()) return true;
    PokazKomunikat(QStringLiteral("Przerywam eksport danych z powodu błędnych próbek!\n"
                                  "Prawdopodobnie próbki takie należy usunąć i wykonać eksport ponownie!\n"
                                  "Błędne próbki w ilości: ") +
                       QString::number(bledne.size()) +
                       QStringLiteral("\nSzczegóły zostały zapisane do pliku ") + places::local(PlikBlednychProbek()),
                   QStringLiteral("UWAGA!"), msg::Icon::Information);
    return false;
}

// Counts the Badanie rows themselves and not a number kept with the batch; a batch without herd
// seats gives 0.
int RzeczywistaLiczbaProbek(const sql::Database& baza, const QVariant& partia) {
    return baza
        .scalar(QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG IN (SELECT PartiaG FROM PartiaG WHERE Partia = ?)"),
                {partia})
        .toInt();
}

}  // namespace tavrel::wspolne
