// The bill-issuer window every settlement window opens from its "&Wystawił": the seven
// lines naming who issues the bills, kept in the remembered bill settings of the constants
// database, which every bill printed afterwards copies. The window is hidden, not
// destroyed, when it closes.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/sql/poprawki.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormWystawil;
}

namespace tavrel::rozliczenia {

class FormWystawil : public QDialog {
    Q_OBJECT
public:
    explicit FormWystawil(QWidget* rodzic = nullptr);
    ~FormWystawil() override;
    static FormWystawil* instancja();

    // Shows the window modally (PokazModalnie), the lines loaded as it shows.
    static void pokaz(QWidget* rodzic);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wczytaj();
    void zapisz();
    void anuluj();
    std::unique_ptr<Ui::FormWystawil> ui;
    tavrel::sql::WierszeOdczytane odczytane;  // the lines as the window shows them
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia
