#include "core/FormPierwszyAdministrator.h"

#include "core/globals.h"
#include "core/operatorzy.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "ui_FormPierwszyAdministrator.h"
#include "platform/desktop/okna/zapis_ponawiany.h"

using namespace tavrel;

FormPierwszyAdministrator::FormPierwszyAdministrator(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FormPierwszyAdministrator>()) {
    ui->setupUi(this);
    setModal(true);
    ui->ComZapisz->setAutoDefault(false);
    ui->ComAnuluj->setAutoDefault(false);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    ui->TextNazw->setFocus();
    // As in the login, Enter in the password (its repetition here) ends the dialog: it saves.
    ZachowajEnter({ui->TextPass2});
}

FormPierwszyAdministrator::~FormPierwszyAdministrator() = default;

void FormPierwszyAdministrator::zapisz() {
    const sql::Database& baza = g().BazaStale;
    DaneOperatora d;
    d.numer = QStringLiteral("001");
    d.nazwisko = ui->TextNazw->text();
    d.login = ui->TextLogin->text();
    d.rodzaj = RodzajAdministrator;
    for (const Uprawnienie& u : Uprawnienia()) d.prawa << u.kolumna;
    d.haslo = ui->TextPass1->text();
    bool inni = false;
    try {
        if (!SprLogin(baza, d.login)) {
            ui->TextLogin->setFocus();
            return;
        }
        if (!BadajHaslo(ui->TextPass1->text(), ui->TextPass2->text(), d.nazwisko)) return;
        // Only into an empty table: this dialog must never add an administrator to an
        // installation that already has operators.
        baza.transaction([&] {
            inni = baza.scalar(QStringLiteral("SELECT count(*) FROM OPERATORZY")).toLongLong() > 0;
            // Nobody is logged in yet: the empty table, checked in the same transaction,
            // is what lets this first one be written.
            if (!inni) ZapiszOperat(baza, std::nullopt, d, Zapisujacy{.administrator = true});
        });
    } catch (...) {
        PokazOstrzezenie(QStringLiteral("Nie zapisano danych operatora!\r") + biezacyBlad().opis,
                         QStringLiteral("ZAPIS OPERATORA"));
        return;
    }
    if (inni) {
        PokazOstrzezenie(QStringLiteral("Na innym stanowisku dopisano już operatorów.\r"
                                        "Uruchom program ponownie i zaloguj się."),
                         QStringLiteral("PIERWSZE URUCHOMIENIE"));
        reject();
        return;
    }
    zapisany = true;
    accept();
}

namespace tavrel {

bool UtworzPierwszegoAdministratora(QWidget* parent) {
    FormPierwszyAdministrator okno(parent);
    okno.exec();
    return okno.utworzony();
}

}  // namespace tavrel
