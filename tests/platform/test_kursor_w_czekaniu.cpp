// A wait the clerk's own key sets off in the box she is in (a look-up of what she typed, on
// the server or in a file another program holds) is no leaving of the box: however long it
// takes, with the waiting window shown or not, "Przerwij" pressed and the window's box after
// it too, the box's cursor, its selection and the part of a long value it shows stand as she
// left them, and her next keys land there; once she really leaves the box it shows its
// value's start, as before.
#include "platform/errors.h"
#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/database.h"
#include "platform/sql/lacze_serwera.h"
#include "support/fixture.h"
#include "support/inny_program.h"
#include "support/krotkie_granice.h"
#include "support/podczas_czekania.h"
#include "support/testmain.h"
#include "support/zegar_z_watku.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The wait the look-up meets: a server's answer a moment late (no waiting window), or half
// a second late and more (the waiting window shown), or a file another program holds past
// the moment "Przerwij" is offered, pressed then, the window saying so in a box the clerk
// closes.
enum class Czekanie { KrotkoNaSerwer, ZOknemNaSerwer, PlikPrzerwany };
// The box the clerk is in, and where she stands in it.
enum class Pole { KursorWSrodku, Zaznaczenie, Lista, DlugaWartosc };

}  // namespace

Q_DECLARE_METATYPE(Czekanie)
Q_DECLARE_METATYPE(Pole)

namespace {

// A window with a line box, a narrow line box and a typed list, and a box beside them; each
// looks up what the clerk types in it (its change heard before the boxes' own rules, as a
// window's look-up is connected as it is made), and F5 looks up the box she is in; armed,
// the look-up waits as `czekanie` says, once.
struct OknoZPolami {
    QWidget okno;
    QLineEdit* kolczyk = new QLineEdit(&okno);
    QLineEdit* wlasciciel = new QLineEdit(&okno);
    QComboBox* miejscowosc = new QComboBox(&okno);
    QLineEdit* uwagi = new QLineEdit(&okno);
    Czekanie czekanie = Czekanie::KrotkoNaSerwer;
    QString plik;  // the file held, for its wait
    bool uzbrojone = false;
    qint64 trwalo = -1, oknoOd = -1, nacisniety = -1;
    QStringList pudla;  // the boxes the look-up showed

    OknoZPolami() {
        auto* siatka = new QGridLayout(&okno);
        kolczyk->setObjectName(QStringLiteral("TextNrKolczyka"));
        wlasciciel->setObjectName(QStringLiteral("TextWlasciciel"));
        wlasciciel->setFixedWidth(90);
        miejscowosc->setObjectName(QStringLiteral("ComboMiejscowosc"));
        miejscowosc->setEditable(true);
        miejscowosc->addItems({QStringLiteral("Kraków"), QStringLiteral("Krasnystaw"), QStringLiteral("Zamość")});
        uwagi->setObjectName(QStringLiteral("TextUwagi"));
        siatka->addWidget(kolczyk, 0, 0);
        siatka->addWidget(wlasciciel, 0, 1);
        siatka->addWidget(miejscowosc, 1, 0);
        siatka->addWidget(uwagi, 1, 1);
        for (QLineEdit* p : {kolczyk, wlasciciel})
            QObject::connect(p, &QLineEdit::textChanged, &okno, [this] { szukaj(); });
        QObject::connect(miejscowosc, &QComboBox::editTextChanged, &okno, [this] { szukaj(); });
        auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), &okno);
        QObject::connect(f5, &QShortcut::activated, &okno, [this] { szukaj(); });
        okno.resize(500, 100);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
    }
    // The look-up, when armed.
    void szukaj() {
        if (!std::exchange(uzbrojone, false)) return;
        QElapsedTimer czas;
        czas.start();
        ZegarZWatku reka(50, [&] {
            QWidget* o = OknoCzekania();
            if (!o) return;
            if (oknoOd < 0) oknoOd = czas.elapsed();
            auto* p = o->findChild<QAbstractButton*>(QStringLiteral("ComPrzerwij"));
            if (czekanie != Czekanie::PlikPrzerwany || !p || !p->isVisible() || nacisniety >= 0) return;
            nacisniety = czas.elapsed();
            QTest::mouseClick(p, Qt::LeftButton);
        });
        reka.start();
        if (czekanie == Czekanie::PlikPrzerwany) {
            try {
                sql::Database::openLocal(plik).scalar(QStringLiteral("SELECT count(*) FROM T"));
            } catch (const Blad& b) {
                // the window says so in a box of its own, which the clerk closes
                QMessageBox pudlo(QMessageBox::Warning, QStringLiteral("BAZA ZAJĘTA"), b.opis, QMessageBox::Ok, &okno);
                QTimer::singleShot(300, &pudlo, &QMessageBox::accept);
                pudlo.exec();
                pudla << b.opis;
            }
        } else {
            sql::Serwer s;
            s.host = QStringLiteral("serwer.piw.local");
            const int ms = czekanie == Czekanie::KrotkoNaSerwer ? 250 : 1000;
            sql::czekajNaSerwer(s, sql::Oczekiwanie::Polecenie,
                                [ms] { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        }
        trwalo = czas.elapsed();
        reka.stop();
    }
};

}  // namespace

class KursorWCzekaniuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBoxStandsAsTheClerkLeftItAcrossAWait_data() {
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<Czekanie>("czekanie");
        const std::pair<const char*, Pole> pola[] = {
            {"the cursor mid-text", Pole::KursorWSrodku},
            {"a selection", Pole::Zaznaczenie},
            {"a typed list's box", Pole::Lista},
            {"a value longer than the box", Pole::DlugaWartosc},
        };
        const std::pair<const char*, Czekanie> czekania[] = {
            {"a moment's wait on the server", Czekanie::KrotkoNaSerwer},
            {"the waiting window over the server", Czekanie::ZOknemNaSerwer},
            {"a held file, Przerwij pressed, a box after it", Czekanie::PlikPrzerwany},
        };
        for (const auto& [p, pole] : pola)
            for (const auto& [c, czekanie] : czekania) QTest::addRow("%s, %s", p, c) << pole << czekanie;
    }
    void theBoxStandsAsTheClerkLeftItAcrossAWait() {
        QFETCH(Pole, pole);
        QFETCH(Czekanie, czekanie);
        // ("Przerwij" offered as the waiting window has stood a moment)
        const KrotkieGranice krotkie(QStringLiteral("milczenie=1000 przerwij=300 anulowanie=300 zapas=1000"));
        const GranicaNaPlikach granica(30000);
        Fixture fx;
        OknoZPolami w;
        if (QTest::currentTestFailed()) return;
        w.czekanie = czekanie;
        std::unique_ptr<InnyProgram> inny;
        if (czekanie == Czekanie::PlikPrzerwany) {
            w.plik = fx.local(QStringLiteral(R"(R:\kursor.mdb)"));
            sql::Database::create(w.plik).createTable({QStringLiteral("T"), {{QStringLiteral("A"), sql::Typ::Long}}});
            inny = std::make_unique<InnyProgram>(w.plik, 60000);
            QVERIFY(inny->trzyma());
        }
        QLineEdit* e = nullptr;
        QWidget* fokus = nullptr;
        QString tekst, zaznaczone;
        int kursor = 0;
        // the box as the clerk stands in it, and her key that sets the look-up off
        switch (pole) {
        case Pole::KursorWSrodku:
        case Pole::Zaznaczenie:
            e = w.kolczyk;
            fokus = e;
            e->setFocus();
            e->setText(QStringLiteral("PL1234567890"));
            QTest::keyClick(e, Qt::Key_Home);
            if (pole == Pole::KursorWSrodku) {
                for (int i = 0; i < 4; ++i) QTest::keyClick(e, Qt::Key_Right);
                w.uzbrojone = true;
                QTest::keyClick(e, Qt::Key_9);
                tekst = QStringLiteral("PL129834567890");
                kursor = 6;
            } else {
                QTest::keyClick(e, Qt::Key_End);
                for (int i = 0; i < 4; ++i) QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
                w.uzbrojone = true;
                QTest::keyClick(e, Qt::Key_F5);
                zaznaczone = QStringLiteral("7890");
                tekst = QStringLiteral("PL1234568");
                kursor = 9;
            }
            break;
        case Pole::Lista:
            e = w.miejscowosc->lineEdit();
            fokus = w.miejscowosc;
            w.miejscowosc->setFocus();
            w.miejscowosc->setCurrentIndex(1);
            QTest::keyClick(e, Qt::Key_Home);
            for (int i = 0; i < 4; ++i) QTest::keyClick(e, Qt::Key_Right);
            w.uzbrojone = true;
            QTest::keyClick(e, Qt::Key_Z);
            tekst = QStringLiteral("Kraszynystaw");
            kursor = 6;
            break;
        case Pole::DlugaWartosc:
            e = w.wlasciciel;
            fokus = e;
            e->setFocus();
            QTest::keyClicks(e, QStringLiteral("Przybyszewska-Wojciechowska Malgorzat"));
            w.uzbrojone = true;
            QTest::keyClick(e, Qt::Key_A);
            tekst = QStringLiteral("Przybyszewska-Wojciechowska Malgorzata, Zgierz");
            kursor = int(tekst.size());
            break;
        }
        QVERIFY2(!w.uzbrojone, "the look-up did not run");
        std::fprintf(stderr, "the look-up took %lld ms, the waiting window from %lld ms, Przerwij pressed at %lld ms\n",
                     w.trwalo, w.oknoOd, w.nacisniety);
        if (czekanie == Czekanie::KrotkoNaSerwer) QCOMPARE(w.oknoOd, qint64(-1));
        else QVERIFY2(w.oknoOd >= 0, "no waiting window");
        if (czekanie == Czekanie::PlikPrzerwany) {
            QVERIFY2(w.nacisniety >= 0, "Przerwij never pressed");
            QCOMPARE(w.pudla.size(), 1);
            QVERIFY2(w.pudla[0].startsWith(QStringLiteral("Przerwano czekanie")), qPrintable(w.pudla[0]));
        }
        QTest::qWait(0);
        QVERIFY(fokus->hasFocus());
        // what the clerk left, standing
        QCOMPARE(e->selectedText(), zaznaczone);
        if (pole == Pole::DlugaWartosc)
            // the end she typed at shows, the cursor at the box's right
            QVERIFY2(e->cursorPositionAt(QPoint(e->width() - 8, e->height() / 2)) > e->text().size() - 3,
                     qPrintable(QStringLiteral("the box shows up to the %1th of %2 characters")
                                    .arg(e->cursorPositionAt(QPoint(e->width() - 8, e->height() / 2)))
                                    .arg(e->text().size())));
        // her next keys land where she stood
        switch (pole) {
        case Pole::KursorWSrodku:
        case Pole::Zaznaczenie: QTest::keyClick(e, Qt::Key_8); break;
        case Pole::Lista: QTest::keyClick(e, Qt::Key_Y); break;
        case Pole::DlugaWartosc: QTest::keyClicks(e, QStringLiteral(", Zgierz")); break;
        }
        QCOMPARE(e->text(), tekst);
        QCOMPARE(e->cursorPosition(), kursor);
        // left by Tab: the box shows its value's start
        QTest::keyClick(fokus, Qt::Key_Tab);
        QVERIFY(!fokus->hasFocus());
        QCOMPARE(e->cursorPosition(), 0);
        QCOMPARE(e->text(), tekst);
    }
};
TAVREL_TEST(KursorWCzekaniuTest)

#include "test_kursor_w_czekaniu.moc"
