// Enter in a remarks box: the one rule of the multi-line boxes whose remarks are kept on one
// line (a batch's and its herd's, a sample's, a farm's, a plan's, a yearly register's). Enter
// (Return or the keypad's) breaks no line there; what it does instead is the box's own and
// said as a parameter, and so are the characters the box does not take (a register whose file
// parts its fields by ";"). A multi-line box not held by the rule takes Enter as the line break
// it types (a register's remarks, a disease's norm).
#pragma once
#include <QString>

class QEvent;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace tavrel {

// What Enter does in a remarks box, besides breaking no line.
enum class PoEnterze {
    Nic,              // nothing: the caret stays where it is
    NaKoniec,         // the caret to the end of the remarks
    NaKoniecWiersza,  // the caret to the end of its line
    Dalej,            // the focus on: to `RegulaUwag::cel`, else to the next field (NastepnePole)
};

struct RegulaUwag {
    PoEnterze enter = PoEnterze::Nic;
    QWidget* cel = nullptr;
    QString odrzucane = {};  // the characters typed in vain
};

// The event `e` met by `o` when `o` is the remarks box `uwagi` (else nothing, false): Enter as
// `r` says, a character of `r.odrzucane` typed in vain. Whether the event was taken.
bool KlawiszWUwagach(QObject* o, QEvent* e, const QObject* uwagi, const RegulaUwag& r = {});

// The box held by the rule on its own filter, for a window that keeps no filter on it.
void PilnujUwag(QPlainTextEdit* uwagi, const RegulaUwag& r = {});

}  // namespace tavrel
