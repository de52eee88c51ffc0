// The run of an exchange operation: the window's buttons off and the waiting frame with
// the hourglass while an import reads, and the way a file leaves and enters through the
// archiver and the mail program.
#pragma once
#include "core/poczta.h"
#include "platform/sql/database.h"
#include "platform/sql/rodzaj_czynnosci.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tavrel::wymiana {

// An import run. From its start the window's buttons are off (`klawisze(false)`); from
// pokazCzekanie() the waiting frame is shown with the hourglass. However the run ends,
// the frame is hidden, the pointer restored and the buttons turned on (`klawisze(true)`).
// While it runs nothing the clerk typed is being saved: a lost link says the import may be
// repeated (sql::RodzajCzynnosci).
class PrzebiegImportu {
public:
    PrzebiegImportu(std::function<void(bool)> klawisze, QWidget* ramkaCzekaj);
    ~PrzebiegImportu();
    PrzebiegImportu(const PrzebiegImportu&) = delete;
    PrzebiegImportu& operator=(const PrzebiegImportu&) = delete;
    void pokazCzekanie();
    // Hides the frame and restores the pointer now (before a closing message).
    void ukryjCzekanie();
    // The run ends leaving the buttons as they are (an edit frame it opened keeps them off).
    void zostawKlawisze() { klawisze_ = nullptr; }

private:
    std::function<void(bool)> klawisze_;
    QWidget* ramka_;
    bool kursor_ = false;
    sql::RodzajCzynnosci czynnosc_{sql::Czynnosc::BezWpisywania};
};

// The hourglass for the length of a scope.
struct Klepsydra {
    Klepsydra();
    ~Klepsydra();
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

// Whether files for the laboratory are packed before mailing and unpacked after opening:
// the option "  Włącz szyfrowanie plików" (parameter Szyfr7z of the constants database).
bool Szyfrowanie();

// The recipient of a mailed file: the address trimmed, or when it is empty a fixed address
// that cannot be delivered and tells the user to put the right one in the mail program.
QString AdresatLubZastepczy(const QString& adres);
inline const QString AdresZastepczy = QStringLiteral("wpisz.adres.odbiorcy@brak.adresu");

// Who a file for the supervising office is mailed to, by the kind of installation in the
// institution record (PODATNIK.Uzytkownik): a district office ("PIW") mails the
// voivodeship office (`mailDAD`, trimmed), any other installation the office of its
// district (PIW.email; an office without an address gives the empty text). The empty text
// when the institution record is missing; nothing when the district is missing from PIW
// (the caller asks whether to send anyway).
std::optional<QString> AdresatInstalacji(const sql::Database& stale, const QString& kodPiw, const QString& mailDAD);

// Mails the file to the laboratory, packed first when `pakuj`. A packing that fails
// raises its Blad (its box already shown), so nothing is mailed in place of the archive.
// Answers whether the mail program took the message (Send_Mail shows its own boxes).
bool WyslijPlik(const QString& sciezka, bool pakuj, const QString& adresat, const QString& temat, const QString& tresc,
                WariantPoczty wariant = WariantPoczty::Zwykly);

// The file an import reads: the chosen one, or when `rozpakuj` the one unpacked beside it
// (a ".txt" file as it is). A failed unpacking raises its Blad.
QString PlikDoOdczytu(const QString& sciezka, bool rozpakuj);

}  // namespace tavrel::wymiana
