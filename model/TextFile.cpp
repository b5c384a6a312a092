#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

FileRead ReadTextFile(const QString &path)
{
    FileRead result;
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("It is a folder, not a file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    result.text = std::move(text);
    return result;
}

bool WriteAll(QIODevice &file, QByteArrayView text)
{
    qsizetype done = 0;
    while (done < text.size()) {
        const qint64 written = file.write(text.data() + done, text.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

FileWrite WriteTextFile(const QString &path, const QByteArray &text)
{
    FileWrite result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    if (!WriteAll(file, text)) {
        result.error = file.errorString();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

Lines SplitLines(const QByteArray &text)
{
    Lines lines;
    if (text.isEmpty())
        return lines;
    // A CR is found by a single-byte search, which runs far faster than a
    // search for the pair; the LF after it is checked by hand.
    const QByteArrayView whole(text);
    qsizetype start = 0;
    for (qsizetype cr = whole.indexOf('\r'); cr >= 0; cr = whole.indexOf('\r', cr + 1)) {
        if (cr + 1 < whole.size() && whole[cr + 1] == '\n') {
            lines.append(whole.sliced(start, cr - start).toByteArray());
            start = cr + 2;
            ++cr;
        }
    }
    lines.append(whole.sliced(start).toByteArray());
    return lines;
}

QByteArray JoinLines(const Lines &lines)
{
    if (lines.isEmpty())
        return QByteArray();
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray text(size - 2, Qt::Uninitialized);
    char *out = text.data();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
        const QByteArray &line = lines[i];
        if (!line.isEmpty())
            std::memcpy(out, line.constData(), size_t(line.size()));
        out += line.size();
    }
    return text;
}

QByteArray Joined(std::initializer_list<QByteArrayView> pieces)
{
    qsizetype size = 0;
    for (QByteArrayView piece : pieces)
        size += piece.size();
    QByteArray joined(size, Qt::Uninitialized);
    char *out = joined.data();
    for (QByteArrayView piece : pieces) {
        if (!piece.isEmpty())
            std::memcpy(out, piece.data(), size_t(piece.size()));
        out += piece.size();
    }
    return joined;
}

bool IsSingleSpaced(QByteArrayView text)
{
    if (text.contains('\t'))
        return false;
    // Eight bytes at a time. Showing a vehicle asks this of both its lines,
    // and a batch of the line of every value it writes; in the benchmark
    // QByteArrayView's search for two blanks cost some 1,600 instructions on
    // a 170-byte line, a loop over the bytes some 770, and this some 250.
    // With that search, scaling a column of 100,000 vehicles took 88 to
    // 90 ms instead of 76 to 79: past five times reading and splitting the
    // files before start-up, the target's limit.
    constexpr quint64 Blanks = 0x2020202020202020ULL;
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const char *const bytes = text.data();
    const qsizetype size = text.size();
    bool previousBlank = false;
    qsizetype k = 0;
    for (; k + 8 <= size; k += 8) {
        // Read in little-endian order, so that byte k + 1 lies 8 bits above
        // byte k on every machine.
        const quint64 x = qFromLittleEndian<quint64>(bytes + k) ^ Blanks;
        // The top bit of each byte that was a blank, and no other bit.
        const quint64 blanks = ~(((x & Low7) + Low7) | x | Low7);
        if ((blanks & (blanks >> 8)) != 0 || (previousBlank && (blanks & 0x80) != 0))
            return false;
        previousBlank = (blanks >> 63) != 0;
    }
    for (; k < size; ++k) {
        const bool blank = bytes[k] == ' ';
        if (blank && previousBlank)
            return false;
        previousBlank = blank;
    }
    return true;
}

// The scan this reproduces walks a position i from 2 to L - 1 (1-based, L the
// length on entry), turning tabs into blanks and deleting the character at i
// whenever it and the one before it are both blanks, without advancing. A
// deletion shifts the rest of the text towards i, so the characters left of
// i are final and the scan is a single pass that copies from the source into
// the result. Its bound reaches the last character only once something was
// deleted before it: a blank there that would be the only deletion stays.
QByteArray OneSpace(QByteArray &text)
{
    const qsizetype length = text.size();
    if (length < 3)
        return text;
    // Most lines hold neither a tab nor two blanks in a row, and the scan
    // leaves such a line as it is.
    if (IsSingleSpaced(text))
        return text;

    // The result is never longer than the text: it is written in place of a
    // buffer of that length and cut to size at the end. Every character is
    // written and kept by moving past it, unless it is a blank after a
    // blank: without a branch on it, as blanks and other characters take
    // turns too irregularly for one to be foreseen (a batch that normalises
    // a hundred thousand lines took a third as long again with one).
    const char *const source = text.constData();
    QByteArray result(length, Qt::Uninitialized);
    char *const out = result.data();
    qsizetype kept = 0;
    bool afterBlank = false;
    for (qsizetype k = 0; k < length; ++k) {
        const char c = source[k] == '\t' ? ' ' : source[k];
        const bool blank = c == ' ';
        out[kept] = c;
        kept += qsizetype(!(blank && afterBlank));
        afterBlank = blank;
    }
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (kept == length - 1 && isBlank(source[length - 1]) && isBlank(source[length - 2])) {
        // The only blank left out was the last character, which the scan
        // never reaches; it was written where it stands.
        ++kept;
    }
    result.truncate(kept);
    text = result;
    return result;
}
