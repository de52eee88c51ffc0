// What the sample window's tests share: an installation with the dictionaries, the working
// database, the month's serology database with a batch and two herd seats, the main
// window's labels, and the sample window opened for a herd seat and driven through its
// controls' names.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/gruzlica.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/common/probki_testy.h"
#include "support/fixture.h"
#include "support/swieze_stale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace tavrel::test {

// The working date of the tests: March 2024.
inline QDate DataRobocza() { return QDate(2024, 3, 15); }

// The object fills the shared globals of g() (main window, working date, three databases), so a
// test keeps one alive at a time. Rows added with dodajProbke go straight to the database; otworz,
// klik and ustaw then work on the window itself.
struct Probki {
    Fixture fx;
    QWidget glowne;
    QLabel* kod;
    std::unique_ptr<FormBadanie> okno;
    // Bound to *okno, so it must stay declared after okno, and it dangles once the destructor has
    // reset okno.
    FormBadanie& w;
    qint64 partia = 7;                   // the batch of the window
    qint64 siedziba1 = 101, siedziba2 = 102;

    // FormBadanie is constructed in the initialiser list, before the body sets the globals; it
    // gets its herd seat only later, in otworz.
    explicit Probki(const QString& kodPiw = QStringLiteral("0805"), bool naUzdrowieniu = false)
        : okno(std::make_unique<FormBadanie>()), w(*okno) {
        kod = new QLabel(kodPiw, &glowne);
        kod->setObjectName("LabelKodPiw");
        auto* data = new QLabel(DataRobocza().toString("dd.MM.yyyy"), &glowne);
        data->setObjectName("LabelData");
        g().OknoGlowne = &glowne;
        g().DataRobocza = DataRobocza();

        // mkpath also makes the parent folders, so R:\Dane is there for Stale.mdb although only
        // its subfolder is named.
        QDir().mkpath(fx.local(R"(R:\Dane\2024)"));
        QDir().mkpath(fx.local(R"(C:\Tavrel\Dane)"));
        g().BazaStale = SwiezeStale(fx.local(R"(R:\Dane\Stale.mdb)"));
        const QList<std::pair<int, QString>> gatunki{{1, "Bydło"}, {2, "Owce"}, {3, "Kozy"}, {4, "Koniowate"}};
        // IDGatunek ties the dictionaries together: "Krowa" and "HO" carry 1 and so belong to
        // "Bydło". Breeds and coats are given for 1 and 2 only.
        for (auto [id, nazwa] : gatunki) g().BazaStale.insert("GATUNEK", {{"IDGatunek", id}, {"NazGatunek", nazwa}});
        const QList<std::pair<int, QString>> plcie{{1, "Buhaj"}, {1, "Jałówka"}, {1, "Krowa"}, {2, "Owca"},
                                                   {2, "Baran"}, {3, "Koza"},    {3, "Kozioł"}, {4, "Ogier"},
                                                   {4, "Klacz"}};
        for (auto [id, nazwa] : plcie) g().BazaStale.insert("PLEC", {{"IDGatunek", id}, {"NazPlec", nazwa}});
        for (auto [id, nazwa] : QList<std::pair<int, QString>>{{1, "HO"}, {1, "PI"}, {1, "RW"}, {2, "MER"}})
            g().BazaStale.insert("RASA", {{"IDGatunek", id}, {"KodRasa", nazwa}});
        for (auto [id, nazwa] : QList<std::pair<int, QString>>{
                 {1, "czarno-biała"}, {1, "siwo-biała"}, {1, "czerwono-biała"}, {2, "biała"}, {2, "czarna"}})
            g().BazaStale.insert("MASC", {{"IDGatunek", id}, {"NazMasc", nazwa}});
        for (const char* p : {"Sztuka chora", "Zwierzę agresywne"})
            g().BazaStale.insert("UwagiProbka", {{"PODPOWIEDZ", QString::fromUtf8(p)}});

        // Created with just the one table. The 14 characters of NrKolczyka fit an ear tag exactly:
        // "PL" and twelve digits.
        g().BazaRobot = sql::Database::create(fx.local(R"(C:\Tavrel\Dane\Robot.mdb)"));
        g().BazaRobot.createTable({"BadanieGr", {{"NrProbki", sql::Typ::Integer}, {"NrKolczyka", sql::Typ::Text, 14}}});

        // The month's name is written out by hand, so it has to change together with DataRobocza.
        // The path is built twice from the same arguments, so that the file created is the file
        // opened.
        const db::Okres okres{DataRobocza(), kodPiw, "MARZEC"};
        db::TworzBaze(fx.local(db::SciezkaMiesiaca("Ser", kodPiw, DataRobocza())), okres);
        g().BazaProgramu = sql::Database::open(fx.local(db::SciezkaMiesiaca("Ser", kodPiw, DataRobocza())));
        baza().insert("Partia", {{"Partia", partia},
                                 {"POWIAT", kodPiw},
                                 {"DataPobr", QDate(2024, 3, 10)},
                                 {"NaUzdrowieniu", naUzdrowieniu ? "T" : "N"}});
        // Both seats lie in one batch, which lets a test set a sample number used in one seat
        // against a new sample in the other.
        dodajSiedzibe(siedziba1, partia, "123456789-001", "Kowalski Jan");
        dodajSiedzibe(siedziba2, partia, "987654321-001", "Nowak Ewa");
        // Whatever was recorded during the set-up is dropped, so tests count messages from zero.
        fx.messages.clear();
    }
    ~Probki() {
        // The window goes first, while the main window and its labels still exist; the global
        // pointer is cleared next because glowne dies with this object.
        okno.reset();
        g().OknoGlowne = nullptr;
    }

    const sql::Database& baza() const { return g().BazaProgramu; }
    void dodajSiedzibe(qint64 id, qint64 nrPartii, const QString& nrGospod, const QString& wlasciciel) {
        baza().insert("PartiaG", {{"PartiaG", id},
                                  {"Partia", nrPartii},
                                  {"NrGospod", nrGospod},
                                  {"MiejscowoscPobr", "Lipno"},
                                  {"Wlasciciel", wlasciciel}});
    }
    // A stored sample (the tests asked for as a string of test names).
    qint64 dodajProbke(qint64 siedziba, int nrStado, int nrProbki, const QString& kolczyk,
                       const QStringList& testy = {"EBB"}, const QString& gatunek = "Bydło",
                       const QString& kodKreskowy = QString()) {
        // Written past the window and its checks, and without a result row: a test that needs one
        // in EBB or Br inserts it itself. A null bar code is stored as an empty string.
        QVariantMap v{{"PartiaG", siedziba},  {"NrStado", nrStado}, {"NrProbki", nrProbki},
                      {"NrKolczyka", kolczyk}, {"Gatunek", gatunek}, {"Plec", "Krowa"},
                      {"Wiek", 3},             {"WiekTyp", "lat"},   {"Ciaza", "0"},
                      {"KodKreskowy", kodKreskowy.isNull() ? QString("") : kodKreskowy}};
        // Every test's flag gets "T" or "N". With {"EBB", "Br"} those two get "T" and the rest
        // "N"; a misspelt name raises no error and simply ticks nothing.
        for (const auto& t : wspolne::TestyProbek()) v[t.flaga] = testy.contains(t.nazwa) ? "T" : "N";
        return baza().insert("Badanie", v);
    }
    void otworz(qint64 siedziba = -1, bool inicjuj = true) {
        // A default argument cannot name a member, so any negative number stands for siedziba1.
        serologia::OtwarcieProbek o = serologia::OtwarcieDlaSiedziby(siedziba < 0 ? siedziba1 : siedziba);
        o.ustawienie = inicjuj;
        w.przygotuj(o);
        w.show();
    }

    // Searches by type and object name through all nested children. qFatal ends the whole test
    // program, so callers may use the pointer unchecked.
    template <class T> T* c(const QString& n) const {
        T* x = w.findChild<T*>(n);
        if (!x) qFatal("no control %s", qPrintable(n));
        return x;
    }
    QLineEdit* pole(const QString& n) const { return c<QLineEdit>(n); }
    QComboBox* lista(const QString& n) const { return c<QComboBox>(n); }
    QCheckBox* check(const QString& n) const { return c<QCheckBox>(n); }
    // click() does nothing on a disabled button, so a test that expects an effect must check for
    // it.
    void klik(const QString& n) const { c<QPushButton>(n)->click(); }
    QString tekst(const QString& n) const {
        // The types are tried in turn and the first control with the name wins; qFatal does not
        // return, so no value is needed after it.
        if (auto* e = w.findChild<QLineEdit*>(n)) return e->text();
        if (auto* l = w.findChild<QLabel*>(n)) return l->text();
        if (auto* k = w.findChild<QComboBox*>(n)) return k->currentText();
        if (auto* t = w.findChild<QPlainTextEdit*>(n)) return t->toPlainText();
        qFatal("no control %s", qPrintable(n));
    }
    // Sets a field as the operator would leave it: text boxes, combo texts, check boxes
    // ("1" ticked, "0" not).
    void ustaw(const QString& n, const QString& v) const {
        if (auto* k = w.findChild<QCheckBox*>(n)) {
            // Only "1" ticks; any other text, "T" included, unticks. setChecked emits toggled but
            // not clicked.
            k->setChecked(v == "1");
        } else if (auto* e = w.findChild<QLineEdit*>(n)) {
            // Emits textChanged but not textEdited, unlike real typing.
            e->setText(v);
        } else if (auto* l = w.findChild<QComboBox*>(n)) {
            // Takes effect only on an editable combo box.
            l->setEditText(v);
        } else if (auto* t = w.findChild<QPlainTextEdit*>(n)) {
            t->setPlainText(v);
        } else {
            qFatal("no control %s", qPrintable(n));
        }
    }
    // isVisible is true only when all the parents are shown too, so this is false until otworz has
    // shown the window.
    bool ramkaOtwarta() const { return c<QGroupBox>("FrameProbka")->isVisible(); }
    bool ramkaWynikuOtwarta() const { return c<QGroupBox>("FrameProbkaW")->isVisible(); }
    // One button, ComDodajPr, stands for the window's commands.
    bool komendyWlaczone() const { return c<QPushButton>("ComDodajPr")->isEnabled(); }
    QTableView* siatka() const { return c<QTableView>("DBGridBad"); }
    int wierszeSiatki() const { return siatka()->model()->rowCount(); }
    QString komorka(int wiersz, int kolumna) const {
        // Row and column count from 0 in the model's order, whatever order the view shows.
        return siatka()->model()->index(wiersz, kolumna).data().toString();
    }
    // Gives -1 when no cell is current.
    int biezacyWiersz() const { return siatka()->currentIndex().row(); }
    // Asks the window, not the application, so it works even when the window is not the active
    // one.
    QString fokus() const { return w.focusWidget() ? w.focusWidget()->objectName() : QString(); }

    // "&Dodaj", then a sample that passes every check: a cow of three years with a valid
    // ear tag, for EBB.
    void dobraProbka(const QString& kolczyk = "PL123456789012") {
        // The frame is opened before the fields are filled. The default ear tag equals Kolczyk(0),
        // so a stored sample meant to differ needs another index.
        klik("ComDodajPr");
        ustaw("TextNrKolczyka", kolczyk);
        ustaw("TextWiek", "3");
        ustaw("CheckBadEBB", "1");
        fx.messages.clear();
    }
    // A NULL or non-numeric result also reads as 0.
    int ile(const QString& sql, const QVariantList& p = {}) const { return baza().scalar(sql, p).toInt(); }
};

// Valid Polish ear tags (check digit right).
inline QString Kolczyk(int i) {
    // The index i must be from 0 to 5; Kolczyk(1) gives "PL000000000017".
    static const char* const k[] = {"PL123456789012", "PL000000000017", "PL000000000024", "PL000000000031",
                                    "PL000000000048", "PL000000000055"};
    return QString::fromLatin1(k[i]);
}

}  // namespace tavrel::test
