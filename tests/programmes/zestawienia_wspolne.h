// Month files of serology and tuberculosis written by the tests of the summaries, over a
// constants and a working database as a new installation has them, with the main window's
// district and working date; and the summary windows over them.
#pragma once
#include "db/gruzlica.h"
#include "db/serologia.h"
#include "dictionaries/dict_fixture.h"
#include "platform/report.h"
#include "programmes/summaries/OknoZestawienia.h"
#include "programmes/summaries/warunki.h"

#include <QLabel>

namespace tavrel::test {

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

// The program's report templates in the source tree, above this folder.
inline QString raporty() {
    QDir d(QFileInfo(QStringLiteral(__FILE__)).absolutePath());
    for (int up = 0; up < 6; ++up) {
        if (QFileInfo::exists(d.filePath("reports/SerZbiorczy.rpt"))) return d.filePath("reports");
        if (!d.cdUp()) break;
    }
    return {};
}

// The summary windows over these files: the diseases of the test list, and the printouts
// they hand over kept instead of printed.
struct Okna : Zestawienia {
    QList<report::Report> wydruki;
    Okna() {
        g().KatalogRaporty = raporty();
        dodaj("CHOROBA", {{"KodChoroba", "EBB"}, {"Wynik", "WynikOgolny"}});
        dodaj("CHOROBA", {{"KodChoroba", "Br"}, {"Wynik", "WynikOgolny"}});
        dodaj("CHOROBA", {{"KodChoroba", "Q"}, {"Wynik", "OWDmiano"}});
        zestawienia::OknoZestawienia::UstawDrukarke([this](const report::Report& r) { wydruki << r; });
    }
    ~Okna() { zestawienia::OknoZestawienia::UstawDrukarke({}); }
    static QString naglowek(int i) { return g().BazaRobot.scalar(QString("SELECT Naglowek%1 FROM OGOLNE").arg(i)).toString(); }
};

}  // namespace tavrel::test
