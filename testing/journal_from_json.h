#pragma once

#include "patients/journal_entry.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace testing
{

// The entries of a document journalJson wrote, as a hospital system reads them back; none when
// the document is not one.
std::optional<QList<patients::JournalEntry>> journalFromJson(const QByteArray &json);

} // namespace testing
