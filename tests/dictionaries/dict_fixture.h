// A constants database and a working database as a new installation has them (with the
// later columns the start-up adds, and the tables the dictionary windows need), for the
// tests of the dictionary and register windows; and small helpers to drive the windows.
#pragma once
#include "core/globals.h"
#include "db/stale_aktualizacja.h"
#include "db/tabele.h"
#include "platform/desktop/okna/messages.h"
#include "support/fixture.h"
#include "support/kontrolki.h"
#include "support/swieze_stale.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace tavrel::test {

struct Slowniki {
    Fixture fx;
    Slowniki() {
        QDir().mkpath(fx.local("R:\\Dane\\"));
        QDir().mkpath(fx.local("C:\\Tavrel\\Dane\\"));
        g().BazaStale = SwiezeStale(fx.local("R:\\Dane\\Stale.mdb"));
        db::AktualizujStale();
        g().BazaRobot = sql::Database::create(fx.local("C:\\Tavrel\\Dane\\Robot.mdb"));
        db::utworzBrakujaceTabele(g().BazaRobot, db::tabeleRobot());
        fx.messages.clear();
    }
    const sql::Database& stale() const { return g().BazaStale; }
    qint64 dodaj(const QString& tabela, const QVariantMap& m) const { return stale().insert(tabela, m); }
    int ile(const QString& tabela) const {
        return stale().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).toInt();
    }
    sql::Row wiersz(const QString& tabela, qint64 id) const {
        return *stale().first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabela, stale().id()), {id});
    }
    msg::Recorder& komunikaty() { return fx.messages; }
};

template <class T = QWidget>
T* kontrolka(QWidget* okno, const char* nazwa) {
    T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!k) qFatal("brak kontrolki %s", nazwa);
    return k;
}
inline void klik(QWidget* okno, const char* nazwa) { kontrolka<QPushButton>(okno, nazwa)->click(); }
inline void wpisz(QWidget* okno, const char* nazwa, const QString& tekst) {
    auto* e = kontrolka<QLineEdit>(okno, nazwa);
    QVERIFY2(DajFokus(e), nazwa);
    e->selectAll();
    if (tekst.isEmpty()) {
        e->clear();
        return;
    }
    // Typed key by key (as the user types, box limits and masks included); letters the
    // test keyboard lacks are put in as typed text.
    for (QChar c : tekst) {
        if (c.unicode() < 128) QTest::keyClick(e, c.toLatin1());
        else e->insert(QString(c));
    }
}
inline void podwojnieKliknij(QAbstractItemView* lista, int wiersz) {
    const QModelIndex i = lista->model()->index(wiersz, 0);
    lista->setCurrentIndex(i);
    lista->scrollTo(i);
    QCoreApplication::processEvents();  // the grid lays its rows out
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
}

}  // namespace tavrel::test
