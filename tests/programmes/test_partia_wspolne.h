// What the tests of the serology batch window share: an installation with the constants,
// working and month databases, a main window with its two labels, rows put straight into
// the databases, and the window's controls found by their names.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/fixture.h"
#include "support/okno_glowne.h"
#include "support/swieze_stale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace tavrel::test {

// The default for both the working date and a batch's DataPobr, so rows made by partia() fall in
// the month whose database the constructor opens.
inline const QDate Marzec = QDate(2024, 3, 15);

// The constructor fills the globals behind g(), which the code under test reads, so only one
// instance may be alive at a time. The row helpers are static and take a connection, so they can
// also fill another month's database.
class Srodowisko {
public:
    explicit Srodowisko(const QString& kodPiw = QStringLiteral("1401"), const QDate& data = Marzec) {
        const auto etykiety = UstawOknoGlowne(glowne, kodPiw, data);
        kod = etykiety.kod;
        dataLabel = etykiety.data;
        g().DataRobocza = data;

        // The folders have to exist before a database file can be created in them.
        QDir().mkpath(fx.local(R"(R:\Dane)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        // W holds the place name as it stands after "w" ("Łodzi"), apart from Miasto ("Łódź"). The
        // column must be added before the PIW row below is inserted.
        g().BazaStale.addColumn(QStringLiteral("PIW"), {QStringLiteral("W"), sql::Typ::Text, 50, true});
        g().BazaStale.createTable({QStringLiteral("Gospodarstwo"), db::KolumnyGospodarstwo()});
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
        g().BazaStale.insert(QStringLiteral("PIW"), {{"IDPIW", kodPiw}, {"NAZWA", "Powiatowy Inspektorat Weterynarii"},
                                                    {"Miasto", "Łódź"}, {"W", "Łodzi"}});
        // Comes after the date and both other databases are set in g().
        otworzMiesiac(kodPiw, data);
        // Tests compare the whole message list, so anything reported during the set-up is dropped.
        fx.messages.clear();
    }
    // The window goes first, while its parent and the databases still exist. The hooks are then
    // emptied because they may hold lambdas that refer to locals of the test, which are already
    // gone when this runs.
    ~Srodowisko() {
        delete okno;
        wspolne::UstawPokazOknaProbek({});
        wspolne::UstawPlanBadan({});
        wspolne::UstawWyjscieRaportow({});
        g().OknoGlowne = nullptr;
    }

    // Makes (when missing) and opens the month's serology database as BazaProgramu.
    void otworzMiesiac(const QString& kodPiw, const QDate& data) {
        db::ComTworzBazy({data, kodPiw, db::MiesiacWielkimi(data.month())});
    }
    // Another month's file of the same district, opened on its own connection.
    sql::Database miesiac(int m, int rok = 2024) {
        // The district comes from the main window's label, so the file belongs to the same
        // district as the open month.
        const db::Okres o{QDate(rok, m, 1), kod->text(), db::MiesiacWielkimi(m)};
        const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("Ser"), o.kodPiw, o.data);
        if (!db::PlikIstnieje(sciezka)) {
            // The current connection is put back after the creation, so BazaProgramu still means
            // the month the window works on.
            const sql::Database biezaca = g().BazaProgramu;
            db::TworzBaze(sciezka, o);
            g().BazaProgramu = biezaca;
        }
        // This also drops messages collected before the call, so a test should check those first.
        fx.messages.clear();
        return db::OtworzBaze(sciezka);
    }

    // Rows.
    static qint64 partia(const sql::Database& b, int nr, const QVariantMap& inne = {}) {
        QVariantMap w{{"Partia", nr},       {"POWIAT", 1401},   {"IlProbek", "3"},        {"Oznaczenie", ""},
                      {"LECZNICA", ""},     {"LEKARZ", ""},      {"KODKRAJ", "PL"},        {"NazTkanka", "surowica"},
                      {"DataPobr", Marzec}, {"NaUzdrowieniu", "N"}, {"Uwagi", ""}};
        // insert() replaces the value of an existing key, so inne can both override a default and
        // add a column.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b.insert(QStringLiteral("Partia"), w);
    }
    static qint64 siedziba(const sql::Database& b, int partiaG, int partia, const QString& nr,
                           const QString& wlasciciel = QStringLiteral("Kowalski Jan"),
                           const QString& miejscowosc = QStringLiteral("Zgierz")) {
        // partiaG is the number that samples and results refer to; partia links the seat to its
        // batch.
        return b.insert(QStringLiteral("PartiaG"), {{"PartiaG", partiaG},      {"Partia", partia},
                                                     {"NrGospod", nr},          {"Wlasciciel", wlasciciel},
                                                     {"MiejscowoscPobr", miejscowosc}, {"NrPosesja", "Polna 1"},
                                                     {"MiejscowoscPobr1", ""},  {"NrPosesja1", ""},
                                                     {"Uwagi", ""},             {"Status", ""}});
    }
    static void probka(const sql::Database& b, int partiaG, int nrProbki, const QString& kolczyk,
                       const QVariantMap& inne = {}) {
        // NrStado starts equal to NrProbki, which lets a test see that staging renumbers it within
        // the seat.
        QVariantMap w{{"PartiaG", partiaG}, {"NrStado", nrProbki}, {"NrProbki", nrProbki}, {"NrKolczyka", kolczyk},
                      {"Gatunek", "bydło"},  {"Plec", "krowa"},     {"Wiek", 36},            {"WiekTyp", "m-c"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(QStringLiteral("Badanie"), w);
    }
    static void wynik(const sql::Database& b, const QString& tabela, int partiaG, int nrProbki, const QVariantMap& inne = {}) {
        // The result tables call the column Partia, but it holds the herd seat's number (partiaG),
        // not the batch's.
        QVariantMap w{{"Partia", partiaG}, {"NrProbki", nrProbki}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b.insert(tabela, w);
    }
    // warunek goes into the SQL as it stands, with p as the values of its placeholders; an empty
    // one counts the whole table.
    static int ile(const sql::Database& b, const QString& tabela, const QString& warunek = {}, const QVariantList& p = {}) {
        return b.scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                            .arg(tabela, warunek.isEmpty() ? QString() : QStringLiteral(" WHERE ") + warunek),
                        p)
            .toInt();
    }

    // The window, prepared as the main window's "&Serologia" prepares it, and shown.
    serologia::FormPartia* otworz() {
        // okno must be null or still valid here. A test whose window has deleted itself has to set
        // it to null first.
        delete okno;
        okno = new serologia::FormPartia(&glowne);
        okno->przygotuj();
        okno->show();
        return okno;
    }
    // Matches both name and type, and needs otworz() to have been called. A control that is not
    // found ends the whole test run through qFatal.
    template <typename T>
    T* c(const char* nazwa) const {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QPushButton* b(const char* n) const { return c<QPushButton>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    QCheckBox* check(const char* n) const { return c<QCheckBox>(n); }
    QLabel* l(const char* n) const { return c<QLabel>(n); }
    QWidget* w(const char* n) const { return c<QWidget>(n); }
    wspolne::ZrodloDanych* zrodlo(const char* n) const { return c<wspolne::ZrodloDanych>(n); }
    // click() does nothing on a disabled button, so a test has to check the effect.
    void klik(const char* n) const { b(n)->click(); }
    QString podpisSiedzib() const { return l("DBGridPartiaGCaption")->text(); }
    // A column of the grid's rows, as shown.
    QStringList kolumna(const char* siatka, int k) const {
        QStringList s;
        auto* t = c<QTableView>(siatka);
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    // The box leaves the focus, as when the operator moves on.
    static void opusc(QWidget* pole) {
        // The event is sent straight to the box; the focus itself does not move.
        QFocusEvent fe(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(pole, &fe);
    }
    // focusWidget() of the window is the child that last took its focus, so this also works when
    // the window is not the active one.
    bool maFokus(const char* n) const { return okno->focusWidget() == w(n); }

    // Declared first, so it is built before the other members and destroyed after them.
    Fixture fx;
    QWidget glowne;
    QLabel* kod;
    QLabel* dataLabel;
    serologia::FormPartia* okno = nullptr;
};

}  // namespace tavrel::test
