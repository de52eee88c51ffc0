// The sample list of one farm inspection or of one pig movement: one window class for the
// twins, made for one kind (RodzajProbkobrania) and named after it
// (FormASF14PerlustracjaProbkobranie, FormASF14WywozProbkobranie). The record window opens
// it for its current record: the header shows the record, the grid its samples, and the
// sample frame adds or edits one sample at a time, up to the record's number of samples to
// take. The rules live in probki_perlustracji.h; the window is the kit's sample window
// (programmes/common/BazaOknaProbek.h) over the record's own table, with the test's
// direction, the animal (dead or alive), its weight, the tissue and three results.
//
// Each twin is made once over its record window and only hidden when closed, so its sort
// order and options last from one record to the next.
#pragma once
#include "programmes/asf/inspection_samples/probki_perlustracji.h"
#include "programmes/asf/inspection_samples/rekordy_probkobrania.h"
#include "programmes/common/BazaOknaProbek.h"

#include <QPointer>
#include <memory>

namespace Ui {
class FormASF14PerlustracjaProbkobranie;
}

namespace tavrel::asf {

class FormASF14PerlustracjaProbkobranie : public wspolne::BazaOknaProbek {
    Q_OBJECT
public:
    FormASF14PerlustracjaProbkobranie(const RodzajProbkobrania& rodzaj, QWidget* rodzic = nullptr);
    ~FormASF14PerlustracjaProbkobranie() override;

    // The twin of the record window's kind, made over that window the first time.
    static FormASF14PerlustracjaProbkobranie* instancja(RekordyProbkobrania& rekordy);
    // "Próbkobranie" / "Próbki" of the record window: its refusals (no record listed, no
    // sampling kind) said, else the list prepared for the current record and shown modally.
    static void otworz(RekordyProbkobrania& rekordy);
    // The list prepared for the record window's current record (its opening's set-up asked
    // for, the header written, the samples bound by NrProbki), without showing it. Whether it
    // was.
    bool przygotuj(RekordyProbkobrania& rekordy);

    const RodzajProbkobrania& rodzaj() const { return rodzaj_; }

private:
    void otwarcie() override;
    Dodanie limitDodania() override;
    void proponujNumery() override;
    void wyczyscWlasne(bool seria) override;
    void wczytaj() override;
    wspolne::WynikProbki zapiszProbke() override;
    void kolczykZNrGospod() override;
    void nastepnyKod() override;
    void zamknij() override;
    ProbkaPerlustracji probka() const;

    RodzajProbkobrania rodzaj_;
    std::unique_ptr<Ui::FormASF14PerlustracjaProbkobranie> ui;
    RekordyProbkobrania* Rekordy = nullptr;
    QPointer<QWidget> OknoRekordow;  // the record window while it lasts
};

}  // namespace tavrel::asf
