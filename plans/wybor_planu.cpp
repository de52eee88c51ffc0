/*
 * Copies a herd seat chosen in the plan into the boxes of the window that asked for it. A caller
 * code selects a case from a fixed table, WpisyWyboru composes the texts of that case from the
 * plan row without touching a window, and WpiszWybor finds the window and writes them. Bill cases
 * also depend on a tick box in a second window, which is read at the moment of writing.
 */
#include "plans/wybor_planu.h"

#include "core/tekst.h"
#include "dictionaries/wybor.h"

#include <QCheckBox>
#include <QWidget>

namespace tavrel::plany {

namespace {

// A column missing from the row and a null value both end as empty text, so the composing code
// needs no checks of its own.
QString tekst(const sql::Row& w, const char* pole) {
    const QString n = QString::fromLatin1(pole);
    return w.has(n) ? ZamienNull(w.value(n), QString()).toString() : QString();
}

}  // namespace

const QList<PrzypadekWyboru>& PrzypadkiWyboru() {
    // The table is static, so the pointers that PrzypadekKodu returns into it stay valid for the
    // rest of the run.
    static const QList<PrzypadekWyboru> p{
        {{"Ser"}, "FormPartia", PolaWyboru::Partia, {}},
        {{"Gr"}, "FormPartiaGr", PolaWyboru::Partia, {}},
        {{"AujM", "Auj"}, "FormPartiaAuj", PolaWyboru::PartiaGmina, {}},
        {{"AujRachunek"}, "FormModLiczAujL123", PolaWyboru::Rachunek, "FormModLiczAuj"},
        {{"BTVRachunek"}, "FormModLiczBTVL123", PolaWyboru::Rachunek, "FormModLiczBTV"},
        {{"AsfRachunek"}, "FormModLiczAsfL123", PolaWyboru::Rachunek, "FormModLiczAsf"},
        {{"BTV"}, "FormPartiaBTV", PolaWyboru::Partia, {}},
        {{"Szczep"}, "FormPartiaSzczep", PolaWyboru::PartiaGminaCieta, {}},
        {{"CSF"}, "FormPartiaCSF", PolaWyboru::Partia, {}},
        {{"ASF"}, "FormPartiaASF", PolaWyboru::Partia, {}},
        {{"ASF14PerlustracjaM", "ASF14Perlustracja"}, "FormASF14Perlustracja", PolaWyboru::Perlustracja, {}},
        {{"ASF14WywozM", "ASF14Wywoz"}, "FormASF14Wywoz", PolaWyboru::Perlustracja, {}},
        {{"ASF14", "Asf14M"}, "FormPartiaASF14", PolaWyboru::Partia, {}},
        {{"AIV", "AIVM"}, "FormPartiaAIV", PolaWyboru::Partia, {}},
        // The rabies bill editor has the other bill editors' three boxes and no settlement
        // window, so its owner line never carries the herd number.
        {{"WscRachunek"}, "FormModLiczWscL123", PolaWyboru::Rachunek, {}},
    };
    return p;
}

// The first case containing the code wins, and case matters: "ASF14" and "Asf14M" are listed
// exactly so, and "asf14" finds nothing.
const PrzypadekWyboru* PrzypadekKodu(const QString& kod) {
    for (const PrzypadekWyboru& p : PrzypadkiWyboru())
        if (p.kody.contains(kod)) return &p;
    return nullptr;
}

QList<QPair<QString, QString>> WpisyWyboru(const PrzypadekWyboru& p, const sql::Row& w, bool nrWRachunku) {
    const QString nr = w.has(QStringLiteral("NR_STADA")) ? w.text(QStringLiteral("NR_STADA")) : QString();
    const QString nazwisko = tekst(w, "NAZWISKOLUBNAZWA"), imie = tekst(w, "IMIELUBNAZWASKROCONA");
    const QString miejscowosc = tekst(w, "MIEJSCOWOSC"), ulica = tekst(w, "ULICA"), posesja = tekst(w, "POSESJA");
    const QString lokal = tekst(w, "LOKAL"), gmina = tekst(w, "GMINA");
    // The parts are trimmed but the joining blanks stay, and the cut comes last. In the address
    // below, an empty street, number "12" and no flat give " 12 " with a blank at each end.
    const QString wlasciciel = (nazwisko.trimmed() + QLatin1Char(' ') + imie.trimmed()).left(30);
    const QString adres =
        (ulica.trimmed() + QLatin1Char(' ') + posesja.trimmed() + QLatin1Char(' ') + lokal.trimmed()).left(20);

    QList<QPair<QString, QString>> r;
    auto wpis = [&](const char* pole, const QString& t) { r.append({QString::fromLatin1(pole), t}); };
    switch (p.pola) {
    case PolaWyboru::Perlustracja:
        wpis("TextNrGospod", nr);
        wpis("TextWlascicielImie", imie.trimmed().left(30));
        wpis("TextWlascicielNazwisko", nazwisko.trimmed().left(50));
        wpis("TextSiedzibaGmina", gmina);
        wpis("TextSiedzibaMiejscowosc", miejscowosc.left(50));
        wpis("TextSiedzibaUlica", ulica.trimmed().left(30));
        wpis("TextSiedzibaNrPosesji", posesja.trimmed().left(5));
        wpis("TextSiedzibaNrBudynku", lokal.trimmed().left(10));
        break;
    case PolaWyboru::Rachunek: {
        QString linia = wlasciciel;
        // Only the owner part was cut to 30 characters; the number, locality and house number are
        // added after that, so the line can be longer. Its form is "owner  (number),  locality
        // house".
        if (nrWRachunku) linia += QStringLiteral("  (") + nr + QLatin1Char(')');
        linia += QStringLiteral(",  ") + miejscowosc + QLatin1Char(' ') + posesja;
        wpis("TextNrGospod", nr);
        wpis("TextWlasciciel", linia);
        wpis("TextMiejscowoscPobr", miejscowosc.left(30));
        break;
    }
    // The three batch cases share four boxes; the commune, where there is one, comes last.
    case PolaWyboru::Partia:
    case PolaWyboru::PartiaGmina:
    case PolaWyboru::PartiaGminaCieta:
        wpis("TextNrGospodarstwa", nr);
        wpis("TextWlasciciel", wlasciciel);
        wpis("TextMiejscowoscPobr", miejscowosc.left(30));
        wpis("TextNrPosesja", adres);
        if (p.pola == PolaWyboru::PartiaGmina) wpis("TextGmina", gmina);
        if (p.pola == PolaWyboru::PartiaGminaCieta) wpis("TextGmina", gmina.trimmed());
        break;
    }
    return r;
}

bool NrSiedzibyWRachunku(const QString& oknoRozliczenia) {
    // An empty name means the case has no settlement window and must be tested first, since a
    // named window that is not open gives the opposite answer.
    if (oknoRozliczenia.isEmpty()) return false;
    QWidget* okno = slowniki::RejestrWyboru::okno(oknoRozliczenia);
    if (!okno) return true;
    const auto* check = okno->findChild<QCheckBox*>(QStringLiteral("CheckNrGosp"));
    // A window without such a box counts as ticked.
    return !check || check->isChecked();
}

bool WpiszWybor(const QString& kodWywolania, const sql::Row& wiersz) {
    const PrzypadekWyboru* p = PrzypadekKodu(kodWywolania);
    if (!p) return false;
    QWidget* okno = slowniki::RejestrWyboru::okno(p->okno);
    if (!okno) return true;  // the calling window is gone: the lookup ends all the same
    // For cases that are not bills the settlement name is empty, the flag is false and WpisyWyboru
    // does not look at it.
    for (const auto& [pole, tekst] : WpisyWyboru(*p, wiersz, NrSiedzibyWRachunku(p->oknoRozliczenia)))
        slowniki::WpiszDoPola(okno, pole, tekst);
    return true;
}

}  // namespace tavrel::plany
