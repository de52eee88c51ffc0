/*
 * Copies farms, and for the yearly start their open flocks, from last year's register into the
 * current one. Each button function asks its question and hands a copy function to przenies, which
 * opens the source file, runs the copy and picks the closing message. PobierzRok and PobierzFermy
 * do the copying without a question of their own: they read the source, prepare the rows as maps
 * and insert them into the target in one transaction. Columns are paired by name through kolumny
 * and kopia, so the two files need not have the same set of columns.
 */
#include "programmes/salmonella/przeniesienie.h"

#include "db/maszyneria.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/kopia_robocza.h"
#include "programmes/common/tytuly_komunikatow.h"

#include <QHash>
#include <QSet>

namespace tavrel::salmonella {

namespace {

const QString BrakDanych = QStringLiteral("Brak danych spełniających kryteria do pobrania z roku poprzedniego!\n"
                                          "Zweryfikuj datę likwidacji stada w roku poprzednim!");

// The row's values by the copy rule, only under the names the target table has.
QVariantMap kopia(const sql::Row& r, const QHash<QString, QString>& kolumnyCelu) {
    QVariantMap w;
    const QVariantMap z = wspolne::WartosciWiersza(r);
    // Names are compared in lower case, and the value is stored under the target's own spelling. A
    // source column that the target lacks is dropped here; otherwise the insert would name a
    // column that does not exist.
    for (auto it = z.begin(); it != z.end(); ++it)
        if (const auto k = kolumnyCelu.constFind(it.key().toLower()); k != kolumnyCelu.cend()) w.insert(*k, it.value());
    return w;
}

// Maps each column's lower-case name to the name as the table spells it, the form kopia looks up.
QHash<QString, QString> kolumny(const sql::Database& b, const QString& tabela) {
    QHash<QString, QString> k;
    for (const sql::Column& c : b.columns(tabela)) k.insert(c.name.toLower(), c.name);
    return k;
}

int ileFerm(const sql::Database& b) { return b.scalar(QStringLiteral("SELECT COUNT(*) FROM Ferma")).toInt(); }

bool pytanie(const QString& pierwsza) {
    return Pytanie(pierwsza + QStringLiteral("\nCzy na pewno pobrać dane?"), QStringLiteral("USUWANIE!"));
}

// The copy from the previous year's file when there is one, then the closing message by
// whether the register holds farms; an error under "Powiadom programistę!".
bool przenies(const sql::Database& cel, const QString& sciezka, const QString& koniec,
              const std::function<void(const sql::Database&)>& kopiuj) {
    try {
        // A missing file is no error: nothing is copied and the count below still runs. For a
        // register without farms it gives 0, so the user reads BrakDanych.
        if (db::PlikIstnieje(sciezka)) kopiuj(db::OtworzBaze(sciezka, true));
        // Counted in the target after the copy. With no farm there the lists cannot have gained
        // anything, hence false.
        if (ileFerm(cel) == 0) {
            PokazInfo(BrakDanych, wspolne::Informacja);
            return false;
        }
        PokazInfo(koniec, wspolne::Informacja);
    } catch (const Blad&) {
        // The error ends here and the function still returns true, so the caller reads its lists
        // again after a failed copy too.
        PokazBlad(QStringLiteral("Powiadom programistę!"));
    }
    return true;
}

}  // namespace

QString SciezkaPoprzedniegoRoku(const QString& kodKategorii, const QString& kodPiw, const QDate& robocza) {
    return db::SciezkaRoku(QStringLiteral("RaportSalmonella") + kodKategorii, kodPiw, robocza.year() - 1);
}

// The target is read before its transaction starts, and the rows wait in fermy and stada until
// both tables are written together. A farm is copied even when its number is already present; such
// numbers are only reported through istniejace.
Pobrane PobierzRok(const sql::Database& cel, const sql::Database& zrodlo,
                   const std::function<void(const QList<qint64>&)>& przedZapisem) {
    Pobrane p;
    const auto kf = kolumny(cel, QStringLiteral("Ferma"));
    const auto ks = kolumny(cel, QStringLiteral("Stado"));
    QList<QVariantMap> fermy, stada;
    QHash<qint64, QList<sql::Row>> otwarte;
    QList<sql::Row> zrodloFerm;
    // Farms and flocks are read in one snapshot, so that a flock cannot turn up whose farm was
    // read in another state of the file.
    zrodlo.snapshot([&] {
        zrodloFerm = zrodlo.select(QStringLiteral("SELECT * FROM Ferma ORDER BY IdFerma"));
        for (const sql::Row& s : zrodlo.select(QStringLiteral(
                 "SELECT * FROM Stado WHERE DataLikwidacjiStada IS NULL AND IdFerma IS NOT NULL ORDER BY IdStado")))
            otwarte[s.value(QStringLiteral("IdFerma")).toLongLong()] << s;
    });
    QSet<qint64> obecne;
    for (const sql::Row& r : cel.select(QStringLiteral("SELECT IdFerma FROM Ferma WHERE IdFerma IS NOT NULL")))
        obecne.insert(r.value(0).toLongLong());
    for (const sql::Row& f : zrodloFerm) {
        const QVariant id = f.value(QStringLiteral("IdFerma"));
        if (id.isNull()) continue;
        const auto s = otwarte.constFind(id.toLongLong());
        // A farm whose flocks all have a liquidation date has no entry in otwarte and stays
        // behind.
        if (s == otwarte.cend() || s->isEmpty()) continue;
        if (obecne.contains(id.toLongLong())) p.istniejace << id.toLongLong();
        // The number is noted at once, so a second source row with the same number is reported as
        // well. With 4 in the target and 4, 7, 7 in the source, istniejace becomes 4, 7.
        obecne.insert(id.toLongLong());
        fermy << kopia(f, kf);
        for (const sql::Row& r : *s) stada << kopia(r, ks);
    }
    // Called before the transaction opens, so the message boxes it may show do not keep the target
    // locked while the user reads them. An empty function is skipped.
    if (przedZapisem) przedZapisem(p.istniejace);
    cel.transaction([&] {
        cel.insertAll(QStringLiteral("Ferma"), fermy);
        cel.insertAll(QStringLiteral("Stado"), stada);
    });
    p.ferm = int(fermy.size());
    p.stad = int(stada.size());
    return p;
}

// Flocks are not touched, and a farm is recognised by its WNI, not by its number. The target is
// read inside the transaction, so the numbers handed out rest on the same state that is written
// to.
int PobierzFermy(const sql::Database& cel, const sql::Database& zrodlo) {
    const auto kf = kolumny(cel, QStringLiteral("Ferma"));
    const QList<sql::Row> zrodloFerm = zrodlo.select(QStringLiteral("SELECT * FROM Ferma ORDER BY IdFerma"));
    int dodane = 0;
    cel.transaction([&] {
        // The year's WNI (Null read as the empty text) and numbers, with those added below.
        QSet<QString> wni;
        QSet<qint64> numery;
        qint64 najwyzszy = 0;
        for (const sql::Row& r : cel.select(QStringLiteral("SELECT IdFerma, WNI FROM Ferma"))) {
            wni.insert(r.text(QStringLiteral("WNI")));
            if (r.value(0).isNull()) continue;
            numery.insert(r.value(0).toLongLong());
            najwyzszy = std::max(najwyzszy, r.value(0).toLongLong());
        }
        QList<QVariantMap> fermy;
        for (const sql::Row& f : zrodloFerm) {
            const QString w = f.text(QStringLiteral("WNI"));
            // Because an added WNI joins the set, the first source farm by number wins among
            // equals. The empty text counts as a WNI too, so at most one farm without a WNI comes
            // over, and none if the year already has one.
            if (wni.contains(w)) continue;
            wni.insert(w);
            QVariantMap m = kopia(f, kf);
            const QVariant id = f.value(QStringLiteral("IdFerma"));
            // With 1, 2 and 5 in the year, a source farm 3 keeps its 3, and the highest stays 5. A
            // source farm 5 gets 6, and a later source farm 6 then finds its number taken and gets
            // 7.
            qint64 nowy = id.isNull() || numery.contains(id.toLongLong()) ? najwyzszy + 1 : id.toLongLong();
            // Replaces the number that kopia brought along, under the target's spelling of the
            // column; a second key in another case would name the column twice.
            m.insert(kf.value(QStringLiteral("idferma"), QStringLiteral("IdFerma")), nowy);
            numery.insert(nowy);
            najwyzszy = std::max(najwyzszy, nowy);
            fermy << m;
        }
        cel.insertAll(QStringLiteral("Ferma"), fermy);
        dodane = int(fermy.size());
    });
    return dodane;
}

// The row count comes from the caller's list. The refusal precedes the question, since PobierzRok
// would add farms again that are already there.
bool ComPobierzOldRok(const sql::Database& cel, const QString& sciezka, int wierszyFerm) {
    if (wierszyFerm > 0) {
        PokazOstrzezenie(QStringLiteral("Nie można pobrać informacji do formularza, który zawiera dane!\n"
                                        "W pierwszej kolejności pobieramy dane z roku poprzedniego, następnie "
                                        "dopisujemy aktualne informacje!\nPrzerywam pobieranie!"),
                         QStringLiteral("OSTRZEŻENIE"));
        return false;
    }
    if (!pytanie(QStringLiteral("Zostaną pobrane z poprzedniego roku dane FERM i STAD, które nie mają wpisanej daty "
                                "likwidacji stada!")))
        return false;
    return przenies(cel, sciezka, QStringLiteral("Dane FERM oraz STAD z poprzedniego roku zostały pobrane!"),
                    [&](const sql::Database& zrodlo) {
                        // The notices are passed in as a function, so PobierzRok itself shows
                        // nothing and also works without a window.
                        PobierzRok(cel, zrodlo, [](const QList<qint64>& istniejace) {
                            for (qint64 id : istniejace)
                                PokazInfo(QStringLiteral("Ferma: ") + QString::number(id) +
                                              QStringLiteral(" już istnieje i zostanie dodana ponownie!"),
                                          wspolne::Informacja);
                        });
                    });
}

bool ComPobierzFermy(const sql::Database& cel, const QString& sciezka) {
    if (!pytanie(QStringLiteral("Zostaną pobrane z poprzedniego roku tylko dane FERM!"))) return false;
    return przenies(cel, sciezka, QStringLiteral("Dane FERM z poprzedniego roku zostały pobrane!"),
                    [&](const sql::Database& zrodlo) { PobierzFermy(cel, zrodlo); });
}

}  // namespace tavrel::salmonella
