/*
 * Turns each change in a bill's boxes into the writes that follow from it, and ties the model to
 * the window. poZmianie picks one step for the changed box; that step writes its result with
 * ustaw, and the write starts the next step, so no method works through the whole chain itself.
 * Surcharge ticks enter through zaznacz and join the chain in doplata. PowiazEdytor first copies
 * the window's contents into the model, then sends the model's signals back to the controls. The
 * free functions check due dates, rates and hours without changing the model.
 */
#include "programmes/billing/edytor_rachunku.h"

#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/billing/kwoty_rachunku.h"
#include "programmes/billing/pola_kwot.h"
#include "programmes/billing/uklad_edytora.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace tavrel::rozliczenia {

namespace {
const QString Uslugi = QStringLiteral("TextUslugi");
// The same text serves twice: RazemSekcji is a stem that takes a section's suffix, RazemUslug the
// full name of the services total. A suffix that came out empty would make the two one box.
const QString RazemSekcji = QStringLiteral("TextRazemUslugi");
const QString RazemUslug = QStringLiteral("TextRazemUslugi");
const QString RazemZuzyte = QStringLiteral("TextRazemZuzyte");
const QString RazemDojazd = QStringLiteral("TextRazemDojazd");
const QString Razem = QStringLiteral("TextRazem");
const QString WartPomoc = QStringLiteral("TextWartPomoc");

}  // namespace

// The third tier's box carries the number 6, not 3: "L1" gives TextKwota1L1, TextKwota2L1 and
// TextKwota6L1. An empty suffix is allowed and gives the bare names, which the constructor uses to
// look up captions.
QStringList KwotySekcji(const QString& sekcja) {
    return {QStringLiteral("TextKwota1") + sekcja, QStringLiteral("TextKwota2") + sekcja, QStringLiteral("TextKwota6") + sekcja};
}

// The values fill SekcjaRachunku by position. Nearly all are QStrings, so a changed order of
// fields would still compile and tie the steps to the wrong boxes.
SekcjaRachunku SekcjaZSufiksem(const QString& s) {
    return {KwotySekcji(s),
            Uslugi + s,
            RazemSekcji + s,
            QStringLiteral("CheckPlus15") + s,
            QStringLiteral("TextUslugiPlus15") + s,
            QStringLiteral("CheckPlus20") + s,
            QStringLiteral("TextUslugiPlus20") + s};
}

// Here razem is the services total itself, so a write to it goes straight on to liczRazem and
// sumujSekcje has no part in the chain.
SekcjaRachunku SekcjaJednejUslugi() {
    return {KwotySekcji(QStringLiteral("L1")),
            QStringLiteral("TextRazemUslugiL1"),
            RazemUslug,
            QStringLiteral("CheckPlus15"),
            QStringLiteral("TextUslugiPlus15"),
            QStringLiteral("CheckPlus20"),
            QStringLiteral("TextUslugiPlus20")};
}

namespace {
QList<SekcjaRachunku> zSufiksami(const QStringList& sekcje) {
    QList<SekcjaRachunku> l;
    for (const QString& s : sekcje) l.append(SekcjaZSufiksem(s));
    return l;
}
// Every percentage but 15 selects the 20 % fields, so callers pass only 15 or 20. The reference
// points into the section and lasts no longer than it does.
const QString& zaznaczenieDoplaty(const SekcjaRachunku& s, int procent) { return procent == 15 ? s.plus15 : s.plus20; }
const QString& kwotaDoplaty(const SekcjaRachunku& s, int procent) { return procent == 15 ? s.kwota15 : s.kwota20; }
}  // namespace

ModelRachunku::ModelRachunku(const QStringList& sekcje, int linieLekow, QObject* rodzic)
    : ModelRachunku(zSufiksami(sekcje), linieLekow, {}, rodzic) {}

ModelRachunku::ModelRachunku(QList<SekcjaRachunku> sekcje, int linieLekow, DodatkiRachunku dodatki, QObject* rodzic)
    : PolaRachunku(rodzic), sekcje_(std::move(sekcje)), linie_(linieLekow), dodatki_(dodatki) {
    // From here on only the member sekcje_ is read, since the parameter of nearly the same name
    // has been moved from. With several sections the captions stay those of PolaRachunku.
    if (sekcje_.size() != 1) return;
    // (the captions of the bill's boxes of no section: TextKwota1, TextUslugi …)
    const SekcjaRachunku& s = sekcje_.front();
    const QStringList progi = KwotySekcji(QString());
    for (qsizetype i = 0; i < s.kwoty.size() && i < progi.size(); ++i) ustawPodpis(s.kwoty[i], PodpisKwoty(progi[i]));
    ustawPodpis(s.uslugi, PodpisKwoty(Uslugi));
}

// A caption set with ustawPodpis wins over the base class's.
QString ModelRachunku::podpisPola(const QString& pole) const {
    const auto it = podpisy_.constFind(pole);
    return it != podpisy_.constEnd() ? *it : PolaRachunku::podpisPola(pole);
}

void ModelRachunku::zaznacz(const QString& pole, bool tak) {
    // A box not met before counts as unticked, so unticking it does nothing.
    if (zaznaczenia_.value(pole) == tak) return;
    // The state is stored before the signal goes out. The window's check box answers the signal by
    // calling zaznacz again with the same value, and the test above ends that round.
    zaznaczenia_.insert(pole, tak);
    Q_EMIT zaznaczenieZmienione(pole, tak);
    for (const SekcjaRachunku& s : sekcje_)
        for (int p : {15, 20})
            if (pole == zaznaczenieDoplaty(s, p)) return doplata(s, p);
}

// The first matching branch ends the call, so a box that belongs to two steps is served by the
// earlier one. A new calculated box needs its branch here, or writing it will not carry on to the
// totals.
void ModelRachunku::poZmianie(const QString& pole) {
    for (const SekcjaRachunku& s : sekcje_) {
        if (s.kwoty.contains(pole)) return sumujKwoty();
        if (pole == s.uslugi) return uslugi(s);
        // A bill of one section has its section total as its services total.
        if (pole == s.razem && s.razem != RazemUslug) return sumujSekcje();
    }
    for (int n = 1; n <= linie_; ++n) {
        if (pole == PoleIlosciLeku(n) || pole == PoleCenyLeku(n)) return liczWartosc(n);
        if (pole == PoleWartosciLeku(n)) return sumujZuzyte();
    }
    if (pole == QLatin1String("TextDojazdKm") || pole == QLatin1String("TextDojazdStawka")) return liczDojazd();
    if (dodatki_.stadoPuste) {
        if (pole == QLatin1String("ComboMinutStadoPuste")) return liczStadoPuste();
        // The herd of the visit names the bill's herd, locality and vet.
        if (pole == QLatin1String("TextNrGospod")) return ustaw(QStringLiteral("LabNRGOSPOD"), tekst(pole));
        if (pole == QLatin1String("TextMiejscowoscPobr")) return ustaw(QStringLiteral("LabMIEJSCOWOSCPOBR"), tekst(pole));
        if (pole == QLatin1String("ComboLekarz")) return ustaw(QStringLiteral("LabLekarz"), tekst(pole));
    }
    if (dodatki_.stadoPuste && pole == QLatin1String("TextWartStadoPuste")) {
        if (wczytywanie_) return;
        const auto w = kwotaPolaLubZero(pole);
        ustaw(RazemUslug, w ? w->format() : QString());
        return;
    }
    // With a typed staff value, quantity and price leave it alone; the value itself still reaches
    // the total through the next test.
    if (dodatki_.pomoc && !dodatki_.pomocWpisywana && (pole == QLatin1String("TextIlPomoc") || pole == QLatin1String("TextCenaPomoc")))
        return liczPomoc();
    if (pole == RazemUslug || pole == RazemDojazd || pole == RazemZuzyte || (dodatki_.pomoc && pole == WartPomoc))
        return liczRazem();
    if (pole == Razem) return slownie();
}

void ModelRachunku::sumujKwoty() {
    // All sections pass odmowSkladnikow before the first sum is formed, ahead of the writes that
    // the sums set off.
    for (const SekcjaRachunku& s : sekcje_) odmowSkladnikow(s.kwoty, false);
    for (const SekcjaRachunku& s : sekcje_) {
        if (const auto suma = sumujCzesci(s.kwoty, s.uslugi, dodatki_.uslugiDoZera)) ustaw(s.razem, suma->format());
    }
}

void ModelRachunku::uslugi(const SekcjaRachunku& s) {
    const auto u = kwotaPolaLubZero(s.uslugi);
    if (!u) {
        // Services that lost their number for a text: no surcharge or total formed from it.
        if (!liczbaUtracona({s.uslugi})) return;
        for (const QString& p : {s.kwota15, s.kwota20, s.razem}) ustaw(p, QString());
        return;
    }
    // A ticked surcharge follows the new services, so that the total is what the bill prints.
    for (int p : {15, 20})
        if (zaznaczone(zaznaczenieDoplaty(s, p))) return doplata(s, p);
    ustaw(s.razem, u->format());
}

// Works with uslugi in both directions: a ticked surcharge writes the amount and total, an
// unticked one hands back to uslugi. The two do not circle, because uslugi calls here only for a
// ticked box and this method calls uslugi only for an unticked one.
void ModelRachunku::doplata(const SekcjaRachunku& s, int procent) {
    const auto u = kwotaPola(s.uslugi);
    const QString& check = zaznaczenieDoplaty(s, procent);
    if (zaznaczone(check) && !u) {
        // Nothing to add a surcharge to: the tick is taken back and nothing else changes.
        zaznaczenia_.insert(check, false);
        Q_EMIT zaznaczenieZmienione(check, false);
        return;
    }
    if (zaznaczone(check)) {
        // Unticking the other surcharge clears its amount and, through uslugi, already runs this
        // step once for the ticked box. The writes below then repeat the same texts and start
        // nothing.
        zaznacz(zaznaczenieDoplaty(s, procent == 15 ? 20 : 15), false);
        // The percentage becomes a fraction in raw units, 15 giving 0,15. Services of 120,00 make
        // a surcharge of 18,00 and a total of 138,00. Where no product can be formed the surcharge
        // is zero.
        const Kwota d = Kwota::iloczyn(*u, Kwota::zSurowej(procent * Kwota::Skala / 100)).value_or(Kwota()).zaokraglona(2);
        ustaw(kwotaDoplaty(s, procent), d.format());
        ustaw(s.razem, (*u + d).format());
        return;
    }
    // The total goes back to the services alone, or to the services with the other surcharge if
    // that one is ticked.
    ustaw(kwotaDoplaty(s, procent), QString());
    uslugi(s);
}

void ModelRachunku::sumujSekcje() {
    Kwota suma;
    for (const SekcjaRachunku& s : sekcje_) {
        const auto k = kwotaPolaLubZero(s.razem);
        if (!k) {
            // A total typed as text: the services total stays as it was, but not what the
            // number it held formed.
            if (liczbaUtracona({s.razem})) ustaw(RazemUslug, QString());
            return;
        }
        suma += *k;
    }
    ustaw(RazemUslug, suma.format());
}

// A quantity or price without a number, or a product that cannot be formed, empties the value, so
// no old value stays in the consumables' sum.
void ModelRachunku::liczWartosc(int linia) {
    const auto il = kwotaPola(PoleIlosciLeku(linia));
    const auto c = kwotaPola(PoleCenyLeku(linia));
    const auto w = il && c ? Kwota::iloczyn(*il, *c) : std::nullopt;
    ustaw(PoleWartosciLeku(linia), w ? w->tekst() : QString());
}

void ModelRachunku::sumujZuzyte() {
    QStringList wartosci;
    for (int n = 1; n <= linie_; ++n) wartosci << PoleWartosciLeku(n);
    odmowSkladnikow(wartosci, true);
    sumujCzesci(wartosci, RazemZuzyte, true);
}

// For example, 90 minutes at 200,00 an hour give 200 × 1,5 = 300,00. Writing the value lets
// poZmianie carry it into the services total.
void ModelRachunku::liczStadoPuste() {
    const auto cena = kwotaPola(QStringLiteral("TextCenaStadoPuste"));
    const auto minuty = kwotaPola(QStringLiteral("ComboMinutStadoPuste"));
    if (!cena || !minuty) {
        ustaw(QStringLiteral("TextWartStadoPuste"), QString());
        return;
    }
    // The price is an hour's: the whole minutes over 60, in the double precision the value
    // has always been worked out in, then rounded to money.
    const double w = cena->naDouble() * (double(minuty->calkowite()) / 60.0);
    ustaw(QStringLiteral("TextWartStadoPuste"), Kwota::zSurowej(std::llround(w * Kwota::Skala)).format());
}

void ModelRachunku::liczPomoc() {
    const auto il = kwotaPola(QStringLiteral("TextIlPomoc"));
    const auto c = kwotaPola(QStringLiteral("TextCenaPomoc"));
    const auto w = il && c ? Kwota::iloczyn(*il, *c) : std::nullopt;
    ustaw(WartPomoc, w ? w->format() : QString());
}

// A part added here also needs its place in the liczRazem branch of poZmianie, or a change to it
// would leave the total to pay as it was.
QStringList ModelRachunku::czesciRazem() const {
    QStringList czesci{RazemUslug, RazemZuzyte, RazemDojazd};
    if (dodatki_.pomoc) czesci << WartPomoc;
    return czesci;
}

// Parts of 300,00, 45,50 and 20,00 give 365,50. A single part that yields no amount empties the
// whole total instead of being left out of it.
void ModelRachunku::liczRazem() {
    Kwota suma;
    for (const QString& p : czesciRazem()) {
        const auto k = kwotaPolaLubZero(p);
        if (!k) {
            // A total typed as text: the total to pay cannot be formed.
            ustaw(Razem, QString());
            return;
        }
        suma += *k;
    }
    ustaw(Razem, suma.format());
}

void ModelRachunku::przeliczTermin() {
    const QString dni = tekst(QStringLiteral("ComboTerminDni"));
    if (!KwotaZTekstu(dni)) {
        Q_EMIT odmowa(odmowaKroku(QStringLiteral("Wybierz ilość dni"), QStringLiteral("ComboTerminDni")));
        return;
    }
    const QString termin = TerminPlatnosci(tekst(QStringLiteral("TextDniaData")), dni);
    // With no usable date of issue the due date already in the box stays.
    if (!termin.isEmpty()) ustaw(QStringLiteral("TextDataKosztu"), termin);
}

QString TerminPlatnosci(const QString& dniaData, const QString& dni) {
    // Text that is no date becomes an invalid QDate, which the test below turns into an empty
    // result.
    const QDate d = DataPola(dniaData).value_or(QDate());
    const auto n = KwotaZTekstu(dni);
    if (!d.isValid() || !n) return {};
    // 14 days from 31.01.2023 give 14.02.2023. Half days go to the even neighbour: 2,5 counts as 2
    // and 3,5 as 4.
    const QDate t = d.addDays(n->zaokraglonaBankowo());
    // A date the program's four-digit years cannot hold is no due date.
    return t.isValid() && t.year() >= 100 && t.year() <= 9999 ? t.toString(PodajFormatDaty()) : QString();
}

std::optional<PytanieStawki> SprawdzStawkeSilnika(const QString& kodPiw, const QString& silnik, const QString& stawka) {
    if (kodPiw.left(2) != QLatin1String("30")) return std::nullopt;
    for (const auto& [klasa, wlasciwa] : {std::pair{QStringLiteral("do 900 cm3"), QStringLiteral("0,5214")},
                                          std::pair{QStringLiteral("powyżej 900 cm3"), QStringLiteral("0,8358")}}) {
        // Only spaces at the ends are forgiven: for "do 900 cm3" the rate "0,5214" passes, while
        // "0.5214" or "0,52140" brings the question. An engine text that matches neither class
        // asks nothing.
        if (silnik.trimmed() != klasa || stawka.trimmed() == wlasciwa) continue;
        return PytanieStawki{QStringLiteral("Nieprawidłowa stawka za km dla pojazdów o pojemności ") + klasa +
                                 QStringLiteral("\rCzy zmienić na ") + wlasciwa + QStringLiteral("?"),
                             wlasciwa};
    }
    return std::nullopt;
}

std::optional<Odmowa> SprawdzGodziny(const ModelRachunku& m, bool zIniekcja, bool jednaSekcja) {
    struct Para {
        const char* od;
        const char* do_;
        const char* tekst;
    };
    static const Para pary[] = {
        {"MaskEdBoxGodzOdL1", "MaskEdBoxGodzDoL1", "Godzina iniekcji OD nie może być większa od godziny iniekcji DO!"},
        {"MaskEdBoxGodzOdL1odczyt", "MaskEdBoxGodzDoL1odczyt", "Godzina odczytu OD nie może być większa od godziny odczytu DO!"},
        {"MaskEdBoxGodzOdL2L3", "MaskEdBoxGodzDoL2L3", "Godzina pobrania OD nie może być większa od godziny pobrania DO!"}};
    // The one section keeps its sampling hours in the L1 boxes, hence the first pair's names with
    // the third pair's message.
    static const Para jedna{pary[0].od, pary[0].do_, pary[2].tekst};
    const auto odmowa = [&](const Para& p) -> std::optional<Odmowa> {
        // Comparing texts gives the order of time only for two-digit hours: "08:30" comes before
        // "10:00", but "8:30" would come after it. Equal hours pass and so does an empty "from"; a
        // filled "from" with an empty "to" is refused.
        if (m.tekst(QString::fromLatin1(p.od)) <= m.tekst(QString::fromLatin1(p.do_))) return std::nullopt;
        return OdmowaOstrzezenie(0, QString::fromUtf8(p.tekst) + QStringLiteral("\rPopraw!"), QString::fromLatin1(p.od));
    };
    if (jednaSekcja) return odmowa(jedna);
    for (const Para& p : pary) {
        // Compares the pointers, not the letters, which is enough because p refers to the entries
        // of this same array.
        if (!zIniekcja && p.od == pary[0].od) continue;
        if (auto o = odmowa(p)) return o;
    }
    return std::nullopt;
}

// A prefix covers every section and variant, so TextUslugi also takes in TextUslugiPlus15L1.
// Quantities such as TextIlPomoc and TextDojazdKm match none.
bool CzyPoleKwoty(const QString& pole) {
    static const char* const przedrostki[] = {"TextKwota", "TextUslugi", "TextNizszeNiz", "TextRazem",
                                              "TextWart",  "TextCena",   "TextDojazdStawka"};
    for (const char* p : przedrostki)
        if (pole.startsWith(QLatin1String(p))) return true;
    return false;
}

void PowiazEdytor(QWidget* okno, ModelRachunku* model) {
    UlozEdytor(okno);
    MiejscaKwot(okno);
    // The widest amount a bill holds, with the box's frame and margins.
    const int kwota = okno->fontMetrics().horizontalAdvance(QStringLiteral("99 999,99")) + 16;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
        const QString n = e->objectName();
        // Nameless edits and those with Qt's internal names, like the one inside a spin box, have
        // no box in the model. Editable combo boxes are bound as a whole in the next loop.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        if (CzyPoleKwoty(n)) {
            e->setMinimumWidth(std::max(e->minimumWidth(), kwota));
            e->setMaximumWidth(std::max(e->maximumWidth(), kwota));
        }
        model->ustaw(n, e->text());
        QObject::connect(e, &QLineEdit::textChanged, model, [model, n, e](const QString& t) { WpisDoModelu(*model, n, t, e); });
    }
    for (QComboBox* c : okno->findChildren<QComboBox*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || !c->isEditable()) continue;
        model->ustaw(n, c->currentText());
        QObject::connect(c, &QComboBox::editTextChanged, model, [model, n](const QString& t) { model->ustaw(n, t); });
    }
    for (QPlainTextEdit* t : okno->findChildren<QPlainTextEdit*>()) {
        const QString n = t->objectName();
        model->ustaw(n, t->toPlainText());
        QObject::connect(t, &QPlainTextEdit::textChanged, model, [model, n, t] { model->ustaw(n, t->toPlainText()); });
    }
    // Ticks follow the line edits because doplata takes back a surcharge tick when the services
    // hold no number yet.
    for (QCheckBox* k : okno->findChildren<QCheckBox*>()) {
        const QString n = k->objectName();
        model->zaznacz(n, k->isChecked());
        QObject::connect(k, &QCheckBox::toggled, model, [model, n](bool tak) { model->zaznacz(n, tak); });
    }
    for (QLabel* l : okno->findChildren<QLabel*>())
        if (!l->objectName().isEmpty()) model->ustaw(l->objectName(), l->text());

    // The way back to the window is connected last, so steps run while the contents are copied in
    // do not write to the controls.
    QObject::connect(model, &ModelRachunku::tekstZmieniony, okno, [okno](const QString& n, const QString& t) {
        QWidget* w = okno->findChild<QWidget*>(n);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // An edit that already shows the text is left alone; setting it again would move the
            // cursor while the operator types. Labels and group boxes send nothing back and need
            // no such test.
            if (e->text() != t) e->setText(t);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText() != t) c->setEditText(t);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (p->toPlainText() != t) p->setPlainText(t);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(t);
        }
    });
    QObject::connect(model, &ModelRachunku::zaznaczenieZmienione, okno, [okno](const QString& n, bool tak) {
        if (auto* k = okno->findChild<QCheckBox*>(n); k && k->isChecked() != tak) k->setChecked(tak);
    });
    QObject::connect(model, &ModelRachunku::widocznoscZmieniona, okno, [okno](const QString& n, bool tak) {
        if (QWidget* w = okno->findChild<QWidget*>(n)) w->setVisible(tak);
    });
    QObject::connect(model, &ModelRachunku::odmowa, okno, [okno](const Odmowa& o) { PokazOdmowe(okno, o); });
}

}  // namespace tavrel::rozliczenia
