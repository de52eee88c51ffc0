/*
 * Sets up six dictionary windows and opens each from its own Pokaz function. A constructor builds
 * the widgets, fills a description with the table, its columns, the box names and the texts, and
 * hands it to przygotuj of the base class, which is OknoSlownika for three windows and
 * OknoSlownikaGatunku for the other three. The description refers to boxes and columns by plain
 * strings, so the compiler does not notice when one is renamed elsewhere. Each Pokaz function
 * keeps its window in a static pointer and reuses it while it exists.
 */
#include "dictionaries/slowniki_male.h"

#include "core/globals.h"
#include "dictionaries/menu_slownikow.h"
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/zatrzymanie_okna.h"
#include "ui_FormChoroba.h"
#include "ui_FormGatunek.h"
#include "ui_FormMasc.h"
#include "ui_FormPlec.h"
#include "ui_FormRasa.h"
#include "ui_FormTkanka.h"

#include <QPointer>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
// Decodes the literal as UTF-8, which keeps Polish letters such as "ł" and "ć" whole; the source
// must therefore stay saved in UTF-8.
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

FormGatunek::FormGatunek(QWidget* parent) : OknoSlownika(parent), ui(std::make_unique<Ui::FormGatunek>()) {
    // The child widgets exist only after setupUi, so it comes before przygotuj, which is given
    // their names.
    ui->setupUi(this);
    OpisSlownika o;
    o.tabela = S("GATUNEK");
    o.kolumnaNumeru = S("IDGatunek");
    o.kolejnoscOtwarcia = S("IDGatunek");
    o.lista = S("DBGridGatunek");
    o.zrodlo = S("DataGatunek");
    o.podpisZrodla = S("Gatunek");
    // Each pair ends with the column: here a heading comes before it, in `pola` the name of a box.
    // IDGatunek is listed but has no box.
    o.kolumny = {{S("Numer"), S("IDGatunek")}, {S("NazGatunek"), S("NazGatunek")}, {S("Uwagi"), S("UWAGI")}};
    o.pola = {{S("TextNazwa"), S("NazGatunek")}, {S("TextUwagi"), S("UWAGI")}};
    o.kolumnaNazwy = S("NazGatunek");
    o.poleNazwy = S("TextNazwa");
    o.fokus = S("TextNazwa");
    o.tytulNowy = S(" NOWY GATUNEK ");
    o.tytulKorekta = S(" KOREKTA GATUNKU ");
    o.pytanieUsun = S("Czy usunąć Gatunek: ");
    przygotuj(o);
}
// Defaulted here and not in the header, where Ui::FormGatunek is only declared: unique_ptr needs
// the complete type to delete it. The other five windows do the same.
FormGatunek::~FormGatunek() = default;

FormTkanka::FormTkanka(QWidget* parent) : OknoSlownika(parent), ui(std::make_unique<Ui::FormTkanka>()) {
    ui->setupUi(this);
    OpisSlownika o;
    o.tabela = S("TKANKA");
    o.kolumnaNumeru = S("IDTkanka");
    o.kolejnoscOtwarcia = S("IDTkanka");
    o.lista = S("DBGridTkanka");
    o.zrodlo = S("DataTkanka");
    o.podpisZrodla = S("MATERIAŁ");
    // The headings are free texts and need not resemble the columns: "RODZAJ MATERIAŁU" shows
    // NazTkanka.
    o.kolumny = {{S("NUMER"), S("IDTkanka")}, {S("RODZAJ MATERIAŁU"), S("NazTkanka")}, {S("Uwagi"), S("UWAGI")}};
    o.pola = {{S("TextNazwa"), S("NazTkanka")}, {S("TextUwagi"), S("UWAGI")}};
    o.kolumnaNazwy = S("NazTkanka");
    o.poleNazwy = S("TextNazwa");
    o.fokus = S("TextNazwa");
    o.tytulNowy = S(" NOWY MATERIAŁ ");
    o.tytulKorekta = S(" KOREKTA TKANKI ");
    o.pytanieUsun = S("Czy usunąć tkankę: ");
    przygotuj(o);
}
FormTkanka::~FormTkanka() = default;

FormChoroba::FormChoroba(QWidget* parent) : OknoSlownika(parent), ui(std::make_unique<Ui::FormChoroba>()) {
    ui->setupUi(this);
    OpisSlownika o;
    // No kolejnoscOtwarcia is given for this table, unlike GATUNEK and TKANKA, so the description
    // keeps its default there.
    o.tabela = S("CHOROBA");
    o.kolumnaNumeru = S("IDChoroba");
    o.lista = S("DBGridChoroba");
    o.zrodlo = S("DataChoroba");
    o.podpisZrodla = S("CHOROBA");
    o.kolumny = {{S("Nr"), S("IDChoroba")},
                 {S("Kod"), S("KodChoroba")},
                 {S("Nazwa choroby"), S("NazChoroba")},
                 {S("Norma badania do sprawozdania"), S("Norma")}};
    o.pola = {{S("TextKod"), S("KodChoroba")}, {S("TextNazwa"), S("NazChoroba")}, {S("TextNorma"), S("Norma")}};
    o.kolumnaNazwy = S("NazChoroba");
    o.poleNazwy = S("TextNazwa");
    // The focus is named apart from the name box: here it is the code, while poleNazwy remains
    // TextNazwa.
    o.fokus = S("TextKod");
    o.tytulNowy = S(" NOWA CHOROBA ");
    o.tytulKorekta = S(" KOREKTA CHOROBY ");
    o.pytanieUsun = S("Czy usunąć chorobę: ");
    przygotuj(o);
}
FormChoroba::~FormChoroba() = default;

FormPlec::FormPlec(QWidget* parent) : OknoSlownikaGatunku(parent), ui(std::make_unique<Ui::FormPlec>()) {
    ui->setupUi(this);
    OpisSlownikaGatunku o;
    o.tabela = S("PLEC");
    o.kolejnosc = S("NazPlec");
    o.lista = S("DBGridPlec");
    o.zrodlo = S("DataPlec");
    // IDGatunek stands among the listed columns but not in `pola`, so no box of this window is
    // paired with the species.
    o.kolumny = {{S("IDGatunek"), S("IDGatunek")}, {S("Plec"), S("NazPlec")}};
    o.pola = {{S("TextNazwa"), S("NazPlec")}};
    o.kolumnaNazwy = S("NazPlec");
    o.sprawdzajNazwe = true;
    o.tytulNowy = S(" NOWA PŁEĆ ");
    o.tytulKorekta = S(" KOREKTA PŁCI ");
    o.pytanieUsun = S("Czy usunąć płeć: ");
    przygotuj(o);
}
FormPlec::~FormPlec() = default;

FormMasc::FormMasc(QWidget* parent) : OknoSlownikaGatunku(parent), ui(std::make_unique<Ui::FormMasc>()) {
    ui->setupUi(this);
    OpisSlownikaGatunku o;
    o.tabela = S("MASC");
    o.kolejnosc = S("NazMasc");
    o.lista = S("DBGridMasc");
    o.zrodlo = S("DataMasc");
    o.kolumny = {{S("IDGatunek"), S("IDGatunek")}, {S("Kod"), S("KodMasc")}, {S("Opis"), S("NazMasc")}};
    // The order of the boxes is independent of the listed columns: the name comes first here, the
    // code first in the list.
    o.pola = {{S("TextNazwa"), S("NazMasc")}, {S("TextKod"), S("KodMasc")}};
    o.kolumnaNazwy = S("NazMasc");
    // False here, while the windows of PLEC and RASA set it to true.
    o.sprawdzajNazwe = false;
    o.tytulNowy = S(" NOWA MAŚĆ ");
    o.tytulKorekta = S(" KOREKTA MAŚCI ");
    o.pytanieUsun = S("Czy usunąć maść: ");
    przygotuj(o);
}
FormMasc::~FormMasc() = default;

FormRasa::FormRasa(QWidget* parent) : OknoSlownikaGatunku(parent), ui(std::make_unique<Ui::FormRasa>()) {
    ui->setupUi(this);
    OpisSlownikaGatunku o;
    o.tabela = S("RASA");
    o.kolejnosc = S("NazRasa");
    o.lista = S("DBGridRasa");
    o.zrodlo = S("DataRasa");
    o.kolumny = {{S("IDGatunek"), S("IDGatunek")}, {S("Kod"), S("KodRasa")}, {S("Opis rasy"), S("NazRasa")}};
    o.pola = {{S("TextNazwa"), S("NazRasa")}, {S("TextKod"), S("KodRasa")}};
    o.kolumnaNazwy = S("NazRasa");
    o.sprawdzajNazwe = true;
    o.tytulNowy = S(" NOWA RASA ");
    o.tytulKorekta = S(" KOREKTA RASY ");
    o.pytanieUsun = S("Czy usunąć rasę: ");
    // Set for breeds only; the windows of PLEC and MASC leave the default of the description.
    o.gatunekPrzyZapisie = true;
    przygotuj(o);
}
FormRasa::~FormRasa() = default;

// ---------------------------------------------------------------- the menu's entries

namespace {

// Takes the pointer by reference, so a window made here stays in the caller's static. QPointer
// turns null when its window is destroyed, and the next call then makes a new one; until then the
// same window is shown again.
template <class Okno>
void pokaz(QPointer<Okno>& okno) {
    if (!okno) okno = NoweOkno<Okno>();
    PokazOkno(okno.data());
}

}  // namespace

// The widget passed in is ignored, here and in the five functions below, and does not become the
// window's parent.
void PokazGatunek(QWidget*) {
    static QPointer<FormGatunek> okno;
    pokaz(okno);
}

void PokazTkanka(QWidget*) {
    static QPointer<FormTkanka> okno;
    pokaz(okno);
}

void PokazChoroba(QWidget*) {
    static QPointer<FormChoroba> okno;
    pokaz(okno);
}

// The static belongs to this function alone, so each kind of window has its own single instance.
void PokazPlec(QWidget*) {
    static QPointer<FormPlec> okno;
    pokaz(okno);
}

void PokazMasc(QWidget*) {
    static QPointer<FormMasc> okno;
    pokaz(okno);
}

void PokazRasa(QWidget*) {
    static QPointer<FormRasa> okno;
    pokaz(okno);
}
