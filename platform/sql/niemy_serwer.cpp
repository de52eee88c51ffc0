#include "platform/sql/niemy_serwer_p.h"

#include "platform/sql/czekanie_na_serwer.h"
#include "platform/sql/granice_czekania.h"
#include "platform/sql/opis_polaczenia.h"
#include "platform/sql/stan_lacza_p.h"

#include <QElapsedTimer>
#include <atomic>
#include <memory>
#include <mutex>

namespace tavrel::sql {

namespace {

// A server found mute: when it was last asked, so that the calls of one action meet one wait
// (the server set anew is not known to be mute).
struct Niemy {
    std::mutex m;
    bool jest = false;
    QElapsedTimer zapytany;
};
Niemy& niemy() {
    static Niemy n;
    return n;
}
constexpr int PonownePytanieMs = 1000;

}  // namespace

bool odpowiada(const Serwer& s, const std::function<QByteArray()>& opisPytan) {
    {
        std::lock_guard<std::mutex> l(niemy().m);
        if (!niemy().jest) return true;
        if (niemy().zapytany.isValid() && niemy().zapytany.elapsed() < PonownePytanieMs) return false;
    }
    // (left, with the server taken for mute, when it outlasts its bound)
    const QByteArray opis = opisPytan();
    const auto odpowiedz = std::make_shared<std::atomic<bool>>(false);
    Wezwanie jak;
    jak.granicaMs = granicaPytaniaOZycieMs();
    jak.porzucalne = true;
    czekajNaSerwer(s, Oczekiwanie::Polaczenie, [opis, odpowiedz] { *odpowiedz = serwerOdpowiada(opis); }, jak);
    const bool tak = *odpowiedz;
    std::lock_guard<std::mutex> l(niemy().m);
    niemy().jest = !tak;
    niemy().zapytany.start();
    return tak;
}

void oznaczNiemego(const QString& name) {
    {
        std::lock_guard<std::mutex> l(niemy().m);
        niemy().jest = true;
        niemy().zapytany.start();
    }
    if (name.isEmpty()) return;
    oznaczNiemeLacze(name);
}

bool serwerMilczy() {
    std::lock_guard<std::mutex> l(niemy().m);
    return niemy().jest;
}

void zapomnijNiemego() {
    std::lock_guard<std::mutex> l(niemy().m);
    niemy().jest = false;
}

}  // namespace tavrel::sql
