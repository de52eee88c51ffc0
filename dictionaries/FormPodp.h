// The remark hints of the batch and sample windows: one window over either of the two
// hint tables of the constants database (UwagiPartia for batches, UwagiProbka for
// samples), as its opener gives it. Closing it refills the hint lists of the batch and
// sample windows that offer them.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormPodp;
}

class FormPodp : public tavrel::slowniki::OknoRejestru {
    Q_OBJECT
public:
    explicit FormPodp(QWidget* parent = nullptr);
    ~FormPodp() override;

    // What the menu sets: the caption and the hints table listed by number.
    void otworz(const QString& tytul, const QString& tabela);
    tavrel::slowniki::Lista& lista() { return *DataPodp; }
    // Klawisze, the button switch: "&Dodaj", "&Usuń", "&Popraw" and "&Zamknij" (the list and its
    // navigator stay usable).

private:
    void dodaj();
    void popraw();
    void zapisz();
    void usun();
    void zamknij();

    std::unique_ptr<Ui::FormPodp> ui;
    tavrel::slowniki::Lista* DataPodp;
};

// Refills the hint lists of the batch windows (FormPartia, FormPartiaAuj) from
// UwagiPartia and of the sample windows (FormBadanie, FormBadanieGr, FormBadanieAuj) from
// UwagiProbka, for those of them that are registered (RejestrWyboru).
void OdswiezPodpowiedzi();
