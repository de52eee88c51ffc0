// Every box of money of every bill window the main window opens by name, in each state its
// own buttons reach (ObejdzStany: the settlements' in-window bills, the bill editors, the
// rates windows), found by what makes a box one of money, in a district where the clerk types
// a bill's amounts: "12,345" typed into each, then the state's save or print pressed
// (WadyKwotWOknie): refused by the box's caption, nothing stored, nothing printed. The bill
// windows no registered window opens are reached as the clerk reaches them, by their rates
// window's "OK" over the month: the rabies editor by "Dodaj" of the register it shows, the
// vaccination editor from the settlement it shows over a vaccination, the ASF in-window bill
// from the settlement it shows over a farm's visit.
#include "kazde_okno.h"
#include "support/kwoty_w_oknie.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/rachunki.h"
#include "db/tabele.h"
#include "mainwindow/aMain.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/asf/billing/FormModLiczAsfStawki.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/rabies/billing/FormModLiczWscStawki.h"
#include "programmes/vaccination/billing/FormModLiczSzczepStawki.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

// The month file of the working month of the programme `prefiks` (made by `tworz` where it is
// not there yet), which its settlement bills.
sql::Database plikMiesiaca(const QString& prefiks, bool (*tworz)(const QString&, const db::Okres&)) {
    const db::Okres okres = db::OkresRoboczy();
    const QString sciezka = db::SciezkaMiesiaca(prefiks, okres.kodPiw, okres.data);
    const sql::Database biezaca = g().BazaProgramu;
    if (!db::PlikIstnieje(sciezka)) tworz(sciezka, okres);
    g().BazaProgramu = biezaca;
    return db::OtworzBaze(sciezka);
}

// A herd visit of the working month in its programme's month file, which its settlement bills:
// a vaccination, or an ASF farm's batch with a herd seat and a sample.
void wizytaMiesiaca(const QString& okno) {
    const db::Okres okres = db::OkresRoboczy();
    const QVariantMap stado{{"NrGospod", "PL001"}, {"Wlasciciel", "Nowak Jan"}, {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"}};
    if (okno == QLatin1String("FormModLiczSzczepStawki")) {
        QVariantMap w{{"Partia", 1}, {"DataSzczep", okres.data}, {"LEKARZ", "Kos Jan"}, {"POWIAT", okres.kodPiw.toInt()}, {"BadanieNr", "1"},
                      {"Zaszczepiono", 12}, {"SzczepionkaNazwa", "Suvaxyn"}, {"SzczepionkaZuzyto", 3}};
        w.insert(stado);
        plikMiesiaca(QStringLiteral("Szczep"), &db::programy::TworzBazySzczep).insert(QStringLiteral("Partia"), w);
    } else {
        const sql::Database m = plikMiesiaca(QStringLiteral("ASF"), &db::programy::TworzBazyASF14_2019);
        m.insert(QStringLiteral("Partia"), {{"Partia", 1}, {"DataPobr", okres.data}, {"LEKARZ", "Kos Jan"}, {"POWIAT", okres.kodPiw.toInt()}});
        QVariantMap s{{"PartiaG", 1}, {"Partia", 1}, {"Ogolem", 4}};
        s.insert(stado);
        m.insert(QStringLiteral("PartiaG"), s);
        m.insert(QStringLiteral("Badanie"), {{"PartiaG", 1}});
    }
}

// The window the rates window `w` (`nazwa`) shows modally by its "OK" ("ComDrukuj") over the
// working month, as the clerk opens it (the rabies one its first vet chosen, the vaccination
// and ASF ones over a herd visit of the month): handed to `stan` and walked (ObejdzStany) while it
// is up, then closed; nothing for another window (the test failed where the window did not
// come up).
// The rates window `w` set up as its menu entry sets it up (its rates, its vets), where it
// is one of class `Okno`.
template <class Okno>
void jakZMenu(QWidget* w) {
    if (auto* o = qobject_cast<Okno*>(w)) {
        o->przygotujOtwarcie(true);
        o->hide();
        o->show();
        QApplication::processEvents();
    }
}

void poOk(QWidget* w, const QString& nazwa, const test::Ogladaj& stan) {
    if (!nazwa.startsWith(QLatin1String("FormModLicz")) || !nazwa.endsWith(QLatin1String("Stawki"))) return;
    // (the main window's working date, May of the walk's visits, and the year's bills database
    // the menu entry opens first; both given back for the windows after)
    auto* glowne = qobject_cast<aMain*>(g().OknoGlowne);
    QVERIFY(glowne);
    const QString data = EtykietaGlowna(QStringLiteral("LabelData"));
    const sql::Database rachunki = g().BazaRachunek;
    // (and the herd visits of the work table the settlement lists after are shown over, which
    // the "OK" replaces by its month's)
    const QList<sql::Row> wizyty = g().BazaRobot.select(QStringLiteral("SELECT * FROM ") + db::TabelaWyliczen);
    const auto oddaj = qScopeGuard([glowne, data, rachunki, wizyty] {
        glowne->UstawLabelData(data);
        g().BazaRachunek = rachunki;
        g().BazaRobot.exec(QStringLiteral("DELETE FROM ") + db::TabelaWyliczen);
        for (const sql::Row& w : wizyty) {
            const QSqlRecord r = w.record();
            QVariantMap m;
            for (int i = 0; i < r.count(); ++i)
                if (!r.value(i).isNull()) m.insert(r.fieldName(i), r.value(i));
            g().BazaRobot.insert(db::TabelaWyliczen, m);
        }
    });
    glowne->UstawDateRobocza(QDate(2024, 5, 6));
    const db::Okres okres = db::OkresRoboczy();
    QVERIFY(db::ComRachunek(okres));
    g().BazaRachunek = db::OtworzBaze(db::SciezkaRoku(QStringLiteral("Rachunek"), okres.kodPiw, okres.data.year()));
    jakZMenu<rozliczenia::wscieklizna::FormModLiczWscStawki>(w);
    jakZMenu<rozliczenia::szczep::FormModLiczSzczepStawki>(w);
    jakZMenu<rozliczenia::asf::FormModLiczAsfStawki>(w);
    if (nazwa == QLatin1String("FormModLiczWscStawki")) {
        auto* lekarz = w->findChild<QComboBox*>(QStringLiteral("ComboLekarz"));
        QVERIFY2(lekarz, qPrintable(nazwa));
        for (int i = 0; i < lekarz->count() && lekarz->currentText().trimmed().isEmpty(); ++i) lekarz->setCurrentIndex(i);
        QVERIFY2(!lekarz->currentText().trimmed().isEmpty(), qPrintable(nazwa + QStringLiteral(": no vet to choose of %1").arg(lekarz->count())));
    } else if (nazwa == QLatin1String("FormModLiczSzczepStawki") || nazwa == QLatin1String("FormModLiczAsfStawki")) {
        try {
            wizytaMiesiaca(nazwa);
        } catch (const Blad& b) {
            QFAIL(qPrintable(nazwa + QStringLiteral(": ") + b.opis));
        }
        const QDate d = db::OkresRoboczy().data;
        for (const auto& [pole, dzien] : {std::pair{"MebOd", QDate(d.year(), d.month(), 1)}, std::pair{"MebDo", QDate(d.year(), d.month(), d.daysInMonth())}})
            if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(pole))) e->setText(dzien.toString(QStringLiteral("dd.MM.yyyy")));
    } else {
        return;
    }
    auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("ComDrukuj"));
    QVERIFY2(ok, qPrintable(nazwa));
    bool bylo = false;
    QTimer czujka;
    czujka.setInterval(0);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        QPointer<QWidget> m = QApplication::activeModalWidget();
        if (!m || m == w) return;
        czujka.stop();
        bylo = true;
        const QString s = nazwa + QStringLiteral("/ComDrukuj/") + m->objectName();
        stan(m, s);
        // (the ASF settlement's in-window bill first, "Rachunek" then its choices, its frame
        // closed again by its button where it is still open: in the walk below an editor of the bills' choice
        // ("Faktura…") closes that choice as it opens, and the walk's next click there opens
        // the in-window bill's frame, which its own state then finds open)
        auto* rachunek = nazwa == QLatin1String("FormModLiczAsfStawki") ? m->findChild<QAbstractButton*>(QStringLiteral("ComRachunek")) : nullptr;
        if (rachunek && rachunek->isVisible() && rachunek->isEnabled()) {
            QTest::mouseClick(rachunek, Qt::LeftButton);
            stan(m, s + QStringLiteral("/ComRachunek"));
            test::ObejdzStany(m, s + QStringLiteral("/ComRachunek"), stan, 1);
            if (auto* ramka = m ? m->findChild<QWidget*>(QStringLiteral("FrameSpr")) : nullptr; ramka && ramka->isVisible())
                QTest::mouseClick(rachunek, Qt::LeftButton);
        }
        if (m) test::ObejdzStany(m, s, stan, 2);
        if (m) m->close();
    });
    czujka.start();
    // (the question whether to take the rates in force answered Tak)
    msg::Recorder rec;
    rec.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
        if (b.buttons == msg::Buttons::YesNo || b.buttons == msg::Buttons::YesNoCancel) return msg::Answer::Yes;
        return std::nullopt;
    };
    QTest::mouseClick(ok, Qt::LeftButton);
    czujka.stop();
    QStringList powiedziane;
    for (const auto& e : std::as_const(rec.entries)) powiedziane << e.title() + QStringLiteral(": ") + e.text();
    QVERIFY2(bylo, qPrintable(nazwa + QStringLiteral(": no window came up by its \"OK\": ") + powiedziane.join(QStringLiteral(" | "))));
}

}  // namespace

class KwotyRachunkowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyBoxOfMoneyRefusesAThirdPlaceByItsCaption() {
        const test::Pulpit pulpit(QSize(1280, 800));
        QStringList wady, stany;
        int pol = 0;
        rozliczenia::UstawDrukowanieRachunkow([&wady](const report::Report& r, bool) { wady << QStringLiteral("printed ") + r.templateName; });
        const test::Ogladaj stan = [&](QWidget* w, const QString& s) {
            const int bylo = pol;
            wady << test::WadyKwotWOknie(w, s, &pol);
            if (pol > bylo) stany << s;
        };
        test::KazdeOkno(
            0, 1,
            [&](QWidget* w, const QString& nazwa) {
                stan(w, nazwa);
                test::ObejdzStany(w, nazwa, stan, 2);
                poOk(w, nazwa, stan);
            },
            {}, QStringLiteral("1061"));
        rozliczenia::UstawDrukowanieRachunkow({});
        for (const QString& w : std::as_const(wady)) qInfo("%s", qPrintable(w));
        qInfo("%d boxes of money typed into in %lld states: %s", pol, static_cast<long long>(stany.size()),
              qPrintable(stany.join(QStringLiteral(", "))));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
        // the rates windows of four programmes, the editors of six (the rabies and vaccination
        // ones by their rates windows' "OK"), three in-window bills (the ASF one by its rates
        // window's "OK")
        QVERIFY2(stany.size() >= 13, qPrintable(stany.join(u' ')));
        for (const char* s : {"FormModLiczWscStawki/ComDrukuj/FormModLiczWscFaktura/ComDodaj/FormModLiczWscL123",
                              "FormModLiczSzczepStawki/ComDrukuj/FormModLiczSzczep/ComFaktura/Com2Rachunek/FormModLiczSzczepL123",
                              "FormModLiczAsfStawki/ComDrukuj/FormModLiczAsf/ComRachunek/ComL1"})
            QVERIFY2(stany.contains(QString::fromLatin1(s)), s);
        QVERIFY(pol >= 120);
    }
};
TAVREL_TEST(KwotyRachunkowTest)

#include "test_kwoty_rachunkow.moc"
