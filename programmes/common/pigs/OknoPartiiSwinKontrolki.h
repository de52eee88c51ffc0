// The controls of the pig batch window (OknoPartiiSwin.ui) for a programme's file side,
// which lives beside the programme's declaration rather than beside the form.
#pragma once
#include "ui_OknoPartiiSwin.h"
