// The trichinella batch window: the month's sampling orders for the trichinella laboratory
// (Partia of the month's trichinella database, BazaProgramu) in the upper grid and the
// samples of the current batch (Badanie, one per carcass) in the lower one. It is a
// one-level batch window (OknoPartiiJednopoziomowej): no herd seats and no sample window;
// the samples are entered in the window's own sample frame. Around the grids: the batch
// frame, the sample frame, the protocol choice, the order file out (and by mail) and in.
// The rules live beside it (partia_wlosien.h, probki_wlosien.h, plik_wlosien.h,
// protokol_wlosien.h) and in the batch kit (programmes/common/); this class fills and reads
// its frames' boxes, calls the rules and shows what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij". It registers itself as
// "FormPartiaWlosien" with the registers' lookups (the client register writes its pick into
// it).
#pragma once
#include "programmes/common/OknoPartiiJednopoziomowej.h"

#include <memory>

namespace Ui {
class FormPartiaWlosien;
}

namespace tavrel::wlosnie {

enum class RodzajProtokolu;
struct DanePartiiWlosien;
struct ProbkaWlosien;
using wspolne::ZrodloDanych;

class FormPartiaWlosien : public wspolne::OknoPartiiJednopoziomowej {
    Q_OBJECT

public:
    explicit FormPartiaWlosien(QWidget* rodzic = nullptr);
    ~FormPartiaWlosien() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaWlosien* instancja();

    // The sample grid's caption: the current batch and its count of samples.
    void PokazIloscProbek() { podpisProbek(); }
    // The sample lines of the file the header read remembered, into the current batch.
    void ComPlik();

    QString TrybWczytywania;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

    void pierwszaAktywacjaProgramu() override;
    void wyczyscPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    void poZapisiePartii() override;
    void anulujPartie() override;
    void proponujProbke() override;
    void wczytajProbke() override;
    std::optional<qint64> zapiszDaneProbki() override;

private:
    // Batch frame.
    void PokazZaklad();
    void szukajKlienta();
    DanePartiiWlosien danePartii() const;
    void dataPobrania();
    void godzinaPobrania();

    // Sample frame.
    void wybranyGatunek();
    ProbkaWlosien probka() const;

    // Order file in, protocols.
    void ComWczytPart();
    void protokol(RodzajProtokolu r);

    std::unique_ptr<Ui::FormPartiaWlosien> ui;
    QString plikNaglowka;  // the file of the last accepted header, for the sample read
};

}  // namespace tavrel::wlosnie
