// The bill editor of a billing programme as a plain model: the texts of its boxes and
// labels and the ticks of its check boxes, with the arithmetic that ties them together.
// A bill has sections of services (each a box suffix: "L1", "L2L3" ...), every section
// with three rate tiers, its services (the tiers' sum or a minimum fee), an exclusive
// surcharge of 15 % or 20 % and its total; then consumable lines (quantity × unit price),
// travel (km × rate), where the programme has them the visit to an empty herd and the
// technical staff, the total to pay and the total in words, and the payment due date.
//
// Writing a box runs its change step at once, before the write returns, and the steps
// cascade: tier amount → services → section total (with a ticked surcharge recomputed) →
// services total → total to pay → words; empty-herd minutes → visit value → services
// total; staff quantity or price → staff value → total to pay; quantity or price → line
// value → consumables → total to pay; km or rate → travel → total to pay. A write that leaves the text as it was runs nothing. Ticking a
// surcharge from code runs its click step as the operator's tick does. The window binds
// its controls to the model by objectName (PowiazEdytor), so a bill can be composed,
// checked and saved without widgets.
#pragma once
#include "platform/desktop/okna/odmowa.h"
#include "programmes/billing/pola_rachunku.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tavrel::rozliczenia {

// The boxes of one section of services.
struct SekcjaRachunku {
    QStringList kwoty;         // the three tier amounts
    QString uslugi;            // the services: the tiers' sum or the minimum fee
    QString razem;             // the section total: the services and its surcharge
    QString plus15, kwota15;   // the 15 % surcharge's check box and amount
    QString plus20, kwota20;   // the 20 % one's
};
// A section named by its suffix s: TextKwota1s, TextKwota2s, TextKwota6s, TextUslugis,
// TextRazemUslugis, CheckPlus15s, TextUslugiPlus15s, CheckPlus20s, TextUslugiPlus20s.
SekcjaRachunku SekcjaZSufiksem(const QString& s);
// The one section of a single-programme bill (Aujeszky, bluetongue, ASF): tiers
// TextKwota1L1, TextKwota2L1, TextKwota6L1, services TextRazemUslugiL1, its total the
// services total TextRazemUslugi, surcharges CheckPlus15/TextUslugiPlus15 and
// CheckPlus20/TextUslugiPlus20.
SekcjaRachunku SekcjaJednejUslugi();

// What a bill carries beside its sections, its consumables and its travel.
struct DodatkiRachunku {
    // The visit to an empty herd: ComboMinutStadoPuste minutes at TextCenaStadoPuste an
    // hour make TextWartStadoPuste, which becomes the services total; the visit's herd
    // TextNrGospod, locality TextMiejscowoscPobr and vet ComboLekarz are the bill's
    // LabNRGOSPOD, LabMIEJSCOWOSCPOBR and LabLekarz.
    bool stadoPuste = false;
    // The technical staff: TextIlPomoc × TextCenaPomoc make TextWartPomoc, part of the
    // total to pay.
    bool pomoc = false;
    // The staff value is typed (or drafted), not made from quantity × price, and the save
    // does not test the staff boxes (the vaccination bill).
    bool pomocWpisywana = false;
    // Tier amounts that come to nothing (0, emptied, no number) empty the services, so that
    // no total keeps a line the bill no longer has; without it the services keep their text.
    bool uslugiDoZera = false;
};

class ModelRachunku : public PolaRachunku {
    Q_OBJECT
public:
    // Sections named by their suffixes.
    ModelRachunku(const QStringList& sekcje, int linieLekow, QObject* rodzic = nullptr);
    ModelRachunku(QList<SekcjaRachunku> sekcje, int linieLekow, DodatkiRachunku dodatki, QObject* rodzic = nullptr);

    const QList<SekcjaRachunku>& sekcje() const { return sekcje_; }
    int linieLekow() const { return linie_; }
    const DodatkiRachunku& dodatki() const { return dodatki_; }

    bool zaznaczone(const QString& pole) const { return zaznaczenia_.value(pole); }
    // Ticks or unticks a check box; a change runs its click step.
    void zaznacz(const QString& pole, bool tak);

    // The payment due date from the date of issue and the term box: "Wybierz ilość dni"
    // when the term is no number; nothing when the date of issue is no date.
    void przeliczTermin();

    // While a stored bill is being loaded its stored totals stand: the empty-herd value
    // does not overwrite the services total.
    void ustawWczytywanie(bool tak) { wczytywanie_ = tak; }

    // The parts the total to pay (TextRazem) adds up, in the order of the bill's words
    // "usługi + zużyte materiały + dojazd + pomocnik": the services total, the consumables,
    // the travel and, where the bill has it, the technical staff.
    QStringList czesciRazem() const;

    // A bill of one section names its boxes without the section ("Za pierwszą sztukę", its
    // services "Usługi"), one of several with it ("Za pierwszą sztukę (L1)"); a bill whose
    // boxes mean something else there names them itself (ustawPodpis).
    QString podpisPola(const QString& pole) const override;
    void ustawPodpis(const QString& pole, const QString& podpis) { podpisy_.insert(pole, podpis); }

Q_SIGNALS:
    void zaznaczenieZmienione(const QString& pole, bool tak);

protected:
    void poZmianie(const QString& pole) override;
    void liczRazem() override;

private:
    void sumujKwoty();
    void uslugi(const SekcjaRachunku& s);
    void doplata(const SekcjaRachunku& s, int procent);
    void sumujSekcje();
    void liczWartosc(int linia);
    void sumujZuzyte();
    void liczStadoPuste();
    void liczPomoc();

    QList<SekcjaRachunku> sekcje_;
    int linie_;
    DodatkiRachunku dodatki_;
    bool wczytywanie_ = false;
    QHash<QString, bool> zaznaczenia_;
    QHash<QString, QString> podpisy_;
};

// The tier amount boxes of a section, tier 1, 2 and 3.
QStringList KwotySekcji(const QString& sekcja);

// The due date: the date of issue (dd.MM.yyyy) plus the days, rounded to whole days with
// halves to the even neighbour; empty when the date of issue is no date or the sum is
// beyond the calendar.
QString TerminPlatnosci(const QString& dniaData, const QString& dni);

// The question about the rate per km when the engine size is chosen in voivodeship "30":
// the question's text and the rate it offers; nothing when the rate fits the engine or
// another voivodeship is active. The rates are compared as texts.
struct PytanieStawki {
    QString tekst;
    QString stawka;
};
std::optional<PytanieStawki> SprawdzStawkeSilnika(const QString& kodPiw, const QString& silnik, const QString& stawka);

// The first pair of hour boxes (from, to) out of order, compared as texts: the warning
// ("OSTRZEŻENIE", the message, "\r" and "Popraw!") and the "from" box that gets the focus.
// The injection pair is compared only with `zIniekcja`; a bill of one section (`jednaSekcja`)
// has only its first pair, its sampling hours.
std::optional<Odmowa> SprawdzGodziny(const ModelRachunku& m, bool zIniekcja, bool jednaSekcja = false);

// Whether the bill's box (by objectName) holds an amount of money: a tier's amount, the
// services and their surcharges, the lowest fee, a price, a value or a total.
bool CzyPoleKwoty(const QString& pole);

// Lays the editor's bill out (UlozEdytor) and binds its controls to the model by
// objectName: line edits, plain-text boxes and
// editable combo boxes both ways, labels and group-box captions from the model, check
// boxes both ways (a click runs the model's click step), and each control's visibility.
// Each amount box (CzyPoleKwoty) is made wide enough for its whole value; a box of money
// takes no third place as it is typed (MiejscaKwot).
void PowiazEdytor(QWidget* okno, ModelRachunku* model);

}  // namespace tavrel::rozliczenia
