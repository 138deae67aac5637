/*
 * Wraps the chosen style in a proxy that, under Fusion with a left-to-right layout, takes the menu
 * bar's extension-button icon from Qt's own PNG files through pngIcon. iconOfQtFiles reads two
 * other icons from the same files. Both fall back to the style's own icon when the files give a
 * null icon.
 */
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
    // Walks down any chain of proxies to the style that actually draws, so a proxy over Fusion
    // still counts as Fusion.
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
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
        // Every menu bar makes its extension button as it is built; Fusion makes its icon of
        // its files whatever the icon theme, as this does.
        if (m_fusion && which == SP_ToolBarHorizontalExtensionButton && !QGuiApplication::isRightToLeft()) {
            const QIcon ofFiles = pngIcon(qtImages + QStringLiteral("toolbar-ext-h-%1.png"), { 8, 16, 32 });
            // A null icon means the files gave nothing, and the base style's icon is used instead.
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

QIcon iconOfQtFiles(QStyle::StandardPixmap which, const QStyle *style)
{
    QIcon ofFiles;
    if (!QGuiApplication::isRightToLeft()) {
        if (which == QStyle::SP_DialogApplyButton)
            ofFiles = pngIcon(qtImages + QStringLiteral("standardbutton-apply-%1.png"), { 16, 32, 128 });
        else if (which == QStyle::SP_ArrowRight)
            ofFiles = pngIcon(qtImages + QStringLiteral("right-%1.png"), { 16, 32, 128 });
    }
    return ofFiles.isNull() ? style->standardIcon(which) : ofFiles;
}

} // namespace desktop
