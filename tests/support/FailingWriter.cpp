/*
 * Wraps each file the real system writer begins in a FailingFile, so a test can make a chosen
 * begin, write or commit fail while every other step reaches the disk. FailingWriter::begin
 * numbers each replacement of a name from its own log and checks it against the faults set by
 * failAt. FailingFile shares that log and fault list through its reference to the writer, and
 * passes steps that are not refused on to the real file.
 */
#include "FailingWriter.h"

#include <QFileInfo>

#include <optional>

namespace {

QString verb(FailingWriter::Step step)
{
    switch (step) {
    case FailingWriter::Step::Begin:
        return QStringLiteral("begin");
    case FailingWriter::Step::Write:
        return QStringLiteral("write");
    case FailingWriter::Step::Commit:
        return QStringLiteral("commit");
    }
    return QString();
}

} // namespace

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
        if (!step(FailingWriter::Step::Write))
            return false;
        return m_file->write(bytes);
    }

    bool commit() override
    {
        if (!step(FailingWriter::Step::Commit))
            return false;
        return m_file->commit();
    }

    QString errorString() const override
    {
        // After a refusal this reports the test's reason, not the real file's error.
        return m_failed ? FailingWriter::reason(*m_failed, m_name) : m_file->errorString();
    }

private:
    bool step(FailingWriter::Step step)
    {
        m_writer.m_log.append(verb(step) + u' ' + m_name);
        // Once a step is refused, m_failed stays set: later writes and commits also fail and never
        // reach the real file, though each is still logged.
        if (!m_failed && m_writer.fails(m_name, m_occurrence, step))
            m_failed = step;
        return !m_failed;
    }

    FailingWriter &m_writer;
    std::unique_ptr<ReplacingFile> m_file;
    QString m_name;
    int m_occurrence;
    std::optional<FailingWriter::Step> m_failed;
};

QString FailingWriter::reason(Step step, const QString &fileName)
{
    return QStringLiteral("Refused by the test: ") + verb(step) + u' ' + fileName;
}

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
    // Occurrence comes from earlier begin entries for this name. With one "begin handling.cfg"
    // already logged, this one is occurrence 2.
    const int occurrence = int(begun().count(name)) + 1;
    // A refused begin is logged too, so it still counts toward later occurrences.
    m_log.append(verb(Step::Begin) + u' ' + name);
    if (fails(name, occurrence, Step::Begin)) {
        *error = reason(Step::Begin, name);
        return nullptr;
    }
    std::unique_ptr<ReplacingFile> file = FileWriter::system().begin(path, error);
    // A real failure comes back unwrapped, with the error the system writer set.
    if (!file)
        return nullptr;
    return std::make_unique<FailingFile>(*this, std::move(file), name, occurrence);
}
