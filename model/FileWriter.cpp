#include "FileWriter.h"

#include "TextFile.h"

#include <QSaveFile>

namespace {

class SavedFile : public ReplacingFile
{
public:
    explicit SavedFile(const QString &path) : m_file(path) {}

    bool open()
    {
        // Unbuffered, so that a write the system refuses fails in write()
        // with its reason (see WriteAll) rather than in commit(), which
        // would not see it.
        return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool write(QByteArrayView bytes) override { return WriteAll(m_file, bytes); }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
};

class SystemWriter : public FileWriter
{
public:
    std::unique_ptr<ReplacingFile> begin(const QString &path, QString *error) override
    {
        auto file = std::make_unique<SavedFile>(path);
        if (!file->open()) {
            *error = file->errorString();
            return nullptr;
        }
        return file;
    }
};

} // namespace

FileWriter &FileWriter::system()
{
    static SystemWriter writer;
    return writer;
}
