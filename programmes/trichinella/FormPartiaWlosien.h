// The trichinella batch window: the month's sampling orders for the trichinella laboratory
// (Partia of the month's trichinella database, BazaProgramu) in the upper grid and the
// samples of the current batch (Badanie, one per carcass) in the lower one. It is the
// one-level variant of the batch windows: no herd seats and no sample window; the samples
// are entered in the window's own sample frame. Around the grids: the batch frame, the
// sample frame, the protocol choice, the order file out (and by mail) and in.
// The rules live beside it (partia_wlosien.h, probki_wlosien.h, plik_wlosien.h,
// protokol_wlosien.h) and in the batch kit (programmes/common/); this class reads the
// controls, calls them and shows what they answer.
//
// The window is loaded once and then only hidden by "&Zamknij". It registers itself as
// "FormPartiaWlosien" with the registers' lookups (the client register writes its pick into
// it).
#pragma once
#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormPartiaWlosien;
}

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct Odmowa;
struct SiatkiPartii;
}  // namespace tavrel::wspolne

namespace tavrel::wlosnie {

enum class RodzajProtokolu;
struct DanePartiiWlosien;
struct ProbkaWlosien;
using wspolne::ZrodloDanych;

class FormPartiaWlosien : public QDialog {
    Q_OBJECT

public:
    explicit FormPartiaWlosien(QWidget* rodzic = nullptr);
    ~FormPartiaWlosien() override;

    // The loaded window (loaded now when it is not).
    static FormPartiaWlosien* instancja();
    // The opening without the showing: raises InicjujOkno, empties LabiNFO, binds the
    // batches (newest first) and the first batch's samples.
    void przygotuj();

    // The state switch: `Funk` the window's buttons, both grids and the batch list;
    // `Funk1` the working-date label.
    void Klawisze(bool Funk, bool Funk1);
    // The sample grid's caption: the current batch and its count of samples.
    void PokazIloscProbek();
    // The sample lines of the file the header read remembered, into the current batch.
    void ComPlik();

    QString TrybEdycji;
    QString TrybWczytywania;
    bool NowyWpis = false;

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
    void PokazZaklad();
    void szukajKlienta();
    void zapiszPartie();
    void anulujPartie();
    DanePartiiWlosien danePartii() const;
    void dataUboju();
    void dataPobrania();
    void godzinaPobrania();

    // Sample frame.
    void nowaProbka();
    void edycjaProbki();
    void zapiszProbke();
    void anulujProbke();
    void usunProbke();
    void wybranyGatunek();
    ProbkaWlosien probka() const;

    // Order file, protocols.
    void ComMail();
    void ZapiszPlikPartiiWlosien();
    void ComWczytPart();
    void drukuj();
    void protokol(RodzajProtokolu r);

    std::unique_ptr<Ui::FormPartiaWlosien> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    ZrodloDanych* DataPartia;
    ZrodloDanych* DataPartiaG;
    QString StaryNrProbki;
    QString plikNaglowka;  // the file of the last accepted header, for the sample read
    bool otwieranie = false;
};

}  // namespace tavrel::wlosnie
