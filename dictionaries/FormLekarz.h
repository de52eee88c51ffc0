// The veterinarians register (table Lekarz of the constants database): the veterinarians
// and veterinary establishments that take samples for the inspectorate, listed, added,
// corrected, copied and deleted through an edit frame over the list. Opened from the
// menu it keeps the register; opened from a batch window's clinic box (caller token
// "PartiaLekarz") a chosen row is copied into that batch window's clinic and veterinarian
// boxes.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

namespace Ui {
class FormLekarz;
}

class FormLekarz : public tavrel::slowniki::OknoRejestru {
    Q_OBJECT
public:
    explicit FormLekarz(QWidget* parent = nullptr);
    ~FormLekarz() override;

    // The one window the program shows (made at its first use).
    static FormLekarz* instancja();

    // What an opener sets: the list ("SELECT * FROM Lekarz ORDER BY <kolejnosc>" on
    // BazaStale) and, for a lookup, the batch window the pick writes into.
    void ustawListe(const QString& kolejnosc);
    void ustawWywolujacego(QWidget* oknoPartii) { cel = oknoPartii; }
    QWidget* wywolujacy() const { return cel; }
    tavrel::slowniki::Lista& lista() { return *DataLekarz; }
    // Klawisze switches "&Zamknij", "&Popraw", "&Usuń", "&Dodaj", the navigator and the
    // list ("&Kopiuj" is not among them); the close box picks nothing.

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void dodaj();
    void kopiuj();
    void popraw();
    void zapisz();
    void usun();
    void zamknij();
    void wybierz();
    void wyczyscRodzaj();
    void kolorujRodzaj();

    std::unique_ptr<Ui::FormLekarz> ui;
    tavrel::slowniki::Lista* DataLekarz;
    QPointer<QWidget> cel;
};

