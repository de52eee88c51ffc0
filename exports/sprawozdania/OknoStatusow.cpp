/*
 * Serves two report windows with one class, the monitoring flag choosing the columns, legend,
 * buttons and row filter. A load opens the month file, builds one condition from month,
 * examination and district, and binds it twice, to DataDane for the month's rows and to DataNar
 * for the cumulative ones. Editing records the chosen row kind in CheckNarastajaco, and saving
 * reads it back to pick the source to write to. Counting and summing fill only the boxes of the
 * frame, so their results are kept only by a save. The two small classes at the end supply the
 * report declaration, the flag, the object name and the title.
 */
#include "exports/sprawozdania/OknoStatusow.h"
#include "ui_OknoStatusow.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "exports/sprawozdania/liczenie.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tavrel::sprawozdania {

namespace {

const QString TytulInformacji = QStringLiteral("INFORMACJA");
const QString PowiadomProgramiste = QStringLiteral("Powiadom programistę!");

// Gives the leading grid columns as pairs of heading and field. With monitoring the order is
// Monitoring nr, KodPIW, Powiat; without it the list starts at KodPIW.
QList<wspolne::ZrodloDanych::Kolumna> pierwszeKolumny(bool monitoring) {
    QList<wspolne::ZrodloDanych::Kolumna> k{{"KodPIW", "KodPIW"}, {"Powiat", "NazPowiat"}};
    if (monitoring) k.prepend(wspolne::ZrodloDanych::Kolumna{"Monitoring nr", "BadanieNrX"});
    return k;
}

const QString LegendaStatusow = QStringLiteral(
    "* - stada zakażone, spełniające wymogi określone w pkt 3.3.4. programu\n"
    "** - uzyskano wyniki badań, na podstawie których można nadać stadu odpowiedni status w odniesieniu do chA\n"
    "*** - po pierwszym badaniu serologicznym w ramach uwalniania\n"
    "**** - po drugim badaniu w ramach uwalniania\n"
    "***** - po drugim badaniu, brak świń szczepionych w stadzie\n"
    "Nie dublować stad w przypadku statusów!!!");
const QString LegendaMonitoringu = QStringLiteral(
    "** - wg IRZ, z podaniem pod tabelą liczby stad pustych\n"
    "*** - na podstawie wyników badań w kierunku choroby Aujeszkyego (stada wolne od chA)\n"
    "**** - uzyskano wynik badania ");

}  // namespace

// Common constructor of both twins. Whatever depends on the monitoring flag is decided here once,
// apart from the parts of the frame that edytuj switches for each row kind.
OknoStatusow::OknoStatusow(const Raport& r, bool monitoringu, QWidget* rodzic)
    : OknoMiesiaca(r, rodzic), ui(std::make_unique<Ui::OknoStatusow>()), monitoring(monitoringu) {
    ui->setupUi(this);
    DataDane = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki(pierwszeKolumny(monitoring)), this);
    DataNar = new wspolne::ZrodloDanych(QStringLiteral("DataNar"), kolumnySiatki(pierwszeKolumny(monitoring)), this);
    DataDane->ustawSiatke(ui->DBGridMc);
    DataNar->ustawSiatke(ui->DBGridNar);
    for (QTableView* s : {ui->DBGridMc, ui->DBGridNar}) {
        s->horizontalHeader()->setMinimumHeight(s->fontMetrics().height() * 4);
        s->setWordWrap(true);
    }
    Kontrolki kontrolki = kontrolkiFormularza(ui.get());
    kontrolki.klawisze = {ui->ComZamk, ui->ComDrukuj, ui->ComEdytuj, ui->ComboPIW, ui->ComboMc, ui->CheckNarastajaco,
                          ui->ComEdytujMc};
    // The delete button joins the other controls only where it is also shown; the status window
    // hides it further down.
    if (monitoring) kontrolki.klawisze << ui->ComUsun;
    kontrolki.zrodla = {DataDane, DataNar};
    ustawKontrolki(kontrolki);
    zawszeLancuch = monitoring;

    // the frame: group captions, numbers, captions and boxes of the declaration
    utworzRamke(ui->siatkaLiczb);
    setTabOrder(pola.last(), ui->ComZapiszFrZ);
    ui->LabLegenda->setText(monitoring ? LegendaMonitoringu : LegendaStatusow);
    ui->ComboBadanieNrX->setVisible(monitoring);
    ui->LabMonitoring->setVisible(monitoring);
    ui->ComUsun->setVisible(monitoring);
    // Hidden until edytuj opens a month row in the monitoring window, the one case in which the
    // count applies.
    ui->ComZbadano->setVisible(false);
    // Starts on examination 1. This triggers no load, because the signal connected below,
    // activated, is sent only for a choice made by the user.
    ui->ComboBadanieNrX->setCurrentText(QStringLiteral("1"));
    ui->CheckNarastajaco->setEnabled(true);

    connect(ui->ComboBadanieNrX, &QComboBox::activated, this, [this] {
        OdswiezSprawozdanie();
        focusNextChild();
    });
    // a header click reloads; the rows keep the table's order
    connect(ui->DBGridMc->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { OdswiezSprawozdanie(); });
    // Red text warns that the cumulative row is the one being worked on. The box is more than a
    // display, since zapisz reads it to choose the source.
    connect(ui->CheckNarastajaco, &QCheckBox::toggled, this, [this](bool z) {
        ui->CheckNarastajaco->setStyleSheet(z ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    });
    // ComEdytujMc opens the month row and ComEdytuj the cumulative one.
    connect(ui->ComEdytujMc, &QPushButton::clicked, this, [this] { edytuj(false); });
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { edytuj(true); });
    PolaczZapis(ui->ComZapiszFrZ, this, [this] { zapisz(); });
    connect(ui->ComAnulujFrZ, &QPushButton::clicked, this, [this] {
        zamknijRamke();
        if (monitoring) ui->ComEdytuj->setFocus();
    });
    // Clears the boxes only; the stored row keeps its values until the frame is saved.
    connect(ui->ComZeruj, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : pola) e->clear();
    });
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] { zamknij(); });
    connect(ui->ComUsun, &QPushButton::clicked, this, [this] { usun(); });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] {
        // Both sources read the same table, so the cumulative one is handed to the printout under
        // the table's name with a 2 added, which keeps the two sets apart.
        const QString tabela = raport.tabela;
        // The report name comes out as SzczepStalyM or SzczepStatusy. The second part of the
        // heading is the title put together by the last load, so it names the month and district
        // of the rows being printed.
        drukuj({{DataDane, tabela}, {DataNar, tabela + u'2'}}, QStringLiteral("Szczep") + (monitoring ? "StalyM" : "Statusy"),
               (monitoring ? QStringLiteral("CHOROBA AUJESZKYEGO - STAŁY MONITORING")
                           : QStringLiteral("CHOROBA AUJESZKYEGO - STATUSY")) +
                   u'\r' + property("TytulWydruku").toString());
    });
    connect(ui->ComZbadano, &QPushButton::clicked, this, [this] { zbadane(); });
    connect(ui->ComNarastajaco, &QPushButton::clicked, this, [this] {
        // With no cumulative row there is nothing to fill. The examination number is passed on
        // only for monitoring; statuses pass an empty string.
        if (DataNar->pusty()) return;
        const db::Okres o = db::OkresRoboczy();
        pokazWypelnienie(Narastajaco(raport, o.kodPiw, o.data.year(), miesiac(), nazwaMiesiaca(),
                                     monitoring ? badanie() : QString()));
    });
}

// Placed here because the unique_ptr needs the complete Ui::OknoStatusow type to delete it.
OknoStatusow::~OknoStatusow() = default;

// For example " 2 " gives "2" and a blank entry gives "1". The load and the cumulative sum both
// take the number from here, so they work on the same examination.
QString OknoStatusow::badanie() const {
    const QString t = ui->ComboBadanieNrX->currentText().trimmed();
    return t.isEmpty() ? QStringLiteral("1") : t;
}

void OknoStatusow::przyPierwszejAktywacji() { setProperty("TytulWydruku", QString()); }

// Statuses agree without a question. For monitoring the user decides, and a key that does not read
// as a whole number throws before the question is put, so no rows can be agreed to under such a
// key.
bool OknoStatusow::potwierdzWiersze(const QString& klucz) {
    if (!monitoring) return true;
    // the number is stored as its digits
    if (!CalkowitaWpisana(klucz, Gramatyka::Przecinkowa)) throw BladTypu();
    return Pytanie(QStringLiteral("Brak pól do uzupełnienia monitoringu ") + klucz +
                       QStringLiteral("\nUtworzenie pól będzie wymagało ich uzupełnienia wartościami przed wysłaniem do "
                                      "DAD!\nCzy utworzyć pola teraz?"),
                   QStringLiteral("PYTANIE"));
}

// A missing table is answered with instructions and the window hides, because the remedy lies in
// the main window. Any other error is shown with its number and description.
void OknoStatusow::bladWczytania(const Blad& b) {
    if (b.numer == nr::BrakTabeli) {
        // both windows with the blank before "i" (one of them once ran the words together)
        PokazInfo(QStringLiteral("Niepełny zestaw tabel!\nW oknie głównym programu zmień m-c na ") + nazwaMiesiaca() +
                      QStringLiteral(" i uruchom moduł szczepień!\nZostaną automatycznie uzupełnione wymagane pola!"),
                  TytulInformacji);
        hide();
        return;
    }
    // The error comes in as an argument, so it is thrown again to let PokazBlad run inside a
    // handler, as it does at its other calls here.
    try {
        throw b;
    } catch (const Blad&) {
        PokazBlad(NumerIOpis(b));
    }
}

// Rebuilds captions, print title and both grids for the current choice. When no database is
// opened, only the two captions above the grids have changed.
void OknoStatusow::OdswiezSprawozdanie() {
    db::Klepsydra klepsydra;
    const QString nazwaMc = nazwaMiesiaca();
    ui->LabMc->setText(QStringLiteral("MIESIĄC: ") + nazwaMc);
    ui->LabNar->setText(QStringLiteral("NARASTAJĄCO: ") + nazwaMc);
    const QString nr = monitoring ? badanie() : QString();
    const auto baza = otworzMiesiac(nr);
    if (!baza) return;
    try {
        // Condition and value list grow side by side, and each value must be added in the order of
        // its question mark. For March, examination 2 and a chosen district the text reads MC = ?
        // AND BadanieNrX = ? AND KodPIW = ?, with "3", "2" and the district code as values.
        QString warunek = QStringLiteral("MC = ?");
        QVariantList p{QString::number(miesiac())};
        QString tytul = QStringLiteral("MIESIĄC: ") + nazwaMc.toUpper();
        if (monitoring) {
            // Rows with no examination number, null or empty, belong to examination 1; any other
            // number has to match exactly.
            warunek += nr == QStringLiteral("1") ? QStringLiteral(" AND (BadanieNrX = ? OR BadanieNrX IS NULL OR BadanieNrX = '')")
                                                 : QStringLiteral(" AND BadanieNrX = ?");
            p << nr;
            tytul += QStringLiteral(", MONITORING: ") + nr;
        }
        // An empty code means no district is chosen, and the rows are then not narrowed by
        // district.
        if (!kodPowiatu().isEmpty()) {
            warunek += QStringLiteral(" AND KodPIW = ?");
            p << kodPowiatu();
            tytul += QStringLiteral(", POWIAT: ") + kodPowiatu() + u'-' + ui->ComboPIW->currentText();
        }
        setProperty("TytulWydruku", tytul);
        setProperty("WarunekSQL", warunek);
        // Typ comes last in the text, so its value is appended last too. It is the only difference
        // between the two bindings, which keeps both grids on the same month, examination and
        // district.
        DataDane->powiaz(*baza, raport.tabela, warunek + QStringLiteral(" AND Typ = ?"), p + QVariantList{TypMc});
        DataNar->powiaz(*baza, raport.tabela, warunek + QStringLiteral(" AND Typ = ?"), p + QVariantList{TypNarastajaco});
    } catch (const Blad& b) {
        // If the second binding fails, the first source may already show the new month, so both
        // are emptied along with the path before the message appears.
        plik.clear();
        DataDane->wyczysc();
        DataNar->wyczysc();
        bladWczytania(b);
    }
}

// Prepares the frame for one kind of row and opens it. The check box set first carries the choice
// on to zapisz, which has no argument of its own.
void OknoStatusow::edytuj(bool narastajaco) {
    ui->CheckNarastajaco->setChecked(narastajaco);
    ui->ComNarastajaco->setVisible(narastajaco);
    if (monitoring) {
        ui->LabNarastajaco->setVisible(true);
        ui->LabNarastajaco->setText((narastajaco ? QStringLiteral("NARASTAJĄCO - MONITORING ") : QStringLiteral("MONITORING ")) +
                                    ui->ComboBadanieNrX->currentText());
        // The count covers a single month, so it is offered for the month row and not for the
        // cumulative one.
        ui->ComZbadano->setVisible(!narastajaco);
    } else {
        ui->LabNarastajaco->setVisible(narastajaco);
    }
    otworzRamke(narastajaco ? DataNar : DataDane);
}

void OknoStatusow::zapisz() {
    try {
        zapiszPola(ui->CheckNarastajaco->isChecked() ? DataNar : DataDane);
        // Focus goes back to the edit button only once the frame has closed; while it is still
        // open, focus stays where the user was typing.
        if (monitoring && !ui->FrameZ->isVisible()) ui->ComEdytuj->setFocus();
    } catch (const Blad&) {
        // the frame stays open with what was typed
        PokazBlad(QStringLiteral("Zapisywanie sprawozdania"));
    }
}

// Deletes at most two rows, the one DataDane stands on and the one DataNar stands on, after the
// user has confirmed.
void OknoStatusow::usun() {
    if (DataDane->pusty() && DataNar->pusty()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć monitoring ") + ui->ComboBadanieNrX->currentText().trimmed() +
                     QStringLiteral(" z m-ca: ") + nazwaMiesiaca() + u'?',
                 QStringLiteral("USUWANIE!")))
        return;
    try {
        // Both sources are bound to the same month file, so whichever has a row can supply the
        // database. The check above ensures that at least one does.
        const sql::Database baza = DataDane->pusty() ? DataNar->baza() : DataDane->baza();
        // One transaction for both deletions, so a failure cannot leave the month row without its
        // cumulative partner or the reverse.
        baza.transaction([&] {
            for (wspolne::ZrodloDanych* z : {DataDane, DataNar})
                if (!z->pusty() && z->id() >= 0)
                    baza.exec(QStringLiteral("DELETE FROM StalyMonitoring WHERE ") + baza.id() + QStringLiteral(" = ?"),
                              {z->id()});
        });
        // Reloaded only after the transaction has ended. A source that was never bound has no
        // table name and is passed over.
        for (wspolne::ZrodloDanych* z : {DataDane, DataNar})
            if (!z->tabela().isEmpty()) z->odswiez();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Usuwanie monitoringu"));
    }
}

void OknoStatusow::zbadane() {
    db::Klepsydra klepsydra;
    // The count ends by writing its herds to StadoTMP, so the working tables are emptied first.
    czyscTabeleLiczenia();
    try {
        const db::Okres o = db::OkresRoboczy();
        const Zliczenie z = LiczZbadaneStada(o.kodPiw, o.data.year(), miesiac(), ui->ComboBadanieNrX->currentText().trimmed(),
                                             g().BazaRobot, [] { QApplication::processEvents(); });
        // The boxes were created at run time and are found by object name. The animals shown here
        // are the samples counted, as LiczZbadaneStada sets both figures equal.
        Kontrolka<QLineEdit>(this, QStringLiteral("TextZbadaneLiSt"))->setText(QString::number(z.stada));
        Kontrolka<QLineEdit>(this, QStringLiteral("TextZbadaneLiZw"))->setText(QString::number(z.zwierzeta));
    } catch (const Blad&) {
        PokazBlad(PowiadomProgramiste);
    }
}


// Both twins are built from the same form, so each sets its own object name and title once the
// common constructor has finished.
FormSzczepStatusy::FormSzczepStatusy(QWidget* rodzic) : OknoStatusow(Statusy(), false, rodzic) {
    setObjectName(QStringLiteral("FormSzczepStatusy"));
    setWindowTitle(QStringLiteral("SPRAWOZDANIE-STATUSY - Stada na uwolnieniu od wirusa choroby Aujeszkyego"));
}
FormSzczepStatusy* FormSzczepStatusy::instancja() { return Instancja<FormSzczepStatusy>(g().OknoGlowne); }

FormSzczepStalyM::FormSzczepStalyM(QWidget* rodzic) : OknoStatusow(StalyMonitoring(), true, rodzic) {
    setObjectName(QStringLiteral("FormSzczepStalyM"));
    setWindowTitle(QStringLiteral("SPRAWOZDANIE-STAŁY MONITORING"));
}
FormSzczepStalyM* FormSzczepStalyM::instancja() { return Instancja<FormSzczepStalyM>(g().OknoGlowne); }

}  // namespace tavrel::sprawozdania
