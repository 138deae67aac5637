#pragma once

#include <QProxyStyle>

namespace desktop
{

// Whether STYLE, or the style under its proxies, is Fusion: the style whose drawing the start
// code knows and reproduces in cheaper ways.
inline bool isFusion(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace desktop
