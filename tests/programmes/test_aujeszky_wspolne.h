// The Aujeszky windows' test fixture: a main window with its district and working date,
// the constants database and the month's Aujeszky file, the rows the tests put in and the
// window's controls found by objectName.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"
#include "test_okna_partii_wspolne.h"
#include "test_partia_wspolne.h"  // the tests' working date, shared with the serology windows

#include <QApplication>
#include <QDir>

namespace tavrel::test {

using aujeszky::FormPartiaAuj;

class Auj : public OknaPartii<ZFixture, FormPartiaAuj> {
public:
    explicit Auj(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Marzec)
        : OknaPartii(kodPiw, data) {
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"KodPocztowy", "90-001"}, {"Miasto", "Łódź"}, {"Ulica", "Polna 1"}});
        g().BazaStale.insert(QStringLiteral("TKANKA"), {{"NazTkanka", "krew"}});
        g().BazaProgramu = miesiac(data.month(), data.year());
        fx.messages.clear();
    }
    // A month's Aujeszky file of the district (made when missing).
    sql::Database miesiac(int m, int rok = 2024) {
        return MiesiacProgramu(db::programy::PlikProgramu::Auj, db::programy::TworzBazyAuj, kod->text(), m, rok);
    }
    static qint64 partia(const sql::Database& b, int nr, const QDate& data = Marzec, const QVariantMap& inne = {}) {
        const QVariantMap w{{"Partia", nr}, {"POWIAT", "1401"}, {"IlProbek", "3"}, {"Oznaczenie", "ChA"},
                            {"KODKRAJ", "PL"}, {"NazTkanka", "krew"}, {"DataPobr", data}, {"NaUzdrowieniu", "N"},
                            {"BadanieNr", "1"}};
        return b.insert(QStringLiteral("Partia"), Nadpisane(w, inne));
    }
    static qint64 siedziba(const sql::Database& b, int partiaG, int partia, const QString& nr,
                           const QString& wlasciciel = QStringLiteral("Kowalski Jan")) {
        return b.insert(QStringLiteral("PartiaG"), {{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr},
                                                     {"Wlasciciel", wlasciciel}, {"MiejscowoscPobr", "Nowa Wieś"},
                                                     {"NrPosesja", "Polna 5"}, {"BudynekNr", "1"}});
    }
    static void probka(const sql::Database& b, int partiaG, int nr, const QString& kodKreskowy) {
        b.insert(QStringLiteral("Badanie"),
                 {{"PartiaG", partiaG}, {"NrStado", nr}, {"NrProbki", nr}, {"KodKreskowy", kodKreskowy}});
    }
    static int ile(const sql::Database& b, const QString& tabela) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
    }

    // The window made afresh and shown, the question it asks once shown answered (the boxes
    // of its opening kept).
    FormPartiaAuj* otworz() {
        otworzOkno(&glowne);
        QApplication::processEvents();
        return okno;
    }
    // Shown where its frame is shown (not hidden by the window's rules).
    bool widoczny(const char* n) const { return !c<QWidget>(n)->isHidden(); }
};


}  // namespace tavrel::test
