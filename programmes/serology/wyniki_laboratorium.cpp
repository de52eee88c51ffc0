/*
 * Builds, once and on first use, the table by which the import engine finds each test's flag and
 * values in a sample line. Every t call adds one test: the field numbers are written here, while
 * the flag name, table and result column come from wspolne::TestNr.
 */
#include "programmes/serology/wyniki_laboratorium.h"

#include "programmes/common/probki_testy.h"

namespace tavrel::serologia {

const wspolne::UkladWynikow& UkladWynikowSerologii() {
    static const wspolne::UkladWynikow u = [] {
        wspolne::UkladWynikow u;
        u.znacznik = QStringLiteral("[WynikPartia]");
        // Results in the order the file carries them: test index, flag field, fields -> columns.
        auto t = [&](int test, int flaga, QList<std::pair<int, QString>> pola) {
            const wspolne::TestSerologiczny& s = wspolne::TestNr(test);
            u.testy.append({flaga, s.flaga, s.tabela, std::move(pola), wspolne::KolWynik(s)});
        };
        // For EBB the flag is field 12, and fields 21, 22 and 23 go to Elisa, ID and WynikOgolny.
        // The value fields run on without a gap from 21 to 43 across the nine calls, so one
        // shifted number puts a result into a neighbouring column.
        t(wspolne::EBB, 12, {{21, "Elisa"}, {22, "ID"}, {23, "WynikOgolny"}});
        t(wspolne::Br, 13, {{24, "OKAP"}, {25, "OAmiano"}, {26, "OAIU"}, {27, "Elisa"}, {28, "OWDmiano"}, {29, "OWDmjpwd"}, {30, "WynikOgolny"}});
        t(wspolne::NZK, 14, {{31, "Wynik"}});
        t(wspolne::ZSt, 15, {{32, "OWDmiano"}, {33, "Wynik"}});
        t(wspolne::Nos, 16, {{34, "OWDmiano"}, {35, "Wynik"}});
        t(wspolne::Q, 17, {{36, "OWDmiano"}, {37, "Wynik"}});
        t(wspolne::IBRIPV, 18, {{38, "Wynik"}});
        t(wspolne::Par, 19, {{39, "Wynik"}});
        t(wspolne::BrOK, 20, {{40, "OKAP"}, {41, "OWDmiano"}, {42, "OWDmjpwd"}, {43, "WynikOgolny"}});
        // Completeness: EBB, Br, BrOK, NZK, ZSt, Nos, Q, IBRIPV, Par.
        u.kolejnoscKompletu = {wspolne::EBB, wspolne::Br, wspolne::BrOK, wspolne::NZK, wspolne::ZSt, wspolne::Nos, wspolne::Q, wspolne::IBRIPV, wspolne::Par};
        return u;
    }();
    return u;
}

}  // namespace tavrel::serologia
