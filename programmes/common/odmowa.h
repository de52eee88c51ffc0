// The batch, herd-seat and sample frames' refusals, as the kit names them: the program's one
// refusal and its display (platform/desktop/okna/odmowa.h) taken into the kit's namespace, and the
// warning naming the field that holds the exchange files' separator "|".
#pragma once
#include "platform/desktop/okna/messages.h"
#include "platform/desktop/okna/odmowa.h"

#include <QString>

namespace tavrel::wspolne {

using tavrel::Odmowa;
using tavrel::OdmowaDlugosci;
using tavrel::OdmowaInformacja;
using tavrel::OdmowaOstrzezenie;
using tavrel::OdmowaZwykla;
using tavrel::PokazOdmowe;

// The warning naming the field that holds the exchange files' separator "|".
msg::Box OstrzezenieZnaku(const QString& podpis);

}  // namespace tavrel::wspolne
