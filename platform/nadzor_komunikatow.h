// A watch over every entry any message recorder records, before a test can clear it: the
// test programs check each message the program shows them (that it names files by their
// path on this machine).
#pragma once
#include "platform/messages.h"

#include <functional>

namespace tavrel::msg {
// Installs the watch (an empty function removes it).
void UstawNadzor(std::function<void(const Recorder::Entry&)> nadzor);
}  // namespace tavrel::msg
