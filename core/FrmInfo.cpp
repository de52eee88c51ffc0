#include "core/FrmInfo.h"

#include "platform/desktop/klawisze/escape.h"
#include "platform/desktop/okna/kontrolka.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FrmInfo.h"

#include <QKeyEvent>
#include <QPointer>

namespace tavrel {

namespace {
QPointer<FrmInfo>& oknoInformacji() {
    static QPointer<FrmInfo> w;
    return w;
}
}  // namespace

FrmInfo::FrmInfo(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FrmInfo>()) {
    ui->setupUi(this);
    connect(ui->cmdZamknij, &QPushButton::clicked, this, &QWidget::hide);
    // Any key closes the window, Escape too; the button takes the focus, so its keys are
    // the window's as well.
    EscapeOkna(this, [this] { klawisz(); });
    KlawiszeOkna(
        this,
        [this](const QKeyEvent&) {
            klawisz();
            return true;
        },
        true);
}

FrmInfo::~FrmInfo() = default;

FrmInfo* FrmInfo::instancja() {
    if (!oknoInformacji()) oknoInformacji() = NoweOkno<FrmInfo>();
    return oknoInformacji();
}

bool FrmInfo::zaladowany() { return !oknoInformacji().isNull(); }

void FrmInfo::klawisz() {
    wyladuj_ = true;
    hide();
}

void PokazInformacje(const QString& wersja) {
    FrmInfo* w = FrmInfo::instancja();
    Kontrolka<QLabel>(w, QStringLiteral("lblPlatform"))->setText(wersja);
    w->exec();
    if (w->doWyladowania()) delete w;
}

}  // namespace tavrel
