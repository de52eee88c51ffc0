/*
 * Keeps the amount boxes of a bill frame in agreement and ties them to the window's widgets. A
 * changed text reaches poZmianie, which starts the one calculation that depends on it; that
 * calculation writes its result with ustaw, and the write brings the next change, until the grand
 * total and its words are done. PowiazRamke copies the widgets' texts into the model first and
 * then connects both directions by objectName.
 */
#include "programmes/billing/ramka_rachunku.h"

#include "programmes/billing/uklad_edytora.h"

#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/po_wejsciu_fokusu.h"
#include "platform/desktop/pola/wartosc_do_nadpisania.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace tavrel::rozliczenia {

namespace {
// In the order of the drug lines: liczWartLek finds the box of line n at index n - 1.
const QString Wartosci[3] = {QStringLiteral("TextWartZuzLek1"), QStringLiteral("TextWartZuzLek2"),
                             QStringLiteral("TextWartZuzLek3")};
}  // namespace

RamkaRachunku::RamkaRachunku(QObject* rodzic) : PolaRachunku(rodzic) {}

// Each box leads to one step and the rest follows from that step's write. A new TextIlZuzLek2 sets
// TextWartZuzLek2, which leads to TextRazemZuzyte, then TextRazem, then the words. A result box
// must not write back to a box before it, or the chain would run in a circle.
void RamkaRachunku::poZmianie(const QString& pole) {
    if (pole == PolaKwot[0] || pole == PolaKwot[1] || pole == PolaKwot[2]) return sumujUslugi();
    for (int n = 1; n <= 3; ++n)
        if (pole == PoleIlosciLeku(n) || pole == PoleCenyLeku(n)) return liczWartLek(n);
    if (pole == Wartosci[0] || pole == Wartosci[1] || pole == Wartosci[2]) return sumujLeki();
    if (pole == QLatin1String("TextDojazdKm") || pole == QLatin1String("TextDojazdStawka")) return liczDojazd();
    if (pole == QLatin1String("TextRazemUslugi") || pole == QLatin1String("TextRazemDojazd") ||
        pole == QLatin1String("TextRazemZuzyte"))
        return sumujRachunek();
    if (pole == QLatin1String("TextRazem")) return slownie();
}

void RamkaRachunku::sumuj(const QString (&pola)[3], bool wartosci, const QString& wynik) {
    odmowSkladnikow({pola[0], pola[1], pola[2]}, wartosci);
    sumujCzesci({pola[0], pola[1], pola[2]}, wynik);
}

void RamkaRachunku::sumujUslugi() {
    sumuj(PolaKwot, false, QStringLiteral("TextRazemUslugi"));
}

void RamkaRachunku::sumujLeki() {
    sumuj(Wartosci, true, QStringLiteral("TextRazemZuzyte"));
}

void RamkaRachunku::liczWartLek(int linia) {
    const auto il = kwotaPola(PoleIlosciLeku(linia));
    const auto c = kwotaPola(PoleCenyLeku(linia));
    const auto w = il && c ? Kwota::iloczyn(*il, *c) : std::nullopt;
    if (w) {
        ustaw(Wartosci[linia - 1], w->tekst());
        return;
    }
    ustaw(Wartosci[linia - 1], QString());
    if (linia == 1) sumujLeki();
}

QStringList RamkaRachunku::czesciRazem() {
    return {QStringLiteral("TextRazemUslugi"), QStringLiteral("TextRazemDojazd"), QStringLiteral("TextRazemZuzyte")};
}

void RamkaRachunku::sumujRachunek() {
    Kwota suma;
    for (const QString& p : czesciRazem()) {
        // An empty part counts as 0; only a text that is no amount ends the sum and empties the
        // grand total.
        const auto k = kwotaPolaLubZero(p);
        if (!k) {
            // A total typed as text: the grand total cannot be formed.
            ustaw(QStringLiteral("TextRazem"), QString());
            return;
        }
        suma += *k;
    }
    ustaw(QStringLiteral("TextRazem"), suma.format());
}

void ZamknijRamkiRozliczenia(std::initializer_list<QWidget*> ramki) {
    for (QWidget* r : ramki) r->hide();
}

void PowiazRamke(QWidget* ramka, RamkaRachunku* model) {
    UlozRamkeRachunku(ramka);
    MiejscaKwot(ramka);
    // the settlement's list beside the frame
    if (QWidget* okno = ramka->parentWidget())
        for (QTableView* siatka : okno->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) wspolne::KolumnyObokRamki(siatka, ramka);
    for (QLineEdit* pole : ramka->findChildren<QLineEdit*>()) {
        const QString nazwa = pole->objectName();
        // Without an objectName a box has no key in the model, so it stays unbound.
        if (nazwa.isEmpty()) continue;
        // Done while the model's signals are not yet connected to the frame, so totals calculated
        // on the way cannot overwrite boxes that are still to be read.
        model->ustaw(nazwa, pole->text());
        QObject::connect(pole, &QLineEdit::textChanged, model, [model, nazwa, pole](const QString& t) { WpisDoModelu(*model, nazwa, t, pole); });
        // typed over as the focus comes in
        if (nazwa.startsWith(QLatin1String("MaskEdBoxGodz")) || nazwa == QLatin1String("TextDojazdKm")) ZaznaczPoWejsciu(pole);
        // the number typed on after the words before it
        if (nazwa == QLatin1String("TextRachNr")) DoDopisania(pole, PrzedNumeremRachunku);
    }
    QObject::connect(model, &RamkaRachunku::tekstZmieniony, ramka, [ramka](const QString& nazwa, const QString& t) {
        // The frame's own name stands for its caption and is handled apart, since findChild
        // searches the children and not the frame itself.
        if (nazwa == ramka->objectName()) {
            if (auto* gb = qobject_cast<QGroupBox*>(ramka)) gb->setTitle(t);
            return;
        }
        QWidget* w = ramka->findChild<QWidget*>(nazwa);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Typing comes back here through the model. Setting the same text again would move the
            // cursor to the end of the box in the middle of typing.
            if (e->text() != t) e->setText(t);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t);
        }
    });
    QObject::connect(model, &RamkaRachunku::widocznoscZmieniona, ramka, [ramka](const QString& nazwa, bool widoczne) {
        if (QWidget* w = ramka->findChild<QWidget*>(nazwa)) w->setVisible(widoczne);
    });
    QObject::connect(model, &RamkaRachunku::odmowa, ramka, [ramka](const Odmowa& o) { PokazOdmowe(ramka, o); });
}

}  // namespace tavrel::rozliczenia
