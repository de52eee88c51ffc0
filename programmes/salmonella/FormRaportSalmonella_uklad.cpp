// The register window laid out on every change of its size by the layout arithmetic of
// uklad.h (twips, fifteen to a pixel): the grids, the command rows, the dividers and the
// frames centred over the lists. A frame whose content needs more room than its design
// size is given that room and centred all the same, so that no box of it is cut off.
#include "programmes/salmonella/FormRaportSalmonella.h"
#include "programmes/salmonella/uklad.h"
#include "ui_FormRaportSalmonella.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tavrel::salmonella {

namespace {

constexpr double TWIPY = 15;

int piksele(double twipy) { return int(std::lround(twipy / TWIPY)); }

// The frame's design size, or what its content needs when that is more, but no wider than
// the window (its captions then wrap, and it grows downwards as they need).
void rozmiarRamki(double (&rozmiar)[2], QWidget* ramka, int szerokoscOkna) {
    const QSize s = ramka->sizeHint();
    const int szer = std::min(std::max(piksele(rozmiar[0]), s.width()), std::max(1, szerokoscOkna - 4));
    const int wys = ramka->hasHeightForWidth() ? ramka->heightForWidth(szer) : s.height();
    rozmiar[0] = szer * TWIPY;
    rozmiar[1] = std::max(rozmiar[1], wys * TWIPY);
    ramka->setAutoFillBackground(true);
}

}  // namespace

void FormRaportSalmonella::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    uklad();
}

void FormRaportSalmonella::uklad() {
    const QSize okno = frameGeometry().size().expandedTo(size());
    RozmiaryOkna r;
    rozmiarRamki(r.ramkaF, ui->FrameF, width());
    rozmiarRamki(r.ramkaS, ui->FrameS, width());
    rozmiarRamki(r.ramkaSzukaj, ui->FrameSzukaj, width());
    const QMap<QString, Miejsce> m = UkladOkna(okno.width() * TWIPY, okno.height() * TWIPY, r);
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        // The henhouse frame keeps its place in the farm frame's own layout.
        if (it.key() == QLatin1String("FrameK")) continue;
        QWidget* w = findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
        if (!w) continue;
        const Miejsce& z = it.value();
        // A divider is one pixel thick.
        w->setGeometry(piksele(z.lewo), piksele(z.gora), std::max(1, piksele(z.szerokosc)),
                       std::max(1, piksele(z.wysokosc)));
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
    // not fit before them it goes to the right end of the test list's title line instead.
    QCheckBox* wszystkie = ui->CheckBadaniaAll;
    const QSize s = wszystkie->sizeHint();
    if (wszystkie->x() + s.width() <= ui->ComUsunB->x() - 4) {
        wszystkie->resize(s.width(), std::max(s.height(), wszystkie->height()));
    } else {
        const QRect siatka = ui->DBGridBadanie->geometry();
        wszystkie->setGeometry(std::max(siatka.x(), siatka.right() - s.width()), std::max(0, siatka.y() - s.height()),
                               std::min(s.width(), siatka.width()), s.height());
        ui->LabDBGridBadanie->setFixedWidth(std::max(0, wszystkie->x() - siatka.x()));
    }
}

}  // namespace tavrel::salmonella
