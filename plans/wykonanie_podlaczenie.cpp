// The execution side of the plan window: its buttons of "&Wykonanie", "D&rukuj",
// "&Aktualizacja" and the blank Aujeszky protocol connected to the operations of
// wykonanie_okno.h, and the vet window of "&Przydział", each run over what the window shows.
#include "core/globals.h"
#include "platform/desktop/okna/odmowa.h"
#include "core/wydruk.h"
#include "db/maszyneria.h"
#include "db/tabele_robocze.h"
#include "dictionaries/lista.h"
#include "plans/FormPlanLekarz.h"
#include "plans/FormPustyProtokol.h"
#include "plans/wykonanie_okno.h"
#include "plans/wykonanie_podlaczenie.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormPlanPIW.h"

#include <QApplication>

namespace tavrel::plany {

namespace {

const QString TytulInformacji = QStringLiteral("INFORMACJA");

// What the execution operations see of the window now.
OknoPlanu Stan(const CzesciPlanu& w) {
    auto* ui = w.ui;
    OknoPlanu o;
    o.okno = w.okno;
    // Read at the click, so an operation works on the register, table and choices of that moment;
    // wierszy keeps the count from before the operation even after odswiez has run.
    o.stado = g().BazaStado;
    o.tabela = w.tabela();
    o.wierszy = w.lista->ile();
    o.miejscowosc = ui->ComboMiejscowosc->currentText();
    o.gatunek = ui->ComboStado->currentText();
    o.protokolOtwarty = ui->FrameProtokol->isVisible();
    // The actions hold their own copy of w, since they are called after Stan has returned; the
    // window and its widgets are held by pointer and must outlive them.
    o.klawisze = [w](bool f) { w.klawisze(f); };
    o.zamknijWykonanie = [w] {
        // przelaczWykonanie is a toggle: without the visibility check a call on a closed frame
        // would open it.
        if (w.ui->FrameWykonanie->isVisible()) w.przelaczWykonanie();
    };
    o.odswiez = [w] {
        w.lista->odswiez();
        w.ui->LabIlosc->setText(QString::number(w.lista->ile()));
    };
    o.ukryjDruk = [ui] { ui->FrameSpr->hide(); };
    o.pokazPostep = [w, ui](const QString& rodzaj, const QString& wczytano, const QString& czekaj) {
        ui->LabIl->clear();
        ui->LabTab->clear();
        ui->LabRodzajStada->setText(rodzaj);
        ui->LabWczytano->setText(wczytano);
        ui->LabelPrCz->setText(czekaj);
        w.czekaj(true);
        ui->FrameDoDAD->show();
        ui->FrameDoDAD->raise();
    };
    o.postep = [ui](const QString& etap, int zrobione, int wszystkie) {
        // An empty stage name keeps the caption of the stage before.
        if (!etap.isEmpty()) ui->LabTab->setText(etap);
        ui->LabIl->setText(QString::number(wszystkie));
        // A range of 0 to 0 would turn the bar into Qt's busy indicator, so its top is at least 1.
        // The value is capped too: 7 done of 5 puts the bar at 5 while the label still reads 7.
        ui->ProgressBar1->setRange(0, std::max(wszystkie, 1));
        ui->ProgressBar1->setValue(std::min(zrobione, std::max(wszystkie, 1)));
        ui->LabWczyt->setText(QString::number(zrobione));
        // Lets the counters repaint while the operation keeps the event loop waiting; user input
        // is held back, so no click can start a second operation halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    o.ukryjPostep = [w] { w.czekaj(false); };
    return o;
}

void OtworzProtokol(const CzesciPlanu& w) {
    auto* ui = w.ui;
    // With an empty grid there is no row to take the herd seat from, so the box is unticked and
    // locked; DrukujProtokol reads the current row only when it is ticked.
    const bool puste = w.lista->pusta();
    if (puste) ui->CheckDrStado->setChecked(false);
    ui->CheckDrStado->setEnabled(!puste);
    if (ui->FrameProtokol->isVisible()) {
        PokazInfo(QStringLiteral("Jesteś w trakcie tworzenia pustego protokołu ChA!\nKliknij OK lub Anuluj"), TytulInformacji);
        return;
    }
    w.klawisze(false);
    // Only an empty field gets the default; a number left from an earlier opening stays.
    if (ui->TextIlw->text().isEmpty()) ui->TextIlw->setText(QStringLiteral("10"));
    ui->FrameProtokol->show();
    ui->FrameProtokol->raise();
}

// The herd seat of the plan printed at the head of the protocol.
db::SiedzibaProtokolu SiedzibaZPlanu(const sql::Row& w) {
    // The result is filled by position, so the order must follow the fields of SiedzibaProtokolu.
    // The parts are trimmed before joining and the joined text is cut afterwards, so the limits of
    // 30 and 20 characters include the spaces between.
    const auto t = [&](const char* k) { return w.text(QString::fromLatin1(k)); };
    return {t("NR_STADA"), (t("NAZWISKOLUBNAZWA").trimmed() + u' ' + t("IMIELUBNAZWASKROCONA").trimmed()).left(30),
            t("MIEJSCOWOSC").left(30),
            (t("ULICA").trimmed() + u' ' + t("POSESJA").trimmed() + u' ' + t("LOKAL").trimmed()).left(20),
            QStringLiteral("Stan pogłowia w stadzie ogółem wg agencji: ") + t("LICZBA")};
}

void DrukujProtokol(const CzesciPlanu& w) {
    auto* ui = w.ui;
    // Checked before anything is prepared: a refusal leaves the frame open with its entries, and
    // l.wiersze is used only when there is none.
    const LiczbaWierszy l = SprawdzLiczbeWierszy(ui->TextIlw->text());
    if (l.odmowa) {
        PokazOdmowe(ui->TextIlw->window(), OdmowaOstrzezenie(0, *l.odmowa, QStringLiteral("TextIlw")));
        return;
    }
    try {
        report::Report r;
        {
            // The inner block ends k before UruchomWydruk starts, so it spans the preparation
            // only; r is declared outside to survive it.
            db::Klepsydra k;
            db::PustyProtokol p;
            p.kierunek = db::KierunekProtokolu::Auj;
            p.left2Piw = EtykietaGlowna(QStringLiteral("LabelKodPiw")).trimmed().left(2);
            p.lekarz = ui->ComboLekarz->currentText();
            p.drukujLp = ui->CheckDrLP->isChecked();
            p.drukujPieczatke = ui->CheckDrPieczatka->isChecked();
            p.badanieNr = ui->ComboBadanieNr->currentText();
            if (ui->CheckDrStado->isChecked()) p.siedziba = SiedzibaZPlanu(w.lista->wiersz());
            p.wiersze = l.wiersze;
            db::PrzygotujPustyProtokol(g().BazaRobot, p);
            QString szablon = db::SzablonPustegoProtokolu(p.kierunek);
            // The report is named without its extension: "Wzor.rpt" becomes "Wzor". The comparison
            // is case-sensitive, so "Wzor.RPT" would stay whole.
            if (szablon.endsWith(QLatin1String(".rpt"))) szablon.chop(4);
            r = {szablon,
                 QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO") +
                     (p.badanieNr.isEmpty() ? QString() : QStringLiteral(" (") + p.badanieNr + u')'),
                 {}, {}};
        }
        UruchomWydruk(r, w.okno);
    } catch (const Blad&) {
        // przelaczDrukowanie is not reached on this path, so the buttons OtworzProtokol switched
        // off are given back here.
        ui->FrameProtokol->hide();
        PokazBlad(QStringLiteral("Drukowanie"));
        w.klawisze(true);
        return;
    }
    ui->FrameProtokol->hide();
    w.przelaczDrukowanie();
}

}  // namespace

std::function<QDialog*()> PodlaczWykonanie(const CzesciPlanu& w) {
    auto* ui = w.ui;
    // A further operation needs only its pair here, as long as it takes the window's state and
    // returns nothing.
    const QList<std::pair<QPushButton*, void (*)(const OknoPlanu&)>> operacje{
        {ui->ComPrzeliczTermin, ComPrzeliczTermin}, {ui->ComAutoAktulaizuj, ComAutoAktulaizuj},
        {ui->ComWykWyslij, ComWykWyslij},           {ui->ComWykWczytaj, ComWykWczytaj},
        {ui->ComWykWyslijDoDAD, ComWykWyslijDoDAD}, {ui->ComDrNiezbadane, ComDrNiezbadane},
        {ui->ComDrSzczegol, ComDrSzczegol},         {ui->ComDrZbiorczy, ComDrZbiorczy},
        {ui->ComDrStadaPuste, ComDrStadaPuste},     {ui->ComMlodeEBB, ComMlodeEBB},
        {ui->ComMlodeBr, ComMlodeBr},               {ui->ComDrStadaPusteMiejsc, ComDrStadaPusteMiejsc},
        {ui->ComDrPusteHistoria, ComDrPusteHistoria}};
    for (const auto& [przycisk, operacja] : operacje)
        QObject::connect(przycisk, &QPushButton::clicked, w.okno, [w, operacja = operacja] { operacja(Stan(w)); });
    QObject::connect(ui->ComDrProtokol, &QPushButton::clicked, w.okno, [w] { OtworzProtokol(w); });
    QObject::connect(ui->ComOk, &QPushButton::clicked, w.okno, [w] { DrukujProtokol(w); });
    // "&Przydział" prepares and shows the vet window over the plan shown.
    return [w]() -> QDialog* {
        // A vet window already made for this plan window is used again; przygotuj runs each time,
        // because the table and species shown may have changed since.
        auto* okno = w.okno->findChild<FormPlanLekarz*>();
        if (!okno) okno = NoweOkno<FormPlanLekarz>(w.okno);
        okno->przygotuj(g().BazaStado, w.tabela(), w.ui->ComboStado->currentText());
        return okno;
    };
}

}  // namespace tavrel::plany
