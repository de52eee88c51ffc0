// The main window's menu entries that open summaries, monthly reports, sampling plans,
// saved bills, billing modules, dictionaries and registers. None of them asks for an
// operator's right or (the Salmonella entries apart) for the institution data; each
// prepares the database its window works on, writes the window's fields or binds its data
// sources, and opens it by the window-opening protocol.
#pragma once
#include "db/maszyneria.h"
#include "mainwindow/otwieranie.h"

#include <QString>
#include <QStringList>

namespace tavrel::glowne {

// Summaries: the serology and tuberculosis ones only look for the month's file; the
// others open or create their period file through its chain.
void Zestawienie();
void menGrZestaw();
void menAujZestaw();
void menBTVZestaw();
void menASFswinieZestaw();
void menWscZestawienia();
// The wild-boar summaries, preset to the working date and the shot wild boar.
void ASFdzikiZestaw();

// The monthly Aujeszky eradication and herd-status reports on the working month's
// vaccination database (opened also as BazaStado).
void menSzczepBadZwalcz();
void menSpr();
void menStatusy();
void menStalyMon();

// The report "Związek" printed straight to the preview.
void MenZwiazek();
// The newest update package opened in the browser (nothing downloaded is run).
void menAktualizacja();
// The address of the update package: the setting instalacja/adres_aktualizacji (the
// server's address) followed by "/AktualizacjaTAV-REL.zip"; empty when not set.
QString AdresAktualizacji();

// Sampling plans.
void menPlanBadan();
void menPlanBadanMonCha();
void menPrzygPlanMonChA();
void menPrzygPlanChA();
void menPustyProtokol();

// Saved bills of the working year.
void menRachZap();
void menRachZapAuj();
void menRachZapBTV();
void menRachZapSzczep();
void menRachZapASF();
void menRachWsc();

// Billing modules.
void ModLiczSGr();
void ModLiczAuj();
void ModLiczBTV();
void ModLiczSzczep();
void ModLiczASF();

// Dictionaries, registers and settings of the menus "Definicje" and "Narzędzia": the
// settings each opening hands its window (the record sets on BazaStale).
UstawieniaOkna UstawieniaSlownika(const QString& pozycja);
// The menu items that open a dictionary or register window.
QStringList PozycjeSlownikow();
void OtworzSlownik(const QString& pozycja);

// "Aktualnie pracują".
void menPracuja();

}  // namespace tavrel::glowne
