// The client register (table ZAKLAD of the constants database): the slaughterhouses, herd
// seats and hunting districts for which trichinella samples are examined. Listed,
// searched by the beginning of the name or of the tax number, sorted, added, corrected
// and deleted; opened through WybierzZaklad it is the client lookup of the trichinella
// batch window, and "&Pobierz" copies the chosen client into that window.
#pragma once
#include "dictionaries/okno_slownika.h"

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
};

// The client lookup in mode `tryb` ("W": the trichinella batch window), as WybierzZaklad
// opens it once InicjujOkno is raised and the caller token is "Uzyj".
void OtworzWyborZakladu(const QString& tryb);
