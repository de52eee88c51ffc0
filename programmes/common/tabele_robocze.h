// The protocol work tables of the working database are declared in db/ (every protocol,
// blank ones included, prints through them); the serology printouts reach them by the
// names they always used.
#pragma once
#include "db/tabele_robocze.h"

namespace tavrel::wspolne {

using db::tabeleRoboczeProtokolu;
using db::UtworzTabeleRobocze;

}  // namespace tavrel::wspolne
