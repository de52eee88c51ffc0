/*
 * Copies the batches of the working year's month files from PARTIA into PartiaG, adding the table
 * fields it needs on the way. przetworz walks the twelve months and hands each file that exists to
 * przetworzMiesiac, which writes one row per batch. The work runs on the window's own thread and
 * pumps events to keep the progress visible, so wBiegu and the disabled buttons keep a second run
 * or a cancel out. The outcome is left in koniec, which PokazRestrukturyzacjeGr reads once the
 * window has closed.
 */
#include "dictionaries/FormGrTworzPartiaG.h"

#include "core/globals.h"
#include "core/slowniki.h"
#include "platform/places.h"
#include "db/kolumny.h"
#include "db/maszyneria.h"
#include "dictionaries/pomocnicze.h"
#include "platform/desktop/okna/messages.h"
#include "ui_FormGrTworzPartiaG.h"
#include "platform/desktop/klawisze/escape.h"

#include <QGuiApplication>

using namespace tavrel;
using namespace tavrel::slowniki;

namespace {
// These names serve twice: as columns to be created in PartiaG and as columns to be read from
// PARTIA, so an entry must suit both tables.
const char* const Ampulki[] = {"IlAmpulekB", "IlAmpulekA", "IlAmpulekBU", "IlAmpulekAU"};
}

FormGrTworzPartiaG::FormGrTworzPartiaG(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormGrTworzPartiaG>()) {
    ui->setupUi(this);
    // The close box cancels, as "&Anuluj" does; not while the conversion runs.
    ZamykanieOkna(this, [this] {
        if (!wBiegu) anuluj();
    });
    setModal(true);
    const QDate data = db::OkresRoboczy().data;
    ui->LabelRok->setText(data.isValid() ? QString::number(data.year()) : QString());
    ui->FrameCzekaj->hide();
    ui->FrameDoDAD->hide();
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    connect(ui->ComOk, &QPushButton::clicked, this, &FormGrTworzPartiaG::przetworz);
    connect(ui->ComAnulujFr, &QPushButton::clicked, this, &FormGrTworzPartiaG::anuluj);
}

FormGrTworzPartiaG::~FormGrTworzPartiaG() = default;

void FormGrTworzPartiaG::anuluj() {
    koniec = true;
    hide();
}

void FormGrTworzPartiaG::przetworzMiesiac(const QString& sciezka) {
    const sql::Database baza = db::OtworzBaze(sciezka);
    const QString t = QStringLiteral("PartiaG");
    // This check comes first because the ampoule fields below are added to the same table. Either
    // failure throws and ends the run at this file.
    if (db::SprBrakKol(baza, t, QStringLiteral("PartiaG"), sql::Typ::Long, false, 0) == db::Sprawdzenie::Blad)
        throw Blad(nr::BrakTabeli, QStringLiteral("Nie można przygotować tabeli PartiaG w pliku %1.").arg(places::local(sciezka)));
    for (const char* a : Ampulki)
        if (db::SprBrakKol(baza, t, QString::fromLatin1(a), sql::Typ::Single, false, 0) == db::Sprawdzenie::Blad)
            throw Blad(nr::BrakKolumny, QStringLiteral("Nie można dodać pola %1 w pliku %2.").arg(QString::fromLatin1(a), places::local(sciezka)));
    const auto partie = baza.select(QStringLiteral("SELECT * FROM PARTIA ORDER BY Partia"));
    // A month without batches has its structure prepared by now and needs no rows. Leaving here
    // also avoids a range of 0 to 0, which Qt draws as an endless busy bar.
    if (partie.isEmpty()) return;
    ui->ProgressBar1->setRange(0, int(partie.size()));
    QCoreApplication::processEvents();
    int k = 0;
    for (const sql::Row& p : partie) {
        ui->ProgressBar1->setValue(++k);
        QCoreApplication::processEvents();
        const QVariant numer = p.value(QStringLiteral("Partia"));
        // The parameter k is a column name and hides the counter k of the loop.
        auto tekst = [&](const char* k) { return NieNull(p.text(QString::fromLatin1(k))); };
        // An old batch becomes a single row whose PartiaG and Partia are equal: batch 17 gives 17
        // in both, together with the herd seat from its own row.
        QVariantMap pola{{QStringLiteral("PartiaG"), numer},
                         {QStringLiteral("Partia"), numer},
                         {QStringLiteral("NrGospod"), tekst("NRGOSPOD")},
                         {QStringLiteral("Wlasciciel"), tekst("Wlasciciel")},
                         {QStringLiteral("MiejscowoscPobr"), tekst("MIEJSCOWOSCPOBR")},
                         {QStringLiteral("NrPosesja"), tekst("NrPosesja")}};
        for (const char* a : Ampulki) {
            const QVariant v = p.value(QString::fromLatin1(a));
            // An ampoule count that was null is written as 0.
            pola.insert(QString::fromLatin1(a), v.isNull() ? QVariant(0.0) : QVariant(v.toDouble()));
        }
        // Looks for a row written earlier for this batch, lowest id first. If there is one, its id
        // makes the save an update; otherwise a row is added. Running batch 17 twice therefore
        // leaves one row, not two.
        const auto gosp = baza.first(QStringLiteral("SELECT %1 FROM PartiaG WHERE Partia = ? ORDER BY %2").arg(baza.idSelect(), baza.id()), {numer});
        ZapiszWiersz(baza, t, gosp ? std::optional<qint64>(gosp->value(sql::Wiersz).toLongLong()) : std::nullopt, pola);
    }
}

void FormGrTworzPartiaG::przetworz() {
    if (wBiegu) return;
    // Set before the first processEvents, which could otherwise deliver a second click on the
    // button while it is still enabled.
    wBiegu = true;
    ui->LabTab->clear();
    ui->LabTabIl->clear();
    ui->LabIl->clear();
    ui->FrameCzekaj->show();
    ui->FrameDoDAD->show();
    QCoreApplication::processEvents();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ui->ComOk->setEnabled(false);
    ui->ComAnulujFr->setEnabled(false);
    const db::Okres okres = db::OkresRoboczy();
    try {
        for (int m = 1; m <= 12; ++m) {
            ui->LabTab->setText(NazwaMiesiaca(QString::number(m)));
            QCoreApplication::processEvents();
            // The whole year is walked, whatever the working month: a working date of 17 May 2023
            // gives the first of January to the first of December 2023. Months without a file are
            // skipped.
            const QString sciezka = db::SciezkaMiesiaca(QStringLiteral("G"), okres.kodPiw, QDate(okres.data.year(), m, 1));
            if (!db::PlikIstnieje(sciezka)) continue;
            przetworzMiesiac(sciezka);
        }
    } catch (const Blad& b) {
        // The months and batches converted before stay converted; a new run rewrites them.
        QGuiApplication::restoreOverrideCursor();
        // koniec stays false and the window stays open, so the user can start the conversion again
        // or cancel.
        ui->ComOk->setEnabled(true);
        ui->ComAnulujFr->setEnabled(true);
        wBiegu = false;
        PokazKomunikat(QStringLiteral("Problemy z przetwarzaniem! Skontaktuj się z programistą!\r") + NumerIOpis(b, u" "));
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    wBiegu = false;
    PokazInfo(QStringLiteral("Aktualizacja baz danych modułu gruźlicy zakończona powodzeniem!\r"
                             "Uwaga! Zmiana trybu pracy w module gruźlicy:\r"
                             "1) Do jednej partii można przypisać wiele gospodarstw!\r"
                             "2) Tworzenie pliku na poziomie całej partii!"),
              QStringLiteral("INFORMACJA"));
    koniec = true;
    hide();
}

void PokazRestrukturyzacjeGr() {
    bool koniec = false;
    {
        // The inner block destroys the window before the program is told to end, which is why its
        // answer is copied out first.
        FormGrTworzPartiaG f;
        f.exec();
        koniec = f.koniecProgramu();
    }
    if (koniec) ZakonczProgram();
}
