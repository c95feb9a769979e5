#pragma once
// How long a test waits, at most, for a state it needs. The suite runs in parallel, the second
// time under the sanitizers, often beside a build: a step that takes a few milliseconds on a quiet
// machine can take seconds then. A test that passes waits only as long as its state takes, so a
// long bound costs nothing; Qt's own default (5 s) failed good trees. Every test program takes this
// header first, with the precompiled Qt headers (tests/CMakeLists.txt), so Qt's waiting checks
// written without a bound use this one.
#include <QtTest>

namespace Espera {
constexpr int Ms = 60000;

// Everything the program has queued for its event loop (a window shown once the step at hand is
// over, a queued signal) handled: what a test then finds not done was not merely waiting its turn.
inline void Atendido()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
}

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, Espera::Ms)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, Espera::Ms)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, Espera::Ms)
