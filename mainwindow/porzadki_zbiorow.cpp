/*
 * Both commands return nothing, so a caller cannot tell a refusal from a finished run.
 */
#include "mainwindow/porzadki_zbiorow.h"

#include "db/defrag.h"
#include "db/gruzlica.h"
#include "db/maszyneria.h"
#include "platform/desktop/okna/messages.h"

namespace tavrel::glowne {

void MenDefrag() {
    if (msg::ask({QStringLiteral("DEFRAGMENTACJA"), QStringLiteral("Czy na pewno wykonać defragmentację baz danych?"),
                  msg::Icon::Information, msg::Buttons::YesNo, msg::Answer::Yes}) != msg::Answer::Yes)
        return;
    // Lives until the function returns, so it spans the whole compaction.
    db::Klepsydra klepsydra;
    db::DefragRobot();
}

void menCzyszcGr() {
    db::Okres okres;
    try {
        // Read before the question because the month is named in it; the same value goes to the
        // cleaning, so the month confirmed is the month cleaned.
        okres = db::OkresRoboczy();
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Czyszczenie zbiorów!"));
        return;
    }
    if (!Pytanie(QStringLiteral("Czy na pewno wykonać czyszczenie zbiorów dotyczących gruźlicy w m-cu: ") + okres.miesiac +
                     QStringLiteral("?"),
                 QStringLiteral("PYTANIE")))
        return;
    db::CzyscZbioryGr(okres);
}

}  // namespace tavrel::glowne
