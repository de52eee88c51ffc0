/*
 * Keeps a per-thread chain of UtrataDoOkna objects, the newest being current. The static calls act
 * on that one and do nothing without it; each destructor restores its predecessor, so objects must
 * end in reverse order on their own thread.
 */
#include "db/utrata_do_okna.h"

namespace tavrel::db {

namespace {
thread_local UtrataDoOkna* biezaca = nullptr;

// The same database however its path was written (the letter case of a Windows-form path).
bool ta(const QStringList& sciezki, const QString& sciezka) { return sciezki.contains(sciezka, Qt::CaseInsensitive); }
}  // namespace

UtrataDoOkna::UtrataDoOkna() : poprzednia_(biezaca) { biezaca = this; }
UtrataDoOkna::~UtrataDoOkna() { biezaca = poprzednia_; }

bool UtrataDoOkna::przekazuje(const Blad& b) { return biezaca && nr::laczeUtracone(b.numer); }

bool UtrataDoOkna::przejmij(const Blad& b) {
    if (!przekazuje(b)) return false;
    // A later lost link is still reported as taken, but the first one stays stored.
    if (!biezaca->blad_) biezaca->blad_ = b;
    return true;
}

bool UtrataDoOkna::przejeta() { return biezaca && biezaca->blad_; }

void UtrataDoOkna::utworzona(const QString& sciezka) {
    if (biezaca) biezaca->utworzone_ << sciezka;
}
void UtrataDoOkna::otwarta(const QString& sciezka) {
    if (biezaca) biezaca->otwarte_ << sciezka;
}

bool UtrataDoOkna::czyUtworzona(const QString& sciezka) const { return ta(utworzone_, sciezka); }
bool UtrataDoOkna::czyOtwarta(const QString& sciezka) const { return ta(otwarte_, sciezka); }

}  // namespace tavrel::db
