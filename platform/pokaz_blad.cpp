// PokazBlad (messages.h): the error being handled shown to the clerk. It stands apart from
// the other message boxes because a refused correction has a box of its own (poprawki.h),
// and the corrections show their boxes through the messages.
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/poprawki.h"

namespace tavrel {

void PokazBlad(const QString& title) {
    // A correction refused for another workstation's save has its own box and choice.
    if (sql::PokazOdmowePoprawki(title)) return;
    const Blad b = biezacyBlad();
    // A lost link to the server is no fault for the programmer: the title names it, the
    // text says what was not saved and that the action may be repeated.
    msg::ask({b.numer == nr::UtraconeLacze ? QStringLiteral("BRAK POŁĄCZENIA Z SERWEREM") : title, b.opis, msg::Icon::Warning});
}

}  // namespace tavrel
