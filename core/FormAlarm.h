// The alarm window: a text under a caption, sized to the text, that hides itself after a
// given number of seconds (or when "Zamknij" is pressed). Once loaded it stays loaded for
// the life of the program, hidden between showings, and its timer keeps ticking.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/desktop/okna/messages.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class FormAlarm;
}

namespace tavrel {

// Width and left edge of the alarm window, in twips: 200 per character of the longer of
// the text and the caption (the caption only when strictly longer), plus 600, kept
// between 3180 and 10000; the left edge puts the window's middle at 5800.
struct GeometriaAlarmu {
    int szerokosc;
    int lewa;
};
GeometriaAlarmu geometriaAlarmu(const QString& tekst, const QString& tytul);

// Screen measures: twips become pixels at 15 a pixel.
constexpr int TwipsNaPiksel = 15;

class FormAlarm : public QDialog {
    Q_OBJECT
public:
    // The window, loaded at its first use.
    static FormAlarm* instancja();

    // Sizes and fills the window for one alarm (everything short of showing it).
    void przygotuj(const msg::Alarm& a);
    // Prepares and shows the window modally; returns once it has been hidden.
    void pokaz(const msg::Alarm& a);

    // The clock the timing reads, in whole seconds (tests put their own in its place).
    void setZegar(std::function<qint64()> zegar);

    int faza() const { return faza_; }
    qint64 czasStartu() const { return start_; }
    QTimer* timer() const { return timer1_; }

public Q_SLOTS:
    // One tick of Timer1 (every 100 ms while the window is loaded).
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormAlarm>;
    explicit FormAlarm(QWidget* parent = nullptr);
    ~FormAlarm() override;
    // Hides the window and makes the next showing start afresh.
    void ukryj();

    std::unique_ptr<Ui::FormAlarm> ui;
    QTimer* timer1_;
    std::function<qint64()> zegar_;
    qint64 start_ = 0;
    int faza_ = 1;
};

// Makes alarms show in the alarm window (the program calls it once at start).
void InstalujOknoAlarmu();

}  // namespace tavrel
