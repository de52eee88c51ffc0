// The screen's drawing, which the tests do not read: a widget's own drawing into its
// window's backing store is left out, so that the windows the tests walk through at
// many sizes, states and keys cost their layouts and events rather than their pixels.
#pragma once

namespace tavrel::test {

// Offscreen and under an X server, from now on: every widget but a line box skips its own
// drawing into its window's backing store.
// Every filter of the application still sees each paint event (the program's guards, which
// act on a box being drawn, and the watchers stand before it in the guards' order,
// filtr_aplikacji.h), and the drawing a test or
// the program asks for (QWidget::grab and render, a printout, a preview) is whole. A line
// box draws as ever: it places its text (its scroll to the cursor) as it draws, which the
// tests read. TAVREL_TEST_RYSUJ=1 leaves every drawing in (a test that reads the screen
// itself sets it for the child process it starts on the X server; or a look at what the
// saving costs), and so does TAVREL_ZRZUTY (the documentation's pictures, the X screen's).
void PomijajRysowanieEkranu();

}  // namespace tavrel::test
