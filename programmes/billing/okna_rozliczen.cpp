#include "programmes/billing/okna_rozliczen.h"

#include "platform/messages.h"

#include <QDialog>

namespace tavrel::rozliczenia {

namespace {
std::function<void(QDialog*)>& pokazModalny() {
    static std::function<void(QDialog*)> p;
    return p;
}
std::function<void(const OknoZNazwy&)>& otwieranie() {
    static std::function<void(const OknoZNazwy&)> o;
    return o;
}
}  // namespace

void PokazModalnie(QDialog* okno) {
    if (pokazModalny()) pokazModalny()(okno);
    else okno->exec();
}

void UstawPokazModalny(std::function<void(QDialog*)> pokaz) { pokazModalny() = std::move(pokaz); }

void UstawOtwieranieOkien(std::function<void(const OknoZNazwy&)> otworz) { otwieranie() = std::move(otworz); }

void OtworzOknoZNazwy(const OknoZNazwy& okno) {
    if (otwieranie()) return otwieranie()(okno);
    PokazInfo(QStringLiteral("Okno ") + okno.nazwa + QStringLiteral(" nie jest jeszcze dostępne w tej wersji programu."),
              QStringLiteral("INFORMACJA"));
}

}  // namespace tavrel::rozliczenia
