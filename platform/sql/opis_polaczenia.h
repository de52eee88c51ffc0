// How a link to the database server is described to its client library: a connection's, and
// that of the link over which a wait asks whether the server lives (the question, bounded by
// the wait's watch, czuwanie_p.h, whatever the client library does).
#pragma once
#include <QByteArray>
#include <QString>

namespace tavrel::sql {

struct Serwer;

// The client library's description of a connection to `s` with the connect options
// `opcje` ("key=value" separated by ";"), as Qt's server driver hands it over: each value
// quoted, the options' ";" turned into blanks.
QByteArray opisPolaczenia(const Serwer& s, const QString& opcje);

// The description of the link that asks whether the server `s` lives: the connection's own
// (its connect options `opcje`), its first word bounded by the question's bound in the whole
// seconds of the client library's connect timeout (never under its shortest, two). Whether
// the server answers a link so described (any answer, a refusal too): the question, asked on
// a thread that may wait (the watch does not wait for it past granicaPytaniaOZycieMs()).
QByteArray opisPytania(const Serwer& s, const QString& opcje);
bool serwerOdpowiada(const QByteArray& opis);

}  // namespace tavrel::sql
