// A window destroyed while it is shown, the focus in its box (a line box or a typed list
// finishing its editing as it loses the focus): a window made by
// NoweOkno runs no slot of its own once its destruction has begun, one made plainly does (Qt
// hides a dialog only in QDialog's destructor, after the window's members are gone: the fault
// a detector of slots run on a window whose destructor has run sees); and the windows the
// program stops at its end are hidden and run none either.
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "support/kontrolki.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using namespace tavrel;

namespace {

// The windows whose own destructor has not run yet, and the slots run on one whose has.
QSet<const void*>& zyweOkna() {
    static QSet<const void*> z;
    return z;
}
int& slotyPoZniszczeniu() {
    static int n = 0;
    return n;
}

class OknoProby : public QDialog {
public:
    explicit OknoProby(QWidget* rodzic = nullptr) : QDialog(rodzic), pole(new QLineEdit(this)), lista(new QComboBox(this)) {
        auto* uklad = new QVBoxLayout(this);
        uklad->addWidget(pole);
        uklad->addWidget(lista);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("świń"), QStringLiteral("dzików")});
        zyweOkna().insert(this);
        auto slot = [this] {
            if (!zyweOkna().contains(this)) ++slotyPoZniszczeniu();
        };
        connect(pole, &QLineEdit::editingFinished, this, slot);
        connect(lista, &QComboBox::activated, this, slot);
        connect(lista->lineEdit(), &QLineEdit::editingFinished, this, slot);
    }
    ~OknoProby() override { zyweOkna().remove(this); }
    QLineEdit* pole;
    QComboBox* lista;
};

}  // namespace

class ZatrzymanieOknaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { slotyPoZniszczeniu() = 0; }

    void oknoZniszczoneGdyWidoczne_data() {
        QTest::addColumn<bool>("zatrzymywane");
        QTest::addColumn<bool>("lista");
        QTest::newRow("okno zwykłe, pole wiersza") << false << false;
        QTest::newRow("okno zwykłe, lista") << false << true;
        QTest::newRow("okno z NoweOkno, pole wiersza") << true << false;
        QTest::newRow("okno z NoweOkno, lista") << true << true;
    }
    void oknoZniszczoneGdyWidoczne() {
        QFETCH(bool, zatrzymywane);
        QFETCH(bool, lista);
        OknoProby* okno = zatrzymywane ? NoweOkno<OknoProby>() : new OknoProby;
        QCOMPARE(OknoZatrzymywane(okno), zatrzymywane);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        if (lista) {
            QVERIFY(test::DajFokus(okno->lista->lineEdit()));
            okno->lista->setEditText(QStringLiteral("\u015Awi\u0144"));  // "Świń", its entry "świń"
        } else {
            QVERIFY(test::DajFokus(okno->pole));
            QTest::keyClicks(okno->pole, QStringLiteral("Kowalski"));
        }
        delete okno;
        // the plain window: the fault as it stands in the toolkit; the program's: none
        QCOMPARE(slotyPoZniszczeniu() > 0, !zatrzymywane);
    }

    // At the program's end its windows on the screen are stopped before anything destroys
    // them: hidden, and their destruction runs no slot of theirs.
    void oknaZatrzymaneNaKoncu() {
        QPointer<OknoProby> okno = new OknoProby;
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        QVERIFY(test::DajFokus(okno->pole));
        QTest::keyClicks(okno->pole, QStringLiteral("Kowalski"));
        { const OknaZamknieteNaKoniec koniec; }
        QVERIFY(!okno->isVisible());
        delete okno;
        QCOMPARE(slotyPoZniszczeniu(), 0);
    }
};
TAVREL_TEST(ZatrzymanieOknaTest)

#include "test_zatrzymanie_okna.moc"
