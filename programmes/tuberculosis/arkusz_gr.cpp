/*
 * Turns an animal sheet into sample entries in two steps. PlanujArkuszGr walks the rows and
 * collects those with a tuberculin mark, together with the reason the walk stopped; WpisZArkusza
 * then converts one collected row, given the test date.
 */
#include "programmes/tuberculosis/arkusz_gr.h"

#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/wiek.h"

namespace tavrel::gruzlica {

// Rows collected before an early stop stay in the plan, so koniec must be read along with wiersze.
PlanArkuszaGr PlanujArkuszGr(const spreadsheet::Sheet& arkusz, int wierszy) {
    PlanArkuszaGr plan;
    wspolne::KolumnyArkusza k;
    bool naglowek = false;
    for (int i = 1; i <= wierszy; ++i) {
        if (wspolne::WierszNaglowka(arkusz.text(i, 1))) {
            // A later header row rereads k, so the rows under it follow its own column layout.
            wspolne::CzytajNaglowek(arkusz, i, k);
            if (!k.wymagane()) {
                plan.koniec = PlanArkuszaGr::NiezgodnyFormat;
                return plan;
            }
            naglowek = true;
            continue;
        }
        if (!naglowek) continue;
        const wspolne::WierszArkusza w = wspolne::CzytajWiersz(arkusz, i, k);
        // Tested before completeness, so an empty row ends the walk quietly instead of counting as
        // Niepelne.
        if (w.koniecDanych()) {
            plan.koniec = PlanArkuszaGr::KoniecDanych;
            return plan;
        }
        if (w.niekompletnyGr()) {
            plan.koniec = PlanArkuszaGr::Niepelne;
            return plan;
        }
        if (!w.gruzl.isEmpty()) plan.wiersze << w;
    }
    plan.koniec = naglowek ? PlanArkuszaGr::Wczytany : PlanArkuszaGr::BezNaglowka;
    return plan;
}

WpisZwierzeciaGr WpisZArkusza(const wspolne::WierszArkusza& w, const QDate& dataBadania) {
    WpisZwierzeciaGr e;
    DaneZwierzecia& d = e.dane;
    d.nrKolczyka = w.nrKolczyka;
    d.gatunek = w.gatunek;
    d.wiekTyp = QStringLiteral("lat");
    if (const auto ur = CzytajDate(w.dataUr)) {
        d.dataUr = w.dataUr;
        if (const auto wiek = ObliczWiek(*ur, dataBadania)) {
            d.wiek = wiek->liczba;
            d.wiekTyp = wiek->jednostka;
        }
    }
    // Must follow the age block, because the sex is worked out from d.wiek and d.wiekTyp.
    if (!w.plec.isEmpty()) d.plec = wspolne::PlecZKodu(w.plec, w.gatunek, d.wiek, d.wiekTyp);
    d.ciaza = w.ciaza.isEmpty() ? QStringLiteral("0") : w.ciaza;
    Odczyt& o = e.odczyt;
    o.obrzek = w.obrzek.trimmed().isEmpty() ? QStringLiteral("brak") : w.obrzek;
    o.przedB = w.przedB;
    o.poB = w.poB;
    o.przedA = w.przedA;
    o.poA = w.poA;
    return e;
}

}  // namespace tavrel::gruzlica
