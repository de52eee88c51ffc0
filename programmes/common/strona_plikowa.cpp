/*
 * Runs the file exchange of a batch window: writing an order file and offering to mail it,
 * exporting the batch as XML, and importing order files and laboratory results. The window hands
 * in its two lists, batches and herd seats, through OknoWymiany, and the programme supplies names,
 * lines and readers as callbacks, so that the order of steps is kept here. The exports act on the
 * current batch and share the day folder and the save dialog. The results import goes through the
 * batches the file names, not only the current one. Errors of type Blad in the main operations end
 * in an import or export error box instead of leaving the function.
 */
#include "programmes/common/strona_plikowa.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/siatka.h"
#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/desktop.h"
#include "platform/desktop/okna/messages.h"
#include "platform/places.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/partie.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/wyniki_w_probkach.h"
#include "programmes/common/zrodlo_danych.h"
#include "platform/liczby.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QUrl>

namespace tavrel::wspolne {

using wymiana::Klepsydra;

bool IloscProbekPrzedZapisem(const OknoWymiany& o, const QString& uzupelnij, const std::function<void()>& nieLiczba) {
    if (o.siedziby->pusty()) return true;
    try {
        o.siedziby->ustawPozycje(0);
        switch (SprawdzIloscProbek(*o.partie, g().BazaProgramu, uzupelnij, !nieLiczba)) {
        case IloscProbek::Dalej: return true;
        case IloscProbek::Stop: return false;
        case IloscProbek::NieLiczba:
            if (nieLiczba) nieLiczba();
            return false;
        }
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
    // Reached only after a caught error or a check value the switch does not handle, so an
    // unfinished check stops the writing.
    return false;
}

void SprawdzZapiszIWyslijPlikPartii(const OknoWymiany& o, const QDate& robocza, const PlikPartiiDoWyslania& p) {
    if (IloscProbekPrzedZapisem(o, QStringLiteral("Uzupełnij przed wysłaniem pliku!"))) ZapiszIWyslijPlikPartii(o, robocza, p);
}

// The batch is looked up by number in the month database, and the row id found there is what the
// update later addresses. The list on screen serves only to show the batch and need not hold it.
void OznaczPartiePoWynikach(ZrodloDanych& partie, qint64 partia, const QString& kodAktywny, const std::function<void()>& pokaz,
                            const std::function<bool(qint64)>& czyKomplet, const ZmianyPoWynikach& zmiany,
                            bool wolnaLinia) {
    const sql::Database& baza = g().BazaProgramu;
    const auto wiersz = baza.first(
        QStringLiteral("SELECT ") + baza.idSelect() + QStringLiteral(", DataWyniki FROM Partia WHERE Partia = ?"), {partia});
    // Without a stored row there is nothing to flag, so no date is asked for and no closing box
    // appears.
    if (!wiersz) return;
    const bool komplet = czyKomplet(partia);
    const bool woj24 = Wojewodztwo(kodAktywny) == QLatin1String("24");
    std::optional<QDate> nowaData;
    if (komplet) {
        // A negative index means the list does not hold the batch. Its current row then stays
        // where it was, but the date question and the update below still go on.
        if (const int i = partie.znajdz(QStringLiteral("Partia"), partia); i >= 0) {
            partie.ustawPozycje(i);
            pokaz();
        }
        // nowaData stays empty for an incomplete batch and for voivodeship "24", so `zmiany` has
        // to cope with a missing date.
        if (!woj24) nowaData = NowaDataWynikow(partia, wymiana::TekstPola(*wiersz, QStringLiteral("DataWyniki")));
    }
    baza.update(QStringLiteral("Partia"), wiersz->value(sql::Wiersz).toLongLong(), zmiany(komplet, woj24, nowaData));
    partie.odswiez(partie.id());
    // Comes after the update, so an update that throws skips this box.
    PokazInfo(ZamkniecieWynikow(partia, komplet) + (wolnaLinia ? QStringLiteral("\n") : QString()),
              QStringLiteral("INFORMACJA"));
}

void WczytajWynikiDoPartii(const OknoWymiany& o, const QString& kodAktywny, const QDate& robocza, const WynikiDoPartii& w) {
    if (o.partie->pusty()) return;
    // Declared outside the try so that the catch can still hide the waiting frame.
    wymiana::PrzebiegImportu przebieg(w.klawisze, w.ramkaCzekaj);
    try {
        const auto plik = w.plik();
        if (!plik) return;
        const QStringList linie = wymiana::CzytajLinie(*plik);
        const NaglowekWynikowPartii n = w.naglowek(linie);
        // A negative line index is how `naglowek` reports that it found no header.
        if (n.linia < 0) {
            w.trybWczytania->clear();
            // One blank line anywhere in the file is enough to end quietly, and a line of spaces
            // counts as blank. Lines "abc" and "  " give no warning; "abc" alone does.
            if (w.cichoBezNaglowka)
                for (const QString& l : linie)
                    if (l.trimmed().isEmpty()) return;
            return wymiana::PokazZlyFormat();
        }
        if (!NaglowekWynikowPasuje(n.powiat, n.data, kodAktywny, robocza)) return w.trybWczytania->clear();
        przebieg.pokazCzekanie();
        // Samples start right after the header: with the header at index 2, reading begins at
        // index 3.
        const WynikiWProbkach r = WczytajWynikiWProbkach(g().BazaProgramu, linie, n.linia + 1, *w.uklad);
        // Hidden before the notes and refusals, so that the waiting frame does not stay up behind
        // a message box.
        przebieg.ukryjCzekanie();
        for (const QString& u : r.uwagi) PokazInfo(u, QStringLiteral("INFORMACJA"));
        // Both refusals return here, before any batch is flagged.
        switch (r.koniec) {
        case WynikiWProbkach::BrakSiedziby: return PokazBrakSiedzibyWynikow();
        case WynikiWProbkach::UszkodzonaLinia: return PokazUszkodzonaLinieWynikow(r.partia);
        case WynikiWProbkach::KoniecDanych: break;
        }
        // Adds the file's header to the three arguments OznaczPartiePoWynikach passes. It captures
        // by reference, which holds because it is called only within the loop below.
        const ZmianyPoWynikach zmiany = [&](bool komplet, bool woj24, const std::optional<QDate>& nowaData) {
            return w.zmiany(komplet, n, woj24, nowaData);
        };
        for (qint64 partia : r.partie)
            OznaczPartiePoWynikach(*o.partie, partia, kodAktywny, w.pokaz, w.czyKomplet, zmiany, w.wolnaLinia);
    } catch (const Blad& b) {
        w.trybWczytania->clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

void ZapiszPlikPartiiWFolderze(const OknoWymiany& o, const QDate& robocza, const ZapisPlikuPartii& p) {
    ZrodloDanych* G = o.siedziby;
    if (G->pusty()) {
        PokazKomunikat(QStringLiteral("Brak wyników badań!"), QStringLiteral("EKSPORT"), msg::Icon::Information);
        return;
    }
    try {
        // Kept in an optional so that the hourglass can be ended early, before a box or the
        // sending. On the other ways out it ends with the scope.
        std::optional<Klepsydra> kursor(std::in_place);
        if (p.przed && !p.przed()) return;
        const auto partia = o.partie->biezacy();
        if (!partia) throw BladBrakRekordu();
        const QString folder = wymiana::UtworzFolderDnia(robocza);
        // The 2 picks the second filter pair, "Plik tekstowy (*.txt)"; "All Files" is the first.
        const auto sciezka = wymiana::WybierzZapis(o.okno, folder + p.nazwa(*partia),
                                                   {QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt"), 2});
        if (!sciezka) return;
        // The numbers are copied in list order before anything is written, so `zapisz` does not
        // depend on the list's current row.
        QList<qint64> siedziby;
        for (int i = 0; i < G->ile(); ++i) siedziby << G->wiersz(i).value(QStringLiteral("PartiaG")).toLongLong();
        const auto zapis = p.zapisz(*partia, siedziby, *sciezka);
        if (const auto* n = std::get_if<wymiana::NiedozwolonySeparator>(&zapis)) {
            kursor.reset();
            return wymiana::PokazNiedozwolonySeparator(*n);
        }
        // The separator case has already returned, so the variant can only hold the bool here.
        // Rereading comes before the move to the first row, so that the position is set on the
        // fresh list.
        if (std::get<bool>(zapis)) G->odswiez();
        G->ustawPozycje(0);
        kursor.reset();
        // Still inside the try: an error while sending is shown as an export error although the
        // file has been written.
        p.wyslij(*partia, *sciezka);
    } catch (const Blad& b) {
        if (p.pierwszaPoBledzie && !G->pusty()) G->ustawPozycje(0);
        wymiana::PokazBladEksportu(b);
    }
}

// Fits the order file to ZapiszPlikPartiiWFolderze. The callbacks capture by reference and must
// not outlive this call. `przed` is left empty, so no check runs before the save dialog.
void ZapiszIWyslijPlikPartii(const OknoWymiany& o, const QDate& robocza, const PlikPartiiDoWyslania& p) {
    ZapisPlikuPartii z;
    z.nazwa = [&](const sql::Row& partia) { return p.nazwa(partia, robocza); };
    z.zapisz = [&](const sql::Row& partia, const QList<qint64>& siedziby,
                   const QString& sciezka) -> std::variant<bool, wymiana::NiedozwolonySeparator> {
        if (auto n = ZapiszPlikZlecenia(sciezka, p.linie(partia, siedziby))) return *n;
        // Writing the order file asks for no rereading of the herd-seat list.
        return false;
    };
    z.wyslij = [&](const sql::Row& partia, const QString& sciezka) {
        if (!Pytanie(QStringLiteral("Plik przygotowany do wysłania!\nCzy wysłać teraz?"), QStringLiteral("Wysyłanie!")))
            return;
        // Looked up only after Yes, so a missing address is not mentioned to an operator who
        // declines.
        QString adresat = AdresLaboratorium(g().BazaStale, p.kolumnaAdresu);
        if (adresat.isEmpty())
            PokazKomunikat(QStringLiteral("Brak adresata wiadomości w bazie danych!\n"
                                          "Wpisz adres email ręcznie przed wysłaniem wiadomości\n"
                                          "lub w oknie użytkownik uzupełnij adres Laboratorium/PIW ") +
                           p.laboratorium + u'!');
        adresat = wymiana::AdresatLubZastepczy(adresat);
        // Packing needs both the programme's consent and the option; with `pakowany` false the
        // option is not even read.
        wymiana::WyslijPlik(sciezka, p.pakowany && wymiana::Szyfrowanie(), adresat, p.temat(partia), QStringLiteral(" "));
    };
    ZapiszPlikPartiiWFolderze(o, robocza, z);
}

void PokazPartieZKolektora(const OknoWymiany& o, QTableView* siatkaPartii, qint64 partia) {
    {
        // Rebinding sends no signals, so handlers connected to the list do not react to a row that
        // is current only in passing. The block ends with the brace, before the wanted batch is
        // made current.
        const QSignalBlocker cisza(o.partie);
        o.partie->powiaz(g().BazaProgramu, QStringLiteral("Partia"), {}, {}, QStringLiteral("Partia DESC"));
    }
    o.partie->ustawPozycje(o.partie->znajdz(QStringLiteral("Partia"), partia));
    ZaznaczWiersz(siatkaPartii);
    o.siedziby->powiaz(g().BazaProgramu, QStringLiteral("PartiaG"), QStringLiteral("Partia = ?"), {partia},
                       QStringLiteral("PartiaG"));
}

void EksportujCelabPartii(const OknoWymiany& o, const QDate& robocza, const GrupaPartiiCelab& grupa) {
    ZrodloDanych* G = o.siedziby;
    try {
        const auto partia = o.partie->biezacy();
        if (G->pusty() || !partia) throw BladBrakRekordu();
        std::optional<Klepsydra> kursor(std::in_place);
        // A sampling date that cannot be read becomes a null date and does not stop the export by
        // itself.
        const QDate data = CzytajDate(wymiana::TekstPola(*partia, QStringLiteral("DataPobr"))).value_or(QDate());
        const QString folder = wymiana::UtworzFolderDnia(robocza);
        const auto sciezka =
            wymiana::WybierzZapis(o.okno, folder + NazwaPlikuCelabSwin(partia->text(QStringLiteral("Partia")), data),
                                  {QStringLiteral("All Files (*.*)|*.*|Plik XML (*.xml)|*.xml"), 2});
        if (!sciezka) return;
        const UstawieniaCelab u = UstawieniaCelabu();
        // The whole document is built in memory and written by one call after the loop, so an
        // error while gathering samples comes before any writing.
        QString tekst = NaglowekCelab(u, LekarzDoCelab(g().BazaStale, partia->text(QStringLiteral("Lekarz"))));
        const sql::Database& baza = g().BazaProgramu;
        for (int i = 0; i < G->ile(); ++i) {
            const sql::Row& s = G->wiersz(i);
            const auto probki = baza.select(QStringLiteral("SELECT * FROM Badanie WHERE PartiaG = ? ORDER BY NrStado, ") +
                                                baza.id(),
                                            {s.value(QStringLiteral("PartiaG"))});
            // Herd seats without samples get no group: three seats with the second one empty give
            // two groups. If none has samples, the file still gets its heading and ending.
            if (probki.isEmpty()) continue;
            const QString nip = NipDoCelab(g().BazaStale, partia->text(QStringLiteral("Powiat")));
            tekst += GrupaCelabTekst(grupa(*partia, s, probki, nip, u.sha1));
        }
        tekst += KoniecCelab();
        ZapiszPlikCelab(*sciezka, tekst);
        kursor.reset();
        // The index is valid because an empty list was refused at the start.
        G->ustawPozycje(G->ile() - 1);
        ZaznaczWiersz(o.siatkaSiedzib);
        if (Pytanie(QStringLiteral("Eksport danych zakończony powodzeniem!\nWszystkie siedziby stad z partii nr ") +
                        partia->text(QStringLiteral("Partia")) + QStringLiteral(" zostały zapisane do pliku:\n") +
                        places::local(*sciezka) +
                        QStringLiteral("\nCzy połączyć się z serwisem www, w celu załadowania danych na serwer ZHW?"),
                    QStringLiteral("EKSPORT DO PLIKU")))
            desktop::openUrl(QUrl(u.strona));
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
}

std::optional<QString> WybierzPlikImportu(QWidget* okno) {
    // Read once, so that the preselected filter and the unpacking follow the same setting.
    const bool szyfr = wymiana::Szyfrowanie();
    const auto p = wymiana::WybierzOdczyt(okno, {QStringLiteral("All Files (*.*)|*.*|Tekst (*.txt)|*.txt"), szyfr ? 1 : 2});
    if (!p) return std::nullopt;
    return wymiana::PlikDoOdczytu(*p, szyfr);
}

std::optional<QString> PlikImportu(QWidget* okno, const AutoWczytanie& a) {
    // `plik` is dereferenced only while the marker is set, so it may be unset otherwise.
    if (a.oczekuje()) return *a.plik;
    return WybierzPlikImportu(okno);
}

void WczytajPlikDoPartii(const OknoWymiany& o, const ImportDoPartii& p) {
    if (!PartiaDoWczytania(*o.partie, *o.siedziby, p.labPartia)) return;
    wymiana::PrzebiegImportu przebieg(p.klawisze, p.ramkaCzekaj);
    try {
        const auto plik = PlikImportu(o.okno, p.wczytanie);
        if (!plik) return p.wczytanie.znacznik->clear();
        // The duplicate scan comes before the reading, so a stop here leaves the batch untouched.
        if (CzyWczytIstn(g().BazaProgramu, *plik, *p.duplikaty, p.ramkaCzekaj)) return;
        const QStringList linie = wymiana::CzytajLinie(*plik);
        przebieg.pokazCzekanie();
        // The batch number is taken from the label's text; text that is no whole number gives 0.
        const WczytanaPartia w = p.czytaj(linie, CalkowitaWpisana(p.labPartia->text(), Gramatyka::Przecinkowa).value_or(0));
        if (w.pustaLinia) p.wczytanie.znacznik->clear();
        // With herd seats 11, 12 and 13 read, 13 goes into the field and becomes the one shown. An
        // empty list leaves both as they were.
        if (!w.siedziby.isEmpty()) {
            p.nrPartiiG->setText(QString::number(w.siedziby.last()));
            p.pokazSiedzibe(w.siedziby.last());
        }
        przebieg.ukryjCzekanie();
        for (const QString& m : w.komunikaty) PokazInfo(m, QStringLiteral("INFORMACJA"));
        // Comes last, after the reader's own messages.
        if (!w.naglowek) wymiana::PokazZlyFormat();
    } catch (const Blad& b) {
        p.wczytanie.znacznik->clear();
        przebieg.ukryjCzekanie();
        wymiana::PokazBladImportu(b, true);
    }
}

}  // namespace tavrel::wspolne
