/*
 * Checks and stores one herd seat of a pig batch. SprawdzSiedzibeSwin judges the typed texts
 * alone, SiedzibaSwinWPartii looks for the same herd number in the batch, and ZapiszSiedzibeSwin
 * trims the texts, builds one column map for the batch row and one for the register, and passes
 * both to the shared writer. The duplicate test goes along as a callback, so the same refusal can
 * be raised at the moment of writing.
 */
#include "programmes/common/pigs/siedziby_swin.h"

#include "programmes/common/partie.h"
#include "programmes/common/siedziby_reguly.h"

namespace tavrel::wspolne {

using msg::Box;
using msg::Icon;

std::optional<Odmowa> SprawdzSiedzibeSwin(const DaneSiedzibySwin& d, const QString& kodAktywny) {
    if (d.nrGospod.isEmpty())
        return OdmowaInformacja(1, QStringLiteral("Wpisz numer siedziby stada!"), QStringLiteral("TextNrGospodarstwa"));
    if (Wojewodztwo(kodAktywny) == QLatin1String("02")) {
        const QString& nr = d.nrGospod;
        // In "123456789-001", 13 characters long, index 9 must hold the "-". A number of fewer
        // than four characters is tested at its first one, which keeps the index in range; the
        // empty number has been refused above, so index 0 exists.
        if (nr[nr.size() >= 4 ? nr.size() - 4 : 0] != u'-')
            return OdmowaInformacja(2, QStringLiteral("Wpisz prawidłowy numer siedziby stada np: 123456789-001"),
                                             QStringLiteral("TextNrGospodarstwa"));
    }
    if (d.wlasciciel.isEmpty())
        return OdmowaInformacja(3, QStringLiteral("Wpisz imię i nazwisko właściciela!"), QStringLiteral("TextWlasciciel"));
    if (d.miejscowosc.isEmpty())
        return OdmowaZwykla(4, QStringLiteral("Wpisz miejscowość!"), QStringLiteral("TextMiejscowoscPobr"));
    // The shared check numbers its refusals from 5, continuing the four above.
    return wspolne::ZnakWSiedzibie(d, 5, 1);
}

std::optional<Odmowa> SiedzibaSwinWPartii(const sql::Database& program, qint64 partia, const QString& nrGospod) {
    // Only the existence of a row matters, so a constant is selected; the batch is part of the
    // condition, and the same herd number in another batch is no obstacle.
    if (!program.first(QStringLiteral("SELECT 1 FROM PartiaG WHERE Partia = ? AND NrGospod = ?"), {partia, nrGospod}))
        return std::nullopt;
    return Odmowa{7,
                  Box{QStringLiteral("KONTROLA POPRAWNOŚCI"),
                      QStringLiteral("Siedziba stada: ") + nrGospod + QStringLiteral(" już istnieje!\nPopraw!"), Icon::Warning},
                  QStringLiteral("TextNrGospodarstwa"), false};
}

WynikSiedziby ZapiszSiedzibeSwin(const sql::Database& program, const sql::Database& stale, const DaneSiedzibySwin& d,
                                qint64 partia, qint64 proponowany, std::optional<qint64> edytowany,
                                bool sprawdzDuplikat) {
    // The five columns that bear the same names in the batch row and in the register are built
    // once and copied into both maps.
    const QVariantMap adres{{QStringLiteral("Wlasciciel"), d.wlasciciel.trimmed()},
                            {QStringLiteral("MiejscowoscPobr"), d.miejscowosc.trimmed()},
                            {QStringLiteral("NrPosesja"), d.nrPosesja.trimmed()},
                            {QStringLiteral("MiejscowoscPobr1"), d.miejscowosc1.trimmed()},
                            {QStringLiteral("NrPosesja1"), d.nrPosesja1.trimmed()}};
    QVariantMap kolumny = adres;
    kolumny.insert(QStringLiteral("NrGospod"), d.nrGospod.trimmed());
    kolumny.insert(QStringLiteral("Uwagi"), d.uwagi.trimmed());
    // The register spells the herd number's column NRGOSPOD and gets no remarks: those belong to
    // the batch row alone.
    QVariantMap rejestr = adres;
    rejestr.insert(QStringLiteral("NRGOSPOD"), d.nrGospod.trimmed());
    TestDuplikatu duplikat;
    // Without `sprawdzDuplikat` the callback stays empty. The lambda holds references to this
    // call's arguments, so it must not be kept after the call ends; `p` is the batch the writer
    // asks about.
    if (sprawdzDuplikat) duplikat = [&](qint64 p) { return SiedzibaSwinWPartii(program, p, d.nrGospod); };
    return ZapiszSiedzibeZWierszemRejestru(program, stale, kolumny, rejestr, partia, proponowany, edytowany, duplikat);
}

}  // namespace tavrel::wspolne
