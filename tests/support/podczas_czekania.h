// What a test sees of the program while it waits (on the server, on a file another
// workstation holds): the waiting window, its hourglass and its "Przerwij", and how often a
// window of the program was drawn meanwhile, looked at by a clock of the test's own
// (ZegarZWatku), since a wait holds the program's timers.
#pragma once
#include "platform/desktop/podglad_zdarzen.h"
#include "support/zegar_z_watku.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>

namespace tavrel::test {

// The waiting window standing, or null.
QWidget* OknoCzekania();
// Whether the hourglass shows over the program's windows.
bool Klepsydra();

// From start() to stop(): every 50 ms the window `okno` is asked to be drawn, when it (or a
// control of it) was drawn is recorded, and so is what the waiting window showed (watched as
// the program's widgets meet it, after its guards).
class PodczasCzekania : public PodgladZdarzen {
public:
    explicit PodczasCzekania(QWidget* okno);
    ~PodczasCzekania() override;
    void start();
    void stop();

    // Milliseconds from start(): the longest time the window went undrawn between start()
    // and stop() (-1 while it runs), when the waiting window first stood (-1: never), when
    // its "Przerwij" first showed (-1: never).
    qint64 najdluzszaPrzerwa() const { return przerwa_; }
    qint64 oknoOd() const { return oknoOd_; }
    qint64 przerwijOd() const { return przerwijOd_; }
    // How many times the window was asked to be drawn, and drawn.
    int prosby() const { return prosby_; }
    int rysowania() const { return int(rysowane_.size()); }
    // The waiting window's two lines as it first stood, and whether the hourglass showed over
    // the windows with it.
    QString naglowek() const { return naglowek_; }
    QString co() const { return co_; }
    bool zKlepsydra() const { return klepsydra_; }

    // Where "Przerwij" stands on the screen once drawn (followed while it stands), for a thread
    // making the clerk's input.
    std::atomic<bool> przerwijNaEkranie{false};
    std::atomic<int> przerwijX{0}, przerwijY{0};

protected:
    void zdarzenie(QObject* o, QEvent* e) override;

private:
    void tura();
    void gdziePrzerwij(const QWidget* przycisk);
    QPointer<QWidget> okno_;
    ZegarZWatku zegar_;
    QElapsedTimer czas_;
    QList<qint64> rysowane_;
    qint64 przerwa_ = -1, oknoOd_ = -1, przerwijOd_ = -1;
    int prosby_ = 0;
    QString naglowek_, co_;
    bool klepsydra_ = false, trwa_ = false;
};

// What is wrong with a wait on the file `plik` (named as the clerk knows it) that `podczas`
// saw from the act's start: the window undrawn for a second or more, the waiting window not
// standing from half a second on naming the file and saying what waits (`czeka`: "zapis", a
// read's "odczyt", a search's "szukanie", a look-up's "pobranie danych"), with the hourglass,
// or standing after the act.
QStringList WadyCzekaniaNaPlik(const PodczasCzekania& podczas, const QString& plik,
                               const QString& czeka = QStringLiteral("zapis"));

}  // namespace tavrel::test
