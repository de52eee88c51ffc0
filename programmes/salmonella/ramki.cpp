/*
 * Moves values between the controls of a frame and the texts that the rules and the save work
 * with. PolaRamkiFermy and PolaRamkiStada build the table of columns and control names from the
 * declared database tables; CzytajRamke, WypelnijRamke and WyczyscRamke walk that table and leave
 * each control to TekstRamki or UstawTekstRamki. Those two must stay mirror images, or a row
 * loaded and saved unchanged would come back different. NaWierszu is separate and repositions a
 * list after its data changed.
 */
#include "programmes/salmonella/ramki.h"

#include "db/programy/tabele_programow.h"
#include "platform/desktop/pola/pole_godziny.h"
#include "programmes/common/probka_pojedyncza.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/stado.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>

namespace tavrel::salmonella {

namespace {

const QString Zaznaczone = QStringLiteral("tak");

// Keeps the order of the declared table. A column added there appears in the frame by itself, with
// its control name taken from kontrolka.
QList<PoleRamki> pola(const sql::Table& t, const QStringList& pominiete, const std::function<QString(const QString&)>& kontrolka) {
    QList<PoleRamki> l;
    for (const sql::Column& c : t.columns)
        if (!pominiete.contains(c.name)) l.append({c.name, kontrolka(c.name), c.type});
    return l;
}

}  // namespace

QList<PoleRamki> PolaRamkiFermy(const Kategoria& k) {
    // The counterpart of Kategoria::kolumnaStadFermy(): the column left out is the one that method
    // does not return for the category.
    const QString inna = k.miesna ? QStringLiteral("StadDoroslychObjetychProgramem") : QStringLiteral("StadObjetychProgramem");
    return pola(db::programy::SalmonellaFerma(), {QStringLiteral("Klasa"), QStringLiteral("Podklasa"), inna},
                [](const QString& kol) { return KontrolkaFermy(kol); });
}

QList<PoleRamki> PolaRamkiStada(const Kategoria& k) {
    const QString inna = k.miesna ? QStringLiteral("StadoDoroslychObjetychProgramem") : QStringLiteral("StadoObjeteProgramem");
    // The category is captured by reference, which holds because pola calls the function before it
    // returns and does not keep it.
    return pola(db::programy::SalmonellaStado(), {QStringLiteral("IdFerma"), inna},
                [&k](const QString& kol) { return KontrolkaStada(k, kol); });
}

QString TekstRamki(const QWidget* w) {
    if (const auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? Zaznaczone : QString();
    // QLineEdit::text() leaves out the blanks of an input mask, so a masked box is read through
    // TekstJakMaska whenever the two texts differ.
    if (const auto* e = qobject_cast<const QLineEdit*>(w); e && TekstJakMaska(e) != e->text()) return TekstJakMaska(e);
    return wspolne::TekstKontrolki(w);
}

void UstawTekstRamki(QWidget* w, const QString& tekst) {
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(tekst == Zaznaczone);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->inputMask().isEmpty()) {
        // The mask taken off while the text goes in, so that a stored "__-___" is no text.
        const QString maska = e->inputMask();
        e->setInputMask(QString());
        e->setText(tekst);
        e->setInputMask(maska);
        return;
    }
    wspolne::UstawTekstKontrolki(w, tekst);
}

QMap<QString, QString> CzytajRamke(const QList<PoleRamki>& pola, const QWidget* ramka) {
    QMap<QString, QString> m;
    for (const PoleRamki& p : pola)
        if (const QWidget* w = ramka->findChild<QWidget*>(p.kontrolka)) m.insert(p.kolumna, TekstRamki(w));
    return m;
}

void WypelnijRamke(const QList<PoleRamki>& pola, QWidget* ramka, const sql::Row& r) {
    for (const PoleRamki& p : pola)
        if (QWidget* w = ramka->findChild<QWidget*>(p.kontrolka)) UstawTekstRamki(w, wspolne::TekstWartosci(r.value(p.kolumna), p.typ));
}

void WyczyscRamke(const QList<PoleRamki>& pola, QWidget* ramka) {
    for (const PoleRamki& p : pola)
        if (QWidget* w = ramka->findChild<QWidget*>(p.kontrolka)) UstawTekstRamki(w, QString());
}

void NaWierszu(wspolne::ZrodloDanych* z, const QString& pole, qint64 wartosc) {
    {
        // The blocker ends with the inner braces, before the position is set. Drawn any wider, it
        // would also silence ustawPozycje, and the followers would not hear of the new row.
        const QSignalBlocker cisza(z);
        z->odswiez();
    }
    const int i = z->znajdz(pole, wartosc);
    // When no row matches, position 0 is taken in a list with rows and -1 in an empty one.
    z->ustawPozycje(i >= 0 ? i : (z->pusty() ? -1 : 0));
}

}  // namespace tavrel::salmonella
