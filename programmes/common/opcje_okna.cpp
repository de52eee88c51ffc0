/*
 * Loads a check box from the settings table, adding the key when it is absent, and colours a
 * control's text through its palette; the two functions do not depend on each other.
 */
#include "programmes/common/opcje_okna.h"

#include "core/globals.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"

#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tavrel::wspolne {

void UstawCheck(QCheckBox* check, const QString& klucz) {
    try {
        const auto wiersze = g().BazaStale.select(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {klucz});
        if (wiersze.size() == 1) {
            check->setEnabled(true);
            check->setChecked(wiersze[0].value(0).toBool());
        } else {
            // With no row yet, this insert gives the next load its single row, which then also
            // enables the box.
            g().BazaStale.insert(QStringLiteral("PARAMETRY"), {{QStringLiteral("KLUCZ"), klucz}, {QStringLiteral("PARAM3"), false}});
            check->setChecked(false);
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

void KolorCheck(QWidget* c, bool zaznaczony, const QColor& kolor) {
    QPalette p = c->palette();
    const QColor k = zaznaczony ? kolor : QColor(Qt::black);
    // Check boxes and labels draw their text with WindowText, push buttons with ButtonText;
    // setting both serves either kind.
    p.setColor(QPalette::WindowText, k);
    p.setColor(QPalette::ButtonText, k);
    c->setPalette(p);
}

}  // namespace tavrel::wspolne
