/*
 * Looks an ear tag up in the month databases and puts the animal's description into an entry
 * window. SzukajOpisu and SzukajWRoku do the searching, in one statement on the server or else
 * month file by month file; ZnajdzKolczyk and RokZnajdzKolczyk call them for a window, supplying
 * the working period and turning errors into messages. A second group works on the animal boxes of
 * PolaZwierzecia, whose sex, breed and coat lists depend on the species identifier held in the
 * idGatunek label, so that label must be set before the lists are filled. The rest judges the ear
 * tag and shows the verdict.
 */
#include "programmes/common/probki_kolczyk.h"

#include "core/globals.h"
#include "core/slowniki.h"
#include "core/tabele.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/wiek.h"
#include "db/maszyneria.h"
#include "db/pliki_obok.h"
#include "db/przeglad.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/sql/rodzaj_czynnosci.h"
#include "core/kolczyk.h"
#include "programmes/common/probki_testy.h"

#include <QComboBox>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

namespace tavrel::wspolne {

namespace {

// The window's pointer is the hourglass while the object lives.
class Zajety {
public:
    // A null window is accepted and makes the object do nothing.
    explicit Zajety(QWidget* w) : okno(w) {
        if (okno) okno->setCursor(Qt::WaitCursor);
    }
    ~Zajety() {
        if (okno) okno->unsetCursor();
    }
    // Copying is barred because the copy's destructor would take the hourglass away while the
    // first object still needs it.
    Zajety(const Zajety&) = delete;
    Zajety& operator=(const Zajety&) = delete;

private:
    QWidget* okno;
};

// A combo box is looked for before a line edit, and a window with neither is left alone. Since
// setEditText does nothing on a box that is not editable, such a box is set by index; a value
// missing from its list gives -1, which leaves nothing selected.
void ustawTekst(QWidget* f, const QString& nazwa, const QString& wartosc) {
    if (auto* c = f->findChild<QComboBox*>(nazwa)) {
        c->setEditText(wartosc);
        if (!c->isEditable()) {
            const int i = c->findText(wartosc, Qt::MatchExactly);
            c->setCurrentIndex(i);
        }
    } else if (auto* e = f->findChild<QLineEdit*>(nazwa)) {
        e->setText(wartosc);
    }
}

QString tekst(QWidget* f, const QString& nazwa) {
    if (auto* e = f->findChild<QLineEdit*>(nazwa)) return e->text();
    if (auto* l = f->findChild<QLabel*>(nazwa)) return l->text();
    if (auto* c = f->findChild<QComboBox*>(nazwa)) return c->currentText();
    return QString();
}

}  // namespace

// Whatever is not exactly "Ser" maps to "G", so the "Gr" that ZnajdzKolczyk passes becomes "G".
QString PrefiksProgramu(const QString& serGr) {
    return serGr == QLatin1String("Ser") ? QStringLiteral("Ser") : QStringLiteral("G");
}

// The search covers the given year and the three before it: for 2024 it starts with the latest
// month of 2024 and goes back into 2021. An empty optional means the tag was found in none of
// them.
std::optional<OpisZwierzecia> SzukajOpisu(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw,
                                          int rok) {
    const auto opis = [](const sql::Row& w) {
        return OpisZwierzecia{w.text(QStringLiteral("Gatunek")), w.text(QStringLiteral("Rasa")), w.text(QStringLiteral("Plec")),
                              w.text(QStringLiteral("Masc")), w.text(QStringLiteral("DataUr"))};
    };
    // On the server every month is asked in one statement; the most recent month's row wins.
    const auto razem = db::MiesiaceRazem(
        prefiks, kodPiw, db::MiesiaceOdNajnowszego(rok - 3, rok),
        [](const sql::Database& b) {
            return QStringLiteral("SELECT Gatunek, Rasa, Plec, Masc, DataUr FROM {Badanie} WHERE NrKolczyka = ? "
                                  "ORDER BY NrKolczyka, %1 LIMIT 1")
                .arg(b.id());
        },
        {nrKolczyka});
    // An answer without rows is final: the server was asked and has no such tag. The month files
    // below are read when there is no answer object at all.
    if (razem) {
        if (razem->isEmpty()) return std::nullopt;
        return opis(razem->first().wiersz);
    }
    // The month files read side by side; the most recent month holding the ear tag answers.
    const QList<QDate> miesiace = db::MiesiaceOdNajnowszego(rok - 3, rok);
    // One slot per month, sized beforehand, so that calls working on different months write to
    // separate elements and the vector never moves. The index returned tells which slot to use.
    std::vector<std::optional<sql::Row>> wiersze(miesiace.size());
    const int i = db::PierwszyMiesiac(prefiks, kodPiw, miesiace, [&](int i, const sql::Database& baza) {
        wiersze[i] = baza.first(QStringLiteral("SELECT * FROM Badanie WHERE NrKolczyka = ? ORDER BY NrKolczyka"), {nrKolczyka});
        return wiersze[i].has_value();
    });
    if (i < 0) return std::nullopt;
    return opis(*wiersze[i]);
}

QString SzukajWRoku(const QString& nrKolczyka, const QString& prefiks, const QString& kodPiw, int rok,
                    const QStringList& flagiTestow, const QString& polePartiaG, const QString& nrGospod) {
    // The condition names flag columns only, taken from the list of the nine tests.
    QStringList warunki;
    // The flag names become part of the SQL text and cannot be bound as values, so each must be
    // one of the names in TestyProbek; another raises Blad before a query is built. An empty list
    // sets no condition on the tests.
    for (const QString& f : flagiTestow) {
        bool znana = false;
        for (const auto& t : TestyProbek()) znana = znana || t.flaga == f;
        if (!znana) throw Blad(nr::BrakKolumny, QStringLiteral("Nieznana kolumna badania: %1").arg(f));
        warunki << db::N(f) + QStringLiteral(" = 'T'");
    }
    QString zapytanie = QStringLiteral("SELECT * FROM Badanie WHERE NrKolczyka = ?");
    if (!warunki.isEmpty()) zapytanie += QStringLiteral(" AND (") + warunki.join(QStringLiteral(" OR ")) + ')';
    zapytanie += QStringLiteral(" ORDER BY NrKolczyka");
    // This name goes into the SQL text too, hence the two permitted values. Empty means that the
    // herd is not compared.
    if (!polePartiaG.isEmpty() && polePartiaG != QLatin1String("PartiaG") && polePartiaG != QLatin1String("Partia"))
        throw Blad(nr::BrakKolumny, QStringLiteral("Nieznana kolumna siedziby stada: %1").arg(polePartiaG));

    const bool ser = prefiks == QLatin1String("Ser");
    // The answer begins with a space and names the month and year. For "Ser" it also lists in
    // brackets every test ordered in the row found, not just those asked for in `flagiTestow`.
    const auto odpowiedz = [&](int m, const sql::Row& wiersz) {
        QString o = QStringLiteral(" w miesiącu: ") + NazwaMiesiaca(QString::number(m)) + ' ' + QString::number(rok);
        if (ser) {
            QStringList testy;
            for (const auto& t : TestyProbek())
                if (Zlecony(wiersz.text(t.flaga))) testy << t.etykietaRoku;
            o += QStringLiteral(" (") + testy.join(QStringLiteral(", ")) + ')';
        }
        return o;
    };

    // On the server the twelve months are asked in one statement: each month's first row,
    // with whether its herd seat is there and the seat's herd number.
    const auto razem = db::MiesiaceRazem(
        prefiks, kodPiw, db::MiesiaceOdNajnowszego(rok, rok),
        [&](const sql::Database& b) {
            QStringList kolumny{QStringLiteral("b.NrKolczyka")};
            if (ser)
                for (const auto& t : TestyProbek()) kolumny << QStringLiteral("b.") + db::N(t.flaga);
            // Two columns are needed to tell a missing herd seat from one whose number is empty:
            // tavrel_jest says whether the seat exists, tavrel_nr gives its herd number.
            if (!polePartiaG.isEmpty()) {
                const QString siedziba = QStringLiteral("FROM {PartiaG} p WHERE p.PartiaG = b.") + db::N(polePartiaG);
                kolumny << QStringLiteral("EXISTS (SELECT 1 %1) AS tavrel_jest").arg(siedziba)
                        << QStringLiteral("(SELECT p.NrGospod %1 ORDER BY p.%2 LIMIT 1) AS tavrel_nr").arg(siedziba, b.id());
            }
            QString z = QStringLiteral("SELECT %1 FROM {Badanie} b WHERE b.NrKolczyka = ?").arg(kolumny.join(QStringLiteral(", ")));
            // The first "b." stands before the list and the others come from the separator, so two
            // flags X and Y give "(b.X = 'T' OR b.Y = 'T')".
            if (!warunki.isEmpty()) z += QStringLiteral(" AND (b.") + warunki.join(QStringLiteral(" OR b.")) + ')';
            return z + QStringLiteral(" ORDER BY b.NrKolczyka, b.%1 LIMIT 1").arg(b.id());
        },
        {nrKolczyka});
    if (razem) {
        for (const db::WierszMiesiaca& w : *razem) {
            // A month is passed over when its herd seat exists and has another herd number. A row
            // whose seat is not found still counts, and the file search below must keep the same
            // rule.
            if (!polePartiaG.isEmpty() && w.wiersz.value(QStringLiteral("tavrel_jest")).toBool() &&
                w.wiersz.text(QStringLiteral("tavrel_nr")) != nrGospod)
                continue;
            return odpowiedz(w.miesiac.month(), w.wiersz);
        }
        return QString();
    }

    const QList<QDate> miesiace = db::MiesiaceOdNajnowszego(rok, rok);
    std::vector<std::optional<sql::Row>> wiersze(miesiace.size());
    const int i = db::PierwszyMiesiac(prefiks, kodPiw, miesiace, [&](int i, const sql::Database& baza) {
        auto wiersz = baza.first(zapytanie, {nrKolczyka});
        if (!wiersz) return false;
        if (!polePartiaG.isEmpty()) {
            const auto siedziba = baza.first(QStringLiteral("SELECT NrGospod FROM PartiaG WHERE PartiaG = ?"),
                                             {wiersz->value(polePartiaG)});
            // Returning false lets an older month answer in place of this one.
            if (siedziba && siedziba->text(QStringLiteral("NrGospod")) != nrGospod) return false;
        }
        wiersze[i] = std::move(wiersz);
        return true;
    });
    return i < 0 ? QString() : odpowiedz(miesiace.at(i).month(), *wiersze[i]);
}

// At most two programmes are searched. `sprDalej` is both permission and result: true allows the
// second search, and it is false on return once that search has begun. If the first search finds
// the animal, it stays true.
void ZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, bool& sprDalej) {
    if (!f) return;
    // A month that cannot be read is told as a look-up that brought nothing, not as a save.
    const sql::RodzajCzynnosci pobranie(sql::Czynnosc::Pobranie);
    const db::Okres okres = db::OkresRoboczy();
    QString kolczyk = nrKolczyka;
    QString program = serGr;
    for (;;) {
        Zajety zajety(f);
        try {
            const auto opis = SzukajOpisu(kolczyk, PrefiksProgramu(program), okres.kodPiw, okres.data.year());
            if (opis) {
                for (auto [nazwa, wartosc] : {std::pair{"ComboGatunek", opis->gatunek},
                                              {"ComboRasa", opis->rasa},
                                              {"ComboPlec", opis->plec},
                                              {"ComboMasc", opis->masc}})
                    ustawTekst(f, QString::fromLatin1(nazwa), wartosc);
                // The date and age are worked out just for a birth date that can be read; with
                // another, WiekPoDacie is not called.
                if (CzytajDate(opis->dataUr)) WiekPoDacie(f, opis->dataUr);
                return;
            }
        } catch (const Blad& b) {
            // The error BrakElementu ends the search without a message; other errors are shown.
            if (b.numer != nr::BrakElementu) PokazBladWAkcie(QStringLiteral("Powiadom programistę!"));
            return;
        }
        if (!sprDalej) return;
        // Cleared before the second pass, which is what ends the loop when that pass finds nothing
        // either. The programme now depends on the window's name and not on `serGr`; a window with
        // another name gets no second search.
        sprDalej = false;
        // The other programme, for the ear tag the window now holds.
        if (f->objectName() == QLatin1String("FormBadanie") || f->objectName() == QLatin1String("FormBadanieBTV"))
            program = QStringLiteral("Gr");
        else if (f->objectName() == QLatin1String("FormBadanieGr"))
            program = QStringLiteral("Ser");
        else
            return;
        kolczyk = tekst(f, QStringLiteral("TextNrKolczyka"));
    }
}

// An empty text is returned both when the tag was not found and when the search failed, so the
// caller cannot tell the two apart by the result.
QString RokZnajdzKolczyk(QWidget* f, const QString& nrKolczyka, const QString& serGr, const QStringList& flagiTestow,
                         const QString& polePartiaG, const QString& nrGospod) {
    Zajety zajety(f);
    try {
        const db::Okres okres = db::OkresRoboczy();
        return SzukajWRoku(nrKolczyka, PrefiksProgramu(serGr), okres.kodPiw, okres.data.year(), flagiTestow,
                           polePartiaG, nrGospod);
    } catch (const Blad& b) {
        if (b.numer != nr::BrakElementu) PokazBlad(QStringLiteral("Powiadom programistę!"));
        return QString();
    }
}

void SprawdzKolczykOkna(QWidget* f, bool nowa) {
    const QString kolczyk = tekst(f, QStringLiteral("TextNrKolczyka"));
    if (auto* etykieta = f->findChild<QLabel*>(QStringLiteral("LabSprK"))) {
        const OcenaKolczyka o = OcenKolczyk(kolczyk);
        etykieta->setText(o.tekst);
        // A verdict without a colour changes the text and leaves the label's palette as it was.
        if (o.kolor) {
            QPalette p = etykieta->palette();
            p.setColor(QPalette::WindowText, *o.kolor);
            p.setColor(QPalette::ButtonText, *o.kolor);
            etykieta->setPalette(p);
        }
    }
    if (!nowa) return;
    // Starts as true so that both programmes are searched; what ZnajdzKolczyk leaves in it is not
    // used afterwards.
    bool dalej = true;
    ZnajdzKolczyk(f, kolczyk, QStringLiteral("Ser"), dalej);
}

// ------------------------------------------------------------------ the animal boxes

void UstawListe(QComboBox* c, const QString& tekst) {
    if (c->isEditable()) {
        c->setEditText(tekst);
    } else {
        c->setCurrentIndex(c->findText(tekst, Qt::MatchExactly));
    }
}

namespace {

// With tylkoZListy set, a proposal missing from the list changes nothing, whereas UstawListe alone
// would clear the selection.
void proponuj(const PolaZwierzecia& p, QComboBox* c, const QString& tekst) {
    if (!p.tylkoZListy || c->findText(tekst, Qt::MatchExactly) >= 0) UstawListe(c, tekst);
}

void wypelnijListe(QComboBox* c, const QString& tabela, const QString& pole, const QString& id) {
    // Tells whether the table has a value for this species. If so, the filled box is left with
    // nothing selected, so the first entry does not pass for a choice. A failed query counts as no
    // value, and the box then stays as WypelnijCombo left it.
    bool sa = false;
    try {
        sa = g().BazaStale
                 .first(QStringLiteral("SELECT 1 FROM %1 WHERE IDGatunek = ?").arg(sql::Database::q(tabela)), {id})
                 .has_value();
    } catch (const Blad&) {
    }
    WypelnijCombo(c, g().BazaStale, tabela, pole, pole, QString(), QString(), Filtr{QStringLiteral("IDGatunek = ?"), {id}});
    if (sa) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void etykietaKolczyka(const PolaZwierzecia& p, const QString& gatunek) {
    if (p.etykietaKolczyka)
        p.etykietaKolczyka->setText(gatunek == QLatin1String("Koniowate") ? QStringLiteral("Nr paszportu")
                                                                          : QStringLiteral("Nr kolczyka"));
}

void idGatunku(const PolaZwierzecia& p, const QString& gatunek) {
    UstawEtykiete(p.idGatunek, g().BazaStale, QStringLiteral("GATUNEK"), gatunek, QStringLiteral("NazGatunek"),
                  QStringLiteral("IDGatunek"));
}

}  // namespace

// The species identifier is read from the label, so idGatunku must have run for the current
// species. The two switches let callers refill one group of lists without clearing choices in the
// other.
void ListyGatunku(const PolaZwierzecia& p, bool plcie, bool rasyIMasci) {
    const QString id = p.idGatunek->text();
    if (plcie) wypelnijListe(p.plec, QStringLiteral("PLEC"), QStringLiteral("NazPlec"), id);
    if (rasyIMasci) {
        wypelnijListe(p.rasa, QStringLiteral("RASA"), QStringLiteral("KodRasa"), id);
        wypelnijListe(p.masc, QStringLiteral("MASC"), QStringLiteral("NazMasc"), id);
    }
}

// The order matters: the identifier first, then the lists that depend on it, and the proposals
// last, because filling a list clears its selection. "Krowa" is proposed just when the sex box is
// still empty.
void WyborGatunku(const PolaZwierzecia& p) {
    const QString gatunek = p.gatunek->currentText();
    idGatunku(p, gatunek);
    ListyGatunku(p, true, false);
    for (QComboBox* c : {p.rasa, p.masc}) {
        c->clear();
        UstawListe(c, QString());
    }
    ListyGatunku(p, false, true);
    if (gatunek == QStringLiteral("Bydło")) {
        proponuj(p, p.rasa, QStringLiteral("HO"));
        if (p.plec->currentText().isEmpty()) proponuj(p, p.plec, QStringLiteral("Krowa"));
        proponuj(p, p.masc, QStringLiteral("czarno-biała"));
    } else if (gatunek == QLatin1String("Owce")) {
        proponuj(p, p.masc, QStringLiteral("biała"));
    } else {
        UstawListe(p.masc, QString());
    }
    etykietaKolczyka(p, gatunek);
}

// Answers for codes beginning with "12" and breeds in the table: "1205" with "RP" gives
// "czerwona", while "0612" with "RP" gives nothing, and WyborRasy then leaves the coat alone.
std::optional<QString> MascRasy(const QString& kodPiw, const QString& rasa) {
    if (kodPiw.left(2) != QLatin1String("12")) return std::nullopt;
    static const QMap<QString, QString> masci{{"HO", "czarno-biała"},   {"RW", "czerwono-biała"}, {"RP", "czerwona"},
                                              {"SM", "czerwono-biała"}, {"JE", "jasno-brązowa"},  {"CH", "jasno-brązowa"},
                                              {"PI", "siwo-biała"},     {"LM", "czerwona"},       {"HH", "czerwona"}};
    const auto it = masci.find(rasa);
    if (it == masci.end()) return std::nullopt;
    return it.value();
}

void WyborRasy(const PolaZwierzecia& p, const QString& kodPiw) {
    if (const auto m = MascRasy(kodPiw, p.rasa->currentText())) proponuj(p, p.masc, *m);
}

// Each list is refilled before its value is set, since filling would wipe the value out. Unlike
// WyborGatunku this proposes nothing, so an empty breed, sex or coat of the animal stays empty.
void WpiszZwierze(const PolaZwierzecia& p, const OpisZwierzecia& z) {
    UstawListe(p.gatunek, z.gatunek);
    if (!z.gatunek.isEmpty()) {
        idGatunku(p, z.gatunek);
        ListyGatunku(p, false, true);
        etykietaKolczyka(p, z.gatunek);
    } else {
        // Without a species the old identifier must go, or the test below would refill the sex
        // list for the animal shown before.
        p.idGatunek->clear();
        etykietaKolczyka(p, QString());
    }
    UstawListe(p.rasa, z.rasa);
    if (!p.idGatunek->text().isEmpty()) ListyGatunku(p, true, false);
    UstawListe(p.plec, z.plec);
    UstawListe(p.masc, z.masc);
}

namespace {

// The verdicts of the ear-tag check ("T", "N", "TN").
const QList<std::pair<QString, OcenaKolczyka>>& oceny() {
    static const QList<std::pair<QString, OcenaKolczyka>> o{
        {QStringLiteral("T"), {QStringLiteral("Poprawny"), QColor(Qt::blue)}},
        {QStringLiteral("N"), {QStringLiteral("Niepoprawny!"), QColor(Qt::red)}},
        {QStringLiteral("TN"), {QStringLiteral("Brak identyfikacji!"), QColor(Qt::red)}}};
    return o;
}

}  // namespace

// Fixes the label at the width of its widest verdict, so changing the verdict does not shift its
// neighbours. Each text is put in for measuring and the former one restored: hints of 60, 85 and
// 130 with a current 40 give 130. The font must be set before the call, as the hints depend on it.
void KomorkaOcenyKolczyka(QLabel* etykieta) {
    // (each verdict's width as the label asks for it, frame, margin and indent included)
    const QString byl = etykieta->text();
    int szer = etykieta->sizeHint().width();
    for (const auto& [kod, ocena] : oceny()) {
        etykieta->setText(ocena.tekst);
        szer = std::max(szer, etykieta->sizeHint().width());
    }
    etykieta->setText(byl);
    etykieta->setFixedWidth(szer);
}

// A code from SprKolczyk that is not among the verdicts gives an empty text and no colour, so
// SprawdzKolczykOkna blanks the label.
OcenaKolczyka OcenKolczyk(const QString& kolczyk) {
    const QString o = SprKolczyk(kolczyk);
    for (const auto& [kod, ocena] : oceny())
        if (o == kod) return ocena;
    return {QString(), std::nullopt};
}

}  // namespace tavrel::wspolne
