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
    std::fprintf(stderr, "\nactual:   %s\nexpected: %s\n", actual.toPercentEncoding().constData(),
                 expected.toPercentEncoding().constData());
    require(false, explanation);
}
