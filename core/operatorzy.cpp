#include "core/operatorzy.h"

#include "core/globals.h"
#include "core/tekst.h"
#include "platform/errors.h"
#include "platform/messages.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tavrel {

namespace {

const QString Tabela = QStringLiteral("OPERATORZY");

void alarm(const QString& tekst, const QString& tytul = QStringLiteral("ALARM!!!")) {
    PokazAlarm(tekst, tytul, 1, false);
}

void inicjujSodium() {
    static const int wynik = sodium_init();
    if (wynik < 0) throw Blad(nr::Inny, QStringLiteral("Nie można uruchomić biblioteki szyfrującej."));
}

KosztHasha& koszt() {
    static KosztHasha k = KosztHasha::Programu;
    return k;
}

QByteArray doHasha(const QString& haslo) { return haslo.toUpper().toUtf8(); }

// The nine upper-case Polish letters with their base letters.
struct Litera {
    QChar znak;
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
    for (const Litera& l : Litery) {
        if (l.znak != c) continue;
        for (const PolskiZnak& z : g().PolskieZnaki)
            if (z.kod == l.kod1250) return QChar(z.kodBazowy);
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
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i].unicode() - '0');
    return n;
}

}  // namespace

const QList<Uprawnienie>& Uprawnienia() {
    static const QList<Uprawnienie> lista = {
        {"UprSerologia", u"Serologia"_s, u" serologii"_s},
        {"UprGruzlica", u"Gruźlica"_s, u" grużlicy"_s},
        {"UprChA", u"Choroba Aujeszky'ego"_s, u" choroby Aujeszky'ego"_s},
        {"UprBTV", u"Choroba niebieskiego języka"_s, u" choroby niebieskiego języka"_s},
        {"UprSzczepienia", u"Szczepienia"_s, u" szczepień"_s},
        {"UprCSF", u"Klasyczny pomór świń CSF"_s, u" klasycznego pomoru świń"_s},
        {"UprWscieklizna", u"Wscieklizna"_s, u" wścieklizny"_s},
        {"UprWlosien", u"Badanie na Włośnia"_s, u" badania na obecność włosnia"_s},
        {"UprSVD", u"Choroba pęcherzykowa świń"_s, u" choroby pęcherzykowej świń"_s},
        {"UprFMD", u"Pryszczyca bydła"_s, u" pryszczycy bydła"_s},
        {"UprASF", u"Afrykański pomór świń ASF"_s, u" afrykańskiego pomoru świń - ASF"_s},
    };
    return lista;
}

QString KodujHaslo(const QString& haslo) {
    inicjujSodium();
    const QByteArray p = doHasha(haslo);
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
    const QByteArray hash = zapisane.toLatin1();
    const QByteArray p = doHasha(wpisane);
    return crypto_pwhash_str_verify(hash.constData(), p.constData(),
                                    static_cast<unsigned long long>(p.size())) == 0;
}

QString TworzKlucz(const QString& nazwisko, const QString& imie, int& dlugosc) {
    const QString tekst = (nazwisko.trimmed() + imie.trimmed()).toUpper();
    if (dlugosc == 0) {
        // The length is a byte: a longer text overflows.
        if (tekst.size() > 255) throw Blad(nr::Przepelnienie, QStringLiteral("Przepełnienie"));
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
        PokazInfo(QStringLiteral("Błąd sprawdzania uprawnień! ") + QString::number(b.numer) + b.opis,
                  QStringLiteral("INFORMACJA"));
        return false;
    }
}

bool JestAdministratorem(const QString& rodzaj) {
    return rodzaj.trimmed().toUpper() == QLatin1String("ADMINISTRATOR");
}

bool ZalogowanyAdministrator() { return JestAdministratorem(g().OperatorRodzaj); }

qint64 ZapiszOperat(const sql::Database& baza, std::optional<qint64> wiersz, const DaneOperatora& d) {
    int dlugosc = 0;
    QList<QPair<QString, QVariant>> pola = {
        {"OP_NUMER", d.numer},
        {"OP_NAZWISKO", d.nazwisko.left(50)},
        {"OP_KLUCZ", TworzKlucz(d.nazwisko, QString(), dlugosc)},
        {"OP_RODZAJ", d.rodzaj},
        {"OP_LOGIN", d.login.trimmed()},
    };
    // Hashing takes a moment: done before the table is locked.
    if (d.haslo) pola.append({"OP_HASLO", KodujHaslo(*d.haslo)});
    for (const Uprawnienie& u : Uprawnienia())
        pola.append({u.kolumna, d.prawa.contains(u.kolumna) ? QStringLiteral("T") : QStringLiteral("")});

    qint64 id = -1;
    baza.transaction([&] {
        if (!wiersz) {
            QVariantMap m;
            for (const auto& [k, v] : pola) m.insert(k, v);
            id = baza.insert(Tabela, m);
            return;
        }
        QVariantMap m;
        for (const auto& [k, v] : pola) m.insert(k, v);
        if (baza.update(Tabela, *wiersz, m) == 0)
            throw Blad(nr::BrakElementu,
                       QStringLiteral("Operator został w międzyczasie usunięty na innym stanowisku."));
        id = *wiersz;
    });
    return id;
}

bool OstatniAdministrator(const sql::Database& baza, qint64 wiersz) {
    bool ten = false;
    int inni = 0;
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", OP_RODZAJ FROM OPERATORZY"))) {
        if (!JestAdministratorem(r.text("OP_RODZAJ"))) continue;
        if (r.value(sql::Wiersz).toLongLong() == wiersz) ten = true;
        else ++inni;
    }
    return ten && inni == 0;
}

QString NastepnyNumerOperatora(const sql::Database& baza) {
    const QList<sql::Row> rows = baza.select(QStringLiteral("SELECT OP_NUMER FROM OPERATORZY ORDER BY OP_NUMER"));
    if (rows.isEmpty()) return QStringLiteral("001");
    return DopelnijZerami(QString::number(wartosc(rows.last().text("OP_NUMER")) + 1), true, 3);
}

bool BadajHaslo(const QString& haslo, const QString& powtorzenie, const QString& nazwisko) {
    const QString dlugosci = QStringLiteral("Od 3 do 10 znaków");
    if (haslo.size() < 3) {
        alarm(QStringLiteral("Hasło za krótkie"), dlugosci);
        return false;
    }
    if (haslo.size() > 10) {
        alarm(QStringLiteral("Hasło za długie"), dlugosci);
        return false;
    }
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

bool SprLogin(const sql::Database& baza, const QString& login) {
    if (login.isEmpty()) {
        alarm(QStringLiteral("Wpisz login operatora!"));
        return false;
    }
    const QString szukany = login.trimmed();
    for (const sql::Row& r : baza.select(QStringLiteral("SELECT OP_LOGIN FROM OPERATORZY"))) {
        if (r.text("OP_LOGIN") == szukany) {
            alarm(QStringLiteral("Taki login juz istnieje!"));
            return false;
        }
    }
    return true;
}

}  // namespace tavrel
