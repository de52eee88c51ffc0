// A stored value the window shows as a choice among option buttons (a frame of radio
// buttons, each standing for one stored value, as "Normalny / Średni / Szeroki" stand for
// 1, 2 and 3). The window gives each button its value once; the loading, the save and a
// refusal naming the value (platform/sql/poprawki.h) all read it from the buttons, so that the
// clerk reads a value as the button's caption, never as the number stored. Beside it, what a
// window works out as an option is chosen, asked again by a click on the option already chosen.
#pragma once
#include <QString>

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace tavrel {

// `opcja` stands for the stored value `wartosc`.
void UstawWartoscOpcji(QAbstractButton* opcja, const QString& wartosc);
// Whether `ramka` holds option buttons given their values.
bool RamkaOpcji(const QWidget* ramka);
// The option button of `ramka` standing for `wartosc` (compared as text, spaces around it
// ignored); none when no button does.
QAbstractButton* OpcjaWartosci(const QWidget* ramka, const QString& wartosc);
// The value of the checked option button of `ramka`; empty when none is checked.
QString WartoscWybranej(const QWidget* ramka);
// The caption the clerk reads for `wartosc` in `ramka`: its button's text without its
// accelerator mark; empty when no button stands for it.
QString TekstOpcji(const QWidget* ramka, const QString& wartosc);

// `krok` run (while `kontekst` lives) whenever `opcja` is chosen: set checked by the window (a
// record loaded, a frame emptied) or clicked by the clerk, by the mouse or the keys, the
// option already chosen too, so that a click works out again from what the window holds now
// what a change of another box left as it was (the samples to take of a pig total changed
// since). A click that changes the choice may run it twice; the step gives the same both times.
void PrzyWyborzeOpcji(QAbstractButton* opcja, QObject* kontekst, std::function<void()> krok);

}  // namespace tavrel
