/*
 * Passes the data layer's messages to one view shared by the whole program. Each function in
 * powiedz wraps its call in a lambda, and doWidoku runs it on the calling thread, or skips it when
 * no view is set.
 */
#include "db/widok_komunikatow.h"

#include <atomic>

namespace tavrel::db {

namespace {
// The atomic covers the pointer alone; the view itself must outlive every call made through it.
std::atomic<WidokKomunikatow*> widok{nullptr};

template <typename F>
void doWidoku(F&& f) {
    if (WidokKomunikatow* w = widok.load()) f(*w);
}
}  // namespace

void ustawWidokKomunikatow(WidokKomunikatow* w) { widok.store(w); }

namespace powiedz {
void informacja(const QString& tekst, const QString& tytul) {
    doWidoku([&](WidokKomunikatow& w) { w.informacja(tekst, tytul); });
}
void ostrzezenie(const QString& tekst, const QString& tytul) {
    doWidoku([&](WidokKomunikatow& w) { w.ostrzezenie(tekst, tytul); });
}
bool ponowienie(const QString& tekst) {
    // Stays false when the lambda is not run, so a retry loop ends when nobody can answer.
    bool ponow = false;
    doWidoku([&](WidokKomunikatow& w) { ponow = w.ponowienie(tekst); });
    return ponow;
}
void blad(const Blad& b, const QString& tytul) {
    doWidoku([&](WidokKomunikatow& w) { w.blad(b, tytul); });
}
void komunikat(const QString& tekst) {
    doWidoku([&](WidokKomunikatow& w) { w.komunikat(tekst); });
}
void bladZNumerem(const Blad& b) {
    doWidoku([&](WidokKomunikatow& w) { w.bladZNumerem(b); });
}
void restrukturyzacjaGr() {
    doWidoku([](WidokKomunikatow& w) { w.restrukturyzacjaGr(); });
}
void ramkaCzekania(const QString& tekst, bool widoczna) {
    doWidoku([&](WidokKomunikatow& w) { w.ramkaCzekania(tekst, widoczna); });
}
}  // namespace powiedz

}  // namespace tavrel::db
