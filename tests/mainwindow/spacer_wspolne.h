// What the clerk's walks share: the dates a clerk types (in the working month, today's
// month), a count of a table's rows in the current programme database, and the steps every
// batch programme takes the same way.
#pragma once
#include "core/globals.h"
#include "mainwindow/aMain.h"
#include "platform/sql/database.h"
#include "platform/desktop/okna/messages.h"
#include "support/kontrolki.h"
#include "support/urzednik.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavrel::test {

// A day of the working month a few days back (the month's first days give the first day),
// and that day as typed.
inline QDate DzienMiesiaca(int dniWstecz = 3) {
    const QDate dzis = QDate::currentDate();
    return dzis.day() > dniWstecz ? dzis.addDays(-dniWstecz) : QDate(dzis.year(), dzis.month(), 1);
}
inline QString Wpisana(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

inline int Wierszy(const QString& tabela) {
    return g().BazaProgramu.scalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
}

using Krok = std::function<void(QWidget*)>;

// In a batch window: a new batch (its frame filled by `partia`) saved, a new herd seat
// (`siedziba`) saved, then the sample window of the button "Próbki" (`oknoProbek`) with a
// new sample (`probka`) saved, and that window closed.
inline void PartiaSiedzibaProbka(QWidget* partie, const Krok& partia, const Krok& siedziba, const QString& oknoProbek,
                                 const Krok& probka) {
    KlikNaSrodku(partie, "ComDodajPr");
    partia(partie);
    KlikNaSrodku(partie, "ComZapiszFr");
    KlikNaSrodku(partie, "ComDodajG");
    siedziba(partie);
    KlikNaSrodku(partie, "ComZapiszFrNaPIW");
    WOknie(oknoProbek, [&] { KlikNaSrodku(partie, "ComEdytuj"); }, [&](QWidget* probki) {
        KlikNaSrodku(probki, "ComDodajPr");
        probka(probki);
        KlikNaSrodku(probki, "ComZapiszFr");
        KlikNaSrodku(probki, "ComZamk");
    });
}

// A cattle sample's ear tag left short, as the clerk leaves it (`poczatek` typed, or the
// proposal the frame put there when empty), and the frame's "Zapisz" clicked: the refusal
// "Wprowadź pełny nr kolczyka…" is shown in a box of its own over the window (the window
// inactive while it is up, active again after), and the ear tag must then hold the focus
// with the caret at the end of its text, nothing selected, so that the rest (`reszta`) typed
// goes on after it. What is wrong, or nothing; the ear tag holds the whole number then.
inline QString WadaOdmowyKolczyka(QWidget* probki, const QString& poczatek, const QString& reszta) {
    auto* kolczyk = probki->findChild<QLineEdit*>(QStringLiteral("TextNrKolczyka"));
    if (!kolczyk) return QStringLiteral("brak TextNrKolczyka");
    if (!poczatek.isEmpty()) Wpisz(probki, "TextNrKolczyka", poczatek);
    const QString krotki = kolczyk->text();
    QWidget* okno = probki->window();
    msg::Recorder r;
    // the refusal's box a window of its own over the window, closed by the clerk's OK
    r.onBox = [okno](const msg::Box& b) -> std::optional<msg::Answer> {
        QMessageBox pudelko(QMessageBox::NoIcon, b.title, b.text, QMessageBox::Ok, okno);
        QTimer::singleShot(0, &pudelko, [&pudelko] {
            QTest::qWaitForWindowActive(&pudelko, 1000);
            pudelko.accept();
        });
        pudelko.exec();
        return msg::Answer::Ok;
    };
    KlikNaSrodku(probki, "ComZapiszFr");
    // the window active again, as the window system makes it after the box
    NaWierzch(okno);
    QApplication::processEvents();
    if (r.texts().size() != 1 || !r.texts().first().startsWith(QStringLiteral("Wprowadź pełny nr kolczyka")))
        return QStringLiteral("zapis krótkiego nr kolczyka %1: %2").arg(krotki, r.texts().join(QStringLiteral(" | ")));
    if (QApplication::focusWidget() != kolczyk)
        return QStringLiteral("po odmowie fokus na %1").arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    if (kolczyk->hasSelectedText() || kolczyk->cursorPosition() != kolczyk->text().size())
        return QStringLiteral("po odmowie w %1 zaznaczone \"%2\", kursor na %3").arg(krotki, kolczyk->selectedText()).arg(kolczyk->cursorPosition());
    PiszZKlawiatury(reszta);
    if (kolczyk->text() != krotki + reszta) return QStringLiteral("dopisane %1 dało %2").arg(reszta, kolczyk->text());
    return {};
}

// A herd seat as the clerk types it: its number, owner and locality.
inline void Siedziba(QWidget* partie) {
    Wpisz(partie, "TextNrGospodarstwa", QStringLiteral("123456789-001"));
    Wpisz(partie, "TextWlasciciel", QStringLiteral("Kowalski Jan"));
    Wpisz(partie, "TextMiejscowoscPobr", QStringLiteral("Lipno"));
}

// A herd seat of `zwierzat` animals, all in its one building, the one sampled.
inline void SiedzibaWBudynku(QWidget* partie, const QString& zwierzat) {
    Siedziba(partie);
    Wpisz(partie, "TextOgolem", zwierzat);
    Wpisz(partie, "TextBudynkow", QStringLiteral("1"));
    Wpisz(partie, "TextBudynekNr", QStringLiteral("1"));
    Wpisz(partie, "TextWBudynku", zwierzat);
}

// A fattening farm of 20 pigs in one building, as the pig programmes ask for it.
inline void FermaTucznikow(QWidget* partie) {
    SiedzibaWBudynku(partie, QStringLiteral("20"));
    Wpisz(partie, "TextGmina", QStringLiteral("Lipno"));
    Wpisz(partie, "TextTucznikow", QStringLiteral("20"));
    Wybierz(partie, "ComboRodzaj", QStringLiteral("tuczarnia"));
    Wybierz(partie, "ComboStatus", QStringLiteral("status nieznany"));
}

// A pig farm's herd seat as the ASF farm register asks for it: the fattening farm, the
// animals present, kept normally.
inline void FermaSwin(QWidget* partie) {
    FermaTucznikow(partie);
    Wybierz(partie, "ComboObecnosc", QStringLiteral("Tak"));
    KlikNaSrodku(partie, "OptionNormalne");
}

// A cattle herd seat of 10 animals in one building as bluetongue asks for it, none observed.
inline void SiedzibaBTV(QWidget* partie) {
    SiedzibaWBudynku(partie, QStringLiteral("10"));
    Wpisz(partie, "TextObserwowane", QStringLiteral("0"));
}

// A poultry farm of 40 birds in one building as avian influenza asks for it.
inline void FermaDrobiu(QWidget* partie) {
    SiedzibaWBudynku(partie, QStringLiteral("40"));
    Wpisz(partie, "TextGmina", QStringLiteral("Lipno"));
    Wybierz(partie, "ComboRodzaj", QStringLiteral("fermowy"));
    Wybierz(partie, "ComboObecnosc", QStringLiteral("Tak"));
}

// The protocol printed by its button `protokol` of the print choice ("Drukuj"), the order
// file written by "Plik/Mail", and the batch window closed.
inline void ProtokolPlikZamknij(QWidget* partie, const char* protokol) {
    KlikNaSrodku(partie, "ComDrukuj");
    KlikNaSrodku(partie, protokol);
    KlikNaSrodku(partie, "ComMail");
    KlikNaSrodku(partie, "ComZamk");
}

// What is wrong with the walk's printouts and files so far: one printout holding `tekst`
// and a file under the export folder are expected (empty when both are there).
inline QString BrakProtokoluLubPliku(const Urzednik& u, const QString& tekst) {
    if (u.wydruki().size() != 1) return QStringLiteral("wydruków: %1").arg(u.wydruki().size());
    if (!u.wydruki().first().tekst.contains(tekst)) return QStringLiteral("protokół bez %1: %2").arg(tekst, u.wydruki().first().tekst);
    if (u.plikiEksportu().isEmpty()) return QStringLiteral("brak pliku zlecenia");
    return {};
}

// A summary window reached through the menu and printed with its button "Drukuj".
inline bool Zestawienie(Urzednik& u, const QStringList& menu, const QString& okno) {
    return WOknie(okno, [&] { WybierzZMenu(&u.glowne(), menu); }, [](QWidget* z) { KlikNaSrodku(z, "ComDrukuj"); });
}

// A programme's window reached by the main window's buttons clicked in turn (a module
// button, then the sub-button it shows), the last one opening it; `krok` done in it.
inline bool Wejdz(Urzednik& u, const QList<const char*>& przyciski, const QString& okno, const Krok& krok) {
    for (qsizetype i = 0; i + 1 < przyciski.size(); ++i) KlikNaSrodku(&u.glowne(), przyciski[i]);
    return WOknie(okno, [&] { KlikNaSrodku(&u.glowne(), przyciski.last()); }, krok);
}

// The programme's window opened again the same way (after a restart: its database made
// current again) and closed.
inline bool Ponownie(Urzednik& u, const QList<const char*>& przyciski, const QString& okno) {
    return Wejdz(u, przyciski, okno, [](QWidget* w) { KlikNaSrodku(w, "ComZamk"); });
}
// The same for a programme whose window opens from one button.
inline bool Ponownie(Urzednik& u, const char* przycisk, const QString& okno) {
    return Ponownie(u, QList<const char*>{przycisk}, okno);
}

// --- Bills ---------------------------------------------------------------------------------

// The vet who takes the samples and bills them: entered through "Definicje → Lekarz" as a
// new vet of a clinic in Lipno, with the number his bills carry.
inline const QString NrLekarza = QStringLiteral("12");
inline const QString LekarzImieNazwisko = QStringLiteral("Anna Nowak");

inline bool NowyLekarz(Urzednik& u) {
    return WOknie(
        QStringLiteral("FormLekarz"), [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Definicje"), QStringLiteral("Lekarz")}); },
        [](QWidget* l) {
            KlikNaSrodku(l, "ComLaborDod");
            KlikNaSrodku(l, "OptionLekarz");
            Wpisz(l, "TextLekarzNr", NrLekarza);
            Wpisz(l, "TextNazwa", QStringLiteral("Lecznica"));
            Wpisz(l, "TextImie", QStringLiteral("Anna"));
            Wpisz(l, "TextNazwisko", QStringLiteral("Nowak"));
            Wpisz(l, "TextMiasto", QStringLiteral("Lipno"));
            Wpisz(l, "TextAdres", QStringLiteral("ul. Polna 2"));
            KlikNaSrodku(l, "ComLaborZap");
            KlikNaSrodku(l, "ComLaborZamk");
        });
}

// In a batch frame: the vet's clinic, then the vet himself.
inline void LekarzPartii(QWidget* partie) {
    const QString kreska = QStringLiteral(" ") + QChar(0x2014) + QStringLiteral(" ");
    Wybierz(partie, "ComboLecznica", QStringLiteral("Lecznica") + kreska + QStringLiteral("Lipno") + kreska + QStringLiteral("ul. Polna 2"));
    Wybierz(partie, "ComboLekarz", LekarzImieNazwisko);
}

// A batch of tuberculin tests with its dates, one animal and its vet, and its herd seat with
// its ampoule, as the clerk types them.
inline void PartiaGruzlicy(QWidget* p) {
    Wpisz(p, "TextDataBadania", Wpisana(DzienMiesiaca()));
    Wpisz(p, "TextDataOdczytu", Wpisana(DzienMiesiaca().addDays(3)));
    Wpisz(p, "TextIloscProbek", QStringLiteral("1"));
    LekarzPartii(p);
}
inline void SiedzibaGruzlicy(QWidget* p) {
    Siedziba(p);
    Wpisz(p, "TextIlAmpulekB", QStringLiteral("1"));
}

// The billing period typed into a rates window: the working month from its first day to
// today.
inline void OkresRozliczenia(QWidget* stawki) {
    const QDate dzis = QDate::currentDate();
    Wpisz(stawki, "MebOd", Wpisana(QDate(dzis.year(), dzis.month(), 1)));
    Wpisz(stawki, "MebDo", Wpisana(dzis));
}

// A bill editor: the vet's number typed, printing after the save ticked, the bill saved.
inline void ZapiszIDrukujRachunek(QWidget* edytor) {
    Wpisz(edytor, "TextLekarzNr", NrLekarza);
    if (auto* druk = edytor->findChild<QAbstractButton*>(QStringLiteral("CheckDrukuj")); druk && !druk->isChecked())
        KlikNaSrodku(druk);
    KlikNaSrodku(edytor, "ComZapisz");
}

// A programme's billing from the menu "Raporty": its rates window (`stawki`) with the
// working month, "OK" to its settlement list (`lista`), the list's first herd billed in
// the bill editor (`edytor`) reached by `doEdytora`, filled further by `wEdytorze` where
// the programme asks more of its bills, saved and printed. A fresh
// installation's rates are not the current price list: asked whether to take it, the
// clerk says yes.
inline bool Rachunek(Urzednik& u, const QString& pozycja, const QString& stawki, const QString& lista, const QString& edytor,
                     const Krok& doEdytora, const Krok& wEdytorze = {}) {
    u.fx.messages.onBox = [](const msg::Box& b) -> std::optional<msg::Answer> {
        if (b.text.contains(QStringLiteral("zmienić automatycznie stawki na nowe"))) return msg::Answer::Yes;
        return std::nullopt;
    };
    const bool otwarte = WOknie(
        stawki, [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), pozycja}); },
        [&](QWidget* s) {
            OkresRozliczenia(s);
            WOknie(lista, [&] { KlikNaSrodku(s, "ComDrukuj"); }, [&](QWidget* l) {
                WOknie(edytor, [&] { doEdytora(l); }, [&](QWidget* e) {
                    if (wEdytorze) wEdytorze(e);
                    ZapiszIDrukujRachunek(e);
                });
                KlikNaSrodku(l, "ComZamk");
            });
            KlikNaSrodku(s, "ComAnuluj");
        });
    u.fx.messages.onBox = nullptr;
    return otwarte;
}

// The bill of the herd from the settlement of serology and tuberculosis: "Rachunek",
// then "Utwórz rachunek" on the list's first herd.
inline bool RachunekSerologiiIGruzlicy(Urzednik& u) {
    return Rachunek(u, QStringLiteral("Moduł rozliczeniowy – serologia i gruźlica"), QStringLiteral("FormModLiczSerGr"),
                    QStringLiteral("FormModLiczSGr"), QStringLiteral("FormModLiczSGrL123"), [](QWidget* l) {
                        KlikNaSrodku(l, "ComFaktura");
                        KlikNaSrodku(l, "Com2Rachunek");
                    });
}

// What is wrong with the bill just printed (the walk's last printout): its PDF is expected
// on disk and the herd's owner on it (empty when both are there).
inline QString BrakRachunku(const Urzednik& u) {
    if (u.wydruki().isEmpty()) return QStringLiteral("brak wydruku rachunku");
    const Wydruk& r = u.wydruki().last();
    if (!QFileInfo(r.plik).size()) return QStringLiteral("brak pliku PDF rachunku: ") + r.plik;
    if (!r.tekst.contains(QStringLiteral("Kowalski Jan"))) return QStringLiteral("rachunek bez właściciela stada: ") + r.tekst;
    return {};
}

// The saved bills' register from the menu "Raporty": how many bills it lists (-1 when it
// did not open).
inline int RachunkowZapisanych(Urzednik& u, const QString& pozycja, const QString& okno) {
    int wierszy = -1;
    WOknie(okno, [&] { WybierzZMenu(&u.glowne(), {QStringLiteral("Raporty"), pozycja}); }, [&](QWidget* r) {
        if (auto* siatka = r->findChild<QAbstractItemView*>(QStringLiteral("DBGridPlan")); siatka && siatka->model())
            wierszy = siatka->model()->rowCount();
        KlikNaSrodku(r, "ComZamk");
    });
    return wierszy;
}

// The sample window whose "Dodaj" gives its frame's focus itself (`okno`: "FormBadanieGr",
// "FormProbkaCSF14"), reached on a fresh installation as the clerk reaches it, `krok` done in
// it, which leaves it closed: the tuberculosis samples of a batch saved with its herd seat and
// a sample (a vet entered first), the classical swine fever register from the main window (no
// wild boar). False where a window was not reached.
inline bool OknoProbekZeSwojaRamka(Urzednik& u, const QString& okno, const Krok& krok) {
    u.pierwszyDzien();
    if (okno == QLatin1String("FormProbkaCSF14")) {
        u.fx.messages.answer(msg::Answer::No);
        return WOknie(okno, [&] { KlikNaSrodku(&u.glowne(), "ComCSF"); }, krok);
    }
    bool probki = false;
    const bool partie = NowyLekarz(u) && Wejdz(u, {"ComGruzlica"}, QStringLiteral("FormPartiaGr"), [&](QWidget* p) {
        PartiaSiedzibaProbka(p, PartiaGruzlicy, SiedzibaGruzlicy, okno, [](QWidget* s) {
            Wpisz(s, "TextWiek", QStringLiteral("3"));
            Wpisz(s, "TextNrKolczyka", QStringLiteral("PL005123456789"));
        });
        probki = WOknie(okno, [&] { KlikNaSrodku(p, "ComEdytuj"); }, krok);
        KlikNaSrodku(p, "ComZamk");
    });
    return partie && probki;
}

}  // namespace tavrel::test
