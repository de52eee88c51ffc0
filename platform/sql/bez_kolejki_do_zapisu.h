// A save that leaves instead of queueing behind another's (a save that checks first,
// zapis_po_sprawdzeniu.h).
#pragma once

namespace tavrel::sql {

// While it lives, the server transaction beginning next on this thread (the first only)
// leaves instead of waiting when another save holds its database's lock: it throws
// ZapisInnegoTrwa, its transaction undone.
class BezKolejkiDoZapisu {
public:
    BezKolejkiDoZapisu();
    ~BezKolejkiDoZapisu();
    BezKolejkiDoZapisu(const BezKolejkiDoZapisu&) = delete;
    BezKolejkiDoZapisu& operator=(const BezKolejkiDoZapisu&) = delete;
};
struct ZapisInnegoTrwa {};
// Whether the transaction beginning on this thread so leaves; asked once by it.
bool bezKolejkiDoZapisu();

}  // namespace tavrel::sql
