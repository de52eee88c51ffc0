// Month files of serology and tuberculosis written by the tests of the summaries, over a
// constants and a working database as a new installation has them, with the main window's
// district and working date; the summary windows over them; a programme's summary window
// driven over its programme's files.
#pragma once
#include "db/gruzlica.h"
#include "db/serologia.h"
#include "dictionaries/dict_fixture.h"
#include "platform/report/report.h"
#include "programmes/summaries/OknoZestawienia.h"
#include "programmes/summaries/dyspozytor.h"
#include "programmes/summaries/warunki.h"
#include "support/strona.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace tavrel::test {

// The year the summaries are asked for, and the ear tags of two animals sampled in it.
inline const QDate Sty(2024, 1, 1), Gru(2024, 12, 31);
inline const QString Tag1 = QStringLiteral("PL005000000001");
inline const QString Tag2 = QStringLiteral("PL005000000002");

struct GlowneEtykiety : QWidget {
    QLabel* kod;
    QLabel* data;
    explicit GlowneEtykiety(const QString& k = "1401", const QString& d = "15.03.2024") {
        kod = new QLabel(k, this);
        kod->setObjectName("LabelKodPiw");
        data = new QLabel(d, this);
        data->setObjectName("LabelData");
        g().OknoGlowne = this;
    }
    ~GlowneEtykiety() override { g().OknoGlowne = nullptr; }
};

struct Zestawienia : Slowniki {
    GlowneEtykiety glowne;
    QString kodPiw = "1401";

    Zestawienia() {
        dodaj("PIW", {{"IDPIW", "1401"}, {"Miasto", "Ciechanów"}});
        dodaj("PIW", {{"IDPIW", "1402"}, {"Miasto", "Gostynin"}});
        for (const char* gat : {"Bydło", "Owce", "Kozy"}) dodaj("GATUNEK", {{"NazGatunek", QString::fromUtf8(gat)}});
        fx.messages.clear();
    }

    sql::Database plik(const QString& prefiks, int rok, int miesiac) {
        const db::Okres o{QDate(rok, miesiac, 1), kodPiw, QString()};
        const QString win = db::SciezkaMiesiaca(prefiks, kodPiw, o.data);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (!db::PlikIstnieje(win)) {
            if (prefiks == "G") db::TworzBazeGr(win, o);
            else db::TworzBaze(win, o);
            fx.messages.clear();
        }
        return db::OtworzBaze(win);
    }
    sql::Database ser(int rok, int miesiac) { return plik("Ser", rok, miesiac); }
    sql::Database gr(int rok, int miesiac) { return plik("G", rok, miesiac); }

    // The month file of a programme (`prefiks`), made by its creator `tworz` when missing.
    sql::Database plikProgramu(const QString& prefiks, int rok, int miesiac, bool (*tworz)(const QString&, const db::Okres&)) {
        const db::Okres o{QDate(rok, miesiac, 1), kodPiw, QString()};
        const QString win = db::SciezkaMiesiaca(prefiks, kodPiw, o.data);
        QDir().mkpath(QFileInfo(fx.local(win)).absolutePath());
        if (!db::PlikIstnieje(win)) {
            tworz(win, o);
            fx.messages.clear();
        }
        return db::OtworzBaze(win);
    }
    // A batch of a pig or ruminant programme sampled on `d`, its field `pole` (the round, the
    // zone) `wartosc`.
    static void partiaZPolem(const sql::Database& b, int nr, const QDate& d, const char* pole, const QString& wartosc,
                             QVariantMap m = {}) {
        m.insert("Partia", nr);
        if (!m.contains("Powiat")) m.insert("Powiat", 1401);
        m.insert("DataPobr", d);
        m.insert(pole, wartosc);
        b.insert("PARTIA", m);
    }
    // A sample of a herd seat with its result and species (`gatunek` unless `m` names one).
    static void probkaWyniku(const sql::Database& b, int siedziba, int nr, const QString& wynik, const QString& gatunek,
                             QVariantMap m = {}) {
        m.insert("PartiaG", siedziba);
        m.insert("NrProbki", nr);
        m.insert("Wynik", wynik);
        if (!m.contains("Gatunek")) m.insert("Gatunek", gatunek);
        b.insert("BADANIE", m);
    }
    // The task of a pig or ruminant programme's summary: the district's and every locality's
    // captions, the species caption `gatunek`.
    zestawienia::Zadanie zadanieProgramu(const QDate& od, const QDate& do_, const QString& gatunek) const {
        zestawienia::Zadanie z = zadanie(od, do_);
        z.tekstPowiatu = QString::fromUtf8("Ciechanów");
        z.tekstMiejscowosci = "wszystkie";
        z.tekstGatunku = gatunek;
        return z;
    }
    static qint64 liczba(const QString& tabela, const QString& pole) {
        return g().BazaRobot.scalar(QString("SELECT %1 FROM %2").arg(pole, tabela)).toLongLong();
    }
    static QString naglowek(int i) { return g().BazaRobot.scalar(QString("SELECT Naglowek%1 FROM OGOLNE").arg(i)).toString(); }

    // A batch with its date (sampling or test) and further fields.
    static void partia(const sql::Database& b, int nr, const QDate& d, QVariantMap m = {}) {
        m.insert("Partia", nr);
        if (!m.contains("Powiat")) m.insert("Powiat", 1401);
        m.insert(b.hasTable("Klucz1") ? "DataBadania" : "DataPobr", d);
        b.insert("PARTIA", m);
    }
    static void siedziba(const sql::Database& b, int id, int partia, const QString& nr, QVariantMap m = {}) {
        m.insert("PartiaG", id);
        m.insert("Partia", partia);
        m.insert("NrGospod", nr);
        if (!m.contains("MiejscowoscPobr")) m.insert("MiejscowoscPobr", "Wola");
        if (!m.contains("Wlasciciel")) m.insert("Wlasciciel", "Nowak");
        b.insert("PARTIAG", m);
    }
    // A sample (serology: of herd seat `siedziba` in PartiaG; tuberculosis: in Partia).
    static void probka(const sql::Database& b, int siedziba, int nr, const QVariant& kolczyk, QVariantMap m = {}) {
        m.insert(b.hasTable("Klucz1") ? "Partia" : "PartiaG", siedziba);
        m.insert("NrProbki", nr);
        m.insert("NrKolczyka", kolczyk);
        if (!m.contains("Gatunek")) m.insert("Gatunek", "Bydło");
        b.insert("BADANIE", m);
    }

    zestawienia::Zadanie zadanie(const QDate& od, const QDate& do_) const {
        zestawienia::Zadanie z;
        z.kodPiw = kodPiw;
        z.od = od;
        z.do_ = do_;
        z.odTekst = od.toString("dd.MM.yyyy");
        z.doTekst = do_.toString("dd.MM.yyyy");
        z.dataRobocza = QDate(2024, 3, 15);
        return z;
    }
    static QList<sql::Row> wiersze(const QString& tabela) {
        return g().BazaRobot.select(QString("SELECT * FROM %1 ORDER BY rowid").arg(tabela));
    }
    static QStringList kolumna(const QString& tabela, const QString& pole) {
        QStringList r;
        for (const sql::Row& w : wiersze(tabela)) r << w.text(pole);
        return r;
    }
    static int ile(const QString& tabela) { return g().BazaRobot.scalar("SELECT count(*) FROM " + tabela).toInt(); }
};

// The summary windows over these files: the diseases of the test list, and the printouts
// they hand over kept instead of printed.
struct Okna : Zestawienia {
    QList<report::Report> wydruki;
    Okna() {
        g().KatalogRaporty = RaportyZrodla();
        dodaj("CHOROBA", {{"KodChoroba", "EBB"}, {"Wynik", "WynikOgolny"}});
        dodaj("CHOROBA", {{"KodChoroba", "Br"}, {"Wynik", "WynikOgolny"}});
        dodaj("CHOROBA", {{"KodChoroba", "Q"}, {"Wynik", "OWDmiano"}});
        zestawienia::OknoZestawienia::UstawDrukarke([this](const report::Report& r) { wydruki << r; });
    }
    ~Okna() { zestawienia::OknoZestawienia::UstawDrukarke({}); }
};

// The columns of a table of option sequences: the options chosen in turn, whether the
// species filter and the locality filters are shown after them; with the sequences every
// summary window shares.
inline void KolumnyFiltrow() {
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<bool>("gatunek");
    QTest::addColumn<bool>("miejsce");
    QTest::newRow("counts") << QStringList{"OptIloscStad"} << true << true;
    QTest::newRow("missing then history") << QStringList{"OptWynikBrak", "OptHistoriaSiedziba"} << false << false;
}

// The two periods a summary window refuses, in their words: the end before the start
// (`od1`, `do1`) and a period across the turn of the year (`od2`, `do2`).
inline void OkresyOdmowione(const QString& od1, const QString& do1, const QString& od2, const QString& do2) {
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("do_");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("order") << od1 << do1 << "Nieprawidłowy zakres dat! Popraw!";
    QTest::newRow("year") << od2 << do2
                          << "Nieprawidłowy zakres dat!\rZestawienia należy wykonywać w zakresie aktualnie ustawionego "
                             "roku!\rPopraw!";
}

// The columns of a table of printouts: district, option, template, title, header lines.
inline void KolumnyWydrukow() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("opcja");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QStringList>("naglowki");
}

// The entries of a list, in their order.
inline QStringList PozycjeListy(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// A programme's summary window `Formularz` over the programme's fixture `Baza`, its
// printouts kept instead of printed. `otworzOkno` makes it for a district and working date.
template <class Baza, class Formularz>
struct OknoZestawien : Baza {
    QList<report::Report> wydruki;
    std::unique_ptr<Formularz> w;

    ~OknoZestawien() { zestawienia::OknoZestawienia::UstawDrukarke({}); }
    // The window made for district `kod` on working date `data`, then opened.
    void otworzOkno(const QString& kod, const QString& data) {
        this->glowne.kod->setText(kod);
        this->glowne.data->setText(data);
        g().DataRobocza = QDate::fromString(data, "dd.MM.yyyy");
        g().KatalogRaporty = RaportyZrodla();
        zestawienia::OknoZestawienia::UstawDrukarke([this](const report::Report& r) { wydruki << r; });
        w = std::make_unique<Formularz>();
        otworz();
    }
    // What the menu entry does at each opening: March 2024, the counts option.
    void otworz() {
        w->przygotujOtwarcie(true);
        k<QLineEdit>("MebOd")->setText("01.03.2024");
        k<QLineEdit>("MebDo")->setText("31.03.2024");
        k<QRadioButton>("OptIloscStad")->click();
        w->show();
        this->fx.messages.clear();
    }
    template <class T = QWidget>
    T* k(const char* n) { return kontrolka<T>(w.get(), n); }
    void wybierz(const QString& n) { k<QRadioButton>(n.toLatin1().constData())->click(); }
    bool widac(const char* n) { return !k(n)->isHidden(); }
    void drukuj() { k<QPushButton>("ComDrukuj")->click(); }

    // After the options `opcje` chosen in turn, the species filter is shown as `gatunek` says,
    // the locality and herd number filters as `miejsce` says.
    void filtryPoOpcjach(const QStringList& opcje, bool gatunek, bool miejsce) {
        for (const QString& n : opcje) wybierz(n);
        QCOMPARE(widac("ComboGatunek"), gatunek);
        QCOMPARE(widac("LabGatunek"), gatunek);
        for (const char* n : {"ComboMiejscowosc", "ComUzMiejscowosc", "LabMiejscowosc", "TextNrGospod", "LabNrGospod"})
            QCOMPARE(widac(n), miejsce);
    }
    // The same for the row's columns of KolumnyFiltrow.
    void filtryWiersza() {
        QFETCH(QStringList, opcje);
        QFETCH(bool, gatunek);
        QFETCH(bool, miejsce);
        filtryPoOpcjach(opcje, gatunek, miejsce);
    }
    // Closed by "&Anuluj" with a herd status and number set and opened again from the menu:
    // the status is reset, the herd number kept.
    void otworzPonownie() {
        k<QComboBox>("ComboStatus")->setCurrentIndex(3);
        k<QLineEdit>("TextNrGospod")->setText("PL1");
        k<QPushButton>("ComAnuluj")->click();
        QVERIFY(w->isHidden());
        w->przygotujOtwarcie(true);
        w->show();
        QCOMPARE(k<QComboBox>("ComboStatus")->currentText(), "wszystkie");
        QCOMPARE(k<QLineEdit>("TextNrGospod")->text(), "PL1");
    }
    // The window's own size fits a 1024x740 screen.
    void miesciSie() {
        const QSize rozmiar = w->sizeHint();
        QVERIFY2(rozmiar.width() <= 1024 && rozmiar.height() <= 740, qPrintable(QString("%1x%2").arg(rozmiar.width()).arg(rozmiar.height())));
    }
    // The swine windows' filters set for a title: locality "O'Hara", herd seat "PL1", the
    // first herd type, the unpaid tests, the herds under recovery.
    void filtryTytulu() {
        k<QComboBox>("ComboMiejscowosc")->setEditText("O'Hara");
        k<QLineEdit>("TextNrGospod")->setText("PL1");
        k<QComboBox>("ComboRodzaj")->setCurrentIndex(1);
        k<QComboBox>("ComboPlatne")->setCurrentIndex(2);
        k<QCheckBox>("CheckNaUzdr")->setChecked(true);
    }
    // One printout of template `szablon` titled `tytul`, the header lines from 1 on as
    // `naglowki`; the waiting frame gone and "Drukuj" enabled again.
    void wydrukowano(const QString& szablon, const QString& tytul, const QStringList& naglowki) {
        QVERIFY2(wydruki.size() == 1, qPrintable(this->fx.messages.texts().join("|")));
        QCOMPARE(wydruki.first().templateName, szablon);
        QCOMPARE(wydruki.first().title, tytul);
        for (int i = 0; i < naglowki.size(); ++i) QCOMPARE(this->naglowek(i + 1), naglowki[i]);
        QVERIFY(!widac("FrameCzekaj"));
        QVERIFY(k<QPushButton>("ComDrukuj")->isEnabled());
    }
    // A period refused with `komunikat` (its box titled "Data"): nothing printed, no waiting frame.
    void okresOdmowiony(const QString& od, const QString& do_, const QString& komunikat) {
        k<QLineEdit>("MebOd")->setText(od);
        k<QLineEdit>("MebDo")->setText(do_);
        drukuj();
        QCOMPARE(this->fx.messages.texts(), QStringList{komunikat});
        QCOMPARE(this->fx.messages.titles(), QStringList{"Data"});
        QVERIFY(wydruki.isEmpty());
        QVERIFY(!widac("FrameCzekaj"));
    }
};


// Each option of a summary window that prints over the files the test wrote, run as the
// window's print runs it: its button's name, its preview's title and the lines its first
// page opens with (the heading the clerk reads first).
struct PodgladOpcji {
    QString opcja, tytul;
    QStringList poczatek;
};
inline QList<PodgladOpcji> PodgladyOpcji(const QList<zestawienia::Opcja>& opcje, const zestawienia::Zadanie& z) {
    g().KatalogRaporty = RaportyZrodla();
    QList<PodgladOpcji> podglady;
    for (const auto& o : opcje) {
        const auto w = zestawienia::Wykonaj(o, z);
        if (!w.raport) continue;
        const auto druk = report::Reports(g().KatalogRaporty).render(*w.raport, g().BazaRobot);
        QStringList linie;
        for (const QString& l : druk->pagesText().value(0).split('\n'))
            if (!l.trimmed().isEmpty() && linie.size() < 3) linie << l.simplified();
        podglady.push_back({o.nazwa, report::tytulWydruku(*w.raport, *druk), linie});
    }
    return podglady;
}

}  // namespace tavrel::test
