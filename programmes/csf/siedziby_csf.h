// The herd seats of a classical swine fever batch: the pig batch kit's herd-seat rules under
// this programme's names (the African swine fever window shares them).
#pragma once
#include "programmes/common/pigs/siedziby_swin.h"

namespace tavrel::csf {

using wspolne::WynikSiedziby;
using DaneSiedzibyCsf = wspolne::DaneSiedzibySwin;
inline constexpr auto& SprawdzSiedzibeCsf = wspolne::SprawdzSiedzibeSwin;
inline constexpr auto& SiedzibaCsfWPartii = wspolne::SiedzibaSwinWPartii;
inline constexpr auto& ZapiszSiedzibeCsf = wspolne::ZapiszSiedzibeSwin;

}  // namespace tavrel::csf
