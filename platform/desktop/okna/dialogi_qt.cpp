#include "platform/desktop/okna/dialogi_qt.h"

#include "platform/desktop/geometria/ekran.h"
#include "platform/desktop/pola/pola_wartosci.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace tavrel {

namespace {

// The most entries of a folder measured before it is shown (the program's folders hold far
// fewer; the columns follow the rest as they come).
constexpr int NajwiecejWpisow = 500;

// The dialog `o` wider, within the working area.
void szerszy(QWidget* dialog, int o) {
    if (o <= 0) return;
    int w = dialog->width() + o;
    if (const QSize n = NajwiekszeNormalne(dialog); !n.isEmpty()) w = std::min(w, n.width());
    if (w > dialog->width()) dialog->resize(w, dialog->height());
}

// `praca` run as the dialog is first shown: laid out at the size its showing gave it, its
// window not yet on the screen.
class PrzyPokazaniu : public QObject {
public:
    PrzyPokazaniu(QWidget* dialog, std::function<void()> praca) : QObject(dialog), praca_(std::move(praca)) {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o == parent()) {
            o->removeEventFilter(this);
            praca_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> praca_;
};

// The width a cell of the list takes with `tekst` (and its icon in the names' column), as its
// style sizes an item of a view.
int szerokoscKomorki(const QTreeView* v, const QString& tekst, bool zIkona) {
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.font = v->font();
    opt.fontMetrics = v->fontMetrics();
    opt.text = tekst;
    opt.features = QStyleOptionViewItem::HasDisplay;
    if (zIkona) {
        const int ikona = v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
        opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(ikona, ikona);
        opt.features |= QStyleOptionViewItem::HasDecoration;
    }
    const int w = v->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), v).width();
    return zIkona && v->rootIsDecorated() ? w + v->indentation() : w;
}

}  // namespace

int BrakDoTekstu(const QLineEdit* pole) {
    // (and a pixel for the cursor after the text)
    return std::max(0, SzerokoscTekstuPola(pole, pole->displayText()) + 1 - pole->width());
}

int BrakDoTekstu(const QComboBox* lista) {
    QStyleOptionComboBox opt;
    opt.initFrom(lista);
    opt.editable = lista->isEditable();
    opt.frame = lista->hasFrame();
    opt.iconSize = lista->iconSize();
    opt.currentText = lista->currentText();
    const bool zIkona = !lista->itemIcon(lista->currentIndex()).isNull();
    const int tekst = lista->fontMetrics().horizontalAdvance(lista->currentText()) + (zIkona ? lista->iconSize().width() + 4 : 0);
    const QSize trzeba = lista->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(tekst, lista->height()), lista);
    return std::max(0, trzeba.width() - lista->width());
}

void DialogNaTekstPola(QWidget* dialog, const QLineEdit* pole) {
    new PrzyPokazaniu(dialog, [dialog, p = QPointer<const QLineEdit>(pole)] {
        if (p) szerszy(dialog, BrakDoTekstu(p));
    });
}

void CalyDialogPliku(QFileDialog* dialog) {
    auto* widok = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    // (the desktop's own dialog is the desktop's)
    if (!widok || !model) return;
    QHeaderView* naglowek = widok->header();
    // the size, the type and the date as wide as their values, the names taking the rest
    naglowek->setStretchLastSection(false);
    naglowek->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < model->columnCount(); ++k) naglowek->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    // the columns of the folder it opens in measured as its list will show them (read by the
    // model on its own thread after the dialog is up)
    const QFileInfoList wpisy = QDir(dialog->directory()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst);
    const QLocale systemowy = QLocale::system();
    QList<int> kolumny(model->columnCount(), 0);
    for (int k = 0; k < kolumny.size(); ++k) kolumny[k] = naglowek->sectionSizeHint(k);
    for (qsizetype i = 0; i < std::min<qsizetype>(wpisy.size(), NajwiecejWpisow); ++i) {
        const QFileInfo& f = wpisy.at(i);
        const QString wartosci[] = {f.fileName(), f.isDir() ? QString() : systemowy.formattedDataSize(f.size()),
                                    model->iconProvider() ? model->iconProvider()->type(f) : QString(),
                                    systemowy.toString(f.lastModified(), QLocale::ShortFormat)};
        for (int k = 0; k < std::min<int>(4, kolumny.size()); ++k)
            kolumny[k] = std::max(kolumny[k], szerokoscKomorki(widok, wartosci[k], k == 0));
    }
    int trzeba = 0;
    for (const int w : kolumny) trzeba += w;
    new PrzyPokazaniu(dialog, [dialog, widok, trzeba] {
        const int pasek = widok->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widok);
        int brak = trzeba + pasek + 2 * widok->frameWidth() - widok->width();
        // the folder's path whole in the list of places above
        if (auto* miejsca = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) brak = std::max(brak, BrakDoTekstu(miejsca));
        szerszy(dialog, brak);
    });
}

}  // namespace tavrel
