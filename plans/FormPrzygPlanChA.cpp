/*
 * Gathers the herds of the working year for one of two plans and writes them as a tab sheet to the
 * file the operator picks. One dialog class and one form serve both plans: the constructor
 * relabels the form for monitoring, and the plan value it keeps later selects the gathering, the
 * proposed file name, the lines and the closing message. On "&OK" the gathering runs first with
 * the progress frames up, then the file is chosen, and after that the lines are fetched and
 * written. A local guard object puts the window back in order however that run ends.
 */
#include "plans/FormPrzygPlanChA.h"

#include "core/exchange/arkusz.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "core/slowniki.h"
#include "db/maszyneria.h"
#include "plans/plan.h"
#include "platform/codepage.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/places.h"
#include "ui_FormPrzygPlanChA.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

namespace tavrel::plany {

namespace {

// The day folder of the computer's clock (not the working date): its last level made.
QString folderDnia() {
    const QString win = places::programSubWin(places::Eksport) + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                        QLatin1Char('\\');
    // The folder is tested and made through its local form, while the caller gets the Windows
    // form, ending in a backslash, and appends the file name to it.
    const QString lokalny = places::local(win);
    // mkdir makes one level and also fails on a folder that already exists, hence the isDir test
    // before it. When the level above is missing, the call fails and the error is thrown instead
    // of a path that cannot be written to.
    if (!QFileInfo(lokalny).isDir() && !QDir().mkdir(lokalny))
        throw Blad(nr::BrakSciezki, QStringLiteral("Nie znaleziono ścieżki: ") + lokalny);
    return win;
}

}  // namespace

FormPrzygPlanChA* FormPrzygPlanChA::instancja() {
    // QPointer turns null by itself when the window is destroyed, for instance together with its
    // parent, so the next call makes a new window instead of returning a dangling pointer.
    static QPointer<FormPrzygPlanChA> okno;
    if (!okno) okno = NoweOkno<FormPrzygPlanChA>(g().OknoGlowne);
    return okno;
}

FormPrzygPlanMonChA* FormPrzygPlanMonChA::instancja() {
    static QPointer<FormPrzygPlanMonChA> okno;
    if (!okno) okno = NoweOkno<FormPrzygPlanMonChA>(g().OknoGlowne);
    return okno;
}

OknoPrzygPlanuChA::OknoPrzygPlanuChA(PlanChA p, QWidget* parent) : QDialog(parent), plan(p), ui(new ::Ui::FormPrzygPlanChA) {
    ui->setupUi(this);
    if (plan == PlanChA::Monitoring) {
        setObjectName(QStringLiteral("FormPrzygPlanMonChA"));
        setWindowTitle(QStringLiteral("PRZYGOTOWANIE PLANU BADAŃ MONITORINGOWYCH"));
        ui->Label3->setText(QStringLiteral("PRZYGOTOWANIE PLANU BADAŃ MONITORINGOWYCH NA PODSTAWIE DANYCH Z  ROKU"));
        ui->Label1->setText(QStringLiteral("Zostaną pobrane stada:"));
        ui->Label5->setText(QStringLiteral("1. O pełnym cyklu produkcji - III próbkobranie"));
        ui->Label6->setText(QStringLiteral("2. Zarodowe - III próbkobranie"));
        ui->Label8->setText(QStringLiteral("3. Tuczarnie - II próbkobranie"));
        ui->Label4->setText(QStringLiteral("4. Monitoring"));
        ui->Label4->show();
    } else {
        setObjectName(QStringLiteral("FormPrzygPlanChA"));
    }
    ui->LabelRok->setText(QString::number(DataRoboczaGlowna().year()));
    connect(ui->ComOk, &QPushButton::clicked, this, &OknoPrzygPlanuChA::ComOk_Click);
    // Cancelling just hides the dialog; the instance stays alive and instancja() hands it out
    // again.
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &QDialog::hide);
}

OknoPrzygPlanuChA::~OknoPrzygPlanuChA() { delete ui; }

// Centres the waiting frame and hangs the progress frame directly under it, at least as wide. The
// qMax with 0 keeps the top left corner visible when the frame is larger than the window: a 200
// wide frame in a 600 wide window goes to x = 200, a 700 wide one to 0 and not to -50.
void OknoPrzygPlanuChA::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    ui->FrameCzekaj->adjustSize();
    ui->FrameCzekaj->move(qMax(0, (width() - ui->FrameCzekaj->width()) / 2), qMax(0, (height() - ui->FrameCzekaj->height()) / 2));
    ui->FrameDoDAD->adjustSize();
    ui->FrameDoDAD->resize(qMax(ui->FrameDoDAD->width(), ui->FrameCzekaj->width()), ui->FrameDoDAD->height());
    ui->FrameDoDAD->move(ui->FrameCzekaj->x(), ui->FrameCzekaj->y() + ui->FrameCzekaj->height());
}

void OknoPrzygPlanuChA::ComOk_Click() {
    ui->LabTab->clear();
    ui->LabTabIl->clear();
    ui->ComOk->setEnabled(false);
    ui->ComAnulujFr->setEnabled(false);
    ui->FrameCzekaj->show();
    ui->FrameDoDAD->show();
    ui->FrameCzekaj->raise();
    ui->FrameDoDAD->raise();
    // Lets the frames be painted before the gathering occupies the thread. User input is held
    // back, so no click can start a second run in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString folder = QDir::currentPath();
    // The destructor runs on each way out of the method, early returns included, so the buttons
    // cannot stay disabled. It also restores the current folder noted before the work began.
    struct Koniec {
        OknoPrzygPlanuChA* okno;
        ::Ui::FormPrzygPlanChA* ui;
        QString folder;
        ~Koniec() {
            ui->FrameCzekaj->hide();
            ui->FrameDoDAD->hide();
            ui->ComOk->setEnabled(true);
            ui->ComAnulujFr->setEnabled(true);
            QDir::setCurrent(folder);
        }
    } koniec{this, ui, folder};

    {
        // The inner block ends k before the file dialog opens.
        db::Klepsydra k;
        ui->ProgressBar1->setRange(0, 12);
        ui->ProgressBar1->setValue(0);
        try {
            ZbierzStada(plan, EtykietaGlowna(QStringLiteral("LabelKodPiw")).trimmed(), DataRoboczaGlowna().year(), [this](int m) {
                ui->LabTab->setText(NazwaMiesiaca(QString::number(m)));
                // The bar mirrors the month: 12 gives 1 and 1 gives 12, so it fills as the months
                // run from December back to January.
                ui->ProgressBar1->setValue(13 - m);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
    }
    // Hidden here already, since the dialogs that follow would otherwise open over the waiting
    // frames; the guard's second hide changes nothing.
    ui->FrameCzekaj->hide();
    ui->FrameDoDAD->hide();
    try {
        const QString proponowana = folderDnia() + NazwaArkuszaChA(plan, QDate::currentDate());
        const auto plik =
            wymiana::WybierzZapis(this, proponowana, wymiana::FiltrArkusza());
        // A cancelled choice is thrown like an error, so it skips the writing and reaches the
        // operator through the catch below.
        if (!plik) throw Blad(nr::AnulowanyWybor, QStringLiteral("Anulowano wybór pliku."));
        const wymiana::Linie linie = LinieArkuszaChA(plan);
        // A single line is a heading with no herd under it. The file is still written, and the
        // operator is told that there was no data.
        if (linie.size() < 2) {
            wymiana::ZapiszLinie(*plik, linie, wymiana::UkladArkusza);
            PokazInfo(QStringLiteral("Brak danych spełniających powyższe kryteria!"), QStringLiteral("EKSPORT"));
            return;
        }
        {
            db::Klepsydra k;
            wymiana::ZapiszLinie(*plik, linie, wymiana::UkladArkusza);
        }
        const QString sciezka = places::local(*plik);
        PokazInfo(plan == PlanChA::Monitoring
                      ? QStringLiteral("Raport siedzib stad został zapisany do pliku: \n") + sciezka +
                            QStringLiteral("\nPo zatwierdzeniu powinien zostać wczytany do planu badań monitoringowych!")
                      : QStringLiteral("Raport siedzib stad został zapisany do pliku: \n") + sciezka + QStringLiteral("."),
                  QStringLiteral("INFORMACJA"));
    } catch (const Blad& b) {
        // The operator chose to correct a value the file cannot carry: nothing to report.
        if (b.numer == wymiana::BezKomunikatu) return;
        PokazKomunikat(QStringLiteral("Problemy z przetwarzaniem! Skontaktuj się z programistą!\n") + NumerIOpis(b, u" "));
    }
}

}  // namespace tavrel::plany
