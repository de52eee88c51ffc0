// The register's test commands: a new test of the selected flock, the correction of the
// selected test (also by a double click on the test grid, only while the commands are on,
// so nothing opens over an open frame), its deletion, and the list read again after a
// save. The test window does the rest.
#include "core/globals.h"
#include "core/siatka.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/FormRaportSalmonellaB.h"
#include "programmes/salmonella/badanie.h"
#include "ui_FormRaportSalmonella.h"

namespace tavrel::salmonella {

void FormRaportSalmonella::polaczBadania() {
    oknoBadania_ = NoweOkno<FormRaportSalmonellaB>(this, this);
    connect(ui->ComDodajB, &QPushButton::clicked, this, &FormRaportSalmonella::dodajBadanie);
    connect(ui->ComPoprawB, &QPushButton::clicked, this, &FormRaportSalmonella::poprawBadanie);
    connect(ui->ComUsunB, &QPushButton::clicked, this, &FormRaportSalmonella::usunBadanie);
    connect(ui->DBGridBadanie, &QTableView::doubleClicked, this, [this] {
        if (ui->ComPoprawB->isEnabled()) poprawBadanie();
    });
}

void FormRaportSalmonella::dodajBadanie() {
    if (RamkaOtwarta()) return;
    const QString info = QStringLiteral("INFORMACJA");
    if (DataS->pusty()) {
        PokazInfo(QStringLiteral("Badanie jest powiązane ze stadem!\rPrzed dodaniem badania wprowadź informacje dotyczące "
                                 "stada!"),
                  info);
        return;
    }
    const QVariant likwidacja = DataS->pole(QStringLiteral("DataLikwidacjiStada"));
    if (likwidacja.isValid() && !likwidacja.isNull() && !likwidacja.toString().isEmpty()) {
        PokazInfo(QStringLiteral("Nie można dodać badania do stada, które ma ustawioną datę likwidacji stada!\r") +
                      dataTekst(likwidacja.toDate()),
                  info);
        return;
    }
    if (DataF->pusty()) return;
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        const auto ferma = DataF->biezacy();
        const auto stado = DataS->biezacy();
        if (!ferma || !stado) throw BladBrakRekordu();
        oknoBadania_->otworzNowe(*ferma, *stado, DataB->biezacy(), NastepnyNumerBadania(g().BazaProgramu));
    });
}

void FormRaportSalmonella::poprawBadanie() {
    if (DataB->pusty() || RamkaOtwarta()) return;
    wspolne::WRamce([this](bool w) { Klawisze(w); }, QStringLiteral("Powiadom programistę!"), [&] {
        Klawisze(false);
        const auto badanie = DataB->biezacy();
        if (!badanie) throw BladBrakRekordu();
        oknoBadania_->otworzPoprawe(*badanie, DataB->id(), DataF->tekst(QStringLiteral("WNI")));
    });
}

void FormRaportSalmonella::usunBadanie() {
    if (RamkaOtwarta()) return;
    if (wspolne::UsunBiezacy(*DataB, QStringLiteral("Czy na pewno usunąć zaznaczone badanie?")))
        ZaznaczWiersz(ui->DBGridBadanie);
}

void FormRaportSalmonella::badanieZapisane(qint64 wiersz) {
    Klawisze(true);
    DataF->odswiezBiezacy();  // the totals a flock flag changed
    DataS->odswiezBiezacy();
    odswiezBadania();
    const int i = DataB->znajdzId(wiersz);
    if (i >= 0) DataB->ustawPozycje(i);
    ZaznaczWiersz(ui->DBGridBadanie);
}

}  // namespace tavrel::salmonella
