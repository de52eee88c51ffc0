// The waits' mark on the act under way (akt.h), for the database layer's own sources alone:
// while a wait (czekanie_na_serwer.h) stands on the thread of the windows, the act goes on as
// it stood (the wait's own turns of the thread's events end no act, nor begin one), and the
// work posted to run outside a wait (pozaCzekaniem) that comes due inside it is kept, to be
// posted again in its order once the last wait standing is over.
#pragma once

namespace tavrel::sql {

class CzekanieWAkcie {
public:
    // A wait begun on the calling thread (elsewhere than on the thread of the windows nothing
    // is marked).
    CzekanieWAkcie();
    // The wait over: once the last one is, what came due inside the waits is posted again.
    ~CzekanieWAkcie();
    CzekanieWAkcie(const CzekanieWAkcie&) = delete;
    CzekanieWAkcie& operator=(const CzekanieWAkcie&) = delete;

    // Whether it began inside another wait of the thread of the windows.
    bool wewnatrz() const { return wewnatrz_; }

private:
    const bool okien_;
    const bool wewnatrz_;
};

}  // namespace tavrel::sql
