/*
 * Prints a protocol with empty sample rows: the typed row count is checked, the work tables are
 * prepared and the template of the chosen direction is started. drukuj() copies the controls into
 * one db::PustyProtokol, PrzygotujPustyProtokol puts it into the work database, and UruchomWydruk
 * prints from there, so the preparation has to come first. The check of the row count stands
 * outside the class and returns its refusal as data; showing it is left to drukuj().
 */
#include "plans/FormPustyProtokol.h"
#include "platform/desktop/okna/odmowa.h"

#include "core/globals.h"
#include "core/tabele.h"
#include "db/maszyneria.h"
#include "db/tabele_robocze.h"
#include "plans/import_planu.h"
#include "platform/desktop/okna/messages.h"
#include "core/wydruk.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormPustyProtokol.h"
#include "platform/liczby.h"

#include <QPointer>
#include <cmath>

namespace tavrel::plany {

// When odmowa is set, wiersze keeps its 0 and is not to be used; callers test odmowa first.
LiczbaWierszy SprawdzLiczbeWierszy(const QString& tekst) {
    LiczbaWierszy l;
    if (tekst.isEmpty()) {
        l.odmowa = QStringLiteral("Wpisz liczbę drukowanych wierszy!");
        return l;
    }
    // the number format's reading (a sign and an exponent too), rounded half to even
    const auto n = CalkowitaWpisana(tekst, Gramatyka::ZWykladnikiem);
    // The range is tested on the 64-bit value before the cast, so 3000000000 is refused instead of
    // wrapping round in an int. The lowest int, -2147483648, is refused too.
    if (!n || *n < -2147483647LL || *n > 2147483647LL) {
        l.odmowa = QStringLiteral("Nieprawidłowa liczba ilości drukowanych wierszy. Popraw!");
        return l;
    }
    l.wiersze = int(*n);
    return l;
}

FormPustyProtokol* FormPustyProtokol::instancja() {
    static QPointer<FormPustyProtokol> okno;
    if (!okno) okno = NoweOkno<FormPustyProtokol>(g().OknoGlowne);
    return okno;
}

FormPustyProtokol::FormPustyProtokol(QWidget* parent) : QDialog(parent), ui(new ::Ui::FormPustyProtokol) {
    ui->setupUi(this);
    // Starts with no test number chosen; drukuj() takes an empty text to mean that the title gets
    // no number.
    ui->ComboBadanieNr->setCurrentIndex(-1);
    ui->ComboBadanieNr->setEditText(QString());
    WypelnijComboPola(ui->ComboLekarz, g().BazaStale, QStringLiteral("Lekarz"), QStringLiteral("Nazwisko"),
                      QStringLiteral("Imie"), QStringLiteral(" "), QStringLiteral(" "));
    for (QRadioButton* o : {ui->OptBadEBB, ui->OptBadBr, ui->OptBadAuj})
        connect(o, &QRadioButton::toggled, this, &FormPustyProtokol::kierunek);
    connect(ui->ComDrukuj, &QPushButton::clicked, this, &FormPustyProtokol::drukuj);
    connect(ui->ComZamknij, &QPushButton::clicked, this, &QDialog::hide);
    // Checking the button runs kierunek() through the signal, but toggled is not emitted if the
    // form already has it checked. The direct call below covers that case.
    ui->OptBadEBB->setChecked(true);
    kierunek();
    ui->ComDrukuj->setFocus();
}

FormPustyProtokol::~FormPustyProtokol() { delete ui; }

// Rebuilds the look from the state of all three buttons, not from the sender, because one change
// of choice emits toggled both from the button released and from the one pressed.
void FormPustyProtokol::kierunek() {
    // The chosen direction in red.
    for (QRadioButton* o : {ui->OptBadEBB, ui->OptBadBr, ui->OptBadAuj})
        o->setStyleSheet(o->isChecked() ? QStringLiteral("color: red") : QString());
    ui->LabBadanieNr->setVisible(ui->OptBadAuj->isChecked());
    ui->ComboBadanieNr->setVisible(ui->OptBadAuj->isChecked());
}

void FormPustyProtokol::drukuj() {
    const LiczbaWierszy l = SprawdzLiczbeWierszy(ui->TextIlw->text());
    if (l.odmowa) {
        PokazOdmowe(this, OdmowaOstrzezenie(0, *l.odmowa, QStringLiteral("TextIlw")));
        return;
    }
    db::PustyProtokol p;
    // EBB is the fallback, so the direction has a value even if no button is checked.
    p.kierunek = ui->OptBadAuj->isChecked() ? db::KierunekProtokolu::Auj
                 : ui->OptBadBr->isChecked() ? db::KierunekProtokolu::Br
                                             : db::KierunekProtokolu::EBB;
    // Keeps the first two characters of the office code after trimming: "0212" gives "02".
    p.left2Piw = EtykietaGlowna(QStringLiteral("LabelKodPiw")).trimmed().left(2);
    p.lekarz = ui->ComboLekarz->currentText();
    p.drukujLp = ui->CheckDrLP->isChecked();
    p.drukujPieczatke = ui->CheckDrPieczatka->isChecked();
    p.badanieNr = ui->ComboBadanieNr->currentText();
    p.wiersze = l.wiersze;
    QString tytul;
    switch (p.kierunek) {
    case db::KierunekProtokolu::EBB: tytul = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU ENZOOTYCZNEJ BIAŁACZKI BYDŁA"); break;
    case db::KierunekProtokolu::Br: tytul = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB W KIERUNKU BRUCELOZY BYDŁA"); break;
    case db::KierunekProtokolu::Auj:
        tytul = QStringLiteral("PROTOKÓŁ POBRANIA PRÓB DO BADAŃ W KIERUNKU CHOROBY AUJESZKYEGO");
        // With "II" chosen the title ends in " (II)". The number is copied into p for the other
        // directions as well, but their titles do not use it.
        if (!p.badanieNr.isEmpty()) tytul += QStringLiteral(" (") + p.badanieNr + QLatin1Char(')');
        break;
    }
    try {
        // Held in an optional so that reset() can end it before the printing starts. If the
        // preparation throws, leaving the try block ends it before the message is shown.
        std::optional<db::Klepsydra> k;
        k.emplace();
        db::PrzygotujPustyProtokol(g().BazaRobot, p);
        k.reset();
        // The template name below loses its last four characters, the length of a dot and a
        // three-letter extension.
        report::Report r;
        // The work tables hold the blank batch alone: no selection is needed.
        r.templateName = db::SzablonPustegoProtokolu(p.kierunek).chopped(4);
        r.title = tytul;
        UruchomWydruk(r, this);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
    }
}

}  // namespace tavrel::plany
