// The outbreak reports driven through their window's controls (also on the server): the
// proposals and defaults of a new report, the disease lists and their look-up, the
// refusals, every column round-tripped through both pages, the numbering under two
// connections, deletion and the print copy with its measures text and report number; the
// report's page re-flowing its columns with the window's width.
#include "db/programy/tabele_programow.h"
#include "db/tabele_robocze.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "platform/report/report.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/pola_wartosci.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/outbreak/FormRaportPLW.h"
#include "programmes/outbreak/FormRaportPLWedycja2.h"
#include "programmes/outbreak/raport_plw.h"
#include "platform/desktop/geometria/kolumny_zawijane.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "support/dziecko.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/strona.h"
#include "support/podglad_wydruku.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_ognisko_wspolne.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;
using ognisko::FormRaportPLW;

namespace {

class Raporty : public OknoPodTestem<FormRaportPLW> {
public:
    Raporty() { s.plik(QStringLiteral("Raport")); }
    FormRaportPLW* otworz() {
        if (!okno) okno = new FormRaportPLW(&s.glowne);
        okno->przygotuj(QStringLiteral("14.05.2024"), s.kod->text());
        okno->hide();
        okno->show();
        s.fx.messages.clear();
        return okno;
    }
    qint64 raport(int id, int nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{"ID", id}, {"NrRaportu", nr}, {"Mc", "5"}, {"JednostkaChorobowa", "CSF"}, {"Rok", "2024"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return s.b().insert(QStringLiteral("RaportPLW"), w);
    }
    std::optional<sql::Row> wiersz(int nr) const {
        return s.b().first(QStringLiteral("SELECT * FROM RaportPLW WHERE NrRaportu = ?"), {nr});
    }
    QStringList kolumna(const char* pole) const {
        QStringList l;
        for (int i = 0; i < okno->zrodlo()->ile(); ++i) l << okno->zrodlo()->wiersz(i).text(QString::fromLatin1(pole));
        return l;
    }
    bool wlaczone() const {
        for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "ComDrukuj", "DBGridRaport"})
            if (!c<QWidget>(n)->isEnabled()) return false;
        return okno->zrodlo()->isEnabled();
    }
    Ognisko s;
};

// A value every kind of field takes, distinct per column.
QString wartoscPola(const sql::Column& k, int i) {
    switch (k.type) {
    case sql::Typ::Date: return QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
    case sql::Typ::Integer: return QString::number(i);
    case sql::Typ::Long: return QString::number(i == 60 ? 0 : 100000 + i);
    default: break;
    }
    if (k.name == QLatin1String("GodzPrzekazania")) return QStringLiteral("09:45");
    if (k.name == QLatin1String("Mc")) return QStringLiteral("03");
    if (k.name == QLatin1String("Rok")) return QStringLiteral("2024");
    if (k.name == QLatin1String("KodPIW")) return QStringLiteral("1426");
    const QString t = QStringLiteral(" t") + QString::number(i) + (k.type == sql::Typ::Memo ? QStringLiteral("\nb") : QString());
    return k.size > 0 ? t.left(k.size) : t;
}

// Every box of a report filled (its number and ID left to the test); with `slowami`, each
// text box of more than 20 characters holding words over two fifths of its length.
QVariantMap wypelnionyRaport(const sql::Database& b, bool slowami = false) {
    QVariantMap w;
    const QList<sql::Column> kolumny = b.columns(QStringLiteral("RaportPLW"));
    for (int i = 0; i < kolumny.size(); ++i) {
        const sql::Column& k = kolumny[i];
        if (k.name == QLatin1String("ID") || k.name == QLatin1String("NrRaportu")) continue;
        QVariant v = k.type == sql::Typ::Date ? QVariant(QDate(2024, 1, 1).addDays(i)) : QVariant(wartoscPola(k, i));
        if (slowami && k.type == sql::Typ::Text && k.size > 20)
            v = QStringLiteral("gospodarstwo rolne położone przy drodze gminnej ").repeated(8).left(k.size * 2 / 5).trimmed();
        w.insert(k.name, v);
    }
    return w;
}

}  // namespace

class RaportyPlwTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theProposalsAndDefaultsOfANewReport_data() {
        QTest::addColumn<QList<int>>("numery");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("id");
        QTest::newRow("first of the year") << QList<int>{} << "1" << "1";
        QTest::newRow("3, 7, 5") << QList<int>{3, 7, 5} << "8" << "13";
    }
    void theProposalsAndDefaultsOfANewReport() {
        QFETCH(QList<int>, numery);
        QFETCH(QString, nr);
        QFETCH(QString, id);
        Raporty p;
        int i = 10;
        for (int n : numery) p.raport(i++, n);
        p.otworz();
        QCOMPARE(p.kolumna("ID"), numery.isEmpty() ? QStringList{} : QStringList({"12", "11", "10"}));
        // the number, month, unit and year first, every other column but ID after them
        const QAbstractItemModel* m = p.c<QTableView>("DBGridRaport")->model();
        QCOMPARE(m->columnCount(), 104);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr raportu"));
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Jednostka chorobowa"));
        QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Raport o"));
        p.klik("ComDodajPr");
        QCOMPARE(p.c<QGroupBox>("FrameRaport")->title(), QStringLiteral("NOWY"));
        QVERIFY(!p.c<QWidget>("FrameRaport")->isHidden());
        QVERIFY(!p.wlaczone());
        QCOMPARE(p.e("TextNrRaportu")->text(), nr);
        QCOMPARE(p.e("TextID")->text(), id);
        QCOMPARE(p.e("TextKodPIW")->text(), QStringLiteral("1426"));
        QCOMPARE(p.e("TextPLWw")->text(), QStringLiteral("Łowiczu"));
        QCOMPARE(p.e("TextMc")->text(), QStringLiteral("5"));
        QCOMPARE(p.e("TextRok")->text(), QStringLiteral("2024"));
        QCOMPARE(p.e("TextDataPrzekazania")->text(), QStringLiteral("14.05.2024"));
        QCOMPARE(TekstJakMaska(p.e("MaskEdBoxGodzPrzekazania")), QStringLiteral("__:__"));
        QCOMPARE(p.combo("ComboNazwa")->currentText(), QString());
        QCOMPARE(p.combo("ComboJednostkaChorobowa")->currentText(), QString());
        QVERIFY(p.c<QWidget>("ComMail")->isHidden());
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        p.klik("ComAnulujFr");
        QVERIFY(p.wlaczone());
    }

    // A report as the clerk fills it, on either desktop, in each state the window's buttons
    // reach (the frame for a new and for the chosen report): every box and list shows its
    // value from its first character while the clerk is not in it, a value chosen from a
    // list included, nothing scrolls sideways, every caption whole.
    void everyStateReadsAsFilled_data() { Pulpity(); }
    void everyStateReadsAsFilled() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        Raporty p;
        p.raport(1, 1, {{"Nazwa", "WYZNACZENIU PIERWOTNEGO OGNISKA"}, {"NazwaChoroby", "klasyczny pomór świń"},
                        {"Adres", "Bielawy 12"}});
        const Pulpit pulpit(ekran);
        p.otworz();
        const QStringList wady = WadyWStanach(p.okno, QStringLiteral("FormRaportPLW"), ekran);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }

    // Under a window manager on each desktop: the report window as filled, in each state its
    // buttons reach, on the screen and read as the clerk reads it, and its second page
    // ("EDYCJA cd..", a window without a title bar) centred on the screen.
    void theReportUnderAWindowManager_data() { Pulpity(); }
    void theReportUnderAWindowManager() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(QSize, ekran);
        SprawdzPodMenedzerem(ekran, QStringLiteral("RaportPlwPodMenedzerem"));
    }

    // The window not maximised, at any width down to its least: the report's page re-flows
    // its columns (all three abreast, two, one under another) and, as the walk's checks read
    // each state, never scrolls sideways nor cuts a control at its right edge; Tab still
    // walks the frame's fields and back.
    void thePageFitsEveryWidth_data() {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("miejsc");
        QTest::newRow("1600") << 1600 << 3;
        QTest::newRow("1280") << 1280 << 2;
        QTest::newRow("1264, framed on a desktop of 1280") << 1264 << 2;
        QTest::newRow("1200, as made") << 1200 << 2;
        QTest::newRow("1024") << 1024 << 2;
        QTest::newRow("900") << 900 << 1;
        QTest::newRow("its least") << 0 << 1;
    }
    void thePageFitsEveryWidth() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(int, szerokosc);
        QFETCH(int, miejsc);
        Raporty p;
        p.raport(1, 1, {{"Nazwa", "WYZNACZENIU PIERWOTNEGO OGNISKA"}, {"Adres", "Bielawy 12"}});
        const Pulpit pulpit(QSize(1920, 1080));
        p.otworz();
        p.okno->resize(std::max(szerokosc, p.okno->minimumSizeHint().width()), 740);
        for (const char* b : {"ComDodajPr", "ComAnulujFr", "ComPopraw"}) {
            p.klik(b);
            QApplication::processEvents();
            const QString stan = QStringLiteral("FormRaportPLW/%1 at %2 px").arg(QString::fromLatin1(b)).arg(p.okno->width());
            // (the state as it opened first: the keys then walked move the focus and the page)
            QStringList wady = WadyStanu(p.okno, stan);
            wady << WadyKlawiszyTab(p.okno, stan) << WadyCzytania(p.okno, stan);
            QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        }
        const auto* kolumny = p.c<QWidget>("PolaRaportu")->findChild<KolumnyZawijane*>(QStringLiteral("KolumnyRaportu"));
        QVERIFY(kolumny);
        QCOMPARE(kolumny->miejsca(kolumny->geometry().width()).size(), miejsc);
        // a number or a reference of up to ten characters shows whole in every box of the page
        for (QLineEdit* e : p.c<QWidget>("PolaRaportu")->findChildren<QLineEdit*>()) {
            if (!e->isVisible() || !WzorPola(e).isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
            const QString wartosc(std::min(DlugoscPola(e), 10), QLatin1Char('8'));
            QVERIFY2(e->width() >= SzerokoscTekstuPola(e, wartosc),
                     qPrintable(QStringLiteral("%1 %2 px cuts \"%3\"").arg(e->objectName()).arg(e->width()).arg(wartosc)));
        }
    }

    // On a 1024x768 screen the frame's buttons and the window's row of buttons stay inside
    // the window, and so do the second page's; with TAVREL_ZRZUTY set the pictures are saved.
    void theWindowsFitASmallScreen() {
        TAVREL_UKLAD_NA_PLIKACH();
        Raporty p;
        p.otworz();
        p.okno->resize(1024, 740);
        p.klik("ComDodajPr");
        QApplication::processEvents();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr", "ComRozwin", "ComZamk", "ComDrukuj"}) {
            const QWidget* b = p.c<QWidget>(n);
            QVERIFY2(p.okno->rect().contains(QRect(b->mapTo(p.okno, QPoint(0, 0)), b->size())), n);
        }
        QWidget* druga = p.okno->edycja2();
        druga->resize(1024, 740);
        druga->show();
        QApplication::processEvents();
        for (const char* n : {"ComZwin", "ComZwin2"}) {
            const QWidget* b = Kontrolka<QWidget>(druga, n);
            QVERIFY2(druga->rect().contains(QRect(b->mapTo(druga, QPoint(0, 0)), b->size())), n);
        }
        if (const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY"); !katalog.isEmpty()) {
            QVERIFY(p.okno->grab().save(QDir(katalog).filePath("FormRaportPLW.png")));
            QVERIFY(druga->grab().save(QDir(katalog).filePath("FormRaportPLWedycja2.png")));
        }
        Kontrolka<QPushButton>(druga, "ComZwin")->click();
        QVERIFY(druga->isHidden());
    }

    // Each of the 14 date buttons writes the picked date into its own field.
    void theDateButtons() {
        Raporty p;
        p.otworz();
        p.klik("ComDodajPr");
        int dzien = 1;
        for (const char* d : {"DataPrzekazania", "DataPodejrzenia", "DataStwierdzenia", "DataWprowadzeniaCzynnika",
                              "DataPrzewidywanaUboju", "DataZakonczeniaUboju", "DataPrzewidywanaUnieszkodliwiania",
                              "DataZakonczeniaUnieszkodliwiania", "DataWygaszeniaOgniska", "DataZniesieniaSrodkow",
                              "SZ1Data", "SZ2Data", "SZ3Data", "SZ4Data"}) {
            const QDate data(2024, 6, dzien++);
            WybierzDate(data);
            p.klik(qPrintable(QStringLiteral("Com") + QString::fromLatin1(d)));
            QCOMPARE(p.e(qPrintable(QStringLiteral("Text") + QString::fromLatin1(d)))->text(),
                     data.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }

    void aDistrictWithoutOfficeGetsTheNotice() {
        Raporty p;
        g().BazaStale.exec("DELETE FROM PIW");
        p.otworz();
        p.klik("ComDodajPr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{"Uzupełnij: Definicje -> PIW -> Powiatowy Lekarz Weterynarii w:"});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QVERIFY(!p.c<QWidget>("FrameRaport")->isHidden());
        QCOMPARE(p.e("TextPLWw")->text(), QString());
    }

    void theDiseaseListsAndTheirLookUp() {
        Raporty p;
        p.otworz();
        QVERIFY(p.lista("ComboJednostkaChorobowa").contains("ASF"));
        QVERIFY(p.lista("ComboSZ3Choroba").contains("afrykański pomór świń"));
        Q_EMIT p.combo("ComboJednostkaChorobowa")->textActivated(QStringLiteral("CSF"));
        QCOMPARE(p.combo("ComboNazwaChoroby")->currentText(), QStringLiteral("klasyczny pomór świń"));
        p.combo("ComboNazwaChoroby")->setCurrentText(QStringLiteral("pryszczyca"));
        Q_EMIT p.combo("ComboNazwaChoroby")->textActivated(QStringLiteral("pryszczyca"));
        QCOMPARE(p.combo("ComboJednostkaChorobowa")->currentText(), QStringLiteral("FMD"));
        // typing starts no look-up; an unknown unit changes nothing
        p.combo("ComboJednostkaChorobowa")->setEditText(QStringLiteral("CSF"));
        Q_EMIT p.combo("ComboJednostkaChorobowa")->textActivated(QStringLiteral("XYZ"));
        QCOMPARE(p.combo("ComboNazwaChoroby")->currentText(), QStringLiteral("pryszczyca"));
    }

    void anEmptyDiseaseListKeepsTheBuiltInItems() {
        Raporty p;
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM WykazChorob WHERE Skrot = 'ASF'").toInt(), 1);
        g().BazaStale.exec("DELETE FROM WykazChorob");
        db::UtworzWykazChorob(g().BazaStale);  // the installation's own list is never refilled
        QCOMPARE(g().BazaStale.scalar("SELECT count(*) FROM WykazChorob").toInt(), 0);
        p.otworz();
        const QStringList jednostki{"EBB", "ChA", "BTV", "CSF", "SVD", "FMD"};
        QCOMPARE(p.lista("ComboJednostkaChorobowa"), jednostki);
        QCOMPARE(p.lista("ComboSZ2Choroba"), jednostki);
        QCOMPARE(p.lista("ComboNazwaChoroby"), QStringList{});
    }

    void theRefusals_data() {
        QTest::addColumn<bool>("nowy");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("komunikat");
        QTest::addColumn<QString>("tytul");
        QTest::newRow("empty") << true << "" << "Wprowadź nr raportu!" << "INFORMACJA";
        QTest::newRow("blanks") << true << "  " << "Nieprawidłowy nr raportu. Popraw!" << "INFORMACJA";
        QTest::newRow("letters") << true << "7a" << "Nieprawidłowy nr raportu. Popraw!" << "INFORMACJA";
        QTest::newRow("past the column") << true << "40000" << "Nieprawidłowy nr raportu. Popraw!" << "INFORMACJA";
        QTest::newRow("taken, typed 05") << true << "05" << "Numer raportu: 05 już istnieje! Popraw!"
                                         << "KONTROLA POPRAWNOŚCI";
        QTest::newRow("taken, with blanks") << true << " 5 " << "Numer raportu:  5  już istnieje! Popraw!"
                                            << "KONTROLA POPRAWNOŚCI";
        QTest::newRow("edit to another's") << false << "7" << "Numer raportu: 7 już istnieje! Popraw!"
                                           << "KONTROLA POPRAWNOŚCI";
    }
    void theRefusals() {
        QFETCH(bool, nowy);
        QFETCH(QString, nr);
        QFETCH(QString, komunikat);
        QFETCH(QString, tytul);
        Raporty p;
        p.raport(1, 7);
        p.raport(2, 5, {{"Adres", "stary"}});
        p.otworz();
        p.klik(nowy ? "ComDodajPr" : "ComPopraw");
        p.e("TextNrRaportu")->setText(nr);
        p.e("TextAdres")->setText(QStringLiteral("nowy"));
        p.s.fx.messages.clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{tytul});
        QCOMPARE(p.s.ile("RaportPLW"), 2);
        QCOMPARE(p.wiersz(5)->text("Adres"), QStringLiteral("stary"));
        QVERIFY(!p.c<QWidget>("FrameRaport")->isHidden());
    }

    // An edit keeping its number, or typing it as 05, rewrites its own row.
    void anEditKeepsItsOwnNumber_data() {
        QTest::addColumn<QString>("nr");
        QTest::newRow("unchanged") << "5";
        QTest::newRow("typed 05") << "05";
    }
    void anEditKeepsItsOwnNumber() {
        QFETCH(QString, nr);
        Raporty p;
        p.raport(1, 7);
        p.raport(2, 5);
        p.otworz();
        QCOMPARE(p.kolumna("NrRaportu"), QStringList({"5", "7"}));
        p.klik("ComPopraw");
        QCOMPARE(p.c<QGroupBox>("FrameRaport")->title(), QStringLiteral("EDYCJA"));
        p.e("TextNrRaportu")->setText(nr);
        p.e("TextAdres")->setText(QStringLiteral("Bednary 5"));
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        QCOMPARE(p.wiersz(5)->text("Adres"), QStringLiteral("Bednary 5"));
        QCOMPARE(p.wiersz(5)->value("ID").toInt(), 2);
        QCOMPARE(p.kolumna("NrRaportu"), QStringList({"5", "7"}));
        QCOMPARE(p.okno->zrodlo()->tekst("NrRaportu"), QStringLiteral("5"));
        QVERIFY(p.wlaczone());
    }

    // A report deleted meanwhile by another workstation: the error box, the frame open for
    // "&Anuluj" with the list's buttons as the open frame set them; usable again after it.
    void aSaveThatFailsLeavesTheWindowUsable() {
        Raporty p;
        p.raport(1, 5);
        p.otworz();
        p.klik("ComPopraw");
        p.s.b().exec("DELETE FROM RaportPLW");
        p.klik("ComZapiszFr");
        // an ordinary event of two workstations, told under the window's own title
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"RAPORT PLW"});
        QVERIFY(p.s.fx.messages.texts()[0].startsWith("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy."));
        QVERIFY(!p.wlaczone());
        QVERIFY(!p.c<QWidget>("FrameRaport")->isHidden());
        p.klik("ComAnulujFr");
        QVERIFY(p.c<QWidget>("FrameRaport")->isHidden());
        QVERIFY(p.wlaczone());
    }

    // A date or count its column cannot take is named, not stored as nothing.
    void aBadDateOrCountIsRefused_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("31.02") << "TextDataStwierdzenia" << "31.02.2024"
                               << "Pole 'Data stwierdzenia wystąpienia choroby' nie zawiera prawidłowej daty! Popraw!";
        QTest::newRow("letters in a count") << "TextPodatneSwinie" << "12a"
                                            << "Pole 'Liczba zwierząt w gospodarstwie podatnych na daną chorobę: świnie' "
                                               "nie zawiera prawidłowej liczby całkowitej! Popraw!";
        QTest::newRow("a fraction") << "TextUbojDrob" << "1,5"
                                    << "Pole 'Liczba zwierząt poddanych ubojowi: drób' nie zawiera prawidłowej liczby "
                                       "całkowitej! Popraw!";
        QTest::newRow("outbreak past 16 bits") << "TextNrOgniska" << "40000"
                                               << "Pole 'Nr ogniska' nie zawiera prawidłowej liczby całkowitej! Popraw!";
    }
    void aBadDateOrCountIsRefused() {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        Raporty p;
        p.otworz();
        p.klik("ComDodajPr");
        p.e(qPrintable(pole))->setText(tekst);
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(p.s.fx.messages.titles(), QStringList{"INFORMACJA"});
        QCOMPARE(p.s.ile("RaportPLW"), 0);
    }

    // A new report saved as "&Dodaj" left it: empty dates and counts Null, texts empty.
    void emptyDatesAndCountsAreStoredAsNull() {
        Raporty p;
        p.otworz();
        p.klik("ComDodajPr");
        p.e("TextDataPrzekazania")->clear();
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        const auto r = p.wiersz(1);
        QVERIFY(r);
        for (const sql::Column& k : db::programy::RaportPLW().columns) {
            const QVariant v = r->value(k.name);
            if (k.name == QLatin1String("ID") || k.name == QLatin1String("NrRaportu")) QCOMPARE(v.toInt(), 1);
            else if (k.type == sql::Typ::Date || k.type == sql::Typ::Long || k.type == sql::Typ::Integer)
                QVERIFY2(v.isNull(), qPrintable(k.name));
            // The empty hour is stored empty, never as its mask's prompts.
            else if (k.name == QLatin1String("GodzPrzekazania")) QVERIFY2(v.isNull(), qPrintable(v.toString()));
            else QVERIFY2(!v.isNull(), qPrintable(k.name));
        }
        QCOMPARE(r->text("Mc"), QStringLiteral("5"));
        QCOMPARE(r->text("KodPIW"), QStringLiteral("1426"));
    }

    // Every column through its control on either page, saved and loaded again.
    void the105ColumnsRoundTrip() {
        Raporty p;
        p.raport(1, 2);
        p.otworz();
        p.klik("ComDodajPr");
        const QList<sql::Column> kolumny = db::programy::RaportPLW().columns;
        QCOMPARE(kolumny.size(), 105);
        const QList<wspolne::PolePojedynczej>& pola = ognisko::PolaRaportuPLW();
        QCOMPARE(pola.size(), 105);
        for (int i = 0; i < kolumny.size(); ++i) {
            const QString& k = kolumny[i].name;
            if (k == QLatin1String("ID")) continue;
            QWidget* w = wspolne::KontrolkaPola(pola, p.okno, k);
            QVERIFY2(w, qPrintable(k));
            wspolne::UstawTekstKontrolki(w, k == QLatin1String("NrRaportu") ? QStringLiteral("9") : wartoscPola(kolumny[i], i));
        }
        // the second page was never shown: it is read all the same
        QVERIFY(p.okno->edycja2()->isHidden());
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        const auto r = p.wiersz(9);
        QVERIFY(r);
        for (int i = 0; i < kolumny.size(); ++i) {
            const sql::Column& k = kolumny[i];
            const QVariant v = r->value(k.name);
            if (k.name == QLatin1String("ID")) QCOMPARE(v.toInt(), 2);
            else if (k.name == QLatin1String("NrRaportu")) QCOMPARE(v.toInt(), 9);
            else if (k.type == sql::Typ::Date) QCOMPARE(v.toDate(), QDate(2024, 1, 1).addDays(i));
            else QCOMPARE(v.toString(), wartoscPola(k, i));
        }
        QCOMPARE(p.kolumna("ID"), QStringList({"2", "1"}));
        QCOMPARE(p.okno->zrodlo()->tekst("NrRaportu"), QStringLiteral("9"));
        // into both pages again, after another report was loaded
        p.okno->zrodlo()->ustawPozycje(1);
        p.klik("ComPopraw");
        p.klik("ComAnulujFr");
        p.okno->zrodlo()->ustawPozycje(0);
        p.klik("ComPopraw");
        for (int i = 0; i < kolumny.size(); ++i) {
            const sql::Column& k = kolumny[i];
            QWidget* w = wspolne::KontrolkaPola(pola, p.okno, k.name);
            const QString oczekiwany = k.name == QLatin1String("ID")          ? QStringLiteral("2")
                                       : k.name == QLatin1String("NrRaportu") ? QStringLiteral("9")
                                                                              : wartoscPola(k, i);
            QCOMPARE(wspolne::TekstKontrolki(w), oczekiwany);
        }
        QCOMPARE(p.e("TextKlinicznePszczoly")->text(), QStringLiteral("0"));  // a stored 0 shows as 0
    }

    // "&Anuluj" after filling the second page stores nothing; "&Dodaj" empties both pages.
    void cancelAfterTheSecondPage() {
        Raporty p;
        p.otworz();
        p.klik("ComDodajPr");
        p.e("TextKliniczneBydlo")->setText(QStringLiteral("4"));
        p.c<QPlainTextEdit>("TextInformacjeDodatkowe")->setPlainText(QStringLiteral("opis"));
        p.klik("ComAnulujFr");
        QCOMPARE(p.s.ile("RaportPLW"), 0);
        p.klik("ComDodajPr");
        QCOMPARE(p.e("TextKliniczneBydlo")->text(), QString());
        QCOMPARE(p.c<QPlainTextEdit>("TextInformacjeDodatkowe")->toPlainText(), QString());
    }

    // The second page is only hidden: "x1", Enter, "x2" typed into "Informacje dodatkowe" and
    // Escape hide it asking nothing, and opened again it holds them; the frame's "Anuluj"
    // asks for them, its Tak closes both pages, and the next "&Dodaj" starts both empty.
    void theSecondPageLeftByEscapeKeepsItsValuesForTheFrame() {
        Raporty p;
        p.otworz();
        msg::Recorder r;
        r.answer(msg::Answer::Yes);
        p.klik("ComDodajPr");
        QWidget* druga = p.okno->edycja2();
        auto* info = Kontrolka<QPlainTextEdit>(druga, "TextInformacjeDodatkowe");
        auto* bydlo = Kontrolka<QLineEdit>(druga, "TextKliniczneBydlo");
        const auto naDrugiej = [&](const std::function<void()>& co) {
            QTimer::singleShot(0, p.okno, [&, co] {
                druga->activateWindow();
                QApplication::setActiveWindow(druga);
                co();
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f && f->window() == druga ? f : druga, Qt::Key_Escape);
            });
            QTest::mouseClick(p.c<QPushButton>("ComRozwin"), Qt::LeftButton);
            QApplication::processEvents();
        };
        naDrugiej([&] {
            bydlo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(bydlo, QStringLiteral("4"));
            info->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(info, QStringLiteral("x1"));
            QTest::keyClick(info, Qt::Key_Return);
            QTest::keyClicks(info, QStringLiteral("x2"));
        });
        QVERIFY(druga->isHidden());
        QCOMPARE(r.texts(), QStringList{});
        QVERIFY(p.c<QWidget>("FrameRaport")->isVisible());
        QString widziane;
        naDrugiej([&] { widziane = bydlo->text() + QLatin1Char('/') + info->toPlainText(); });
        QCOMPARE(widziane, QStringLiteral("4/x1\nx2"));
        QVERIFY(druga->isHidden());
        QCOMPARE(r.texts(), QStringList{});
        // the frame's "Anuluj" asks for what the second page holds, and Tak drops both pages
        QTest::mouseClick(p.c<QPushButton>("ComAnulujFr"), Qt::LeftButton);
        QCOMPARE(r.texts(), QStringList{"Czy porzucić wprowadzone zmiany?"});
        QVERIFY(!p.c<QWidget>("FrameRaport")->isVisible());
        QVERIFY(druga->isHidden());
        QCOMPARE(p.s.ile("RaportPLW"), 0);
        p.klik("ComDodajPr");
        QCOMPARE(bydlo->text(), QString());
        QCOMPARE(info->toPlainText(), QString());
        // nothing typed since: the frame's "Anuluj" asks nothing
        r.clear();
        QTest::mouseClick(p.c<QPushButton>("ComAnulujFr"), Qt::LeftButton);
        QCOMPARE(r.texts(), QStringList{});
        QVERIFY(!p.c<QWidget>("FrameRaport")->isVisible());
    }

    // Two workstations: one number is stored once, and each new report takes its own ID.
    void twoConnectionsNeverStoreOneNumberOrIdTwice() {
        Raporty p;
        const sql::Database druga = sql::Database::open(p.s.b().path());
        const QVariantMap w{{"Mc", "5"}};
        const auto a = ognisko::ZapiszRaportPLW(p.s.b(), w, "3", true, {}, -1);
        const auto b = ognisko::ZapiszRaportPLW(druga, w, "4", true, {}, -1);
        const auto c = ognisko::ZapiszRaportPLW(druga, w, "3", true, {}, -1);
        QVERIFY(!a.zajety && !b.zajety && c.zajety);
        QCOMPARE(*a.id, qint64(1));
        QCOMPARE(*b.id, qint64(2));
        QCOMPARE(p.s.ile("RaportPLW"), 2);
    }

    void theDeletion() {
        Raporty p;
        p.otworz();
        p.klik("ComUsun");
        p.klik("ComPopraw");
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        QVERIFY(p.c<QWidget>("FrameRaport")->isHidden());
        p.raport(1, 1);
        p.raport(2, 2);
        p.otworz();
        p.s.fx.messages.answer(msg::Answer::No);
        p.klik("ComUsun");
        QCOMPARE(p.s.ile("RaportPLW"), 2);
        QCOMPARE(p.s.fx.messages.entries[0].box.text, QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"));
        QCOMPARE(p.s.fx.messages.entries[0].box.defaultAnswer, msg::Answer::No);
        p.s.fx.messages.answer(msg::Answer::Yes);
        p.klik("ComUsun");
        QCOMPARE(p.kolumna("ID"), QStringList{"1"});
    }

    void theMeasuresText_data() {
        QTest::addColumn<QVariantMap>("raport");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("none") << QVariantMap{{"SZ2Choroba", "CSF"}} << "";
        QTest::newRow("entry 3 alone")
            << QVariantMap{{"SZ3Nr", "12/2024"}, {"SZ3Data", QDate(2024, 5, 3)}, {"SZ3Choroba", "CSF"}, {"SZ3Gospodarstwo", "Kowalski"}}
            << "-decyzja PLW nr 12/2024 z dnia 03.05.2024 o wyznaczeniu ogniska CSF w gospodarstwie Kowalski";
        QTest::newRow("entries 1 and 4")
            << QVariantMap{{"SZ1Nr", "P1"}, {"SZ1Data", QDate(2024, 5, 1)}, {"SZ4Nr", "D4"}, {"SZ4Data", QDate(2024, 6, 1)},
                           {"SZ4Choroba", "ASF"}, {"SZ4Gospodarstwo", "Nowak"}}
            << "-przeprowadzono dochodzenie epizootyczne udokumentowane protokołem z dochodzenia epizootycznego nr P1 z dnia "
               "01.05.2024\r-decyzja PLW nr D4 z dnia 01.06.2024 o wygaszeniu ogniska ASF w gospodarstwie Nowak";
        QTest::newRow("a date without number") << QVariantMap{{"SZ2Data", QDate(2024, 5, 2)}, {"SZ2Choroba", "CSF"}}
                                               << "-decyzja PLW nr  z dnia 02.05.2024 o podjęciu podejrzenia wystąpienia CSF";
        QTest::newRow("a number without date") << QVariantMap{{"SZ1Nr", "P1"}}
                                               << "-przeprowadzono dochodzenie epizootyczne udokumentowane protokołem z "
                                                  "dochodzenia epizootycznego nr P1 z dnia ";
    }
    void theMeasuresText() {
        QFETCH(QVariantMap, raport);
        QFETCH(QString, tekst);
        QCOMPARE(ognisko::SrodkiZastosowane(raport), tekst);
    }

    // The full number names each part by its place: a part left empty (no value, an empty
    // or blank text) stays empty between its "/", which stay.
    void theFullReportNumber() {
        QCOMPARE(ognisko::NumerRaportu({{"NrRaportu", 5}, {"Mc", "03"}, {"JednostkaChorobowa", "ASF"}, {"Rok", "2024"}}),
                 QStringLiteral("5/03/ASF/2024"));
        QCOMPARE(ognisko::NumerRaportu({{"NrRaportu", 5}, {"JednostkaChorobowa", "ASF"}, {"Rok", "2024"}}),
                 QStringLiteral("5//ASF/2024"));
        QCOMPARE(ognisko::NumerRaportu({{"NrRaportu", 5}, {"Mc", " "}, {"JednostkaChorobowa", ""}, {"Rok", "2024"}}),
                 QStringLiteral("5///2024"));
        QCOMPARE(ognisko::NumerRaportu({{"NrRaportu", 5}, {"Mc", "03"}, {"JednostkaChorobowa", "ASF"}, {"Rok", QVariant()}}),
                 QStringLiteral("5/03/ASF/"));
    }

    // The report's preview printed by the keyboard alone.
    void thePreviewPrintsFromTheKeyboard_data() { WierszeDrukuZPodgladu(); }
    void thePreviewPrintsFromTheKeyboard() {
        QFETCH(DrukZPodgladu, sposob);
        Raporty p;
        p.raport(1, 4);
        p.otworz();
        UstawWyjscieWydrukow({});
        g().KatalogRaporty = RaportyZrodla();
        QTemporaryDir d;
        const QStringList wady = DrukujZPodgladu([&] { p.klik("ComDrukuj"); }, sposob, d.filePath(QStringLiteral("raport.pdf")));
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    void thePrintCopy() {
        Raporty p;
        p.raport(1, 4);
        p.raport(2, 5, {{"Mc", "03"}, {"JednostkaChorobowa", "ASF"}, {"SZ3Nr", "12"}, {"SZ3Data", QDate(2024, 5, 3)}});
        p.otworz();
        p.klik("ComDrukuj");
        p.klik("ComDrukuj");
        QCOMPARE(p.s.fx.messages.entries.size(), 0);
        QCOMPARE(p.s.wydruki.size(), 2);
        QCOMPARE(p.s.wydruki[1].templateName, QStringLiteral("RaportPLW"));
        QCOMPARE(p.s.wydruki[1].params, QVariantList{5});
        const QList<sql::Row> w = g().BazaRobot.select("SELECT * FROM RaportPLW");
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0].text("NumerRaportu"), QStringLiteral("5/03/ASF/2024"));
        QVERIFY(w[0].text("SrodkiZastosowane").startsWith(QStringLiteral("-decyzja PLW nr 12 z dnia 03.05.2024")));
    }

    // An empty hour (also one stored as "__:__" before) and an empty position print nothing;
    // a given position prints whole. A label ("tel.", "faks", "godz.") or a unit prints only
    // with its value, a pair of empty values prints nothing; a pair of values of one kind
    // (two dates, the counts of the kinds of pigs) with one value keeps its " / " so that the
    // reader can tell which one is given, a pair of different kinds (the outbreak's number
    // and its kind) prints the one value alone.
    void emptyPrintsAsEmpty_data() {
        QTest::addColumn<QVariantMap>("pola");
        QTest::addColumn<QString>("godzina");
        QTest::addColumn<QString>("polozenie");
        QTest::addColumn<QStringList>("linie");  // lines of the page, whole
        QTest::addColumn<QStringList>("brak");   // texts nowhere on the page
        QTest::newRow("nothing given") << QVariantMap{} << "" << ""
                                       << QStringList{"Data przekazania:", "Powiatowy Lekarz Weterynarii w"}
                                       << QStringList{"godz.", "faks", "tel.", "°"};
        QTest::newRow("an old empty hour") << QVariantMap{{"GodzPrzekazania", "__:__"}} << "" << "" << QStringList{"Data przekazania:"}
                                           << QStringList{"godz.", "__:__"};
        QTest::newRow("hour and position")
            << QVariantMap{{"GodzPrzekazania", "10:30"}, {"NStopnie", "52"}, {"NMinuty", "10"}, {"NSekundy", "3"},
                           {"EStopnie", "21"}, {"EMinuty", "5"}, {"ESekundy", "12,5"}}
            << "10:30" << "N 52° 10' 3\", E 21° 5' 12,5\"" << QStringList{"Data przekazania: godz. 10:30"} << QStringList{"faks"};
        QTest::newRow("part of the position") << QVariantMap{{"NStopnie", "52"}, {"EMinuty", "5"}} << "" << "N 52°, E 5'"
                                              << QStringList{"N 52°, E 5'"} << QStringList{"' \"", "°  "};
        QTest::newRow("one value of each pair")
            << QVariantMap{{"Telefon", "42 111"}, {"NrOgniska", 1}, {"DataStwierdzenia", QDate(2024, 3, 4)},
                           {"OgolnaLiczbaTuczniki", 50}, {"DataPrzekazania", QDate(2024, 3, 4)}}
            << "" << "" << QStringList{"tel. 42 111", "1", "/ 04.03.2024", "/ 50 /", "Data przekazania: 04.03.2024"}
            << QStringList{"faks", "godz."};
        QTest::newRow("every value")
            << QVariantMap{{"Telefon", "42 111"}, {"Faks", "42 112"}, {"NrOgniska", 1}, {"RodzajOgniska", "pierwotne"},
                           {"OgolnaLiczbaMacioryLoszkiKnury", 3}, {"OgolnaLiczbaTuczniki", 50}, {"OgolnaLiczbaProsieta", 7},
                           {"DataPrzekazania", QDate(2024, 3, 4)}, {"GodzPrzekazania", "10:30"}}
            << "10:30" << "" << QStringList{"tel. 42 111 faks 42 112", "1 / pierwotne", "3 / 50 / 7", "Data przekazania: 04.03.2024 godz. 10:30"}
            << QStringList{};
    }
    void emptyPrintsAsEmpty() {
        QFETCH(QVariantMap, pola);
        QFETCH(QString, godzina);
        QFETCH(QString, polozenie);
        QFETCH(QStringList, linie);
        QFETCH(QStringList, brak);
        Raporty p;
        p.raport(1, 5, pola);
        const report::Report r = ognisko::PrzygotujDrukRaportuPLW(p.s.b(), g().BazaRobot, 1);
        const QList<sql::Row> w = g().BazaRobot.select("SELECT * FROM RaportPLW");
        QCOMPARE(w.size(), 1);
        QCOMPARE(w[0].text("GodzPrzekazania"), godzina);
        QCOMPARE(w[0].text("PolozenieOgniska"), polozenie);
        const QString strony = p.s.wydruk(r, QStringLiteral("raport_plw_puste"));
        QVERIFY(!strony.isEmpty());
        QVERIFY2(!strony.contains(QStringLiteral("°")) || !polozenie.isEmpty(), qPrintable(strony));
        if (!polozenie.isEmpty()) QVERIFY2(strony.contains(polozenie), qPrintable(strony));
        const QStringList wiersze = test::WierszeWydruku(strony);
        for (const QString& l : linie) QVERIFY2(wiersze.contains(l), qPrintable(l + QStringLiteral("\n\n") + strony));
        for (const QString& b : brak) QVERIFY2(!strony.contains(b), qPrintable(b + QStringLiteral("\n\n") + strony));
        // A pair without either value leaves no separator behind.
        for (const QString& pusta : {QStringLiteral("/"), QStringLiteral("/ /")}) QVERIFY2(!wiersze.contains(pusta), qPrintable(strony));
        QVERIFY(ognisko::PustaGodzina("__:__") && ognisko::PustaGodzina(":") && !ognisko::PustaGodzina("10:30"));
    }

    // The report printed from its window with a part of its number left empty in turn (as
    // a report saved by an older version holds it, no value or an empty text): the number
    // stored in the print's work table and printed under the heading keeps every part in
    // its place ("5//CSF/2024" has no month), the kind's line prints only with a kind (no
    // "O" standing alone), and the report's own row in the year's file reads back as it was.
    void aMissingPartKeepsItsPlace_data() {
        QTest::addColumn<QVariantMap>("pola");
        QTest::addColumn<QString>("numer");  // the number as stored
        QTest::addColumn<QString>("rodzaj"); // the kind's line, empty: none
        const QString o = QStringLiteral("O WYZNACZENIU PIERWOTNEGO OGNISKA");
        const QVariantMap rodzaj{{"Nazwa", "WYZNACZENIU PIERWOTNEGO OGNISKA"}};
        auto bez = [&](const char* pole, const QVariant& v) {
            QVariantMap m = rodzaj;
            m.insert(QString::fromLatin1(pole), v);
            return m;
        };
        QTest::newRow("every part") << rodzaj << "5/12/CSF/2026" << o;
        QTest::newRow("no month") << bez("Mc", QVariant()) << "5//CSF/2026" << o;
        QTest::newRow("an empty month") << bez("Mc", QString()) << "5//CSF/2026" << o;
        QTest::newRow("no disease unit") << bez("JednostkaChorobowa", QVariant()) << "5/12//2026" << o;
        QTest::newRow("no year") << bez("Rok", QVariant()) << "5/12/CSF/" << o;
        QTest::newRow("no kind of report") << QVariantMap{{"Nazwa", QString()}} << "5/12/CSF/2026" << "";
        QTest::newRow("no kind and no unit") << QVariantMap{{"JednostkaChorobowa", QVariant()}} << "5/12//2026" << "";
    }
    void aMissingPartKeepsItsPlace() {
        QFETCH(QVariantMap, pola);
        QFETCH(QString, numer);
        QFETCH(QString, rodzaj);
        Raporty p;
        QVariantMap w{{"Mc", "12"}, {"Rok", "2026"}};
        for (auto it = pola.cbegin(); it != pola.cend(); ++it) w.insert(it.key(), it.value());
        p.raport(1, 5, w);
        const std::optional<sql::Row> przed = p.wiersz(5);
        QVERIFY(przed);
        p.otworz();
        p.klik("ComDrukuj");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        QCOMPARE(p.s.wydruki.size(), 1);
        const QList<sql::Row> kopia = g().BazaRobot.select("SELECT * FROM RaportPLW");
        QCOMPARE(kopia.size(), 1);
        QCOMPARE(kopia[0].text("NumerRaportu"), numer);
        const std::optional<sql::Row> po = p.wiersz(5);
        QVERIFY(po);
        for (const sql::Column& k : p.s.b().columns(QStringLiteral("RaportPLW")))
            QVERIFY2(po->value(k.name) == przed->value(k.name), qPrintable(k.name));
        const QString strony = p.s.wydruk(p.s.wydruki[0], QStringLiteral("raport_plw_czesci"));
        QVERIFY(!strony.isEmpty());
        const QStringList wiersze = test::WierszeWydruku(strony);
        const qsizetype naglowek = wiersze.indexOf(QStringLiteral("RAPORT POWIATOWEGO LEKARZA WETERYNARII"));
        QVERIFY2(naglowek >= 0, qPrintable(strony));
        const QStringList podNim = wiersze.mid(naglowek + 1, rodzaj.isEmpty() ? 1 : 2);
        const QString nr = QStringLiteral("Nr ") + numer;
        QCOMPARE(podNim, rodzaj.isEmpty() ? QStringList{nr} : QStringList({rodzaj, nr}));
        // No word that joins a part to the heading stands alone on a line.
        for (const QString& samo : {QStringLiteral("O"), QStringLiteral("Nr")}) QVERIFY2(!wiersze.contains(samo), qPrintable(strony));
    }

    // The report filled, its additional information grown by 25 words at a time: on every
    // fill the closing block ("Powiatowy Lekarz Weterynarii" and its dotted line) stands
    // whole on one page with text before it, and every page's part of a table is closed by
    // its bottom edge, the row that goes on to the next page opened there by its top edge.
    void theClosingBlockStaysWithTheTextBeforeIt() {
        Raporty p;
        p.raport(1, 1, wypelnionyRaport(p.s.b()));
        const QStringList slowa{"zwierzęta", "w", "gospodarstwie", "objęte", "nadzorem", "urzędowym", "od", "dnia", "pobrania",
                                "próbek"};
        const report::Reports szablony(test::RaportyZrodla());
        QStringList wady, tekst;
        for (int fill = 1; fill <= 60; ++fill) {
            for (int i = 0; i < 25; ++i) tekst << slowa[(fill * 7 + i) % slowa.size()];
            p.s.b().exec(QStringLiteral("UPDATE RaportPLW SET InformacjeDodatkowe = ?"), {tekst.join(u' ')});
            const auto druk = szablony.render(ognisko::PrzygotujDrukRaportuPLW(p.s.b(), g().BazaRobot, 1), g().BazaRobot);
            for (const QString& u : test::ZamknieciaIKrawedzie(*druk))
                wady << QStringLiteral("%1 words, %2 pages: %3").arg(tekst.size()).arg(druk->pageCount()).arg(u);
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // The report filled, its additional information one text without a line break, of
    // 3,500 characters and growing from 250 to 7,000: no page but the last is left less
    // than a third full (the additional information's row breaks across a page rather
    // than going over whole), the closing block stands whole with text before it on its
    // page, and every table lies within the page's width.
    void noPageIsLeftAlmostEmpty() {
        Raporty p;
        p.raport(1, 1, wypelnionyRaport(p.s.b(), true));
        const QStringList slowa{"zwierzęta", "w", "gospodarstwie", "objęte", "nadzorem", "urzędowym", "od", "dnia", "pobrania",
                                "próbek"};
        QString tekst;
        for (int i = 0; tekst.size() < 7000; ++i) tekst += slowa[i % slowa.size()] + u' ';
        QList<int> dlugosci{3500};
        for (int n = 250; n <= 7000; n += 250) dlugosci << n;
        const report::Reports szablony(test::RaportyZrodla());
        QStringList wady;
        for (const int n : dlugosci) {
            p.s.b().exec(QStringLiteral("UPDATE RaportPLW SET InformacjeDodatkowe = ?"), {tekst.left(n).trimmed()});
            const auto druk = szablony.render(ognisko::PrzygotujDrukRaportuPLW(p.s.b(), g().BazaRobot, 1), g().BazaRobot);
            const QString przy = QStringLiteral("%1 characters, %2 pages: ").arg(n).arg(druk->pageCount());
            const QList<double> zapelnienie = test::ZapelnienieStron(*druk);
            for (int s = 0; s + 1 < zapelnienie.size(); ++s)
                if (zapelnienie[s] < 1.0 / 3)
                    wady << przy + QStringLiteral("page %1 filled to %2%").arg(s + 1).arg(qRound(100 * zapelnienie[s]));
            for (const QString& u : test::ZamknieciaIKrawedzie(*druk)) wady << przy + u;
            for (const QString& u : test::TabelePozaStrona(*druk)) wady << przy + u;
        }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(u'\n')));
    }

    // The open "Raport o" list shows its longest item whole; the closed one its chosen kind
    // whole, or as its tooltip where it is too narrow for it.
    void theReportKindListIsWideEnough() {
        Raporty p;
        p.otworz();
        auto* lista = p.c<QComboBox>("ComboNazwa");
        int najdluzsza = 0;
        for (int i = 0; i < lista->count(); ++i)
            najdluzsza = std::max(najdluzsza, lista->view()->fontMetrics().horizontalAdvance(lista->itemText(i)));
        QVERIFY(najdluzsza > 0);
        QVERIFY2(lista->view()->minimumWidth() > najdluzsza,
                 qPrintable(QStringLiteral("%1 <= %2").arg(lista->view()->minimumWidth()).arg(najdluzsza)));
        int uciete = 0;
        for (const int szerokosc : {1264, 1008}) {
            p.okno->resize(szerokosc, p.okno->height());
            QApplication::processEvents();
            QLineEdit* pole = lista->lineEdit();
            if (pole->width() >= SzerokoscTekstuPola(pole, lista->currentText())) continue;
            ++uciete;
            QCOMPARE(test::PodpowiedzNaLiscie(lista), lista->currentText());
        }
        QVERIFY(uciete > 0);
    }

    void anEmptyRegisterPrintsNothing() {
        Raporty p;
        p.otworz();
        p.klik("ComDrukuj");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{"Brak danych do wydruku!"});
        QVERIFY(p.s.wydruki.isEmpty());
    }

    // "Informacje dodatkowe" on the page "EDYCJA cd..": "a", Enter, "b" typed there hold two
    // lines, the focus staying in the box; saved and printed, the report shows both lines.
    void theAdditionalInformationKeepsItsLines() {
        Raporty p;
        p.raport(1, 4);
        p.otworz();
        p.klik("ComPopraw");
        QPointer<QPlainTextEdit> info;
        QPointer<QWidget> fokusPo;
        QTimer::singleShot(0, p.okno, [&] {
            QWidget* druga = p.okno->edycja2();
            info = Kontrolka<QPlainTextEdit>(druga, "TextInformacjeDodatkowe");
            druga->activateWindow();
            QApplication::setActiveWindow(druga);
            info->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(info, QStringLiteral("a"));
            QTest::keyClick(info, Qt::Key_Return);
            QTest::keyClicks(info, QStringLiteral("b"));
            fokusPo = QApplication::focusWidget();
            Kontrolka<QPushButton>(druga, "ComZwin")->click();
        });
        p.klik("ComRozwin");
        QVERIFY(info);
        QCOMPARE(info->toPlainText(), QStringLiteral("a\nb"));
        QCOMPARE(fokusPo.data(), static_cast<QWidget*>(info.data()));
        p.klik("ComZapiszFr");
        QCOMPARE(p.s.fx.messages.texts(), QStringList{});
        QCOMPARE(p.wiersz(4)->text("InformacjeDodatkowe"), QStringLiteral("a\nb"));
        const report::Report r = ognisko::PrzygotujDrukRaportuPLW(p.s.b(), g().BazaRobot, 1);
        const QStringList wiersze = test::WierszeWydruku(p.s.wydruk(r, QStringLiteral("raport_plw_informacje")));
        const qsizetype a = wiersze.indexOf(QStringLiteral("a"));
        QVERIFY2(a >= 0 && wiersze.value(a + 1) == QStringLiteral("b"), qPrintable(wiersze.join(QLatin1Char('|'))));
    }

    void theReportAsPdf() {
        Raporty p;
        p.raport(1, 5, {{"Nazwa", "WYZNACZENIU PIERWOTNEGO OGNISKA"}, {"NazwaChoroby", "afrykański pomór świń"},
                        {"Mc", "03"}, {"JednostkaChorobowa", "ASF"}, {"PLWw", "Łowiczu"}, {"Adres", "Bednary 5"},
                        {"SZ1Nr", "P1"}, {"SZ1Data", QDate(2024, 3, 1)}, {"SZ3Nr", "D3"}, {"SZ3Data", QDate(2024, 3, 4)},
                        {"SZ3Choroba", "afrykański pomór świń"}, {"SZ3Gospodarstwo", "Kowalski Jan"}, {"PodatneSwinie", 120},
                        {"KliniczneSwinie", 4}, {"PadleSwinie", 2}, {"DataPrzekazania", QDate(2024, 3, 4)},
                        {"GodzPrzekazania", "10:30"}});
        const report::Report r = ognisko::PrzygotujDrukRaportuPLW(p.s.b(), g().BazaRobot, 1);
        const QString strony = p.s.wydruk(r, QStringLiteral("raport_plw"));
        QVERIFY(!strony.isEmpty());
        QVERIFY2(strony.contains(QStringLiteral("5/03/ASF/2024")), qPrintable(strony));
        QVERIFY(strony.contains(QStringLiteral("o wyznaczeniu ogniska afrykański pomór świń w gospodarstwie Kowalski Jan")));
    }
};

TAVREL_TEST(RaportyPlwTest)

namespace {

// The second page opened from the report's frame, where the manager placed it: its centre
// more than a few pixels from the working area's, as a line.
QStringList drugaStronaNieNaSrodku(Raporty& p) {
    QStringList w;
    p.klik("ComDodajPr");
    QWidget* druga = p.okno->edycja2();
    QTimer::singleShot(0, druga, [&] {
        for (int i = 0; i < 100 && !druga->isVisible(); ++i) QTest::qWait(20);
        QRect r = RamkaNaEkranie(druga);
        if (r.isEmpty()) r = druga->frameGeometry();
        const QRect obszar = ObszarZMenedzera();
        const QPoint d = r.center() - obszar.center();
        if (std::abs(d.x()) > 8 || std::abs(d.y()) > 8)
            w << QStringLiteral("FormRaportPLWedycja2 at %1,%2 %3×%4, not centred in the working area %5,%6 %7×%8")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(obszar.x())
                     .arg(obszar.y())
                     .arg(obszar.width())
                     .arg(obszar.height());
        druga->hide();
    });
    p.klik("ComRozwin");
    p.klik("ComAnulujFr");
    return w;
}

int raportPlwPodMenedzerem(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    Raporty p;
    p.raport(1, 1, {{"Nazwa", "WYZNACZENIU PIERWOTNEGO OGNISKA"}, {"NazwaChoroby", "klasyczny pomór świń"}});
    p.otworz();
    p.okno->setWindowState(p.okno->windowState() | Qt::WindowMaximized);
    QStringList wady = drugaStronaNieNaSrodku(p), stany;
    ObejrzyjPodMenedzerem(p.okno, QStringLiteral("FormRaportPLW"), wady, stany);
    return ZglosPodMenedzerem(wady, 1, stany);
}

}  // namespace
TAVREL_CHILD(RaportPlwPodMenedzerem, raportPlwPodMenedzerem)

#include "test_ognisko_raport.moc"
