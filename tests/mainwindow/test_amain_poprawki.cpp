// The main window's settings records corrected at two workstations at once: the institution
// record and the options open here while a second connection to the same constants (the
// SQLite file, or the server in the entry's ".serwer" run) saves them. The refusal names
// every field as the clerk reads its box, every row changed, under the window's title.
#include "mainwindow/FormOpcje.h"
#include "support/testmain.h"
#include "test_amain_pomoc.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace tavrel;
using tavrel::test::GlowneZPodatnikiem;

namespace {

const QString TekstOdmowyUstawien = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");

sql::Database drugieStanowiskoUstawien() { return sql::Database::open(g().BazaStale.path()); }

bool opcja(const char* klucz) {
    return g().BazaStale.scalar(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {QString::fromLatin1(klucz)}).toBool();
}

}  // namespace

class UstawieniaRownoczesneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The settings windows close after their save: saved, the other workstation's save
    // between, opened again and saved untouched, the record keeps what the other saved.
    void aSettingsWindowOpenedAgainSavesWhatTheOtherSaved_data() {
        QTest::addColumn<QString>("okno");
        QTest::newRow("institution record") << "FormUzytkownik";
        QTest::newRow("options") << "FormOpcje";
    }
    void aSettingsWindowOpenedAgainSavesWhatTheOtherSaved() {
        QFETCH(QString, okno);
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"MailDAD", "a@piw.pl"}});
        const bool uzytkownik = okno == QLatin1String("FormUzytkownik");
        QWidget* w = uzytkownik ? static_cast<QWidget*>(FormUzytkownik::instancja()) : FormOpcje::instancja();
        const auto otworz = [&] {
            w->show();
            QTRY_VERIFY(w->isVisible());
        };
        const auto zapisz = [&] {
            m.p.fx.messages.clear();
            w->findChild<QPushButton*>("ComZapisz")->click();
            // The options say when their shading takes effect; nothing else is said.
            for (const QString& t : m.p.fx.messages.texts()) QVERIFY2(!t.startsWith(TekstOdmowyUstawien), qPrintable(t));
            QVERIFY(!w->isVisible());
        };
        const auto zapisane = [&] {
            return uzytkownik ? m.podatnik("MailDAD").toString() : QString::number(opcja("PobPlan"));
        };
        otworz();
        if (uzytkownik) w->findChild<QLineEdit*>("TextMailDAD")->setText("b@piw.pl");
        else w->findChild<QCheckBox*>("CheckPobierzPlan")->setChecked(true);
        zapisz();
        const QString zapisaneTu = zapisane();
        QCOMPARE(zapisaneTu, uzytkownik ? QStringLiteral("b@piw.pl") : QStringLiteral("1"));
        if (uzytkownik) drugieStanowiskoUstawien().exec("UPDATE PODATNIK SET MailDAD = 'c@piw.pl'");
        else drugieStanowiskoUstawien().exec("UPDATE PARAMETRY SET PARAM3 = ? WHERE KLUCZ = 'PobPlan'", {false});
        otworz();
        zapisz();
        QCOMPARE(zapisane(), uzytkownik ? QStringLiteral("c@piw.pl") : QStringLiteral("0"));
    }

    // The header lines have no labels of their own: each is named by its frame and its line.
    void theInstitutionRecordsLinesAreNamedAsTheClerkReadsThem() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"TX5", "ul. Polna 1"}, {"MailDAD", "a@piw.pl"}});
        FormUzytkownik* u = FormUzytkownik::instancja();
        u->show();
        drugieStanowiskoUstawien().exec("UPDATE PODATNIK SET TX5 = 'ul. Leśna 2', MailDAD = 'b@piw.pl'");
        u->findChild<QLineEdit*>("Text5")->setText("ul. Polna 3");
        m.p.fx.messages.answer(msg::Answer::Yes);
        u->findChild<QPushButton*>("ComZapisz")->click();
        QCOMPARE(m.p.fx.messages.entries.size(), 1);
        const msg::Box b = m.p.fx.messages.entries[0].box;
        QVERIFY(b.text.startsWith(TekstOdmowyUstawien));
        QCOMPARE(b.title, QStringLiteral("Użytkownik"));
        QVERIFY2(b.text.contains("Dane umieszczane na wydrukach (linia 4): zapisano „ul. Leśna 2”, wpisano „ul. Polna 3”"),
                 qPrintable(b.text));
        QVERIFY2(b.text.contains("E-mail DAD: zapisano „b@piw.pl”, wpisano „a@piw.pl”"), qPrintable(b.text));
        QVERIFY2(!b.text.contains("TX5") && !b.text.contains("MailDAD"), qPrintable(b.text));
        QCOMPARE(m.podatnik("TX5").toString(), QStringLiteral("ul. Polna 3"));
        QVERIFY(!u->isVisible());
    }

    // The protocol's kind, a choice among three options, saved at the other workstation:
    // named by the frame the window shows it in, each value by its option's caption, never
    // by the number stored.
    void theProtocolsKindIsNamedByItsFrameAndOptions() {
        GlowneZPodatnikiem m({{"KodPIW1", "1426"}, {"DrukSzerokiAuj", "3"}});
        FormOpcje* o = FormOpcje::instancja();
        o->Aktywuj();
        o->show();
        QVERIFY(o->findChild<QRadioButton*>("OptionSzer3")->isChecked());
        drugieStanowiskoUstawien().exec("UPDATE PODATNIK SET DrukSzerokiAuj = '1'");
        o->findChild<QRadioButton*>("OptionSzer2")->setChecked(true);
        m.p.fx.messages.clear();
        m.p.fx.messages.answer(msg::Answer::Yes);
        o->findChild<QPushButton*>("ComZapisz")->click();
        QVERIFY(!m.p.fx.messages.entries.isEmpty());
        const msg::Box b = m.p.fx.messages.entries[0].box;
        QVERIFY(b.text.startsWith(TekstOdmowyUstawien));
        QVERIFY2(b.text.contains("Typ protokołu (szerokość naklejanych kodów kreskowych): zapisano „Normalny”, wpisano „Średni”"),
                 qPrintable(b.text));
        QVERIFY2(!b.text.contains("Rodzaj wydruku") && !b.text.contains("„1”") && !b.text.contains("„2”"), qPrintable(b.text));
        QCOMPARE(m.podatnik("DrukSzerokiAuj").toString(), QStringLiteral("2"));
        o->hide();
    }

    // Two options saved at the other workstation: both named by their ticks, nothing written
    // at Nie, all as shown here at Tak.
    void everyOptionChangedMeanwhileIsNamed_data() {
        QTest::addColumn<bool>("tak");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void everyOptionChangedMeanwhileIsNamed() {
        QFETCH(bool, tak);
        GlowneZPodatnikiem m({{"KodPIW1", "2401"}});
        FormOpcje* o = FormOpcje::instancja();
        o->Aktywuj();
        o->show();
        drugieStanowiskoUstawien().exec("UPDATE PARAMETRY SET PARAM3 = ? WHERE KLUCZ IN ('PobPlan', 'DefragRobo')", {true});
        o->findChild<QCheckBox*>("CheckSzyfr7z")->setChecked(true);
        m.p.fx.messages.clear();
        m.p.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        o->findChild<QPushButton*>("ComZapisz")->click();
        // The refusal first (saved, the window may then say when its shading takes effect).
        QVERIFY(!m.p.fx.messages.entries.isEmpty());
        const msg::Box b = m.p.fx.messages.entries[0].box;
        QVERIFY(b.text.startsWith(TekstOdmowyUstawien));
        QCOMPARE(b.title, o->windowTitle());
        for (const char* p : {"Pobieraj dane siedziby stada z planu badań (Pobierz z planu badań): zapisano zaznaczone, wpisano "
                              "niezaznaczone",
                              "Defragmentuj zbiory robocze przy starcie programu: zapisano zaznaczone, wpisano niezaznaczone"})
            QVERIFY2(b.text.contains(QString::fromUtf8(p)), qPrintable(b.text));
        QVERIFY2(!b.text.contains("PARAM3"), qPrintable(b.text));
        QCOMPARE(opcja("PobPlan"), !tak);
        QCOMPARE(opcja("DefragRobo"), !tak);
        QCOMPARE(opcja("Szyfr7z"), tak);
        o->hide();
    }
};

TAVREL_TEST(UstawieniaRownoczesneTest)
#include "test_amain_poprawki.moc"
