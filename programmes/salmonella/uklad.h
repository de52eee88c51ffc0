// The register window's layout as arithmetic on the window's outer size, in twips (a
// fifteenth of a pixel at the usual 96 dots per inch): the farm grid across the top, the
// farm commands in a row under it, the flock and test grids side by side below with their
// commands, the close button at the foot, the frames centred over the lists and the
// henhouse frame inside the farm frame. A place that would come out negative is 0, so a
// window made very small is laid out without failing.
#pragma once
#include <QMap>
#include <QString>

namespace tavrel::salmonella {

struct Miejsce {
    double lewo = 0;
    double gora = 0;
    double szerokosc = 0;
    double wysokosc = 0;
};

// The design sizes the layout keeps (twips).
struct RozmiaryOkna {
    double przycisk = 1425, wysokoscPrzycisku = 375;  // every button, as the close button
    double siatkaLewo = 135, siatkaGora = 630;        // the farm grid's corner, never moved
    double ramkaF[2]{17835, 9195};
    double ramkaK[2]{6990, 2850};
    double ramkaS[2]{17235, 8460};
    double ramkaSzukaj[2]{5100, 2190};
    double ramkaCzekaj[2]{3825, 675};
    double check[2]{3885, 375};
};

// The places by control name for a window of `szer` × `wys` twips (border and title bar
// included); `Line1` and `Line2` are the rooms the dividers stand in (between the farm row
// and the lists' titles, between the flock and the test lists), the
// empty slot of the farm row is `PustePole`, and `FrameK` lies in `FrameF`'s coordinates.
QMap<QString, Miejsce> UkladOkna(double szer, double wys, const RozmiaryOkna& r = {});

// The least window height (twips) at which the farm grid is `siatka` twips high: the room a
// frame open at the foot leaves the lists at the least.
double NajnizszeOkno(double siatka, const RozmiaryOkna& r = {});

// The least height (twips) of the farm half alone (the farm grid `siatka` twips high, its
// command row and the divider under it): the room a frame open at the foot leaves when the
// flock and test lists give theirs up to it.
double NajnizszaGora(double siatka, const RozmiaryOkna& r = {});
// The window height (twips) to lay out at so that the divider under the farm row lies at
// `gora` twips: the farm half filling the room above a frame, the lower half beyond it.
double OknoDlaGory(double gora, const RozmiaryOkna& r = {});

}  // namespace tavrel::salmonella
