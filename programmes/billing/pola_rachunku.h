// The boxes of a bill window as a plain model: the texts of its boxes and labels and which
// of them are shown. Writing a box that changes its text runs the box's change step
// (poZmianie) at once, before the write returns, so that the boxes it feeds recompute in a
// cascade; a write that leaves the text as it was runs nothing. The bill frames of the
// settlement windows and the bill editors are such models, each with its own steps.
#pragma once
#include <QHash>
#include <QObject>
#include <QString>

namespace tavrel::rozliczenia {

// The boxes of a bill's drug line n (1 to 3): its quantity, its unit price and its value.
inline QString PoleIlosciLeku(int n) { return QStringLiteral("TextIlZuzLek%1").arg(n); }
inline QString PoleCenyLeku(int n) { return QStringLiteral("TextCenaZuzLek%1").arg(n); }
inline QString PoleWartosciLeku(int n) { return QStringLiteral("TextWartZuzLek%1").arg(n); }

class PolaRachunku : public QObject {
    Q_OBJECT
public:
    explicit PolaRachunku(QObject* rodzic = nullptr) : QObject(rodzic) {}

    // The text of a box or label ("" when never written).
    QString tekst(const QString& pole) const { return teksty_.value(pole); }
    void ustaw(const QString& pole, const QString& tekst);
    bool widoczne(const QString& pole) const { return widocznosc_.value(pole, true); }
    void ustawWidoczne(const QString& pole, bool widoczne);

    // Before a save or a print: a total to pay left empty is formed from its parts, and one
    // typed as an amount is written in the money format ("12,5" and "12.5" as "12,50"), its
    // words with it; any other text stays for the check to refuse (SprawdzRazem).
    void ustalRazem();

Q_SIGNALS:
    void tekstZmieniony(const QString& pole, const QString& tekst);
    void widocznoscZmieniona(const QString& pole, bool widoczne);
    // A step moves the focus to a box whose text it refuses.
    void fokus(const QString& pole);

protected:
    virtual void poZmianie(const QString& pole) = 0;
    // The total to pay (TextRazem) formed from its parts; empty when a part is no number.
    virtual void liczRazem() = 0;
    // The words of the total to pay (TextRazem) into TextSlownie, as each key goes in. A total
    // that is no number (letters or an exponent typed, or the box emptied to be typed again)
    // stays as typed, the cursor where it was, and the words stay as they were: the save and
    // the print refuse it, or form an empty one from its parts (ustalRazem).
    void slownie();

private:
    QHash<QString, QString> teksty_;
    QHash<QString, bool> widocznosc_;
};

}  // namespace tavrel::rozliczenia
