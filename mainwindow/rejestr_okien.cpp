#include "mainwindow/rejestr_okien.h"

#include "core/FormOperat.h"
#include "core/globals.h"
#include "db/okna.h"
#include "mainwindow/FormOpcje.h"
#include "mainwindow/FormPracuja.h"
#include "mainwindow/FormUzytkownik.h"
#include "mainwindow/otwieranie.h"
#include "mainwindow/wpisy.h"

namespace tavrel::glowne {

namespace {

// A dialog of this library: its single instance shown modally (it is hidden, not
// destroyed, when it closes).
template <class Okno>
void dialog(const QString& nazwa) {
    UstawOkno(
        nazwa,
        [](const UstawieniaOkna& u) {
            Okno* w = Okno::instancja();
            WpiszPola(w, u);
            w->exec();
        },
        [] { return static_cast<QWidget*>(Okno::instancja()); });
}

}  // namespace

void ZarejestrujOkna() {
    dialog<FormUzytkownik>(QStringLiteral("FormUzytkownik"));
    dialog<FormOpcje>(QStringLiteral("FormOpcje"));
    dialog<FormPracuja>(QStringLiteral("FormPracuja"));
    UstawOkno(QStringLiteral("FormOperat"), [](const UstawieniaOkna&) { FormOperat::pokaz(g().OknoGlowne); });

    // The database entries open the institution window when the user data are missing.
    db::UstawOknoUzytkownik([] { PokazUzytkownika(); });
}

}  // namespace tavrel::glowne
