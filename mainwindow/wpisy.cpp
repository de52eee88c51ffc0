/*
 * Takes a button or menu name to a programme's working window by way of one table of entries.
 * WpisObiektu finds the entry and UruchomWpis carries it through, stopping at the first step that
 * refuses or fails. Two things pass between the steps: the UstawieniaOkna record, which the chain
 * may start filling and the later steps complete, and BazaProgramu in the shared globals, which
 * the chain makes current and Wiaz then reads. The chain therefore has to run before the binding,
 * or the window would be set up from the database of the programme used before. The lambdas of the
 * table hold what differs between programmes.
 */
#include "mainwindow/wpisy.h"

#include "core/globals.h"
#include "core/operatorzy.h"
#include "db/programy/bazy_programow.h"
#include "db/serologia.h"
#include "dictionaries/okna.h"
#include "platform/desktop/okna/messages.h"
#include "platform/errors.h"
#include "programmes/common/okna_programow.h"

namespace tavrel::glowne {

namespace prog = db::programy;

namespace {

// The highest PARTIA comes first, and Wiaz relies on that order: the first row of this query is
// taken as the newest batch, the one whose herd seats and caption are shown.
const QString Partie = QStringLiteral("SELECT * FROM PARTIA ORDER BY PARTIA DESC");
// Keeps the columns of PARTIAG while choosing no herd seat, so a grid bound to it still has its
// fields when there is no batch to show.
const QString BezGospodarstw = QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = 0");
const QString Probki = QStringLiteral("SELECT * FROM PROBKA ORDER BY NrProbki DESC");

QString rok(const db::Okres& o) { return QString::number(o.data.year()); }

// The texts of a single-submission register, in the order the register window takes them.
void ustawRejestr(UstawieniaOkna& u, const QString& ewidencja, const QString& kierunek, const QString& laboratorium,
             const QString& kod) {
    // FormProbkaCSF14 serves swine fever, foot-and-mouth disease and swine vesicular disease
    // alike, so these four texts are what tells the registers apart on the screen. An entry that
    // opens that window without them would leave it unnamed.
    u.ustaw(QStringLiteral("LabEwidencja"), ewidencja);
    u.ustaw(QStringLiteral("ComboKierunek"), kierunek);
    u.ustaw(QStringLiteral("ComboLaboratorium"), laboratorium);
    u.ustaw(QStringLiteral("LabKierunek"), kod);
}

// The yearly register of foot-and-mouth disease or swine vesicular disease, its path built
// from the working date's year and the district code.
bool rejestrRoczny(const QString& prefiks, const db::Okres& o) {
    // For prefix "FMD", district 1412 and a working date in 2024 this gives
    // R:\Dane\2024\FMD1412PIW2024.mdb. The year stands twice, in the folder and in the file name,
    // and both are taken from the same date.
    const QString sciezka = QStringLiteral("R:\\Dane\\") + rok(o) + QStringLiteral("\\") + prefiks + o.kodPiw +
                            QStringLiteral("PIW") + rok(o) + QStringLiteral(".mdb");
    // The swine fever chain takes its path from the caller, which lets the other two diseases
    // share it: the prefix in the path keeps their files apart.
    return prog::TworzBazyCSF14(sciezka, o);
}

// Used inside the lambdas, thus read when an entry is run and not while the table is being built.
const QString PulawyCSF = QStringLiteral("PIW-PIB w Puławach");
const QString ZdunskaWola = QStringLiteral("PIW-PIB Zakład Pryszczycy w Zduńskiej Woli");

// The rows are filled by position, in the order of the fields of WpisProgramu: name, objects,
// right, module, wording, chain, window, copied labels, binding, heading. A field added in the
// middle of the struct shifts what follows it in each row.
QList<WpisProgramu> budujWpisy() {
    QList<WpisProgramu> l;
    const QStringList dataKod{QStringLiteral("LabData"), QStringLiteral("LabelKodPiw")};
    const QStringList dataInfo{QStringLiteral("LabData"), QStringLiteral("LabiNFO")};
    const QStringList dataKodInfo{QStringLiteral("LabData"), QStringLiteral("LabelKodPiw"), QStringLiteral("LabiNFO")};

    // The one entry bound by pattern S. LabiNFO is missing from its copied labels because Wiaz
    // writes that line itself from the newest batch.
    l.append({QStringLiteral("Command1"), {QStringLiteral("Command1"), QStringLiteral("Men2Red")},
              QStringLiteral("UprSerologia"), QStringLiteral(" serologii"), Brzmienie::G,
              [](const db::Okres& o, UstawieniaOkna&) { return db::ComTworzBazy(o); }, QStringLiteral("FormPartia"),
              dataKod, Wiazanie::S, {}});
    l.append({QStringLiteral("ComAuj"), {QStringLiteral("ComAuj"), QStringLiteral("men2Auj")},
              QStringLiteral("UprChA"), QStringLiteral(" choroby Aujeszky'ego"), Brzmienie::G,
              [](const db::Okres& o, UstawieniaOkna&) { return prog::ComTworzBazyAuj(o); },
              QStringLiteral("FormPartiaAuj"), dataInfo, Wiazanie::B, wspolne::tytul::PartiaAuj});
    l.append({QStringLiteral("menBTV"), {QStringLiteral("menBTV"), QStringLiteral("ComBTV")}, QStringLiteral("UprBTV"),
              QStringLiteral(" choroby niebieskiego języka"), Brzmienie::G,
              [](const db::Okres& o, UstawieniaOkna&) { return prog::ComTworzBazyBTV(o); },
              QStringLiteral("FormPartiaBTV"), dataInfo, Wiazanie::B, wspolne::tytul::PartiaBTV});
    // Classical swine fever: the batch path; voivodeship "14" is routed to the register
    // path (ComCSF14) by UruchomWpis.
    l.append({QStringLiteral("ComCSF"), {QStringLiteral("ComCSF"), QStringLiteral("menCSF")}, QStringLiteral("UprCSF"),
              QStringLiteral(" klasycznego pomoru świń"), Brzmienie::G,
              [](const db::Okres& o, UstawieniaOkna&) { return prog::ComTworzBazyCSF(o); },
              QStringLiteral("FormPartiaCSF"), dataInfo, Wiazanie::B, wspolne::tytul::PartiaCSF});
    // Its list of objects is empty, so WpisObiektu never returns it; UruchomWpis reaches it by
    // name through wpis. Right, module and wording equal those of ComCSF, and the checks made
    // before the change of route thus hold for this entry too.
    l.append({QStringLiteral("ComCSF14"), {}, QStringLiteral("UprCSF"), QStringLiteral(" klasycznego pomoru świń"),
              Brzmienie::G,
              [](const db::Okres& o, UstawieniaOkna& u) {
                  // Asked before anything is opened, since the answer picks the database: yes adds
                  // the suffix "-D" for the wild-boar register, no leaves the suffix out. The same
                  // answer then picks the texts, so file and headings cannot disagree.
                  const bool dziki = Pytanie(QStringLiteral("Czy pokazać dane dotyczące dzików?"),
                                             QStringLiteral("PYTANIE"));
                  if (!prog::OtworzBazeCSF14(dziki ? QStringLiteral("-D") : QString(), o)) return false;
                  if (dziki)
                      ustawRejestr(u, QStringLiteral("KLASYCZNY POMÓR ŚWIŃ U DZIKÓW - CSF-D"),
                              QStringLiteral("klasyczny pomór świń u dzików"), PulawyCSF, QStringLiteral("CSF-D"));
                  else
                      ustawRejestr(u, QStringLiteral("KLASYCZNY POMÓR ŚWIŃ U ŚWIŃ - CSF"),
                              QStringLiteral("klasyczny pomór świń u świń"), PulawyCSF, QStringLiteral("CSF"));
                  return true;
              },
              QStringLiteral("FormProbkaCSF14"), dataKod, Wiazanie::P, {}});
    l.append({QStringLiteral("ComWlosien"), {QStringLiteral("ComWlosien"), QStringLiteral("menWlosien")},
              QStringLiteral("UprWlosien"), QStringLiteral(" badania na obecność włośni"), Brzmienie::W,
              [](const db::Okres& o, UstawieniaOkna&) { return prog::ComTworzBazyWlosien(o); },
              QStringLiteral("FormPartiaWlosien"), dataKodInfo, Wiazanie::L, wspolne::tytul::PartiaWlosien});
    l.append({QStringLiteral("ComWscieklizna"), {QStringLiteral("ComWscieklizna"), QStringLiteral("menWscieklizna")},
              QStringLiteral("UprWscieklizna"), QStringLiteral(" wścieklizny"), Brzmienie::W,
              [](const db::Okres& o, UstawieniaOkna&) { return prog::ComTworzBazyWscieklizna(o); },
              QStringLiteral("FormPartiaWscieklizna"), dataKodInfo, Wiazanie::L, {}});
    l.append({QStringLiteral("menFMD"), {QStringLiteral("menFMD")}, QStringLiteral("UprFMD"),
              QStringLiteral(" pryszczycy bydła"), Brzmienie::W,
              [](const db::Okres& o, UstawieniaOkna& u) {
                  // The register comes first and its texts after it: a false return ends the entry
                  // with no window, and texts written earlier would serve nothing.
                  if (!rejestrRoczny(QStringLiteral("FMD"), o)) return false;
                  ustawRejestr(u, QStringLiteral("PRYSZCZYCA - FMD"), QStringLiteral("pryszczyca"), ZdunskaWola,
                          QStringLiteral("FMD"));
                  return true;
              },
              QStringLiteral("FormProbkaCSF14"), dataKod, Wiazanie::P, {}});
    l.append({QStringLiteral("menSVD"), {QStringLiteral("menSVD")}, QStringLiteral("UprSVD"),
              QStringLiteral(" choroby pęcherzykowej świń"), Brzmienie::W,
              [](const db::Okres& o, UstawieniaOkna& u) {
                  if (!rejestrRoczny(QStringLiteral("SVD"), o)) return false;
                  ustawRejestr(u, QStringLiteral("CHOROBA PĘCHERZYKOWA ŚWIŃ - SVD"),
                          QStringLiteral("choroba pęcherzykowa świń"), ZdunskaWola, QStringLiteral("SVD"));
                  return true;
              },
              QStringLiteral("FormProbkaCSF14"), dataKod, Wiazanie::P, {}});
    return l;
}

// Searches by the entry's own name, where WpisObiektu searches by the buttons and menu items. The
// pointer leads into the static table and stays valid while the program runs. UruchomWpis uses the
// result without testing it, so the name it asks for must stay in the table.
const WpisProgramu* wpis(const QString& nazwa) {
    for (const WpisProgramu& w : WpisyProgramow())
        if (w.nazwa == nazwa) return &w;
    return nullptr;
}

// The module's name in the title of an error box of the window's set-up.
QString tytulBledu(const WpisProgramu& w) { return w.modul.trimmed().toUpper(); }

}  // namespace

// Both wordings ask for the same data and differ in the closing words about the laboratory. Brak
// gives an empty text; SprDaneInstytucji returns before asking for it.
QString TekstBrzmienia(Brzmienie b) {
    switch (b) {
        case Brzmienie::G:
            return QStringLiteral("Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium!");
        case Brzmienie::W:
            return QStringLiteral(
                "Aby prawidłowo definiować próbki wprowadź 4-cyfrowy kod powiatu oraz e-mail laboratorium badania "
                "włośnia!");
        case Brzmienie::Brak:
            break;
    }
    return {};
}

// Built at the first call and kept from then on, which lets callers hold pointers to its entries.
// Building it late also keeps it out of the start-up initialisation, where the texts it takes from
// other source files might not exist yet.
const QList<WpisProgramu>& WpisyProgramow() {
    static const QList<WpisProgramu> wpisy = budujWpisy();
    return wpisy;
}

// The first entry listing the object wins, so a name put in two rows would run the earlier one.
// The comparison is exact, capitals included: "menBTV" and "ComBTV" lead to one entry, "MenBTV" to
// none.
const WpisProgramu* WpisObiektu(const QString& obiekt) {
    for (const WpisProgramu& w : WpisyProgramow())
        if (w.obiekty.contains(obiekt)) return &w;
    return nullptr;
}

bool SprDaneInstytucji(Brzmienie b) {
    // Also the way to switch the check off for an entry, since Brak is the default wording of
    // WpisProgramu.
    if (b == Brzmienie::Brak) return true;
    // Every entry asks for the serology laboratory's address, whichever wording it shows.
    if (!EtykietaGlowna(QStringLiteral("LabelKodPiw")).isEmpty() &&
        !EtykietaGlowna(QStringLiteral("LabelMailLab")).isEmpty())
        return true;
    PokazInfo(TekstBrzmienia(b) + QStringLiteral("\nUzupełnij dane użytkownika!"), QStringLiteral("INFORMACJA"));
    // The labels are not read again once this window closes. The result is false even when the
    // operator has just filled them in, and the entry has to be started once more.
    PokazUzytkownika();
    return false;
}

void Wiaz(Wiazanie w, UstawieniaOkna& u) {
    // Whatever database the chain made current. Patterns S and B query it here, while L and P just
    // add a source that names it.
    const sql::Database& b = g().BazaProgramu;
    switch (w) {
        case Wiazanie::Brak:
            return;
        case Wiazanie::P:
            u.zrodla.append({QStringLiteral("DataProbka"), Baza::Programu, Probki, {}});
            return;
        case Wiazanie::L:
            u.zrodla.append({QStringLiteral("DataPartia"), Baza::Programu, Partie, {}});
            return;
        case Wiazanie::B:
            u.zrodla.append({QStringLiteral("DataPartia"), Baza::Programu, Partie, {}});
            // With a batch in the period DataPartiaG is not bound here at all; the empty list is
            // added just for a period without batches.
            if (!b.first(Partie)) u.zrodla.append({QStringLiteral("DataPartiaG"), Baza::Programu, BezGospodarstw, {}});
            return;
        case Wiazanie::S: {
            u.zrodla.append({QStringLiteral("DataPartia"), Baza::Programu, Partie, {}});
            // Runs the same query as DataPartia, so the batch found here is the first record of
            // that source and the herd seats below belong to the batch standing at its top.
            const auto najnowsza = b.first(Partie);
            if (!najnowsza) {
                // No batch: an empty herd-seat list; the information line keeps its text.
                u.zrodla.append({QStringLiteral("DataPartiaG"), Baza::Programu, BezGospodarstw, {}});
                return;
            }
            // Kept as a QVariant and bound to the question mark, so the number reaches the query
            // in the type the database gave it; the caption takes the same field as text.
            const QVariant partia = najnowsza->value(QStringLiteral("PARTIA"));
            u.zrodla.append({QStringLiteral("DataPartiaG"), Baza::Programu,
                             QStringLiteral("SELECT * FROM PARTIAG WHERE PARTIA = ? ORDER BY MIEJSCOWOSCPOBR, NRGOSPOD"),
                             {partia}});
            u.ustaw(QStringLiteral("DBGridPartiaG"),
                    QStringLiteral("GOSPODARSTWA NALEŻĄCE DO ZLECENIA ") + najnowsza->text(QStringLiteral("PARTIA")));
            // Written for both answers: a batch without the "T" mark gets an empty line, so a
            // notice about an earlier batch has no way to remain.
            u.ustaw(QStringLiteral("LabiNFO"), najnowsza->text(QStringLiteral("NaUzdrowieniu")) == QLatin1String("T")
                                                   ? QStringLiteral("UWAGA: BADANIE STAD NA UZDROWIENIU")
                                                   : QString());
            return;
        }
    }
}

void UruchomWpis(const WpisProgramu& wejscie) {
    // 1. The operator's right.
    if (!wejscie.prawo.isEmpty() && !SprUprawnienia(wejscie.prawo, wejscie.modul)) return;
    // 2. The institution data.
    if (!SprDaneInstytucji(wejscie.brzmienie)) return;
    // 3. The one regional route: classical swine fever in voivodeship "14" keeps the
    // yearly single-submission registers.
    const db::Okres okres = db::OkresRoboczy();
    // The rights and the wording were taken from the entry as clicked; from here on the pointer
    // may lead to another row, so the later steps read w and not wejscie. A code of 1412 turns
    // ComCSF into ComCSF14, while 0612 leaves it as it was.
    const WpisProgramu* w = &wejscie;
    if (w->nazwa == QLatin1String("ComCSF") && okres.kodPiw.left(2) == QLatin1String("14"))
        w = wpis(QStringLiteral("ComCSF14"));

    // A window not built yet is said before any file is made or opened.
    if (!OknoDostepne(w->okno)) {
        slowniki::PokazNiedostepneOkno(w->okno, QStringLiteral("Okno modułu") + w->modul);
        return;
    }

    UstawieniaOkna u;
    // Set from w after the change of route: FormProbkaCSF14 for voivodeship "14", FormPartiaCSF
    // for the others.
    u.okno = w->okno;
    // 4. The chain (the register entries also write the register's texts).
    try {
        // Gets u as well as the period because the register entries write their texts into it. A
        // false return ends the entry without a further box, the chain having given its reason.
        if (!w->baza(okres, u)) return;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Tworzenie nowej bazy!"));
        return;
    }
    // 5. The child's set-up, in the protocol's order.
    try {
        if (!w->naglowek.isEmpty()) u.ustaw(QStringLiteral("Label9"), w->naglowek);
        u.inicjuj = true;
        // A name outside these three is passed over silently, so a new label in an entry's list
        // needs its own branch here. LabData is the one whose source has another name, LabelData
        // in the main window.
        for (const QString& k : w->kopiowane) {
            if (k == QLatin1String("LabData")) u.ustaw(k, EtykietaGlowna(QStringLiteral("LabelData")));
            else if (k == QLatin1String("LabelKodPiw")) u.ustaw(k, EtykietaGlowna(QStringLiteral("LabelKodPiw")));
            else if (k == QLatin1String("LabiNFO")) u.ustaw(k, QString());
        }
        // Comes last in the set-up, since pattern S adds its own caption and information line. A
        // Blad raised by its queries ends the entry before the window is shown.
        Wiaz(w->wiazanie, u);
    } catch (const Blad&) {
        PokazBlad(tytulBledu(*w));
        return;
    }
    // 6. The modal show.
    OtworzOkno(u);
}

void PokazUzytkownika() {
    UstawieniaOkna u;
    u.okno = QStringLiteral("FormUzytkownik");
    OtworzOkno(u);
}

}  // namespace tavrel::glowne
