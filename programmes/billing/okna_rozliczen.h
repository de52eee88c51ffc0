// How the billing windows show the windows they open: modally, through one service that
// tests replace so that a window can be driven while it is "open"; and the windows of
// other parts of the program that the settlement windows open by name (the saved bills,
// the bill editor), through an opener the main window sets at start. Until it has, such
// a window is said not to be available yet.
#pragma once
#include <QString>
#include <functional>

class QDialog;

namespace tavrel::rozliczenia {

// Shows the dialog modally and returns when it is hidden (exec), unless another way is set.
void PokazModalnie(QDialog* okno);
void UstawPokazModalny(std::function<void(QDialog*)> pokaz);

// A window opened by name, with the query its data source DataDane is bound to on the
// year's bills database (empty: none).
struct OknoZNazwy {
    QString nazwa;
    QString zrodloRachunkow;
};
void UstawOtwieranieOkien(std::function<void(const OknoZNazwy&)> otworz);
void OtworzOknoZNazwy(const OknoZNazwy& okno);

}  // namespace tavrel::rozliczenia
