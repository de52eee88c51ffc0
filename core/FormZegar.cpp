#include "core/FormZegar.h"

#include "core/tekst.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/klawisze/enter_jak_tab.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormZegar.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel {

namespace {
QPointer<FormZegar>& oknoZegara() {
    static QPointer<FormZegar> w;
    return w;
}
QString dwieCyfry(int n) { return DopelnijZerami(QString::number(n), true, 2); }
}  // namespace

FormZegar::FormZegar(QWidget* parent) : OknoWyboru(parent), ui(std::make_unique<Ui::FormZegar>()) {
    ui->setupUi(this);
    for (int h = 0; h < 24; ++h) ui->ListGodz->addItem(dwieCyfry(h));
    for (int m = 0; m < 60; ++m) ui->ListMin->addItem(dwieCyfry(m));
    connect(ui->ListMin, &QListWidget::itemDoubleClicked, this, &FormZegar::sprobujZamknac);
    // A key that types something (Enter among them) while the minute list has the focus
    // ends the choice; the arrow keys still move through the list. In the hour list Enter
    // ends it as well (its other keys find an hour). (A key of no print, Escape among them, is
    // the window's: it closes the clock with no pick.)
    for (QListWidget* lista : {ui->ListGodz, ui->ListMin})
        KlawiszePola(lista, [this, lista](const QKeyEvent& k) {
            const bool znak = !k.text().isEmpty() && k.text().at(0).isPrint();
            if (!JestEnter(k) && !(lista == ui->ListMin && znak)) return false;
            sprobujZamknac();
            return true;
        });
}

FormZegar::~FormZegar() = default;

FormZegar* FormZegar::instancja() {
    if (!oknoZegara()) oknoZegara() = NoweOkno<FormZegar>();
    return oknoZegara();
}

bool FormZegar::zaladowany() { return !oknoZegara().isNull(); }

QListWidget* FormZegar::listaGodzin() const { return ui->ListGodz; }
QListWidget* FormZegar::listaMinut() const { return ui->ListMin; }

bool FormZegar::wybierz(QListWidget* lista, const QString& tekst) {
    const auto znalezione = lista->findItems(tekst, Qt::MatchExactly);
    if (tekst.isEmpty() || znalezione.isEmpty()) return false;
    lista->setCurrentItem(znalezione.first());
    znalezione.first()->setSelected(true);
    return true;
}

QString FormZegar::wybrany(const QListWidget* lista) {
    const auto s = lista->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

void FormZegar::sprobujZamknac() {
    if (wybrany(ui->ListGodz).isEmpty()) {
        Beep();
        wybierz(ui->ListGodz, QStringLiteral("00"));
        return;
    }
    accept();
}

}  // namespace tavrel
