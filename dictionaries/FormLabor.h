// The laboratories (table LABORATORIUM of the constants database): listed, added,
// corrected and deleted through an edit frame over the list. The single-submission
// protocol windows take a laboratory's e-mail address from this list by its locality.
#pragma once
#include "dictionaries/lista.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormLabor;
}

class FormLabor : public QDialog {
    Q_OBJECT
public:
    explicit FormLabor(QWidget* parent = nullptr);
    ~FormLabor() override;

    // The list the menu gives the window: the laboratories by number.
    void otworz();
    tavrel::slowniki::Lista& lista() { return *DataLabor; }
    // "&Zamknij", "&Popraw", "&Usuń", "&Dodaj", the navigator and the list.
    void Klawisze(bool wlacz);

public Q_SLOTS:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void dodaj();
    void popraw();
    void zapisz();
    void anuluj();
    void usun();

    std::unique_ptr<Ui::FormLabor> ui;
    tavrel::slowniki::Lista* DataLabor;
    bool nowy = false;
    std::optional<qint64> edytowany;
};
