// The XML import file of the laboratory information system ("celab_teren"): the header
// with the sampling vet, then one group per herd seat and kind of test with its samples
// and their coded fields. Lines end as the laboratory's reader expects them: the header
// lines with a CR alone and the whole header closed by CR LF, every group line with CR LF and an empty
// line after each sample's fields and after each group. Every value taken from the data
// is written with "&", "<" and ">" as entity references.
//
// Three values belong to the laboratory and are settings ("celab/przestrzen" the import's
// namespace URI, "celab/strona" the upload page, "celab/sha1" the installation's SHA-1
// value); the README names them.
#pragma once
#include "platform/sql/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace tavrel::wspolne {

struct UstawieniaCelab {
    QString przestrzen, strona, sha1;
};
UstawieniaCelab UstawieniaCelabu();

// The species code: "bydło"/"bydlo" 65001, "owce"/"owca" 318001, "kozy"/"koza" 307001 (letter
// case ignored); any other word, an empty one included, "0" after the warning "Proba
// wysłania do CT gatunku: ..." under "OSTRZEŻENIE".
QString GatunekCLab(const QString& gatunek);
// The sex code: the female words ("krowa", "jałówka", "owca", "koza", "klacz", "suka",
// "kotka", "samica", "locha", "prosię", letter case ignored) "272001", every other "271001".
QString PlecCLab(const QString& plec);
// The age-unit code: "tyg" 721001, "m-c" 722001, "lat" 723001, any other "".
QString JednostkaCLab(const QString& jednostka);

// Character data: "&", "<", ">" as entity references.
QString XmlTekst(const QString& t);

// The sampling vet of the header.
struct LekarzCelab {
    QString numer, nazwa, adres1, adres2, email, telefon;
};
// The batch's vet text split into first name and surname as the register holds them: two
// words one each, three the first two and the last, four two and two. Blad 5 for a text
// without a blank.
std::pair<QString, QString> RozbijLekarza(const QString& lekarz);

// The batch's vet as the constants' register holds him (looked up by first name and
// surname); without his number the box "Brak numeru lekarza!" under "INFORMACJA" is shown
// and the export goes on. Blad 5 for a vet text without a blank.
LekarzCelab LekarzDoCelab(const sql::Database& stale, const QString& lekarz);
// The district office's tax number; without one the box "Stwierdzono brak nr NIP!" under
// "INFORMACJA" is shown and the export goes on with an empty number.
QString NipDoCelab(const sql::Database& stale, const QString& powiat);

// The declaration, the root's start tag and the vet's elements.
QString NaglowekCelab(const UstawieniaCelab& u, const LekarzCelab& l);
inline QString KoniecCelab() { return QStringLiteral("</celab_teren>\r\n"); }
// The file's text with every character Windows-1250 has no byte for as a character
// reference ("ø" as "&#248;"): the file declares that code page, so its reader gets the
// character back and no letter becomes "?".
QString OdwolaniaZnakowCelab(const QString& tekst);
// Writes the file (OdwolaniaZnakowCelab, then as cp1250::writeText: whole or nothing).
void ZapiszPlikCelab(const QString& sciezka, const QString& tekst);

// The column-settings text of a group (escaped mark-up, 1,936 characters).
QString UstawieniaKolumnCelab();

// A coded field of a sample record: the field's id and its value as written.
using PoleCelab = std::pair<QString, QString>;
// One sample of a group: the serology values the group codes itself, or (a programme with
// its own codes) the record's description and its coded fields ready.
struct ProbkaCelab {
    QString nrStado, plec, wiekTyp, wiek, ciaza, kolczyk, gatunek;
    std::optional<QString> opis;
    std::optional<QList<PoleCelab>> pola;
};
// One group: a herd seat's samples of one kind of test.
struct GrupaCelab {
    int porzadek = 1;      // the kind's ordinal, 1..6
    QString kod;           // the kind's code
    QDate dataPobr;
    qint64 partiaG = 0;
    QString nip, uwagi, sha1;
    QString miejscowosc, wlasciciel, nrPosesja, nrGospod, powiat;
    QList<ProbkaCelab> probki;  // in ascending NrStado
    // Each line ended by CR LF (serology's reader), or the blocks as written: lines ended by
    // CR, each block closed by CR LF.
    bool liniamiCrLf = true;
};
// The group's text as the file carries it.
QString GrupaCelabTekst(const GrupaCelab& g);

// The kinds of test: ordinal, code and the sample flags that put a sample in the kind.
struct RodzajCelab {
    int porzadek;
    QString kod;
    QStringList flagi;
};
const QList<RodzajCelab>& RodzajeCelab();

// ------------------------------------------------------------------ pig herd seats

// The pig programmes' groups (Aujeszky, ASF farms): one group per herd seat with samples
// (ordinal 9, field module 30001), each sample described by its bar code.
// Herd type, lower-cased: "zarodowe" 764001, "tuczarnia" 761001, any other 760001.
QString RodzajStadaCLab(const QString& rodzaj);
// The Aujeszky-free status exactly as the status list writes it 717001, any other 718001.
QString StatusStadaCLab(const QString& status);
// The coded fields of a pig sample from the sex to the herd status and 6001, then `dalsze`.
// An age unit outside "tyg", "m-c" and "lat" writes an empty value.
QList<PoleCelab> PolaCelabSwin(const sql::Row& probka, const sql::Row& siedziba, const QList<PoleCelab>& dalsze);
// The group of a herd seat with its samples (in ascending NrStado), each sample's fields by `pola`.
GrupaCelab GrupaCelabSwin(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                          const QString& nip, const QString& sha1,
                          const std::function<QList<PoleCelab>(const sql::Row& probka)>& pola);
// The proposed file name: "CT_ChA_Partia<batch>_DataPobrania<yyyy-MM-dd>".
QString NazwaPlikuCelabSwin(const QString& partia, const QDate& dataPobr);

}  // namespace tavrel::wspolne
