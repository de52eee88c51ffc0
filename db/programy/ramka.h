// What every programme chain shares: the open-or-create frame and the steps of the
// upgrade lists.
#pragma once
#include "db/maszyneria.h"

#include <functional>

namespace tavrel::db::programy::ramka {

// The end of every missing-file notice.
QString PoKliknieciu();

// One step of an upgrade list. Dodaj: the column probe adds the column when it is missing.
// Ustaw: the column gets this type and size (rebuilt keeping its values when it differs,
// added when it is missing). Text and Memo columns accept the empty string.
struct Krok {
    enum Rodzaj { Dodaj, Ustaw } rodzaj;
    const char* tabela;
    const char* kolumna;
    sql::Typ typ;
    int rozmiar;
};
void Wykonaj(const sql::Database& baza, const QList<Krok>& kroki);

// Is there a table of that name (letter case ignored)?
bool MaTabele(const sql::Database& baza, const QString& tabela);

struct Opis {
    QList<sql::Table> uklad;  // the tables in create order
    QString brak;             // the missing-file notice, whole
    QString sukces;           // the confirmation of a new file, whole
    // The upgrade of an existing file (after its missing tables were made); false when it
    // stopped after showing why. Errors (Blad) it raises end the chain.
    std::function<bool(const sql::Database&)> aktualizuj;
    // Run after the file was opened, new or not (an error it raises ends the chain).
    std::function<bool()> poOtwarciu;
};
// The open-or-create chain (see bazy_programow.h).
bool Lancuch(const QString& sciezka, const Okres& okres, const Opis& opis);

}  // namespace tavrel::db::programy::ramka
