#include "programmes/common/pigs/OknoPartiiSwin.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/szukanie_siedziby.h"
#include "programmes/common/partie.h"
#include "programmes/common/ramka_partii.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/okna_zewnetrzne.h"
#include "programmes/common/partia_reguly.h"
#include "ui_OknoPartiiSwin.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "platform/liczby.h"

namespace tavrel::wspolne {

namespace {

// The first year of the sampling plans the herd-seat frame offers.
constexpr int PierwszyRokPlanu = 2008;

}  // namespace

// ================================================================== window

OknoPartiiSwin::OknoPartiiSwin(OpisOknaPartiiSwin opis, QWidget* rodzic)
    : OknoPartii(rodzic), Opis(std::move(opis)), ui(std::make_unique<Ui::OknoPartiiSwin>()) {
    ui->setupUi(this);
    setObjectName(Opis.nazwa);
    // The controls that bear the programme's name.
    ui->ComboZwierzeta->setObjectName(QStringLiteral("Combo") + Opis.kod);
    ui->ComDrProgramu->setObjectName(QStringLiteral("ComDr") + Opis.kod);
    ui->ComDrProgramu->setText(Opis.kod);
    ui->LabProgramu->setObjectName(QStringLiteral("Lab") + Opis.kod);
    ui->LabProgramu->setText(Opis.kod);
    ui->LabZwierzeta->setText(Opis.etykietaZwierzat);
    ui->LabWlasciciel->setText(Opis.etykietaWlasciciela);
    setWindowTitle(Opis.tytul);
    ui->ComboOznaczenie->addItems(Opis.oznaczenia);
    ui->ComboOznaczenie->setCurrentIndex(-1);
    ui->ComboCelBadania->addItems(CeleBadania());
    ui->ComboProbkePobrano->addItems(SposobyPobrania());
    for (const auto& [nazwa, napis] : Opis.przyciskiWydruku) {
        auto* b = new QPushButton(napis, ui->FrameWynik);
        b->setObjectName(nazwa);
        ui->FrameWynik->layout()->addWidget(b);
    }

    OpisOknaPartii okno;
    okno.nazwa = Opis.nazwa;
    okno.kolumnyPartii = Opis.kolumnyPartii;
    okno.kolumnySiedzib = Opis.kolumnySiedzib;
    okno.klawisze = {QStringLiteral("ComDuplikujG"), QStringLiteral("ComWczytKolektor"), QStringLiteral("ComPlikKolektor"),
                     QStringLiteral("ComCelabT")};
    // Enter moves on in the numbers, the district and the addresses; the animals' list
    // chooses as the clinic and hint lists do.
    okno.szukanie = Opis.szukanie;
    // Enter breaks no line in either remarks box, the caret at the end of its line.
    okno.enterWUwagach = okno.enterWUwagachG = PoEnterze::NaKoniecWiersza;
    okno.uzdrowienie = true;
    // A double click on the background shows or hides the two collector buttons, and in
    // voivodeship "16" the export button as well. None of the three is wired here.
    okno.kolektory = {QStringLiteral("ComWczytKolektor"), QStringLiteral("ComPlikKolektor")};
    okno.drukBezSiedzib = true;
    zbuduj(okno);
    PoEdycjiSiedziby = ui->TextNrGospodarstwa;
    PoKopiiSiedziby = ui->ComZapiszFrNaPIW;

    connect(ui->ComDrProgramu, &QPushButton::clicked, this, &OknoPartiiSwin::protokol);
    // The file side: the order file, the imports and the results (pliki_partii_swin.h).
    DolaczStronePlikowa(*this, Opis.klasa);

    // Batch frame.
    connect(ui->ComboZwierzeta, &QComboBox::activated, this, [this] { ui->ComZapiszFr->setFocus(); });
    ui->ComboZwierzeta->clear();
    ui->ComboZwierzeta->addItems(ZwierzetaSwin());
    ui->ComboZwierzeta->setCurrentIndex(-1);

    // Herd-seat frame.
    PolaczKopieAdresu(this, PolaSiedzibyZ(*ui));
    ladowanie();
}

OknoPartiiSwin::~OknoPartiiSwin() = default;

bool OknoPartiiSwin::poleCelu() const { return Opis.poleCelu && Opis.poleCelu(kodAktywny()); }

bool OknoPartiiSwin::kolektorDozwolony() const { return !Opis.kolektory || Opis.kolektory(kodAktywny()); }

// Loading: the plan option and the plan years, the batch remark hints.
void OknoPartiiSwin::ladowanie() {
    try {
        UstawCheck(ui->CheckPobierzPlan, QStringLiteral("PobPlan"));
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    ui->ComboRok->clear();
    for (int rok = DataRobocza().year(); rok >= PierwszyRokPlanu; --rok) ui->ComboRok->addItem(QString::number(rok));
    WypelnijPodpowiedzi(this, QStringLiteral("UwagiPartia"));
}

// The first activation after an opening: the collector buttons hidden again, the material
// list read anew.
void OknoPartiiSwin::przyOtwarciu() {
    ui->ComWczytKolektor->hide();
    ui->ComPlikKolektor->hide();
    try {
        const QStringList materialy = Opis.materialy ? Opis.materialy(kodAktywny()) : QStringList();
        if (materialy.isEmpty()) {
            WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                          QString(), QString());
        } else {
            ui->ComboTkanka->clear();
            ui->ComboTkanka->addItems(materialy);
        }
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
    const bool cel = poleCelu();
    for (QWidget* w : {static_cast<QWidget*>(ui->LabCelBadania), static_cast<QWidget*>(ui->ComboCelBadania),
                       static_cast<QWidget*>(ui->LabProbkePobrano), static_cast<QWidget*>(ui->ComboProbkePobrano)})
        w->setVisible(cel);
}

void OknoPartiiSwin::otworzOknoProbek() {
    if (Opis.probki) Opis.probki(*this);
}

// ================================================================== batch frame

// A new batch proposes the programme's marking and material (the classical programme's none
// and "krew"); in the districts with the purpose field, the first purpose and no basis.
void OknoPartiiSwin::wypelnijNowaPartie() {
    ui->TextIloscProbek->clear();
    ui->ComboOznaczenie->setCurrentIndex(-1);
    ui->ComboOznaczenie->setEditText(Opis.oznaczenieNowej);
    ui->TextPowiat->setText(kodAktywny().trimmed());
    NoweLecznice(ui->ComboLecznica, ui->ComboLekarz, wspolne::SeparatorLecznicy);
    ui->ComboKodKraju->setCurrentText(QStringLiteral("PL"));
    ui->ComboTkanka->setCurrentIndex(-1);
    ui->ComboTkanka->setEditText(Opis.tkankaNowej);
    for (QCheckBox* c : {ui->CheckNaUzdr, ui->CheckPlatne, ui->CheckWyniki}) c->setChecked(false);
    ui->TextDataWyniki->clear();
    ui->TextUwagi->clear();
    ui->ComboZwierzeta->setCurrentIndex(-1);
    ui->ComboZwierzeta->setEditText(QString());
    ui->TextDataPobr->setText(EtykietaGlowna(QStringLiteral("LabelData")).trimmed());
    if (poleCelu()) {
        ui->ComboCelBadania->setEditText(CeleBadania().constFirst());
        ui->ComboProbkePobrano->setCurrentIndex(-1);
        ui->ComboProbkePobrano->setEditText(QString());
    }
}

void OknoPartiiSwin::wczytajPartie() {
    auto p = [this](const char* n) { return TekstDoPola(DataPartia->pole(QString::fromLatin1(n))); };
    WypelnijLecznice(ui->ComboLecznica, wspolne::SeparatorLecznicy);
    WczytajRamkePartii(*ui, *DataPartia);
    PokazNazwePowiatu();
    ui->CheckPlatne->setChecked(p("Platne") == QLatin1String("T"));
    // The hidden recovery mark is loaded too, so that a correction keeps it.
    ui->CheckNaUzdr->setChecked(p("NaUzdrowieniu") == QLatin1String("T"));
    ui->ComboZwierzeta->setEditText(p(Opis.partia.kolumnaZwierzat.toLatin1().constData()));
    if (poleCelu()) {
        ui->ComboCelBadania->setEditText(p("CelBadania"));
        ui->ComboProbkePobrano->setEditText(p("ProbkePobrano"));
    }
}

DanePartiiSwin OknoPartiiSwin::danePartii() const {
    DanePartiiSwin d;
    CzytajRamkePartii(*ui, d);
    d.zwierzeta = ui->ComboZwierzeta->currentText();
    d.platne = ui->CheckPlatne->isChecked();
    return d;
}

std::optional<qint64> OknoPartiiSwin::zapiszDanePartii() {
    const DanePartiiSwin d = danePartii();
    OpisPartiiSwin opis = Opis.partia;
    opis.celBadania = poleCelu();
    if (odmowa(SprawdzPartieSwin(opis, d, NowyWpis, kodAktywny(), g().BazaProgramu, g().BazaStale))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartia)) return std::nullopt;
    const WynikPartiiSwin w = ZapiszPartieSwin(opis, g().BazaProgramu, d, edytowanaPartia());
    ui->TextNrPartii->setText(QString::number(w.nr));
    return w.id;
}

void OknoPartiiSwin::poZapisiePartii(qint64 id) {
    const bool nowa = TrybEdycji != QLatin1String("Popraw");
    TrybEdycji.clear();
    if (nowa) {
        PowiazPartieNa(DataPartia, id);
        OdswiezStada();
    } else {
        DataPartia->odswiezBiezacy();
        OdswiezStada();
    }
    // A batch opened from a file's header takes the rest of that file now (the import
    // reads the remembered file while the marker stands).
    WczytajAutomatycznie(TrybWczytania, QStringLiteral("WczytAuto"), ui->CheckWczyt, ui->ComPlik);
}

// Nothing was written: the frame stays open with what was typed, the buttons as it set them;
// no file follows.
void OknoPartiiSwin::bladZapisuPartii() {
    TrybWczytania.clear();
    PokazBlad(wspolne::Powiadom);
}

// ================================================================== herd-seat frame

void OknoPartiiSwin::wyczyscSiedzibe() { WyczyscSiedzibe(PolaSiedzibyZ(*ui)); }

void OknoPartiiSwin::wczytajSiedzibe(bool) {
    const QSignalBlocker cisza(ui->TextNrGospodarstwa);
    WczytajSiedzibe(PolaSiedzibyZ(*ui), *DataPartiaG);
}

std::optional<WynikSiedziby> OknoPartiiSwin::zapiszDaneSiedziby() {
    DaneSiedzibySwin d;
    CzytajSiedzibe(PolaSiedzibyZ(*ui), d);
    if (odmowa(SprawdzSiedzibeSwin(d, kodAktywny()))) return std::nullopt;
    if (!DlugosciPolPrzyjete(ui->FramePartiaG)) return std::nullopt;
    return ZapiszSiedzibeSwin(g().BazaProgramu, g().BazaStale, d, CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), nrSiedziby(),
                              edytowanaSiedziba(), sprawdzSiedzibe(d.nrGospod));
}

void OknoPartiiSwin::pobierzSiedzibe() {
    PobierzSiedzibe(polaSwin(), ui->CheckPobierzPlan->isChecked(), Opis.kod, QString(), QStringLiteral("SWINIE"));
}

// ================================================================== print

// As in every batch window: the protocol printed, then the print choice closed, so that the
// window's buttons (the order file among them) are usable again.
void OknoPartiiSwin::protokol() {
    drukujProtokol([this] {
        if (Opis.protokol) Opis.protokol(CalkowitaWpisana(ui->LabPartia->text(), Gramatyka::Przecinkowa).value_or(0), this);
    });
}

}  // namespace tavrel::wspolne
