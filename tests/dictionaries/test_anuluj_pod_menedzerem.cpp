// The species' entry frame on a real desktop (openbox on a virtual display of 1280×800 and
// 1024×768): "Anuluj" pressed with typing in the frame by the clerk's own pointer and keys,
// made by the X server and delivered by it and the window manager (not sent to the
// widget), asks "Czy porzucić wprowadzone zmiany?"; "Tak", answered the same way, drops
// the typing and closes the frame, "Nie" keeps the frame with what was typed. The windows
// run in a child process on the display.
#include "dictionaries/slowniki_male.h"
#include "dict_fixture.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// How "Anuluj" is pressed, and how the question is answered.
enum class Nacisk { Wskaznik, Spacja, Enter };
enum class Odpowiedz { TakWskaznikiem, TakKlawiszem, NieWskaznikiem };
struct Przypadek {
    const char* nazwa;
    Nacisk nacisk;
    Odpowiedz odpowiedz;
};
constexpr Przypadek Przypadki[] = {
    {"Anuluj clicked, Tak clicked", Nacisk::Wskaznik, Odpowiedz::TakWskaznikiem},
    {"Anuluj clicked, Nie clicked", Nacisk::Wskaznik, Odpowiedz::NieWskaznikiem},
    {"Anuluj clicked, Tak by its letter", Nacisk::Wskaznik, Odpowiedz::TakKlawiszem},
    {"Space on Anuluj, Tak clicked", Nacisk::Spacja, Odpowiedz::TakWskaznikiem},
    {"Space on Anuluj, Nie clicked", Nacisk::Spacja, Odpowiedz::NieWskaznikiem},
    {"Enter on Anuluj, Tak clicked", Nacisk::Enter, Odpowiedz::TakWskaznikiem},
};

bool pytanieWidac() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(t) && t->isVisible()) return true;
    return false;
}

// One case in the species window opened anew: "Dodaj", "Lamy" typed, "Anuluj" pressed and
// the question answered; what differs from the clerk's expectation, as lines.
QStringList anulowanie(WejscieX& x, const Przypadek& p) {
    const QString stan = QString::fromLatin1(p.nazwa) + QStringLiteral(": ");
    FormGatunek w;
    w.otworz();
    w.show();
    if (RamkaNaEkranie(&w).isEmpty()) return {stan + QStringLiteral("the species window not framed")};
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return {stan + QStringLiteral("the species window not active")};
    auto* ramka = kontrolka<QGroupBox>(&w, "FrameGatunek");
    auto* nazwa = kontrolka<QLineEdit>(&w, "TextNazwa");
    auto* anuluj = kontrolka<QPushButton>(&w, "ComAnuluj");
    x.kliknij(kontrolka<QPushButton>(&w, "ComDodaj"));
    if (!QTest::qWaitFor([&] { return ramka->isVisible(); }, 5000)) return {stan + QStringLiteral("Dodaj opened no frame")};
    x.kliknij(nazwa);
    x.pisz(QStringLiteral("Lamy"));
    if (!QTest::qWaitFor([&] { return nazwa->text() == QLatin1String("Lamy"); }, 5000))
        return {stan + QStringLiteral("the name holds \"%1\" after Lamy typed").arg(nazwa->text())};
    // the question answered as soon as it is up and framed
    QStringList pytania;
    QTimer czujka;
    czujka.setInterval(20);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMessageBox*>(t);
            if (!m || !m->isVisible() || m->property("tavrelOdpowiedziane").toBool()) continue;
            m->setProperty("tavrelOdpowiedziane", true);
            pytania << m->text();
            RamkaNaEkranie(m);
            if (!QTest::qWaitForWindowActive(m)) pytania << QStringLiteral("(not active)");
            if (p.odpowiedz == Odpowiedz::TakKlawiszem) x.klawisz(Qt::Key_T);
            else x.kliknij(m->button(p.odpowiedz == Odpowiedz::NieWskaznikiem ? QMessageBox::No : QMessageBox::Yes));
            return;
        }
    });
    czujka.start();
    if (p.nacisk == Nacisk::Wskaznik) {
        x.kliknij(anuluj);
    } else {
        anuluj->setFocus(Qt::TabFocusReason);
        x.klawisz(p.nacisk == Nacisk::Spacja ? Qt::Key_Space : Qt::Key_Return);
    }
    const bool tak = p.odpowiedz != Odpowiedz::NieWskaznikiem;
    (void)QTest::qWaitFor([&] { return !pytania.isEmpty() && !pytanieWidac() && ramka->isVisible() != tak; }, 5000);
    czujka.stop();
    QStringList wady;
    if (pytania != QStringList{QStringLiteral("Czy porzucić wprowadzone zmiany?")})
        wady << stan + QStringLiteral("asked [%1]").arg(pytania.join(QStringLiteral(" | ")));
    if (ramka->isVisible() == tak)
        wady << stan + (tak ? QStringLiteral("the frame stays open after Tak, holding \"%1\"").arg(nazwa->text())
                            : QStringLiteral("the frame closed after Nie"));
    if (!tak && nazwa->text() != QLatin1String("Lamy"))
        wady << stan + QStringLiteral("the name holds \"%1\" after Nie").arg(nazwa->text());
    if (!w.isVisible()) wady << stan + QStringLiteral("the species window closed");
    return wady;
}

int anulujPrzezSerwerX(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    WejscieX x;
    if (!x.blad().isEmpty()) return ZglosPodMenedzerem({x.blad()}, 0);
    Slowniki s;
    // the program's own question on the screen, answered there
    msg::setService(nullptr);
    QStringList wady;
    int obejrzane = 0;
    for (const Przypadek& p : Przypadki) {
        wady << anulowanie(x, p);
        ++obejrzane;
    }
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(AnulujPrzezSerwerX, anulujPrzezSerwerX)

}  // namespace

class AnulujPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIsDroppedByTakToTheFramesAnulujOnADesktop_data() {
        QTest::addColumn<QSize>("ekran");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void typingIsDroppedByTakToTheFramesAnulujOnADesktop() {
        QFETCH(QSize, ekran);
        SprawdzPodMenedzerem(ekran, QStringLiteral("AnulujPrzezSerwerX"), int(std::size(Przypadki)));
    }
};
TAVREL_TEST(AnulujPodMenedzeremTest)

#include "test_anuluj_pod_menedzerem.moc"
