// The laboratories (table LABORATORIUM of the constants database): listed, added,
// corrected and deleted through an edit frame over the list. The single-submission
// protocol windows take a laboratory's e-mail address from this list by its locality.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormLabor;
}

class FormLabor : public tavrel::slowniki::OknoRejestru {
    Q_OBJECT
public:
    explicit FormLabor(QWidget* parent = nullptr);
    ~FormLabor() override;

    // The list the menu gives the window: the laboratories by number.
    void otworz();
    tavrel::slowniki::Lista& lista() { return *DataLabor; }
    // Klawisze switches "&Zamknij", "&Popraw", "&Usuń", "&Dodaj", the navigator and the list.

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void dodaj();
    void popraw();
    void zapisz();
    void usun();

    std::unique_ptr<Ui::FormLabor> ui;
    tavrel::slowniki::Lista* DataLabor;
};
