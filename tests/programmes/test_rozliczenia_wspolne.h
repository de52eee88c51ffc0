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
#include "programmes/serology/okna_serologii.h"
#include "support/fixture.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavrel::test {

inline const QDate Maj = QDate(2024, 5, 15);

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
        g().BazaStale = sql::Database::create(fx.local(R"(R:\Dane\Stale.mdb)"));
        db::utworzBrakujaceTabele(g().BazaStale, db::tabeleStale());
        QList<sql::Column> rachunek = db::KolumnyRachunekStale();
        for (int i = 1; i <= 7; ++i) rachunek.append({QStringLiteral("W%1").arg(i), sql::Typ::Text, 50, true});
        g().BazaStale.createTable({QStringLiteral("Rachunek"), rachunek});
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        rozliczenia::UstawPokazModalny([](QDialog* d) { d->show(); });
        serologia::UstawWyjscieRaportow([this](const report::Report& r) { raporty.append(r); });
    }
    ~Rozliczenia() {
        rozliczenia::UstawPokazModalny({});
        rozliczenia::UstawOtwieranieOkien({});
        serologia::UstawWyjscieRaportow({});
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

// The billing of a pig programme (ASF farms, bluetongue) in the working month: its month
// file with the batches and herd seats each test puts in, the windows asked for by name
// recorded, and its rates window shown with the period (its rate boxes end in `przyrostek`).
template <class OknoStawek>
struct ModulSwin : Rozliczenia {
    ModulSwin(const QString& kod, sql::Database (Rozliczenia::*plik)(), QString przyrostek, QVariantMap partiaDomyslna)
        : Rozliczenia(kod), plik(plik), przyrostek(std::move(przyrostek)), partiaDomyslna(std::move(partiaDomyslna)) {
        miesiac = (this->*plik)();
        rozliczenia::UstawOtwieranieOkien([this](const rozliczenia::OknoZNazwy& o) {
            otwarte << o.nazwa;
            inicjujPrzyOtwarciu = g().InicjujOkno;
        });
        fx.messages.clear();
    }
    QVariant powiat() const { return kodPiw.startsWith('0') ? QVariant(kodPiw) : QVariant(kodPiw.toInt()); }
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
        g().InicjujOkno = true;
        auto* w = OknoStawek::instancja();
        w->show();
        e(w, "MebOd")->setText(od);
        e(w, "MebDo")->setText(do_);
        return w;
    }
    // The four rate boxes.
    QStringList pola(QWidget* w) const {
        QStringList r;
        for (const char* n : {"Text1szt", "Text2szt", "Text6szt", "TextNizszeNiz"}) r << t(w, (QString::fromLatin1(n) + przyrostek).toLatin1());
        return r;
    }
    QLineEdit* pole(QWidget* w, const char* n) const { return e(w, (QString::fromLatin1(n) + przyrostek).toLatin1()); }
    sql::Database miesiac;
    QStringList otwarte;
    bool inicjujPrzyOtwarciu = false;

private:
    sql::Database (Rozliczenia::*plik)();
    QString przyrostek;
    QVariantMap partiaDomyslna;
};

}  // namespace tavrel::test
