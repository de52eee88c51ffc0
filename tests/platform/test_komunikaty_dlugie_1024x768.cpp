// Message boxes whose text is longer than the screen holds (the unreadable lines of a
// damaged settings file, a long list of refused rows), shown on a 1024×768 screen as the
// program shows them: the box lies wholly within the working area, its text reached by a
// scroll bar, and its buttons stand on the screen, the default one answering Enter; a box
// of a few lines is laid out as before, without a scroll bar. On a desktop under a window
// manager (openbox, 1024×768) too: each box over a window at the screen's foot, its frame with
// the title bar as the manager draws it within the working area, its default button pressed
// by the pointer through the X server.
#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/desktop/okna/messages.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tavrel;

namespace {

struct DlugiPokazany {
    bool pokazany = false;
    QRect okno;          // the box with its frame
    QRect przyciski;     // its buttons, in the screen's coordinates
    bool przewijany = false;
    bool przewiniety = false;  // its scroll bar taken to the text's end
    bool odPoczatku = true;    // its text shown from its start
    QString tekst;       // the label's text
    msg::Answer odpowiedz = msg::Answer::Ok;
};

// The box shown by the on-screen service with `tekst` and `przyciski`, read while it is up,
// its text scrolled to its end, then answered by Enter.
DlugiPokazany pokazDlugi(const QString& tekst, const QString& tytul, msg::Buttons przyciski) {
    DlugiPokazany p;
    QTimer czytaj;
    czytaj.setInterval(10);
    QObject::connect(&czytaj, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible()) return;
        czytaj.stop();
        p.pokazany = true;
        p.okno = ZasiegOkna(m);
        for (QAbstractButton* b : m->buttons())
            if (b->isVisible()) p.przyciski |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (const auto* e = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) p.tekst = e->text();
        for (const QScrollArea* a : m->findChildren<QScrollArea*>()) p.odPoczatku &= a->verticalScrollBar()->value() == 0;
        if (auto* s = m->findChild<QScrollArea*>()) {
            QScrollBar* pasek = s->verticalScrollBar();
            p.przewijany = pasek->isVisible() && pasek->maximum() > 0;
            pasek->setValue(pasek->maximum());
            p.przewiniety = pasek->value() == pasek->maximum();
        }
        QTest::keyClick(m, Qt::Key_Return);
    });
    czytaj.start();
    msg::setService(nullptr);
    p.odpowiedz = msg::ask(msg::Box{tytul, tekst, msg::Icon::Warning, przyciski,
                                    przyciski == msg::Buttons::YesNo ? msg::Answer::No : msg::Answer::Ok});
    czytaj.stop();
    return p;
}

QString linieWzoru(int ile, const QString& wzor) {
    QStringList l;
    for (int i = 1; i <= ile; ++i) l << wzor.arg(i);
    return l.join(u'\n');
}

// The texts of the boxes, the number of their buttons and the answer their default gives.
struct DlugiTekst {
    const char* nazwa;
    QString tekst;
    msg::Buttons przyciski;
    msg::Answer odpowiedz;
};
QList<DlugiTekst> dlugieTeksty() {
    return {
        {"a few lines", QStringLiteral("Wczytywany plik zawiera niepełne informacje!\nPrzerywam wczytywanie!"), msg::Buttons::Ok,
         msg::Answer::Ok},
        {"the unreadable lines of a settings file",
         QStringLiteral("Nie można odczytać wierszy pliku /home/piw/Tavrel/Tavrel.ini (oczekiwano: klucz=wartość):\n") +
             linieWzoru(300, QStringLiteral("wiersz %1 bez znaku równości")),
         msg::Buttons::Ok, msg::Answer::Ok},
        {"a question over many lines",
         linieWzoru(120, QStringLiteral("Próbka %1 nie ma wyniku badania.")) + QStringLiteral("\nCzy zapisać mimo to?"),
         msg::Buttons::YesNo, msg::Answer::No},
        {"one long paragraph",
         QStringLiteral("Odrzucono wiersze pliku wyników: ") + linieWzoru(900, QStringLiteral("%1,")).replace(u'\n', u' '),
         msg::Buttons::Ok, msg::Answer::Ok},
    };
}

QString opisProstokata(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// In the child on the desktop: each box asked over a window standing at the screen's foot,
// read once the manager has framed it, its default button clicked through the X server.
int dlugieKomunikatyPrzezSerwerX(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    test::WejscieX x;
    if (!x.blad().isEmpty()) return test::ZglosPodMenedzerem({x.blad()}, 0);
    msg::setService(nullptr);
    QStringList wady;
    int obejrzane = 0;
    for (const DlugiTekst& t : dlugieTeksty()) {
        const QString stan = QString::fromLatin1(t.nazwa) + QStringLiteral(": ");
        QWidget okno;
        okno.setWindowTitle(QStringLiteral("OKNO"));
        okno.resize(320, 160);
        const QRect obszar = ObszarZMenedzera();
        okno.move(obszar.right() - 400, obszar.bottom() - 220);
        okno.show();
        // (a window mapped while the manager was still taking the screen may be left unframed:
        // shown once more, as a clerk would open it again)
        if (test::RamkaNaEkranie(&okno).isEmpty()) {
            okno.hide();
            QApplication::processEvents();
            okno.show();
        }
        if (test::RamkaNaEkranie(&okno).isEmpty()) {
            wady << stan + QStringLiteral("the window not framed");
            continue;
        }
        okno.activateWindow();
        (void)QTest::qWaitForWindowActive(&okno);
        bool pokazany = false;
        QTimer czytaj;
        czytaj.setInterval(20);
        QObject::connect(&czytaj, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            czytaj.stop();
            pokazany = true;
            const QRect r = test::RamkaNaEkranie(m);
            if (r.isEmpty() || !obszar.contains(r))
                wady << stan + QStringLiteral("the box at %1 beyond the working area %2").arg(opisProstokata(r), opisProstokata(obszar));
            // its text read from its start
            for (const QScrollArea* a : m->findChildren<QScrollArea*>())
                if (a->verticalScrollBar()->value() > 0) wady << stan + QStringLiteral("the box shows its text scrolled from its start");
            QAbstractButton* domyslny = m->defaultButton();
            if (!domyslny) {
                wady << stan + QStringLiteral("no default button");
                m->done(QMessageBox::Ok);
                return;
            }
            const QRect b(domyslny->mapToGlobal(QPoint(0, 0)), domyslny->size());
            if (!obszar.contains(b)) wady << stan + QStringLiteral("its button at %1 beyond the working area").arg(opisProstokata(b));
            if (!x.kliknij(domyslny) || !QTest::qWaitFor([m] { return !m->isVisible(); }, 3000)) {
                wady << stan + QStringLiteral("the button clicked closed no box");
                m->done(QMessageBox::Ok);
            }
        });
        czytaj.start();
        const msg::Answer a = msg::ask(msg::Box{QStringLiteral("BŁĄD PARAMETRÓW"), t.tekst, msg::Icon::Warning, t.przyciski, t.odpowiedz});
        czytaj.stop();
        if (!pokazany) wady << stan + QStringLiteral("no box shown");
        else if (a != t.odpowiedz) wady << stan + QStringLiteral("answered %1, not %2").arg(int(a)).arg(int(t.odpowiedz));
        ++obejrzane;
    }
    return test::ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(DlugieKomunikatyPrzezSerwerX, dlugieKomunikatyPrzezSerwerX)

}  // namespace

class KomunikatyDlugie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { msg::setService(nullptr); }

    void dlugiTekstWCalosciNaEkranie_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("przyciski");
        QTest::addColumn<bool>("przewijany");
        QTest::addColumn<int>("odpowiedz");
        for (const DlugiTekst& t : dlugieTeksty())
            QTest::newRow(t.nazwa) << t.tekst << int(t.przyciski) << (t.tekst.size() > 1000) << int(t.odpowiedz);
    }

    void dlugiTekstWCalosciNaEkranie() {
        QFETCH(QString, tekst);
        QFETCH(int, przyciski);
        QFETCH(bool, przewijany);
        QFETCH(int, odpowiedz);
        const DlugiPokazany p = pokazDlugi(tekst, QStringLiteral("BŁĄD PARAMETRÓW"), msg::Buttons(przyciski));
        QVERIFY2(p.pokazany, "no box shown");
        const QRect obszar = ObszarEkranu();
        const auto opis = opisProstokata;
        QVERIFY2(obszar.contains(p.okno), qPrintable(opis(p.okno) + QStringLiteral(" beyond ") + opis(obszar)));
        QVERIFY2(obszar.contains(p.przyciski), qPrintable(opis(p.przyciski)));
        QCOMPARE(p.przewijany, przewijany);
        QVERIFY(p.odPoczatku);
        if (przewijany) QVERIFY(p.przewiniety);
        // the text reads as given (its path may break before a separator)
        QCOMPARE(QString(p.tekst).remove(QChar(0x200B)).remove(QChar(0x2060)), tekst);
        QCOMPARE(int(p.odpowiedz), odpowiedz);
    }

    void dlugiTekstNaEkraniePodMenedzerem() {
        test::SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("DlugieKomunikatyPrzezSerwerX"), int(dlugieTeksty().size()));
    }
};

TAVREL_TEST(KomunikatyDlugie)

#include "test_komunikaty_dlugie_1024x768.moc"
