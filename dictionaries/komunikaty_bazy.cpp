/*
 * Fills the data layer's message interface with the program's own windows. Each override hands its
 * text or error to a message box function or to a window opener from dictionaries/okna.h; the
 * waiting frame is handled here, looked up by object name in the main window on each call.
 */
#include "dictionaries/komunikaty_bazy.h"

#include "core/globals.h"
#include "db/widok_komunikatow.h"
#include "dictionaries/okna.h"
#include "platform/desktop/okna/messages.h"

#include <QLabel>
#include <QWidget>

namespace tavrel::slowniki {

namespace {

class WidokOkien : public db::WidokKomunikatow {
public:
    void informacja(const QString& tekst, const QString& tytul) override { PokazInfo(tekst, tytul); }
    void ostrzezenie(const QString& tekst, const QString& tytul) override { PokazOstrzezenie(tekst, tytul); }
    // True only for the answer Retry; Cancel or any other answer gives false.
    bool ponowienie(const QString& tekst) override {
        return msg::ask({QString(), tekst, msg::Icon::Warning, msg::Buttons::RetryCancel, msg::Answer::Retry}) ==
               msg::Answer::Retry;
    }
    void blad(const Blad& b, const QString& tytul) override { PokazBlad(b, tytul); }
    void komunikat(const QString& tekst) override { msg::ask({QString(), tekst, msg::Icon::None, msg::Buttons::Ok}); }
    void bladZNumerem(const Blad& b) override { PokazBladZNumerem(b); }
    void restrukturyzacjaGr() override { slowniki::PokazOknoRestrukturyzacjiGr(); }
    void ramkaCzekania(const QString& tekst, bool widoczna) override {
        QWidget* okno = g().OknoGlowne;
        // Without a main window there is nowhere to show the frame, so the call does nothing.
        if (!okno) return;
        auto* ramka = okno->findChild<QWidget*>(QStringLiteral("FrameCzekaj"));
        // The text changes only when the frame is shown; hiding it leaves the last text in the
        // label.
        if (widoczna)
            if (auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("LabelPrCz"))) etykieta->setText(tekst);
        if (!ramka) return;
        ramka->setVisible(widoczna);
        // repaint draws at once, without waiting for the event loop, so the frame is visible even
        // if the caller goes straight on to long work.
        if (widoczna) ramka->repaint();
    }
};

}  // namespace

void PokazujKomunikatyBazy() {
    // Static, because the data layer is given a pointer to it: the object must outlive this call.
    // Calling again passes the same object.
    static WidokOkien widok;
    db::ustawWidokKomunikatow(&widok);
}

}  // namespace tavrel::slowniki
