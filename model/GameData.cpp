#include "GameData.h"

#include "Cp1252.h"
#include "VehicleFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isFieldSeparator(char c)
{
    return c == ',' || isBlank(c);
}

QByteArray folded(QByteArrayView text)
{
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = static_cast<char>(Cp1252::toLower(static_cast<unsigned char>(text[i])));
    return result;
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

// The words of a definition line that a lookup key can match: each run of
// characters other than comma, blank and tab that is followed, after optional
// blanks, by a comma.
QList<QByteArrayView> fieldWords(QByteArrayView line)
{
    QList<QByteArrayView> words;
    for (qsizetype comma = line.indexOf(','); comma >= 0; comma = line.indexOf(',', comma + 1)) {
        qsizetype end = comma;
        while (end > 0 && isBlank(line[end - 1]))
            --end;
        qsizetype begin = end;
        while (begin > 0 && !isFieldSeparator(line[begin - 1]))
            --begin;
        if (begin < end)
            words.append(line.sliced(begin, end - begin));
    }
    return words;
}

// The definition of a match, used where no index can answer.
bool holdsField(QByteArrayView line, QByteArrayView key)
{
    for (qsizetype at = line.indexOf(key); at >= 0; at = line.indexOf(key, at + 1)) {
        if (at > 0 && !isFieldSeparator(line[at - 1]))
            continue;
        qsizetype after = at + key.size();
        while (after < line.size() && isBlank(line[after]))
            ++after;
        if (after < line.size() && line[after] == ',')
            return true;
    }
    return false;
}

bool isIndexableKey(QByteArrayView key)
{
    if (key.isEmpty())
        return false;
    return std::none_of(key.begin(), key.end(), isFieldSeparator);
}

// A handling line cut at its blanks: the values after the identifier, with
// the empty pieces that trailing blanks leave dropped.
struct LineValues
{
    QList<QByteArrayView> values;
};

LineValues splitValues(QByteArrayView line)
{
    LineValues result;
    const qsizetype firstBlank = line.indexOf(' ');
    if (firstBlank < 0)
        return result;
    qsizetype start = firstBlank + 1;
    for (;;) {
        const qsizetype blank = line.indexOf(' ', start);
        if (blank < 0) {
            result.values.append(line.sliced(start));
            break;
        }
        result.values.append(line.sliced(start, blank - start));
        start = blank + 1;
    }
    while (!result.values.isEmpty() && result.values.last().isEmpty())
        result.values.removeLast();
    return result;
}

QString locate(const QString &gameDir, const QStringList &components)
{
    // Installations copied from other systems may spell folders and files in
    // another case; the exact name wins where it exists.
    QDir dir(gameDir);
    QString path;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &name = components[i];
        QString found = name;
        if (!dir.exists(name)) {
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name);
            for (const QString &entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        path = dir.filePath(found);
        if (i + 1 < components.size())
            dir.setPath(path);
    }
    return path;
}

size_t contentHash(const QByteArray &text)
{
    return qHash(QByteArrayView(text), 0);
}

} // namespace

GameData::GameData() = default;

void GameData::Load(const QString &gameDir)
{
    m_gameDir = gameDir;
    auto load = [&gameDir](DataFile &file, const QString &name) {
        file = DataFile();
        if (!gameDir.isEmpty())
            file.path = locate(gameDir, {QStringLiteral("data"), name});
        FileRead read = file.path.isEmpty() ? FileRead() : ReadTextFile(file.path);
        file.readOk = read.ok;
        file.readError = read.error;
        file.diskSize = read.ok ? read.text.size() : -1;
        file.diskHash = read.ok ? contentHash(read.text) : 0;
        file.lines = SplitLines(read.text);
    };
    load(m_handling, QStringLiteral("handling.cfg"));
    load(m_ide, QStringLiteral("default.ide"));
    m_shown = ShownLine();
    m_invalidValue.clear();
    rebuildIndexes();
}

void GameData::SetLines(Lines handling, Lines ide)
{
    m_gameDir.clear();
    m_handling = DataFile();
    m_handling.lines = std::move(handling);
    m_ide = DataFile();
    m_ide.lines = std::move(ide);
    m_shown = ShownLine();
    m_invalidValue.clear();
    rebuildIndexes();
}

QByteArrayView GameData::Identifier(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return line.first(end);
}

void GameData::rebuildIndexes()
{
    m_lineIndex.clear();
    m_ideIndex.clear();
    const Lines &handling = m_handling.lines;
    m_lineIndex.reserve(handling.size());
    m_ideIndex.reserve(handling.size());
    // Walking backwards leaves the first line of each identifier in the index.
    for (qsizetype i = handling.size() - 1; i >= 0; --i) {
        const QByteArrayView id = Identifier(handling[i]);
        m_lineIndex.insert(folded(id), int(i));
        if (isIndexableKey(id))
            m_ideIndex.insert(id.toByteArray(), -1);
    }
    for (qsizetype n = 0; n < m_ide.lines.size(); ++n)
        indexIDELine(int(n));
}

void GameData::indexIDELine(int index)
{
    for (QByteArrayView word : fieldWords(m_ide.lines[index])) {
        auto it = m_ideIndex.find(word.toByteArray());
        if (it != m_ideIndex.end() && (it.value() < 0 || it.value() > index))
            it.value() = index;
    }
}

void GameData::unindexIDELine(int index, const QByteArray &oldLine)
{
    const QList<QByteArrayView> now = fieldWords(m_ide.lines[index]);
    for (QByteArrayView word : fieldWords(oldLine)) {
        if (now.contains(word))
            continue;
        auto it = m_ideIndex.find(word.toByteArray());
        if (it == m_ideIndex.end() || it.value() != index)
            continue;
        // The line no longer holds the word: the next line that does takes over.
        it.value() = -1;
        for (qsizetype n = index + 1; n < m_ide.lines.size(); ++n) {
            if (holdsField(m_ide.lines[n], word)) {
                it.value() = int(n);
                break;
            }
        }
    }
}

std::optional<int> GameData::FindLine(QByteArrayView key) const
{
    const auto it = m_lineIndex.constFind(folded(key));
    if (it == m_lineIndex.constEnd())
        return std::nullopt;
    return it.value();
}

std::optional<int> GameData::FindIDELine(QByteArrayView key) const
{
    if (isIndexableKey(key)) {
        const auto it = m_ideIndex.constFind(key.toByteArray());
        if (it != m_ideIndex.constEnd()) {
            if (it.value() < 0)
                return std::nullopt;
            return it.value();
        }
    }
    for (qsizetype n = 0; n < m_ide.lines.size(); ++n) {
        if (holdsField(m_ide.lines[n], key))
            return int(n);
    }
    return std::nullopt;
}

QList<VehicleEntry> GameData::ListVehicles() const
{
    QList<VehicleEntry> entries;
    QList<QByteArray> sortKeys;
    for (const QByteArray &line : m_handling.lines) {
        if (line.isEmpty())
            continue;
        const char first = line[0];
        if (first == ';' || first == '%' || first == '!' || first == '$')
            continue;
        const qsizetype blank = line.indexOf(' ');
        QByteArrayView name = blank < 0 ? QByteArrayView(line) : QByteArrayView(line).first(blank);
        // A name loses one trailing character below the at sign (a digit or a
        // mark), then one whose upper-case form lies above Z.
        auto upperLast = [&name] { return Cp1252::toUpper(static_cast<unsigned char>(name.back())); };
        if (!name.isEmpty() && upperLast() < 64)
            name.chop(1);
        if (!name.isEmpty() && upperLast() > 90)
            name.chop(1);
        const QByteArrayView key = Identifier(line);
        // Lines whose name comes out empty (a leading blank, a one-character
        // name) could not be told apart in the list; they are left out.
        if (name.isEmpty() || key.isEmpty())
            continue;
        entries.append({name.toByteArray(), key.toByteArray()});
        sortKeys.append(folded(name));
    }
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&sortKeys](qsizetype a, qsizetype b) { return sortKeys[a] < sortKeys[b]; });
    QList<VehicleEntry> sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : order)
        sorted.append(std::move(entries[i]));
    return sorted;
}

void GameData::LoadVehic(std::optional<int> lineIndex, VehicleFields &fields)
{
    if (!lineIndex || *lineIndex < 0 || *lineIndex >= m_handling.lines.size()) {
        m_shown = ShownLine();
        for (int i = 0; i < VehicleFields::ValueCount; ++i)
            fields.setValueText(i, QString());
        return;
    }
    const int index = *lineIndex;
    OneSpace(m_handling.lines[index]);
    // A copy: the rebuilds that run while the fields are set replace the line.
    const QByteArray line = m_handling.lines[index];
    const LineValues parsed = splitValues(line);
    const qsizetype count = parsed.values.size();

    m_shown.index = index;
    m_shown.columns = int(std::min<qsizetype>(count, VehicleFields::ValueCount));
    m_shown.extra.clear();
    for (qsizetype k = VehicleFields::ValueCount; k < count; ++k) {
        if (k > VehicleFields::ValueCount)
            m_shown.extra.append(' ');
        m_shown.extra.append(parsed.values[k]);
    }
    for (int k = 0; k < VehicleFields::ValueCount; ++k)
        fields.setValueText(k, k < m_shown.columns ? Cp1252::decode(parsed.values[k]) : QString());
}

void GameData::UpdateVehic(QByteArrayView key, const VehicleFields &fields)
{
    const std::optional<int> found = FindLine(key);
    if (!found)
        return;
    const int index = *found;
    QByteArray &line = m_handling.lines[index];

    int columns = 0;
    QByteArray extra;
    if (index == m_shown.index) {
        columns = m_shown.columns;
        extra = m_shown.extra;
    } else {
        // Not the line on show (nothing in the editor does this): keep what
        // the line has after its 32nd value.
        const LineValues parsed = splitValues(line);
        columns = int(std::min<qsizetype>(parsed.values.size(), VehicleFields::ValueCount));
        for (qsizetype k = VehicleFields::ValueCount; k < parsed.values.size(); ++k) {
            if (!extra.isEmpty())
                extra.append(' ');
            extra.append(parsed.values[k]);
        }
    }

    QString texts[VehicleFields::ValueCount];
    for (int i = 0; i < VehicleFields::ValueCount; ++i) {
        texts[i] = fields.valueText(i);
        if (!texts[i].isEmpty())
            columns = std::max(columns, i + 1);
    }

    QByteArray rebuilt = Identifier(line).toByteArray();
    int invalid = -1;
    for (int i = 0; i < columns; ++i) {
        QByteArray value;
        if (!Cp1252::encode(texts[i], &value)) {
            // Unreachable from the editor, which refuses such characters; the
            // value is kept visible as question marks and the save refused.
            value = texts[i].toLatin1();
            if (invalid < 0)
                invalid = i;
        }
        if (invalid < 0 && (value.isEmpty() || value.contains(' ') || value.contains('\t')))
            invalid = i;
        rebuilt.append(' ');
        rebuilt.append(value);
    }
    if (!extra.isEmpty()) {
        rebuilt.append(' ');
        rebuilt.append(extra);
    }
    line = std::move(rebuilt);
    if (invalid >= 0)
        m_invalidValue.insert(index, invalid);
    else
        m_invalidValue.remove(index);
}

void GameData::LoadIDE(std::optional<int> lineIndex, VehicleFields &fields)
{
    auto clear = [&fields] {
        fields.setWheelSizeText(QString());
        fields.setRimText(QString());
    };
    if (!lineIndex || *lineIndex < 0 || *lineIndex >= m_ide.lines.size()) {
        clear();
        return;
    }
    // Normalising changes only blanks and tabs, so the lookup index stays valid.
    const QByteArray line = OneSpace(m_ide.lines[*lineIndex]);
    const qsizetype last = line.lastIndexOf(',');
    if (last < 0) {
        clear();
        return;
    }
    const qsizetype before = last > 0 ? line.lastIndexOf(',', last - 1) : -1;
    const QByteArrayView view(line);
    const QByteArrayView size = view.sliced(last + 1);
    const QByteArrayView rim = view.sliced(before + 1, last - before - 1);
    fields.setWheelSizeText(Cp1252::decode(trimmedBlanks(size)));
    fields.setRimText(Cp1252::decode(trimmedBlanks(rim)));
}

void GameData::UpdateIDE(std::optional<int> lineIndex, const VehicleFields &fields)
{
    if (!lineIndex || *lineIndex < 0 || *lineIndex >= m_ide.lines.size())
        return;
    const int index = *lineIndex;
    const QByteArray old = m_ide.lines[index];
    const qsizetype last = old.lastIndexOf(',');
    if (last < 0)
        return; // no wheel fields to write into

    QByteArray rim;
    QByteArray size;
    if (!Cp1252::encode(fields.rimText(), &rim))
        rim = fields.rimText().toLatin1();
    if (!Cp1252::encode(fields.wheelSizeText(), &size))
        size = fields.wheelSizeText().toLatin1();

    // The line up to the comma before the wheel model id, and the blank that
    // followed that comma; then a blank, the id, a comma, a blank and the scale.
    // Where the id has no comma before it, it starts the line.
    QByteArray rebuilt;
    const qsizetype before = last > 0 ? old.lastIndexOf(',', last - 1) : -1;
    if (before >= 0) {
        rebuilt = old.first(before + 1);
        if (before + 1 < old.size() && isBlank(old[before + 1]))
            rebuilt.append(old[before + 1]);
        rebuilt.append(' ');
    }
    rebuilt.append(rim);
    rebuilt.append(", ", 2);
    rebuilt.append(size);
    if (rebuilt == old)
        return;
    m_ide.lines[index] = rebuilt;
    unindexIDELine(index, old);
    indexIDELine(index);
}

SaveResult GameData::Save(const SaveOptions &options)
{
    SaveResult result;
    if (!m_invalidValue.isEmpty()) {
        const auto first = std::min_element(m_invalidValue.keyBegin(), m_invalidValue.keyEnd());
        result.status = SaveResult::Status::InvalidValue;
        result.vehicle = Identifier(m_handling.lines[*first]).toByteArray();
        result.field = m_invalidValue.value(*first);
        return result;
    }

    DataFile *files[] = {&m_handling, &m_ide};
    for (DataFile *file : files) {
        if (!file->readOk) {
            result.status = SaveResult::Status::NotReadAtStart;
            result.path = file->path;
            result.reason = file->readError;
            return result;
        }
    }

    auto fail = [&result](const QString &path, const QString &reason) {
        result.status = SaveResult::Status::Failed;
        result.path = path;
        result.reason = reason;
        return result;
    };

    // What stands on disk now: the handling file's bytes are kept so that it
    // can be put back if the definition file cannot be replaced after it.
    QByteArray handlingOnDisk;
    for (DataFile *file : files) {
        const QFileInfo info(file->path);
        if (!info.exists())
            return fail(file->path, QStringLiteral("The file no longer exists."));
        if (info.isDir())
            return fail(file->path, QStringLiteral("It is a folder, not a file."));
        FileRead current = ReadTextFile(file->path);
        if (!current.ok)
            return fail(file->path, current.error);
        if (current.text.size() != file->diskSize || contentHash(current.text) != file->diskHash)
            result.changedPaths.append(file->path);
        if (file == &m_handling)
            handlingOnDisk = std::move(current.text);
    }
    if (!result.changedPaths.isEmpty() && !options.overwriteChangedFiles) {
        result.status = SaveResult::Status::ChangedOnDisk;
        return result;
    }
    result.changedPaths.clear();

    const QByteArray texts[] = {JoinLines(m_handling.lines), JoinLines(m_ide.lines)};

    // A read-only file is made writable first, as the editor has always done.
    for (DataFile *file : files) {
        const QFileDevice::Permissions permissions = QFile::permissions(file->path);
        if (!(permissions & QFileDevice::WriteOwner) &&
            !QFile::setPermissions(file->path, permissions | QFileDevice::WriteOwner))
            return fail(file->path, QStringLiteral("The file could not be made writable."));
    }

    // Both new files are written in full beside the old ones before either
    // replaces its original, so a failure while writing leaves both untouched.
    std::unique_ptr<QSaveFile> saves[2];
    for (int i = 0; i < 2; ++i) {
        saves[i] = std::make_unique<QSaveFile>(files[i]->path);
        if (!saves[i]->open(QIODevice::WriteOnly))
            return fail(files[i]->path, saves[i]->errorString());
        if (saves[i]->write(texts[i]) != texts[i].size())
            return fail(files[i]->path, saves[i]->errorString());
    }
    if (!saves[0]->commit())
        return fail(files[0]->path, saves[0]->errorString());
    if (!saves[1]->commit()) {
        const QString reason = saves[1]->errorString();
        WriteTextFile(files[0]->path, handlingOnDisk);
        return fail(files[1]->path, reason);
    }

    for (int i = 0; i < 2; ++i) {
        files[i]->diskSize = texts[i].size();
        files[i]->diskHash = contentHash(texts[i]);
    }
    return result;
}
