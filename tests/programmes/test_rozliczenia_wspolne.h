// What the tests of the serology and tuberculosis billing share: an installation with the
// constants and working databases, a main window with its district, date and month
// labels, the working month's serology and tuberculosis databases made on demand, rows
// put straight into them, and the windows shown without blocking.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/tabele.h"
#include "programmes/billing/dane_sgr.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/stawki.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/fixture.h"
#include "support/strona.h"
#include "support/swieze_stale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace tavrel::test {

inline const QDate Maj = QDate(2024, 5, 15);

// The folder of the program's report templates (the one the template `szablon` is in).
inline QString Szablony(const QString&) { return tavrel::test::RaportyZrodla(); }

class Rozliczenia {
public:
    explicit Rozliczenia(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Maj) : kodPiw(kodPiw), data(data) {
        glowne.setObjectName(QStringLiteral("aMain"));
        etykieta("LabelKodPiw", kodPiw);
        etykieta("LabelData", data.toString(QStringLiteral("dd.MM.yyyy")));
        etykieta("LabMonth", db::MiesiacWielkimi(data.month()));
        g().OknoGlowne = &glowne;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)") + QStringLiteral("/") + QString::number(data.year()));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        QList<sql::Column> rachunek = db::KolumnyRachunekStale();
        for (int i = 1; i <= 7; ++i) rachunek.append({QStringLiteral("W%1").arg(i), sql::Typ::Text, 50, true});
        g().BazaStale.createTable({QStringLiteral("Rachunek"), rachunek});
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        rozliczenia::UstawPokazModalny([](QDialog* d) { d->show(); });
        wspolne::UstawWyjscieRaportow([this](const report::Report& r) { raporty.append(r); });
    }
    ~Rozliczenia() {
        rozliczenia::UstawPokazModalny({});
        rozliczenia::UstawOtwieranieOkien({});
        wspolne::UstawWyjscieRaportow({});
        g().OknoGlowne = nullptr;
    }

    db::Okres okres() const { return {data, kodPiw, db::MiesiacWielkimi(data.month())}; }
    rozliczenia::OkresRozliczenia okresRozliczenia(int od = 1, int do_ = 31,
                                                   const QString& lekarz = rozliczenia::WszyscyLekarze) const {
        return {okres(), QDate(data.year(), data.month(), od), QDate(data.year(), data.month(), do_), lekarz};
    }

    // The working month's databases, made with their tables when missing.
    sql::Database ser() { return miesiac(QStringLiteral("Ser")); }
    sql::Database gr() { return miesiac(QStringLiteral("G")); }
    // The working month's Aujeszky and ASF farm files, made by their programme's creator
    // when missing.
    sql::Database auj() { return utworzona(QStringLiteral("Auj"), &db::programy::TworzBazyAuj); }
    sql::Database asf() { return utworzona(QStringLiteral("ASF"), &db::programy::TworzBazyASF14_2019); }
    sql::Database btv() { return utworzona(QStringLiteral("BTV"), &db::programy::TworzBazyBTV); }

    // The working month's vaccination file, made by its programme's creator when missing.
    sql::Database szczep() {
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("Szczep"), kodPiw, data);
        if (!db::PlikIstnieje(sciezka)) {
            const sql::Database biezaca = g().BazaProgramu;
            db::programy::TworzBazySzczep(sciezka, okres());
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }

    // Rows of a month database: a batch, a herd seat, animals or samples.
    static void partia(const sql::Database& b, int nr, const QDate& d, const QVariantMap& inne = {}) {
        const bool gruzlica = b.hasTable(QStringLiteral("Klucz1"));
        QVariantMap w{{"Partia", nr}, {gruzlica ? "DataBadania" : "DataPobr", d}, {"NaUzdrowieniu", "N"},
                      {"LEKARZ", "Kos Jan"}, {"POWIAT", 1401}};
        if (gruzlica) w.insert("DataOdczytu", d.addDays(3));
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(QStringLiteral("Partia"), w);
    }
    static void siedziba(const sql::Database& b, int partiaG, int partia, const QVariant& nr,
                         const QString& miejscowosc = QStringLiteral("Zgierz"), const QVariantMap& inne = {}) {
        QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia}, {"NrGospod", nr}, {"Wlasciciel", "Nowak Jan"},
                      {"MiejscowoscPobr", miejscowosc}, {"NrPosesja", "Polna 1"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(QStringLiteral("PartiaG"), w);
    }
    // `ile` tuberculin-tested animals of a herd seat, ear tags from `pierwszy` on.
    static void zwierzeta(const sql::Database& b, int partiaG, int ile, int pierwszy = 1) {
        b.transaction([&] {
            for (int i = 0; i < ile; ++i)
                b.insert(QStringLiteral("Badanie"), {{"Partia", partiaG}, {"NrProbki", i + 1}, {"NrKolczyka", kolczyk(pierwszy + i)}});
        });
    }
    // `ile` serology samples of a herd seat with the tests asked for ("EBB", "Br" ...).
    static void probki(const sql::Database& b, int partiaG, int ile, const QStringList& testy, int pierwszy = 1000,
                       const QVariant& ucho = {}) {
        b.transaction([&] {
            for (int i = 0; i < ile; ++i) {
                QVariantMap w{{"PartiaG", partiaG}, {"NrStado", i + 1}, {"NrProbki", i + 1},
                              {"NrKolczyka", ucho.isValid() ? ucho : QVariant(kolczyk(pierwszy + i))}};
                for (const QString& t : testy) w.insert(QStringLiteral("Badaj") + t, QStringLiteral("T"));
                b.insert(QStringLiteral("Badanie"), w);
            }
        });
    }
    static QString kolczyk(int n) { return QStringLiteral("PL%1").arg(n, 12, 10, QLatin1Char('0')); }

    // Rows of the settlement, in the table's order.
    QList<sql::Row> wiersze(const QString& kolumny = QStringLiteral("*")) const {
        return g().BazaRobot.select(QStringLiteral("SELECT ") + kolumny + QStringLiteral(" FROM WyliczeniowySGr ORDER BY ") +
                                    g().BazaRobot.id());
    }
    // The herd numbers of the settlement's lines, in their order.
    QStringList stada() const {
        QStringList s;
        for (const auto& w : wiersze(QStringLiteral("NRGOSPOD"))) s << w.text(QStringLiteral("NRGOSPOD"));
        return s;
    }
    // A window's control by objectName (the test stops when it is missing).
    template <typename T>
    static T* c(QWidget* okno, const char* nazwa) {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    static QLineEdit* e(QWidget* o, const char* n) { return c<QLineEdit>(o, n); }
    static QPushButton* b(QWidget* o, const char* n) { return c<QPushButton>(o, n); }
    static QString t(QWidget* o, const char* n) { return e(o, n)->text(); }
    static QCheckBox* k(QWidget* o, const char* n) { return c<QCheckBox>(o, n); }
    static QComboBox* combo(QWidget* o, const char* n) { return c<QComboBox>(o, n); }
    // A list's entry chosen as a user picks it.
    static void wybierz(QComboBox* c, const QString& tekst) {
        c->setCurrentText(tekst);
        Q_EMIT c->activated(c->currentIndex());
    }
    static QStringList pozycje(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // The headings of a window's grid "DBGridPlan": all, or only the columns shown.
    static QStringList naglowki(QWidget* okno, bool tylkoWidoczne = false) {
        auto* siatka = c<QTableView>(okno, "DBGridPlan");
        QStringList n;
        for (int i = 0; i < siatka->model()->columnCount(); ++i)
            if (!tylkoWidoczne || !siatka->isColumnHidden(i)) n << siatka->model()->headerData(i, Qt::Horizontal).toString();
        return n;
    }
    // Each window fits inside a 1024x768 screen.
    static void mieszczaSie(std::initializer_list<QWidget*> okna) {
        for (QWidget* o : okna) {
            const QSize z = o->minimumSizeHint();
            QVERIFY2(z.width() <= 1024 && z.height() <= 768, qPrintable(o->objectName() + QStringLiteral(" %1x%2").arg(z.width()).arg(z.height())));
        }
    }
    // A printout written as a PDF named `nazwa`: more than a header.
    void pdf(const report::Report& r, const QString& nazwa) {
        const QString plik = fx.local(R"(C:\Tavrel\)") + nazwa + QStringLiteral(".pdf");
        report::Reports(g().KatalogRaporty).toPdf(r, g().BazaRobot, plik);
        QVERIFY(QFileInfo(plik).size() > 1000);
    }
    // The district as the batches store it: a number, or the text where it starts with 0.
    QVariant powiat() const { return kodPiw.startsWith('0') ? QVariant(kodPiw) : QVariant(kodPiw.toInt()); }
    // The main window's working date moved to `d` (its date and month labels too).
    void ustawDate(const QDate& d) {
        g().DataRobocza = d;
        glowne.findChild<QLabel*>(QStringLiteral("LabelData"))->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
        glowne.findChild<QLabel*>(QStringLiteral("LabMonth"))->setText(db::MiesiacWielkimi(d.month()));
    }

    // A settlement row put straight into the work table.
    static void wizyta(const QVariantMap& w) { g().BazaRobot.insert(QStringLiteral("WyliczeniowySGr"), w); }

    QString kodPiw;
    QDate data;
    Fixture fx;
    QWidget glowne;
    QList<report::Report> raporty;

private:
    void etykieta(const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, &glowne);
        l->setObjectName(QString::fromLatin1(nazwa));
    }
    sql::Database utworzona(const QString& prefiks, bool (*tworz)(const QString&, const db::Okres&)) {
        const QString sciezka = db::SciezkaMiesiaca(prefiks, kodPiw, data);
        if (!db::PlikIstnieje(sciezka)) {
            const sql::Database biezaca = g().BazaProgramu;
            tworz(sciezka, okres());
            g().BazaProgramu = biezaca;
        }
        return db::OtworzBaze(sciezka);
    }
    sql::Database miesiac(const QString& prefiks) {
        const QString sciezka = db::SciezkaMiesiaca(prefiks, kodPiw, data);
        if (db::PlikIstnieje(sciezka)) return db::OtworzBaze(sciezka);
        sql::Database b = sql::Database::create(fx.local(sciezka));
        if (prefiks == QLatin1String("G")) {
            b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaGr(kodPiw)});
            b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGGr()});
            b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieGr()});
            b.createTable({QStringLiteral("Klucz1"), db::KolumnyBoviAvi(QStringLiteral("Klucz1"))});
        } else {
            b.createTable({QStringLiteral("Partia"), db::KolumnyPartiaSer(kodPiw)});
            b.createTable({QStringLiteral("PartiaG"), db::KolumnyPartiaGSer()});
            b.createTable({QStringLiteral("Badanie"), db::KolumnyBadanieSer()});
        }
        return b;
    }
};

// The year's bills database of 1401 with the programme's bills table `tabela`, and the bill
// defaults of the constants database (place, preposition, office, rate per km, engine, vet
// number and remarks) that the bill drafts read.
inline void BazyRachunkow(Fixture& fx, const QString& tabela, const QList<sql::Column>& kolumny) {
    g().BazaRachunek = sql::Database::create(fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
    g().BazaRachunek.createTable({tabela, kolumny});
    QList<sql::Column> stale = db::KolumnyRachunekStale();
    stale << sql::Column{"LekarzNr", sql::Typ::Text, 10} << sql::Column{"Uwagi", sql::Typ::Memo};
    g().BazaStale.exec(QStringLiteral("DROP TABLE Rachunek"));
    g().BazaStale.createTable({QStringLiteral("Rachunek"), stale});
    g().BazaStale.insert("Rachunek", {{"Miejscowosc", "Zgierz"}, {"Dla", "we"}, {"W", "Zgierzu"}, {"DojazdStawka", 0.8358},
                                      {"Silnik", "powyżej 900 cm3"}, {"LekarzNr", "77"}, {"Uwagi", "uwagi stałe"}});
}

// The districts and whether the settlement list offers the travel bill: only "0611" does.
inline void PowiatyDojazdu() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("dojazd");
    QTest::newRow("0611") << "0611" << true;
    QTest::newRow("0612") << "0612" << false;
    QTest::newRow("1401") << "1401" << false;
}

// The tiers of `probek` samples at the default rates.
inline rozliczenia::Progi ProgiDomyslne(int probek) {
    using rozliczenia::Stawka;
    using rozliczenia::StawkiDomyslne;
    return rozliczenia::LiczProgi(probek, *Stawka::z(StawkiDomyslne.za1), *Stawka::z(StawkiDomyslne.za2),
                                  *Stawka::z(StawkiDomyslne.za6));
}

// A saved bill prints through the work table "RachunekL1L2L3": it holds every column of the
// programme's bills (`kolumny`), whatever their case.
inline void DrukMaKolumny(const QList<sql::Column>& kolumny) {
    const sql::Table& druk = db::tabela(db::tabeleRobot(), QStringLiteral("RachunekL1L2L3"));
    for (const sql::Column& c : kolumny) {
        const bool jest = std::any_of(druk.columns.begin(), druk.columns.end(), [&](const sql::Column& k) {
            return k.name.compare(c.name, Qt::CaseInsensitive) == 0;
        });
        QVERIFY2(jest, qPrintable(c.name));
    }
}

// The tier rates of the price list in force from 11 August 2022, and those before it.
inline const QStringList ProgiNowe{"23,40", "7,02", "5,304"}, ProgiStare{"19,50", "5,85", "4,42"};

// The first columns of an "&OK" case of a rates window: the period, the three tier boxes
// and the answer to the question asked (1 Yes, 0 No, -1 none asked).
inline void KolumnyOk() {
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("do_");
    QTest::addColumn<QStringList>("stawki");
    QTest::addColumn<int>("odpowiedz");
}
// A case of those columns; the programme's own columns follow with <<.
inline QTestData& WierszOk(const char* nazwa, const QString& od, const QString& do_, const QStringList& stawki, int odpowiedz) {
    return QTest::newRow(nazwa) << od << do_ << stawki << odpowiedz;
}

// The billing of a pig programme (ASF farms, bluetongue) in the working month: its month
// file with the batches and herd seats each test puts in, the windows asked for by name
// recorded, and its rates window shown with the period (its rate boxes end in `przyrostek`).
template <class OknoStawek>
struct ModulSwin : Rozliczenia {
    ModulSwin(const QString& kod, sql::Database (Rozliczenia::*plik)(), QString przyrostek, QVariantMap partiaDomyslna)
        : Rozliczenia(kod), plik(plik), przyrostek(std::move(przyrostek)), partiaDomyslna(std::move(partiaDomyslna)) {
        miesiac = (this->*plik)();
        rozliczenia::UstawOtwieranieOkien([this](const rozliczenia::OknoZNazwy& o) { otwarte << o.nazwa; });
        fx.messages.clear();
    }
    void nowyMiesiac() { miesiac = (this->*plik)(); }
    void partia(int nr, int dzien, const QVariant& lekarz = QStringLiteral("Kos Jan"), const QVariantMap& inne = {}) {
        QVariantMap w = partiaDomyslna;
        w.insert({{"Partia", nr}, {"DataPobr", QDate(2024, 5, dzien)}, {"LEKARZ", lekarz}, {"POWIAT", powiat()}});
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        miesiac.insert(QStringLiteral("Partia"), w);
    }
    // A herd seat of a batch with `probek` samples.
    void siedziba(int partiaG, int partia, const QVariant& nr, int probek, const QVariantMap& inne = {}) {
        QVariantMap w{{"PartiaG", partiaG}, {"Partia", partia},       {"NrGospod", nr},     {"Wlasciciel", "Nowak Jan"},
                      {"MiejscowoscPobr", "Zgierz"}, {"NrPosesja", "Polna 1"}, {"Ogolem", 40}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        miesiac.insert(QStringLiteral("PartiaG"), w);
        miesiac.transaction([&] {
            for (int i = 0; i < probek; ++i)
                miesiac.insert(QStringLiteral("Badanie"), {{"PartiaG", partiaG}, {"NrStado", i + 1}, {"NrProbki", i + 1}});
        });
    }
    OknoStawek* stawki(const QString& od = "01.05.2024", const QString& do_ = "31.05.2024") {
        auto* w = OknoStawek::instancja();
        w->przygotujOtwarcie(true);
        w->show();
        e(w, "MebOd")->setText(od);
        e(w, "MebDo")->setText(do_);
        return w;
    }
    // "&OK" of the rates window clicked, the question it asks answered by `odpowiedz`
    // (1 Yes, 0 No, -1 none).
    void ok(QWidget* w, int odpowiedz) {
        if (odpowiedz >= 0) fx.messages.answer(odpowiedz ? msg::Answer::Yes : msg::Answer::No);
        b(w, "ComDrukuj")->click();
    }
    // The four rate boxes.
    QStringList pola(QWidget* w) const {
        QStringList r;
        for (const char* n : {"Text1szt", "Text2szt", "Text6szt", "TextNizszeNiz"}) r << t(w, (QString::fromLatin1(n) + przyrostek).toLatin1());
        return r;
    }
    QLineEdit* pole(QWidget* w, const char* n) const { return e(w, (QString::fromLatin1(n) + przyrostek).toLatin1()); }
    // Rates typed into their boxes (named without the programme's ending) and saved.
    void zapiszStawki(QWidget* w, std::initializer_list<std::pair<const char*, QString>> wpisy) const {
        for (const auto& [n, v] : wpisy) pole(w, n)->setText(v);
        b(w, "ComZapiszStawki")->click();
    }
    // Stored tier rates `progi` with an empty lowest fee under `klucz`: the rates window shows
    // the default fee, the row keeps it empty.
    void najnizszaPusta(const QString& klucz, const QStringList& progi) {
        rozliczenia::ZapiszStawki(g().BazaStale, klucz, {progi[0], progi[1], progi[2], QString()});
        QCOMPARE(pola(stawki()), progi + QStringList{"34,00"});
        QCOMPARE(g().BazaStale.scalar("SELECT PARAM5 FROM PARAMETRY WHERE KLUCZ = '" + klucz + "'").toString(), QString());
    }
    // The three tier boxes typed.
    void wpiszProgi(QWidget* w, const QStringList& progi) const {
        pole(w, "Text1szt")->setText(progi[0]);
        pole(w, "Text2szt")->setText(progi[1]);
        pole(w, "Text6szt")->setText(progi[2]);
    }
    // The working date moved to 15 August 2022, the month of the price change, with its file.
    void sierpien2022() {
        ustawDate(QDate(2022, 8, 15));
        data = QDate(2022, 8, 15);
        nowyMiesiac();
        fx.messages.clear();
    }
    // Herd seats of two days for the merging: on the 6th "PL0001" of batch 10 (of no vet,
    // `partia10` its further fields) met first with 3 samples, "PL0002" of none, "pl0001" of
    // batch 11 (its vet's long name) with 2; on the 7th "PL0001" of batch 12 with 1.
    void stadaDwochDni(const QVariantMap& partia10 = {}) {
        partia(10, 6, QVariant(), partia10);
        partia(11, 6, "  Kowalczyk-Wiśniewska Małgorzata Anna  ");
        partia(12, 7);
        siedziba(101, 10, "PL0001", 3, {{"Wlasciciel", "Pierwszy"}, {"Ogolem", 12}});
        siedziba(100, 10, "PL0002", 0);
        siedziba(110, 11, "pl0001", 2, {{"Wlasciciel", "Drugi"}, {"MiejscowoscPobr", "Łódź"}});
        siedziba(120, 12, "PL0001", 1);
    }
    // Herd seats A to D of four batches for the filters: B of vet "Bąk O'Neil" on the 7th, C
    // of another district, D of no vet on day `dzienBezLekarza`, A and C of "Kos Jan".
    void stadaFiltrow(int dzienBezLekarza) {
        partia(1, 6, "Kos Jan");
        partia(2, 7, "Bąk O'Neil");
        partia(3, 7, "Kos Jan", {{"POWIAT", kodPiw.startsWith('0') ? QVariant("0612") : QVariant(1402)}});
        partia(4, dzienBezLekarza, QVariant());
        siedziba(1, 1, "A", 1);
        siedziba(2, 2, "B", 1);
        siedziba(3, 3, "C", 1);
        siedziba(4, 4, "D", 2);
    }
    // The year's bills database of 1401 made afresh with the programme's bills table.
    sql::Database bazaRachunkow(const QString& tabela, const QList<sql::Column>& kolumny) {
        sql::Database rachunki = sql::Database::create(fx.local(R"(R:\Dane\2024\Rachunek1401PIW2024.mdb)"));
        rachunki.createTable({tabela, kolumny});
        return rachunki;
    }
    sql::Database miesiac;
    QStringList otwarte;

private:
    sql::Database (Rozliczenia::*plik)();
    QString przyrostek;
    QVariantMap partiaDomyslna;
};

}  // namespace tavrel::test
