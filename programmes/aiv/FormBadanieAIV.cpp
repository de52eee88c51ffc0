#include "programmes/aiv/FormBadanieAIV.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/wybor.h"
#include "platform/messages.h"
#include "programmes/aiv/FormPartiaAIV.h"
#include "programmes/aiv/probki_aiv.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/numeracja.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/partie.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormBadanieAIV.h"

#include <QHeaderView>

namespace tavrel::aiv {

using wspolne::ZrodloDanych;

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer stada", "NrStado"},       {"Numer próbki", "NrProbki"},
    {"Kod kreskowy", "KodKreskowy"},  {"Numer kolczyka", "NrKolczyka"},
    {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
    {"Płeć", "Plec"},                 {"Wiek", "Wiek"},
    {"Typ", "WiekTyp"},               {"Wynik PCR", "PCR"},
    {"Nr Identyfikacyjny próbki", "NrIdentProbki"}, {"Uwagi", "Uwagi"}};

void wyczysc(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

const QColor Czerwony(255, 0, 0);

}  // namespace

FormBadanieAIV::FormBadanieAIV(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieAIV>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormBadanieAIV>() = this;
    ramki = wspolne::UstawOknoProbek(wspolne::OknoProbekZ(this, *ui), QStringLiteral("FormBadanieAIV"),
                                     {[this] { pierwszaAktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieAIV::sortuj);

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanieAIV::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieAIV::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieAIV::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, [this] { wspolne::UsunProbke(*DataBad); });
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormBadanieAIV::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieAIV::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &FormBadanieAIV::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, [this] {
        wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, partia(), partiaG(), !DataBad->pusty());
    });

    connect(ui->CheckAll, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); });
    connect(ui->CheckNast, &QCheckBox::toggled, this, [this](bool z) { wspolne::NastepnaProbka(opcje(), NowaProbka, z); });
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormBadanieAIV::nieBadaj);
    connect(ui->CheckBadPCR, &QCheckBox::toggled, this, &FormBadanieAIV::badaniePCR);
    ui->ComboGatunek->addItems(GatunkiAiv());
    ui->ComboPlec->addItems(PlciAiv());
    ui->ComboWiek->addItems(JednostkiWiekuAiv());
    ui->ComboPCR->addItems(WynikiPCRAiv());
    for (QComboBox* c : {ui->ComboGatunek, ui->ComboPlec, ui->ComboPCR, ui->ComboWiek}) wyczysc(c);
}

FormBadanieAIV::~FormBadanieAIV() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormBadanieAIV* FormBadanieAIV::instancja() { return wspolne::InstancjaOkna<FormBadanieAIV>(); }

void FormBadanieAIV::otworz(FormPartiaAIV& partie) {
    FormBadanieAIV* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

qint64 FormBadanieAIV::partiaG() const { return ui->LabPartiaG->text().trimmed().toLongLong(); }
qint64 FormBadanieAIV::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

bool FormBadanieAIV::przygotuj(FormPartiaAIV& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    if (siedziby->pusty()) return false;
    // A frame left open belongs to the farm shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    Partie = &partie;
    g().InicjujOkno = true;
    wspolne::PokazNaglowekProbek(wspolne::NaglowekProbekZ(*ui), *partie.zrodloPartii(), *siedziby);
    powiazListe(QStringLiteral("NrProbki"));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    return true;
}

void FormBadanieAIV::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

// Every opening: the species emptied, the regional rules and the operator's kind.
void FormBadanieAIV::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    wyczysc(ui->ComboGatunek);
    g().InicjujOkno = false;
    wspolne::RegulyOtwarciaProbek(ui->ComUtworzKodKr, ui->TextNrKolczyka, ui->TextNrInd, {ui->ComboPCR});
}

void FormBadanieAIV::Klawisze(bool Funk, bool) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void FormBadanieAIV::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, SortowanieProbek, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void FormBadanieAIV::pokazOdmowe(const wspolne::Odmowa& o) { wspolne::PokazOdmowe(this, o); }

wspolne::OpcjeNastepnej FormBadanieAIV::opcje() const { return wspolne::OpcjeNastepnejZ(*ui); }

ProbkaAiv FormBadanieAIV::probka() const {
    ProbkaAiv p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.nrIdent = ui->TextNrIdentProbki->text();
    p.wywiad = ui->TextWywiad->toPlainText();
    p.pcr = ui->ComboPCR->currentText();
    p.badajPCR = ui->CheckBadPCR->isChecked();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    return p;
}

wspolne::KontekstProbki FormBadanieAIV::kontekst() const {
    return {g().BazaProgramu, partia(), partiaG(), NowaProbka, StaryNrStado, StaryNrProbki, StaryKodKreskowy};
}

// ================================================================== add, edit

// A new sample: the next numbers (or, in a series, what the series carried on); a farm
// takes any number of samples.
void FormBadanieAIV::dodaj() {
    try {
        Klawisze(false);
        wspolne::OtworzNowaProbke(ui->FrameProbka, ui->CheckAll, ui->CheckAutoKodKr);
        ramki->uloz();
        StaryNrProbki.clear();
        StaryNrStado.clear();
        StaryKodKreskowy.clear();
        if (!ui->CheckNast->isChecked()) {
            ui->TextNrStado->setText(QString::number(wspolne::NastepnyNrStado(g().BazaProgramu, partiaG())));
            ui->TextNrProbki->setText(QString::number(wspolne::NastepnyNrProbki(g().BazaProgramu, partia())));
            ui->TextKodKreskowy->clear();
            ui->TextWywiad->clear();
            ui->CheckBadPCR->setChecked(false);
        }
        ui->TextUwagi->clear();
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->clear();
        ui->TextNrInd->clear();
        ui->TextNrIdentProbki->clear();
        ui->TextWiek->clear();
        if (ui->CheckNast->isChecked()) ui->CheckNieBadaj->setChecked(false);
        wyczysc(ui->ComboPCR);
        NowaProbka = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormBadanieAIV::popraw() {
    if (DataBad->pusty()) return;
    try {
        NowaProbka = false;
        wspolne::OpcjeEdycji(opcje(), ui->CheckAll, ui->CheckAutoKodKr);
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        ramki->uloz();
        auto t = [this](const char* n) { return wspolne::TekstDoPola(DataBad->pole(QString::fromLatin1(n))); };
        StaryNrProbki = t("NrProbki");
        StaryNrStado = t("NrStado");
        StaryKodKreskowy = t("KodKreskowy");
        wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
        ui->TextNrIdentProbki->setText(t("NrIdentProbki"));
        ui->CheckBadPCR->setChecked(t("BadajPCR") == QLatin1String("T"));
        ui->FramePCR->setEnabled(ui->CheckBadPCR->isChecked());
        ui->ComboPCR->setEditText(t("PCR"));
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        ui->TextWywiad->setPlainText(t("Wywiad"));
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormBadanieAIV::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

// ================================================================== boxes

// The PCR test asked for: its result frame usable and its caption red; given up: the
// result gone.
void FormBadanieAIV::badaniePCR(bool z) {
    wspolne::KolorCheck(ui->CheckBadPCR, z, Czerwony);
    ui->FramePCR->setEnabled(z);
    if (!z) wyczysc(ui->ComboPCR);
}

void FormBadanieAIV::nieBadaj(bool z) {
    wspolne::KolorCheck(ui->CheckNieBadaj, z, Czerwony);
    if (z && wspolne::WyczyscicWyniki()) wyczysc(ui->ComboPCR);
}

void FormBadanieAIV::kolczykZNrGospod() {
    if (!Partie || Partie->zrodloSiedzib()->pusty()) return;
    ui->TextNrKolczyka->setText(wspolne::KolczykZNrGospod(Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"))));
}

// ================================================================== save

void FormBadanieAIV::zapisz() {
    try {
        const ProbkaAiv p = probka();
        const wspolne::KontekstProbki k = kontekst();
        if (const auto o = SprawdzProbkeAiv(p, k)) return pokazOdmowe(*o);
        const WynikProbki w = ZapiszProbkeAiv(p, k, NowaProbka ? std::nullopt : std::optional<qint64>(DataBad->id()));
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

}  // namespace tavrel::aiv
