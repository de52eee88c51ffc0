// The monthly files for the voivodeship office (DAD), as data: the whole month of a
// programme's database as the lines of one "|" file, built without a window. One builder
// serves every programme; what differs is its declaration: the chain that opens the month,
// the tables with the ordered fields of their lines, the words of its boxes, file name and
// mail subject, and whether the sections are whole tables or grouped per batch and herd
// seat. The run that asks, saves, packs and mails it is wysylka_miesieczna.h.
//
// The file: text in Windows-1250, lines ended by CR LF; the first line "[Partia]|<district>|
// <town>|<mm>|<marker>|", every other section opened by its bare marker ("[PartiaG]");
// every field followed by "|", an empty field a bare "|". A table without rows gives no
// section at all. Values go as the database holds them: dates dd.MM.yyyy, the age with the
// decimal comma, Null empty; in the remarks (Uwagi) each CR becomes a blank, and nothing
// else anywhere is changed (a line feed or a "|" in a value is written as it stands: the
// office's software reads the file so).
#pragma once
#include "core/exchange/linie.h"
#include "db/maszyneria.h"
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tavrel::eksport {

// One section: a table and the columns of its line in order ("" an empty field).
struct Sekcja {
    QString tabela;
    QStringList pola;
};

enum class Uklad {
    Tabele,     // each table whole, in stored order
    Grupowany,  // the batches, then per batch its herd seats, then per herd seat its samples
};

struct Deklaracja {
    QString nazwa;           // file name part: "PIW<district>-<town>_<nazwa>_Miesiac_<mm>-<yyyy>"
    QString znacznik;        // the first line's marker word: "SER", "AUJ", "BTV"
    QString pytanie;         // the question's word ("Serologia"); empty: no question asked
    QString modulBrakuDanych;  // "Brak danych do wysyłki z modułu <...> za m-c <month>!"
    QString temat;           // "<temat> - Dane za okres <yyyy>-<mm>"
    QString gotowy;          // over the archive: "Plik spakowano w katalogu: " or "Plik przygotowano w katalogu: "
    bool pakujPoRamkach = false;  // packing runs after the progress frames are hidden
    std::function<bool(const db::Okres&)> lancuch;      // makes the month's file BazaProgramu
    std::function<bool()> sprawdz;  // a check of BazaProgramu before anything is written (may be empty)
    QList<Sekcja> sekcje;    // in file order; a grouped file has three: Partia, PartiaG, Badanie
    Uklad uklad = Uklad::Tabele;
};

const Deklaracja& Serologia();
const Deklaracja& Aujeszky();
const Deklaracja& Bluetongue();

// What the lines of a file say while they are built: a table begun (its row count, -1 before
// it is known) and each row written.
struct Postep {
    std::function<void(const QString& tabela, int wierszy)> tabela;
    std::function<void(int wiersz)> wiersz;
};

// The town of the district office: Miasto of the PIW row of the district in the constants
// database; empty when there is none.
QString Miasto(const sql::Database& stale, const QString& kodPiw);
// "PIW<district>-<town>_<nazwa>_Miesiac_<mm>-<yyyy>", no extension.
QString NazwaPliku(const Deklaracja& d, const QString& kodPiw, const QString& miasto, const QDate& robocza);
// "<temat> - Dane za okres <yyyy>-<mm>": the year first.
QString Temat(const Deklaracja& d, const QDate& robocza);
// The whole file's lines, read from one state of the database.
wymiana::Linie Linie(const sql::Database& baza, const Deklaracja& d, const QString& kodPiw, const QString& miasto,
                     const QDate& robocza, const Postep& postep = {});

// The offer's opening when the file went out unpacked (packing switched off): the
// bluetongue declaration's own, and every declaration's when packing is off.
inline const QString NiespakowanyGotowy = QStringLiteral("Plik przygotowano w katalogu: ");

}  // namespace tavrel::eksport
