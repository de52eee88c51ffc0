// Every window the main window opens by name, each opened in turn on a fresh installation as
// the main window opens it, for a test to look at while it is up.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tavrel::test {

// The registered windows from the `od`-th on, every `co`-th (a walk split among test classes
// running side by side): each opened on a fresh installation (district "1426"), shown or
// shown modally by its opener, handed to `ogladaj` with its name while it is up, then
// closed; after them the settlement lists of serology and tuberculosis, of Aujeszky's
// disease and of bluetongue over the month's herd visits (as their rates windows show them)
// and the outbreak report from its menu entry. The installation holds long values (a clinic
// with its town and street, a vet, a breed, remark hints, a locality of many herds, an
// operator of a double surname), its first operator, the administrator, logged in. Returns
// how many were looked at. `tylko`, when given, names the windows alone to walk; `powiat`, the
// installation's district (one of voivodeship "14" by default, where a bill's amounts are never
// typed: another lets the clerk type them).
int KazdeOkno(int od, int co, const std::function<void(QWidget* okno, const QString& nazwa)>& ogladaj, const QStringList& tylko = {},
              const QString& powiat = QStringLiteral("1426"));

// The programmes' own windows, which their entries open over the programme's database (the
// ASF, AIV and trichinella batch windows, the single-sample registers, the reports), each
// reached from the main window as a clerk reaches it on her first day, handed to `ogladaj`
// with its name while it is up; the test failed where one did not open. `poPierwszymDniu`,
// when given, is run once the clerk's first day is set up, before the first entry.
void KazdeOknoProgramow(const std::function<void(QWidget* okno, const QString& nazwa)>& ogladaj,
                        const std::function<void()>& poPierwszymDniu = {});

// Every batch window the main window's entries open (the registered ones, the programmes'
// own, the vaccination records and the first ASF register among them), each reached from the
// main window as a clerk reaches it on her first day: in district "1426", and the classical
// swine fever batches and the first ASF register, which the offices of voivodeship "30" keep,
// in district "3064" ("ASF" opens that register itself there). Each handed to `ogladaj` with
// its name while it is up; the test failed where one did not open. `przedWejsciem`, when
// given, is run with the window's name before its entry is clicked (a test's own records put
// into its programme's file); `tylko`, when given, names the windows alone to open (a
// district none of them is in is not set up). Returns how many were opened.
int KazdeOknoPartii(const std::function<void(QWidget* okno, const QString& nazwa)>& ogladaj,
                    const std::function<void(const QString& nazwa)>& przedWejsciem = {}, const QStringList& tylko = {});

// The batch windows KazdeOknoPartii opens as the rows of a test's data (column `okno`, one
// row a window).
void WierszeOkienPartii();

// The working period's file of a batch window's programme (`okno`), made by the chain its
// entry runs (which then opens it as it stands), holding one batch, so that the window opens
// on it and its "Popraw" opens the batch's frame: a KazdeOknoPartii's `przedWejsciem`.
void PlikZPartia(const QString& okno);

}  // namespace tavrel::test
