#include "support/kwoty_w_oknie.h"

#include "support/kontrolki.h"
#include "support/na_ekranie.h"
#include "support/zrzut.h"

#include "core/globals.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/pola/oznaczenie_pola.h"
#include "programmes/billing/pola_kwot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace tavrel::test {

namespace {

const QString WpisKwoty = QStringLiteral("12,345");

// The state's button that stores or prints the bill (an editor's "Zapisz", an in-window
// bill's "Drukuj") or stores the rates ("Zapamiętaj aktualnie ustawione stawki"), shown and
// enabled.
QAbstractButton* zapisKwot(QWidget* okno) {
    for (const char* nazwa : {"ComZapisz", "ComZapiszStawki"})
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>(QString::fromLatin1(nazwa)))
            if (b->isVisibleTo(okno) && b->isEnabled()) return b;
    return nullptr;
}

// The databases a refused save must leave as they were.
QStringList bazyKwot() {
    QStringList z;
    for (const sql::Database* b : {&g().BazaStale, &g().BazaRachunek, &g().BazaProgramu})
        if (b->isOpen()) z << test::zrzut(*b);
    return z;
}

// A bill made ready for its save as far as the boxes before its amounts go: its date of
// issue and the vet's number, when the state has them empty; a rates window's empty rates
// given one each, as its save asks for them (a save of valid rates closes nothing).
void rachunekDoZapisu(QWidget* okno, QAbstractButton* zapisz) {
    for (const auto& [nazwa, tekst] : {std::pair{"TextDniaData", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
                                       std::pair{"TextLekarzNr", QStringLiteral("L1")}})
        if (auto* e = okno->findChild<QLineEdit*>(QString::fromLatin1(nazwa)); e && e->isVisibleTo(okno) && e->text().trimmed().isEmpty())
            e->setText(tekst);
    if (zapisz->objectName() != QLatin1String("ComZapiszStawki")) return;
    for (int i = 0; i < 20; ++i) {
        msg::Recorder rec;
        QTest::mouseClick(zapisz, Qt::LeftButton);
        QApplication::processEvents();
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (rec.entries.isEmpty() || !e || !e->text().trimmed().isEmpty()) return;
        e->setText(QStringLiteral("1"));
    }
}

}  // namespace

QStringList WadyKwotWOknie(QWidget* okno, const QString& stan, int* wpisanych) {
    QStringList wady;
    QList<QLineEdit*> pola;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>())
        if (rozliczenia::CzyPolePieniedzy(e->objectName()) && e->window() == okno && e->isVisibleTo(okno) && e->isEnabled() &&
            !e->isReadOnly())
            pola << e;
    if (pola.isEmpty()) return wady;
    QAbstractButton* zapisz = zapisKwot(okno);
    if (!zapisz) return wady << stan + QStringLiteral(": boxes of money and no save");
    rachunekDoZapisu(okno, zapisz);
    static const QRegularExpression odmowa(QStringLiteral("^Wartość w polu „(.+)” może mieć najwyżej 2 miejsca po przecinku\\. Popraw!$"));
    QHash<QString, QString> podpisy;  // caption named → box
    for (QLineEdit* e : pola) {
        const QString gdzie = stan + QStringLiteral(" / ") + e->objectName();
        const QString bylo = e->text();
        msg::Recorder rec;
        NaWierzch(okno);
        if (!DajFokus(e, Qt::TabFocusReason)) {
            wady << gdzie + QStringLiteral(": takes no focus");
            continue;
        }
        if (wpisanych) ++*wpisanych;
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        for (const QChar z : WpisKwoty) {
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : e, QString(z));
            QApplication::processEvents();
        }
        // the third place refused as it was typed, the box marked with why, no message box
        if (e->text() != WpisKwoty.chopped(1)) wady << gdzie + QStringLiteral(": holds \"%1\" after the keys").arg(e->text());
        if (!PowodOznaczenia(e).contains(QStringLiteral("najwyżej 2 miejsca po przecinku")))
            wady << gdzie + QStringLiteral(": the third place typed and the box marked \"%1\"").arg(PowodOznaczenia(e));
        if (!rec.entries.isEmpty()) wady << gdzie + QStringLiteral(": as the keys went in: ") + rec.texts().join(QStringLiteral(" | "));
        // put in whole, as a drop puts it past the keys' guards: the save refuses it
        e->selectAll();
        e->insert(WpisKwoty);
        QApplication::processEvents();
        const QStringList przyPisaniu = rec.texts();
        if (e->text() != WpisKwoty) wady << gdzie + QStringLiteral(": holds \"%1\" put in whole").arg(e->text());
        rec.clear();
        const QStringList przed = bazyKwot();
        QTest::mouseClick(zapisz, Qt::LeftButton);
        QApplication::processEvents();
        const QStringList po = rec.texts();
        const auto m = odmowa.match(po.value(0));
        if (po.size() != 1 || !m.hasMatch()) {
            wady << gdzie + QStringLiteral(": the save said: ") + po.join(QStringLiteral(" | "));
        } else {
            static const QRegularExpression DwieLitery(QStringLiteral("\\w{2}"));
            const QString podpis = m.captured(1);
            if (podpis == e->objectName() || !podpis.contains(DwieLitery))
                wady << gdzie + QStringLiteral(": named \"%1\"").arg(podpis);
            if (podpisy.contains(podpis) && podpisy.value(podpis) != e->objectName())
                wady << gdzie + QStringLiteral(": named \"%1\" as %2 is").arg(podpis, podpisy.value(podpis));
            podpisy.insert(podpis, e->objectName());
            for (const QString& t : przyPisaniu)
                if (t != po.front()) wady << gdzie + QStringLiteral(": as the keys went in: ") + t;
        }
        if (QApplication::focusWidget() != e) wady << gdzie + QStringLiteral(": the focus left on %1").arg(OpisKontrolki(QApplication::focusWidget()));
        if (bazyKwot() != przed) wady << gdzie + QStringLiteral(": something was stored");
        if (!okno->isVisible()) {
            return wady << gdzie + QStringLiteral(": the window closed");
        }
        e->setText(bylo);
        QApplication::processEvents();
    }
    return wady;
}

}  // namespace tavrel::test
