// A new installation's serology entries before the district is set, from the main window as
// the clerk opens them: the serology and tuberculosis settlement, the serology export to DAD
// and the cleaning of the serology month ask for the district first, offer no month
// database, make none (nor the year's bills database) and show no error. A
// district saved meanwhile at a second workstation (a second connection to the same
// constants: the SQLite file, or the server in the entry's ".serwer" run) is the first
// workstation's at its next entry, without a restart.
#include "db/maszyneria.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/places.h"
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
const QString BrakKoduCzyszczenia = QStringLiteral(
    "Aby wykonać czyszczenie zbiorów musisz wcześniej uzupełnić 4-cyfrowy kod powiatu w danych użytkownika!");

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
    // The year's bills databases there are, for no district and for "0201".
    QStringList rachunki() const {
        QStringList l;
        for (const QString& kod : {QString(), QStringLiteral("0201")}) {
            const QString sciezka = db::SciezkaRoku(QStringLiteral("Rachunek"), kod, db::OkresRoboczy().data.year());
            if (db::PlikIstnieje(sciezka)) l << QFileInfo(places::local(sciezka)).fileName();
        }
        return l;
    }
};

// The entries that open the serology month: the settlement, and those asking a question
// first (answered "Tak"): the export and the cleaning; what the month's file then gives.
struct Wpis {
    QString pytanie;    // the entry's question, before anything; empty: none
    QString prosba;     // the request for the district
    QString bezDanych;  // the last box, with the district and an empty month
};
Wpis wpis(const QString& nazwa) {
    const db::Okres o = db::OkresRoboczy();
    if (nazwa == QLatin1String("menEksportDADSer"))
        return {QStringLiteral("Wysyłanie!: Czy wysłać dane (Serologia ") + o.miesiac + u' ' +
                    QString::number(o.data.year()) + QStringLiteral(") do DAD?"),
                BrakKoduEksportu,
                Informacja + QStringLiteral(": Brak danych do wysyłki z modułu serologii za m-c ") + o.miesiac + u'!'};
    if (nazwa == QLatin1String("menCzyszc"))
        return {QStringLiteral("PYTANIE: Czy na pewno wykonać czyszczenie zbiorów w m-cu: ") + o.miesiac + u'?',
                BrakKoduCzyszczenia, Informacja + QStringLiteral(": Czyszczenie zbiorów zakończone powodzeniem!")};
    return {QString(), BrakKoduRozliczenia,
            Informacja + QStringLiteral(": ") +
                db::KomunikatBrakuBazy(QStringLiteral("gruźlicy"), QStringLiteral("G"), o,
                                       QStringLiteral("Wprowadź dane do modułu gruźlicy i spróbuj ponownie lub wykonaj "
                                                      "raport tylko dla modułu serologii!"))};
}
void wpisy() {
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("settlement") << "ModLiczSGr";
    QTest::newRow("DAD export") << "menEksportDADSer";
    QTest::newRow("cleaning") << "menCzyszc";
}
// The entry chosen from the main window, its question answered "Tak".
void wybierz(NowaInstalacja& n, const QString& nazwa) {
    if (!wpis(nazwa).pytanie.isEmpty()) n.p.fx.messages.answer(msg::Answer::Yes);
    test::Kliknij(n.glowne, nazwa);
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
        QFETCH(QString, nazwa);
        NowaInstalacja n;
        QCOMPARE(test::Etykieta(n.glowne, "LabelKodPiw"), QString());
        wybierz(n, nazwa);
        const Wpis w = wpis(nazwa);
        QStringList oczekiwane;
        if (!w.pytanie.isEmpty()) oczekiwane << w.pytanie;
        oczekiwane << Informacja + QStringLiteral(": ") + w.prosba;
        QCOMPARE(pudla(n.p.fx.messages), oczekiwane);
        QCOMPARE(n.miesiace(), QStringList());
        QCOMPARE(n.rachunki(), QStringList());
        QVERIFY(n.okna.otwarte.isEmpty());
        QVERIFY(!g().BazaProgramu.isOpen());
    }

    // The district saved at the second workstation after this one logged in: the next entry
    // goes on for it, the main window shows it.
    void aDistrictSavedAtAnotherWorkstationIsTheNextEntrys_data() { wpisy(); }
    void aDistrictSavedAtAnotherWorkstationIsTheNextEntrys() {
        QFETCH(QString, nazwa);
        NowaInstalacja n;
        // before: refused for want of the district
        wybierz(n, nazwa);
        QCOMPARE(n.miesiace(), QStringList());
        sql::Database::open(g().BazaStale.path())
            .exec("UPDATE PODATNIK SET KodPIW1 = '0201', KodPIW = '0201', MailDAD = 'dad@piw.pl', MailLab = 'lab@piw.pl'");
        n.p.fx.messages.clear();
        wybierz(n, nazwa);
        QCOMPARE(test::Etykieta(n.glowne, "LabelKodPiw"), QStringLiteral("0201"));
        QCOMPARE(EtykietaGlowna(QStringLiteral("LabelMailLab")), QStringLiteral("lab@piw.pl"));
        QCOMPARE(EtykietaGlowna(QStringLiteral("LabelMailDAD")), QStringLiteral("dad@piw.pl"));
        const db::Okres o = db::OkresRoboczy();
        const QString ser = db::SciezkaMiesiaca(QStringLiteral("Ser"), QStringLiteral("0201"), o.data);
        const Wpis w = wpis(nazwa);
        QStringList oczekiwane;
        if (!w.pytanie.isEmpty()) oczekiwane << w.pytanie;
        oczekiwane << Informacja + QStringLiteral(": Brak bazy danych dla powiatu: 0201, na m-c ") + o.miesiac +
                          QStringLiteral(", ") + sql::miejsceBazy(places::local(ser)) +
                          QStringLiteral("\nPo kliknięciu OK, utworzę nową bazę!")
                   << Informacja + QStringLiteral(": Tworzenie nowej bazy danych dla powiatu: 0201, na m-c ") + o.miesiac +
                          QStringLiteral(", ") + sql::miejsceBazy(places::local(ser)) + QStringLiteral(" zakończone powodzeniem!")
                   << w.bezDanych;
        QCOMPARE(pudla(n.p.fx.messages), oczekiwane);
        QCOMPARE(n.miesiace(), QStringList{QFileInfo(places::local(ser)).fileName()});
        QCOMPARE(n.okna.nazwy(),
                 nazwa == QLatin1String("ModLiczSGr") ? QStringList{QStringLiteral("FormModLiczSerGr")} : QStringList());
    }

    // A district this workstation has set stays, whatever the record holds now.
    void aDistrictSetHereStays() {
        NowaInstalacja n;
        n.glowne.UstawKodPowiatu(QStringLiteral("0202"));
        sql::Database::open(g().BazaStale.path()).exec("UPDATE PODATNIK SET KodPIW1 = '0201', KodPIW = '0201'");
        n.p.fx.messages.clear();
        test::Kliknij(n.glowne, QStringLiteral("ModLiczSGr"));
        QCOMPARE(test::Etykieta(n.glowne, "LabelKodPiw"), QStringLiteral("0202"));
        QCOMPARE(n.okna.nazwy(), QStringList{QStringLiteral("FormModLiczSerGr")});
        QCOMPARE(QFileInfo(n.okna.otwarte.last().bazaProgramu).fileName(),
                 QFileInfo(places::local(db::SciezkaMiesiaca(QStringLiteral("Ser"), QStringLiteral("0202"),
                                                             db::OkresRoboczy().data)))
                     .fileName());
    }
};

TAVREL_TEST(PierwszeBezPowiatuTest)
#include "test_pierwsze_bez_powiatu.moc"
