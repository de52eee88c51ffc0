#include "programmes/aujeszky/FormBadanieAuj.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "programmes/aujeszky/FormPartiaAuj.h"
#include "programmes/aujeszky/probki_auj.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/okno_probek.h"
#include "programmes/common/partie.h"
#include "programmes/common/zrodlo_danych.h"
#include "ui_FormBadanieAuj.h"

#include <QHeaderView>

namespace tavrel::aujeszky {

using wspolne::ZrodloDanych;

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString PowiadomBezOgonka = QStringLiteral("Powiadom programiste!");

const QList<ZrodloDanych::Kolumna> KolumnyProbek{
    {"Numer stada", "NrStado"},         {"Numer próbki", "NrProbki"},       {"Kod kreskowy", "KodKreskowy"},
    {"Numer kolczyka", "NrKolczyka"},   {"Numer indywidualny", "NrIndywidualny"}, {"Gatunek", "Gatunek"},
    {"Plec", "Plec"},                   {"Wiek", "Wiek"},                   {"Typ", "WiekTyp"},
    {"Wynik Elisa", "Elisa"},           {"Wynik ogólny", "Wynik"},          {"Objawy chorobowe", "ObjawyChorobowe"},
    {"Uwagi", "Uwagi"}};
constexpr int KolumnaObjawow = 11;

void kolorTekstu(QWidget* w, bool czerwony) {
    QPalette p = w->palette();
    const QColor c = czerwony ? QColor(255, 0, 0) : QPalette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

}  // namespace

FormBadanieAuj::FormBadanieAuj(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormBadanieAuj>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormBadanieAuj>() = this;
    ramki = wspolne::UstawOknoProbek(wspolne::OknoProbekZ(this, *ui), QStringLiteral("FormBadanieAuj"),
                                     {[this] { pierwszaAktywacja(); }, [this] { return NowyWpis; }, [this] { anuluj(); },
                                      [this] { zapisz(); }});
    DataBad = new ZrodloDanych(QStringLiteral("DataBad"), KolumnyProbek, this);
    DataBad->ustawSiatke(ui->DBGridBad);
    connect(DataBad, &ZrodloDanych::wierszZmieniony, this, [this] { ZaznaczWiersz(ui->DBGridBad); });
    connect(ui->DBGridBad->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormBadanieAuj::sortuj);
    ui->CheckAutoKodKr->hide();  // offered only while a sample is edited

    connect(ui->ComZamk, &QPushButton::clicked, this, &FormBadanieAuj::hide);
    connect(ui->ComDodajPr, &QPushButton::clicked, this, &FormBadanieAuj::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormBadanieAuj::popraw);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormBadanieAuj::usun);
    connect(ui->ComZapiszFr, &QPushButton::clicked, this, &FormBadanieAuj::zapisz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormBadanieAuj::anuluj);
    connect(ui->ComUtworz, &QPushButton::clicked, this, &FormBadanieAuj::kolczykZNrGospod);
    connect(ui->ComUtworzKodKr, &QPushButton::clicked, this, &FormBadanieAuj::nastepnyKod);
    connect(ui->ComZmienNr, &QPushButton::clicked, this, &FormBadanieAuj::zmienNumery);
    connect(ui->ComboGatunek, &QComboBox::editTextChanged, this, &FormBadanieAuj::odswiezGatunek);

    connect(ui->CheckAll, &QCheckBox::toggled, this, &FormBadanieAuj::zaznaczWszystkie);
    connect(ui->CheckNast, &QCheckBox::toggled, this, &FormBadanieAuj::nastepna);
    connect(ui->CheckNieBadaj, &QCheckBox::toggled, this, &FormBadanieAuj::nieBadaj);
    for (QCheckBox* c : {ui->CheckNast, ui->CheckAll, ui->CheckNrKolczyka, ui->CheckWiek, ui->CheckKodKresk})
        connect(c, &QCheckBox::toggled, this, [c](bool z) { kolorTekstu(c, z); });
    ui->CheckNast->setToolTip(QStringLiteral(
        "Jeśli zaznaczone, automatycznie wprowadza próbkę z kolejnymi numerami. Uwaga! fiszki: Kopiuj wiek, Kopiuj nr "
        "kolczyka/tatuażu, Zwiększ kod kreskowy o 1, można włączyć tylko przy dodawaniu nowej próbki! "));
    ui->CheckAll->setToolTip(QStringLiteral(
        "Zaznacza/odznacza fiszki: Następna próbka, Kopiuj wiek, Kopiuj nr kolczyka/tatuażu, Zwiększ kod kreskowy o 1. "
        "Można używać tylko przy dodawaniu nowej próbki!"));
    ui->CheckWiek->setToolTip(QStringLiteral("Jeśli zaznaczone, wstawia taki sam wiek do następnej nowej próbki"));
    ui->CheckKodKresk->setToolTip(QStringLiteral("Jeśli zaznaczone, automatycznie wprowadza kod kreskowy z kolejnym numerem"));
    ui->CheckAutoKodKr->setToolTip(QStringLiteral(
        "Jeśli zaznaczone, przy jednoczesnym zaznaczeniu 'Następna próbka' po wczytaniu kodu następuje automatycze "
        "zapisanie i edycja następnej próbki"));
    ui->CheckNieBadaj->setToolTip(QStringLiteral("Zaznacz jeżeli próbka nie może zostać zbadana"));
    for (QCheckBox* c : {ui->CheckNrKolczyka, ui->CheckWiek, ui->CheckKodKresk}) c->setEnabled(false);
    for (QComboBox* c : {ui->ComboElisa, ui->ComboWynik, ui->ComboObjawy, ui->ComboWiek}) c->setCurrentIndex(-1);
}

FormBadanieAuj::~FormBadanieAuj() { slowniki::RejestrWyboru::wyrejestruj(this); }

FormBadanieAuj* FormBadanieAuj::instancja() { return wspolne::InstancjaOkna<FormBadanieAuj>(); }

void FormBadanieAuj::otworz(FormPartiaAuj& partie) {
    FormBadanieAuj* okno = instancja();
    if (okno->przygotuj(partie)) okno->exec();
}

void FormBadanieAuj::ustawMaxIlPr(const QString& limit) { ui->LabMaxIlPr->setText(limit); }

QString FormBadanieAuj::kodAktywny() const { return EtykietaGlowna(QStringLiteral("LabelKodPiw")); }
qint64 FormBadanieAuj::partiaG() const { return ui->LabPartiaG->text().trimmed().toLongLong(); }
qint64 FormBadanieAuj::partia() const { return ui->LabPartia->text().trimmed().toLongLong(); }

bool FormBadanieAuj::przygotuj(FormPartiaAuj& partie) {
    ZrodloDanych* siedziby = partie.zrodloSiedzib();
    ZrodloDanych* partieZr = partie.zrodloPartii();
    if (siedziby->pusty()) return false;
    // A frame left open belongs to the herd seat shown before: dropped.
    if (!ui->FrameProbka->isHidden()) anuluj();
    Partie = &partie;
    g().InicjujOkno = true;
    const QString woj = wspolne::Wojewodztwo(kodAktywny());
    if (woj == QLatin1String("14") || woj == QLatin1String("02"))
        FormPartiaAuj::LiczMaxIlPr(siedziby->pole(QStringLiteral("Ogolem")).toLongLong() -
                                   siedziby->pole(QStringLiteral("Prosiat")).toLongLong());
    wspolne::PokazNaglowekProbek(wspolne::NaglowekProbekZ(*ui), *partieZr, *siedziby);
    powiazListe(QStringLiteral("NrProbki"));
    return true;
}

void FormBadanieAuj::powiazListe(const QString& kolejnosc) {
    DataBad->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("PartiaG = ?"), {partiaG()}, kolejnosc);
}

void FormBadanieAuj::pierwszaAktywacja() {
    if (!g().InicjujOkno) return;
    ui->ComboGatunek->setEditText(QStringLiteral("Świnie"));
    odswiezGatunek();
    g().InicjujOkno = false;
    const QString woj = wspolne::Wojewodztwo(kodAktywny());
    ui->ComUtworzKodKr->setVisible(woj == QLatin1String("12"));
    const int dlugosc = woj == QLatin1String("16") ? 17 : 14;
    ui->TextNrKolczyka->setMaxLength(dlugosc);
    ui->TextNrInd->setMaxLength(dlugosc);
    const bool operator_ = g().OperatorRodzaj.trimmed().toUpper() == QLatin1String("OPERATOR");
    ui->ComboElisa->setEnabled(!operator_);
    ui->ComboWynik->setEnabled(!operator_);
    const bool w16 = woj == QLatin1String("16");
    ui->LabObjawy->setVisible(w16);
    ui->ComboObjawy->setVisible(w16);
    ui->DBGridBad->setColumnHidden(KolumnaObjawow, !w16);
}

// The species' identifier and its sexes.
void FormBadanieAuj::odswiezGatunek() {
    UstawEtykiete(ui->LabIDGatunek, g().BazaStale, QStringLiteral("GATUNEK"), ui->ComboGatunek->currentText(),
                  QStringLiteral("NazGatunek"), QStringLiteral("IDGatunek"));
    WypelnijCombo(ui->ComboPlec, g().BazaStale, QStringLiteral("PLEC"), QStringLiteral("NazPLEC"), QString(), QString(),
                  QString(), Filtr{QStringLiteral("IDGATUNEK = ?"), {ui->LabIDGatunek->text()}});
}

void FormBadanieAuj::Klawisze(bool Funk, bool) {
    // Renumbering is no use while a sample is open: it would move the row an edit is saved into.
    wspolne::Klawisze({ui->ComZamk, ui->ComDodajPr, ui->ComPopraw, ui->ComUsun, ui->ComZmienNr, ui->DBGridBad}, Funk);
    DataBad->setEnabled(Funk);
}

void FormBadanieAuj::sortuj(int kolumna) {
    wspolne::SortujProbki(*DataBad, SortowanieProbek, kolumna, [this](const QString& porzadek) { powiazListe(porzadek); });
}

void FormBadanieAuj::uklad() { ramki->uloz(); }

void FormBadanieAuj::pokazOdmowe(const wspolne::Odmowa& o) { wspolne::PokazOdmowe(this, o); }

ProbkaAuj FormBadanieAuj::probka() const {
    ProbkaAuj p;
    wspolne::CzytajProbke(wspolne::PolaProbkiZ(*ui), p);
    p.elisa = ui->ComboElisa->currentText();
    p.wynik = ui->ComboWynik->currentText();
    p.objawy = ui->ComboObjawy->currentText();
    p.nieBadaj = ui->CheckNieBadaj->isChecked();
    p.pokazObjawy = !ui->ComboObjawy->isHidden();
    return p;
}

KontekstProbkiAuj FormBadanieAuj::kontekst() const {
    KontekstProbkiAuj k;
    k.baza = g().BazaProgramu;
    k.stale = g().BazaStale;
    k.partia = partia();
    k.partiaG = partiaG();
    k.nowa = NowyWpis;
    k.staryNrStado = StaryNrStado;
    k.staryNrProbki = StaryNrProbki;
    k.staryKodKreskowy = StaryKodKreskowy;
    return k;
}

// ================================================================== add, edit, delete

void FormBadanieAuj::dodaj() {
    MoznaDodac = true;
    try {
        ZrodloDanych* siedziby = Partie ? Partie->zrodloSiedzib() : nullptr;
        const QString powtorne = siedziby ? siedziby->tekst(QStringLiteral("Powtorne")) : QString();
        const QString ogolem = siedziby ? siedziby->tekst(QStringLiteral("Ogolem")) : QString();
        if (const auto b = LimitDodania(kodAktywny(), powtorne, ui->LabMaxIlPr->text(), ogolem, DataBad->ile())) {
            msg::ask(*b);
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
            ui->ComboObjawy->setCurrentIndex(-1);
            ui->ComboObjawy->setEditText(QString());
        }
        ui->TextUwagi->clear();
        ui->ComboUwagi->setEditText(QString());
        ui->TextNrKolczyka->clear();
        ui->TextNrInd->clear();
        ui->TextWiek->clear();
        ui->CheckNieBadaj->setChecked(false);
        for (QComboBox* c : {ui->ComboElisa, ui->ComboWynik}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        NowyWpis = true;
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(PowiadomBezOgonka);
    }
}

void FormBadanieAuj::popraw() {
    if (DataBad->pusty()) return;
    try {
        wspolne::OpcjeEdycji(opcje(), ui->CheckAll, ui->CheckAutoKodKr);
        Klawisze(false);
        NowyWpis = false;
        wspolne::PokazRamke(ui->FrameProbka, QStringLiteral("EDYCJA PRÓBKI"));
        uklad();
        auto t = [this](const char* n) { return wspolne::TekstDoPola(DataBad->pole(QString::fromLatin1(n))); };
        StaryNrProbki = t("NrProbki");
        StaryNrStado = t("NrStado");
        StaryKodKreskowy = t("KodKreskowy");
        wspolne::WczytajProbke(wspolne::PolaProbkiZ(*ui), *DataBad);
        ui->ComboElisa->setEditText(t("Elisa"));
        ui->ComboWynik->setEditText(t("Wynik"));
        ui->CheckNieBadaj->setChecked(t("NieBadaj") == QLatin1String("T"));
        ui->ComboObjawy->setEditText(t("ObjawyChorobowe"));
        ui->TextKodKreskowy->setFocus();
    } catch (const Blad&) {
        Klawisze(true);
        PokazBlad(Powiadom);
    }
}

void FormBadanieAuj::usun() { wspolne::UsunProbke(*DataBad); }

void FormBadanieAuj::anuluj() {
    ui->FrameProbka->hide();
    ui->CheckNast->setChecked(false);
    Klawisze(true);
}

void FormBadanieAuj::zaznaczWszystkie(bool z) { wspolne::ZaznaczWszystkieOpcje(opcje(), NowyWpis, z); }

void FormBadanieAuj::nastepna(bool z) { wspolne::NastepnaProbka(opcje(), NowyWpis, z); }

wspolne::OpcjeNastepnej FormBadanieAuj::opcje() const { return wspolne::OpcjeNastepnejZ(*ui); }

void FormBadanieAuj::nieBadaj(bool z) {
    kolorTekstu(ui->CheckNieBadaj, z);
    if (!z) return;
    if (!wspolne::WyczyscicWyniki()) return;
    for (QComboBox* c : {ui->ComboElisa, ui->ComboWynik}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

// ================================================================== save

void FormBadanieAuj::zapisz() {
    try {
        const ProbkaAuj p = probka();
        const KontekstProbkiAuj k = kontekst();
        if (const auto o = SprawdzProbkeAuj(p, k)) return pokazOdmowe(*o);
        const WynikProbki w = ZapiszProbkeAuj(p, k, NowyWpis ? std::nullopt : std::optional<qint64>(DataBad->id()));
        if (w.odmowa) return pokazOdmowe(*w.odmowa);
        DataBad->odswiez(w.id);

        wspolne::PoZapisieProbki(
            *DataBad, opcje(), wspolne::PolaSeriiZ(*ui), wspolne::ZapisanaZ(p), NowyWpis, [this] { anuluj(); },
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

// ================================================================== numbering and bar codes

void FormBadanieAuj::kolczykZNrGospod() {
    if (!Partie || Partie->zrodloSiedzib()->pusty()) return;
    ui->TextNrKolczyka->setText(KolczykZNrGospod(Partie->zrodloSiedzib()->tekst(QStringLiteral("NrGospod"))));
}

void FormBadanieAuj::nastepnyKod() { wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, partia(), partiaG(), !DataBad->pusty()); }

void FormBadanieAuj::zmienNumery() {
    if (DataBad->pusty()) return;
    const msg::Box pytanie{
        QStringLiteral("Wysyłanie!"),
        QStringLiteral("Uwaga! Zmiana numeracji następuje tylko w etytowanej siedzibie stada!\rNależy pamiętać o zmianie "
                       "numeracji w kolejnych stadach!\rCzy na pewno chcesz wykonać zmianę numeracji próbek \rjako "
                       "kontynuacja numeracji od zaznaczonej pozycji do ostatniej próbki?"),
        msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::No};
    if (msg::ask(pytanie) != msg::Answer::Yes) return;
    try {
        const int od = std::max(0, DataBad->pozycja());
        QList<qint64> id;
        for (int i = od; i < DataBad->ile(); ++i) id << DataBad->wiersz(i).value(sql::Wiersz).toLongLong();
        PrzenumerujProbki(g().BazaProgramu, id, DataBad->pole(QStringLiteral("NrStado")).toInt(),
                          DataBad->pole(QStringLiteral("NrProbki")).toInt());
        PokazInfo(QStringLiteral("Zmiana numeracji w edytowanej siedzibie stada zakończona powodzeniem!\rSprawdź "
                                 "poprawność numerów i wykonaj aktualizację numeracji\rw kolejnych siedzibach stada "
                                 "edytowanej partii!"),
                  QStringLiteral("INFORMACJA"));
        DataBad->odswiez();
    } catch (const Blad&) {
        // Nothing was renumbered: the numbers are changed together or not at all.
        anuluj();
        PokazBlad(Powiadom);
    }
}

}  // namespace tavrel::aujeszky
