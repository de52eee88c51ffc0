// The window that divides the herd seats of the year's plan between the veterinarians who
// sample them ("PIW -> Lekarz"): unassigned herd seats on the left, those of the chosen
// vet (or of every vet) on the right, the vet, the due date and the tests of the frame
// "BADANIE:" written by the arrows for one herd seat or a whole locality; the printout of
// one vet's herd seats and the per-vet herd lists offered for mailing. It works on one
// species table of the herd register given by its opener (the plan window).
#pragma once
#include "dictionaries/lista.h"
#include "plans/wykonanie_przydzial.h"
#include "platform/desktop/okna/ustawienie_otwarcia.h"

#include <QDialog>
#include <memory>

namespace Ui {
class FormPlanLekarz;
}

class FormPlanLekarz : public QDialog {
    Q_OBJECT
public:
    explicit FormPlanLekarz(QWidget* parent = nullptr);
    ~FormPlanLekarz() override;

    // The opener's set-up: the test boxes by species (pigs: Auj and CSF ticked; sheep and
    // goats: Br ticked; cattle: Auj and CSF off, the rest as they were), the species
    // captions, and the initialisation the next activation runs.
    void przygotuj(const tavrel::sql::Database& stado, const QString& tabela, const QString& gatunek);
    // Opens the window modally over the plan window as the plan's "&Przydział" does.
    static void Otworz(QWidget* rodzic, const tavrel::sql::Database& stado, const QString& tabela, const QString& gatunek);

    // Shows the cattle/sheep/goat columns of the right grid, or the pig columns.
    void PokazUkryjKol(bool bydlo, bool swinie);
    bool Send_Mail(const QString& Sendto, const QString& Subject, const QString& Text, const QString& Zalacznik);

    tavrel::slowniki::Lista& stadaAll() { return *all_; }
    tavrel::slowniki::Lista& stadaLekarz() { return *lekarz_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aktywuj();
    void wybierzLekarza();
    void wybierzMiejscowosc();
    void przypisz(bool miejscowosc);
    void odpisz(bool miejscowosc);
    void otworzSiatki();
    void liczStadaNieprzypisane();
    void liczStadaPrzypisane();
    void wybierzDate();
    void drukuj();
    void mail();
    std::optional<QString> wybranyLekarz() const;
    tavrel::plany::Przydzial przydzial() const;
    QList<bool> testy() const;

    std::unique_ptr<Ui::FormPlanLekarz> ui;
    tavrel::slowniki::Lista* all_ = nullptr;
    tavrel::slowniki::Lista* lekarz_ = nullptr;
    tavrel::sql::Database stado_;
    tavrel::UstawienieOtwarcia ustawienie_;
    QString tabela_;
    QList<tavrel::plany::Lekarz> lekarze_;  // the vet list's entries after "wszyscy"
};
