// The register window laid out on every change of its size by the layout arithmetic of
// uklad.h (twips, fifteen to a pixel): the grids, the command rows and the dividers. An
// open frame lies at the window's foot (its content scrolling when the window is too low
// for it) and the arithmetic lays the lists out in the room above it, so that no frame
// hides a list; a frame higher than the lists leave room for takes the flock and test
// lists' room too, the farm list alone above it.
#include "platform/desktop/geometria/proporcje.h"
#include "programmes/common/ramki_pod_listami.h"
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/uklad.h"
#include "ui_FormRaportSalmonella.h"

#include <QHash>
#include <QPushButton>
#include <QResizeEvent>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tavrel::salmonella {

namespace {

constexpr double TWIPY = 15;

int piksele(double twipy) { return int(std::lround(twipy / TWIPY)); }

}  // namespace

void FormRaportSalmonella::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Laid out at once (also while the frames' placing is what resized the window, which
    // lays the lists out again when it is done).
    uklad();
    if (ramki) ramki->uloz();
}

void FormRaportSalmonella::uklad() {
    // The window's inside (the border and title bar are the system's) less the room kept
    // for the open frame.
    const QSize okno = size();
    const int zapas = ramki ? ramki->zapas() : 0;
    const int nad = std::max(0, okno.height() - zapas);
    // A frame higher than the whole register's lists leave room for: the farm half fills
    // the room above it, and the flock and test lists with their commands (idle while a
    // frame is open) give theirs up, hidden under it until it closes.
    const bool bezDolu = zapas > 0 && nad < pelneListy;
    const QMap<QString, Miejsce> m =
        UkladOkna(okno.width() * TWIPY, bezDolu ? OknoDlaGory(nad * TWIPY) : nad * TWIPY);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->DBGridStado, ui->DBGridBadanie, ui->LabDBGridStado, ui->LabDBGridBadanie, ui->ComDodajS,
             ui->ComPoprawS, ui->ComUsunS, ui->ComDodajB, ui->ComPoprawB, ui->ComUsunB, ui->CheckBadaniaAll,
             ui->Line2, ui->ComZamk}) {
        static const char* const schowana = "SchowanaPodRamka";
        if (bezDolu && w->isVisibleTo(this)) {
            w->setProperty(schowana, true);
            w->hide();
        } else if (!bezDolu && w->property(schowana).toBool()) {
            w->setProperty(schowana, QVariant());
            w->show();
        }
    }
    // The register's own controls by name (the test window it holds names some of its alike),
    // found in one pass: the placement runs at every size the window is tried at.
    QHash<QString, QWidget*> wlasne;
    for (QWidget* k : findChildren<QWidget*>())
        if (!k->objectName().isEmpty() && k->window() == this) wlasne.insert(k->objectName(), k);
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        // The frames are placed at the foot; the henhouse frame keeps its place in the farm
        // frame's own layout.
        if (it.key().startsWith(QLatin1String("Frame"))) continue;
        QWidget* w = wlasne.value(it.key());
        if (!w) continue;
        const Miejsce& z = it.value();
        // at least a pixel each way (the dividers are placed in their rooms below)
        w->setGeometry(piksele(z.lewo), piksele(z.gora), std::max(1, piksele(z.szerokosc)),
                       std::max(1, piksele(z.wysokosc)));
        // (a button whose caption the common width leaves no margin as wide as its caption
        // needs with them, the gap after it giving up the difference)
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty() && !MalyPrzycisk(b))
            w->resize(std::max(w->width(), NajwezszyPrzycisk(b)), w->height());
    }
    // The titles over their grids, the register's heading at the top.
    const int wysokoscTytulu = ui->LabDBGridFerma->sizeHint().height();
    const std::pair<QLabel*, QWidget*> tytuly[]{{ui->LabDBGridFerma, ui->DBGridFerma},
                                                {ui->LabDBGridStado, ui->DBGridStado},
                                                {ui->LabDBGridBadanie, ui->DBGridBadanie}};
    for (const auto& [tytul, siatka] : tytuly)
        tytul->setGeometry(siatka->x(), std::max(0, siatka->y() - wysokoscTytulu), siatka->width(), wysokoscTytulu);
    ui->LabEwidencja->setGeometry(ui->DBGridFerma->x(), 0, ui->DBGridFerma->width() / 2,
                                  std::max(0, ui->LabDBGridFerma->y()));
    // The switch of the test list at the left of the test commands; where its caption does
    // not fit before them it takes a line of its own under the test list (the list giving up
    // that height), so that it covers neither the list's title nor its headings.
    QCheckBox* wszystkie = ui->CheckBadaniaAll;
    const QSize s = wszystkie->sizeHint();
    if (wszystkie->x() + s.width() <= ui->ComUsunB->x() - 4) {
        wszystkie->resize(s.width(), std::max(s.height(), wszystkie->height()));
    } else {
        const QRect siatka = ui->DBGridBadanie->geometry();
        const int wysokosc = std::max(0, siatka.height() - s.height() - 2);
        ui->DBGridBadanie->resize(siatka.width(), wysokosc);
        wszystkie->setGeometry(siatka.x(), siatka.y() + wysokosc + 2, std::min(s.width(), siatka.width()), s.height());
    }
    // The dividers (a pixel thick) in their rooms less what stands there: across under the
    // farm row and above the lists' titles (above the frame where the lists gave it their
    // room), upright between the lists from there down to the foot or the frame open there.
    const QRect nad1 = ui->Line1->geometry();
    int dol1 = std::min(nad1.bottom() + 1, nad);
    if (ui->LabDBGridStado->isVisibleTo(this)) dol1 = std::min(dol1, ui->LabDBGridStado->y());
    wspolne::UlozLinie(ui->Line1, Qt::Horizontal, QRect(nad1.left(), nad1.top(), nad1.width(), dol1 - nad1.top()), 1);
    const QRect nad2 = ui->Line2->geometry();
    const int gora2 = ui->Line1->height() > 0 ? ui->Line1->geometry().bottom() + 1 : dol1;
    const int lewo2 = std::max(ui->DBGridStado->geometry().right(), ui->ComDodajS->geometry().right()) + 1;
    const int prawo2 = std::min({ui->DBGridBadanie->x(), ui->CheckBadaniaAll->x(), ui->ComUsunB->x()});
    wspolne::UlozLinie(ui->Line2, Qt::Vertical, QRect(lewo2, gora2, prawo2 - lewo2, std::min(nad, nad2.bottom() + 1) - gora2), 1);
    wspolne::LinieZaKontrolkami({ui->Line1, ui->Line2});
}

}  // namespace tavrel::salmonella
