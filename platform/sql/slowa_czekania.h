// The waiting window's words (czekanie_na_serwer.h): its first line, naming the server a call
// waits on, and its second, what is waited for, in the words of what the act under way does
// when it waits behind another workstation's lock (rodzaj_czynnosci.h).
#pragma once
#include "platform/sql/wezwanie.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QString>

namespace tavrel::sql {

struct Serwer;

// The first line while a connection is made: "Łączenie z serwerem bazy danych <host>, port
// <port>, baza <baza> …".
QString tekstLaczenia(const Serwer& s);
// The first line for a call other than a connection: "Oczekiwanie na serwer bazy danych
// <host>, port <port>, baza <baza> …".
QString tekstOczekiwania(const Serwer& s);
// The second line: what is waited for; `zyje` once the server has been found to answer
// after a long silence (the call waits inside the server). Another workstation's lock is
// waited for by what the act under way does (`czynnosc`: a save, a search, a look-up).
QString tekstCzekania(Oczekiwanie co, bool zyje = false, Czynnosc czynnosc = Czynnosc::Zapis);

}  // namespace tavrel::sql
