// Every window the main window opens by name, each opened in turn on a fresh installation as
// the main window opens it, for a test to look at while it is up.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace tavrel::test {

// The registered windows from the `od`-th on, every `co`-th (a walk split among test classes
// running side by side): each opened on a fresh installation (district "1426", the vet
// register holding a clinic of a long name with its town and street), shown or shown
// modally by its opener, handed to `ogladaj` with its name while it is up, then closed; after them the settlement lists of serology and tuberculosis and of Aujeszky's
// disease over two herd visits of the month (as their rates windows show them) and the
// outbreak report from its menu entry. Returns how many were looked at.
int KazdeOkno(int od, int co, const std::function<void(QWidget* okno, const QString& nazwa)>& ogladaj);

// The programmes' own windows, which their entries open over the programme's database (the
// ASF, AIV and trichinella batch windows, the single-sample registers, the reports), each
// reached from the main window as a clerk reaches it on her first day, handed to `ogladaj`
// with its name while it is up; the test failed where one did not open.
void KazdeOknoProgramow(const std::function<void(QWidget* okno, const QString& nazwa)>& ogladaj);

}  // namespace tavrel::test
