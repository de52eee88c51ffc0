// The register of single ASF samples of one family (wild boar: shot and found dead; pigs:
// sampled alive and dead): the samples of the chosen kind in a grid, highest number first,
// and the sample frame in which one sample is entered, corrected or copied. The rules
// (kinds, the frame's tests, the save, the sample file, the result file, the printouts)
// live in pojedyncze_asf14.h; the frame's fields are bound to the record by its field table.
//
// The window is made once and only hidden when closed; each opening starts again on the
// first kind of the family it is opened on.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>

class QComboBox;
namespace Ui {
class FormProbkaASF14;
}
namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::asf {

class FormProbkaASF14 : public QDialog {
    Q_OBJECT
public:
    explicit FormProbkaASF14(QWidget* rodzic = nullptr);
    ~FormProbkaASF14() override;

    static FormProbkaASF14* instancja();
    // The opener: the family's table ("ASFDO" or "ASFSZ") into LabKierunek, the set-up of
    // the first activation asked for; the window sets itself up when it is shown.
    void przygotuj(const QString& kierunek);
    static void otworz(const QString& kierunek);

    void Klawisze(bool Funk, bool Funk1 = false);
    // Sets the frame's kind-dependent groups, captions and lists for LabKierunek's table.
    void UstawRamkeProbki();
    wspolne::ZrodloDanych* zrodlo() const { return DataProbka; }
    // Writes the map page of the samples the map dialog chooses and opens it in the browser.
    void TworzMape();
    class FormMapa* oknoMapy();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pierwszaAktywacja();
    void powiaz();
    void zmianaRodzaju(const QString& tekst);
    void material(int wiersz);
    void kalendarz(QWidget* pole);
    QString tabela() const;
    // The kind code ("ASF DP") of the table the window works on, whatever LabASF shows.
    QString kodAsf() const;

    void dodaj();
    void popraw();
    void kopiuj();
    void usun();
    void anuluj();
    void zapisz();
    void mail();
    void wczytaj();
    void drukuj();
    void drukujDokument(bool pismo);
    void mapa();
    void otworzRamke(const QString& tytul);

    std::unique_ptr<Ui::FormProbkaASF14> ui;
    wspolne::ZrodloDanych* DataProbka;
    bool NowaProbka = false;
    qint64 idPoprawianej = -1;
    class FormMapa* mapa_ = nullptr;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::asf
