#include "exports/wysylka_miesieczna.h"

#include "core/archiwum.h"
#include "core/exchange/komunikaty.h"
#include "core/exchange/plik.h"
#include "core/exchange/przebieg.h"
#include "core/globals.h"
#include "core/poczta.h"
#include "platform/desktop/okna/messages.h"
#include "programmes/common/cattle/plik_partii_serologii.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <optional>

namespace tavrel::eksport {

namespace {

const QString Tytul = QStringLiteral("Wysyłanie!");
const QString Filtry = QStringLiteral("All Files (*.*)|*.*|Plik tekstowy (*.txt)|*.txt");

// The main window's waiting and progress frames and the hourglass, for as long as the
// object lives (or until ukryj()).
class Ramki {
public:
    Ramki() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (QWidget* okno = g().OknoGlowne) {
            czekaj = okno->findChild<QWidget*>(QStringLiteral("FrameCzekaj"));
            doDad = okno->findChild<QWidget*>(QStringLiteral("FrameDoDAD"));
            tab = okno->findChild<QLabel*>(QStringLiteral("LabTab"));
            il = okno->findChild<QLabel*>(QStringLiteral("LabIl"));
            pasek = okno->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
            if (auto* l = okno->findChild<QLabel*>(QStringLiteral("LabelPrCz")))
                l->setText(QStringLiteral("Przetwarzanie danych. Proszę czekać ..."));
        }
        for (QWidget* w : {czekaj, doDad})
            if (w) {
                w->show();
                w->raise();
            }
        odswiez();
    }
    ~Ramki() { ukryj(); }
    void ukryj() {
        if (!widoczne) return;
        widoczne = false;
        for (QWidget* w : {czekaj, doDad})
            if (w) w->hide();
        QApplication::restoreOverrideCursor();
    }
    Postep postep() {
        return {[this](const QString& t, int n) {
                    if (tab) tab->setText(n < 0 ? t : t + QStringLiteral(" (") + QString::number(n) + u')');
                    if (n < 0) {
                        if (il) il->setText(QStringLiteral("0"));
                    } else if (pasek) {
                        pasek->setRange(0, std::max(n, 1));
                        pasek->setValue(0);
                    }
                    odswiez();
                },
                [this](int w) {
                    if (il) il->setText(QString::number(w));
                    if (pasek) pasek->setValue(w);
                    // Repainting after every row would cost more than the writing itself.
                    if (w % 50 == 0) odswiez();
                }};
    }
    static void odswiez() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

private:
    QWidget* czekaj = nullptr;
    QWidget* doDad = nullptr;
    QLabel* tab = nullptr;
    QLabel* il = nullptr;
    QProgressBar* pasek = nullptr;
    bool widoczne = true;
};

// The current folder as it was, back at every end (the save dialog may move it).
struct BiezacyFolder {
    QString folder = QDir::currentPath();
    ~BiezacyFolder() { QDir::setCurrent(folder); }
};

// The archive of the file; nothing when none was made (the archiver's box, or this one, has
// said so): the plain file is then neither offered nor mailed in its place.
std::optional<QString> spakowany(const QString& plik) {
    try {
        const QString archiwum = SzyfrujPlik(plik);
        if (archiwum != plik) return archiwum;
    } catch (const Blad&) {
        return std::nullopt;  // its box has been shown
    }
    PokazKomunikat(QStringLiteral("Plik nie został spakowany i nie zostanie wysłany:\n") + plik,
                   QStringLiteral("EKSPORT DO PLIKU"), msg::Icon::Information);
    return std::nullopt;
}

}  // namespace

bool SprPusteProbki() {
    db::Czekaj c(QStringLiteral("Sprawdzanie wyników. Proszę czekać ..."));
    try {
        return wspolne::SprawdzBledneProbki(g().BazaProgramu);
    } catch (const Blad& b) {
        // A check that could not be made lets nothing out.
        wymiana::PokazBladEksportu(b);
        return false;
    }
}

void Eksportuj(const Deklaracja& d) {
    const db::Okres o = db::OkresRoboczy();
    if (!d.pytanie.isEmpty() &&
        !Pytanie(QStringLiteral("Czy wysłać dane (") + d.pytanie + u' ' + o.miesiac + u' ' +
                     o.data.toString(QStringLiteral("yyyy")) + QStringLiteral(") do DAD?"),
                 Tytul))
        return;
    {
        db::Klepsydra k;
        // A month the chain could not open ends here: BazaProgramu may still be another
        // programme's database with tables of the same names.
        if (!d.lancuch(o)) return;
    }
    const sql::Database baza = g().BazaProgramu;
    try {
        if (baza.scalar(QStringLiteral("SELECT COUNT(*) FROM Partia")).toLongLong() == 0) {
            PokazInfo(QStringLiteral("Brak danych do wysyłki z modułu ") + d.modulBrakuDanych + QStringLiteral(" za m-c ") +
                          o.miesiac + u'!',
                      QStringLiteral("INFORMACJA"));
            return;
        }
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
        return;
    }

    BiezacyFolder folder;
    try {
        if (d.sprawdz && !d.sprawdz()) return;
        const QString miasto = Miasto(g().BazaStale, o.kodPiw);
        const QString dzien = wymiana::UtworzFolderDnia(QDate::currentDate());
        const auto sciezka =
            wymiana::WybierzZapis(g().OknoGlowne, dzien + NazwaPliku(d, o.kodPiw, miasto, o.data), {Filtry, 2});
        if (!sciezka) return;
        const bool pakuj = wymiana::Szyfrowanie();
        QString plik = *sciezka;
        {
            Ramki ramki;
            const wymiana::Linie linie = Linie(baza, d, o.kodPiw, miasto, o.data, ramki.postep());
            wymiana::ZapiszLinie(plik, linie);
            Ramki::odswiez();
            if (pakuj && !d.pakujPoRamkach) {
                const auto a = spakowany(plik);
                if (!a) return;
                plik = *a;
                Ramki::odswiez();
            }
        }
        if (pakuj && d.pakujPoRamkach) {
            const auto a = spakowany(plik);
            if (!a) return;
            plik = *a;
        }
        QString adresat = EtykietaGlowna(QStringLiteral("LabelMailDAD"));
        if (adresat.isEmpty()) adresat = AdresZastepczy;
        // "Spakowano" only over an archive that is there; an unpacked file is said where it lies.
        const bool archiwum = pakuj && plik != *sciezka && QFileInfo::exists(plik);
        const QString gotowy = archiwum ? d.gotowy : NiespakowanyGotowy;
        if (!Pytanie(gotowy + plik + QStringLiteral("!\nCzy wysłać teraz?"), Tytul)) return;
        Send_Mail(adresat, Temat(d, o.data), QStringLiteral(" "), plik);
    } catch (const Blad& b) {
        wymiana::PokazBladEksportu(b);
    }
}

}  // namespace tavrel::eksport
