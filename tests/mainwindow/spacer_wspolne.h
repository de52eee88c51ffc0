// What the clerk's walks share: the dates a clerk types (in the working month, today's
// month), a count of a table's rows in the current programme database, and the steps every
// batch programme takes the same way.
#pragma once
#include "core/globals.h"
#include "mainwindow/aMain.h"
#include "platform/database.h"
#include "support/urzednik.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>

namespace tavrel::test {

// A day of the working month a few days back (the month's first days give the first day),
// and that day as typed.
inline QDate DzienMiesiaca(int dniWstecz = 3) {
    const QDate dzis = QDate::currentDate();
    return dzis.day() > dniWstecz ? dzis.addDays(-dniWstecz) : QDate(dzis.year(), dzis.month(), 1);
}
inline QString Wpisana(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

inline int Wierszy(const QString& tabela) {
    return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
}

using Krok = std::function<void(QWidget*)>;

// In a batch window: a new batch (its frame filled by `partia`) saved, a new herd seat
// (`siedziba`) saved, then the sample window of the button "Próbki" (`oknoProbek`) with a
// new sample (`probka`) saved, and that window closed.
inline void PartiaSiedzibaProbka(QWidget* partie, const Krok& partia, const Krok& siedziba, const QString& oknoProbek,
                                 const Krok& probka) {
    KlikNaSrodku(partie, "ComDodajPr");
    partia(partie);
    KlikNaSrodku(partie, "ComZapiszFr");
    KlikNaSrodku(partie, "ComDodajG");
    siedziba(partie);
    KlikNaSrodku(partie, "ComZapiszFrNaPIW");
    WOknie(oknoProbek, [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
        KlikNaSrodku(probki, "ComDodajPr");
        probka(probki);
        KlikNaSrodku(probki, "ComZapiszFr");
        KlikNaSrodku(probki, "ComZamk");
    });
}

// A herd seat as the clerk types it: its number, owner and locality.
inline void Siedziba(QWidget* partie) {
    Wpisz(partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
    Wpisz(partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
    Wpisz(partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
}

// A fattening farm of 20 pigs in one building, as the pig programmes ask for it.
inline void FermaTucznikow(QWidget* partie) {
    Siedziba(partie);
    Wpisz(partie, "TextGmina", QStringLiteral("Lipno"));
    Wpisz(partie, "TextOgolem", QStringLiteral("20"));
    Wpisz(partie, "TextBudynkow", QStringLiteral("1"));
    Wpisz(partie, "TextBudynekNr", QStringLiteral("1"));
    Wpisz(partie, "TextWBudynku", QStringLiteral("20"));
    Wpisz(partie, "TextTucznikow", QStringLiteral("20"));
    Wybierz(partie, "ComboRodzaj", QStringLiteral("tuczarnia"));
    Wybierz(partie, "ComboStatus", QStringLiteral("status nieznany"));
}

// The protocol printed by its button `protokol` of the print choice ("Drukuj"), the order
// file written by "Plik/Mail", and the batch window closed.
inline void ProtokolPlikZamknij(QWidget* partie, const char* protokol) {
    KlikNaSrodku(partie, "ComDrukuj");
    KlikNaSrodku(partie, protokol);
    KlikNaSrodku(partie, "ComMail");
    KlikNaSrodku(partie, "ComZamk");
}

// What is wrong with the walk's printouts and files so far: one printout holding `tekst`
// and a file under the export folder are expected (empty when both are there).
inline QString BrakProtokoluLubPliku(const Urzednik& u, const QString& tekst) {
    if (u.wydruki().size() != 1) return QStringLiteral("wydruków: %1").arg(u.wydruki().size());
    if (!u.wydruki().first().tekst.contains(tekst)) return QStringLiteral("protokół bez %1: %2").arg(tekst, u.wydruki().first().tekst);
    if (u.plikiEksportu().isEmpty()) return QStringLiteral("brak pliku zlecenia");
    return {};
}

// The practice and its vet as the clerk enters them under "Definicje → Lekarz", for the
// programmes whose batch asks for a practice; the practice's entry as its lists show it.
inline QString LecznicaLipno() { return QStringLiteral("Lecznica Weterynaryjna ") + QChar(0x2014) + QStringLiteral(" Lipno ") + QChar(0x2014) + QStringLiteral(" Polna 2"); }
inline bool LekarzWLecznicy(Urzednik& u) {
    return WOknie(QStringLiteral("FormLekarz"), [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Definicje"), QStringLiteral("Lekarz")}); },
                  [](QWidget* l) {
                      KlikNaSrodku(l, "ComLaborDod");
                      Wpisz(l, "TextLekarzNr", QStringLiteral("1"));
                      Wpisz(l, "TextNazwa", QStringLiteral("Lecznica Weterynaryjna"));
                      Wpisz(l, "TextImie", QStringLiteral("Jan"));
                      Wpisz(l, "TextNazwisko", QStringLiteral("Nowak"));
                      Wpisz(l, "TextMiasto", QStringLiteral("Lipno"));
                      Wpisz(l, "TextAdres", QStringLiteral("Polna 2"));
                      KlikNaSrodku(l, "ComLaborZap");
                      KlikNaSrodku(l, "ComLaborZamk");
                  });
}
// The practice and its vet chosen in a batch frame.
inline void Lecznica(QWidget* partie) {
    Wybierz(partie, "ComboLecznica", LecznicaLipno());
    Wybierz(partie, "ComboLekarz", QStringLiteral("Jan Nowak"));
}

// A summary window reached through the menu and printed with its button "Drukuj".
inline bool Zestawienie(Urzednik& u, const QStringList& menu, const QString& okno) {
    return WOknie(okno, [&] { WybierzZMenu(&u.glowne(), menu); }, [](QWidget* z) { KlikNaSrodku(z, "ComDrukuj"); });
}

// A programme's window reached by the main window's buttons clicked in turn (a module
// button, then the sub-button it shows), the last one opening it; `krok` done in it.
inline bool Wejdz(Urzednik& u, const QList<const char*>& przyciski, const QString& okno, const Krok& krok) {
    for (qsizetype i = 0; i + 1 < przyciski.size(); ++i) KlikNaSrodku(&u.glowne(), przyciski[i]);
    return WOknie(okno, [&] { KlikNaSrodku(&u.glowne(), przyciski.last()); }, krok);
}

// The programme's window opened again the same way (after a restart: its database made
// current again) and closed.
inline bool Ponownie(Urzednik& u, const QList<const char*>& przyciski, const QString& okno) {
    return Wejdz(u, przyciski, okno, [](QWidget* w) { KlikNaSrodku(w, "ComZamk"); });
}

}  // namespace tavrel::test
