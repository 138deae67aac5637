#include "desktop/program_style.h"

#include "desktop/png_pictures.h"

#include <QGuiApplication>
#include <QProxyStyle>

namespace desktop
{

namespace
{

const QString qtImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

bool isFusion(const QStyle *style)
{
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// The icons shown at start that Fusion makes of Qt's own files when text runs left to right:
// the arrow and the apply mark of the workbench's buttons, and the extension button every
// menu bar makes as it is built. Null for the others, and should Qt have moved its files.
QIcon fusionIconOfFiles(QStyle::StandardPixmap which)
{
    if (QGuiApplication::isRightToLeft())
        return QIcon();
    switch (which) {
    case QStyle::SP_DialogApplyButton:
        return pngIcon(qtImages + QStringLiteral("standardbutton-apply-%1.png"), { 16, 32, 128 });
    case QStyle::SP_ArrowRight:
        return pngIcon(qtImages + QStringLiteral("right-%1.png"), { 16, 32, 128 });
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return pngIcon(qtImages + QStringLiteral("toolbar-ext-h-%1.png"), { 8, 16, 32 });
    default:
        return QIcon();
    }
}

// The name Fusion first asks the icon theme for, when one is set, before it takes its files;
// empty for the menu bar's extension button, which it always makes of its files.
QString themeIconName(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_DialogApplyButton:
        return QStringLiteral("dialog-ok-apply");
    case QStyle::SP_ArrowRight:
        return QStringLiteral("go-next");
    default:
        return QString();
    }
}

class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *style)
        : QProxyStyle(style)
        , m_fusion(isFusion(style))
    {
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (m_fusion) {
            // With an icon theme set (on X Qt names its fallback "hicolor" even where the desktop
            // sets none), Fusion asks the theme first and takes its files only when the theme has
            // no such icon, reading them as Qt reads any file (every image plugin loaded). What
            // a theme gives is left to Fusion itself.
            const QString themed = themeIconName(which);
            if (!themed.isEmpty() && !QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(themed))
                return QProxyStyle::standardIcon(which, option, widget);
            const QIcon ofFiles = fusionIconOfFiles(which);
            if (!ofFiles.isNull())
                return ofFiles;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    const bool m_fusion;
};

} // namespace

QStyle *programStyle(QStyle *style)
{
    return new ProgramStyle(style);
}

} // namespace desktop
