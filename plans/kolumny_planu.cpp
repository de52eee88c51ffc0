/*
 * Holds the column table shared by both plan imports and the lookup from a header name to a
 * position in it. KolumnaNaglowka returns an index into KolumnyPlanu, so a caller takes the target
 * column, the way of writing and the length from the entry at that index. KolumnyWymagane lists
 * plan columns rather than header spellings, so a header name has to be resolved through the table
 * before it is compared with that list.
 */
#include "plans/kolumny_planu.h"

namespace tavrel::plany {

// Built once on first use, so the reference stays valid and the indexes stay the same for the
// whole run. Header names must be entered in upper case, since the lookup compares them exactly.
const QList<KolumnaPlanu>& KolumnyPlanu() {
    static const QList<KolumnaPlanu> k{
        {"NR_STADA", Zapis::Tekst, 0, {"NR_STADA"}, {"NR STADA"}},
        {"LICZBA", Zapis::Liczba, 0,
         {"LICZBA", "ILOSC", "LICZBA_BYDLA", "ILOSC_BYDLA", "LICZBA_KOZ", "ILOSC_KOZ", "LICZBA_OWIEC", "ILOSC_OWIEC",
          "LICZBA_SWIN", "ILOSC_SWIN"},
         {"OGÓLNA", "LICZBA BYDŁA"}},
        {"IMIELUBNAZWASKROCONA", Zapis::Tekst, 50, {"IMIELUBNAZWASKROCONA"}, {"IMIE", "IMIĘ"}},
        {"NAZWISKOLUBNAZWA", Zapis::Tekst, 150, {"NAZWISKOLUBNAZWA"}, {"NAZWISKO"}},
        {"POWIAT", Zapis::Tekst, 50, {"POWIAT"}, {}},
        {"GMINA", Zapis::Tekst, 50, {"GMINA"}, {}},
        {"MIEJSCOWOSC", Zapis::Tekst, 50, {"MIEJSCOWOSC"}, {"MIEJSCOWOŚĆ"}},
        {"ULICA", Zapis::Tekst, 50, {"ULICA"}, {}},
        {"POSESJA", Zapis::Tekst, 20, {"POSESJA"}, {}},
        {"LOKAL", Zapis::Tekst, 20, {"LOKAL"}, {}},
        {"KOD_POCZTOWY", Zapis::Tekst, 6, {"KOD_POCZTOWY"}, {"KOD"}},
        {"POCZTA", Zapis::Tekst, 50, {"POCZTA"}, {}},
        {"STATUS_EPIZOOTYCZNY", Zapis::Tekst, 50, {"STATUS_EPIZOOTYCZNY", "STATUS"}, {}},
        {"WIEK_6T_12M", Zapis::Wiek, 0, {"BYDLO_6T_12M", "WIEK_6T_12M"}, {}},
        {"WIEK_12_24M", Zapis::Wiek, 0, {"BYDLO_12_24M", "WIEK_12_24M"}, {}},
        {"WIEK_POW_24M", Zapis::Wiek, 0, {"BYDLO_POW_24M", "WIEK_POW_24M"}, {}},
        {"BadajEBB", Zapis::Flaga, 0, {"BADAJEBB"}, {}},
        {"BadajBr", Zapis::Flaga, 0, {"BADAJBR"}, {}},
        {"BadajGr", Zapis::Flaga, 0, {"BADAJGR"}, {}},
        {"BadajAuj", Zapis::Flaga, 0, {"BADAJAUJ"}, {}},
        {"DataBad", Zapis::Data, 0, {"DATABAD"}, {}},
        {"NaUzdrowieniu", Zapis::Uzdrowienie, 0, {"NAUZDROWIENIU"}, {}},
        {"BadanieNr", Zapis::Numer, 0, {"BADANIENR"}, {}},
        {"BadanieNrX", Zapis::Numer, 0, {"NRBADANIAM", "BADANIENRX"}, {}},
        // Read from workbooks only.
        {"Puste", Zapis::Flaga, 0, {}, {"PUSTE"}},
        {"MlodeEBB", Zapis::Flaga, 0, {}, {"MLODEEBB"}},
        {"MlodeBr", Zapis::Flaga, 0, {}, {"MLODEBR"}},
        {"MlodeAuj", Zapis::Flaga, 0, {}, {"MLODEAUJ"}},
        {"Uwagi", Zapis::Uwagi, 0, {}, {"UWAGI"}},
    };
    return k;
}

const QStringList& KolumnyWymagane() {
    static const QStringList k{"NR_STADA", "IMIELUBNAZWASKROCONA", "NAZWISKOLUBNAZWA", "MIEJSCOWOSC"};
    return k;
}

// The first entry that matches wins, so a name must not appear under two entries. For example,
// "KOD" gives 10 (KOD_POCZTOWY) with `xls` true and -1 with it false.
int KolumnaNaglowka(const QString& nazwa, bool xls) {
    const QList<KolumnaPlanu>& k = KolumnyPlanu();
    for (int i = 0; i < k.size(); ++i)
        if (k[i].nazwy.contains(nazwa) || (xls && k[i].nazwyXls.contains(nazwa))) return i;
    return -1;
}

}  // namespace tavrel::plany
