// The avian influenza windows' test fixture: a main window showing the district and the
// working date over the avian influenza databases, the rows the tests put in and the
// windows' controls found by objectName.
#pragma once
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "test_aiv_wspolne.h"
#include "test_okna_partii_wspolne.h"

namespace tavrel::test {

using aiv::FormBadanieAIV;
using aiv::FormPartiaAIV;

// The windows over the avian influenza fixture, with a main window showing the district
// and the working date.
class AivOkna : public OknaPartii<Aiv, FormPartiaAIV, FormBadanieAIV> {
public:
    explicit AivOkna(const QString& kodPiw = QStringLiteral("1401")) : OknaPartii(kodPiw, MarzecAiv) {
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        g().BazaStale.exec(QStringLiteral("UPDATE PIW SET IDPIW = ?, KodPocztowy = '90-001', Miasto = 'Łódź', Ulica = 'Polna 1'"),
                           {kodPiw});
    }
    static void partia(int nr, const QVariantMap& inne = {}) {
        const QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "AIV"},
                            {"KODKRAJ", "PL"}, {"DataPobr", MarzecAiv}};
        g().BazaProgramu.insert(QStringLiteral("Partia"), Nadpisane(w, inne));
    }
    static void ferma(int partiaG, int partia, const QString& nr, const QVariantMap& inne = {}) {
        const QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                            {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"},
                            {"Ogolem", 100}};
        g().BazaProgramu.insert(QStringLiteral("PartiaG"), Nadpisane(w, inne));
    }
    static void probka(int partiaG, int nrStado, int nr, const QString& kodKreskowy) {
        g().BazaProgramu.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr},
                                                           {"KodKreskowy", kodKreskowy}, {"Gatunek", "kura"}});
    }
    static int ile(const QString& tabela) {
        return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    FormPartiaAIV* otworz() { return otworzZ(QStringLiteral("REDAGOWANIE ZLECENIA - PTASIA GRYPA")); }
};

}  // namespace tavrel::test
