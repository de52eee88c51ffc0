// What the batch windows' test fixtures share: the batch window and its sample window made
// afresh over a parent, their controls found by objectName (also the one-level windows'
// fixture's, test_okno_programu_wspolne.h), and the main window showing the district and the
// working date that the windows read. A programme's fixture names its windows and fills its
// databases.
#pragma once
#include "core/globals.h"
#include "db/deklaracje.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "db/stale_aktualizacja.h"
#include "support/fixture.h"
#include "support/na_ekranie.h"
#include "support/okno_glowne.h"
#include "support/podglad_wydruku.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QVariantMap>
#include <QWidget>
#include <utility>

namespace tavrel::test {

// The register of herd seats in the constants database `stale` (the file of g().BazaStale)
// as its upgrade makes it, with the commune column.
inline void RejestrGospodarstw(const QString& stale) {
    if (!g().BazaStale.hasTable(QStringLiteral("Gospodarstwo")))
        db::CreateTableGospodarstwo(stale, QStringLiteral("Gospodarstwo"));
    bool gmina = false;
    for (const sql::Column& k : g().BazaStale.columns(QStringLiteral("Gospodarstwo")))
        gmina = gmina || k.name.compare(QLatin1String("Gmina"), Qt::CaseInsensitive) == 0;
    if (!gmina) g().BazaStale.addColumn(QStringLiteral("Gospodarstwo"), {QStringLiteral("Gmina"), sql::Typ::Text, 50, true});
}

// A month's file of the programme `plik` for the district `kod`, made by `tworz` when
// missing (the month database open meanwhile stays the programme's).
inline sql::Database MiesiacProgramu(db::programy::PlikProgramu plik, bool (*tworz)(const QString&, const db::Okres&),
                                     const QString& kod, int m, int rok) {
    const db::Okres o{QDate(rok, m, 1), kod, db::MiesiacWielkimi(m)};
    const QString sciezka = db::programy::SciezkaPliku(plik, o);
    if (!db::PlikIstnieje(sciezka)) {
        const sql::Database biezaca = g().BazaProgramu;
        tworz(sciezka, o);
        g().BazaProgramu = biezaca;
    }
    return db::OtworzBaze(sciezka);
}

// A test row: the fixture's values `w` with the test's own `inne` over them.
inline QVariantMap Nadpisane(QVariantMap w, const QVariantMap& inne) {
    for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
    return w;
}

// The herd seats (PartiaG) of batch `nr`, in their order.
inline QList<qint64> SiedzibyPartii(const sql::Database& b, int nr) {
    QList<qint64> siedziby;
    for (const sql::Row& r : b.select(QStringLiteral("SELECT PartiaG FROM PartiaG WHERE Partia = ? ORDER BY PartiaG"), {nr}))
        siedziby << r.value(0).toLongLong();
    return siedziby;
}

// The windows `Okno` (the batch) and `Probki` (its samples) of one fixture. The owner closes
// them (zamknij) before its parent goes.
template <class Okno, class Probki = QWidget>
struct KontrolkiOkien {
    // The batch window made afresh over `rodzic` (the sample window closed), prepared with
    // `a` and shown.
    template <class... A>
    Okno* otworzOkno(QWidget* rodzic, A&&... a) {
        zamknij();
        okno = new Okno(rodzic);
        okno->przygotuj(std::forward<A>(a)...);
        okno->show();
        return okno;
    }
    // The sample window for the batch window's current herd seat, shown without its modal loop
    // (its preparation asks its set-up, as every opening does).
    Probki* otworzProbkiOkna(QWidget* rodzic) {
        delete probki;
        probki = new Probki(rodzic);
        if (!probki->przygotuj(*okno)) return nullptr;
        probki->show();
        return probki;
    }
    void zamknij() {
        delete probki;
        probki = nullptr;
        delete okno;
        okno = nullptr;
    }

    template <typename T>
    T* c(const char* nazwa) const {
        T* w = okno->template findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    template <typename T>
    T* p(const char* nazwa) const {
        T* w = probki->template findChild<T*>(QString::fromLatin1(nazwa));
        if (!w) qFatal("Brak kontrolki %s", nazwa);
        return w;
    }
    QLineEdit* e(const char* n) const { return c<QLineEdit>(n); }
    QComboBox* combo(const char* n) const { return c<QComboBox>(n); }
    void klik(const char* n) const { c<QAbstractButton>(n)->click(); }
    void klikP(const char* n) const { p<QPushButton>(n)->click(); }
    // The texts of column `k` of the batch window's grid `siatka`, row by row.
    QStringList kolumna(const char* siatka, int k) const {
        QStringList s;
        auto* t = c<QTableView>(siatka);
        for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, k).data().toString();
        return s;
    }
    // Heading `sekcja` of grid `siatka` clicked once per entry of `kolejne`, each click followed
    // by the first column it should leave.
    void sortujKlikami(const char* siatka, int sekcja, const QList<QStringList>& kolejne) const {
        auto* naglowek = c<QTableView>(siatka)->horizontalHeader();
        for (const QStringList& oczekiwana : kolejne) {
            Q_EMIT naglowek->sectionClicked(sekcja);
            QCOMPARE(kolumna(siatka, 0), oczekiwana);
        }
    }
    // The control that has (or takes, when the window is activated) the focus.
    QWidget* fokus() const { return probki && probki->isVisible() ? probki->focusWidget() : okno->focusWidget(); }
    // The box left as Tab leaves it.
    static void wyjdz(QWidget* w) {
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &wyjscie);
    }
    static QStringList pozycje(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

    Okno* okno = nullptr;
    Probki* probki = nullptr;
};

// The row a correction acts on, marked and in view: in the batch window `okno`, maximised,
// row `wiersz` of its grid `siatka` current, unmarked, with the list scrolled to its top;
// `przycisk` pressed, its frame `ramka` open shows the row marked and in view, the focus in
// the frame; Escape closes the frame, and the row stays current, marked and in view.
inline void WierszPoprawkiWidoczny(QWidget* okno, const QString& przycisk, const QString& siatka, const QString& ramka,
                                   int wiersz = 34) {
    okno->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    auto* lista = okno->findChild<QTableView*>(siatka);
    QVERIFY2(lista, qPrintable(siatka));
    QVERIFY2(lista->model()->rowCount() > wiersz, qPrintable(QStringLiteral("%1 rows in %2").arg(lista->model()->rowCount()).arg(siatka)));
    lista->setCurrentIndex(lista->model()->index(wiersz, 1));
    lista->clearSelection();
    lista->scrollToTop();
    QApplication::processEvents();
    const QString nr = lista->model()->index(wiersz, 0).data().toString();
    const auto widac = [&](const QString& kiedy) {
        const QRect r = lista->visualRect(lista->model()->index(wiersz, 0));
        QVERIFY2(lista->viewport()->rect().contains(QRect(0, r.top(), 1, r.height())),
                 qPrintable(QStringLiteral("%1: row %2 at %3 out of the list's %4 px").arg(kiedy, nr).arg(r.top()).arg(lista->viewport()->height())));
        QVERIFY2(lista->selectionModel()->isRowSelected(wiersz, {}), qPrintable(kiedy + QStringLiteral(": the row not marked")));
        QCOMPARE(lista->currentIndex().row(), wiersz);
    };
    auto* b = okno->findChild<QAbstractButton*>(przycisk);
    QVERIFY2(b, qPrintable(przycisk));
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    auto* r = okno->findChild<QWidget*>(ramka);
    QVERIFY2(r && r->isVisible(), qPrintable(ramka));
    widac(QStringLiteral("open"));
    if (QTest::currentTestFailed()) return;
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f && r->isAncestorOf(f));
    QTest::keyClick(f, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::processEvents();
    QVERIFY(!r->isVisible());
    widac(QStringLiteral("closed"));
}

// The rows of a table of corrections: "Popraw" on a herd seat (in a one-level window on a
// sample: `dolny` names the row) and on a batch, each at 1280×800 and at 1024×768 (columns
// przycisk, siatka, ramka, ekran).
inline void WierszePoprawek(const QString& dolny = QStringLiteral("herd seat")) {
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("siatka");
    QTest::addColumn<QString>("ramka");
    QTest::addColumn<QSize>("ekran");
    for (const QSize ekran : {QSize(1280, 800), QSize(1024, 768)}) {
        const QString przy = QStringLiteral("@%1x%2").arg(ekran.width()).arg(ekran.height());
        QTest::newRow(qPrintable(dolny + przy)) << "ComPoprawG" << "DBGridPartiaG" << "FramePartiaG" << ekran;
        QTest::newRow(qPrintable("batch" + przy)) << "ComPopraw" << "DBGridPartia" << "FramePartia" << ekran;
    }
}

// The test fixture with its own Fixture, for a fixture base that has none.
struct ZFixture {
    test::Fixture fx;
};

// The batch windows over `Baza` (a fixture base holding `fx`, made first and dropped last)
// with the main window showing the district `kodPiw` and the working date `data`; the
// windows are closed before the main window goes.
template <class Baza, class Okno, class Probki = QWidget>
class OknaPartii : public Baza, public KontrolkiOkien<Okno, Probki> {
public:
    template <class... A>
    OknaPartii(const QString& kodPiw, const QDate& data, A&&... a) : Baza(std::forward<A>(a)...) {
        kod = UstawOknoGlowne(glowne, kodPiw, data).kod;
    }
    ~OknaPartii() {
        this->zamknij();
        g().OknoGlowne = nullptr;
    }
    // The batch window made afresh, prepared with `a`, shown, the boxes so far forgotten.
    template <class... A>
    Okno* otworzZ(A&&... a) {
        this->otworzOkno(&glowne, std::forward<A>(a)...);
        this->fx.messages.clear();
        return this->okno;
    }
    Probki* otworzProbki() { return this->otworzProbkiOkna(&glowne); }

    QWidget glowne;
    QLabel* kod;
};

// The farm frame's text fields of a farm batch window (`s` the fixture) filled to pass:
// herd number `nr`, the keeper, the commune and the locality, a herd of `ogolem` in two
// buildings, `wBudynku` of them in the building `budynek` sampled.
template <class Okna>
void WypelnijPolaFermy(const Okna& s, const QString& nr, const QString& budynek, const QString& ogolem,
                       const QString& wBudynku) {
    s.e("TextNrGospodarstwa")->setText(nr);
    s.e("TextWlasciciel")->setText(QStringLiteral("Kowalski Jan"));
    s.e("TextGmina")->setText(QStringLiteral("Zgierz"));
    s.e("TextMiejscowoscPobr")->setText(QStringLiteral("Nowa Wieś"));
    s.e("TextOgolem")->setText(ogolem);
    s.e("TextBudynkow")->setText(QStringLiteral("2"));
    s.e("TextBudynekNr")->setText(budynek);
    s.e("TextWBudynku")->setText(wBudynku);
}

// The protocol's work tables staged from a batch of `siedzib` herd seats and `probek`
// samples: the copies, the batch's count that of the samples copied, and the district
// officer's seat "Łodzi".
inline void SprawdzTabeleProtokolu(int siedzib, int probek) {
    const sql::Database& robot = g().BazaRobot;
    QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM PartiaG")).toInt(), siedzib);
    QCOMPARE(robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toInt(), probek);
    QCOMPARE(robot.scalar(QStringLiteral("SELECT IlProbek FROM Partia")).toString(), QString::number(probek));
    QCOMPARE(robot.scalar(QStringLiteral("SELECT PIW FROM Partia")).toString(), QStringLiteral("Łodzi"));
}

// "D&rukuj" of the batch window `s` (a fixture finding its controls by c<T>) pressed twice:
// first it opens the print choice with itself alone usable (the window's close button off),
// then it closes the choice. Then each print of the choice made by the keys, its preview
// closed by Escape (WadyPoWydrukuZWyboru): the choice closed after it, the window's buttons
// enabled again, the choice opened again what Escape closes.
template <class Okna>
void WyborWydruku(const Okna& s) {
    s.klik("ComDrukuj");
    QVERIFY(s.template c<QFrame>("FrameWynik")->isVisible());
    QVERIFY(s.template c<QPushButton>("ComDrukuj")->isEnabled());
    QVERIFY(!s.template c<QPushButton>("ComZamk")->isEnabled());
    s.klik("ComDrukuj");
    QVERIFY(s.template c<QFrame>("FrameWynik")->isHidden());
    // opened beside the print button, it leaves the lists' scroll bars and every control free
    const QStringList zakryte = WyborWydrukuZakrywa(s.okno);
    QVERIFY2(zakryte.isEmpty(), qPrintable(zakryte.join('\n')));
    const QStringList wady = WadyDrukowZWyboru(s.okno);
    QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
}

}  // namespace tavrel::test
