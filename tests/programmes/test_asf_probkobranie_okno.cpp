// The sample lists of a farm inspection and of a pig movement driven through their controls
// (also on the server): opening them from the record window with its refusals, the header
// and list of the record, the species' sexes, the header sort kept between openings, the
// limit and the proposed numbers of a new sample, the save's refusals and failure, the
// series of new samples, the bar-code reader's walk down the list, the two builders, the
// remark hints, the delete; and both windows laid out on a 1024×768 screen.
#include "db/programy/bazy_programow.h"
#include "platform/desktop/geometria/ekran.h"
#include "programmes/asf/inspection_samples/FormASF14PerlustracjaProbkobranie.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "support/serwer.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

using namespace tavrel;
using namespace tavrel::test;

namespace {

using asf::FormASF14PerlustracjaProbkobranie;

// Fixture for one test database and the two windows over it. A test inserts rows with rekord() and
// probka(), then opens either the record window alone with otworzRekordy() or its sample list too
// with otworz(). The accessors c, e, k, ch, klik, ramka, lista and fokus look into okno, so they
// need a sample window first. The flag wywoz switches the tables and window texts from inspections
// to movements, which lets one test body serve both.
class Lista {
public:
    // wywoz picks the descriptor that r refers to, and through it the tables and columns used by
    // every helper. The second argument is the unit code, which some tests vary because the sample
    // frame is set up differently by it.
    explicit Lista(bool wywoz = false, const QString& kod = QStringLiteral("1415"))
        : s(kod, QDate(2015, 6, 10)), r(wywoz ? asf::RodzajWywozu() : asf::RodzajPerlustracji()) {
        // The period uses the same date and code as s, and its month is June 2015, in which the
        // default record date of 1 June also falls.
        const db::Okres o{QDate(2015, 6, 10), kod, db::MiesiacWielkimi(6)};
        // qFatal ends the whole run. A QVERIFY here would merely leave the constructor, and the
        // test would go on with rekordy still null.
        if (!db::programy::OtworzBazeASF14_New(QString(), o)) qFatal("Brak pliku roku ASF");
        // Created after the database is opened and given s.glowne, so it must not outlive s.
        rekordy = new asf::FormASF14Perlustracja(r, &s.glowne);
        // Messages raised while setting up are dropped, so that a test counts its own from zero.
        s.fx.messages.clear();
    }
    // The body of a destructor runs before the members are destroyed, so the window is gone before
    // s and the s.glowne it was given. okno comes from instancja() and is not deleted here.
    ~Lista() { delete rekordy; }
    const sql::Database& b() const { return g().BazaProgramu; }
    // The sample table and its parent column follow from the record descriptor, so no helper names
    // either of them itself.
    const asf::RodzajProbkobrania& rp() const { return asf::ProbkobranieRekordu(r); }
    // Inserts a record that is complete enough for its sample list to open. It sets no DoPobrania,
    // so the record has no sample limit unless inne gives one.
    void rekord(int nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{r.kolumnaNr, nr},
                      {r.kolumnaData, QDate(2015, 6, 1)},
                      {"NRGOSPOD", "123456789-001"},
                      {"WlascicielImie", "Jan"},
                      {"WlascicielNazwisko", "Kowalski"},
                      {"SiedzibaMiejscowosc", "Zielona"},
                      {"SiedzibaUlica", "Polna"},
                      {"SiedzibaNrPosesji", "7"},
                      {"Probkobranie", "Normalne"}};
        // QVariantMap::insert replaces the value under an existing key, so inne wins over the
        // defaults: {"SiedzibaUlica", QVariant()} takes the street away, while {"DoPobrania", 4}
        // adds a column.
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b().insert(r.tabela, w);
    }
    // Inserts a sample straight into the table, past the window's checks. The parent record need
    // not exist: several tests add samples of a record 6 that was never inserted. Without inne the
    // sample has no bar code, and the tests read that back as empty text.
    qint64 probka(int rodzic, int nrStado, int nrProbki, const QVariantMap& inne = {}) const {
        QVariantMap w{{rp().kolumnaNr, rodzic}, {"NrStado", nrStado}, {"NrProbki", nrProbki}, {"Gatunek", "Świnia"},
                      {"Plec", "Locha"},        {"Wiek", 6},          {"WiekTyp", "m-c"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        return b().insert(rp().tabela, w);
    }
    // Shows the record window without opening a sample list. Records are inserted before this
    // call, and the messages of the opening are dropped, so a later check sees just what the test
    // itself provokes.
    void otworzRekordy() {
        rekordy->przygotuj(QStringLiteral("ASF"));
        rekordy->show();
        s.fx.messages.clear();
    }
    // The list of the record window's current record, shown without its modal wait.
    void otworz() {
        otworzRekordy();
        okno = FormASF14PerlustracjaProbkobranie::instancja(*rekordy);
        // A failing QVERIFY returns from this helper alone, not from the calling test; the failure
        // is recorded, and the window is left unshown.
        QVERIFY(okno->przygotuj(*rekordy));
        okno->show();
        // Lets the pending show and layout events run before a test looks at focus, visibility or
        // geometry.
        QApplication::processEvents();
        s.fx.messages.clear();
    }
    template <typename T>
    T* c(const char* n) const {
        return Kontrolka<T>(okno, n);
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* k(const char* n) const { return c<QComboBox>(n); }
    QCheckBox* ch(const char* n) const { return c<QCheckBox>(n); }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    // isHidden() reads the group box's own flag, so the answer does not depend on whether the
    // window around it is on the screen.
    bool ramka() const { return !c<QGroupBox>("FrameProbka")->isHidden(); }
    // The values of one column in the order of the data source, so the result shows both which
    // samples are listed and how they are sorted.
    QStringList lista(const char* pole = "NrProbki") const {
        QStringList l;
        for (int i = 0; i < okno->zrodlo()->ile(); ++i) l << okno->zrodlo()->wiersz(i).text(QString::fromLatin1(pole));
        return l;
    }
    // Counts the whole sample table, samples of other records included, while
    // okno->zrodlo()->ile() counts the listed ones. Tests that add a foreign sample therefore
    // expect one more here.
    qint64 ile() const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + sql::Database::q(rp().tabela)).toLongLong(); }
    // Searches by sample number alone, without the parent record, so a test using it keeps that
    // number unique in the table. The optional is empty when no such row was written.
    std::optional<sql::Row> zapisana(int nrProbki) const {
        return b().first(QStringLiteral("SELECT * FROM ") + sql::Database::q(rp().tabela) + QStringLiteral(" WHERE NrProbki = ?"),
                         {nrProbki});
    }
    // A new sample typed in full after "&Dodaj".
    void wpisz(const QString& kod = QStringLiteral("PL12340000009")) const {
        e("TextKodKreskowy")->setText(kod);
        // The species goes before the sex, because a changed species rebuilds the list of sexes
        // and empties the sex already typed. The herd and sample numbers are left as the window
        // proposed them.
        k("ComboGatunek")->setEditText(QStringLiteral("Świnia"));
        k("ComboPlec")->setEditText(QStringLiteral("Locha"));
        e("TextWiek")->setText(QStringLiteral("6"));
        k("ComboWiek")->setEditText(QStringLiteral("m-c"));
    }
    // QWidget::focusWidget() gives the child that last received the focus within this window, even
    // when the window is not the active one. With no such child the name is empty.
    QString fokus() const { return okno->focusWidget() ? okno->focusWidget()->objectName() : QString(); }

    // Declared first, hence built first and destroyed last: the other members rely on it.
    Asf s;
    const asf::RodzajRekordu& r;
    asf::FormASF14Perlustracja* rekordy = nullptr;
    // Null until otworz() or the test itself fetches the window from instancja().
    FormASF14PerlustracjaProbkobranie* okno = nullptr;
};

// What the opened list showed, read while it was up, then closed by "&Zamknij".
struct OtwarteProbkobranie {
    // Stays false when no sample window came up, and then the texts and numbers below stay empty
    // too. The fields are filled by position in KliknijProbkobranie, so their order here must
    // match the list there; two swapped texts would still compile.
    bool otwarte = false;
    QString nazwa, tytul, partia, gosp, wlasciciel, data, maxIlPr, partiaOp, dataOp;
    QStringList numery;
};
// The click on the button does not return while the modal list is up, so nothing after it could
// read the window. A timer that fires inside the modal event loop reads the labels and rows and
// closes the window, after which the click returns.
OtwarteProbkobranie KliknijProbkobranie(Lista& t) {
    OtwarteProbkobranie o;
    QTimer czujka;
    // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so the
    // window is read as soon as its modal loop runs.
    czujka.setInterval(0);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        // The cast gives null both when nothing is modal and when the modal window is of another
        // class; in either case the timer simply tries again at its next tick.
        auto* m = qobject_cast<FormASF14PerlustracjaProbkobranie*>(QApplication::activeModalWidget());
        if (!m) return;
        // Stopped before the window is read and closed, so that no further tick reads it a second
        // time.
        czujka.stop();
        auto lab = [m](const char* n) { return Kontrolka<QLabel>(m, n)->text(); };
        o = {true,          m->objectName(), m->windowTitle(),   lab("LabPartia"), lab("LabGosp"),
             lab("LabWlasciciel"), lab("LabData"), lab("LabMaxIlPr"), lab("LabPartiaOp"), lab("LabDataOp"), {}};
        // The numbers are copied as text while the window is still open, in the order in which the
        // list shows them.
        for (int i = 0; i < m->zrodlo()->ile(); ++i) o.numery << m->zrodlo()->wiersz(i).text(QStringLiteral("NrProbki"));
        // Closing ends the modal wait and hands control back to the click that opened the window.
        Kontrolka<QPushButton>(m, "ComZamk")->click();
    });
    czujka.start();
    Kontrolka<QPushButton>(t.rekordy, "ComProbkobranie")->click();
    // Needed for a refused opening, where the lambda never got as far as its own stop.
    czujka.stop();
    return o;
}

// Whether the rectangle of `w` in `okno` lies wholly inside the window.
bool wOknie(const QWidget* okno, const QWidget* w) {
    // mapTo() turns the corner of w into window coordinates through however many parents lie
    // between, so w must be a descendant of okno. Touching the window's edge still counts as
    // inside.
    return okno->rect().contains(QRect(w->mapTo(okno, QPoint(0, 0)), w->size()));
}

}  // namespace

// Every test builds its own Lista, and those that loop over wywoz build a new one at each turn, so
// no rows, messages or windows are carried from one case to the next. Expected texts are compared
// whole, including the carriage return inside some messages.
class AsfProbkobranieOknoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ================================================================ opening

    void theRecordWindowOpensTheListOfItsRecord_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("dataOp");
        QTest::newRow("inspection") << false << "FormASF14PerlustracjaProbkobranie" << "ASF - PERLUSTRACJA - PRÓBKOBRANIE"
                                    << "Data perlustracji:";
        QTest::newRow("movement") << true << "FormASF14WywozProbkobranie" << "ASF - WYWÓZ - PRÓBKOBRANIE" << "Data:";
    }
    void theRecordWindowOpensTheListOfItsRecord() {
        QFETCH(bool, wywoz);
        QFETCH(QString, nazwa);
        QFETCH(QString, tytul);
        QFETCH(QString, dataOp);
        Lista t(wywoz);
        t.rekord(4);
        // Added after record 4 and expected to be the current one on opening. It carries a limit
        // of 4 samples, and its missing street shows how the address line is put together.
        t.rekord(5, {{"DoPobrania", 4}, {"SiedzibaUlica", QVariant()}});
        // Inserted as 7 and then 3, yet expected as "3", "7": the list opens sorted by sample
        // number. The sample of record 4 must not appear in it.
        t.probka(5, 1, 7);
        t.probka(5, 2, 3);
        t.probka(4, 1, 1);
        t.otworzRekordy();
        const auto przycisk = Kontrolka<QPushButton>(t.rekordy, "ComProbkobranie");
        // isVisibleTo() tells whether the button would show once the record window is shown,
        // whatever the state of the window itself.
        QVERIFY(przycisk->isVisibleTo(t.rekordy));
        QCOMPARE(przycisk->text(), wywoz ? QStringLiteral("Próbki") : QStringLiteral("Próbkobranie"));
        const OtwarteProbkobranie o = KliknijProbkobranie(t);
        QVERIFY(o.otwarte);
        QCOMPARE(o.nazwa, nazwa);
        QCOMPARE(o.tytul, tytul);
        QCOMPARE(o.partiaOp, wywoz ? QStringLiteral("Wywóz Nr:") : QStringLiteral("Nr Perlustracji:"));
        QCOMPARE(o.dataOp, dataOp);
        QCOMPARE(o.partia, QStringLiteral("5"));
        QCOMPARE(o.gosp, QStringLiteral("123456789-001"));
        // No street: two blanks between the locality and the house number.
        QCOMPARE(o.wlasciciel, QStringLiteral("Jan Kowalski, Zielona  7"));
        QCOMPARE(o.data, QStringLiteral("01.06.2015"));
        QCOMPARE(o.maxIlPr, QStringLiteral("4"));
        QCOMPARE(o.numery, QStringList({"3", "7"}));
        QVERIFY(t.s.fx.messages.entries.isEmpty());
        // The record window goes on where it was.
        QCOMPARE(t.rekordy->zrodlo()->tekst(t.r.kolumnaNr), QStringLiteral("5"));
        // While the record frame is open the list cannot be opened.
        Kontrolka<QPushButton>(t.rekordy, "ComDodajPr")->click();
        QVERIFY(!przycisk->isEnabled());
        Kontrolka<QPushButton>(t.rekordy, "ComAnulujFr")->click();
        QVERIFY(przycisk->isEnabled());
    }

    void theOpeningRefuses_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::addColumn<bool>("rekord");
        QTest::addColumn<QString>("probkobranie");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("otwarte");
        const QString brak = "Brak zadeklarowanej formy próbkobrania!\rKliknij przycisk Popraw i wybierz rodzaj próbkobrania!";
        // An inspection list without a record refuses silently, whereas the movement list explains
        // that a movement has to be added first.
        QTest::newRow("inspection, no record") << false << false << "" << "" << false;
        QTest::newRow("movement, no record")
            << true << false << "" << "Aby zdefiniować próbki do wywozu musisz wcześniej dodać wywóz!" << false;
        // The choice Brak is stored as empty text, so these two rows set Probkobranie to "" and
        // expect the hint to choose a kind of sampling.
        QTest::newRow("inspection, Brak") << false << true << "" << brak << false;
        QTest::newRow("movement, Brak") << true << true << "" << brak << false;
        QTest::newRow("Normalne") << false << true << "Normalne" << "" << true;
        QTest::newRow("Intensywne") << true << true << "Intensywne" << "" << true;
        // The third kind that opens the list; together with the two rows above it shows that each
        // of the three declared kinds is accepted.
        QTest::newRow("Ubój gospodarczy") << true << true << "Ubój gospodarczy" << "" << true;
    }
    void theOpeningRefuses() {
        QFETCH(bool, wywoz);
        QFETCH(bool, rekord);
        QFETCH(QString, probkobranie);
        QFETCH(QString, tekst);
        QFETCH(bool, otwarte);
        Lista t(wywoz);
        if (rekord) t.rekord(1, {{"Probkobranie", probkobranie}});
        t.otworzRekordy();
        const OtwarteProbkobranie o = KliknijProbkobranie(t);
        QCOMPARE(o.otwarte, otwarte);
        // The whole list of texts is compared, so an extra message fails the test as well as a
        // missing one. On a mismatch the test returns here, which is why the next line may read
        // the first entry.
        QCOMPARE(t.s.fx.messages.texts(), tekst.isEmpty() ? QStringList() : QStringList{tekst});
        if (!tekst.isEmpty()) QCOMPARE(t.s.fx.messages.entries[0].title(), QStringLiteral("INFORMACJA"));
        // The record sets no DoPobrania, and the limit label is then empty rather than "0".
        if (otwarte) QCOMPARE(o.maxIlPr, QString());
    }

    // ================================================================ set-up and lists

    void theOpeningSetsUpTheFrame_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("utworzKod");
        QTest::addColumn<int>("dlugosc");
        // The rows are named by the first two digits of the code. Of these three units, only 1201
        // shows the button that builds bar codes, and only 1601 allows 17 characters instead of
        // 14.
        QTest::newRow("14") << "1415" << false << 14;
        QTest::newRow("12") << "1201" << true << 14;
        QTest::newRow("16") << "1601" << false << 17;
    }
    void theOpeningSetsUpTheFrame() {
        QFETCH(QString, kod);
        QFETCH(bool, utworzKod);
        QFETCH(int, dlugosc);
        Lista t(false, kod);
        // The tissues go in before the opening, which fills the box, and in reverse alphabetical
        // order: "krew" as item 0 can only come from sorting.
        g().BazaStale.insert("TKANKA", {{"NazTkanka", "węzeł chłonny"}});
        g().BazaStale.insert("TKANKA", {{"NazTkanka", "krew"}});
        t.rekord(1);
        t.otworz();
        QCOMPARE(t.k("ComboTkanka")->count(), 2);
        QCOMPARE(t.k("ComboTkanka")->itemText(0), QStringLiteral("krew"));
        // The species is already set on opening and has brought its four sexes with it, without a
        // sample having been read.
        QCOMPARE(t.k("ComboGatunek")->currentText(), QStringLiteral("Świnia"));
        QStringList plci;
        for (int i = 0; i < t.k("ComboPlec")->count(); ++i) plci << t.k("ComboPlec")->itemText(i);
        QCOMPARE(plci, QStringList({"Locha", "Knur", "Warchlak", "Prosię"}));
        // The button's own flag is asked, as the sample frame is still closed at this point.
        QCOMPARE(!t.c<QWidget>("ComUtworzKodKr")->isHidden(), utworzKod);
        QCOMPARE(t.e("TextNrKolczyka")->maxLength(), dlugosc);
        // The individual number takes the same length limit as the ear tag.
        QCOMPARE(t.e("TextNrInd")->maxLength(), dlugosc);
        QCOMPARE(t.okno->zrodlo()->kolumny().size(), 15);
        QVERIFY(!t.ramka());
        for (const char* n : {"TextDataUr", "TextNrOgolny", "LabNrOgolny", "CheckGatunek", "LabMaxIlPr"})
            QVERIFY2(!t.c<QWidget>(n)->isVisibleTo(t.okno), n);
        // These three options say what is copied to the next sample, so they stay disabled until
        // CheckNast, the series itself, is ticked.
        for (const char* n : {"CheckWiek", "CheckNrKolczyka", "CheckKodKresk"}) QVERIFY2(!t.ch(n)->isEnabled(), n);
    }

    void theSpeciesListsItsSexes_data() {
        QTest::addColumn<QString>("gatunek");
        QTest::addColumn<QStringList>("plci");
        QTest::newRow("Świnia") << "Świnia" << QStringList{"Locha", "Knur", "Warchlak", "Prosię"};
        QTest::newRow("Dzik") << "Dzik" << QStringList{"Locha", "Odyniec", "Knur", "Warchlak", "Prosię"};
        // The comparison minds the case: the species in small letters gets no sexes, just like one
        // that is not known at all.
        QTest::newRow("świnia") << "świnia" << QStringList{};
        QTest::newRow("Koza") << "Koza" << QStringList{};
    }
    void theSpeciesListsItsSexes() {
        QFETCH(QString, gatunek);
        QFETCH(QStringList, plci);
        Lista t;
        t.rekord(1);
        t.otworz();
        // The opening has already put "Świnia" there, and setting the same text again signals no
        // change. Emptying the box first makes the row for "Świnia" a real change too.
        t.k("ComboGatunek")->setEditText(QString());
        t.k("ComboPlec")->setEditText("Knur");
        t.k("ComboGatunek")->setEditText(gatunek);
        QStringList l;
        for (int i = 0; i < t.k("ComboPlec")->count(); ++i) l << t.k("ComboPlec")->itemText(i);
        QCOMPARE(l, plci);
        // "Knur" is gone even for the species whose new list contains it, so a change of species
        // clears the sex without looking whether it would still fit.
        QCOMPARE(t.k("ComboPlec")->currentText(), QString());
    }

    void aHeaderClickSorts_data() {
        QTest::addColumn<QStringList>("klikniete");
        QTest::addColumn<QString>("porzadek");
        QTest::addColumn<QStringList>("numery");
        // Columns: 0 NrStado, 8 Wiek, 9 WiekTyp.
        QTest::newRow("once") << QStringList{"0"} << "NrStado ASC" << QStringList{"1", "2", "3"};
        // The direction turns with each click, whichever column is clicked: the first gives ASC,
        // the second DESC, the third ASC again.
        QTest::newRow("twice") << QStringList{"0", "0"} << "NrStado DESC" << QStringList{"3", "2", "1"};
        QTest::newRow("three times") << QStringList{"0", "0", "0"} << "NrStado ASC" << QStringList{"1", "2", "3"};
        // The third click overall, so ascending although the column is new: the ages 2, 6, 9
        // belong to the herd numbers 3, 1, 2.
        QTest::newRow("another after a descending") << QStringList{"0", "0", "8"} << "Wiek ASC"
                                                    << QStringList{"3", "1", "2"};
        // The second click overall, so descending on the first click of this column: the ages 9,
        // 6, 2 belong to the herd numbers 2, 1, 3.
        QTest::newRow("Typ, then Wiek") << QStringList{"9", "8"} << "Wiek DESC" << QStringList{"2", "1", "3"};
    }
    void aHeaderClickSorts() {
        QFETCH(QStringList, klikniete);
        QFETCH(QString, porzadek);
        QFETCH(QStringList, numery);
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            t.rekord(6);
            // Herd numbers 1..3 with sample numbers 30, 10, 20 and ages 6, 9, 2.
            t.probka(5, 1, 30, {{"Wiek", 6}});
            t.probka(5, 2, 10, {{"Wiek", 9}});
            t.probka(5, 3, 20, {{"Wiek", 2}});
            // Belongs to the other record, so herd number 9 must not turn up in any of the lists
            // below.
            t.probka(6, 9, 1);
            t.otworzRekordy();
            // With two records present the window is put on record 5 explicitly, since the sample
            // list is made for the current record.
            t.rekordy->zrodlo()->ustawPozycje(t.rekordy->zrodlo()->znajdz(t.r.kolumnaNr, 5));
            t.okno = FormASF14PerlustracjaProbkobranie::instancja(*t.rekordy);
            QVERIFY(t.okno->przygotuj(*t.rekordy));
            t.okno->show();
            // Before any click the rows follow the sample numbers 10, 20, 30, which are the herd
            // numbers 2, 3, 1.
            QCOMPARE(t.lista("NrStado"), QStringList({"2", "3", "1"}));
            // The header's signal is emitted directly in place of a mouse click, so the column
            // need not be scrolled into view.
            for (const QString& kol : klikniete) Q_EMIT t.c<QTableView>("DBGridBad")->horizontalHeader()->sectionClicked(kol.toInt());
            QCOMPARE(t.okno->porzadek(), porzadek);
            QCOMPARE(t.lista("NrStado"), numery);
            // Closed and opened again: by sample number, the order of the clicks kept.
            t.klik("ComZamk");
            QVERIFY(t.okno->isHidden());
            // The same window object is prepared again, so the order set by the clicks survives in
            // it, although the rows come back sorted by sample number.
            QVERIFY(t.okno->przygotuj(*t.rekordy));
            t.okno->show();
            QCOMPARE(t.lista("NrStado"), QStringList({"2", "3", "1"}));
            QCOMPARE(t.okno->porzadek(), porzadek);
        }
    }

    // ================================================================ new sample

    void aNewSampleIsProposedItsNumbers_data() {
        QTest::addColumn<QList<int>>("stado");
        QTest::addColumn<QList<int>>("probki");
        QTest::addColumn<QString>("nrStado");
        QTest::addColumn<QString>("nrProbki");
        QTest::newRow("first") << QList<int>{} << QList<int>{} << "1" << "1";
        // The proposal is the highest number plus one, taken separately for herd and sample: 5
        // gives 6 and 7 gives 8. The gaps 3 and 4, or 3 to 6, are not filled.
        QTest::newRow("1, 2, 5 / 1, 2, 7") << QList<int>{1, 2, 5} << QList<int>{1, 2, 7} << "6" << "8";
        // A highest number of 0 counts like any other, so the next sample is 1 while the herd
        // number goes from 3 to 4.
        QTest::newRow("highest sample 0") << QList<int>{3} << QList<int>{0} << "4" << "1";
    }
    void aNewSampleIsProposedItsNumbers() {
        QFETCH(QList<int>, stado);
        QFETCH(QList<int>, probki);
        QFETCH(QString, nrStado);
        QFETCH(QString, nrProbki);
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            // The two lists run in parallel, stado[i] with probki[i], so the rows above give them
            // equal lengths.
            for (int i = 0; i < stado.size(); ++i) t.probka(5, stado[i], probki[i]);
            t.probka(6, 40, 40);  // another record's samples count for nothing
            t.otworz();
            // These three values are set before "&Dodaj" to tell apart what a new sample keeps
            // (sex and unit of age) from what it clears (the bar code).
            t.k("ComboPlec")->setEditText("Knur");
            t.k("ComboWiek")->setEditText("tyg");
            t.e("TextKodKreskowy")->setText("stary");
            t.klik("ComDodajPr");
            QVERIFY(t.ramka());
            QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("NOWA PRÓBKA"));
            QCOMPARE(t.e("TextNrStado")->text(), nrStado);
            QCOMPARE(t.e("TextNrProbki")->text(), nrProbki);
            QCOMPARE(t.e("TextKodKreskowy")->text(), QString());
            // The species, its sex and the age's unit are kept.
            QCOMPARE(t.k("ComboGatunek")->currentText(), QStringLiteral("Świnia"));
            QCOMPARE(t.k("ComboPlec")->currentText(), QStringLiteral("Knur"));
            QCOMPARE(t.k("ComboWiek")->currentText(), QStringLiteral("tyg"));
            // While the frame is open the list and its buttons are locked, so the current row
            // cannot change or disappear under the sample being entered.
            for (const char* n : {"ComZamk", "ComDodajPr", "ComPopraw", "ComUsun", "DBGridBad"})
                QVERIFY2(!t.c<QWidget>(n)->isEnabled(), n);
            // The scanner's mode belongs to editing; theScannerWalksTheList finds the same box
            // visible after "&Popraw".
            QVERIFY(!t.ch("CheckAutoKodKr")->isVisibleTo(t.okno));
            QCOMPARE(t.fokus(), QStringLiteral("TextKodKreskowy"));
            // Cancelled: nothing written, the list usable again.
            t.klik("ComAnulujFr");
            QVERIFY(!t.ramka());
            // The one more is the sample of record 6, which is in the same table.
            QCOMPARE(t.ile(), stado.size() + 1);
            QVERIFY(t.c<QWidget>("ComDodajPr")->isEnabled());
        }
    }

    void theLimitRefusesTheStart_data() {
        QTest::addColumn<QVariant>("doPobrania");
        QTest::addColumn<int>("probek");
        QTest::addColumn<bool>("otwarta");
        // The count is compared before the frame opens: 3 of 4 leaves room for one more, 4 of 4
        // does not.
        QTest::newRow("3 of 4") << QVariant(4) << 3 << true;
        QTest::newRow("4 of 4") << QVariant(4) << 4 << false;
        // A list already over its limit is refused as well, so the check is not for equality
        // alone.
        QTest::newRow("5 of 4") << QVariant(4) << 5 << false;
        // An unset DoPobrania means no limit, not a limit of zero.
        QTest::newRow("none to take") << QVariant() << 6 << true;
    }
    void theLimitRefusesTheStart() {
        QFETCH(QVariant, doPobrania);
        QFETCH(int, probek);
        QFETCH(bool, otwarta);
        Lista t;
        t.rekord(5, {{"DoPobrania", doPobrania}});
        for (int i = 1; i <= probek; ++i) t.probka(5, i, i);
        t.otworz();
        t.klik("ComDodajPr");
        QCOMPARE(t.ramka(), otwarta);
        if (otwarta) {
            QVERIFY(t.s.fx.messages.entries.isEmpty());
        } else {
            QCOMPARE(t.s.fx.messages.texts(), QStringList{"Maksymalna ilość próbek do pobrania wynosi: 4\rPrzerywam dodawanie!"});
            QCOMPARE(t.s.fx.messages.entries[0].title(), QStringLiteral("INFORMACJA"));
            QVERIFY(t.c<QWidget>("ComDodajPr")->isEnabled());
        }
    }

    // ================================================================ save

    void theSaveRefusesThroughTheFrame_data() {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<bool>("edycja");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fokus");
        // Each row spoils one field of an otherwise valid sample, so the refusal can come from
        // that field's check alone. An empty title means that the title is not compared.
        QTest::newRow("herd number") << "TextNrStado" << "x" << false << "" << "Nieprawidłowy numer w stadzie. Popraw!"
                                     << "TextNrStado";
        QTest::newRow("sample number") << "TextNrProbki" << "" << false << "INFORMACJA"
                                       << "Nieprawidłowy numer próbki. Popraw!" << "TextNrProbki";
        // 25 is beyond the 23,5 allowed for months; aNewSampleIsSavedWithEveryColumn saves exactly
        // 23,5, so the bound itself is accepted.
        QTest::newRow("25 months") << "TextWiek" << "25" << false << "INFORMACJA"
                                   << "Dla typu wieku m-c, możesz max wpisać 23,5 miesiąca.\rWiększe wartości zapisuj jako "
                                      "całe lata!"
                                   << "TextWiek";
        QTest::newRow("species") << "ComboGatunek" << "" << false << "INFORMACJA" << "Wybierz gatunek!" << "ComboGatunek";
        // Here the message is a question. The test queues no answer, and the reply given then
        // counts as a refusal, so the focus goes back to the species.
        QTest::newRow("goat, No") << "ComboGatunek" << "Koza" << false << "Kontrola poprawności!"
                                  << "Wybrano gatunek inny niż świnia!\rCzy na pewno chcesz badać ASF dla gatunku: Koza?"
                                  << "ComboGatunek";
        QTest::newRow("sex") << "ComboPlec" << "" << false << "INFORMACJA" << "Wybierz płeć!" << "ComboPlec";
        QTest::newRow("age") << "TextWiek" << "" << false << "INFORMACJA" << "Wpisz wiek!" << "TextWiek";
        QTest::newRow("unit") << "ComboWiek" << "" << false << "INFORMACJA" << "Wybierz typ wieku!" << "ComboWiek";
        // "PL" and 18 digits, 20 characters in all. It is tried on an existing sample, so the test
        // can also check that the stored code was left as it was.
        QTest::newRow("20-character code, edited") << "TextKodKreskowy" << "PL123456789012345678" << true
                                                   << "OSTRZEŻENIE" << "Zbyt długi kod kreskowy!\rPopraw!"
                                                   << "TextKodKreskowy";
        QTest::newRow("herd number taken") << "TextNrStado" << "2" << false << "KONTROLA POPRAWNOŚCI"
                                           << "Nr w stadzie: 2 już istnieje! Popraw!" << "TextNrStado";
        QTest::newRow("sample number taken") << "TextNrProbki" << "2" << false << "KONTROLA POPRAWNOŚCI"
                                             << "Nr próbki: 2 w edytowanej partii już istnieje! Popraw!"
                                             << "TextNrProbki";
        // The edited sample holds number 1, so 2 collides with the other row. Keeping its own
        // number is allowed, as aNewSampleIsSavedWithEveryColumn shows.
        QTest::newRow("sample number taken, edited") << "TextNrProbki" << "2" << true << "KONTROLA POPRAWNOŚCI"
                                                     << "Nr próbki: 2 w edytowanej partii już istnieje! Popraw!"
                                                     << "TextNrProbki";
    }
    void theSaveRefusesThroughTheFrame() {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        QFETCH(bool, edycja);
        QFETCH(QString, tytul);
        QFETCH(QString, tekst);
        QFETCH(QString, fokus);
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            t.probka(5, 1, 1);
            t.probka(5, 2, 2);
            t.otworz();
            t.okno->activateWindow();
            if (edycja) {
                t.klik("ComPopraw");  // the first row, numbers 1 and 1
            } else {
                t.klik("ComDodajPr");
                t.wpisz();
            }
            // pole names either a line edit or a combo box. The search is by type and name, so for
            // a combo it finds nothing and the branch below sets its text.
            if (auto* e = t.okno->findChild<QLineEdit*>(pole)) e->setText(wartosc);
            else t.k(qPrintable(pole))->setEditText(wartosc);
            t.s.fx.messages.clear();
            t.klik("ComZapiszFr");
            // Exactly one message: the save stops at the first failed check.
            QCOMPARE(t.s.fx.messages.texts(), QStringList{tekst});
            if (!tytul.isEmpty()) QCOMPARE(t.s.fx.messages.entries[0].title(), tytul);
            // Nothing was added, and below the frame is still open with the focus on the field to
            // correct.
            QCOMPARE(t.ile(), 2);
            QVERIFY(t.ramka());
            QCOMPARE(t.fokus(), fokus);
            if (edycja) QCOMPARE(t.zapisana(1)->text("KodKreskowy"), QString());
        }
    }

    void aNewSampleIsSavedWithEveryColumn() {
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            t.otworz();
            t.klik("ComDodajPr");
            t.wpisz();
            t.k("ComboKierunekBadania")->setEditText("ELISA, PCR");
            t.k("ComboSztukaPadlaZywa")->setEditText("żywa");
            t.e("TextWaga")->setText("80,5");
            t.k("ComboTkanka")->setEditText("krew");
            t.e("TextNrKolczyka")->setText("PL1");
            // Replaces the 6 typed by wpisz(). The decimal sign is a comma, and 23,5 is the
            // largest age the save takes in months.
            t.e("TextWiek")->setText("23,5");
            t.k("ComboElisa")->setEditText("ujemny");
            t.k("ComboPCR")->setEditText("dodatni");
            t.k("ComboWynik")->setEditText("wątpliwy");
            t.c<QPlainTextEdit>("TextUwagi")->setPlainText("uwaga");
            t.klik("ComZapiszFr");
            QVERIFY(t.s.fx.messages.entries.isEmpty());
            QVERIFY(!t.ramka());
            // The list was empty, so the proposed number, left untouched, was 1.
            const auto w = t.zapisana(1);
            QVERIFY(w);
            QCOMPARE(w->value(t.rp().kolumnaNr).toInt(), 5);
            // Column names beside the text expected in them. Waga comes back as typed, comma
            // included; Wiek is checked apart because it is read as a number, 23.5.
            const QList<std::pair<QString, QString>> oczekiwane{
                {"NrStado", "1"},        {"KodKreskowy", "PL12340000009"}, {"KierunekBadania", "ELISA, PCR"},
                {"Sztuka", "żywa"},      {"Waga", "80,5"},                 {"RodzajProbki", "krew"},
                {"NrKolczyka", "PL1"},   {"Gatunek", "Świnia"},            {"Plec", "Locha"},
                {"WiekTyp", "m-c"},      {"Elisa", "ujemny"},              {"PCR", "dodatni"},
                {"Wynik", "wątpliwy"},   {"Uwagi", "uwaga"}};
            for (const auto& [k, v] : oczekiwane) QCOMPARE(w->text(k), v);
            QCOMPARE(w->value("Wiek").toDouble(), 23.5);
            QCOMPARE(t.okno->zrodlo()->ile(), 1);
            // Edited again: the frame loads every column back.
            t.klik("ComPopraw");
            QCOMPARE(t.c<QGroupBox>("FrameProbka")->title(), QStringLiteral("EDYCJA PRÓBKI"));
            // The stored 23.5 is shown with a comma again, so the value can be saved once more
            // without retyping.
            QCOMPARE(t.e("TextWiek")->text(), QStringLiteral("23,5"));
            QCOMPARE(t.k("ComboPlec")->currentText(), QStringLiteral("Locha"));
            QCOMPARE(t.k("ComboTkanka")->currentText(), QStringLiteral("krew"));
            QCOMPARE(t.k("ComboWynik")->currentText(), QStringLiteral("wątpliwy"));
            QCOMPARE(t.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("uwaga"));
            // Saved with its numbers unchanged: no duplicate of itself.
            t.klik("ComZapiszFr");
            QVERIFY(t.s.fx.messages.entries.isEmpty());
            QVERIFY(!t.ramka());
        }
    }

    void aFailureWhileSavingIsSaid() {
        Lista t;
        t.rekord(5);
        t.otworz();
        t.klik("ComDodajPr");
        t.wpisz();
        // Dropped after the frame is open and filled, so that the failure comes from the save and
        // not from the opening.
        t.b().exec(QStringLiteral("DROP TABLE ") + sql::Database::q(t.rp().tabela));
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.entries.size(), 1);
        QCOMPARE(t.s.fx.messages.entries[0].title(), QStringLiteral("Powiadom programistę!"));
        QVERIFY(t.ramka());
        // Normally the close button is locked while the frame is open. After a failed save it is
        // enabled, so the window can be left although the sample cannot be stored.
        QVERIFY(t.c<QWidget>("ComZamk")->isEnabled());
    }

    // ================================================================ series

    void theNextSampleFollowsTheSave_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("zwieksz");
        QTest::addColumn<bool>("wiek");
        QTest::addColumn<bool>("kolczyk");
        QTest::addColumn<QString>("nastepnyKod");
        QTest::addColumn<QString>("komunikat");
        const QString nieNum = "Pole 'Kod kreskowy' w zapisanej poprzednio próbce nie jest wartością numeryczną!\rNie mogę "
                               "automatycznie zwiększyć o 1!";
        // The digits at the end are counted up with the prefix and the width kept: 0009 at the end
        // becomes 0010.
        QTest::newRow("PL12340000009, age copied") << "PL12340000009" << true << true << false << "PL12340000010" << "";
        QTest::newRow("ear tag copied") << "PL12340000009" << true << false << true << "PL12340000010" << "";
        // Without CheckKodKresk the next code starts empty, while the age and the ear tag follow
        // their own ticks.
        QTest::newRow("code not counted on") << "PL12340000009" << false << true << true << "" << "";
        QTest::newRow("5550") << "5550" << true << false << false << "5551" << "";
        // There are no digits to count on, so the code stays as it was and a message says why. The
        // sample itself has been saved by then.
        QTest::newRow("ABC") << "ABC" << true << false << false << "ABC" << nieNum;
    }
    void theNextSampleFollowsTheSave() {
        QFETCH(QString, kod);
        QFETCH(bool, zwieksz);
        QFETCH(bool, wiek);
        QFETCH(bool, kolczyk);
        QFETCH(QString, nastepnyKod);
        QFETCH(QString, komunikat);
        Lista t;
        t.rekord(5);
        t.probka(5, 1, 1);
        t.probka(5, 2, 2);
        t.otworz();
        t.klik("ComDodajPr");
        t.wpisz(kod);
        t.e("TextNrKolczyka")->setText("PL777");
        t.k("ComboWiek")->setEditText("m-c");
        // A result is entered to show that it is not carried over to the next sample.
        t.k("ComboElisa")->setEditText("ujemny");
        // Ticking the series enables the three copy options, which is why it comes before them.
        t.ch("CheckNast")->setChecked(true);
        QVERIFY(t.ch("CheckKodKresk")->isEnabled());
        t.ch("CheckKodKresk")->setChecked(zwieksz);
        t.ch("CheckWiek")->setChecked(wiek);
        t.ch("CheckNrKolczyka")->setChecked(kolczyk);
        QCOMPARE(t.e("TextNrStado")->text(), QStringLiteral("3"));
        t.klik("ComZapiszFr");
        QCOMPARE(t.s.fx.messages.texts(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
        QCOMPARE(t.ile(), 3);
        // The stored sample keeps the code as typed; the increased one appears in the frame for
        // the next sample.
        QCOMPARE(t.zapisana(3)->text("KodKreskowy"), kod);
        QVERIFY(t.ramka());
        QCOMPARE(t.e("TextKodKreskowy")->text(), nastepnyKod);
        QCOMPARE(t.e("TextNrStado")->text(), QStringLiteral("4"));
        QCOMPARE(t.e("TextNrProbki")->text(), QStringLiteral("4"));
        // Age and ear tag are copied only when ticked, whereas the sex and the unit of age below
        // are kept in every case.
        QCOMPARE(t.e("TextWiek")->text(), wiek ? QStringLiteral("6") : QString());
        QCOMPARE(t.e("TextNrKolczyka")->text(), kolczyk ? QStringLiteral("PL777") : QString());
        QCOMPARE(t.k("ComboElisa")->currentText(), QString());
        QCOMPARE(t.k("ComboPlec")->currentText(), QStringLiteral("Locha"));
        QCOMPARE(t.k("ComboWiek")->currentText(), QStringLiteral("m-c"));
        QCOMPARE(t.fokus(), QStringLiteral("TextKodKreskowy"));
        // The next one saved too.
        t.e("TextKodKreskowy")->setText("PL12340000011");
        // The age is typed again because it may not have been copied, and a save without an age is
        // refused.
        t.e("TextWiek")->setText("6");
        t.klik("ComZapiszFr");
        QCOMPARE(t.ile(), 4);
        QCOMPARE(t.zapisana(4)->text("NrStado"), QStringLiteral("4"));
    }

    void theSeriesStopsAtTheLimit() {
        Lista t(true);
        t.rekord(5, {{"DoPobrania", 4}});
        // Three of four are taken, so the save below writes the last one allowed. The series then
        // meets the limit before a fifth frame is offered.
        for (int i = 1; i <= 3; ++i) t.probka(5, i, i);
        t.otworz();
        t.klik("ComDodajPr");
        t.wpisz();
        t.ch("CheckNast")->setChecked(true);
        t.klik("ComZapiszFr");
        QCOMPARE(t.ile(), 4);
        QCOMPARE(t.s.fx.messages.texts(), QStringList{"Maksymalna ilość próbek do pobrania wynosi: 4\rPrzerywam dodawanie!"});
        QVERIFY(!t.ramka());
        // Reaching the limit also ends the series, so the next "&Dodaj" does not start with it
        // switched on.
        QVERIFY(!t.ch("CheckNast")->isChecked());
        QVERIFY(t.c<QWidget>("ComDodajPr")->isEnabled());
        QCOMPARE(t.okno->zrodlo()->ile(), 4);
    }

    void theOptionTicksChain() {
        Lista t;
        t.rekord(5);
        t.probka(5, 1, 1);
        t.otworz();
        // While editing "all" ticks nothing else.
        t.klik("ComPopraw");
        QVERIFY(!t.ch("CheckAll")->isEnabled());
        // setChecked() works on a disabled box too, so the handler runs here and is shown to leave
        // the other options alone while editing.
        t.ch("CheckAll")->setChecked(true);
        QVERIFY(!t.ch("CheckWiek")->isChecked());
        t.klik("ComAnulujFr");
        // While adding it ticks them all, and cleared clears and disables them.
        t.klik("ComDodajPr");
        // Cleared first, because setChecked(true) on a box that is already ticked signals nothing
        // and the chain would not run.
        t.ch("CheckAll")->setChecked(false);
        t.ch("CheckAll")->setChecked(true);
        for (const char* n : {"CheckNast", "CheckWiek", "CheckNrKolczyka", "CheckKodKresk"}) QVERIFY2(t.ch(n)->isChecked(), n);
        // It is CheckNast that is cleared here, not CheckAll: the copy options depend on the
        // series being on.
        t.ch("CheckNast")->setChecked(false);
        for (const char* n : {"CheckWiek", "CheckNrKolczyka", "CheckKodKresk"}) {
            QVERIFY2(!t.ch(n)->isChecked(), n);
            QVERIFY2(!t.ch(n)->isEnabled(), n);
        }
    }

    void theScannerWalksTheList() {
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            for (int i = 1; i <= 3; ++i) t.probka(5, i, i);
            t.otworz();
            t.okno->activateWindow();
            // Without the mode Enter goes to "&Zapisz".
            t.klik("ComPopraw");
            QVERIFY(t.ch("CheckAutoKodKr")->isVisibleTo(t.okno));
            // The Return key stands for the Enter that a bar-code reader sends after the code.
            QTest::keyClick(t.e("TextKodKreskowy"), Qt::Key_Return);
            QCOMPARE(t.fokus(), QStringLiteral("ComZapiszFr"));
            // Switching the mode on ticks the series as well, so a save goes on to the next row
            // instead of closing the frame.
            t.ch("CheckAutoKodKr")->setChecked(true);
            QVERIFY(t.ch("CheckNast")->isChecked());
            // Each Enter saves and moves on: K1 goes to sample 1 and the frame loads sample 2,
            // then K2 and sample 3. After K3 there is no further row, so the frame closes, which
            // is why it is checked at the start of each turn and not at its end.
            for (const QString kod : {"K1", "K2", "K3"}) {
                QVERIFY(t.ramka());
                t.e("TextKodKreskowy")->setText(kod);
                QTest::keyClick(t.e("TextKodKreskowy"), Qt::Key_Return);
            }
            QVERIFY(t.s.fx.messages.entries.isEmpty());
            QVERIFY(!t.ramka());
            for (int i = 1; i <= 3; ++i) QCOMPARE(t.zapisana(i)->text("KodKreskowy"), QStringLiteral("K%1").arg(i));
            // The list stays on the last sample and does not jump back to the first.
            QCOMPARE(t.okno->zrodlo()->tekst("NrProbki"), QStringLiteral("3"));
            // The mode lasts: the next edit goes on as a series at once.
            t.okno->zrodlo()->ustawPozycje(0);
            t.klik("ComPopraw");
            QVERIFY(t.ch("CheckNast")->isChecked());
            // A new sample ends it; Enter in the bar code then moves on.
            t.klik("ComAnulujFr");
            t.klik("ComDodajPr");
            // With the mode off, Enter in the bar code saves nothing: the focus just moves to
            // another field, and the count below is still 3.
            QVERIFY(!t.ch("CheckAutoKodKr")->isChecked());
            t.e("TextKodKreskowy")->setFocus();
            QTest::keyClick(t.e("TextKodKreskowy"), Qt::Key_Return);
            QVERIFY(t.fokus() != QStringLiteral("TextKodKreskowy"));
            QCOMPARE(t.ile(), 3);
        }
    }

    // ================================================================ builders, ticks, delete

    void theBarCodeBuilderContinues_data() {
        QTest::addColumn<QStringList>("kody");
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<bool>("komunikat");
        // The loop below gives "1111" herd number 1 and sample number 10, and "5550" herd number 2
        // and sample number 9. The result 5551 shows that the highest herd number decides, not the
        // highest sample number.
        QTest::newRow("5550") << QStringList{"1111", "5550"} << "5551" << false;
        // The leading zeros are kept, so the code stays seven digits wide.
        QTest::newRow("0000009") << QStringList{"0000009"} << "0000010" << false;
        // When every digit is a nine the number grows by one place instead of wrapping to zeros.
        QTest::newRow("seven nines") << QStringList{"9999999"} << "10000000" << false;
        // The letters stay in front and only the digits after them are increased, zeros included.
        QTest::newRow("PL0012345670") << QStringList{"PL0012345670"} << "PL0012345671" << false;
        // A code that cannot be counted on leaves the field as it was and gives one message; so
        // does a list with no samples.
        QTest::newRow("ABC") << QStringList{"ABC"} << "stary" << true;
        QTest::newRow("empty list") << QStringList{} << "stary" << true;
    }
    void theBarCodeBuilderContinues() {
        QFETCH(QStringList, kody);
        QFETCH(QString, wynik);
        QFETCH(bool, komunikat);
        // Unit 1201 is used because its sample frame shows the button that builds the code.
        Lista t(false, QStringLiteral("1201"));
        t.rekord(5);
        t.rekord(6);
        // The code of the highest number in the herd counts; another record's not.
        for (int i = 0; i < kody.size(); ++i) t.probka(5, i + 1, 10 - i, {{"KodKreskowy", kody[i]}});
        // Herd number 50 would win over all the others if the search were not limited to the
        // current record.
        t.probka(6, 50, 50, {{"KodKreskowy", "7000"}});
        t.otworzRekordy();
        t.rekordy->zrodlo()->ustawPozycje(t.rekordy->zrodlo()->znajdz(t.r.kolumnaNr, 5));
        t.okno = FormASF14PerlustracjaProbkobranie::instancja(*t.rekordy);
        QVERIFY(t.okno->przygotuj(*t.rekordy));
        t.okno->show();
        t.s.fx.messages.clear();
        t.klik("ComDodajPr");
        t.e("TextKodKreskowy")->setText("stary");
        t.klik("ComUtworzKodKr");
        QCOMPARE(t.e("TextKodKreskowy")->text(), wynik);
        QCOMPARE(t.s.fx.messages.entries.size(), komunikat ? 1 : 0);
    }

    void theEarTagComesFromTheHerdNumber_data() {
        QTest::addColumn<QString>("nrGospod");
        QTest::addColumn<QString>("kolczyk");
        // The dashes are dropped and "PL" is put in front.
        QTest::newRow("dashes") << "123456789-001" << "PL123456789001";
        // A prefix already there in small letters is recognised: it is neither doubled nor turned
        // into capitals.
        QTest::newRow("pl kept") << "pl12-3" << "pl123";
        // Without a holding number there is nothing to build from, so the old tag stays and one
        // message is given.
        QTest::newRow("none") << "" << "stary";
    }
    void theEarTagComesFromTheHerdNumber() {
        QFETCH(QString, nrGospod);
        QFETCH(QString, kolczyk);
        Lista t(true);
        t.rekord(5, {{"NRGOSPOD", nrGospod}});
        t.otworz();
        t.klik("ComDodajPr");
        t.e("TextNrKolczyka")->setText("stary");
        t.klik("ComUtworz");
        QCOMPARE(t.e("TextNrKolczyka")->text(), kolczyk);
        QCOMPARE(t.s.fx.messages.entries.size(), nrGospod.isEmpty() ? 1 : 0);
    }

    void aSampleThatDoesNotQualifyMayLoseItsResults_data() {
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("Yes") << int(msg::Answer::Yes) << "";
        QTest::newRow("No") << int(msg::Answer::No) << "dodatni";
    }
    void aSampleThatDoesNotQualifyMayLoseItsResults() {
        QFETCH(int, odpowiedz);
        QFETCH(QString, wynik);
        Lista t;
        t.rekord(5);
        t.otworz();
        t.klik("ComDodajPr");
        for (const char* n : {"ComboElisa", "ComboPCR", "ComboWynik"}) t.k(n)->setEditText("dodatni");
        // Queued before the tick, because the question is asked while setChecked() is still
        // running.
        t.s.fx.messages.answer(msg::Answer(odpowiedz));
        t.ch("CheckNieBadaj")->setChecked(true);
        QCOMPARE(t.s.fx.messages.texts(),
                 QStringList{"Włączono opcję: Próbka nie kwalifikuje się do badania!\rCzy wyczyścić pola z wynikami badań?"});
        for (const char* n : {"ComboElisa", "ComboPCR", "ComboWynik"}) QCOMPARE(t.k(n)->currentText(), wynik);
        t.ch("CheckNieBadaj")->setChecked(false);
        // Still the single question from before: taking the tick away asks nothing and changes no
        // results.
        QCOMPARE(t.s.fx.messages.entries.size(), 1);
    }

    void aRemarkHintReplacesTheRemarks() {
        Lista t;
        // Inserted before the opening, which fills the box of hints.
        g().BazaStale.insert("UwagiProbka", {{"PODPOWIEDZ", "zbyt mało krwi"}});
        t.rekord(5);
        t.otworz();
        t.klik("ComDodajPr");
        QCOMPARE(t.k("ComboUwagi")->count(), 1);
        t.c<QPlainTextEdit>("TextUwagi")->setPlainText("stare");
        t.k("ComboUwagi")->setCurrentIndex(0);
        // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the
        // test emits it itself.
        Q_EMIT t.k("ComboUwagi")->activated(0);
        QCOMPARE(t.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("zbyt mało krwi"));
        // The chosen hint replaces the old remark, and the box of hints is left empty afterwards.
        QCOMPARE(t.k("ComboUwagi")->currentText(), QString());
    }

    // On a 1024×768 screen the sample frame's buttons and the list's button row stay inside
    // the window.
    void theListFitsASmallScreen() {
        TAVREL_UKLAD_NA_PLIKACH();
        Lista t;
        t.rekord(5);
        t.probka(5, 1, 1);
        t.otworz();
        // A window cannot be made smaller than its layout's minimum, so the height is checked
        // again below: controls that need more room would push it beyond 768.
        t.okno->resize(1020, 740);
        t.klik("ComPopraw");
        QApplication::processEvents();
        for (const char* n : {"ComZapiszFr", "ComAnulujFr", "ComZamk", "ComDodajPr", "CheckAutoKodKr", "TextUwagi"})
            QVERIFY2(wOknie(t.okno, t.c<QWidget>(n)), n);
        QVERIFY(t.okno->height() <= 768);
        const QPixmap obraz = t.okno->grab();
        QVERIFY(!obraz.isNull());
        // Pictures are written only when the variable names a directory. It has to exist already,
        // since saving does not create it and a failed save fails the test.
        if (const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY"); !katalog.isEmpty())
            QVERIFY(obraz.save(QDir(katalog).filePath("FormASF14PerlustracjaProbkobranie.png")));
    }

    void theDeleteAsksFirst_data() {
        QTest::addColumn<int>("probek");
        QTest::addColumn<int>("odpowiedz");
        QTest::addColumn<int>("zostaje");
        QTest::addColumn<int>("pytan");
        // With nothing listed there is nothing to ask about, so even a queued Yes leads to no
        // question.
        QTest::newRow("empty list") << 0 << int(msg::Answer::Yes) << 0 << 0;
        QTest::newRow("No") << 2 << int(msg::Answer::No) << 2 << 1;
        // One of the two samples goes, the current one, after a single question.
        QTest::newRow("Yes") << 2 << int(msg::Answer::Yes) << 1 << 1;
    }
    void theDeleteAsksFirst() {
        QFETCH(int, probek);
        QFETCH(int, odpowiedz);
        QFETCH(int, zostaje);
        QFETCH(int, pytan);
        for (bool wywoz : {false, true}) {
            Lista t(wywoz);
            t.rekord(5);
            t.probka(6, 1, 1);  // another record's sample stays
            for (int i = 1; i <= probek; ++i) t.probka(5, i, i);
            t.otworz();
            // The answer has to be waiting before the click, as the question is asked during it.
            t.s.fx.messages.answer(msg::Answer(odpowiedz));
            t.klik("ComUsun");
            QCOMPARE(t.s.fx.messages.entries.size(), pytan);
            if (pytan) QCOMPARE(t.s.fx.messages.entries[0].title(), QStringLiteral("USUWANIE!"));
            // The list is counted first, then the whole table, where the sample of record 6 adds
            // one.
            QCOMPARE(t.okno->zrodlo()->ile(), zostaje);
            QCOMPARE(t.ile(), zostaje + 1);
        }
    }

    // ================================================================ the record window's layout

    // On a 1024×768 screen the record window, with its frame open, keeps every control
    // inside itself, none over another, none smaller than it needs.
    void theRecordWindowFitsASmallScreen_data() {
        QTest::addColumn<bool>("wywoz");
        QTest::newRow("inspection") << false;
        QTest::newRow("movement") << true;
    }
    void theRecordWindowFitsASmallScreen() {
        TAVREL_UKLAD_NA_PLIKACH();
        QFETCH(bool, wywoz);
        Lista t(wywoz);
        t.rekord(5);
        // Set before the window is prepared and shown, so that its layout sees the small screen.
        UstawObszarEkranu(QRect(0, 0, 1024, 768));
        // The guard puts the setting back even when a failed check returns early; otherwise later
        // tests would run with the small screen too.
        const auto sprzatanie = qScopeGuard([] { UstawObszarEkranu(QRect()); });
        t.otworzRekordy();
        QWidget* okno = t.rekordy;
        // As maximised on that screen: the frame on the screen's edges.
        const auto naEkran = [okno] {
            okno->move(0, 0);
            // The size passed to resize() excludes the window's frame, so its share is subtracted:
            // with a frame adding 8 to the width and 30 to the height, the inside becomes 1016×738
            // and the outside exactly 1024×768.
            okno->resize(1024 - (okno->frameGeometry().width() - okno->width()),
                         768 - (okno->frameGeometry().height() - okno->height()));
        };
        naEkran();
        Kontrolka<QPushButton>(okno, "ComPopraw")->click();
        QApplication::processEvents();
        // The controls have to fit without the window falling back on scrolling. The grid and the
        // remarks box do not count here, as they derive from QAbstractScrollArea and not from
        // QScrollArea.
        QVERIFY(!okno->findChild<QScrollArea*>() || !okno->findChild<QScrollArea*>()->isVisible());
        QVERIFY(QRect(0, 0, 1024, 768).contains(okno->frameGeometry()));
        // Faults are collected rather than checked one by one, so a single run names every control
        // that is out of place.
        QStringList wady;
        QList<QWidget*> widoczne;
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            // Hidden controls are left out, as are unnamed ones and Qt's own inner parts, whose
            // names begin with "qt_".
            if (!w->isVisibleTo(okno) || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
            // Group boxes and plain containers are skipped, because lying under other controls is
            // their purpose.
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
                !qobject_cast<QLabel*>(w) && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTableView*>(w))
                continue;
            if (!wOknie(okno, w)) wady << w->objectName() + " beyond the window";
            // What it needs, within the most it was given (a remarks box kept low).
            const QSize min = w->minimumSizeHint().boundedTo(w->maximumSize());
            // Either dimension below the minimum is a fault, reported with the actual size and the
            // needed one.
            if (w->height() < min.height() || w->width() < min.width())
                wady << QStringLiteral("%1 cut to %2×%3 of %4×%5")
                            .arg(w->objectName())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(min.width())
                            .arg(min.height());
            widoczne << w;
        }
        // Starting j after i compares each pair once and no control with itself.
        for (int i = 0; i < widoczne.size(); ++i)
            for (int j = i + 1; j < widoczne.size(); ++j) {
                QWidget* a = widoczne[i];
                QWidget* b = widoczne[j];
                // A control placed inside another lies over it by nature.
                if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                // Both rectangles are taken in window coordinates, since the two controls may have
                // different parents. Neighbours that merely touch share no pixel and do not
                // intersect.
                const QRect ra(a->mapTo(okno, QPoint(0, 0)), a->size());
                const QRect rb(b->mapTo(okno, QPoint(0, 0)), b->size());
                if (ra.intersects(rb)) wady << a->objectName() + " over " + b->objectName();
            }
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
        if (const QString katalog = qEnvironmentVariable("TAVREL_ZRZUTY"); !katalog.isEmpty())
            QVERIFY(okno->grab().save(QDir(katalog).filePath(okno->objectName() + ".png")));
        // Widened, the grid and the button row follow: "&Zamknij" stays at the grid's right edge.
        Kontrolka<QPushButton>(okno, "ComAnulujFr")->click();
        // Made smaller and then brought back to the screen's size, with the events processed after
        // each step, so that the layout has to follow the change before it is measured.
        okno->resize(800, 600);
        QApplication::processEvents();
        naEkran();
        QApplication::processEvents();
        const QWidget* siatka = Kontrolka<QWidget>(okno, "DBGridProbka");
        const QWidget* zamknij = Kontrolka<QWidget>(okno, "ComZamk");
        // The right edges are compared in window coordinates, as the grid and the button may sit
        // in different containers.
        QCOMPARE(zamknij->mapTo(okno, QPoint(zamknij->width(), 0)).x(), siatka->mapTo(okno, QPoint(siatka->width(), 0)).x());
    }
};
// The test class carries Q_OBJECT inside a .cpp, so its meta-object code comes from the .moc file
// included below.
TAVREL_TEST(AsfProbkobranieOknoTest)

#include "test_asf_probkobranie_okno.moc"
