/*
 * Keeps the operators' accounts in OPERATORZY: hashes and checks passwords, builds keys, answers
 * questions about rights, and writes or deletes rows. The window checks show an alarm and return
 * false, while ZapiszOperat and UsunOperatora do their own checks inside a transaction and throw
 * Blad, so a refusal there abandons the whole write. Both sides use the same LoginZajety and
 * NumerZajety queries and so agree on what is taken. The logged-in operator lives in g();
 * ZalogowanyOperator packs him into the Zapisujacy that the writing functions receive.
 */
#include "core/operatorzy.h"

#include "core/globals.h"
#include "core/tekst.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/sql/poprawki.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tavrel {

namespace {

// Used for the insert and the correction only; the other statements spell the table name out, so a
// rename must reach them too.
const QString Tabela = QStringLiteral("OPERATORZY");

void alarm(const QString& tekst, const QString& tytul = QStringLiteral("ALARM!!!")) {
    PokazAlarm(tekst, tytul, 1, false);
}

// The static runs sodium_init once and keeps its result, so after a failure each later call throws
// again. Zero and 1 (already initialised) both count as success.
void inicjujSodium() {
    static const int wynik = sodium_init();
    if (wynik < 0) throw Blad(nr::Inny, QStringLiteral("Nie można uruchomić biblioteki szyfrującej."));
}

// Returned by reference so that UstawKosztHasha can assign through it; the setting lasts until the
// program ends.
KosztHasha& koszt() {
    static KosztHasha k = KosztHasha::Programu;
    return k;
}

// KodujHaslo and SprawdzHaslo must both go through here: "Żaba" and "żABA" hash the same bytes.
// Another case rule or encoding would stop the stored hashes from matching.
QByteArray doHasha(const QString& haslo) { return haslo.toUpper().toUtf8(); }

// The nine upper-case Polish letters with their base letters.
struct Litera {
    QChar znak;
    // The letter's Windows-1250 code, by which literaBazowa finds its row in g().PolskieZnaki.
    uchar kod1250;
    char baza;
};
constexpr Litera Litery[] = {
    {QChar(0x0104), 0xA5, 'A'}, {QChar(0x0106), 0xC6, 'C'}, {QChar(0x0118), 0xCA, 'E'},
    {QChar(0x0141), 0xA3, 'L'}, {QChar(0x0143), 0xD1, 'N'}, {QChar(0x00D3), 0xD3, 'O'},
    {QChar(0x015A), 0x8C, 'S'}, {QChar(0x0179), 0x8F, 'Z'}, {QChar(0x017B), 0xAF, 'Z'},
};

// Base letter of an upper-case Polish letter, from the program's letter table when it is
// filled (its upper-case rows), else from the fixed one; a null QChar for other characters.
QChar literaBazowa(QChar c) {
    // Only upper-case letters are listed, so the caller must upper-case first; a lower-case "ą"
    // would come back as null and stay unreplaced.
    for (const Litera& l : Litery) {
        if (l.znak != c) continue;
        for (const PolskiZnak& z : g().PolskieZnaki)
            if (z.kod == l.kod1250) return QChar(z.kodBazowy);
        // Reached when the program's table has no row for this letter, so a partly filled table
        // works too.
        return QChar(l.baza);
    }
    return {};
}

// The leading number of a text, as the numbering reads an operator number ("012" is 12,
// "" is 0).
qint64 wartosc(const QString& s) {
    qint64 n = 0;
    int i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    // Stops at the first character that is not a digit: "12a" gives 12, "A12" gives 0. For "012" n
    // goes 0, 1, 12.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i].unicode() - '0');
    return n;
}

}  // namespace

const QList<Uprawnienie>& Uprawnienia() {
    // ZapiszOperat writes each of these columns whenever an administrator saves, so an entry added
    // here needs its column in OPERATORZY. The column name is also the key looked up in
    // DaneOperatora::prawa.
    static const QList<Uprawnienie> lista = {
        {"UprSerologia", u"Serologia"_s, u" serologii"_s},
        {"UprGruzlica", u"Gruźlica"_s, u" gruźlicy"_s},
        {"UprChA", u"Choroba Aujeszky'ego"_s, u" choroby Aujeszky'ego"_s},
        {"UprBTV", u"Choroba niebieskiego języka"_s, u" choroby niebieskiego języka"_s},
        {"UprSzczepienia", u"Szczepienia"_s, u" szczepień"_s},
        {"UprCSF", u"Klasyczny pomór świń CSF"_s, u" klasycznego pomoru świń"_s},
        {"UprWscieklizna", u"Wścieklizna"_s, u" wścieklizny"_s},
        {"UprWlosien", u"Badanie na włośnie"_s, u" badania na obecność włośni"_s},
        {"UprSVD", u"Choroba pęcherzykowa świń"_s, u" choroby pęcherzykowej świń"_s},
        {"UprFMD", u"Pryszczyca bydła"_s, u" pryszczycy bydła"_s},
        {"UprASF", u"Afrykański pomór świń ASF"_s, u" afrykańskiego pomoru świń - ASF"_s},
    };
    return lista;
}

QString KodujHaslo(const QString& haslo) {
    inicjujSodium();
    const QByteArray p = doHasha(haslo);
    // The size includes the closing zero that fromLatin1 relies on to find the end.
    char wynik[crypto_pwhash_STRBYTES];
    const bool test = koszt() == KosztHasha::Testowy;
    const unsigned long long ops = test ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = test ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(wynik, p.constData(), static_cast<unsigned long long>(p.size()), ops, mem) != 0)
        throw Blad(nr::Inny, QStringLiteral("Za mało pamięci, aby zakodować hasło."));
    return QString::fromLatin1(wynik);
}

void UstawKosztHasha(KosztHasha k) { koszt() = k; }

bool SprawdzHaslo(const QString& wpisane, const QString& zapisane) {
    if (zapisane.isEmpty()) return wpisane.isEmpty();
    if (!zapisane.startsWith(QLatin1String("$argon2"))) return false;
    inicjujSodium();
    // Salt and cost are read out of the hash text itself, so koszt() plays no part in checking.
    const QByteArray hash = zapisane.toLatin1();
    const QByteArray p = doHasha(wpisane);
    return crypto_pwhash_str_verify(hash.constData(), p.constData(),
                                    static_cast<unsigned long long>(p.size())) == 0;
}

QString TworzKlucz(const QString& nazwisko, const QString& imie, int& dlugosc) {
    // With dlugosc 0, "Żak" and "Ewa" join to "ŻAKEWA", six characters; the replacement gives
    // "ZzAKEWA", and the cut to six leaves "ZzAKEW".
    const QString tekst = (nazwisko.trimmed() + imie.trimmed()).toUpper();
    // A length other than 0 is taken as given and skips the limit, so a caller who reuses the
    // variable cuts the next key to the previous length.
    if (dlugosc == 0) {
        // The length is a byte: a longer text overflows.
        if (tekst.size() > 255) throw BladPrzepelnienia();
        dlugosc = int(tekst.size());
    }
    QString wynik;
    wynik.reserve(tekst.size() * 2);
    for (QChar c : tekst) {
        const QChar b = literaBazowa(c);
        if (b.isNull()) wynik += c;
        else {
            wynik += b;
            wynik += QLatin1Char('z');
        }
    }
    return wynik.left(dlugosc);
}

bool SprUprawnienia(const QString& kolumna, const QString& modul) {
    try {
        // The row is read anew at each call, so a right granted or withdrawn counts from the next
        // check without a new login.
        const auto r = g().BazaStale.first(QStringLiteral("SELECT * FROM OPERATORZY WHERE OP_LOGIN = ?"),
                                           {g().OperatorLogin});
        if (!r) return false;
        if (r->text(kolumna) == QLatin1String("T")) return true;
        PokazInfo(QStringLiteral("Brak uprawnień do modułu") + modul + QStringLiteral("!\r") +
                      QStringLiteral("W celu nadania uprawnień skontaktuj się z administratorem systemu!"),
                  QStringLiteral("INFORMACJA"));
        return false;
    } catch (...) {
        const Blad b = biezacyBlad();
        PokazInfo(QStringLiteral("Błąd sprawdzania uprawnień! ") + NumerIOpis(b),
                  QStringLiteral("INFORMACJA"));
        return false;
    }
}

bool JestAdministratorem(const QString& rodzaj) {
    return rodzaj.trimmed().toUpper() == QLatin1String("ADMINISTRATOR");
}

bool ZalogowanyAdministrator() { return JestAdministratorem(g().OperatorRodzaj); }

// A copy taken at the moment of the call. The values follow the field order of Zapisujacy, so the
// two must be changed together.
Zapisujacy ZalogowanyOperator() { return {ZalogowanyAdministrator(), g().OperatorWiersz, g().OperatorLogin}; }

bool WlasnyWiersz(const sql::Database& baza, const Zapisujacy& kto, qint64 wiersz) {
    // Settled without a query where possible: for an operator remembered at row 7, row 8 is
    // refused here. Row 7 still goes to the database, which refuses it if it now holds another
    // login.
    if (!kto.wiersz || *kto.wiersz != wiersz || kto.login.isEmpty()) return false;
    return baza.first(QStringLiteral("SELECT 1 FROM OPERATORZY WHERE ") + baza.id() + QStringLiteral(" = ? AND OP_LOGIN = ?"),
                      {wiersz, kto.login})
        .has_value();
}

qint64 ZapiszOperat(const sql::Database& baza, std::optional<qint64> wiersz, const DaneOperatora& d,
                    const Zapisujacy& kto) {
    // Zero lets TworzKlucz set the length. Surname and first name arrive in one field, so the
    // first name passed is empty and the inner blank stays: "Nowak Jan" gives the key "NOWAK JAN".
    int dlugosc = 0;
    QList<QPair<QString, QVariant>> pola = {
        {"OP_NUMER", d.numer},
        {"OP_NAZWISKO", d.nazwisko.left(50)},
        {"OP_KLUCZ", TworzKlucz(d.nazwisko, QString(), dlugosc)},
        {"OP_LOGIN", d.login.trimmed()},
    };
    // Kind and rights are an administrator's to give: anybody else's own record keeps
    // those it has.
    if (kto.administrator) {
        pola.append({"OP_RODZAJ", d.rodzaj});
        // Rights that were not granted are written as empty text rather than skipped; otherwise a
        // right unticked in the window would stay "T" in the row.
        for (const Uprawnienie& u : Uprawnienia())
            pola.append({u.kolumna, d.prawa.contains(u.kolumna) ? QStringLiteral("T") : QStringLiteral("")});
    }
    // Hashing takes a moment: done before the table is locked.
    if (d.haslo) pola.append({"OP_HASLO", KodujHaslo(*d.haslo)});
    // Without a new password OP_HASLO is absent from the map, which is how the stored one survives
    // a correction.
    QVariantMap m;
    for (const auto& [k, v] : pola) m.insert(k, v);

    // Filled in by the lambda; when a check throws, the return below is not reached.
    qint64 id = -1;
    baza.transaction([&] {
        // What the window checked may have changed since on another workstation; and
        // the window's own checks are not the last word on who writes what.
        if (!kto.administrator && (!wiersz || !WlasnyWiersz(baza, kto, *wiersz)))
            throw Blad(nr::BrakUprawnien, QStringLiteral("Nie posiadasz uprawnień administratora!"));
        // For a new operator wiersz is empty and every row counts; for a correction his own row is
        // left out, so keeping his login is no clash.
        if (LoginZajety(baza, d.login, wiersz))
            throw Blad(nr::DuplikatKlucza, QStringLiteral("Taki login już istnieje!"));
        if (NumerZajety(baza, d.numer, wiersz))
            throw Blad(nr::DuplikatKlucza, QStringLiteral("Taki numer operatora już istnieje!"));
        // Concerns only an administrator's row saved with another kind. If row 1 is the sole
        // administrator, saving it as "Operator" is refused; with a second administrator it goes
        // through.
        if (kto.administrator && wiersz && !JestAdministratorem(d.rodzaj) && OstatniAdministrator(baza, *wiersz))
            throw Blad(nr::BrakUprawnien, QStringLiteral("Nie można odebrać uprawnień administratora ostatniemu "
                                                         "administratorowi systemu!"));
        if (!wiersz) {
            // The return below leaves only the lambda, and id reaches the caller after the
            // transaction has ended.
            id = baza.insert(Tabela, m);
            return;
        }
        // Compared with what the window read when its frame opened: a correction saved or the
        // operator deleted at another workstation meanwhile is refused, never overwritten.
        sql::ZapiszPoprawke(baza, Tabela, *wiersz, m);
        id = *wiersz;
    });
    return id;
}

void UsunOperatora(const sql::Database& baza, qint64 wiersz, const Zapisujacy& kto) {
    baza.transaction([&] {
        if (!kto.administrator) throw Blad(nr::BrakUprawnien, QStringLiteral("Nie posiadasz uprawnień administratora!"));
        // An administrator may delete his own row as long as another one remains. For an identity
        // no longer in the table this is false, and the DELETE then matches nothing.
        if (OstatniAdministrator(baza, wiersz))
            throw Blad(nr::BrakUprawnien, QStringLiteral("Nie można usunąć ostatniego administratora systemu!"));
        baza.exec(QStringLiteral("DELETE FROM OPERATORZY WHERE ") + baza.id() + QStringLiteral(" = ?"), {wiersz});
    });
}

bool OstatniAdministrator(const sql::Database& baza, qint64 wiersz) {
    bool ten = false;
    int inni = 0;
    // The kinds are compared here and not in SQL, so that JestAdministratorem alone decides who
    // counts, including " administrator " with blanks.
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", OP_RODZAJ FROM OPERATORZY"))) {
        if (!JestAdministratorem(r.text("OP_RODZAJ"))) continue;
        if (r.value(sql::Wiersz).toLongLong() == wiersz) ten = true;
        else ++inni;
    }
    // With administrators in rows 1 and 4, asking about row 4 gives ten true and inni 1, so false;
    // once row 1 is gone it gives true.
    return ten && inni == 0;
}

QString NastepnyNumerOperatora(const sql::Database& baza) {
    const QList<sql::Row> rows = baza.select(QStringLiteral("SELECT OP_NUMER FROM OPERATORZY ORDER BY OP_NUMER"));
    if (rows.isEmpty()) return QStringLiteral("001");
    // "009" gives 9, then 10, then "010". The padding to three digits keeps the text order of the
    // query in step with the numeric order.
    return DopelnijZerami(QString::number(wartosc(rows.last().text("OP_NUMER")) + 1), true, 3);
}

bool BadajHaslo(const QString& haslo, const QString& powtorzenie, const QString& nazwisko) {
    const QString dlugosci = QStringLiteral("Od 3 do 10 znaków");
    // Both limits are inclusive: three and ten characters pass.
    if (haslo.size() < 3) {
        alarm(QStringLiteral("Hasło za krótkie"), dlugosci);
        return false;
    }
    if (haslo.size() > 10) {
        alarm(QStringLiteral("Hasło za długie"), dlugosci);
        return false;
    }
    // Compared exactly, letter case included, although the hash ignores case: "Abc" repeated as
    // "abc" is refused.
    if (powtorzenie != haslo) {
        alarm(QStringLiteral("Niezgodność haseł!"));
        return false;
    }
    if (nazwisko.isEmpty()) {
        alarm(QStringLiteral("Wprowadź nazwisko operatora"));
        return false;
    }
    return true;
}

namespace {
// Does a row other than `wlasny` hold the value in the column, as the database compares?
bool zajete(const sql::Database& baza, const char* kolumna, const QString& wartosc, std::optional<qint64> wlasny) {
    // The column name becomes part of the statement, so it must be a constant from the code; the
    // value itself is bound as a parameter.
    QString pytanie = QStringLiteral("SELECT 1 FROM OPERATORZY WHERE %1 = ?").arg(QLatin1String(kolumna));
    QVariantList wartosci{wartosc};
    // With "bob" in row 5, the login is free for wlasny 5 and taken for wlasny 6 or none.
    if (wlasny) {
        pytanie += QStringLiteral(" AND ") + baza.id() + QStringLiteral(" <> ?");
        wartosci << *wlasny;
    }
    return baza.first(pytanie, wartosci).has_value();
}
}  // namespace

bool LoginZajety(const sql::Database& baza, const QString& login, std::optional<qint64> wlasny) {
    // Trimmed because ZapiszOperat stores it trimmed; comparing the raw text could miss a clash.
    return zajete(baza, "OP_LOGIN", login.trimmed(), wlasny);
}

bool NumerZajety(const sql::Database& baza, const QString& numer, std::optional<qint64> wlasny) {
    // The trimming only decides whether there is a number at all; the comparison uses the text as
    // ZapiszOperat stores it.
    return !numer.trimmed().isEmpty() && zajete(baza, "OP_NUMER", numer, wlasny);
}

bool SprLogin(const sql::Database& baza, const QString& login, std::optional<qint64> wlasny) {
    if (login.isEmpty()) {
        alarm(QStringLiteral("Wpisz login operatora!"));
        return false;
    }
    if (LoginZajety(baza, login, wlasny)) {
        alarm(QStringLiteral("Taki login już istnieje!"));
        return false;
    }
    return true;
}

bool SprNumer(const sql::Database& baza, const QString& numer, std::optional<qint64> wlasny) {
    if (!NumerZajety(baza, numer, wlasny)) return true;
    alarm(QStringLiteral("Taki numer operatora już istnieje!"));
    return false;
}

QStringList PowtorzoneLoginy(const sql::Database& baza) {
    QStringList loginy;
    // Counting in the database applies its own text comparison. Each row is listed, not each
    // distinct login: "bob", "BOB" and "anna" give both spellings of the first.
    for (const sql::Row& r : baza.select(QStringLiteral(
             "SELECT o.OP_LOGIN FROM OPERATORZY o WHERE o.OP_LOGIN IS NOT NULL AND "
             "(SELECT count(*) FROM OPERATORZY p WHERE p.OP_LOGIN = o.OP_LOGIN) > 1 ORDER BY o.OP_LOGIN")))
        loginy << r.text("OP_LOGIN");
    return loginy;
}

void ZglosPowtorzoneLoginy(const sql::Database& baza) {
    if (!ZalogowanyAdministrator() || !baza.isOpen()) return;
    QStringList loginy;
    // This is only a notice, so a database error must not disturb the start; exceptions other than
    // Blad still pass to the caller.
    try {
        loginy = PowtorzoneLoginy(baza);
    } catch (const Blad&) {
        return;
    }
    if (loginy.isEmpty()) return;
    for (QString& l : loginy) l = QStringLiteral("\"%1\"").arg(l);
    PokazOstrzezenie(QStringLiteral("Kilku operatorów ma ten sam login (wielkość liter nie ma znaczenia): ") +
                         loginy.join(QStringLiteral(", ")) +
                         QStringLiteral(".\rLogowanie nie odróżnia ich od siebie. Zmień te loginy w oknie "
                                        "Operatorzy tak, aby każdy był inny."),
                     QStringLiteral("OPERATORZY"));
}

}  // namespace tavrel
