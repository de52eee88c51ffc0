// The single-sample register of one direction (CSF, CSF-D, SVD, FMD) and year: the samples
// in a grid, highest number first, the frame in which one is entered or corrected, the
// deletion and the sampling protocol of the current sample. The main window writes the
// register's title, disease, laboratory and direction code before showing it; the rules
// live in probka_csf14.h and the frame's fields are bound to the record by its field table.
//
// The window is made once and only hidden when closed; each opening sets it up again for
// the direction it is opened on.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormProbkaCSF14;
}
namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::ognisko {

class FormProbkaCSF14 : public QDialog {
    Q_OBJECT
public:
    explicit FormProbkaCSF14(QWidget* rodzic = nullptr);
    ~FormProbkaCSF14() override;

    static FormProbkaCSF14* instancja();
    // Before each opening: an open frame is let go (nothing written); with `ustaw` the
    // set-up follows at the first activation after it.
    void przygotuj(bool ustaw = true);

    void Klawisze(bool Funk);
    wspolne::ZrodloDanych* zrodlo() const { return DataProbka; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pierwszaAktywacja();
    void powiaz();
    QString kierunek() const;
    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void zapisz();
    void zamknij();
    void drukuj();
    void kalendarz();

    std::unique_ptr<Ui::FormProbkaCSF14> ui;
    wspolne::ZrodloDanych* DataProbka;
    bool NowaProbka = false;
    qint64 wierszPoprawiany = -1;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::ognisko
