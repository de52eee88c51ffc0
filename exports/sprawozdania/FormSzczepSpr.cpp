#include "exports/sprawozdania/FormSzczepSpr.h"
#include "ui_FormSzczepSpr.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "platform/messages.h"
#include "programmes/common/zrodlo_danych.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tavrel::sprawozdania {

namespace {

QPointer<FormSzczepSpr>& okno() {
    static QPointer<FormSzczepSpr> o;
    return o;
}

QList<wspolne::ZrodloDanych::Kolumna> kolumny() {
    return {{"MC", "MC"},
            {"KodPIW", "KodPIW"},
            {"Powiat", "NazPowiat"},
            {"Ilość stad w powiecie wg PLW", "IloscStad"},
            {"Ilość stad  zakażonych wg aktualnego stanu", "Zakazonych"},
            {"Aktualny % zakażenia stad w powiecie", "ProcentZakazenia"},
            {"Ilość stad zwalczanych szczepieniem", "Szczepieniem"},
            {"Ilość stad zwalczanych przez niezwłoczny ubój", "NiezwlocznyUboj"},
            {"Ilość stad zwalczanych przez odroczony ubój", "OdroczonyUboj"},
            {"Ilość wszystkich stad szczepionych w powiecie", "WszystkieSzczepione"}};
}

}  // namespace

FormSzczepSpr::FormSzczepSpr(QWidget* rodzic)
    : OknoMiesiaca(Sprawozdanie(), rodzic), ui(std::make_unique<Ui::FormSzczepSpr>()) {
    ui->setupUi(this);
    DataDane = new wspolne::ZrodloDanych(QStringLiteral("DataDane"), kolumny(), this);
    DataDane->ustawSiatke(ui->DBGridPlan);
    ui->DBGridPlan->horizontalHeader()->setMinimumHeight(ui->DBGridPlan->fontMetrics().height() * 4);
    ui->DBGridPlan->setWordWrap(true);
    Kontrolki kontrolki;
    kontrolki.ComboMc = ui->ComboMc;
    kontrolki.ComboPIW = ui->ComboPIW;
    kontrolki.LabIDMc = ui->LabIDMc;
    kontrolki.LabIDPIW = ui->LabIDPIW;
    kontrolki.LabData = ui->LabData;
    kontrolki.FrameZ = ui->FrameZ;
    kontrolki.klawisze = {ui->ComZamk, ui->ComDrukuj, ui->ComWczytaj, ui->ComWyslij, ui->ComDrProbka,
                          ui->ComZnajdz, ui->ComEdytuj, ui->ComUsun, ui->ComboPIW, ui->ComboMc};
    kontrolki.zrodla = {DataDane};
    ustawKontrolki(kontrolki);

    // the frame: letter, caption and box of B to H, "Przelicz" below C and D, "Pobierz" below E
    auto* siatka = ui->siatkaLiczb;
    const auto& liczby = raport.liczby;
    for (int i = 0; i < liczby.size(); ++i) {
        auto* litera = new QLabel(liczby[i].grupa, ui->FrameZ);
        litera->setAlignment(Qt::AlignCenter);
        siatka->addWidget(litera, 0, i);
        auto* podpis = new QLabel(liczby[i].podpis, ui->FrameZ);
        podpis->setWordWrap(true);
        podpis->setAlignment(Qt::AlignCenter);
        siatka->addWidget(podpis, 1, i);
    }
    utworzPola(siatka, 2);
    struct Przycisk {
        const char* nazwa;
        const char* tekst;
        int kolumna;
    };
    for (const Przycisk& p : {Przycisk{"ComZakazonych", "Przelicz", C}, Przycisk{"ComProcentZakazenia", "Przelicz", D},
                              Przycisk{"ComSzczepieniem", "Pobierz", E}, Przycisk{"ComIloscStad", "Przelicz", B}}) {
        auto* b = new QPushButton(QString::fromUtf8(p.tekst), ui->FrameZ);
        b->setObjectName(QString::fromLatin1(p.nazwa));
        siatka->addWidget(b, 3, p.kolumna);
    }
    // the "Przelicz" below B has no use
    findChild<QPushButton*>(QStringLiteral("ComIloscStad"))->hide();
    // the herds fought by vaccination are counted from the month's vaccination records,
    // which this window does not read yet
    findChild<QPushButton*>(QStringLiteral("ComSzczepieniem"))->setEnabled(false);
    setTabOrder(pola.last(), ui->ComZapiszFrZ);
    setTabOrder(ui->ComZapiszFrZ, ui->ComAnulujFrZ);

    connect(findChild<QPushButton*>(QStringLiteral("ComZakazonych")), &QPushButton::clicked, this, [this] {
        try {
            pola[C]->setText(PrzeliczC(teksty()));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Przelicz"));
        }
    });
    connect(findChild<QPushButton*>(QStringLiteral("ComProcentZakazenia")), &QPushButton::clicked, this,
            [this] { pola[D]->setText(PrzeliczD(teksty())); });
    connect(ui->DBGridPlan->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { OdswiezSprawozdanie(); });
    connect(ui->DBGridPlan, &QTableView::doubleClicked, this, [this] { edytuj(); });
    connect(ui->ComEdytuj, &QPushButton::clicked, this, [this] { edytuj(); });
    connect(ui->ComAnulujFrZ, &QPushButton::clicked, this, [this] { zamknijRamke(); });
    connect(ui->ComZapiszFrZ, &QPushButton::clicked, this, [this] { zapisz(); });
    connect(ui->ComZamk, &QPushButton::clicked, this, [this] { zamknij(); });
    // the cost tables' deletion and options, hidden as in the eradication window; its
    // "&Wczytaj" has no action here
    connect(ui->ComUsun, &QPushButton::clicked, this, [this] { usunKoszty(); });
    polaczOpcje({ui->OptionKoszty, ui->OptionWydatki, ui->OptionWydatkiP, ui->OptionFaktyczne});
    // the window's own file of its rows, behind a button that stays hidden: the rows reach
    // the office in the eradication report's file
    connect(ui->ComWyslij, &QPushButton::clicked, this, [this] {
        const db::Okres o = db::OkresRoboczy();
        const QString nazwaMc = nazwaMiesiaca();
        wyslijPlik(DataDane, NazwaPlikuSzczepien(o.kodPiw, nazwaMc, o.data.year()),
                   [&] { return LiniePlikuSzczepien(g().BazaStado, o.kodPiw, nazwaMc); },
                   TematPocztySzczepien(o.kodPiw, nazwaMc));
    });
    connect(ui->ComDrukuj, &QPushButton::clicked, this, [this] {
        drukuj({{DataDane, QStringLiteral("SprSzczep")}}, QStringLiteral("SzczepSpr"),
               QStringLiteral("CHOROBA AUJESZKYEGO SPRAWOZDANIE DLA DAD: ") + nazwaMiesiaca() + u' ' +
                   QString::number(db::OkresRoboczy().data.year()));
    });
}

FormSzczepSpr::~FormSzczepSpr() = default;

FormSzczepSpr* FormSzczepSpr::instancja() {
    if (!okno()) okno() = new FormSzczepSpr(g().OknoGlowne);
    return okno();
}
bool FormSzczepSpr::zaladowany() { return !okno().isNull(); }

QStringList FormSzczepSpr::teksty() const {
    QStringList t;
    for (QLineEdit* e : pola) t << e->text();
    return t;
}

void FormSzczepSpr::OdswiezSprawozdanie() {
    db::Klepsydra klepsydra;
    const auto baza = otworzMiesiac();
    if (!baza) return;
    try {
        UzupelnijTyp(*baza);
        DataDane->powiaz(*baza, raport.tabela);
    } catch (const Blad&) {
        plik.clear();
        DataDane->wyczysc();
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void FormSzczepSpr::edytuj() { otworzRamke(DataDane); }

void FormSzczepSpr::zapisz() {
    try {
        if (const auto odmowa = SprawdzSprawozdanie(teksty())) {
            PokazInfo(odmowa->komunikat, QStringLiteral("INFORMACJA"));
            pola[odmowa->pole]->setFocus();
            return;
        }
        zapiszRamke(DataDane, WartosciSprawozdania(teksty()));
    } catch (const Blad&) {
        // the frame stays open with what was typed
        PokazBlad(QStringLiteral("Zapisywanie sprawozdania"));
    }
}

}  // namespace tavrel::sprawozdania
