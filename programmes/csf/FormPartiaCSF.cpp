/*
 * Describes the classical swine fever batch window as data for the shared pig batch window:
 * columns, captions, markings, the proposed tissue and the functions behind search, samples and
 * protocol. The constructor passes the description to the base class, and the samples entry leads
 * on to FormBadanieCSF with the batch window as its argument.
 */
#include "programmes/csf/FormPartiaCSF.h"

#include "programmes/common/siatki_partii.h"
#include "programmes/csf/FormBadanieCSF.h"
#include "programmes/csf/partia_csf.h"
#include "programmes/csf/protokol_csf.h"

namespace tavrel::csf {

namespace {

wspolne::OpisOknaPartiiSwin deklaracjaPartii() {
    wspolne::OpisOknaPartiiSwin o;
    o.nazwa = QStringLiteral("FormPartiaCSF");
    // Given explicitly because the virtual metaObject() does not yet answer for FormPartiaCSF
    // while the base class constructor runs.
    o.klasa = &FormPartiaCSF::staticMetaObject;
    o.kod = QStringLiteral("CSF");
    o.tytul = QStringLiteral("KLASYCZNY POMÓR ŚWIŃ - PARTIA");
    o.kolumnyPartii = {{"Partia", "Partia"},           {"Ilość próbek", "IlProbek"}, {"Oznaczenie", "Oznaczenie"},
                       {"Wyniki", "Wyniki"},           {"Data wpisu wyników", "DataWyniki"}, {"Lecznica", "LECZNICA"},
                       {"Lekarz", "LEKARZ"},           {"Data pobrania", "DataPobr"}, {"Nazwa tkanki", "NazTkanka"},
                       {"Uwagi", "Uwagi"}};
    o.kolumnySiedzib = {{"Nr siedziby stada", "NrGospod"},
                        {"Właściciel", "Wlasciciel"},
                        {"Miejscowość", "MiejscowoscPobr"},
                        {"Ulica/Nr posesji", "NrPosesja"},
                        {"Uwagi", "Uwagi"}};
    o.etykietaZwierzat = QStringLiteral("Partia dotyczy klasycznego pomoru świń u:");
    o.etykietaWlasciciela = QStringLiteral("Właściciel / Myśliwy");
    o.oznaczenia = {QStringLiteral("PŚ"), QStringLiteral("PD"), QStringLiteral("PŚO"), QStringLiteral("PDO")};
    o.tkankaNowej = QStringLiteral("krew");
    // The same description goes into the checks and the save of partia_csf.h, so the window and
    // the rules name one animals' column.
    o.partia = OpisPartiiCsf();
    o.szukanie = SzukanieCSF;
    // The window comes in as an argument and nothing is captured, so the declaration holds no
    // pointer to a window.
    o.probki = [](wspolne::OknoPartiiSwin& okno) { FormBadanieCSF::otworz(okno); };
    o.protokol = DrukujProtokolCsf;
    return o;
}

}  // namespace

FormPartiaCSF::FormPartiaCSF(QWidget* rodzic) : OknoPartiiSwin(deklaracjaPartii(), rodzic) {
    wspolne::ZaladowaneOkno<FormPartiaCSF>() = this;
}

FormPartiaCSF* FormPartiaCSF::instancja() { return wspolne::InstancjaOkna<FormPartiaCSF>(); }

}  // namespace tavrel::csf
