/*
 * Wires the window of one monthly row: a grid fed by DataDane, an edit frame of boxes built at run
 * time, and buttons that fill single boxes. A load opens the month file through the base class,
 * completes the rows' type and binds the table to DataDane. Editing opens the frame on that
 * source, the calculation buttons change only the text in the boxes, and saving checks those texts
 * before anything is written. The boxes are reached through pola, so utworzRamke has to run before
 * any code that uses them.
 */
#include "exports/sprawozdania/FormSzczepSpr.h"
#include "ui_FormSzczepSpr.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "exports/sprawozdania/liczenie.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tavrel::sprawozdania {

namespace {


}  // namespace

FormSzczepSpr::FormSzczepSpr(QWidget* rodzic)
    : OknoMiesiaca(Sprawozdanie(), rodzic), ui(std::make_unique<Ui::FormSzczepSpr>()) {
    ui->setupUi(this);
    // Each pair gives a heading and the field shown under it; kolumnySiatki takes these leading
    // columns for the grid.
    DataDane = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki({{"MC", "MC"}, {"KodPIW", "KodPIW"}, {"Powiat", "NazPowiat"}}), this);
    DataDane->ustawSiatke(ui->DBGridPlan);
    // The header gets room for four lines of text, which the long captions need once they wrap.
    ui->DBGridPlan->horizontalHeader()->setMinimumHeight(ui->DBGridPlan->fontMetrics().height() * 4);
    ui->DBGridPlan->setWordWrap(true);
    Kontrolki kontrolki = kontrolkiFormularza(ui.get());
    kontrolki.klawisze = {ui->ComZamk, ui->ComDrukuj, ui->ComWczytaj, ui->ComWyslij, ui->ComDrProbka,
                          ui->ComZnajdz, ui->ComEdytuj, ui->ComUsun, ui->ComboPIW, ui->ComboMc};
    kontrolki.zrodla = {DataDane};
    ustawKontrolki(kontrolki);

    // the frame: letter, caption and box of B to H, "Przelicz" below C and D, "Pobierz" below E
    auto* siatka = ui->siatkaLiczb;
    // Has to come before the rest of the constructor: the buttons below go into row 4 of this same
    // layout, and the tab order starts from pola.last().
    utworzRamke(siatka);
    struct Przycisk {
        const char* nazwa;
        const char* tekst;
        int kolumna;
    };
    // The object names are the only link between these buttons and the connections below, which
    // look them up with findChild. A name changed here alone would leave findChild returning null
    // there.
    for (const Przycisk& p : {Przycisk{"ComZakazonych", "Przelicz", C}, Przycisk{"ComProcentZakazenia", "Przelicz", D},
                              Przycisk{"ComSzczepieniem", "Pobierz", E}, Przycisk{"ComIloscStad", "Przelicz", B}}) {
        // FrameZ is the parent, so the button is deleted with the frame and no pointer to it has
        // to be kept.
        auto* b = new QPushButton(QString::fromUtf8(p.tekst), ui->FrameZ);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        siatka->addWidget(b, 4, p.kolumna);
    }
    // the "Przelicz" below B has no use
    Kontrolka<QPushButton>(this, QStringLiteral("ComIloscStad"))->hide();
    connect(findChild<QPushButton*>(QStringLiteral("ComSzczepieniem")), &QPushButton::clicked, this, [this] {
        // Without a row there is no MC to tell which month to count.
        if (DataDane->pusty()) return;
        db::Klepsydra klepsydra;
        // Empties the working tables before the count writes its herds to StadoTMP, so herds of an
        // earlier count do not stay among them.
        czyscTabeleLiczenia();
        try {
            const db::Okres o = db::OkresRoboczy();
            // The month is taken from the row and not from the month list. Text that is no whole
            // number becomes 0 and is refused together with values such as 13, before a file name
            // is built from it.
            const int mc = int(CalkowitaWpisana(DataDane->tekst(QStringLiteral("MC")), Gramatyka::Przecinkowa).value_or(0));
            if (mc < 1 || mc > 12) throw BladTypu();
            pola[E]->setText(QString::number(PrzeliczSzczepieniem(PlikMiesiaca(o.kodPiw, o.data.year(), mc), g().BazaRobot)));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
    });
    // The boxes were made at run time, so the keyboard path from the last box to the save and
    // cancel buttons has to be set by hand.
    setTabOrder(pola.last(), ui->ComZapiszFrZ);
    setTabOrder(ui->ComZapiszFrZ, ui->ComAnulujFrZ);

    connect(findChild<QPushButton*>(QStringLiteral("ComZakazonych")), &QPushButton::clicked, this, [this] {
        try {
            // The result goes only into box C; the stored row stays as it was until the frame is
            // saved.
            pola[C]->setText(PrzeliczC(tekstyPol()));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Przelicz"));
        }
    });
    // Works from the texts now in the boxes, so a change to B or C needs another press before D
    // follows it.
    connect(findChild<QPushButton*>(QStringLiteral("ComProcentZakazenia")), &QPushButton::clicked, this,
            [this] { pola[D]->setText(PrzeliczD(tekstyPol())); });
    // A click on a header reloads the month instead of sorting by that column.
    connect(ui->DBGridPlan->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { OdswiezSprawozdanie(); });
    connect(ui->DBGridPlan, &QTableView::doubleClicked, this, [this] { edytuj(); });
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { edytuj(); });
    connect(ui->ComAnulujFrZ, &QPushButton::clicked, this, [this] { zamknijRamke(); });
    PolaczZapis(ui->ComZapiszFrZ, this, [this] { zapisz(); });
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] { zamknij(); });
    // the cost tables' deletion and options, hidden as in the eradication window; its
    // "&Wczytaj" has no action here
    connect(ui->ComUsun, &QPushButton::clicked, this, [this] { usunKoszty(); });
    polaczOpcje({ui->OptionKoszty, ui->OptionWydatki, ui->OptionWydatkiP, ui->OptionFaktyczne});
    // the window's own file of its rows, behind a button that stays hidden: the rows reach
    // the office in the eradication report's file
    connect(ui->ComWyslij, &QPushButton::clicked, this, [this] {
        // Period and month name are read once per click, so the file name, the rows and the mail
        // subject agree. The lambda below holds both by reference and is valid only until this
        // handler returns, so wyslijPlik must not keep it for later.
        const db::Okres o = db::OkresRoboczy();
        const QString nazwaMc = nazwaMiesiaca();
        wyslijPlik(DataDane, NazwaPlikuSzczepien(o.kodPiw, nazwaMc, o.data.year()),
                   [&] { return LiniePlikuSzczepien(g().BazaStado, o.kodPiw, nazwaMc); },
                   TematPocztySzczepien(o.kodPiw, nazwaMc), &OpisyLiniiSzczepien);
    });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] {
        drukuj({{DataDane, QStringLiteral("SprSzczep")}}, QStringLiteral("SzczepSpr"),
               QStringLiteral("CHOROBA AUJESZKYEGO SPRAWOZDANIE DLA DAD: ") + nazwaMiesiaca() + u' ' +
                   QString::number(db::OkresRoboczy().data.year()));
    });
}

// Defined here because the unique_ptr can delete Ui::FormSzczepSpr only where that type is
// complete, and the header merely declares it.
FormSzczepSpr::~FormSzczepSpr() = default;

FormSzczepSpr* FormSzczepSpr::instancja() { return Instancja<FormSzczepSpr>(g().OknoGlowne); }

// Loads the chosen month. When otworzMiesiac gives no database, the load ends here with nothing
// newly bound.
void FormSzczepSpr::OdswiezSprawozdanie() {
    db::Klepsydra klepsydra;
    const auto baza = otworzMiesiac();
    if (!baza) return;
    try {
        // Runs before the binding, so that the grid reads the rows as this step leaves them.
        UzupelnijTyp(*baza);
        DataDane->powiaz(*baza, raport.tabela);
    } catch (const Blad&) {
        // Path and source are cleared together and before the message, so a failed load leaves no
        // rows of another month on show or open to editing.
        plik.clear();
        DataDane->wyczysc();
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void FormSzczepSpr::edytuj() { otworzRamke(DataDane); }

void FormSzczepSpr::zapisz() {
    try {
        // A refusal returns before zapiszRamke, so figures that do not agree never reach the row.
        if (const auto odmowa = SprawdzSprawozdanie(tekstyPol(), nazwyPol())) {
            PokazOdmowe(this, *odmowa);
            return;
        }
        zapiszRamke(DataDane, WartosciPol(raport, tekstyPol()));
    } catch (const Blad&) {
        // the frame stays open with what was typed
        PokazBlad(QStringLiteral("Zapisywanie sprawozdania"));
    }
}

}  // namespace tavrel::sprawozdania
