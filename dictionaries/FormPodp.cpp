/*
 * Lets the user list, add, correct and delete short numbered hints in whichever table the opener
 * names. The two openers at the end share one window through pokazPodpowiedzi, which sets its
 * caption and table with otworz before showing it modally. dodaj and popraw fill the edit frame;
 * zapisz checks the number and hands both fields to ramka_ together with the name of the table the
 * list has open. Closing goes through zamknij, which refills the hint lists of the registered
 * batch and sample windows, so that they offer what was just edited.
 */
#include "dictionaries/FormPodp.h"
#include "platform/desktop/okna/odmowa.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "dictionaries/menu_slownikow.h"

#include "core/globals.h"
#include "core/siatka.h"
#include "dictionaries/pomocnicze.h"
#include "dictionaries/wybor.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormPodp.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/escape.h"

#include <QKeyEvent>
#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
// Counted in QChar units, as QString::size() counts them, not in bytes.
constexpr int NajdluzszaPodpowiedz = 150;
}

FormPodp::FormPodp(QWidget* parent) : OknoRejestru(parent), ui(std::make_unique<Ui::FormPodp>()) {
    ui->setupUi(this);
    ZamykanieOkna(this, [this] {
        // An edit frame still open is closed first: the window is kept and shown again later, and
        // must not come back with an old edit in it.
        if (ramka_.widoczna()) ramka_.zamknij();
        zamknij();
    });
    DataPodp = new Lista(ui->DBGridPodp, ui->DataPodp, QStringLiteral("UWAGI"),
                         {{QStringLiteral("Nr"), QStringLiteral("IDPODP")},
                          {QStringLiteral("Podpowiedz"), QStringLiteral("PODPOWIEDZ")}});
    ramka_.przygotuj(DataPodp, ui->FrmEdycja, {ui->ComDodaj, ui->ComUsun, ui->ComPopraw, ui->ComZamk}, false);
    // An auto-default button would be pressed by Enter typed in another field of the dialog.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // A hint stays one line: Enter adds no line break to it.
    PilnujUwag(ui->TxtMet, {PoEnterze::Nic});
    connect(ui->TxtMet, &QPlainTextEdit::textChanged, this, [this] {
        // A hint holds at most 150 characters: what goes beyond is not taken.
        const QString t = ui->TxtMet->toPlainText();
        // setPlainText below emits textChanged again; the nested call finds at most 150 characters
        // and leaves here, which ends the recursion.
        if (t.size() <= NajdluzszaPodpowiedz) return;
        QTextCursor c = ui->TxtMet->textCursor();
        // setPlainText sends the cursor back to the start, so its place is kept and limited to the
        // new length: 10 characters pasted at the end of 145 give 155 with the cursor at 155, cut
        // to 150 with the cursor at 150.
        const int gdzie = std::min(c.position(), NajdluzszaPodpowiedz);
        ui->TxtMet->setPlainText(t.left(NajdluzszaPodpowiedz));
        c = ui->TxtMet->textCursor();
        c.setPosition(gdzie);
        ui->TxtMet->setTextCursor(c);
    });
    connect(ui->ComDodaj, &QPushButton::clicked, this, &FormPodp::dodaj);
    connect(ui->ComPopraw, &QPushButton::clicked, this, &FormPodp::popraw);
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComAnuluj, &QPushButton::clicked, this, [this] { ramka_.zamknij(); });
    connect(ui->ComUsun, &QPushButton::clicked, this, &FormPodp::usun);
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormPodp::zamknij);
}

FormPodp::~FormPodp() = default;

void FormPodp::otworz(const QString& tytul, const QString& tabela) {
    // The caption matters beyond display: popraw, zapisz and usun pass windowTitle() on as the
    // title for their messages.
    setWindowTitle(tytul);
    DataPodp->otworz(g().BazaStale, tabela, {}, QStringLiteral("IdPodp"));
}

void FormPodp::dodaj() {
    ramka_.nowy();
    // The number offered is the row count plus one, 8 for a list of 7; zapisz reads the field
    // again and checks what it then holds.
    ui->TxtNr->setText(QString::number(DataPodp->ile() + 1));
    ui->TxtMet->clear();
    ramka_.pokaz(QStringLiteral("Nowa podpowiedź"), ui->TxtMet);
}

void FormPodp::popraw() {
    const auto r = ramka_.wierszDoKorekty(windowTitle(), false);
    if (!r) return;
    // The list stays usable: the save goes back to the hint opened here.
    ramka_.korekta();
    ui->TxtNr->setText(r->text(QStringLiteral("IDPODP")));
    // This emits textChanged, so a stored hint longer than 150 characters is already cut when the
    // frame shows it.
    ui->TxtMet->setPlainText(r->text(QStringLiteral("PODPOWIEDZ")));
    ramka_.pokaz(QStringLiteral("Edycja"), ui->TxtNr);
}

void FormPodp::zapisz() {
    const QString numer = Obetnij(ui->TxtNr->text());
    if (numer.isEmpty()) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wpisz kolejny nr uwagi!"), QStringLiteral("TxtNr")));
        return;
    }
    if (!CzyLiczba(ui->TxtNr->text(), Gramatyka::ZWykladnikiem)) {
        PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wartość w polu Numer nie jest cyfrą. Popraw!"), QStringLiteral("TxtNr")));
        return;
    }
    // the number as the check read it, rounded half to even
    const auto wartosc = CalkowitaWpisana(numer, Gramatyka::ZWykladnikiem);
    // A number outside the signed 32-bit range, such as 2147483648, or one that gave no value is
    // thrown and caught on the spot, so that it is reported through PokazBlad just as a database
    // error is.
    try {
        if (!wartosc || *wartosc < -2147483648LL || *wartosc > 2147483647LL)
            throw Blad(nr::PrzepelnieniePola, QStringLiteral("Przepełnienie pola numerycznego (IDPODP)."));
    } catch (const Blad&) {
        PokazBlad(windowTitle());
        return;
    }
    const QVariantMap pola{{QStringLiteral("IDPODP"), *wartosc},
                           {QStringLiteral("PODPOWIEDZ"), Obetnij(ui->TxtMet->toPlainText())}};
    ramka_.zapisz(DataPodp->tabela(), pola, windowTitle());
}

void FormPodp::usun() {
    if (DataPodp->pusta()) return;
    try {
        DataPodp->usunBiezacyNaPierwszy();
    } catch (const Blad&) {
        PokazBlad(windowTitle());
    }
}

void FormPodp::zamknij() {
    // Both groups of windows are refilled, whichever of the two tables was edited. hide() then
    // ends the exec() running in pokazPodpowiedzi.
    OdswiezPodpowiedzi();
    hide();
}

void OdswiezPodpowiedzi() {
    for (const char* okno : {"FormPartia", "FormPartiaAuj"})
        if (QWidget* w = RejestrWyboru::okno(QString::fromLatin1(okno))) WypelnijPodpowiedzi(w, QStringLiteral("UwagiPartia"));
    for (const char* okno : {"FormBadanie", "FormBadanieGr", "FormBadanieAuj"})
        if (QWidget* w = RejestrWyboru::okno(QString::fromLatin1(okno))) WypelnijPodpowiedzi(w, QStringLiteral("UwagiProbka"));
}

namespace {

void pokazPodpowiedzi(const QString& tytul, const QString& tabela) {
    // Made on first use and kept for both tables; QPointer turns null if the window is destroyed,
    // and the next call then makes a new one.
    static QPointer<FormPodp> okno;
    if (!okno) okno = NoweOkno<FormPodp>();
    // The table is opened before the window is shown: on an error only the message appears, not a
    // window with the wrong list.
    try {
        okno->otworz(tytul, tabela);
    } catch (const Blad&) {
        PokazBlad(tytul);
        return;
    }
    okno->exec();
}

}  // namespace

void PokazUwagiPartia(QWidget*) { pokazPodpowiedzi(QStringLiteral("Uwagi do partii"), QStringLiteral("UwagiPartia")); }
void PokazUwagiProbka(QWidget*) { pokazPodpowiedzi(QStringLiteral("Uwagi do próbek"), QStringLiteral("UwagiProbka")); }
