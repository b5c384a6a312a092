#include "FailingWriter.h"

#include <QFileInfo>

class FailingFile : public ReplacingFile
{
public:
    FailingFile(FailingWriter &writer, std::unique_ptr<ReplacingFile> file, QString name,
                int occurrence)
        : m_writer(writer), m_file(std::move(file)), m_name(std::move(name)),
          m_occurrence(occurrence)
    {
    }

    bool write(QByteArrayView bytes) override
    {
        if (!step(FailingWriter::Step::Write, QStringLiteral("write ")))
            return false;
        return m_file->write(bytes);
    }

    bool commit() override
    {
        if (!step(FailingWriter::Step::Commit, QStringLiteral("commit ")))
            return false;
        return m_file->commit();
    }

    QString errorString() const override
    {
        return m_failed ? FailingWriter::reason() : m_file->errorString();
    }

private:
    bool step(FailingWriter::Step step, const QString &verb)
    {
        m_writer.m_log.append(verb + m_name);
        if (m_writer.fails(m_name, m_occurrence, step))
            m_failed = true;
        return !m_failed;
    }

    FailingWriter &m_writer;
    std::unique_ptr<ReplacingFile> m_file;
    QString m_name;
    int m_occurrence;
    bool m_failed = false;
};

void FailingWriter::failAt(const QString &fileName, int occurrence, Step step)
{
    m_faults.append({fileName, occurrence, step});
}

bool FailingWriter::fails(const QString &fileName, int occurrence, Step step) const
{
    for (const Fault &fault : m_faults) {
        if (fault.fileName == fileName && fault.occurrence == occurrence && fault.step == step)
            return true;
    }
    return false;
}

QStringList FailingWriter::begun() const
{
    QStringList names;
    for (const QString &entry : m_log) {
        if (entry.startsWith(QLatin1String("begin ")))
            names.append(entry.mid(6));
    }
    return names;
}

std::unique_ptr<ReplacingFile> FailingWriter::begin(const QString &path, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    const int occurrence = int(begun().count(name)) + 1;
    m_log.append(QStringLiteral("begin ") + name);
    if (fails(name, occurrence, Step::Begin)) {
        *error = reason();
        return nullptr;
    }
    std::unique_ptr<ReplacingFile> file = FileWriter::system().begin(path, error);
    if (!file)
        return nullptr;
    return std::make_unique<FailingFile>(*this, std::move(file), name, occurrence);
}
