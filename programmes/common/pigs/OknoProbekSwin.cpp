#include "programmes/common/pigs/OknoProbekSwin.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/pigs/OknoPartiiSwin.h"
#include "ui_OknoProbekSwin.h"

namespace tavrel::wspolne {

OknoProbekSwin::OknoProbekSwin(OpisOknaProbekSwin opis, QWidget* rodzic)
    : BazaOknaProbek(rodzic), OpisSwin(std::move(opis)), ui(std::make_unique<Ui::OknoProbekSwin>()) {
    ui->setupUi(this);
    // The circumstances of a dead animal's finding hold lines: Enter breaks them there.
    PilnujUwag(ui->TextOpisOkolicznosci, {PoEnterze::NowyWiersz});
    setObjectName(OpisSwin.nazwa);
    setWindowTitle(OpisSwin.tytul);
    ui->LabTytul->setText(OpisSwin.kod);
    for (QWidget* w : {static_cast<QWidget*>(ui->LabPCR), static_cast<QWidget*>(ui->ComboPCR),
                       static_cast<QWidget*>(ui->LabNrIdentProbki), static_cast<QWidget*>(ui->TextNrIdentProbki),
                       static_cast<QWidget*>(ui->LabUzytkowosc), static_cast<QWidget*>(ui->ComboUzytkowosc)})
        if (!OpisSwin.pcr) delete w;  // a programme without them has no such controls
    OpisBazyOknaProbek o;
    o.nazwa = OpisSwin.nazwa;
    o.kolumny = OpisSwin.kolumny;
    // The result lists: ELISA, overall and, where the programme has it, PCR.
    o.wyniki = {ui->ComboElisa, ui->ComboWynik};
    if (OpisSwin.pcr) o.wyniki << ui->ComboPCR;
    o.plci = PlciSwiniIDzika;
    // With no sample in this herd seat, the code goes on from the batch's latest herd seat that has samples.
    o.kodOdNajwyzszej = true;
    // Enter in the remarks breaks no line, the caret at the end of its line.
    o.enterWUwagach = PoEnterze::NaKoniecWiersza;
    ustaw(KontrolkiOknaProbekZ(*ui, ui->LabPartiaG), std::move(o));

    // The lists are this programme's; none is chosen until the operator chooses.
    QList<std::pair<QComboBox*, QStringList>> listy{{ui->ComboElisa, WynikiSwin()},
                                                    {ui->ComboWynik, WynikiSwin()},
                                                    {ui->ComboStwierdzono, StwierdzonoSwin()},
                                                    {ui->ComboZgospodarstwa, ZgospodarstwaSwin()},
                                                    {ui->ComboZachowanie, ZachowanieSwin()},
                                                    {ui->ComboZnalezione, ZnalezioneSwin()}};
    if (OpisSwin.pcr)
        listy << std::pair{ui->ComboPCR, WynikiSwin()}
              << std::pair{ui->ComboUzytkowosc, OpisSwin.uzytkowosci};
    for (const auto& [c, l] : listy) {
        c->clear();
        c->addItems(l);
        WyczyscPola({c});
    }
    // Until a species is first put in, the sex list holds the two general sexes.
    WyczyscPola({ui->ComboWiek, ui->ComboPlec});
}

OknoProbekSwin::~OknoProbekSwin() = default;

bool OknoProbekSwin::przygotuj(OknoPartiiSwin& partie) {
    if (!przygotujSiedzibe(NaglowekProbekZ(*ui), *partie.zrodloPartii(), *partie.zrodloSiedzib())) return false;
    Partie = &partie;
    return true;
}

// Every activation: the operator's kind closes the result lists.
void OknoProbekSwin::kazdaAktywacja() {
    const bool operator_ = g().OperatorRodzaj.trimmed().toUpper() == QLatin1String("OPERATOR");
    for (QComboBox* c : Opis.wyniki) c->setEnabled(!operator_);
}

void OknoProbekSwin::otwarcie() { ustawGatunek(QStringLiteral("Świnia")); }

void OknoProbekSwin::wyczyscWlasne(bool seria) {
    if (seria) return;
    WyczyscPola({ui->ComboStwierdzono, ui->ComboZgospodarstwa, ui->ComboZachowanie, ui->ComboZnalezione,
                 ui->TextStatusZdrowotny, ui->TextOpisOkolicznosci});
    if (OpisSwin.pcr) WyczyscPola({ui->ComboUzytkowosc, ui->TextNrIdentProbki});
}

void OknoProbekSwin::wczytaj() {
    auto t = [this](const char* n) { return DataBad->tekst(QString::fromLatin1(n)); };
    WczytajProbke(PolaProbkiZ(*ui), *DataBad);
    ui->ComboElisa->setEditText(t("Elisa"));
    ui->ComboWynik->setEditText(t("Wynik"));
    if (OpisSwin.pcr) {
        ui->ComboPCR->setEditText(t("PCR"));
        ui->TextNrIdentProbki->setText(t("NrIdentProbki"));
    }
    // Ticked here, the box asks its own question about the results loaded above.
    ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
    if (OpisSwin.pcr) ui->ComboUzytkowosc->setEditText(t("Uzytkowosc"));
    ui->ComboStwierdzono->setEditText(t("Stwierdzono"));
    ui->ComboZgospodarstwa->setEditText(t("Zgospodarstwa"));
    ui->ComboZachowanie->setEditText(t("Zachowanie"));
    ui->TextStatusZdrowotny->setText(t("StatusZdrowotny"));
    ui->ComboZnalezione->setEditText(t("Znalezione"));
    ui->TextOpisOkolicznosci->setPlainText(t("OpisOkolicznosci"));
}

ProbkaOpisowa OknoProbekSwin::probka() const {
    ProbkaOpisowa p;
    CzytajProbke(PolaProbkiZ(*ui), p);
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    if (OpisSwin.pcr) {
        p.pcr = ui->ComboPCR->currentText();
        p.nrIdentProbki = ui->TextNrIdentProbki->text();
        p.uzytkowosc = ui->ComboUzytkowosc->currentText();
    }
    p.stwierdzono = ui->ComboStwierdzono->currentText();
    p.zgospodarstwa = ui->ComboZgospodarstwa->currentText();
    p.zachowanie = ui->ComboZachowanie->currentText();
    p.statusZdrowotny = ui->TextStatusZdrowotny->text();
    p.znalezione = ui->ComboZnalezione->currentText();
    p.opisOkolicznosci = ui->TextOpisOkolicznosci->toPlainText();
    return p;
}

KontekstProbkiOpisowej OknoProbekSwin::kontekst() const {
    KontekstProbkiOpisowej k;
    static_cast<KontekstProbki&>(k) = kontekstProbki();
    // The edited row is passed over by the look-ups: it is no duplicate of itself.
    if (!NowaProbka && !DataBad->pusty()) k.edytowany = DataBad->id();
    if (Partie && !Partie->zrodloPartii()->pusty()) k.zwierzeta = Partie->zrodloPartii()->tekst(Partie->opis().partia.kolumnaZwierzat);
    return k;
}

WynikProbki OknoProbekSwin::zapiszProbke() {
    const ProbkaOpisowa p = probka();
    const KontekstProbkiOpisowej k = kontekst();
    const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
    if (auto o = OpisSwin.sprawdz(p, k, pytaj)) return {o, -1};
    if (auto o = OdmowaDlugosci(K.ramka)) return {o, -1};
    return OpisSwin.zapisz(p, k, edytowany());
}

}  // namespace tavrel::wspolne
