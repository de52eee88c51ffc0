/*
 * Takes the covering-page details of a batch's report (test method, page count, two norms, order
 * number) and writes them into the one Partia row of the work database. The caller's batch number
 * goes into a label, the dialog runs modally, and the OK handler reads the number back from that
 * label. One window serves each opening, and only the batch number is set anew, so the other
 * fields keep what they last held. The second norm can also be stored in the permanent database.
 */
#include "programmes/serology/FormMetBadStr.h"
#include "platform/desktop/okna/odmowa.h"

#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "programmes/common/partia_reguly.h"
#include "db/tabele_robocze.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/wydruk_protokolu.h"
#include "ui_FormMetBadStr.h"
#include "platform/desktop/klawisze/escape.h"
#include "platform/liczby.h"

#include <QPointer>

namespace tavrel::serologia {

namespace {
// QPointer turns null when Qt destroys the dialog together with its parent, so instancja() then
// makes a new one instead of returning a dangling pointer.
QPointer<FormMetBadStr>& oknoMetodBadan() {
    static QPointer<FormMetBadStr> o;
    return o;
}
}  // namespace

FormMetBadStr::FormMetBadStr(QWidget* rodzic) : QDialog(rodzic), ui(std::make_unique<Ui::FormMetBadStr>()) {
    ui->setupUi(this);
    // There is no cancel: the close box hides the dialog as it stands, storing nothing.
    ZamykanieOkna(this, [this] { hide(); });
    // The two norms hold lines: Enter breaks them there.
    PilnujUwag(ui->TextNorma1, {PoEnterze::NowyWiersz});
    PilnujUwag(ui->TextNorma2, {PoEnterze::NowyWiersz});
    // Without this, Enter in a single-line field could press the button and store the form half
    // filled.
    ui->ComOk->setAutoDefault(false);
    connect(ui->ComOk, &QPushButton::clicked, this, &FormMetBadStr::ok);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
FormMetBadStr::~FormMetBadStr() = default;

FormMetBadStr* FormMetBadStr::instancja() {
    if (!oknoMetodBadan()) oknoMetodBadan() = NoweOkno<FormMetBadStr>(g().OknoGlowne);
    return oknoMetodBadan();
}

void FormMetBadStr::pokaz(const QString& partia, QWidget* rodzic) {
    FormMetBadStr* d = instancja();
    // The flags are passed again because setParent with a parent alone clears them, and the dialog
    // would become a child widget embedded in rodzic.
    if (rodzic && d->parentWidget() != rodzic) d->setParent(rodzic, d->windowFlags());
    d->ustawPartie(partia);
    d->exec();
}

void FormMetBadStr::ustawPartie(const QString& partia) { ui->LabPartia->setText(partia); }

void FormMetBadStr::ok() {
    try {
        const sql::Database& robot = g().BazaRobot;
        db::UtworzTabeleRobocze(robot);
        auto wiersze = robot.select(QStringLiteral("SELECT ") + robot.idSelect() + QStringLiteral(" FROM Partia"));
        // The report's caller empties the work tables before it asks for the header: the
        // batch's row is staged here from the month's database, so that the entries have
        // a row to go to.
        const QString partia = ui->LabPartia->text().trimmed();
        // A batch number that does not parse is looked up as 0.
        if (wiersze.isEmpty() && !partia.isEmpty()) {
            const QString powiat =
                g().BazaProgramu.scalar(QStringLiteral("SELECT Powiat FROM Partia WHERE Partia = ?"), {CalkowitaWpisana(partia, Gramatyka::Przecinkowa).value_or(0)}).toString();
            wspolne::PrzedDrProtokolu(QStringLiteral("Partia"), QStringLiteral("Partia"), partia, false, QString(), QStringLiteral("Nr kolczyka"), powiat);
            // Read again because the update below needs the id of the row just staged.
            wiersze = robot.select(QStringLiteral("SELECT ") + robot.idSelect() + QStringLiteral(" FROM Partia"));
        }
        // Several rows are refused like none, since the entries belong to one batch.
        if (wiersze.size() == 1) {
            const QString strony = ui->TextLiczbaStron->text();
            if (strony.isEmpty() || !wspolne::CzyLiczba(strony, Gramatyka::ZWykladnikiem)) {
                PokazOdmowe(this, OdmowaInformacja(0, QStringLiteral("Wprowadź prawidłową ilość stron pisma przewodniego!"),
                                                   QStringLiteral("TextLiczbaStron")));
                // The only exit that leaves the dialog open, so the page count can be corrected;
                // nothing has been written yet.
                return;
            }
            // Both norms share one column, parted by two carriage returns: "A" and "B" become
            // "A\r\rB".
            robot.update(QStringLiteral("Partia"), wiersze[0].value(sql::Wiersz).toLongLong(),
                         {{QStringLiteral("MetodaBad"), ui->TextMetBad->text()},
                          {QStringLiteral("StronPismoPrzew"), strony},
                          {QStringLiteral("Norma1"),
                           ui->TextNorma1->toPlainText() + QStringLiteral("\r\r") + ui->TextNorma2->toPlainText()},
                          {QStringLiteral("ZlecenieNr"), ui->TextZlecenieNr->text()}});
            if (ui->CheckNorma->isChecked()) {
                // NORMY is not made by the program: without it, or without exactly one
                // "PCA" row, the norm is not remembered.
                std::optional<QString> normy;
                // Caught here so that a missing table skips only the remembering and does not
                // reach the outer handler's error message.
                try {
                    normy = db::NazwaTabeli(g().BazaStale, QStringLiteral("NORMY"));
                } catch (const Blad&) {
                }
                if (normy) {
                    const sql::Database& stale = g().BazaStale;
                    const auto pca = stale.select(
                        QStringLiteral("SELECT %1 FROM %2 WHERE IDNORMY = ?").arg(stale.idSelect(), sql::Database::q(*normy)),
                        {QStringLiteral("PCA")});
                    if (pca.size() == 1)
                        stale.update(*normy, pca[0].value(sql::Wiersz).toLongLong(),
                                     {{QStringLiteral("Norma"), ui->TextNorma2->toPlainText()}});
                }
            }
        } else {
            db::Komunikat(QStringLiteral("Brak rekordu!"));
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    // Ends the exec() in pokaz(), also after the missing-row message or an error.
    hide();
}

}  // namespace tavrel::serologia
