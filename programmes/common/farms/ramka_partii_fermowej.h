// The batch frame of the farm programmes' batch windows (ASF farms, avian influenza) as
// its boxes show it: the current Partia row loaded into the boxes the programmes share, and
// those boxes read back into the frame's data (programmes/common/farms/partia_fermowa.h). The
// window loads and reads its own further boxes (the ELISA count, the district office's
// sample numbers) itself. Templates over the window's form, whose boxes carry the shared
// names.
#pragma once
#include "programmes/common/ramki_okna.h"
#include "programmes/common/farms/partia_fermowa.h"
#include "programmes/common/ramka_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

class QLabel;

namespace tavrel::wspolne {

// The material box of line 1 to 3, column 'A' to 'C' (ComboMaterialPobrany1A ...).
inline QComboBox* MaterialRamki(const QWidget* okno, int linia, char kolumna) {
    return okno->findChild<QComboBox*>(QStringLiteral("ComboMaterialPobrany") + QString::number(linia) +
                                       QChar::fromLatin1(kolumna));
}

// A material box given the list `pozycje` after an empty entry (none when the list is empty:
// the box then takes free text), with nothing chosen: a material the clerk may leave out can
// be emptied again from its list, also after a stray turn of the wheel chose one.
void ListaMaterialu(QComboBox* c, const QStringList& pozycje);

// An hour box: its text without the mask's separator alone.
inline QString GodzinaPola(const QLineEdit* e) {
    const QString t = e->text();
    return t == QLatin1String(":") ? QString() : t;
}

// The shared boxes from the current batch of `partie` (a missing value as the empty text;
// a line's material before its details, as choosing it refills them); the practice list
// filled (`separator` between a practice's name and its town).
template <class Ui>
void WczytajRamkePartiiFermowej(const QWidget* okno, const Ui& ui, const ZrodloDanych& partie, const QString& separator) {
    auto pole = [&](const QString& n) { return TekstDoPola(partie.pole(n)); };
    auto p = [&](const char* n) { return pole(QString::fromLatin1(n)); };
    auto data = [&](const char* n) { return TekstWartosci(partie.pole(QString::fromLatin1(n)), sql::Typ::Date); };
    ui.TextNrPartii->setText(p("Partia"));
    ui.TextPowiat->setText(p("Powiat"));
    ui.TextIloscProbek->setText(p("IlProbek"));
    ui.ComboOznaczenie->setCurrentText(p("Oznaczenie"));
    WypelnijLecznice(ui.ComboLecznica, separator);
    ui.ComboLecznica->setCurrentText(p("Lecznica"));
    ui.ComboLekarz->setCurrentText(p("Lekarz"));
    ui.ComboKodKraju->setCurrentText(p("KODKRAJ"));
    ui.TextDataPobr->setText(data("DataPobr"));
    ui.TextDataDoLab->setText(data("DataDoLab"));
    ui.MaskEdBoxGodzDoLab->setText(p("GodzDoLab"));
    ui.CheckWyniki->setChecked(p("Wyniki") == QLatin1String("T"));
    ui.TextDataWyniki->setText(data("DataWyniki"));
    ui.TextUwagi->setPlainText(p("Uwagi"));
    const QStringList kolumny = KolumnyMaterialu();
    for (int i = 0; i < kolumny.size(); ++i) MaterialRamki(okno, i / 3 + 1, "ABC"[i % 3])->setCurrentText(pole(kolumny[i]));
    ui.ComboPobranoOd->setCurrentText(p("PobranoOd"));
    ui.ComboObszarZagrozeniaTN->setCurrentText(p("ObszarZagrozeniaTN"));
    ui.ComboStrefaProgramu->setCurrentText(p("StrefaProgramu"));
    ui.ComboWarunki->setCurrentText(p("Warunki"));
    ui.TextInformacje->setText(p("Informacje"));
    ui.ComboRodzajBadania->setCurrentText(p("RodzajBadania"));
    ui.TextNumerSprawy->setText(p("NumerSprawy"));
    ui.ComboLaboratorium->setCurrentText(p("Laboratorium"));
    ui.TextLiczbaAnalizPCR->setText(p("LiczbaAnalizPCR"));
}

// A new batch in the shared boxes: the marking `oznaczenie`, the district `powiat`, the
// country "PL" and the sampling date `dataPobr`; the practice list filled afresh with none
// chosen (`separator` as above); every other shared box empty and nothing chosen.
template <class Ui>
void NowaRamkaPartiiFermowej(const QWidget* okno, const Ui& ui, const QString& oznaczenie, const QString& powiat,
                             const QString& dataPobr, const QString& separator) {
    ui.TextIloscProbek->clear();
    ui.ComboOznaczenie->setCurrentText(oznaczenie);
    ui.TextPowiat->setText(powiat);
    NoweLecznice(ui.ComboLecznica, ui.ComboLekarz, separator);
    ui.ComboKodKraju->setCurrentText(QStringLiteral("PL"));
    ui.CheckWyniki->setChecked(false);
    for (QLineEdit* e : {ui.TextDataWyniki, ui.TextDataDoLab, ui.MaskEdBoxGodzDoLab, ui.TextInformacje, ui.TextNumerSprawy,
                         ui.TextLiczbaAnalizPCR})
        e->clear();
    ui.TextUwagi->clear();
    ui.TextDataPobr->setText(dataPobr);
    for (int linia = 1; linia <= 3; ++linia)
        for (char k : {'A', 'B', 'C'}) MaterialRamki(okno, linia, k)->setCurrentText(QString());
    for (QComboBox* c : {ui.ComboPobranoOd, ui.ComboObszarZagrozeniaTN, ui.ComboStrefaProgramu, ui.ComboWarunki,
                         ui.ComboRodzajBadania, ui.ComboLaboratorium}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

// The shared boxes' texts, as typed, into `d` (the ELISA count left to the window).
template <class Ui>
void CzytajRamkePartiiFermowej(const QWidget* okno, const Ui& ui, DanePartiiFermowej& d) {
    CzytajPodstawePartii(ui, d);
    d.dataDoLab = ui.TextDataDoLab->text();
    d.godzDoLab = GodzinaPola(ui.MaskEdBoxGodzDoLab);
    ZlecenieFermowe& z = d.zlecenie;
    for (int i = 0; i < 9; ++i) z.materialy << MaterialRamki(okno, i / 3 + 1, "ABC"[i % 3])->currentText();
    z.pobranoOd = ui.ComboPobranoOd->currentText();
    z.obszarTN = ui.ComboObszarZagrozeniaTN->currentText();
    z.strefa = ui.ComboStrefaProgramu->currentText();
    z.warunki = ui.ComboWarunki->currentText();
    z.informacje = ui.TextInformacje->text();
    z.rodzajBadania = ui.ComboRodzajBadania->currentText();
    z.numerSprawy = ui.TextNumerSprawy->text();
    z.laboratorium = ui.ComboLaboratorium->currentText();
    z.liczbaPCR = ui.TextLiczbaAnalizPCR->text();
}

// The boxes the farm order file's header fields go into, by column, in the order they are
// filled (a line's material before its details).
template <class Ui>
QList<std::pair<QString, QWidget*>> PolaNaglowkaFermy(const QWidget* okno, const Ui& ui) {
    QList<std::pair<QString, QWidget*>> l{{"Powiat", ui.TextPowiat},         {"IlProbek", ui.TextIloscProbek},
                                          {"Oznaczenie", ui.ComboOznaczenie}, {"Lecznica", ui.ComboLecznica},
                                          {"Lekarz", ui.ComboLekarz},         {"KODKRAJ", ui.ComboKodKraju},
                                          {"DataPobr", ui.TextDataPobr},      {"DataDoLab", ui.TextDataDoLab},
                                          {"GodzDoLab", ui.MaskEdBoxGodzDoLab}};
    const QStringList materialy = KolumnyMaterialu();
    for (int i = 0; i < materialy.size(); ++i) l.append({materialy[i], MaterialRamki(okno, i / 3 + 1, "ABC"[i % 3])});
    l += QList<std::pair<QString, QWidget*>>{{"PobranoOd", ui.ComboPobranoOd},
                                             {"Warunki", ui.ComboWarunki},
                                             {"Informacje", ui.TextInformacje},
                                             {"ObszarZagrozeniaTN", ui.ComboObszarZagrozeniaTN},
                                             {"StrefaProgramu", ui.ComboStrefaProgramu},
                                             {"RodzajBadania", ui.ComboRodzajBadania},
                                             {"NumerSprawy", ui.TextNumerSprawy},
                                             {"Laboratorium", ui.ComboLaboratorium},
                                             {"Uwagi", ui.TextUwagi}};
    return l;
}

// The batch frame's date pickers, the calendar shown at `gdzie`. The sampling date must lie
// in the working month shown in `labData`: another month is said ("INFORMACJA") and the box
// emptied. The dispatch date may not lie in a month before `robocza`: such a date is said
// and emptied, and the focus stays. Otherwise the focus moves on.
// (The sampling date's picker, DataPobraniaWMiesiacu, is the batch window kit's.)
void DataDoLaboratorium(QLineEdit* pole, const QPoint& gdzie, const QDate& robocza);

}  // namespace tavrel::wspolne
