#include "dictionaries/FormRoboczy.h"

#include "core/globals.h"
#include "db/maszyneria.h"
#include "dictionaries/menu_slownikow.h"
#include "platform/data_wpisana.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "ui_FormRoboczy.h"
#include "platform/liczby.h"

using namespace tavrel;
using sql::Database;

namespace {

// The result tables of a serology month, each keyed by the herd seat (its column Partia)
// and the sample number.
const char* const TabeleWynikow[] = {"EBB", "Br", "BrOK", "IBRIPV", "NZK", "Par", "Nos", "Q", "ZST"};

// The highest herd-seat number the database uses anywhere (herd seats, samples, results).
qint64 najwyzszyNrSiedziby(const Database& baza, const QStringList& wyniki) {
    qint64 n = 0;
    auto max = [&](const QString& tabela, const QString& kolumna) {
        const QVariant v = baza.scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(Database::q(kolumna), Database::q(tabela)));
        if (!v.isNull()) n = std::max(n, v.toLongLong());
    };
    max(QStringLiteral("PartiaG"), QStringLiteral("PartiaG"));
    max(QStringLiteral("Badanie"), QStringLiteral("PartiaG"));
    for (const QString& t : wyniki) max(t, QStringLiteral("Partia"));
    return n;
}

}  // namespace

FormRoboczy::FormRoboczy(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormRoboczy>()) {
    ui->setupUi(this);
    setModal(true);
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    connect(ui->Command1, &QPushButton::clicked, this, &FormRoboczy::scal);
    connect(ui->ComAllYear, &QPushButton::clicked, this, &FormRoboczy::zamiana);
}

FormRoboczy::~FormRoboczy() = default;

void FormRoboczy::scal() {
    const Database& baza = g().BazaProgramu;
    try {
        QStringList wyniki;
        const QStringList sa = baza.tables();
        for (const char* t : TabeleWynikow)
            for (const QString& s : sa)
                if (s.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) wyniki << s;
        // The running number starts above every herd-seat number the database holds, so
        // that no number given away belongs to another herd seat or its samples.
        qint64 biezacy = najwyzszyNrSiedziby(baza, wyniki);
        for (int d = 1; d <= 6; ++d) {
            ui->TextNr->setText(QString::number(100 + d));
            ui->TextData->setText(QStringLiteral("0") + QString::number(d) + QStringLiteral(".07.2006"));
            const QDate dzien = DataPola(ui->TextData->text()).value_or(QDate());
            const QVariant nowaPartia = CalkowitaWpisana(ui->TextNr->text(), Gramatyka::Przecinkowa).value_or(0);
            // A day is merged whole or not at all.
            baza.transaction([&] {
                // The day's batches: a sampling date from its midnight to the next one.
                const auto partie = baza.select(
                    QStringLiteral("SELECT %1, Partia FROM Partia WHERE DataPobr >= ? AND DataPobr < ?").arg(baza.idSelect()),
                    {dzien, dzien.addDays(1)});
                for (const sql::Row& p : partie) {
                    const auto siedziby = baza.select(
                        QStringLiteral("SELECT %1, PartiaG FROM PartiaG WHERE Partia = ? ORDER BY Partia, PartiaG").arg(baza.idSelect()),
                        {p.value(QStringLiteral("Partia"))});
                    for (const sql::Row& s : siedziby) {
                        ++biezacy;
                        // The herd seat's samples and their result rows take the new number,
                        // each table in one statement (the results first: they are found by
                        // the samples still under the old number).
                        const QVariant stary = s.value(QStringLiteral("PartiaG"));
                        for (const QString& t : wyniki)
                            baza.exec(QStringLiteral("UPDATE %1 SET Partia = ? WHERE Partia = ? AND NrProbki IN "
                                                     "(SELECT NrProbki FROM Badanie WHERE PartiaG = ?)")
                                          .arg(Database::q(t)),
                                      {biezacy, stary, stary});
                        baza.exec(QStringLiteral("UPDATE Badanie SET PartiaG = ? WHERE PartiaG = ?"), {biezacy, stary});
                        baza.update(QStringLiteral("PartiaG"), s.value(sql::Wiersz).toLongLong(),
                                    {{QStringLiteral("Partia"), nowaPartia}, {QStringLiteral("PartiaG"), biezacy}});
                    }
                    baza.update(QStringLiteral("Partia"), p.value(sql::Wiersz).toLongLong(),
                                {{QStringLiteral("Partia"), nowaPartia}});
                }
            });
            PokazInfo(ui->TextNr->text() + QStringLiteral(": OK"), QStringLiteral("INFORMACJA"));
        }
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
}

int FormRoboczy::ZbierzMyslniki(const QString& prefiks, const QString& kolumna) {
    const db::Okres okres = db::OkresRoboczy();
    const int rok = okres.data.year();
    int dopisane = 0;
    // The whole year's listing is one transaction of the work database; each month gives
    // its batches whose column holds a hyphen in one statement.
    const Database& robot = g().BazaRobot;
    robot.transaction([&] {
        for (int m = 12; m >= 1; --m) {
            const QString sciezka = db::SciezkaMiesiaca(prefiks, okres.kodPiw, QDate(rok, m, 1));
            if (!db::PlikIstnieje(sciezka)) continue;
            const Database plik = db::OtworzBaze(sciezka);
            const QString k = Database::q(kolumna);
            const auto partie = plik.select(QStringLiteral("SELECT Partia, %1 FROM PARTIA WHERE ").arg(k) + plik.containsText(k) +
                                                QStringLiteral(" ORDER BY ") + plik.id(),
                                            {QStringLiteral("-")});
            for (const sql::Row& p : partie) {
                robot.insert(QStringLiteral("EBB"), {{QStringLiteral("Partia"), p.value(0)},
                                                     {QStringLiteral("NrKolczyka"), QString::number(rok)},
                                                     {QStringLiteral("Gatunek"), QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))},
                                                     {QStringLiteral("Uwagi"), p.text(kolumna)}});
                ++dopisane;
            }
        }
    });
    return dopisane;
}

void FormRoboczy::zamiana() {
    for (const char* prefiks : {"Ser", "G", "Auj"}) {
        try {
            ilosc = qint16(ilosc + ZbierzMyslniki(QString::fromLatin1(prefiks), QStringLiteral("Lecznica")));
        } catch (const Blad&) {
            PokazBlad(QStringLiteral("Powiadom programistę!"));
        }
    }
    PokazInfo(QStringLiteral("Ilość: ") + QString::number(ilosc), QStringLiteral("INFORMACJA"));
}

void PokazRoboczy(QWidget*) {
    FormRoboczy f;
    f.exec();
}
