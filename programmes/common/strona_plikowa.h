// What the pig batch windows' file sides (Aujeszky, ASF farms) do alike with the batch on
// screen: write its order file into the day folder and offer to mail it to the
// programme's laboratory, and write it as the laboratory system's XML with the offer of
// the upload page. The programme gives its file's name, lines and subject, or its XML
// group; the boxes, the dialogs and the order of the steps are the same.
#pragma once
#include "core/exchange/linie.h"
#include "platform/sql/database.h"
#include "programmes/common/celab.h"
#include "programmes/common/duplikaty.h"
#include "programmes/common/plik_partii.h"
#include "programmes/common/rejestr_stron.h"
#include "programmes/common/wyniki_w_probkach.h"

#include <QDate>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <variant>

class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace tavrel::wspolne {

class ZrodloDanych;

// The window's parts the operations use.
struct OknoWymiany {
    QWidget* okno;
    ZrodloDanych* partie;
    ZrodloDanych* siedziby;
    QTableView* siatkaSiedzib;
};

// The marker of a pending automatic load ("WczytAuto", set by the header import until the
// new batch's save or cancel) and the file the header import read.
struct AutoWczytanie {
    QString* znacznik;
    const QString* plik;
    bool oczekuje() const { return *znacznik == QLatin1String("WczytAuto"); }
};
// The operator's choice of a file to import in the Open dialog ("All Files" preselected when
// files are packed, "Tekst" otherwise), unpacked when the option says so; nothing on cancel.
std::optional<QString> WybierzPlikImportu(QWidget* okno);
// The file an import reads: the remembered one while an automatic load is pending (already
// unpacked), else the operator's choice in the Open dialog ("All Files" preselected when
// files are packed, "Tekst" otherwise), unpacked when the option says so; nothing on cancel.
std::optional<QString> PlikImportu(QWidget* okno, const AutoWczytanie& a);

// The order-file import into the current batch, which must have no herd seats yet.
struct ImportDoPartii {
    QLabel* labPartia;       // takes the batch's number
    QLineEdit* nrPartiiG;    // takes the last herd seat read
    QWidget* ramkaCzekaj;
    std::function<void(bool)> klawisze;
    AutoWczytanie wczytanie;
    const UkladDuplikatow* duplikaty;
    // Reads the lines into the batch (one transaction).
    std::function<WczytanaPartia(const QStringList& linie, qint64 partia)> czytaj;
    // The herd-seat list shown again with the given herd seat current.
    std::function<void(qint64 partiaG)> pokazSiedzibe;
};
// The refusals without a batch or with herd seats; the file (PlikImportu), its duplicate
// scan, then the reading with the waiting frame; the messages the reading gives and the
// format warning without a header afterwards. The pending load is dropped on cancel, at an
// empty line and on an error (which stores nothing of the file and is said so).
void WczytajPlikDoPartii(const OknoWymiany& o, const ImportDoPartii& p);

// What a programme gives the writing of its batch's order file.
struct ZapisPlikuPartii {
    // The proposed name of the batch's file.
    std::function<QString(const sql::Row& partia)> nazwa;
    // A check under the hourglass before anything is asked (false stops; it shows why).
    std::function<bool()> przed;
    // Writes the file whole for the batch and its herd seats in the list's order: the value
    // that refuses it, else whether the herd-seat list must be read again.
    std::function<std::variant<bool, wymiana::NiedozwolonySeparator>(const sql::Row& partia, const QList<qint64>& siedziby,
                                                                     const QString& sciezka)>
        zapisz;
    // After the file is written and the hourglass gone: the offer to send it.
    std::function<void(const sql::Row& partia, const QString& sciezka)> wyslij;
    bool pierwszaPoBledzie = true;  // an error leaves the herd-seat list on its first row
};
// "Brak wyników badań!" without herd seats; else the save dialog on the day folder of
// `robocza` ("Plik tekstowy" filter), the file written, the herd-seat list left on its first
// row, then the sending. A refused value and errors are shown as the exports show them.
void ZapiszPlikPartiiWFolderze(const OknoWymiany& o, const QDate& robocza, const ZapisPlikuPartii& p);

struct PlikPartiiDoWyslania {
    // The proposed name of the batch's file on the working date.
    std::function<QString(const sql::Row& partia, const QDate& robocza)> nazwa;
    // The file's lines for the batch and its herd seats in the list's order (or the value
    // that refuses it).
    std::function<std::variant<wymiana::Linie, wymiana::NiedozwolonySeparator>(const sql::Row& partia,
                                                                           const QList<qint64>& siedziby)>
        linie;
    std::function<QString(const sql::Row& partia)> temat;
    QString kolumnaAdresu;  // the laboratory's address in PODATNIK (MailLabAuj, MailLabASF, ...)
    QString laboratorium;   // how the missing-address box names it ("Aujeszky", "ASF")
    bool pakowany = true;   // packed when the option says so; false: always mailed as written
};
// The order file of the current batch: "Brak wyników badań!" without herd seats; else the
// save dialog on the day folder of `robocza`, the file written whole, the herd-seat list
// left on its first row and the question "Czy wysłać teraz?"; Yes mails it (packed when
// the programme's file may be and the option says so) to the laboratory, a missing address replaced by the placeholder
// after a box. Errors are shown as the exports show them.
void ZapiszIWyslijPlikPartii(const OknoWymiany& o, const QDate& robocza, const PlikPartiiDoWyslania& p);
// The declared sample count of the current batch checked against the samples entered
// before its file is written (the herd-seat list left on its first row): true when the
// writing goes on, also without herd seats (the writer refuses those). A count that is no
// 16-bit number goes to `nieLiczba` and stops, or without it counts as a difference; an
// error of the check is shown as the exports show theirs.
bool IloscProbekPrzedZapisem(const OknoWymiany& o, const QString& uzupelnij, const std::function<void()>& nieLiczba = {});
// The same after the declared sample count was checked against the samples entered (a
// count that is no 16-bit number differs; a batch without herd seats goes straight to the
// writer, which refuses it); an error of the check is shown as the exports show theirs.
void SprawdzZapiszIWyslijPlikPartii(const OknoWymiany& o, const QDate& robocza, const PlikPartiiDoWyslania& p);

// The batch's results flag and dates after its results were read. A complete batch is made
// current in the list when the list holds it (`pokaz` then marks it) and, outside
// voivodeship "24", its results date is asked for; the month database's row is flagged
// also when the list does not hold it, so the closing box never reports a flag it did not
// set. `zmiany` gives the programme's columns from completeness, "24" and the new date.
// `wolnaLinia`: the closing box ends with a line break (ASF) or not (avian influenza).
using ZmianyPoWynikach = std::function<QVariantMap(bool komplet, bool woj24, const std::optional<QDate>& nowaData)>;
void OznaczPartiePoWynikach(ZrodloDanych& partie, qint64 partia, const QString& kodAktywny, const std::function<void()>& pokaz,
                            const std::function<bool(qint64)>& czyKomplet, const ZmianyPoWynikach& zmiany,
                            bool wolnaLinia);

// What a farm batch window (ASF farms, avian influenza) gives the import of the laboratory's
// result file into its samples.
struct WynikiDoPartii {
    std::function<void(bool)> klawisze;
    QWidget* ramkaCzekaj;
    QString* trybWczytania;  // the pending automatic load, dropped when the file is refused or fails
    // The file read (nothing on cancel).
    std::function<std::optional<QString>()> plik;
    std::function<NaglowekWynikowPartii(const QStringList& linie)> naglowek;
    const UkladWynikowWProbkach* uklad;
    // A file whose data end at an empty line before any header ends without a word (avian
    // influenza), else with the format warning (ASF farms).
    bool cichoBezNaglowka = false;
    // What OznaczPartiePoWynikach takes for every batch the file wrote.
    std::function<void()> pokaz;
    std::function<bool(qint64)> czyKomplet;
    std::function<QVariantMap(bool komplet, const NaglowekWynikowPartii& n, bool woj24, const std::optional<QDate>& nowaData)>
        zmiany;
    bool wolnaLinia = false;
};
// Nothing without a batch; else the file, its header (district and month checked), the
// sample lines as one transaction under the waiting frame, the tie-break notes, a refusal
// named, and every batch the file wrote examined and flagged (OznaczPartiePoWynikach). A
// refusal or an error writes nothing.
void WczytajWynikiDoPartii(const OknoWymiany& o, const QString& kodAktywny, const QDate& robocza, const WynikiDoPartii& w);

// After a collector file made a batch: the batch list read again (newest first) with the
// batch current and marked in `siatkaPartii`, the herd-seat list bound to that batch in id
// order.
void PokazPartieZKolektora(const OknoWymiany& o, QTableView* siatkaPartii, qint64 partia);

// The group of one herd seat with its samples, for the batch's tax number and digest.
using GrupaPartiiCelab = std::function<GrupaCelab(const sql::Row& partia, const sql::Row& siedziba,
                                                  const QList<sql::Row>& probki, const QString& nip, const QString& sha1)>;
// The current batch as the laboratory system's import file ("CT_ChA_..." in the day folder
// of `robocza`): one group per herd seat with samples; the file appears only complete and
// any failure leaves none. The last herd seat becomes current; Yes to the closing question
// opens the upload page.
void EksportujCelabPartii(const OknoWymiany& o, const QDate& robocza, const GrupaPartiiCelab& grupa);

}  // namespace tavrel::wspolne
