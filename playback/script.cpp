/*
 * Turns scenario bytes into lines and words, and turns text back into the quoted form those words
 * are read from. scenarioLines first has firstBadLine check every line, then splits the decoded
 * text on line feeds. splitWords walks one line and hands each word to quotedWord or bareWord at
 * its first character; both move the shared position past the word. keyCombinations parses one key
 * word into combinations, and quoted writes only escapes that quotedWord reads back. Errors inside
 * a line go through fail, while byte errors come back as a line number and a reason.
 */
#include "playback/script.h"

#include "playback/playback_error.h"

#include <QBuffer>
#include <QKeySequence>
#include <QStringDecoder>

#include <algorithm>

namespace playback
{

namespace
{

bool isBlank(QChar c)
{
    // A carriage return counts as a blank, so a line that still holds one splits as if it did not.
    return c == u' ' || c == u'\t' || c == u'\r';
}

// Reads the quoted word that starts at line[pos] (the opening quote); pos ends after the closing quote.
QString quotedWord(const QString &line, qsizetype &pos)
{
    QString word;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line.at(pos);
        if (c == u'"') {
            ++pos;
            // The closing quote must end the word, so "ab"c is refused rather than read as one or
            // two words.
            if (pos < line.size() && !isBlank(line.at(pos)))
                fail(QStringLiteral("a blank must follow the closing quote"));
            return word;
        }
        if (c != u'\\') {
            word += c;
            continue;
        }
        // A backslash as the last character leaves the loop, which ends in the unterminated quote
        // failure.
        if (++pos == line.size())
            break;
        switch (line.at(pos).unicode()) {
        case '"':
            word += u'"';
            break;
        case '\\':
            word += u'\\';
            break;
        case 'n':
            word += u'\n';
            break;
        case 't':
            word += u'\t';
            break;
        case 'u': {
            // Exactly four hexadecimal digits, as printed values write control characters.
            const QString digits = line.mid(pos + 1, 4);
            const bool hexadecimal = digits.size() == 4 && std::all_of(digits.cbegin(), digits.cend(), [](QChar d) {
                return (d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f') || (d >= u'A' && d <= u'F');
            });
            if (!hexadecimal)
                fail(QStringLiteral("\\u takes four hexadecimal digits, as in \\u001b"));
            word += QChar(digits.toUShort(nullptr, 16));
            pos += 4;
            break;
        }
        default:
            fail(QStringLiteral("unknown escape \\%1 in a quoted text").arg(line.at(pos)));
        }
    }
    fail(QStringLiteral("unterminated quote"));
}

QString bareWord(const QString &line, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < line.size() && !isBlank(line.at(pos))) {
        if (line.at(pos) == u'"')
            fail(QStringLiteral("a quote inside a word; quote the whole word"));
        ++pos;
    }
    return line.mid(start, pos - start);
}

} // namespace

int firstBadLine(QIODevice &source, QString &reason)
{
    // Line by line, so that a bad byte is reported at its line; stateless, so that a
    // sequence cut short at the end of a line is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (int line = 1; !source.atEnd(); ++line) {
        // The bound keeps a source with no line feeds from being read whole into memory. A line
        // longer than the limit comes back cut off and is still over the limit after the chop, so
        // the loop returns before reading its rest.
        QByteArray bytes = source.readLine(longestScenarioLine + 2);
        // Only the line feed is dropped; a carriage return stays and is decoded with the line.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.size() > longestScenarioLine) {
            reason = QStringLiteral("line longer than %1 bytes").arg(longestScenarioLine);
            return line;
        }
        const QString decoded = decoder(bytes);
        if (decoder.hasError()) {
            reason = QStringLiteral("not UTF-8");
            return line;
        }
    }
    // This is also reached for an empty source, whose loop never runs.
    return 0;
}

std::optional<QStringList> scenarioLines(const QByteArray &bytes, int &badLine)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QString reason;
    badLine = firstBadLine(buffer, reason);
    if (badLine != 0)
        return std::nullopt;
    // Each line has passed the check, so fromUtf8 replaces nothing here. A final line feed yields
    // a last empty line: "a\nb\n" gives a, b and an empty line, which splitWords returns nothing
    // for.
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : lines)
        line.remove(u'\r');
    return lines;
}

std::optional<QStringList> splitWords(const QString &line)
{
    QStringList words;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        if (pos == line.size())
            break;
        // A # starts a comment only as the first word; after a word it is read as an ordinary bare
        // word.
        if (words.isEmpty() && line.at(pos) == u'#')
            return std::nullopt;
        words << (line.at(pos) == u'"' ? quotedWord(line, pos) : bareWord(line, pos));
    }
    // A line of blanks ends here. A quoted "" gives one empty word, so it is not treated as blank.
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

QList<QKeyCombination> keyCombinations(const QString &keys)
{
    // Splits at commas that end a combination. For "Ctrl+,, End" the first comma follows "+" and
    // joins "Ctrl+,", the second starts a new part, and the parts are "Ctrl+," and " End".
    QStringList parts { QString() };
    for (const QChar c : keys) {
        const QString trimmed = parts.last().trimmed();
        if (c == u',' && !trimmed.isEmpty() && !trimmed.endsWith(u'+'))
            parts << QString();
        else
            parts.last() += c;
    }
    QList<QKeyCombination> combinations;
    for (const QString &part : std::as_const(parts)) {
        // An empty part, as from "F1," with its trailing comma, gives a sequence of count 0 and
        // fails here, as does a part holding two keys.
        const QKeySequence sequence = QKeySequence::fromString(part.trimmed(), QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
            fail(QStringLiteral("%1 is no key sequence (write keys as F1, Ctrl+F3, Esc, Return, Tab, Alt+Ч)")
                     .arg(quoted(keys)));
        combinations << sequence[0];
    }
    return combinations;
}

QString quoted(const QString &text)
{
    QString result = QStringLiteral("\"");
    result.reserve(text.size() + 2);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        switch (c.unicode()) {
        case '"':
            result += QStringLiteral("\\\"");
            break;
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '\n':
            result += QStringLiteral("\\n");
            break;
        case '\t':
            result += QStringLiteral("\\t");
            break;
        default:
            // Every other control character, and a lone half of a surrogate pair (which
            // UTF-8 cannot carry), in a form that reads back as the same character.
            const bool paired = c.isHighSurrogate() ? at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
                                                    : at > 0 && text.at(at - 1).isHighSurrogate();
            if (c.category() == QChar::Other_Control || (c.isSurrogate() && !paired))
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result + u'"';
}

} // namespace playback
