// Windows that the database code opens but that the user-interface library provides: it
// registers each window's opener at start. Until it has, opening one says plainly that
// the window is not available yet.
#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace tavrel::db {

// What the tuberculosis entry hands to the tuberculosis batch window FormPartiaGr.
struct UstawieniaPartiiGr {
    QString labData;     // LabData: the working date as the main window shows it
    QString kodPiw;      // LabelKodPiw
    // DataPartia: the month's batches, highest number first (on BazaProgramu).
    QString sqlPartie;
    // DataPartiaG: the herd seats of the first batch, or none (on BazaProgramu).
    QString sqlGospodarstwa;
    QVariantList parametryGospodarstw;
    std::optional<qint64> partia;          // the first batch, when the month has one
    std::optional<QString> podpisSiatki;   // DBGridPartiaG's caption; unset: left as it is
    std::optional<QString> labInfo;        // LabiNFO's caption; unset: left as it is
};

void UstawOknoPartiaGr(std::function<void(const UstawieniaPartiiGr&)> pokaz);
void UstawOknoUzytkownik(std::function<void()> pokaz);
void UstawOknoRestrukturyzacjiGr(std::function<void()> pokaz);

// How a message names a window to a person ("Okno zestawienia choroby niebieskiego
// języka"), from the window's name: never the name itself.
QString OpisOkna(const QString& nazwa);
// The "INFORMACJA" box of a window that is not available yet, naming it as OpisOkna does
// (or by `opis` when given).
void PokazNiedostepneOkno(const QString& nazwa, const QString& opis = {});

// Each shows its window modally and returns when it is closed.
void PokazOknoPartiaGr(const UstawieniaPartiiGr& u);
void PokazOknoUzytkownik();
void PokazOknoRestrukturyzacjiGr();

}  // namespace tavrel::db
