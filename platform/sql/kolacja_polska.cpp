#include "platform/sql/kolacja_polska.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

namespace tavrel::sql {

namespace {

// Weight of one character: letter case folded, each Polish letter right after its base
// letter (Ż after Ź).
inline uint asciiWeight(uchar c) { return uint(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) * 4; }

inline uint weight(QChar ch) {
    if (ch.unicode() < 0x80) return asciiWeight(uchar(ch.unicode()));
    const QChar u = ch.toUpper();
    const ushort c = u.unicode();
    switch (c) {
    case 0x0104: return 'A' * 4 + 1;  // Ą
    case 0x0106: return 'C' * 4 + 1;  // Ć
    case 0x0118: return 'E' * 4 + 1;  // Ę
    case 0x0141: return 'L' * 4 + 1;  // Ł
    case 0x0143: return 'N' * 4 + 1;  // Ń
    case 0x00D3: return 'O' * 4 + 1;  // Ó
    case 0x015A: return 'S' * 4 + 1;  // Ś
    case 0x0179: return 'Z' * 4 + 1;  // Ź
    case 0x017B: return 'Z' * 4 + 2;  // Ż
    default: return uint(c) * 4;
    }
}

int collatePl(void*, int n1, const void* s1, int n2, const void* s2) {
    // Ear tags, herd numbers and most other values are plain ASCII: compared byte by byte
    // with the same weights, without building strings. At the first byte of a wider
    // character the rest of both values is compared in full (the equal prefix is the same
    // number of characters in both).
    const auto* a = static_cast<const uchar*>(s1);
    const auto* b = static_cast<const uchar*>(s2);
    const int n = std::min(n1, n2);
    int i = 0;
    for (; i < n; ++i) {
        if ((a[i] | b[i]) & 0x80) break;
        const uint wa = asciiWeight(a[i]), wb = asciiWeight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i == n) return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    return comparePolish(QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i),
                         QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i));
}

void caseFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool upper) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString s = QString::fromUtf8(t, sqlite3_value_bytes(argv[0]));
    const QByteArray r = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}
void upperFn(sqlite3_context* c, int n, sqlite3_value** v) { caseFunction(c, n, v, true); }
void lowerFn(sqlite3_context* c, int n, sqlite3_value** v) { caseFunction(c, n, v, false); }

}  // namespace

sqlite3* uchwyt(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

int comparePolish(const QString& a, const QString& b) {
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const uint wa = weight(a[i]), wb = weight(b[i]);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void registerFunctions(QSqlDatabase& db) {
    sqlite3* h = uchwyt(db);
    if (!h) return;
    // A double-quoted name that is not a column must fail as a missing column (3061),
    // not be read as a text literal: the column probes depend on it.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_create_collation(h, "PL", SQLITE_UTF8, nullptr, collatePl);
    sqlite3_create_function(h, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFn, nullptr, nullptr);
    sqlite3_create_function(h, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, lowerFn, nullptr, nullptr);
}

}  // namespace tavrel::sql
