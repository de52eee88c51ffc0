// The least size of a print preview: its tool bar whole (every tool button on the bar, none
// behind its extension arrow) and under it a page part high and wide enough to read, so that a
// preview dragged small stops there rather than leave a tool bar of one button over a sliver of
// a page. Never more than the screen's working area holds.
#pragma once

class QPrintPreviewDialog;

namespace tavrel::report {

// The least size a page part of the preview keeps beside its tool bar, in pixels.
constexpr int NajmniejszaStronaPodgladu = 240;

// Sets that least size on a preview before it is shown.
void NajmniejszyPodglad(QPrintPreviewDialog* podglad);

}  // namespace tavrel::report
