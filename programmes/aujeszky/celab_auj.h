// The Aujeszky batch in the laboratory system's import file ("celab_teren"): one group per
// herd seat with samples (group id "9", the sampling year's last two digits, its month and
// the herd seat's id; field-module 30001), each sample described by its bar code and
// carrying the coded fields of the laboratory's dictionaries. The file's frame (header,
// groups, escaping, settings) is the shared writer's (programmes/common/celab.h).
#pragma once
#include "platform/sql/database.h"
#include "programmes/common/celab.h"

#include <QDate>
#include <QList>
#include <QString>

namespace tavrel::aujeszky {

// The codes of the coded fields, each for the text as stored (exact unless said).
using wspolne::RodzajStadaCLab;
using wspolne::StatusStadaCLab;
QString SzczepienieCLab(const QString& s);       // "tak" 717001, "nie" 718001, else 719001
QString ObjawyCLab(const QString& objawy);       // the clinical-signs table, else 285001 ("brak danych")

// The coded fields of one sample of a herd seat; `monitoring` (BadanieNr "M") adds 104001.
// An age unit outside "tyg", "m-c" and "lat" writes an empty value.
QList<wspolne::PoleCelab> PolaCelabAuj(const sql::Row& probka, const sql::Row& siedziba, bool monitoring);

// The group of a herd seat with its samples (in ascending NrStado).
wspolne::GrupaCelab GrupaCelabAuj(const sql::Row& partia, const sql::Row& siedziba, const QList<sql::Row>& probki,
                                  const QString& nip, const QString& sha1);

// The proposed file name: "CT_ChA_Partia<batch>_DataPobrania<yyyy-MM-dd>".
inline QString NazwaPlikuCelabAuj(const QString& partia, const QDate& dataPobr) {
    return wspolne::NazwaPlikuCelabSwin(partia, dataPobr);
}

}  // namespace tavrel::aujeszky
