// The herd-seat register (table Gospodarstwo of the constants database): listed, searched
// by herd number or by owner, sorted, added, corrected (a changed herd number can be
// carried into the programme databases with a printed report) and deleted; filled in bulk
// from earlier batches and from a workbook. Opened with a caller code it is the herd-seat
// lookup of the batch windows ("&Pobierz" shown): the chosen row goes into the window that
// the code names.
#pragma once
#include "dictionaries/okno_slownika.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"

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
    // The opening without the showing: the window set up anew as it is shown (the list by
    // owner, the search emptied), for keeping (no caller code: "&Pobierz" hidden, a pick
    // takes nothing) or as the lookup of the window of the caller code `kodWyboru` ("Ser",
    // "AujM", "ASF14WywozM" ...), whose pick writes into that window.
    void przygotuj(const std::optional<QString>& kodWyboru);
    // The same, then the window shown modally.
    void otworz(const std::optional<QString>& kodWyboru);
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
    tavrel::UstawienieOtwarcia ustawienie_;
    std::optional<QString> kodWyboru_;  // the caller code of a lookup, until its pick or closing
};
