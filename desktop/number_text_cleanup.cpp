/*
 * Walks the text one UTF-16 unit at a time and builds a copy in which no-break spaces become plain
 * spaces, U+2212 becomes a hyphen-minus and format characters are dropped.
 */
#include "desktop/number_text_cleanup.h"

namespace desktop
{

QString numberTextCleanedUp(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Characters beyond 16 bits (format characters among them) come as surrogate pairs.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(c, text[i + 1]);
            if (QChar::category(codePoint) != QChar::Other_Format)
                cleaned.append(text.mid(i, 2));
            // Steps past the low surrogate already taken with its pair; a lone surrogate is not a
            // format character, so it is kept.
            ++i;
        } else if (c == u'\u00A0' || c == u'\u2007' || c == u'\u202F') {
            cleaned += u' ';
        } else if (c == u'\u2212') {
            cleaned += u'-';
        } else if (c.category() != QChar::Other_Format) {
            cleaned += c;
        }
    }
    return cleaned;
}

} // namespace desktop
