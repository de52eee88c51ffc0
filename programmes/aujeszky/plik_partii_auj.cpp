/*
 * Defines the field layouts of the Aujeszky order file and hands them to the shared writer, reader
 * and duplicate scan. Position in a layout is position in the file, so the writer and the importer
 * stay in step by using the same lists. Layouts and descriptions are function-local statics, built
 * on the first call and then returned by reference or reused. Inserting, removing or moving an
 * entry changes the file format and also shifts the field numbers that are written out as literals
 * below.
 */
#include "programmes/aujeszky/plik_partii_auj.h"
#include "core/exchange/linie.h"

namespace tavrel::aujeszky {

namespace {
using R = wspolne::RegulaPola;
}  // namespace

const QList<PoleUkladu>& UkladNaglowkaAuj() {
    // The marker is field 0, so the entry at index i is field i + 1: "BadanieNr" at index 9 is
    // field 10.
    static const auto u = wspolne::PolaTekstowe({"Powiat", "IlProbek", "Lecznica", "Lekarz", "KODKRAJ", "NazTkanka", "DataPobr",
                                                 "Uwagi", "NaUzdrowieniu", "BadanieNr", "Oznaczenie", "Platne", "BadanieNrX",
                                                 "CelBadania", "ProbkePobrano"});
    return u;
}

const QList<PoleUkladu>& UkladSiedzibyAuj() {
    // The rule beside each name says how the field's text is read. Ogolem is the tenth entry and
    // hence field 10, the number the import's old-version test uses; moving it means changing that
    // test.
    static const QList<PoleUkladu> u{
        {"NrGospod", R::Tekst},   {"MiejscowoscPobr", R::Tekst}, {"Uwagi", R::Tekst},      {"Wlasciciel", R::Tekst},
        {"NrPosesja", R::Tekst},  {"MiejscowoscPobr1", R::Tekst}, {"NrPosesja1", R::Tekst}, {"Wolne", R::Tekst},
        {"Rodzaj", R::Tekst},     {"Ogolem", R::Calkowita},      {"Budynkow", R::Calkowita}, {"BudynekNr", R::Tekst},
        {"Status", R::Tekst},     {"WBudynku", R::Calkowita},    {"LochKnur", R::Calkowita}, {"Tucznikow", R::Calkowita},
        {"Powtorne", R::Tekst},   {"Loch", R::Calkowita},        {"Knurow", R::Calkowita},  {"Prosiat", R::Calkowita},
        {"Warchlakow", R::Calkowita}, {"Szczepienie", R::Niepusty}, {"Gmina", R::Tekst}};
    return u;
}

const QList<PoleUkladu>& UkladProbkiAuj() {
    // Sample lines carry no marker, so index and field number are equal here. KodKreskowy is field
    // 8, which the duplicate scan relies on.
    static const QList<PoleUkladu> u{
        {"NrStado", R::Calkowita16}, {"NrProbki", R::Calkowita16}, {"NrKolczyka", R::Tekst}, {"Gatunek", R::Tekst},
        {"Plec", R::Tekst},          {"Wiek", R::Wiek},            {"WiekTyp", R::Tekst},    {"Uwagi", R::Tekst},
        {"KodKreskowy", R::Tekst},   {"NrIndywidualny", R::Tekst}, {"ObjawyChorobowe", R::Niepusty}};
    return u;
}

std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator> LiniePlikuPartiiAuj(const sql::Database& baza,
                                                                             const sql::Row& partia,
                                                                             const QList<qint64>& siedziby) {
    // The closing 3 is the number of empty fields after the header's named ones: marker, 15 names
    // and 3 empty fields make the 19 of the header line.
    static const wspolne::UkladPlikuPartii u{ZnacznikPartiiAuj, UkladNaglowkaAuj(), UkladSiedzibyAuj(), UkladProbkiAuj(), 3};
    return wspolne::LiniePlikuPartii(baza, partia, siedziby, u);
}

QString NazwaPlikuPartiiAuj(const QString& powiat, const QDate& robocza, const QString& partia, const QString& wersja) {
    // Batch number and version tag are joined without a separator: batch "12" with tag "v2" ends
    // in "-12v2". An invalid working date would leave its place empty, as QDate then formats to an
    // empty string.
    return QStringLiteral("Aujeszky_") + powiat + u'_' + robocza.toString(QStringLiteral("yyyyMMdd")) + u'-' + partia + wersja;
}

QString TematPlikuPartiiAuj(const sql::Row& partia) {
    // The sampling date goes through TekstPola, unlike the district and the sample count, which
    // are taken as plain row text.
    return QStringLiteral("Aujeszky-Powiat: ") + partia.text(QStringLiteral("Powiat")) + QStringLiteral(", data pobrania: ") +
           wymiana::TekstPola(partia, QStringLiteral("DataPobr")) + QStringLiteral(", ilość próbek: ") +
           partia.text(QStringLiteral("IlProbek"));
}

QString AdresLaboratoriumAuj(const sql::Database& stale) {
    return wspolne::AdresLaboratorium(stale, QStringLiteral("MailLabAuj"));
}

int NaglowekPlikuAuj(const QStringList& linie) { return wspolne::NaglowekPliku(linie, ZnacznikPartiiAuj); }

wspolne::WczytanaPartia WczytajPlikPartiiAuj(const sql::Database& baza, const QStringList& linie, qint64 partia,
                                            const QDate& dataPobr, const QString& kodAktywny, const QDate& robocza) {
    // The description depends on no argument, so one instance serves all calls. Nothing that
    // varies by batch or district may be put into it; such values go to WczytajPlikPartii as
    // arguments.
    static const wspolne::OpisPlikuPartii opis = [] {
        wspolne::OpisPlikuPartii o;
        o.znacznikPartii = ZnacznikPartiiAuj;
        o.separatory = 10;
        o.siedziba = UkladSiedzibyAuj();
        o.probka = UkladProbkiAuj();
        o.gatunekRejestru = QStringLiteral("SWINIE");
        // Called with the herd-seat line as text. An empty result means there is nothing to report
        // about that seat.
        o.uwagaSiedziby = [](const QString& l) {
            // The head count in all (field 10) arrived with a later version of the file.
            return wspolne::WartoscUkladu(wymiana::Pole(l, 10), wspolne::RegulaPola::Calkowita) ? QString()
                                                                                                : KomunikatStarejWersji;
        };
        return o;
    }();
    return wspolne::WczytajPlikPartii(baza, linie, partia, dataPobr, kodAktywny, robocza, opis);
}

const wspolne::UkladDuplikatow& UkladDuplikatowAuj() {
    // The 8 must equal the index of KodKreskowy in UkladProbkiAuj; with any other number the scan
    // would compare a different field.
    static const wspolne::UkladDuplikatow u = wspolne::UkladKodowKreskowych(ZnacznikPartiiAuj, 8);
    return u;
}

}  // namespace tavrel::aujeszky
