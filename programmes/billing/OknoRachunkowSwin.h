// The saved bills of a pig programme (Aujeszky, ASF) of the year, highest number first:
// reopening a bill in the programme's bill editor, deleting it, printing it or the
// month's bills per vet, and the month's bill file mailed to the district office. Its vet
// and locality boxes are shown with no entries and do nothing. The programmes differ only
// in their declaration (OpisRozliczeniaSwin). One instance per programme, hidden when
// closed; whoever shows it binds its list first.
#pragma once
#include "programmes/billing/okno_rachunkow.h"
#include "programmes/billing/opis_rozliczenia_swin.h"

#include <memory>

namespace Ui {
class OknoRachunkowSwin;
}

namespace tavrel::rozliczenia {

class OknoRachunkowSwin : public OknoRachunkowZapisanych {
    Q_OBJECT
public:
    OknoRachunkowSwin(const OpisRozliczeniaSwin& opis, QWidget* rodzic = nullptr);
    ~OknoRachunkowSwin() override;

    // "&Edytuj": the current bill into the programme's editor (its stored totals and words
    // standing), shown modally.
    void ComEdytuj_Click() override;
    // Prints the current bill: to the printer, or in the preview.
    void Drukuj(bool naDrukarke) { OknoRachunkowZapisanych::Drukuj(0, naDrukarke); }

private:
    std::unique_ptr<Ui::OknoRachunkowSwin> ui;
    const OpisRozliczeniaSwin& opisSwin;
};

}  // namespace tavrel::rozliczenia
