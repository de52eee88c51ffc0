// The herd-seat register from the herd-seat frame of the serology and tuberculosis batch
// windows, each reached from the main window of a fresh installation as the clerk reaches it
// (the program's own wiring, nothing stood in for): "Dodaj" in the frame, "Pobierz z planu
// badań" unticked, then "&Pobierz" shows the register with its "&Pobierz"; its pick writes the
// herd number, owner, locality and street into the frame and hides the register, and the
// focus goes to the remarks; a register closed without a pick leaves the owner empty and the
// focus goes to it. No box is shown on the way.
#include "kazde_okno.h"
#include "spacer_wspolne.h"
#include "support/kontrolki.h"
#include "support/testmain.h"
#include "platform/desktop/okna/messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class RejestrZRamkiSiedzibyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRegistersPickFillsTheFrame_data() {
        QTest::addColumn<QString>("okno");
        QTest::newRow("serology") << "FormPartia";
        QTest::newRow("tuberculosis") << "FormPartiaGr";
    }
    void theRegistersPickFillsTheFrame() {
        QFETCH(QString, okno);
        QStringList wady;
        const int otwarte = KazdeOknoPartii(
            [&](QWidget* w, const QString&) {
                g().BazaStale.insert(QStringLiteral("Gospodarstwo"),
                                     {{"NRGOSPOD", "140112345-001"}, {"Wlasciciel", "Nowak Jan"},
                                      {"MiejscowoscPobr", "Wola"}, {"NrPosesja", "ul. Polna 1"}});
                const auto pole = [w](const char* n) { return w->findChild<QLineEdit*>(QString::fromLatin1(n)); };
                const auto fokus = [] {
                    QWidget* f = QApplication::focusWidget();
                    return f ? f->objectName() : QStringLiteral("nothing");
                };
                // "Pobierz" with the plan unticked: the register, a pick in it.
                for (bool pick : {true, false}) {
                    if (!KlikNaSrodku(w, "ComDodajG")) return;
                    auto* plan = w->findChild<QCheckBox*>(QStringLiteral("CheckPobierzPlan"));
                    if (plan->isChecked()) KlikNaSrodku(plan);
                    msg::Recorder rec;
                    bool zPobierz = false, ukryty = false;
                    const bool bylo = WOknie(QStringLiteral("FormGospodarstwo"), [&] { KlikNaSrodku(w, "ComPobGosp"); },
                                             [&](QWidget* r) {
                                                 auto* pobierz = r->findChild<QPushButton*>(QStringLiteral("ComUzyj"));
                                                 zPobierz = pobierz && pobierz->isVisible();
                                                 KlikNaSrodku(r, pick ? "ComUzyj" : "ComLaborZamk");
                                                 ukryty = !r->isVisible();
                                             });
                    if (!bylo) return;
                    if (!zPobierz) wady << okno + ": the register without its Pobierz";
                    if (!ukryty) wady << okno + ": the register left up";
                    const QStringList pola{pole("TextNrGospodarstwa")->text(), pole("TextWlasciciel")->text(),
                                           pole("TextMiejscowoscPobr")->text(), pole("TextNrPosesja")->text()};
                    const QStringList oczekiwane = pick ? QStringList{"140112345-001", "Nowak Jan", "Wola", "ul. Polna 1"}
                                                        : QStringList{"", "", "", ""};
                    if (pola != oczekiwane) wady << okno + (pick ? ": picked " : ": closed ") + pola.join(" | ");
                    const QString gdzie = pick ? QStringLiteral("TextUwagiG") : QStringLiteral("TextWlasciciel");
                    if (fokus() != gdzie) wady << okno + ": the focus on " + fokus() + ", not " + gdzie;
                    if (!rec.texts().isEmpty()) wady << okno + ": " + rec.texts().join(" / ");
                    // (what the pick wrote dropped as the frame is left)
                    rec.answer(msg::Answer::Yes);
                    KlikNaSrodku(w, "ComAnulujFrNaPIW");
                }
            },
            &PlikZPartia, {okno});
        QCOMPARE(otwarte, 1);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join('\n')));
    }
};
TAVREL_TEST(RejestrZRamkiSiedzibyTest)

#include "test_rejestr_z_ramki_siedziby.moc"
