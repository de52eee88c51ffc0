// The time picker: a list of the hours and a list of the minutes. A double click on the
// minute list, a key typed while it has the focus, or Enter in either list, hides the window
// with the hour picked, but only when an hour is selected; otherwise it beeps and selects
// the first hour.
// Escape or the title bar's × closes it with no pick.
#pragma once
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "core/okno_wyboru.h"

#include <memory>

class QListWidget;
namespace Ui {
class FormZegar;
}

namespace tavrel {

class FormZegar : public OknoWyboru {
    Q_OBJECT
public:
    ~FormZegar() override;
    static FormZegar* instancja();
    static bool zaladowany();
    QListWidget* listaGodzin() const;
    QListWidget* listaMinut() const;
    // Selects the entry equal to the text; false (selection kept) when there is none.
    static bool wybierz(QListWidget* lista, const QString& tekst);
    // The selected entry, or the empty text.
    static QString wybrany(const QListWidget* lista);

private:
    // made only as a window that stops itself as it is destroyed (NoweOkno)
    friend class tavrel::Zatrzymywane<FormZegar>;
    explicit FormZegar(QWidget* parent = nullptr);
    void sprobujZamknac();
    std::unique_ptr<Ui::FormZegar> ui;
};

}  // namespace tavrel
