/*
 * Turns the rows of a sampling list into saved samples in one pass down the sheet. WczytajProbki
 * opens the transaction and hands PrzejdzArkusz a callback; the walk takes the column positions
 * from header rows, reads and judges the rows below, and passes the fit ones back to be built,
 * checked and saved. The row counter belongs to WczytajProbki and is shared by reference, so an
 * error message can name the row. The other functions choose the workbook, work out an age in the
 * window's boxes and supply the message texts.
 */
#include "programmes/common/probki_import.h"

#include "core/slowniki.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "core/wiek.h"
#include "core/zajetosc.h"
#include "db/indeksy.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/liczby.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <tuple>

namespace tavrel::wspolne {

namespace {

// A date column's cell holding a date with an hour reads as its day.
QString komorka(const spreadsheet::Sheet& a, int wiersz, int kolumna, bool data = false) {
    // A column that no header named has number 0, so its cells read as empty and CzytajWiersz
    // needs no test of its own. Trimming comes first, otherwise a blank ahead of the apostrophe
    // would keep it from being the first character: "  '0012 " gives "0012".
    if (kolumna <= 0) return QString();
    return UsunPierwszyZnak((data ? a.dateText(wiersz, kolumna) : a.text(wiersz, kolumna)).trimmed(), QStringLiteral("'"));
}

}  // namespace

// The comparison is case-sensitive and looks at column A alone, so a header row is recognised by
// its first cell, whatever names stand in the other columns.
bool WierszNaglowka(const QString& a) { return a.startsWith(QLatin1String("Numer")); }

void CzytajNaglowek(const spreadsheet::Sheet& arkusz, int wiersz, KolumnyArkusza& k) {
    // Several spellings lead to the same member. The names must be kept in lower case here, since
    // the cell's text is lowered before an exact comparison: "Nr Kolczyka" becomes "nr kolczyka"
    // and sets nrKolczyka.
    const std::pair<const char*, int KolumnyArkusza::*> nazwy[] = {
        {"numer w stadzie", &KolumnyArkusza::nrStado}, {"nr w stadzie", &KolumnyArkusza::nrStado},
        {"numer próbki", &KolumnyArkusza::nrProbki},   {"nr próbki", &KolumnyArkusza::nrProbki},
        {"kod kreskowy", &KolumnyArkusza::kodKreskowy}, {"numer kolczyka", &KolumnyArkusza::nrKolczyka},
        {"nr kolczyka", &KolumnyArkusza::nrKolczyka},   {"data urodzenia", &KolumnyArkusza::dataUr},
        {"płeć", &KolumnyArkusza::plec},                {"ciąża", &KolumnyArkusza::ciaza},
        {"bad.bruc.", &KolumnyArkusza::bruc},           {"bad. bruc.", &KolumnyArkusza::bruc},
        {"bad.ebb", &KolumnyArkusza::ebb},              {"bad. ebb", &KolumnyArkusza::ebb},
        {"bad.gruźl.", &KolumnyArkusza::gruzl},         {"bad. gruźl.", &KolumnyArkusza::gruzl},
        {"gatunek", &KolumnyArkusza::gatunek},
        {"tbc.bovi.grub.i", &KolumnyArkusza::przedB},   {"tbc.bovi.grub.ii", &KolumnyArkusza::poB},
        {"charakter obrzęku", &KolumnyArkusza::obrzek}, {"tbc.avi.grub.i", &KolumnyArkusza::przedA},
        {"tbc.avi.grub.ii", &KolumnyArkusza::poA},
    };
    for (int kol = 1; kol <= 20; ++kol) {
        // An error value in a header cell reads as no name.
        QString t;
        if (arkusz.at(wiersz, kol).type != spreadsheet::CellType::Error) t = arkusz.text(wiersz, kol);
        t = UsunPierwszyZnak(t, QStringLiteral("'")).trimmed().toLower();
        for (auto [nazwa, pole] : nazwy)
            if (t == QString::fromUtf8(nazwa)) k.*pole = kol;
    }
}

// The bar code, the pregnancy and the tuberculin values are not asked about, so a row holding
// nothing but those also counts as the end of the data.
bool WierszArkusza::koniecDanych() const {
    return nrKolczyka.isEmpty() && nrStado.isEmpty() && nrProbki.isEmpty() && dataUr.isEmpty() && plec.isEmpty() &&
           ebb.isEmpty() && bruc.isEmpty() && gatunek.isEmpty();
}

// Without the tuberculin mark, one serology mark is enough: a row with ebb filled and bruc empty
// can be complete, one with both empty is incomplete even if its other values are there.
bool WierszArkusza::niekompletny() const {
    if (!gruzl.isEmpty()) return false;
    return gatunek.isEmpty() || plec.isEmpty() || dataUr.isEmpty() || nrKolczyka.isEmpty() || nrStado.isEmpty() ||
           nrProbki.isEmpty() || bezSerologii();
}

// Either serology mark makes the answer false, however many other values the row lacks.
bool WierszArkusza::niekompletnyGr() const {
    return bezSerologii() && (dataUr.isEmpty() || nrKolczyka.isEmpty() || nrStado.isEmpty() || plec.isEmpty() ||
                              gruzl.isEmpty() || gatunek.isEmpty());
}

WierszArkusza CzytajWiersz(const spreadsheet::Sheet& a, int w, const KolumnyArkusza& k) {
    WierszArkusza r;
    r.nrStado = komorka(a, w, k.nrStado);
    r.nrProbki = komorka(a, w, k.nrProbki);
    r.kodKreskowy = komorka(a, w, k.kodKreskowy);
    r.nrKolczyka = komorka(a, w, k.nrKolczyka);
    r.dataUr = komorka(a, w, k.dataUr, true);
    r.plec = komorka(a, w, k.plec);
    r.ciaza = komorka(a, w, k.ciaza);
    r.bruc = komorka(a, w, k.bruc);
    r.ebb = komorka(a, w, k.ebb);
    r.gruzl = komorka(a, w, k.gruzl);
    r.gatunek = komorka(a, w, k.gatunek);
    r.przedB = komorka(a, w, k.przedB);
    r.poB = komorka(a, w, k.poB);
    r.obrzek = komorka(a, w, k.obrzek);
    r.przedA = komorka(a, w, k.przedA);
    r.poA = komorka(a, w, k.poA);
    return r;
}

// The age and its unit must be worked out before this call. With "Bydło" and "XX", an age of "2"
// in "lat" gives "Krowa", while "1" in "lat", "30" in another unit or an age that is not a number
// gives "Jałówka".
QString PlecZKodu(const QString& kod, const QString& gatunek, const QString& wiek, const QString& wiekTyp) {
    if (gatunek != QStringLiteral("Bydło")) return QString();
    if (kod == QLatin1String("XY")) return QStringLiteral("Buhaj");
    if (kod == QLatin1String("XX")) {
        const auto lata = LiczbaWpisana(wiek, Gramatyka::ZWykladnikiem);
        return lata && *lata >= 2 && wiekTyp == QLatin1String("lat") ? QStringLiteral("Krowa")
                                                                       : QStringLiteral("Jałówka");
    }
    return QString();
}

// The text lists more columns than are tested: KolumnyArkusza::wymagane() asks for four of them,
// and a header lacking just the others is accepted.
QString TekstNiezgodnyFormat() {
    return QStringList{"Wczytywany plik jest niezgodny z formatem!",
                       "Plik w formacie *.xls powinien zawierać kolumny o nazwach:",
                       "  Numer w stadzie",
                       "  Numer próbki",
                       "  Kod kreskowy",
                       "  Nr kolczyka",
                       "  Data urodzenia",
                       "  Płeć",
                       "  Bad.bruc.",
                       "  Bad.EBB",
                       "  Bad.gruźl.",
                       "  Tbc.Bovi.grub.I",
                       "  Tbc.Bovi.grub.II",
                       "  Charakter obrzęku",
                       "  Tbc.Avi.grub.I",
                       "  Tbc.Avi.grub.II",
                       "  Gatunek",
                       "Przerywam wczytywanie!"}
        .join(u'\r');
}

QString TekstNiepelneDane() {
    return QStringList{"Wczytywany plik zawiera niepełne informacje!",
                       "Kolumny:",
                       "     Numer w stadzie",
                       "     Numer próbki",
                       "     Nr kolczyka",
                       "     Data urodzenia",
                       "     Płeć",
                       "     Bad.bruc. i Bad.EBB",
                       "     Gatunek",
                       "nie mogą być puste!",
                       "Przerywam wczytywanie!"}
        .join(u'\r');
}

QString TekstNiepoprawnyFormat() {
    return QStringLiteral("Niepoprawny format wczytywanego pliku!\rSprawdź plik i wczytaj ponownie!");
}

// BazaZajeta is asked first, with the row's number as the opening of its text; the general message
// follows when it returns false.
void PokazBladImportu(const Blad& b, int wiersz) {
    if (!BazaZajeta(b, QStringLiteral("Wiersz arkusza nr %1:\r").arg(wiersz)))
        PokazInfo(QStringLiteral("Błąd wczytania!\rDane niekompletne!\rPoinformuj dostawcę programu!") +
                      NumerIOpis(b),
                  QStringLiteral("IMPORT"));
}

QString PlikListyProbek(QWidget* okno, int probek, const std::function<QString()>& wybor) {
    if (probek > 0) {
        PokazInfo(QStringLiteral("Możesz wczytać dane tylko do pustego protokołu!\r"
                                 "Usuń wszystkie próbki edytowanej siedziby stada i wczytaj ponownie!"),
                  QStringLiteral("INFORMACJA"));
        return QString();
    }
    // A chooser that is supplied replaces the dialog altogether, and its answer goes back
    // unchanged, an empty one included.
    if (wybor) return wybor();
    QString filtrArkusza = QStringLiteral("Excel (*.xls*)");
    return desktop::getOpenFileName(okno, QString(), QString(), QStringLiteral("All Files (*.*);;") + filtrArkusza,
                                    &filtrArkusza);
}

std::pair<QString, QString> WiekWOknie(QWidget* okno, const QString& dataUr) {
    auto* data = okno->findChild<QLineEdit*>(QStringLiteral("TextDataUr"));
    auto* wiek = okno->findChild<QLineEdit*>(QStringLiteral("TextWiek"));
    auto* typ = okno->findChild<QComboBox*>(QStringLiteral("ComboWiek"));
    auto* badanie = okno->findChild<QLabel*>(QStringLiteral("LabData"));
    // A window lacking one of the four widgets gives empty texts before a box is touched.
    if (!data || !wiek || !typ || !badanie) return {};
    // The row's date into boxes cleared as for a new sample: the age formed from it.
    data->clear();
    wiek->clear();
    typ->setEditText(QString());
    WiekPoDacie(okno, dataUr);
    // The age box is where the result of WiekPoDacie is picked up. If its text is not a number,
    // the unit is withheld too, so the caller gets both values or neither.
    if (!LiczbaWpisana(wiek->text(), Gramatyka::ZWykladnikiem)) return {};
    return {wiek->text(), typ->currentText()};
}

KoniecImportu PrzejdzArkusz(const spreadsheet::Sheet& arkusz, int ostatni, const std::function<void()>& ukryj,
                            const std::function<bool(int, const WierszArkusza&)>& dane, int& wiersz) {
    const QString wczytywanie = QStringLiteral("WCZYTYWANIE");
    const auto schowaj = [&] {
        if (ukryj) ukryj();
    };
    bool naglowek = false;
    KolumnyArkusza kolumny;
    // The counter is the caller's variable, so an exception thrown while row 17 is handled leaves
    // it at 17 for the message.
    for (wiersz = 1; wiersz <= ostatni; ++wiersz) {
        // The header test comes before the data tests, so a header repeated further down updates
        // the columns and is not taken for a sample.
        if (WierszNaglowka(arkusz.text(wiersz, 1))) {
            CzytajNaglowek(arkusz, wiersz, kolumny);
            if (!kolumny.wymagane()) {
                schowaj();
                PokazOstrzezenie(TekstNiezgodnyFormat(), wczytywanie);
                return KoniecImportu::Przerwany;
            }
            naglowek = true;
            continue;
        }
        if (!naglowek) continue;
        const WierszArkusza w = CzytajWiersz(arkusz, wiersz, kolumny);
        // This must precede the completeness test: a blank row is incomplete as well and would
        // bring up the warning instead of ending the walk quietly.
        if (w.koniecDanych()) return KoniecImportu::Przerwany;
        if (w.niekompletny()) {
            schowaj();
            PokazOstrzezenie(TekstNiepelneDane(), wczytywanie);
            return KoniecImportu::Przerwany;
        }
        // A row that gets here with both serology marks empty has the tuberculin mark, for
        // niekompletny() would have stopped the walk otherwise.
        if (w.bezSerologii()) continue;
        if (!dane(wiersz, w)) return KoniecImportu::Przerwany;
    }
    // Reached when the rows run out, also with `ostatni` 0, when no row was read and the sheet is
    // reported as having no header.
    schowaj();
    if (!naglowek) {
        PokazOstrzezenie(TekstNiepoprawnyFormat(), wczytywanie);
        return KoniecImportu::BezNaglowka;
    }
    return KoniecImportu::Wczytany;
}

KoniecImportu WczytajProbki(const spreadsheet::Sheet& arkusz, int wierszy, const ImportProbek& imp) {
    // Calling an empty std::function throws, so the optional hook is tested once here and can then
    // be called freely.
    const auto ukryj = [&] {
        if (imp.ukryj) imp.ukryj();
    };
    int wiersz = 0;
    KoniecImportu koniec = KoniecImportu::Wczytany;
    try {
        const sql::Database& baza = imp.kontekst.baza;
        // The checks look the month's numbers and ear tags up once per row.
        db::IndeksyNaOtwarcie(baza, db::IndeksyMiesiacaSer);
        // The dictionaries the checks compare with are read once for the sheet.
        KontekstKontroliProbki wzor = imp.kontekst;
        wzor.slowniki = std::make_shared<const SlownikiProbki>(CzytajSlownikiProbki(wzor.bazaStale));
        // Set once for the whole sheet, since each row is a new sample: the four earlier values
        // are emptied so that none reaches the checks of a row.
        wzor.nowa = true;
        wzor.staryNrKolczyka = wzor.staryKodKreskowy = wzor.staryNrStado = wzor.staryNrProbki = QString();
        baza.transaction([&] {
            // The callback's own `wiersz` hides the outer counter. PrzejdzArkusz moves the outer
            // one through its last argument, and the catch below reads it.
            koniec = PrzejdzArkusz(arkusz, wierszy, ukryj, [&](int wiersz, const WierszArkusza& w) {
                // The row becomes a sample as if typed: the age comes from the birth date
                // as the entry frame computes it, and the sample passes the same checks.
                Probka p;
                p.nrStado = w.nrStado;
                p.nrProbki = w.nrProbki;
                p.kodKreskowy = w.kodKreskowy;
                p.nrKolczyka = w.nrKolczyka;
                p.gatunek = w.gatunek;
                // A birth date that CzytajDate cannot read leaves the sample's date, age and unit
                // empty, and the sample goes on to the checks in that state.
                if (!w.dataUr.isEmpty() && CzytajDate(w.dataUr)) {
                    p.dataUr = w.dataUr;
                    if (imp.wiek) std::tie(p.wiek, p.wiekTyp) = imp.wiek(w.dataUr);
                }
                if (!w.plec.isEmpty()) p.plec = PlecZKodu(w.plec, w.gatunek, p.wiek, p.wiekTyp);
                p.ciaza = w.ciaza.isEmpty() ? QStringLiteral("0") : w.ciaza;
                // Any text in the mark's cell orders the test; what is written there is not looked
                // at.
                p.badaj[EBB] = !w.ebb.isEmpty();
                p.badaj[Br] = !w.bruc.isEmpty();

                const KontekstKontroliProbki& k = wzor;
                const auto odmow = [&](Odmowa odmowa) {
                    ukryj();
                    // no window to focus: the box alone, naming the sheet's row
                    if (!odmowa.okno.text.isEmpty())
                        odmowa.okno.text = QStringLiteral("Wiersz arkusza nr %1:\r").arg(wiersz) + odmowa.okno.text;
                    PokazOdmowe(nullptr, odmowa);
                    return false;
                };
                // The check runs before przedZapisem, so a row refused here causes no preparation
                // for saving. The save can still refuse afterwards, and both refusals end the walk
                // by returning false.
                if (auto odmowa = SprawdzProbke(p, k)) return odmow(*odmowa);
                // A fresh copy for each row, so nothing set during one save carries over to the
                // next.
                ZapisProbki z = imp.zapis;
                z.nowa = true;
                z.zImportu = true;
                // The pointer leads to `wzor`, which is declared outside the transaction and
                // therefore outlives every save that uses it.
                z.numery = &k;
                if (imp.przedZapisem) imp.przedZapisem();
                const ZapisanaProbkaZWynikami wz = ZapiszProbkeZWynikami(baza, p, z);
                if (wz.odmowa) return odmow(*wz.odmowa);
                for (const QString& t : wz.istniejace) PokazInfo(t, QStringLiteral("INFORMACJA"));
                return true;
            }, wiersz);
        });
    } catch (const Blad& b) {
        ukryj();
        PokazBladImportu(b, wiersz);
        return KoniecImportu::Przerwany;
    }
    return koniec;
}

}  // namespace tavrel::wspolne
