// Precompiled header of the tests: the libraries' and the test framework's.
#pragma once
#ifdef __cplusplus
#include "platform/pch.h"
#include <QTest>
#endif
