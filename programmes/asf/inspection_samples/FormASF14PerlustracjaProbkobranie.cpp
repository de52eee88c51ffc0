#include "programmes/asf/inspection_samples/FormASF14PerlustracjaProbkobranie.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormASF14PerlustracjaProbkobranie.h"

#include <QHeaderView>

namespace tavrel::asf {

using wspolne::ZrodloDanych;

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer stada", "NrStado"},         {"Numer próbki", "NrProbki"},   {"Kod kreskowy", "KodKreskowy"},
    {"Numer kolczyka", "NrKolczyka"},   {"Kierunek badania", "KierunekBadania"},
    {"Rodzaj próbki", "RodzajProbki"},  {"Gatunek", "Gatunek"},         {"Płeć", "Plec"},
    {"Wiek", "Wiek"},                   {"Typ", "WiekTyp"},             {"Wynik Elisa", "Elisa"},
    {"Wynik PCR", "PCR"},               {"Wynik ogólny", "Wynik"},      {"Sztuka", "Sztuka"},
    {"Uwagi", "Uwagi"}};

void wyczysc(QComboBox* c) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

QPointer<FormASF14PerlustracjaProbkobranie>& zaladowane(const RodzajProbkobrania& r) {
    static QPointer<FormASF14PerlustracjaProbkobranie> okna[2];
    return okna[&r == &ProbkobranieWywozu() ? 1 : 0];
}

}  // namespace

FormASF14PerlustracjaProbkobranie::FormASF14PerlustracjaProbkobranie(const RodzajProbkobrania& rodzaj, QWidget* rodzic)
    : QDialog(rodzic), rodzaj_(rodzaj), ui(std::make_unique<Ui::FormASF14PerlustracjaProbkobranie>()) {
    ui->setupUi(this);
    setObjectName(rodzaj_.okno);
    // The twins' differences: their caption and the words before the record's number and date.
    setWindowTitle(rodzaj_.tytul);
    ui->LabelTitle->setText(rodzaj_.tytul);
    ui->LabPartiaOp->setText(rodzaj_.podpisNr);
    ui->LabDataOp->setText(rodzaj_.podpisData);
    ramki = wspolne::UstawOknoProbek(wspolne::OknoProbekZ(this, *ui), rodzaj_.okno,
                                     {[this] { pierwszaAktywacja(); }, [this] { return NowaProbka; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FormASF14PerlustracjaProbkobranie::sortuj);

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::zamknij);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::usun);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, &FormASF14PerlustracjaProbkobranie::nastepnyKod);
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, &FormASF14PerlustracjaProbkobranie::plciGatunku);
    connect(ui->CheckAll, &QCheckBox::toggled, this,
            [this](bool z) { wspolne::ZaznaczWszystkieOpcje(opcje(), NowaProbka, z); });
    connect(ui->CheckNast, &QCheckBox::toggled, this, [this](bool z) { wspolne::NastepnaProbka(opcje(), NowaProbka, z); });
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormASF14PerlustracjaProbkobranie::nieBadaj);
    for (QComboBox* c : {ui->ComboKierunekBadania, ui->ComboSztukaPadlaZywa, ui->ComboElisa, ui->ComboPCR,
                         ui->ComboWynik, ui->ComboWiek, ui->ComboPlec})
        wyczysc(c);
}

FormASF14PerlustracjaProbkobranie::~FormASF14PerlustracjaProbkobranie() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormASF14PerlustracjaProbkobranie* FormASF14PerlustracjaProbkobranie::instancja(FormASF14Perlustracja& rekordy) {
    const RodzajProbkobrania& r = ProbkobranieRekordu(rekordy.rodzaj());
    QPointer<FormASF14PerlustracjaProbkobranie>& o = zaladowane(r);
    if (!o) o = new FormASF14PerlustracjaProbkobranie(r, &rekordy);
    return o;
}

void FormASF14PerlustracjaProbkobranie::otworz(FormASF14Perlustracja& rekordy) {
    const auto rekord = rekordy.zrodlo()->biezacy();
    if (const auto o = OdmowaProbkobrania(ProbkobranieRekordu(rekordy.rodzaj()), !rekord,
                                          rekord ? rekord->text(QStringLiteral("Probkobranie")).trimmed() : QString())) {
        wspolne::PokazOdmowe(&rekordy, *o);
        return;
    }
    FormASF14PerlustracjaProbkobranie* okno = instancja(rekordy);
    if (okno->przygotuj(rekordy)) okno->exec();
}

bool FormASF14PerlustracjaProbkobranie::przygotuj(FormASF14Perlustracja& rekordy) {
    const auto rekord = rekordy.zrodlo()->biezacy();
    if (!rekord) return false;
    // A frame left open belongs to the record shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    Rekordy = &rekordy;
    g().InicjujOkno = true;
    const NaglowekProbkobrania n = NaglowekRekordu(rekordy.rodzaj(), *rekord);
    ui->LabMaxIlPr->setText(n.maxIlPr);
    ui->LabPartia->setText(n.partia);
    ui->LabGosp->setText(n.gosp);
    ui->LabWlasciciel->setText(n.wlasciciel);
    ui->LabData->setText(n.data);
    try {
        powiazListe(QStringLiteral("NrProbki"));
        WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
        return false;
    }
    return true;
}

qint64 FormASF14PerlustracjaProbkobranie::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

void FormASF14PerlustracjaProbkobranie::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, rodzaj_.tabela, rodzaj_.kolumnaNr + QStringLiteral(" = ?"), {partia()}, kolejnosc);
}

// Every opening: the tissue list, the pig with its sexes, the district's rules.
void FormASF14PerlustracjaProbkobranie::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    // The list is filled anew; what the box shows stays for the frame's own starts.
    const QString tkanka = ui->ComboTkanka->currentText();
    WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                  QString(), QString());
    ui->ComboTkanka->setEditText(tkanka);
    ui->ComboGatunek->setEditText(QStringLiteral("Świnia"));
    plciGatunku();
    g().InicjujOkno = false;
    // No operator kind keeps these results from being chosen.
    wspolne::RegulyOtwarciaProbek(ui->ComUtworzKodKr, ui->TextNrKolczyka, ui->TextNrInd, {});
}

// The sex list of the species written exactly; the sex box emptied with it.
void FormASF14PerlustracjaProbkobranie::plciGatunku() {
    ui->ComboPlec->clear();
    ui->ComboPlec->addItems(wspolne::PlciSwiniIDzika(ui->ComboGatunek->currentText()));
    wyczysc(ui->ComboPlec);
}

void FormASF14PerlustracjaProbkobranie::Klawisze(bool Funk, bool) {
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void FormASF14PerlustracjaProbkobranie::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, PorzadekSortowania, kolumna,
                          [this](const QString& porzadek) { powiazListe(porzadek); });
}

wspolne::OpcjeNastepnej FormASF14PerlustracjaProbkobranie::opcje() const { return wspolne::OpcjeNastepnejZ(*ui); }

ProbkaPerlustracji FormASF14PerlustracjaProbkobranie::probka() const {
    ProbkaPerlustracji p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    p.kierunekBadania = ui->ComboKierunekBadania->currentText();
    p.sztuka = ui->ComboSztukaPadlaZywa->currentText();
    p.waga = ui->TextWaga->text();
    p.rodzajProbki = ui->ComboTkanka->currentText();
    p.elisa = ui->ComboElisa->currentText();
    p.pcr = ui->ComboPCR->currentText();
    p.wynik = ui->ComboWynik->currentText();
    return p;
}

KontekstProbkobrania FormASF14PerlustracjaProbkobranie::kontekst() const {
    KontekstProbkobrania k;
    k.baza = g().BazaProgramu;
    k.rodzaj = &rodzaj_;
    k.rodzic = partia();
    k.nowa = NowaProbka;
    k.staryNrStado = StaryNrStado;
    k.staryNrProbki = StaryNrProbki;
    if (!NowaProbka) k.edytowany = DataBad->id();
    return k;
}

// ================================================================== add, edit, delete

void FormASF14PerlustracjaProbkobranie::dodaj() {
    DodawanieDozwolone = true;
    try {
        if (const auto limit = LimitProbek(ui->LabMaxIlPr->text(), DataBad->ile())) {
            msg::ask(*limit);
            ui->FrameProbka->hide();
            ui->CheckNast->setChecked(false);
            Klawisze(true);
            DodawanieDozwolone = false;
            return;
        }
        Klawisze(false);
        wspolne::OtworzNowaProbke(ui->FrameProbka, ui->CheckAll, ui->CheckAutoKodKr);
        ramki->uloz();
        StaryNrStado.clear();
        StaryNrProbki.clear();
        if (ui->CheckNast->isChecked()) {
            // The next of a series: the save numbers it and carries the rest on.
            ui->TextNrInd->clear();
            ui->CheckNieBadaj->setChecked(false);
        } else {
            const auto [nrStado, nrProbki] = ProponowaneNumery(g().BazaProgramu, rodzaj_, partia());
            ui->TextNrStado->setText(QString::number(nrStado));
            ui->TextNrProbki->setText(QString::number(nrProbki));
            ui->TextKodKreskowy->clear();
            wyczysc(ui->ComboKierunekBadania);
            wyczysc(ui->ComboSztukaPadlaZywa);
            ui->TextWaga->clear();
            wyczysc(ui->ComboTkanka);
        }
        ui->TextUwagi->clear();
        wyczysc(ui->ComboUwagi);
        ui->TextNrKolczyka->clear();
        ui->TextWiek->clear();
        for (QComboBox* c : {ui->ComboElisa, ui->ComboPCR, ui->ComboWynik}) wyczysc(c);
        NowaProbka = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormASF14PerlustracjaProbkobranie::popraw() {
    if (DataBad->pusty()) return;
    try {
        // An edit from here on: the add's option chains no longer apply to what follows.
        NowaProbka = false;
        wspolne::OpcjeEdycji(opcje(), ui->CheckAll, ui->CheckAutoKodKr);
        Klawisze(false);
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        ramki->uloz();
        StaryNrProbki = DataBad->tekst(QStringLiteral("NrProbki"));
        StaryNrStado = DataBad->tekst(QStringLiteral("NrStado"));
        // In the order of the columns: the species before its sex, which it lists anew.
        wspolne::WczytajPola({{ui->TextNrStado, "NrStado"},
                              {ui->TextNrProbki, "NrProbki"},
                              {ui->TextKodKreskowy, "KodKreskowy"},
                              {ui->ComboKierunekBadania, "KierunekBadania"},
                              {ui->ComboSztukaPadlaZywa, "Sztuka"},
                              {ui->TextWaga, "Waga"},
                              {ui->ComboTkanka, "RodzajProbki"},
                              {ui->TextNrKolczyka, "NrKolczyka"},
                              {ui->ComboGatunek, "Gatunek"},
                              {ui->ComboPlec, "Plec"}},
                             *DataBad);
        const QVariant wiek = DataBad->pole(QStringLiteral("Wiek"));
        ui->TextWiek->setText(wiek.isNull() || !wiek.isValid() ? QString() : liczby().toString(wiek.toDouble()));
        wspolne::WczytajPola({{ui->ComboWiek, "WiekTyp"},
                              {ui->ComboElisa, "Elisa"},
                              {ui->ComboPCR, "PCR"},
                              {ui->ComboWynik, "Wynik"},
                              {ui->TextUwagi, "Uwagi"}},
                             *DataBad);
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormASF14PerlustracjaProbkobranie::usun() { wspolne::UsunProbke(*DataBad, rodzaj_.tabela); }

void FormASF14PerlustracjaProbkobranie::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

void FormASF14PerlustracjaProbkobranie::zamknij() {
    DataBad->wyczysc();
    hide();
}

void FormASF14PerlustracjaProbkobranie::nieBadaj(bool z) {
    wspolne::KolorCheck(ui->CheckNieBadaj, z, QColor(255, 0, 0));
    if (!z || !wspolne::WyczyscicWyniki()) return;
    for (QComboBox* c : {ui->ComboElisa, ui->ComboPCR, ui->ComboWynik}) wyczysc(c);
}

// ================================================================== save

void FormASF14PerlustracjaProbkobranie::zapisz() {
    try {
        const ProbkaPerlustracji p = probka();
        const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
        const wspolne::WynikProbki w = ZapiszProbkePerlustracji(p, kontekst(), pytaj);
        if (w.odmowa) return wspolne::PokazOdmowe(this, *w.odmowa);
        DataBad->odswiez(w.id);
        wspolne::PoZapisieProbki(
            *DataBad, opcje(), wspolne::PolaSeriiZ(*ui), wspolne::ZapisanaZ(p), NowaProbka, [this] { anuluj(); },
            [this] { popraw(); },
            [this] {
                dodaj();
                return DodawanieDozwolone;
            });
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

// ================================================================== ear tag and bar code

// The ear tag from the herd number of the record the list belongs to; a record without
// one is said, the box kept.
void FormASF14PerlustracjaProbkobranie::kolczykZNrGospod() {
    const QString nr = Rekordy && !Rekordy->zrodlo()->pusty() ? Rekordy->zrodlo()->tekst(QStringLiteral("NRGOSPOD"))
                                                               : ui->LabGosp->text();
    if (nr.trimmed().isEmpty()) {
        PokazInfo(QStringLiteral("Brak numeru gospodarstwa!"), QStringLiteral("INFORMACJA"));
        return;
    }
    ui->TextNrKolczyka->setText(wspolne::KolczykZNrGospod(nr));
}

void FormASF14PerlustracjaProbkobranie::nastepnyKod() {
    wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, [this] {
        return DataBad->pusty() ? QString() : PoprzedniKodProbkobrania(g().BazaProgramu, rodzaj_, partia());
    });
}

}  // namespace tavrel::asf
