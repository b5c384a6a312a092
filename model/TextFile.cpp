#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool IsSingleSpaced(QByteArrayView text)
{
    // Every value read asks this of its whole line. Without an early exit the
    // compiler checks sixteen bytes at a time: scaling the mass column of
    // 10,000 vehicles took 23 ms of processor time with a loop that stopped
    // at the first tab or double blank, 20 ms with this one, beside 1.1 ms to
    // read and split the files (the target is 20 times that).
    if (text.isEmpty())
        return true;
    const char *const data = text.data();
    unsigned char irregular = data[0] == '\t';
    for (qsizetype i = 1; i < text.size(); ++i)
        irregular |= (data[i] == '\t') | ((data[i] == ' ') & (data[i - 1] == ' '));
    return irregular == 0;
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
    // buffer of that length and cut to size at the end.
    const char *const source = text.constData();
    QByteArray result(length, Qt::Uninitialized);
    char *const out = result.data();
    qsizetype kept = 0;
    for (qsizetype k = 0; k < length; ++k) {
        const char c = source[k] == '\t' ? ' ' : source[k];
        if (c == ' ' && kept > 0 && out[kept - 1] == ' ')
            continue;
        out[kept++] = c;
    }
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    if (kept == length - 1 && isBlank(source[length - 1]) && isBlank(source[length - 2])) {
        // The only blank left out was the last character, which the scan
        // never reaches.
        out[kept++] = ' ';
    }
    result.truncate(kept);
    text = result;
    return result;
}
