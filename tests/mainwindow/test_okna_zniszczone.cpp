// Every registered window destroyed while it is shown, the focus in a box of each kind
// holding what the clerk typed (a line box, a list holding the text of one of its entries
// in another case, "Świń" for "świń", a multi-line box, a date or an hour box): the window
// was made to stop its own code before its members go, and its destruction runs none of it
// (a slot run on the members gone ended the program: the CSF batch window, its frame's
// "Partia dotyczy klasycznego pomoru świń u:" holding "Świń" after a refused save).
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/testmain.h"
#include "support/urzednik.h"

#include "mainwindow/otwieranie.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

using namespace tavrel;

namespace {

enum class Rodzaj { Wiersz, Lista, Wielowierszowe, DataLubGodzina };

// The text typed key by key into the control with the focus, Polish letters too (each key
// carrying its letter, as the keyboard's layout sends it).
void wpiszKlawiszami(QWidget* pole, const QString& tekst) {
    for (const QChar z : tekst) {
        QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
        QApplication::sendEvent(pole, &wcisniety);
        QKeyEvent puszczony(QEvent::KeyRelease, 0, Qt::NoModifier, QString(z));
        QApplication::sendEvent(pole, &puszczony);
    }
}

bool doWpisaniaPoZniszczeniu(const QWidget* p, const QWidget* okno) {
    return p->isVisibleTo(okno) && p->isEnabled() && p->focusPolicy() != Qt::NoFocus &&
           !p->objectName().startsWith(QLatin1String("qt_"));
}

bool dataLubGodzina(const QLineEdit* p) {
    const QString n = p->objectName();
    return !p->inputMask().isEmpty() || n.contains(QLatin1String("Data")) || n.contains(QLatin1String("Godz"));
}

// The first box of the kind the window shows, typed into by the clerk's keys, the focus left
// in it; nullptr when the window shows none.
QWidget* wpiszDoPola(QWidget* okno, Rodzaj rodzaj) {
    switch (rodzaj) {
    case Rodzaj::Wiersz:
    case Rodzaj::DataLubGodzina:
        for (QLineEdit* p : okno->findChildren<QLineEdit*>()) {
            if (!doWpisaniaPoZniszczeniu(p, okno) || p->isReadOnly() || qobject_cast<QComboBox*>(p->parentWidget())) continue;
            if (dataLubGodzina(p) != (rodzaj == Rodzaj::DataLubGodzina)) continue;
            if (!test::DajFokus(p)) continue;
            wpiszKlawiszami(p, rodzaj == Rodzaj::Wiersz ? QStringLiteral("Świń") : QStringLiteral("2912"));
            return p;
        }
        return nullptr;
    case Rodzaj::Lista:
        for (QComboBox* c : okno->findChildren<QComboBox*>()) {
            if (!doWpisaniaPoZniszczeniu(c, okno) || !c->isEditable() || c->count() == 0 || c->itemText(c->count() - 1).isEmpty()) continue;
            // an entry's text in another case: the list takes it for that entry as it loses the focus
            QString t = c->itemText(c->count() - 1);
            t[0] = t[0].isUpper() ? t[0].toLower() : t[0].toUpper();
            c->setCurrentIndex(-1);
            if (!test::DajFokus(c->lineEdit())) continue;
            c->lineEdit()->clear();
            wpiszKlawiszami(c->lineEdit(), t);
            return c;
        }
        return nullptr;
    case Rodzaj::Wielowierszowe:
        for (QPlainTextEdit* p : okno->findChildren<QPlainTextEdit*>())
            if (doWpisaniaPoZniszczeniu(p, okno) && !p->isReadOnly() && test::DajFokus(p)) {
                wpiszKlawiszami(p, QStringLiteral("Świń"));
                return p;
            }
        for (QTextEdit* p : okno->findChildren<QTextEdit*>())
            if (doWpisaniaPoZniszczeniu(p, okno) && !p->isReadOnly() && test::DajFokus(p)) {
                wpiszKlawiszami(p, QStringLiteral("Świń"));
                return p;
            }
        return nullptr;
    }
    return nullptr;
}

// The window's first frame opened by its button ("Dodaj" of the batch frame), where the
// window shows no box of the kind as it opens.
void otworzRamke(QWidget* okno) {
    for (const char* nazwa : {"ComDodajPr", "ComDodaj", "ComPopraw"})
        if (auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(nazwa)); b && b->isVisibleTo(okno) && b->isEnabled()) {
            b->click();
            QApplication::processEvents();
            return;
        }
}

}  // namespace

class OknaZniszczoneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The crash as it was: the CSF batch window's frame, a refused save with the focus in the
    // animals' list typed "Świń" (its entry "świń"), the window destroyed while shown.
    void oknoPartiiCsfZniszczonePoOdmowie() {
        const test::Pulpit pulpit(QSize(1024, 768));
        qputenv("TAVREL_OKNA", "FormPartiaCSF");
        int zniszczone = 0;
        test::KazdeOkno(0, 1, [&](QWidget* w, const QString&) {
            QPointer<QWidget> okno = w;
            test::KlikNaSrodku(w, "ComDodajPr");
            auto* lista = w->findChild<QComboBox*>(QStringLiteral("ComboCSF"));
            QVERIFY(lista && lista->isVisible());
            QVERIFY(test::DajFokus(lista->lineEdit()));
            wpiszKlawiszami(lista->lineEdit(), QStringLiteral("Świń"));
            // the save refused (no vet, no clinic): the focus put back in the list
            msg::Recorder odmowy;
            test::KlikNaSrodku(w, "ComZapiszFr");
            QVERIFY(!odmowy.texts().isEmpty());
            // the clerk back in the list, typing "Świń" over what it holds
            QVERIFY(test::DajFokus(lista->lineEdit()));
            lista->lineEdit()->selectAll();
            wpiszKlawiszami(lista->lineEdit(), QStringLiteral("Świń"));
            QCOMPARE(lista->currentText(), QStringLiteral("Świń"));
            QVERIFY(OknoZatrzymywane(w));
            delete w;
            QVERIFY(!okno);
            ++zniszczone;
        });
        qunsetenv("TAVREL_OKNA");
        QCOMPARE(zniszczone, 1);
    }

    void kazdeOknoZniszczonePrzyWpisywaniu_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("pole wiersza") << int(Rodzaj::Wiersz);
        QTest::newRow("lista z wpisem w innej wielkości liter") << int(Rodzaj::Lista);
        QTest::newRow("pole wielowierszowe") << int(Rodzaj::Wielowierszowe);
        QTest::newRow("pole daty lub godziny") << int(Rodzaj::DataLubGodzina);
    }
    void kazdeOknoZniszczonePrzyWpisywaniu() {
        QFETCH(int, rodzaj);
        const test::Pulpit pulpit(QSize(1024, 768));
        QStringList niezatrzymywane;
        int zniszczone = 0, okien = 0, wpisane = 0;
        test::KazdeOkno(0, 1, [&](QWidget* w, const QString& nazwa) {
            ++okien;
            // only the windows living for the run: one an opener shows modally is the opener's
            if (glowne::InstancjaOkna(nazwa) != w) return;
            if (!OknoZatrzymywane(w)) niezatrzymywane << nazwa;
            QWidget* pole = wpiszDoPola(w, Rodzaj(rodzaj));
            if (!pole) {
                otworzRamke(w);
                pole = wpiszDoPola(w, Rodzaj(rodzaj));
            }
            wpisane += pole ? 1 : 0;
            QPointer<QWidget> okno = w;
            delete w;
            QVERIFY2(!okno, qPrintable(nazwa));
            ++zniszczone;
        });
        qInfo("%d windows, %d destroyed while shown, %d of them typed into", okien, zniszczone, wpisane);
        QVERIFY2(niezatrzymywane.isEmpty(), qPrintable(niezatrzymywane.join(QStringLiteral(", "))));
        QVERIFY(zniszczone > 40);
        QVERIFY(wpisane > 10);
    }
};
TAVREL_TEST(OknaZniszczoneTest)

#include "test_okna_zniszczone.moc"
