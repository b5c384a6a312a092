#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <limits>
#include <vector>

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

namespace {

// A byte array may begin anywhere inside its buffer (that is how Qt keeps room
// for prepending), so a slice is the whole's buffer with one more reference, a
// start and a length: the buffer lives as long as any slice of it does.
QByteArray slice(QByteArray::DataPointer &whole, qsizetype position, qsizetype length)
{
    QByteArray::DataPointer part(whole.d_ptr(), whole.data() + position, length);
    part.ref();
    return QByteArray(std::move(part));
}

} // namespace

QByteArray SharedSlice(const QByteArray &text, qsizetype position, qsizetype length)
{
    // data_ptr() has no const form; the text itself is not changed, only the
    // count of references to its buffer, as copying it would.
    return slice(const_cast<QByteArray &>(text).data_ptr(), position, length);
}

namespace {

// The position of the next CR LF at or after from, or -1.
qsizetype findCrLf(const char *text, qsizetype from, qsizetype size)
{
    while (from < size - 1) {
        const void *cr = std::memchr(text + from, '\r', size_t(size - 1 - from));
        if (!cr)
            return -1;
        const qsizetype at = static_cast<const char *>(cr) - text;
        if (text[at + 1] == '\n')
            return at;
        from = at + 1;
    }
    return -1;
}

} // namespace

Lines SplitLines(const QByteArray &text)
{
    Lines lines;
    if (text.isEmpty())
        return lines;
    const char *data = text.constData();
    const qsizetype size = text.size();
    std::vector<qsizetype> ends;
    for (qsizetype at = findCrLf(data, 0, size); at >= 0; at = findCrLf(data, at + 2, size))
        ends.push_back(at);
    ends.push_back(size);
    const qsizetype count = qsizetype(ends.size());
    lines.reserve(count);

    QByteArray::DataPointer &buffer = const_cast<QByteArray &>(text).data_ptr();
    if (count > std::numeric_limits<int>::max() / 2) {
        // More lines than a buffer can count references to: each gets a copy.
        qsizetype start = 0;
        for (qsizetype end : ends) {
            lines.append(text.mid(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    // The lines refer to the text's buffer instead of holding copies: a file
    // costs one allocation however many lines it has, and a line gets a buffer
    // of its own only when it is changed. The buffer's count of references is
    // raised once for all the lines rather than once a line.
    if (buffer.d_ptr())
        buffer.d_ptr()->ref_.fetchAndAddRelaxed(int(count));
    qsizetype start = 0;
    for (qsizetype end : ends) {
        lines.emplaceBack(
            QByteArray::DataPointer(buffer.d_ptr(), buffer.data() + start, end - start));
        start = end + 2;
    }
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

// The scan this reproduces walks a position i from 2 to L - 1 (1-based, L the
// length on entry), turning tabs into blanks and deleting the character at i
// whenever it and the one before it are both blanks, without advancing. A
// deletion shifts the rest of the text towards i, so the characters left of
// i are final and the scan is a single pass that copies from the source into
// the result; what the bound never reaches is copied unchanged.
QByteArray OneSpace(QByteArray &text)
{
    const qsizetype length = text.size();
    if (length < 3)
        return text;

    const char *source = text.constData();
    auto at = [source](qsizetype k) { return source[k] == '\t' ? ' ' : source[k]; };

    QByteArray result;
    result.reserve(length);
    result.append(at(0));
    qsizetype next = 1;     // first source character not yet consumed
    qsizetype position = 2; // the scan's position: result holds position - 1 characters
    while (position <= length - 1 && next < length) {
        const char c = at(next++);
        if (c == ' ' && result.back() == ' ')
            continue;
        result.append(c);
        ++position;
    }
    for (; next < length; ++next)
        result.append(at(next));

    text = result;
    return result;
}
