// The one-time conversion of the tuberculosis month databases of the working year from
// the older layout (a batch carrying its single herd seat in its own row) to herd-seat
// rows of their own in PartiaG. The tuberculosis chain shows it when the working month's
// database lacks the herd-seat table or its columns; after the conversion, or a cancel,
// the program ends and is started again.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormGrTworzPartiaG;
}

class FormGrTworzPartiaG : public QDialog {
    Q_OBJECT
public:
    explicit FormGrTworzPartiaG(QWidget* parent = nullptr);
    ~FormGrTworzPartiaG() override;

    // Whether the program is to end now (the conversion has finished or was cancelled).
    bool koniecProgramu() const { return koniec; }

private:
    void przetworz();
    void anuluj();
    // The conversion of one month file (Windows form).
    void przetworzMiesiac(const QString& sciezka);

    std::unique_ptr<Ui::FormGrTworzPartiaG> ui;
    bool koniec = false;
    bool wBiegu = false;
};

// Shows the window modally; ends the program (KoniecProgramu) when the window says so.
void PokazRestrukturyzacjeGr();
