/*
 * Bounds travel through an environment variable, which child processes inherit; this process
 * rereads it after each change.
 */
#include "support/krotkie_granice.h"

#include "platform/sql/czekanie_na_blokade.h"
#include "platform/sql/granice_czekania.h"

#include <QStringList>
#include <QTest>
#include <QtGlobal>

namespace tavrel::test {

// Kept apart from the value, since qgetenv gives an empty array for an unset variable too.
KrotkieGranice::KrotkieGranice(const QString& ustawienie)
    : bylo_(qEnvironmentVariableIsSet("TAVREL_TEST_GRANICE")), poprzednie_(qgetenv("TAVREL_TEST_GRANICE")) {
    qputenv("TAVREL_TEST_GRANICE", ustawienie.toUtf8());
    const QStringList zle = sql::wczytajGraniceCzekania();
    if (!zle.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("TAVREL_TEST_GRANICE: %1").arg(zle.join(u' '))), __FILE__, __LINE__);
}

KrotkieGranice::~KrotkieGranice() {
    if (bylo_) qputenv("TAVREL_TEST_GRANICE", poprzednie_);
    else qunsetenv("TAVREL_TEST_GRANICE");
    sql::wczytajGraniceCzekania();
}

GranicaNaPlikach::GranicaNaPlikach(int ms) { sql::ustawCzekanieMs(ms); }
// Sets 0, not the earlier bound, so nested instances do not restore each other's.
GranicaNaPlikach::~GranicaNaPlikach() { sql::ustawCzekanieMs(0); }

QString slowaGranicyPolecenia() {
    // Integer division: 4500 ms reads as 4 s.
    return QStringLiteral("nie wykonał polecenia w ciągu %1 s").arg(sql::granicaPoleceniaMs() / 1000);
}

}  // namespace tavrel::test
