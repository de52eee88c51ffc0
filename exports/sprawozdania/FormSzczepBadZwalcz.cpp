/*
 * Shows one month's rows of the testing and control report in two grids, the month's own rows and
 * the cumulative ones, both read from the same table and told apart by Typ. OdswiezSprawozdanie
 * rebinds both grids whenever the district or the round changes, taking the district from the
 * label LabIDPIW rather than from its combo box. One edit frame serves both grids: edytuj records
 * the choice in CheckNarastajaco, and zapisz reads it back to pick the source. The fill and count
 * buttons put their figures into the frame's boxes, which are handed on for storing when the clerk
 * saves. Sending first opens the month's file as BazaStado and looks for a gap, then builds the
 * lines from that open database.
 */
#include "exports/sprawozdania/FormSzczepBadZwalcz.h"
#include "ui_FormSzczepBadZwalcz.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "core/robocze.h"
#include "core/slowniki.h"
#include "db/maszyneria.h"
#include "db/programy/bazy_programow.h"
#include "exports/sprawozdania/liczenie.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/liczby.h"
#include "platform/places.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tavrel::sprawozdania {

namespace {

const QString Powiadom = QStringLiteral("Powiadom programistę!");
const QString Informacja = QStringLiteral("INFORMACJA");

// The grid captions of the counts: the group's words before the column's own.

}  // namespace

FormSzczepBadZwalcz::FormSzczepBadZwalcz(QWidget* rodzic)
    : OknoMiesiaca(BadanieZwalczanie(), rodzic), ui(std::make_unique<Ui::FormSzczepBadZwalcz>()) {
    ui->setupUi(this);
    DataDane = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumnySiatki({{"Typ", "Typ"}, {"MC", "MC"}, {"KodPIW", "KodPIW"}, {"Powiat", "NazPowiat"}, {"Probobranie", "Probobranie"}}), this);
    // Both grids take the same columns, so a month row and a cumulative row can be compared column
    // by column. The parent given here makes Qt delete the sources together with the window.
    DataNar = new wspolne::ZrodloDanych(QStringLiteral("DataNar"), kolumnySiatki({{"Typ", "Typ"}, {"MC", "MC"}, {"KodPIW", "KodPIW"}, {"Powiat", "NazPowiat"}, {"Probobranie", "Probobranie"}}), this);
    DataDane->ustawSiatke(ui->DBGridPlan);
    DataNar->ustawSiatke(ui->DBGridNar);
    Kontrolki kontrolki = kontrolkiFormularza(ui.get());
    kontrolki.klawisze = {ui->ComZamk,     ui->ComDrukuj, ui->ComWczytaj,        ui->ComWyslij,
                          ui->ComDrProbka, ui->ComZnajdz, ui->ComEdytuj,         ui->ComUsun,
                          ui->ComboPIW,    ui->ComboMc,   ui->ComboProbobranie, ui->CheckNarastajaco,
                          ui->ComEdytujMc};
    kontrolki.zrodla = {DataDane, DataNar};
    ustawKontrolki(kontrolki);
    for (QTableView* s : {ui->DBGridPlan, ui->DBGridNar}) {
        s->horizontalHeader()->setDefaultSectionSize(90);
        // The captions are long and wrap in columns 90 pixels wide, so the header gets room for
        // four lines of text.
        s->horizontalHeader()->setMinimumHeight(s->fontMetrics().height() * 4);
        s->setWordWrap(true);
    }

    // The edit frame from the declaration: group captions, column numbers, column captions
    // and boxes, the fill buttons under their groups.
    auto* siatka = ui->siatkaLiczb;
    utworzRamke(siatka);
    // od is the first grid column under which the button stands, ile the number of columns it
    // spans.
    struct Przycisk {
        const char* nazwa;
        const char* tekst;
        int od, ile;
    };
    // The spans join without a gap over columns 0 to 13 and match the indexes of the boxes in
    // pola. "ComZaszczepiono", for example, starts at 9 and spans 2, and liczenie writes its
    // results to pola[9] and pola[10]. If a column is added or moved, the spans, the indexes in
    // liczenie and the ranges given to ZPoprzedniegoMiesiaca have to change together.
    for (const Przycisk& p : {Przycisk{"ComPrzewidziano", "Pobierz z poprzedniego m-ca", 0, 3},
                              Przycisk{"ComZbadano", "&Przelicz - Zbadano", 3, 3},
                              Przycisk{"ComDodatni", "Przelicz - Dodatni wynik badania", 6, 3},
                              Przycisk{"ComZaszczepiono", "Przelicz - Zaszczepiono", 9, 2},
                              Przycisk{"ComUbitoZabito", "Pobierz z poprzedniego m-ca", 11, 3}}) {
        auto* b = new QPushButton(QString::fromUtf8(p.tekst), ui->FrameZ);
        // The object name is how the connections further down find the button through findChild.
        // With a different name the lookup gives null and the button stays without its action.
        b->setObjectName(QString::fromLatin1(p.nazwa));
        siatka->addWidget(b, 4, p.od, 1, p.ile);
    }
    // Tab goes through the frame as every entry frame's does, as it is read: the boxes, the
    // fill buttons under them, the summing, the clearing, then "Anuluj" and "Zapisz".

    connect(ui->ComboPIW, &QComboBox::activated, this, [this] { wyborPowiatu(); });
    // activated comes from the user's choice alone, so setting the text in code does not start a
    // refresh.
    connect(ui->ComboProbobranie, &QComboBox::activated, this, [this] {
        focusNextChild();
        OdswiezSprawozdanie();
    });
    // a header click reads the rows again; they keep their order by round
    connect(ui->DBGridPlan->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { OdswiezSprawozdanie(); });
    // A sort arrow would suggest an order by the clicked column, which the rows do not take.
    ui->DBGridPlan->horizontalHeader()->setSortIndicatorShown(false);
    // toggled also fires when edytuj changes the box, so the colour follows the kind of row being
    // edited without a separate call.
    connect(ui->CheckNarastajaco, &QCheckBox::toggled, this, [this](bool z) {
        ui->CheckNarastajaco->setStyleSheet(z ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    });
    connect(ui->ComEdytujMc, &QPushButton::clicked, this, [this] { edytuj(false); });
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { edytuj(true); });
    PolaczZapis(ui->ComZapiszFrZ, this, [this] { zapisz(); });
    connect(ui->ComAnulujFrZ, &QPushButton::clicked, this, [this] { zamknijRamke(); });
    // The boxes become empty, not 0, and the stored row is not touched by this.
    connect(ui->ComZeruj, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : pola) e->clear();
    });
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] { zamknij(); });
    connect(ui->ComWyslij, &QPushButton::clicked, this, [this] { wyslij(); });
    connect(ui->ComWczytaj, &QPushButton::clicked, this, [this] { wczytajRozliczenie(); });
    connect(ui->ComUsun, &QPushButton::clicked, this, [this] { usunKoszty(); });
    polaczOpcje({ui->OptionKoszty, ui->OptionWydatki, ui->OptionWydatkiP, ui->OptionFaktyczne});
    // The title is read from the property at the moment of the click, so the printout names the
    // month and district of the last refresh that set it.
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] {
        drukuj({{DataDane, QStringLiteral("BADANIEZWALCZANIE")}, {DataNar, QStringLiteral("BADANIEZWALCZANIE2")}},
               QStringLiteral("SzczepBadZwalcz"),
               QStringLiteral("CHOROBA AUJESZKYEGO BADANIE/ZWALCZANIE\r") + property("TytulWydruku").toString());
    });
    connect(findChild<QPushButton*>(QStringLiteral("ComPrzewidziano")), &QPushButton::clicked, this, [this] {
        // The round is taken from the current row of the month grid, so without a stored row there
        // is nothing to carry over for. The closing 0, 3 of the call stand for the first box and
        // their number: boxes 0, 1 and 2.
        if (DataDane->pusty() || DataDane->id() < 0) return;  // no month row to carry over into
        pokazWypelnienie(ZPoprzedniegoMiesiaca(BadanieZwalczanie(), db::OkresRoboczy().kodPiw, db::OkresRoboczy().data.year(), miesiac(),
                                               DataDane->tekst(QStringLiteral("Probobranie")), 0, 3));
    });
    connect(findChild<QPushButton*>(QStringLiteral("ComUbitoZabito")), &QPushButton::clicked, this, [this] {
        if (DataDane->pusty() || DataDane->id() < 0) return;
        // The same carrying over for boxes 11, 12 and 13.
        pokazWypelnienie(ZPoprzedniegoMiesiaca(BadanieZwalczanie(), db::OkresRoboczy().kodPiw, db::OkresRoboczy().data.year(), miesiac(),
                                               DataDane->tekst(QStringLiteral("Probobranie")), 11, 3));
    });
    connect(ui->ComNarastajaco, &QPushButton::clicked, this, [this] {
        // Here the cumulative grid's current row gives the round, unlike the other fill buttons,
        // which go by the month grid.
        if (DataNar->pusty() || DataNar->id() < 0) return;
        pokazWypelnienie(Narastajaco(BadanieZwalczanie(), db::OkresRoboczy().kodPiw, db::OkresRoboczy().data.year(), miesiac(),
                                     ui->ComboMc->currentText(), DataNar->tekst(QStringLiteral("Probobranie"))));
    });
    connect(findChild<QPushButton*>(QStringLiteral("ComZbadano")), &QPushButton::clicked, this, [this] { liczenie(Liczenie::Zbadano); });
    connect(findChild<QPushButton*>(QStringLiteral("ComDodatni")), &QPushButton::clicked, this, [this] { liczenie(Liczenie::Dodatnie); });
    connect(findChild<QPushButton*>(QStringLiteral("ComZaszczepiono")), &QPushButton::clicked, this,
            [this] { liczenie(Liczenie::Zaszczepiono); });
    // "wszystkie" is not a whole number, so the refresh adds no condition on the round. Nothing is
    // read yet, as setting the text does not emit activated.
    ui->ComboProbobranie->setCurrentText(QStringLiteral("wszystkie"));
}

// Defined in this file because unique_ptr needs the complete Ui type to delete it, and the
// generated header is included here.
FormSzczepBadZwalcz::~FormSzczepBadZwalcz() = default;

FormSzczepBadZwalcz* FormSzczepBadZwalcz::instancja() { return Instancja<FormSzczepBadZwalcz>(g().OknoGlowne); }

void FormSzczepBadZwalcz::przyPierwszejAktywacji() { setProperty("TytulWydruku", QString()); }

void FormSzczepBadZwalcz::wyborPowiatu() {
    const QString miasto = ui->ComboPIW->currentText();
    try {
        const auto w = g().BazaStale.first(QStringLiteral("SELECT IDPIW FROM PIW WHERE Miasto = ? ORDER BY Miasto"), {miasto});
        if (w) ui->LabIDPIW->setText(w->text(QStringLiteral("IDPIW")));
    } catch (const Blad&) {
        PokazBladWAkcie(QStringLiteral("Nie mogę pobrać danych z Combo: "));
    }
    // An empty label is what lifts the district filter and drops the district from the print
    // title, so it has to be cleared before the refresh.
    if (miasto == QStringLiteral("wszystkie")) ui->LabIDPIW->clear();
    OdswiezSprawozdanie();
    focusNextChild();
}

void FormSzczepBadZwalcz::OdswiezSprawozdanie() {
    db::Klepsydra klepsydra;
    const QString nazwaMc = ui->ComboMc->currentText();
    ui->LabMc->setText(QStringLiteral("MIESIĄC: ") + nazwaMc);
    ui->LabNar->setText(QStringLiteral("NARASTAJĄCO: ") + nazwaMc);
    const int mc = miesiac();
    const auto baza = otworzMiesiac();
    if (!baza) return;
    try {
        QString tytul = QStringLiteral("MIESIĄC: ") + nazwaMc.toUpper();
        if (!ui->LabIDPIW->text().isEmpty())
            tytul += QStringLiteral(", POWIAT: ") + ui->LabIDPIW->text() + u'-' + ui->ComboPIW->currentText();
        setProperty("TytulWydruku", tytul);
        // The placeholders are filled by position, so each condition is appended together with its
        // value. For March, district 0201 and round 2 the text becomes "MC = ? AND KodPIW = ? AND
        // Probobranie = ?" with the values "3", "0201", "2"; Typ follows last for each grid.
        QString warunek = QStringLiteral("MC = ?");
        QVariantList p{QString::number(mc)};
        if (!ui->LabIDPIW->text().isEmpty()) {
            warunek += QStringLiteral(" AND KodPIW = ?");
            p << ui->LabIDPIW->text();
        }
        const QString runda = ui->ComboProbobranie->currentText().trimmed();
        if (CalkowitaWpisana(runda, Gramatyka::Przecinkowa)) {
            warunek += QStringLiteral(" AND Probobranie = ?");
            p << runda;
        }
        // The sums build new values, so warunek and p stay as they were and the second grid gets
        // the same filter with its own Typ.
        DataDane->powiaz(*baza, BadanieZwalczanie().tabela, warunek + QStringLiteral(" AND Typ = ?"), p + QVariantList{TypMc},
                         QStringLiteral("Probobranie"));
        DataNar->powiaz(*baza, BadanieZwalczanie().tabela, warunek + QStringLiteral(" AND Typ = ?"),
                        p + QVariantList{TypNarastajaco}, QStringLiteral("Probobranie"));
    } catch (const Blad&) {
        // An empty path makes wyslij stop, so after a failed read no file can be sent while the
        // grids stand empty.
        plik.clear();
        DataDane->wyczysc();
        DataNar->wyczysc();
        PokazBlad(Powiadom);
    }
}

void FormSzczepBadZwalcz::UstawLegende(const QString& probobranie) {
    static const QHash<QString, QString> slowa{{"1", "pierwsze"}, {"2", "drugie"}, {"3", "trzecie"}};
    // A round without a word of its own is shown as it is stored: "2" gives "drugie", "4" stays
    // "4".
    const QString slowo = slowa.value(probobranie, probobranie);
    ui->LabLegenda->setText(QStringLiteral("* - dane przewidziane na całe ") + slowo + QStringLiteral(" próbkobranie\n") +
                            QStringLiteral("** - stada/zwierzęta zaszczepione, ubite, zabite w danym okresie sprawozdawczym\n") +
                            QStringLiteral("*** - dane zbiorcze od momentu rozpoczęcia pierwszego próbkobrania"));
}

void FormSzczepBadZwalcz::edytuj(bool narastajaco) {
    // This must be set before the frame is used, as zapisz chooses the source by it.
    ui->CheckNarastajaco->setChecked(narastajaco);
    ui->LabNarastajaco->setVisible(narastajaco);
    ui->ComNarastajaco->setVisible(narastajaco);
    wspolne::ZrodloDanych* z = narastajaco ? DataNar : DataDane;
    // The legend names the round of the row being edited, so it is set only once the frame has
    // opened on that row.
    if (otworzRamke(z)) UstawLegende(z->tekst(QStringLiteral("Probobranie")));
}

void FormSzczepBadZwalcz::zapisz() {
    try {
        zapiszPola(ui->CheckNarastajaco->isChecked() ? DataNar : DataDane);
    } catch (const Blad&) {
        // the frame stays open with what was typed
        PokazBlad(QStringLiteral("Zapisywanie sprawozdania"));
    }
}

void FormSzczepBadZwalcz::liczenie(Liczenie co) {
    if (DataDane->pusty() || DataDane->id() < 0) return;
    db::Klepsydra klepsydra;
    // the month grid's current row decides, also while the frame holds a cumulative row
    const QString runda = DataDane->tekst(QStringLiteral("Probobranie"));
    // A month that cannot be read as a whole number becomes 0 and is refused by the range check
    // below, before a file path is made from it.
    const int mc = int(CalkowitaWpisana(DataDane->tekst(QStringLiteral("MC")), Gramatyka::Przecinkowa).value_or(0));
    czyscTabeleLiczenia();
    try {
        if (mc < 1 || mc > 12) throw BladTypu();
        const db::Okres o = db::OkresRoboczy();
        Zliczenie z;
        int od = 0;
        switch (co) {
        case Liczenie::Zbadano:
            z = PrzeliczZbadano(PlikAujeszky(o.kodPiw, o.data.year(), mc), runda, g().BazaRobot);
            od = 3;
            break;
        case Liczenie::Dodatnie:
            z = PrzeliczDodatnie(PlikAujeszky(o.kodPiw, o.data.year(), mc), runda, g().BazaRobot);
            od = 6;
            break;
        case Liczenie::Zaszczepiono:
            // This count reads the file of PlikMiesiaca, while the other two read that of
            // PlikAujeszky.
            z = PrzeliczZaszczepiono(PlikMiesiaca(o.kodPiw, o.data.year(), mc), runda, g().BazaRobot);
            pola[9]->setText(QString::number(z.stada));
            pola[10]->setText(QString::number(z.zwierzeta));
            // The vaccination group has two boxes and no samples. Leaving the switch with od still
            // 0 would overwrite boxes 0 to 2.
            return;
        }
        // Each group keeps the order herds, animals, samples. A test count of 12, 340 and 355 goes
        // to boxes 3, 4 and 5. The boxes are written after the count has returned, so a failed
        // count leaves them unchanged.
        pola[od]->setText(QString::number(z.stada));
        pola[od + 1]->setText(QString::number(z.zwierzeta));
        pola[od + 2]->setText(QString::number(z.probki));
    } catch (const Blad&) {
        PokazBlad(Powiadom);
    }
}

// Answers true only when the file exists, opens and Luka finds no gap for the month. On success
// BazaStado is left open on that file, and wyslij relies on it.
bool FormSzczepBadZwalcz::SprPrzedWyslij(const QString& nazwa, const QString& mc) {
    if (!db::PlikIstnieje(nazwa)) return false;
    try {
        g().BazaStado = db::OtworzBaze(nazwa);
        if (const auto luka = Luka(g().BazaStado, mc)) {
            PokazOdmowe(this, OdmowaInformacja(0, *luka, {}, Informacja));
            return false;
        }
        return true;
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
        return false;
    }
}

void FormSzczepBadZwalcz::wyslij() {
    const QString nazwaMc = ui->ComboMc->currentText();
    if (!Pytanie(QStringLiteral("Zostaną wysłane wszystkie dane za m-c: ") + nazwaMc +
                     QStringLiteral(", dotyczące sprawozdań DAD/GIW:\n   Sprawozdanie\n   Badanie/Zwalczanie\n   Statusy\n"
                                    "   Stały monitoring\nCzy na pewno wysłać teraz?"),
                 QStringLiteral("PYTANIE")))
        return;
    // The path is tested first, so the check never runs on an empty one.
    if (plik.isEmpty() || !SprPrzedWyslij(plik, nazwaMc)) return;
    const db::Okres o = db::OkresRoboczy();
    // The lines are built by a function that captures the local o by reference, so it has to be
    // called before wyslij returns. It reads BazaStado, which the check above has just opened.
    wyslijPlik(DataDane, NazwaPliku(o.kodPiw, nazwaMc, o.data.year(), WersjaPliku()),
               [&] { return LiniePliku(g().BazaStado, o.kodPiw, miesiac()); }, TematPoczty(o.kodPiw, nazwaMc),
               &OpisyLiniiPliku);
}

}  // namespace tavrel::sprawozdania
