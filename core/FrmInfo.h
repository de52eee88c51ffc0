// The information window: which version of the program is running. "Zamknij" hides it
// (it stays loaded and is filled again at the next opening); any key unloads it.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FrmInfo;
}

namespace tavrel {

class FrmInfo : public QDialog {
    Q_OBJECT
public:
    static FrmInfo* instancja();  // loaded at its first use
    static bool zaladowany();
    ~FrmInfo() override;
    bool doWyladowania() const { return wyladuj_; }

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FrmInfo>;
    explicit FrmInfo(QWidget* parent = nullptr);
    void klawisz();
    std::unique_ptr<Ui::FrmInfo> ui;
    bool wyladuj_ = false;
};

// Puts the version text (the main window's "Wersja ..." label) into the window and shows
// it modally.
void PokazInformacje(const QString& wersja);

}  // namespace tavrel
