#include "programmes/bluetongue/protokol_btv.h"
#include "programmes/bluetongue/partia_btv.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "plans/FormPustyProtokol.h"
#include "platform/liczby.h"
#include "programmes/common/wydruk_protokolu.h"

namespace tavrel::bluetongue {

namespace {

const QString Tytul = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY NIEBIESKIEGO JĘZYKA");
const QString Pieczatka = QStringLiteral("Pieczęć i podpis lekarza weterynarii");

// The work tables hold one batch: the condition names its row.
report::Report raport(const QString& tytul, qint64 partia) {
    report::Report r;
    r.templateName = QStringLiteral("ProtokolBTV");
    r.title = tytul;
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {partia};
    return r;
}

}  // namespace

QString TytulProtokoluBtv(const QString& naUzdrowieniu, const QString& badanieNr) {
    if (naUzdrowieniu == QLatin1String("T")) return Tytul + QStringLiteral(", STADO NA UZDROWIENIU");
    return Tytul + QStringLiteral(" (") + badanieNr + u')';
}

QString NrPismaPrzewodniegoBtv(const PartiaProtokoluBtv& p) {
    return p.powiat + u'/' + p.badanieNr + u'/' + (p.dataPobr.isValid() ? QString::number(p.dataPobr.year()) : QString()) +
           QStringLiteral("/BTV");
}

void UstawDrukLpIPieczatki(bool lp, bool pieczatka) {
    const sql::Database& robot = g().BazaRobot;
    robot.transaction([&] {
        robot.exec(QStringLiteral("UPDATE Partia SET PieczatkaDruk = ?"),
                   {pieczatka ? Pieczatka : QString(0, QChar())});
        if (!lp) {
            robot.exec(QStringLiteral("UPDATE Badanie SET LpDruk = ?"), {QString(0, QChar())});
            return;
        }
        // One statement per distinct number: the sample rows of a protocol number from 1 up.
        for (const sql::Row& r : robot.select(QStringLiteral("SELECT DISTINCT NrStado FROM Badanie")))
            robot.exec(QStringLiteral("UPDATE Badanie SET LpDruk = ? WHERE NrStado = ?"),
                       {r.value(0).isNull() ? QString(0, QChar()) : r.text(QStringLiteral("NrStado")), r.value(0)});
    });
}

std::optional<report::Report> PrzygotujProtokolBtv(const PartiaProtokoluBtv& p, const QString& kodAktywny) {
    if (!wspolne::PrzygotujPartieSwin(p.numer, p.powiat, kodAktywny, NrPismaPrzewodniegoBtv(p))) return std::nullopt;
    // The aim and the manner of sampling are boxes the batch window shows only in the
    // voivodeship that keeps them: elsewhere the protocol has no row for them, whatever an
    // older batch holds (the month's database keeps it).
    if (!CzyWojewodztwo30(kodAktywny))
        g().BazaRobot.exec(QStringLiteral("UPDATE Partia SET CelBadania = NULL, ProbkePobrano = NULL"));
    // The sampling protocol always prints the ordinal numbers and the stamp.
    UstawDrukLpIPieczatki(true, true);
    return raport(TytulProtokoluBtv(p.naUzdrowieniu, p.badanieNr), CalkowitaWpisana(p.numer, Gramatyka::CalaZeZnakiem).value_or(0));
}

std::optional<Odmowa> SprawdzPustyProtokolBtv(const PustyProtokolBtv& p) {
    const plany::LiczbaWierszy l = plany::SprawdzLiczbeWierszy(p.wiersze);
    if (l.odmowa) return OdmowaOstrzezenie(0, *l.odmowa, QStringLiteral("TextIlw"));
    if (p.badanieNr.isEmpty()) return OdmowaInformacja(0, QStringLiteral("Wybierz nr próbkobrania!"), QStringLiteral("ComboBadanieNr"));
    if (p.badanieNr.size() > 1)
        return OdmowaInformacja(0, QStringLiteral("Nieprawidłowy nr próbkobrania!\nWybierz ponownie!"), QStringLiteral("ComboBadanieNr"));
    return std::nullopt;
}

report::Report PrzygotujPustyProtokolBtv(const PustyProtokolBtv& p, const QString& kodAktywny) {
    db::PustyProtokol pp;
    pp.kierunek = db::KierunekProtokolu::BTV;
    pp.left2Piw = kodAktywny.left(2);
    pp.lekarz = p.lekarz;
    pp.drukujLp = p.drukujLp;
    pp.drukujPieczatke = p.drukujPieczatke;
    pp.badanieNr = p.badanieNr;
    pp.siedziba = {p.nrGospod, p.wlasciciel, p.miejscowosc, p.nrPosesja, QString()};
    pp.wiersze = plany::SprawdzLiczbeWierszy(p.wiersze).wiersze;
    // The active district's office: its officer's seat, empty when it has none, left unset
    // when the office is not in the register.
    if (const auto piw = g().BazaStale.first(QStringLiteral("SELECT W FROM PIW WHERE IDPIW = ?"), {kodAktywny}))
        pp.piw = piw->text(QStringLiteral("W"));
    db::PrzygotujPustyProtokol(g().BazaRobot, pp);
    UstawDrukLpIPieczatki(p.drukujLp, p.drukujPieczatke);
    for (const char* t : {"Partia", "PartiaG", "Badanie"}) SztucznyRuch(g().BazaRobot, QString::fromLatin1(t));
    return raport(Tytul + QStringLiteral(" (") + p.badanieNr + u')', 1);
}

}  // namespace tavrel::bluetongue
