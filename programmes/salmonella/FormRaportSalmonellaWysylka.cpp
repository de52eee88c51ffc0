// The register's exports and carry-over: "&Wyślij" (the WNI completion, the check of
// every test's sampling date and hour, with the first faulty test shown in the lists
// before the warning, then the report file), "&GIW ->.xls" (the sheet for the chief
// inspectorate) and the two carry-over buttons from the previous year. The rules and the
// files are plain functions beside the window; here they meet the lists.
#include "core/globals.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/zrodlo_danych.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/arkusz_giw.h"
#include "programmes/salmonella/kategorie.h"
#include "programmes/salmonella/przeniesienie.h"
#include "programmes/salmonella/raport.h"
#include "ui_FormRaportSalmonella.h"

namespace tavrel::salmonella {

namespace {

NaglowekRaportu naglowek(const QString& tytul) {
    return {EtykietaGlowna(QStringLiteral("LabelKodPiw")), EtykietaGlowna(QStringLiteral("LabelAktywPiwNazwa")),
            g().DataRobocza, tytul};
}

// The farm list's current row, set back when the export ends.
struct ZachowanaFerma {
    explicit ZachowanaFerma(wspolne::ZrodloDanych* z) : z(z), poz(z->pozycja()) {}
    ~ZachowanaFerma() {
        if (poz >= 0 && poz < z->ile() && z->pozycja() != poz) z->ustawPozycje(poz);
    }
    wspolne::ZrodloDanych* z;
    int poz;
};

}  // namespace

void FormRaportSalmonella::polaczWysylke() {
    connect(ui->ComWyslij, &QPushButton::clicked, this, &FormRaportSalmonella::wyslij);
    connect(ui->ComXlsGIW, &QPushButton::clicked, this, [this] {
        ZachowanaFerma f(DataF);
        EksportujArkuszGIW(this, DataF->ile(), g().BazaProgramu, naglowek(ui->LabEwidencja->text()),
                           ui->LabKlasa->text(), ui->LabPodklasa->text());
    });
    connect(ui->ComPobierzOldRok, &QPushButton::clicked, this, [this] { pobierz(false); });
    connect(ui->ComPobierzFermy, &QPushButton::clicked, this, [this] { pobierz(true); });
}

void FormRaportSalmonella::wyslij() {
    const sql::Database& b = g().BazaProgramu;
    for (const QString& tabela : {QStringLiteral("Stado"), QStringLiteral("Badanie")}) {
        try {
            SprBrakWNI(b, tabela);
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Funkcja SprBrakWNI"));
        }
    }
    try {
        if (const auto brak = PierwszyBrakPobrania(b)) {
            pokazBadanie(*brak);
            PokazOdmowe(this, OdmowaOstrzezenie(0, OstrzezenieBrakuPobrania(*brak)));
            return;
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        return;
    }
    if (!DataB->pusty()) DataB->ustawPozycje(0);
    ZachowanaFerma f(DataF);
    EksportujRaport(this, DataF->ile(), b, naglowek(ui->LabEwidencja->text()));
}

// The faulty test's farm, flock and test made current in the lists; a test whose flock
// is missing is shown among all tests of its farm.
void FormRaportSalmonella::pokazBadanie(const BrakPobrania& brak) {
    const int ferma = DataF->znajdz(QStringLiteral("IdFerma"), brak.idFerma);
    if (ferma < 0) return;
    DataF->ustawPozycje(ferma);
    int stado = -1;
    for (int i = 0; i < DataS->ile() && stado < 0; ++i) {
        const sql::Row& r = DataS->wiersz(i);
        if (r.text(QStringLiteral("Kurnik")) == brak.kurnik.toString() &&
            r.text(QStringLiteral("KolejneStado")) == brak.kolejneStado.toString() &&
            r.text(QStringLiteral("Rok")) == brak.rok.toString())
            stado = i;
    }
    if (stado >= 0) DataS->ustawPozycje(stado);
    int badanie = DataB->znajdz(QStringLiteral("IdBadanie"), brak.idBadanie);
    if (badanie < 0 && !ui->CheckBadaniaAll->isChecked()) {
        ui->CheckBadaniaAll->click();
        badanie = DataB->znajdz(QStringLiteral("IdBadanie"), brak.idBadanie);
    }
    if (badanie >= 0) DataB->ustawPozycje(badanie);
}

void FormRaportSalmonella::pobierz(bool tylkoFermy) {
    const Kategoria* k = kategoria();
    if (!k) return;
    const QString sciezka = SciezkaPoprzedniegoRoku(k->kod, EtykietaGlowna(QStringLiteral("LabelKodPiw")), g().DataRobocza);
    const bool zmiana = tylkoFermy ? ComPobierzFermy(g().BazaProgramu, sciezka)
                                   : ComPobierzOldRok(g().BazaProgramu, sciezka, DataF->ile());
    if (zmiana) otworzListy();
}

}  // namespace tavrel::salmonella
