// Every button of every window and frame a clerk reaches, pressed on a fresh installation
// with the program's own start-up wiring (the windows the main window registers as it is
// made, nothing stood in for): the windows the main window opens by name, the batch windows
// over a month's file holding a batch, and the programmes' own windows, each in every state
// its buttons reach, every visible and enabled push button clicked once (KazdyPrzycisk). None
// may answer that what it leads to is not in this version. (The main window's own buttons
// and menu entries are pressed so by ObchodOknaGlownegoTest.) Printouts, mail, links and
// file dialogs are recorded rather than made.
#include "kazde_okno.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/mail.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"

#include <QTest>
#include <optional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// While it stands: every button pressed by the walks, and every answer that something is
// not in this version, with the state it came in.
class Przyciski {
public:
    Przyciski() = default;
    ~Przyciski() {
        if (!pulpit) return;
        msg::UstawNadzor(poprzedni);
        mail::setNadawca({});
        wspolne::UstawWyjscieRaportow({});
        rozliczenia::UstawDrukowanieRachunkow({});
    }
    Przyciski(const Przyciski&) = delete;
    Przyciski& operator=(const Przyciski&) = delete;

    // The window walked in every state with every button pressed.
    void obejdz(QWidget* okno, const QString& nazwa) {
        // (set up once the installation is made and its main window stands)
        if (!pulpit) {
            pulpit.emplace();
            kazdy.emplace();
            poprzedni = msg::UstawNadzor([this](const msg::Recorder::Entry& e) {
                if (poprzedni) poprzedni(e);
                if (e.text().contains(QStringLiteral("nie jest jeszcze dostępn")) || e.text().contains(QStringLiteral("nie ma w tej wersji")))
                    niedostepne << stan + QStringLiteral(": ") + e.text();
            });
            mail::setNadawca([](const mail::Wiadomosc&) { return mail::Wynik{}; });
            wspolne::UstawWyjscieRaportow([](const report::Report&) {});
            rozliczenia::UstawDrukowanieRachunkow([](const report::Report&, bool) {});
        }
        ++okien;
        ObejdzStany(okno, nazwa, [this](QWidget*, const QString& s) {
            stan = s;
            ++stanow;
        });
    }

    QStringList niedostepne;
    int okien = 0;
    int stanow = 0;

private:
    std::function<void(const msg::Recorder::Entry&)> poprzedni;
    std::optional<desktop::Recorder> pulpit;
    std::optional<KazdyPrzycisk> kazdy;
    QString stan;
};

}  // namespace

class KazdyPrzyciskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noButtonSaysItIsNotInThisVersion_data() {
        QTest::addColumn<int>("obchod");
        QTest::newRow("registered windows") << 0;
        QTest::newRow("batch windows") << 1;
        QTest::newRow("programme windows") << 2;
    }
    void noButtonSaysItIsNotInThisVersion() {
        QFETCH(int, obchod);
        Przyciski p;
        const auto obejdz = [&p](QWidget* w, const QString& nazwa) { p.obejdz(w, nazwa); };
        if (obchod == 0) KazdeOkno(0, 1, obejdz);
        else if (obchod == 1) KazdeOknoPartii(obejdz, &PlikZPartia);
        else KazdeOknoProgramow(obejdz);
        qInfo("%d windows, %d states", p.okien, p.stanow);
        QVERIFY(p.okien > 0);
        QVERIFY2(p.niedostepne.isEmpty(), qPrintable(p.niedostepne.join('\n')));
    }
};
TAVREL_TEST(KazdyPrzyciskTest)

#include "test_kazdy_przycisk.moc"
