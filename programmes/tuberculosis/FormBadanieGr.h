// The tuberculosis sample window: the tested animals of one herd seat (Badanie rows whose
// Partia is the herd seat's id) in a grid sorted by a header click, and the sample frame
// in which one animal is entered with its reading in the reading frame of the batch's
// test kind. The readings are classified as they are typed (odczyty.h); the save runs the
// checks of probki_gr.h and writes the animal with its reading row; a series of saves
// walks new animals or the herd seat's animals; in district "1415" every save and delete
// recounts the herd seat's ampoules when the batch window's automatic boxes are ticked.
//
// The window is made once and only hidden when closed, so its state lasts from one herd
// seat to the next.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
namespace Ui {
class FormBadanieGr;
}
namespace tavrel {
struct Odmowa;
}  // namespace tavrel

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct PolaZwierzecia;
}

namespace tavrel::gruzlica {

class PartiaProbekGr;
struct DaneZwierzecia;
struct Odczyt;
struct WpisZwierzeciaGr;

// What the batch window hands over for one herd seat.
struct OtwarcieProbekGr {
    QString labPartia;   // the batch number
    qint64 partiaG = 0;  // the herd seat's id
    QString labData;     // the batch's test date, dd.MM.yyyy
    QString labZakl;     // "Gospodarstwo: ..., ...        Właściciel: ..."
    bool naUzdrowieniu = false;
    QString badaj;       // the batch's test kind
    QString wskazanaProbka;  // a sample number to select, may be empty
    // Whether the opening sets the window up at its first activation (the species list,
    // the readings classified as typed): "&Próbki" and the collector import do, the batch
    // grid's double click does not.
    bool ustawienie = false;
};

class FormBadanieGr : public QDialog {
    Q_OBJECT

public:
    explicit FormBadanieGr(QWidget* rodzic = nullptr);
    ~FormBadanieGr() override;

    static FormBadanieGr* instancja();
    // Fills the header and the animal list; the window is not shown.
    void przygotuj(const OtwarcieProbekGr& o, PartiaProbekGr* partie);
    // Fills and shows the window modally.
    static void otworz(const OtwarcieProbekGr& o, PartiaProbekGr* partie);

    void Klawisze(bool Funk, bool Funk1 = false);

    // The operations the imports also run.
    void nowaProbka();
    void zapisz();
    // Puts an imported animal into the edit frame opened by nowaProbka: its identity (the
    // ear tag looked up nowhere), then the oedema before the skin folds of the batch's
    // kind, so that the readings are classified with the oedema as typing them would be.
    void wpisz(const WpisZwierzeciaGr& w);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pierwszaAktywacja();
    void sortuj(int kolumna);
    void uklad();
    void pokazOdmowe(const Odmowa& o);
    QString kodAktywny() const;
    QString badaj() const;
    qint64 partiaG() const;
    void pokazRamkeBadania();
    // "&Wczytaj" (district "3012"): the herd seat's animals read from an animal sheet.
    void wczytajArkusz();

    // Readings.
    QLineEdit* pole(const char* nazwa, int k) const;
    QComboBox* lista(const char* nazwa, int k) const;
    void podlaczOdczyty();
    void zmianaOdczytu(QLineEdit* e, const QString& tuberkulina, int k);
    void liczRoznice(const QString& tuberkulina, int k);
    void ustawWynikBydlecy(int k);
    void ustawWynikPtasi(int k);
    void ustawWynikZwierzecia(int k);
    void czyscOdczyty();
    Odczyt odczyt() const;
    void wczytajOdczyt(int k, const Odczyt& o);

    // Identity fields.
    void wyborGatunku();
    wspolne::PolaZwierzecia zwierze() const;
    void wyborRasy();
    void zmianaKolczyka();
    void sprawdzKolczyk();
    void kalendarz();
    DaneZwierzecia daneZwierzecia() const;

    // Commands.
    void edycja();
    void usun();
    void anuluj();
    void zamknijRamke();
    void przeliczAmpulki();
    void pobierzZSerologii();
    void drukuj();
    // The print choices (wydruki_okien.cpp): the examination card and the test report.
    void drukujKarte();
    void drukujSprawozdanie();

    std::unique_ptr<Ui::FormBadanieGr> ui;
    wspolne::RamkiPodListami* ramki = nullptr;
    wspolne::ZrodloDanych* DataBad;
    PartiaProbekGr* Partie = nullptr;

    bool DodajRekord = false;
    QString StaryNrProbki;
    QString StaryNrKolczyka;
    bool SzukajKolczyka = true;
    bool WpisOdczytu = false;
    bool Wczytano = false;
    QString Sortowanie;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::gruzlica
