#include "core/archiwum.h"

#include "core/globals.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "platform/sevenzip.h"
#include "platform/zapis_pliku.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace tavrel {

namespace {

const QString RozszerzenieArchiwum = QStringLiteral(".7z");

struct Plik {
    QString folder;  // local folder to run the archiver in
    QString nazwa;   // the bare name
};

Plik podziel(const QString& sciezka) {
    const qsizetype i = qMax(sciezka.lastIndexOf(QLatin1Char('\\')), sciezka.lastIndexOf(QLatin1Char('/')));
    if (i < 0) return {QDir::currentPath(), sciezka};
    return {places::local(sciezka.left(i + 1)), sciezka.mid(i + 1)};
}

QString haslo() { return EtykietaGlowna(QStringLiteral("LabelKodPiw")).left(2); }

bool brakArchiwizatora() {
    if (!sevenzip::program().isEmpty()) return false;
    PokazInfo(QStringLiteral("Brak pliku szyfrowania danych!\nSkontaktuj się z programistą!"),
              QStringLiteral("INFORMACJA"));
    return true;
}

[[noreturn]] void bladArchiwizatora(const sevenzip::Wynik& w, const QString& brakujacy) {
    switch (w.stan) {
    case sevenzip::Wynik::Blad:
        throw Blad(w.kod, QStringLiteral("Program 7za zakończył pracę z kodem %1. %2").arg(w.kod).arg(w.bledy).trimmed());
    case sevenzip::Wynik::PrzekroczonyCzas:
        throw Blad(nr::PrzerwanyArchiwizator, QStringLiteral("Program 7za nie zakończył pracy w ciągu %1 s.")
                            .arg(sevenzip::DomyslnyLimitMs / 1000));
    case sevenzip::Wynik::Awaria:
    case sevenzip::Wynik::NieUruchomiony:
        throw Blad(nr::BladArchiwizatora, QStringLiteral("Program 7za nie zadziałał. %1").arg(w.bledy).trimmed());
    case sevenzip::Wynik::Gotowe:
        break;
    }
    throw Blad(nr::BladArchiwizatora, QStringLiteral("Program 7za nie utworzył pliku ") + brakujacy);
}

// Why an unpacking failed, in words the clerk can act on (the archiver's own text is
// English and speaks of its internals).
[[noreturn]] void bladRozpakowania(const sevenzip::Wynik& w, const QString& sciezka) {
    switch (w.stan) {
    case sevenzip::Wynik::Blad:
        throw Blad(w.kod, QStringLiteral("Nieprawidłowe hasło archiwum albo uszkodzony plik: ") + sciezka);
    case sevenzip::Wynik::Odmowa:
        throw Blad(nr::BladArchiwizatora, QStringLiteral("Archiwum nie zostało rozpakowane (%1): %2").arg(w.bledy, sciezka));
    default:
        bladArchiwizatora(w, sciezka);
    }
}

// The box of a failed unpacking, under its own title.
void pokazBladRozpakowania(const Blad& b) {
    msg::ask({QStringLiteral("ROZPAKOWANIE PLIKU"), QStringLiteral("Błąd rozpakowania archiwum!\n") + b.opis,
              msg::Icon::Information});
}

// The box every failure shows before it passes on to the caller.
void pokazBladEksportu(const Blad& b) {
    const QString tekst = b.numer == nr::DostepDoPliku
                              ? QStringLiteral("Błąd dostępu do ścieżki/pliku!\nSpróbuj ponownie!\n")
                              : QStringLiteral("Błąd eksportu! ");
    msg::ask({QStringLiteral("EKSPORT DO PLIKU"), tekst + NumerIOpis(b), msg::Icon::Information});
}

QString szyfruj(const QString& sciezka) {
    if (brakArchiwizatora()) return sciezka;
    const Plik p = podziel(sciezka);
    const QString archiwum = p.nazwa + RozszerzenieArchiwum;
    const QString archiwumLokalnie = QDir(p.folder).filePath(archiwum);
    const bool bylo = QFileInfo::exists(archiwumLokalnie);
    const sevenzip::Wynik w = sevenzip::spakuj(p.folder, archiwum, p.nazwa, haslo());
    // The archive counts once it is on the disk (the archiver itself reports a write it
    // could not finish).
    bool naDysku = w.ok() && QFileInfo(archiwumLokalnie).isFile();
    if (naDysku) {
        try {
            zapis::NaDysk(archiwumLokalnie);
        } catch (const Blad&) {
            naDysku = false;
        }
    }
    if (naDysku) return sciezka + RozszerzenieArchiwum;
    // Judged before the failed archive goes (its room is then free again).
    const qint64 wolne = zapis::WolneMiejsce(archiwumLokalnie);
    const bool pelny = sevenzip::brakMiejsca(w, p.folder) || (w.ok() && wolne >= 0 && wolne < 64 * 1024);
    // An archive begun by this failed call holds nothing worth sending.
    if (!bylo) QFile::remove(archiwumLokalnie);
    if (pelny) throw zapis::BladZapisu(archiwumLokalnie, ENOSPC);
    bladArchiwizatora(w, archiwum);
}

QString odszyfruj(const QString& sciezka) {
    if (sciezka.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) return sciezka;
    if (brakArchiwizatora()) return sciezka;
    if (!sciezka.endsWith(RozszerzenieArchiwum, Qt::CaseInsensitive)) return sciezka;
    const Plik p = podziel(sciezka);
    const QString plik = p.nazwa.chopped(RozszerzenieArchiwum.size());
    const sevenzip::Wynik w = sevenzip::rozpakujPlik(p.folder, p.nazwa, plik, haslo());
    if (w.ok() && QFileInfo(QDir(p.folder).filePath(plik)).isFile()) return sciezka.chopped(RozszerzenieArchiwum.size());
    bladRozpakowania(w, sciezka);
}

}  // namespace

QString SzyfrujPlik(const QString& sciezka) {
    try {
        return szyfruj(sciezka);
    } catch (const Blad& b) {
        pokazBladEksportu(b);
        throw;
    }
}

QString OdszyfrujPlik(const QString& sciezka) {
    try {
        return odszyfruj(sciezka);
    } catch (const Blad& b) {
        pokazBladRozpakowania(b);
        throw;
    }
}

}  // namespace tavrel
