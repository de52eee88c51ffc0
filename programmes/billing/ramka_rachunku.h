// The bill frame of a settlement window as a plain model: the texts of its boxes and
// labels, which of them are shown, and the arithmetic that ties the amount boxes together.
// Every change of an amount, quantity, price, travel or total box recomputes the boxes
// that depend on it, down to the grand total and its words, whether the operator typed
// it or a bill composition wrote it; a write that leaves a text as it was recomputes
// nothing. The window binds its controls to the model by their objectNames
// (PowiazRamke), so the frame can be composed and checked without widgets.
//
// Boxes taking part: the tier amounts TextKwota1, TextKwota2, TextKwota6 and their total
// TextRazemUslugi; three drug lines TextIlZuzLekN × TextCenaZuzLekN = TextWartZuzLekN and
// their total TextRazemZuzyte; travel TextDojazdKm × TextDojazdStawka = TextRazemDojazd;
// the grand total TextRazem and its words TextSlownie.
#pragma once
#include <initializer_list>
#include "programmes/billing/pola_rachunku.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tavrel::rozliczenia {

// The tier amount boxes and the tier quantity boxes, in tier order (1, 2, 6 units).
inline const QString PolaKwot[3] = {QStringLiteral("TextKwota1"), QStringLiteral("TextKwota2"), QStringLiteral("TextKwota6")};
inline const QString PolaSztuk[3] = {QStringLiteral("Text1szt"), QStringLiteral("Text2szt"), QStringLiteral("Text6szt")};
// What the bill number's box holds before the clerk types the number after it.
inline const QString PrzedNumeremRachunku = QStringLiteral("RACHUNEK Nr ");

class RamkaRachunku : public PolaRachunku {
    Q_OBJECT
public:
    explicit RamkaRachunku(QObject* rodzic = nullptr);

    // The parts the grand total adds up: the services, the travel and the consumables.
    static QStringList czesciRazem();

protected:
    void poZmianie(const QString& pole) override;
    void liczRazem() override { sumujRachunek(); }

private:
    // Adds up three boxes after rounding each to two places (sumujCzesci); a box that is no
    // amount (an empty one counts as 0) is refused, "Błędna kwota n" (of `wartosci`, "Błędna
    // wartość n"), and left out.
    void sumuj(const QString (&pola)[3], bool wartosci, const QString& wynik);
    void sumujUslugi();
    void sumujLeki();
    void liczWartLek(int linia);
    void sumujRachunek();
};

// A settlement window opened anew starts on its list: the bill frame and the panels of its
// last opening closed (with what they held, a typing dropped by its question included).
void ZamknijRamkiRozliczenia(std::initializer_list<QWidget*> ramki);
// Binds the frame's controls to the model by objectName: line edits both ways (typing
// writes the model, the model's writes show in the box), labels and the frame's own caption
// (under the frame's objectName) from the model, and each control's visibility. The
// hour boxes and the km box select their whole content when the focus enters them; the
// number's box takes the number after PrzedNumeremRachunku; a box of money takes no third
// place as it is typed (MiejscaKwot).
void PowiazRamke(QWidget* ramka, RamkaRachunku* model);

}  // namespace tavrel::rozliczenia
