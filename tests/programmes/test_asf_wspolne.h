// The ASF farm windows' test fixture: a main window with its district and working date,
// the constants and working databases, the month's ASF farm file, the rows the tests put
// in and the windows' controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/common/pigs/partia_swin.h"
#include "programmes/common/pigs/probki_opisowe.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"
#include "test_okna_partii_wspolne.h"

#include <QApplication>
#include <QDir>

#include <functional>

namespace tavrel::test {

using asf::FormBadanieASF14;
using asf::FormPartiaASF14;

const QDate MarzecAsf(2024, 3, 15);

class Asf : public OknaPartii<ZFixture, FormPartiaASF14, FormBadanieASF14> {
public:
    explicit Asf(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = MarzecAsf)
        : OknaPartii(kodPiw, data) {
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        // The columns a later version added to the constants database.
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        RejestrGospodarstw(fx.local(R"(R:\Dane\Stale.mdb)"));
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"KodPocztowy", "90-001"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"},
                                                    {"W", "Łodzi"}});
        g().BazaProgramu = miesiac(data.month(), data.year());
        fx.messages.clear();
    }
    // A month's ASF farm file of the district (made when missing).
    sql::Database miesiac(int m, int rok = 2024) {
        return MiesiacProgramu(db::programy::PlikProgramu::AsfMiesiac, db::programy::TworzBazyASF14_2019, kod->text(),
                               m, rok);
    }
    static qint64 partia(const sql::Database& b, int nr, const QDate& data = MarzecAsf, const QVariantMap& inne = {}) {
        const QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "ASF"},
                            {"KODKRAJ", "PL"}, {"DataPobr", data}};
        return b.insert(QStringLiteral("Partia"), Nadpisane(w, inne));
    }
    static qint64 ferma(const sql::Database& b, int partiaG, int partia, const QString& nr, const QVariantMap& inne = {}) {
        const QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Kowalski Jan"},
                            {"MiejscowoscPobr", "Nowa Wieś"}, {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"},
                            {"Ogolem", 100}, {"DoPobrania", 3}};
        return b.insert(QStringLiteral("PartiaG"), Nadpisane(w, inne));
    }
    static void probka(const sql::Database& b, int partiaG, int nrStado, int nr, const QString& kodKreskowy,
                       const QVariantMap& inne = {}) {
        const QVariantMap w{{"PartiaG", partiaG}, {"NrStado", nrStado}, {"NrProbki", nr}, {"KodKreskowy", kodKreskowy},
                            {"Gatunek", "Świnia"}};
        b.insert(QStringLiteral("Badanie"), Nadpisane(w, inne));
    }
    static int ile(const sql::Database& b, const QString& tabela) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    FormPartiaASF14* otworz() { return otworzZ(); }
};

// A change made to a pig batch, or to a described sample and its context, before it is
// saved: the row of a data-driven case (one type for the ASF and CSF tests, whose batches
// and samples are one).
using ZmianaPartiiSwin = std::function<void(wspolne::DanePartiiSwin&)>;
using ZmianaProbkiOpisowej = std::function<void(wspolne::ProbkaOpisowa&, wspolne::KontekstProbkiOpisowej&)>;

// Fills the farm frame with a herd of 26 pigs, one building of 10 sampled.
inline void wypelnijFermeAsf(const Asf& s, const QString& nr, const QString& budynek) {
    WypelnijPolaFermy(s, nr, budynek, QStringLiteral("26"), QStringLiteral("10"));
    s.e("TextTucznikow")->setText(QStringLiteral("10"));
    s.combo("ComboStatus")->setCurrentText(QStringLiteral("status nieznany"));
    s.combo("ComboRodzaj")->setCurrentText(QStringLiteral("tuczarnia"));
    s.combo("ComboObecnosc")->setCurrentText(QStringLiteral("Tak"));
}

}  // namespace tavrel::test

Q_DECLARE_METATYPE(tavrel::test::ZmianaPartiiSwin)
Q_DECLARE_METATYPE(tavrel::test::ZmianaProbkiOpisowej)
