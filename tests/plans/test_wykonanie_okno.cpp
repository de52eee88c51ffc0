/*
 * Runs the plan window's operations without the window: recalculating dates, updating young
 * animals, writing, mailing and reading files, and printing. OknoWykonania fills an OknoPlanu with
 * a database and with callbacks that write to a log, and collects reports, mails and file dialogs
 * on the side. A test queues the answers and paths an operation will ask for, calls it, then
 * compares messages, log order and stored data. Answers have to be queued before the call, and the
 * log and messages are cleared between steps so that each comparison sees one step.
 */
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/wydruk.h"
#include "wykonanie_wspolne.h"
#include "plans/wykonanie_okno.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/mail.h"
#include "support/testmain.h"

#include <QFile>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::plany;
using msg::Answer;

namespace {

// The plan window's state and actions as the operations see them, with a log of what
// they asked the window to do.
struct OknoWykonania : Wykonanie {
    QStringList log;
    QList<report::Report> wydruki;
    desktop::Recorder pulpit;
    QList<mail::Wiadomosc> poczta;
    OknoPlanu o;
    // The callbacks and both output handlers capture this object by pointer, so it must stay in
    // place for the whole test and must not be copied or moved.
    OknoWykonania() {
        QDir().mkpath(fx.local("C:\\Tavrel\\Eksport\\"));
        tavrel::UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
        mail::setNadawca([this](const mail::Wiadomosc& w) {
            poczta << w;
            return mail::Wynik{};
        });
        o.stado = stado;
        o.tabela = "BYDLO";
        o.wierszy = 1;
        o.gatunek = "Bydło";
        // The sign records the argument: "klawisze+" for true and "klawisze-" for false.
        o.klawisze = [this](bool w) { log << (w ? "klawisze+" : "klawisze-"); };
        o.zamknijWykonanie = [this] { log << "wykonanie"; };
        o.odswiez = [this] { log << "odswiez"; };
        o.ukryjDruk = [this] { log << "druk"; };
        // The third argument is left out of the log, so an entry such as "postep Miesiąc:
        // Wykonano:" shows the first two texts only.
        o.pokazPostep = [this](const QString& r, const QString& w, const QString&) { log << "postep " + r + " " + w; };
        o.ukryjPostep = [this] { log << "ukryj"; };
    }
    // Both handlers are set through free functions and would otherwise go on pointing at a
    // destroyed object when the next test prints or mails.
    ~OknoWykonania() {
        tavrel::UstawWyjscieWydrukow({});
        mail::setNadawca({});
    }
};

}  // namespace

class WykonanieOknoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recalculationAsksAndClosesTheFrameEitherWay() {
        OknoWykonania w;
        const qint64 h = w.siedziba("BYDLO", "1", {{"DataZbadaniaBTV", QDate(2024, 1, 1)}});
        // With no rows in the grid the operation stops at the message: no question is asked and
        // the frame stays open, hence the empty log.
        w.o.wierszy = 0;
        ComPrzeliczTermin(w.o);
        QCOMPARE(w.fx.messages.texts(), QStringList{"Brak danych do aktualizacji!"});
        QVERIFY(w.log.isEmpty());
        w.o.wierszy = 1;
        w.fx.messages.clear();
        w.fx.messages.answer(Answer::No);
        ComPrzeliczTermin(w.o);
        QCOMPARE(w.fx.messages.titles(), QStringList{"PYTANIE"});
        // The question defaults to No, so pressing Enter by habit does not change any dates.
        QCOMPARE(w.fx.messages.entries[0].box.defaultAnswer, Answer::No);
        // Answering No still closes the frame, but nothing is refreshed and the date stays.
        QCOMPARE(w.log, QStringList{"wykonanie"});
        QVERIFY(!w.pole("BYDLO", h, "DataZbadaniaBTV").isNull());
        w.log.clear();
        w.fx.messages.answer(Answer::Yes);
        ComPrzeliczTermin(w.o);
        QCOMPARE(w.log, (QStringList{"postep Miesiąc: Wykonano:", "odswiez", "ukryj", "wykonanie"}));
        // The test enters no examination for this herd, so recalculating is expected to clear the
        // date set by hand.
        QVERIFY(w.pole("BYDLO", h, "DataZbadaniaBTV").isNull());
        // a damaged month file: the error path, the dates kept
        w.stado.update("BYDLO", h, {{"DataZbadaniaBTV", QDate(2024, 1, 1)}});
        // A missing table makes the recalculation fail partway, after the progress display has
        // been opened.
        w.miesiac("Ser", 2).dropTable("PARTIAG");
        w.log.clear();
        w.fx.messages.clear();
        w.fx.messages.answer(Answer::Yes);
        ComPrzeliczTermin(w.o);
        // Compared with the successful run there is no "odswiez". The progress display is still
        // hidden, and then the keys are switched on and the print and execution frames closed, so
        // the window is usable after the error.
        QCOMPARE(w.log, (QStringList{"postep Miesiąc: Wykonano:", "ukryj", "klawisze+", "druk", "wykonanie"}));
        QCOMPARE(w.fx.messages.titles().last(), "Powiadom programistę!");
        QVERIFY(!w.pole("BYDLO", h, "DataZbadaniaBTV").isNull());
    }

    void youngAnimalUpdateOnlyForCattleAndOffersTheList() {
        OknoWykonania w;
        // The species check comes before any question, so goats produce the refusal alone.
        w.o.tabela = "KOZY";
        ComAutoAktulaizuj(w.o);
        QCOMPARE(w.fx.messages.texts(),
                 QStringList{"Automatyczna aktualizacja dotyczy tylko rodzaju stada: Bydło\nPrzerywam działanie funkcji!"});
        w.o.tabela = "BYDLO";
        w.siedziba("BYDLO", "1");
        auto gr = w.miesiac("G", 4);
        // Two entries for the same herd number, differing in their second argument, make herd "1"
        // a repeated one.
        Wykonanie::siedz(gr, 1, 1, "1");
        Wykonanie::siedz(gr, 2, 1, "1");
        w.fx.messages.clear();
        // Two questions are expected, so two answers are queued: the first starts the update, the
        // second accepts the offered list.
        w.fx.messages.answer(Answer::Yes);
        w.fx.messages.answer(Answer::Yes);
        ComAutoAktulaizuj(w.o);
        QCOMPARE(w.fx.messages.entries.size(), 2);
        QVERIFY(w.fx.messages.texts()[1].startsWith("W trakcie aktualizacji wykryto siedziby stad"));
        QCOMPARE(w.wydruki.size(), 1);
        QCOMPARE(w.wydruki[0].title, TytulWielokrotne);
        // Both entries fall together into one row, because the list is by herd and not by entry.
        QCOMPARE(w.robocze("Stado").size(), 1);
    }

    void executionFileWriteMailsTheRightRecipient() {
        OknoWykonania w;
        w.siedziba("BYDLO", "1", {{"Puste", "T"}});
        w.dodaj("PODATNIK", {{"Uzytkownik", "LEKARZ"}});
        const QString plik = w.fx.local("C:\\Tavrel\\Eksport\\20240315\\wyk");
        // The path must be queued before the call, since the recorder hands it over when the
        // operation opens its file dialog.
        w.pulpit.choose(plik);
        w.fx.messages.answer(Answer::Yes);  // mail it
        w.fx.messages.answer(Answer::Yes);  // district missing from PIW: send anyway
        ComWykWyslij(w.o);
        QCOMPARE(w.pulpit.dialogs.size(), 1);
        QVERIFY(w.pulpit.dialogs[0].dir.endsWith("1401_Wykonie_planu_badan_na_dzien_20240315_BYDLO"));
        // The first line names the district and the table. In the herd line, "1" is the herd
        // number and "T" its Puste value; the remaining fields are empty but keep their
        // separators, so positions stay fixed.
        QCOMPARE(cp1250::readLines(plik), (QStringList{"[WykonaniePlanuBadan];PIW1401|BYDLO|", "1|T||||||"}));
        QCOMPARE(w.fx.messages.titles(), (QStringList{"Wysyłanie!", "Wysyłanie!"}));
        QCOMPARE(w.poczta.size(), 1);
        // The district is missing from PIW, so after the second Yes the mail goes to the
        // substitute address instead of being dropped.
        QCOMPARE(w.poczta[0].adresat, wymiana::AdresZastepczy);
        QCOMPARE(w.poczta[0].temat, "Wykonie planu badań");
        QCOMPARE(w.log, (QStringList{"klawisze+", "wykonanie"}));
        // a cancelled dialog ends quietly, closing the frame
        w.log.clear();
        w.fx.messages.clear();
        // No path is queued this time, which the operation sees as a cancelled dialog. The log is
        // the same as after a successful write.
        ComWykWyslij(w.o);
        QVERIFY(w.fx.messages.entries.isEmpty());
        QCOMPARE(w.log, (QStringList{"klawisze+", "wykonanie"}));
    }

    void executionFileReadRefusesAndReads() {
        OknoWykonania w;
        const qint64 h = w.siedziba("SWINIE", "1");
        w.fx.write("C:\\Tavrel\\a.txt", "WykonaniePlanu\r\n");
        w.fx.write("C:\\Tavrel\\b.txt", "");
        // The first file has the wrong heading and the second is empty. This third one has the
        // right heading and names SWINIE, although the window is set to BYDLO.
        w.fx.write("C:\\Tavrel\\c.txt", "[WykonaniePlanuBadan];PIW9999|SWINIE|\r\n1|T|\r\n");
        // Paths are used in the order they are queued, so the three calls below read a, b and c in
        // turn.
        for (const char* f : {"a", "b", "c"}) w.pulpit.choose(w.fx.local(QString("C:\\Tavrel\\%1.txt").arg(f)));
        for (int i = 0; i < 3; ++i) ComWykWczytaj(w.o);
        QCOMPARE(w.fx.messages.titles(), (QStringList{"WCZYTYWANIE", "WCZYTYWANIE", "INFORMACJA"}));
        QVERIFY(w.fx.messages.texts()[0].startsWith("Wczytywany plik jest niezgodny"));
        QVERIFY(w.fx.messages.texts()[1].startsWith("Niepoprawny format wczytywanego pliku!"));
        QCOMPARE(w.fx.messages.texts()[2], "Wczytywanie danych zakończone powodzeniem!");
        // The pig herd was updated, so the table comes from the file's heading and not from the
        // window.
        QCOMPARE(w.pole("SWINIE", h, "Puste").toString(), "T");
        // Three reads close the frame only once in total, so refusals and success do not all end
        // the same way.
        QCOMPARE(w.log.count("wykonanie"), 1);
        QCOMPARE(w.log.last(), "klawisze+");
    }

    void exportForTheVoivodeshipOfficeAndItsMail() {
        OknoWykonania w;
        w.o.wierszy = 0;
        ComWykWyslijDoDAD(w.o);
        QCOMPARE(w.fx.messages.texts(), QStringList{"Brak pozycji do Eksportu!"});
        w.o.wierszy = 1;
        // A semicolon inside a remark blocks the export. The message quotes the value so that the
        // clerk can find it, and no file is left behind.
        w.siedziba("BYDLO", "1", {{"Uwagi", "a;b"}});
        w.pulpit.choose(w.fx.local("C:\\Tavrel\\Eksport\\dad.txt"));
        w.fx.messages.clear();
        ComWykWyslijDoDAD(w.o);
        QVERIFY(w.fx.messages.texts()[0].contains("a;b"));
        QVERIFY(!QFile::exists(w.fx.local("C:\\Tavrel\\Eksport\\dad.txt")));
        // With the remark gone the same export goes through, which shows that the semicolon was
        // the only obstacle.
        w.stado.exec("UPDATE BYDLO SET Uwagi = NULL");
        w.pulpit.choose(w.fx.local("C:\\Tavrel\\Eksport\\dad.txt"));
        w.fx.messages.clear();
        w.fx.messages.answer(Answer::Yes);
        ComWykWyslijDoDAD(w.o);
        QVERIFY(QFile::exists(w.fx.local("C:\\Tavrel\\Eksport\\dad.txt")));
        QCOMPARE(w.poczta.size(), 1);
        QCOMPARE(w.poczta[0].temat, "Wykonanie planu badań z powiatu 1401, rok 2024");
        QCOMPARE(w.poczta[0].adresat, wymiana::AdresZastepczy);
        // The dialog's start path includes a proposed file name made up of the district, table and
        // date.
        QVERIFY(w.pulpit.dialogs.last().dir.endsWith("WykonaniePlanu_DoDAD_1401_BYDLO_20240315.txt"));
    }

    void printoutsRefuseOnAnEmptyGridOrAnOpenProtocolFrame() {
        OknoWykonania w;
        w.siedziba("BYDLO", "1", {{"Puste", "T"}, {"MIEJSCOWOSC", "Wola"}});
        // The printouts share one signature, so a single list can put all of them through the same
        // refusals. The order matters, because the titles below are compared by position.
        const QList<void (*)(const OknoPlanu&)> wydruki{ComDrSzczegol, ComDrZbiorczy, ComDrStadaPuste, ComMlodeEBB,
                                                         ComMlodeBr, ComDrStadaPusteMiejsc};
        w.o.wierszy = 0;
        for (auto f : wydruki) f(w.o);
        // This QStringList constructor repeats the text, giving one expected message for each
        // printout.
        QCOMPARE(w.fx.messages.texts(), QStringList(wydruki.size(), "Brak danych do wydruku!"));
        w.o.wierszy = 1;
        // There are rows again, so only the open protocol frame can be the cause of the second
        // round of refusals.
        w.o.protokolOtwarty = true;
        w.fx.messages.clear();
        for (auto f : wydruki) f(w.o);
        QCOMPARE(w.fx.messages.texts(),
                 QStringList(wydruki.size(), "Jesteś w trakcie tworzenia pustego protokołu ChA!\nKliknij OK lub Anuluj"));
        QVERIFY(w.wydruki.isEmpty());
        // A refused printout must leave the window as it was: no report and no callback.
        QVERIFY(w.log.isEmpty());
        w.o.protokolOtwarty = false;
        w.o.miejscowosc = "Wola";
        for (auto f : wydruki) f(w.o);
        QStringList tytuly;
        for (const auto& r : w.wydruki) tytuly << r.title;
        // A chosen place goes into the title, except in the summary by places, which names the
        // species instead. With a place set, the two empty-herd printouts carry the same title.
        QCOMPARE(tytuly, (QStringList{"PLAN BADAŃ - SIEDZIBY STAD - MIEJSCOWOŚĆ: Wola",
                                      "PLAN BADAŃ (Bydło) - PODZIAŁ NA MIEJSCOWOŚCI",
                                      "PLAN BADAŃ - PUSTE STADA - MIEJSCOWOŚĆ: Wola",
                                      "PLAN BADAŃ - SIEDZIBY STAD POSIADAJĄCE SZTUKI NIE SPEŁNIAJĄCE KRYTERIUM WIEKOWEGO EBB - "
                                      "MIEJSCOWOŚĆ: Wola",
                                      "PLAN BADAŃ - SIEDZIBY STAD POSIADAJĄCE SZTUKI NIE SPEŁNIAJĄCE KRYTERIUM WIEKOWEGO W "
                                      "KIERUNKU BRUCELOZY - MIEJSCOWOŚĆ: Wola",
                                      "PLAN BADAŃ - PUSTE STADA - MIEJSCOWOŚĆ: Wola"}));
        // The log was empty before this round, so the count shows one "druk" for each printout
        // that went through.
        QCOMPARE(w.log.count("druk"), wydruki.size());
        // the unexamined list: asked, answered No, nothing
        w.fx.messages.clear();
        ComDrNiezbadane(w.o);
        QCOMPARE(w.fx.messages.titles(), QStringList{"PYTANIE"});
        // the history runs anyway and says when there is nothing
        w.o.wierszy = 0;
        w.o.tabela = "OWCE";
        w.fx.messages.clear();
        ComDrPusteHistoria(w.o);
        QCOMPARE(w.fx.messages.texts(), QStringList{"Brak pustych siedzib stad!"});
    }
};

TAVREL_TEST(WykonanieOknoTest)
#include "test_wykonanie_okno.moc"
