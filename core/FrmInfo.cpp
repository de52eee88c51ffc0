#include "core/FrmInfo.h"

#include "platform/kontrolka.h"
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
    // The button takes the focus, so its keys are watched as well as the window's own.
    ui->cmdZamknij->installEventFilter(this);
}

FrmInfo::~FrmInfo() = default;

FrmInfo* FrmInfo::instancja() {
    if (!oknoInformacji()) oknoInformacji() = new FrmInfo;
    return oknoInformacji();
}

bool FrmInfo::zaladowany() { return !oknoInformacji().isNull(); }

void FrmInfo::klawisz() {
    wyladuj_ = true;
    hide();
}

bool FrmInfo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        klawisz();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmInfo::keyPressEvent(QKeyEvent* e) {
    e->accept();
    klawisz();
}

void PokazInformacje(const QString& wersja) {
    FrmInfo* w = FrmInfo::instancja();
    Kontrolka<QLabel>(w, QStringLiteral("lblPlatform"))->setText(wersja);
    w->exec();
    if (w->doWyladowania()) delete w;
}

}  // namespace tavrel
