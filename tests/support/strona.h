// The first page of a rendered printout as a picture (white paper, the page's size at the
// layout's resolution), for the pictures of printouts kept with the documentation.
#pragma once
#include "platform/report.h"

#include <QImage>

namespace tavrel::test {
QImage ObrazStrony(report::Printout& wydruk);
}
