// Rules of the pig samples that carry their results and the circumstances of their taking in
// their own row (Badanie of the classical and African swine fever month databases, each
// under one herd seat), apart from the sample window: the frame's lists, the sex list of a
// species, the field checks with the two questions (a species other than the pig or wild
// boar, a species other than the batch's animals) and the three look-ups, in the orders the
// two programmes give them, and the columns both write.
#pragma once
#include "platform/sql/database.h"
#include "platform/desktop/okna/odmowa.h"
#include "programmes/common/probki.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrel::wspolne {

// The lists of the sample frame, in list order.
QStringList WynikiSwin();         // ComboElisa, ComboWynik (and ComboPCR)
QStringList StwierdzonoSwin();    // ComboStwierdzono
QStringList ZgospodarstwaSwin();  // ComboZgospodarstwa
QStringList ZachowanieSwin();     // ComboZachowanie
QStringList ZnalezioneSwin();     // ComboZnalezione

// One sample as the frame holds it (texts as typed); the PCR result, the sample's
// identification number and the production type only where the frame has them.
struct ProbkaOpisowa : ProbkaSwini {
    QString elisa, pcr, wynik, nrIdentProbki, uzytkowosc;
    QString stwierdzono, zgospodarstwa, zachowanie, statusZdrowotny, znalezione, opisOkolicznosci;
};

// Where the sample is saved, and the animals its batch declares (Partia.CSF or Partia.ASF).
struct KontekstProbkiOpisowej : KontekstProbki {
    QString zwierzeta;
};

// The questions: A, a species neither pig nor wild boar; B, a species other than the
// batch's animals; `program` ("CSF", "ASF") names the disease. "Nie" is preselected.
msg::Box PytanieInnyGatunek(const QString& program, const QString& gatunek);
msg::Box PytanieGatunekPartii(const QString& program, const QString& gatunek);
// The species question A does not ask of: the pig, and the wild boar ("dzik" and anything
// it begins), letter case ignored.
bool SwiniaLubDzik(const QString& gatunek);

using KontrolaProbkiOpisowej =
    std::function<std::optional<Odmowa>(const ProbkaOpisowa&, const KontekstProbkiOpisowej&, const Pytaj&)>;
// The checks in their order (index 0 is check 1), each refusing under its own number: "|",
// the two numbers, the age typed, the species, questions A and B, the sex, the age given, its
// unit, weeks, years, an edit's 20-character code, then the bar code in the month, the number
// in the herd seat and the number in the batch. `wiekOsobno` splits the age typed into "no
// number" and "above 23.5 months" and checks once more that the age given is a number (the
// classical swine fever order). A question answered otherwise than Yes refuses with no box
// of its own.
QList<KontrolaProbkiOpisowej> KontroleProbkiOpisowej(const QString& program, bool wiekOsobno);
std::optional<Odmowa> SprawdzProbkeOpisowa(const QList<KontrolaProbkiOpisowej>& kontrole, const ProbkaOpisowa& p,
                                           const KontekstProbkiOpisowej& k, const Pytaj& pytaj);

// The columns both programmes write: the shared pig columns, the ELISA and overall results
// and the circumstances. Each programme adds its own.
QVariantMap KolumnyProbkiOpisowej(const ProbkaOpisowa& p, const KontekstProbki& k);

}  // namespace tavrel::wspolne
