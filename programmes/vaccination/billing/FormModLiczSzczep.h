// The settlement list of the vaccination billing: one grid row per herd number and
// vaccination day of the period (the work table WyliczeniowySGr, priced at the rate of
// FormModLiczSzczepStawki when the window sets itself up), a locality filter and the
// list's order, the two printouts of the settlement and the frame from which bills are
// drafted into the bill editor (of a herd seat, a locality, or travel). Shown by the rate
// window, whose boxes (rate, period, vet) it reads; hidden, not destroyed, when it closes.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "platform/sql/database.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczSzczep;
}

class QAbstractButton;
class QPushButton;
class QGroupBox;

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::rozliczenia::szczep {

class FormModLiczSzczep : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSzczep(QWidget* rodzic = nullptr);
    ~FormModLiczSzczep() override;
    static FormModLiczSzczep* instancja();

    void ustawOpis(const QString& opis);
    // What its opener tells the window before it shows it: whether it is set up as a fresh
    // settlement (inicjuj) as it shows.
    void przygotujOtwarcie(bool ustaw) { ustawienie_.zadaj(ustaw); }
    // The set-up of a fresh settlement: the lines priced, the locality list rebuilt with
    // "wszystkie..." chosen, the grid bound to every line in the chosen order, "Dojazd"
    // offered in the district "0611" only. Run on the showing that an opening asked it of.
    void inicjuj();
    // The three main buttons enabled or not (the second argument is accepted and ignored).
    void Klawisze(bool wlaczone, bool etykieta = false);

    wspolne::ZrodloDanych* dane() const { return dane_; }
    // The distinct values of a date column over the rows of the chosen locality, in date
    // order, joined by ", "; empty when it has none.
    QString ZnajdzDaty(const QString& kolumna) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void przelacz(QAbstractButton* przycisk, QGroupBox* ramka);
    void FiltrujMiejscowosc();
    void rachunkiZapisane();
    // "Siedziba stada", "Miejscowość" or "Dojazd": a new bill drafted into the editor.
    void utworzRachunek(QPushButton* przycisk);
    QList<sql::Row> wierszeMiejscowosci() const;
    void drukujZestawienie(bool rozliczenie);
    void zamknij();

    std::unique_ptr<Ui::FormModLiczSzczep> ui;
    wspolne::ZrodloDanych* dane_;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::rozliczenia::szczep
