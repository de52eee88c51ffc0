// The main window's entries into the tuberculosis module, the vaccination module, the ASF registers, avian
// influenza, the Salmonella reports and the outbreak report: each checks what its module
// requires, makes the working period's file the current programme database through its
// chain, and opens the module's window on it. An entry whose chain failed (the chain has
// said why) opens no window: BazaProgramu may then still hold another programme's file.
//
// The entries read the working date, the district code and the laboratory address from
// the main window (LabelData, LabelKodPiw, LabMonth, LabelMailLab).
#pragma once
#include <QString>

namespace tavrel::wspolne {

enum class Wejscie {
    Odmowa,       // no right to the module, or the user data are missing: nothing opened
    BladBazy,     // the chain failed and said so: no window
    Otwarte,      // the file is current and its window was shown (or announced as not available)
    Podprzyciski, // ASF outside voivodeship "30": the caller shows "ASF DZIKI" and "ASF ŚWINIE"
};

// The district code and the laboratory e-mail address must both be set; otherwise "Aby
// prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!"
// / "Uzupełnij dane użytkownika!" under "INFORMACJA", the institution window, and false.
bool SprDaneUzytkownika();

// The tuberculosis entry ("&Gruźlica", and "Gruźlica" of "Operacje dnia"): the operator's
// right, the district code and the laboratory's e-mail address (else a notice and the
// institution window), the month's database (TworzBazyGr), then the batch window over it.
// When the chain fails the window is not opened; an error while setting the window up is
// shown under "GRUŹLICA" and the program goes on.
void ComGruzlica();

// "&Szczepienia": the right UprSzczepienia, the user data, the month's vaccination file,
// the records window.
Wejscie ComSzczep();

// "ASF": the user data; voivodeship "30" opens the first register's batch window on the
// month's ASF file; voivodeship "14" needs the right UprASF; every other voivodeship (and
// "14" with the right) gets the two sub-buttons, and nothing is opened.
Wejscie ComASF();
// "ASF DZIKI": the year's ASF file, the single-sample window on shot wild boar (ASFDO).
// After the windows of the sub-buttons close, the caller hides the ASF and AIV sub-buttons.
Wejscie ComAsfDziki();
// "ASF ŚWINIE": the month's ASF file, the farm batch window.
Wejscie ComAsfSwinie();
// "Perlustracja" and "Próbkobranie wywóz": the year's ASF file, the inspection or the
// movement window.
Wejscie ComAsfSwiniePerlustracja();
Wejscie ComAsfSwinieWywoz();

// "AIV": the user data, then the farm path: the month's avian influenza file and its
// batch window.
Wejscie ComAIV();
Wejscie ComAivFermowe();

// One Salmonella category: the user data, the category's year file, the records window
// headed "RAPORT - SALMONELLA - " and the title, set up for the class and subclass words.
Wejscie OtworzRaportSalmonella(const QString& prefiks, const QString& tytul, const QString& klasa,
                               const QString& podklasa);
// The five entries of the menu "Raport Salmonella", in its order.
Wejscie menRaportSalmonellaIndykiHodowlane();
Wejscie menRaportSalmonellaIndykiRzezne();
Wejscie menRaportSalmonellaKuryHodowlane();
Wejscie menRaportSalmonellaKuryNioski();
Wejscie menRaportSalmonellaKuryBrojlery();

// "Raport PLW o chorobie podlegającej notyfikacji": the user data, the year's report file,
// the report window.
Wejscie menRaportPLW();

}  // namespace tavrel::wspolne
