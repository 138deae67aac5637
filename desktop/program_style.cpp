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

// The icons shown at start that Fusion makes of Qt's own files when no icon theme is set and
// text runs left to right: the arrow and the apply mark of the workbench's buttons, and the
// extension button every menu bar makes as it is built. Null for the others, and should Qt
// have moved its files.
QIcon fusionIconOfFiles(QStyle::StandardPixmap which)
{
    if (!QIcon::themeName().isEmpty() || QGuiApplication::isRightToLeft())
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
