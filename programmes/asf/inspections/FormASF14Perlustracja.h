// The farm inspections and the pig movements of the year's ASF farm file: one window
// class for the twins, made for one record kind (RodzajRekordu) and named after it
// (FormASF14Perlustracja, FormASF14Wywoz). The records in a grid, highest number first,
// and the record frame in which one is added or corrected, with its pig counts, the
// sampling kind and the number of samples to take. The rules live in rekordy_asf14.h.
//
// Each twin is made once and only hidden when closed.
#pragma once
#include "platform/desktop/okna/ustawienie_otwarcia.h"
#include "programmes/asf/inspection_samples/rekordy_probkobrania.h"
#include "programmes/asf/inspections/rekordy_asf14.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormASF14Perlustracja;
}
namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::asf {

class FormASF14Perlustracja : public QDialog, public RekordyProbkobrania {
    Q_OBJECT
public:
    FormASF14Perlustracja(const RodzajRekordu& rodzaj, QWidget* rodzic = nullptr);
    ~FormASF14Perlustracja() override;

    // The twin of the kind, made over the main window the first time it is asked for.
    static FormASF14Perlustracja* instancja(bool wywoz);
    // The opener: the direction label written, the set-up of the first activation asked for.
    void przygotuj(const QString& kierunek);
    static void otworz(bool wywoz, const QString& kierunek);

    void Klawisze(bool Funk, bool Funk1 = false);
    wspolne::ZrodloDanych* zrodlo() const override { return DataProbka; }
    const RodzajRekordu& rodzaj() const override { return rodzaj_; }
    QWidget* oknoRekordow() override { return this; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pierwszaAktywacja();
    void powiaz();
    QString tekst(const QString& nazwa) const;
    void ustawTekst(const QString& nazwa, const QString& t);
    void ustawTryb(const QString& tryb);
    QString tryb() const;
    void wybranyTryb(const QString& tryb);
    void liczSwinie();

    void dodaj();
    void popraw();
    void zapisz();
    void anuluj();
    void usun();
    void kalendarz();
    void pobierzGospodarstwo();

    // The statement, the print frame with the cover letter, the statement's PDF and the
    // controls window (FormASF14PerlustracjaDruki.cpp).
    void podlaczDrukiIKontrole();
    void oswiadczenie();
    void drukuj();
    void drukujPismo();
    void kontrola();

    RodzajRekordu rodzaj_;
    std::unique_ptr<Ui::FormASF14Perlustracja> ui;
    wspolne::ZrodloDanych* DataProbka;
    bool Dodawanie = false;
    QString ZapamietanyNr;
    qint64 idPoprawianego = -1;
    UstawienieOtwarcia ustawienie_;
};

}  // namespace tavrel::asf
