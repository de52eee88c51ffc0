/*
 * Makes a throwaway connection to the database server in a helper thread and puts up a window when
 * that is slow. The constructor of CzekanieNaSerwer holds its caller until the thread ends,
 * checking a shared Proba first for ProgOknaLaczeniaMs, then in 30 ms waits between turns of the
 * event loop. The thread is joined before its outcome is copied into blad_. After a success the
 * window stays until the destructor runs.
 */
#include "platform/czekanie_na_serwer.h"

#include "platform/brak_polaczenia.h"
#include "platform/klepsydra.h"
#include "platform/ustawienia_serwera.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QThread>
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
    // A negative port leaves the key out, so the client library falls back on its own default; 0
    // is still written.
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

OknoLaczenia::OknoLaczenia(const Serwer& s)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), napis(new QLabel(this)) {
    setObjectName(QStringLiteral("OknoLaczenia"));
    setWindowTitle(QStringLiteral("Tavrel"));
    setWindowModality(Qt::ApplicationModal);
    napis->setObjectName(QStringLiteral("LabelLaczenie"));
    napis->setText(tekstLaczenia(s));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(24, 18, 24, 18);
    uklad->addWidget(napis);
    // The size must be settled before the move, which subtracts the centre of rect().
    adjustSize();
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

namespace {

// The trial link's outcome, shared with its thread.
struct Proba {
    std::mutex m;
    std::condition_variable koniec;
    bool gotowa = false;
    std::optional<QString> blad;

    // Whether the trial has ended within `ms`.
    bool czekaj(int ms) {
        std::unique_lock<std::mutex> l(m);
        // The flag is tested before sleeping, so a trial that has already ended returns true at
        // once and its notification cannot be missed.
        return koniec.wait_for(l, std::chrono::milliseconds(ms), [this] { return gotowa; });
    }
};

bool zOknami() {
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}

}  // namespace

CzekanieNaSerwer::CzekanieNaSerwer(const Serwer& s, const QString& opcje) {
    if (!zOknami()) return;
    auto proba = std::make_shared<Proba>();
    std::thread watek([proba, opis = opisPolaczenia(s, opcje)] {
        std::optional<QString> blad;
        {
            const KomunikatyBibliotekiBezTlumaczenia angielskie;
            PGconn* const polaczenie = PQconnectdb(opis.constData());
            // The message belongs to the connection object, so it is copied before PQfinish, which
            // a failed attempt needs as well.
            if (PQstatus(polaczenie) != CONNECTION_OK) blad = QString::fromLocal8Bit(PQerrorMessage(polaczenie));
            PQfinish(polaczenie);
        }
        {
            std::lock_guard<std::mutex> l(proba->m);
            proba->gotowa = true;
            proba->blad = std::move(blad);
        }
        proba->koniec.notify_all();
    });
    if (!proba->czekaj(ProgOknaLaczeniaMs)) {
        okno = std::make_unique<OknoLaczenia>(s);
        okno->show();
        pokazKlepsydre();
        // The window drawn and kept drawn; what the clerk types meanwhile waits.
        do
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        while (!proba->czekaj(30));
    }
    watek.join();
    blad_ = proba->blad;
    // A failure is told by the caller's message, never under this window.
    if (blad_) zamknij();
}

CzekanieNaSerwer::~CzekanieNaSerwer() { zamknij(); }

void CzekanieNaSerwer::zamknij() {
    // After a failure this runs twice, from the constructor and the destructor; the check keeps
    // one ukryjKlepsydre for one pokazKlepsydre.
    if (!okno) return;
    okno.reset();
    ukryjKlepsydre();
}

}  // namespace tavrel::sql
