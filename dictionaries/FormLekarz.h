// The veterinarians register (table Lekarz of the constants database): the veterinarians
// and veterinary establishments that take samples for the inspectorate, listed, added,
// corrected, copied and deleted through an edit frame over the list. Opened from the
// menu it keeps the register; opened as the lookup of a batch window's clinic box a chosen
// row is copied into that batch window's clinic and veterinarian boxes.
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

    // What an opener sets first: the list ("SELECT * FROM Lekarz ORDER BY <kolejnosc>" on
    // BazaStale).
    void ustawListe(const QString& kolejnosc);
    // Shows the register modally: for keeping with no window given, else as the lookup of
    // the batch window `oknoPartii` (a window with the boxes TextPowiat, ComboLecznica,
    // LabNazwa, LabMiasto and ComboLekarz), into which a pick writes while it is up.
    void otworz(QWidget* oknoPartii = nullptr);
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
    QPointer<QWidget> cel;  // the batch window of a lookup, while it is up
};

