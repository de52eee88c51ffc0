// The watch on the thread of the windows, in every test program and every child process it
// starts (testmain.cpp starts it before any test or child work; TAVREL_TEST_BEZ_STRAZNIKA=1
// leaves it out, for a look at what it costs, and TAVREL_TEST_STRAZNIK_MS sets a bound other
// than half a second, for a look at what comes near it).
//
// What counts: the thread freezes when, in the program's handling of something the clerk or
// the program set off, it spends more than half a second of its own time without turning its
// events. The handling is the delivery of an event (QCoreApplication::notify, at any depth: a
// key, a click, a timer, a posted call, a modal window's code) or of a widget's or an action's
// signal that a test's own code emits (a button's click(), a list's choice). A turn is its
// event dispatcher waking or about to block (any event loop, processEvents, a modal window's
// loop); a loop waiting for events is idle, not held. Its own time is the time it runs or
// sleeps, less what it spends waiting for a core (the machine running other tests) and less
// its time in the one wait on the server or on a held file (czekanie_na_serwer.h, which keeps
// where the thread stands and the time it has spent there): a handler's own work between
// quick calls to the server is added up, the calls' own time is not. A test's own stretch
// marked as such (WlasnaPracaTestu) does not count either. A delivery begun inside the wait or
// inside such a stretch is watched on its own. A test body's own code between deliveries (a
// test calling rule functions in a loop, reading a file to check it, joining a thread of its
// own while the program is idle) is the clerk's time, not the program's, and is not watched.
//
// A freeze fails the test class it happened in (testmain.cpp, after the class), naming the test
// function, what was delivered, how long the thread stood, and where it stood once past the
// bound (outside a wait): the thread's stack then, taken by a signal sent to it and symbolised
// as it is reported. A child process's freeze is told to the test program that started it. A
// freeze whose stack passes through a place in the one list of stated exceptions
// (znane_zamrozenia.cpp: known freezes being mended elsewhere, and the program's long work
// standing there with its figure) is told, not failed.
#pragma once
#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

namespace tavrel::test {

// The test program's application, whose deliveries of events the watch follows: its notify
// stands around the whole of each delivery (the guards' one filter on the application, then the
// receiver) and only times it, taking and changing no event, so that it holds no place in the
// guards' order (filtr_aplikacji.h) and puts nothing ahead of them.
class AplikacjaTestow : public QApplication {
public:
    AplikacjaTestow(int& argc, char** argv);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// The watch, from its making to its end, on a thread of its own; `kto` names the process in
// what it tells when it is not the test program itself (a child's work). Made once, on the
// thread of the windows, after the application.
class StraznikOkien {
public:
    explicit StraznikOkien(const QString& kto);
    ~StraznikOkien();
    StraznikOkien(const StraznikOkien&) = delete;
    StraznikOkien& operator=(const StraznikOkien&) = delete;
};

// The freezes found since the last call, in this process and in the child processes it
// started, each as its failure's text (its first line naming the test function); the known
// ones (stated exceptions) are told on the error output instead.
QStringList ZabierzZamrozenia();

// While it stands (on the thread of the windows), the thread's holding is a test's own, not
// the program's: a helper of the tests that waits on purpose inside a delivery (a test's timer
// answering a window and then checking it at length). A delivery begun inside it is watched.
class WlasnaPracaTestu {
public:
    WlasnaPracaTestu();
    ~WlasnaPracaTestu();
    WlasnaPracaTestu(const WlasnaPracaTestu&) = delete;
    WlasnaPracaTestu& operator=(const WlasnaPracaTestu&) = delete;
};

// For the watch's own test: while it stands, the freezes found (in this process and its
// children, known ones too) are kept in it rather than failing the test.
class ZamrozeniaPodOkiem {
public:
    ZamrozeniaPodOkiem();
    ~ZamrozeniaPodOkiem();
    ZamrozeniaPodOkiem(const ZamrozeniaPodOkiem&) = delete;
    ZamrozeniaPodOkiem& operator=(const ZamrozeniaPodOkiem&) = delete;
    // Those found so far, each its text as a failure would read (or as a known one is told),
    // the watch's last look waited for first.
    QStringList zamrozenia();
};

// A freeze the suite knows of and lets pass, for now: a place of the program (a part of a
// function's name, as its stack shows it), why it holds the thread, and what it was measured
// to cost.
struct ZnaneZamrozenie {
    const char* gdzie;
    const char* dlaczego;
    const char* ile;
};
// The one list of them (znane_zamrozenia.cpp).
std::span<const ZnaneZamrozenie> ZnaneZamrozenia();
// The first of them that a stack of function names (the topmost first) passes through; null
// for none.
const ZnaneZamrozenie* ZnaneWStosie(const QStringList& ramki);

}  // namespace tavrel::test
