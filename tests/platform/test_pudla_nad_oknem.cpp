// A message box stands over what it speaks for as it shows, the windows' guard fitting it to
// the screen without taking that place from it: the save dialog's "… już istnieje. Czy chcesz
// go zastąpić?" over the save dialog, with every guard of the program installed.
#include "support/testmain.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

using namespace tavrel;

namespace {

// How far the box's centre stands from the centre of `nad` (the window it speaks for).
QString odsuniecie(const QWidget* pudlo, const QWidget* nad) {
    const QPoint d = pudlo->frameGeometry().center() - nad->frameGeometry().center();
    return std::abs(d.x()) <= 24 && std::abs(d.y()) <= 24 ? QString() : QStringLiteral("%1,%2 off").arg(d.x()).arg(d.y());
}

}  // namespace

class PudlaNadOknemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theReplaceQuestionStandsOverTheSaveDialog() {
        QTemporaryDir d;
        const QString plik = d.filePath(QStringLiteral("raport.xls"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        QWidget okno;
        okno.setGeometry(700, 300, 900, 600);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QString tekst, gdzie = QStringLiteral("no question");
        bool zamkniety = false;
        QTimer czujka;
        czujka.setInterval(10);
        QObject::connect(&czujka, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(m); dialog && !zamkniety) {
                zamkniety = true;
                dialog->selectFile(plik);
                // the question asked as the dialog is accepted, over it
                QTimer::singleShot(0, dialog, [&, dialog] {
                    static_cast<QDialog*>(dialog)->accept();
                    if (dialog->isVisible()) dialog->reject();
                });
            } else if (auto* pudlo = qobject_cast<QMessageBox*>(m)) {
                tekst = pudlo->text();
                gdzie = odsuniecie(pudlo, pudlo->parentWidget()->window());
                pudlo->done(QMessageBox::No);
            }
        });
        czujka.start();
        QFileDialog::getSaveFileName(&okno, QStringLiteral("Zapisz raport"), d.path(), QStringLiteral("Arkusz (*.xls)"));
        czujka.stop();
        QVERIFY2(tekst.contains(QStringLiteral("zastąpić")), qPrintable(tekst));
        QVERIFY2(gdzie.isEmpty(), qPrintable(gdzie));
    }
};

TAVREL_TEST(PudlaNadOknemTest)
#include "test_pudla_nad_oknem.moc"
