#include "LineLookup.h"

#include "DefinitionLine.h"
#include "HandlingLine.h"
#include "VehicleKeys.h"

#include <algorithm>

namespace {

// A key with a separator in it can never be one word of a definition line,
// so no word is looked up for it: such keys are found by scanning.
bool isWordKey(QByteArrayView key)
{
    return !key.isEmpty() && std::none_of(key.begin(), key.end(),
                                          [](char c) { return c == ',' || c == ' ' || c == '\t'; });
}

} // namespace

void LineLookup::Build(const Lines &handling, const Lines &ide)
{
    m_lines.clear();
    m_definitions.clear();
    m_lines.reserve(handling.size());
    m_definitions.reserve(handling.size());
    // From the last line up, so that the first line of an identifier is the
    // one whose place is kept.
    for (qsizetype i = handling.size() - 1; i >= 0; --i) {
        const QByteArrayView id = HandlingLine::Identifier(handling[i]);
        if (id.isEmpty())
            continue;
        m_lines.insert(VehicleKeys::folded(id), int(i));
        if (isWordKey(id))
            m_definitions.insert(id.toByteArray(), -1);
    }
    for (int n = 0; n < ide.size(); ++n) {
        DefinitionLine::ForEachKeyWord(ide[n], [this, n](QByteArrayView word) {
            // The word is looked up where it stands, without a copy.
            const auto found =
                m_definitions.find(QByteArray::fromRawData(word.data(), word.size()));
            if (found != m_definitions.end() && found.value() < 0)
                found.value() = n;
        });
    }
}

std::optional<int> LineLookup::FindLine(QByteArrayView key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const auto found = m_lines.constFind(VehicleKeys::folded(key));
    if (found == m_lines.constEnd())
        return std::nullopt;
    return found.value();
}

std::optional<int> LineLookup::FindIDELine(const Lines &ide, QByteArrayView key) const
{
    if (key.isEmpty())
        return std::nullopt;
    if (isWordKey(key)) {
        const auto found = m_definitions.constFind(QByteArray::fromRawData(key.data(), key.size()));
        if (found != m_definitions.constEnd()) {
            if (found.value() < 0)
                return std::nullopt;
            return found.value();
        }
    }
    // Not the identifier of any handling line: nothing in the editor asks
    // for such a key, but the answer is the same as for one that is.
    const auto line = std::find_if(ide.begin(), ide.end(), [key](const QByteArray &candidate) {
        return DefinitionLine::HoldsKey(candidate, key);
    });
    if (line == ide.end())
        return std::nullopt;
    return int(line - ide.begin());
}
