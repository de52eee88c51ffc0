/*
 * Finds the text boxes of a window's frames that edit text columns and passes each column's width
 * to UstawDlugoscKolumny. Boxes are matched to columns by object name, with explicit pairs for
 * names that do not follow the pattern. PolaKolumnTekstu does this for one frame and one table;
 * RamkiKolumn says which table belongs to which frame, and PolaRamekOkna joins the two for a whole
 * window. The Pola functions only collect, the Powiaz functions also apply.
 */
#include "db/pola_kolumn.h"

#include "db/deklaracje.h"
#include "db/programy/tabele_programow.h"
#include "platform/dlugosc_pola.h"

#include <QComboBox>
#include <QLineEdit>

namespace tavrel::db {

namespace {

// The pointer leads into `t.columns`, so it holds only while that table lives unchanged. Null when
// no column has the name.
const sql::Column* kolumna(const sql::Table& t, const QString& nazwa) {
    for (const sql::Column& k : t.columns)
        if (k.name.compare(nazwa, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

// The column a box's name names: "TextGmina" → "Gmina", "ComboStatus" → "Status".
QString nazwaKolumny(const QString& pole) {
    for (const QLatin1String p : {QLatin1String("Text"), QLatin1String("Combo")})
        if (pole.startsWith(p) && pole.size() > p.size()) return pole.mid(p.size());
    return {};
}

}  // namespace

// 0 marks a column that is not text, which PolaKolumnTekstu leaves out. A text column declared
// without a size counts as 255 wide and so is not mistaken for one of those.
int SzerokoscKolumny(const sql::Column& k) {
    if (k.type != sql::Typ::Text) return 0;
    return k.size > 0 ? k.size : 255;
}

QList<PoleKolumnyTekstu> PolaKolumnTekstu(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    QList<QWidget*> pola;
    // An editable combo box has a line edit of its own as a child. It is passed over here because
    // the combo box itself is taken below.
    for (QLineEdit* e : ramka->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) pola << e;
    for (QComboBox* c : ramka->findChildren<QComboBox*>())
        if (c->isEditable()) pola << c;
    QList<PoleKolumnyTekstu> l;
    for (QWidget* p : pola) {
        QString nazwa = nazwaKolumny(p->objectName());
        // A listed pair overrides the name rule: "TextNrPartii" would give the column "NrPartii",
        // the pair makes it "Partia".
        for (const PoleKolumny& i : inne)
            if (i.pole == p->objectName()) nazwa = i.kolumna;
        // Only the width is copied, so the result does not need `tabela` after the return. A box
        // without a matching text column is left out without any message.
        if (const sql::Column* k = kolumna(tabela, nazwa); k && SzerokoscKolumny(*k) > 0) l.append({p, SzerokoscKolumny(*k)});
    }
    return l;
}

int PowiazPolaZKolumnami(QWidget* ramka, const sql::Table& tabela, const QList<PoleKolumny>& inne) {
    const QList<PoleKolumnyTekstu> l = PolaKolumnTekstu(ramka, tabela, inne);
    for (const PoleKolumnyTekstu& p : l) UstawDlugoscKolumny(p.pole, p.szerokosc);
    return int(l.size());
}

namespace {

// The tables whose declaration takes the district code: its four-character form, which a
// box of the code holds in every district.
const QString KodCzteroznakowy = QStringLiteral("0000");

sql::Table partiaSer() { return {QStringLiteral("Partia"), KolumnyPartiaSer(KodCzteroznakowy)}; }
sql::Table partiaGSer() { return {QStringLiteral("PartiaG"), KolumnyPartiaGSer()}; }
sql::Table badanieSer() { return {QStringLiteral("Badanie"), KolumnyBadanieSer()}; }
sql::Table partiaGr() { return {QStringLiteral("Partia"), KolumnyPartiaGr(KodCzteroznakowy)}; }
sql::Table partiaGGr() { return {QStringLiteral("PartiaG"), KolumnyPartiaGGr()}; }
sql::Table badanieGr() { return {QStringLiteral("Badanie"), KolumnyBadanieGr()}; }
// Turns a table function that takes the code into one without parameters, the plain pointer that
// r() below accepts. The function is a template argument because a lambda that captured it would
// not convert to such a pointer.
template <sql::Table (*F)(const QString&)>
sql::Table zKodem() {
    return F(KodCzteroznakowy);
}

// The boxes every batch and herd-seat frame names apart from their columns.
const QList<PoleKolumny> PolaPartii{{QStringLiteral("TextNrGospodarstwa"), QStringLiteral("NrGospod")},
                                    {QStringLiteral("TextNrPartii"), QStringLiteral("Partia")}};

}  // namespace

const QList<RamkaKolumn>& RamkiKolumn() {
    using namespace programy;
    // An `inne` given by the caller replaces PolaPartii and does not add to it, as with
    // FrameSzEdycja.
    const auto r = [](const char* okno, const char* ramka, sql::Table (*t)(), QList<PoleKolumny> inne = PolaPartii) {
        return RamkaKolumn{QString::fromLatin1(okno), QString::fromLatin1(ramka), t, std::move(inne)};
    };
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
    };
    return l;
}

// The window's name must match in letter case too. A listed frame that the window lacks is
// skipped, and a table is built only for a frame that was found.
QList<PoleKolumnyTekstu> PolaRamekOkna(QWidget* okno, const QString& nazwa) {
    QList<PoleKolumnyTekstu> l;
    for (const RamkaKolumn& r : RamkiKolumn())
        if (r.okno == nazwa)
            if (auto* ramka = okno->findChild<QWidget*>(r.ramka)) l += PolaKolumnTekstu(ramka, r.tabela(), r.inne);
    return l;
}

// Returns how many boxes were given a width, 0 for a window that RamkiKolumn does not list.
int PowiazRamkiOkna(QWidget* okno, const QString& nazwa) {
    const QList<PoleKolumnyTekstu> l = PolaRamekOkna(okno, nazwa);
    for (const PoleKolumnyTekstu& p : l) UstawDlugoscKolumny(p.pole, p.szerokosc);
    return int(l.size());
}

}  // namespace tavrel::db
