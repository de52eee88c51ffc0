#include "programmes/billing/okno_edytora.h"
#include "platform/sql/poprawki.h"

#include "core/FormKalendarz1.h"
#include "core/globals.h"
#include "core/pickers.h"
#include "platform/dateformat.h"
#include "platform/desktop/geometria/ekran.h"
#include "platform/errors.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/zrodlo_danych.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrel::rozliczenia {

void PytajOStawkeSilnika(QWidget* okno, ModelRachunku& m, const QString& kodPiw) {
    if (const auto p = SprawdzStawkeSilnika(kodPiw, m.tekst(QStringLiteral("ComboSilnik")), m.tekst(QStringLiteral("TextDojazdStawka"))))
        if (msg::ask({QStringLiteral("KONTROLA POPRAWNOŚCI!"), p->tekst, msg::Icon::Question, msg::Buttons::YesNo,
                      msg::Answer::Yes}) == msg::Answer::Yes)
            m.ustaw(QStringLiteral("TextDojazdStawka"), p->stawka);
    if (kodPiw.left(2) == QLatin1String("30"))
        if (QWidget* w = okno->findChild<QWidget*>(QStringLiteral("ComZapamietaj"))) w->setFocus();
}

void WybierzDatePola(QLineEdit* pole, QWidget* przycisk) {
    FormKalendarz1::instancja()->move(przycisk->mapToGlobal(QPoint(0, 2 * przycisk->height())));
    QString t = pole->text();
    const QDate d = PokazKalendarz1(t, QString());
    if (d.isValid()) pole->setText(dataTekst(d));
}

QDate WybierzDateEdytora(QDialog* okno, ModelRachunku& m, const QString& pole) {
    QWidget* pudelko = okno->findChild<QWidget*>(pole);
    FormKalendarz1::instancja()->move(pudelko->mapToGlobal(QPoint(0, pudelko->height())));
    QString tekst = m.tekst(pole);
    const QDate d = PokazKalendarz1(tekst, QString());
    if (!d.isValid()) return d;
    m.ustaw(pole, dataTekst(d));
    return d;
}

void BladZapisuEdytora() {
    const Blad b = biezacyBlad();
    // A refused correction is answered by the save that repeats itself.
    if (b.pokazujeWywolujacy) return;
    PokazInfo(QStringLiteral("Błąd eksportu! ") + NumerIOpis(b), QStringLiteral("EKSPORT DO PLIKU"));
}

void OdswiezZapisanyRachunek(OknoRachunkowZapisanych& rejestr, int numer, std::optional<qint64> wiersz) {
    wspolne::ZrodloDanych* dane = rejestr.dane();
    if (!dane || dane->pusty() || dane->id() < 0) return;
    if (wiersz ? dane->id() == *wiersz : dane->pole(QStringLiteral("RachNr")).toInt() == numer) dane->odswiezBiezacy();
}

bool ZapiszZEdytora(QDialog* okno, ModelRachunku& m, OknoRachunkowZapisanych& rejestr, const ZapisEdytora& z, bool drukuj,
                    bool nastepny) {
    const bool nowy = z.nowy;
    const std::optional<qint64> wiersz = nowy ? std::nullopt : z.wiersz;
    int numer = 0;
    try {
        const sql::Database& baza = g().BazaRachunek;
        m.ustalKwoty();
        if (const auto o = z.sprawdz(nowy)) {
            PokazOdmowe(okno, *o);
            return false;
        }
        numer = NumerRachunku(m);
        if (nowy && z.taSamaPraca)
            if (const auto inny = TaSamaPraca(baza, z.tabela, m, {QStringLiteral("LiczbaZ1")}, {QStringLiteral("LabDataPobr")}))
                if (!Pytanie(QStringLiteral("Dane zostały już zapisane wcześniej w rachunku nr ") + QString::number(*inny) +
                                 QStringLiteral("\rCzy zapisać pomimo to?"),
                             QStringLiteral("KONTROLA POPRAWNOŚCI!")))
                    return false;
        if (z.poNumerze)
            if (const auto o = z.poNumerze()) {
                PokazOdmowe(okno, *o);
                return false;
            }
        // The number is checked once more inside the write: another workstation may have
        // taken it since. A saved bill is rewritten through the row it was loaded from, as
        // an import may have brought a second bill of its number.
        if (!ZapiszRachunek(baza, z.tabela, m, *z.kolumny, nowy, wiersz)) {
            PokazOdmowe(okno, NumerZajety(QString::number(numer)));
            return false;
        }
    } catch (const Blad&) {
        BladZapisuEdytora();
        return false;
    }
    try {
        // The register standing on the bill just rewritten shows (and prints) it as saved.
        wspolne::ZrodloDanych* dane = rejestr.dane();
        if (!nowy) OdswiezZapisanyRachunek(rejestr, numer, wiersz);
        // The register shows the new bill (and prints it as the one just saved).
        if (nowy && (drukuj || z.rejestrPoNowym)) {
            rejestr.powiaz();
            rejestr.ustawBiezacy(numer);
        }
        if (drukuj) {
            // The bill just saved is the one printed.
            if (!nowy && !nastepny) {
                const int i = wiersz && dane ? dane->znajdzId(*wiersz) : -1;
                if (i < 0) {
                    rejestr.ustawBiezacy(numer);
                } else {
                    dane->ustawPozycje(i);
                    dane->odswiezBiezacy();
                }
            }
            rejestr.Drukuj(0, true);
        }
    } catch (const Blad&) {
        BladZapisuEdytora();
    }
    okno->hide();
    if (!nowy && nastepny) rejestr.edytujNastepny(numer);
    return true;
}

bool ZdarzenieEdytora(QDialog* okno, QObject* o, QEvent* e, const QString& kodPiw) {
    const QString nazwa = o->objectName();
    const bool pomijane = nazwa != QLatin1String("TextDojazdKm") && nazwa != QLatin1String("TextUwagi");
    if (e->type() == QEvent::Show && pomijane) {
        // Where a box passes the focus on, Tab and Enter pass it over: the clerk goes on
        // through the boxes that can be typed into, and a click into it lands on "Anuluj".
        if (auto* w = qobject_cast<QWidget*>(o)) {
            static const char* const wlasna = "tavrelFokusWlasny";
            if (!w->property(wlasna).isValid()) w->setProperty(wlasna, int(w->focusPolicy()));
            w->setFocusPolicy(kodPiw.left(2) == QLatin1String("14") ? Qt::ClickFocus
                                                                      : Qt::FocusPolicy(w->property(wlasna).toInt()));
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (pomijane && kodPiw.left(2) == QLatin1String("14")) {
            // Boxes filled by the openers or computed cannot be typed into there.
            if (QWidget* w = okno->findChild<QWidget*>(QStringLiteral("ComAnuluj"))) w->setFocus();
        }
    }
    return false;
}

}  // namespace tavrel::rozliczenia
