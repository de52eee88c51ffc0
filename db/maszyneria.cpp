#include "db/maszyneria.h"

#include "core/globals.h"
#include "core/slowniki.h"
#include "platform/messages.h"
#include "platform/places.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

namespace tavrel::db {

QString MiesiacWielkimi(int miesiac) {
    if (miesiac < 1 || miesiac > 12) return {};
    return NazwaMiesiaca(QString::number(miesiac)).toUpper();
}

Okres OkresRoboczy() {
    Okres o;
    const QString data = EtykietaGlowna(QStringLiteral("LabelData")).trimmed();
    o.data = QDate::fromString(data, QStringLiteral("dd.MM.yyyy"));
    if (!o.data.isValid()) o.data = g().DataRobocza;
    o.kodPiw = EtykietaGlowna(QStringLiteral("LabelKodPiw"));
    o.miesiac = EtykietaGlowna(QStringLiteral("LabMonth"));
    if (o.miesiac.isEmpty() && o.data.isValid()) o.miesiac = MiesiacWielkimi(o.data.month());
    return o;
}

QString SciezkaMiesiaca(const QString& prefiks, const QString& kodPiw, const QDate& data) {
    return places::rokWin(data.year()) + prefiks + kodPiw + QStringLiteral("PIW") +
           data.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".mdb");
}

QString SciezkaRoku(const QString& prefiks, const QString& kodPiw, int rok) {
    return places::rokWin(rok) + prefiks + kodPiw + QStringLiteral("PIW") + QString::number(rok) +
           QStringLiteral(".mdb");
}

bool PlikIstnieje(const QString& sciezka) {
    const QFileInfo fi(places::local(sciezka));
    return fi.exists() && fi.isFile();
}

sql::Database OtworzBaze(const QString& sciezka, bool tylkoOdczyt) {
    return sql::Database::open(places::local(sciezka), tylkoOdczyt);
}

void Komunikat(const QString& tekst) { msg::ask({QString(), tekst, msg::Icon::None, msg::Buttons::Ok}); }

void KomunikatBledu(const Blad& b) { Komunikat(QString::number(b.numer) + b.opis); }

bool CreateDB(const QString& sciezka) {
    const QString lokalna = places::local(sciezka);
    if (QFileInfo::exists(lokalna)) {
        Komunikat(sciezka + QStringLiteral(" już istnieje! Skontaktuj się z programistą!"));
        return false;
    }
    try {
        sql::Database::create(lokalna).close();
        return true;
    } catch (const Blad& b) {
        KomunikatBledu(b);
        Komunikat(QStringLiteral("Tworzenie nowej bazy ") + sciezka +
                  QStringLiteral(" nie powiodło się! Usuwam zbędne informacje!"));
        if (QFileInfo(lokalna).isFile()) QFile::remove(lokalna);
        return false;
    }
}

bool CreateDBField(QList<sql::Column>& td, const sql::Column& pole) {
    try {
        if (pole.name.trimmed().isEmpty())
            throw Blad(3001, QStringLiteral("Nieprawidłowy argument."));
        for (const sql::Column& c : td)
            if (c.name.compare(pole.name, Qt::CaseInsensitive) == 0)
                throw Blad(nr::PoleDwaRazy,
                           QStringLiteral("Nie można zdefiniować pola '%1' więcej niż raz.").arg(pole.name));
        if (pole.type == sql::Typ::Text && (pole.size < 1 || pole.size > 255))
            throw Blad(3001, QStringLiteral("Nieprawidłowy argument."));
        td.append(pole);
        return true;
    } catch (const Blad& b) {
        KomunikatBledu(b);
        return false;
    }
}

bool UtworzTabele(const QString& sciezka, const QString& nazTab,
                  const std::function<QList<sql::Column>()>& kolumny) {
    try {
        const sql::Database baza = OtworzBaze(sciezka);
        const QList<sql::Column> lista = kolumny();
        QList<sql::Column> td;
        bool wszystkie = true;
        for (const sql::Column& c : lista)
            if (!CreateDBField(td, c)) wszystkie = false;
        if (!wszystkie) {
            Komunikat(QStringLiteral("Tworzenie nowej tabeli ") + nazTab +
                      QStringLiteral(" nie powiodło się! Usuwam zbędne informacje!"));
            return false;
        }
        baza.createTable({nazTab, td});
        return true;
    } catch (const Blad& b) {
        KomunikatBledu(b);
        return false;
    }
}

bool TworzBazeZTabel(const QString& sciezka, const QList<Tworca>& tabele) {
    if (!CreateDB(sciezka)) return false;
    for (const Tworca& t : tabele)
        if (!UtworzTabele(sciezka, t.nazwa, t.kolumny)) return false;
    return true;
}

int RozmiarPola(const sql::Column& c) {
    switch (c.type) {
    case sql::Typ::Text: return c.size > 0 ? c.size : 255;
    case sql::Typ::Boolean:
    case sql::Typ::Byte: return 1;
    case sql::Typ::Integer: return 2;
    case sql::Typ::Long:
    case sql::Typ::Single: return 4;
    case sql::Typ::Currency:
    case sql::Typ::Double:
    case sql::Typ::Date: return 8;
    case sql::Typ::Memo:
    case sql::Typ::LongBinary: return 0;
    }
    return 0;
}

QString NazwaTabeli(const sql::Database& baza, const QString& tabela) {
    if (baza.hasTable(tabela)) return tabela;
    for (const QString& t : baza.tables())
        if (t.compare(tabela, Qt::CaseInsensitive) == 0) return t;
    throw Blad(nr::BrakTabeli, QStringLiteral("Aparat bazy danych nie może odnaleźć tabeli lub kwerendy: %1").arg(tabela));
}

std::optional<sql::Column> Pole(const sql::Database& baza, const QString& tabela, const QString& nazwa) {
    for (const sql::Column& c : baza.columns(NazwaTabeli(baza, tabela)))
        if (c.name.compare(nazwa, Qt::CaseInsensitive) == 0) return c;
    return std::nullopt;
}

QString N(const QString& nazwa) { return '[' + nazwa + ']'; }

Klepsydra::Klepsydra() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Klepsydra::~Klepsydra() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

Czekaj::Czekaj(const QString& tekst) {
    if (QWidget* okno = g().OknoGlowne) {
        auto* ramka = okno->findChild<QWidget*>(QStringLiteral("FrameCzekaj"));
        auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("LabelPrCz"));
        if (etykieta) etykieta->setText(tekst);
        if (ramka) {
            ramka->setVisible(true);
            ramka->repaint();
        }
    }
}

Czekaj::~Czekaj() {
    if (QWidget* okno = g().OknoGlowne)
        if (auto* ramka = okno->findChild<QWidget*>(QStringLiteral("FrameCzekaj"))) ramka->setVisible(false);
}

}  // namespace tavrel::db
