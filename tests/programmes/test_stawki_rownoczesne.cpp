// The rates windows at two workstations at once. Workstation A is this process's program
// (its rates window open, its rates read); workstation B is a second connection to the same
// constants (the SQLite file, or the server in the entry's ".serwer" run) saving rates in the
// meantime. The new price list taken at A's "&OK" is stored as A's "Zapamiętaj aktualnie
// ustawione stawki" stores it: refused over B's rates, every rate B changed named by its line
// and programme, and written over them only at Tak.
#include "platform/desktop/klawisze/zmiany_ramek.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/asf/billing/rozliczenie_asf.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/aujeszky/billing/FormModLiczAujStawki.h"
#include "programmes/aujeszky/billing/rozliczenie_auj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/billing/FormModLiczSerGr.h"
#include "programmes/bluetongue/billing/FormModLiczBTVStawki.h"
#include "programmes/bluetongue/billing/rozliczenie_btv.h"
#include "programmes/rabies/billing/FormModLiczWscStawki.h"
#include "programmes/rabies/billing/stawki_wsc.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"
#include "programmes/vaccination/billing/rozliczenie_szczep.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/database.h"
#include "support/kontrolki.h"
#include "support/linie_odmowy.h"
#include "support/serwer.h"
#include "support/testmain.h"
#include "test_rozliczenia_wspolne.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QSpontaneKeyEvent>
#include <functional>

using namespace tavrel;
using namespace tavrel::test;
using namespace tavrel::rozliczenia;

namespace {

const QString TekstOdmowyStawek = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");

// The price lists of both programmes, before and from 11 August 2022, with the lowest fee.
const Stawki SerStare{"19,50", "5,85", "4,42", "34,00"}, GrStare{"19,50", "9,75", "7,80", "34,00"};
const Stawki SerNowe{"23,40", "7,02", "5,304", "34,00"}, GrNowe{"23,40", "11,70", "9,36", "34,00"};

sql::Database drugieStanowiskoStawek() { return sql::Database::open(g().BazaStale.path()); }

// A programme's rates window as its menu entry opens it (set up afresh, its month's files
// made), the PARAMETRY key of its first box's rate (PARAM1), that box, and how a refusal
// names it.
struct OknoStawekProgramu {
    std::function<QWidget*(Rozliczenia&)> otworz;
    QString klucz;
    const char* pole;
    QString podpis;
};

template <class Okno>
QWidget* pokazStawki() {
    Okno* w = Okno::instancja();
    w->przygotujOtwarcie(true);
    w->show();
    return w;
}

OknoStawekProgramu oknoStawekProgramu(const QString& nazwa) {
    if (nazwa == QStringLiteral("serologia i gruźlica"))
        return {[](Rozliczenia& m) {
                    m.ser();
                    m.gr();
                    return pokazStawki<FormModLiczSerGr>();
                },
                KluczStawekSer, "Text1sztS", QStringLiteral("Za pierwszą sztukę w stadzie (Serologia)")};
    if (nazwa == QStringLiteral("Aujeszky"))
        return {[](Rozliczenia& m) {
                    m.auj();
                    return pokazStawki<aujeszky::FormModLiczAujStawki>();
                },
                aujeszky::KluczStawekAuj, "Text1sztAuj", QStringLiteral("Za pierwszą sztukę w stadzie (Aujeszky)")};
    if (nazwa == QStringLiteral("ASF"))
        return {[](Rozliczenia& m) {
                    m.asf();
                    return pokazStawki<rozliczenia::asf::FormModLiczAsfStawki>();
                },
                rozliczenia::asf::KluczStawekAsf, "Text1sztAsf", QStringLiteral("Za pierwszą sztukę w stadzie (ASF)")};
    if (nazwa == QStringLiteral("niebieski język"))
        return {[](Rozliczenia& m) {
                    m.btv();
                    return pokazStawki<btv::FormModLiczBTVStawki>();
                },
                btv::KluczStawekBTV, "Text1sztAuj", QStringLiteral("Za pierwszą sztukę w stadzie (BTV)")};
    if (nazwa == QStringLiteral("szczepienia"))
        return {[](Rozliczenia& m) {
                    m.szczep();
                    return pokazStawki<szczep::FormModLiczSzczepStawki>();
                },
                szczep::KluczStawkiSzczep, "Text1sztAuj", QStringLiteral("Stawka za szczepienie (Szczepienia)")};
    return {[](Rozliczenia&) { return pokazStawki<wscieklizna::FormModLiczWscStawki>(); }, wscieklizna::KluczStawekWsc,
            "TextStawka1",
            QStringLiteral("przebywającego w zakładzie leczniczym dla zwierząt - obejmująca pełne utrzymanie tego zwierzęcia")};
}

QString stawkaZapisana(const QString& klucz) {
    return g().BazaStale.scalar(QStringLiteral("SELECT PARAM1 FROM PARAMETRY WHERE KLUCZ = ? ORDER BY %1").arg(g().BazaStale.id()), {klucz})
        .toString();
}

// A rates window open, its rates read, the messages of its opening cleared.
struct OtwarteStawki {
    OknoStawekProgramu opis;
    QWidget* okno;
    QLineEdit* pole;
    // "Zapamiętaj aktualnie ustawione stawki" clicked.
    void zapamietaj() const { QTest::mouseClick(Rozliczenia::b(okno, "ComZapiszStawki"), Qt::LeftButton); }
};
OtwarteStawki otworzStawki(Rozliczenia& m, const QString& nazwa) {
    const OknoStawekProgramu o = oknoStawekProgramu(nazwa);
    QWidget* w = o.otworz(m);
    m.fx.messages.clear();
    return {o, w, Rozliczenia::e(w, o.pole)};
}

// The serology and tuberculosis rates window shown for a settlement of May 2024, its rates
// read: the earlier lists when `wiersze` (else the rows the window makes with the defaults).
FormModLiczSerGr* stawkiSerGrZaMaj(Rozliczenia& m, bool wiersze) {
    m.ser();
    m.gr();
    if (wiersze) {
        ZapiszStawki(g().BazaStale, KluczStawekSer, SerStare);
        ZapiszStawki(g().BazaStale, KluczStawekGr, GrStare);
    }
    FormModLiczSerGr* w = FormModLiczSerGr::instancja();
    w->przygotujOtwarcie(true);
    w->show();
    Rozliczenia::e(w, "MebOd")->setText("01.05.2024");
    Rozliczenia::e(w, "MebDo")->setText("31.05.2024");
    m.fx.messages.clear();
    return w;
}

const char* const OknaStawek[] = {"serologia i gruźlica", "Aujeszky", "ASF", "niebieski język", "szczepienia", "wścieklizna"};

}  // namespace

class StawkiRownoczesneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        FormModLiczSGr::instancja()->hide();
        FormModLiczSerGr::instancja()->hide();
        if (auto* l = aujeszky::FormModLiczAuj::instancja()) l->hide();
        aujeszky::FormModLiczAujStawki::instancja()->hide();
        rozliczenia::asf::FormModLiczAsfStawki::instancja()->hide();
        btv::FormModLiczBTVStawki::instancja()->hide();
        szczep::FormModLiczSzczepStawki::instancja()->hide();
    }

    // Every programme's rates window saved twice, the other workstation's save between: B's
    // window (this program) saves 26,00; A, its window opened afresh, saves the rate B's
    // window had read (the list's 23,40); B presses "Zapamiętaj aktualnie ustawione stawki"
    // again without typing. Refused with both values, A's rate kept until Tak; after each
    // save, "Anuluj" asks only when something was typed since.
    void aRatesWindowSavedTwiceNeverWritesOverTheSaveBetween_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<bool>("tak");
        for (const char* o : OknaStawek)
            for (const bool tak : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(o), tak ? "Tak" : "Nie")))
                    << QString::fromUtf8(o) << tak;
    }
    void aRatesWindowSavedTwiceNeverWritesOverTheSaveBetween() {
        QFETCH(QString, okno);
        QFETCH(bool, tak);
        Rozliczenia m;
        const OtwarteStawki s = otworzStawki(m, okno);
        const OknoStawekProgramu& o = s.opis;
        QWidget* w = s.okno;
        QLineEdit* pole = s.pole;
        QVERIFY(w->isVisible());
        const QString przeczytana = pole->text();
        QVERIFY(!przeczytana.isEmpty());
        const auto zapamietaj = [&] { s.zapamietaj(); };

        QVERIFY(DajFokus(pole));
        pole->selectAll();
        QVERIFY(PiszDoFokusu(QStringLiteral("26,00")));
        zapamietaj();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(" / ")));
        QCOMPARE(stawkaZapisana(o.klucz), QStringLiteral("26,00"));
        // Saved: nothing typed is left to drop.
        QVERIFY(!OknoZmienione(w));

        drugieStanowiskoStawek().exec(QStringLiteral("UPDATE PARAMETRY SET PARAM1 = ? WHERE KLUCZ = ?"), {przeczytana, o.klucz});
        m.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        zapamietaj();
        QCOMPARE(m.fx.messages.entries.size(), 1);
        const msg::Box box = m.fx.messages.entries[0].box;
        QVERIFY2(box.text.startsWith(TekstOdmowyStawek), qPrintable(box.text));
        QCOMPARE(box.buttons, msg::Buttons::YesNo);
        const QString linia = QStringLiteral("%1: zapisano „%2”, wpisano „26,00”").arg(o.podpis, przeczytana);
        QVERIFY2(box.text.contains(linia), qPrintable(box.text));
        QCOMPARE(stawkaZapisana(o.klucz), tak ? QStringLiteral("26,00") : przeczytana);
        QCOMPARE(pole->text(), QStringLiteral("26,00"));
        if (!tak) {
            // A's rate seen, the next save writes B's over it.
            m.fx.messages.clear();
            zapamietaj();
            QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(" / ")));
            QCOMPARE(stawkaZapisana(o.klucz), QStringLiteral("26,00"));
        }
        QVERIFY(!OknoZmienione(w));
        // What that save (or its Tak) wrote is what the next compares with: A's rate put back
        // once more is refused again.
        drugieStanowiskoStawek().exec(QStringLiteral("UPDATE PARAMETRY SET PARAM1 = ? WHERE KLUCZ = ?"), {przeczytana, o.klucz});
        m.fx.messages.clear();
        m.fx.messages.answer(msg::Answer::No);
        zapamietaj();
        QCOMPARE(m.fx.messages.entries.size(), 1);
        QVERIFY2(m.fx.messages.texts()[0].contains(linia), qPrintable(m.fx.messages.texts()[0]));
        QCOMPARE(stawkaZapisana(o.klucz), przeczytana);
    }

    // After a save the window closes by "Anuluj", Escape or the title bar's × without a
    // question; typed since, each asks, and Nie keeps the window with what was typed.
    void aRatesWindowClosesUnaskedAfterItsSave_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("zamkniecie");
        for (const char* o : OknaStawek)
            for (const char* z : {"Anuluj", "Escape", "×"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(o), QString::fromUtf8(z))))
                    << QString::fromUtf8(o) << QString::fromUtf8(z);
    }
    void aRatesWindowClosesUnaskedAfterItsSave() {
        QFETCH(QString, okno);
        QFETCH(QString, zamkniecie);
        Rozliczenia m;
        const OtwarteStawki s = otworzStawki(m, okno);
        QWidget* w = s.okno;
        QLineEdit* pole = s.pole;
        QVERIFY(w->isVisible());
        const auto zamknij = [&] {
            if (zamkniecie == QLatin1String("Anuluj")) {
                QTest::mouseClick(Rozliczenia::b(w, "ComAnuluj"), Qt::LeftButton);
            } else if (zamkniecie == QLatin1String("Escape")) {
                QVERIFY(DajFokus(pole));
                QVERIFY(PiszDoFokusu(QStringLiteral("\x1b")));
            } else {
                QCloseEvent e;
                QSpontaneKeyEvent::setSpontaneous(&e);
                QApplication::sendEvent(w->windowHandle(), &e);
            }
        };
        const auto wpisz = [&](const QString& klawisze) {
            QVERIFY(DajFokus(pole));
            pole->selectAll();
            QVERIFY(PiszDoFokusu(klawisze));
        };
        wpisz(QStringLiteral("26,00"));
        s.zapamietaj();
        QCOMPARE(stawkaZapisana(s.opis.klucz), QStringLiteral("26,00"));
        // Typed since the save: asked, and Nie keeps the window and the typing.
        wpisz(QStringLiteral("26,01"));
        m.fx.messages.answer(msg::Answer::No);
        zamknij();
        QCOMPARE(m.fx.messages.texts(), QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")});
        QVERIFY(w->isVisible());
        QCOMPARE(pole->text(), QStringLiteral("26,01"));
        // Saved once more: closed at once.
        m.fx.messages.clear();
        s.zapamietaj();
        QCOMPARE(stawkaZapisana(s.opis.klucz), QStringLiteral("26,01"));
        zamknij();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(" / ")));
        QTRY_VERIFY(!w->isVisible());
    }

    // A refusal of the two programmes' rates lists every rate the stored ones differ from,
    // once each in the order the window is read (row by row, each row left to right), the
    // clerk's own changes in the row no other workstation changed among them: the other
    // workstation saved the serology first-head rate; here the clerk typed a tuberculosis rate
    // and saves, or takes the new price lists (the question's Tak) over the earlier ones.
    void aRefusalOfTheRatesListsEveryRateTakWouldWrite_data() {
        QTest::addColumn<bool>("cennik");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("own save") << false
                                  << QStringList{"Za pierwszą sztukę w stadzie (Serologia): zapisano „26,00”, wpisano „19,50”",
                                                 "Od 2 do 5 sztuk (Gruźlica): zapisano „9,75”, wpisano „12,50”"};
        QTest::newRow("new list") << true
                                  << QStringList{"Za pierwszą sztukę w stadzie (Serologia): zapisano „26,00”, wpisano „23,40”",
                                                 "Za pierwszą sztukę w stadzie (Gruźlica): zapisano „19,50”, wpisano „23,40”",
                                                 "Od 2 do 5 sztuk (Serologia): zapisano „5,85”, wpisano „7,02”",
                                                 "Od 2 do 5 sztuk (Gruźlica): zapisano „9,75”, wpisano „11,70”",
                                                 "Powyżej 5 sztuk (Serologia): zapisano „4,42”, wpisano „5,304”",
                                                 "Powyżej 5 sztuk (Gruźlica): zapisano „7,80”, wpisano „9,36”"};
    }
    void aRefusalOfTheRatesListsEveryRateTakWouldWrite() {
        QFETCH(bool, cennik);
        QFETCH(QStringList, linie);
        Rozliczenia m;
        m.ser();
        m.gr();
        ZapiszStawki(g().BazaStale, KluczStawekSer, SerStare);
        ZapiszStawki(g().BazaStale, KluczStawekGr, GrStare);
        QWidget* w = pokazStawki<FormModLiczSerGr>();
        Rozliczenia::e(w, "MebOd")->setText("01.05.2024");
        Rozliczenia::e(w, "MebDo")->setText("31.05.2024");
        m.fx.messages.clear();
        if (!cennik) {
            QVERIFY(DajFokus(Rozliczenia::e(w, "Text2sztGr")));
            Rozliczenia::e(w, "Text2sztGr")->selectAll();
            QVERIFY(PiszDoFokusu(QStringLiteral("12,50")));
        }
        ZapiszStawki(drugieStanowiskoStawek(), KluczStawekSer, {"26,00", "5,85", "4,42", "34,00"});
        if (cennik) m.fx.messages.answer(msg::Answer::Yes);
        m.fx.messages.answer(msg::Answer::No);
        Rozliczenia::b(w, cennik ? "ComDrukuj" : "ComZapiszStawki")->click();
        const msg::Box box = m.fx.messages.entries.value(cennik ? 1 : 0).box;
        QVERIFY2(box.text.startsWith(TekstOdmowyStawek), qPrintable(box.text));
        // each rate once, in the order the window is read: row by row, each row left to right
        QCOMPARE(LinieOdmowy(box.text), linie);
        // Nothing of either programme written.
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer).za1, QStringLiteral("26,00"));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrStare);
    }

    // A's window read the earlier lists (or, on a new installation, made the rows with the
    // defaults); B saved a serology and a tuberculosis rate; A takes the new lists (the
    // question's Tak) or types them and presses its own save.
    void theSerologyAndTuberculosisRatesAreNeverWrittenOverUnseen_data() {
        QTest::addColumn<bool>("cennik");
        QTest::addColumn<bool>("tak");
        QTest::addColumn<bool>("wiersze");
        QTest::newRow("new list, Tak") << true << true << true;
        QTest::newRow("new list, Nie") << true << false << true;
        QTest::newRow("own save, Tak") << false << true << true;
        QTest::newRow("own save, Nie") << false << false << true;
        QTest::newRow("new list over rows the window made, Nie") << true << false << false;
    }
    void theSerologyAndTuberculosisRatesAreNeverWrittenOverUnseen() {
        QFETCH(bool, cennik);
        QFETCH(bool, tak);
        QFETCH(bool, wiersze);
        Rozliczenia m;
        FormModLiczSerGr* w = stawkiSerGrZaMaj(m, wiersze);

        const sql::Database b = drugieStanowiskoStawek();
        ZapiszStawki(b, KluczStawekSer, {"26,00", wiersze ? "5,85" : "7,02", wiersze ? "4,42" : "5,304", "34,00"});
        ZapiszStawki(b, KluczStawekGr, {wiersze ? "19,50" : "23,40", "12,00", wiersze ? "7,80" : "5,304", "34,00"});

        if (cennik) {
            m.fx.messages.answer(msg::Answer::Yes);
        } else {
            for (const auto& [pole, wartosc] : {std::pair{"Text1sztS", "23,40"}, {"Text2sztS", "7,02"}, {"Text6sztS", "5,304"},
                                               {"Text1sztGr", "23,40"}, {"Text2sztGr", "11,70"}, {"Text6sztGr", "9,36"}})
                Rozliczenia::e(w, pole)->setText(QString::fromUtf8(wartosc));
        }
        m.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        Rozliczenia::b(w, cennik ? "ComDrukuj" : "ComZapiszStawki")->click();

        const int odmowa = cennik ? 1 : 0;
        QVERIFY(m.fx.messages.entries.size() > odmowa);
        if (cennik) QVERIFY(m.fx.messages.texts()[0].endsWith("Czy zmienić automatycznie stawki na nowe teraz?"));
        const msg::Box box = m.fx.messages.entries[odmowa].box;
        QVERIFY2(box.text.startsWith(TekstOdmowyStawek), qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("RAPORT"));
        QCOMPARE(box.buttons, msg::Buttons::YesNo);
        // Every rate changed at B, in both programmes' rows, by its line and programme.
        QVERIFY2(box.text.contains("Za pierwszą sztukę w stadzie (Serologia): zapisano „26,00”, wpisano „23,40”"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Od 2 do 5 sztuk (Gruźlica): zapisano „12,00”, wpisano „11,70”"), qPrintable(box.text));
        for (const char* kolumna : {"PARAM", "KOMENT", "StawkiSer"}) QVERIFY2(!box.text.contains(kolumna), qPrintable(box.text));

        if (tak) {
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerNowe);
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrNowe);
        } else {
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer).za1, QStringLiteral("26,00"));
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za2, QStringLiteral("12,00"));
            // The other rates are not written either: the two programmes are one save.
            QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr).za6, wiersze ? QStringLiteral("7,80") : QStringLiteral("5,304"));
        }
        if (cennik) {
            // Stored, the settlement goes on; refused and not written over, it stops there.
            QCOMPARE(m.fx.messages.entries.size(), tak ? 3 : 2);
            if (tak) QCOMPARE(m.fx.messages.texts()[2], QStringLiteral("Nowe stawki zostały ustawione!"));
            QCOMPARE(FormModLiczSGr::instancja()->isVisible(), tak);
        } else {
            QCOMPARE(m.fx.messages.entries.size(), 1);
        }
        // The boxes keep the new rates either way.
        QCOMPARE(FormModLiczSerGr::instancja()->stawkiSer().za1, QStringLiteral("23,40"));
        QCOMPARE(FormModLiczSerGr::instancja()->stawkiGr().za2, QStringLiteral("11,70"));
        if (tak) return;
        // Having seen B's rates, A's own save writes its new lists over them.
        m.fx.messages.clear();
        Rozliczenia::b(w, "ComZapiszStawki")->click();
        QVERIFY2(m.fx.messages.entries.isEmpty(), qPrintable(m.fx.messages.texts().join(" / ")));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerNowe);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrNowe);
    }

    // The new price list's Tak whose save fails (another workstation holding the constants
    // past the wait, or the link to the server lost as the save commits): nothing is stored,
    // the boxes keep the new list, and the next OK asks the question again rather than
    // settle at rates the database does not hold; its Tak stores them and the settlement
    // goes on.
    void aNewListWhoseSaveFailedIsOfferedAgain_data() {
        QTest::addColumn<bool>("utrata");
        QTest::newRow("the constants held by another workstation") << false;
        QTest::newRow("the link lost at the commit") << true;
    }
    void aNewListWhoseSaveFailedIsOfferedAgain() {
        QFETCH(bool, utrata);
        if (utrata && !test::naSerwerze()) QSKIP("a link to the server lost");
        Rozliczenia m;
        FormModLiczSerGr* w = stawkiSerGrZaMaj(m, true);

        sql::Database::setBusyTimeoutMs(200);
        const auto czekanie = qScopeGuard([] {
            sql::Database::setBusyTimeoutMs(3000);
            sql::ustawPunktyZatwierdzenia({}, {});
        });
        const sql::Database b = drugieStanowiskoStawek();
        m.fx.messages.answer(msg::Answer::Yes);
        if (utrata) {
            bool uciete = false;
            sql::ustawPunktyZatwierdzenia(
                [&](const sql::Database&) {
                    if (!uciete) uciete = test::zerwijPolaczeniaSerwera();
                },
                {});
            Rozliczenia::b(w, "ComDrukuj")->click();
            sql::ustawPunktyZatwierdzenia({}, {});
            QVERIFY(uciete);
        } else {
            b.transaction([&] {
                b.exec(QStringLiteral("UPDATE PARAMETRY SET KOMENT = KOMENT WHERE 1 = 0"));
                Rozliczenia::b(w, "ComDrukuj")->click();
                QTest::qWait(0);  // the clerk's next step: the act given up sends nothing more
            });
        }
        QCOMPARE(m.fx.messages.titles(),
                 (QStringList{"UWAGA - ZMIANA CENNIKA!", utrata ? TytulBrakuPolaczenia : QStringLiteral("BAZA ZAJĘTA")}));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerStare);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrStare);
        QVERIFY(!FormModLiczSGr::instancja()->isVisible());
        QCOMPARE(w->stawkiSer().za1, QStringLiteral("23,40"));

        m.fx.messages.clear();
        m.fx.messages.answer(msg::Answer::Yes);
        Rozliczenia::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.size() >= 2);
        QVERIFY(m.fx.messages.texts()[0].endsWith("Czy zmienić automatycznie stawki na nowe teraz?"));
        QCOMPARE(m.fx.messages.texts()[1], QStringLiteral("Nowe stawki zostały ustawione!"));
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekSer), SerNowe);
        QCOMPARE(WczytajStawki(g().BazaStale, KluczStawekGr), GrNowe);
        QVERIFY(FormModLiczSGr::instancja()->isVisible());
    }

    // The pig programmes' rates window takes the new list the same way.
    void thePigRatesNewListIsRefusedOverRatesSavedMeanwhile() {
        ModulSwin<aujeszky::FormModLiczAujStawki> m(QStringLiteral("1401"), &Rozliczenia::auj, QStringLiteral("Auj"),
                                                     {{"BadanieNr", "1"}});
        ZapiszStawki(g().BazaStale, aujeszky::KluczStawekAuj, {"19,50", "5,85", "4,42", "34,00"});
        QWidget* w = m.stawki();
        m.fx.messages.clear();
        ZapiszStawki(drugieStanowiskoStawek(), aujeszky::KluczStawekAuj, {"19,50", "5,85", "4,50", "34,00"});
        m.fx.messages.answer(msg::Answer::Yes);
        m.fx.messages.answer(msg::Answer::Yes);
        Rozliczenia::b(w, "ComDrukuj")->click();
        QVERIFY(m.fx.messages.entries.size() >= 3);
        QVERIFY(m.fx.messages.texts()[1].startsWith(TekstOdmowyStawek));
        // each rate once, in the order the window is read
        QCOMPARE(LinieOdmowy(m.fx.messages.texts()[1]), (QStringList{"Za pierwszą sztukę w stadzie (Aujeszky): zapisano „19,50”, wpisano „23,40”",
                                      "Od 2 do 5 sztuk (Aujeszky): zapisano „5,85”, wpisano „7,02”",
                                      "Powyżej 5 sztuk (Aujeszky): zapisano „4,50”, wpisano „5,304”"}));
        QCOMPARE(m.fx.messages.texts()[2], QStringLiteral("Nowe stawki zostały ustawione!"));
        QCOMPARE(WczytajStawki(g().BazaStale, aujeszky::KluczStawekAuj), (Stawki{"23,40", "7,02", "5,304", "34,00"}));
    }
};

TAVREL_TEST(StawkiRownoczesneTest)
#include "test_stawki_rownoczesne.moc"
