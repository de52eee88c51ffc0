#include "programmes/asf/FormBadanieASF14.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/asf/FormPartiaASF14.h"
#include "programmes/asf/probki_asf14.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziba_fermowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormBadanieASF14.h"

#include <QHeaderView>

namespace tavrel::asf {

using wspolne::ZrodloDanych;

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"}, {"Kod kreskowy", "KodKreskowy"},
    {"Numer kolczyka", "NrKolczyka"}, {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
    {"Płeć", "Plec"},                 {"Wiek", "Wiek"},             {"Typ", "WiekTyp"},
    {"Wynik PCR", "PCR"},             {"Wynik Elisa", "Elisa"},     {"Uwagi", "Uwagi"}};

void wyczysc(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

const QColor Czerwony(255, 0, 0);

}  // namespace

FormBadanieASF14::FormBadanieASF14(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieASF14>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormBadanieASF14>() = this;
    ramki = wspolne::UstawOknoProbek(wspolne::OknoProbekZ(this, *ui), QStringLiteral("FormBadanieASF14"),
                                     {[this] { pierwszaAktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieASF14::sortuj);

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanieASF14::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieASF14::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieASF14::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanieASF14::usun);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormBadanieASF14::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieASF14::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &FormBadanieASF14::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, &FormBadanieASF14::nastepnyKod);
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, &FormBadanieASF14::plciGatunku);

    connect(ui->CheckAll, &QCheckBox::toggled, this, &FormBadanieASF14::zaznaczWszystkie);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &FormBadanieASF14::nastepna);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormBadanieASF14::nieBadaj);
    connect(ui->CheckBadPCR, &QCheckBox::toggled, this,
            [this](bool z) { badanie(z, ui->CheckBadPCR, ui->FramePCR, ui->ComboPCR); });
    connect(ui->CheckBadELISA, &QCheckBox::toggled, this,
            [this](bool z) { badanie(z, ui->CheckBadELISA, ui->FrameELISA, ui->ComboElisa); });
    for (QComboBox* c : {ui->ComboPCR, ui->ComboElisa, ui->ComboWiek}) c->setCurrentIndex(-1);
}

FormBadanieASF14::~FormBadanieASF14() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormBadanieASF14* FormBadanieASF14::instancja() { return wspolne::InstancjaOkna<FormBadanieASF14>(); }

void FormBadanieASF14::otworz(FormPartiaASF14& partie) {
    FormBadanieASF14* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

qint64 FormBadanieASF14::partiaG() const { return ui->LabPartiaG->text().trimmed().toLongLong(); }
qint64 FormBadanieASF14::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

bool FormBadanieASF14::przygotuj(FormPartiaASF14& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    ZrodloDanych* partieZr = partie.zrodloPartii();
    if (siedziby->pusty()) return false;
    // A frame left open belongs to the farm shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    Partie = &partie;
    g().InicjujOkno = true;
    wspolne::PokazNaglowekProbek(wspolne::NaglowekProbekZ(*ui), *partieZr, *siedziby);
    powiazListe(QStringLiteral("NrProbki"));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    return true;
}

void FormBadanieASF14::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

// Every opening: the farm's limit, the species, the regional rules, the operator's kind.
void FormBadanieASF14::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ui->LabMaxIlPr->setText(Partie ? Partie->zrodloSiedzib()->tekst(QStringLiteral("DoPobrania")) : QString());
    ui->ComboGatunek->setEditText(QStringLiteral("Świnia"));
    plciGatunku();
    g().InicjujOkno = false;
    wspolne::RegulyOtwarciaProbek(ui->ComUtworzKodKr, ui->TextNrKolczyka, ui->TextNrInd, {ui->ComboPCR, ui->ComboElisa});
}

// The sex list of the species written exactly; the sex box emptied with it.
void FormBadanieASF14::plciGatunku() {
    ui->ComboPlec->clear();
    ui->ComboPlec->addItems(PlciGatunku(ui->ComboGatunek->currentText()));
    wyczysc(ui->ComboPlec);
}

void FormBadanieASF14::Klawisze(bool Funk, bool) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void FormBadanieASF14::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, Sortowanie, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void FormBadanieASF14::uklad() { ramki->uloz(); }

void FormBadanieASF14::pokazOdmowe(const wspolne::Odmowa& o) { wspolne::PokazOdmowe(this, o); }

ProbkaAsf14 FormBadanieASF14::probka() const {
    ProbkaAsf14 p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.wywiad = ui->TextWywiad->toPlainText();
    p.pcr = ui->ComboPCR->currentText();
    p.elisa = ui->ComboElisa->currentText();
    p.badajPCR = ui->CheckBadPCR->isChecked();
    p.badajElisa = ui->CheckBadELISA->isChecked();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    return p;
}

wspolne::KontekstProbki FormBadanieASF14::kontekst() const {
    return {g().BazaProgramu, partia(), partiaG(), NowaProbka, StaryNrStado, StaryNrProbki, StaryKodKreskowy, std::nullopt};
}

// ================================================================== add, edit, delete

void FormBadanieASF14::dodaj() {
    MoznaDodac = true;
    try {
        if (const auto l = wspolne::LimitProbekSiedziby(ui->LabMaxIlPr->text(), DataBad->ile())) {
            msg::ask(l->okno);
            if (!l->osiagniety) return;
            ui->FrameProbka->hide();
            ui->CheckNast->setChecked(false);
            Klawisze(true);
            MoznaDodac = false;
            return;
        }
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
            ui->TextWywiad->clear();
            ui->CheckBadPCR->setChecked(false);
            ui->CheckBadELISA->setChecked(false);
        }
        ui->TextUwagi->clear();
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->clear();
        ui->TextNrInd->clear();
        ui->TextWiek->clear();
        if (ui->CheckNast->isChecked()) ui->CheckNieBadaj->setChecked(false);
        wyczysc(ui->ComboPCR);
        wyczysc(ui->ComboElisa);
        NowaProbka = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormBadanieASF14::popraw() {
    if (DataBad->pusty()) return;
    try {
        // An edit from here on: the add's option chains no longer apply to what follows.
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
        ui->CheckBadPCR->setChecked(t("BadajPCR") == QLatin1String("T"));
        ui->FramePCR->setEnabled(ui->CheckBadPCR->isChecked());
        ui->CheckBadELISA->setChecked(t("BadajElisa") == QLatin1String("T"));
        ui->FrameELISA->setEnabled(ui->CheckBadELISA->isChecked());
        ui->ComboPCR->setEditText(t("PCR"));
        ui->ComboElisa->setEditText(t("Elisa"));
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        ui->TextWywiad->setPlainText(t("Wywiad"));
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormBadanieASF14::usun() { wspolne::UsunProbke(*DataBad); }

void FormBadanieASF14::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

// ================================================================== option chains

void FormBadanieASF14::zaznaczWszystkie(bool z) { wspolne::ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); }

void FormBadanieASF14::nastepna(bool z) { wspolne::NastepnaProbka(opcje(), NowaProbka, z); }

wspolne::OpcjeNastepnej FormBadanieASF14::opcje() const { return wspolne::OpcjeNastepnejZ(*ui); }

// A test asked for: its result frame usable and its caption red; given up: the result gone.
void FormBadanieASF14::badanie(bool z, QWidget* check, QWidget* ramka, QComboBox* wynik) {
    wspolne::KolorCheck(check, z, Czerwony);
    ramka->setEnabled(z);
    if (!z) wyczysc(wynik);
}

void FormBadanieASF14::nieBadaj(bool z) {
    wspolne::KolorCheck(ui->CheckNieBadaj, z, Czerwony);
    if (!z) return;
    if (!wspolne::WyczyscicWyniki()) return;
    wyczysc(ui->ComboPCR);
    wyczysc(ui->ComboElisa);
}

// ================================================================== save

void FormBadanieASF14::zapisz() {
    try {
        const ProbkaAsf14 p = probka();
        const wspolne::KontekstProbki k = kontekst();
        const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
        if (const auto o = SprawdzProbkeAsf14(p, k, pytaj)) return pokazOdmowe(*o);
        const WynikProbki w = ZapiszProbkeAsf14(p, k, NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        DataBad->odswiez(w.id);

        wspolne::PoZapisieProbki(
            *DataBad, opcje(), wspolne::PolaSeriiZ(*ui), wspolne::ZapisanaZ(p), NowaProbka, [this] { anuluj(); },
            [this] { popraw(); },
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

void FormBadanieASF14::kolczykZNrGospod() {
    if (!Partie || Partie->zrodloSiedzib()->pusty()) return;
    ui->TextNrKolczyka->setText(wspolne::KolczykZNrGospod(Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"))));
}

void FormBadanieASF14::nastepnyKod() { wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, partia(), partiaG(), !DataBad->pusty()); }

}  // namespace tavrel::asf
