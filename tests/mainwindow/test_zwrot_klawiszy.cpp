// The keys given back to the window beneath, on a real desktop (openbox on a virtual display
// of 1024×768) with the clerk's own keys and pointer made by the X server (XTEST): every
// window the main menu opens, opened by the keyboard and closed by Escape, by its "Zamknij"
// and by the title bar's ×, and the settlement windows after their lists and questions
// (the serology and tuberculosis one after its calendars too, and after a rate typed and
// the question of dropping it answered Nie, then Tak), leave the main window the active one
// as the window manager reports it (_NET_ACTIVE_WINDOW), with F10 opening its first menu at
// once. Alt let go alone marks the bar's first title on the screen, Escape or Alt again
// unmark it. The windows run in one child process on the display.
#include "core/FormKalendarz1.h"
#include "mainwindow/aMain.h"
#include "platform/desktop/geometria/menedzer_okien.h"
#include "platform/desktop/okna/messages.h"
#include "support/dziecko.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"
#include "support/wejscie_x.h"
#include "test_amain_pomoc.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The window the display's manager names active (_NET_ACTIVE_WINDOW on the root), 0 none.
quint32 aktywneWgMenedzera() {
    static xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (!x || xcb_connection_has_error(x)) return 0;
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    static const xcb_atom_t atom = [] {
        const char nazwa[] = "_NET_ACTIVE_WINDOW";
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof nazwa - 1, nazwa), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }();
    xcb_get_property_reply_t* r = xcb_get_property_reply(x, xcb_get_property(x, 0, korzen, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    quint32 w = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4) w = *static_cast<const quint32*>(xcb_get_property_value(r));
    std::free(r);
    return w;
}

// The window holding the server's keyboard focus, 0 none.
quint32 fokusX() {
    static xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (!x || xcb_connection_has_error(x)) return 0;
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const quint32 w = r ? r->focus : 0;
    std::free(r);
    return w;
}

// Whether the window has the keys as the server gives them: the manager naming it active,
// the server's focus in it, the program taking it as active.
bool klawiszeW(QWidget* w) {
    const auto id = quint32(w->internalWinId());
    return w->isVisible() && aktywneWgMenedzera() == id && fokusX() == id && QApplication::activeWindow() == w;
}

// What the active window is, as a line: the program's window of that X window, or the bare id.
QString opisOkna(quint32 id) {
    if (!id) return QStringLiteral("none");
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->testAttribute(Qt::WA_WState_Created) && quint32(t->internalWinId()) == id)
            return QStringLiteral("%1 \"%2\"%3")
                .arg(t->objectName().isEmpty() ? QString::fromLatin1(t->metaObject()->className()) : t->objectName(),
                     t->windowTitle(), t->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    return QStringLiteral("0x%1 (no window of the program)").arg(id, 0, 16);
}

// With TAVREL_STANY set, the cases and the windows they bring up are told on the way.
bool gadatliwie() { return qEnvironmentVariableIsSet("TAVREL_STANY"); }

QString nazwaOkna(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The clerk at the keyboard of the display: the main window, what the clerk does in each
// window as it comes up (`wOknie`, by the window), and what goes wrong, as lines.
struct Klawiatura {
    WejscieX& x;
    aMain& glowne;
    QStringList& wady;
    std::function<void(QWidget*)> wOknie;
    QStringList widziane;  // the windows come up, in their order (for the faults' lines)

    // Each window that becomes active, once it is framed: handed to `wOknie` while it is up
    // (a window hidden and shown again is a new one).
    QList<QPointer<QWidget>> obsluzone;
    QString stan;  // the case's name, heading its faults
    QPointer<QWidget> bezKlawiszy;
    QElapsedTimer odKiedy;
    // a timer is not fired again while its own handling runs: each window's handling watches
    // for the windows it brings up with a timer of its own
    void czuwaj(QTimer& czujka) {
        czujka.setInterval(20);
        QObject::connect(&czujka, &QTimer::timeout, [this] { patrz(); });
        czujka.start();
    }
    void patrz() {
        obsluzone.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        QWidget* a = QApplication::activeWindow();
        if (!a || a == &glowne || !a->isVisible() || qobject_cast<QMenu*>(a) || obsluzone.contains(a)) {
            // a modal window up without the keys: a fault, and given them so that the walk goes on
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || obsluzone.contains(m)) {
                bezKlawiszy = nullptr;
                return;
            }
            if (bezKlawiszy != m) {
                bezKlawiszy = m;
                odKiedy.start();
                return;
            }
            if (odKiedy.elapsed() < 3000) return;
            wady << stan + QStringLiteral(": %1 came up without the keys; the manager names %2 active")
                               .arg(nazwaOkna(m), opisOkna(aktywneWgMenedzera()));
            m->activateWindow();
            QApplication::setActiveWindow(m);
            a = m;
        }
        bezKlawiszy = nullptr;
        obsluzone << a;
        // shown again (a window living for the run) it is a new one
        if (QWindow* okno = a->windowHandle())
            QObject::connect(okno, &QWindow::visibleChanged, okno, [this, w = QPointer<QWidget>(a)](bool widac) {
                if (!widac) obsluzone.removeAll(w);
            }, Qt::SingleShotConnection);
        widziane << nazwaOkna(a);
        if (gadatliwie()) std::fprintf(stderr, "  up: %s \"%s\"\n", qPrintable(nazwaOkna(a)), qPrintable(a->windowTitle()));
        RamkaNaEkranie(a);
        // the keys go where the server sends them: to the window once the manager has given
        // it the focus
        const auto id = quint32(a->internalWinId());
        (void)QTest::qWaitFor([&] { return aktywneWgMenedzera() == id && fokusX() == id; }, 3000);
        QTimer glebiej;
        czuwaj(glebiej);
        if (wOknie) wOknie(a);
    }

    // Whether the window has the keys as the server gives them (the manager naming it
    // active, the server's focus in it, the program taking it as active), waited for.
    bool maKlawisze(QWidget* w) {
        return QTest::qWaitFor([&] { return klawiszeW(w); }, 3000);
    }

    // The main window active as the manager reports it and to the program, and F10 opening
    // its first menu and closing it again.
    void glowneAktywne(const QString& stan) {
        const auto id = quint32(glowne.internalWinId());
        QElapsedTimer czas;
        czas.start();
        const bool aktywne = QTest::qWaitFor(
            [&] { return aktywneWgMenedzera() == id && QApplication::activeWindow() == &glowne; }, 4000);
        if (gadatliwie()) std::fprintf(stderr, "  the main window active after %lld ms\n", czas.elapsed());
        if (!aktywne) {
            wady << stan + QStringLiteral(": the main window not active afterwards; the manager names %1, the program %2 (windows: %3)")
                               .arg(opisOkna(aktywneWgMenedzera()),
                                    QApplication::activeWindow() ? nazwaOkna(QApplication::activeWindow()) : QStringLiteral("none"),
                                    widziane.join(QStringLiteral(", ")));
            // the manager's own way back, so that the next case starts from the main window
            glowne.activateWindow();
            (void)QTest::qWaitForWindowActive(&glowne, 3000);
            return;
        }
        x.klawisz(Qt::Key_F10);
        const bool menu = QTest::qWaitFor(
            [] { return QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("MenOperacje"); },
            3000);
        if (!menu) wady << stan + QStringLiteral(": F10 opened no menu afterwards");
        x.klawisz(Qt::Key_F10);
        (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 3000);
    }

    // A menu entry chosen by the keys: F10, the arrows along the bar and down its menus (and
    // into a menu of a menu), Enter.
    bool wybierz(const QList<QAction*>& sciezka) {
        QMenuBar* pasek = glowne.menuBar();
        const auto czekaj = [](const std::function<bool()>& warunek) { return QTest::qWaitFor(warunek, 2000); };
        x.klawisz(Qt::Key_F10);
        if (!czekaj([&] { return pasek->activeAction() && sciezka.first()->menu() && QApplication::activePopupWidget(); })) return false;
        for (int i = 0; i < 12 && pasek->activeAction() != sciezka.first(); ++i) {
            // Right on a menu's entry that opens a menu opens that one instead
            QAction* bylo = pasek->activeAction();
            QWidget* otwarte = QApplication::activePopupWidget();
            x.klawisz(Qt::Key_Right);
            czekaj([&] { return pasek->activeAction() != bylo || QApplication::activePopupWidget() != otwarte; });
        }
        if (pasek->activeAction() != sciezka.first()) return false;
        for (qsizetype poziom = 1; poziom < sciezka.size(); ++poziom) {
            QMenu* menu = sciezka[poziom - 1]->menu();
            if (!czekaj([&] { return menu->isVisible() && QApplication::activePopupWidget() == menu; })) return false;
            for (int i = 0; i < 40 && menu->activeAction() != sciezka[poziom]; ++i) {
                QAction* bylo = menu->activeAction();
                x.klawisz(Qt::Key_Down);
                czekaj([&] { return menu->activeAction() != bylo; });
            }
            if (menu->activeAction() != sciezka[poziom]) return false;
            if (poziom + 1 < sciezka.size()) x.klawisz(Qt::Key_Right);
        }
        if (gadatliwie()) std::fprintf(stderr, "  Enter on %s\n", qPrintable(sciezka.last()->text()));
        return x.klawisz(Qt::Key_Return);
    }

    // One case: the entry chosen by the keys, `wOknie` doing the clerk's part in each window
    // it brings up, until the last is closed; then the main window checked.
    void przypadek(const QString& stan, const QList<QAction*>& sciezka, std::function<void(QWidget*)> krok) {
        if (gadatliwie()) std::fprintf(stderr, "CASE %s\n", qPrintable(stan));
        widziane.clear();
        this->stan = stan;
        wOknie = std::move(krok);
        QPointer<QWidget> fokus = QApplication::focusWidget();
        if (!wybierz(sciezka)) wady << stan + QStringLiteral(": the entry not reached by the keys");
        // a window shown without a loop of its own is still up: its closing waited for
        const auto zadneOkno = [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != g().OknoGlowne && !qobject_cast<QMenu*>(t) &&
                    (t->windowType() == Qt::Dialog || t->windowType() == Qt::Window))
                    return false;
            return true;
        };
        (void)QTest::qWaitFor([&] { return !widziane.isEmpty() && zadneOkno(); }, 8000);
        wOknie = nullptr;
        if (widziane.isEmpty()) wady << stan + QStringLiteral(": no window came up");
        else if (!zadneOkno()) wady << stan + QStringLiteral(": a window stays up");
        glowneAktywne(stan);
        // with its focus where it was
        if (fokus && QApplication::activeWindow() == &glowne && QApplication::focusWidget() != fokus)
            wady << stan + QStringLiteral(": the main window's focus on %1, not on %2 as before")
                               .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"),
                                    fokus->objectName());
    }
};

// The entries of a menu the clerk can choose, each with its path from the bar.
void wpisyMenu(QMenu* menu, const QList<QAction*>& sciezka, QList<QList<QAction*>>& wynik) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        QList<QAction*> s = sciezka;
        s << a;
        if (a->menu()) wpisyMenu(a->menu(), s, wynik);
        else wynik << s;
    }
}

QString tekst(const QList<QAction*>& sciezka) {
    QStringList t;
    for (QAction* a : sciezka) t << a->text().remove(QLatin1Char('&'));
    return t.join(QStringLiteral(" → "));
}

// The entry of the menu bar by its texts.
QList<QAction*> sciezkaMenu(aMain& glowne, const QStringList& teksty) {
    QList<QAction*> s;
    QList<QAction*> akcje = glowne.menuBar()->actions();
    for (const QString& t : teksty) {
        QAction* znaleziona = nullptr;
        for (QAction* a : akcje)
            if (a->text().remove(QLatin1Char('&')) == t) znaleziona = a;
        if (!znaleziona) return {};
        s << znaleziona;
        if (znaleziona->menu()) akcje = znaleziona->menu()->actions();
    }
    return s;
}

// The clerk's answer to a message box: Tak or Nie by Alt and its letter, OK by Enter.
void odpowiedz(WejscieX& x, QWidget* okno, bool tak) {
    auto* m = qobject_cast<QMessageBox*>(okno);
    if (m && m->button(QMessageBox::Yes)) x.klawisz(tak ? Qt::Key_T : Qt::Key_N, Qt::AltModifier);
    else x.klawisz(Qt::Key_Return);
}

// A window's visible, enabled button reading `tekst` (without its "&"), null when none.
QAbstractButton* przycisk(QWidget* okno, const QString& tekst) {
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == tekst) return b;
    return nullptr;
}

// The title bar's × of the window as the manager draws it, clicked by the pointer.
void krzyzyk(WejscieX& x, QWidget* okno) {
    const RamkaMenedzera r = RamkaZMenedzera(okno);
    const int tytul = r.wnetrze.top() - r.ramka.top();
    x.kliknij(okno, okno->mapFromGlobal(QPoint(r.ramka.right() - tytul / 2 - 2, r.ramka.top() + tytul / 2)));
}

// The ways a window is closed.
enum class Sposob { Escape, Zamknij, Krzyzyk };
QString nazwaSposobu(Sposob s) {
    switch (s) {
    case Sposob::Escape: return QStringLiteral("Escape");
    case Sposob::Zamknij: return QStringLiteral("Zamknij");
    case Sposob::Krzyzyk: return QStringLiteral("×");
    }
    return {};
}

// The window closed the chosen way, its questions answered Tak (the keys given up once
// every way has been tried); whether it closed.
bool zamknijOkno(Klawiatura& k, QWidget* w, Sposob s) {
    QPointer<QWidget> okno = w;
    for (int proba = 0; proba < 2 && okno && okno->isVisible(); ++proba) {
        (void)QTest::qWaitFor([&] { return !okno || !okno->isVisible() || klawiszeW(okno); }, 3000);
        if (!okno || !okno->isVisible()) break;
        if (s == Sposob::Zamknij) {
            if (QAbstractButton* b = przycisk(okno, QStringLiteral("Zamknij"))) k.x.kliknij(b);
        } else if (s == Sposob::Krzyzyk) {
            krzyzyk(k.x, okno);
        } else {
            k.x.klawisz(Qt::Key_Escape);
        }
        (void)QTest::qWaitFor([&] { return !okno || !okno->isVisible(); }, 1000);
    }
    return !okno || !okno->isVisible();
}

// What the clerk does in every window a case brings up: the case's own window (the first
// that is not a message box) closed the case's way, after `wNim` in it; questions answered
// Tak (or OK) when `tak`, else left by Escape; the other windows left by Escape.
struct Obsluga {
    Klawiatura& k;
    QString stan;
    Sposob sposob;
    std::function<void(QWidget*)> wNim;
    bool tak = false;
    QPointer<QWidget> glowneOkno;  // the case's own window
    bool maZamknij = false;
    bool maOkno = false;  // the case brought up a window of its own
    void operator()(QWidget* w) {
        if (qobject_cast<QMessageBox*>(w)) {
            if (tak) odpowiedz(k.x, w, true);
            else k.x.klawisz(Qt::Key_Escape);
            return;
        }
        if (glowneOkno) {
            if (!zamknijOkno(k, w, Sposob::Escape)) {
                k.wady << stan + QStringLiteral(": %1 opened from it not closed").arg(nazwaOkna(w));
                w->hide();
            }
            return;
        }
        glowneOkno = w;
        maOkno = true;
        maZamknij = przycisk(w, QStringLiteral("Zamknij")) != nullptr;
        if (wNim) wNim(w);
        if (!w->isVisible()) return;
        if (zamknijOkno(k, w, sposob)) return;
        // Escape that closes nothing is another fault than the keys given back: the window
        // is closed by its × then, and the main window looked at all the same
        if (sposob == Sposob::Escape && zamknijOkno(k, w, Sposob::Krzyzyk)) return;
        k.wady << stan + QStringLiteral(": the window not closed by ") + nazwaSposobu(sposob);
        w->hide();
    }
};

// In a settlement's rates window: "OK" by Alt+O, its questions answered, the settlement
// list it opens left by Escape, back in the rates window.
void listaIPytania(Klawiatura& k, QWidget* stawki, bool& lista) {
    if (!przycisk(stawki, QStringLiteral("OK"))) return;
    const int przed = int(k.widziane.size());
    k.x.klawisz(Qt::Key_O, Qt::AltModifier);
    // the list come up and gone, the rates window active again
    (void)QTest::qWaitFor([&] {
        for (qsizetype i = przed; i < k.widziane.size(); ++i)
            if (k.widziane[i] != QLatin1String("QMessageBox")) lista = true;
        return lista && klawiszeW(stawki);
    }, 10000);
}

// The serology and tuberculosis rates window, its period changed by its two calendars (a day
// along by an arrow key and Enter, kept in the working month: both ends open on the working
// date, and "OK" refuses a period outside its month, so on the first of a month the day goes
// forward), Alt+O, the price list question answered Tak and its boxes OK, the settlement list
// left by Escape, the rates window's Escape (a question answered Nie, then Escape and Tak);
// with `wpisz` a rate typed after the list, so that Escape asks.
void stawkiPoKalendarzach(Klawiatura& k, bool wpisz) {
    const QString stan = QStringLiteral("Moduł rozliczeniowy – serologia i gruźlica after its calendars, list and questions") +
                         (wpisz ? QStringLiteral(" and a rate typed") : QString());
    int porzucic = 0, kalendarzy = 0;
    bool lista = false;
    QPointer<QWidget> stawki;
    k.przypadek(stan, sciezkaMenu(k.glowne, {QStringLiteral("Raporty"), QStringLiteral("Moduł rozliczeniowy – serologia i gruźlica")}),
                [&](QWidget* w) {
                    const QString n = nazwaOkna(w);
                    if (!stawki) {
                        stawki = w;
                        for (const char* p : {"ComDatOd", "ComDatDo"}) {
                            const int bylo = kalendarzy;
                            k.x.kliknij(w->findChild<QWidget*>(QString::fromLatin1(p)));
                            (void)QTest::qWaitFor([&] { return kalendarzy > bylo; }, 5000);
                            if (!k.maKlawisze(w))
                                k.wady << stan + QStringLiteral(": the rates window without the keys after its calendar; the manager names %1")
                                                     .arg(opisOkna(aktywneWgMenedzera()));
                        }
                        listaIPytania(k, w, lista);
                        if (!lista) k.wady << stan + QStringLiteral(": no settlement list came up");
                        // the focus back on the "OK" that opened the list, past its question
                        const QWidget* ok = przycisk(w, QStringLiteral("OK"));
                        if (lista && ok && !QTest::qWaitFor([&] { return w->focusWidget() == ok; }, 2000))
                            k.wady << stan + QStringLiteral(": after the settlement list the focus is on %1, not on \"OK\"")
                                                 .arg(w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("nothing"));
                        if (wpisz) {
                            k.x.kliknij(w->findChild<QWidget*>(QStringLiteral("Text1szt")));
                            k.x.pisz(QStringLiteral("1"));
                        }
                        for (int i = 0; i < 4 && w->isVisible(); ++i) {
                            (void)QTest::qWaitFor([w] { return !w->isVisible() || klawiszeW(w); }, 3000);
                            k.x.klawisz(Qt::Key_Escape);
                            (void)QTest::qWaitFor([w] { return !w->isVisible() || klawiszeW(w); }, 1500);
                        }
                        if (w->isVisible()) {
                            k.wady << stan + QStringLiteral(": the rates window not closed by Escape");
                            w->hide();
                        }
                    } else if (auto* kal = qobject_cast<FormKalendarz1*>(w)) {
                        k.x.klawisz(kal->kalendarz()->selectedDate().day() > 1 ? Qt::Key_Left : Qt::Key_Right);
                        k.x.klawisz(Qt::Key_Return);
                        (void)QTest::qWaitFor([w] { return !w->isVisible(); }, 3000);
                        ++kalendarzy;
                    } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
                        const bool porzucenie = m->text().startsWith(QStringLiteral("Czy porzucić"));
                        odpowiedz(k.x, w, porzucenie ? ++porzucic > 1 : true);
                    } else {
                        // the settlement list
                        if (!zamknijOkno(k, w, Sposob::Escape)) {
                            k.wady << stan + QStringLiteral(": the settlement list not closed by Escape");
                            w->hide();
                        }
                    }
                });
}

// Alt pressed and let go alone: the menu bar's first title marked (the bar's active title,
// and drawn otherwise than before on the screen), no menu opened; Escape, and Alt again,
// unmark it.
void altSam(Klawiatura& k) {
    QMenuBar* pasek = k.glowne.menuBar();
    QAction* pierwszy = nullptr;
    for (QAction* a : pasek->actions())
        if (a->isVisible() && !a->isSeparator() && !pierwszy) pierwszy = a;
    const QRect r(pasek->mapToGlobal(pasek->actionGeometry(pierwszy).topLeft()), pasek->actionGeometry(pierwszy).size());
    const auto obraz = [&] {
        QTest::qWait(150);
        return k.glowne.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    };
    const auto czekaj = [&](QAction* a) {
        return QTest::qWaitFor([&] { return pasek->activeAction() == a && !QApplication::activePopupWidget(); }, 2000);
    };
    const QImage przed = obraz();
    struct Krok {
        int klawisz;
        bool zaznaczony;
        const char* opis;
    };
    for (const Krok& krok : {Krok{Qt::Key_Alt, true, "Alt let go alone"}, Krok{Qt::Key_Escape, false, "Escape after Alt"},
                             Krok{Qt::Key_Alt, true, "Alt again"}, Krok{Qt::Key_Alt, false, "Alt once more"}}) {
        const QString stan = QString::fromLatin1(krok.opis);
        k.x.klawisz(krok.klawisz);
        if (!czekaj(krok.zaznaczony ? pierwszy : nullptr)) {
            k.wady << stan + QStringLiteral(": the bar's active title is %1, the menu open: %2")
                                 .arg(pasek->activeAction() ? pasek->activeAction()->text() : QStringLiteral("none"),
                                      QApplication::activePopupWidget() ? QStringLiteral("yes") : QStringLiteral("no"));
            continue;
        }
        if ((obraz() != przed) != krok.zaznaczony)
            k.wady << stan + (krok.zaznaczony ? QStringLiteral(": the first title not marked on the screen")
                                              : QStringLiteral(": the first title still marked on the screen"));
    }
    k.glowneAktywne(QStringLiteral("Alt alone"));
}

int oddanieKlawiszy(const QStringList&) {
    if (!MenedzerDziecka()) return 0;
    WejscieX x;
    if (!x.blad().isEmpty()) return ZglosPodMenedzerem({x.blad()}, 0);
    Przebieg p;
    Instalacja(p.fx, {{"KodPIW1", "1426"}});
    PoZalogowaniu();
    aMain glowne;
    glowne.UstawKodPowiatu(QStringLiteral("1426"));
    glowne.UstawDateRobocza(QDate::currentDate());
    glowne.UstawMaile(QString(), QStringLiteral("lab@piw.pl"));
    // the program's own questions on the screen, answered there
    msg::setService(nullptr);
    glowne.showMaximized();
    if (RamkaNaEkranie(&glowne).isEmpty() || !QTest::qWaitForWindowActive(&glowne))
        return ZglosPodMenedzerem({QStringLiteral("the main window not framed or not active")}, 0);
    QStringList wady;
    int obejrzane = 0;
    Klawiatura k{x, glowne, wady, {}, {}, {}, {}, {}, {}};
    QTimer czujka;
    k.czuwaj(czujka);
    altSam(k);
    stawkiPoKalendarzach(k, false);
    stawkiPoKalendarzach(k, true);
    obejrzane += 3;
    // every entry of the menu (but the program's end) by each way of closing its window;
    // a settlement's rates window after its list and questions
    QList<QList<QAction*>> sciezki;
    for (QAction* a : glowne.menuBar()->actions())
        if (a->menu() && a->isVisible()) wpisyMenu(a->menu(), {a}, sciezki);
    // TAVREL_WPISY limits the walk to the entries whose path holds its text (a fault looked into)
    const QString filtr = qEnvironmentVariable("TAVREL_WPISY");
    for (const auto& s : sciezki) {
        const QString t = tekst(s);
        if (t.contains(QStringLiteral("Zakończenie pracy")) || (!filtr.isEmpty() && !t.contains(filtr))) continue;
        const bool rozliczenie = s.last()->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Moduł rozliczeniowy"));
        bool maZamknij = false, maOkno = false;
        for (Sposob sposob : {Sposob::Escape, Sposob::Krzyzyk, Sposob::Zamknij}) {
            // an entry that only asks (its question left by Escape) has no window to close otherwise
            if ((sposob != Sposob::Escape && !maOkno) || (sposob == Sposob::Zamknij && !maZamknij)) continue;
            const QString stan = t + QStringLiteral(" closed by ") + nazwaSposobu(sposob);
            QElapsedTimer czas;
            czas.start();
            bool lista = false;
            Obsluga o{k, stan, sposob, {}, rozliczenie, {}, false, false};
            if (rozliczenie) o.wNim = [&](QWidget* w) { listaIPytania(k, w, lista); };
            k.przypadek(stan, s, std::ref(o));
            if (rozliczenie && !lista) wady << stan + QStringLiteral(": no settlement list came up");
            if (sposob == Sposob::Escape) {
                maZamknij = o.maZamknij;
                maOkno = o.maOkno;
            }
            ++obejrzane;
            if (gadatliwie()) std::fprintf(stderr, "  %lld ms\n", czas.elapsed());
        }
    }
    return ZglosPodMenedzerem(wady, obejrzane);
}
TAVREL_CHILD(OddanieKlawiszy, oddanieKlawiszy)

}  // namespace

class OddanieKlawiszyPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMainWindowTakesTheKeysBackAfterEveryWindow() {
        // (the menu bar's marked title is read from the X screen: the child draws it)
        qputenv("TAVREL_TEST_RYSUJ", "1");
        SprawdzPodMenedzerem(QSize(1024, 768), QStringLiteral("OddanieKlawiszy"), 100);
        qunsetenv("TAVREL_TEST_RYSUJ");
    }
};
TAVREL_TEST(OddanieKlawiszyPodMenedzeremTest)

#include "test_zwrot_klawiszy.moc"
