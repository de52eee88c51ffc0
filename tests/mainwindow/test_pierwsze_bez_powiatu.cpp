// A new installation's serology entries before the district is set, from the main window as
// the clerk opens them: the serology and tuberculosis settlement and the serology export to
// DAD ask for the district first, offer no month database, make none and show no error. A
// district saved meanwhile at a second workstation (a second connection to the same
// constants: the SQLite file, or the server in the entry's ".serwer" run) is the first
// workstation's at its next entry, without a restart.
#include "db/maszyneria.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QFileInfo>

using namespace tavrel;

namespace {

const QString Informacja = QStringLiteral("INFORMACJA");
const QString BrakKoduRozliczenia = QStringLiteral(
    "Aby wejść do modułu rozliczeniowego musisz wcześniej uzupełnić 4-cyfrowy kod powiatu w danych użytkownika!");
const QString BrakKoduEksportu =
    QStringLiteral("Aby wysłać dane do DAD musisz wcześniej uzupełnić 4-cyfrowy kod powiatu w danych użytkownika!");

// The main window of a new installation after its first login, nothing set in the
// institution record; the settlement's window stands in for by its name.
struct NowaInstalacja {
    test::Przebieg p;
    aMain glowne;
    test::Okna okna{{QStringLiteral("FormModLiczSerGr")}};
    NowaInstalacja() {
        test::Instalacja(p.fx, {});
        test::PrzyLogowaniu();
        glowne.Laduj();
        p.fx.messages.clear();
    }
    ~NowaInstalacja() {
        FormUzytkownik::zwolnij();
        frmLoginLab::zwolnij();
    }
    // The month databases of the working month there are, for no district and for "0201"
    // (files, or the server's databases in the ".serwer" run).
    QStringList miesiace() const {
        const db::Okres o = db::OkresRoboczy();
        QStringList l;
        for (const QString& kod : {QString(), QStringLiteral("0201")})
            for (const char* prefiks : {"Ser", "G", "Auj", "BTV", "Szczep", "ASF"}) {
                const QString sciezka = db::SciezkaMiesiaca(QString::fromLatin1(prefiks), kod, o.data);
                if (db::PlikIstnieje(sciezka)) l << QFileInfo(places::local(sciezka)).fileName();
            }
        return l;
    }
    QString pytanieEksportu() const {
        const db::Okres o = db::OkresRoboczy();
        return QStringLiteral("Czy wysłać dane (Serologia ") + o.miesiac + u' ' + QString::number(o.data.year()) +
               QStringLiteral(") do DAD?");
    }
};

// The two entries that open the serology month: the settlement, and the export (its question
// answered "Tak").
void wpisy() {
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<bool>("eksport");
        QTest::newRow("settlement") << "ModLiczSGr" << false;
        QTest::newRow("DAD export") << "menEksportDADSer" << true;
}

// Every box as "title: text".
QStringList pudla(const msg::Recorder& r) {
    QStringList l;
    for (const auto& e : r.entries) l << e.title() + QStringLiteral(": ") + e.text();
    return l;
}

}  // namespace

class PierwszeBezPowiatuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theEntriesAskForTheDistrictBeforeAnyMonth_data() { wpisy(); }
    void theEntriesAskForTheDistrictBeforeAnyMonth() {
        QFETCH(QString, wpis);
        QFETCH(bool, eksport);
        NowaInstalacja n;
        QCOMPARE(test::Etykieta(n.glowne, "LabelKodPiw"), QString());
        if (eksport) n.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(n.glowne, wpis);
        QStringList oczekiwane;
        if (eksport) oczekiwane << QStringLiteral("Wysyłanie!: ") + n.pytanieEksportu();
        oczekiwane << Informacja + QStringLiteral(": ") + (eksport ? BrakKoduEksportu : BrakKoduRozliczenia);
        QCOMPARE(pudla(n.p.fx.messages), oczekiwane);
        QCOMPARE(n.miesiace(), QStringList());
        QVERIFY(n.okna.otwarte.isEmpty());
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    // The district saved at the second workstation after this one logged in: the next entry
    // goes on for it, the main window shows it.
    void aDistrictSavedAtAnotherWorkstationIsTheNextEntrys_data() { wpisy(); }
    void aDistrictSavedAtAnotherWorkstationIsTheNextEntrys() {
        QFETCH(QString, wpis);
        QFETCH(bool, eksport);
        NowaInstalacja n;
        // before: refused for want of the district
        if (eksport) n.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(n.glowne, wpis);
        QCOMPARE(n.miesiace(), QStringList());
        sql::Database::open(g().BazaStale.path())
            .exec("UPDATE PODATNIK SET KodPIW1 = '0201', KodPIW = '0201', MailDAD = 'dad@piw.pl', MailLab = 'lab@piw.pl'");
        n.p.fx.messages.clear();
        if (eksport) n.p.fx.messages.answer(msg::Answer::Yes);
        test::Kliknij(n.glowne, wpis);
        QCOMPARE(test::Etykieta(n.glowne, "LabelKodPiw"), QStringLiteral("0201"));
        QCOMPARE(EtykietaGlowna(QStringLiteral("LabelMailLab")), QStringLiteral("lab@piw.pl"));
        QCOMPARE(EtykietaGlowna(QStringLiteral("LabelMailDAD")), QStringLiteral("dad@piw.pl"));
        const db::Okres o = db::OkresRoboczy();
        const QString ser = db::SciezkaMiesiaca(QStringLiteral("Ser"), QStringLiteral("0201"), o.data);
        QStringList oczekiwane;
        if (eksport) oczekiwane << QStringLiteral("Wysyłanie!: ") + n.pytanieEksportu();
        oczekiwane << Informacja + QStringLiteral(": Brak bazy danych dla powiatu: 0201, na m-c ") + o.miesiac +
                          QStringLiteral(", w katalogu: ") + places::local(ser) +
                          QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!")
                   << Informacja + QStringLiteral(": Tworzenie nowej bazy danych dla powiatu: 0201, na m-c ") + o.miesiac +
                          QStringLiteral(", w katalogu: ") + places::local(ser) + QStringLiteral(" zakończone powodzeniem!");
        if (eksport)
            oczekiwane << Informacja + QStringLiteral(": Brak danych do wysyłki z modułu serologii za m-c ") + o.miesiac +
                              u'!';
        else
            oczekiwane << Informacja + QStringLiteral(": ") +
                              db::KomunikatBrakuBazy(QStringLiteral("gruźlicy"), QStringLiteral("G"), o,
                                                     QStringLiteral("Wprowadź dane do modułu gruźlicy i spróbuj ponownie "
                                                                    "lub wykonaj raport tylko dla modułu serologii!"));
        QCOMPARE(pudla(n.p.fx.messages), oczekiwane);
        QCOMPARE(n.miesiace(), QStringList{QFileInfo(places::local(ser)).fileName()});
        QCOMPARE(n.okna.nazwy(), eksport ? QStringList() : QStringList{QStringLiteral("FormModLiczSerGr")});
    }
};

TAVREL_TEST(PierwszeBezPowiatuTest)
#include "test_pierwsze_bez_powiatu.moc"
