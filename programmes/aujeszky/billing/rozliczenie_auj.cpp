#include "programmes/aujeszky/billing/rozliczenie_auj.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "programmes/billing/wizyty_stad.h"

namespace tavrel::rozliczenia::aujeszky {

namespace {

const QString Tabela = QStringLiteral("WyliczeniowySGr");

}  // namespace

bool PrzygotujWyliczeniowy(const sql::Database& robot, const OkresRozliczenia& p) {
    return PrzygotujWizytyStad(robot, p, ZrodloWizytAuj);
}

void PrzeliczKwoty(const sql::Database& robot, const Stawka& s1, const Stawka& s2, const Stawka& s6) {
    const auto wiersze = robot.select(QStringLiteral("SELECT ") + robot.idSelect() +
                                      QStringLiteral(", OgolemS, Za1sztS, Za2sztS, Za6sztS FROM WyliczeniowySGr ORDER BY ") +
                                      robot.id());
    robot.transaction([&] {
        for (const auto& w : wiersze) {
            const Progi p = LiczProgi(int(w.value(QStringLiteral("OgolemS")).toLongLong()), s1, s2, s6);
            QVariantMap v;
            Kwota razem;
            const Prog* progi[3] = {&p.p1, &p.p2, &p.p6};
            const char* nr[3] = {"1", "2", "6"};
            for (int i = 0; i < 3; ++i) {
                const QString za = QStringLiteral("Za%1sztS").arg(QLatin1String(nr[i]));
                if (progi[i]->kwota) {
                    v.insert(za, progi[i]->kwota->naDouble());
                    v.insert(QStringLiteral("M%1sztS").arg(QLatin1String(nr[i])), progi[i]->znak);
                    razem += *progi[i]->kwota;
                } else {
                    razem += Kwota::zWartosci(w.value(za));
                }
            }
            v.insert(QStringLiteral("RazemS"), razem.naDouble());
            v.insert(QStringLiteral("Razem"), razem.naDouble());
            robot.update(Tabela, w.value(sql::Wiersz).toLongLong(), v);
        }
    });
}

}  // namespace tavrel::rozliczenia::aujeszky
