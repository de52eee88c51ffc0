// The serology readers: the order file into an empty batch, the laboratory's result file
// and the collector file, on the fixture of the batch window's tests.
#include "czytniki.h"

#include "core/exchange/linie.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "programmes/common/import_wynikow.h"
#include "programmes/common/kolektor.h"
#include "programmes/common/plik_partii_serologii.h"
#include "programmes/serology/wyniki_laboratorium.h"
#include "test_partia_wspolne.h"

namespace tavrel::fuzz {

namespace {

using test::Srodowisko;

// The month of the window tests: batch 5 with a herd seat and two samples with results,
// batch 6 empty.
struct Serologia {
    Srodowisko s;
    Serologia() {
        const sql::Database& b = g().BazaProgramu;
        Srodowisko::partia(b, 5, {{"IlProbek", "2"}, {"POWIAT", 1401}});
        Srodowisko::siedziba(b, 11, 5, "123456789-001");
        Srodowisko::probka(b, 11, 1, "PL123456789012", {{"BadajEBB", "T"}, {"BadajBr", "T"}});
        Srodowisko::probka(b, 11, 2, "PL000000000002", {{"BadajEBB", "T"}});
        for (auto [t, n] : {std::pair{"EBB", 1}, {"Br", 1}, {"EBB", 2}}) Srodowisko::wynik(b, t, 11, n);
        Srodowisko::partia(b, 6);
    }
};

Czytnik czytnik(const QString& nazwa, std::function<bool(const QString&)> czytaj) {
    return NaFixture<Serologia>(
        nazwa, [](Serologia&) { return QList<const sql::Database*>{&g().BazaProgramu, &g().BazaStale, &g().BazaRobot}; },
        [czytaj](Serologia&, const QString& plik) { return czytaj(plik); });
}

}  // namespace

QList<Czytnik> CzytnikiSerologii() {
    return {
        czytnik("serologia: plik zamówienia",
                [](const QString& plik) {
                    return Odmowa([&] {
                        serologia::WczytajPlikPartii(g().BazaProgramu, wymiana::CzytajLinie(plik), 6, test::Marzec,
                                                     QStringLiteral("1401"), test::Marzec);
                        return false;
                    });
                }),
        czytnik("serologia: plik wyników",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const QStringList linie = wymiana::CzytajLinie(plik);
                        const auto& u = serologia::UkladWynikowSerologii();
                        const auto n = wspolne::ZnajdzNaglowek(linie, u);
                        if (n.linia < 0) return true;
                        const auto w = wspolne::WczytajWyniki(g().BazaProgramu, linie, n.linia + 1, u);
                        return w.koniec == wspolne::WynikWczytania::Niezgodnosc;
                    });
                }),
        czytnik("serologia: plik kolektora",
                [](const QString& plik) {
                    return Odmowa([&] {
                        const auto plan = serologia::PlanujKolektor(wymiana::CzytajLinie(plik), QStringLiteral("1401"),
                                                                    test::Marzec, g().BazaStale, QString());
                        if (plan.odmowa != serologia::PlanKolektora::Brak) return true;
                        serologia::ZapiszKolektor(g().BazaProgramu, plan);
                        return false;
                    });
                }),
    };
}

void ZapiszZiarnaSerologii(const QString& folder) {
    Serologia f;
    const auto partia = g().BazaProgramu.first(QStringLiteral("SELECT * FROM Partia WHERE Partia = 5"));
    const auto l = serologia::LiniePlikuPartii(g().BazaProgramu, *partia, {11});
    if (const auto* linie = std::get_if<serologia::LiniePartii>(&l))
        serologia::ZapiszPlikPartii(g().BazaProgramu, folder + QStringLiteral("/zamowienie_serologia"), *linie);
}

}  // namespace tavrel::fuzz
