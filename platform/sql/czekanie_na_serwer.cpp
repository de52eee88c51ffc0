#include "platform/sql/czekanie_na_serwer.h"

#include "platform/sql/brak_polaczenia.h"
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/klepsydra.h"
#include "platform/sql/ustawienia_serwera.h"

#include <QApplication>
#include <QLabel>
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
#include <thread>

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
      czego(new QLabel(this)) {
    setObjectName(QStringLiteral("OknoLaczenia"));
    setWindowTitle(QStringLiteral("Tavrel"));
    setWindowModality(Qt::ApplicationModal);
    napis->setObjectName(QStringLiteral("LabelLaczenie"));
    napis->setText(tekst.isEmpty() ? tekstLaczenia(s) : tekst);
    czego->setObjectName(QStringLiteral("LabelCzekanie"));
    czego->setWordWrap(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 18, 24, 18);
    uklad->addWidget(napis);
    uklad->addWidget(czego);
    ustawCo(co);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

void OknoLaczenia::ustawCo(const QString& co) {
    czego->setText(co);
    czego->setVisible(!co.isEmpty());
    adjustSize();
}

namespace {

// The threads the calls to the server are made on: as many as calls wait at once (a
// connection's call, a wait inside it, a link asked whether the server lives), so that none
// waits for a thread. Never destroyed: a call cut at the program's end may still be on one.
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

    bool czekaj(int ms) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [this] { return gotowe; });
    }
    bool jest() {
        std::lock_guard<std::mutex> l(m);
        return gotowe;
    }
    void zakoncz(bool w = false) {
        {
            std::lock_guard<std::mutex> l(m);
            gotowe = true;
            wynik = w;
        }
        cv.notify_all();
    }
};

bool zOknami() {
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}

// What the clerk does to the windows while the wait is shown: dropped (a key, a click, the
// wheel, a window's close), so that nothing of it acts once the wait is over.
class BezWejscia : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
};

// The waits now under way on this thread, and the waiting window shown by one of them: a wait
// inside another (a timer's statement during a wait: a timer never runs inside its own turn)
// turns the windows' events as well, under the window already shown.
thread_local int trwajaceCzekania = 0;
thread_local OknoLaczenia* pokazaneOkno = nullptr;

}  // namespace

bool czekanieNaSerwerTrwa() { return trwajaceCzekania > 0; }

bool czekajNaSerwer(const Serwer& s, Oczekiwanie co, const std::function<void()>& praca,
                    const std::function<bool()>& zyje, const std::function<void()>& przerwij,
                    const std::function<bool()>& blokada) {
    const auto koniec = std::make_shared<Koniec>();
    std::exception_ptr blad;
    watki().start([&praca, &blad, koniec] {
        try {
            praca();
        } catch (...) {
            blad = std::current_exception();
        }
        koniec->zakoncz();
    });
    // Most calls end within a few milliseconds: the windows are not turned for them.
    if (koniec->czekaj(50)) {
        if (blad) std::rethrow_exception(blad);
        return true;
    }
    const bool okna = zOknami();
    ++trwajaceCzekania;
    std::unique_ptr<OknoLaczenia> okno;
    std::unique_ptr<BezWejscia> bezWejscia;
    const auto sprzataj = qScopeGuard([&] {
        if (bezWejscia) {
            // What was typed or clicked while the wait stood and still waits in the window
            // system's queue goes the same way.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            FiltrPrzedStrazami(bezWejscia.get(), false);
        }
        if (okno) {
            pokazaneOkno = nullptr;
            okno.reset();
            ukryjKlepsydre();
        }
        --trwajaceCzekania;
    });
    QElapsedTimer czas;
    czas.start();
    qint64 sprawdzenie = GranicaMilczeniaMs;
    std::shared_ptr<Koniec> pytanie;  // whether the server lives, while asked
    bool uciete = false;
    // Whether the call waits for another session's lock, as last answered, and the server
    // found to answer after a long silence: what the window says.
    std::shared_ptr<Koniec> oBlokade;
    qint64 nastepneOBlokade = ProgPytaniaOBlokadeMs;
    bool zablokowane = false, odpowiada = false;
    const auto czego = [&] { return tekstCzekania(zablokowane ? Oczekiwanie::Blokada : co, odpowiada); };
    for (;;) {
        if (okna) {
            if (!okno && !pokazaneOkno && czas.elapsed() >= ProgOknaLaczeniaMs) {
                okno = std::make_unique<OknoLaczenia>(s, co == Oczekiwanie::Polaczenie ? tekstLaczenia(s) : tekstOczekiwania(s),
                                                      czego());
                pokazaneOkno = okno.get();
                okno->show();
                pokazKlepsydre();
                bezWejscia = std::make_unique<BezWejscia>();
                FiltrPrzedStrazami(bezWejscia.get(), true);
            }
            // The windows drawn and their timers run; until the wait shows, what the clerk
            // types waits for its end (a quick call's typing goes on), afterwards it is dropped.
            QCoreApplication::processEvents(pokazaneOkno ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
        if (koniec->czekaj(okna ? 15 : 50)) break;
        if (blokada && !uciete) {
            if (!oBlokade && czas.elapsed() >= nastepneOBlokade) {
                oBlokade = std::make_shared<Koniec>();
                watki().start([blokada, oBlokade] { oBlokade->zakoncz(blokada()); });
            }
            if (oBlokade && oBlokade->jest()) {
                if (oBlokade->wynik != zablokowane) {
                    zablokowane = oBlokade->wynik;
                    if (okno) okno->ustawCo(czego());
                }
                oBlokade.reset();
                nastepneOBlokade = czas.elapsed() + OdstepPytanOBlokadeMs;
            }
        }
        if (uciete || !zyje) continue;
        if (!pytanie && czas.elapsed() >= sprawdzenie) {
            pytanie = std::make_shared<Koniec>();
            watki().start([zyje, pytanie] { pytanie->zakoncz(zyje()); });
        }
        if (pytanie && pytanie->jest()) {
            if (pytanie->wynik) {
                sprawdzenie = czas.elapsed() + GranicaMilczeniaMs;
                odpowiada = true;
                if (okno) okno->ustawCo(czego());
            } else {
                if (przerwij) przerwij();
                uciete = true;
            }
            pytanie.reset();
        }
    }
    if (blad) std::rethrow_exception(blad);
    return !uciete;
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
