// The farm frame's further work (the deletion with its questions, the nine recounts, the
// owner's address copied to the farm's), the farm grid's menu completing the owners' data
// from their tests, the search frame dragged, and the henhouse frame inside the farm frame.
// A henhouse is kept only for a farm already stored: while a new farm is being entered its
// henhouse buttons are off, so no henhouse is left under a farm that is never saved.
#include "core/globals.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/klawisze_ramek.h"
#include "programmes/common/opcje_okna.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/adres.h"
#include "programmes/salmonella/ferma.h"
#include "programmes/salmonella/kurnik.h"
#include "programmes/salmonella/ramki.h"
#include "programmes/salmonella/uklad.h"
#include "ui_FormRaportSalmonella.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QHeaderView>
#include <QStyle>
#include <cmath>
#include <optional>

namespace tavrel::salmonella {

using wspolne::ZrodloDanych;

namespace {

// The search frame follows the mouse dragged from its own surface (not from a control in
// it), so that it can be moved off the farm it hides.
class PrzeciaganaRamka : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* ramka = qobject_cast<QWidget*>(o);
        if (!ramka) return false;
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            chwyt_ = static_cast<QMouseEvent*>(e)->position().toPoint();
            return true;
        }
        if (e->type() == QEvent::MouseMove && chwyt_) {
            ramka->move(ramka->pos() + static_cast<QMouseEvent*>(e)->position().toPoint() - *chwyt_);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && chwyt_) {
            chwyt_.reset();
            return true;
        }
        return false;
    }

private:
    std::optional<QPoint> chwyt_;
};

}  // namespace

bool FormRaportSalmonella::RamkaOtwarta() const {
    return !ui->FrameF->isHidden() || !ui->FrameS->isHidden() || !ui->FrameSzukaj->isHidden();
}

void FormRaportSalmonella::polaczRamki() {
    DataK = new ZrodloDanych(QStringLiteral("DataK"),
                             {{"IDKurnik", "IdKurnik"},
                              {"IdFerma", "IdFerma"},
                              {"WNI", "WNI"},
                              {"Nr", "Kurnik"},
                              {"Nazwa", "Nazwa"},
                              {"Maksymalna obsada", "MaksymalnaObsada"}},
                             this);
    DataK->ustawSiatke(ui->DBGridK);
    ui->DBGridK->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->FrameK->hide();
    ui->FrameS->hide();
    // The lists keep at least so much of a low window while a frame is open that the farm
    // grid shows its headings, a row and its scroll bar.
    const QTableView* fermy = ui->DBGridFerma;
    const int siatka = fermy->horizontalHeader()->sizeHint().height() + fermy->verticalHeader()->defaultSectionSize() +
                       fermy->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * fermy->frameWidth();
    pelneListy = int(std::ceil(NajnizszeOkno(siatka * 15.0) / 15));
    ramki = new wspolne::RamkiPodListami(this, {ui->FrameF, ui->FrameS, ui->FrameSzukaj}, [this] { uklad(); },
                                         int(std::ceil(NajnizszaGora(siatka * 15.0) / 15)));
    ui->TextIDStado->hide();
    ui->LabIDStado->hide();
    // Enter in the farm's remarks adds no line break and changes nothing: the caret goes to
    // the end of its line.
    PilnujUwag(ui->TextUwagi, {PoEnterze::NaKoniecWiersza});
    ui->FrameSzukaj->installEventFilter(new PrzeciaganaRamka(ui->FrameSzukaj));

    // The farm grid's menu: the owner data completed from the farms' first tests.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu1"));
    QAction* uzupelnij = menu->addAction(QStringLiteral("Uzupełnij dane adresowe"));
    uzupelnij->setObjectName(QStringLiteral("menUzupelnijAdres"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Ukryj"))->setObjectName(QStringLiteral("menUkryj"));
    ui->DBGridFerma->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->DBGridFerma, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(ui->DBGridFerma->viewport()->mapToGlobal(p)); });
    connect(uzupelnij, &QAction::triggered, this, [this] {
        if (RamkaOtwarta() ||
            !Pytanie(QStringLiteral("Czy na pewno uzupełnić dane adresowe fermy na podstawie informacji z formularza "
                                    "Badanie?"),
                     QStringLiteral("UZUPEŁNIANIE ADRESÓW")))
            return;
        try {
            UzupelnijAdresyFerm(g().BazaProgramu);
            DataF->odswiez();
        } catch (const Blad&) {
            PokazBlad(wspolne::Powiadom);
        }
    });

    connect(ui->ComUsun, &QPushButton::clicked, this, &FormRaportSalmonella::usunFerme);
    connect(ui->ComKopiuj, &QPushButton::clicked, this, &FormRaportSalmonella::kopiujAdres);
    const QList<Wskaznik> w = Wskazniki(Kategorie().first());
    for (int i = 0; i < w.size(); ++i)
        if (auto* b = ui->FrameF->findChild<QPushButton*>(QStringLiteral("Com") + KontrolkaFermy(w[i].kolumnaFermy).mid(4)))
            connect(b, &QPushButton::clicked, this, [this, i] { przeliczWskaznik(i); });

    connect(ui->ComDodajK, &QPushButton::clicked, this, &FormRaportSalmonella::dodajKurnik);
    connect(ui->ComPoprawK, &QPushButton::clicked, this, &FormRaportSalmonella::poprawKurnik);
    connect(ui->ComUsunK, &QPushButton::clicked, this, &FormRaportSalmonella::usunKurnik);
    PolaczZapis(ui->ComZapiszK, this, [this] { zapiszKurnik(); });
    connect(ui->ComAnulujK, &QPushButton::clicked, this, &FormRaportSalmonella::anulujKurnik);
    connect(ui->DBGridK, &QTableView::doubleClicked, this, &FormRaportSalmonella::poprawKurnik);

    connect(ui->ComDodajS, &QPushButton::clicked, this, &FormRaportSalmonella::dodajStado);
    connect(ui->ComPoprawS, &QPushButton::clicked, this, &FormRaportSalmonella::poprawStado);
    connect(ui->ComUsunS, &QPushButton::clicked, this, &FormRaportSalmonella::usunStado);
    PolaczZapis(ui->ComZapiszFrS, this, [this] { zapiszStado(); });
    connect(ui->ComAnulujFrS, &QPushButton::clicked, this, &FormRaportSalmonella::anulujStado);
    connect(ui->DBGridStado, &QTableView::doubleClicked, this, &FormRaportSalmonella::poprawStado);
    const std::pair<QLineEdit*, QPushButton*> daty[]{{ui->TextDataPlanBad1, ui->ComDataPlanBad1},
                                                     {ui->TextDataPlanBad2, ui->ComDataPlanBad2},
                                                     {ui->TextDataPlanBad3, ui->ComDataPlanBad3},
                                                     {ui->TextDataWstawieniaStada, ui->ComDataWstawieniaStada},
                                                     {ui->TextDataLikwidacjiStada, ui->ComDataLikwidacjiStada}};
    for (const auto& [pole, przycisk] : daty)
        connect(przycisk, &QPushButton::clicked, this, [this, pole, przycisk] { dataStada(pole, przycisk); });
    // A flag's caption is blue while it is ticked, whoever ticked it.
    for (QCheckBox* c : ui->FrameS->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, c, [c](bool z) { wspolne::KolorCheck(c, z, QColor(0, 0, 255)); });
}

// The rearing figures a category does not keep stay hidden unless a value written
// elsewhere sits in them, which is then shown so that it can be emptied.
void FormRaportSalmonella::pokazOdchow(const Kategoria& k) {
    const bool ferma = !k.miesna || !ui->TextStadWOdchowieObjetychProgramem->text().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->TextStadWOdchowieObjetychProgramem,
                                                      ui->ComStadWOdchowieObjetychProgramem,
                                                      ui->LabStadWOdchowieObjetychProgramem})
        w->setVisible(ferma);
    const bool ptaki = !k.miesna || !ui->TextPtakowWStadzieWOdchowieWDniuWstawienia->text().isEmpty();
    ui->TextPtakowWStadzieWOdchowieWDniuWstawienia->setVisible(ptaki);
    ui->LabPtakowWStadzieWOdchowieWDniuWstawienia->setVisible(ptaki);
    ui->CheckStadoWOdchowieObjeteProgramem->setVisible(!k.miesna ||
                                                       ui->CheckStadoWOdchowieObjeteProgramem->isChecked());
}

void FormRaportSalmonella::usunFerme() {
    if (DataF->pusty() || RamkaOtwarta()) return;
    try {
        const qint64 id = DataF->pole(QStringLiteral("IdFerma")).toLongLong();
        if (!PytaniaUsunieciaFermy(g().BazaProgramu, id)) return;
        UsunFerme(g().BazaProgramu, id);
        DataF->odswiez();
        if (DataF->pusty()) fermaZmieniona();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

// One figure counted into its box over the flocks of the farm in the frame: a new farm
// has none, so it counts 0 (not the flocks of the farm the list stands on).
void FormRaportSalmonella::przeliczWskaznik(int i) {
    const Kategoria* k = kategoria();
    if (!k) return;
    const Wskaznik w = Wskazniki(*k).at(i);
    try {
        const qint64 n = fermaPoprawiana ? LiczStada(g().BazaProgramu, *fermaPoprawiana, w.kolumnaStada, w.flaga) : 0;
        if (auto* e = ui->FrameF->findChild<QLineEdit*>(KontrolkaFermy(w.kolumnaFermy))) e->setText(QString::number(n));
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

void FormRaportSalmonella::kopiujAdres() {
    if (!Pytanie(QStringLiteral("Czy na pewno skopiować dane z ramki Właściciel do ramki Adres fermy?"),
                 QStringLiteral("KOPIOWANIE ADRESU")))
        return;
    const std::pair<QWidget*, QWidget*> pary[]{{ui->TextMiejscowosc, ui->TextFermaMiejscowosc},
                                               {ui->TextUlica, ui->TextFermaUlica},
                                               {ui->TextGmina, ui->TextFermaGmina},
                                               {ui->TextPoczta, ui->TextFermaPoczta},
                                               {ui->MEBKodPoczt, ui->MEBFermaKodPoczt}};
    for (const auto& [z, na] : pary) UstawTekstRamki(na, TekstRamki(z));
}

// ------------------------------------------------------------------ henhouses

// The henhouse list's commands and the farm frame's own while the henhouse frame is shut
// (on) or open (off): nothing opens over it and the farm frame does not close under it.
void FormRaportSalmonella::klawiszeKurnikow(bool wlaczone) {
    const bool kurniki = wlaczone && fermaPoprawiana.has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ComDodajK, ui->ComPoprawK, ui->ComUsunK, ui->DBGridK})
        w->setEnabled(kurniki);
    ui->ComZapiszFr->setEnabled(wlaczone);
    ui->ComAnulujFr->setEnabled(wlaczone);
}

void FormRaportSalmonella::pokazKurniki(std::optional<qint64> naIdKurnik) {
    if (fermaPoprawiana)
        DataK->powiaz(g().BazaProgramu, QStringLiteral("Kurnik"), QStringLiteral("IdFerma = ?"), {*fermaPoprawiana},
                      QStringLiteral("Kurnik, IdKurnik"));
    else
        DataK->powiaz(g().BazaProgramu, QStringLiteral("Kurnik"), QStringLiteral("IdFerma = 0 AND IdFerma <> 0"));
    if (naIdKurnik) {
        const int i = DataK->znajdz(QStringLiteral("IdKurnik"), *naIdKurnik);
        if (i >= 0) DataK->ustawPozycje(i);
    }
    klawiszeKurnikow(true);
}

void FormRaportSalmonella::dodajKurnik() {
    if (!fermaPoprawiana || !ui->FrameK->isHidden()) return;
    wspolne::WRamce([this](bool w) { klawiszeKurnikow(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        const sql::Database& b = g().BazaProgramu;
        kurnikPoprawiany.reset();
        ui->FrameK->setTitle(QStringLiteral("NOWY KURNIK"));
        for (QLineEdit* e : {ui->TextIdKurnik, ui->TextKurnik, ui->TextNazwa, ui->TextMaksymalnaObsada}) e->clear();
        ui->TextIdKurnik->setText(wspolne::ProponowanyNumer(b, QStringLiteral("Kurnik"), QStringLiteral("IdKurnik")));
        ui->TextKurnik->setText(QString::number(ProponowanyKurnik(b, *fermaPoprawiana)));
        klawiszeKurnikow(false);
        wspolne::PokazRamke(ui->FrameK);
        ui->TextNazwa->setFocus();
    });
}

void FormRaportSalmonella::poprawKurnik() {
    if (!fermaPoprawiana || DataK->pusty() || !ui->FrameK->isHidden()) return;
    kurnikPoprawiany = DataK->pole(QStringLiteral("IdKurnik")).toLongLong();
    ui->FrameK->setTitle(QStringLiteral("EDYCJA KURNIKA"));
    ui->TextIdKurnik->setText(DataK->tekst(QStringLiteral("IdKurnik")));
    ui->TextKurnik->setText(DataK->tekst(QStringLiteral("Kurnik")));
    ui->TextNazwa->setText(DataK->tekst(QStringLiteral("Nazwa")));
    ui->TextMaksymalnaObsada->setText(DataK->tekst(QStringLiteral("MaksymalnaObsada")));
    klawiszeKurnikow(false);
    wspolne::PokazRamke(ui->FrameK);
}

void FormRaportSalmonella::zapiszKurnik() {
    if (!fermaPoprawiana) return;
    if (auto o = SprawdzKurnik(ui->TextKurnik->text(), ui->TextMaksymalnaObsada->text())) {
        PokazOdmowe(ui->FrameK, *o);
        return;
    }
    wspolne::WZapisie(wspolne::Powiadom, [&] {
        // An edited henhouse keeps the WNI it was added under.
        const QString wni = kurnikPoprawiany ? DataK->tekst(QStringLiteral("WNI")) : ui->TextWNI->text();
        const auto id = ZapiszKurnik(g().BazaProgramu, *fermaPoprawiana, wni, ui->TextKurnik->text(),
                                     ui->TextNazwa->text(), ui->TextMaksymalnaObsada->text(), kurnikPoprawiany);
        if (!id) {
            PokazOdmowe(ui->FrameK, OdmowaKurnika(ui->TextKurnik->text()));
            return;
        }
        kurnikPoprawiany.reset();
        ui->FrameK->hide();
        pokazKurniki(*id);
    });
}

void FormRaportSalmonella::anulujKurnik() {
    ui->FrameK->hide();
    klawiszeKurnikow(true);
}

void FormRaportSalmonella::usunKurnik() {
    if (!fermaPoprawiana || DataK->pusty() || !ui->FrameK->isHidden()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczony kurnik?"), QStringLiteral("USUWANIE!"))) return;
    try {
        UsunKurnik(g().BazaProgramu, DataK->pole(QStringLiteral("IdKurnik")).toLongLong());
        DataK->odswiez();
    } catch (const Blad&) {
        PokazBlad(wspolne::Powiadom);
    }
}

}  // namespace tavrel::salmonella
