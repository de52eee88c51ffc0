#include "programmes/billing/pola_rachunku.h"

#include "platform/desktop/okna/messages.h"
#include "platform/kwoty.h"
#include "programmes/billing/kwota.h"
#include "programmes/billing/slownie.h"

namespace tavrel::rozliczenia {

void PolaRachunku::ustaw(const QString& pole, const QString& tekst) {
    auto it = teksty_.find(pole);
    if (it != teksty_.end() ? *it == tekst : tekst.isEmpty()) {
        teksty_.insert(pole, tekst);
        return;
    }
    teksty_.insert(pole, tekst);
    Q_EMIT tekstZmieniony(pole, tekst);
    poZmianie(pole);
}

void PolaRachunku::ustawWidoczne(const QString& pole, bool widoczne) {
    if (widocznosc_.contains(pole) && widocznosc_.value(pole) == widoczne) return;
    widocznosc_.insert(pole, widoczne);
    Q_EMIT widocznoscZmieniona(pole, widoczne);
}

void PolaRachunku::ustalRazem() {
    const QString razem = tekst(QStringLiteral("TextRazem"));
    if (razem.trimmed().isEmpty()) {
        liczRazem();
        return;
    }
    // A stored bill's total read from an older file may carry a decimal point: no step reads
    // the total but its words, so the point is taken for the comma.
    if (const KwotaWpisana k = CzytajKwoteWpisana(QString(razem).replace(u'.', u','), MiaraKwoty2))
        ustaw(QStringLiteral("TextRazem"), Kwota::zSurowej(k.dziesieciotysieczne).format());
}

void PolaRachunku::slownie() {
    const QString razem = tekst(QStringLiteral("TextRazem"));
    if (!Kwota::czyLiczba(razem)) return;
    if (const auto s = SlownieRachunku(razem)) {
        ustaw(QStringLiteral("TextSlownie"), *s);
        return;
    }
    // Beyond the range of the words: the words box is emptied and the operator told.
    ustaw(QStringLiteral("TextSlownie"), QString());
    PokazInfo(QStringLiteral("Kwota jest zbyt duża, aby zapisać ją słownie. Popraw kwoty rachunku!"), QStringLiteral("INFORMACJA"));
}

}  // namespace tavrel::rozliczenia
