/*
 * Runs a reading on a second thread and waits a limited time for it, then frees one stuck on a
 * named pipe and collects its outcome.
 */
#include "wczasie.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <unistd.h>

namespace tavrel::test {

OdczytWCzasie CzytajWCzasie(const std::function<void()>& czytaj, const QString& potok, int sekundy) {
    auto wynik = std::async(std::launch::async, [czytaj]() -> std::optional<Blad> {
        try {
            czytaj();
        } catch (const Blad& b) {
            return b;
        }
        return std::nullopt;
    });
    OdczytWCzasie o;
    if (wynik.wait_for(std::chrono::seconds(sekundy)) != std::future_status::ready) {
        o.wisi = true;
        if (!potok.isEmpty()) {
            // Without O_NONBLOCK this open could itself wait for a reader.
            const int fd = ::open(QFile::encodeName(potok).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }
    // get() blocks until the thread ends, so the pipe is released first.
    o.blad = wynik.get();
    return o;
}

}  // namespace tavrel::test
