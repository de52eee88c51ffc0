// How the billing windows show the windows they open: modally, through one service that
// tests replace so that a window can be driven while it is "open"; and the windows of
// other parts of the program that the settlement windows open by name (the saved bills,
// the bill editor), through an opener the main window sets at start. Until it has, such
// a window is said not to be available yet.
#pragma once
#include "core/globals.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "platform/report/report.h"

#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace tavrel::rozliczenia {

// Shows the dialog modally and returns when it is hidden (exec), unless another way is set.
void PokazModalnie(QDialog* okno);
void UstawPokazModalny(std::function<void(QDialog*)> pokaz);

// The one instance of a billing window for the whole run, made under the main window the
// first time it is asked for.
template <class Okno>
Okno* JednoOkno() {
    static QPointer<Okno> o;
    if (!o) o = NoweOkno<Okno>(g().OknoGlowne);
    return o;
}

// A window opened by name, with the query its data source DataDane is bound to on the
// year's bills database (empty: none).
struct OknoZNazwy {
    QString nazwa;
    QString zrodloRachunkow;
};
void UstawOtwieranieOkien(std::function<void(const OknoZNazwy&)> otworz);
void OtworzOknoZNazwy(const OknoZNazwy& okno);

// Prints a bill report over the working database: to the printer when asked (the print
// dialog of the platform), else in the preview window; or through another way when one is
// set (tests).
void DrukujRaportRachunku(const report::Report& r, bool naDrukarke, QWidget* rodzic);
void UstawDrukowanieRachunkow(std::function<void(const report::Report&, bool naDrukarke)> druk);

}  // namespace tavrel::rozliczenia
