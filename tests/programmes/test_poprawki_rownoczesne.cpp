// Two workstations correcting the same record at once: what one saved is never overwritten
// by the other without the message, and a record one deleted is never made again by the
// other. Workstation B is this process's program (its lists read the record, its frame is
// open); workstation A is a second connection to the same shared data (the SQLite folder, or
// the server in the entry's ".serwer" run) saving through the same kits.
#include "core/operatorzy.h"
#include "db/naglowki.h"
#include "db/tabele.h"
#include "dictionaries/lista.h"
#include "dictionaries/pomocnicze.h"
#include "platform/desktop/okna/zapis_ponawiany.h"
#include "plans/edycja_planu.h"
#include "programmes/asf/inspections/kontrole_asf14.h"
#include "programmes/asf/inspections/rekordy_asf14.h"
#include "programmes/billing/edytor_rachunku.h"
#include "programmes/billing/stawki.h"
#include "programmes/billing/ustawienia_rachunku.h"
#include "programmes/billing/zapis_rachunku.h"
#include "programmes/common/partie.h"
#include "programmes/common/probki.h"
#include "programmes/common/rejestr_roczny.h"
#include "programmes/common/siedziby.h"
#include "programmes/salmonella/ferma.h"
#include "support/kontrolki.h"
#include "support/linie_odmowy.h"
#include "support/testmain.h"
#include "test_partia_wspolne.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <functional>

using namespace tavrel;
using namespace tavrel::test;

namespace {

const QString TekstOdmowyRownoczesnej = QStringLiteral("Ten zapis zmieniono na innym stanowisku, gdy był otwarty do poprawy.");

// Another workstation: its own connection to the same database.
sql::Database drugieStanowiskoPoprawki() { return sql::Database::open(g().BazaProgramu.path()); }

QString uwagiPoprawki(const QString& tabela, qint64 id, const QString& kolumna = QStringLiteral("Uwagi")) {
    const auto r = g().BazaProgramu.first(
        QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ?").arg(sql::Database::q(tabela), g().BazaProgramu.id(), kolumna), {id});
    return r ? r->text(kolumna) : QStringLiteral("(brak)");
}

// A kit's edit frame as its save sees it: the table, a record put there, and the kit's save of
// the record's remarks (the other values as they stand). A window that reads its record by its
// own statement (a settings record, an operator) reads it into its holder as `czytaj` does;
// the others through a list. `kolumna` holds the remarks.
struct KitPoprawki {
    QString tabela;
    std::function<qint64(const sql::Database&)> dodaj;
    std::function<void(const sql::Database&, qint64, const QString&)> zapisz;
    std::function<void(const sql::Database&, qint64, sql::WierszeOdczytane&)> czytaj = {};
    QString kolumna = QStringLiteral("Uwagi");
};

DaneOperatora operatorPoprawki(const QString& nazwisko) {
    return {QStringLiteral("001"), nazwisko, QStringLiteral("jan"), QStringLiteral("Administrator"), {}, std::nullopt};
}

KitPoprawki kitPoprawki(const QString& nazwa) {
    if (nazwa == QLatin1String("partia"))
        return {QStringLiteral("Partia"), [](const sql::Database& b) { return Srodowisko::partia(b, 503); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    wspolne::ZapiszWierszPartii(b, {{QStringLiteral("Uwagi"), u}, {QStringLiteral("IlProbek"), QStringLiteral("3")}},
                                                id, QString(), QString());
                }};
    if (nazwa == QLatin1String("siedziba"))
        return {QStringLiteral("PartiaG"),
                [](const sql::Database& b) { return Srodowisko::siedziba(b, 1, 503, QStringLiteral("999999999-001")); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    wspolne::ZapiszSiedzibe(b, {{QStringLiteral("Uwagi"), u}, {QStringLiteral("Wlasciciel"), QStringLiteral("Kowalski Jan")}},
                                            503, 1, id, {});
                }};
    if (nazwa == QLatin1String("probka"))
        return {QStringLiteral("Badanie"),
                [](const sql::Database& b) {
                    Srodowisko::probka(b, 1, 1, QStringLiteral("PL001"));
                    return b.scalar(QStringLiteral("SELECT max(%1) FROM Badanie").arg(b.id())).toLongLong();
                },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    wspolne::ZapiszProbke(b, {{QStringLiteral("Uwagi"), u}, {QStringLiteral("NrKolczyka"), QStringLiteral("PL001")}}, {}, id);
                }};
    if (nazwa == QLatin1String("rejestr"))
        return {QStringLiteral("Rejestr"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Rejestr"), {{"Nr", 7}, {"Uwagi", ""}}); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    wspolne::ZapiszRekordRoczny(b, {QStringLiteral("Rejestr"), QStringLiteral("Nr"), QString()},
                                                {{QStringLiteral("Uwagi"), u}}, 7, false, QStringLiteral("7"), QStringLiteral("7"), id);
                }};
    if (nazwa == QLatin1String("slownik"))
        return {QStringLiteral("Slownik"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Slownik"), {{"IDSlownik", 1}, {"Uwagi", ""}}); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    slowniki::ZapiszWiersz(b, QStringLiteral("Slownik"), id, {{QStringLiteral("Uwagi"), u}});
                }};
    // A record found by its own number (the Salmonella register's farms, henhouses, flocks).
    if (nazwa == QLatin1String("wedlug numeru"))
        return {QStringLiteral("Rejestr"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Rejestr"), {{"Nr", 7}, {"Uwagi", ""}}); },
                [](const sql::Database& b, qint64, const QString& u) {
                    salmonella::ZmienWiersz(b, QStringLiteral("Rejestr"), QStringLiteral("Nr"), 7, {{QStringLiteral("Uwagi"), u}});
                }};
    // The operators window: the row its frame was filled from.
    if (nazwa == QLatin1String("operator"))
        return {QStringLiteral("OPERATORZY"),
                [](const sql::Database& b) {
                    return ZapiszOperat(b, std::nullopt, operatorPoprawki(QString()), {.administrator = true});
                },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    ZapiszOperat(b, id, operatorPoprawki(u), {.administrator = true});
                },
                [](const sql::Database& b, qint64 id, sql::WierszeOdczytane& o) {
                    o.wczytane(b, QStringLiteral("OPERATORZY"),
                               b.select(QStringLiteral("SELECT %1, * FROM OPERATORZY WHERE %2 = ?").arg(b.idSelect(), b.id()), {id}));
                },
                QStringLiteral("OP_NAZWISKO")};
    // A rates window: its programme's row of the settings.
    if (nazwa == QLatin1String("stawki"))
        return {QStringLiteral("PARAMETRY"),
                [](const sql::Database& b) {
                    return b.insert(QStringLiteral("PARAMETRY"), {{"KLUCZ", "StawkiTest"}, {"KOMENT", ""}});
                },
                [](const sql::Database& b, qint64, const QString& u) {
                    rozliczenia::ZapiszStawki(b, QStringLiteral("StawkiTest"),
                                              {QStringLiteral("23,40"), QStringLiteral("7,02"), u, QStringLiteral("34,00")});
                },
                [](const sql::Database& b, qint64, sql::WierszeOdczytane& o) {
                    rozliczenia::WczytajStawki(b, QStringLiteral("StawkiTest"), &o);
                },
                QStringLiteral("KOMENT")};
    // The plan's herd seat information, read by the plan's list.
    if (nazwa == QLatin1String("plan"))
        return {QStringLiteral("Plan"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Plan"), {{"Uwagi", ""}}); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    plany::InformacjeStada i;
                    i.uwagi = u;
                    plany::ZapiszInformacje(b, QStringLiteral("Plan"), id, i);
                }};
    // The issuer's lines of the bills, a settings record read by their window.
    if (nazwa == QLatin1String("wystawca"))
        return {QStringLiteral("Rachunek"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Rachunek"), {{"W1", ""}}); },
                [](const sql::Database& b, qint64, const QString& u) { rozliczenia::ZapiszLinieWystawcy(b, {u}); },
                [](const sql::Database& b, qint64, sql::WierszeOdczytane& o) { rozliczenia::OdczytajLinieWystawcy(b, o); },
                QStringLiteral("W1")};
    // An ASF inspection record (its number checked first, its row read for its old number).
    if (nazwa == QLatin1String("asf rekord"))
        return {QStringLiteral("Rejestr"),
                [](const sql::Database& b) { return b.insert(QStringLiteral("Rejestr"), {{"Nr", 7}, {"Uwagi", ""}}); },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    asf::RodzajRekordu r{};
                    r.tabela = QStringLiteral("Rejestr");
                    r.kolumnaNr = QStringLiteral("Nr");
                    asf::ZapiszRekord(b, r, {{QStringLiteral("Uwagi"), u}}, 7, id);
                }};
    // A control of an ASF inspection, numbered within it.
    if (nazwa == QLatin1String("asf kontrola"))
        return {QStringLiteral("PerlustracjaKontrola"),
                [](const sql::Database& b) {
                    return b.insert(QStringLiteral("PerlustracjaKontrola"), {{"NrPerlustracji", 3}, {"NrKontroli", 1}, {"Uwagi", ""}});
                },
                [](const sql::Database& b, qint64 id, const QString& u) {
                    asf::ZapiszKontrole(b, 3, {{QStringLiteral("Uwagi"), u}}, 1, id);
                }};
    // A saved bill, rewritten through the row it was loaded from.
    return {QStringLiteral("Rachunek"),
            [](const sql::Database& b) { return b.insert(QStringLiteral("Rachunek"), {{"RachNr", 12}, {"Uwagi", ""}}); },
            [](const sql::Database& b, qint64 id, const QString& u) {
                rozliczenia::ModelRachunku m(QStringList{}, 0);
                m.ustaw(QStringLiteral("TextUwagi"), u);
                rozliczenia::ZapiszRachunek(b, QStringLiteral("Rachunek"), m, {{QStringLiteral("Uwagi"), QStringLiteral("TextUwagi")}},
                                            false, id);
            }};
}

// The tables of the registers and bills beside the month's batches.
void tabeleRejestrowPoprawki() {
    for (const char* t : {"Rejestr", "Slownik", "Rachunek"}) {
        const QString numer = QLatin1String(t) == QLatin1String("Rejestr") ? QStringLiteral("Nr")
                              : QLatin1String(t) == QLatin1String("Slownik") ? QStringLiteral("IDSlownik")
                                                                             : QStringLiteral("RachNr");
        QList<sql::Column> kolumny{{numer, sql::Typ::Long}, {QStringLiteral("Uwagi"), sql::Typ::Text, 50}};
        // The bills' table of the settings holds the issuer's lines.
        if (numer == QLatin1String("RachNr"))
            for (int i = 1; i <= 7; ++i) kolumny.append({QStringLiteral("W%1").arg(i), sql::Typ::Text, 50});
        g().BazaProgramu.createTable({QString::fromLatin1(t), kolumny});
    }
    for (const char* t : {"OPERATORZY", "PARAMETRY"}) g().BazaProgramu.createTable(db::tabela(db::tabeleStale(), t));
    QList<sql::Column> plan{{QStringLiteral("Uwagi"), sql::Typ::Text, 50}, {QStringLiteral("PusteData"), sql::Typ::Date}};
    for (const char* k : {"Puste", "MlodeEBB", "MlodeBr", "MlodeAuj"}) plan.append({QString::fromLatin1(k), sql::Typ::Text, 1});
    g().BazaProgramu.createTable({QStringLiteral("Plan"), plan});
    g().BazaProgramu.createTable({QStringLiteral("PerlustracjaKontrola"),
                                  {{QStringLiteral("NrPerlustracji"), sql::Typ::Long},
                                   {QStringLiteral("NrKontroli"), sql::Typ::Long},
                                   {QStringLiteral("Uwagi"), sql::Typ::Text, 50}}});
}

// The texts of a grid's column showing the field `pole`, row by row.
QStringList KolumnaSiatkiPoprawki(const QTableView* t, const QString& pole) {
    QStringList l;
    for (int k = 0; k < t->model()->columnCount(); ++k) {
        if (t->model()->headerData(k, Qt::Horizontal, db::RolaPola).toString().compare(pole, Qt::CaseInsensitive) != 0) continue;
        for (int r = 0; r < t->model()->rowCount(); ++r) l << t->model()->index(r, k).data().toString();
    }
    return l;
}

// The save expected refused: Blad nr::ZmienionyRekord; its box shown as the windows show it
// (the answer queued beforehand).
bool odmowionoPoprawki(const std::function<void()>& zapis, Fixture& fx) {
    try {
        zapis();
    } catch (const Blad& b) {
        if (b.numer != nr::ZmienionyRekord) return false;
        PokazBlad(QStringLiteral("ZAPIS"));
        return !fx.messages.texts().isEmpty() && fx.messages.texts().constLast().startsWith(TekstOdmowyRownoczesnej);
    }
    return false;
}

}  // namespace

class PoprawkiRownoczesneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every kit's edit frame: B's list read the record, A saved it (or deleted it, or left it),
    // then B saves.
    void aRecordChangedOrDeletedUnderneathIsNeverOverwritten_data() {
        QTest::addColumn<QString>("kit");
        // What A did: saved it ("zmiana"), deleted it, or nothing; or B's own save was undone
        // by the failure of the step it was part of ("wycofany"); or B saved first and A then
        // saved back what B's list had read ("po zapisie B"): B's frame, still open, saves
        // again what it wrote.
        QTest::addColumn<QString>("wA");
        for (const char* k : {"partia", "siedziba", "probka", "rejestr", "slownik", "rachunek", "wedlug numeru", "operator",
                              "stawki", "plan", "wystawca", "asf rekord", "asf kontrola"})
            for (const char* a : {"zmiana", "usuniecie", "nic", "wycofany", "po zapisie B"})
                // A settings row is never deleted by the program; one missing is added again
                // with the values saved, as at a new installation.
                if ((QLatin1String(k) != QLatin1String("stawki") && QLatin1String(k) != QLatin1String("wystawca")) ||
                    QLatin1String(a) != QLatin1String("usuniecie"))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(k), QLatin1String(a))))
                    << QString::fromLatin1(k) << QString::fromLatin1(a);
    }
    void aRecordChangedOrDeletedUnderneathIsNeverOverwritten() {
        QFETCH(QString, kit);
        QFETCH(QString, wA);
        Srodowisko s;
        tabeleRejestrowPoprawki();
        const KitPoprawki z = kitPoprawki(kit);
        const qint64 id = z.dodaj(g().BazaProgramu);
        // B's list, as its window reads it; the dictionaries' register kit reads through its own.
        wspolne::ZrodloDanych zrodlo(QStringLiteral("Dane"), {{QString(), QStringLiteral("Uwagi")}}, nullptr);
        QTableView siatka, siatkaZrodla;
        zrodlo.ustawSiatke(&siatkaZrodla);
        slowniki::Lista lista(&siatka, nullptr, QString(), {{QStringLiteral("Uwagi"), QStringLiteral("Uwagi")}});
        sql::WierszeOdczytane okna;
        if (z.czytaj) z.czytaj(g().BazaProgramu, id, okna);
        else if (kit == QLatin1String("slownik") || kit == QLatin1String("plan")) lista.otworz(g().BazaProgramu, z.tabela);
        else zrodlo.powiaz(g().BazaProgramu, z.tabela);

        const sql::Database a = drugieStanowiskoPoprawki();
        const bool poZapisie = wA == QLatin1String("po zapisie B");
        if (poZapisie) {
            z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
            QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), QStringLiteral("uwaga z B"));
            z.zapisz(a, id, QString());
        }
        if (wA == QLatin1String("zmiana")) z.zapisz(a, id, QStringLiteral("uwaga z A"));
        if (wA == QLatin1String("usuniecie"))
            a.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sql::Database::q(z.tabela), a.id()), {id});
        const int ile = Srodowisko::ile(g().BazaProgramu, z.tabela);

        if (wA == QLatin1String("wycofany")) {
            try {
                g().BazaProgramu.transaction([&] {
                    z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
                    throw Blad(nr::Inny, QStringLiteral("dalszy krok"));
                });
            } catch (const Blad&) {
            }
            QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), QString());
            // Nothing changed underneath: the second try is no refusal.
            z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B 2"));
            QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), QStringLiteral("uwaga z B 2"));
            return;
        }
        if (wA == QLatin1String("nic")) {
            z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
            QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), QStringLiteral("uwaga z B"));
            QVERIFY(s.fx.messages.entries.isEmpty());
            return;
        }
        s.fx.messages.answer(msg::Answer::No);
        QVERIFY(odmowionoPoprawki([&] { z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B")); }, s.fx));
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, z.tabela), ile);
        if (wA == QLatin1String("usuniecie")) {
            // Never made again, however often B saves.
            QCOMPARE(ile, 0);
            QVERIFY(odmowionoPoprawki([&] { z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B")); }, s.fx));
            QCOMPARE(Srodowisko::ile(g().BazaProgramu, z.tabela), 0);
            QVERIFY(s.fx.messages.texts().constLast().contains(QStringLiteral("usunięto")));
            return;
        }
        // A's save kept, even where it put back what B's list had read.
        QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), poZapisie ? QString() : QStringLiteral("uwaga z A"));
        // The box named both values.
        QVERIFY2(s.fx.messages.texts().constLast().contains(poZapisie ? QStringLiteral("zapisano (pusto), wpisano „uwaga z B”")
                                                                      : QStringLiteral("zapisano „uwaga z A”, wpisano „uwaga z B”")),
                 qPrintable(s.fx.messages.texts().constLast()));
        // Having seen the stored values, B's second save writes what B typed.
        z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
        QCOMPARE(uwagiPoprawki(z.tabela, id, z.kolumna), QStringLiteral("uwaga z B"));
    }

    // A save that wrote some of a record's fields leaves the others as the clerk saw them: a
    // value another workstation saved in one of those meanwhile is still refused when a later
    // save of the frame writes it. A field the list does not read (the defaults a bill
    // remembers beside the issuer's lines) is compared by no save, however often saved.
    void aSecondSaveComparesTheFieldsTheListRead_data() {
        QTest::addColumn<bool>("czytane");
        QTest::newRow("a field the first save left") << true;
        QTest::newRow("a field the list does not read") << false;
    }
    void aSecondSaveComparesTheFieldsTheListRead() {
        QFETCH(bool, czytane);
        Srodowisko s;
        tabeleRejestrowPoprawki();
        const sql::Database& b = g().BazaProgramu;
        const qint64 id = b.insert(QStringLiteral("Rejestr"), {{"Nr", 7}, {"Uwagi", ""}});
        sql::WierszeOdczytane lista;
        lista.wczytane(b, QStringLiteral("Rejestr"),
                       b.select(QStringLiteral("SELECT %1, %2 FROM Rejestr").arg(b.idSelect(), czytane ? "*" : "Uwagi")));
        const auto zapisz = [&](const QVariantMap& w) { sql::ZapiszPoprawke(b, QStringLiteral("Rejestr"), id, w); };
        const auto nr = [&] { return uwagiPoprawki(QStringLiteral("Rejestr"), id, QStringLiteral("Nr")); };
        const sql::Database a = drugieStanowiskoPoprawki();
        if (!czytane) {
            zapisz({{QStringLiteral("Nr"), 9}});
            a.exec(QStringLiteral("UPDATE Rejestr SET Nr = 10"));
            zapisz({{QStringLiteral("Nr"), 11}});
            QVERIFY(s.fx.messages.entries.isEmpty());
            QCOMPARE(nr(), QStringLiteral("11"));
            return;
        }
        a.exec(QStringLiteral("UPDATE Rejestr SET Nr = 8"));
        zapisz({{QStringLiteral("Uwagi"), QStringLiteral("uwaga z B")}});
        QCOMPARE(uwagiPoprawki(QStringLiteral("Rejestr"), id), QStringLiteral("uwaga z B"));
        s.fx.messages.answer(msg::Answer::No);
        QVERIFY(odmowionoPoprawki([&] { zapisz({{QStringLiteral("Uwagi"), QStringLiteral("uwaga z B")}, {QStringLiteral("Nr"), 7}}); },
                                  s.fx));
        QVERIFY2(s.fx.messages.texts().constLast().contains(QStringLiteral("zapisano „8”, wpisano „7”")),
                 qPrintable(s.fx.messages.texts().constLast()));
        QCOMPARE(nr(), QStringLiteral("8"));
    }

    // Tak repeats the save it was refused within, and only that save: a refusal outside a save
    // that repeats itself asks nothing and says that Zapisz pressed again writes over.
    void aRefusedSaveRepeatsItselfOnTak_data() {
        QTest::addColumn<bool>("ponawiany");
        QTest::addColumn<bool>("tak");
        // Whether the save handles its errors itself, or leaves them to its caller.
        QTest::addColumn<bool>("obsluga");
        QTest::newRow("repeating, Tak") << true << true << true;
        QTest::newRow("repeating, Nie") << true << false << true;
        QTest::newRow("repeating, left to the caller, Tak") << true << true << false;
        QTest::newRow("on its own") << false << false << true;
    }
    void aRefusedSaveRepeatsItselfOnTak() {
        QFETCH(bool, ponawiany);
        QFETCH(bool, tak);
        QFETCH(bool, obsluga);
        Srodowisko s;
        tabeleRejestrowPoprawki();
        const KitPoprawki z = kitPoprawki(QStringLiteral("rejestr"));
        const qint64 id = z.dodaj(g().BazaProgramu);
        wspolne::ZrodloDanych zrodlo(QStringLiteral("Dane"), {{QString(), QStringLiteral("Uwagi")}}, nullptr);
        QTableView siatka;
        zrodlo.ustawSiatke(&siatka);
        zrodlo.powiaz(g().BazaProgramu, z.tabela);
        z.zapisz(drugieStanowiskoPoprawki(), id, QStringLiteral("uwaga z A"));

        int zapisy = 0;
        bool pokazano = false;
        const auto zapis = [&] {
            ++zapisy;
            if (!obsluga) {
                z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
                return;
            }
            try {
                z.zapisz(g().BazaProgramu, id, QStringLiteral("uwaga z B"));
            } catch (const Blad& b) {
                pokazano = b.numer == nr::ZmienionyRekord;
                PokazBlad(QStringLiteral("ZAPIS"));
            }
        };
        s.fx.messages.answer(tak ? msg::Answer::Yes : msg::Answer::No);
        if (ponawiany) QCOMPARE(ZapisPonawiany(zapis), tak);
        else zapis();
        QCOMPARE(pokazano, obsluga);
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const msg::Box b = s.fx.messages.entries[0].box;
        QVERIFY(b.text.startsWith(TekstOdmowyRownoczesnej));
        QVERIFY(b.text.contains(QStringLiteral("zapisano „uwaga z A”, wpisano „uwaga z B”")));
        QCOMPARE(b.buttons, ponawiany ? msg::Buttons::YesNo : msg::Buttons::Ok);
        QCOMPARE(b.text.contains(QStringLiteral("Ponowne naciśnięcie Zapisz")), !ponawiany);
        QCOMPARE(zapisy, tak ? 2 : 1);
        QCOMPARE(uwagiPoprawki(z.tabela, id), tak ? QStringLiteral("uwaga z B") : QStringLiteral("uwaga z A"));
        // The stored values seen, Zapisz pressed again writes what was typed.
        if (!tak) {
            zapis();
            QCOMPARE(uwagiPoprawki(z.tabela, id), QStringLiteral("uwaga z B"));
            QCOMPARE(s.fx.messages.entries.size(), 1);
        }
    }

    // The clerk's whole act in the serology batch window: batch 503 (and its herd seat) open
    // in "Popraw" at B, A saves its remark, B types its own and saves.
    void theWindowRefusesTheSecondSaveAndSavesOverWhenAsked_data() {
        QTest::addColumn<QString>("popraw");
        QTest::addColumn<QString>("zapisz");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("ramka");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("batch") << "ComPopraw" << "ComZapiszFr" << "TextUwagi" << "FramePartia" << "Partia";
        QTest::newRow("herd seat") << "ComPoprawG" << "ComZapiszFrNaPIW" << "TextUwagiG" << "FramePartiaG" << "PartiaG";
    }
    void theWindowRefusesTheSecondSaveAndSavesOverWhenAsked() {
        QFETCH(QString, popraw);
        QFETCH(QString, zapisz);
        QFETCH(QString, pole);
        QFETCH(QString, ramka);
        QFETCH(QString, tabela);
        Srodowisko s;
        const qint64 partia = Srodowisko::partia(g().BazaProgramu, 503);
        const qint64 siedziba = Srodowisko::siedziba(g().BazaProgramu, 1, 503, QStringLiteral("999999999-001"));
        const qint64 id = tabela == QLatin1String("Partia") ? partia : siedziba;
        s.otworz();
        s.klik(qPrintable(popraw));
        QVERIFY(s.w(qPrintable(ramka))->isVisible());

        const sql::Database a = drugieStanowiskoPoprawki();
        if (tabela == QLatin1String("Partia"))
            wspolne::ZapiszWierszPartii(a, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A")}}, id, QString(), QString());
        else
            wspolne::ZapiszSiedzibe(a, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A")}}, 503, 1, id, {});

        auto* uwagi = s.c<QPlainTextEdit>(qPrintable(pole));
        uwagi->setFocus();
        uwagi->setPlainText(QStringLiteral("uwaga z B"));
        s.fx.messages.answer(msg::Answer::No);
        s.klik(qPrintable(zapisz));
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const msg::Box b = s.fx.messages.entries[0].box;
        QVERIFY(b.text.startsWith(TekstOdmowyRownoczesnej));
        QVERIFY(b.text.contains(QStringLiteral("zapisano „uwaga z A”, wpisano „uwaga z B”")));
        QCOMPARE(b.buttons, msg::Buttons::YesNo);
        QCOMPARE(b.defaultAnswer, msg::Answer::No);
        // An ordinary event of two workstations, under the window's own title.
        QCOMPARE(b.title, s.w(qPrintable(ramka))->window()->windowTitle());
        QVERIFY(b.title != QStringLiteral("Powiadom programistę!"));
        // Nothing written, the frame and the typing as they were.
        QCOMPARE(uwagiPoprawki(tabela, id), QStringLiteral("uwaga z A"));
        QVERIFY(s.w(qPrintable(ramka))->isVisible());
        QCOMPARE(uwagi->toPlainText(), QStringLiteral("uwaga z B"));

        // A saves again; B's next save is refused once more, and Tak writes B's typing over it.
        if (tabela == QLatin1String("Partia"))
            wspolne::ZapiszWierszPartii(a, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A 2")}}, id, QString(), QString());
        else
            wspolne::ZapiszSiedzibe(a, {{QStringLiteral("Uwagi"), QStringLiteral("uwaga z A 2")}}, 503, 1, id, {});
        s.fx.messages.clear();
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik(qPrintable(zapisz));
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.fx.messages.entries[0].box.text.contains(QStringLiteral("zapisano „uwaga z A 2”")));
        QTRY_COMPARE(uwagiPoprawki(tabela, id), QStringLiteral("uwaga z B"));
        QTRY_VERIFY(!s.w(qPrintable(ramka))->isVisible());
        QCOMPARE(s.fx.messages.entries.size(), 1);
    }

    // A saved the herd seat's locality and the keeper's, both captioned "Miejscowość" in the
    // frame, while B had it open: B's refusal names each line by the heading it stands
    // under, as the clerk tells them apart.
    void aRefusalTellsTwoLinesOfOneCaptionApartByTheirHeadings() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 503);
        const qint64 id = Srodowisko::siedziba(g().BazaProgramu, 1, 503, QStringLiteral("999999999-001"), QStringLiteral("Kowalski Jan"),
                                               QStringLiteral("Testowo"));
        s.otworz();
        s.klik("ComPoprawG");
        QVERIFY(s.w("FramePartiaG")->isVisible());
        wspolne::ZapiszSiedzibe(drugieStanowiskoPoprawki(),
                                {{QStringLiteral("MiejscowoscPobr"), QStringLiteral("Testowo B")},
                                 {QStringLiteral("MiejscowoscPobr1"), QStringLiteral("Posiadaczowo")}},
                                503, 1, id, {});
        s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("uwaga z B"));
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        const QString t = s.fx.messages.entries[0].box.text;
        QVERIFY2(t.startsWith(TekstOdmowyRownoczesnej), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("\nMiejscowość (adres siedziby stada): zapisano „Testowo B”, wpisano „Testowo”\n")),
                 qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("\nMiejscowość (adres posiadacza zwierzęcia): zapisano „Posiadaczowo”, wpisano (pusto)")),
                 qPrintable(t));
        // A caption no other line shares keeps to itself.
        QVERIFY2(t.contains(QStringLiteral("\nUwagi: zapisano (pusto), wpisano „uwaga z B”")), qPrintable(t));
    }

    // A saved the herd seat's owner and its locality ("Brzozów" made "Brzozów-B") while B had
    // the seat open to correct it, its remarks typed: B's refusal names each field once, in
    // the order the frame is read (the owner, the locality, the remarks); after "Nie" the herd
    // seats' grid, and the samples' header opened once the frame is left, show what is stored,
    // the frame what B typed.
    void aSeatsRefusalNamesEachFieldOnceInReadingOrderAndTheWindowShowsWhatIsStored() {
        Srodowisko s;
        Srodowisko::partia(g().BazaProgramu, 503);
        const qint64 id = Srodowisko::siedziba(g().BazaProgramu, 1, 503, QStringLiteral("999999999-001"), QStringLiteral("Kowalski Jan"),
                                               QStringLiteral("Brzozów"));
        s.otworz();
        NaWierzch(s.okno);
        s.klik("ComPoprawG");
        QVERIFY(s.w("FramePartiaG")->isVisible());
        wspolne::ZapiszSiedzibe(drugieStanowiskoPoprawki(),
                                {{QStringLiteral("MiejscowoscPobr"), QStringLiteral("Brzozów-B")},
                                 {QStringLiteral("Wlasciciel"), QStringLiteral("Kowalski Adam")}},
                                503, 1, id, {});
        s.c<QPlainTextEdit>("TextUwagiG")->setPlainText(QStringLiteral("uwaga z B"));
        s.fx.messages.answer(msg::Answer::No);
        s.klik("ComZapiszFrNaPIW");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QCOMPARE(LinieOdmowy(s.fx.messages.entries[0].box.text),
                 (QStringList{QStringLiteral("Właściciel: zapisano „Kowalski Adam”, wpisano „Kowalski Jan”"),
                              QStringLiteral("Miejscowość: zapisano „Brzozów-B”, wpisano „Brzozów”"),
                              QStringLiteral("Uwagi: zapisano (pusto), wpisano „uwaga z B”")}));
        // The frame keeps the typing; the grid shows what is stored.
        QVERIFY(s.w("FramePartiaG")->isVisible());
        QCOMPARE(s.e("TextMiejscowoscPobr")->text(), QStringLiteral("Brzozów"));
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagiG")->toPlainText(), QStringLiteral("uwaga z B"));
        const QStringList siatka = KolumnaSiatkiPoprawki(s.c<QTableView>("DBGridPartiaG"), QStringLiteral("MiejscowoscPobr"));
        QCOMPARE(siatka, QStringList{QStringLiteral("Brzozów-B")});
        QCOMPARE(s.zrodlo("DataPartiaG")->tekst(QStringLiteral("Wlasciciel")), QStringLiteral("Kowalski Adam"));
        // The frame left, the samples open under the stored seat.
        s.fx.messages.answer(msg::Answer::Yes);
        s.klik("ComAnulujFrNaPIW");
        QVERIFY(!s.w("FramePartiaG")->isVisible());
        QList<wspolne::UstawieniaProbek> probki;
        wspolne::UstawPokazOknaProbek([&](const wspolne::UstawieniaProbek& u) { probki << u; });
        s.klik("ComEdytuj");
        QCOMPARE(probki.size(), 1);
        QCOMPARE(probki[0].labGosp, QStringLiteral("Siedziba stada: 999999999-001, Brzozów-B        Właściciel: Kowalski Adam"));
        QCOMPARE(uwagiPoprawki(QStringLiteral("PartiaG"), id, QStringLiteral("MiejscowoscPobr")), QStringLiteral("Brzozów-B"));
    }

    // A record deleted at A while open at B: B's save is refused, the frame keeps the typing,
    // and nothing is made again.
    void theWindowNeverMakesADeletedRecordAgain() {
        Srodowisko s;
        const qint64 id = Srodowisko::partia(g().BazaProgramu, 503);
        s.otworz();
        s.klik("ComPopraw");
        drugieStanowiskoPoprawki().exec(QStringLiteral("DELETE FROM Partia WHERE %1 = ?").arg(g().BazaProgramu.id()), {id});
        s.c<QPlainTextEdit>("TextUwagi")->setPlainText(QStringLiteral("uwaga z B"));
        s.klik("ComZapiszFr");
        QCOMPARE(s.fx.messages.entries.size(), 1);
        QVERIFY(s.fx.messages.entries[0].box.text.startsWith(TekstOdmowyRownoczesnej));
        QCOMPARE(s.fx.messages.entries[0].box.buttons, msg::Buttons::Ok);
        QCOMPARE(Srodowisko::ile(g().BazaProgramu, "Partia"), 0);
        QVERIFY(s.w("FramePartia")->isVisible());
        QCOMPARE(s.c<QPlainTextEdit>("TextUwagi")->toPlainText(), QStringLiteral("uwaga z B"));
    }
};

TAVREL_TEST(PoprawkiRownoczesneTest)
#include "test_poprawki_rownoczesne.moc"
