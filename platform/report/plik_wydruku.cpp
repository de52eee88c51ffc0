#include "platform/report/plik_wydruku.h"

#include "platform/desktop/okna/dialogi_qt.h"
#include "platform/places.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tavrel::report {

namespace {

// The longest name kept, in characters: a file system keeps 255 bytes, and a Polish letter
// takes two of them.
constexpr int NajdluzszaNazwa = 120;

bool zakazany(QChar z) {
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    return z.unicode() < 0x20 || z.unicode() == 0x7f || zakazane.contains(z);
}

// The dialog's box naming the file (the one its "Print to file" writes).
QLineEdit* poleNazwy(QPrintDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("filename")); }

// The preview's print dialog, made by its first "Drukuj": given the proposal once it is whole
// (as it is first shown).
class ProponujWPodgladzie : public QObject {
public:
    ProponujWPodgladzie(QPrintPreviewDialog* podglad, QString tytul) : QObject(podglad), tytul_(std::move(tytul)) {
        podglad->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildPolished)
            if (auto* d = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(e)->child()); d && !dane_) {
                dane_ = true;
                ProponujPlikWydruku(d, tytul_);
            }
        return false;
    }

private:
    QString tytul_;
    bool dane_ = false;
};

}  // namespace

QString NazwaPlikuWydruku(const QString& tytul) {
    QString n;
    n.reserve(tytul.size());
    for (const QChar z : tytul) n += zakazany(z) ? QChar(u'-') : z;
    const auto brzeg = [](QChar z) { return z.isSpace() || z == u'.'; };
    qsizetype od = 0, do_ = n.size();
    while (od < do_ && brzeg(n.at(od))) ++od;
    while (do_ > od && brzeg(n.at(do_ - 1))) --do_;
    n = n.mid(od, do_ - od);
    if (n.size() > NajdluzszaNazwa) {
        n.truncate(NajdluzszaNazwa);
        while (!n.isEmpty() && brzeg(n.back())) n.chop(1);
    }
    return n.isEmpty() ? QStringLiteral("wydruk") : n;
}

QString PlikWydruku(const QString& tytul) {
    const QString folder = places::local(places::programSubWin(places::Eksport));
    return QDir(folder).filePath(NazwaPlikuWydruku(tytul) + QStringLiteral(".pdf"));
}

void ProponujPlikWydruku(QPrintDialog* dialog, const QString& tytul) {
    QLineEdit* pole = poleNazwy(dialog);
    if (dialog->printer()->outputFileName().isEmpty()) {
        const QString plik = PlikWydruku(tytul);
        QDir().mkpath(QFileInfo(plik).absolutePath());
        if (pole) pole->setText(plik);
    }
    // (its path read whole as the dialog opens)
    if (pole) DialogNaTekstPola(dialog, pole);
}

void ProponujPlikWydruku(QPrintPreviewDialog* podglad, const QString& tytul) { new ProponujWPodgladzie(podglad, tytul); }

}  // namespace tavrel::report
