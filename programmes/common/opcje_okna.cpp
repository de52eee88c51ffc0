#include "programmes/common/opcje_okna.h"

#include "programmes/common/ramka_wyboru.h"

#include "core/globals.h"
#include "dictionaries/wybor.h"
#include "platform/desktop.h"
#include "programmes/common/klawisze.h"
#include "programmes/common/partie.h"
#include "programmes/common/siedziby.h"
#include "programmes/common/stopka_ramki.h"
#include "core/siatka.h"
#include "core/tabele.h"
#include "platform/dateformat.h"
#include "platform/ekran.h"
#include "platform/fokus_w_ramce.h"
#include "platform/kolejnosc_ramki.h"
#include "platform/messages.h"
#include "platform/zmiany_ramek.h"
#include "programmes/common/szukanie_partii.h"
#include "programmes/common/zrodlo_danych.h"

#include <algorithm>
#include <QCheckBox>

#include <limits>
#include <optional>

namespace tavrel::wspolne {

void UstawCheck(QCheckBox* check, const QString& klucz) {
    try {
        const auto wiersze = g().BazaStale.select(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {klucz});
        if (wiersze.size() == 1) {
            check->setEnabled(true);
            check->setChecked(wiersze[0].value(0).toBool());
        } else {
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
    p.setColor(QPalette::WindowText, k);
    p.setColor(QPalette::ButtonText, k);
    c->setPalette(p);
}

}  // namespace tavrel::wspolne
