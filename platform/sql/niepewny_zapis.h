// What a commit whose answer never came (nr::NiepewnyZapis: it is not known whether it was
// saved) leaves to the windows showing that database: they are told, so that they read it again
// once the server can say what it holds (gdy_serwer_odpowie.h), without the clerk's act and
// without a window of waiting.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace tavrel::sql {

// Runs `f` on the thread of the windows, while `kontekst` lives, each time a commit (or a write
// of its own) to a database the server holds went and its answer was lost there: its path
// (Database::path) given.
void poNiepewnymZapisie(QObject* kontekst, std::function<void(const QString& sciezka)> f);
// Tells every one of them of the database at `sciezka` (on the thread of the windows; elsewhere
// nothing).
void zglosNiepewnyZapis(const QString& sciezka);

}  // namespace tavrel::sql
