// A guard's mark on a widget: what a guard listens with on one widget (its connections, a
// filter of its on the widget or on the list the widget is the box of) hangs on the mark, a
// child object of the widget's, so that taking the mark away takes all of it and nothing of the
// guard's runs on the widget any more. A guard switched off takes every mark of its away
// (ZdejmijZnakiStrazy), and puts one back as it meets the widget again once on.
#pragma once

class QObject;

namespace tavrel {

// The mark named `nazwa` put on `w`: the new mark, for what the guard listens with on `w` to
// hang on; null where `w` bears that mark already (the guard listens on it once).
QObject* ZnakStrazy(QObject* w, const char* nazwa);

// Every widget's mark named `nazwa` taken away, with all that hung on it.
void ZdejmijZnakiStrazy(const char* nazwa);

}  // namespace tavrel
