/*
 * Divides the herd seats of one species table between vets over two grids: unassigned rows on the
 * left, those of the chosen vet or of all vets on the right. przygotuj stores the database and
 * table and requests a set-up, and showEvent then runs aktywuj, which fills the vet and locality
 * lists before otworzSiatki reads them. The arrow buttons write to the table and reopen both
 * grids, so a row crosses over because its data changed, not because it was moved. The vet list,
 * lekarze_ and the filters share one numbering, on which the writes, the printout and the mailing
 * depend.
 */
#include "plans/FormPlanLekarz.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "core/poczta.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/wydruk.h"
#include "db/maszyneria.h"
#include "plans/wykonanie.h"
#include "plans/wykonanie_okno.h"
#include "platform/data_wpisana.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/places.h"
#include "ui_FormPlanLekarz.h"

#include <QApplication>
#include <QDir>
#include <QShowEvent>

using namespace tavrel;
using namespace tavrel::plany;
using slowniki::KolumnaListy;

namespace {

const QString TytulInformacjiPlanu = QStringLiteral("INFORMACJA");
const QString Wszyscy = QStringLiteral("wszyscy");

// Turns field names into grid columns in the given order. A field without an entry in naglowki
// keeps its own name as the heading, so NR_STADA shows as NR_STADA while BadajCSF can show as CSF.
QList<KolumnaListy> kolumny(const QStringList& pola, const QHash<QString, QString>& naglowki = {}) {
    QList<KolumnaListy> r;
    for (const QString& p : pola) r << KolumnaListy{naglowki.value(p, p), p};
    return r;
}

// The right grid's columns (numbered as PokazUkryjKol counts them).
const QStringList KolumnyPrzypisanych{
    "NR_STADA",    "LICZBA",      "LICZBAz",      "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "POWIAT",   "GMINA",
    "MIEJSCOWOSC", "BadajCSF",    "BadajAuj",     "BadajEBB",             "BadajBr",          "BadajGr",  "DataBad",
    "WIEK_6T_12M", "WIEK_12_24M", "WIEK_POW_24M", "IDLekarz",             "BadajBTV",         "BadajFMD", "BadajQ",
    "DataBad"};

// Both grids sort by locality first, which keeps together the rows that the whole-locality buttons
// act on.
const QString Kolejnosc = QStringLiteral("MIEJSCOWOSC, NAZWISKOLUBNAZWA, IMIELUBNAZWASKROCONA");

// A window's waiting frames shown for as long as the object lives.
class RamkiPostepu {
public:
    // Fills the waiting frames before showing them, then repaints once so that they appear before
    // the long work starts. The range ends at 1 or more because a progress bar with the range 0 to
    // 0 turns into a busy indicator. User input is held back during the repaint, so a click cannot
    // start a second action in the middle of this one.
    RamkiPostepu(Ui::FormPlanLekarz* ui, const QString& rodzaj, int ile) : ui_(ui) {
        ui->LabRodzajStada->setText(rodzaj);
        ui->LabTab->clear();
        ui->LabWczytano->setText(QStringLiteral("Zapisano:"));
        ui->LabelPrCz->setText(QStringLiteral("Przetwarzanie danych. Proszę czekać ..."));
        ui->LabIl->setText(QString::number(ile));
        ui->ProgressBar1->setRange(0, std::max(ile, 1));
        ui->ProgressBar1->setValue(0);
        ui->FrameCzekaj->show();
        ui->FrameDoDAD->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Hiding in the destructor covers a normal end, a break out of the loop and an exception
    // alike.
    ~RamkiPostepu() {
        ui_->FrameCzekaj->hide();
        ui_->FrameDoDAD->hide();
    }
    void krok(int i) {
        ui_->LabWczyt->setText(QString::number(i));
        ui_->ProgressBar1->setValue(i);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    Ui::FormPlanLekarz* ui_;
};

}  // namespace

FormPlanLekarz::FormPlanLekarz(QWidget* parent) : QDialog(parent), ui(new Ui::FormPlanLekarz) {
    ui->setupUi(this);
    setModal(true);
    // With the automatic default off, Enter pressed in a box or a grid does not set off whichever
    // button comes first.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // The record sets of the grids; their navigators are not shown.
    auto* nawAll = new QWidget(this);
    // Lista takes a navigator widget as well as a grid, so each list gets an empty hidden one. The
    // dialog is its parent and deletes it.
    nawAll->setObjectName(QStringLiteral("DataStadoAll"));
    nawAll->hide();
    auto* nawLek = new QWidget(this);
    nawLek->setObjectName(QStringLiteral("DataStadoLekarz"));
    nawLek->hide();
    all_ = new slowniki::Lista(ui->DBGridStadoAll, nawAll, QStringLiteral("DataStadoAll"),
                               kolumny({"NR_STADA", "LICZBA", "MIEJSCOWOSC", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA",
                                        "POWIAT", "GMINA", "ULICA", "POSESJA", "LOKAL", "KOD_POCZTOWY", "POCZTA",
                                        "STATUS_EPIZOOTYCZNY", "WIEK_6T_12M", "WIEK_12_24M", "WIEK_POW_24M", "IDLekarz",
                                        "BadajEBB", "BadajBr", "BadajGr", "DataBad"}));
    // The test columns get short headings. The columns themselves keep the order of
    // KolumnyPrzypisanych, since PokazUkryjKol addresses them by number.
    auto przypisane = kolumny(KolumnyPrzypisanych, {{"BadajCSF", "CSF"}, {"BadajAuj", "Auj"}, {"BadajEBB", "EBB"},
                                                    {"BadajBr", "Br"}, {"BadajGr", "Gr"}, {"BadajBTV", "BTV"},
                                                    {"BadajFMD", "FMD"}, {"BadajQ", "Q"}});
    // The due date shows twice: under its caption and, last, under its column name.
    przypisane[13].naglowek = QStringLiteral("Termin badania");
    lekarz_ = new slowniki::Lista(ui->DBGridStadoLekarz, nawLek, QStringLiteral("DataStadoLekarz"), przypisane);
    ui->FrameCzekaj->hide();
    ui->FrameDoDAD->hide();
    // These labels carry state and are not meant for the user: the table name, the chosen vet's id
    // and the herd number of the last assignment, which przypisz reads back to find its row.
    ui->LabStado->hide();
    ui->LabIDLekarz->hide();
    ui->LabNrStada->hide();

    connect(ui->ComboLekarz, &QComboBox::activated, this, &FormPlanLekarz::wybierzLekarza);
    connect(ui->ComboMiejscowosc, &QComboBox::activated, this, &FormPlanLekarz::wybierzMiejscowosc);
    connect(ui->ComPrzypisz, &QPushButton::clicked, this, [this] { przypisz(false); });
    connect(ui->ComPrzypiszMiejs, &QPushButton::clicked, this, [this] { przypisz(true); });
    connect(ui->ComOdpisz, &QPushButton::clicked, this, [this] { odpisz(false); });
    connect(ui->ComOdpiszMiejs, &QPushButton::clicked, this, [this] { odpisz(true); });
    connect(ui->ComDataBad, &QPushButton::clicked, this, &FormPlanLekarz::wybierzDate);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPlanLekarz::drukuj);
    connect(ui->ComMail, &QPushButton::clicked, this, &FormPlanLekarz::mail);
    // Hiding ends exec() but does not destroy the dialog, so Otworz can find it again under the
    // same parent.
    connect(ui->ComZamk, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->CheckNaUzdr, &QCheckBox::toggled, this,
            [this](bool t) { ui->CheckNaUzdr->setStyleSheet(t ? QStringLiteral("color: red") : QString()); });
    // The locality count belongs to the current row, so it is worked out again whenever the row
    // changes.
    connect(all_, &slowniki::Lista::zmianaWiersza, this, [this] {
        ZaznaczWiersz(ui->DBGridStadoAll);
        liczStadaNieprzypisane();
    });
    connect(lekarz_, &slowniki::Lista::zmianaWiersza, this, [this] {
        ZaznaczWiersz(ui->DBGridStadoLekarz);
        liczStadaPrzypisane();
    });
}

// Defined here, where the generated Ui class is complete; the header only declares it, and
// unique_ptr could not delete an incomplete type.
FormPlanLekarz::~FormPlanLekarz() = default;

// Must run before the window is shown: the grids opened by aktywuj read stado_ and tabela_, and
// without the request made on the last line showEvent would leave the previous contents in place.
void FormPlanLekarz::przygotuj(const sql::Database& stado, const QString& tabela, const QString& gatunek) {
    stado_ = stado;
    tabela_ = tabela;
    QCheckBox* wszystkie[] = {ui->CheckBadEBB, ui->CheckBadBr, ui->CheckBadGr, ui->CheckBadAuj,
                              ui->CheckBadCSF, ui->CheckBadBTV, ui->CheckBadFMD, ui->CheckBadQ};
    // Ticks and enables the listed boxes and does the opposite to the others, so a tick left from
    // another species cannot reach the next assignment.
    const auto ustaw = [&](QList<QCheckBox*> tylko) {
        for (QCheckBox* c : wszystkie) {
            const bool w = tylko.contains(c);
            c->setChecked(w);
            c->setEnabled(w);
        }
    };
    // SWINIE leaves Auj and CSF available, OWCE and KOZY leave Br. Any other table takes the last
    // branch, which shuts off Auj and CSF and enables the remaining six without changing their
    // ticks.
    if (tabela == QLatin1String("SWINIE")) ustaw({ui->CheckBadAuj, ui->CheckBadCSF});
    else if (tabela == QLatin1String("OWCE") || tabela == QLatin1String("KOZY")) ustaw({ui->CheckBadBr});
    else
        for (QCheckBox* c : wszystkie) {
            const bool swinskie = c == ui->CheckBadAuj || c == ui->CheckBadCSF;
            if (swinskie) c->setChecked(false);
            c->setEnabled(!swinskie);
        }
    ui->LabelStado->setText(QStringLiteral("Rodzaj stada: ") + gatunek);
    ui->LabStado->setText(tabela);
    ustawienie_.zadaj();
}

void FormPlanLekarz::Otworz(QWidget* rodzic, const sql::Database& stado, const QString& tabela, const QString& gatunek) {
    // The window stays loaded between openings: its boxes and date keep their values.
    auto* okno = rodzic ? rodzic->findChild<FormPlanLekarz*>() : nullptr;
    // Without a parent there is nothing to search, so a new window is made on each call.
    if (!okno) okno = NoweOkno<FormPlanLekarz>(rodzic);
    okno->przygotuj(stado, tabela, gatunek);
    okno->exec();
}

// The set-up waits for the show event and runs when przygotuj has asked for it; a show without
// such a request leaves lists and choices alone.
void FormPlanLekarz::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (ustawienie_.wez()) aktywuj();
}

void FormPlanLekarz::aktywuj() {
    try {
        db::Klepsydra k;
        for (QCheckBox* c : {ui->CheckBadEBB, ui->CheckBadBr, ui->CheckBadGr}) c->setChecked(false);
        ui->TextDataBad->clear();
        // lekarze_ and the list entries are filled from the same sequence, with one extra entry in
        // front. Sorting or filtering one without the other would assign herds to the wrong vet.
        lekarze_ = Lekarze(g().BazaStale);
        ui->ComboLekarz->clear();
        ui->ComboLekarz->addItem(Wszyscy);
        for (const Lekarz& l : lekarze_) ui->ComboLekarz->addItem(l.wpis(), l.id);
        ui->ComboLekarz->setCurrentIndex(0);
        ui->LabIDLekarz->clear();
        ui->ComboMiejscowosc->clear();
        // The localities come from the working table MiejscowoscPIW, which the plan window empties
        // and refills when its species changes. This window only reads it, so it depends on the
        // plan window having prepared it for the same species.
        WypelnijCombo(ui->ComboMiejscowosc, g().BazaRobot, QStringLiteral("MiejscowoscPIW"), QStringLiteral("Miejscowosc"),
                      {}, {}, Wszystkie);
        // With no entry at all the current text would be empty and the left grid would be filtered
        // by an empty locality.
        if (ui->ComboMiejscowosc->count() == 0) ui->ComboMiejscowosc->addItem(Wszystkie);
        ui->ComboMiejscowosc->setCurrentIndex(0);
        otworzSiatki();
        PokazUkryjKol(tabela_ != QLatin1String("SWINIE"), tabela_ == QLatin1String("SWINIE"));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// The numbers are positions in KolumnyPrzypisanych: 8 and 9 are BadajCSF and BadajAuj, 10 to 12
// are BadajEBB, BadajBr and BadajGr, 14 to 16 the age groups, 18 to 20 BadajBTV, BadajFMD and
// BadajQ. Inserting a column there shifts these numbers, so both places must change together.
// Columns 13, 17 and 21 are not switched here.
void FormPlanLekarz::PokazUkryjKol(bool bydlo, bool swinie) {
    for (int i : {8, 9}) ui->DBGridStadoLekarz->setColumnHidden(i, !swinie);
    for (int i : {10, 11, 12, 14, 15, 16, 18, 19, 20}) ui->DBGridStadoLekarz->setColumnHidden(i, !bydlo);
}

// Entry 0 stands for all vets and gives no id; entry 2 gives lekarze_[1]. Callers treat the empty
// result as "no single vet", which widens a filter but makes an assignment or a printout
// impossible.
std::optional<QString> FormPlanLekarz::wybranyLekarz() const {
    const int i = ui->ComboLekarz->currentIndex();
    if (i <= 0 || i > lekarze_.size()) return std::nullopt;
    return lekarze_[i - 1].id;
}

// The values are told apart by position alone: EBB, Br, Gr, Auj, CSF, BTV, FMD, Q. A new test or a
// changed order must be matched by the code that receives the list.
QList<bool> FormPlanLekarz::testy() const {
    return {ui->CheckBadEBB->isChecked(), ui->CheckBadBr->isChecked(),  ui->CheckBadGr->isChecked(),
            ui->CheckBadAuj->isChecked(), ui->CheckBadCSF->isChecked(), ui->CheckBadBTV->isChecked(),
            ui->CheckBadFMD->isChecked(), ui->CheckBadQ->isChecked()};
}

// Gathers what an assignment writes. A missing vet becomes a default Lekarz and an unreadable date
// a null QDate, so this is called after SprawdzPrzydzial has looked at the same date text and vet.
Przydzial FormPlanLekarz::przydzial() const {
    const int i = ui->ComboLekarz->currentIndex();
    return {lekarze_.value(i - 1), DataPola(ui->TextDataBad->text()).value_or(QDate()), testy(),
            ui->CheckNaUzdr->isChecked()};
}

// Each condition comes with its own list of bound values, filled by the call that builds the text,
// so the two must stay paired. Both grids are reopened because an assignment takes a row from one
// and adds it to the other; the counts come last since they read the reopened grids.
void FormPlanLekarz::otworzSiatki() {
    QVariantList pa, pl;
    const QString wa = WarunekNieprzypisanych(ui->ComboMiejscowosc->currentText(), pa);
    const QString wl = WarunekPrzypisanych(wybranyLekarz(), pl);
    all_->otworz(stado_, tabela_, {wa, pa}, Kolejnosc);
    lekarz_->otworz(stado_, tabela_, {wl, pl}, Kolejnosc);
    DopasujKolumny(ui->DBGridStadoAll);
    DopasujKolumny(ui->DBGridStadoLekarz);
    liczStadaNieprzypisane();
    liczStadaPrzypisane();
}

// Choosing a vet changes the right grid alone; the unassigned rows do not depend on the vet.
void FormPlanLekarz::wybierzLekarza() {
    try {
        ui->LabIDLekarz->setText(wybranyLekarz().value_or(QString()));
        QVariantList p;
        const QString w = WarunekPrzypisanych(wybranyLekarz(), p);
        lekarz_->otworz(stado_, tabela_, {w, p}, Kolejnosc);
        liczStadaNieprzypisane();
        liczStadaPrzypisane();
    } catch (const Blad&) {
        PokazBladWAkcie(QStringLiteral("Powiadom programistę!"));
    }
}

void FormPlanLekarz::wybierzMiejscowosc() {
    try {
        QVariantList p;
        const QString w = WarunekNieprzypisanych(ui->ComboMiejscowosc->currentText(), p);
        all_->otworz(stado_, tabela_, {w, p}, Kolejnosc);
        liczStadaNieprzypisane();
    } catch (const Blad&) {
        PokazBladWAkcie(QStringLiteral("Powiadom programistę!"));
    }
}

// Shows two numbers: the rows in the left grid, and the unassigned herd seats in the current row's
// locality, counted in the table. An empty grid, no current row or a failed count all show 0 for
// the locality.
void FormPlanLekarz::liczStadaNieprzypisane() {
    ui->LabIlAll->setText(QString::number(all_->ile()));
    int w = 0;
    try {
        if (!all_->pusta() && all_->pozycja() >= 0)
            w = IleWMiejscowosci(stado_, tabela_, all_->wiersz().value(QStringLiteral("MIEJSCOWOSC")), false, std::nullopt);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    ui->LabIlMiejs->setText(QString::number(w));
}

// Counts as the left side does, but among assigned herd seats and, when one vet is chosen, among
// that vet's only.
void FormPlanLekarz::liczStadaPrzypisane() {
    ui->LabIlAllLekarz->setText(QString::number(lekarz_->ile()));
    int w = 0;
    try {
        if (!lekarz_->pusta() && lekarz_->pozycja() >= 0)
            w = IleWMiejscowosci(stado_, tabela_, lekarz_->wiersz().value(QStringLiteral("MIEJSCOWOSC")), true,
                                 wybranyLekarz());
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    ui->LabIlMiejsLekarz->setText(QString::number(w));
}

// Assigns the current herd seat, or all unassigned ones of its locality, to the chosen vet. The
// writing and the refreshing have separate try blocks, so a failed write is reported as such and a
// failed refresh does not look like a lost assignment.
void FormPlanLekarz::przypisz(bool miejscowosc) {
    const db::Okres okres = db::OkresRoboczy();
    // The entries are checked before anything is written, even before the test for an empty grid,
    // so the user learns of a missing date, vet or test first.
    if (const auto odmowa = SprawdzPrzydzial(ui->TextDataBad->text(), wybranyLekarz().has_value(), okres.kodPiw, tabela_,
                                             testy()))
        return PokazOdmowe(this, *odmowa);
    if (all_->pusta()) return;
    try {
        db::Klepsydra k;
        if (miejscowosc) {
            // The call returns the number of a herd it assigned; an empty result keeps the earlier
            // number in the label.
            const QString ostatni =
                PrzypiszMiejscowosc(stado_, tabela_, all_->wiersz().value(QStringLiteral("MIEJSCOWOSC")), przydzial());
            if (!ostatni.isEmpty()) ui->LabNrStada->setText(ostatni);
        } else {
            ui->LabNrStada->setText(all_->tekst(QStringLiteral("NR_STADA")));
            PrzypiszStado(stado_, tabela_, *all_->biezacyId(), przydzial());
        }
    } catch (const Blad& b) {
        PokazKomunikat(QStringLiteral("Błąd eksportu! ") + NumerIOpis(b),
                       QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
        return;
    }
    try {
        otworzSiatki();
        const QString nr = ui->LabNrStada->text();
        // Reopening loses the position, so the herd just assigned is looked up by its number and
        // made current. The first match ends the search; without a match the position stays where
        // the reopening put it.
        for (int i = 0; i < lekarz_->ile(); ++i)
            if (lekarz_->wiersz(i).text(QStringLiteral("NR_STADA")).startsWith(nr)) {
                lekarz_->ustawPozycje(i);
                break;
            }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// Takes the assignment off the current row or off its whole locality. The chosen vet limits the
// locality case: with one vet selected only that vet is passed on, with "wszyscy" no vet is.
void FormPlanLekarz::odpisz(bool miejscowosc) {
    if (lekarz_->pusta()) return;
    try {
        db::Klepsydra k;
        if (miejscowosc)
            OdpiszMiejscowosc(stado_, tabela_, lekarz_->wiersz().value(QStringLiteral("MIEJSCOWOSC")), wybranyLekarz());
        else OdpiszStado(stado_, tabela_, *lekarz_->biezacyId());
        otworzSiatki();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void FormPlanLekarz::wybierzDate() {
    QString tekst = ui->TextDataBad->text();
    const QDate d = PokazKalendarz1(tekst, QString());
    if (d.isValid()) ui->TextDataBad->setText(dataTekst(d));
}

// The namespace must be spelled out: inside the class the plain name means this method, and the
// call would repeat itself without end.
bool FormPlanLekarz::Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text,
                               const QString& Zalacznik) {
    return tavrel::Send_Mail(Sendto, Subject, Text, Zalacznik);
}

// The printout is made for one vet, so "wszyscy" is refused and the refusal points at the vet
// list.
void FormPlanLekarz::drukuj() {
    if (lekarz_->pusta()) {
        PokazInfo(QStringLiteral("Brak danych do wydruku!"), TytulInformacjiPlanu);
        return;
    }
    const auto id = wybranyLekarz();
    if (!id) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wybierz lekarza dla którego chcesz utworzyć wydruk!"),
                                           QStringLiteral("ComboLekarz"), TytulInformacjiPlanu));
        return;
    }
    try {
        report::Report r;
        {
            // The inner block ends the waiting state once the report is built, before the preview
            // opens and the user takes over.
            db::Klepsydra k;
            r = DrukujLekarza(stado_, g().BazaRobot, tabela_, *id, ui->ComboLekarz->currentText());
        }
        UruchomWydruk(r, this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

// Writes a herd list file per vet. With one vet chosen the user picks the file name and is offered
// the mailing; with "wszyscy" the files go straight to the day's folder and nothing is sent. Grid
// position and current folder are put back on the normal and the failing way out.
void FormPlanLekarz::mail() {
    if (lekarz_->pusta()) {
        PokazKomunikat(QStringLiteral("Brak pozycji do Eksportu!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
        return;
    }
    const auto biezacy = lekarz_->biezacyId();
    const QString folderBiezacy = QDir::currentPath();
    const auto jeden = wybranyLekarz();
    QString ostatni;
    bool blad = false;
    try {
        // Thrown inside the try block so that a missing current row ends in the same export
        // message and clean-up as other failures.
        if (!biezacy) throw BladBrakRekordu();
        const db::Okres okres = db::OkresRoboczy();
        QList<Lekarz> lekarze;
        if (jeden) {
            if (const auto l = LekarzOId(g().BazaStale, *jeden)) lekarze << *l;
        } else {
            lekarze = Lekarze(g().BazaStale);
            // Ids are text, and compared as text "10" would come before "9"; converting them gives
            // the numeric order.
            std::sort(lekarze.begin(), lekarze.end(),
                      [](const Lekarz& a, const Lekarz& b) { return a.id.toLongLong() < b.id.toLongLong(); });
        }
        const wymiana::Filtr filtr{QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2};
        for (const Lekarz& l : lekarze) {
            const QList<QStringList> linie = LinieListy(stado_, tabela_, l.id);
            // The first line holds the headings, so fewer than two lines means this vet has no
            // herd seats and gets no file.
            if (linie.size() < 2) continue;
            QString sciezka = places::local(wymiana::UtworzFolderDnia(okres.data) + NazwaListy(l, tabela_, okres.data));
            if (jeden) {
                // A cancelled file dialog leaves the loop before anything is written; with one vet
                // there is no further pass to lose.
                const auto wybrana = wymiana::WybierzZapis(this, wymiana::FolderDnia(okres.data) +
                                                                     NazwaListy(l, tabela_, okres.data),
                                                           filtr);
                if (!wybrana) break;
                sciezka = *wybrana;
            }
            {
                RamkiPostepu p(ui.get(), QStringLiteral("Lekarz: ") + l.nazwisko + u' ' + l.imie, int(linie.size()) - 1);
                // A returned value means the separator was found where it may not stand. The run
                // stops there, the remaining vets get no file, and blad holds back the closing
                // success message.
                if (const auto n = wymiana::ZapiszPola(sciezka, linie, u';', StadaPlanu(linie.first()))) {
                    wymiana::PokazNiedozwolonySeparator(*n);
                    blad = true;
                    break;
                }
                p.krok(int(linie.size()) - 1);
            }
            ostatni = sciezka;
            if (!jeden ||
                !Pytanie(QStringLiteral("Plik dla lekarza ") + l.nazwisko + u' ' + l.imie +
                             QStringLiteral(" został przygotowany do wysłania!\nCzy wysłać teraz?"),
                         QStringLiteral("Wysyłanie!")))
                continue;
            QString adresat;
            // The vet is read again for the e-mail address. If the record is no longer found, the
            // user decides whether to go on without an addressee.
            if (const auto znow = LekarzOId(g().BazaStale, l.id)) adresat = znow->email;
            else if (!Pytanie(QStringLiteral("Brak adresata wiadomości w bazie PIW!\nCzy chcesz wysłać mimo to?"),
                              QStringLiteral("Wysyłanie!")))
                continue;
            Send_Mail(wymiana::AdresatLubZastepczy(adresat), QStringLiteral("Siedziby stad"), QStringLiteral(" "), sciezka);
        }
    } catch (const Blad& b) {
        blad = true;
        if (biezacy) lekarz_->ustawNaId(*biezacy);
        QDir::setCurrent(folderBiezacy);
        wymiana::PokazBladEksportu(b);
        return;
    }
    if (biezacy) lekarz_->ustawNaId(*biezacy);
    QDir::setCurrent(folderBiezacy);
    // The summary belongs to the run over all vets. An empty ostatni means that no vet had a list
    // to write; otherwise it holds the path of the last file.
    if (!jeden && !blad)
        PokazInfo(ostatni.isEmpty()
                      ? QStringLiteral("Żaden lekarz z listy lekarzy nie ma przypisanych siedzib stad!")
                      : QStringLiteral("Podział siedzib stad dla lekarzy wyznaczonych w terenie zakończony powodzeniem!\n"
                                       "Pliki zostały zapisane w katalogu: \n") +
                            ostatni,
                  TytulInformacjiPlanu);
}
