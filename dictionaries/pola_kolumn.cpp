/*
 * Limits the boxes of edit frames to what their table columns hold: a width for text, a number of
 * digits for whole numbers. polaKolumn pairs each box with a column, by the box's object name or
 * by a list of exceptions, and a function passed to it decides which columns count and how wide
 * they are. RamkiKolumn lists the known windows with their frames, tables and exceptions;
 * PowiazRamkiOkna goes through it by window name, while PowiazPolaZKolumnami is given one frame
 * and one table directly. A box whose column the table lacks is left unbound, without a message.
 */
#include "dictionaries/pola_kolumn.h"

#include "db/deklaracje.h"
#include "db/programy/tabele_programow.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "platform/desktop/pola/dlugosc_pola.h"
#include "platform/desktop/pola/podpis_pola.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace tavrel::slowniki {

using namespace db;

namespace {

// The result points into `t`, so the table must outlive it and keep its columns unchanged. Letter
// case is ignored, which lets the pair's "NRGOSPOD" meet a column declared "NrGospod"; null means
// there is no such column.
const sql::Column* kolumna(const sql::Table& t, const QString& nazwa) {
    for (const sql::Column& k : t.columns)
        if (k.name.compare(nazwa, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

}  // namespace

// Zero stands for "not a text column", and polaKolumn drops such boxes. A text column with a
// declared size of 40 gives 40; one without a positive size gives 255.
int SzerokoscKolumny(const sql::Column& k) {
    if (k.type != sql::Typ::Text) return 0;
    return k.size > 0 ? k.size : 255;
}

// The counterpart of SzerokoscKolumny for whole numbers: a Byte column gives 3 digits, a Long one
// 10, and text or any other type gives 0, which keeps its box out of the result.
int CyfryKolumny(const sql::Column& k) {
    switch (k.type) {
    case sql::Typ::Byte: return 3;
    case sql::Typ::Integer: return 5;
    case sql::Typ::Long: return 10;
    default: return 0;
    }
}

namespace {

// The boxes of `ramka` written to a column of `tabela` that `szerokosc` gives a width, with it.
QList<PoleKolumnyTekstu> polaKolumn(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne, int (*szerokosc)(const sql::Column&)) {
    // Boxes are gathered first and matched after, so that line edits and combo boxes go through
    // the same naming rule. The search is recursive and takes in boxes nested deeper in the frame.
    QList<QWidget*> pola;
    // An editable QComboBox has a line edit of its own as a child, which findChildren returns as
    // well. It is left out here because the combo box is added below under its own name; otherwise
    // one field could be handled twice.
    for (QLineEdit* e : ramka->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) pola << e;
    // (a list made editable after it is bound, as some are once their entries are read, is
    // bound all the same: its save checks what it holds)
    for (QComboBox* c : ramka->findChildren<QComboBox*>()) pola << c;
    QList<PoleKolumnyTekstu> l;
    for (QWidget* p : pola) {
        // The object name gives the column unless `inne` has a pair for the box, which then wins:
        // with PolaAdresu, TextMail is matched to Email whatever its own name would give. Should a
        // box appear in two pairs, the later one holds.
        QString nazwa = KolumnaZNazwyPola(p->objectName());
        for (const PoleKolumny& i : inne)
            if (i.pole == p->objectName()) nazwa = i.kolumna;
        // Two boxes fall out here: one whose column the table lacks, and one whose column has the
        // other kind of type, for which `szerokosc` returns 0. That is why a shared list of pairs
        // can serve tables that have only some of its columns.
        if (const sql::Column* k = kolumna(tabela, nazwa); k && szerokosc(*k) > 0) l.append({p, szerokosc(*k)});
    }
    return l;
}

}  // namespace

// No box comes back from both this and PolaKolumnLiczb for the same table and pairs: a column's
// width is positive for text alone, and its digit count for the whole-number types alone.
QList<PoleKolumnyTekstu> PolaKolumnTekstu(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    return polaKolumn(ramka, tabela, inne, SzerokoscKolumny);
}

QList<PoleKolumnyTekstu> PolaKolumnLiczb(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    return polaKolumn(ramka, tabela, inne, CyfryKolumny);
}

// Text boxes and number boxes are bound in two passes, but the result counts the text boxes alone:
// a frame with three text and two number boxes returns 3. `ramka` must not be null, as its
// children are searched at once.
int PowiazPolaZKolumnami(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    const QList<PoleKolumnyTekstu> l = PolaKolumnTekstu(ramka, tabela, inne);
    for (const PoleKolumnyTekstu& p : l) UstawDlugoscKolumny(p.pole, p.szerokosc);
    for (const PoleKolumnyTekstu& p : PolaKolumnLiczb(ramka, tabela, inne)) UstawCyfryPola(p.pole, p.szerokosc);
    return int(l.size());
}

namespace {

// The tables whose declaration takes the district code: its four-character form, which a
// box of the code holds in every district.
const QString KodCzteroznakowy = QStringLiteral("0000");

// These are functions, not ready tables, because RamkiKolumn keeps a pointer to each and the
// declaration is built when a frame is looked at. The same table name, Partia or Badanie, stands
// for different columns in different programmes, so the name alone does not identify a
// declaration.
sql::Table partiaSer() { return {QStringLiteral("Partia"), KolumnyPartiaSer(KodCzteroznakowy)}; }
sql::Table partiaGSer() { return {QStringLiteral("PartiaG"), KolumnyPartiaGSer()}; }
sql::Table badanieSer() { return {QStringLiteral("Badanie"), KolumnyBadanieSer()}; }
sql::Table partiaGr() { return {QStringLiteral("Partia"), KolumnyPartiaGr(KodCzteroznakowy)}; }
sql::Table partiaGGr() { return {QStringLiteral("PartiaG"), KolumnyPartiaGGr()}; }
sql::Table badanieGr() { return {QStringLiteral("Badanie"), KolumnyBadanieGr()}; }
// Makes a function without arguments from a declaration that needs the code, since RamkaKolumn
// takes a plain function pointer and that cannot carry a captured value. With F as a template
// argument, zKodem<PartiaBTV> and zKodem<PartiaASF> are two separate functions.
template <sql::Table (*F)(const QString&)>
sql::Table zKodem() {
    return F(KodCzteroznakowy);
}

// The boxes every batch and herd-seat frame names apart from their columns (those a table
// lacks bind nothing).
const QList<PoleKolumny> PolaPartii{{QStringLiteral("TextNrGospodarstwa"), QStringLiteral("NrGospod")},
                                    {QStringLiteral("TextNrPartii"), QStringLiteral("Partia")},
                                    {QStringLiteral("TextNrPartiiG"), QStringLiteral("PartiaG")},
                                    {QStringLiteral("ComboKodKraju"), QStringLiteral("KODKRAJ")},
                                    {QStringLiteral("TextIloscProbek"), QStringLiteral("IlProbek")},
                                    {QStringLiteral("TextOznKod"), QStringLiteral("Oznaczenie")},
                                    {QStringLiteral("ComboTkanka"), QStringLiteral("NazTkanka")}};

// A constants table as a database of this version holds it: its declaration and the columns
// the upgrade at start adds to it (the vet's identification number, the office's "W" and NIP).
sql::Table stala(const QString& nazwa) {
    // A copy of the declaration, so the columns added below do not reach the shared list of
    // constants tables.
    sql::Table t = tabela(tabeleStale(), nazwa);
    // A column the declaration already has under the same name, letter case ignored, is not
    // appended again; the declared one, with its own type and size, stays the one in use.
    for (const sql::Column& k : KolumnyDodane(nazwa))
        if (std::none_of(t.columns.begin(), t.columns.end(), [&](const sql::Column& c) { return c.name.compare(k.name, Qt::CaseInsensitive) == 0; }))
            t.columns.append(k);
    return t;
}
// One wrapper for each name, because RamkaKolumn calls its table function without arguments.
sql::Table lekarz() { return stala(QStringLiteral("Lekarz")); }
sql::Table zaklad() { return stala(QStringLiteral("ZAKLAD")); }
sql::Table piw() { return stala(QStringLiteral("PIW")); }

// Goes through stala() like the three above; where KolumnyDodane has nothing for a table, the
// declaration stays as it is.
sql::Table podatnik() { return stala(QStringLiteral("PODATNIK")); }

// The table is named Plan, but the boxes are matched against the columns of KolumnyStado.
sql::Table planStada() { return {QStringLiteral("Plan"), KolumnyStado()}; }

// The inspection and movement record frames' boxes of the herd and its owner; the windows
// read and write them by these pairs.
const QList<PoleKolumny> PolaPerlustracji{
    {QStringLiteral("TextNrGospod"), QStringLiteral("NRGOSPOD")},
    {QStringLiteral("TextWlascicielImie"), QStringLiteral("WlascicielImie")},
    {QStringLiteral("TextWlascicielNazwisko"), QStringLiteral("WlascicielNazwisko")},
    {QStringLiteral("TextSiedzibaGmina"), QStringLiteral("SiedzibaGmina")},
    {QStringLiteral("TextSiedzibaMiejscowosc"), QStringLiteral("SiedzibaMiejscowosc")},
    {QStringLiteral("TextSiedzibaUlica"), QStringLiteral("SiedzibaUlica")},
    {QStringLiteral("TextSiedzibaNrPosesji"), QStringLiteral("SiedzibaNrPosesji")},
    {QStringLiteral("TextSiedzibaNrBudynku"), QStringLiteral("SiedzibaNrBudynku")}};

// The address boxes of the registers of offices and veterinarians.
const QList<PoleKolumny> PolaAdresu{{QStringLiteral("TextAdres"), QStringLiteral("Ulica")},
                                    {QStringLiteral("TextMail"), QStringLiteral("Email")}};

// The flock frame's boxes not named after their column: its field table (KontrolkaStada)
// reads them from here.
const QList<PoleKolumny> PolaStadaSalmonelli{
    {QStringLiteral("TextIDStado"), QStringLiteral("IdStado")},
    {QStringLiteral("ComboS_RodzajStada"), QStringLiteral("RodzajStada")},
    {QStringLiteral("ComboS_LiniaProdukcyjna"), QStringLiteral("LiniaProdukcyjna")},
    {QStringLiteral("ComboS_SzczepienieEnteritidis"), QStringLiteral("SzczepienieEnteritidis")},
    {QStringLiteral("ComboS_SzczepienieTyphimurium"), QStringLiteral("SzczepienieTyphimurium")},
    {QStringLiteral("TextDataPlanBad1"), QStringLiteral("DataPlanowanieBadania1")},
    {QStringLiteral("TextDataPlanBad2"), QStringLiteral("DataPlanowanieBadania2")},
    {QStringLiteral("TextDataPlanBad3"), QStringLiteral("DataPlanowanieBadania3")},
    {QStringLiteral("TextWNIrzezni"), QStringLiteral("WNIRzezni")},
    {QStringLiteral("TextUwagiS"), QStringLiteral("Uwagi")},
    {QStringLiteral("TextS_WNI"), QStringLiteral("WNI")},
    {QStringLiteral("TextS_Kurnik"), QStringLiteral("Kurnik")},
    {QStringLiteral("TextS_HalaProdukcyjna"), QStringLiteral("HalaProdukcyjna")},
    {QStringLiteral("TextS_KolejneStado"), QStringLiteral("KolejneStado")},
    {QStringLiteral("TextS_Rok"), QStringLiteral("Rok")},
    {QStringLiteral("TextS_PoprzedniNrStada"), QStringLiteral("PoprzedniNrStada")},
    {QStringLiteral("TextS_PoprzedniKurnik"), QStringLiteral("PoprzedniKurnik")},
    {QStringLiteral("TextS_PoprzedniRok"), QStringLiteral("PoprzedniRok")},
    {QStringLiteral("TextS_NazwaSzczepionki"), QStringLiteral("NazwaSzczepionki")},
};

}  // namespace

// The list is built at the first call and lives until the program ends, so the reference returned
// here and the pointers RamkaKolumnOkna hands out stay valid. A new frame needs a row here before
// PowiazRamkiOkna can bind its boxes.
const QList<RamkaKolumn>& RamkiKolumn() {
    using namespace programy;
    // A row without pairs of its own takes PolaPartii. A frame with no exceptions therefore has to
    // say so with an explicit {}, as FormPlanPIW does; leaving the argument out would apply the
    // batch pairs to it.
    const auto r = [](const char* okno, const char* ramka, sql::Table (*t)(), QList<PoleKolumny> inne = PolaPartii) {
        return RamkaKolumn{QString::fromLatin1(okno), QString::fromLatin1(ramka), t, std::move(inne)};
    };
    // A window has one row for each of its frames, three in the case of FormPartiaSzczep. The
    // empty frame name of FormUzytkownik means that its boxes are searched for in the whole
    // window.
    static const QList<RamkaKolumn> l{
        r("FormPartia", "FramePartia", partiaSer),
        r("FormPartia", "FramePartiaG", partiaGSer),
        r("FormBadanie", "FrameProbka", badanieSer),
        r("FormPartiaGr", "FramePartia", partiaGr),
        r("FormPartiaGr", "FramePartiaG", partiaGGr),
        r("FormBadanieGr", "FrameProbka", badanieGr),
        r("FormPartiaAuj", "FramePartia", zKodem<PartiaAuj>),
        r("FormPartiaAuj", "FramePartiaG", PartiaGAuj),
        r("FormBadanieAuj", "FrameProbka", BadanieAuj),
        r("FormPartiaBTV", "FramePartia", zKodem<PartiaBTV>),
        r("FormPartiaBTV", "FramePartiaG", PartiaGBTV),
        r("FormBadanieBTV", "FrameProbka", BadanieBTV),
        r("FormPartiaAIV", "FramePartia", zKodem<PartiaAIV>),
        r("FormPartiaAIV", "FramePartiaG", PartiaGAIV),
        r("FormBadanieAIV", "FrameProbka", BadanieAIV),
        r("FormPartiaASF14", "FramePartia", zKodem<PartiaASF14>),
        r("FormPartiaASF14", "FramePartiaG", PartiaGASF14),
        r("FormBadanieASF14", "FrameProbka", BadanieASF14),
        r("FormPartiaASF", "FramePartia", zKodem<PartiaASF>),
        r("FormPartiaASF", "FramePartiaG", PartiaGASF),
        r("FormBadanieASF", "FrameProbka", BadanieASF),
        r("FormPartiaCSF", "FramePartia", zKodem<PartiaCSF>),
        r("FormPartiaCSF", "FramePartiaG", PartiaGCSF),
        r("FormBadanieCSF", "FrameProbka", BadanieCSF),
        r("FormPartiaWlosien", "FramePartia", PartiaWlosien),
        r("FormPartiaWlosien", "FramePartiaG", BadanieWlosien),
        r("FormPartiaWscieklizna", "FramePartia", PartiaWscieklizna),
        r("FormPartiaWscieklizna", "FramePartiaG", BadanieWscieklizna),
        r("FormPartiaSzczep", "FramePartia", zKodem<PartiaSzczep>),
        r("FormPartiaSzczep", "FrameSzEdycja", Szczepionka,
          {{QStringLiteral("TextSzNazwa"), QStringLiteral("Nazwa")},
           {QStringLiteral("TextSzSeria"), QStringLiteral("Seria")},
           {QStringLiteral("TextSzData"), QStringLiteral("DataWaznosci")}}),
        r("FormPartiaSzczep", "FramePartiaG", BadanieSzczep),
        r("FormLekarz", "FrameLabor", lekarz, PolaAdresu),
        r("FormZaklad", "FrameEdycja", zaklad, {{QStringLiteral("TextIDKlient"), QStringLiteral("IdRzezni")},
                                                {QStringLiteral("TextMail"), QStringLiteral("Email")}}),
        r("FormPIW", "FrameEdycja", piw, PolaAdresu + QList<PoleKolumny>{{QStringLiteral("TextKod"), QStringLiteral("IDPIW")}}),
        r("FormUzytkownik", "", podatnik,
          {{QStringLiteral("Text2"), QStringLiteral("TX2")},
           {QStringLiteral("Text3"), QStringLiteral("TX3")},
           {QStringLiteral("Text4"), QStringLiteral("TX4")},
           {QStringLiteral("Text5"), QStringLiteral("TX5")},
           {QStringLiteral("Text6"), QStringLiteral("TX6")}}),
        r("FormPlanPIW", "FrameStado", planStada, {}),
        r("FormASF14Perlustracja", "FrameProbka", Perlustracja, PolaPerlustracji),
        r("FormASF14Wywoz", "FrameProbka", Wywoz, PolaPerlustracji),
        r("FormRaportSalmonella", "FrameF", SalmonellaFerma, {}),
        r("FormRaportSalmonella", "FrameS", SalmonellaStado, PolaStadaSalmonelli),
    };
    return l;
}

// Both names must match exactly, letter case included. An empty `ramka` finds a row written with
// an empty frame name, not the window's first frame; null means the pair is not listed.
const RamkaKolumn* RamkaKolumnOkna(const QString& okno, const QString& ramka) {
    for (const RamkaKolumn& r : RamkiKolumn())
        if (r.okno == okno && r.ramka == ramka) return &r;
    return nullptr;
}

// The way back from a column to its box. Just the listed exceptions are searched, so a column
// whose box follows the naming rule gives an empty string, as does an unknown frame. For
// FormRaportSalmonella, FrameS and "Uwagi" the answer is TextUwagiS. Unlike the lookup in a table,
// the comparison here minds letter case.
QString PoleKolumnyRamki(const QString& okno, const QString& ramka, const QString& kolumna) {
    if (const RamkaKolumn* r = RamkaKolumnOkna(okno, ramka))
        for (const PoleKolumny& p : r->inne)
            if (p.kolumna == kolumna) return p.pole;
    return {};
}

// The smallest width among all listed tables that have a text column of this name, so a text of
// that length fits each of them. Zero doubles as "none found yet": widths 20, 14 and 50 take the
// result from 0 to 20, then 14, and it stays 14. Without that test the minimum would remain 0. A
// name no text column bears returns 0.
int NajwezszaKolumnaRamek(const QString& kolumna) {
    int najwezsza = 0;
    for (const RamkaKolumn& r : RamkiKolumn())
        for (const sql::Column& k : r.tabela().columns)
            if (const int w = SzerokoscKolumny(k); w > 0 && k.name.compare(kolumna, Qt::CaseInsensitive) == 0)
                najwezsza = najwezsza ? std::min(najwezsza, w) : w;
    return najwezsza;
}

namespace {

// The boxes of every frame of the list that the window `nazwa` has, as `pola` finds them.
QList<PoleKolumnyTekstu> polaRamek(QWidget* okno, const QString& nazwa,
                                   QList<PoleKolumnyTekstu> (*pola)(QWidget*, const sql::Table&, const QList<PoleKolumny>&)) {
    // A frame that is listed but absent from the window is passed over, so a layout may lack some
    // of its frames. The table is a temporary that ends with the statement; this is sound because
    // the collected entries hold the box and its width, not a pointer to the column.
    QList<PoleKolumnyTekstu> l;
    for (const RamkaKolumn& r : RamkiKolumn())
        if (r.okno == nazwa)
            if (QWidget* ramka = r.ramka.isEmpty() ? okno : okno->findChild<QWidget*>(r.ramka)) l += pola(ramka, r.tabela(), r.inne);
    return l;
}

}  // namespace

// `nazwa` alone selects the rows, apart from the object name of `okno`; a name that is not listed
// gives an empty result.
QList<PoleKolumnyTekstu> PolaRamekOkna(QWidget* okno, const QString& nazwa) { return polaRamek(okno, nazwa, PolaKolumnTekstu); }

// The same walk over the frames for whole-number columns; the widths returned are counts of
// digits.
QList<PoleKolumnyTekstu> PolaLiczbRamekOkna(QWidget* okno, const QString& nazwa) { return polaRamek(okno, nazwa, PolaKolumnLiczb); }

// Does for all listed frames of a window what PowiazPolaZKolumnami does for one, and again counts
// the text boxes alone. An unlisted window changes nothing and gives 0, which lets
// RamkaRejestru::przygotuj call this for every register window and ignore the result.
int PowiazRamkiOkna(QWidget* okno, const QString& nazwa) {
    const QList<PoleKolumnyTekstu> l = PolaRamekOkna(okno, nazwa);
    for (const PoleKolumnyTekstu& p : l) UstawDlugoscKolumny(p.pole, p.szerokosc);
    for (const PoleKolumnyTekstu& p : PolaLiczbRamekOkna(okno, nazwa)) UstawCyfryPola(p.pole, p.szerokosc);
    return int(l.size());
}

}  // namespace tavrel::slowniki
