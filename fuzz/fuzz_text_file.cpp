// Any bytes survive the trip through the model unchanged: split into lines and
// joined again, decoded for display and encoded again, written to a file and
// read back, and loaded as both game files and saved with no edit.

#include "Cp1252.h"
#include "GameData.h"
#include "LineScan.h"
#include "Require.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// One folder for the whole run: in memory where the system has such a place,
// since every input is written several times.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tarvik-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tarvik-fuzz-XXXXXX"));
    return dir;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

void checkLines(const QByteArray &bytes)
{
    const Lines lines = SplitLines(bytes);
    requireEqual(JoinLines(lines), bytes, "joining the split lines does not give the text back");
    for (const QByteArray &line : lines)
        require(!line.contains("\r\n"), "a split line still holds CR LF");
    const qsizetype breaks = bytes.count(QByteArrayView("\r\n"));
    require(lines.size() == (bytes.isEmpty() ? 0 : breaks + 1),
            "the number of lines is not one more than the number of CR LF pairs");
}

void checkCodePage(const QByteArray &bytes)
{
    const QString text = Cp1252::decode(bytes);
    require(text.size() == bytes.size(), "decoding does not give one character per byte");
    require(Cp1252::canEncode(text), "a decoded text holds a character the code page cannot hold");
    QByteArray back;
    require(Cp1252::encode(text, &back), "a decoded text cannot be encoded");
    requireEqual(back, bytes, "decoding then encoding changes the bytes");
}

void checkFile(const QString &path, const QByteArray &bytes)
{
    const FileWrite written = WriteTextFile(path, bytes);
    require(written.ok, "writing a file failed");
    const FileRead read = ReadTextFile(path);
    require(read.ok, "reading a file just written failed");
    requireEqual(read.text, bytes, "a file does not read back as it was written");
}

// Both game files hold the input; saving without an edit must write them back
// byte for byte, and the lookups must answer what scans from the top give.
void checkGame(const QString &gameDir, const QByteArray &bytes)
{
    const QString handlingPath = gameDir + QStringLiteral("/data/handling.cfg");
    const QString idePath = gameDir + QStringLiteral("/data/default.ide");
    require(WriteTextFile(handlingPath, bytes).ok && WriteTextFile(idePath, bytes).ok,
            "writing the game files failed");

    GameData data;
    data.Load(gameDir);
    require(data.HandlingReadOk() && data.IDEReadOk(), "loading the game files failed");
    require(data.HandlingLines() == SplitLines(bytes), "the handling lines are not the file's");
    require(data.IDELines() == SplitLines(bytes), "the definition lines are not the file's");

    for (const VehicleEntry &entry : data.ListVehicles()) {
        require(!entry.name.isEmpty() && !entry.key.isEmpty(), "a listed vehicle has no name");
        const std::optional<int> line = data.FindLine(entry.key);
        require(line == FindLineScan(data.HandlingLines(), entry.key),
                "FindLine does not answer what a scan does");
        require(line.has_value(), "a listed vehicle's line is not found");
        require(data.FindIDELine(entry.key) == FindIDELineScan(data.IDELines(), entry.key),
                "FindIDELine does not answer what a scan does");
    }

    const SaveResult saved = data.Save();
    require(saved.ok(), "saving without an edit failed");
    requireEqual(fileBytes(handlingPath), bytes,
                 "saving without an edit changed the handling file");
    requireEqual(fileBytes(idePath), bytes, "saving without an edit changed the definition file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLines(bytes);
    checkCodePage(bytes);

    QTemporaryDir &dir = workDir();
    require(dir.isValid(), "no temporary folder");
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("data"));
    require(made, "no data folder");
    checkFile(dir.filePath(QStringLiteral("file.txt")), bytes);
    checkGame(dir.path(), bytes);
    return 0;
}
