#include "platform/sql/gdy_serwer_odpowie.h"

#include "platform/errors.h"
#include "platform/sql/akt.h"
#include "platform/sql/database.h"
#include "platform/watek_wlasny.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <atomic>
#include <memory>

namespace tavrel::sql {

namespace {

// The contexts and databases waited for now (gdySerwerOdpowie), so that one wait serves them.
QSet<QString>& czekajaceNaOdpowiedz() {
    static QSet<QString> c;
    return c;
}
constexpr int OdstepProbOdpowiedziMs = 2000;
constexpr qint64 NajdluzejNaOdpowiedzMs = 5 * 60 * 1000;

// The tries run as timers of a thread of their own (WatekWlasny), which nothing else holds and
// which no try holds between tries: however many databases are waited for, they take one
// thread, and the session's pulse or the waits' questions never wait for them.
WatekWlasny& watekPonawiania() {
    static WatekWlasny* const w = new WatekWlasny(QStringLiteral("tavrel:ponawianie"));
    return *w;
}

// What the thread of the windows alone reads (the context) and what the asking thread
// sets, shared.
struct CzekanieNaOdpowiedz {
    QPointer<QObject> kontekst;
    QString klucz, sciezka;
    std::function<void()> f;
    QElapsedTimer czas;
    std::atomic<bool> odpowiedzial{false}, bezKontekstu{false};
};

// The end of the tries, told to the thread of the windows.
void koniecProb(const std::shared_ptr<CzekanieNaOdpowiedz>& c) {
    // (outside a wait of the windows: one that stands as the tries end would otherwise take it
    // into the act it waits for)
    if (QCoreApplication* app = QCoreApplication::instance())
        pozaCzekaniem(app, [c] {
            czekajaceNaOdpowiedz().remove(c->klucz);
            if (c->odpowiedzial && c->kontekst) poAkcie(c->kontekst.data(), c->f);
        });
}

// One try, on the tries' thread; the next one two seconds later while the database does not
// answer, its context lives and the five minutes have not passed.
void sprobuj(const std::shared_ptr<CzekanieNaOdpowiedz>& c) {
    if (QCoreApplication::closingDown() || c->bezKontekstu || c->czas.elapsed() >= NajdluzejNaOdpowiedzMs) {
        koniecProb(c);
        return;
    }
    try {
        const Database d = Database::open(c->sciezka);
        d.scalar(QStringLiteral("SELECT 1"));
        c->odpowiedzial = true;
        koniecProb(c);
        return;
    } catch (const Blad&) {
    }
    watekPonawiania().zlec([c] { sprobuj(c); }, OdstepProbOdpowiedziMs);
}

}  // namespace

void gdySerwerOdpowie(QObject* kontekst, const QString& sciezka, std::function<void()> f) {
    const QString klucz = QString::number(quintptr(kontekst)) + u'|' + sciezka;
    if (czekajaceNaOdpowiedz().contains(klucz)) return;
    czekajaceNaOdpowiedz().insert(klucz);
    const auto c = std::make_shared<CzekanieNaOdpowiedz>();
    c->kontekst = kontekst;
    c->klucz = klucz;
    c->sciezka = sciezka;
    c->f = std::move(f);
    c->czas.start();
    // (a context gone ends the tries at the next one)
    QObject::connect(kontekst, &QObject::destroyed, [c] { c->bezKontekstu = true; });
    watekPonawiania().zlec([c] { sprobuj(c); });
}

}  // namespace tavrel::sql
