// The rabies batch window: the year's submissions of shot wild animals for the rabies
// laboratory (Partia of the year's rabies database, BazaProgramu) in the upper grid and the
// samples of the current batch (Badanie, one per animal, with its GPS position) in the lower
// one. It is a one-level batch window (OknoPartiiJednopoziomowej): no herd seats and no
// sample window; the samples are entered in the window's own frame "PRÓBKA". Around the
// grids: the batch frame, the sample frame, the print choice and the order file out (and by
// mail). Nothing comes back from the laboratory.
// The rules live beside it (partia_wsc.h, plik_wsc.h) and in the batch kit
// (programmes/common/); this class fills and reads its frames' boxes, calls the rules and
// shows what they answer.
#pragma once
#include "programmes/common/OknoPartiiJednopoziomowej.h"

#include <memory>

namespace Ui {
class FormPartiaWscieklizna;
}

namespace tavrel::wscieklizna {

struct DanePartiiWsc;
struct ProbkaWsc;
using wspolne::ZrodloDanych;

class FormPartiaWscieklizna : public wspolne::OknoPartiiJednopoziomowej {
    Q_OBJECT

public:
    explicit FormPartiaWscieklizna(QWidget* rodzic = nullptr);
    ~FormPartiaWscieklizna() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaWscieklizna* instancja();

    // The sample grid's caption: the current batch and its count of samples.
    void UstawNaglowekProbek() { podpisProbek(); }
    // The rabies window's name for the new-record flag.
    bool& CzyDodawanie = NowyWpis;

protected:
    void pierwszaAktywacjaProgramu() override;
    void wyczyscPartie() override;
    void wczytajPartie() override;
    std::optional<qint64> zapiszDanePartii() override;
    void proponujProbke() override;
    void wczytajProbke() override;
    std::optional<qint64> zapiszDaneProbki() override;

private:
    DanePartiiWsc danePartii() const;
    ProbkaWsc probka() const;
    void protokol();

    std::unique_ptr<Ui::FormPartiaWscieklizna> ui;
};

}  // namespace tavrel::wscieklizna
