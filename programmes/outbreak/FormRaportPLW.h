// The district veterinary officer's outbreak reports of the active district and the year:
// the reports in a grid, newest first, the frame holding a report's first page (its second
// page is FormRaportPLWedycja2), the disease lists and the date pickers, the deletion and
// the print. The rules live in raport_plw.h; both pages are bound to the report by its
// field table.
//
// The window is made once and only hidden when closed; each opening sets it up again.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>

class QLineEdit;
namespace Ui {
class FormRaportPLW;
}
namespace tavrel::wspolne {
class ZrodloDanych;
struct UstawieniaOkna;
}

namespace tavrel::ognisko {

class FormRaportPLWedycja2;

class FormRaportPLW : public QDialog {
    Q_OBJECT
public:
    explicit FormRaportPLW(QWidget* rodzic = nullptr);
    ~FormRaportPLW() override;

    static FormRaportPLW* instancja();
    // The entry's opening: the working date and district written in, an open frame let go;
    // the set-up follows at the first activation after it.
    void przygotuj(const QString& labData, const QString& kodPiw);
    static void otworz(const wspolne::UstawieniaOkna& u);

    void Klawisze(bool Funk, bool Funk1 = false);
    wspolne::ZrodloDanych* zrodlo() const { return DataRaport; }
    FormRaportPLWedycja2* edycja2() const { return edycja2_; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pierwszaAktywacja();
    void powiaz();
    void dodaj();
    void popraw();
    void usun();
    void anuluj();
    void pokazRamke(bool pokaz);
    void zapisz();
    void zamknij();
    void drukuj();
    void kalendarz(QLineEdit* pole);

    std::unique_ptr<Ui::FormRaportPLW> ui;
    FormRaportPLWedycja2* edycja2_;
    wspolne::ZrodloDanych* DataRaport;
    bool NowyRaport = false;
    qint64 wierszPoprawiany = -1;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::ognisko
