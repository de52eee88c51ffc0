// The plan register window FormPlanPIW ("SIEDZIBA STADA"): the year's sampling plan of one
// species table, browsed by species and locality, loaded from plan files, corrected by
// hand, searched and saved as a sheet; and the herd-seat lookup of every batch window
// and bill editor ("&Pobierz"). It is made once and afterwards shown (modally) and
// hidden; each opening that asks it sets it up, a lookup's by its caller code.
//
// The execution side (the frames behind "&Wykonanie" and "D&rukuj", "&Aktualizacja", the
// blank Aujeszky protocol, "&Przydział"; wykonanie_podlaczenie.h) works on the parts the
// window hands it as it is made: its controls, Klawisze, the two frame toggles, the grid's
// data source and the table shown.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <functional>

class QMenu;
class QPushButton;

namespace tavrel::slowniki {
class Lista;
}

namespace Ui {
class FormPlanPIW;
}

namespace tavrel::plany {

class FormPlanPIW : public QDialog {
    Q_OBJECT
public:
    static FormPlanPIW* instancja();
    explicit FormPlanPIW(QWidget* parent = nullptr);
    ~FormPlanPIW() override;

    // What an opening tells the window before it shows it. From the menu
    // (przygotujOtwarcie): whether it is set up as it shows (the search emptied, the
    // district's buttons, the table the entry wrote listed), "&Pobierz" as the entry left
    // it. As the herd-seat lookup (przygotujWybor) of the window of the caller code
    // `kodWyboru` ("Ser", "AujM", "ASF14WywozM" ...): set up on the plan of the code's group
    // (the year's general or monitoring plan, its species and title) with "&Pobierz" shown,
    // whose pick writes into that window.
    void przygotujOtwarcie(bool ustaw);
    void przygotujWybor(const QString& kodWyboru);
    // The lookup shown modally.
    void otworzWybor(const QString& kodWyboru);

    // Enables (true) or disables the window's main buttons and its grid; the second flag
    // is accepted and ignored.
    void Klawisze(bool Funk, bool Funk1 = false);
    // The species change: the table named by ComboStado loaded into the grid with its
    // count, column rules and locality list, the locality filter back at "wszystkie".
    void zmianaGatunku();
    // The locality filter (ComboMiejscowosc).
    void zmianaMiejscowosci();
    // "&Wykonanie" and "D&rukuj": open or close their frames.
    void przelaczWykonanie();
    void przelaczDrukowanie();
    // The pick of the current herd seat into the calling window; only while "&Pobierz" is
    // shown (a double click in the register writes into no window).
    void pobierz();
    // Adds to MiejscowoscPIW the localities of the table of the herd register file.
    static void WypelnijMiejscowoscStado(const QString& Nazwa, const QString& Tabela);

    // The table shown (LabStado) and the grid's data source over it.
    QString tabela() const;
    slowniki::Lista* DataNaPIW() const { return lista; }
    ::Ui::FormPlanPIW* kontrolki() const { return ui; }

    // The waiting frame over the window (with the progress frame hidden again when it goes).
    void czekaj(bool pokaz);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ustawienieOtwarcia();
    void zastosujKolumny();
    void pokazIlosc();
    void zamknij();
    void przydzial();
    void wczytaj();
    void wczytajTekst();
    void wczytajXls();
    void ukladRamek();
    void pokazPostep(int ile, const QString& gatunek);
    void krokPostepu(int i);
    // Editing.
    void dodaj();
    void popraw();
    void zapiszSiedzibe();
    void anulujStado();
    void edytuj();
    void zapiszInformacje();
    void anulujInformacje();
    void usun();
    void usunWszystkie();
    void anulujProtokol();
    void wybierzDate(QPushButton* przycisk);
    // Search, names, sheet.
    void szukaj();
    void RozdzielNazwisko(const QString& tryb);
    void zamienNazwiska();
    void zapiszArkusz();
    bool ramkaEdycjiOtwarta() const;

    ::Ui::FormPlanPIW* ui;
    slowniki::Lista* lista;
    QMenu* menu1;
    bool NowaSiedziba = false;
    // The vet assignment window that "&Przydział" prepares and shows (the execution side's).
    std::function<QDialog*()> oknoPrzydzialu;
    UstawienieOtwarcia ustawienie_;
    QString kodWyboru_;  // the caller code of a lookup (empty: opened from the menu)
};

}  // namespace tavrel::plany
