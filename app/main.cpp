#include "core/FormAlarm.h"
#include "core/FormPierwszyAdministrator.h"
#include "core/frmLoginLab.h"
#include "core/globals.h"
#include "db/przeniesienie.h"
#include "dictionaries/komunikaty_bazy.h"
#include "mainwindow/aMain.h"
#include "platform/sql/database.h"
#include "platform/jezyk.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/sql/akt.h"
#include "platform/sql/lacze_serwera.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/okno_czekania.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/places.h"
#include "platform/singleinstance.h"
#include "platform/desktop/straze.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace tavrel;

namespace {

// Ends the program wherever KoniecProgramu is raised, also inside a window's event
// handler: the databases are closed and every event loop, the modal ones included, ends.
class Aplikacja : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override {
        try {
            return QApplication::notify(o, e);
        } catch (const KoniecProgramu& k) {
            konczy = true;
            status = k.status;
            ZamknijBazy();
            exit(status);
            return true;
        } catch (const std::exception&) {
            // An error no window handled: reported, and the program goes on rather than
            // losing what the user has open.
            PokazBlad(QStringLiteral("Powiadom programistę!"));
            return false;
        }
    }
    bool konczy = false;
    int status = 0;  // the exit status of the program's end
};

// Builds the main window once the login window has been painted on the screen, while the
// operator types: the login window does not wait for the main window, nor does the main
// window wait to be built after the login.
class BudowaPrzyLogowaniu : public QObject {
public:
    explicit BudowaPrzyLogowaniu(std::unique_ptr<aMain>& okno) : okno(okno) { DolaczStraz(MiejsceStrazy::Logowanie, this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && qobject_cast<frmLoginLab*>(o)) {
            OdlaczStraz(this);
            // (a paint inside a wait on the server builds the window after that wait)
            sql::pozaCzekaniem(this, [this] { zbuduj(); });
        }
        return false;
    }
    aMain& zbuduj() {
        OdlaczStraz(this);
        if (!okno) okno.reset(NoweOkno<aMain>());
        return *okno;
    }

private:
    std::unique_ptr<aMain>& okno;
};

// Tests drive a started program through its standard input, only when the test
// environment is set (TAVREL_TESTING=1) and the program is started with --wejscie-testowe:
// the first line is the login and the second the password, typed into the login window when
// it shows before its OK is pressed; the third tells how the main window is ended once it
// is up: "ComEnd" presses its "Koniec", anything else closes it as the title bar's × does.
// The fourth, when given, is the name of the first administrator of a new installation: the
// first-administrator window, when it shows, gets that name with the login and the password
// (twice) before its "Zapisz" is pressed. A message box is written on standard error
// ("komunikat: <title>: <text>") and answered with its default button, so that a test sees
// every box rather than waiting on one. Nothing is built in: what the lines do not give is
// not typed.
class WejscieTestowe : public QObject {
public:
    static std::unique_ptr<WejscieTestowe> zArgumentow(int argc, char** argv) {
        if (qEnvironmentVariable("TAVREL_TESTING") != QLatin1String("1")) return nullptr;
        bool jest = false;
        for (int i = 1; i < argc; ++i) jest = jest || std::strcmp(argv[i], "--wejscie-testowe") == 0;
        if (!jest) return nullptr;
        auto w = std::unique_ptr<WejscieTestowe>(new WejscieTestowe);
        QTextStream we(stdin);
        w->login = we.readLine();
        w->haslo = we.readLine();
        w->koniec = we.readLine();
        w->administrator = we.readLine();
        DolaczStraz(MiejsceStrazy::WejscieTestowe, w.get());
        return w;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<frmLoginLab*>(o))
            sql::pozaCzekaniem(this, [this] {
                frmLoginLab* okno = frmLoginLab::instance();
                Kontrolka<QLineEdit>(okno, QStringLiteral("TextLogin"))->setText(login);
                Kontrolka<QLineEdit>(okno, QStringLiteral("txtPassword"))->setText(haslo);
                Kontrolka<QPushButton>(okno, QStringLiteral("cmdOK"))->click();
            });
        if (e->type() == QEvent::Show && qobject_cast<FormPierwszyAdministrator*>(o) && !administrator.isEmpty()) {
            QPointer<QWidget> okno = static_cast<QWidget*>(o);
            sql::pozaCzekaniem(this, [this, okno] {
                if (!okno) return;
                const auto wpisz = [&](const char* nazwa, const QString& tekst) {
                    Kontrolka<QLineEdit>(okno, QLatin1String(nazwa))->setText(tekst);
                };
                wpisz("TextNazw", administrator);
                wpisz("TextLogin", login);
                wpisz("TextPass1", haslo);
                wpisz("TextPass2", haslo);
                Kontrolka<QPushButton>(okno, QStringLiteral("ComZapisz"))->click();
            });
        }
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) {
            QPointer<QMessageBox> pudlo = static_cast<QMessageBox*>(o);
            std::fprintf(stderr, "komunikat: %s: %s\n", qPrintable(pudlo->windowTitle()), qPrintable(pudlo->text()));
            sql::pozaCzekaniem(this, [pudlo] {
                if (!pudlo) return;
                if (QPushButton* b = pudlo->defaultButton()) b->click();
                else pudlo->accept();
            });
        }
        return false;
    }
    void zakoncz(aMain& okno) {
        sql::pozaCzekaniem(&okno, [this, &okno] {
            if (koniec == QLatin1String("ComEnd")) Kontrolka<QPushButton>(&okno, QStringLiteral("ComEnd"))->click();
            else okno.close();
        });
    }

private:
    WejscieTestowe() = default;
    QString login, haslo, koniec, administrator;
};

// Whatever way the program ends, the program-wide state goes while the application object
// still stands (declared after it, this goes before it).
struct KoniecStanu {
    ~KoniecStanu() { ZwolnijStanProgramu(); }
};

}  // namespace

// "tavrel --przenies-na-serwer": moves this installation's shared database files onto the
// server named by the settings, reporting each file; no window is shown. With
// "--nowe-numery-partii" the file's batches whose numbers the server's month holds for other
// batches get the next free numbers.
int przeniesNaSerwer(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    sql::wczytajUstawieniaSerwera();
    db::OpcjePrzeniesienia opcje;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--nowe-numery-partii") == 0) {
            opcje.noweNumeryPartii = true;
        } else {
            std::printf("Nieznana opcja: %s (jest tylko --nowe-numery-partii).\n", argv[i]);
            return 2;
        }
    }
    const QString dane = places::local(places::daneWin());
    const auto w = db::PrzeniesNaSerwer(dane, [](const QString& linia) { std::printf("%s\n", qPrintable(linia)); }, opcje);
    std::printf("Przeniesiono plików: %d, uzupełniono: %d (wierszy razem: %lld), już na serwerze: %d, błędów: %d.\n",
                w.przeniesione, w.uzupelnione, static_cast<long long>(w.wiersze), w.wczesniej, w.bledy);
    return w.bledy == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--przenies-na-serwer") == 0) return przeniesNaSerwer(argc, argv);
    // (Qt's file dialogs write dates and sizes in its system locale, read as it is first asked)
    PolskiJakoSystemowy();
    Aplikacja app(argc, argv);
    const KoniecStanu koniecStanu;
    sql::wczytajUstawieniaSerwera();
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setApplicationVersion(QStringLiteral(TAVREL_VERSION));
    UstawJezykPolski();
    InstalujOknoAlarmu();
    PilnujAplikacji();
    PokazujCzekanieNaSerwer();
    // What the data layer tells the clerk, shown as the program's boxes.
    slowniki::PokazujKomunikatyBazy();
    NazywajPolaOdmow();

    // One running copy: a later one brings the running copy's window to the front and ends
    // (when the running copy cannot be reached, this one starts as a second copy).
    SingleInstance kopia;
    if (ActivatePrevInstance(kopia)) return 0;
    const auto wejscie = WejscieTestowe::zArgumentow(argc, argv);

    int wynik = 0;
    try {
        // The login comes up before the main window is built (the window is not shown
        // before the login anyway); the rest of the start follows in the window's loading.
        std::unique_ptr<aMain> glowne;
        // Every window the program shows closed before the main window and the windows over
        // it are destroyed, whether the program ends or leaves for want of its server.
        const OknaZamknieteNaKoniec zamkniete;
        BudowaPrzyLogowaniu budowa(glowne);
        const bool zalogowany = aMain::Zaloguj();
        if (app.konczy) {
            ZamknijBazy();
            return app.status;
        }
        aMain& okno = budowa.zbuduj();
        QObject::connect(&kopia, &SingleInstance::raiseRequested, &okno, [&okno] {
            if (okno.isMinimized()) okno.showNormal();
            okno.raise();
            okno.activateWindow();
        });
        QObject::connect(&okno, &aMain::zamknieto, &app, [&app] { sql::pozaCzekaniem(&app, [] { QCoreApplication::quit(); }); });
        // The window takes the screen's working area, shown as soon as the operator has logged
        // in: no message of the start-up then stands alone on an empty screen.
        auto pokaz = [&okno] {
            if (okno.isVisible()) return;
            if (QScreen* ekran = QGuiApplication::primaryScreen()) okno.setGeometry(ekran->availableGeometry());
            okno.showMaximized();
        };
        okno.PoZalogowaniu = pokaz;
        if (zalogowany) okno.Laduj();
        if (app.konczy) {
            ZamknijBazy();
            return app.status;
        }
        pokaz();
        if (wejscie) wejscie->zakoncz(okno);
        wynik = QApplication::exec();
    } catch (const KoniecProgramu& k) {
        wynik = k.status;
    }
    ZamknijBazy();
    return wynik;
}
