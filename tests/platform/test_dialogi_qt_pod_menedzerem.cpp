// Qt's own dialogs as the program opens them, under a real window manager (openbox on a
// virtual display of 1024×768 and of 1280×800): the file dialogs to open a file, to save one
// and to choose a folder, the print dialog, the print preview and the print dialog it opens,
// and the colour dialog as Qt shows it. Every caption of theirs with an access key ("Nazwa
// &pliku:") is drawn as the toolkit draws it: no "&" drawn, its letter underlined, a caption
// its room holds whole, one its room cuts ended by an ellipsis with its letter kept and its
// whole text as its tooltip. Each opens wide enough for what it shows: the path of the print
// dialog's file and of a file dialog's folder whole, a file list's columns (size, type, date)
// and headings whole; a file's date and size are written the Polish way, whatever the
// environment's language, and no text of Qt's that its Polish translation lacks shows in
// English. The dialogs are opened by a child process of this program on the display; without
// Xvfb or openbox the test says so and fails.
#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/geometria/proporcje.h"
#include "platform/report/podglad_klawiatura.h"
#include "platform/report/report.h"
#include "platform/sql/database.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/pod_menedzerem.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <functional>

using namespace tavrel;

namespace {

// While it stands, the label named draws as the toolkit draws it: its paint goes to the
// label's own handler before any of the program's guards sees it (the guards' first place, a
// test's picture of a control).
class WlasnyRysunek : public QObject {
public:
    explicit WlasnyRysunek(QLabel* l) : l_(l) { FiltrNaAplikacji(MiejsceStrazy::ObrazTestu, this, true); }
    ~WlasnyRysunek() override { FiltrNaAplikacji(MiejsceStrazy::ObrazTestu, this, false); }
    WlasnyRysunek(const WlasnyRysunek&) = delete;
    WlasnyRysunek& operator=(const WlasnyRysunek&) = delete;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != l_ || e->type() != QEvent::Paint) return false;
        // (the label's own handling, reached through the object's public one)
        static_cast<QObject*>(l_)->event(e);
        return true;
    }

private:
    QLabel* l_;
};

// The label's picture as the toolkit draws it with `tekst` (its own text by default); the
// label given back its text.
QImage rysunekToolkitu(QLabel* l, const QString& tekst = {}) {
    const QString byl = l->text();
    if (!tekst.isEmpty()) l->setText(tekst);
    const WlasnyRysunek wlasny(l);
    const QImage obraz = l->grab().toImage();
    if (!tekst.isEmpty()) l->setText(byl);
    return obraz;
}

// What of the dialog's captions with an access key is drawn otherwise than the toolkit draws
// them, and what it cuts without its tooltip; one line each, headed by `nazwa`. `zeSkrotem`
// counts the captions with an access key looked at.
QStringList wadyNapisow(QWidget* dialog, const QString& nazwa, int& zeSkrotem) {
    // (as the manager framed and laid it out)
    test::RamkaNaEkranie(dialog);
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        QApplication::processEvents();
    }
    QStringList w;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->window() != dialog || !l->isVisibleTo(dialog) || !l->buddy() || !l->text().contains(QLatin1Char('&'))) continue;
        ++zeSkrotem;
        const QString opis = QStringLiteral("%1: the caption \"%2\" %3 px").arg(nazwa, l->text()).arg(l->width());
        const QImage rysowany = l->grab().toImage();
        const QFontMetrics fm = l->fontMetrics();
        const int miejsce = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
        if (fm.size(Qt::TextShowMnemonic, l->text()).width() <= miejsce) {
            if (rysowany != rysunekToolkitu(l)) w << opis + QStringLiteral(" holds its text and is drawn otherwise than the toolkit draws it");
        } else if (rysowany != rysunekToolkitu(l, fm.elidedText(l->text(), Qt::ElideRight, miejsce, Qt::TextShowMnemonic))) {
            w << opis + QStringLiteral(" cut is not drawn with an ellipsis and its access key");
        }
        // its letter underlined: drawn otherwise than its text without the key
        QLabel bez(NapisBezSkrotu(l->text()), l->parentWidget());
        bez.setFont(l->font());
        bez.setAlignment(l->alignment());
        bez.resize(l->size());
        if (rysunekToolkitu(&bez) == rysowany) w << opis + QStringLiteral(" is drawn without its access key underlined");
    }
    for (const QString& l : test::NapisyUcieteBezPodpowiedzi(dialog)) w << nazwa + QStringLiteral(": ") + l;
    return w;
}

// The texts of Qt's classes (their contexts start with "Q") no translator of the program's
// answers, as they are asked for: consulted after every other (installed before them).
class BezTlumaczenia : public QTranslator {
public:
    BezTlumaczenia() {
        const QList<QTranslator*> byly = qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
        for (QTranslator* t : byly) QCoreApplication::removeTranslator(t);
        QCoreApplication::installTranslator(this);
        for (QTranslator* t : byly) QCoreApplication::installTranslator(t);
    }
    ~BezTlumaczenia() override { QCoreApplication::removeTranslator(this); }
    BezTlumaczenia(const BezTlumaczenia&) = delete;
    BezTlumaczenia& operator=(const BezTlumaczenia&) = delete;
    QString translate(const char* kontekst, const char* zrodlo, const char*, int) const override {
        if (kontekst && zrodlo && kontekst[0] == 'Q' && *zrodlo)
            brak.insert(NapisBezSkrotu(QString::fromUtf8(zrodlo)), QString::fromUtf8(kontekst));
        return {};
    }
    bool isEmpty() const override { return false; }
    // source text (without its access key) → its context
    mutable QHash<QString, QString> brak;
};
const BezTlumaczenia* bezTlumaczenia = nullptr;

// Every text of the dialog a clerk may read: its controls' texts, titles, entries and
// tooltips, and what its lists show (their headings and rows), access keys left out.
QStringList tekstyDialogu(QWidget* dialog) {
    QStringList t{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        t << w->toolTip();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        for (QAction* a : w->actions()) t << a->text() << a->toolTip();
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* m = v->model();
            for (int k = 0; k < m->columnCount(v->rootIndex()); ++k) t << m->headerData(k, Qt::Horizontal).toString();
            for (int r = 0; r < std::min(m->rowCount(v->rootIndex()), 50); ++r)
                for (int k = 0; k < m->columnCount(v->rootIndex()); ++k) t << m->index(r, k, v->rootIndex()).data().toString();
        }
    }
    for (QString& x : t) x = NapisBezSkrotu(x);
    t.removeAll(QString());
    return t;
}

// A box of the dialog cutting the text it shows (as a box draws it: within its contents
// less its own margins), one line each.
QStringList pelneTeksty(QWidget* dialog, const QString& nazwa) {
    QStringList w;
    for (QLineEdit* p : dialog->findChildren<QLineEdit*>()) {
        if (!p->isVisibleTo(dialog) || p->displayText().isEmpty() || qobject_cast<QComboBox*>(p->parentWidget())) continue;
        QStyleOptionFrame opt;
        opt.initFrom(p);
        opt.rect = p->rect();
        opt.lineWidth = p->hasFrame() ? p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, p) : 0;
        const QRect r = p->style()->subElementRect(QStyle::SE_LineEditContents, &opt, p).marginsRemoved(p->textMargins());
        const int tekst = p->fontMetrics().horizontalAdvance(p->displayText());
        if (tekst > r.width() - 2 * 2 - 1)
            w << QStringLiteral("%1: the box \"%2\" %3 px shows \"%4\" cut (%5 px of text in %6 px)")
                     .arg(nazwa, p->objectName())
                     .arg(p->width())
                     .arg(p->displayText())
                     .arg(tekst)
                     .arg(r.width() - 5);
    }
    for (QComboBox* c : dialog->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(dialog) || c->isEditable() || c->currentText().isEmpty()) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.rect = c->rect();
        opt.frame = c->hasFrame();
        const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int ikona = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
        const int tekst = c->fontMetrics().horizontalAdvance(c->currentText()) + ikona;
        if (tekst > r.width())
            w << QStringLiteral("%1: the list \"%2\" %3 px shows \"%4\" cut (%5 px of text in %6 px)")
                     .arg(nazwa, c->objectName())
                     .arg(c->width())
                     .arg(c->currentText())
                     .arg(tekst)
                     .arg(r.width());
    }
    return w;
}

// A file dialog's detailed list: each column as wide as its heading and its values shown,
// a file's size and date written the Polish way; one line each.
QStringList pelneKolumny(QWidget* dialog, const QString& nazwa) {
    auto* widok = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    if (!widok || !model) return {};
    if (!widok->isVisibleTo(dialog)) return {nazwa + QStringLiteral(": its detailed list is not shown")};
    // (the folder read by the model's own thread, every file's details with it)
    const QModelIndex korzen = widok->rootIndex();
    if (!QTest::qWaitFor([&] { return model->rowCount(korzen) >= 1 && !model->index(0, 3, korzen).data().toString().isEmpty(); }, 5000))
        return {nazwa + QStringLiteral(": its list showed no files")};
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        QApplication::processEvents();
    }
    QStringList w;
    QHeaderView* h = widok->header();
    for (int k = 0; k < model->columnCount(korzen); ++k) {
        if (h->isSectionHidden(k)) continue;
        const int trzeba = std::max(static_cast<QAbstractItemView*>(widok)->sizeHintForColumn(k), h->sectionSizeHint(k));
        if (trzeba > h->sectionSize(k))
            w << QStringLiteral("%1: the column \"%2\" %3 px cuts what it shows (%4 px wanted)")
                     .arg(nazwa, model->headerData(k, Qt::Horizontal).toString())
                     .arg(h->sectionSize(k))
                     .arg(trzeba);
    }
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    for (int r = 0; r < model->rowCount(korzen); ++r) {
        const QFileInfo f = model->fileInfo(model->index(r, 0, korzen));
        const QString data = model->index(r, 3, korzen).data().toString(), rozmiar = model->index(r, 1, korzen).data().toString();
        if (data != polski.toString(f.lastModified(), QLocale::ShortFormat))
            w << QStringLiteral("%1: %2 dated \"%3\", not \"%4\"").arg(nazwa, f.fileName(), data, polski.toString(f.lastModified(), QLocale::ShortFormat));
        if (!f.isDir() && rozmiar != polski.formattedDataSize(f.size()))
            w << QStringLiteral("%1: %2 of \"%3\", not \"%4\"").arg(nazwa, f.fileName(), rozmiar, polski.formattedDataSize(f.size()));
    }
    return w;
}

// What of the dialog the clerk cannot read whole or in Polish (above, and the English texts
// of Qt's the program could give in Polish: those no translation answered as the dialog was
// made), one line each; its size noted on the error output.
QStringList wadyCalosci(QWidget* dialog, const QString& nazwa) {
    QStringList w = pelneTeksty(dialog, nazwa) + pelneKolumny(dialog, nazwa);
    qInfo("%s opened at %d×%d", qPrintable(nazwa), dialog->width(), dialog->height());
    if (bezTlumaczenia) {
        QSet<QString> angielskie;
        for (const QString& t : tekstyDialogu(dialog))
            if (bezTlumaczenia->brak.contains(t)) angielskie.insert(QStringLiteral("\"%1\" (%2)").arg(t, bezTlumaczenia->brak.value(t)));
        QStringList l(angielskie.begin(), angielskie.end());
        l.sort();
        for (const QString& t : std::as_const(l)) w << nazwa + QStringLiteral(": shows Qt's English text ") + t;
    }
    return w;
}

// The dialog the next call opens looked at (wadyNapisow) and closed again; a line when none
// opened.
void obejrzyjDialog(const QString& nazwa, QStringList& wady, int& dialogi, int& zeSkrotem,
                    const std::function<bool(QWidget*)>& jaki, const std::function<void()>& otworz) {
    bool byl = false;
    test::gdyModalne(
        [&](QWidget* d) {
            byl = true;
            ++dialogi;
            wady << wadyNapisow(d, nazwa, zeSkrotem);
            wady << wadyCalosci(d, nazwa);
            static_cast<QDialog*>(d)->reject();
        },
        jaki);
    otworz();
    if (!byl) wady << nazwa + QStringLiteral(": no dialog came up");
}

template <class Dialog>
bool rodzaju(QWidget* w) {
    return qobject_cast<Dialog*>(w) != nullptr;
}

int dialogiQt(const QStringList&) {
    if (!test::MenedzerDziecka()) return 0;
    test::Fixture fx;
    desktop::setService(nullptr);
    const BezTlumaczenia tlumaczenia;
    bezTlumaczenia = &tlumaczenia;
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Okno programu"));
    okno.resize(600, 400);
    okno.show();
    QTest::qWaitForWindowExposed(&okno);
    const QString folder = fx.program();
    // a folder and a file of a dozen kilobytes with a long name, as the program's folders hold
    QDir(folder).mkpath(QStringLiteral("Eksport"));
    {
        QFile plik(folder + QStringLiteral("/Sprawozdanie z badań serologicznych za grudzień.txt"));
        if (plik.open(QIODevice::WriteOnly)) plik.write(QByteArray(12345, 'a'));
    }
    QStringList wady;
    int dialogi = 0, zeSkrotem = 0;
    obejrzyjDialog(QStringLiteral("the open dialog"), wady, dialogi, zeSkrotem, rodzaju<QFileDialog>, [&] {
        desktop::getOpenFileName(&okno, QStringLiteral("Wczytaj plik"), folder, QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*.*)"));
    });
    obejrzyjDialog(QStringLiteral("the save dialog"), wady, dialogi, zeSkrotem, rodzaju<QFileDialog>, [&] {
        desktop::getSaveFileName(&okno, QStringLiteral("Zapisz raport"), folder, QStringLiteral("Arkusz (*.xls)"));
    });
    obejrzyjDialog(QStringLiteral("the folder dialog"), wady, dialogi, zeSkrotem, rodzaju<QFileDialog>,
                   [&] { desktop::getExistingDirectory(&okno, QStringLiteral("Wybierz folder"), folder); });
    // a printout of one line, printed and previewed as the program prints it
    fx.write(QStringLiteral("C:\\Tavrel\\Raporty\\Linia.rpt"), QByteArrayLiteral("<p>Linia</p>"));
    QDir().mkpath(fx.program() + QStringLiteral("/Dane"));
    const sql::Database d = sql::Database::create(fx.program() + QStringLiteral("/Dane/Dialogi.mdb"));
    const report::Reports raporty(QStringLiteral("C:\\Tavrel\\Raporty"));
    const report::Report linia{QStringLiteral("Linia"), QStringLiteral("Linia"), {}, {}};
    obejrzyjDialog(QStringLiteral("the print dialog"), wady, dialogi, zeSkrotem, rodzaju<QAbstractPrintDialog>,
                   [&] { raporty.print(linia, d, &okno); });
    bool podglad = false;
    test::gdyModalne(
        [&](QWidget* p) {
            podglad = true;
            ++dialogi;
            wady << wadyNapisow(p, QStringLiteral("the preview"), zeSkrotem);
            wady << wadyCalosci(p, QStringLiteral("the preview"));
            obejrzyjDialog(QStringLiteral("the preview's print dialog"), wady, dialogi, zeSkrotem, rodzaju<QAbstractPrintDialog>, [&] {
                if (QAction* druk = report::AkcjaDrukowania(static_cast<QPrintPreviewDialog*>(p))) druk->trigger();
            });
            p->close();
        },
        rodzaju<QPrintPreviewDialog>);
    raporty.preview(linia, d, &okno);
    if (!podglad) wady << QStringLiteral("the preview: it did not come up");
    // (the program opens none; walked as Qt shows it, its captions the toolkit's too)
    obejrzyjDialog(QStringLiteral("the colour dialog"), wady, dialogi, zeSkrotem, rodzaju<QColorDialog>, [&] {
        QColorDialog::getColor(Qt::white, &okno, QStringLiteral("Kolor"), QColorDialog::DontUseNativeDialog);
    });
    // (the walk saw the captions it is about)
    if (zeSkrotem < 10) wady << QStringLiteral("only %1 captions with an access key looked at").arg(zeSkrotem);
    bezTlumaczenia = nullptr;
    return test::ZglosPodMenedzerem(wady, dialogi);
}
TAVREL_CHILD(DialogiQtPodMenedzerem, dialogiQt)

}  // namespace

class DialogiQtPodMenedzeremTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtsDialogsDrawTheirAccessKeysAsTheToolkitDoes_data() { test::Pulpity(); }
    void qtsDialogsDrawTheirAccessKeysAsTheToolkitDoes() {
        QFETCH(QSize, ekran);
        test::SprawdzPodMenedzerem(ekran, QStringLiteral("DialogiQtPodMenedzerem"), 7);
    }
};
TAVREL_TEST(DialogiQtPodMenedzeremTest)

#include "test_dialogi_qt_pod_menedzerem.moc"
