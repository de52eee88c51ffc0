#include "platform/desktop/pola/po_wejsciu_fokusu.h"

#include "platform/desktop/znak_strazy.h"
#include "platform/sql/akt.h"

#include <QEvent>
#include <QLineEdit>
#include <QList>

namespace tavrel {

namespace {

// The works of one box, and whether they wait since the focus came in. A key reaching the box
// (its shortcut check, which comes before any handler takes the key, then the key itself or an
// input method's text) has them done first.
class PracePoWejsciu : public QObject {
public:
    static constexpr char Nazwa[] = "tavrelPracePoWejsciu";
    explicit PracePoWejsciu(QWidget* pole) : QObject(pole), pole_(pole) {
        pole->installEventFilter(this);
    }
    void dodaj(std::function<void()> praca) { prace_ << std::move(praca); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != pole_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!czeka_) {
                czeka_ = true;
                sql::pozaCzekaniem(this, [this] { wykonaj(); });
            }
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            wykonaj();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void wykonaj() {
        if (!czeka_) return;
        czeka_ = false;
        if (!pole_->hasFocus()) return;  // left again before it settled
        for (const auto& praca : std::as_const(prace_)) praca();
    }
    QWidget* pole_;
    QList<std::function<void()>> prace_;
    bool czeka_ = false;
};

}  // namespace

void PoWejsciuFokusu(QWidget* pole, std::function<void()> praca) {
    ZnakStrazy<PracePoWejsciu>(pole, PracePoWejsciu::Nazwa, [pole] { return new PracePoWejsciu(pole); })->dodaj(std::move(praca));
}

void ZaznaczPoWejsciu(QLineEdit* pole) {
    PoWejsciuFokusu(pole, [pole] { pole->selectAll(); });
}

}  // namespace tavrel
