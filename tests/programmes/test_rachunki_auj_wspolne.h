// The Aujeszky billing of May 2024 as the bill editor's tests drive it: the year's bills and
// the bill defaults, and the editor drafted from a settlement of one herd visit.
#pragma once
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rachunek_auj.h"
#include "test_rachunki_wspolne.h"

namespace tavrel::test {

// The Aujeszky billing of May 2024 with the year's bills and the bill defaults.
struct RachunkiAuj : Rozliczenia, OknaRachunkow<rozliczenia::aujeszky::FormModLiczAujL123, rozliczenia::aujeszky::FormModLiczAujFaktura, rozliczenia::aujeszky::FormModLiczAuj, rozliczenia::aujeszky::FormModLiczAujStawki> {
    explicit RachunkiAuj(const QString& kod = QStringLiteral("1401")) : Rozliczenia(kod) {
        g().KatalogRaporty = Szablony("RachunekL1L2L3Auj.rpt");
        BazyRachunkow(fx, QStringLiteral("RachunekAuj"), db::KolumnyFakturaAuj());
        auj();
        fx.messages.clear();
    }

    // "Utwórz Rachunek" over a settlement of one herd visit with `probek` samples.
    rozliczenia::aujeszky::FormModLiczAujL123* nowy(int probek = 4) {
        auto m = auj();
        m.insert("Partia", {{"Partia", 1}, {"DataPobr", QDate(2024, 5, 6)}, {"LEKARZ", "Kos Jan"}, {"POWIAT", powiat()}, {"BadanieNr", "1"}});
        m.insert("PartiaG", {{"PartiaG", 1}, {"Partia", 1}, {"NrGospod", "PL001"}, {"Wlasciciel", "Kowalski Jan"},
                             {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"}, {"Ogolem", 30}});
        for (int i = 0; i < probek; ++i) m.insert("Badanie", {{"PartiaG", 1}, {"NrStado", i + 1}, {"NrProbki", i + 1}});
        auto* s = rozliczenia::aujeszky::FormModLiczAujStawki::instancja();
        s->przygotujOtwarcie(true);
        s->show();
        e(s, "MebOd")->setText("01.05.2024");
        e(s, "MebDo")->setText("31.05.2024");
        b(s, "ComDrukuj")->click();
        auto* l = rozliczenia::aujeszky::FormModLiczAuj::instancja();
        b(l, "ComFaktura")->click();
        b(l, "Com2Rachunek")->click();
        return rozliczenia::aujeszky::FormModLiczAujL123::instancja();
    }
    static void rachunek(const QVariantMap& w) { g().BazaRachunek.insert("RachunekAuj", w); }
    static QList<sql::Row> zapisane() { return g().BazaRachunek.select("SELECT * FROM RachunekAuj ORDER BY RachNr"); }
};

}  // namespace tavrel::test
