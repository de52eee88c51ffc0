// What a person reads over the grids, frames and labels of the windows: no heading, frame
// caption or label is a field name of the tables. A table of windows, each made as the
// program makes it; every grid's shown columns are read through their model, and every
// label, frame and option through its text.
#include "db/naglowki.h"
#include "dictionaries/FormGospodarstwo.h"
#include "dictionaries/FormLabor.h"
#include "dictionaries/FormLekarz.h"
#include "dictionaries/FormPIW.h"
#include "dictionaries/FormPodp.h"
#include "dictionaries/FormZaklad.h"
#include "dictionaries/slowniki_male.h"
#include "plans/FormPlanLekarz.h"
#include "plans/FormPlanPIW.h"
#include "programmes/aiv/FormBadanieAIV.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/asf/FormBadanieASF14.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/billing/FormModLiczAsf.h"
#include "programmes/aujeszky/billing/FormModLiczAuj.h"
#include "programmes/bluetongue/billing/FormModLiczBTV.h"
#include "programmes/vaccination/billing/FormModLiczSzczepFaktura.h"
#include "programmes/aujeszky/FormBadanieAuj.h"
#include "programmes/bluetongue/FormBadanieBTV.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/billing/FormModLiczSGr.h"
#include "programmes/outbreak/FormProbkaCSF14.h"
#include "programmes/outbreak/FormRaportPLW.h"
#include "programmes/billing/FormModLiczSGrFaktura.h"
#include "programmes/billing/FormModLiczSGrL123.h"
#include "programmes/serology/summaries/FormZestawienieSer.h"
#include "programmes/tuberculosis/summaries/FormZestawienieGr.h"
#include "programmes/serology/FormBadanie.h"
#include "programmes/serology/FormPartia.h"
#include "programmes/tuberculosis/FormBadanieGr.h"
#include "programmes/tuberculosis/FormPartiaGr.h"
#include "programmes/trichinella/FormPartiaWlosien.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace tavrel;

namespace {

using Tworz = std::function<QWidget*()>;

// Gives back a callable that makes a T on the heap, with no parent, each time it is called; naming
// a window this way constructs nothing yet. T must derive from QWidget and have a constructor that
// takes no arguments. The caller owns the widget, which is why the tests put it straight into a
// unique_ptr.
template <class T>
Tworz okno() {
    return [] { return static_cast<QWidget*>(new T); };
}

// One row of the window table: the name serves both as the test row's tag and as the key the
// heading test looks windows up by, so it must match the text used there exactly.
struct OknoSiatki {
    const char* nazwa;
    Tworz tworz;
};

// The list is built once, at the first call, and then stays the same for the whole run. The data
// functions pass only an index into it and the tests index it again, so both sides must see the
// same order. A window added here is taken up at once by the field name, label and spelling tests;
// it must have at least one grid, since noGridShowsAFieldName fails a window without any.
const QList<OknoSiatki>& okna() {
    static const QList<OknoSiatki> l{
        {"FormPartia", okno<serologia::FormPartia>()},
        {"FormBadanie", okno<FormBadanie>()},
        {"FormPartiaGr", okno<gruzlica::FormPartiaGr>()},
        {"FormBadanieGr", okno<gruzlica::FormBadanieGr>()},
        {"FormPartiaAuj", okno<aujeszky::FormPartiaAuj>()},
        {"FormBadanieAuj", okno<aujeszky::FormBadanieAuj>()},
        {"FormBadanieBTV", okno<bluetongue::FormBadanieBTV>()},
        {"FormPartiaASF14", okno<asf::FormPartiaASF14>()},
        {"FormBadanieASF14", okno<asf::FormBadanieASF14>()},
        {"FormPartiaAIV", okno<aiv::FormPartiaAIV>()},
        {"FormBadanieAIV", okno<aiv::FormBadanieAIV>()},
        {"FormPartiaWlosien", okno<wlosnie::FormPartiaWlosien>()},
        {"FormProbkaCSF14", okno<ognisko::FormProbkaCSF14>()},
        {"FormRaportPLW", okno<ognisko::FormRaportPLW>()},
        {"FormModLiczSGr", okno<rozliczenia::FormModLiczSGr>()},
        {"FormModLiczSGrFaktura", okno<rozliczenia::FormModLiczSGrFaktura>()},
        {"FormModLiczAsf", okno<rozliczenia::asf::FormModLiczAsf>()},
        {"FormModLiczAsfFaktura", okno<rozliczenia::asf::FormModLiczAsfFaktura>()},
        {"FormModLiczAujFaktura", okno<rozliczenia::aujeszky::FormModLiczAujFaktura>()},
        {"FormModLiczBTVFaktura", okno<rozliczenia::btv::FormModLiczBTVFaktura>()},
        {"FormModLiczSzczepFaktura", okno<rozliczenia::szczep::FormModLiczSzczepFaktura>()},
        {"FormPlanPIW", okno<plany::FormPlanPIW>()},
        {"FormPlanLekarz", okno<FormPlanLekarz>()},
        {"FormLekarz", okno<FormLekarz>()},
        {"FormZaklad", okno<FormZaklad>()},
        {"FormGospodarstwo", okno<FormGospodarstwo>()},
        {"FormLabor", okno<FormLabor>()},
        {"FormPodp", okno<FormPodp>()},
        {"FormPIW", okno<FormPIW>()},
        {"FormGatunek", okno<FormGatunek>()},
        {"FormTkanka", okno<FormTkanka>()},
        {"FormChoroba", okno<FormChoroba>()},
        {"FormPlec", okno<FormPlec>()},
        {"FormMasc", okno<FormMasc>()},
        {"FormRasa", okno<FormRasa>()},
    };
    return l;
}

// A heading read as a person reads it: the same without a trailing colon and blanks.
QString bezDwukropka(QString t) {
    // Trimmed before the colon is looked for and again after it is cut, as blanks may stand on
    // either side of it: " Lekarz : " becomes "Lekarz :", then "Lekarz ", then "Lekarz". One colon
    // at the end is dropped; a colon inside the text stays.
    t = t.trimmed();
    if (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

// The headings of a grid's shown columns, each with the field it shows (empty when the
// model does not say).
QList<QPair<QString, QString>> naglowki(const QTableView* siatka) {
    QList<QPair<QString, QString>> l;
    const QAbstractItemModel* m = siatka->model();
    // A grid that has no model yet adds no headings, so the loops over the result simply skip it.
    if (!m) return l;
    for (int i = 0; i < m->columnCount(); ++i) {
        // Hidden columns are left out because nobody reads them: such a column may keep a raw
        // field name as its heading without failing a test.
        if (siatka->isColumnHidden(i) || siatka->horizontalHeader()->isSectionHidden(i)) continue;
        // The same section is asked twice, first for its display text, then under the role that
        // carries the field. A model that does not know the role gives an invalid QVariant, which
        // turns into an empty string, and noGridShowsAFieldName then leaves out its comparison of
        // heading and field.
        l.append({m->headerData(i, Qt::Horizontal).toString(), m->headerData(i, Qt::Horizontal, db::RolaPola).toString()});
    }
    return l;
}

}  // namespace

// Each row makes its own fixture and its own window, so nothing a window changes reaches the next
// row. The windows are read as constructed, without being shown.
class NaglowkiSiatekTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noGridShowsAFieldName_data() {
        QTest::addColumn<int>("i");
        for (int i = 0; i < okna().size(); ++i) QTest::newRow(okna()[i].nazwa) << i;
    }
    void noGridShowsAFieldName() {
        QFETCH(int, i);
        test::Fixture fx;
        // Declared after the fixture, so the window is destroyed first, while the fixture it was
        // made under still stands. The tests below keep the same order.
        std::unique_ptr<QWidget> w(okna()[i].tworz());
        const QList<QTableView*> siatki = w->findChildren<QTableView*>();
        // Without this check a window whose grids went missing would pass, the loop below having
        // nothing to look at.
        QVERIFY(!siatki.isEmpty());
        for (const QTableView* s : siatki) {
            const auto kolumny = naglowki(s);
            for (const auto& [naglowek, pole] : kolumny) {
                const QString gdzie = s->objectName() + QStringLiteral(": ") + naglowek;
                // A shown column must say something: an empty heading, or one of blanks alone,
                // fails too.
                QVERIFY2(!naglowek.trimmed().isEmpty(), qPrintable(gdzie));
                QVERIFY2(!db::JestNazwaPola(naglowek), qPrintable(gdzie));
                // A heading that names a field reads in the declared heading's case
                // ("Lecznica", never "LECZNICA").
                const QString n = db::NaglowekPola(bezDwukropka(naglowek));
                // An empty n means no declared heading was found, and the text passes this check.
                // Otherwise the comparison is case sensitive, with the colon dropped on both
                // sides, so "Lecznica:" is compared as "Lecznica".
                QVERIFY2(n.isEmpty() || n == bezDwukropka(naglowek), qPrintable(gdzie));
                // A column that shows its own field's name does so only where that name is
                // a word a person reads ("Uwagi", "Partia").
                if (!pole.isEmpty() && naglowek.compare(pole, Qt::CaseInsensitive) == 0)
                    QVERIFY2(db::NaglowekPola(pole).compare(pole, Qt::CaseInsensitive) == 0, qPrintable(gdzie));
            }
        }
    }

    // Qt Test looks for a data function named after each test, so this one hands on to the first
    // test's rows: both run over the same windows with the same index column.
    void noLabelOrFrameShowsAFieldName_data() { noGridShowsAFieldName_data(); }
    void noLabelOrFrameShowsAFieldName() {
        QFETCH(int, i);
        test::Fixture fx;
        std::unique_ptr<QWidget> w(okna()[i].tworz());
        // The search goes through all nested children and does not ask whether they are visible,
        // so a label the window keeps hidden must read well too.
        for (const QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(!db::JestNazwaPola(l->text()), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        for (const QGroupBox* g : w->findChildren<QGroupBox*>())
            QVERIFY2(!db::JestNazwaPola(g->title()), qPrintable(g->objectName() + QStringLiteral(": ") + g->title()));
        // The abstract base takes in push buttons, check boxes and radio buttons alike.
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            QVERIFY2(!db::JestNazwaPola(b->text()), qPrintable(b->objectName() + QStringLiteral(": ") + b->text()));
        // The "search by" choices read as headings too.
        for (const QComboBox* c : w->findChildren<QComboBox*>(QStringLiteral("ComboSzukajWg")))
            for (int k = 0; k < c->count(); ++k)
                QVERIFY2(!db::JestNazwaPola(c->itemText(k)), qPrintable(c->objectName() + QStringLiteral(": ") + c->itemText(k)));
    }

    // The columns that showed field names before, by what a person reads there now.
    void headingsAPersonReads_data() {
        QTest::addColumn<int>("i");
        // The grid's object name; left empty, the headings of all the window's grids are taken
        // together.
        QTest::addColumn<QString>("siatka");
        // Headings that must be among those seen. Others may stand beside them, and their order is
        // not checked.
        QTest::addColumn<QStringList>("sa");
        // Finds a window's index by its name, so these rows do not depend on the order of the
        // table. An unknown name gives -1.
        auto nr = [](const char* n) {
            for (int i = 0; i < okna().size(); ++i)
                if (QLatin1String(okna()[i].nazwa) == QLatin1String(n)) return i;
            return -1;
        };
        QTest::newRow("settlement list") << nr("FormModLiczSGr") << "DBGridPlan"
                                         << QStringList{"Partia gruźlicy", "Partia serologii", "Nr siedziby stada",
                                                        "Miejscowość", "Ilość ampułek Bovi (utylizacja)",
                                                        "Sztuk (serologia)", "Gr: za 1. sztukę"};
        QTest::newRow("saved bills") << nr("FormModLiczSGrFaktura") << "DBGridPlan"
                                     << QStringList{"Nr siedziby stada", "Miejscowość", "Nr rachunku", "Miesiąc", "Rok",
                                                    "Ilość stad", "Razem Usługi L1", "Razem materiały zużyte"};
        QTest::newRow("serology batches") << nr("FormPartia") << "DBGridPartia"
                                          << QStringList{"Data do laboratorium", "Data rozp. badania", "Data zak. badania",
                                                         "Lecznica", "Lekarz", "Powiat", "Uwagi"};
        QTest::newRow("ASF saved bills") << nr("FormModLiczAsfFaktura") << "DBGridPlan" << QStringList{"Godz. od", "Godz. do"};
        QTest::newRow("Aujeszky saved bills") << nr("FormModLiczAujFaktura") << "DBGridPlan" << QStringList{"Godz. od", "Godz. do"};
        QTest::newRow("bluetongue saved bills") << nr("FormModLiczBTVFaktura") << "DBGridPlan" << QStringList{"Godz. od", "Godz. do"};
        QTest::newRow("vaccination saved bills") << nr("FormModLiczSzczepFaktura") << "DBGridPlan"
                                                 << QStringList{"Materiały zużyte", "Godz. od"};
        QTest::newRow("serology samples") << nr("FormBadanie") << "" << QStringList{"IBR/IPV"};
        QTest::newRow("plants") << nr("FormZaklad") << "" << QStringList{"Rodzaj"};
        QTest::newRow("plan") << nr("FormPlanPIW") << "" << QStringList{"Gmina", "Poczta", "Powiat"};
        QTest::newRow("serology herd seats") << nr("FormPartia") << "DBGridPartiaG"
                                             << QStringList{"Nr kolejny siedziby", "Właściciel"};
        QTest::newRow("Aujeszky samples") << nr("FormBadanieAuj") << "DBGridBad" << QStringList{"Płeć"};
        QTest::newRow("vets") << nr("FormLekarz") << "DBGridLekarz" << QStringList{"Imię", "Kod pocztowy"};
        QTest::newRow("species") << nr("FormGatunek") << "" << QStringList{"Gatunek"};
        QTest::newRow("sexes") << nr("FormPlec") << "DBGridPlec" << QStringList{"Nr gatunku", "Płeć"};
    }
    void headingsAPersonReads() {
        QFETCH(int, i);
        QFETCH(QString, siatka);
        QFETCH(QStringList, sa);
        // Stops the test before -1 is used as an index into the table.
        QVERIFY(i >= 0);
        test::Fixture fx;
        std::unique_ptr<QWidget> w(okna()[i].tworz());
        // If no grid bears the wanted name this stays empty and the first expected heading fails,
        // so a renamed grid cannot pass unnoticed.
        QStringList widziane;
        for (const QTableView* s : w->findChildren<QTableView*>())
            if (siatka.isEmpty() || s->objectName() == siatka)
                for (const auto& k : naglowki(s)) widziane << bezDwukropka(k.first);
        // Whole headings are compared, case included. The seen ones have lost their final colon,
        // so the expected ones are written without it, while an inner colon, as in "Gr: za 1.
        // sztukę", must be there.
        for (const QString& n : sa) QVERIFY2(widziane.contains(n), qPrintable(n + QStringLiteral(" in ") + widziane.join(u'|')));
    }

    // What the windows say is spelt right, wherever it stands (grids, frames, options).
    void noMisspellingOnScreen_data() {
        QTest::addColumn<int>("i");
        // The 3 is the size of the list of further windows in the test below; the two must change
        // together.
        for (int i = 0; i < okna().size() + 3; ++i)
            QTest::newRow(i < okna().size() ? okna()[i].nazwa : "summaries and the bill editor") << i;
    }
    void noMisspellingOnScreen() {
        QFETCH(int, i);
        test::Fixture fx;
        // Windows read for spelling alone, kept out of the shared table and so out of the other
        // tests. Only the one picked is constructed.
        const QList<Tworz> inne{okno<serologia::FormZestawienieSer>(), okno<gruzlica::FormZestawienieGr>(),
                                okno<rozliczenia::FormModLiczSGrL123>()};
        // Indexes past the table run on into the second list: with 35 windows in the table, 36
        // gives inne[1], the tuberculosis summary.
        std::unique_ptr<QWidget> w(i < okna().size() ? okna()[i].tworz() : inne[i - okna().size()]());
        QStringList teksty;
        // Tooltips are read as well, since a person sees them on hovering.
        for (const QLabel* l : w->findChildren<QLabel*>()) teksty << l->text() << l->toolTip();
        for (const QGroupBox* g : w->findChildren<QGroupBox*>()) teksty << g->title();
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) teksty << b->text() << b->toolTip();
        for (const QTableView* s : w->findChildren<QTableView*>())
            for (const auto& k : naglowki(s)) teksty << k.first;
        // Fragments looked for anywhere in a text, case included: "Uslugi" is found in "Razem
        // Uslugi L1" but not in "Razem Usługi L1". A fragment added here must not occur inside a
        // correctly spelt word.
        static const QStringList bledy{"GOSPODARTW", "Badnie", "badnia", "Sybmbol", "budynków w którym", "iliści",
                                       "Własciciel", "siedibami", "Wykonie", "Uslugi", "zuzyte"};
        for (const QString& t : teksty)
            for (const QString& b : bledy) QVERIFY2(!t.contains(b), qPrintable(t));
    }

    // The frame of an Aujeszky herd seat opens with a readable first caption.
    void aujeszkyHerdSeatFrameCaption() {
        test::Fixture fx;
        aujeszky::FormPartiaAuj w;
        // Compared as it stands on screen, final colon included, unlike the grid headings above.
        QCOMPARE(w.findChild<QLabel*>("LabNrPartiiG")->text(), QStringLiteral("Nr kolejny siedziby:"));
    }
};
TAVREL_TEST(NaglowkiSiatekTest)

#include "test_naglowki_siatek.moc"
