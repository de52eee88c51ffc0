#include "core/config.h"

#include "platform/errors.h"
#include "platform/places.h"

#include <QDir>

namespace tavrel {

void TworzKatalog(const QString& winPath) {
    const QString p = places::local(winPath);
    if (QDir(p).exists()) return;
    if (!QDir().mkpath(p))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(winPath));
}

}  // namespace tavrel
