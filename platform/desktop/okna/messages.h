// Every message box and alarm of the program goes through one service, so that tests can
// put a recorder in its place: it keeps each box's title, text, icon and buttons in order
// and gives scripted answers.
#pragma once
#include "platform/errors.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tavrel::msg {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Box {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    // The window the box speaks for when the one asking knows it better than the window
    // system does (a window asking once it is shown, before the system has made it the
    // active one); empty: the active window, as ever.
    QWidget* okno = nullptr;
    // The number of the error the box tells (platform/errors.h), its kind; 0: the error being
    // handled as the box is asked (inside its catch block), else none.
    int numerBledu = 0;
};

// The alarm window: a text under a caption, shown for a number of seconds, with or
// without its close button.
struct Alarm {
    QString text;
    QString caption;
    int seconds = 1;
    bool closeButton = false;
};

class Service {
public:
    virtual ~Service() = default;
    virtual Answer box(const Box& b) = 0;
    virtual void alarm(const Alarm& a) = 0;
    virtual void beep() = 0;
};

Service& service();
// Installs a service (nullptr restores the default on-screen one). Not owned.
void setService(Service* s);
// The on-screen alarm window is provided by the user-interface library; until it is
// registered, alarms show as warning boxes.
void setAlarmHandler(std::function<void(const Alarm&)> h);

// Shows the box through the service; within an act one of whose calls to the server was given
// up (sql::aktPorzucony) only the first box telling of it shows (its error of the kind the act
// was given up with, sql::mowiOPorzuceniu: decided by the error's number, never by the box's
// words), every other answered by its default unseen (an act that tells of it in none says its
// cause as it ends).
Answer ask(const Box& b);
// Within an act given up on the server: `pokaz` shows as the act ends (its steps run) when the
// act told the clerk nothing of it meanwhile; only the first one offered in an act, and in an
// act named by the button it began on (sql::nazwijAkt) that button's box in its place.
void naKoniecAktuBezWiesci(std::function<void()> pokaz);

// A box's text as its label lays it out: every path in it (a word beginning with "/", "~/",
// two backslashes or a drive "C:\") breaks only before its separators, the separator going
// to the line with the folder name after it, never at a hyphen or after a separator (never
// "w katalogu: /" over "tmp/..."). Marks that print nothing make it so: a break allowed before each
// separator but the path's first, none after a separator or a hyphen. The text reads as it
// was; a recorder keeps the text as the program gave it.
QString ZawijanieSciezek(const QString& tekst);

// Records every box and alarm; answers boxes from a queue (the box's default answer
// once the queue is empty).
class Recorder : public Service {
public:
    struct Entry {
        enum Kind { BoxKind, AlarmKind } kind;
        Box box;      // for boxes
        Alarm alarm;  // for alarms
        QString title() const { return kind == BoxKind ? box.title : alarm.caption; }
        QString text() const { return kind == BoxKind ? box.text : alarm.text; }
    };
    Recorder();   // installs itself
    ~Recorder();  // restores the previous service
    Answer box(const Box& b) override;
    void alarm(const Alarm& a) override;
    void beep() override { ++beeps; }

    void answer(Answer a) { answers.append(a); }
    // Called for every box before the queue is consulted; returning an answer overrides
    // the queue (lets a test act while a box is "up", e.g. record window state).
    std::function<std::optional<Answer>(const Box&)> onBox;
    QList<Entry> entries;
    QList<Answer> answers;
    int beeps = 0;
    QStringList texts() const;   // every entry's text, in order
    QStringList titles() const;  // every entry's title or caption, in order
    void clear() { entries.clear(); }

private:
    Service* previous;
};

// A watch over every entry any message recorder records, before a test can clear it: the
// test programs check each message the program shows them (that it names files by their
// path on this machine). Installs the watch (an empty function removes it) and returns the
// one it replaces, for a watch of its own to hand each entry on to and to put back.
std::function<void(const Recorder::Entry&)> UstawNadzor(std::function<void(const Recorder::Entry&)> nadzor);

}  // namespace tavrel::msg

namespace tavrel {
// The boxes every window shows through the service above: information, a warning, the
// error being handled, a timed alarm, a plain message, a Yes/No question, and the bell.
void PokazInfo(const QString& prompt, const QString& title);
void PokazOstrzezenie(const QString& prompt, const QString& title);
// The title of every box that says the link to the database server is gone.
inline const QString TytulBrakuPolaczenia = QStringLiteral("BRAK POŁĄCZENIA Z SERWEREM");
// The title of every box that says a save waited too long for another workstation's.
inline const QString TytulBazyZajetej = QStringLiteral("BAZA ZAJĘTA");
// Inside a catch block: the description of the error being handled under the title
// (the number is never shown); a lost link to the server and a database another workstation
// held too long are shown under their own titles; an
// error the action repeating itself answers (Blad::pokazujeWywolujacy) is not shown here.
void PokazBlad(const QString& title);
// The error `b` as above, wherever it was caught.
void PokazBlad(const Blad& b, const QString& title);
// The error `b` of a database's creation chain, its number before its text (NumerIOpis): a
// plain box, or for a lost link and a busy database a warning under their own titles (what an
// act given up has told of already not again: msg::ask).
void PokazBladZNumerem(const Blad& b);
// The box `pokaz` of work an act sets off on its way (the look-up of a box as the focus
// leaves it, ahead of the save the same press runs) for its error `b`: at once, unless `b` is
// a call of an act already given up (a lost link, a statement stopped); then the act's own
// box says so (the save's, naming it), and this one comes only when the act ends having
// said nothing.
void PokazBladWAkcie(const Blad& b, std::function<void()> pokaz);
// Inside a catch block of such work: the error being handled as PokazBlad shows it, by that rule.
void PokazBladWAkcie(const QString& title);
// The box of an act's lost link in its own words (what of it stands, what is left), under
// the lost link's title, telling the error `b`: the act has told of it, so what it set off on
// its way says nothing.
void PokazUtrateAktu(const QString& text, const Blad& b);
void PokazAlarm(const QString& text, const QString& caption, int seconds, bool closeButton);
// A box with the information icon and one OK button (the program's plain message box).
void PokazKomunikat(const QString& text, const QString& title = QString(),
                    msg::Icon icon = msg::Icon::None);
// A Yes/No question; No is the default unless told otherwise.
bool Pytanie(const QString& text, const QString& title, bool yesIsDefault = false);
void Beep();
}  // namespace tavrel
