/*
 * Fills one declaration record and hands it to the shared pig batch window, which this class
 * extends with no behaviour of its own. The record is built before the base constructor runs, so
 * nothing in it may touch the new window. Its actions get what they need when they are called: the
 * window for the samples, the batch id and the parent for the protocol.
 */
#include "programmes/asf/FormPartiaASF.h"

#include "programmes/asf/FormBadanieASF.h"
#include "programmes/asf/partia_asf.h"
#include "programmes/asf/partia_asf14.h"
#include "programmes/asf/wymiana_asf.h"
#include "programmes/common/siatki_partii.h"
#include "programmes/common/pigs/protokol_swin.h"

namespace tavrel::asf {

namespace {

wspolne::OpisOknaPartiiSwin deklaracjaPartii() {
    wspolne::OpisOknaPartiiSwin o;
    o.nazwa = QStringLiteral("FormPartiaASF");
    o.klasa = &FormPartiaASF::staticMetaObject;
    o.kod = QStringLiteral("ASF");
    o.tytul = QStringLiteral("PARTIA");
    // The first text of a pair is the heading shown, the second the field the column reads. A
    // heading can be reworded alone, but the second text has to stay the field's name.
    o.kolumnyPartii = {{"Partia", "Partia"},
                       {"Ilość próbek", "IlProbek"},
                       {"Oznaczenie", "Oznaczenie"},
                       {"Wyniki", "Wyniki"},
                       {"Data wpisu wyników", "DataWyniki"},
                       {"Lecznica", "LECZNICA"},
                       {"Lekarz", "LEKARZ"},
                       {"Badanie Płatne", "Platne"},
                       {"Badanie na uzdrowieniu", "NaUzdrowieniu"},
                       {"Data pobrania", "DataPobr"},
                       {"Data do laboratorium", "DataDoLab"},
                       {"Data rozp. badania", "DataRozpBad"},
                       {"Data zak. badania", "DataZakBad"},
                       {"Nazwa tkanki", "NazTkanka"},
                       {"Uwagi", "Uwagi"}};
    o.kolumnySiedzib = {{"PartiaG", "PartiaG"},
                        {"Partia", "Partia"},
                        {"Nr siedziby stada", "NrGospod"},
                        {"Właściciel", "Wlasciciel"},
                        {"Miejscowość", "MiejscowoscPobr"},
                        {"Ulica/Nr posesji", "NrPosesja"},
                        {"Uwagi", "Uwagi"}};
    o.etykietaZwierzat = QStringLiteral("Partia dotyczy afrykańskiego pomoru świń u:");
    o.etykietaWlasciciela = QStringLiteral("Właściciel/ Myśliwy/Koło łow.");
    o.oznaczenia = {QStringLiteral("ASF")};
    o.oznaczenieNowej = QStringLiteral("ASF");
    o.partia = OpisPartiiAsf(QString());
    // Both registers keep their samples in the same month files.
    o.szukanie = SzukanieAsf14;
    o.materialy = MaterialyAsf;
    o.poleCelu = CelBadaniaAsf;
    o.kolektory = KolektoryAsf;
    // The print choice offers the ASF protocol only: the register prints nothing else.
    o.probki = [](wspolne::OknoPartiiSwin& okno) { FormBadanieASF::otworz(okno); };
    o.protokol = [](qint64 partia, QWidget* rodzic) { wspolne::DrukujProtokolSwin(OpisProtokoluAsf(), partia, rodzic); };
    return o;
}

}  // namespace

// The base class is complete before the body runs, so the window is put in its class's slot only
// once it is built. If building throws, the slot is not set.
FormPartiaASF::FormPartiaASF(QWidget* rodzic) : OknoPartiiSwin(deklaracjaPartii(), rodzic) {
    wspolne::ZaladowaneOkno<FormPartiaASF>() = this;
}

FormPartiaASF* FormPartiaASF::instancja() { return wspolne::InstancjaOkna<FormPartiaASF>(); }

}  // namespace tavrel::asf
