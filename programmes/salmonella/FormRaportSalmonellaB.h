// The window of one Salmonella test of a flock, with its continuation panel: filled by the
// register for a new test of the selected flock or for the selected test, shown modally
// over the register, and left through the save or the cancel. The six date buttons, the
// appending date list of the disinfection checks and the panel are its own; the rules
// (the refusals, the write, the flock flags) live in badanie.h.
//
// The window keeps its own mode: the row it corrects, or none for a new test, set by each
// opening; no other frame of the register can change it while it is open.
#pragma once
#include "platform/sql/database.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
namespace Ui {
class FormRaportSalmonellaB;
}

namespace tavrel::salmonella {

class RejestrBadan;
class FormRaportSalmonellaCd;
struct Kategoria;

class FormRaportSalmonellaB : public QDialog {
    Q_OBJECT
public:
    FormRaportSalmonellaB(QWidget* rodzic, RejestrBadan* rejestr);
    ~FormRaportSalmonellaB() override;

    FormRaportSalmonellaCd* cd() const { return cd_; }
    // The category's lists, hidden parts and frame captions.
    void ustawKategorie(const Kategoria& k);
    // A new test of the flock: its identity, the owner proposed, every other field empty,
    // the number the table would give it now.
    void otworzNowe(const sql::Row& ferma, const sql::Row& stado, const std::optional<sql::Row>& wybraneBadanie,
                    qint64 numer);
    // The correction of the stored test `wiersz` (its row identity), the farm's WNI shown.
    void otworzPoprawe(const sql::Row& badanie, qint64 wiersz, const QString& wniFermy);
    // The row corrected; none while a new test is entered.
    std::optional<qint64> wierszPoprawiany() const { return wierszPoprawiany_; }

public:
private:
    void pokaz();
    void przyciskiPodPrzewijaniem();
    void zapisz();
    void anuluj();
    void kalendarz(QLineEdit* pole, QPushButton* przycisk, bool nadPolem);
    void dopiszDate();
    void rozwin();

    std::unique_ptr<Ui::FormRaportSalmonellaB> ui;
    RejestrBadan* rejestr_;
    FormRaportSalmonellaCd* cd_;
    std::optional<qint64> wierszPoprawiany_;
    qint64 idFermy_ = 0;
};

}  // namespace tavrel::salmonella
