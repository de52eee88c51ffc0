#include "dictionaries/FormLabor.h"
#include "dictionaries/menu_slownikow.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "dictionaries/pomocnicze.h"
#include "platform/messages.h"
#include "ui_FormLabor.h"

#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
const QString Tabela = QStringLiteral("LABORATORIUM");
}

FormLabor::FormLabor(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormLabor>()) {
    ui->setupUi(this);
    setModal(true);
    DataLabor = new Lista(ui->DBGridLabor, ui->DataLabor, QStringLiteral("Laboratorium"),
                          {{QStringLiteral("Numer"), QStringLiteral("IDLabor")},
                           {QStringLiteral("Nazwa"), QStringLiteral("Nazwa")},
                           {QStringLiteral("Kod"), QStringLiteral("KodPocztowy")},
                           {QStringLiteral("Miasto"), QStringLiteral("Miasto")},
                           {QStringLiteral("Ulica"), QStringLiteral("Ulica")},
                           {QStringLiteral("Telefon"), QStringLiteral("Telefon")},
                           {QStringLiteral("Email"), QStringLiteral("Email")},
                           {QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}});
    ui->FrameLabor->hide();
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    WlaczEnterJakoTab(ui->FrameLabor);
    connect(ui->ComLaborDod, &QPushButton::clicked, this, &FormLabor::dodaj);
    connect(ui->ComLaborKor, &QPushButton::clicked, this, &FormLabor::popraw);
    connect(ui->ComLaborZap, &QPushButton::clicked, this, &FormLabor::zapisz);
    connect(ui->ComLaborRez, &QPushButton::clicked, this, &FormLabor::anuluj);
    connect(ui->ComLaborKas, &QPushButton::clicked, this, &FormLabor::usun);
    connect(ui->ComLaborZamk, &QPushButton::clicked, this, &QWidget::hide);
}

FormLabor::~FormLabor() = default;

void FormLabor::otworz() { DataLabor->otworz(g().BazaStale, Tabela, {}, QStringLiteral("IDLabor")); }

void FormLabor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UkladRejestru u;
    u.okno = this;
    u.tytul = ui->LabelTytul;
    u.ramka = ui->FrameLabor;
    u.zamknij = ui->ComLaborZamk;
    u.przyciski = {ui->ComLaborDod, ui->ComLaborKor, ui->ComLaborKas};
    u.nawigator = ui->DataLabor;
    u.siatka = ui->DBGridLabor;
    UlozRejestr(u);
}

void FormLabor::Klawisze(bool wlacz) {
    for (QPushButton* b : {ui->ComLaborZamk, ui->ComLaborKor, ui->ComLaborKas, ui->ComLaborDod}) b->setEnabled(wlacz);
    DataLabor->ustawWlaczona(wlacz);
}

void FormLabor::dodaj() {
    try {
        if (!DataLabor->pusta()) {
            DataLabor->otworz(g().BazaStale, Tabela, {}, QStringLiteral("IDLabor"));
            DataLabor->ostatni();
            ui->TextID->setText(QString::number(DataLabor->wiersz().value(QStringLiteral("IDLabor")).toLongLong() + 1));
        } else {
            ui->TextID->setText(QStringLiteral("1"));
        }
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    nowy = true;
    edytowany.reset();
    for (QLineEdit* e : {ui->TextNazwa, ui->TextMiasto, ui->TextAdres, ui->TextMail, ui->TextTelefon}) e->clear();
    ui->TextUwagi->clear();
    UstawMaskePoczty(ui->MEBKodPoczt);
    ui->FrameLabor->setTitle(QStringLiteral("NOWE LABORATORIUM"));
    ui->FrameLabor->show();
    ui->FrameLabor->raise();
    ui->TextNazwa->setFocus();
    Klawisze(false);
}

void FormLabor::popraw() {
    nowy = false;
    if (DataLabor->pusta()) {
        Beep();
        return;
    }
    sql::Row r;
    try {
        r = DataLabor->wiersz();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    Klawisze(false);
    edytowany = DataLabor->biezacyId();
    ui->TextID->setText(r.text(QStringLiteral("IDLabor")));
    ui->TextNazwa->setText(r.text(QStringLiteral("Nazwa")));
    ui->TextMiasto->setText(r.text(QStringLiteral("Miasto")));
    ui->TextAdres->setText(r.text(QStringLiteral("Ulica")));
    ui->TextTelefon->setText(r.text(QStringLiteral("Telefon")));
    ui->TextMail->setText(r.text(QStringLiteral("Email")));
    ui->TextUwagi->setPlainText(r.text(QStringLiteral("Uwagi")));
    if (r.value(QStringLiteral("KodPocztowy")).isNull()) UstawMaskePoczty(ui->MEBKodPoczt);
    else ZdejmijMaske(ui->MEBKodPoczt, r.text(QStringLiteral("KodPocztowy")));
    ui->FrameLabor->setTitle(QStringLiteral("KOREKTA LABORATORIUM"));
    ui->FrameLabor->show();
    ui->FrameLabor->raise();
    ui->TextNazwa->setFocus();
    Klawisze(false);
}

void FormLabor::zapisz() {
    const sql::Database& baza = g().BazaStale;
    if (nowy && SprCzyIst(baza, Tabela, QStringLiteral("Nazwa"), NieNull(ui->TextNazwa->text()))) {
        PokazInfo(QStringLiteral("Laboratorium: ") + ui->TextNazwa->text() + QStringLiteral(" już istnieje. Popraw!"),
                  QStringLiteral("INFORMACJA"));
        ui->TextNazwa->setFocus();
        return;
    }
    QVariantMap pola;
    if (nowy) pola.insert(QStringLiteral("IDlabor"), ui->TextID->text().toLongLong());
    pola.insert(QStringLiteral("NAZWA"), ui->TextNazwa->text());
    pola.insert(QStringLiteral("KodPocztowy"), KodPocztowyDoZapisu(ui->MEBKodPoczt));
    pola.insert(QStringLiteral("Miasto"), Lewe(Obetnij(ui->TextMiasto->text()), 50));
    pola.insert(QStringLiteral("Ulica"), Lewe(ui->TextAdres->text(), 50));
    pola.insert(QStringLiteral("Telefon"), Obetnij(ui->TextTelefon->text()));
    pola.insert(QStringLiteral("Email"), Lewe(ui->TextMail->text(), 30));
    pola.insert(QStringLiteral("UWAGI"), Obetnij(ui->TextUwagi->toPlainText()));
    try {
        const qint64 id = ZapiszWiersz(baza, Tabela, nowy ? std::nullopt : edytowany, pola);
        DataLabor->odswiez();
        DataLabor->ustawNaId(id);
    } catch (const Blad&) {
        // Nothing is stored; the frame stays open.
        PokazBlad(QStringLiteral("Zapis laboratorium"));
        return;
    }
    ui->FrameLabor->hide();
    Klawisze(true);
}

void FormLabor::anuluj() {
    ui->FrameLabor->hide();
    Klawisze(true);
}

void FormLabor::usun() {
    if (DataLabor->pusta()) return;
    if (!Pytanie(QStringLiteral("Czy na pewno usunąć zaznaczone Laboratorium?"), QStringLiteral("PYTANIE"))) return;
    try {
        if (const auto id = DataLabor->biezacyId())
            g().BazaStale.exec(QStringLiteral("DELETE FROM LABORATORIUM WHERE ") + g().BazaStale.id() + QStringLiteral(" = ?"), {*id});
        DataLabor->odswiezNaPierwszy();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void FormLabor::reject() {
    if (ui->FrameLabor->isVisible()) anuluj();
    hide();
}

void PokazLabor(QWidget*) {
    static QPointer<FormLabor> okno;
    if (!okno) okno = new FormLabor();
    try {
        okno->otworz();
    } catch (const Blad&) {
        PokazBlad(okno->windowTitle());
        return;
    }
    okno->exec();
}
