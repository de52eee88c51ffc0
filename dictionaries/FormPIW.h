// The two lists of veterinary offices of the constants database: the district
// inspectorates (PIW, window FormPIW) and the voivodeship inspectorates (DAD, window
// FormDAD). One design: the list ordered by code or by name, a find by the typed
// beginning of the code or the name, and an edit frame over the list. The district window
// is also the district lookup of the batch windows (shown in code order, nothing read back); the
// voivodeship window reads a list of plants from a ";"-separated text file into the
// client register ZAKLAD.
#pragma once
#include "dictionaries/okno_slownika.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormPIW;
class FormDAD;
}  // namespace Ui

class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QAction;

namespace tavrel::slowniki {

struct OpisUrzedu {
    QString tabela;          // "PIW"
    QString kolumnaKodu;     // "IDPIW"
    QString podpisZrodla;    // "PIW"
    QString kodKolumnaNaglowek;  // "Nr PIW"
    bool kodLiczbowy = true;     // the code must read as a number
    bool wINip = true;           // the columns W and NIP
    QString tytulNowy, tytulKorekta;
    QString istnieje;        // "PIW o podanym kodzie już istnieje!"
    QString pytanieUsun;     // "Czy na pewno usunąć PIW?"
    QString tytulBledu;      // "Zapis PIW"

    // An office list whose texts follow its table's name ("PIW": "Nr PIW", "NOWY PIW",
    // "KOREKTA PIW", …); the code a number and the columns W and NIP, or neither.
    static OpisUrzedu dla(const QString& tabela, const QString& kolumnaKodu, bool liczbowyZWiNip);
};

// Klawisze, the window's public routine: the buttons, the navigator and the list; the
// order option not selected follows (the selected one stays enabled).
class OknoUrzedu : public OknoRejestru {
    Q_OBJECT
public:
    // What every opener does before showing the window: the order "Wg kodów" and the list
    // ordered by the code.
    void otworz();
    Lista& lista() { return *lista_; }

protected:
    explicit OknoUrzedu(QWidget* parent);
    void przygotuj(OpisUrzedu opis);
    void resizeEvent(QResizeEvent* e) override;
    // The double click on a row of the list.
    virtual void podwojneKlikniecie() = 0;
    virtual void zamknij();
    // The pick of the district lookup: the window is hidden with its list on the row.
    void wybierz();

    const OpisUrzedu& opis() const { return opis_; }

private:
    void uporzadkuj();
    void szukaj();
    void znajdz();
    void koniecSzukania();
    void dodaj();
    void popraw();
    void zapisz();
    void usun();

    OpisUrzedu opis_;
    Lista* lista_ = nullptr;
    QLineEdit* szuk_ = nullptr;
    QPushButton* ok_ = nullptr;
    QRadioButton *wgKodow_ = nullptr, *wgNazwy_ = nullptr;
    QPushButton *dodaj_ = nullptr, *popraw_ = nullptr, *usun_ = nullptr, *szukaj_ = nullptr, *zamknij_ = nullptr;
};

}  // namespace tavrel::slowniki

class FormPIW : public tavrel::slowniki::OknoUrzedu {
    Q_OBJECT
public:
    explicit FormPIW(QWidget* parent = nullptr);
    ~FormPIW() override;

protected:
    void podwojneKlikniecie() override { wybierz(); }
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    std::unique_ptr<Ui::FormPIW> ui;
    QAction* menPartia;
};

class FormDAD : public tavrel::slowniki::OknoUrzedu {
    Q_OBJECT
public:
    explicit FormDAD(QWidget* parent = nullptr);
    ~FormDAD() override;

    // The plants import: reads a ";"-separated text file chosen by the user and adds to
    // ZAKLAD each plant whose number (the first 8 characters of its line) is not there, all
    // of them or, when the file is no plants list or a row cannot be stored, none; a box
    // tells how many were added, or why none was.
    void wczytajZaklady();

protected:
    void podwojneKlikniecie() override { wczytajZaklady(); }

private:
    std::unique_ptr<Ui::FormDAD> ui;
};
