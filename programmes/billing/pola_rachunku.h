// The boxes of a bill window as a plain model: the texts of its boxes and labels and which
// of them are shown. Writing a box that changes its text runs the box's change step
// (poZmianie) at once, before the write returns, so that the boxes it feeds recompute in a
// cascade; a write that leaves the text as it was runs nothing. A box that gives up its number
// for a text it refuses takes with it what the steps formed from that number, so that no
// total or words stand on a part of what the clerk is typing ("12" of "12.5"). The bill
// frames of the settlement windows and the bill editors are such models, each with its own
// steps.
#pragma once
#include "platform/desktop/okna/odmowa.h"
#include "platform/kwoty.h"
#include "programmes/billing/kwota.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QLineEdit;

namespace tavrel::rozliczenia {

// The boxes of a bill's drug line n (1 to 3): its quantity, its unit price and its value.
inline QString PoleIlosciLeku(int n) { return QStringLiteral("TextIlZuzLek%1").arg(n); }
inline QString PoleCenyLeku(int n) { return QStringLiteral("TextCenaZuzLek%1").arg(n); }
inline QString PoleWartosciLeku(int n) { return QStringLiteral("TextWartZuzLek%1").arg(n); }

class PolaRachunku : public QObject {
    Q_OBJECT
public:
    explicit PolaRachunku(QObject* rodzic = nullptr) : QObject(rodzic) {}

    // The text of a box or label ("" when never written).
    QString tekst(const QString& pole) const { return teksty_.value(pole); }
    // The program writes a box (an opener, a step, a stored bill, a window's own write): an
    // amount of money of more than two places into a box of money (CzyPolePieniedzy) is
    // written to the grosz.
    void ustaw(const QString& pole, const QString& tekst);
    // The clerk typed into a box: her text stands as typed, the save and the print refuse it
    // if the box does not take it.
    void wpisz(const QString& pole, const QString& tekst);
    // The caption a refusal names the box by: its caption among the bill's boxes of numbers
    // (PodpisKwoty); a bill whose boxes mean something else there names them its own way.
    virtual QString podpisPola(const QString& pole) const;
    // The number the box holds as its measure takes it (pola_kwot.h; a box of no list: any
    // number the program writes), by the one reader of a typed amount; none for an empty box
    // or a text the box refuses.
    std::optional<Kwota> kwotaPola(const QString& pole) const;
    // The same, an empty box counting as 0.
    std::optional<Kwota> kwotaPolaLubZero(const QString& pole) const;
    bool widoczne(const QString& pole) const { return widocznosc_.value(pole, true); }
    void ustawWidoczne(const QString& pole, bool widoczne);

    // Before a save or a print: a total to pay left empty is formed from its parts, and every
    // amount of money a box takes (pola_kwot.h) is written in the money format with the
    // places its value needs ("12,5" as "12,50", a price "0,5" as "0,50", "5,304" as it
    // stands), the total's words with it; any other text (a decimal point among them) stays
    // for the check to refuse (SprawdzRazem).
    void ustalKwoty();
    // A stored bill just put into the boxes: its amounts of money in the same money format,
    // a decimal point an older version stored taken for the comma ("12.5" as "12,50",
    // WartoscZapisana), so
    // that the bill saves again as it was.
    void kwotyZapisane();

Q_SIGNALS:
    void tekstZmieniony(const QString& pole, const QString& tekst);
    void widocznoscZmieniona(const QString& pole, bool widoczne);
    // A step refuses a box's text: the window shows the refusal (PokazOdmowe), which focuses it.
    void odmowa(const tavrel::Odmowa& o);

protected:
    // A step's refusal of a box as the keys go in ("Wybierz ilość dni"): the information box,
    // the box focused with the cursor at the end of its text, so that the typing goes on.
    static Odmowa odmowaKroku(const QString& tekst, const QString& pole);
    // Each box of `pola` that is neither empty nor an amount it takes refused so in its turn:
    // a text that is no number by its place among them, "Błędna kwota 2. Popraw!", the
    // consumables' values (`wartosci`) "Błędna wartość 2. Popraw!"; a number the box does not
    // take (three places, too large, below zero) by its caption as the save refuses it.
    void odmowSkladnikow(const QStringList& pola, bool wartosci);
    virtual void poZmianie(const QString& pole) = 0;
    // Whether the change now worked (poZmianie) is that of one of `pola` giving up the number
    // it held for a text its box refuses ("12" become "12a", "12." or a digit too many as the
    // keys go in, "12,34" dropped over by "12,345"): a step that keeps its result while a part
    // is no number must not keep what that number formed.
    bool liczbaUtracona(const QStringList& pola) const { return !utracona_.isEmpty() && pola.contains(utracona_); }
    // The sum of the parts `pola` that are numbers, each to two places, into `wynik` when it is
    // above 0, and given back; with none above, `wynik` is emptied where a part just lost its
    // number (what it formed goes with it) or `doZera` says so, else it stays (a minimum fee in
    // place of the parts, a total the clerk typed).
    std::optional<Kwota> sumujCzesci(const QStringList& pola, const QString& wynik, bool doZera = false);
    // The travel (TextRazemDojazd): the kilometres times the rate when both are numbers their
    // boxes take, to the grosz; emptied when either holds a text its box refuses ("12.5",
    // letters, a digit too many), so that nothing stands that was formed from a part of it
    // ("12" of "12.5"); an emptied box leaves it as it was.
    void liczDojazd();
    // The total to pay (TextRazem) formed from its parts; empty when a part is no number.
    virtual void liczRazem() = 0;
    // The words of the total to pay (TextRazem) into TextSlownie, as each key goes in. A total
    // that is no amount the box takes (letters, a point or an exponent typed, or the box
    // emptied to be typed again) stays as typed, the cursor where it was, and its words box is
    // empty till it is one: the save and the print refuse it, or form an empty one from its
    // parts (ustalKwoty).
    void slownie();

private:
    // Every amount of money its box takes, by the box's measure, written in the money format
    // (of a stored bill, `zapisane`, read with a decimal point too and taken to the box's
    // places); the total's words follow it, no other step runs.
    void kwotyWFormacie(bool zapisane);
    void zapisz(const QString& pole, const QString& tekst);
    QHash<QString, QString> teksty_;
    // the box of the change being worked that lost its number (liczbaUtracona), else empty
    QString utracona_;
    QHash<QString, bool> widocznosc_;
};

// A bound line box's text into the model: the clerk's typing (the box modified since the
// program last set its text) as typed, PolaRachunku::wpisz; any other change (a window's own
// write into the box) as the program's, PolaRachunku::ustaw.
void WpisDoModelu(PolaRachunku& m, const QString& pole, const QString& tekst, const QLineEdit* e);

}  // namespace tavrel::rozliczenia
