#include "playback/script.h"

#include "playback/playback_error.h"

#include <QKeySequence>

namespace playback
{

namespace
{

bool isBlank(QChar c)
{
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
            if (pos < line.size() && !isBlank(line.at(pos)))
                fail(QStringLiteral("a blank must follow the closing quote"));
            return word;
        }
        if (c != u'\\') {
            word += c;
            continue;
        }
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

std::optional<QStringList> splitWords(const QString &line)
{
    QStringList words;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line.at(pos)))
            ++pos;
        if (pos == line.size())
            break;
        if (words.isEmpty() && line.at(pos) == u'#')
            return std::nullopt;
        words << (line.at(pos) == u'"' ? quotedWord(line, pos) : bareWord(line, pos));
    }
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

QList<QKeyCombination> keyCombinations(const QString &keys)
{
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
    for (const QChar c : text) {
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
            result += c;
        }
    }
    return result + u'"';
}

} // namespace playback
