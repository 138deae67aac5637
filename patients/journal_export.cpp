#include "patients/journal_export.h"

#include "patients/journal_rows.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace patients
{

namespace
{

const QString improbableMark = QStringLiteral(" (!)");
const QString staleLine = QStringLiteral("Внимание: исходные данные изменены после расчета.");
const QString formatName = QStringLiteral("icu-desktop-journal");
constexpr int formatVersion = 2;

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Units the windows write after a comma in a caption ("Масса тела, кг"); a word after a comma
// that is none of them belongs to the caption ("Увеличение объёма, нач.").
const QStringList unitsAfterComma = {
    QStringLiteral("кг"),
    QStringLiteral("г"),
    QStringLiteral("мг"),
    QStringLiteral("мкг"),
    QStringLiteral("см"),
    QStringLiteral("мл"),
    QStringLiteral("л"),
    QStringLiteral("г/л"),
    QStringLiteral("ммоль/л"),
    QStringLiteral("ммоль\\л"),
    QStringLiteral("мл/сут"),
    QStringLiteral("мл\\сут"),
    QStringLiteral("мл/ч"),
    QStringLiteral("мл\\ч"),
    QStringLiteral("%"),
    QStringLiteral("мм рт. ст."),
    QStringLiteral("уд. в мин"),
    QStringLiteral("в мин"),
    QStringLiteral("лет"),
    QStringLiteral("ч"),
    QStringLiteral("мин"),
    QStringLiteral("°C"),
    QStringLiteral("ккал"),
    QStringLiteral("ккал/сут"),
    QStringLiteral("кг/м²"),
    QStringLiteral("мл/кг"),
    QStringLiteral("мг/кг"),
    QStringLiteral("мкг/кг/мин"),
};

// The unit a caption names: "кг" of "Масса тела, кг", "мл\сут" of "Потери (мл\сут)"; the
// caption then without it.
std::pair<QString, QString> captionAndUnit(const QString &caption)
{
    static const QRegularExpression inBrackets(QStringLiteral("^(.*\\S)\\s*\\(\\s*([^()]*\\S)\\s*\\)\\*?$"));
    // The plausibility sign in brackets is no unit.
    if (const QRegularExpressionMatch match = inBrackets.match(caption);
        match.hasMatch() && match.captured(2) != QLatin1String("!"))
        return { match.captured(1), match.captured(2) };
    const qsizetype comma = caption.lastIndexOf(QLatin1String(", "));
    if (comma > 0 && unitsAfterComma.contains(caption.mid(comma + 2).trimmed()))
        return { caption.left(comma), caption.mid(comma + 2).trimmed() };
    return { caption, QString() };
}

} // namespace

QList<CopyLine> copyLines(const QString &copyText, const QStringList &captions)
{
    QList<CopyLine> lines;
    const QStringList texts = copyText.split(u'\n');
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const QString &text = texts[i];
        if (text.isEmpty() || text == staleLine)
            continue;
        CopyLine line;
        const QString given = captions.value(i - 1);
        const qsizetype colon = text.lastIndexOf(QLatin1String(": "));
        if (!given.isNull() && given.isEmpty()) {
            line.value = text;
        } else if (!given.isNull() && text.startsWith(given + QLatin1String(": "))) {
            std::tie(line.caption, line.unit) = captionAndUnit(given);
            line.value = text.mid(given.size() + 2);
        } else if (!given.isNull() && text == given + u':') {
            std::tie(line.caption, line.unit) = captionAndUnit(given);
        } else if (colon >= 0) {
            std::tie(line.caption, line.unit) = captionAndUnit(text.left(colon));
            line.value = text.mid(colon + 2);
        } else if (text.endsWith(u':')) {
            std::tie(line.caption, line.unit) = captionAndUnit(text.chopped(1));
        } else {
            line.value = text;
        }
        if (line.value.endsWith(improbableMark)) {
            line.value.chop(improbableMark.size());
            line.improbable = true;
        }
        lines << line;
    }
    return lines;
}

namespace
{

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// ENTRY as the document holds it, in the row whose first entry has the id ROW.
QJsonObject entryObject(const JournalEntry &entry, qint64 row)
{
    QJsonArray items;
    for (const CopyLine &line : copyLines(entry.text, entry.captions)) {
        QJsonObject item { { QStringLiteral("caption"), line.caption }, { QStringLiteral("value"), line.value } };
        if (!line.unit.isEmpty())
            item.insert(QStringLiteral("unit"), line.unit);
        if (line.improbable)
            item.insert(QStringLiteral("improbable"), true);
        items.append(item);
    }
    QJsonObject object {
        { QStringLiteral("id"), entry.id },
        { QStringLiteral("time"), timeText(entry.time) },
        { QStringLiteral("program"), entry.program },
        { QStringLiteral("window"), entry.window },
        { QStringLiteral("stale"), entry.text.contains(staleLine) },
        { QStringLiteral("items"), items },
        { QStringLiteral("text"), entry.text },
    };
    object.insert(QStringLiteral("markedErroneous"),
        entry.markedErroneous ? QJsonValue(timeText(*entry.markedErroneous)) : QJsonValue());
    object.insert(QStringLiteral("markReason"), textOrNull(entry.markReason));
    object.insert(QStringLiteral("row"), row);
    object.insert(QStringLiteral("opening"), textOrNull(entry.opening));
    QJsonArray figures;
    for (const JournalFigure &figure : entry.keyFigures) {
        QJsonObject item { { QStringLiteral("caption"), figure.caption }, { QStringLiteral("value"), figure.value } };
        if (!figure.unit.isEmpty())
            item.insert(QStringLiteral("unit"), figure.unit);
        figures.append(item);
    }
    object.insert(QStringLiteral("keyFigures"), figures);
    if (entry.inputs) {
        QJsonArray inputs;
        for (const JournalInput &input : *entry.inputs) {
            inputs.append(
                QJsonObject { { QStringLiteral("control"), input.control }, { QStringLiteral("text"), input.text } });
        }
        object.insert(QStringLiteral("inputs"), inputs);
    } else {
        object.insert(QStringLiteral("inputs"), QJsonValue());
    }
    return object;
}

// Whether OUT took all of BYTES: a full disk takes only some.
bool put(QIODevice &out, const QByteArray &bytes)
{
    return out.write(bytes) == bytes.size();
}

bool earlierOnTheJournal(const JournalEntry &a, const JournalEntry &b)
{
    return a.time < b.time || (a.time == b.time && a.id < b.id);
}

} // namespace

bool writeJournalJson(QIODevice &out, const QString &caseNumber, const QString &name,
    const std::function<std::optional<JournalEntry>()> &next)
{
    // The document as Qt writes it indented, its members in the order of their names: the
    // entries first, each one written as its own document two levels in, then the rest.
    const QJsonObject rest {
        { QStringLiteral("format"), formatName },
        { QStringLiteral("version"), formatVersion },
        { QStringLiteral("patient"),
            QJsonObject { { QStringLiteral("caseNumber"), caseNumber }, { QStringLiteral("name"), name } } },
    };
    bool written = put(out, "{\n    \"entries\": [");
    bool first = true;
    // The entries of one piece of work are held until it ends, for the id of its first entry,
    // whichever way in time the entries come: the memory of one row, never of the stay.
    QList<JournalEntry> row;
    const auto writeRow = [&] {
        if (row.isEmpty())
            return;
        const qint64 rowId = std::min_element(row.begin(), row.end(), earlierOnTheJournal)->id;
        for (const JournalEntry &entry : row) {
            if (!written)
                break;
            QByteArray object = QJsonDocument(entryObject(entry, rowId)).toJson(QJsonDocument::Indented);
            object.chop(1);
            object.replace('\n', QByteArrayLiteral("\n        "));
            written = put(out, first ? "\n        " : ",\n        ") && put(out, object);
            first = false;
        }
        row.clear();
    };
    while (written) {
        std::optional<JournalEntry> entry = next();
        if (!entry)
            break;
        if (!row.isEmpty() && !samePieceOfWork(row.last(), *entry))
            writeRow();
        row << std::move(*entry);
    }
    writeRow();
    const QByteArray tail = QJsonDocument(rest).toJson(QJsonDocument::Indented).mid(2);
    return written && put(out, "\n    ],\n") && put(out, tail);
}

QByteArray journalJson(const QString &caseNumber, const QString &name, const QList<JournalEntry> &entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    qsizetype at = 0;
    writeJournalJson(buffer, caseNumber, name,
        [&]() { return at < entries.size() ? std::optional<JournalEntry>(entries[at++]) : std::nullopt; });
    return buffer.data();
}

} // namespace patients
