/*
 * Keeps the laboratory register through a list with an edit frame over it. dodaj and popraw put
 * ramka_ into its mode and fill the fields; zapisz gathers them into a map of columns and hands it
 * to ramka_, which stores the row. The mode must be set before the frame is shown, because zapisz
 * relies on it to tell a new row from a corrected one.
 */
#include "dictionaries/FormLabor.h"
#include "platform/desktop/okna/odmowa.h"
#include "dictionaries/menu_slownikow.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/pomocnicze.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormLabor.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/liczby.h"

#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
const QString TabelaLaboratoriow = QStringLiteral("LABORATORIUM");
}

FormLabor::FormLabor(QWidget* parent) : OknoRejestru(parent), ui(std::make_unique<Ui::FormLabor>()) {
    ui->setupUi(this);
    DataLabor = new Lista(ui->DBGridLabor, ui->DataLabor, QStringLiteral("Laboratorium"),
                          {{QStringLiteral("Numer"), QStringLiteral("IDLabor")},
                           {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                           {QStringLiteral("Kod"), QStringLiteral("KodPocztowy")},
                           {QStringLiteral("Miasto"), QStringLiteral("Miasto")},
                           {QStringLiteral("Ulica"), QStringLiteral("Ulica")},
                           {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
                           {QStringLiteral("Email"), QStringLiteral("Email")},
                           {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}});
    ramka_.przygotuj(DataLabor, ui->FrameLabor, {ui->ComLaborZamk, ui->ComLaborKor, ui->ComLaborKas, ui->ComLaborDod}, true, true);
    // Without this, Enter in a text field would press one of the dialog's buttons, as QDialog
    // makes them auto-default.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    WierszeWUwagach(this);
    connect(ui->ComLaborDod, &QPushButton::clicked, this, &FormLabor::dodaj);
    connect(ui->ComLaborKor, &QPushButton::clicked, this, &FormLabor::popraw);
    PolaczZapis(ui->ComLaborZap, this, [this] { zapisz(); });
    connect(ui->ComLaborRez, &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(ui->ComLaborKas, &QPushButton::clicked, this, &FormLabor::usun);
    connect(ui->ComLaborZamk, &QPushButton::clicked, this, &QWidget::hide);
}

FormLabor::~FormLabor() = default;

void FormLabor::otworz() { DataLabor->otworz(g().BazaStale, TabelaLaboratoriow, {}, QStringLiteral("IDLabor")); }

void FormLabor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The arrangement is worked out again at each change of size, so a button added to the form
    // must also be listed here to be placed with the others.
    UlozRejestr({this, ui->LabelTytul, ui->FrameLabor, ui->ComLaborZamk, {ui->ComLaborDod, ui->ComLaborKor, ui->ComLaborKas},
                 ui->DataLabor, ui->DBGridLabor});
}

void FormLabor::dodaj() {
    // The number is obtained before nowy() changes the mode, so when the database fails the method
    // leaves with the frame still shut and nothing to undo.
    try {
        ui->TextID->setText(QString::number(ramka_.numerNowego(TabelaLaboratoriow, QStringLiteral("IDLabor"))));
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    ramka_.nowy();
    for (QLineEdit* e : {ui->TextNazwa, ui->TextMiasto, ui->TextAdres, ui->TextMail, ui->TextTelefon}) e->clear();
    ui->TextUwagi->clear();
    UstawMaskePoczty(ui->MEBKodPoczt);
    ramka_.pokaz(QStringLiteral("NOWE LABORATORIUM"), ui->TextNazwa);
}

void FormLabor::popraw() {
    const auto r = ramka_.wierszDoKorekty(windowTitle());
    if (!r) return;
    // The row is in hand before the mode changes; had there been none, the return above would have
    // left the frame as it was.
    ramka_.korekta();
    // Fields are named here by the object names from the form, as text, so renaming a widget there
    // is not caught by the compiler. PokazAdres below fills the address part.
    PokazPola(this, *r, {{QStringLiteral("TextID"), QStringLiteral("IDLabor")}, {QStringLiteral("TextNazwa"), QStringLiteral("Nazwa")}});
    PokazAdres(this, *r);
    ramka_.pokaz(QStringLiteral("KOREKTA LABORATORIUM"), ui->TextNazwa);
}

void FormLabor::zapisz() {
    // A name already present is refused only for a new laboratory; a correction that keeps its
    // name would otherwise be stopped by its own row.
    if (ramka_.dodawanie() && SprCzyIst(g().BazaStale, TabelaLaboratoriow, QStringLiteral("Nazwa"), NieNull(ui->TextNazwa->text()))) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Laboratorium: ") + ui->TextNazwa->text() + QStringLiteral(" już istnieje. Popraw!"),
                                           QStringLiteral("TextNazwa")));
        return;
    }
    QVariantMap pola;
    // The number goes into the map only for a new row, so a correction does not write it. A text
    // that cannot be read as a whole number gives 0.
    if (ramka_.dodawanie()) pola.insert(QStringLiteral("IDlabor"), CalkowitaWpisana(ui->TextID->text(), Gramatyka::Przecinkowa).value_or(0));
    pola.insert(QStringLiteral("NAZWA"), ui->TextNazwa->text());
    pola.insert(QStringLiteral("KodPocztowy"), KodPocztowyDoZapisu(ui->MEBKodPoczt));
    DopiszAdres(pola, ui->TextMiasto, ui->TextAdres, ui->TextTelefon);
    // At most 30 characters are kept: of an address 34 characters long, the last four are not
    // stored.
    pola.insert(QStringLiteral("Email"), Lewe(ui->TextMail->text(), 30));
    pola.insert(QStringLiteral("UWAGI"), Obetnij(ui->TextUwagi->toPlainText()));
    // On an error nothing is stored; the frame stays open.
    ramka_.zapisz(TabelaLaboratoriow, pola, QStringLiteral("Zapis laboratorium"));
}

void FormLabor::usun() {
    ramka_.usun(QStringLiteral("Czy na pewno usunąć zaznaczone Laboratorium?"), QStringLiteral("PYTANIE"), windowTitle(), true);
}

void PokazLabor(QWidget*) {
    static QPointer<FormLabor> okno;
    // The window is built at the first call and reused afterwards, with its fields as they were.
    // Should Qt destroy it, the QPointer reads null and a new one is made.
    if (!okno) okno = NoweOkno<FormLabor>();
    PokazOkno(okno.data());
}
