// A connection's trial link. Until a link to the server has stood (the start), a connection
// made on the thread of the windows is first tried by a link of its own, with the waiting
// window while it takes long (czekanie_na_serwer.h), whose failure is the connection's
// failure: the connection is not tried a second time.
#pragma once
#include <QString>
#include <optional>

namespace tavrel::sql {

struct Serwer;

// A connection about to be made: the trial link, with the window while it takes long (on
// the thread of the windows alone; elsewhere nothing is tried), bounded as the connection it
// tries: the server asked whether it lives after its silence, and the call's bound
// `granicaMs`; a link not made within them is left to its thread and failed.
class ProbaPolaczenia {
public:
    ProbaPolaczenia(const Serwer& s, const QString& opcje, int granicaMs);
    ~ProbaPolaczenia();
    ProbaPolaczenia(const ProbaPolaczenia&) = delete;
    ProbaPolaczenia& operator=(const ProbaPolaczenia&) = delete;

    // The client library's words for a trial link that failed (untranslated, as
    // opisBrakuPolaczenia reads them); nothing when the server answered or nothing was tried.
    const std::optional<QString>& blad() const { return blad_; }

private:
    std::optional<QString> blad_;
};

}  // namespace tavrel::sql
