/*
 * Loads the seven issuer lines into the boxes and stores them again, through one window shared by
 * its callers. pokaz asks for a load before it shows the window, showEvent then runs wczytaj, and
 * either zapisz or anuluj hides it. A failed save is the one way out of zapisz that keeps the
 * window open.
 */
#include "programmes/billing/FormWystawil.h"

#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/billing/okna_rozliczen.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "ui_FormWystawil.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "platform/desktop/klawisze/escape.h"

#include <QLineEdit>
#include <QPointer>

namespace tavrel::rozliczenia {

namespace {
// The guarded pointer turns null if Qt destroys the window along with its parent, and instancja
// then builds a new one.
QPointer<FormWystawil>& okno() {
    static QPointer<FormWystawil> o;
    return o;
}
}  // namespace

FormWystawil::FormWystawil(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormWystawil>()) {
    ui->setupUi(this);
    // The close box and Escape cancel as "&Anuluj" does.
    ZamykanieOkna(this, [this] { anuluj(); });
    PolaczZapis(ui->ComZapisz, this, [this] { zapisz(); });
    connect(ui->ComZamk, &QPushButton::clicked, this, &FormWystawil::anuluj);
}

FormWystawil::~FormWystawil() = default;

FormWystawil* FormWystawil::instancja() {
    if (!okno()) okno() = NoweOkno<FormWystawil>(g().OknoGlowne);
    return okno();
}

void FormWystawil::pokaz(QWidget* rodzic) {
    FormWystawil* w = instancja();
    // The flags are passed on because setParent without them would clear the window flags and
    // embed the dialog in its new parent. The move puts the window over the one that called it.
    if (rodzic && w->parentWidget() != rodzic) w->setParent(rodzic, w->windowFlags());
    w->ustawienie_.zadaj();
    PokazModalnie(w);
}

void FormWystawil::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!ustawienie_.wez()) return;
    wczytaj();
}

void FormWystawil::wczytaj() {
    try {
        const auto u = WczytajUstawieniaRachunku(g().BazaStale);
        OdczytajLinieWystawcy(g().BazaStale, odczytane);
        if (!u) return;  // nothing stored: the boxes keep what they hold
        const QList<QLineEdit*> pola{ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7};
        // value(i) gives an empty text where fewer than seven lines were stored, so the box is
        // emptied.
        for (int i = 0; i < pola.size(); ++i) pola[i]->setText(u->linie.value(i));
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Dane wystawiającego rachunek"));
    }
}

void FormWystawil::zapisz() {
    try {
        // The position in the list is the line's number, the same order in which wczytaj fills the
        // boxes.
        ZapiszLinieWystawcy(g().BazaStale, {ui->Text1->text(), ui->Text2->text(), ui->Text3->text(), ui->Text4->text(),
                                            ui->Text5->text(), ui->Text6->text(), ui->Text7->text()});
    } catch (const Blad&) {
        // Nothing is lost: the window stays with the lines typed.
        PokazBlad(QStringLiteral("Dane wystawiającego rachunek"));
        return;
    }
    hide();
}

void FormWystawil::anuluj() {
    // Drops the lines typed. The next opening loads the stored ones again; if none are stored, it
    // shows the boxes empty.
    for (QLineEdit* p : {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7}) p->clear();
    hide();
}

}  // namespace tavrel::rozliczenia
