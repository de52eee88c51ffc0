#include "db/deklaracje.h"

#include <algorithm>

namespace tavrel::db {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
QStringList l(std::initializer_list<const char*> nazwy) {
    QStringList r;
    for (const char* n : nazwy) r << s(n);
    return r;
}
Odwolanie o(const char* kolumna, const char* tabela, const char* cel) { return {s(kolumna), s(tabela), s(cel)}; }
// The constants database, whose dictionaries' and vets' numbers other files hold.
const char* const Stale = "Stale.mdb";
Odwolanie doStalych(const char* kolumna, const char* tabela, const char* cel) { return {s(kolumna), s(tabela), s(cel), s(Stale)}; }
}  // namespace

const QList<KluczWiersza>& KluczeWierszy() {
    static const QList<KluczWiersza> klucze = [] {
        QList<KluczWiersza> k;
        // --- The months: batches, herd seats, samples and results ---------------------
        // A batch by its number, which the clerk gives.
        k.append({s("Partia"), l({"Partia"}), {}, false, {}, false, true});
        // A herd seat by its batch and herd-seat number (a farm's sampled building besides,
        // where a holding may be sampled in several buildings of one batch).
        k.append({s("PartiaG"), l({"Partia", "NrGospod", "BudynekNr"}), s("PartiaG"), false,
                  {o("Partia", "Partia", "Partia")}});
        k.append({s("PartiaG"), l({"Partia", "NrGospod"}), s("PartiaG"), false, {o("Partia", "Partia", "Partia")}});
        // The Salmonella tests, before the months' samples: they have neither column.
        k.append({s("Badanie"), {}, s("IdBadanie"), false, {o("IdFerma", "Ferma", "IdFerma")}});
        // A sample by its herd seat and number; the tuberculosis month names its herd seat
        // Partia; the trichinella and rabies orders have no herd seats.
        k.append({s("Badanie"), l({"PartiaG", "NrProbki"}), {}, false, {o("PartiaG", "PartiaG", "PartiaG")}});
        k.append({s("Badanie"), l({"Partia", "NrProbki"}), {}, false, {o("Partia", "PartiaG", "PartiaG")}});
        k.append({s("Badanie"), l({"Partia", "NrProbki"}), {}, false, {o("Partia", "Partia", "Partia")}});
        // The vaccinated animals of a vaccination record.
        k.append({s("Badanie"), l({"Partia", "Lp"}), {}, false, {o("Partia", "Partia", "Partia")}});
        // The result tables of the serology and tuberculosis months: a result by its sample.
        for (const char* wyniki : {"EBB", "Br", "BrOK", "NZK", "ZSt", "Nos", "Q", "IBRIPV", "Par", "Klucz1", "Klucz2", "Klucz3"})
            k.append({s(wyniki), l({"Partia", "NrProbki"}), {}, false, {o("Partia", "PartiaG", "PartiaG")}});
        // The monthly report tables of the vaccination month.
        for (const char* sprawozdanie : {"Sprawozdanie", "BadanieZwalczanie", "Statusy", "StalyMonitoring"})
            k.append({s(sprawozdanie), l({"Typ", "MC", "KodPIW"})});
        // --- The year files ------------------------------------------------------------
        // Single samples and outbreak reports by their numbers.
        for (const char* rejestr : {"Probka", "ASFDO", "ASFDP", "ASFSZ", "ASFSP"}) k.append({s(rejestr), l({"NrProbki"})});
        k.append({s("RaportPLW"), l({"ID"})});
        // Farm inspections and pig movements, their samples, controls and shortcomings.
        k.append({s("Perlustracja"), l({"NrPerlustracji"})});
        k.append({s("PerlustracjaProbkobranie"), l({"NrPerlustracji", "NrStado", "NrProbki"})});
        k.append({s("PerlustracjaKontrola"), l({"NrPerlustracji", "NrKontroli"})});
        k.append({s("PerlustracjaUchybienia"), l({"NrPerlustracji", "NrKontroli", "NrUchybienia"})});
        k.append({s("Wywoz"), l({"NrWywoz"})});
        k.append({s("WywozProbkobranie"), l({"NrWywoz", "NrStado", "NrProbki"})});
        // Salmonella: a farm by its veterinary number, its poultry houses and flocks by it.
        k.append({s("Ferma"), l({"WNI"}), s("IdFerma")});
        k.append({s("Kurnik"), l({"IdFerma", "Kurnik"}), s("IdKurnik"), false, {o("IdFerma", "Ferma", "IdFerma")}});
        k.append({s("Stado"), l({"IdFerma", "Kurnik", "KolejneStado", "Rok"}), s("IdStado"), false,
                  {o("IdFerma", "Ferma", "IdFerma")}});
        // The herd registers by the herd's number; a herd's vet by the constants' vet number
        // (a register from before that column has none).
        for (const char* gatunek : {"BYDLO", "KOZY", "OWCE", "SWINIE"}) {
            k.append({s(gatunek), l({"NR_STADA"}), {}, false, {doStalych("IDLekarz", "Lekarz", "IDLekarz")}});
            k.append({s(gatunek), l({"NR_STADA"})});
        }
        // A bill by its number.
        for (const char* rachunki : {"Rachunek", "RachunekAuj", "RachunekBTV", "RachunekASF", "RachunekSzczep", "RachunekWsc"})
            k.append({s(rachunki), l({"RachNr"})});
        // --- The constants -------------------------------------------------------------
        // An operator by login; the number shown beside the name stays while it is free.
        k.append({s("OPERATORZY"), l({"OP_LOGIN"}), s("OP_NUMER"), true});
        k.append({s("OPERATORZY"), l({"OP_LOGIN"})});
        // The institution record and the bill defaults: one record each.
        k.append({s("PODATNIK"), {}, {}, false, {}, true});
        k.append({s("Rachunek"), {}, {}, false, {}, true, false, l({"NrRachunku"})});
        k.append({s("PARAMETRY"), l({"KLUCZ"})});
        k.append({s("PIW"), l({"IDPIW"})});
        k.append({s("DAD"), l({"IDWIW"})});
        // The dictionaries by their names or codes; their numbers are the program's own.
        k.append({s("GATUNEK"), l({"NazGatunek"}), s("IDGatunek")});
        k.append({s("PLEC"), l({"IDGatunek", "NazPlec"}), {}, false, {o("IDGatunek", "GATUNEK", "IDGatunek")}});
        k.append({s("MASC"), l({"IDGatunek", "KodMasc"}), {}, false, {o("IDGatunek", "GATUNEK", "IDGatunek")}});
        k.append({s("RASA"), l({"IDGatunek", "KodRasa"}), {}, false, {o("IDGatunek", "GATUNEK", "IDGatunek")}});
        k.append({s("TKANKA"), l({"NazTkanka"}), s("IDTkanka")});
        k.append({s("MPobrania"), l({"NazMPobrania"}), s("IDMPobrania")});
        k.append({s("CHOROBA"), l({"KodChoroba"}), s("IDChoroba")});
        k.append({s("LABORATORIUM"), l({"Nazwa"}), s("IDLabor")});
        k.append({s("Lekarz"), l({"NAZWA", "Nazwisko", "Imie"}), s("IDLekarz")});
        k.append({s("UwagiPartia"), l({"PODPOWIEDZ"}), s("IDPODP")});
        k.append({s("UwagiProbka"), l({"PODPOWIEDZ"}), s("IDPODP")});
        k.append({s("ZAKLAD"), l({"IdRzezni"})});
        k.append({s("Gospodarstwo"), l({"NRGOSPOD"})});
        k.append({s("WykazChorob"), l({"Skrot"})});
        k.append({s("Szczepionka"), l({"Nazwa", "Seria"})});
        return k;
    }();
    return klucze;
}

QStringList PlikiWskazywane() {
    QStringList pliki;
    for (const KluczWiersza& k : KluczeWierszy())
        for (const Odwolanie& o : k.odwolania)
            if (!o.plik.isEmpty() && !pliki.contains(o.plik.toLower())) pliki << o.plik.toLower();
    return pliki;
}

const KluczWiersza* KluczTabeli(const QString& tabela, const QList<sql::Column>& kolumny, const QStringList& tabele) {
    const auto ma = [&](const QString& nazwa) {
        for (const sql::Column& k : kolumny)
            if (k.name.compare(nazwa, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (const KluczWiersza& k : KluczeWierszy()) {
        if (k.tabela.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        if (!std::all_of(k.kolumny.begin(), k.kolumny.end(), ma) || !std::all_of(k.rozpoznanie.begin(), k.rozpoznanie.end(), ma))
            continue;
        if (!k.numer.isEmpty() && !ma(k.numer)) continue;
        if (!std::all_of(k.odwolania.begin(), k.odwolania.end(), [&](const Odwolanie& od) {
                return ma(od.kolumna) && (!od.plik.isEmpty() || tabele.contains(od.tabela, Qt::CaseInsensitive));
            }))
            continue;
        return &k;
    }
    return nullptr;
}

}  // namespace tavrel::db
