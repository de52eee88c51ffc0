// What the main window's tests share: an installation with one operator and the
// institution row, the login typed in when the login window comes up, a run that cleans
// up the windows that live for the program's run, and a recorder of the windows the main
// window opens by name.
#pragma once
#include "core/frmLoginLab.h"
#include "core/globals.h"
#include "core/operatorzy.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/aMain.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/pierwszystart.h"
#include "mainwindow/sesje.h"
#include "core/config.h"
#include "platform/sql/database.h"
#include "platform/dateformat.h"
#include "support/kontrolki.h"
#include "support/fixture.h"
#include "support/urzednik.h"

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace tavrel::test {

// Every rights column of OPERATORZY.
inline QStringList WszystkiePrawa() {
    QStringList l;
    for (const Uprawnienie& u : Uprawnienia()) l << u.kolumna;
    return l;
}

// One run of the program: the fixture, the user's date format, and the windows that live
// for the run released at its end.
struct Przebieg {
    Fixture fx;
    Przebieg() { resetFormatDaty(); }
    ~Przebieg() { ZwolnijOknaPrzebiegu(); }
    // Answers every box with its default (OK, or No for a question) unless told.
    sql::Database stale() const { return sql::Database::open(fx.local("R:\\Dane\\Stale.mdb")); }
};

// The installation made by the first start, with the operator "jan" (password "Tajne1")
// holding the rights given, and the institution row's columns set.
inline void Instalacja(const Fixture& fx, const QVariantMap& podatnik, const QStringList& prawa = WszystkiePrawa()) {
    PierwszyStart(QString());
    sql::Database b = sql::Database::open(fx.local("R:\\Dane\\Stale.mdb"));
    QVariantMap op{{"OP_NUMER", "001"}, {"OP_NAZWISKO", "Kowalski Jan"}, {"OP_LOGIN", "jan"},
                   {"OP_RODZAJ", "Administrator"}, {"OP_HASLO", KodujHaslo("Tajne1")}};
    for (const QString& p : prawa) op.insert(p, "T");
    b.insert("OPERATORZY", op);
    for (auto it = podatnik.cbegin(); it != podatnik.cend(); ++it)
        b.exec("UPDATE PODATNIK SET " + sql::Database::q(it.key()) + " = ?", {it.value()});
}

// The main window after a login on district "1426", without its start-up.
struct GlowneZPodatnikiem {
    Przebieg p;
    std::unique_ptr<aMain> w;
    explicit GlowneZPodatnikiem(const QVariantMap& podatnik = {{"KodPIW1", "1426"}}, bool wiersz = true);
    QVariant podatnik(const char* kolumna) const {
        return g().BazaStale.scalar(QStringLiteral("SELECT %1 FROM PODATNIK").arg(kolumna));
    }
};

// The operator logs in as soon as the login window is up.
inline void PrzyLogowaniu() {
    test::gdyModalne([](QWidget*) {
        frmLoginLab* w = frmLoginLab::instance();
        auto* login = w->findChild<QLineEdit*>("TextLogin");
        login->insert("jan");
        QTest::keyClick(login, Qt::Key_Return);
        w->findChild<QLineEdit*>("txtPassword")->insert("Tajne1");
        w->findChild<QPushButton*>("cmdOK")->click();
    }, [](QWidget* m) { return m == frmLoginLab::instance(); });
}

// The state after a login without the main window's start-up: the databases open and the
// operator known (the entries' tests set the labels themselves).
inline void PoZalogowaniu(const QString& login = "jan") {
    WczytajParametry();
    g().Zalogowany = true;
    g().OperatorLogin = login;
    g().NazwiskoOperatora = "Kowalski Jan";
}

inline GlowneZPodatnikiem::GlowneZPodatnikiem(const QVariantMap& podatnik, bool wiersz) {
    Instalacja(p.fx, podatnik);
    if (!wiersz) p.stale().exec("DELETE FROM PODATNIK");
    PoZalogowaniu();
    w = std::make_unique<aMain>();
    w->UstawKodPowiatu(podatnik.value("KodPIW1").toString());
    p.fx.messages.clear();
}

inline QString Etykieta(const QWidget& w, const char* nazwa) { return w.findChild<QLabel*>(nazwa)->text(); }

// Presses a button or chooses a menu item of a window by its objectName.
inline void Kliknij(QWidget& w, const QString& nazwa) {
    if (auto* b = w.findChild<QPushButton*>(nazwa)) return b->click();
    auto* a = w.findChild<QAction*>(nazwa);
    QVERIFY2(a, qPrintable(nazwa));
    a->trigger();
}

// Stands in for the windows opened by name: records what each opening hands over and
// which programme database is current at that moment.
struct Okna {
    struct Otwarcie {
        glowne::UstawieniaOkna u;
        QString bazaProgramu;  // file name of BazaProgramu when the window opened
        QString bazaStado;
        QString bazaRachunek;
        bool inicjuj;
    };
    QList<Otwarcie> otwarte;
    explicit Okna(const QStringList& nazwy) {
        for (const QString& n : nazwy) zarejestruj(n);
    }
    void zarejestruj(const QString& n) {
        glowne::UstawOkno(n, [this](const glowne::UstawieniaOkna& u) {
            const auto plik = [](const sql::Database& b) {
                return b.isOpen() ? QFileInfo(b.path()).fileName() : QString();
            };
            otwarte.append({u, plik(g().BazaProgramu), plik(g().BazaStado), plik(g().BazaRachunek), u.inicjuj});
        });
    }
    QStringList nazwy() const {
        QStringList l;
        for (const auto& o : otwarte) l << o.u.okno;
        return l;
    }
};

inline QString Plik(const sql::Database& b) { return b.isOpen() ? QFileInfo(b.path()).fileName() : QString(); }

// The window `otworz` shows modally, handed to `co` while it is up; whether one came up.
inline bool PrzyOknieModalnym(const std::function<void()>& otworz, const std::function<void(QWidget*, bool modalnie)>& co) {
    bool bylo = false;
    QTimer czujka;
    czujka.setInterval(0);
    QObject::connect(&czujka, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        czujka.stop();
        bylo = true;
        co(m, true);
    });
    czujka.start();
    otworz();
    czujka.stop();
    return bylo;
}

// The registered window `nazwa` as the main window opens it, given to `co` while it is up:
// a window living for the run shown (and left to `co` to hide), one its opener shows
// modally while it is up (`modalnie`). Whether the window came up.
inline bool PrzyOknieZarejestrowanym(const QString& nazwa, const std::function<void(QWidget*, bool modalnie)>& co) {
    if (QWidget* w = glowne::InstancjaOkna(nazwa)) {
        w->show();
        QApplication::processEvents();
        co(w, false);
        return true;
    }
    return PrzyOknieModalnym(
        [&nazwa] {
            glowne::UstawieniaOkna u;
            u.okno = nazwa;
            glowne::OtworzOkno(u);
        },
        co);
}

}  // namespace tavrel::test
