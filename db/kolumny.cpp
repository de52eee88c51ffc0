#include "db/kolumny.h"

#include "db/maszyneria.h"
#include "platform/messages.h"

#include <QDateTime>

namespace tavrel::db {

namespace {

const QString Tmp = QStringLiteral("TabelaTMP");

Blad bladKonwersji(const QVariant& v) {
    return Blad(nr::KonwersjaTypu, QStringLiteral("Błąd konwersji typu danych: '%1'.").arg(v.toString()));
}

bool jestLiczba(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

double liczba(const QVariant& v) {
    if (jestLiczba(v)) return v.toDouble();
    QString s = v.toString().trimmed();
    s.replace(',', '.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok) throw bladKonwersji(v);
    return d;
}

// Drops the temporary column an earlier interrupted change left, or keeps its values
// under a free name.
void uprzatnijTmp(const sql::Database& baza, const QString& tabela) {
    const auto tmp = Pole(baza, tabela, Tmp);
    if (!tmp) return;
    const int pelne =
        baza.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL").arg(N(tabela), N(tmp->name))).toInt();
    if (pelne == 0) {
        baza.dropColumn(tabela, tmp->name);
        return;
    }
    for (int i = 1;; ++i) {
        const QString nazwa = Tmp + QString::number(i);
        if (!Pole(baza, tabela, nazwa)) {
            baza.renameColumn(tabela, tmp->name, nazwa);
            return;
        }
    }
}

}  // namespace

QVariant KonwertujWartosc(const QVariant& v, sql::Typ typ) {
    if (v.isNull()) return QVariant();
    const bool pusty = !jestLiczba(v) && v.toString().trimmed().isEmpty();
    switch (typ) {
    case sql::Typ::Text:
    case sql::Typ::Memo:
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            QString s = QString::number(v.toDouble(), 'g', 15);
            s.replace('.', ',');
            return s;
        }
        return v.toString();
    case sql::Typ::Byte:
    case sql::Typ::Integer:
    case sql::Typ::Long:
        if (pusty) return QVariant();
        return QVariant(qRound64(liczba(v)));
    case sql::Typ::Currency:
    case sql::Typ::Single:
    case sql::Typ::Double:
        if (pusty) return QVariant();
        return QVariant(liczba(v));
    case sql::Typ::Boolean: {
        if (pusty) return QVariant();
        if (jestLiczba(v)) return QVariant(v.toDouble() != 0);
        const QString s = v.toString().trimmed().toUpper();
        if (s == QLatin1String("T") || s == QLatin1String("TAK") || s == QLatin1String("TRUE")) return true;
        if (s == QLatin1String("N") || s == QLatin1String("NIE") || s == QLatin1String("FALSE")) return false;
        return QVariant(liczba(v) != 0);
    }
    case sql::Typ::Date: {
        if (pusty) return QVariant();
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return v;
        const QString s = v.toString().trimmed();
        for (const char* f : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy"}) {
            const QDate d = QDate::fromString(s, QString::fromLatin1(f));
            if (d.isValid()) return d;
        }
        for (const char* f : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz"}) {
            const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
            if (d.isValid()) return d;
        }
        throw bladKonwersji(v);
    }
    case sql::Typ::LongBinary: return v;
    }
    return v;
}

bool ZmienDlugPola(const sql::Database& baza, const QString& nazwaTabeli, const QString& nazPole, sql::Typ typ,
                   bool zerDlDozw, int rozmiar) {
    try {
        const QString tabela = NazwaTabeli(baza, nazwaTabeli);
        const auto pole = Pole(baza, tabela, nazPole);
        if (!pole)
            throw Blad(nr::BrakElementu, QStringLiteral("Element nie został odnaleziony w tej kolekcji: %1").arg(nazPole));
        if (typ == sql::Typ::Single && pole->type == sql::Typ::Single) return true;
        if (RozmiarPola(*pole) == rozmiar) return true;

        const sql::Column nowa{pole->name, typ, typ == sql::Typ::Single ? 0 : rozmiar, zerDlDozw};
        baza.transaction([&] {
            uprzatnijTmp(baza, tabela);
            baza.addColumn(tabela, {Tmp, typ, nowa.size, zerDlDozw});
            const auto wiersze =
                baza.select(QStringLiteral("SELECT rowid AS r, %1 AS v FROM %2").arg(N(pole->name), N(tabela)));
            for (const sql::Row& w : wiersze)
                baza.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(N(tabela), N(Tmp)),
                          {KonwertujWartosc(w.value(1), typ), w.value(0)});
            baza.dropColumn(tabela, pole->name);
            baza.addColumn(tabela, nowa);
            baza.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(N(tabela), N(nowa.name), N(Tmp)));
            baza.dropColumn(tabela, Tmp);
        });
        return true;
    } catch (const Blad& b) {
        if (b.numer == 1 || b.numer == nr::BrakKolumny) return false;
        PokazBlad(QStringLiteral("ZmienDlugPola-") + QString::number(b.numer) + b.opis);
        return false;
    }
}

}  // namespace tavrel::db
