#include "platform/desktop/okna/akt_przycisku.h"

#include "platform/desktop/filtr_aplikacji.h"
#include "platform/desktop/znak_strazy.h"
#include "platform/sql/akt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <utility>

namespace tavrel {

namespace {

// What a button names its act with, a child of it found by its mark's name (a class of no
// meta-object of its own would be any child to a search by type).
constexpr const char* ZnakNazwyAktu = "tavrelNazwaAktu";
class NazwaAktu : public QObject {
public:
    NazwaAktu(QAbstractButton* przycisk, sql::Czynnosc czynnosc, std::function<void(const Blad&)> pudlo)
        : QObject(przycisk), czynnosc(czynnosc), pudlo(std::move(pudlo)) {}
    const sql::Czynnosc czynnosc;
    const std::function<void(const Blad&)> pudlo;
};

// The release of the left button on the window of `przycisk` while the press the act began
// with has not reached it (it is not down): held, and given to the same window as the act's
// next step. Stands until the act ends; after the waiting window's own guard, which holds the
// release itself while it stands (okno_czekania.h).
class PuszczenieWNacisku : public QObject {
public:
    PuszczenieWNacisku(QAbstractButton* przycisk) : przycisk(przycisk), okno(przycisk->window()->windowHandle()) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (trzymane || e->type() != QEvent::MouseButtonRelease || !okno || o != okno.data() || !przycisk ||
            przycisk->isDown())
            return false;
        const auto* m = static_cast<const QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        trzymane = true;
        const std::shared_ptr<QMouseEvent> puszczenie(m->clone());
        sql::wDalszymAkcie(okno, [w = okno, puszczenie] {
            // pressed again meanwhile: that press's own release is the one to come
            if (!w || QGuiApplication::mouseButtons() & puszczenie->button()) return;
            QCoreApplication::sendEvent(w, puszczenie.get());
        });
        return true;
    }

private:
    QPointer<QAbstractButton> przycisk;
    QPointer<QWindow> okno;
    bool trzymane = false;
};

}  // namespace

void NazywaAkt(QAbstractButton* przycisk, sql::Czynnosc czynnosc, std::function<void(const Blad&)> pudlo) {
    ZnakStrazy<NazwaAktu>(przycisk, ZnakNazwyAktu, [&] { return new NazwaAktu(przycisk, czynnosc, std::move(pudlo)); });
}

void AktPrzyciskuPoWyjsciu(const QEvent* e) {
    if (!e || e->type() != QEvent::FocusOut || static_cast<const QFocusEvent*>(e)->reason() != Qt::MouseFocusReason ||
        !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    // (the focus already stands on the control it goes to)
    auto* przycisk = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    const NazwaAktu* nazwa = przycisk ? ZnakNa<NazwaAktu>(przycisk, ZnakNazwyAktu) : nullptr;
    if (!nazwa || sql::nazwanyAkt() || !przycisk->window()->windowHandle()) return;
    sql::nazwijAkt(nazwa->czynnosc, nazwa->pudlo);
    auto* puszczenie = new PuszczenieWNacisku(przycisk);
    DolaczStraz(MiejsceStrazy::WejscieWCzekaniu, puszczenie);
    sql::naKoncuAktu([puszczenie](bool) { delete puszczenie; });
}

}  // namespace tavrel
