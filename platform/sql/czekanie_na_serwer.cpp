#include "platform/sql/czekanie_na_serwer.h"

#include "platform/sql/brak_polaczenia.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/sql/ustawienia_serwera.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <chrono>
#include <condition_variable>
#include <libpq-fe.h>
#include <mutex>
#include <vector>

namespace tavrel::sql {

QByteArray opisPolaczenia(const Serwer& s, const QString& opcje) {
    const auto wartosc = [](QString v) {
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        return u'\'' + v + u'\'';
    };
    QStringList czesci;
    const auto dodaj = [&](const char* klucz, const QString& v) {
        if (!v.isEmpty()) czesci << QLatin1String(klucz) + u'=' + wartosc(v);
    };
    dodaj("host", s.host);
    dodaj("dbname", s.baza);
    dodaj("user", s.uzytkownik);
    if (s.port > -1) dodaj("port", QString::number(s.port));
    if (!opcje.isEmpty()) czesci << QString(opcje).replace(u';', u' ');
    return czesci.join(u' ').toLocal8Bit();
}

QString tekstLaczenia(const Serwer& s) {
    return QStringLiteral("Łączenie z serwerem bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QString tekstOczekiwania(const Serwer& s) {
    return QStringLiteral("Oczekiwanie na serwer bazy danych %1, port %2, baza %3 …")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port)
        .arg(s.baza);
}

QString tekstCzekania(Oczekiwanie co, bool zyje) {
    switch (co) {
    case Oczekiwanie::Polaczenie: return QStringLiteral("Trwa łączenie z serwerem.");
    case Oczekiwanie::Zatwierdzenie: return QStringLiteral("Serwer zapisuje zmiany.");
    case Oczekiwanie::Blokada:
        return QStringLiteral("Baza danych jest zajęta przez inne stanowisko: zapis czeka, aż tamto stanowisko skończy "
                              "swój zapis.");
    case Oczekiwanie::Polecenie: break;
    }
    return zyje ? QStringLiteral("Serwer odpowiada, a polecenie wciąż trwa (być może czeka na dane zajęte przez inne "
                                 "stanowisko).")
                : QStringLiteral("Serwer wykonuje polecenie.");
}

OknoLaczenia::OknoLaczenia(const Serwer& s, const QString& tekst, const QString& co)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), napis(new QLabel(this)),
      czego(new QLabel(this)), przerwij(new QPushButton(QStringLiteral("Przerwij"), this)) {
    setObjectName(QStringLiteral("OknoLaczenia"));
    setWindowTitle(QStringLiteral("Tavrel"));
    setWindowModality(Qt::ApplicationModal);
    napis->setObjectName(QStringLiteral("LabelLaczenie"));
    napis->setText(tekst.isEmpty() ? tekstLaczenia(s) : tekst);
    czego->setObjectName(QStringLiteral("LabelCzekanie"));
    czego->setWordWrap(true);
    przerwij->setObjectName(QStringLiteral("ComPrzerwij"));
    przerwij->setAutoDefault(false);
    przerwij->hide();
    connect(przerwij, &QPushButton::clicked, this, [this] {
        przerwane_ = true;
        przerwij->setEnabled(false);
    });
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 18, 24, 18);
    uklad->addWidget(napis);
    uklad->addWidget(czego);
    uklad->addWidget(przerwij, 0, Qt::AlignRight);
    ustawCo(co);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

void OknoLaczenia::ustawCo(const QString& co) {
    czego->setText(co);
    czego->setVisible(!co.isEmpty());
    adjustSize();
}

void OknoLaczenia::pokazPrzerwij() {
    if (!przerwij->isHidden()) return;
    przerwij->show();
    adjustSize();
}

namespace {

// The threads the calls without a connection of their own are made on (a link asked whether
// the server lives, the trial link): as many as wait at once, so that none waits for a
// thread. Never destroyed: a call left at the program's end may still be on one.
QThreadPool& watki() {
    static QThreadPool* const w = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(64);
        p->setExpiryTimeout(30000);
        return p;
    }();
    return *w;
}

// A call's end, shared with its thread.
struct Koniec {
    std::mutex m;
    std::condition_variable cv;
    bool gotowe = false;
    bool wynik = false;  // a question's answer
    std::exception_ptr blad;

    bool czekaj(int ms) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [this] { return gotowe; });
    }
    bool jest() {
        std::lock_guard<std::mutex> l(m);
        return gotowe;
    }
    void zakoncz(bool w = false, std::exception_ptr b = {}) {
        {
            std::lock_guard<std::mutex> l(m);
            gotowe = true;
            wynik = w;
            blad = std::move(b);
        }
        cv.notify_all();
    }
};

bool zOknami() {
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}

// What the clerk does to the windows while the wait is shown: dropped (a key, a click, the
// wheel, a window's close), so that nothing of it acts once the wait is over; the waiting
// window's own button alone takes it.
class BezWejscia : public QObject {
public:
    explicit BezWejscia(QWidget* okno) : okno(okno) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->isWidgetType() && okno) {
            QWidget* w = static_cast<QWidget*>(o);
            if (w == okno || okno->isAncestorOf(w)) return e->type() == QEvent::Close ? (e->ignore(), true) : false;
        }
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove: return true;
        case QEvent::Close:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
                e->ignore();
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    QPointer<QWidget> okno;
};

// One wait under way: its call, its clock and how it is watched.
struct TrwajaceCzekanie {
    Oczekiwanie co = Oczekiwanie::Polecenie;
    const Wezwanie* jak = nullptr;
    std::shared_ptr<Koniec> koniec;
    QElapsedTimer czas;
    qint64 sprawdzenie = GranicaMilczeniaMs;  // when the server is next asked whether it lives
    std::shared_ptr<Koniec> pytanie;          // whether the server lives, while asked
    KoniecCzekania wynik = KoniecCzekania::Zrobione;
    QElapsedTimer konczone;  // since the call was told to end (cancelled or cut)
    bool uciete = false;     // its link shut
    OknoLaczenia* okno = nullptr;  // the window this wait shows
    // Whether the call waits for another session's lock, as last answered, while asked, and
    // when it is next asked; the server found to answer after a long silence.
    bool zablokowane = false, odpowiada = false;
    std::shared_ptr<Koniec> oBlokade;
    qint64 nastepneOBlokade = ProgPytaniaOBlokadeMs;
};

// What the window says of the wait.
QString czego(const TrwajaceCzekanie& c) {
    return tekstCzekania(c.zablokowane ? Oczekiwanie::Blokada : c.co, c.odpowiada);
}

// The waits now under way on this thread, the innermost last, and the waiting window shown by
// one of them: a wait inside another (a timer's statement during a wait: a timer never runs
// inside its own turn) turns the windows' events as well, under the window already shown,
// and watches the waits it is inside.
thread_local std::vector<TrwajaceCzekanie*> czekaniaWatku;
thread_local OknoLaczenia* pokazaneOkno = nullptr;

void utnij(TrwajaceCzekanie& c) {
    if (c.uciete) return;
    c.uciete = true;
    if (c.jak->przerwij) c.jak->przerwij();
}

// Tells the wait at `i` to end for `dlaczego`, and every wait inside it: a mute server's
// calls are cut at once, others have their statement cancelled on the server first.
void zakonczOd(std::size_t i, KoniecCzekania dlaczego) {
    for (std::size_t j = i; j < czekaniaWatku.size(); ++j) {
        TrwajaceCzekanie& c = *czekaniaWatku[j];
        if (c.koniec->jest()) continue;
        if (c.wynik == KoniecCzekania::Zrobione) {
            c.wynik = dlaczego;
            c.konczone.start();
            if (dlaczego == KoniecCzekania::Niemy || !c.jak->anuluj || !c.jak->anuluj()) utnij(c);
        } else if (dlaczego == KoniecCzekania::Niemy) {
            c.wynik = dlaczego;
            utnij(c);
        }
    }
}

// One turn of watching the wait at `i`.
void pilnuj(std::size_t i) {
    TrwajaceCzekanie& c = *czekaniaWatku[i];
    if (c.koniec->jest()) return;
    if (c.okno) {
        if (c.czas.elapsed() >= ProgOknaLaczeniaMs + ProgPrzerwaniaMs &&
            (c.jak->przerwij || c.jak->anuluj || c.jak->porzucalne))
            c.okno->pokazPrzerwij();
        if (c.okno->przerwane() && c.wynik == KoniecCzekania::Zrobione) {
            zakonczOd(i, KoniecCzekania::Przerwane);
            return;
        }
    }
    if (c.wynik != KoniecCzekania::Zrobione) {
        // A cancelled statement the server does not end (its process stopped) has its link cut.
        if (c.konczone.elapsed() >= ZwlokaAnulowaniaMs) utnij(c);
        return;
    }
    if (c.jak->blokada) {
        if (!c.oBlokade && c.czas.elapsed() >= c.nastepneOBlokade) {
            c.oBlokade = std::make_shared<Koniec>();
            watki().start([blokada = c.jak->blokada, o = c.oBlokade] { o->zakoncz(blokada()); });
        }
        if (c.oBlokade && c.oBlokade->jest()) {
            if (c.oBlokade->wynik != c.zablokowane) {
                c.zablokowane = c.oBlokade->wynik;
                if (OknoLaczenia* o = c.okno ? c.okno : pokazaneOkno) o->ustawCo(czego(c));
            }
            c.oBlokade.reset();
            c.nastepneOBlokade = c.czas.elapsed() + OdstepPytanOBlokadeMs;
        }
    }
    if (c.jak->granicaMs > 0 && c.czas.elapsed() >= c.jak->granicaMs) {
        zakonczOd(i, KoniecCzekania::PoGranicy);
        return;
    }
    if (!c.jak->zyje) return;
    if (!c.pytanie && c.czas.elapsed() >= c.sprawdzenie) {
        c.pytanie = std::make_shared<Koniec>();
        watki().start([zyje = c.jak->zyje, pytanie = c.pytanie] { pytanie->zakoncz(zyje()); });
    }
    if (c.pytanie && c.pytanie->jest()) {
        if (c.pytanie->wynik) {
            c.sprawdzenie = c.czas.elapsed() + GranicaMilczeniaMs;
            c.odpowiada = true;
            if (OknoLaczenia* o = c.okno ? c.okno : pokazaneOkno) o->ustawCo(czego(c));
        } else {
            // A mute server: every call waiting on it is cut, the waits this one is inside too.
            zakonczOd(0, KoniecCzekania::Niemy);
        }
        c.pytanie.reset();
    }
}

}  // namespace

bool czekanieNaSerwerTrwa() { return !czekaniaWatku.empty(); }

KoniecCzekania czekajNaSerwer(const Serwer& s, Oczekiwanie co, std::function<void()> praca, const Wezwanie& jak) {
    const auto koniec = std::make_shared<Koniec>();
    auto zadanie = [praca = std::move(praca), koniec] {
        try {
            praca();
        } catch (...) {
            koniec->zakoncz(false, std::current_exception());
            return;
        }
        koniec->zakoncz();
    };
    if (jak.uruchom)
        jak.uruchom(std::move(zadanie));
    else
        watki().start(std::move(zadanie));
    const auto wynik = [&] {
        if (koniec->jest() && koniec->blad) std::rethrow_exception(koniec->blad);
    };
    // Most calls end within a few milliseconds: the windows are not turned for them.
    if (koniec->czekaj(50)) {
        wynik();
        return KoniecCzekania::Zrobione;
    }
    const bool okna = zOknami();
    TrwajaceCzekanie c;
    c.co = co;
    c.jak = &jak;
    c.koniec = koniec;
    c.czas.start();
    czekaniaWatku.push_back(&c);
    std::unique_ptr<OknoLaczenia> okno;
    std::unique_ptr<BezWejscia> bezWejscia;
    const auto sprzataj = qScopeGuard([&] {
        if (bezWejscia) {
            // What was typed or clicked while the wait stood and still waits in the window
            // system's queue goes the same way.
            const TuraBezCzynnosci osobno;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            FiltrPrzedStrazami(bezWejscia.get(), false);
        }
        if (okno) {
            pokazaneOkno = nullptr;
            okno.reset();
            ukryjKlepsydre();
        }
        czekaniaWatku.pop_back();
    });
    for (;;) {
        if (okna) {
            if (!okno && !pokazaneOkno && c.czas.elapsed() >= ProgOknaLaczeniaMs) {
                okno = std::make_unique<OknoLaczenia>(s, co == Oczekiwanie::Polaczenie ? tekstLaczenia(s) : tekstOczekiwania(s),
                                                      czego(c));
                pokazaneOkno = c.okno = okno.get();
                okno->show();
                pokazKlepsydre();
                bezWejscia = std::make_unique<BezWejscia>(okno.get());
                FiltrPrzedStrazami(bezWejscia.get(), true);  // in front of every guard while it lasts
            }
            // The windows drawn and their timers run; until the wait shows, what the clerk
            // types waits for its end (a quick call's typing goes on), afterwards it is dropped.
            const TuraBezCzynnosci osobno;
            QCoreApplication::processEvents(pokazaneOkno ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
        if (koniec->czekaj(okna ? 15 : 50)) break;
        // Every wait under way on this thread is watched, those this one is inside included.
        for (std::size_t i = 0; i < czekaniaWatku.size(); ++i) pilnuj(i);
        // A call cut that cannot be cut short (a connection being made) is left to its thread.
        if (c.uciete && jak.porzucalne) return c.wynik;
    }
    wynik();
    return c.wynik;
}

bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca, const std::function<bool()>& zyje,
                    const std::function<void()>& przerwij) {
    Wezwanie jak;
    jak.zyje = zyje;
    jak.przerwij = przerwij;
    return czekajNaSerwer(s, co, [&praca] { praca(); }, jak) == KoniecCzekania::Zrobione;
}

CzekanieNaSerwer::CzekanieNaSerwer(const Serwer& s, const QString& opcje) {
    if (!zOknami()) return;
    const QByteArray opis = opisPolaczenia(s, opcje);
    std::optional<QString> blad;
    czekajNaSerwer(s, Oczekiwanie::Polaczenie, [&] {
        const KomunikatyBibliotekiBezTlumaczenia angielskie;
        PGconn* const polaczenie = PQconnectdb(opis.constData());
        if (PQstatus(polaczenie) != CONNECTION_OK) blad = QString::fromLocal8Bit(PQerrorMessage(polaczenie));
        PQfinish(polaczenie);
    });
    blad_ = blad;
}

CzekanieNaSerwer::~CzekanieNaSerwer() = default;

}  // namespace tavrel::sql
