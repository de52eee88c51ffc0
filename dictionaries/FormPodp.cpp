#include "dictionaries/FormPodp.h"
#include "dictionaries/menu_slownikow.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "ui_FormPodp.h"

#include <QKeyEvent>
#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
constexpr int NajdluzszaPodpowiedz = 150;
}

FormPodp::FormPodp(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormPodp>()) {
    ui->setupUi(this);
    setModal(true);
    DataPodp = new Lista(ui->DBGridPodp, ui->DataPodp, QStringLiteral("UWAGI"),
                         {{QStringLiteral("Nr"), QStringLiteral("IDPODP")},
                          {QStringLiteral("Podpowiedz"), QStringLiteral("PODPOWIEDZ")}});
    ui->FrmEdycja->hide();
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    ui->TxtMet->installEventFilter(this);
    connect(ui->TxtMet, &QPlainTextEdit::textChanged, this, [this] {
        // A hint holds at most 150 characters: what goes beyond is not taken.
        const QString t = ui->TxtMet->toPlainText();
        if (t.size() <= NajdluzszaPodpowiedz) return;
        QTextCursor c = ui->TxtMet->textCursor();
        const int gdzie = std::min(c.position(), NajdluzszaPodpowiedz);
        ui->TxtMet->setPlainText(t.left(NajdluzszaPodpowiedz));
        c = ui->TxtMet->textCursor();
        c.setPosition(gdzie);
        ui->TxtMet->setTextCursor(c);
    });
    connect(ui->ComDodaj, &QPushButton::clicked, this, &FormPodp::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPodp::popraw);
    connect(ui->ComZapisz, &QPushButton::clicked, this, &FormPodp::zapisz);
    connect(ui->ComAnuluj, &QPushButton::clicked, this, &FormPodp::anuluj);
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPodp::usun);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPodp::zamknij);
}

FormPodp::~FormPodp() = default;

bool FormPodp::eventFilter(QObject* o, QEvent* e) {
    // A hint stays one line: Enter adds no line break to it.
    if (o == ui->TxtMet && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(o, e);
}

void FormPodp::otworz(const QString& tytul, const QString& tabela) {
    setWindowTitle(tytul);
    DataPodp->otworz(g().BazaStale, tabela, {}, QStringLiteral("IdPodp"));
}

void FormPodp::Klawisze(bool wlacz) {
    for (QPushButton* b : {ui->ComDodaj, ui->ComUsun, ui->ComPopraw, ui->ComZamk}) b->setEnabled(wlacz);
}

void FormPodp::dodaj() {
    nowy = true;
    edytowany.reset();
    ui->TxtNr->setText(QString::number(DataPodp->ile() + 1));
    ui->TxtMet->clear();
    ui->FrmEdycja->setTitle(QStringLiteral("Nowa podpowiedź"));
    ui->FrmEdycja->show();
    ui->FrmEdycja->raise();
    Klawisze(false);
    ui->TxtMet->setFocus();
}

void FormPodp::popraw() {
    if (DataPodp->pusta()) return;
    sql::Row r;
    try {
        r = DataPodp->wiersz();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    Klawisze(false);
    nowy = false;
    // The list stays usable: the save goes back to the hint opened here.
    edytowany = DataPodp->biezacyId();
    ui->FrmEdycja->setTitle(QStringLiteral("Edycja"));
    ui->TxtNr->setText(r.text(QStringLiteral("IDPODP")));
    ui->TxtMet->setPlainText(r.text(QStringLiteral("PODPOWIEDZ")));
    ui->FrmEdycja->show();
    ui->FrmEdycja->raise();
    ui->TxtNr->setFocus();
}

void FormPodp::zapisz() {
    const QString numer = Obetnij(ui->TxtNr->text());
    if (numer.isEmpty()) {
        PokazInfo(QStringLiteral("Wpisz kolejny nr uwagi!"), QStringLiteral("INFORMACJA"));
        ui->TxtNr->setFocus();
        return;
    }
    if (!CzyLiczba(ui->TxtNr->text())) {
        PokazInfo(QStringLiteral("Wartość w polu Numer nie jest cyfrą. Popraw!"), QStringLiteral("INFORMACJA"));
        ui->TxtNr->setFocus();
        return;
    }
    QString t = numer;
    t.replace(u'.', u',');
    const double wartosc = liczby().toDouble(t);
    try {
        if (!(wartosc >= -2147483648.0 && wartosc <= 2147483647.0))
            throw Blad(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego (IDPODP)."));
        QVariantMap pola{{QStringLiteral("IDPODP"), qRound64(wartosc)},
                         {QStringLiteral("PODPOWIEDZ"), Obetnij(ui->TxtMet->toPlainText())}};
        const qint64 id = ZapiszWiersz(g().BazaStale, DataPodp->tabela(), nowy ? std::nullopt : edytowany, pola);
        ui->FrmEdycja->hide();
        DataPodp->odswiez();
        DataPodp->ustawNaId(id);
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    Klawisze(true);
}

void FormPodp::anuluj() {
    ui->FrmEdycja->hide();
    Klawisze(true);
}

void FormPodp::usun() {
    if (DataPodp->pusta()) return;
    try {
        if (const auto id = DataPodp->biezacyId())
            g().BazaStale.exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sql::Database::q(DataPodp->tabela()), g().BazaStale.id()), {*id});
        DataPodp->odswiezNaPierwszy();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void FormPodp::zamknij() {
    OdswiezPodpowiedzi();
    hide();
}

void FormPodp::reject() {
    if (ui->FrmEdycja->isVisible()) anuluj();
    zamknij();
}

void OdswiezPodpowiedzi() {
    for (const char* okno : {"FormPartia", "FormPartiaAuj"})
        if (QWidget* w = RejestrWyboru::okno(QString::fromLatin1(okno))) WypelnijPodpowiedzi(w, QStringLiteral("UwagiPartia"));
    for (const char* okno : {"FormBadanie", "FormBadanieGr", "FormBadanieAuj"})
        if (QWidget* w = RejestrWyboru::okno(QString::fromLatin1(okno))) WypelnijPodpowiedzi(w, QStringLiteral("UwagiProbka"));
}

namespace {

void pokaz(const QString& tytul, const QString& tabela) {
    static QPointer<FormPodp> okno;
    if (!okno) okno = new FormPodp();
    try {
        okno->otworz(tytul, tabela);
    } catch (const Blad&) {
        PokazBlad(tytul);
        return;
    }
    okno->exec();
}

}  // namespace

void PokazUwagiPartia(QWidget*) { pokaz(QStringLiteral("Uwagi do partii"), QStringLiteral("UwagiPartia")); }
void PokazUwagiProbka(QWidget*) { pokaz(QStringLiteral("Uwagi do próbek"), QStringLiteral("UwagiProbka")); }
