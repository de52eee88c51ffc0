// The sample list of one farm inspection or of one pig movement: one window class for the
// twins, made for one kind (RodzajProbkobrania) and named after it
// (FormASF14PerlustracjaProbkobranie, FormASF14WywozProbkobranie). The record window opens
// it for its current record: the header shows the record, the grid its samples (sorted by
// a header click), and the sample frame adds or edits one sample at a time, up to the
// record's number of samples to take. The rules live in probki_perlustracji.h; the
// behaviour every pig programme's sample window shares (keys, frame under the list, the
// series of new samples and the bar-code reader's walk) in programmes/common/okno_probek.h.
//
// Each twin is made once over its record window and only hidden when closed, so its sort
// order and options last from one record to the next.
#pragma once
#include "programmes/asf/inspection_samples/probki_perlustracji.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class FormASF14PerlustracjaProbkobranie;
}
namespace tavrel::wspolne {
class RamkiPodListami;
struct OpcjeNastepnej;
class ZrodloDanych;
}  // namespace tavrel::wspolne

namespace tavrel::asf {

class FormASF14Perlustracja;

class FormASF14PerlustracjaProbkobranie : public QDialog {
    Q_OBJECT
public:
    FormASF14PerlustracjaProbkobranie(const RodzajProbkobrania& rodzaj, QWidget* rodzic = nullptr);
    ~FormASF14PerlustracjaProbkobranie() override;

    // The twin of the record window's kind, made over that window the first time.
    static FormASF14PerlustracjaProbkobranie* instancja(FormASF14Perlustracja& rekordy);
    // "Próbkobranie" / "Próbki" of the record window: its refusals (no record listed, no
    // sampling kind) said, else the list prepared for the current record and shown modally.
    static void otworz(FormASF14Perlustracja& rekordy);
    // The list prepared for the record window's current record (InicjujOkno raised, the
    // header written, the samples bound by NrProbki), without showing it. Whether it was.
    bool przygotuj(FormASF14Perlustracja& rekordy);

    void Klawisze(bool Funk, bool Funk1 = false);
    wspolne::ZrodloDanych* zrodlo() const { return DataBad; }
    const RodzajProbkobrania& rodzaj() const { return rodzaj_; }
    QString porzadek() const { return PorzadekSortowania; }

private:
    void pierwszaAktywacja();
    void plciGatunku();
    void sortuj(int kolumna);
    void powiazListe(const QString& kolejnosc);
    qint64 partia() const;
    ProbkaPerlustracji probka() const;
    KontekstProbkobrania kontekst() const;
    wspolne::OpcjeNastepnej opcje() const;

    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void zamknij();
    void kolczykZNrGospod();
    void nastepnyKod();
    void nieBadaj(bool z);

    RodzajProbkobrania rodzaj_;
    std::unique_ptr<Ui::FormASF14PerlustracjaProbkobranie> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    QPointer<FormASF14Perlustracja> Rekordy;

    bool NowaProbka = false;
    QString StaryNrStado, StaryNrProbki;
    bool DodawanieDozwolone = true;
    QString PorzadekSortowania;
};

}  // namespace tavrel::asf
