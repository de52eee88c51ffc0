/*
 * Stands between the batch windows and their files: each check reads the batch, talks to the user
 * through message boxes and hands back a verdict to act on. SprawdzIloscProbek and ZmienPartie
 * write to the database; the other functions ask, inform or build a text. A refusing check has
 * already shown its message when it returns, so the caller need not explain again; the exception
 * is NieLiczba, which comes back silently.
 */
#include "programmes/common/kontrola_wymiany.h"

#include "core/tekst.h"
#include "platform/dateformat.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/tytuly_komunikatow.h"
#include "programmes/common/wartosci_pol.h"
#include "programmes/common/zrodlo_danych.h"

#include <QLabel>

namespace tavrel::wspolne {

namespace {
// Any answer other than Yes counts as a refusal, so a count is written only on a plain Yes.
bool pytanieKontroli(const QString& tekst) {
    return msg::ask({QStringLiteral("Kontrola poprawności!"), tekst, msg::Icon::Question, msg::Buttons::YesNo,
                     msg::Answer::Yes}) == msg::Answer::Yes;
}
}  // namespace

// The steps depend on their order: the recorded count is compared with the declared one, an
// accepted count is written, and the zero test then judges what is stored. With 10 samples
// recorded, a declared 10 passes without a question, while a declared 12 or an empty field asks
// first and Yes stores 10.
IloscProbek SprawdzIloscProbek(ZrodloDanych& partie, const sql::Database& baza, const QString& uzupelnij,
                               bool nieLiczbaNiezgodna, bool bezSiedzib) {
    // Both forms of the query take the batch number as their single parameter, so the choice
    // leaves the binding alone. The result is kept as text because it goes into the questions as
    // well as into IlProbek.
    const QString ile = baza.scalar(bezSiedzib ? QStringLiteral("SELECT count(*) FROM Badanie WHERE Partia = ?")
                                               : QStringLiteral("SELECT count(*) FROM Badanie WHERE PartiaG IN "
                                                                "(SELECT PartiaG FROM PartiaG WHERE Partia = ?)"),
                                    {partie.pole(QStringLiteral("Partia"))})
                            .toString();
    const QString deklarowana = partie.tekst(QStringLiteral("IlProbek"));
    bool wpisz = false;
    // Answering No here does not return at once: the field stays empty and the zero test at the
    // end stops the export with its own message.
    if (deklarowana.isEmpty()) {
        wpisz = pytanieKontroli(QStringLiteral("Brak zdefiniowanej ilości próbek w całej partii!\n"
                                               "Rzeczywista ilość próbek wpisanych do poszczególnych siedzib stad w "
                                               "zaznaczonej partii wynosi: ") +
                                ile + QStringLiteral("\nCzy wpisać do pola ilość próbek: ") + ile + u'?');
    } else if (const auto n = NaCalkowita16(deklarowana); !n && !nieLiczbaNiezgodna) {
        // Leaves before any question or write, so the batch is untouched when the window takes
        // over.
        return IloscProbek::NieLiczba;
    } else if (!n || *n < 0 || QString::number(*n) != ile) {
        // Reached by a number that differs and, under `nieLiczbaNiezgodna`, by a text that is no
        // number. The parsed value is compared, not the text as typed.
        const QString naglowek =
            bezSiedzib ? QStringLiteral("Niezgodność pomiędzy zadeklarowaną a rzeczywistą ilością próbek w całej partii!")
                       : QStringLiteral("Niezgodność pomiędzy zadeklarowaną ilością próbek a wpisaną do poszczególnych "
                                        "siedzib stad w całej partii!");
        wpisz = pytanieKontroli(naglowek + QStringLiteral("\nRzeczywista ilość próbek wpisanych do programu wynosi: ") +
                                ile + QStringLiteral("\nCzy wpisać do pola ilość próbek: ") + ile + u'?');
        if (!wpisz) {
            PokazOstrzezenie(QStringLiteral("Przerwanie wysyłania z powodu niezgodności zadeklarowanej i rzeczywistej "
                                            "ilości próbek!\nPopraw!"),
                             Ostrzezenie);
            return IloscProbek::Stop;
        }
    }
    if (wpisz) {
        baza.update(QStringLiteral("Partia"), partie.id(), {{QStringLiteral("IlProbek"), ile}});
        // The write went straight to the table; without this reread the zero test below would
        // still judge the old count held by `partie`.
        partie.odswiezBiezacy();
    }
    // Empty or unreadable text counts as 0 here. The test also catches a declared 0 with no
    // samples recorded: the two agree, so no question was asked above.
    if (NaCalkowita16(partie.tekst(QStringLiteral("IlProbek"))).value_or(0) == 0) {
        PokazOstrzezenie(QStringLiteral("Brak ilości próbek!\n") + uzupelnij, Ostrzezenie);
        return IloscProbek::Stop;
    }
    return IloscProbek::Dalej;
}

// Nothing is stored here; the caller writes the returned date. No value means that the existing
// date stays, so it must not be taken for an empty date to write.
std::optional<QDate> NowaDataWynikow(qint64 partia, const QString& stara) {
    const QDate dzis = QDate::currentDate();
    if (stara.isEmpty()) return dzis;
    if (msg::ask({QStringLiteral("OSTRZEŻENIE!"),
                  QStringLiteral("Uwaga!\nPartia nr ") + QString::number(partia) +
                      QStringLiteral(" ma już ustawioną datę wpisu wyników: ") + stara +
                      QStringLiteral("\nZamiana daty wpisu wyników ma wpływ na raporty DAD/GIW w przypadku kiedy zostały już "
                                     "wygenerowane i wysłane!\nCzy zamienić datę wpisu wyników na: ") +
                      dataTekst(dzis) + u'?',
                  msg::Icon::Question, msg::Buttons::YesNo, msg::Answer::Yes}) == msg::Answer::Yes)
        return dzis;
    PokazInfo(QStringLiteral("Zrezygnowano z zamiany daty wpisu wyników!\nSprawdź "), QStringLiteral("INFORMACJA"));
    return std::nullopt;
}

void PokazPowiatNaglowka(const QString& powiatPliku) {
    PokazInfo(QStringLiteral("Wczytywany plik zawiera dane z kodem powiatu ") + powiatPliku +
                  QStringLiteral(".\nZmień kod powiatu z którym aktualnie chcesz pracować!"),
              QStringLiteral("INFORMACJA"));
}

void PokazBrakPartiiDoWczytania() {
    PokazInfo(QStringLiteral("Przed wczytaniem pliku należy założyć partię ręcznie lub kliknąć przycisk: 'Wczytaj "
                             "nagłówek partii z pliku'\na następnie po zaznaczeniu partii kliknąć 'Wczytaj plik'!\n"
                             "Pozostałe metody wczytywania danych - patrz instrukcja!"),
              QStringLiteral("INFORMACJA"));
}

// The label is set before the herd seats are checked, so a batch refused for having them still
// shows its number. With no batch at all the label keeps its earlier text.
bool PartiaDoWczytania(const ZrodloDanych& partie, const ZrodloDanych& siedziby, QLabel* labPartia) {
    if (partie.pusty()) {
        PokazBrakPartiiDoWczytania();
        return false;
    }
    labPartia->setText(partie.tekst(QStringLiteral("Partia")));
    if (!siedziby.pusty()) {
        PokazPartiaMaSiedziby();
        return false;
    }
    return true;
}

void PokazPartiaMaSiedziby() {
    PokazInfo(QStringLiteral("Nie można wczytywać danych do partii która posiada przypisane siedziby stad!\n"
                             "Aby wczytać nowy plik kliknij przycisk 'Wczytaj nagłówek partii z pliku'"),
              QStringLiteral("INFORMACJA"));
}

// The district is tested first, so a file wrong in both respects reports only the district. The
// month is compared together with its year: for a working date in May 2024, a file dated 10 May
// 2023 gives 202305 against 202405 and is refused, with "05" in the message unless
// `miesiacZRokiem` asks for all six digits.
bool NaglowekWynikowPasuje(const QString& powiat, const QString& data, const QString& kodAktywny, const QDate& robocza,
                           bool miesiacZRokiem) {
    if (powiat != kodAktywny) {
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki przeznaczone dla powiatu: ") + powiat +
                             QStringLiteral("\nPrzerywam wczytywanie pliku!"),
                         Ostrzezenie);
        return false;
    }
    const QString miesiacPliku = CzytajDate(data.trimmed()).value_or(QDate()).toString(QStringLiteral("yyyyMM"));
    // An unreadable date ends up as an empty text. It needs its own test, because an invalid
    // working date would give an empty text too and the two would match.
    if (miesiacPliku.isEmpty() || miesiacPliku != robocza.toString(QStringLiteral("yyyyMM"))) {
        PokazOstrzezenie(QStringLiteral("Wczytywany plik zawiera wyniki z miesiąca: ") +
                             (miesiacZRokiem ? miesiacPliku : miesiacPliku.right(2)) +
                             QStringLiteral("\nW oknie głównym programu zmień datę na odpowiedni miesiąc i wczytaj ponownie!"),
                         Ostrzezenie);
        return false;
    }
    return true;
}

void PokazBrakSiedzibyWynikow() {
    PokazOstrzezenie(QStringLiteral("Brak siedziby stada!\nPrzerywam wczytywanie pliku!"), Ostrzezenie);
}

// When no batch is known the number is left blank and the rest of the sentence is unchanged.
void PokazUszkodzonaLinieWynikow(const std::optional<qint64>& partia) {
    PokazOstrzezenie(QStringLiteral("Znaleziono pustą linię w pliku, który został zmieniony przez \nręczną ingerencję lub "
                                    "program antywirusowy!\nPrzerywam dalsze wczytywanie!\nSprawdź czy każda siedziba stada "
                                    "w partii nr: ") +
                         (partia ? QString::number(*partia) : QString()) + QStringLiteral(" ma wczytane wyniki!"),
                     QStringLiteral("WCZYTYWANIE"));
}

// Only words the outcome; storing the Wyniki flag that the text speaks of is left to the caller.
QString ZamkniecieWynikow(qint64 partia, bool komplet) {
    return QStringLiteral("Wyniki zostały wczytane do partii nr: ") + QString::number(partia) +
           (komplet ? QStringLiteral("\nPartia zawiera komplet wyników!\nUstawiam znacznik 'Wyniki' na Tak!")
                    : QStringLiteral("\nUwaga! Wyniki w partii nie są kompletne!"));
}

// Finds the row by batch number, unlike the update in SprawdzIloscProbek, which goes by the
// source's row id. An empty map returns early, since an UPDATE with nothing after SET is not valid
// SQL.
void ZmienPartie(const sql::Database& baza, qint64 partia, const QVariantMap& zmiany) {
    if (zmiany.isEmpty()) return;
    QStringList kolumny;
    QVariantList wartosci;
    // Names and values are gathered in the same pass so that each placeholder meets its own value.
    // For DataWyniki and Wyniki the statement sets the two in that order, the map being sorted by
    // key.
    for (auto it = zmiany.begin(); it != zmiany.end(); ++it) {
        kolumny << sql::Database::q(it.key()) + QStringLiteral(" = ?");
        wartosci << it.value();
    }
    // Must be appended last: the placeholder of the WHERE clause follows those of the SET list.
    wartosci << partia;
    baza.exec(QStringLiteral("UPDATE Partia SET ") + kolumny.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Partia = ?"),
              wartosci);
}

}  // namespace tavrel::wspolne
