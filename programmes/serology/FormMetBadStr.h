// The report-header dialog of the brucellosis and leukosis report of a batch: the header
// line, the test method, the page count of the cover letter and the two norms, written
// into the batch's row of the work table Partia of the working database, from which the
// report reads them; the laboratory norm can be remembered in NORMY ("PCA"). The dialog
// is hidden, not closed, so it shows its last entries again within a run.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormMetBadStr;
}

namespace tavrel::serologia {

class FormMetBadStr : public QDialog {
    Q_OBJECT
public:
    explicit FormMetBadStr(QWidget* rodzic = nullptr);
    ~FormMetBadStr() override;

    static FormMetBadStr* instancja();
    // Shows the dialog modally for the batch `partia` (kept in its hidden LabPartia).
    static void pokaz(const QString& partia, QWidget* rodzic = nullptr);
    void ustawPartie(const QString& partia);

private:
    void ok();
    std::unique_ptr<Ui::FormMetBadStr> ui;
};

}  // namespace tavrel::serologia
