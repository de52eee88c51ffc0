// The flock frame of the Salmonella register: a new flock of the farm the list stands on
// (its year that of the working date), the correction of the current flock, the save on
// the flock rules (the farm's totals recomputed in the same transaction and shown in the
// farm list), the deletion after its question, the date buttons and the frame's set-up by
// category.
#include "core/globals.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/ramki.h"
#include "programmes/salmonella/stado.h"
#include "ui_FormRaportSalmonella.h"

namespace tavrel::salmonella {

void FormRaportSalmonella::ustawRamkiKategorii(const Kategoria& k) {
    ui->ComboS_RodzajStada->clear();
    ui->ComboS_RodzajStada->addItems(k.rodzajeStada);
    ui->ComboS_RodzajStada->setCurrentIndex(-1);
    const bool rodzaj = !k.rodzajeStada.isEmpty();
    ui->ComboS_RodzajStada->setVisible(rodzaj);
    ui->LabS_RodzajStada->setVisible(rodzaj);
    ui->ComboS_LiniaProdukcyjna->setVisible(k.hodowlana);
    ui->LabS_LiniaProdukcyjna->setVisible(k.hodowlana);
    ui->CheckStadoDoroslychObjetychProgramem->setText(k.miesna ? QStringLiteral("stado objęte programem")
                                                               : QStringLiteral("stado dorosłych objętych programem"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->CheckStadoWOdchowieObjeteProgramem,
                                                      ui->TextPtakowWStadzieWOdchowieWDniuWstawienia,
                                                      ui->LabPtakowWStadzieWOdchowieWDniuWstawienia})
        w->setVisible(!k.miesna);
}

void FormRaportSalmonella::dodajStado() {
    const Kategoria* k = kategoria();
    if (!k || DataF->pusty() || RamkaOtwarta()) return;
    Klawisze(false);
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        stadoPoprawiane.reset();
        ui->FrameS->setTitle(QStringLiteral("NOWE STADO"));
        WyczyscRamke(PolaRamkiStada(*k), ui->FrameS);
        ui->TextS_WNI->setText(DataF->tekst(QStringLiteral("WNI")));
        ui->TextS_Rok->setText(QString::number(wspolne::DataRobocza().year()));
        // What the flock will be numbered unless another workstation stores one first.
        ui->TextIDStado->setText(wspolne::ProponowanyNumer(g().BazaProgramu, QStringLiteral("Stado"), QStringLiteral("IdStado")));
        pokazOdchow(*k);
        wspolne::PokazRamke(ui->FrameS);
        ui->TextS_Kurnik->setFocus();
    });
}

void FormRaportSalmonella::poprawStado() {
    const Kategoria* k = kategoria();
    if (!k || DataS->pusty() || RamkaOtwarta()) return;
    Klawisze(false);
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        stadoPoprawiane = DataS->pole(QStringLiteral("IdStado")).toLongLong();
        ui->FrameS->setTitle(QStringLiteral("EDYCJA STADA"));
        WypelnijRamke(PolaRamkiStada(*k), ui->FrameS, *DataS->biezacy());
        ui->TextS_WNI->setText(DataF->tekst(QStringLiteral("WNI")));
        pokazOdchow(*k);
        wspolne::PokazRamke(ui->FrameS);
        ui->TextS_Kurnik->setFocus();
    });
}

void FormRaportSalmonella::zapiszStado() {
    const Kategoria* k = kategoria();
    if (!k || DataF->pusty()) return;
    const sql::Database& b = g().BazaProgramu;
    const PolaStada p = CzytajRamke(PolaRamkiStada(*k), ui->FrameS);
    const qint64 idFerma = DataF->pole(QStringLiteral("IdFerma")).toLongLong();
    wspolne::WZapisie(QStringLiteral("Powiadom programistę!"), [&] {
        // The official tests are those of the flock as stored, not as the frame now says.
        const auto urzedowych = [&]() -> qint64 {
            if (!stadoPoprawiane) return 0;
            const auto r = b.first(QStringLiteral("SELECT Kurnik, KolejneStado, Rok FROM Stado WHERE IdStado = ?"),
                                   {*stadoPoprawiane});
            return r ? UrzedoweBadaniaStada(b, idFerma, r->value(QStringLiteral("Kurnik")),
                                            r->value(QStringLiteral("KolejneStado")), r->value(QStringLiteral("Rok")))
                     : 0;
        };
        // The flag as this workstation knows the flock now: one a test set at another
        // workstation meanwhile, shown by a refusal, holds through the save over it.
        const bool urzedowe = stadoPoprawiane && FlagaZaznaczona(DataS->znanyTekst(KolumnaUrzedowych()));
        if (auto o = SprawdzStado(*k, p, wspolne::DataRobocza(), urzedowe, urzedowych)) {
            // The official-tests box cannot be set by hand either way: the refusal puts it back.
            if (o->numer == 12 || o->numer == 13)
                ui->CheckStadoZbadaneWRamachBadanUrzedowych->setChecked(o->numer == 13);
            PokazOdmowe(ui->FrameS, *o);
            return;
        }
        if (!DlugosciPolPrzyjete(ui->FrameS)) return;
        const auto id = ZapiszStado(b, *k, idFerma, DataF->tekst(QStringLiteral("WNI")), p, stadoPoprawiane);
        if (!id) {
            PokazOdmowe(ui->FrameS, OdmowaDuplikatuStada(p));
            return;
        }
        stadoPoprawiane.reset();
        ui->FrameS->hide();
        Klawisze(true);
        DataF->odswiezBiezacy();  // the farm's totals
        NaWierszu(DataS, QStringLiteral("IdStado"), *id);
    });
}

void FormRaportSalmonella::anulujStado() {
    ui->FrameS->hide();
    Klawisze(true);
}

void FormRaportSalmonella::usunStado() {
    const Kategoria* k = kategoria();
    if (!k || DataS->pusty() || RamkaOtwarta()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczone stado?"), QStringLiteral("USUWANIE!"))) return;
    try {
        UsunStado(g().BazaProgramu, *k, DataS->pole(QStringLiteral("IdStado")).toLongLong());
        DataF->odswiezBiezacy();
        DataS->odswiez();
        odswiezBadania();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// The calendar under the button; the date picked into the field.
void FormRaportSalmonella::dataStada(QLineEdit* pole, QWidget* przycisk) {
    wspolne::WybierzDateDoPola(pole, przycisk->mapToGlobal(QPoint(0, 2 * przycisk->height())));
}

}  // namespace tavrel::salmonella
