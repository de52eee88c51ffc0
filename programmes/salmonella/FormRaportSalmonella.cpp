/*
 * Shows farms, flocks and tests in three linked grids and lets the operator add, correct and find
 * farms. A change of farm row binds the flocks again and then the tests, and a change of flock row
 * binds the tests alone. The bird category, looked up from two hidden labels, decides which
 * fields, captions and columns appear. przygotuj writes those labels and arms a one-time request,
 * which the first show or activation takes up to set the window up and open the lists. While a
 * frame is open the commands and grids are switched off through Klawisze, and saving or cancelling
 * switches them on again.
 */
#include "programmes/salmonella/FormRaportSalmonella.h"

#include "core/globals.h"
#include "db/indeksy.h"
#include "db/programy/tabele_programow.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "programmes/common/okna_programow.h"
#include "programmes/common/wlaczanie_kontrolek.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonellaB.h"
#include "programmes/salmonella/badanie.h"
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/ramki.h"
#include "ui_FormRaportSalmonella.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>

namespace tavrel::salmonella {

using wspolne::ZrodloDanych;

namespace {

// Pairs of heading and database field, in grid order. UstawKlasePtakow finds columns by the field
// name, so a field renamed here but not there would no longer be hidden or shown by category.
QList<ZrodloDanych::Kolumna> kolumnyFermy() {
    return {{"WNI", "WNI"},
            {"Rodzaj stada", "RodzajStada"},
            {"Linia produkcyjna", "LiniaProdukcyjna"},
            {"Liczba stad objętych programem", "StadObjetychProgramem"},
            {"Liczba stad dorosłych objętych programem", "StadDoroslychObjetychProgramem"},
            {"Liczba ptaków w stadach w dniu wstawienia", "PtakowWStadachWDniuWstawienia"},
            {"Liczba stad w odchowie objętych programem", "StadWOdchowieObjetychProgramem"},
            {"Liczba ptaków w stadach w odchowie w dniu wst.", "PtakowWStadachWOdchowieWDniuWstawienia"},
            {"Liczba stad nie objętych programem", "StadNieObjetychProgramem"},
            {"Liczba ptaków w stadach nie objętych program", "PtakowWStadachNieObjetychProgramem"},
            {"Liczba stad zbadanych w ramach badań właścic.", "StadZbadanychWRamachBadanWlascicielskich"},
            {"Liczba stad zbadanych w ramach badań urzędowych", "StadZbadanychWRamachBadanUrzedowych"},
            {"Liczba stad zbadanych urzędowych i właściciel.", "StadZbadanychWRamachBadanWlascicielskichIUrzedowych"},
            {"Nazwisko", "Nazwisko"},
            {"Imię", "Imie"},
            {"Miejscowość", "Miejscowosc"},
            {"Ulica", "Ulica"},
            {"Kod pocztowy", "KodPocztowy"},
            {"Poczta", "Poczta"},
            {"Gmina", "Gmina"},
            {"Ferma - Miejscowość", "FermaMiejscowosc"},
            {"Ferma - Ulica", "FermaUlica"},
            {"Ferma - Kod pocztowy", "FermaKodPocztowy"},
            {"Ferma - Poczta", "FermaPoczta"},
            {"Ferma - Gmina", "FermaGmina"},
            {"Nr geodezyjny działki", "NrGeodezyjnyDzialki"},
            {"Nazwa podmiotu", "NazwaPodmiotu"},
            {"Szerokość geograficzna", "GPSszerokosc"},
            {"Długość geograficzna", "GPSdlugosc"},
            {"Liczba kurników", "LiczbaKurnikow"},
            {"Uwagi", "Uwagi"}};
}

// The same pairs for a flock. Kurnik, KolejneStado and Rok also tie a flock to its tests in
// odswiezBadania, and the three programme columns are hidden by category.
QList<ZrodloDanych::Kolumna> kolumnyStada() {
    return {{"Kurnik", "Kurnik"},
            {"Hala produkcyjna", "HalaProdukcyjna"},
            {"Kolejne stado", "KolejneStado"},
            {"Rok", "Rok"},
            {"Rodzaj stada", "RodzajStada"},
            {"Data wstawienia stada", "DataWstawieniaStada"},
            {"Data likwidacji stada", "DataLikwidacjiStada"},
            {"Linia produkcyjna", "LiniaProdukcyjna"},
            {"Stado objęte programem", "StadoObjeteProgramem"},
            {"Stado dorosłych objętych programem", "StadoDoroslychObjetychProgramem"},
            {"Liczba ptaków w stadzie w dniu wstawienia", "PtakowWStadzieWDniuWstawienia"},
            {"Stado w odchowie objęte programem", "StadoWOdchowieObjeteProgramem"},
            {"Liczba ptaków w stadach w odchowie w dniu wst.", "PtakowWStadzieWOdchowieWDniuWstawienia"},
            {"Stado nie objęte programem", "StadoNieObjeteProgramem"},
            {"Liczba ptaków w stadach nieobjętych programem", "PtakowWStadzieNieObjetychProgramem"},
            {"Stado zbadane w ramach badań właścicielskich", "StadoZbadaneWRamachBadanWlascicielskich"},
            {"Stado zbadane w ramach badań urzędowych", "StadoZbadaneWRamachBadanUrzedowych"},
            {"Stado zbadane w ramach badań właścic. i urzęd.", "StadoZbadaneWRamachBadanWlascicielskichIUrzedowych"},
            {"Data Planowanie Badania 1", "DataPlanowanieBadania1"},
            {"Data Planowanie Badania 2", "DataPlanowanieBadania2"},
            {"Data Planowanie Badania 3", "DataPlanowanieBadania3"},
            {"WNI rzeźni, w której ubito stado", "WNIRzezni"},
            {"Poprzedni kurnik", "PoprzedniKurnik"},
            {"Poprzedni nr stada", "PoprzedniNrStada"},
            {"Poprzedni rok", "PoprzedniRok"},
            {"Szczepienie S.Enteritidis", "SzczepienieEnteritidis"},
            {"Szczepienie S.Typhimurium", "SzczepienieTyphimurium"},
            {"Nazwa szczepionki", "NazwaSzczepionki"},
            {"Uwagi", "Uwagi"}};
}

// The test grid's columns, each under its field's declared heading but the laboratory's
// two dates, named here as the test names them (the batches' own headings are shorter).
QList<ZrodloDanych::Kolumna> kolumnyBadan() {
    // A field missing from this table gets an empty text from value(), which leaves its declared
    // heading in force.
    static const QHash<QString, QString> wlasne{{QStringLiteral("DataDoLab"), QStringLiteral("Data przyjęcia do lab.")},
                                                {QStringLiteral("DataZakBad"), QStringLiteral("Data zakończenia badania")}};
    QList<ZrodloDanych::Kolumna> k;
    for (const QString& pole : KolumnySiatkiBadan()) k.append({wlasne.value(pole), pole});
    return k;
}

// A column's place in kolumny() is taken as its index in the grid, so the two must keep the same
// order. The grid must already be attached to the source. A field that is not found changes
// nothing and reports nothing.
void ukryjKolumne(ZrodloDanych* z, const QString& pole, bool ukryj) {
    for (int i = 0; i < z->kolumny().size(); ++i)
        if (z->kolumny()[i].pole == pole) z->siatka()->setColumnHidden(i, ukryj);
}

}  // namespace

// The order matters: setupUi creates the controls, then the sources are made and given their
// grids, and the signals are connected last. No list is bound here, because the category is not
// known until przygotuj has run.
FormRaportSalmonella::FormRaportSalmonella(QWidget* rodzic)
    : QDialog(rodzic), ui(std::make_unique<Ui::FormRaportSalmonella>()) {
    ui->setupUi(this);
    wspolne::ZaladowaneOkno<FormRaportSalmonella>() = this;
    // The flock's remarks hold lines: Enter breaks them there (the farm's keep to one line).
    PilnujUwag(ui->TextUwagiS, {PoEnterze::NowyWiersz});
    DataF = new ZrodloDanych(QStringLiteral("DataF"), kolumnyFermy(), this);
    DataS = new ZrodloDanych(QStringLiteral("DataS"), kolumnyStada(), this);
    DataB = new ZrodloDanych(QStringLiteral("DataB"), kolumnyBadan(), this);
    wspolne::UstawOknoRejestru(this, DataF, ui->DBGridFerma);
    DataS->ustawSiatke(ui->DBGridStado);
    DataB->ustawSiatke(ui->DBGridBadanie);
    // The grids are read-only, so a double click on a farm is free to open the farm frame instead
    // of a cell editor.
    for (QTableView* t : {ui->DBGridFerma, ui->DBGridStado, ui->DBGridBadanie})
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // These two labels are storage rather than display: przygotuj writes the class and subclass
    // into them and kategoria() reads them back.
    ui->LabKlasa->hide();
    ui->LabPodklasa->hide();
    ui->FrameF->hide();
    ui->FrameSzukaj->hide();
    // Escape and the window's close ask before a typed farm, henhouse or flock is dropped.
    wspolne::PilnujZmian({ui->FrameK, ui->FrameF, ui->FrameS});
    // Filled once, as this list does not depend on the category. The list of flock kinds does, and
    // UstawKlasePtakow fills it at each set-up.
    ui->ComboLiniaProdukcyjna->addItems(LinieProdukcyjne());
    polaczRamki();

    connect(DataF, &ZrodloDanych::wierszZmieniony, this, &FormRaportSalmonella::fermaZmieniona);
    // An empty flock list is passed over here because fermaZmieniona refreshes the tests itself
    // after binding the flocks.
    connect(DataS, &ZrodloDanych::wierszZmieniony, this, [this] {
        if (!DataS->pusty()) odswiezBadania();
    });
    connect(ui->CheckBadaniaAll, &QCheckBox::clicked, this, [this](bool z) {
        wspolne::KolorCheck(ui->CheckBadaniaAll, z, Qt::red);
        if (!DataF->pusty()) odswiezBadania();
    });
    // Hiding ends the exec() started in otworz but keeps the window for the next opening.
    connect(ui->ComZamk, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->ComDodaj, &QPushButton::clicked, this, &FormRaportSalmonella::dodajFerme);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormRaportSalmonella::poprawFerme);
    PolaczZapis(ui->ComZapiszFr, this, [this] { zapiszFerme(); });
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormRaportSalmonella::anulujFerme);
    connect(ui->DBGridFerma, &QTableView::doubleClicked, this, [this] {
        if (!RamkaOtwarta()) poprawFerme();
    });
    connect(ui->ComZnajdz, &QPushButton::clicked, this, [this] {
        if (RamkaOtwarta()) return;
        Klawisze(false);
        ui->FrameSzukaj->show();
        ui->TextNrWNI->clear();
        ui->TextNrWNI->setFocus();
    });
    connect(ui->ComSzukFrSz, &QPushButton::clicked, this, &FormRaportSalmonella::szukaj);
    connect(ui->ComAnulujFrSz, &QPushButton::clicked, this, [this] {
        ui->FrameSzukaj->hide();
        Klawisze(true);
    });
    polaczBadania();
    polaczWysylke();
}

FormRaportSalmonella::~FormRaportSalmonella() = default;

FormRaportSalmonella* FormRaportSalmonella::instancja() { return wspolne::InstancjaOkna<FormRaportSalmonella>(); }

// Clears away what the last opening left, then records the new category. Nothing is read from the
// database by the set-up itself until the request armed at the end is taken in pierwszaAktywacja.
void FormRaportSalmonella::przygotuj(const QString& tytul, const QString& klasa, const QString& podklasa) {
    // isHidden() tells whether the frame itself was hidden. isVisible() would not do: it is false
    // for an open frame too while the whole window is hidden, as it is between openings.
    if (!ui->FrameF->isHidden()) anulujFerme();
    if (!ui->FrameS->isHidden()) anulujStado();
    if (!ui->FrameSzukaj->isHidden()) ui->ComAnulujFrSz->click();
    ui->LabEwidencja->setText(tytul);
    ui->LabKlasa->setText(klasa);
    ui->LabPodklasa->setText(podklasa);
    // Armed after the labels are written, since the set-up that takes this request looks the
    // category up from them.
    ustawienie_.zadaj();
}

void FormRaportSalmonella::otworz(const wspolne::UstawieniaOkna& u) {
    FormRaportSalmonella* w = instancja();
    // Must come before exec(), which shows the window and so triggers the set-up through
    // showEvent.
    w->przygotuj(u.tytul, u.klasa, u.podklasa);
    // The maximized flag is added to the present state, so other state flags are kept.
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    w->exec();
}

// Activation and showing both lead to pierwszaAktywacja. Whichever comes first takes the request
// and the other then finds none, so the order in which they arrive does not matter.
bool FormRaportSalmonella::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pierwszaAktywacja();
    return QDialog::event(e);
}

void FormRaportSalmonella::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pierwszaAktywacja();
}

// The result can be null, so callers test it before use. It is looked up afresh on each call and
// follows whatever the labels hold.
const Kategoria* FormRaportSalmonella::kategoria() const {
    return KategoriaKlasy(ui->LabKlasa->text(), ui->LabPodklasa->text());
}

void FormRaportSalmonella::pierwszaAktywacja() {
    // Taking the request uses it up. Without this, each return to the window from a dialog would
    // reset the category and read the lists again.
    if (!ustawienie_.wez()) return;
    UstawKlasePtakow();
    db::IndeksyNaOtwarcie(g().BazaProgramu, &IndeksySalmonelli);
    otworzListy();
    Klawisze(true);
}

// Runs again at each opening of the same window, so each setting is written for both cases (shown
// or hidden, one caption or the other) rather than only switched on. An unknown category leaves
// the window as it was.
void FormRaportSalmonella::UstawKlasePtakow() {
    const Kategoria* k = kategoria();
    if (!k) return;
    ustawRamkiKategorii(*k);
    ui->TextWNI->setMaxLength(k->dlugoscWni);
    // Emptied first, or the kinds of the category opened before would stay in the list.
    ui->ComboRodzajStada->clear();
    ui->ComboRodzajStada->addItems(k->rodzajeStada);
    // Adding entries to an empty list selects the first one. -1 takes that back, so a kind has to
    // be chosen on purpose.
    ui->ComboRodzajStada->setCurrentIndex(-1);
    const bool rodzaj = !k->rodzajeStada.isEmpty();
    ui->ComboRodzajStada->setVisible(rodzaj);
    ui->LabRodzajStada->setVisible(rodzaj);
    ui->ComboLiniaProdukcyjna->setVisible(k->hodowlana);
    ui->LabLiniaProdukcyjna->setVisible(k->hodowlana);
    ui->LabStadDoroslychObjetychProgramem->setText(k->miesna ? QStringLiteral("Liczba stad objętych programem")
                                                             : QStringLiteral("Liczba stad dorosłych objętych programem"));
    // Flocks in rearing are kept by the categories that count adult flocks.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->TextStadWOdchowieObjetychProgramem,
                                                      ui->ComStadWOdchowieObjetychProgramem,
                                                      ui->LabStadWOdchowieObjetychProgramem})
        w->setVisible(!k->miesna);
    // One of each pair of columns is shown. With miesna true, StadObjetychProgramem stays and
    // StadDoroslychObjetychProgramem is hidden; with false it is the other way round. The flock
    // grid follows the same rule and also hides its rearing column when miesna is true.
    ukryjKolumne(DataF, QStringLiteral("StadObjetychProgramem"), !k->miesna);
    ukryjKolumne(DataF, QStringLiteral("StadDoroslychObjetychProgramem"), k->miesna);
    ukryjKolumne(DataS, QStringLiteral("StadoObjeteProgramem"), !k->miesna);
    ukryjKolumne(DataS, QStringLiteral("StadoDoroslychObjetychProgramem"), k->miesna);
    ukryjKolumne(DataS, QStringLiteral("StadoWOdchowieObjeteProgramem"), k->miesna);
    // The test window must exist by now: the pointer is null until the register's construction has
    // set it.
    oknoBadania_->ustawKategorie(*k);
}

void FormRaportSalmonella::otworzListy() {
    // No condition is given, so the farms are not narrowed by category here. The highest IdFerma
    // comes first.
    DataF->powiaz(g().BazaProgramu, QStringLiteral("Ferma"), {}, {}, QStringLiteral("IdFerma DESC"));
}

void FormRaportSalmonella::fermaZmieniona() {
    // With no farm, 0 stands in for the id, so the flocks are still bound again and the rows of
    // the farm shown before do not linger.
    const QVariant id = DataF->pusty() ? QVariant(0) : DataF->pole(QStringLiteral("IdFerma"));
    if (DataF->pusty()) {
        ui->LabDBGridFerma->setText(QStringLiteral("FERMA"));
        ui->LabDBGridStado->setText(QStringLiteral("STADO"));
    } else {
        ui->LabDBGridFerma->setText(QStringLiteral("FERMA: ") + DataF->tekst(QStringLiteral("Imie")) + u' ' +
                                    DataF->tekst(QStringLiteral("Nazwisko")));
        ui->LabDBGridStado->setText(QStringLiteral("STADA FERMY: ") + DataF->tekst(QStringLiteral("WNI")));
    }
    DataS->powiaz(g().BazaProgramu, QStringLiteral("Stado"), QStringLiteral("IdFerma = ?"), {id},
                  QStringLiteral("IdStado"));
    // Needed although a flock change refreshes the tests too: that handler skips an empty flock
    // list, and a farm without flocks would otherwise keep the previous farm's tests on view.
    odswiezBadania();
}

// The tests of the whole farm, or of the selected flock tied to it by henhouse, flock
// number and year; a farm without flocks shows none unless the whole farm is asked for.
void FormRaportSalmonella::odswiezBadania() {
    const QVariant id = DataF->pusty() ? QVariant(0) : DataF->pole(QStringLiteral("IdFerma"));
    const QString kolejnosc = QStringLiteral("IdBadanie");
    if (ui->CheckBadaniaAll->isChecked()) {
        ui->LabDBGridBadanie->setText(QStringLiteral("BADANIA FERMY: ") + DataF->tekst(QStringLiteral("WNI")));
        DataB->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("IdFerma = ?"), {id}, kolejnosc);
        return;
    }
    ui->LabDBGridBadanie->setText(QStringLiteral("BADANIA ZAZNACZONEGO STADA"));
    if (DataS->pusty()) {
        // The condition contradicts itself and holds for no row, so the grid is emptied while its
        // source stays bound to the table.
        DataB->powiaz(g().BazaProgramu, QStringLiteral("Badanie"), QStringLiteral("IdFerma = 0 AND IdFerma <> 0"));
        return;
    }
    // The values must follow the order of the question marks. The same henhouse and flock number
    // in another year is a different flock, hence Rok.
    DataB->powiaz(g().BazaProgramu, QStringLiteral("Badanie"),
                  QStringLiteral("IdFerma = ? AND Kurnik = ? AND KolejneStado = ? AND Rok = ?"),
                  {id, DataS->pole(QStringLiteral("Kurnik")), DataS->pole(QStringLiteral("KolejneStado")),
                   DataS->pole(QStringLiteral("Rok"))},
                  kolejnosc);
}

// Every operator, whatever his kind, loses the commands and the grids while a frame is
// open: a command left on would open a second frame over the first.
void FormRaportSalmonella::Klawisze(bool Funk) {
    wspolne::WlaczKontrolki({ui->ComDodaj, ui->ComPopraw, ui->ComUsun, ui->ComZnajdz, ui->ComDodajS, ui->ComPoprawS,
                              ui->ComUsunS, ui->ComDodajB, ui->ComPoprawB, ui->ComUsunB, ui->ComZamk, ui->DBGridFerma,
                              ui->DBGridStado, ui->DBGridBadanie, ui->CheckBadaniaAll,
                              ui->ComWyslij, ui->ComXlsGIW, ui->ComPobierzOldRok, ui->ComPobierzFermy},
                             Funk);
    DataF->setEnabled(Funk);
    DataS->setEnabled(Funk);
}

void FormRaportSalmonella::dodajFerme() {
    const Kategoria* k = kategoria();
    // Tested before Klawisze(false): leaving after it would keep the commands off with no frame
    // open to bring them back.
    if (!k || RamkaOtwarta()) return;
    Klawisze(false);
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        // No value means a new farm; zapiszFerme hands this on to ZapiszFerme as it stands.
        fermaPoprawiana.reset();
        ui->FrameF->setTitle(QStringLiteral("NOWA FERMA"));
        WyczyscRamke(PolaRamkiFermy(*k), ui->FrameF);
        // What a new farm will be numbered unless another workstation stores one first (the
        // save takes the number afresh).
        ui->TextIdFerma->setText(wspolne::ProponowanyNumer(g().BazaProgramu, QStringLiteral("Ferma"), QStringLiteral("IdFerma")));
        ui->TextIdFerma->setEnabled(true);
        pokazOdchow(*k);
        pokazKurniki();
        ui->FrameK->hide();
        wspolne::PokazRamke(ui->FrameF);
        ui->TextWNI->setText(k->hodowlana ? QStringLiteral("PL ") : QString());
        ui->TextWNI->setFocus();
        // Puts the cursor after the prefix without selecting it. For a breeding category the field
        // holds "PL " and typing goes on from position 3.
        ui->TextWNI->end(false);
    });
}

void FormRaportSalmonella::poprawFerme() {
    const Kategoria* k = kategoria();
    if (!k || DataF->pusty() || RamkaOtwarta()) return;
    Klawisze(false);
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        // The id is kept from the moment the frame opens, so the save does not depend on where the
        // grid stands later.
        fermaPoprawiana = DataF->pole(QStringLiteral("IdFerma")).toLongLong();
        ui->TextIdFerma->setEnabled(false);
        ui->FrameF->setTitle(QStringLiteral("EDYCJA FERMY"));
        // biezacy() is dereferenced unchecked, which relies on the pusty() test above.
        WypelnijRamke(PolaRamkiFermy(*k), ui->FrameF, *DataF->biezacy());
        pokazOdchow(*k);
        pokazKurniki();
        ui->FrameK->hide();
        wspolne::PokazRamke(ui->FrameF);
        ui->ComZapiszFr->setFocus();
    });
}

// The farm rules are checked first, then the field lengths, and only then is anything written. A
// refusal at any step leaves the frame open with its texts and its new or edit mode, so the
// operator can correct and save again.
void FormRaportSalmonella::zapiszFerme() {
    const Kategoria* k = kategoria();
    if (!k) return;
    const PolaFermy p = CzytajRamke(PolaRamkiFermy(*k), ui->FrameF);
    if (auto o = SprawdzFerme(*k, p)) {
        PokazOdmowe(ui->FrameF, *o);
        return;
    }
    if (!DlugosciPolPrzyjete(ui->FrameF)) return;
    wspolne::WZapisie(QStringLiteral("Powiadom programistę!"), [&] {
        const auto id = ZapiszFerme(g().BazaProgramu, *k, p, fermaPoprawiana);
        // No id back means the WNI was refused. The mode is not reset on this path, so a corrected
        // farm is still saved as a correction.
        if (!id) {
            PokazOdmowe(ui->FrameF, OdmowaWni(p.value(QStringLiteral("WNI"))));
            return;
        }
        fermaPoprawiana.reset();
        ui->FrameF->hide();
        Klawisze(true);
        // Uses the id returned by the save, not the one shown in the frame, which for a new farm
        // was only a proposal.
        NaWierszu(DataF, QStringLiteral("IdFerma"), *id);
    });
}

// fermaPoprawiana may keep its old value here, because dodajFerme and poprawFerme each set it
// before they show the frame.
void FormRaportSalmonella::anulujFerme() {
    ui->FrameK->hide();
    ui->FrameF->hide();
    Klawisze(true);
}

void FormRaportSalmonella::szukaj() {
    // The WNI is a text: "012345678" is not "12345678".
    const QString wni = ui->TextNrWNI->text();
    // Looks through the rows in list order and stops at the first exact match. If two farms shared
    // a WNI, the one with the higher IdFerma would be found, as the list runs downwards. Without a
    // match the position stays where it was. The search frame stays open either way, until it is
    // cancelled.
    for (int i = 0; i < DataF->ile(); ++i)
        if (DataF->wiersz(i).text(QStringLiteral("WNI")) == wni) {
            DataF->ustawPozycje(i);
            return;
        }
}

}  // namespace tavrel::salmonella
