/*
 * Drives the sampling window for both record kinds, leaving the rules and queries to the functions
 * of probki_perlustracji. Control enters through otworz, which refuses or fetches the kind's
 * window, lets przygotuj fill the header and bind the list, and then shows it modally. The
 * overrides below are the steps the base window calls for: limit, proposed numbers, clearing,
 * loading, saving and closing. The header labels are also working state, since the limit and the
 * fallback herd number are read back from them. An instance stays tied to the kind it was built
 * with, while its record changes with each przygotuj.
 */
#include "programmes/asf/inspection_samples/FormASF14PerlustracjaProbkobranie.h"

#include "core/wiek.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/ramki_okna.h"
#include "ui_FormASF14PerlustracjaProbkobranie.h"

namespace tavrel::asf {

namespace {

// One slot per kind, chosen by address and not by content: the argument must be the object
// ProbkobranieWywozu() returns, because a copy such as rodzaj_ would land in slot 0. A QPointer
// turns null when its window is destroyed, so a slot never holds a dangling window.
QPointer<FormASF14PerlustracjaProbkobranie>& zaladowanePobrania(const RodzajProbkobrania& r) {
    static QPointer<FormASF14PerlustracjaProbkobranie> okna[2];
    return okna[&r == &ProbkobranieWywozu() ? 1 : 0];
}

}  // namespace

// The kind is copied into rodzaj_, and the controls must exist (setupUi) before the captions are
// set and the controls are handed to the base.
FormASF14PerlustracjaProbkobranie::FormASF14PerlustracjaProbkobranie(const RodzajProbkobrania& rodzaj, QWidget* rodzic)
    : BazaOknaProbek(rodzic), rodzaj_(rodzaj), ui(std::make_unique<Ui::FormASF14PerlustracjaProbkobranie>()) {
    ui->setupUi(this);
    setObjectName(rodzaj_.okno);
    // The twins' differences: their caption and the words before the record's number and date.
    setWindowTitle(rodzaj_.tytul);
    ui->LabelTitle->setText(rodzaj_.tytul);
    ui->LabPartiaOp->setText(rodzaj_.podpisNr);
    ui->LabDataOp->setText(rodzaj_.podpisData);
    wspolne::OpisBazyOknaProbek o;
    o.nazwa = rodzaj_.okno;
    o.kolumny = {{"Numer stada", "NrStado"},         {"Numer próbki", "NrProbki"},   {"Kod kreskowy", "KodKreskowy"},
                 {"Numer kolczyka", "NrKolczyka"},   {"Kierunek badania", "KierunekBadania"},
                 {"Rodzaj próbki", "RodzajProbki"},  {"Gatunek", "Gatunek"},         {"Płeć", "Plec"},
                 {"Wiek", "Wiek"},                   {"Typ", "WiekTyp"},             {"Wynik Elisa", "Elisa"},
                 {"Wynik PCR", "PCR"},               {"Wynik ogólny", "Wynik"},      {"Sztuka", "Sztuka"},
                 {"Uwagi", "Uwagi"}};
    // The table and its parent column come from the kind, which is what makes the same window list
    // inspection samples or movement samples.
    o.tabela = rodzaj_.tabela;
    o.kolumnaRodzica = rodzaj_.kolumnaNr;
    o.wyniki = {ui->ComboElisa, ui->ComboPCR, ui->ComboWynik};
    // No operator kind keeps these results from being chosen.
    o.wynikiOperatora = false;
    o.plci = wspolne::PlciSwiniIDzika;
    // Outside a series the save numbers the sample and the rest stays as it was.
    o.nrIndPozaSeria = false;
    o.nieBadajPozaSeria = false;
    // The base gets the controls together with LabPartia, the label przygotuj fills with the
    // record's number. The description is moved from here and must not be used afterwards.
    ustaw(wspolne::KontrolkiOknaProbekZ(*ui, ui->LabPartia), std::move(o));
    wspolne::WyczyscPola({ui->ComboKierunekBadania, ui->ComboSztukaPadlaZywa, ui->ComboElisa, ui->ComboPCR,
                          ui->ComboWynik, ui->ComboWiek, ui->ComboPlec});
}

FormASF14PerlustracjaProbkobranie::~FormASF14PerlustracjaProbkobranie() = default;

FormASF14PerlustracjaProbkobranie* FormASF14PerlustracjaProbkobranie::instancja(RekordyProbkobrania& rekordy) {
    // Mapped to the shared kind object first, because the slot is found by that object's address.
    const RodzajProbkobrania& r = ProbkobranieRekordu(rekordy.rodzaj());
    QPointer<FormASF14PerlustracjaProbkobranie>& o = zaladowanePobrania(r);
    // Null on the first request and again after the earlier window was destroyed, for instance
    // together with its parent, the record window. In both cases a new one is made.
    if (!o) o = NoweOkno<FormASF14PerlustracjaProbkobranie>(r, rekordy.oknoRekordow());
    return o;
}

void FormASF14PerlustracjaProbkobranie::otworz(RekordyProbkobrania& rekordy) {
    const auto rekord = rekordy.zrodlo()->biezacy();
    // A missing record is passed on as a flag, and the sampling kind is read only when there is a
    // record. The text is trimmed, so a value of blanks counts as no sampling kind.
    if (const auto o = OdmowaProbkobrania(ProbkobranieRekordu(rekordy.rodzaj()), !rekord,
                                          rekord ? rekord->text(QStringLiteral("Probkobranie")).trimmed() : QString())) {
        PokazOdmowe(rekordy.oknoRekordow(), *o);
        return;
    }
    FormASF14PerlustracjaProbkobranie* okno = instancja(rekordy);
    // A failed preparation has either shown its own message or found no current record, so the
    // window is simply not shown.
    if (okno->przygotuj(rekordy)) okno->exec();
}

// Takes the current record itself instead of relying on otworz, so it can be called alone; with no
// record it returns false before anything in the window changes.
bool FormASF14PerlustracjaProbkobranie::przygotuj(RekordyProbkobrania& rekordy) {
    const auto rekord = rekordy.zrodlo()->biezacy();
    if (!rekord) return false;
    nowyRodzic();
    // Kept as a plain pointer that does not own the records. OknoRekordow is stored beside it so
    // that kolczykZNrGospod can tell whether the record window still exists.
    Rekordy = &rekordy;
    OknoRekordow = rekordy.oknoRekordow();
    const NaglowekProbkobrania n = NaglowekRekordu(rekordy.rodzaj(), *rekord);
    ui->LabMaxIlPr->setText(n.maxIlPr);
    ui->LabPartia->setText(n.partia);
    ui->LabGosp->setText(n.gosp);
    ui->LabWlasciciel->setText(n.wlasciciel);
    ui->LabData->setText(n.data);
    // A database error while binding the list or loading the hints is reported here and ends in
    // false. The header already shows the new record by then, so the caller must not show the
    // window after a false.
    try {
        powiazListe(QStringLiteral("NrProbki"));
        WypelnijPodpowiedzi(this, QStringLiteral("UwagiProbka"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return false;
    }
    return true;
}

// Every opening: the tissue list, the pig with its sexes.
void FormASF14PerlustracjaProbkobranie::otwarcie() {
    // The list is filled anew; what the box shows stays for the frame's own starts.
    const QString tkanka = ui->ComboTkanka->currentText();
    WypelnijCombo(ui->ComboTkanka, g().BazaStale, QStringLiteral("TKANKA"), QStringLiteral("NazTkanka"), QString(),
                  QString(), QString());
    // Filling the list may change the text shown, so the text read before it is put back, even if
    // it is not among the tissues.
    ui->ComboTkanka->setEditText(tkanka);
    ustawGatunek(QStringLiteral("Świnia"));
}

// The limit is the header's text and the count is that of the bound list. With "10" in the header
// and 9 rows the addition goes on; with 10 rows it is refused and the reason is shown. An empty
// header text sets no limit.
FormASF14PerlustracjaProbkobranie::Dodanie FormASF14PerlustracjaProbkobranie::limitDodania() {
    const auto limit = OdmowaLimituProbek(ui->LabMaxIlPr->text(), DataBad->ile());
    if (!limit) return Dodanie::wolno;
    PokazOdmowe(this, *limit);
    return Dodanie::odmowione;
}

// Only a proposal written into the boxes: the numbers are not reserved, and the save looks them up
// again.
void FormASF14PerlustracjaProbkobranie::proponujNumery() {
    const auto [nrStado, nrProbki] = ProponowaneNumery(g().BazaProgramu, rodzaj_, partia());
    ui->TextNrStado->setText(QString::number(nrStado));
    ui->TextNrProbki->setText(QString::number(nrProbki));
}

void FormASF14PerlustracjaProbkobranie::wyczyscWlasne(bool seria) {
    // The remark hints left with nothing chosen as well.
    wspolne::WyczyscPola({ui->ComboUwagi});
    // Within a series the direction, the animal, the weight and the tissue stay for the next
    // sample; outside one they are cleared too.
    if (seria) return;
    wspolne::WyczyscPola({ui->ComboKierunekBadania, ui->ComboSztukaPadlaZywa, ui->TextWaga, ui->ComboTkanka});
}

void FormASF14PerlustracjaProbkobranie::wczytaj() {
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
    // The age is made from two columns, the number and its text, so it cannot go through the plain
    // list of fields and splits the reading in two.
    ui->TextWiek->setText(TekstWieku(DataBad->pole(QStringLiteral("Wiek")), DataBad->pole(KolumnaTekstuWieku)));
    wspolne::WczytajPola({{ui->ComboWiek, "WiekTyp"},
                          {ui->ComboElisa, "Elisa"},
                          {ui->ComboPCR, "PCR"},
                          {ui->ComboWynik, "Wynik"},
                          {ui->TextUwagi, "Uwagi"}},
                         *DataBad);
}

// Gathers the frame into one value without checking it. CzytajProbke fills the part shared with
// other pig samples, and the lines after it add what this window has of its own.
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

// Builds the context of the save from the window's state: the table and parent, whether the sample
// is new, and for an edit its earlier numbers and row. The length refusal comes first and returns
// -1 in place of a row, as the refusals of the rules do.
wspolne::WynikProbki FormASF14PerlustracjaProbkobranie::zapiszProbke() {
    KontekstProbkobrania k;
    k.baza = g().BazaProgramu;
    // Points into this window, which is enough because the context lives only for this call.
    k.rodzaj = &rodzaj_;
    k.rodzic = partia();
    k.nowa = NowaProbka;
    // As the edit goes on from the sample as this workstation knows it now.
    const wspolne::KontekstProbki w = kontekstProbki();
    k.staryNrStado = w.staryNrStado;
    k.staryNrProbki = w.staryNrProbki;
    k.edytowany = edytowany();
    // Any answer other than Yes counts as a refusal.
    const auto pytaj = [](const msg::Box& b) { return msg::ask(b) == msg::Answer::Yes; };
    // its checks and its write are one: a value longer than its column is refused before them
    if (auto o = OdmowaDlugosci(K.ramka)) return {o, -1};
    return ZapiszProbkePerlustracji(probka(), k, pytaj);
}

// The window is hidden and not destroyed, so the next instancja for this kind returns the same
// object; its rows are dropped until another record is bound.
void FormASF14PerlustracjaProbkobranie::zamknij() {
    DataBad->wyczysc();
    hide();
}

// The ear tag from the herd number of the record the list belongs to; a record without
// one is said, the box kept.
void FormASF14PerlustracjaProbkobranie::kolczykZNrGospod() {
    // OknoRekordow is tested before Rekordy is touched, because only the former turns null when
    // the record window is gone. Without that window, or with its list empty, the herd number
    // shown in the header is used instead.
    const QString nr = OknoRekordow && !Rekordy->zrodlo()->pusty() ? Rekordy->zrodlo()->tekst(QStringLiteral("NRGOSPOD"))
                                                               : ui->LabGosp->text();
    if (nr.trimmed().isEmpty()) {
        PokazInfo(QStringLiteral("Brak numeru gospodarstwa!"), QStringLiteral("INFORMACJA"));
        return;
    }
    ui->TextNrKolczyka->setText(wspolne::KolczykZNrGospod(nr));
}

// The previous code is looked up only when the builder asks for it, and an empty list answers with
// an empty text without a query.
void FormASF14PerlustracjaProbkobranie::nastepnyKod() {
    wspolne::UtworzKodKreskowy(ui->TextKodKreskowy, [this] {
        return DataBad->pusty() ? QString() : PoprzedniKodProbkobrania(g().BazaProgramu, rodzaj_, partia());
    });
}

}  // namespace tavrel::asf
