// The options window: the program options kept in PARAMETRY of the constants database
// (take herd-seat data from the plan, pack exchange files, compact the working database at
// every start, the main window's shading) and the protocol type of the institution record.
//
// It is shared state as well as a dialog: start-up activates it once while it stays
// hidden, a child of the main window, so that its check boxes hold the stored options;
// the exchange windows read CheckSzyfr7z from there.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/sql/poprawki.h"

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
namespace Ui {
class FormOpcje;
}

// Loads a stored flag into a check box: the row of the key enables the box and ticks it
// when PARAM3 is true; a missing row is added with PARAM3 false and the box unticked, its
// enabled state left as it was. Errors pass to the caller (Blad).
void UstawCheck(QCheckBox* check, const QString& klucz);
// Stores the box's state in PARAM3 of the key's row; nothing when the row is missing.
void ZapiszCheck(const QCheckBox* check, const QString& klucz);

class FormOpcje : public QDialog {
    Q_OBJECT
public:
    ~FormOpcje() override;

    // The window, loaded at its first use as a child of the main window.
    static FormOpcje* instancja();
    static void zwolnij();  // tests

    // The activation: the encryption frame by voivodeship, the protocol type, the three
    // stored flags. Run on every showing, and once by start-up while hidden.
    void Aktywuj();

Q_SIGNALS:
    // The shading of the main window was switched off: its buttons and labels are laid out
    // again without it.
    void bezCieniowania();

protected:
    void showEvent(QShowEvent* e) override;
    void setVisible(bool widoczne) override;
    void pokazSzyfrowanie();

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormOpcje>;
    explicit FormOpcje(QWidget* parent);
    void ComZapisz_Click();
    void koloruj();
    void TabStrip1_Click(int indeks);

    std::unique_ptr<Ui::FormOpcje> ui;
    // The institution record and the options as the window read them when it opened.
    tavrel::sql::WierszeOdczytane odczytPodatnika, odczytParametrow;
};
