// The Tab order of an entry frame as it opens: its fields as they are read, row by row (the
// boxes of a row a little apart in height and place), left to right, a folded frame column
// by column, then its "Zapisz" and "Anuluj", and round to its first field again, never to
// anything outside it; an order set on purpose is kept.
#include "platform/desktop/klawisze/kolejnosc_ramki.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tavrel;

namespace {

// A control of the frame: its kind, name and place (the frame's coordinates).
struct KontrolkaRamki {
    char rodzaj;  // 'e' a line box, 'm' a multi-line box, 'l' a list, 'c' a check box, 'b' a button
    const char* nazwa;
    QRect miejsce;
    int kolumna = 0;
    QRect potem;  // where it stands once the frame is laid out again after it opened
};

QWidget* utworz(const KontrolkaRamki& k, QWidget* ramka) {
    QWidget* w = nullptr;
    switch (k.rodzaj) {
    case 'e': w = new QLineEdit(ramka); break;
    case 'm': w = new QPlainTextEdit(ramka); break;
    case 'l': {
        auto* c = new QComboBox(ramka);
        c->setEditable(true);
        w = c;
        break;
    }
    case 'c': w = new QCheckBox(QStringLiteral("x"), ramka); break;
    default: w = new QPushButton(QString::fromLatin1(k.nazwa), ramka); break;
    }
    w->setObjectName(QString::fromLatin1(k.nazwa));
    w->setGeometry(k.miejsce);
    if (k.kolumna) KolumnaCzytania(w, k.kolumna);
    return w;
}

// The field Tab reached (the box of a list is the list's).
QString nazwaPola(QWidget* w) {
    if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QString();
}

}  // namespace

Q_DECLARE_METATYPE(KontrolkaRamki)

class KolejnoscRamkiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anOpenedFrameIsTabbedThroughAsItIsRead_data() {
        QTest::addColumn<QList<KontrolkaRamki>>("kontrolki");  // in the order they were made
        QTest::addColumn<bool>("wlasna");
        QTest::addColumn<QStringList>("tab");  // from the frame's first field on
        // after its buttons Tab comes round to its first field: never out of the open frame
        const QStringList czytane{"TextA", "ComboB", "TextC", "CheckD", "ComZapisz", "ComAnuluj", "TextA"};
        QTest::newRow("rows of boxes a little apart in height")
            << QList<KontrolkaRamki>{{'c', "CheckD", {124, 44, 80, 18}}, {'b', "ComAnuluj", {110, 80, 90, 26}},
                                {'l', "ComboB", {120, 12, 100, 20}}, {'b', "ComZapisz", {10, 80, 90, 26}},
                                {'e', "TextC", {10, 40, 100, 24}},   {'e', "TextA", {10, 10, 100, 22}}}
            << false << czytane;
        QTest::newRow("folded into two columns: the first read down, then the second")
            << QList<KontrolkaRamki>{{'l', "ComboB", {10, 40, 100, 22}},       {'c', "CheckD", {200, 40, 80, 22}, 1},
                                {'b', "ComZapisz", {10, 80, 90, 26}},     {'e', "TextC", {200, 10, 100, 22}, 1},
                                {'b', "ComAnuluj", {110, 80, 90, 26}},    {'e', "TextA", {10, 10, 100, 22}}}
            << false << czytane;
        QTest::newRow("a box moved after the frame opened")
            << QList<KontrolkaRamki>{{'e', "TextA", {10, 10, 100, 22}},     {'l', "ComboB", {120, 10, 100, 22}},
                                {'c', "CheckD", {10, 40, 80, 22}, 0, {124, 40, 80, 22}},
                                {'e', "TextC", {10, 70, 100, 22}, 0, {10, 40, 100, 22}},
                                {'b', "ComZapisz", {10, 80, 90, 26}}, {'b', "ComAnuluj", {110, 80, 90, 26}}}
            << false << czytane;
        // a hint list beside the top of the multi-line box it fills is read after the box
        QTest::newRow("a hint list at the top of its multi-line box")
            << QList<KontrolkaRamki>{{'l', "ComboB", {170, 30, 80, 20}},   {'e', "TextA", {10, 5, 100, 20}},
                                {'b', "ComZapisz", {10, 80, 90, 26}}, {'m', "TextC", {10, 30, 150, 44}},
                                {'b', "ComAnuluj", {110, 80, 90, 26}}}
            << false << QStringList{"TextA", "TextC", "ComboB", "ComZapisz", "ComAnuluj", "TextA"};
        // the register's pick beside the number it looks up, in its place on the first row
        QTest::newRow("a lookup in its row as it is read")
            << QList<KontrolkaRamki>{{'e', "TextA", {10, 10, 100, 22}},    {'b', "Pobierz", {210, 10, 80, 22}},
                                {'e', "TextC", {10, 40, 100, 22}},    {'b', "ComZapisz", {10, 80, 90, 26}},
                                {'b', "ComAnuluj", {110, 80, 90, 26}}}
            << false << QStringList{"TextA", "Pobierz", "TextC", "ComZapisz", "ComAnuluj", "TextA"};
        QTest::newRow("an order of its own kept")
            << QList<KontrolkaRamki>{{'e', "TextC", {10, 40, 100, 22}},    {'e', "TextA", {10, 10, 100, 22}},
                                {'b', "ComAnuluj", {110, 80, 90, 26}}, {'b', "ComZapisz", {10, 80, 90, 26}}}
            << true << QStringList{"TextC", "TextA", "ComAnuluj", "ComZapisz", "TextC"};
    }
    void anOpenedFrameIsTabbedThroughAsItIsRead() {
        QFETCH(QList<KontrolkaRamki>, kontrolki);
        QFETCH(bool, wlasna);
        QFETCH(QStringList, tab);
        QDialog okno;
        okno.resize(400, 200);
        auto* ramka = new QGroupBox(&okno);
        ramka->setObjectName(QStringLiteral("FrameWpis"));
        ramka->setGeometry(0, 0, 300, 120);
        QList<QWidget*> utworzone;
        for (const KontrolkaRamki& k : kontrolki) utworzone << utworz(k, ramka);
        auto* poza = new QLineEdit(&okno);
        poza->setObjectName(QStringLiteral("TextPoza"));
        poza->setGeometry(10, 150, 100, 22);
        // the frame's own order as it was made, the box outside after it
        for (qsizetype i = 1; i < utworzone.size(); ++i) QWidget::setTabOrder(utworzone[i - 1], utworzone[i]);
        QWidget::setTabOrder(utworzone.last(), poza);
        if (wlasna) KolejnoscWlasna(ramka);
        ramka->hide();
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // the frame opens as a record is added
        ramka->show();
        QApplication::processEvents();
        for (qsizetype i = 0; i < kontrolki.size(); ++i)
            if (kontrolki[i].potem.isValid()) utworzone[i]->setGeometry(kontrolki[i].potem);
        QWidget* pierwszy = okno.findChild<QWidget*>(tab.first());
        pierwszy->setFocus(Qt::TabFocusReason);
        QStringList droga{nazwaPola(QApplication::focusWidget())};
        while (droga.size() < tab.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            droga << nazwaPola(QApplication::focusWidget());
        }
        QCOMPARE(droga, tab);
    }

    // A grid's rows, each a line of cells: "Napis" a caption, "e:Name" a line box, "c:Name" a
    // check box, "" nothing; "|N" after a cell lays it over N columns.
    void aGridUnderColumnHeadingsIsReadAColumnAfterTheOther_data() {
        QTest::addColumn<QList<QStringList>>("wiersze");
        QTest::addColumn<QStringList>("czytane");
        const QStringList nr{"Nr siedziby stada", "e:TextNr", "c:CheckPlan"};
        const QStringList naglowki{"", "adres siedziby stada", "adres posiadacza zwierzęcia"};
        QTest::newRow("the herd seat's address whole, then the keeper's")
            << QList<QStringList>{nr,
                                  naglowki,
                                  {"Miejscowość", "e:TextMiejscowosc", "e:TextMiejscowosc1"},
                                  {"Ulica/Nr posesji", "e:TextPosesja", "e:TextPosesja1"},
                                  {"", "", "c:CheckWstaw"},
                                  {"Uwagi", "e:TextUwagi"}}
            << QStringList{"TextNr", "CheckPlan", "TextMiejscowosc", "TextPosesja", "TextMiejscowosc1", "TextPosesja1",
                           "CheckWstaw", "TextUwagi"};
        QTest::newRow("a bill's lines under their headings, each line whole")
            << QList<QStringList>{{"Nazwa", "Ilość", "Cena"},
                                  {"e:TextNaz1", "e:TextIl1", "e:TextCena1"},
                                  {"e:TextNaz2", "e:TextIl2", "e:TextCena2"}}
            << QStringList{"TextNaz1", "TextIl1", "TextCena1", "TextNaz2", "TextIl2", "TextCena2"};
        // each address under its heading with captions of its own: "|2" a cell of two columns
        QTest::newRow("each address with its own captions, whole, then the other")
            << QList<QStringList>{nr,
                                  {"adres siedziby stada|2", "", "adres posiadacza zwierzęcia|2"},
                                  {"Miejscowość", "e:TextMiejscowosc", "Miejscowość", "e:TextMiejscowosc1"},
                                  {"Ulica/Nr posesji", "e:TextPosesja", "Ulica/Nr posesji", "e:TextPosesja1"},
                                  {"", "", "c:CheckWstaw|2"},
                                  {"Ogółem|3", "", "", "e:TextOgolem"},
                                  {"Uwagi", "e:TextUwagi|3"}}
            << QStringList{"TextNr", "CheckPlan", "TextMiejscowosc", "TextPosesja", "TextMiejscowosc1", "TextPosesja1",
                           "CheckWstaw", "TextOgolem", "TextUwagi"};
        // two columns of caption–box pairs side by side: top to bottom, each row left to right
        QTest::newRow("two columns of caption–box pairs, row by row")
            << QList<QStringList>{{"Nr próbki", "e:TextNr", "Nr Kolczyka", "e:TextKolczyk"},
                                  {"Gatunek", "e:TextGatunek", "Rasa", "e:TextRasa"},
                                  {"Uwagi", "e:TextUwagi|3"}}
            << QStringList{"TextNr", "TextKolczyk", "TextGatunek", "TextRasa", "TextUwagi"};
        QTest::newRow("one named row under headings reads as a row")
            << QList<QStringList>{naglowki, {"Miejscowość", "e:TextMiejscowosc", "e:TextMiejscowosc1"}, {"", "e:TextDalej"}}
            << QStringList{"TextMiejscowosc", "TextMiejscowosc1", "TextDalej"};
    }
    void aGridUnderColumnHeadingsIsReadAColumnAfterTheOther() {
        QFETCH(QList<QStringList>, wiersze);
        QFETCH(QStringList, czytane);
        QDialog okno;
        auto* ramka = new QGroupBox(&okno);
        auto* siatka = new QGridLayout(ramka);
        for (int r = 0; r < wiersze.size(); ++r)
            for (int c = 0; c < wiersze[r].size(); ++c) {
                const QString k = wiersze[r][c].section(u'|', 0, 0);
                const int kolumn = wiersze[r][c].contains(u'|') ? wiersze[r][c].section(u'|', 1).toInt() : 1;
                if (k.isEmpty()) continue;
                QWidget* w = k.startsWith(QLatin1String("e:"))   ? static_cast<QWidget*>(new QLineEdit(ramka))
                             : k.startsWith(QLatin1String("c:")) ? static_cast<QWidget*>(new QCheckBox(QStringLiteral("x"), ramka))
                                                                 : new QLabel(k, ramka);
                if (!qobject_cast<QLabel*>(w)) w->setObjectName(k.mid(2));
                siatka->addWidget(w, r, c, 1, kolumn);
            }
        auto* zapisz = new QPushButton(QStringLiteral("Zapisz"), ramka);
        zapisz->setObjectName(QStringLiteral("ComZapiszFr"));
        siatka->addWidget(zapisz, int(wiersze.size()), 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QStringList droga;
        for (QWidget* w : PolaWKolejnosciCzytania(ramka)) droga << w->objectName();
        QCOMPARE(droga, czytane + QStringList{"ComZapiszFr"});
    }

    // A frame folded into two columns of rows, whose first column holds two panels side by
    // side: each panel read wholly, the first column before the second.
    void panelsSideBySideInAFoldedColumnAreEachReadWholly() {
        QDialog okno;
        auto* ramka = new QGroupBox(&okno);
        auto* siatka = new QGridLayout(ramka);
        const auto pole = [ramka](const char* nazwa, int kolumna = 0) {
            auto* e = new QLineEdit(ramka);
            e->setObjectName(QString::fromLatin1(nazwa));
            if (kolumna) KolumnaCzytania(e, kolumna);
            return e;
        };
        const auto panel = [&](const char* pierwsze, const char* drugie) {
            auto* g = new QGroupBox(ramka);
            auto* l = new QGridLayout(g);
            l->addWidget(new QLabel(QStringLiteral("Seria"), g), 0, 0);
            l->addWidget(pole(pierwsze), 0, 1);
            l->addWidget(new QLabel(QStringLiteral("Data ważności"), g), 1, 0);
            l->addWidget(pole(drugie), 1, 1);
            // the fields made in the frame, then moved into the panel
            for (QLineEdit* e : ramka->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
                if (l->indexOf(e) >= 0) e->setParent(g);
            return g;
        };
        siatka->addWidget(panel("TextSeriaB", "TextDataB"), 0, 0);
        siatka->addWidget(panel("TextSeriaA", "TextDataA"), 0, 1);
        siatka->addWidget(pole("TextNastepny"), 1, 0, 1, 2);
        siatka->addWidget(pole("TextLecznica", 1), 0, 2);
        siatka->addWidget(pole("TextUwagi", 1), 1, 2);
        auto* zapisz = new QPushButton(QStringLiteral("Zapisz"), ramka);
        zapisz->setObjectName(QStringLiteral("ComZapiszFr"));
        siatka->addWidget(zapisz, 2, 0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QStringList droga;
        for (QWidget* w : PolaWKolejnosciCzytania(ramka)) droga << w->objectName();
        QCOMPARE(droga, (QStringList{"TextSeriaB", "TextDataB", "TextSeriaA", "TextDataA", "TextNastepny", "TextLecznica",
                                     "TextUwagi", "ComZapiszFr"}));
    }

    // Whether a control is an entry frame: a plain frame or a group holding its own
    // "Zapisz" or "Anuluj"; not the window, a frame without them, nor a list.
    void onlyEntryFramesAreSorted() {
        QDialog okno;
        auto* grupa = new QGroupBox(&okno);
        auto* ramka = new QFrame(&okno);
        auto* bez = new QFrame(&okno);
        auto* lista = new QComboBox(&okno);
        new QPushButton(QStringLiteral("Zapisz"), grupa);
        grupa->findChild<QPushButton*>()->setObjectName(QStringLiteral("ComZapiszFr"));
        (new QPushButton(QStringLiteral("Anuluj"), ramka))->setObjectName(QStringLiteral("ComAnuluj"));
        (new QPushButton(QStringLiteral("OK"), bez))->setObjectName(QStringLiteral("ComOk"));
        (new QPushButton(QStringLiteral("Zapisz"), &okno))->setObjectName(QStringLiteral("ComZapisz"));
        QVERIFY(RamkaWpisu(grupa));
        QVERIFY(RamkaWpisu(ramka));
        QVERIFY(!RamkaWpisu(bez));
        QVERIFY(!RamkaWpisu(lista));
        QVERIFY(!RamkaWpisu(&okno));
    }

    // A frame's closing buttons by their name or, whatever their name, by their caption; a
    // standard dialog's buttons in their button box are none.
    void aClosingButtonByItsNameOrItsCaption_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<bool>("wPudelku");
        QTest::addColumn<bool>("konczacy");
        QTest::newRow("named Zapisz") << "ComZapiszFr" << "OK" << false << true;
        QTest::newRow("named Anuluj, in a button box") << "ComAnuluj" << "Anuluj" << true << true;
        QTest::newRow("the vets' Zapisz") << "ComLaborZap" << "Z&apisz" << false << true;
        QTest::newRow("the vets' Anuluj") << "ComLaborRez" << "&Anuluj" << false << true;
        QTest::newRow("a dialog's Anuluj") << "" << "Anuluj" << true << false;
        QTest::newRow("another button") << "ComLaborDod" << "&Dodaj" << false << false;
    }
    void aClosingButtonByItsNameOrItsCaption() {
        QFETCH(QString, nazwa);
        QFETCH(QString, podpis);
        QFETCH(bool, wPudelku);
        QFETCH(bool, konczacy);
        QDialog okno;
        auto* ramka = new QGroupBox(&okno);
        new QLineEdit(ramka);
        auto* pudelko = new QDialogButtonBox(ramka);
        auto* b = new QPushButton(podpis);
        b->setObjectName(nazwa);
        if (wPudelku) pudelko->addButton(b, QDialogButtonBox::RejectRole);
        else b->setParent(ramka);
        QCOMPARE(PrzyciskKonczacy(b), konczacy);
        QCOMPARE(RamkaWpisu(ramka), konczacy);
    }
};
TAVREL_TEST(KolejnoscRamkiTest)

#include "test_kolejnosc_ramki.moc"
