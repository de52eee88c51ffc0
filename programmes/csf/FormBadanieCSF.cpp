#include "programmes/csf/FormBadanieCSF.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/messages.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/partie.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/csf/FormPartiaCSF.h"
#include "programmes/csf/probki_csf.h"
#include "ui_FormBadanieCSF.h"

#include <QHeaderView>

namespace tavrel::csf {

using wspolne::ZrodloDanych;

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");
const QColor Czerwony(255, 0, 0);

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"},  {"Kod kreskowy", "KodKreskowy"},
    {"Numer kolczyka", "NrKolczyka"}, {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
    {"Płeć", "Plec"},                 {"Wiek", "Wiek"},              {"Typ", "WiekTyp"},
    {"Wynik Elisa", "Elisa"},         {"Wynik ogólny", "Wynik"},     {"Uwagi", "Uwagi"}};

void wyczysc(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

}  // namespace

FormBadanieCSF::FormBadanieCSF(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieCSF>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormBadanieCSF>() = this;
    ramki = wspolne::UstawOknoProbek(wspolne::OknoProbekZ(this, *ui), QStringLiteral("FormBadanieCSF"),
                                     {[this] { aktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieCSF::sortuj);

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanieCSF::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieCSF::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieCSF::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanieCSF::usun);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormBadanieCSF::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieCSF::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &FormBadanieCSF::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, &FormBadanieCSF::nastepnyKod);
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, &FormBadanieCSF::plciGatunku);
    connect(ui->CheckAll, &QCheckBox::toggled, this, &FormBadanieCSF::zaznaczWszystkie);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &FormBadanieCSF::nastepna);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormBadanieCSF::nieBadaj);

    // The lists are this programme's; none is chosen until the operator chooses.
    const QList<std::pair<QComboBox*, QStringList>> listy{{ui->ComboElisa, WynikiCsf()},
                                                          {ui->ComboWynik, WynikiCsf()},
                                                          {ui->ComboStwierdzono, StwierdzonoCsf()},
                                                          {ui->ComboZgospodarstwa, ZgospodarstwaCsf()},
                                                          {ui->ComboZachowanie, ZachowanieCsf()},
                                                          {ui->ComboZnalezione, ZnalezioneCsf()}};
    for (const auto& [c, l] : listy) {
        c->clear();
        c->addItems(l);
        wyczysc(c);
    }
    wyczysc(ui->ComboWiek);
    // Until a species is first put in, the sex list holds the two general sexes.
    wyczysc(ui->ComboPlec);
}

FormBadanieCSF::~FormBadanieCSF() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormBadanieCSF* FormBadanieCSF::instancja() { return wspolne::InstancjaOkna<FormBadanieCSF>(); }

void FormBadanieCSF::otworz(FormPartiaCSF& partie) {
    FormBadanieCSF* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

qint64 FormBadanieCSF::partiaG() const { return ui->LabPartiaG->text().trimmed().toLongLong(); }
qint64 FormBadanieCSF::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

bool FormBadanieCSF::przygotuj(FormPartiaCSF& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    if (siedziby->pusty()) return false;
    // A frame left open belongs to the herd seat shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    Partie = &partie;
    // Every opening sets the window up, the double click on the batch list too.
    g().InicjujOkno = true;
    wspolne::PokazNaglowekProbek(wspolne::NaglowekProbekZ(*ui), *partie.zrodloPartii(), *siedziby);
    powiazListe(QStringLiteral("NrProbki"));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    return true;
}

void FormBadanieCSF::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

// Every activation: the operator's kind closes the result lists. Once per opening: the
// species, the bar-code builder of voivodeship "12", the ear-tag length of "16".
void FormBadanieCSF::aktywacja() {
    const bool operator_ = g().OperatorRodzaj.trimmed().toUpper() == QLatin1String("OPERATOR");
    ui->ComboElisa->setEnabled(!operator_);
    ui->ComboWynik->setEnabled(!operator_);
    if (!g().InicjujOkno) return;
    ui->ComboGatunek->setEditText(QStringLiteral("Świnia"));
    plciGatunku();
    g().InicjujOkno = false;
    const QString woj = wspolne::Wojewodztwo(wspolne::KodAktywny());
    if (woj == QLatin1String("12")) ui->ComUtworzKodKr->show();
    const int dlugosc = woj == QLatin1String("16") ? 17 : 14;
    ui->TextNrKolczyka->setMaxLength(dlugosc);
    ui->TextNrInd->setMaxLength(dlugosc);
}

// The sex list of the species written exactly; the sex box emptied with it.
void FormBadanieCSF::plciGatunku() {
    ui->ComboPlec->clear();
    ui->ComboPlec->addItems(wspolne::PlciSwiniIDzika(ui->ComboGatunek->currentText()));
    wyczysc(ui->ComboPlec);
}

void FormBadanieCSF::Klawisze(bool Funk, bool) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void FormBadanieCSF::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, Sortowanie, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void FormBadanieCSF::uklad() { ramki->uloz(); }

void FormBadanieCSF::pokazOdmowe(const wspolne::Odmowa& o) { wspolne::PokazOdmowe(this, o); }

ProbkaCsf FormBadanieCSF::probka() const {
    ProbkaCsf p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    p.stwierdzono = ui->ComboStwierdzono->currentText();
    p.zgospodarstwa = ui->ComboZgospodarstwa->currentText();
    p.zachowanie = ui->ComboZachowanie->currentText();
    p.statusZdrowotny = ui->TextStatusZdrowotny->text();
    p.znalezione = ui->ComboZnalezione->currentText();
    p.opisOkolicznosci = ui->TextOpisOkolicznosci->toPlainText();
    return p;
}

KontekstProbkiCsf FormBadanieCSF::kontekst() const {
    KontekstProbkiCsf k;
    // The edited row is passed over by the look-ups: it is no duplicate of itself.
    static_cast<wspolne::KontekstProbki&>(k) = {
        g().BazaProgramu, partia(),         partiaG(),        NowaProbka, StaryNrStado,
        StaryNrProbki,    StaryKodKreskowy, NowaProbka || DataBad->pusty() ? std::nullopt : std::optional<qint64>(DataBad->id())};
    if (Partie && !Partie->zrodloPartii()->pusty()) k.zwierzeta = Partie->zrodloPartii()->tekst(QStringLiteral("CSF"));
    return k;
}

// ================================================================== add, edit, delete

void FormBadanieCSF::wyczyscOkolicznosci() {
    for (QComboBox* c : {ui->ComboStwierdzono, ui->ComboZgospodarstwa, ui->ComboZachowanie, ui->ComboZnalezione})
        wyczysc(c);
    ui->TextStatusZdrowotny->clear();
    ui->TextOpisOkolicznosci->clear();
}

// A new sample: the next numbers proposed, or (in a series) those the series set; species,
// sex and age unit carry over, in a series the circumstances too. Every new sample starts
// as one that can be tested.
void FormBadanieCSF::dodaj() {
    try {
        Klawisze(false);
        wspolne::OtworzNowaProbke(ui->FrameProbka, ui->CheckAll, ui->CheckAutoKodKr);
        uklad();
        StaryNrProbki.clear();
        StaryNrStado.clear();
        StaryKodKreskowy.clear();
        if (!ui->CheckNast->isChecked()) {
            ui->TextNrStado->setText(QString::number(wspolne::NastepnyNrStado(g().BazaProgramu, partiaG())));
            ui->TextNrProbki->setText(QString::number(wspolne::NastepnyNrProbki(g().BazaProgramu, partia())));
            ui->TextKodKreskowy->clear();
            wyczyscOkolicznosci();
        }
        ui->TextUwagi->clear();
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->clear();
        ui->TextNrInd->clear();
        ui->TextWiek->clear();
        ui->CheckNieBadaj->setChecked(false);
        wyczysc(ui->ComboElisa);
        wyczysc(ui->ComboWynik);
        NowaProbka = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormBadanieCSF::popraw() {
    if (DataBad->pusty()) return;
    try {
        NowaProbka = false;
        wspolne::OpcjeEdycji(opcje(), ui->CheckAll, ui->CheckAutoKodKr);
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        uklad();
        auto t = [this](const char* n) { return wspolne::TekstDoPola(DataBad->pole(QString::fromLatin1(n))); };
        StaryNrProbki = t("NrProbki");
        StaryNrStado = t("NrStado");
        StaryKodKreskowy = t("KodKreskowy");
        wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
        ui->ComboElisa->setEditText(t("Elisa"));
        ui->ComboWynik->setEditText(t("Wynik"));
        // Ticked here, the box asks its own question about the results loaded above.
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        ui->ComboStwierdzono->setEditText(t("Stwierdzono"));
        ui->ComboZgospodarstwa->setEditText(t("Zgospodarstwa"));
        ui->ComboZachowanie->setEditText(t("Zachowanie"));
        ui->TextStatusZdrowotny->setText(t("StatusZdrowotny"));
        ui->ComboZnalezione->setEditText(t("Znalezione"));
        ui->TextOpisOkolicznosci->setPlainText(t("OpisOkolicznosci"));
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormBadanieCSF::usun() { wspolne::UsunProbke(*DataBad); }

void FormBadanieCSF::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

// ================================================================== option chains

void FormBadanieCSF::zaznaczWszystkie(bool z) { wspolne::ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); }
void FormBadanieCSF::nastepna(bool z) { wspolne::NastepnaProbka(opcje(), NowaProbka, z); }
wspolne::OpcjeNastepnej FormBadanieCSF::opcje() const { return wspolne::OpcjeNastepnejZ(*ui); }

void FormBadanieCSF::nieBadaj(bool z) {
    wspolne::KolorCheck(ui->CheckNieBadaj, z, Czerwony);
    if (!z) return;
    if (!wspolne::WyczyscicWyniki()) return;
    wyczysc(ui->ComboElisa);
    wyczysc(ui->ComboWynik);
}

// ================================================================== save

void FormBadanieCSF::zapisz() {
    try {
        const ProbkaCsf p = probka();
        const KontekstProbkiCsf k = kontekst();
        const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
        if (const auto o = SprawdzProbkeCsf(p, k, pytaj)) return pokazOdmowe(*o);
        const WynikProbki w = ZapiszProbkeCsf(p, k, NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        DataBad->odswiez(w.id);
        wspolne::PoZapisieProbki(
            *DataBad, opcje(), wspolne::PolaSeriiZ(*ui), wspolne::ZapisanaZ(p), NowaProbka, [this] { anuluj(); },
            [this] { popraw(); },
            [this] {
                dodaj();
                return true;
            });
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// ================================================================== ear tag and bar code

void FormBadanieCSF::kolczykZNrGospod() {
    if (!Partie || Partie->zrodloSiedzib()->pusty()) return;
    ui->TextNrKolczyka->setText(wspolne::KolczykZNrGospod(Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"))));
}

// With no sample in this herd seat, the code goes on from the batch's latest herd seat that has samples.
void FormBadanieCSF::nastepnyKod() {
    wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, partia(), partiaG(), !DataBad->pusty(), true);
}

}  // namespace tavrel::csf
