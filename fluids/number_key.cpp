/*
 * Maps a typed character to what a numeric box accepts, or to nothing.
 */
#include "fluids/number_key.h"

namespace fluids
{

std::optional<QChar> FilterNumberKey(QChar typed)
{
    // Each of these becomes a full stop before the test below, so it passes.
    static constexpr char16_t fullStopKeys[] = { u',', u'\u201A', u'Ю', u'ю' };
    for (const char16_t key : fullStopKeys) {
        if (typed == key)
            typed = u'.';
    }
    if ((typed >= u'0' && typed <= u'9') || typed == u'.' || typed == u'\b')
        return typed;
    return std::nullopt;
}

} // namespace fluids
