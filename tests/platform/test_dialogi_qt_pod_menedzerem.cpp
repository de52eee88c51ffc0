// Qt's own dialogs as the program opens them, under a real window manager (openbox on a
// virtual display of 1024×768 and of 1280×800): the file dialogs to open a file, to save one
// and to choose a folder, the print dialog, the print preview and the print dialog it opens,
// and the colour dialog as Qt shows it. Every caption of theirs with an access key ("Nazwa
// &pliku:") is drawn as the toolkit draws it: no "&" drawn, its letter underlined, a caption
// its room holds whole, one its room cuts ended by an ellipsis with its letter kept and its
// whole text as its tooltip. The dialogs are opened by a child process of this program on
// the display; without Xvfb or openbox the test says so and fails.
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

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QTest>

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
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Okno programu"));
    okno.resize(600, 400);
    okno.show();
    QTest::qWaitForWindowExposed(&okno);
    const QString folder = fx.program();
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
