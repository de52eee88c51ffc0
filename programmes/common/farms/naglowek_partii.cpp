#include "programmes/common/farms/naglowek_partii.h"

#include "core/exchange/komunikaty.h"
#include "core/exchange/linie.h"
#include "core/exchange/plik.h"
#include "core/tekst.h"
#include "platform/data_wpisana.h"
#include "platform/errors.h"
#include "programmes/common/kontrola_wymiany.h"
#include "programmes/common/farms/plik_fermowy.h"
#include "programmes/common/strona_plikowa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavrel::wspolne {

namespace {
// A box of the batch frame takes a header field's text as it stands.
void wpisz(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
}
}  // namespace

void WczytajNaglowekPartii(const NaglowekDoRamki& n) {
    try {
        const auto plik = WybierzPlikImportu(n.okno);
        if (!plik) return;
        const QStringList linie = wymiana::CzytajLinie(*plik);
        *n.plik = *plik;
        const int i = NaglowekPliku(linie, n.znacznik);
        if (i < 0) return wymiana::PokazZlyFormat();
        // The fields as the line holds them: one past the line's last separator reads as
        // empty, the one the last separator leaves open fails (a damaged header).
        const QString naglowek = linie[i].trimmed();
        const qsizetype separatory = naglowek.count(wymiana::Separator);
        auto pole = [&](int k) {
            if (k > separatory) return QString();
            if (k == separatory) throw BladWywolania();
            return wymiana::Pole(naglowek, k);
        };
        n.nowaPartia();
        for (const auto& [kolumna, kontrolka] : n.pola) wpisz(kontrolka, pole(PozycjaNaglowka(*n.uklad, kolumna)));
        if (n.powiat->text() != n.kodAktywny) PokazPowiatNaglowka(n.powiat->text());
        const auto data = DataPola(n.dataPobr->text());
        if (!data) throw BladTypu();
        if (!wymiana::TenSamMiesiac(*data, n.robocza)) {
            wymiana::PokazInnyMiesiac(data->toString(QStringLiteral("MM")));
            n.anuluj();
            return;
        }
        if (!n.wczyt->isChecked()) return;
        *n.trybWczytania = QStringLiteral("WczytAuto");
        n.nastepna->setChecked(false);
        n.nastepna->setEnabled(false);
    } catch (const Blad& b) {
        wymiana::PokazBladImportu(b);
    }
}

}  // namespace tavrel::wspolne
