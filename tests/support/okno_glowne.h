// The stand-in main window of the window tests: the two labels the program's windows read
// from it (the active district `LabelKodPiw` and the working date `LabelData`), named as the
// main window names them, and the window registered as the program's main window.
#pragma once
#include "core/globals.h"

#include <QDate>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace tavrel::test {

struct EtykietyOknaGlownego {
    QLabel* kod;
    QLabel* data;
};

inline EtykietyOknaGlownego UstawOknoGlowne(QWidget& glowne, const QString& kodPiw, const QDate& data) {
    glowne.setObjectName(QStringLiteral("aMain"));
    auto* kod = new QLabel(kodPiw, &glowne);
    kod->setObjectName(QStringLiteral("LabelKodPiw"));
    auto* d = new QLabel(data.toString(QStringLiteral("dd.MM.yyyy")), &glowne);
    d->setObjectName(QStringLiteral("LabelData"));
    g().OknoGlowne = &glowne;
    return {kod, d};
}

}  // namespace tavrel::test
