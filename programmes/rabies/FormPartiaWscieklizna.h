// The rabies batch window: the year's submissions of shot wild animals for the rabies
// laboratory (Partia of the year's rabies database, BazaProgramu) in the upper grid and the
// samples of the current batch (Badanie, one per animal, with its GPS position) in the lower
// one. It is a one-level batch window: no herd seats and no sample window; the samples are
// entered in the window's own frame "PRÓBKA". Around the grids: the batch frame, the sample
// frame, the print choice and the order file out (and by mail). Nothing comes back from the
// laboratory.
// The rules live beside it (partia_wsc.h, plik_wsc.h) and in the batch kit
// (programmes/common/); this class reads the controls, calls them and shows what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij", so its boxes keep what they
// held between openings.
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class FormPartiaWscieklizna;
}

namespace tavrel::report {
struct Report;
}

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct SiatkiPartii;
}  // namespace tavrel::wspolne

namespace tavrel::wscieklizna {

struct DanePartiiWsc;
struct ProbkaWsc;
using wspolne::ZrodloDanych;

class FormPartiaWscieklizna : public QDialog {
    Q_OBJECT

public:
    explicit FormPartiaWscieklizna(QWidget* rodzic = nullptr);
    ~FormPartiaWscieklizna() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaWscieklizna* instancja();
    // The opening without the showing: raises InicjujOkno, empties LabiNFO, binds the
    // batches (newest first) and the first batch's samples.
    void przygotuj();

    // The state switch: `Funk` the window's buttons, both grids and the batch list;
    // `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The sample grid's caption: the current batch and its count of samples.
    void UstawNaglowekProbek();

    QString TrybEdycji;
    bool CzyDodawanie = false;

    ZrodloDanych* zrodloPartii() const { return DataPartia; }
    ZrodloDanych* zrodloProbek() const { return DataPartiaG; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    wspolne::SiatkiPartii siatki() const;
    void pierwszaAktywacja();
    void naPartie();
    void uklad();
    void usunPartie();
    void pokazOdmowe(const wspolne::Odmowa& o);
    QDate dataRobocza() const;

    // Batch frame.
    void nowaPartia();
    void edycjaPartii();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiWsc danePartii() const;
    void wybierzDate(QLineEdit* pole, QPushButton* przycisk);

    // Sample frame.
    void nowaProbka();
    void edycjaProbki();
    void zapiszProbke();
    void anulujProbke();
    void usunProbke();
    ProbkaWsc probka() const;

    // Order file, printouts.
    void ComMail();
    void ZapiszPlikPartii();
    void drukuj();
    void wydruk(const std::function<report::Report()>& przygotuj);
    void protokol();

    std::unique_ptr<Ui::FormPartiaWscieklizna> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QString StaryNrProbki;
    bool otwieranie = false;
};

}  // namespace tavrel::wscieklizna
