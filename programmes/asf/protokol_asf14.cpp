#include "programmes/asf/protokol_asf14.h"

#include "core/globals.h"
#include "core/robocze.h"
#include "core/tabele.h"
#include "db/tabele_robocze.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/okno_partii.h"
#include "programmes/serology/okna_serologii.h"
#include "programmes/serology/wydruk_protokolu.h"

#include <QGuiApplication>

namespace tavrel::asf {

const QList<wspolne::RegulaMaterialu>& MaterialyProtokoluAsf14() {
    static const QList<wspolne::RegulaMaterialu> r{{QStringLiteral("narządy wewnętrzne"), QStringLiteral("NarzadyWewnetrzne")},
                                                   {QStringLiteral("kość"), QStringLiteral("Kosc")},
                                                   {QStringLiteral("węzły chłonne"), QStringLiteral("WezlyChlonne")},
                                                   {QStringLiteral("inne"), QStringLiteral("Inne")}};
    return r;
}

std::optional<report::Report> PrzygotujProtokolAsf14(qint64 partia, const QString& powiat, const QString& kodAktywny) {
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
        QVariantMap w = wspolne::OpisyMaterialow(wspolne::WartosciWiersza(*wiersz), MaterialyProtokoluAsf14());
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
    r.templateName = QStringLiteral("PismoProtokolASF14_2019");
    r.title = QStringLiteral("PROTOKÓŁ POBRANIA PRÓBEK DO BADAŃ W KIERUNKU AFRYKAŃSKIEGO POMORU ŚWIŃ");
    r.selection = QStringLiteral("EXISTS (SELECT 1 FROM Partia AS wybrana WHERE wybrana.Partia = ?)");
    r.params = {partia};
    return r;
}

void DrukujProtokolAsf14(qint64 partia, const QString& powiat, QWidget* rodzic) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<report::Report> r;
    try {
        r = PrzygotujProtokolAsf14(partia, powiat, wspolne::KodAktywny());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    if (r) serologia::UruchomRaport(*r, rodzic);
}

}  // namespace tavrel::asf
