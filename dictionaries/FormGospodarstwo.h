// The herd-seat register (table Gospodarstwo of the constants database): listed, searched
// by herd number or by owner, sorted, added, corrected (a changed herd number can be
// carried into the programme databases with a printed report) and deleted; filled in bulk
// from earlier batches and from a workbook. Opened with "&Pobierz" shown it is the
// herd-seat lookup of the batch windows: the chosen row goes into the window that the
// caller code in KodWywolania names.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormGospodarstwo;
}

class FormGospodarstwo : public tavrel::slowniki::OknoRejestru {
    Q_OBJECT
public:
    explicit FormGospodarstwo(QWidget* parent = nullptr);
    ~FormGospodarstwo() override;

    static FormGospodarstwo* instancja();
    tavrel::slowniki::Lista& lista() { return *DataDane; }
    // Klawisze: "&Zamknij", "&Popraw", "&Usuń", "&Dodaj", the data source and the list.
    // The pick (a double click on the list, "&Pobierz").
    void PobierzSiedzibe();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void aktywuj();
    void sortuj();
    void szukaj();
    void dodaj();
    void popraw();
    void zapisz();
    void usun();
    void usunWszystkie();
    void zamknij();
    void znajdzWystapienia();
    void uzupelnij();
    void wczytaj();
    void czekaj(bool tak, const QString& tekst = {});

    std::unique_ptr<Ui::FormGospodarstwo> ui;
    tavrel::slowniki::Lista* DataDane;
    bool wBiegu = false;  // a renumbering or a search is running
};
