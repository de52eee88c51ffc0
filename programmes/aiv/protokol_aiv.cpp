#include "programmes/aiv/protokol_aiv.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/okno_partii.h"
#include "programmes/common/protokol_fermowy.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/wydruk_protokolu.h"

#include <QGuiApplication>

namespace tavrel::aiv {

QVariantMap MaterialyProtokoluAiv(const QVariantMap& partia) {
    static const QList<std::pair<QString, QString>> rodzaje{{QStringLiteral("narządy"), QStringLiteral("NarzadyWewnetrzne")},
                                                            {QStringLiteral("kość"), QStringLiteral("Kosc")},
                                                            {QStringLiteral("węzły chłonne"), QStringLiteral("WezlyChlonne")},
                                                            {QStringLiteral("inne"), QStringLiteral("Inne")}};
    QVariantMap w;
    for (const auto& r : rodzaje) w.insert(r.second, QString());
    const QString odstep(3, QLatin1Char(' '));
    for (int linia = 1; linia <= 3; ++linia) {
        auto pole = [&](char k) {
            return partia.value(QStringLiteral("MaterialPobrany") + QString::number(linia) + QChar::fromLatin1(k)).toString();
        };
        const QString a = pole('A');
        QString kolumna = QStringLiteral("Inne");
        QStringList czesci{w.value(kolumna).toString(), a};
        for (const auto& r : rodzaje)
            if (a == r.first) {
                kolumna = r.second;
                // The kind's first line starts its text; a later one goes on from it.
                czesci = linia == 1 ? QStringList{} : QStringList{w.value(kolumna).toString()};
            }
        czesci << pole('B') << pole('C');
        w.insert(kolumna, czesci.join(odstep).trimmed());
    }
    return w;
}

std::optional<report::Report> PrzygotujProtokolAiv(qint64 partia, const QString& powiat, const QString& kodAktywny) {
    const sql::Database& robot = g().BazaRobot;
    db::UtworzTabeleRobocze(robot);
    for (const char* t : {"Partia", "PartiaG", "Badanie"}) CzyscTabeleRobot(QString::fromLatin1(t));
    if (!serologia::PrzedDr(QStringLiteral("Partia"), QStringLiteral("Partia"), QString::number(partia), false, QString(),
                            QString(), powiat))
        return std::nullopt;
    wspolne::PrzepiszSiedzibyFermowe(g().BazaProgramu, robot, partia);

    // The protocol shows the samples really recorded; the month's batch keeps its count.
    const auto wiersz = robot.first(QStringLiteral("SELECT ") + robot.idSelect() + QStringLiteral(", * FROM Partia"));
    if (wiersz) {
        QVariantMap w = MaterialyProtokoluAiv(wspolne::WartosciWiersza(*wiersz));
        w.insert(QStringLiteral("IlProbek"), robot.scalar(QStringLiteral("SELECT count(*) FROM Badanie")).toString());
        w.insert(QStringLiteral("KodPIW"), wspolne::KodPiwCztery(wiersz->text(QStringLiteral("Powiat"))));
        w.insert(QStringLiteral("Left2PIW"), kodAktywny.left(2));
        w.insert(QStringLiteral("CzyLP"), QString(0, QChar()));
        w.insert(QStringLiteral("CzyPieczatka"), QString(0, QChar()));
        robot.update(QStringLiteral("Partia"), wiersz->value(sql::Wiersz).toLongLong(), w);
    }
    SztucznyRuch(robot, QStringLiteral("Partia"));
    SztucznyRuch(robot, QStringLiteral("Badanie"));

    report::Report r;
    r.templateName = QStringLiteral("PismoProtokolAIV");
    r.title = QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK DO BADAŃ W KIERUNKU GRYPY PTAKÓW");
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {partia};
    return r;
}

void DrukujProtokolAiv(qint64 partia, const QString& powiat, QWidget* rodzic) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<report::Report> r;
    try {
        r = PrzygotujProtokolAiv(partia, powiat, wspolne::KodAktywny());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    if (r) serologia::UruchomRaport(*r, rodzic);
}

}  // namespace tavrel::aiv
