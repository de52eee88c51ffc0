#include "core/config.h"

#include "core/tekst.h"
#include "platform/codepage.h"
#include "platform/dateformat.h"
#include "platform/sql/database.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/zapis_pliku.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>

namespace tavrel {

namespace {

const QString TytulBladParametrow = QStringLiteral("Błąd wczytania parametrów instalacyjnych");
const QString TytulZlaSciezka =
    QStringLiteral("Popraw ścieżkę dostępu do bazy danych (Zbiór parametrów w funkcjach technicznych)");
const QString PlikIni = QStringLiteral("C:\\Tavrel\\Tavrel.ini");

constexpr int BrakPlikuWe = 53;     // file not found (plain files, not databases)
constexpr int PlikIstnieje = 58;    // file already exists

[[noreturn]] void iniNieTekstem() {
    throw Blad(nr::Inny, QStringLiteral("Plik %1 jest uszkodzony: nie jest plikiem tekstowym").arg(places::local(PlikIni)));
}

// The lines of the installation file: Windows-1250 text, or UTF-8 after its byte-order mark
// (as an editor may save it).
QStringList linieIni() {
    if (!QFileInfo::exists(places::local(PlikIni)))
        throw Blad(BrakPlikuWe, QStringLiteral("Nie znaleziono pliku %1").arg(places::local(PlikIni)));
    const QByteArray bajty = cp1250::readFile(PlikIni);
    if (bajty.contains('\0')) iniNieTekstem();
    static const QByteArray ZnacznikUtf8("\xEF\xBB\xBF");
    if (!bajty.startsWith(ZnacznikUtf8)) return cp1250::splitLines(cp1250::decode(bajty));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(bajty.mid(ZnacznikUtf8.size()));
    if (utf8.hasError()) iniNieTekstem();
    return cp1250::splitLines(tekst);
}

// The marker files of the sibling programs, always looked for on R:\.
QString ostrzezenieSiostry(const QString& program) {
    // The places by their paths on this machine, the only ones that mean something here.
    return QStringLiteral("Próbujesz uruchomić program Tavrel.\n"
                          "Mapowanie dysku %2 wskazuje na program %1.\n"
                          "Usuń mapowanie wywołując plik %3,\n"
                          "wywołaj mapowanie dysku %2 plikiem %4\n"
                          "i uruchom program ponownie!")
        .arg(program, places::local(places::DataDriveWin), places::local(QStringLiteral("C:\\Tavrel\\UnSubstR.bat")),
             places::local(QStringLiteral("C:\\Tavrel\\SubstR.bat")));
}

// A network folder as the settings write it ("\\serwer\dane\"), which names no drive.
bool folderSieciowy(const QString& path) {
    return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

// The folder a setting's folder hangs from: its drive ("S:\"), or a network folder's server
// and share ("\\serwer\dane\") as the setting writes them.
QString korzenFolderu(const QString& folder) {
    if (!folderSieciowy(folder)) return folder.left(3);
    const QChar ukosnik = folder.at(0);
    const int poSerwerze = folder.indexOf(ukosnik, 2);
    if (poSerwerze < 0) return folder;
    const int poUdziale = folder.indexOf(ukosnik, poSerwerze + 1);
    return poUdziale < 0 ? folder : folder.left(poUdziale + 1);
}

// A drive named by its path on this machine; a network folder as the settings write it,
// with what to check instead of a drive to map.
[[noreturn]] void brakPolaczenia(const QString& path) {
    const bool sieciowy = folderSieciowy(path);
    const QString rada = sieciowy ? QStringLiteral("Przed ponownym uruchomieniem programu sprawdź, czy katalog sieciowy "
                                                   "z bazami danych jest dostępny z tego komputera")
                                  : QStringLiteral("Przed ponownym uruchomieniem programu zamapuj katalog z bazami "
                                                   "danych jako dysk ") +
                                        path.left(2);
    PokazKomunikat(QStringLiteral("Brak połączenia z dyskiem (") + (sieciowy ? path : places::local(path)) +
                       QStringLiteral(") na którym znajdują się bazy danych!\n") + rada +
                       QStringLiteral("\n(lokalnie jest to ") + places::programDir() +
                       QStringLiteral(", sieciowo katalog Tavrel na serwerze)!"),
                   QStringLiteral("POŁĄCZENIE"), msg::Icon::Warning);
    ZakonczProgram();
}

bool istniejePlik(const QString& win) { return QFileInfo(places::local(win)).isFile(); }

// Moves one file; the target name must not exist. Raises Blad with the number a failed
// move reports.
void przenies(const QString& zWin, const QString& doWin) {
    const QString z = places::local(zWin);
    const QString doL = places::local(doWin);
    if (QFileInfo::exists(doL)) throw Blad(PlikIstnieje, QStringLiteral("Plik już istnieje"));
    if (!QFileInfo::exists(z)) throw Blad(BrakPlikuWe, QStringLiteral("Nie znaleziono pliku"));
    if (::rename(QFile::encodeName(z).constData(), QFile::encodeName(doL).constData()) == 0) return;
    const int e = errno;
    if (e != EXDEV) throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku (%1)").arg(zapis::Przyczyna(e)));
    // Onto another disk the file is copied whole (a full disk leaves no part of it there),
    // and only then removed here.
    zapis::KopiujPlik(z, doL);
    if (!QFile::remove(z)) throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(z));
}

// PokazBlad reads the error being handled: shows a given one under a title.
void pokazBlad(const Blad& b, const QString& tytul) {
    try {
        throw b;
    } catch (const Blad&) {
        PokazBlad(tytul);
    }
}

// Opens one of the two databases named by the installation file. A missing file stays
// unopened without a word; a path that is not valid is reported and reading goes on;
// anything else goes to the caller (reading stops). Messages name the file by its path
// on this machine.
void otworzBaze(sql::Database& baza, const QString& winPath) {
    const QString local = places::local(winPath);
    try {
        baza = sql::Database::open(local);
    } catch (const Blad& b) {
        if (b.numer == nr::BrakPliku) return;
        const Blad wlasny(b.numer, b.opis);
        if (b.numer == nr::ZlaSciezka) {
            pokazBlad(wlasny, TytulZlaSciezka);
            return;
        }
        throw wlasny;
    }
}

// A constants database file that exists and holds nothing was cut short (a full disk, a
// copy broken off), not made new: opened, it would pass for an empty installation and
// the first-start set-up would build on it as if the data had never been. The box names it
// and the program ends, leaving the file for the administrator to restore.
void pustaBazaStalych(const QString& winPath) {
    const QFileInfo fi(places::local(winPath));
    if (!fi.isFile() || fi.size() != 0) return;
    PokazKomunikat(QStringLiteral("Plik bazy danych %1 jest pusty (0 bajtów), czyli uszkodzony.\n"
                                  "Odtwórz go z kopii zapasowej i uruchom program ponownie.\n"
                                  "Program kończy pracę.")
                       .arg(places::local(winPath)),
                   TytulBladParametrow, msg::Icon::Critical);
    ZakonczProgram();
}

// A failure while a clash is being dealt with: it goes to the caller of MoveFileRok.
struct BladKolizji : Blad {
    explicit BladKolizji(const Blad& b) : Blad(b.numer, b.opis) {}
};

}  // namespace

Ini CzytajIni() {
    Ini ini;
    const QStringList linie = linieIni();
    for (qsizetype i = 0; i < linie.size(); ++i) {
        QString klucz = linie[i];
        if (klucz.trimmed().isEmpty()) continue;
        QString wartosc, separator = QStringLiteral("=");
        PodzielLinie(klucz, wartosc, separator, 0);
        klucz = klucz.trimmed();
        // With no separator in the line, the one tried last comes back.
        const bool bezSeparatora = !linie[i].contains(separator);
        if (bezSeparatora || (separator == QLatin1String("=") && klucz.isEmpty())) {
            ini.nieczytelne << QStringLiteral("wiersz %1: %2").arg(i + 1).arg(linie[i].left(80));
            continue;
        }
        ini.ustawienia.append({klucz.toUpper(), wartosc.trimmed()});
    }
    return ini;
}

void TworzKatalog(const QString& winPath) {
    const QString p = places::local(winPath);
    if (QDir(p).exists()) return;
    if (!QDir().mkpath(p))
        throw Blad(nr::DostepDoPliku, QStringLiteral("Błąd dostępu do ścieżki/pliku: %1").arg(p));
}

void SprPolaczenie(const QString& path) {
    const QString poprzedni = QDir::currentPath();
    const QString local = path.isEmpty() ? QString() : places::local(path);
    if (local.isEmpty() || !QFileInfo(local).isDir()) brakPolaczenia(path);
    if (istniejePlik(QStringLiteral("R:\\Mervok.exe"))) {
        PokazOstrzezenie(ostrzezenieSiostry(QStringLiteral("Mervok")), QStringLiteral("OSTRZEŻENIE"));
        ZakonczProgram();
    }
    if (!QDir::setCurrent(local)) brakPolaczenia(path);
    if (istniejePlik(QStringLiteral("R:\\Dolsen.exe"))) {
        QDir::setCurrent(poprzedni);
        PokazOstrzezenie(ostrzezenieSiostry(QStringLiteral("Dolsen")), QStringLiteral("OSTRZEŻENIE"));
        ZakonczProgram();
    }
    if (!QDir::setCurrent(poprzedni)) brakPolaczenia(path);
}

void MoveFileRok() {
    g().KatalogProgramu = places::ProgramWin;
    const QString dane = places::daneWin();
    const int rokBiezacy = QDate::currentDate().year();
    try {
        for (int rok = 2005; rok <= rokBiezacy; ++rok) {
            const QStringList wzor{QStringLiteral("*PIW%1*.mdb").arg(rok)};
            auto lista = [&] { return QDir(places::local(dane)).entryList(wzor, QDir::Files, QDir::Name); };
            QStringList pliki = lista();
            if (pliki.isEmpty()) continue;
            const QString folderRoku = places::rokWin(rok);
            TworzKatalog(folderRoku);
            for (; !pliki.isEmpty(); pliki = lista()) {
                const QString nazwa = pliki.first();
                try {
                    przenies(dane + nazwa, folderRoku + nazwa);
                } catch (const Blad& b) {
                    if (b.numer != PlikIstnieje) throw;
                    // The year folder has that name already: the file goes aside to TMP.
                    PokazKomunikat(QStringLiteral("Plik ") + places::local(dane + nazwa) + QStringLiteral(" już istnieje w ") +
                                   places::local(folderRoku) + QStringLiteral("\n") + NumerIOpis(b, u" "));
                    const QString tmp = dane + places::Tmp + QStringLiteral("\\");
                    try {
                        TworzKatalog(tmp);
                        przenies(dane + nazwa, tmp + nazwa);
                    } catch (const Blad& w) {
                        throw BladKolizji(Blad(w.numer, w.opis + QStringLiteral(": ") + places::local(tmp + nazwa)));
                    }
                }
            }
        }
    } catch (const BladKolizji&) {
        throw;  // the caller stops reading the installation file
    } catch (const Blad& b) {
        PokazKomunikat(QStringLiteral("MoveFileRok\n") + NumerIOpis(b, u" "));
        PokazBlad(QStringLiteral("Problem z przenoszeniem baz do odpowiedniego roku! Zamknij program i "
                                 "uruchom ponownie!\nPowiadom programistę!"));
        ZakonczProgram();
    }
}

void UstawPolskieZnaki(QList<PolskiZnak>& lista) {
    // Ą Ć Ę Ł Ń Ó Ś Ź Ż, then ą ć ę ł ń ó ś ź ż, in Windows-1250, with their base letters.
    static const PolskiZnak znaki[] = {
        {0xA5, 'A'}, {0xC6, 'C'}, {0xCA, 'E'}, {0xA3, 'L'}, {0xD1, 'N'}, {0xD3, 'O'},
        {0x8C, 'S'}, {0x8F, 'Z'}, {0xAF, 'Z'}, {0xB9, 'a'}, {0xE6, 'c'}, {0xEA, 'e'},
        {0xB3, 'l'}, {0xF1, 'n'}, {0xF3, 'o'}, {0x9C, 's'}, {0x9F, 'z'}, {0xBF, 'z'},
    };
    lista.clear();
    for (const PolskiZnak& z : znaki) lista.append(z);
}

void WczytajParametry() {
    SprPolaczenie(places::DataDriveWin);
    try {
        MoveFileRok();
        const Ini ini = CzytajIni();
        // A line that cannot be read is named, so that a setting typed wrongly is not lost
        // without a word; the settings that can be read are acted on.
        if (!ini.nieczytelne.isEmpty())
            PokazKomunikat(QStringLiteral("Nie można odczytać wierszy pliku %1 (oczekiwano: klucz=wartość):\n%2")
                               .arg(places::local(PlikIni), ini.nieczytelne.join(u'\n')),
                           TytulBladParametrow, msg::Icon::Warning);
        for (const auto& [klucz, wartosc] : ini.ustawienia) {
            if (klucz == QLatin1String("STALE")) {
                SprPolaczenie(korzenFolderu(wartosc));
                pustaBazaStalych(wartosc + QStringLiteral("Stale.mdb"));
                otworzBaze(g().BazaStale, wartosc + QStringLiteral("Stale.mdb"));
            } else if (klucz == QLatin1String("ROBOT")) {
                otworzBaze(g().BazaRobot, wartosc + QStringLiteral("Robot.mdb"));
            } else if (klucz == QLatin1String("RAPORTY")) {
                g().KatalogRaporty = wartosc;
            } else if (klucz == QLatin1String("MAPA") && !wartosc.isEmpty()) {
                AdresMapySerwisu() = wartosc;
            }
            // DZIEN and any other key: accepted and ignored
        }
        UstawPolskieZnaki(g().PolskieZnaki);
    } catch (const Blad&) {
        PokazBlad(TytulBladParametrow);
    }
}

QString& AdresMapySerwisu() {
    static QString adres = QStringLiteral("https://www.google.com/maps/place/");
    return adres;
}

}  // namespace tavrel
