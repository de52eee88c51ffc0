// The fixture of the single-sample registers' and the outbreak reports' tests: a main
// window with its district and working date, the constants database (the district office,
// the list of notifiable diseases) and the working database, the year's register or report
// file made the programme database, and the windows' controls found by objectName.
#pragma once
#include "support/strona.h"
#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/wydruk.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/okno_glowne.h"
#include "support/swieze_stale.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>

namespace tavrel::test {

// The fixture's working date, which the checks of a register's dates count from.
inline const QDate DZIS(2024, 5, 14);

class Ognisko {
public:
    explicit Ognisko(const QString& kodPiw = QStringLiteral("1426"), const QDate& data = DZIS) {
        kod = UstawOknoGlowne(glowne, kodPiw, data).kod;
        g().DataRobocza = data;
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        if (!g().BazaStale.column(QStringLiteral("PIW"), QStringLiteral("W")))
            g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        db::UtworzWykazChorob(g().BazaStale);
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Robot.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"Miasto", "Łowicz"}, {"W", "Łowiczu"}});
        UstawWyjscieWydrukow([this](const report::Report& r) { wydruki << r; });
        fx.messages.clear();
    }
    ~Ognisko() {
        UstawWyjscieWydrukow({});
        g().OknoGlowne = nullptr;
    }
    db::Okres okres() const { return {g().DataRobocza, kod->text(), db::MiesiacWielkimi(g().DataRobocza.month())}; }
    // The year's file of a single-sample register ("CSF", "CSF-D", "SVD", "FMD") or of the
    // outbreak reports ("Raport") made the programme database.
    void plik(const QString& prefiks) {
        const QString rok = QString::number(g().DataRobocza.year());
        const QString sciezka = QStringLiteral("R:\\Dane\\") + rok + u'\\' + prefiks + kod->text() + QStringLiteral("PIW") +
                                rok + QStringLiteral(".mdb");
        const bool ok = prefiks == QLatin1String("Raport") ? db::programy::TworzBazyRaportPLW(sciezka, okres())
                                                           : db::programy::TworzBazyCSF14(sciezka, okres());
        if (!ok) qFatal("Brak pliku roku");
        fx.messages.clear();
    }
    // The year's Salmonella register of a category ("KB", "KH", …) made the programme database.
    void plikSalmonelli(const QString& kategoria) {
        const QString rok = QString::number(g().DataRobocza.year());
        const QString sciezka = QStringLiteral("R:\\Dane\\") + rok + QStringLiteral("\\RaportSalmonella") + kategoria +
                                kod->text() + QStringLiteral("PIW") + rok + QStringLiteral(".mdb");
        if (!db::programy::TworzBazyRaportSalmonella(sciezka, okres())) qFatal("Brak pliku roku");
        fx.messages.clear();
    }
    const sql::Database& b() const { return g().BazaProgramu; }
    int ile(const QString& tabela) const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt(); }

    // The printout as a PDF (in TAVREL_PDF_DIR, else the program folder; "" when it is not
    // one) and, with TAVREL_DOCS set, its first page as a picture there; its pages' text.
    QString wydruk(const report::Report& r, const QString& plik) const {
        const report::Reports szablony(tavrel::test::RaportyZrodla());
        const QString pdf = qEnvironmentVariable("TAVREL_PDF_DIR", fx.program()) + u'/' + plik + QStringLiteral(".pdf");
        QDir().mkpath(QFileInfo(pdf).path());
        szablony.toPdf(r, g().BazaRobot, pdf);
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly) || !f.read(4).startsWith("%PDF")) return {};
        const auto druk = szablony.render(r, g().BazaRobot);
        if (const QString docs = qEnvironmentVariable("TAVREL_DOCS"); !docs.isEmpty())
            test::ObrazStrony(*druk).save(docs + u'/' + plik + QStringLiteral(".png"));
        return druk->pagesText().join(u'\n');
    }

    test::Fixture fx;
    QWidget glowne;
    QLabel* kod;
    QList<report::Report> wydruki;
};

// The calendar answered as the operator would: the date chosen once it is up.
inline void WybierzDate(const QDate& d) {
    QTimer::singleShot(0, [d] {
        FormKalendarz1* k = FormKalendarz1::instancja();
        k->kalendarz()->setSelectedDate(d);
        k->accept();
    });
}

// The window under test (deleted with the fixture) and its controls by objectName.
template <class Okno>
class OknoPodTestem {
public:
    OknoPodTestem() = default;
    OknoPodTestem(const OknoPodTestem&) = delete;
    OknoPodTestem& operator=(const OknoPodTestem&) = delete;
    ~OknoPodTestem() { delete okno; }
    template <typename T>
    T* c(const char* nazwa) const {
        return Kontrolka<T>(okno, nazwa);
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    QStringList lista(const char* n) const {
        QStringList l;
        for (int i = 0; i < combo(n)->count(); ++i) l << combo(n)->itemText(i);
        return l;
    }
    QPointer<Okno> okno;  // made over the fixture's main window, which may delete it first
};

}  // namespace tavrel::test
