// The saved serology and tuberculosis bills of the year, highest number first: reopening a
// bill in the bill editor, deleting it, printing it or the month's bills per vet, and the
// month's bill file mailed to the district office. One instance, hidden when closed, so its
// print choice and button states survive from one opening to the next; whoever shows it
// binds its list first.
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class FormModLiczSGrFaktura;
}

namespace tavrel::wspolne {
class ZrodloDanych;
}

namespace tavrel::rozliczenia {

class FormModLiczSGrFaktura : public QDialog {
    Q_OBJECT
public:
    explicit FormModLiczSGrFaktura(QWidget* rodzic = nullptr);
    ~FormModLiczSGrFaktura() override;
    static FormModLiczSGrFaktura* instancja();

    wspolne::ZrodloDanych* dane() const { return dane_; }
    // Binds the list to every bill of the open bills database, highest number first.
    void powiaz();
    // Makes the bill of that number current (the list as bound).
    void ustawBiezacy(int numer);

    // "&Edytuj": the current bill into the editor, shown modally.
    void ComEdytuj_Click();
    // After the editor saved bill `numer` with "Edytuj następny rachunek po zapisaniu": the
    // next lower bill opens in the editor; past the last one the saved bill is current again.
    void edytujNastepny(int numer);
    void Klawisze(bool wlaczone);
    // Prints the current bill (the number is not used): to the printer, or in the preview.
    void Drukuj(int rachNr, bool naDrukarke);

private:
    void usun();
    void przelaczDruk();
    void zestawienie();
    void wyslij();
    void zamknij();

    std::unique_ptr<Ui::FormModLiczSGrFaktura> ui;
    wspolne::ZrodloDanych* dane_;
};

}  // namespace tavrel::rozliczenia
