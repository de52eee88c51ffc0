// The operators window: the list of the operators of OPERATORZY, with adding, correcting
// and deleting. An administrator may do all three for every operator; an operator who is
// not one may only correct his own record (the row he logged in with), without his kind
// and rights. Logins and numbers stay unique.
#pragma once
#include "platform/sql/poprawki.h"
#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

class QCheckBox;
class QStandardItemModel;
namespace Ui {
class FormOperat;
}

class FormOperat : public QDialog {
    Q_OBJECT
public:
    explicit FormOperat(QWidget* parent = nullptr);
    ~FormOperat() override;

    // Shows the window modally (the main window's menu "Operatorzy"). The window stays
    // loaded, hidden, between showings.
    static void pokaz(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wczytajListe(std::optional<qint64> biezacy, int wierszZapasowy = 0);
    std::optional<qint64> biezacyWiersz() const;
    void Klawisze(bool wlacz);
    void CheckTN(bool zaznacz);
    void otworzRamke(const QString& tytul);

    void dodaj();
    void popraw();
    void zapisz();
    void anuluj();
    void usun();

    std::unique_ptr<Ui::FormOperat> ui;
    QStandardItemModel* DataOperat;
    QList<QCheckBox*> checki;  // in the order of the rights table
    bool nowyRekord = false;
    bool zmianaHasla = false;
    std::optional<qint64> edytowany;  // the row being corrected
    tavrel::sql::WierszeOdczytane odczytane;  // the row as its frame was filled
};
