// What the programme window fixtures (rabies, trichinella, vaccination) share: a main
// window with its district code and working date, the working date set, the data and
// export folders, the constants database with its tables and the working database, the
// window under test loaded anew and its controls found by objectName. Then what the tests
// of a one-level window's order file share: the file written through "&Plik/Mail" with the
// save dialog and the mail recorded, and the paths every such window takes through the
// declared count, a batch without samples and a value holding "|".
#pragma once
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/tabele.h"
#include "platform/desktop/okna/desktop.h"
#include "support/fixture.h"
#include "support/okno_glowne.h"
#include "support/swieze_stale.h"
#include "test_okna_partii_wspolne.h"
#include "test_wymiana_wspolne.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace tavrel::test {

// The main window and databases a programme window opens over; `Okno` the window tested.
template <class Okno>
class OknoProgramuTestu : public KontrolkiOkien<Okno> {
public:
    using KontrolkiOkien<Okno>::okno;
    using KontrolkiOkien<Okno>::c;
    // `tabeleRobocze`: the working database gets its tables now (else the window makes
    // what it needs).
    OknoProgramuTestu(const QString& kodPiw, const QDate& data, bool tabeleRobocze = true) {
        kod = UstawOknoGlowne(glowne, kodPiw, data).kod;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Eksport)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        if (tabeleRobocze) db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
    }
    ~OknoProgramuTestu() {
        this->zamknij();
        g().OknoGlowne = nullptr;
    }
    OknoProgramuTestu(const OknoProgramuTestu&) = delete;
    OknoProgramuTestu& operator=(const OknoProgramuTestu&) = delete;

    // A box of the main window (its laboratory address, institution) holding `tekst`.
    void poleGlowne(const char* nazwa, const QString& tekst) {
        auto* e = new QLineEdit(tekst, &glowne);
        e->setObjectName(QString::fromLatin1(nazwa));
    }

    // The window loaded anew over the main window and opened (with the main window's
    // working date and district written in when `zGlownego`), shown (and waited for as the
    // active window when `aktywne`); the messages so far are forgotten.
    Okno* otworzOkno(bool zGlownego, bool aktywne) {
        delete okno;
        okno = new Okno(&glowne);
        if (zGlownego) {
            okno->template findChild<QLabel*>(QStringLiteral("LabData"))->setText(EtykietaGlowna(QStringLiteral("LabelData")));
            okno->template findChild<QLabel*>(QStringLiteral("LabelKodPiw"))->setText(kod->text());
        }
        okno->przygotuj();
        okno->show();
        if (aktywne) {
            okno->activateWindow();
            if (!QTest::qWaitForWindowActive(okno)) qWarning("Okno partii nie jest aktywne");
        }
        fx.messages.clear();
        return okno;
    }

    QLabel* l(const char* n) const { return this->template c<QLabel>(n); }
    // The rows of a table of `b` (with `warunek`, e.g. "WHERE Partia = 5").
    static int ile(const sql::Database& b, const QString& tabela, const QString& warunek = {}) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela + (warunek.isEmpty() ? QString() : u' ' + warunek))
            .toInt();
    }

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
};

// ------------------------------------------------------------------ the order file

const QString PytanieMail = QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?");

// A one-level window's fixture `Okno` (Wsc, Wlosnie) with the mails and the save dialog
// recorded; the programme's batch with its samples is put in by the subclass.
template <class Okno>
struct PlikZleceniaTestu {
    QString eksport(const QString& nazwa) const { return s.fx.local(R"(C:\Tavrel\Eksport\)" + nazwa); }
    // "&Plik/Mail" with the save dialog answering C:\Tavrel\Eksport\<nazwa>; that path.
    QString zapisz(const QString& nazwa = QStringLiteral("zlecenie")) {
        const QString cel = eksport(nazwa);
        pliki.choose(cel);
        s.klik("ComMail");
        return cel;
    }
    // The window opened and "&Plik/Mail" answered Yes to the mail question: one save dialog,
    // proposed in the working day's folder `dzien` under the name `nazwa`; `cel` the path
    // written (a failed check leaves the test failed).
    void zapiszIWyslij(const QString& dzien, const QString& nazwa, QString& cel) {
        s.otworz();
        s.fx.messages.answer(msg::Answer::Yes);
        cel = zapisz();
        QCOMPARE(pliki.dialogs.size(), 1);
        QVERIFY(pliki.dialogs[0].dir.contains(dzien));
        QVERIFY(pliki.dialogs[0].dir.endsWith(nazwa));
    }
    Okno s;
    desktop::Recorder pliki;
    NagranaPoczta poczta;
    QList<mail::Wiadomosc>& wyslane = poczta.wyslane;
};

// The declared count's paths every one-level window takes: the table's columns (declared
// count, the first answer, the texts shown, the count stored after, whether the file was
// written) and its rows, whose texts `dalsze` receives for the programme's own rows.
struct TekstyIlosci {
    QString inna, przerwa;
};
inline TekstyIlosci SciezkiDeklarowanejIlosci() {
    QTest::addColumn<QString>("deklarowana");
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<QStringList>("teksty");
    QTest::addColumn<QString>("zapisana");
    QTest::addColumn<bool>("plik");
    const int tak = int(msg::Answer::Yes), nie = int(msg::Answer::No);
    const QString puste = PytanieIlosciPustej(2);
    const QString inna = "Niezgodność pomiędzy zadeklarowaną a rzeczywistą ilością próbek w całej partii!\nRzeczywista "
                         "ilość próbek wpisanych do programu wynosi: 2\nCzy wpisać do pola ilość próbek: 2?";
    const QString przerwa = PrzerwanieIlosci;
    const QString brak = BrakIlosci;
    QTest::newRow("equal") << "2" << nie << QStringList{PytanieMail} << "2" << true;
    QTest::newRow("empty, yes") << "" << tak << QStringList{puste, PytanieMail} << "2" << true;
    QTest::newRow("empty, no") << "" << nie << QStringList{puste, brak} << "" << false;
    QTest::newRow("other, yes") << "10" << tak << QStringList{inna, PytanieMail} << "2" << true;
    QTest::newRow("other, no") << "10" << nie << QStringList{inna, przerwa} << "10" << false;
    QTest::newRow("zero, no") << "0" << nie << QStringList{inna, przerwa} << "0" << false;
    QTest::newRow("not a whole number, yes") << "dwa" << tak << QStringList{inna, PytanieMail} << "2" << true;
    return {inna, przerwa};
}

// A row of that table: the batch's declared count (the batch of `gdzie`, e.g. " WHERE
// Partia = 5", or the only one) set, "&Plik/Mail" answered (the mail question "No"): the
// texts shown, the count stored, the file written or not, nothing mailed.
template <class Plik>
void SprawdzDeklarowanaIlosc(const QString& gdzie = {}) {
    QFETCH(QString, deklarowana);
    QFETCH(int, odpowiedz);
    QFETCH(QStringList, teksty);
    QFETCH(QString, zapisana);
    QFETCH(bool, plik);
    Plik w;
    g().BazaProgramu.exec(QStringLiteral("UPDATE Partia SET IlProbek = ?") + gdzie, {deklarowana});
    w.s.otworz();
    w.s.fx.messages.answer(msg::Answer(odpowiedz));
    w.s.fx.messages.answer(msg::Answer::No);  // not mailed
    const QString cel = w.zapisz();
    QCOMPARE(w.s.fx.messages.texts(), teksty);
    QCOMPARE(g().BazaProgramu.scalar(QStringLiteral("SELECT IlProbek FROM Partia") + gdzie).toString(), zapisana);
    QCOMPARE(QFile::exists(cel), plik);
    QVERIFY(w.wyslane.isEmpty());
}

// A batch whose samples `usun` deleted writes nothing: "Brak wyników badań!" under
// "EKSPORT", no file and no save dialog.
template <class Plik>
void SprawdzPartieBezProbek(const QString& usun) {
    Plik w;
    g().BazaProgramu.exec(usun);
    w.s.otworz();
    const QString cel = w.zapisz();
    QCOMPARE(w.s.fx.messages.texts(), QStringList{"Brak wyników badań!"});
    QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT"});
    QVERIFY(!QFile::exists(cel));
    QVERIFY(w.pliki.dialogs.isEmpty());
}

// A "|" written into a value by `zmien` refuses the export naming the value `wartosc`;
// no file is written.
template <class Plik>
void SprawdzSeparatorWWartosci(const QString& zmien, const QString& wartosc) {
    Plik w;
    g().BazaProgramu.exec(zmien);
    w.s.otworz();
    const QString cel = w.zapisz();
    QVERIFY(!QFile::exists(cel));
    QCOMPARE(w.s.fx.messages.titles(), QStringList{"EKSPORT DO PLIKU"});
    QVERIFY(w.s.fx.messages.texts().first().contains(wartosc));
}

}  // namespace tavrel::test
