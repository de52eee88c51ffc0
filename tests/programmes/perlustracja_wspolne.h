// The farm inspection and pig movement windows over the year's ASF farm file for the tests
// of what they open: the controls window and the printouts. Rows put in, controls found by
// objectName, the printouts started kept instead of previewed.
#pragma once
#include "core/wydruk.h"
#include "db/programy/bazy_programow.h"
#include "platform/desktop/okna/desktop.h"
#include "programmes/asf/inspections/FormASF14Perlustracja.h"
#include "programmes/asf/inspections/FormASF14PerlustracjaKontrola.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/common/zrodlo_danych.h"
#include "support/kontrolki.h"
#include "test_asf_wspolne.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace tavrel::test {

class OknoPerlustracji {
public:
    explicit OknoPerlustracji(bool wywoz = false)
        : s(QStringLiteral("1415"), QDate(2015, 6, 10)), r(wywoz ? asf::RodzajWywozu() : asf::RodzajPerlustracji()) {
        const db::Okres o{QDate(2015, 6, 10), QStringLiteral("1415"), db::MiesiacWielkimi(6)};
        if (!db::programy::OtworzBazeASF14_New(QString(), o)) qFatal("Brak pliku roku ASF");
        okno = new asf::FormASF14Perlustracja(r, &s.glowne);
        UstawWyjscieWydrukow([this](const report::Report& w) { wydruki << w; });
        s.fx.messages.clear();
    }
    ~OknoPerlustracji() {
        UstawWyjscieWydrukow({});
        delete okno;
    }
    const sql::Database& b() const { return g().BazaProgramu; }
    // A record numbered `nr` of Jan Kowalski's farm, with other columns as given.
    void rekord(const QVariant& nr, const QVariantMap& inne = {}) const {
        QVariantMap w{{r.kolumnaNr, nr},
                      {r.kolumnaData, QDate(2015, 6, 1)},
                      {"NRGOSPOD", "PL123456789"},
                      {"WlascicielImie", "Jan"},
                      {"WlascicielNazwisko", "Kowalski"},
                      {"SiedzibaMiejscowosc", "Dobra"},
                      {"SiedzibaUlica", "Polna"},
                      {"SiedzibaNrPosesji", "12"}};
        for (auto it = inne.begin(); it != inne.end(); ++it) w.insert(it.key(), it.value());
        b().insert(r.tabela, w);
    }
    void otworz() {
        okno->przygotuj(QStringLiteral("ASF"));
        okno->show();
        s.fx.messages.clear();
    }
    template <typename T>
    T* c(const char* n) const {
        return Kontrolka<T>(okno, n);
    }
    void klik(const char* n) const { c<QPushButton>(n)->click(); }
    qint64 ile(const QString& tabela) const { return b().scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toLongLong(); }

    // "Kontrola" clicked; the controls window opened by it is taken out of its modal loop
    // and shown, so that the test drives it. Null when it did not open.
    asf::FormASF14PerlustracjaKontrola* otworzKontrole() {
        QPointer<asf::FormASF14PerlustracjaKontrola> k;
        QTimer::singleShot(0, [&] {
            k = qobject_cast<asf::FormASF14PerlustracjaKontrola*>(QApplication::activeModalWidget());
            if (k) k->hide();
        });
        klik("ComKontrola");
        QCoreApplication::processEvents();
        if (k) k->show();
        return k;
    }

    Asf s;
    const asf::RodzajRekordu& r;
    asf::FormASF14Perlustracja* okno = nullptr;
    QList<report::Report> wydruki;
    desktop::Recorder pulpit;
};

}  // namespace tavrel::test
