// The client register (table ZAKLAD of the constants database): the slaughterhouses, herd
// seats and hunting districts for which trichinella samples are examined. Listed,
// searched by the beginning of the name or of the tax number, sorted, added, corrected
// and deleted; opened through WybierzZaklad it is the client lookup of the trichinella
// batch window, and "&Pobierz" copies the chosen client into that window.
#pragma once
#include "dictionaries/okno_slownika.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormZaklad;
}

class FormZaklad : public tavrel::slowniki::OknoRejestru {
    Q_OBJECT
public:
    explicit FormZaklad(QWidget* parent = nullptr);
    ~FormZaklad() override;

    static FormZaklad* instancja();
    // The opening without the showing: the register set up anew as it is shown (the list by
    // name, the search emptied), for keeping (`trybWyboru` none: "&Pobierz" hidden, a pick
    // takes nothing) or as the client lookup in that mode ("W": the trichinella batch
    // window), whose pick writes into the window of the mode.
    void przygotuj(const std::optional<QString>& trybWyboru);
    // The same, then the register shown modally.
    void otworz(const std::optional<QString>& trybWyboru);
    tavrel::slowniki::Lista& lista() { return *DataDane; }
    // Klawisze: "&Zamknij", "&Popraw", "&Usuń", "&Dodaj", the data source and the list.

protected:
    void showEvent(QShowEvent* e) override;

private:
    void sortuj();
    void szukaj();
    void dodaj();
    void popraw();
    void zapisz();
    void usun();
    void zamknij();
    void pobierz();
    void koniecWyboru();

    std::unique_ptr<Ui::FormZaklad> ui;
    tavrel::slowniki::Lista* DataDane;
    tavrel::UstawienieOtwarcia ustawienie_;
    bool wybor_ = false;  // opened as the client lookup, until its pick or its closing
};

// The client lookup in mode `tryb` ("W": the trichinella batch window), as WybierzZaklad
// opens it.
void OtworzWyborZakladu(const QString& tryb);
