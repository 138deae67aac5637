/*
 * Reads back a JSON document of the "icu-desktop-journal" format as a list of journal entries, and
 * gives no list when the text does not parse, is not a JSON object or names another format. Each
 * element of "entries" becomes one entry, in the document's order. A key that is missing or of
 * another type leaves its field empty, zero or as the entry is constructed, so only the three
 * checks above reject a document. Times are read as ISO 8601 with milliseconds and kept in UTC.
 */
#include "testing/journal_from_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testing
{

std::optional<QList<patients::JournalEntry>> journalFromJson(const QByteArray &json)
{
    // A missing or unreadable time gives an invalid date-time, not an error.
    const auto timeFrom
        = [](const QJsonValue &text) { return QDateTime::fromString(text.toString(), Qt::ISODateWithMs).toUTC(); };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The whole document is rejected, never a part of it.
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || document.object().value(QStringLiteral("format")).toString() != QLatin1String("icu-desktop-journal"))
        return std::nullopt;
    QList<patients::JournalEntry> entries;
    // A document without "entries" still passes and gives an empty list, because toArray of a
    // missing value is an empty array.
    for (const QJsonValue &value : document.object().value(QStringLiteral("entries")).toArray()) {
        // An element that is no object reads as an empty object, so it still adds an entry with
        // every field at its default.
        const QJsonObject object = value.toObject();
        patients::JournalEntry entry;
        entry.id = object.value(QStringLiteral("id")).toInteger();
        entry.time = timeFrom(object.value(QStringLiteral("time")));
        entry.program = object.value(QStringLiteral("program")).toString();
        entry.window = object.value(QStringLiteral("window")).toString();
        entry.text = object.value(QStringLiteral("text")).toString();
        // Only a string is read. A null or missing mark leaves markedErroneous as JournalEntry
        // starts it.
        if (const QJsonValue marked = object.value(QStringLiteral("markedErroneous")); marked.isString())
            entry.markedErroneous = timeFrom(marked);
        entry.markReason = object.value(QStringLiteral("markReason")).toString();
        entry.opening = object.value(QStringLiteral("opening")).toString();
        for (const QJsonValue &item : object.value(QStringLiteral("keyFigures")).toArray()) {
            const QJsonObject figure = item.toObject();
            // The three values fill JournalFigure in the order of its members: caption, value,
            // unit.
            entry.keyFigures << patients::JournalFigure { figure.value(QStringLiteral("caption")).toString(),
                figure.value(QStringLiteral("value")).toString(), figure.value(QStringLiteral("unit")).toString() };
        }
        // An absent "inputs" key leaves entry.inputs as constructed. An empty array assigns an
        // empty list.
        if (const QJsonValue inputs = object.value(QStringLiteral("inputs")); inputs.isArray()) {
            QList<patients::JournalInput> read;
            for (const QJsonValue &item : inputs.toArray()) {
                const QJsonObject input = item.toObject();
                read << patients::JournalInput { input.value(QStringLiteral("control")).toString(),
                    input.value(QStringLiteral("text")).toString() };
            }
            entry.inputs = read;
        }
        entries << entry;
    }
    return entries;
}

} // namespace testing
