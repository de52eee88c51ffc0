/*
 * Turns the rows of a sampling spreadsheet into plain strings and supplies the texts shown when
 * the sheet can't be used. CzytajNaglowek records where each known column stands in a
 * KolumnyArkusza, and CzytajWiersz then uses those positions to fill a WierszArkusza, so a header
 * has to be read before its data rows. The row judges itself: koniecDanych belongs before
 * niekompletny, because a wholly empty row satisfies both.
 */
#include "programmes/serology/probki_import.h"

#include "core/slowniki.h"
#include "programmes/serology/probki_kontrole.h"

namespace tavrel::serologia {

namespace {

QString komorka(const spreadsheet::Sheet& a, int wiersz, int kolumna) {
    // Column 0 means the header did not name this field, so the sheet is not touched and the field
    // reads as empty.
    if (kolumna <= 0) return QString();
    return UsunPierwszyZnak(a.text(wiersz, kolumna).trimmed(), QStringLiteral("'"));
}

}  // namespace

// The prefix test is case-sensitive: "Numer próbki" passes and "numer próbki" does not.
bool WierszNaglowka(const QString& a) { return a.startsWith(QLatin1String("Numer")); }

void CzytajNaglowek(const spreadsheet::Sheet& arkusz, int wiersz, KolumnyArkusza& k) {
    // Each accepted spelling is paired with the member it sets, so several spellings can share one
    // column. The names must stay in lower case, because the cell text is lowered before the
    // comparison.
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
    };
    for (int kol = 1; kol <= 20; ++kol) {
        // An error value in a header cell reads as no name.
        QString t;
        if (arkusz.at(wiersz, kol).type != spreadsheet::CellType::Error) t = arkusz.text(wiersz, kol);
        t = UsunPierwszyZnak(t, QStringLiteral("'")).trimmed().toLower();
        // The whole name must match. "Nr Próbki" in column 3 becomes "nr próbki" and sets nrProbki
        // to 3, while a heading outside the table is passed over.
        for (auto [nazwa, pole] : nazwy)
            if (t == QString::fromUtf8(nazwa)) k.*pole = kol;
    }
}

bool WierszArkusza::koniecDanych() const {
    // The bar code, the pregnancy and the tuberculin mark are not asked, so a row holding nothing
    // but these also ends the data.
    return nrKolczyka.isEmpty() && nrStado.isEmpty() && nrProbki.isEmpty() && dataUr.isEmpty() && plec.isEmpty() &&
           ebb.isEmpty() && bruc.isEmpty() && gatunek.isEmpty();
}

bool WierszArkusza::niekompletny() const {
    // This test comes first: one tuberculin mark exempts the row from every check below, even with
    // no ear tag.
    if (!gruzl.isEmpty()) return false;
    // One of the two serology marks is enough, since bezSerologii() is true only when both are
    // empty. An unnamed sex or species column makes each row without a tuberculin mark incomplete,
    // although wymagane() does not ask for those columns.
    return gatunek.isEmpty() || plec.isEmpty() || dataUr.isEmpty() || nrKolczyka.isEmpty() || nrStado.isEmpty() ||
           nrProbki.isEmpty() || bezSerologii();
}

WierszArkusza CzytajWiersz(const spreadsheet::Sheet& a, int w, const KolumnyArkusza& k) {
    WierszArkusza r;
    r.nrStado = komorka(a, w, k.nrStado);
    r.nrProbki = komorka(a, w, k.nrProbki);
    r.kodKreskowy = komorka(a, w, k.kodKreskowy);
    r.nrKolczyka = komorka(a, w, k.nrKolczyka);
    r.dataUr = komorka(a, w, k.dataUr);
    r.plec = komorka(a, w, k.plec);
    r.ciaza = komorka(a, w, k.ciaza);
    r.bruc = komorka(a, w, k.bruc);
    r.ebb = komorka(a, w, k.ebb);
    r.gruzl = komorka(a, w, k.gruzl);
    r.gatunek = komorka(a, w, k.gatunek);
    return r;
}

QString PlecZKodu(const QString& kod, const QString& gatunek, const QString& wiek, const QString& wiekTyp) {
    if (gatunek != QStringLiteral("Bydło")) return QString();
    if (kod == QLatin1String("XY")) return QStringLiteral("Buhaj");
    if (kod == QLatin1String("XX")) {
        // An age that is not a number, or one in a unit other than "lat", gives a heifer: "2" with
        // "lat" is "Krowa", "1" with "lat" is "Jałówka", and "30" in another unit is "Jałówka"
        // too.
        const auto lata = Liczba(wiek);
        return lata && *lata >= 2 && wiekTyp == QLatin1String("lat") ? QStringLiteral("Krowa")
                                                                       : QStringLiteral("Jałówka");
    }
    return QString();
}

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

}  // namespace tavrel::serologia
