#include "exports/konserwacja.h"

#include "core/archiwum.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/globals.h"
#include "db/maszyneria.h"
#include "db/serologia.h"
#include "db/zrzut.h"
#include "platform/codepage.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>

namespace tavrel::eksport {

namespace {

const QString Informacja = QStringLiteral("INFORMACJA");
const QString FiltrPliku = QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt");

bool plikBazy(const QString& nazwa) { return nazwa.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive); }
// The engine's journal beside a database: a copy of it beside the compacted copy would be
// taken for an unfinished write of that copy.
bool plikDziennika(const QString& nazwa) {
    for (const char* k : {"-journal", "-wal", "-shm"})
        if (nazwa.endsWith(QLatin1String(k), Qt::CaseInsensitive)) return true;
    return false;
}

// A database written into the archive as a compacted copy of itself.
void kopiaBazy(const sql::Database& baza, const QString& cel) {
    baza.compactInto(cel);
    if (!QFileInfo(cel).isFile() || QFileInfo(cel).size() == 0) throw zapis::BladZapisu(cel, ENOSPC);
}

void kopiaPliku(const QString& zrodlo, const QString& cel) {
    if (plikBazy(zrodlo)) {
        kopiaBazy(sql::Database::openLocal(zrodlo, true), cel);
        return;
    }
    zapis::KopiujPlik(zrodlo, cel);
}

// The constants database: the open one, or its file when it is not open.
sql::Database bazaStalych() {
    if (g().BazaStale.isOpen()) return g().BazaStale;
    return sql::Database::open(places::local(places::daneWin() + QStringLiteral("Stale.mdb")), true);
}

}  // namespace

QString FolderArchiwum(const QDate& robocza, const QTime& teraz) {
    return places::programSubWin(places::Archiwum) + robocza.toString(QStringLiteral("yyyyMMdd")) + u'g' +
           teraz.toString(QStringLiteral("HHmmss"));
}

std::optional<QString> Archiwizuj(const QDate& robocza, const QTime& teraz) {
    const QString rok = places::local(places::rokWin(robocza.year()));
    const sql::Database stale = bazaStalych();
    const bool serwer = stale.silnik() == sql::Silnik::PostgreSQL;
    QStringList pliki;
    if (QFileInfo(rok).isDir()) {
        for (const QString& n : QDir(rok).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            if (!plikDziennika(n)) pliki << n;
    } else if (!serwer) {
        throw Blad(nr::BrakSciezki, QStringLiteral("Nie znaleziono ścieżki: ") + rok);
    }
    const QStringList schematy = serwer ? db::SchematyRoku(robocza.year()) : QStringList();
    if (pliki.isEmpty() && schematy.size() <= 1) return std::nullopt;

    const QString win = FolderArchiwum(robocza, teraz);
    const QString korzen = places::local(places::programSubWin(places::Archiwum));
    if (!QDir().mkpath(korzen)) throw Blad(nr::DostepDoPliku, QStringLiteral("Nie można utworzyć katalogu ") + korzen);
    const QString nazwa = QFileInfo(places::local(win)).fileName();
    const QString folder = QDir::cleanPath(korzen + u'/' + nazwa);
    if (QFileInfo::exists(folder))
        throw Blad(nr::PlikIstnieje, QStringLiteral("Katalog już istnieje lub nie można go utworzyć: ") + folder);
    // The archive is made in a hidden folder beside, which takes the archive's name only
    // when every copy in it is whole on the disk: a failed archive leaves nothing that could
    // be taken for one (it is removed whole).
    const QString roboczy = QDir::cleanPath(korzen + QStringLiteral("/.") + nazwa + QStringLiteral(".tworzone"));
    if (QFileInfo::exists(roboczy)) QDir(roboczy).removeRecursively();
    if (!QDir().mkdir(roboczy))
        throw Blad(nr::PlikIstnieje, QStringLiteral("Katalog już istnieje lub nie można go utworzyć: ") + folder);
    auto sprzatnij = qScopeGuard([&] { QDir(roboczy).removeRecursively(); });
    const auto wRoboczym = [&](const QString& plik) { return roboczy + u'/' + plik; };
    const auto bladWArchiwum = [&](Blad& b) {
        // The message names the file by the place it was to have.
        b.opis.replace(roboczy, folder);
    };
    try {
        if (serwer) {
            const QString zrzut = QStringLiteral("Dane") + QString::number(robocza.year()) + QStringLiteral(".sql");
            db::ZrzucSchematy(schematy, wRoboczym(zrzut));
            cp1250::writeText(wRoboczym(QStringLiteral("README.txt")), db::InstrukcjaOdtworzenia(zrzut, schematy));
        } else {
            kopiaBazy(stale, wRoboczym(QStringLiteral("Stale.mdb")));
        }
        for (const QString& n : pliki) {
            kopiaPliku(rok + u'/' + n, wRoboczym(n));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        zapis::NaDysk(roboczy);
    } catch (Blad& b) {
        bladWArchiwum(b);
        throw;
    }
    if (QFileInfo::exists(folder) || ::rename(QFile::encodeName(roboczy).constData(), QFile::encodeName(folder).constData()) != 0)
        throw Blad(nr::PlikIstnieje, QStringLiteral("Katalog już istnieje lub nie można go utworzyć: ") + folder);
    sprzatnij.dismiss();
    zapis::NaDysk(korzen);
    return win;
}

void ComArchiwizacja() {
    if (!Pytanie(QStringLiteral("Czy na pewno wykonać archiwum aktualnych baz danych?"), QStringLiteral("PYTANIE")))
        return;
    std::optional<QString> folder;
    try {
        db::Klepsydra k;
        folder = Archiwizuj(db::OkresRoboczy().data, QTime::currentTime());
    } catch (const Blad& b) {
        db::Komunikat(NumerIOpis(b, u" "));
        return;
    }
    if (!folder) {
        PokazInfo(QStringLiteral("Brak baz danych do archiwizacji w katalogu: ") +
                      places::local(places::rokWin(db::OkresRoboczy().data.year())),
                  Informacja);
        return;
    }
    PokazInfo(QStringLiteral("Archiwizacja baz danych zakończona powodzeniem!\nBazy zostały skopiowane do katalogu: \n") +
                  places::local(*folder),
              Informacja);
}

void menCzyszc() {
    const db::Okres o = db::OkresRoboczy();
    if (!Pytanie(QStringLiteral("Czy na pewno wykonać czyszczenie zbiorów w m-cu: ") + o.miesiac + u'?',
                 QStringLiteral("PYTANIE")))
        return;
    // Another programme's database may still be current: nothing is cleaned in it. The
    // month is the district's: with none set the clerk is asked for it first.
    if (!db::ComTworzBazyPowiatu(o, QStringLiteral("Aby wykonać czyszczenie zbiorów musisz wcześniej uzupełnić "
                                                   "4-cyfrowy kod powiatu w danych użytkownika!")))
        return;
    bool wszystkie = true;
    {
        db::Czekaj c(QStringLiteral("Czyszczenie zbiorów. Proszę czekać ..."));
        for (const char* t : {"EBB", "Br", "NZK", "ZSt", "Nos", "Q", "Par", "IBRIPV", "BrOK"})
            if (!db::UsunWynikiBezProbki(QString::fromLatin1(t))) wszystkie = false;  // its box shown
    }
    if (wszystkie) PokazInfo(QStringLiteral("Czyszczenie zbiorów zakończone powodzeniem!"), Informacja);
}

namespace {

// A file the user picks, run through the archiver; the box only when this run made what
// `zrobione` looks for (an older archive or file of the same name proves nothing).
void przezArchiwizator(QString (*archiwizator)(const QString&),
                       const std::function<bool(const QString& wybrany, const QString& wynik)>& zrobione,
                       const QString& komunikat) {
    const auto plik = wymiana::WybierzOdczyt(g().OknoGlowne, {FiltrPliku, 1});
    if (!plik) return;
    QString wynik;
    try {
        wynik = archiwizator(*plik);
    } catch (const Blad&) {
        return;  // the archiver's box has said why
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (wynik != *plik && zrobione(*plik, wynik) && QFileInfo(places::local(wynik)).isFile())
        PokazInfo(komunikat + wynik, Informacja);
}

}  // namespace

void menSzyfruj() {
    przezArchiwizator(&SzyfrujPlik, [](const QString&, const QString&) { return true; },
                      QStringLiteral("Plik został zaszyfrowany do:\n"));
}

void menOdszyfruj() {
    przezArchiwizator(&OdszyfrujPlik,
                      [](const QString& wybrany, const QString& wynik) { return wybrany == wynik + QStringLiteral(".7z"); },
                      QStringLiteral("Plik został odszyfrowany do katalogu:\n"));
}

}  // namespace tavrel::eksport
