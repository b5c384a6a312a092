// Stops a fuzz target with an explanation when a property it checks fails, so
// that libFuzzer keeps the input that broke it and says why.
#pragma once

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char *explanation)
{
    if (holds)
        return;
    std::fprintf(stderr, "\nProperty failed: %s\n", explanation);
    std::fflush(stderr);
    std::abort();
}

// The same, printing the two texts that should have been equal.
inline void requireEqual(const QByteArray &actual, const QByteArray &expected,
                         const char *explanation)
{
    if (actual == expected)
        return;
    // Printed by size: a text with nothing to encode comes back sharing the
    // bytes of its line, which no NUL byte ends.
    const QByteArray shownActual = actual.toPercentEncoding();
    const QByteArray shownExpected = expected.toPercentEncoding();
    std::fprintf(stderr, "\nactual:   %.*s\nexpected: %.*s\n", int(shownActual.size()),
                 shownActual.constData(), int(shownExpected.size()), shownExpected.constData());
    require(false, explanation);
}
