// The blank normalisation written the slow, obvious way, as the reference that
// the model's OneSpace must equal on every input: positions count from 1, the
// bound is the length on entry less one and is never recomputed, every pass
// turns all tabs into blanks, and after a removal the same position is tested
// again. Quadratic; only for short texts.
#pragma once

#include <QByteArray>

inline QByteArray OneSpaceScan(QByteArray text)
{
    const qsizetype bound = text.size() - 1;
    // A position past the end reads as no character, which is never a blank.
    const auto at = [&text](qsizetype position) -> char {
        return position >= 1 && position <= text.size() ? text.at(position - 1) : '\0';
    };
    qsizetype i = 2;
    while (i <= bound) {
        text.replace('\t', ' ');
        if (at(i - 1) == ' ' && at(i) == ' ')
            text.remove(i - 1, 1);
        else
            ++i;
    }
    return text;
}
