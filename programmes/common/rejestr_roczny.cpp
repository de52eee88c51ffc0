#include "programmes/common/rejestr_roczny.h"
#include "platform/sql/poprawki.h"

#include "core/exchange/przebieg.h"
#include "core/pickers.h"
#include "core/siatka.h"
#include "core/wydruk.h"
#include "dictionaries/pola_kolumn.h"
#include "platform/dateformat.h"
#include "platform/desktop/klawisze/enter_w_uwagach.h"
#include "platform/liczby.h"
#include "platform/desktop/okna/messages.h"
#include "platform/errors.h"
#include "platform/report/report.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tavrel::wspolne {

void UstawOknoRejestru(QDialog* okno, ZrodloDanych* zrodlo, QTableView* siatka) {
    okno->setWindowFlags(okno->windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Its frames' boxes hold what their columns hold.
    slowniki::PowiazRamkiOkna(okno, okno->objectName());
    zrodlo->ustawSiatke(siatka);
    QObject::connect(zrodlo, &ZrodloDanych::wierszZmieniony, okno, [siatka] { ZaznaczWiersz(siatka); });
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void WRamce(const std::function<void(bool)>& klawisze, const QString& tytul, const std::function<void()>& praca) {
    try {
        praca();
    } catch (const Blad&) {
        if (klawisze) klawisze(true);
        PokazBlad(tytul);
    }
}

void WZapisie(const QString& tytul, const std::function<void()>& praca) { WRamce({}, tytul, praca); }

QString ProponowanyNumer(bool pusty, const QString& ostatni) {
    if (pusty) return QStringLiteral("1");
    if (const auto n = CalkowitaWpisana(ostatni, Gramatyka::ZWykladnikiem)) return QString::number(*n + 1);
    PokazInfo(QStringLiteral("Ostatni nr próbki: ") + ostatni +
                  QStringLiteral(" nie jest w pełni numeryczny dlatego nie mogę zaproponować kolejnego!") +
                  QStringLiteral("\r") + QStringLiteral("Wprowadź ręcznie!"),
              QStringLiteral("INFORMACJA"));
    return {};
}

QString ProponowanyNumer(const sql::Database& baza, const QString& tabela, const QString& kolumna) {
    const auto r = baza.first(QStringLiteral("SELECT count(*) AS Ile, max(") + kolumna + QStringLiteral(") AS Najwyzszy FROM ") +
                              sql::Database::q(tabela));
    const bool pusty = !r || r->value(QStringLiteral("Ile")).toLongLong() == 0;
    return ProponowanyNumer(pusty, pusty ? QString() : r->text(QStringLiteral("Najwyzszy")));
}

ZapisRekordu ZapiszRekordRoczny(const sql::Database& baza, const RejestrRoczny& r, QVariantMap wartosci, int nr,
                                bool nowy, const QString& nrTekst, const QString& staryNr, qint64 wiersz) {
    ZapisRekordu z;
    const QString t = sql::Database::q(r.tabela);
    baza.transaction([&] {
        if (nowy || nrTekst.trimmed() != staryNr) {
            QString sql = QStringLiteral("SELECT ") + r.kolumnaNumeru + QStringLiteral(" FROM ") + t +
                          QStringLiteral(" WHERE ") + r.kolumnaNumeru + QStringLiteral(" = ?");
            QVariantList par{nr};
            // The row under correction is left out: a number typed anew ("05" for 5) is still its own.
            if (!nowy) {
                sql += QStringLiteral(" AND ") + baza.id() + QStringLiteral(" <> ?");
                par << wiersz;
            }
            if (baza.first(sql, par)) {
                z.zajety = true;
                return;
            }
        }
        wartosci.insert(r.kolumnaNumeru, nr);
        if (nowy && !r.kolumnaId.isEmpty()) {
            const QVariant max = baza.scalar(QStringLiteral("SELECT max(") + r.kolumnaId + QStringLiteral(") FROM ") + t);
            z.id = max.isNull() ? 1 : max.toLongLong() + 1;
            wartosci.insert(r.kolumnaId, *z.id);
        }
        if (nowy) {
            z.wiersz = baza.insert(r.tabela, wartosci);
        } else {
            sql::ZapiszPoprawke(baza, r.tabela, wiersz, wartosci);
            z.wiersz = wiersz;
        }
    });
    return z;
}

void PokazZajetyNumer(const QString& prefiks, const QString& nrTekst) {
    PokazKomunikat(prefiks + nrTekst + QStringLiteral(" już istnieje! Popraw!"), QStringLiteral("KONTROLA POPRAWNOŚCI"),
                   msg::Icon::Warning);
}

void DrukujBiezacy(ZrodloDanych& zrodlo, QWidget* okno, const std::function<report::Report()>& przygotuj,
                   const std::function<void()>& poBledzie) {
    if (zrodlo.pusty()) {
        PokazOstrzezenie(QStringLiteral("Brak danych do wydruku!"), QStringLiteral("DRUKOWANIE"));
        return;
    }
    try {
        std::optional<wymiana::Klepsydra> kursor(std::in_place);
        if (!zrodlo.biezacy()) throw BladBrakRekordu();
        const report::Report r = przygotuj();
        kursor.reset();
        UruchomWydruk(r, okno);
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Drukowanie"));
        poBledzie();
    }
}

void DataZKalendarza(QLineEdit* pole) {
    QString t = pole->text();
    const QDate d = PokazKalendarz1(t, QString());
    if (!d.isValid()) return;
    pole->setText(dataTekst(d));
}

bool UsunBiezacy(ZrodloDanych& zrodlo, const QString& pytanie) {
    if (zrodlo.pusty()) return false;
    if (!Pytanie(pytanie, QStringLiteral("USUWANIE!"))) return false;
    try {
        const sql::Database& b = zrodlo.baza();
        if (b.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(zrodlo.tabela()) + QStringLiteral(" WHERE ") + b.id() +
                       QStringLiteral(" = ?"),
                   {zrodlo.id()}) == 0)
            throw BladBrakRekordu();
        zrodlo.odswiez();
        return true;
    } catch (const Blad&) {
        PokazBlad(QStringLiteral("Powiadom programistę!"));
        try {
            zrodlo.odswiez();
        } catch (const Blad&) {
        }
        return false;
    }
}

int PrzedDr(const sql::Database& program, const sql::Database& robot, const sql::Table& tabela, const QString& klucz,
            qint64 wartosc, const std::function<void(QVariantMap&)>& uzupelnij) {
    QList<QVariantMap> wiersze;
    for (const sql::Row& r : program.select(QStringLiteral("SELECT * FROM ") + sql::Database::q(tabela.name) +
                                                QStringLiteral(" WHERE ") + klucz + QStringLiteral(" = ?"),
                                            {wartosc})) {
        // By the declared names, whatever letter case the engine gives its result columns.
        QVariantMap w;
        for (const sql::Column& k : tabela.columns) {
            const QVariant v = r.value(k.name);
            if (v.isValid() && !v.isNull()) w.insert(k.name, v);
        }
        wiersze << w;
    }
    if (!wiersze.isEmpty() && uzupelnij) uzupelnij(wiersze.first());
    robot.transaction([&] {
        robot.exec(QStringLiteral("DELETE FROM ") + sql::Database::q(tabela.name));
        Przepisz(robot, tabela.name, wiersze);
    });
    return int(wiersze.size());
}

void BezSrednika(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (!t.contains(u';')) return;
        const int k = e->cursorPosition();
        e->setText(QString(t).remove(u';'));
        e->setCursorPosition(std::max(0, k - 1));
    });
}

void UwagiBezSrednikaIEntera(QPlainTextEdit* uwagi) { PilnujUwag(uwagi, {PoEnterze::NaKoniec, nullptr, QStringLiteral(";")}); }

}  // namespace tavrel::wspolne
