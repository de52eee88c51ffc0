/*
 * Runs a window in which the samples of one parent are listed in a grid and added or edited in a
 * single frame. ustaw connects everything once; after that nowyRodzic makes a set-up due for each
 * opening, and aktywacja carries it out at the next activation. The parent's and batch's numbers
 * live in two labels, from which the list, the look-ups and the save's context read them.
 * NowaProbka says whether the frame adds or edits, and dodaj and popraw set it. After a save,
 * control can pass straight back into dodaj or popraw, so a run of samples goes on without the
 * grid being unlocked by hand.
 */
#include "programmes/common/BazaOknaProbek.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/proponowany_numer.h"
#include "platform/liczby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace tavrel::wspolne {

BazaOknaProbek::BazaOknaProbek(QWidget* rodzic) : QDialog(rodzic) {}

// The registry is keyed by this window, so the entry has to go before the window does.
BazaOknaProbek::~BazaOknaProbek() { slowniki::RejestrWyboru::wyrejestruj(this); }

// K and Opis are stored before anything else because the rest of the set-up reads them, and so do
// the handlers later. The argument opis has been moved from, so its settings must be read through
// Opis.
void BazaOknaProbek::ustaw(const KontrolkiOknaProbek& k, OpisBazyOknaProbek opis) {
    K = k;
    Opis = std::move(opis);
    ramki = UstawOknoProbek({this, K.ramka, K.siatka, K.kod, K.uwagi, K.podpowiedzi, K.autoKod, K.nastepna, K.zapisz,
                             Opis.enterWUwagach},
                            Opis.nazwa,
                            {[this] { aktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                             [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), Opis.kolumny, this);
    DataBad->ustawSiatke(K.siatka);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(K.siatka); });
    connect(K.siatka->horizontalHeader(), &QHeaderView::sectionClicked, this, &BazaOknaProbek::sortuj);

    connect(K.zamknij, &QPushButton::clicked, this, [this] { zamknij(); });
    connect(K.dodaj, &QPushButton::clicked, this, &BazaOknaProbek::dodaj);
    connect(K.popraw, &QPushButton::clicked, this, &BazaOknaProbek::popraw);
    connect(K.usun, &QPushButton::clicked, this, [this] { UsunProbke(*DataBad, Opis.tabela); });
    PolaczZapis(K.zapisz, this, [this] { zapisz(); });
    connect(K.anuluj, &QPushButton::clicked, this, &BazaOknaProbek::anuluj);
    connect(K.kolczykZNr, &QPushButton::clicked, this, [this] { kolczykZNrGospod(); });
    connect(K.utworzKod, &QPushButton::clicked, this, [this] { nastepnyKod(); });
    connect(K.gatunek, &QComboBox::editTextChanged, this, [this] { gatunekZmieniony(); });
    connect(K.wszystkie, &QCheckBox::toggled, this, [this](bool z) { ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); });
    connect(K.nastepna, &QCheckBox::toggled, this, [this](bool z) { NastepnaProbka(opcje(), NowaProbka, z); });
    connect(K.nieBadaj, &QCheckBox::toggled, this, &BazaOknaProbek::nieBadaj);
}

// The label is the only store of the number. A text that is not a whole number gives 0.
qint64 BazaOknaProbek::partia() const { return CalkowitaWpisana(K.partia->text(), Gramatyka::Przecinkowa).value_or(0); }
qint64 BazaOknaProbek::rodzic() const { return CalkowitaWpisana(K.rodzic->text(), Gramatyka::Przecinkowa).value_or(0); }

OpcjeNastepnej BazaOknaProbek::opcje() const { return {K.nastepna, K.wiekKopia, K.kolczykKopia, K.kodKolejny}; }

// isHidden asks for the frame's own flag. isVisible would also be false for a frame left open in a
// window since closed, and that frame would then escape the cancel.
void BazaOknaProbek::nowyRodzic() {
    // A frame left open belongs to the parent shown before: dropped.
    if (!K.ramka->isHidden()) anuluj();
    // Every opening sets the window up, whichever way it is opened.
    ustawienie_.zadaj();
}

bool BazaOknaProbek::przygotujSiedzibe(const NaglowekProbek& n, ZrodloDanych& partie, ZrodloDanych& siedziby) {
    if (siedziby.pusty()) return false;
    nowyRodzic();
    Partie = &partie;
    Siedziby = &siedziby;
    PokazNaglowekProbek(n, partie, siedziby);
    // The header is written first because powiazListe takes the parent's number from the label
    // K.rodzic.
    powiazListe(QStringLiteral("NrProbki"));
    if (Opis.podpowiedzi) WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    return true;
}

void BazaOknaProbek::powiazListe(const QString& kolejnosc) {
    // With the default column the condition reads "PartiaG = ?" and the number from the label is
    // bound to it as a value.
    DataBad->powiaz(g().BazaProgramu, Opis.tabela, Opis.kolumnaRodzica + QStringLiteral(" = ?"), {rodzic()}, kolejnosc);
}

void BazaOknaProbek::aktywacja() {
    kazdaAktywacja();
    // Activation comes each time the user returns to the window; past this line the code runs once
    // per requested opening. The rules follow otwarcie, so they have the last word on the controls
    // it touched.
    if (!ustawienie_.wez()) return;
    otwarcie();
    regulyOtwarcia();
}

void BazaOknaProbek::regulyOtwarcia() {
    RegulyOtwarciaProbek(K.utworzKod, K.kolczyk, K.nrInd, Opis.wynikiOperatora ? Opis.wyniki : QList<QComboBox*>{});
}

// Qt emits editTextChanged only when the text differs, so the direct call lists the sexes even
// when the same species is put in again.
void BazaOknaProbek::ustawGatunek(const QString& gatunek) {
    K.gatunek->setEditText(gatunek);
    gatunekZmieniony();
}

void BazaOknaProbek::gatunekZmieniony() {
    if (!Opis.plci) return;
    K.plec->clear();
    K.plec->addItems(Opis.plci(K.gatunek->currentText()));
    // Filling an empty combo box makes Qt select its first item; clearing afterwards keeps a sex
    // from being saved that nobody chose.
    WyczyscPola({K.plec});
}

void BazaOknaProbek::Klawisze(bool Funk, bool) {
    wspolne::WlaczKontrolki({K.zamknij, K.dodaj, K.popraw, K.usun, K.siatka}, Funk);
    for (QWidget* w : Opis.klawisze) w->setEnabled(Funk);
    DataBad->setEnabled(Funk);
}

// Sorting rebinds the list through powiazListe, so the parent's condition stays and only the order
// changes.
void BazaOknaProbek::sortuj(int kolumna) {
    SortujProbki(*DataBad, Sortowanie, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

KontekstProbki BazaOknaProbek::kontekstProbki() const {
    if (NowaProbka)
        return {g().BazaProgramu, partia(), rodzic(), NowaProbka, StaryNrStado, StaryNrProbki, StaryKodKreskowy, std::nullopt};
    // An edit goes on from the sample as this workstation knows it now: a number saved over
    // another workstation's is a number changed, and checked.
    const auto t = [this](const char* n) { return DataBad->znanyTekst(QString::fromLatin1(n)); };
    return {g().BazaProgramu, partia(), rodzic(), NowaProbka, t("NrStado"), t("NrProbki"), t("KodKreskowy"), std::nullopt};
}

std::optional<qint64> BazaOknaProbek::edytowany() const {
    return NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id());
}

// ================================================================== add, edit, cancel

void BazaOknaProbek::proponujNumery() {
    // The herd number is looked up by the parent and the sample number by the batch.
    wspolne::Zaproponuj(K.nrStado, [&] { return NastepnyNrStado(g().BazaProgramu, rodzic()); });
    wspolne::Zaproponuj(K.nrProbki, [&] { return NastepnyNrProbki(g().BazaProgramu, partia()); });
}

// A new sample: the next numbers proposed, or (in a series) those the series set; every
// box of the sample emptied but those a series carries on.
void BazaOknaProbek::dodaj() {
    // zapisz returns this flag to the chain that follows a save. Only a refusal by the limit turns
    // it false.
    MoznaDodac = true;
    try {
        switch (limitDodania()) {
        case Dodanie::wolno:
            break;
        case Dodanie::wstrzymane:
            return;
        case Dodanie::odmowione:
            K.ramka->hide();
            K.nastepna->setChecked(false);
            Klawisze(true);
            MoznaDodac = false;
            return;
        }
        Klawisze(false);
        OtworzNowaProbke(K.ramka, K.wszystkie, K.autoKod);
        ramki->uloz();
        // Numbers kept from an earlier edit would otherwise reach kontekstProbki as the new
        // sample's old ones.
        StaryNrProbki.clear();
        StaryNrStado.clear();
        StaryKodKreskowy.clear();
        const bool seria = K.nastepna->isChecked();
        if (!seria) {
            proponujNumery();
            K.kod->clear();
        }
        wyczyscWlasne(seria);
        K.uwagi->clear();
        K.podpowiedzi->setEditText(QString());
        K.kolczyk->clear();
        // With nrIndPozaSeria false, a number typed outside a series stays for the next sample; in
        // a series it is always emptied.
        if (seria || Opis.nrIndPozaSeria) K.nrInd->clear();
        K.wiek->clear();
        // Unticking a ticked box fires nieBadaj(false), which only recolours the caption, so the
        // results are emptied separately below.
        if (seria || Opis.nieBadajPozaSeria) K.nieBadaj->setChecked(false);
        for (QComboBox* c : Opis.wyniki) WyczyscPola({c});
        NowaProbka = true;
        K.kod->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void BazaOknaProbek::popraw() {
    if (DataBad->pusty()) return;
    try {
        // An edit from here on: the add's option chains no longer apply to what follows.
        NowaProbka = false;
        OpcjeEdycji(opcje(), K.wszystkie, K.autoKod);
        Klawisze(false);
        PokazRamke(K.ramka, QStringLiteral("EDYCJA PRÓBKI"));
        ramki->uloz();
        StaryNrProbki = DataBad->tekst(QStringLiteral("NrProbki"));
        StaryNrStado = DataBad->tekst(QStringLiteral("NrStado"));
        StaryKodKreskowy = DataBad->tekst(QStringLiteral("KodKreskowy"));
        wczytaj();
        K.kod->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// Unticking K.nastepna ends the series. nowyRodzic and the chain after a save also come through
// here.
void BazaOknaProbek::anuluj() {
    K.ramka->hide();
    K.nastepna->setChecked(false);
    Klawisze(true);
}

void BazaOknaProbek::zamknij() { hide(); }

void BazaOknaProbek::kolorNieBadaj(bool z) { KolorCheck(K.nieBadaj, z, QColor(255, 0, 0)); }

void BazaOknaProbek::nieBadaj(bool z) {
    kolorNieBadaj(z);
    // The results go only on a tick, and only when WyczyscicWyniki() agrees; otherwise they stay
    // beside the ticked box.
    if (!z || !WyczyscicWyniki()) return;
    for (QComboBox* c : Opis.wyniki) WyczyscPola({c});
}

// ================================================================== save

void BazaOknaProbek::zapisz() {
    try {
        // The boxes are read before the write, because the chain after it may empty them through
        // dodaj while still needing the saved values.
        ProbkaSwini zapisana;
        CzytajProbke(PolaProbki{K.nrStado, K.nrProbki, K.kod, K.nrInd, K.uwagi, K.kolczyk, K.gatunek, K.plec, K.wiek,
                                K.wiekTyp},
                     zapisana);
        const WynikProbki w = zapiszProbke();
        // A refusal leaves the frame open with its typing and the list still locked.
        if (w.odmowa) return PokazOdmowe(this, *w.odmowa);
        // The grid is refreshed before the chain runs, since popraw loads the row DataBad stands
        // on.
        DataBad->odswiez(w.id);
        PoZapisieProbki(
            *DataBad, opcje(), {K.kod, K.nrStado, K.nrProbki, K.wiek, K.kolczyk}, ZapisanaZ(zapisana), NowaProbka,
            [this] { anuluj(); }, [this] { popraw(); },
            [this] {
                dodaj();
                return MoznaDodac;
            });
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// ================================================================== ear tag and bar code

void BazaOknaProbek::kolczykZNrGospod() {
    // Siedziby is a QPointer, so it turns null by itself if the batch window's source is
    // destroyed.
    if (!Siedziby || Siedziby->pusty()) return;
    K.kolczyk->setText(KolczykZNrGospod(Siedziby->tekst(QStringLiteral("NrGospod"))));
}

// With no sample here, the code goes on from the batch's first (or latest) herd seat that has samples.
void BazaOknaProbek::nastepnyKod() {
    UtworzKodKreskowy(K.kod, partia(), rodzic(), !DataBad->pusty(), Opis.kodOdNajwyzszej);
}

}  // namespace tavrel::wspolne
