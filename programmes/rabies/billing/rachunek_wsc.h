// The rabies bill as the bill editor holds it: its model (three lines of animals observed,
// each count × rate, three consumable lines, travel, the total and its words; no tiers,
// surcharges, staff or empty-herd visit), the columns of RachunekWsc it is saved into and
// the most each box may take, a new bill drafted from the rates window and the remembered
// defaults, the refusals of its save and a saved bill loaded back.
#pragma once
#include "platform/sql/database.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/zapis_rachunku.h"

#include <QDate>
#include <QHash>
#include <optional>

namespace tavrel::rozliczenia::wscieklizna {

// The editor's model. A count (TextIlosc n) makes its line's amount (TextKwota n) from the
// rate (TextStawka n): the plain product, written with two decimals when above 0, emptied
// when either is no number; a changed rate alone recomputes nothing. The amounts sum into
// TextRazemUslugiL1 and the services total. Where the sum or the travel has nothing left
// to count (the counts set to 0 or emptied, the kilometres emptied), they are emptied, so
// that no total keeps a part the bill no longer has.
class ModelRachunkuWsc : public ModelRachunku {
    Q_OBJECT
public:
    explicit ModelRachunkuWsc(QObject* rodzic = nullptr);

protected:
    void poZmianie(const QString& pole) override;

private:
    void liczLinie(int n);
};

// The columns of RachunekWsc in the order the save sets them (all 44), each from the box
// of the editor that shows it.
const QList<KolumnaZapisu>& KolumnyZapisuWsc();
// The most characters each box of the editor may take: its column's size, so that no box
// takes more than the save can store.
QHash<QString, int> DlugosciPolWsc();

// What a new bill needs besides the editor's current boxes.
struct DaneRachunkuWsc {
    QDate robocza;                       // the working date
    QDate dzis;                          // the computer's date
    std::optional<sql::Row> ustawienia;  // the first row of the remembered defaults, if any
    int numer = 1;                       // the number proposed
    QString lekarz;                      // the vet chosen in the rates window
    QStringList stawki;                  // the three rates of the rates window
};
// A new bill over the boxes of the previous one: a date of issue kept when it is one, the
// month and year of the working date, the defaults when remembered ("we" kept, any other
// preposition as "w"), the rates, the counts, amounts, consumables and travel emptied,
// the kilometres 0, and the number.
void WypelnijNowyRachunekWsc(ModelRachunku& m, const DaneRachunkuWsc& d);

// The refusals of a save before anything is written, in their order: the date of issue,
// the vet number, the consumables, their total, the counts and the amounts numbers or
// empty, and for a new bill its number taken.
std::optional<Odmowa> SprawdzZapisWsc(const ModelRachunku& m, const sql::Database& rachunki, bool nowy);

// A saved bill into the editor, in the order its boxes are filled, with its own
// preposition and heading; the stored totals and words stand.
void WczytajRachunekWsc(ModelRachunku& m, const sql::Row& rachunek);

}  // namespace tavrel::rozliczenia::wscieklizna
