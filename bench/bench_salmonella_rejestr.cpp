// The Salmonella register over a broiler year of 400 farms, 6,000 flocks (15 a farm),
// 18,000 tests (3 a flock) and 1,600 henhouses (4 a farm): moving through all 400 farms in
// the open window, each move re-binding the farm's flocks and the selected flock's tests
// through the window's own binding code, and a flock save with the farm's totals.
#include "core/globals.h"
#include "db/programy/tabele_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "platform/sql/database.h"
#include "platform/places.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/stado.h"
#include "uruchom.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>

using namespace tavrel;

namespace {

// Fills one year file and opens the real register window on it, then times stepping through the
// farms and saving a flock. The fixture's rows are computed from a running index by division and
// remainder with these constants, so any row's keys can be worked out without a query, and both
// benchmarks rely on that. The window reaches its databases, main window and working date through
// the globals, which is why the fixture sets those before creating it.
constexpr int Ferm = 400, StadNaFerme = 15, BadanNaStado = 3, KurnikowNaFerme = 4;

// Rows in statements of 200, inside the caller's transaction.
void wstaw(const sql::Database& b, const QString& tabela, const QString& kolumny, int znakow, int ile,
           const std::function<void(int, QVariantList&)>& wiersz) {
    // One group holds znakow placeholders, so wiersz must append exactly that many values, in the
    // order of kolumny; one too few or too many would shift the values of every later row in the
    // statement.
    const QString grupa = QStringLiteral("(") + QStringList(znakow, QStringLiteral("?")).join(u',') + u')';
    // The last statement takes what is left, and with ile at 0 none is sent. The widest table,
    // Badanie, binds 200 * 8 = 1,600 values at a time; engines limit the number per statement, so
    // a larger step or more columns has to stay below that.
    for (int od = 0; od < ile; od += 200) {
        QStringList grupy;
        QVariantList w;
        for (int i = od; i < od + 200 && i < ile; ++i) {
            grupy << grupa;
            wiersz(i, w);
        }
        b.exec(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + kolumny + QStringLiteral(") VALUES ") +
                   grupy.join(u','),
               w);
    }
}

struct Zestaw {
    QTemporaryDir katalog;
    QWidget glowne;
    salmonella::FormRaportSalmonella* okno = nullptr;
    Zestaw() {
        places::setRoots(katalog.path() + QStringLiteral("/Tavrel"), katalog.path() + QStringLiteral("/R"));
        QDir().mkpath(katalog.path() + QStringLiteral("/R"));
        // The labels are children of glowne, which deletes them; the object names are what
        // identifies them in the window.
        for (auto [n, t] : {std::pair{"LabelKodPiw", QStringLiteral("1426")}, {"LabelData", QStringLiteral("14.05.2024")}})
            (new QLabel(t, &glowne))->setObjectName(QString::fromLatin1(n));
        g().OknoGlowne = &glowne;
        // The same day as the LabelData text, and its year is the one in the file name and in the
        // Rok of the rows below, so these change together.
        g().DataRobocza = QDate(2024, 5, 14);
        g().BazaStale = sql::Database::create(katalog.path() + QStringLiteral("/R/Stale.mdb"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        db::UtworzWykazChorob(g().BazaStale);
        const sql::Database b = sql::Database::create(katalog.path() + QStringLiteral("/R/RaportSalmonellaKB1426PIW2024.mdb"));
        for (const sql::Table& t : db::programy::UkladSalmonella()) b.createTable(t);
        b.transaction([&] {
            wstaw(b, QStringLiteral("Ferma"), QStringLiteral("IdFerma, WNI, Nazwisko, Imie, Miejscowosc"), 5, Ferm,
                  [](int i, QVariantList& w) {
                      // Farm i + 1 carries WNI 100000000 + i, so farm 200 has 100000199, the
                      // number ZapisStada passes.
                      w << i + 1 << QStringLiteral("%1").arg(100000000 + i) << QStringLiteral("Nowak %1").arg(i)
                        << QStringLiteral("Jan") << QStringLiteral("Łowicz");
                  });
            wstaw(b, QStringLiteral("Kurnik"), QStringLiteral("IdKurnik, IdFerma, Kurnik, Nazwa, MaksymalnaObsada"), 5,
                  Ferm * KurnikowNaFerme, [](int i, QVariantList& w) {
                      // Index 5 gives farm 2, henhouse 2.
                      w << i + 1 << i / KurnikowNaFerme + 1 << i % KurnikowNaFerme + 1 << QStringLiteral("K%1").arg(i)
                        << 40000;
                  });
            wstaw(b, QStringLiteral("Stado"),
                  QStringLiteral("IdStado, IdFerma, Kurnik, KolejneStado, Rok, PtakowWStadzieWDniuWstawienia, "
                                 "StadoObjeteProgramem"),
                  7, Ferm * StadNaFerme, [](int i, QVariantList& w) {
                      // j is the flock's place within its farm, 0 to 14. Henhouse and KolejneStado
                      // come from its remainder and quotient by 4, so j = 13 is flock 4 of
                      // henhouse 2, and no pair repeats within a farm; henhouse 4 ends up with
                      // three flocks, the others with four.
                      const int j = i % StadNaFerme;
                      w << i + 1 << i / StadNaFerme + 1 << j % KurnikowNaFerme + 1 << j / KurnikowNaFerme + 1
                        << QStringLiteral("2024") << 20000 << QStringLiteral("tak");
                  });
            wstaw(b, QStringLiteral("Badanie"),
                  QStringLiteral("IdBadanie, IdFerma, Kurnik, KolejneStado, Rok, TypProbki, Wynik, Laboratorium"), 8,
                  Ferm * StadNaFerme * BadanNaStado, [](int i, QVariantList& w) {
                      // s is the index of the flock and j is formed as in the Stado rows, so the
                      // keys match. Test index 50 gives s = 16 and j = 1: farm 2, henhouse 2,
                      // flock 1, the same as flock row 16.
                      const int s = i / BadanNaStado, j = s % StadNaFerme;
                      w << i + 1 << s / StadNaFerme + 1 << j % KurnikowNaFerme + 1 << j / KurnikowNaFerme + 1
                        << QStringLiteral("2024") << QStringLiteral("urzędowa rutynowa") << QStringLiteral("ujemny")
                        << QStringLiteral("ZHW Łódź");
                  });
        });
        // Set only once the tables are filled, and before the window is created.
        g().BazaProgramu = b;
        const salmonella::Kategoria& k = *salmonella::KategoriaKodu(QStringLiteral("KB"));
        okno = new salmonella::FormRaportSalmonella(&glowne);
        // (its preparation asks the first showing to set up the category, the indexes and the lists)
        okno->przygotuj(QStringLiteral("RAPORT - SALMONELLA - ") + k.tytul, k.klasa, k.podklasa);
        // Shown here so that the first showing's set-up stays outside the timed loops.
        okno->show();
    }
    ~Zestaw() {
        // Deleted by hand while glowne still exists; a deleted child leaves its parent's list, so
        // glowne does not delete it again. The global pointer is then cleared because glowne
        // itself goes right after this body.
        delete okno;
        g().OknoGlowne = nullptr;
    }
};
// A pointer, not a static object, because the fixture holds a QWidget, which must not be
// constructed before the application object exists.
Zestaw* zestaw = nullptr;

// One iteration moves through all 400 farms; a move takes the time / 400 (1 / ferm_na_s).
void PrzejscieFerm(benchmark::State& st) {
    salmonella::FormRaportSalmonella* o = zestaw->okno;
    for (auto _ : st) {
        for (int i = 0; i < Ferm; ++i) {
            o->DataF->ustawPozycje(i);
            // Read straight after the move, so both lists have to be re-bound by the time
            // ustawPozycje returns. Every farm has 15 flocks and every flock 3 tests, so one pair
            // of numbers fits all positions.
            if (o->DataS->ile() != StadNaFerme || o->DataB->ile() != BadanNaStado) st.SkipWithError("listy niepełne");
        }
    }
    // The flag multiplies 400 by the iterations and divides by the time: an iteration of 400 ms
    // shows as 1,000 farms a second, or 1 ms a move.
    st.counters["ferm_na_s"] = benchmark::Counter(double(Ferm), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PrzejscieFerm)->Unit(benchmark::kMillisecond);

// A flock corrected and stored with the recount of its farm's nine totals.
void ZapisStada(benchmark::State& st) {
    const salmonella::Kategoria& k = *salmonella::KategoriaKodu(QStringLiteral("KB"));
    const salmonella::PolaStada p{{"Kurnik", "1"},
                                 {"KolejneStado", "1"},
                                 {"Rok", "2024"},
                                 {"PtakowWStadzieWDniuWstawienia", "21000"},
                                 {"StadoObjeteProgramem", "tak"}};
    for (auto _ : st) {
        // Farm 200, its WNI and the flock id must describe one row: 199 * 15 + 1 = 2986 is the
        // first flock of farm 200, henhouse 1 and KolejneStado 1, as in p. Passing an existing id
        // makes each pass store the same flock again.
        const auto id = salmonella::ZapiszStado(g().BazaProgramu, k, 200, QStringLiteral("100000199"), p,
                                                qint64(199 * StadNaFerme + 1));
        if (!id) st.SkipWithError("nie zapisano");
    }
}
BENCHMARK(ZapisStada)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::UruchomZZestawem(argc, argv, zestaw,
                                   "a broiler year of 400 farms, 6,000 flocks, 18,000 tests, 1,600 henhouses");
}
