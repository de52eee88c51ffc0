// A database read again once the server answers: what a window showing it does after a commit
// whose answer was lost (niepewny_zapis.h), without the clerk's act and without a window of
// waiting.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace tavrel::sql {

// Runs `f` on the thread of `kontekst` (while it lives), after the act under way, once the
// database at `sciezka` answers on a link of its own: asked on the tries' thread (one for all
// such waits, platform/watek_wlasny.h) every two seconds, for up to five minutes or until the
// context goes, each try bounded as any call and shown nowhere. Asked again for the same
// context and database while it waits, it waits once.
void gdySerwerOdpowie(QObject* kontekst, const QString& sciezka, std::function<void()> f);

}  // namespace tavrel::sql
