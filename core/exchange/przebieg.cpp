/*
 * Brackets an import with its window state and routes files through the archiver and the mail
 * program. PrzebiegImportu works by scope: the constructor turns the buttons off, pokazCzekanie()
 * may follow, and the destructor undoes both, also when an exception leaves the scope. The free
 * functions keep no state of their own and read settings and addresses from the constants
 * database.
 */
#include "core/exchange/przebieg.h"

#include "core/archiwum.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "platform/desktop/okna/desktop.h"

#include <QApplication>
#include <QWidget>

namespace tavrel::wymiana {

// The frame is not owned and must outlive the run, because the destructor hides it; null means no
// frame.
PrzebiegImportu::PrzebiegImportu(std::function<void(bool)> klawisze, QWidget* ramkaCzekaj)
    : klawisze_(std::move(klawisze)), ramka_(ramkaCzekaj) {
    if (klawisze_) klawisze_(false);
}

PrzebiegImportu::~PrzebiegImportu() {
    ukryjCzekanie();
    // Empty after zostawKlawisze(), and calling an empty std::function would throw.
    if (klawisze_) klawisze_(true);
}

void PrzebiegImportu::pokazCzekanie() {
    if (ramka_) {
        ramka_->show();
        ramka_->raise();
    }
    // Qt stacks override cursors, so a repeated call must not push a second one: ukryjCzekanie()
    // pops just one.
    if (!kursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    kursor_ = true;
    // Lets the frame paint before the reading blocks the event loop; clicks and keys wait until
    // later.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrzebiegImportu::ukryjCzekanie() {
    if (ramka_) ramka_->hide();
    if (kursor_) QApplication::restoreOverrideCursor();
    kursor_ = false;
}

Klepsydra::Klepsydra() { pokazKlepsydre(); }
Klepsydra::~Klepsydra() { ukryjKlepsydre(); }

bool Szyfrowanie() {
    if (!g().BazaStale.isOpen()) return false;
    const QVariant v =
        g().BazaStale.scalar(QStringLiteral("SELECT PARAM3 FROM PARAMETRY WHERE KLUCZ = ?"), {QStringLiteral("Szyfr7z")});
    return v.isValid() && !v.isNull() && v.toBool();
}

bool WyslijPlik(const QString& sciezka, bool pakuj, const QString& adresat, const QString& temat, const QString& tresc,
                WariantPoczty wariant) {
    const QString zalacznik = pakuj ? SzyfrujPlik(sciezka) : sciezka;
    return Send_Mail(adresat, temat, tresc, zalacznik, wariant);
}

QString PlikDoOdczytu(const QString& sciezka, bool rozpakuj) { return rozpakuj ? OdszyfrujPlik(sciezka) : sciezka; }

std::optional<QString> AdresatInstalacji(const sql::Database& stale, const QString& kodPiw, const QString& mailDAD) {
    const auto podatnik = stale.first(QStringLiteral("SELECT Uzytkownik FROM PODATNIK"));
    if (!podatnik) return QString();
    // The comparison is exact, and on this branch kodPiw is not used.
    if (podatnik->text(QStringLiteral("Uzytkownik")) == QLatin1String("PIW")) return mailDAD.trimmed();
    const auto piw = stale.first(QStringLiteral("SELECT email FROM PIW WHERE IDPIW = ?"), {kodPiw});
    if (!piw) return std::nullopt;
    return piw->text(QStringLiteral("email")).trimmed();
}

QString AdresatLubZastepczy(const QString& adres) {
    const QString a = adres.trimmed();
    // Trimming comes first, so an address of spaces alone also gets the substitute.
    return a.isEmpty() ? AdresZastepczy : a;
}

}  // namespace tavrel::wymiana
