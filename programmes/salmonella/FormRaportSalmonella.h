// The Salmonella register of one bird category: the farms, the flocks of the selected
// farm and the tests of the selected flock (or of the whole farm) in three linked grids,
// the category's set-up read from the category table, the farm frame on the farm rules
// and the search by WNI. A frame open keeps the window's commands and grids off, so no
// other frame opens over it, and the frame holds its own new/edit mode.
//
// The window is made once and only hidden when closed; each opening sets it up again.
#pragma once
#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class FormRaportSalmonella;
}
namespace tavrel::wspolne {
class ZrodloDanych;
}
namespace tavrel::db::programy {
struct UstawieniaOkna;
}

namespace tavrel::salmonella {

struct Kategoria;
struct BrakPobrania;
class FormRaportSalmonellaB;

class FormRaportSalmonella : public QDialog {
    Q_OBJECT
public:
    explicit FormRaportSalmonella(QWidget* rodzic = nullptr);
    ~FormRaportSalmonella() override;

    static FormRaportSalmonella* instancja();
    // The entry's opening: heading, class and subclass written in, an open frame let go;
    // the set-up and the lists follow at the first activation while InicjujOkno is raised.
    void przygotuj(const QString& tytul, const QString& klasa, const QString& podklasa);
    static void otworz(const db::programy::UstawieniaOkna& u);

    // The window's commands and the farm and flock grids on (true) or off while a frame is open.
    void Klawisze(bool Funk);
    // The category rules applied to the window.
    void UstawKlasePtakow();
    const Kategoria* kategoria() const;

    wspolne::ZrodloDanych* DataF;
    wspolne::ZrodloDanych* DataS;
    wspolne::ZrodloDanych* DataB;

    // The test window, made with the register.
    FormRaportSalmonellaB* oknoBadania() const { return oknoBadania_; }
    // After a test's save: the commands on again, the flock read again (its flags), the
    // test list read again by its rule and placed on the saved row (its identity).
    void badanieZapisane(qint64 wiersz);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pierwszaAktywacja();
    void otworzListy();
    void fermaZmieniona();
    void odswiezBadania();
    void dodajFerme();
    void poprawFerme();
    void zapiszFerme();
    void anulujFerme();
    void szukaj();

    // The tests' commands (their own source file).
    void polaczBadania();
    void dodajBadanie();
    void poprawBadanie();
    void usunBadanie();

    // The exports and the carry-over (their own source file).
    void polaczWysylke();
    void wyslij();
    void pokazBadanie(const BrakPobrania& brak);
    void pobierz(bool tylkoFermy);

    std::unique_ptr<Ui::FormRaportSalmonella> ui;
    FormRaportSalmonellaB* oknoBadania_ = nullptr;
    // The farm frame's own mode: the row being corrected, nothing for a new farm.
    std::optional<qint64> fermaPoprawiana;
};

}  // namespace tavrel::salmonella
