// The Salmonella register of one bird category: the farms, the flocks of the selected
// farm and the tests of the selected flock (or of the whole farm) in three linked grids,
// the category's set-up read from the category table, the farm frame on the farm rules
// and the search by WNI; the farm frame with its henhouses, the flock frame. A frame open
// lies at the window's foot under the lists and keeps the window's commands and grids off,
// so no other frame opens over it, and each frame holds its own new/edit mode.
//
// The window is made once and only hidden when closed; each opening sets it up again.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/salmonella/rejestr_badan.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

namespace Ui {
class FormRaportSalmonella;
}
class QLineEdit;
class QWidget;

namespace tavrel::wspolne {
class RamkiPodListami;
class ZrodloDanych;
struct UstawieniaOkna;
}

namespace tavrel::salmonella {

struct Kategoria;
struct BrakPobrania;
class FormRaportSalmonellaB;

class FormRaportSalmonella : public QDialog, public RejestrBadan {
    Q_OBJECT
public:
    explicit FormRaportSalmonella(QWidget* rodzic = nullptr);
    ~FormRaportSalmonella() override;

    static FormRaportSalmonella* instancja();
    // The entry's opening: heading, class and subclass written in, an open frame let go;
    // the set-up and the lists follow at the first activation after it.
    void przygotuj(const QString& tytul, const QString& klasa, const QString& podklasa);
    static void otworz(const wspolne::UstawieniaOkna& u);

    // The window's commands and the farm and flock grids on (true) or off while a frame is open.
    void Klawisze(bool Funk) override;
    // The category rules applied to the window.
    void UstawKlasePtakow();
    const Kategoria* kategoria() const override;
    // Whether a frame (farm, flock, search) is open over the lists: nothing else opens then.
    bool RamkaOtwarta() const;

    wspolne::ZrodloDanych* DataF;
    wspolne::ZrodloDanych* DataS;
    wspolne::ZrodloDanych* DataB;
    wspolne::ZrodloDanych* DataK;  // the henhouses of the farm in the farm frame
    wspolne::ZrodloDanych* zrodloFerm() const override { return DataF; }

    // The test window, made with the register.
    FormRaportSalmonellaB* oknoBadania() const { return oknoBadania_; }
    // After a test's save: the commands on again, the flock read again (its flags), the
    // test list read again by its rule and placed on the saved row (its identity).
    void badanieZapisane(qint64 wiersz) override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The farm frame's extras, the henhouse and the flock frames, the layout (their own
    // source files).
    void polaczRamki();
    void uklad();
    void ustawRamkiKategorii(const Kategoria& k);
    void pokazOdchow(const Kategoria& k);
    void usunFerme();
    void przeliczWskaznik(int i);
    void kopiujAdres();
    void dodajStado();
    void poprawStado();
    void zapiszStado();
    void anulujStado();
    void usunStado();
    void dataStada(QLineEdit* pole, QWidget* przycisk);
    void dodajKurnik();
    void poprawKurnik();
    void zapiszKurnik();
    void anulujKurnik();
    void usunKurnik();
    void klawiszeKurnikow(bool wlaczone);
    void pokazKurniki(std::optional<qint64> naIdKurnik = std::nullopt);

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
    // The flock frame's own mode.
    std::optional<qint64> stadoPoprawiane;
    // The henhouse frame's own mode.
    std::optional<qint64> kurnikPoprawiany;
    // The open frame at the window's foot, the lists laid out above it.
    wspolne::RamkiPodListami* ramki = nullptr;
    // The least height of the whole register's lists (px): a frame that leaves less lies
    // over the flock and test lists, which give their room up to it.
    int pelneListy = 0;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::salmonella
