#include "programmes/common/okno_probek.h"

#include "core/globals.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/odmowa.h"
#include "programmes/common/probki.h"
#include "programmes/common/zrodlo_danych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QLineEdit>

namespace tavrel::wspolne {

void ZaznaczWszystkieOpcje(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    if (z) {
        for (QCheckBox* c : {o.nastepna, o.wiek, o.kolczyk, o.kod}) c->setChecked(true);
        return;
    }
    o.nastepna->setChecked(false);
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
}

void NastepnaProbka(const OpcjeNastepnej& o, bool dodawanie, bool z) {
    if (!dodawanie) return;
    for (QCheckBox* c : {o.wiek, o.kolczyk, o.kod}) {
        if (!z) c->setChecked(false);
        c->setEnabled(z);
    }
}

void NastepnaWSerii(const OpcjeNastepnej& o, const PolaSerii& p, const ZapisanaProbka& zapisana,
                    const std::function<bool()>& dodaj) {
    const int nrStado = *NaCalkowita16(zapisana.nrStado);
    const int nrProbki = *NaCalkowita16(zapisana.nrProbki);
    if (o.kod->isChecked()) {
        if (const auto nastepny = NastepnyKodKreskowy(zapisana.kod)) p.kod->setText(*nastepny);
        else msg::ask(KodNieNumeryczny());
    } else {
        p.kod->clear();
    }
    if (!dodaj()) return;
    if (o.wiek->isChecked()) p.wiek->setText(zapisana.wiek);
    if (o.kolczyk->isChecked()) p.kolczyk->setText(zapisana.kolczyk);
    const auto stado = NaCalkowita16(QString::number(nrStado + 1));
    const auto probka = NaCalkowita16(QString::number(nrProbki + 1));
    if (!stado || !probka) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie"));
    p.nrStado->setText(QString::number(*stado));
    p.nrProbki->setText(QString::number(*probka));
    p.kod->setFocus();
}

void WczytajProbke(const PolaProbki& p, const ZrodloDanych& probki) {
    auto t = [&probki](const char* n) { return TekstDoPola(probki.pole(QString::fromLatin1(n))); };
    p.nrStado->setText(t("NrStado"));
    p.nrProbki->setText(t("NrProbki"));
    p.kod->setText(t("KodKreskowy"));
    p.nrInd->setText(t("NrIndywidualny"));
    p.uwagi->setPlainText(t("Uwagi"));
    p.kolczyk->setText(t("NrKolczyka"));
    p.gatunek->setEditText(t("Gatunek"));
    p.plec->setEditText(t("Plec"));
    const QVariant wiek = probki.pole(QStringLiteral("Wiek"));
    p.wiek->setText(wiek.isNull() || !wiek.isValid() ? QString() : liczby().toString(wiek.toDouble()));
    p.wiekTyp->setEditText(t("WiekTyp"));
}

void UsunProbke(ZrodloDanych& probki) {
    if (probki.pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć próbkę?"), QStringLiteral("USUWANIE!"))) return;
    try {
        g().BazaProgramu.exec(QStringLiteral("DELETE FROM Badanie WHERE %1 = ?").arg(g().BazaProgramu.id()), {probki.id()});
        probki.odswiez();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void PoZapisieProbki(ZrodloDanych& probki, const OpcjeNastepnej& o, const PolaSerii& p,
                     const ZapisanaProbka& zapisana, bool& nowa, const std::function<void()>& zamknij,
                     const std::function<void()>& popraw, const std::function<bool()>& dodaj) {
    if (!nowa) {
        // A series of edits goes down the list in its order; its end closes the frame on
        // the last row saved.
        const int nastepny = probki.pozycja() + 1;
        if (o.nastepna->isChecked() && nastepny < probki.ile()) {
            probki.ustawPozycje(nastepny);
            popraw();
            return;
        }
        return zamknij();
    }
    if (!o.nastepna->isChecked()) {
        nowa = false;
        return zamknij();
    }
    NastepnaWSerii(o, p, zapisana, dodaj);
}

void SortujProbki(const ZrodloDanych& probki, QString& sortowanie, int kolumna,
                  const std::function<void(const QString&)>& powiaz) {
    if (kolumna < 0 || kolumna >= probki.kolumny().size()) return;
    const QString poprzednie = sortowanie;
    sortowanie = NastepneSortowanie(sortowanie, probki.kolumny()[kolumna].pole);
    try {
        powiaz(sortowanie);
    } catch (const Blad&) {
        sortowanie = poprzednie;
        PokazBlad(QStringLiteral("Sortowanie"));
    }
}

void OpcjeEdycji(const OpcjeNastepnej& o, QCheckBox* wszystkie, QCheckBox* autoKod) {
    autoKod->show();
    if (autoKod->isChecked()) o.nastepna->setChecked(true);
    for (QCheckBox* c : {o.kod, o.wiek, o.kolczyk, wszystkie}) c->setChecked(false);
    wszystkie->setEnabled(false);
}

}  // namespace tavrel::wspolne
