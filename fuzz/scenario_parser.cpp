// The scenario reader: fuzzed bytes as a scenario file, every line split into words, every
// word read as an address and as keys, and every word printed and read back.

#include "fuzz_checks.h"
#include "playback/address.h"
#include "playback/playback_error.h"
#include "playback/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace playback;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    int badLine = 0;
    const std::optional<QStringList> lines = scenarioLines(bytes, badLine);
    if (!lines) {
        fuzz::require(badLine >= 1 && badLine <= bytes.count('\n') + 1, "bad line out of the file");
        return 0;
    }
    for (const QString &line : *lines) {
        std::optional<QStringList> words;
        try {
            words = splitWords(line);
        } catch (const PlaybackError &) {
            continue;
        }
        if (!words)
            continue;
        for (const QString &word : *words) {
            // What print writes of a value, pasted into an expect, is that value again.
            const std::optional<QStringList> again = splitWords(QStringLiteral("expect a.b ") + quoted(word));
            fuzz::require(
                again && again->size() == 3 && again->last() == word, "printed value does not read back", word);
            try {
                parseAddress(word);
            } catch (const PlaybackError &) {
            }
            try {
                keyCombinations(word);
            } catch (const PlaybackError &) {
            }
        }
    }
    return 0;
}
