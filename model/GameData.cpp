#include "GameData.h"

#include "Cp1252.h"
#include "GameFolder.h"
#include "VehicleFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isFieldSeparator(char c)
{
    return c == ',' || isBlank(c);
}

using Cp1252::CaseTable;

unsigned char lowered(const CaseTable &lower, char c)
{
    return lower[static_cast<unsigned char>(c)];
}

bool equalFolded(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const CaseTable &lower = Cp1252::lowerTable();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lowered(lower, a[i]) != lowered(lower, b[i]))
            return false;
    }
    return true;
}

// 64-bit FNV-1a: short keys, and nobody to defend against.
constexpr quint64 HashBasis = 0xcbf29ce484222325ULL;
constexpr quint64 HashPrime = 0x100000001b3ULL;

quint64 hashExact(QByteArrayView text)
{
    quint64 hash = HashBasis;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * HashPrime;
    return hash;
}

quint64 hashFolded(QByteArrayView text)
{
    const CaseTable &lower = Cp1252::lowerTable();
    quint64 hash = HashBasis;
    for (char c : text)
        hash = (hash ^ lowered(lower, c)) * HashPrime;
    return hash;
}

quint32 tagOf(quint64 hash)
{
    return static_cast<quint32>(hash);
}

// At most four fifths full: probes stay short, and the table small enough
// that building it does not wait on memory more than it must.
size_t tableSize(qsizetype keys)
{
    size_t size = 16;
    while (size * 4 < size_t(keys) * 5)
        size *= 2;
    return size;
}

// Asks the processor to start fetching what address points to.
inline void prefetch(const void *address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

// How many lines ahead a walk over all lines asks for their bytes.
constexpr int Ahead = 8;

size_t firstSlot(quint64 hash, size_t tableSize)
{
    return size_t((hash * 0x9E3779B97F4A7C15ULL) >> 32) & (tableSize - 1);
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

// Bit 7 of each byte of the result is set where that byte of word is c, and
// no other bit is set.
quint64 matchingBytes(quint64 word, unsigned char c)
{
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * c);
    return ~(((x & Low7) + Low7) | x | Low7);
}

// Calls visit with each word of a definition line that a lookup key can
// match: each run of characters other than comma, blank and tab that is
// followed, after optional blanks, by a comma other than the line's last. The
// word before the last comma is the wheel model id, which an edit of the wheel
// fields rewrites: were it matched, writing a vehicle's wheel fields could
// move its lookup to another line halfway, and the next change would be
// written into that line.
//
// Every definition line of a large file passes through here at load: the
// commas are found eight bytes at a time, and a caller may pass wantsLastByte
// to pass over, without finding its beginning, a word whose last byte no key
// ends with.
template <typename Visit, typename WantsLastByte>
void forEachFieldWord(QByteArrayView line, Visit visit, WantsLastByte wantsLastByte)
{
    const char *const data = line.data();
    const qsizetype size = line.size();
    auto wordBefore = [&](const char *comma) {
        const char *end = comma;
        while (end > data && isBlank(end[-1]))
            --end;
        if (end == data || end[-1] == ',' || !wantsLastByte(end[-1]))
            return;
        const char *begin = end - 1;
        while (begin > data && !isFieldSeparator(begin[-1]))
            --begin;
        visit(QByteArrayView(begin, end - begin));
    };
    // A comma's word is passed on once a later comma shows that it was not
    // the line's last.
    const char *previous = nullptr;
    auto atComma = [&](const char *comma) {
        if (previous)
            wordBefore(previous);
        previous = comma;
    };
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word;
        std::memcpy(&word, data + at, 8);
        for (quint64 commas = matchingBytes(qFromLittleEndian(word), ','); commas;
             commas &= commas - 1)
            atComma(data + at + qCountTrailingZeroBits(commas) / 8);
    }
    for (; at < size; ++at) {
        if (data[at] == ',')
            atComma(data + at);
    }
}

template <typename Visit> void forEachFieldWord(QByteArrayView line, Visit visit)
{
    forEachFieldWord(line, visit, [](char) { return true; });
}

QList<QByteArrayView> fieldWords(QByteArrayView line)
{
    QList<QByteArrayView> words;
    forEachFieldWord(line, [&words](QByteArrayView word) { words.append(word); });
    return words;
}

// The definition of a match, used where no index can answer.
bool holdsField(QByteArrayView line, QByteArrayView key)
{
    const qsizetype last = line.lastIndexOf(',');
    for (qsizetype at = line.indexOf(key); at >= 0; at = line.indexOf(key, at + 1)) {
        if (at > 0 && !isFieldSeparator(line[at - 1]))
            continue;
        qsizetype after = at + key.size();
        while (after < line.size() && isBlank(line[after]))
            ++after;
        if (after < last && line[after] == ',')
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

// The values of a handling line after its identifier, cut at every blank,
// with the empty pieces that trailing blanks leave dropped unless they are
// kept.
QList<QByteArrayView> splitValues(QByteArrayView line, bool keepTrailingEmpty = false)
{
    QList<QByteArrayView> values;
    const qsizetype firstBlank = line.indexOf(' ');
    if (firstBlank < 0)
        return values;
    qsizetype start = firstBlank + 1;
    for (;;) {
        const qsizetype blank = line.indexOf(' ', start);
        if (blank < 0) {
            values.append(line.sliced(start));
            break;
        }
        values.append(line.sliced(start, blank - start));
        start = blank + 1;
    }
    while (!keepTrailingEmpty && !values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

// How many of a line's values have a field, and what stands after the last
// value that has one (kept as it is through every rebuild).
struct LineShape
{
    int columns = 0;
    QByteArray extra;
};

LineShape shapeOf(const QList<QByteArrayView> &values)
{
    LineShape shape;
    shape.columns = int(std::min<qsizetype>(values.size(), VehicleFields::ValueCount));
    for (qsizetype k = VehicleFields::ValueCount; k < values.size(); ++k) {
        if (k > VehicleFields::ValueCount)
            shape.extra.append(' ');
        shape.extra.append(values[k]);
    }
    return shape;
}

// A fingerprint of a file's bytes, to tell whether another program has
// changed the file: fed in pieces of any size, it gives the same value for the
// same bytes. Not for defending against anyone, only against accidents. Four
// independent lanes keep the processor busy, since whole files go through it.
class ContentHash
{
public:
    void add(const char *bytes, qsizetype size)
    {
        // An empty piece may come without a buffer, and memcpy must not be
        // given a null pointer even to copy nothing.
        if (size <= 0)
            return;
        m_size += size;
        if (m_pending > 0) {
            const qsizetype take = std::min<qsizetype>(Block - m_pending, size);
            std::memcpy(m_block + m_pending, bytes, size_t(take));
            m_pending += take;
            bytes += take;
            size -= take;
            if (m_pending < Block)
                return;
            mixBlock(m_block);
            m_pending = 0;
        }
        for (; size >= Block; bytes += Block, size -= Block)
            mixBlock(bytes);
        std::memcpy(m_block, bytes, size_t(size));
        m_pending = size;
    }

    void add(QByteArrayView bytes) { add(bytes.data(), bytes.size()); }

    quint64 value() const
    {
        quint64 hash = quint64(m_size) * Prime2;
        for (quint64 lane : m_lanes)
            hash = rotated(hash ^ round(0, lane), 27) * Prime1 + Prime4;
        for (qsizetype i = 0; i < m_pending; ++i)
            hash = rotated(hash ^ (static_cast<unsigned char>(m_block[i]) * Prime5), 11) * Prime1;
        hash ^= hash >> 33;
        hash *= Prime2;
        hash ^= hash >> 29;
        hash *= Prime3;
        return hash ^ (hash >> 32);
    }

    qint64 size() const { return m_size; }

private:
    static constexpr qsizetype Block = 32;
    static constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
    static constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
    static constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr quint64 Prime5 = 0x27D4EB2F165667C5ULL;

    static quint64 rotated(quint64 value, int bits)
    {
        return (value << bits) | (value >> (64 - bits));
    }
    static quint64 round(quint64 lane, quint64 word)
    {
        return rotated(lane + word * Prime2, 31) * Prime1;
    }

    void mixBlock(const char *block)
    {
        for (int i = 0; i < 4; ++i) {
            quint64 word;
            std::memcpy(&word, block + 8 * i, 8);
            m_lanes[i] = round(m_lanes[i], word);
        }
    }

    quint64 m_lanes[4] = {Prime1 + Prime2, Prime2, 0, 0 - Prime1};
    char m_block[Block] = {};
    qsizetype m_pending = 0;
    qint64 m_size = 0;
};

// Large enough that a system call costs little beside the bytes it carries,
// small enough that no second copy of a file is ever held just to read or
// write it.
constexpr qsizetype FilePiece = 64 * 1024;

// Hashes the file a piece at a time, each piece while it is still in the
// processor's cache. With kept, the whole content is also returned in *kept.
// Returns false with *error set when the file cannot be read.
bool hashFile(const QString &path, ContentHash *hash, QByteArray *kept, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const qint64 expected = file.size();
    QByteArray whole;
    if (kept)
        whole.resize(qsizetype(expected));
    QByteArray piece(qsizetype(std::min<qint64>(expected, FilePiece)) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // Into the whole content where it fits, else into the piece buffer.
        const bool intoWhole = kept && total < expected;
        char *to = intoWhole ? whole.data() + total : piece.data();
        const qint64 room =
            intoWhole ? std::min<qint64>(expected - total, FilePiece) : piece.size();
        const qint64 read = file.read(to, room);
        if (read < 0) {
            *error = file.errorString();
            return false;
        }
        if (read == 0)
            break;
        hash->add(to, read);
        if (kept && !intoWhole)
            whole.append(to, read); // the file grew while it was read
        total += read;
    }
    if (kept) {
        whole.resize(qsizetype(total));
        *kept = std::move(whole);
    }
    return true;
}

// Writes the lines joined with CR LF, and hashes what it writes. Lines that
// still lie side by side in the buffer they were read from, with their CR LF
// between them, go out from there in long stretches; the rest (edited lines,
// short stretches) are gathered in a buffer of modest size, so that the
// joined text of a large file is never held whole. Returns false when the
// device refuses.
bool writeLines(QIODevice &device, const Lines &lines, ContentHash *hash)
{
    qsizetype total = 0;
    for (const QByteArray &line : lines)
        total += line.size() + 2;
    QByteArray piece(std::min(FilePiece, total), Qt::Uninitialized);
    qsizetype used = 0;
    auto flush = [&]() {
        const QByteArrayView bytes(piece.constData(), used);
        hash->add(bytes);
        used = 0;
        return WriteAll(device, bytes);
    };
    auto put = [&](const char *bytes, qsizetype size) {
        if (size >= FilePiece) {
            if (!flush())
                return false;
            hash->add(bytes, size);
            return WriteAll(device, QByteArrayView(bytes, size));
        }
        if (used + size > piece.size() && !flush())
            return false;
        std::memcpy(piece.data() + used, bytes, size_t(size));
        used += size;
        return true;
    };
    auto bufferOf = [](const QByteArray &line) {
        return const_cast<QByteArray &>(line).data_ptr().d_ptr();
    };

    const char *stretch = nullptr; // the stretch not yet put: from here to end
    const char *end = nullptr;
    const void *buffer = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const char *begin = line.constData();
        // Two bytes past a stretch are only looked at inside the buffer that
        // holds both it and the next line.
        const bool follows = stretch && buffer && bufferOf(line) == buffer && begin == end + 2 &&
                             end[0] == '\r' && end[1] == '\n';
        if (follows) {
            end = begin + line.size();
            continue;
        }
        if (stretch && (!put(stretch, end - stretch) || !put("\r\n", 2)))
            return false;
        stretch = begin;
        end = begin + line.size();
        buffer = bufferOf(line);
    }
    if (stretch && !put(stretch, end - stretch))
        return false;
    return flush();
}

} // namespace

GameData::GameData() = default;

void GameData::Load(const QString &gameDir)
{
    m_gameDir = gameDir;
    auto load = [&gameDir](DataFile &file, const QString &name) {
        file = DataFile();
        if (!gameDir.isEmpty())
            file.path = LocateDataFile(gameDir, name);
        FileRead read = file.path.isEmpty() ? FileRead() : ReadTextFile(file.path);
        file.readOk = read.ok;
        file.readError = read.error;
        file.lines = SplitLines(read.text);
        if (read.ok) {
            file.diskSize = read.text.size();
            file.hashPending = true;
            file.unhashed = std::move(read.text);
        }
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
    const Lines &handling = m_handling.lines;
    m_lineIndex.assign(tableSize(handling.size()), LineSlot());
    m_ideIndex.assign(tableSize(handling.size()), IDESlot());
    m_ideKeys.clear();
    m_wordFilter = WordFilter();
    const size_t lineMask = m_lineIndex.size() - 1;
    const size_t ideMask = m_ideIndex.size() - 1;
    const CaseTable &lower = Cp1252::lowerTable();

    struct Identified
    {
        QByteArrayView id;
        quint64 folded;
        quint64 exact;
        bool indexable;
    };
    auto identify = [&](int i) {
        Identified line{Identifier(handling[i]), HashBasis, HashBasis, false};
        line.indexable = !line.id.isEmpty();
        for (char c : line.id) {
            line.folded = (line.folded ^ lowered(lower, c)) * HashPrime;
            line.exact = (line.exact ^ static_cast<unsigned char>(c)) * HashPrime;
            line.indexable = line.indexable && c != ',';
        }
        return line;
    };
    auto insert = [&](int i, const Identified &line) {
        for (size_t at = firstSlot(line.folded, m_lineIndex.size());; at = (at + 1) & lineMask) {
            LineSlot &slot = m_lineIndex[at];
            if (slot.line < 0) {
                slot = {tagOf(line.folded), i};
                break;
            }
            if (slot.tag == tagOf(line.folded) &&
                equalFolded(Identifier(handling[slot.line]), line.id))
                break;
        }
        if (!line.indexable)
            return;
        for (size_t at = firstSlot(line.exact, m_ideIndex.size());; at = (at + 1) & ideMask) {
            IDESlot &slot = m_ideIndex[at];
            if (slot.keySize == 0) {
                slot = {tagOf(line.exact), -1, quint32(m_ideKeys.size()), quint32(line.id.size())};
                m_ideKeys.append(line.id);
                break;
            }
            if (slot.tag == tagOf(line.exact) && ideKey(slot) == line.id)
                break;
        }
        const auto first = static_cast<unsigned char>(line.id.front());
        const auto last = static_cast<unsigned char>(line.id.back());
        m_wordFilter.lengths |= quint64(1) << std::min<qsizetype>(line.id.size(), 63);
        m_wordFilter.firstBytes[first / 64] |= quint64(1) << (first % 64);
        m_wordFilter.lastBytes[last / 64] |= quint64(1) << (last % 64);
    };

    // In file order, so that the first line of each identifier keeps its slot.
    // The slots are random places in tables larger than the processor's cache,
    // so a batch of lines is hashed and its slots fetched ahead of the inserts.
    constexpr int Batch = 16;
    Identified batch[Batch];
    for (int base = 0; base < handling.size(); base += Batch) {
        const int count = int(std::min<qsizetype>(Batch, handling.size() - base));
        for (int k = base + Batch; k < std::min<qsizetype>(base + 2 * Batch, handling.size()); ++k)
            prefetch(handling[k].constData());
        for (int k = 0; k < count; ++k) {
            batch[k] = identify(base + k);
            prefetch(&m_lineIndex[firstSlot(batch[k].folded, m_lineIndex.size())]);
            if (batch[k].indexable)
                prefetch(&m_ideIndex[firstSlot(batch[k].exact, m_ideIndex.size())]);
        }
        for (int k = 0; k < count; ++k)
            insert(base + k, batch[k]);
    }

    const WordFilter &filter = m_wordFilter;
    auto mayEndIdentifier = [&filter](char c) {
        const auto last = static_cast<unsigned char>(c);
        return (filter.lastBytes[last / 64] >> (last % 64)) & 1;
    };
    auto mayBeIdentifier = [&filter](QByteArrayView word) {
        const auto first = static_cast<unsigned char>(word.front());
        return ((filter.lengths >> std::min<qsizetype>(word.size(), 63)) & 1) &&
               ((filter.firstBytes[first / 64] >> (first % 64)) & 1);
    };
    // The same for the words of the definition lines: a batch of lines is
    // gathered first, then its words are looked up in line order.
    struct Word
    {
        int line;
        QByteArrayView word;
        quint64 hash;
    };
    std::vector<Word> words;
    for (int base = 0; base < m_ide.lines.size(); base += Batch) {
        const int end = int(std::min<qsizetype>(base + Batch, m_ide.lines.size()));
        words.clear();
        for (int n = base; n < end; ++n) {
            forEachFieldWord(
                m_ide.lines[n],
                [&](QByteArrayView word) {
                    if (!mayBeIdentifier(word))
                        return;
                    words.push_back({n, word, hashExact(word)});
                    prefetch(&m_ideIndex[firstSlot(words.back().hash, m_ideIndex.size())]);
                },
                mayEndIdentifier);
        }
        for (const Word &word : words) {
            IDESlot *slot = findIDESlot(word.word, word.hash);
            if (slot && slot->ideLine < 0)
                slot->ideLine = word.line;
        }
    }
}

QByteArrayView GameData::ideKey(const IDESlot &slot) const
{
    return QByteArrayView(m_ideKeys).sliced(slot.keyAt, slot.keySize);
}

const GameData::LineSlot *GameData::findLineSlot(QByteArrayView key) const
{
    if (m_lineIndex.empty())
        return nullptr;
    const quint64 hash = hashFolded(key);
    const size_t mask = m_lineIndex.size() - 1;
    for (size_t at = firstSlot(hash, m_lineIndex.size());; at = (at + 1) & mask) {
        const LineSlot &slot = m_lineIndex[at];
        if (slot.line < 0)
            return nullptr;
        if (slot.tag == tagOf(hash) && equalFolded(Identifier(m_handling.lines[slot.line]), key))
            return &slot;
    }
}

const GameData::IDESlot *GameData::findIDESlot(QByteArrayView key) const
{
    return findIDESlot(key, hashExact(key));
}

const GameData::IDESlot *GameData::findIDESlot(QByteArrayView key, quint64 hash) const
{
    if (m_ideIndex.empty())
        return nullptr;
    const size_t mask = m_ideIndex.size() - 1;
    for (size_t at = firstSlot(hash, m_ideIndex.size());; at = (at + 1) & mask) {
        const IDESlot &slot = m_ideIndex[at];
        if (slot.keySize == 0)
            return nullptr;
        if (slot.tag == tagOf(hash) && ideKey(slot) == key)
            return &slot;
    }
}

GameData::IDESlot *GameData::findIDESlot(QByteArrayView key)
{
    return const_cast<IDESlot *>(std::as_const(*this).findIDESlot(key));
}

GameData::IDESlot *GameData::findIDESlot(QByteArrayView key, quint64 hash)
{
    return const_cast<IDESlot *>(std::as_const(*this).findIDESlot(key, hash));
}

void GameData::indexIDELine(int index)
{
    forEachFieldWord(m_ide.lines[index], [this, index](QByteArrayView word) {
        IDESlot *slot = findIDESlot(word);
        if (slot && (slot->ideLine < 0 || slot->ideLine > index))
            slot->ideLine = index;
    });
}

void GameData::unindexIDELine(int index, const QByteArray &oldLine)
{
    const QList<QByteArrayView> now = fieldWords(m_ide.lines[index]);
    for (QByteArrayView word : fieldWords(oldLine)) {
        if (now.contains(word))
            continue;
        IDESlot *slot = findIDESlot(word);
        if (!slot || slot->ideLine != index)
            continue;
        // The line no longer holds the word: the next line that does takes over.
        slot->ideLine = -1;
        for (qsizetype n = index + 1; n < m_ide.lines.size(); ++n) {
            if (holdsField(m_ide.lines[n], word)) {
                slot->ideLine = int(n);
                break;
            }
        }
    }
}

std::optional<int> GameData::FindLine(QByteArrayView key) const
{
    // An empty line or one that starts with a blank has no identifier and is
    // no vehicle's line: an edit must never be written into it.
    if (key.isEmpty())
        return std::nullopt;
    if (const LineSlot *slot = findLineSlot(key))
        return slot->line;
    return std::nullopt;
}

std::optional<int> GameData::FindIDELine(QByteArrayView key) const
{
    // An empty field (two commas with only blanks between) names no vehicle.
    if (key.isEmpty())
        return std::nullopt;
    if (isIndexableKey(key)) {
        if (const IDESlot *slot = findIDESlot(key)) {
            if (slot->ideLine < 0)
                return std::nullopt;
            return slot->ideLine;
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
    // A name and a key are both beginnings of their line.
    struct Listed
    {
        int line;
        int nameSize;
        int keySize;
    };
    // The first sixteen bytes of a folded name, as two numbers that compare
    // as the bytes do, and where the name stands in listed.
    struct Sortable
    {
        quint64 high;
        quint64 low;
        quint32 at;
    };
    const CaseTable &lower = Cp1252::lowerTable();
    const CaseTable &upper = Cp1252::upperTable();
    std::vector<Listed> listed;
    std::vector<Sortable> order;
    listed.reserve(size_t(m_handling.lines.size()));
    order.reserve(size_t(m_handling.lines.size()));
    for (int i = 0; i < m_handling.lines.size(); ++i) {
        // The lines' bytes are far apart in memory and read here only briefly.
        if (i + Ahead < m_handling.lines.size())
            prefetch(m_handling.lines[i + Ahead].constData());
        const QByteArray &line = m_handling.lines[i];
        if (line.isEmpty())
            continue;
        const char first = line[0];
        if (first == ';' || first == '%' || first == '!' || first == '$')
            continue;
        const qsizetype keySize = Identifier(line).size();
        // The name runs to the first blank; past a tab, that is beyond the key.
        qsizetype nameSize = keySize;
        if (keySize < line.size() && line[keySize] != ' ') {
            const auto blank = static_cast<const char *>(
                std::memchr(line.constData() + keySize, ' ', size_t(line.size() - keySize)));
            nameSize = blank ? blank - line.constData() : line.size();
        }
        // A name loses one trailing character below the at sign (a digit or a
        // mark), then one whose upper-case form lies above Z.
        if (nameSize > 0 && upper[static_cast<unsigned char>(line[nameSize - 1])] < 64)
            --nameSize;
        if (nameSize > 0 && upper[static_cast<unsigned char>(line[nameSize - 1])] > 90)
            --nameSize;
        // Lines whose name comes out empty (a leading blank, a one-character
        // name) could not be told apart in the list; they are left out.
        if (nameSize == 0 || keySize == 0)
            continue;
        Sortable sortable{0, 0, quint32(listed.size())};
        for (qsizetype k = 0; k < 16; ++k) {
            quint64 &part = k < 8 ? sortable.high : sortable.low;
            part = (part << 8) | (k < nameSize ? lowered(lower, line[k]) : 0);
        }
        order.push_back(sortable);
        listed.push_back({i, int(nameSize), int(keySize)});
    }

    // Case-insensitive byte order, file order kept among equal names: a
    // stable radix sort by the first sixteen bytes, then the names that share
    // those are put in order by the rest.
    // Only digits in which some names differ need a pass.
    quint64 differs[2] = {0, 0};
    if (!order.empty()) {
        for (const Sortable &s : order) {
            differs[0] |= s.low ^ order.front().low;
            differs[1] |= s.high ^ order.front().high;
        }
    }
    // Digits of eleven bits keep the counts in the processor's nearest cache.
    constexpr int DigitBits = 11;
    constexpr quint64 DigitMask = (quint64(1) << DigitBits) - 1;
    constexpr int PassesPerWord = (64 + DigitBits - 1) / DigitBits;
    std::vector<Sortable> scratch(order.size());
    std::vector<quint32> counts(DigitMask + 2);
    for (int pass = 0; pass < 2 * PassesPerWord; ++pass) {
        const bool low = pass < PassesPerWord;
        const int shift = DigitBits * (pass % PassesPerWord);
        if (((differs[low ? 0 : 1] >> shift) & DigitMask) == 0)
            continue;
        auto digit = [low, shift](const Sortable &s) {
            return size_t(((low ? s.low : s.high) >> shift) & DigitMask);
        };
        std::fill(counts.begin(), counts.end(), 0);
        for (const Sortable &s : order)
            ++counts[digit(s) + 1];
        for (size_t d = 1; d < counts.size(); ++d)
            counts[d] += counts[d - 1];
        for (const Sortable &s : order)
            scratch[counts[digit(s)]++] = s;
        order.swap(scratch);
    }
    auto name = [&](const Sortable &s) {
        return QByteArrayView(m_handling.lines[listed[s.at].line]).first(listed[s.at].nameSize);
    };
    auto before = [&](const Sortable &a, const Sortable &b) {
        const QByteArrayView x = name(a);
        const QByteArrayView y = name(b);
        const qsizetype common = std::min(x.size(), y.size());
        for (qsizetype k = 16; k < common; ++k) {
            if (lowered(lower, x[k]) != lowered(lower, y[k]))
                return lowered(lower, x[k]) < lowered(lower, y[k]);
        }
        return x.size() < y.size();
    };
    for (auto run = order.begin(); run != order.end();) {
        auto end = run + 1;
        while (end != order.end() && end->high == run->high && end->low == run->low)
            ++end;
        if (end - run > 1)
            std::stable_sort(run, end, before);
        run = end;
    }

    // Names and keys share their lines' buffers. Nearly all of them are the
    // one buffer the file was read into, so the references to a buffer are
    // counted here and added to it in one go, not one at a time.
    QList<VehicleEntry> entries;
    entries.reserve(qsizetype(listed.size()));
    QArrayData *pendingBuffer = nullptr;
    int pendingReferences = 0;
    auto settle = [&] {
        if (pendingBuffer && pendingReferences > 0)
            pendingBuffer->ref_.fetchAndAddRelaxed(pendingReferences);
        pendingReferences = 0;
    };
    for (const Sortable &s : order) {
        const Listed &entry = listed[s.at];
        QByteArray::DataPointer &line =
            const_cast<QByteArray &>(m_handling.lines[entry.line]).data_ptr();
        if (line.d_ptr() != pendingBuffer || pendingReferences > (1 << 30)) {
            settle();
            pendingBuffer = line.d_ptr();
        }
        pendingReferences += 2;
        entries.append(
            {QByteArray(QByteArray::DataPointer(line.d_ptr(), line.data(), entry.nameSize)),
             QByteArray(QByteArray::DataPointer(line.d_ptr(), line.data(), entry.keySize))});
    }
    settle();
    return entries;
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
    // A line rebuilt with an emptied value holds that value as two blanks in a
    // row, or a blank at its end. Normalising would drop it and move every
    // value after it up a column, so such a line is cut at each blank as it
    // was written.
    const bool rebuiltWithEmptyValue = m_invalidValue.contains(index);
    if (!rebuiltWithEmptyValue)
        OneSpace(m_handling.lines[index]);
    // A copy: the rebuilds that run while the fields are set replace the line.
    const QByteArray line = m_handling.lines[index];
    const QList<QByteArrayView> values = splitValues(line, rebuiltWithEmptyValue);
    LineShape shape = shapeOf(values);
    m_shown.index = index;
    m_shown.columns = shape.columns;
    m_shown.extra = std::move(shape.extra);
    for (int k = 0; k < VehicleFields::ValueCount; ++k)
        fields.setValueText(k, k < m_shown.columns ? Cp1252::decode(values[k]) : QString());
}

void GameData::UpdateVehic(QByteArrayView key, const VehicleFields &fields)
{
    const std::optional<int> found = FindLine(key);
    if (!found)
        return;
    const int index = *found;
    QByteArray &line = m_handling.lines[index];

    // Not the line on show (nothing in the editor does this): the line's own
    // shape is kept.
    const LineShape shape = index == m_shown.index ? LineShape{m_shown.columns, m_shown.extra}
                                                   : shapeOf(splitValues(line));
    int columns = shape.columns;
    const QByteArray &extra = shape.extra;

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
        // Where no blank followed the comma, one is put in its place, so that
        // rebuilding the line again with the same texts leaves it as it is.
        const bool blankAfter = before + 1 < old.size() && isBlank(old[before + 1]);
        rebuilt.append(blankAfter ? old[before + 1] : ' ');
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

    // Another program may have changed a file since it was read. The handling
    // file's bytes as they stand now are kept, to put it back if the
    // definition file cannot be replaced after it.
    QByteArray handlingOnDisk;
    for (DataFile *file : files) {
        const QFileInfo info(file->path);
        if (!info.exists())
            return fail(file->path, QStringLiteral("The file no longer exists."));
        if (info.isDir())
            return fail(file->path, QStringLiteral("It is a folder, not a file."));
        if (file->hashPending) {
            ContentHash loaded;
            loaded.add(file->unhashed);
            file->diskHash = loaded.value();
            file->hashPending = false;
            file->unhashed = QByteArray();
        }
        ContentHash current;
        QString error;
        if (!hashFile(file->path, &current, file == &m_handling ? &handlingOnDisk : nullptr,
                      &error))
            return fail(file->path, error);
        if (current.size() != file->diskSize || current.value() != file->diskHash)
            result.changedPaths.append(file->path);
    }
    if (!result.changedPaths.isEmpty() && !options.overwriteChangedFiles) {
        result.status = SaveResult::Status::ChangedOnDisk;
        return result;
    }
    result.changedPaths.clear();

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
    ContentHash written[2];
    for (int i = 0; i < 2; ++i) {
        saves[i] = std::make_unique<QSaveFile>(files[i]->path);
        // Unbuffered, so that a write the system refuses fails here with its
        // reason (see WriteAll) rather than in commit(), which would not see it.
        if (!saves[i]->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(files[i]->path, saves[i]->errorString());
        if (!writeLines(*saves[i], files[i]->lines, &written[i]))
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
        files[i]->diskSize = written[i].size();
        files[i]->diskHash = written[i].value();
    }
    return result;
}
