#include "desktop/program_style.h"

#include "desktop/banded_painting.h"
#include "desktop/deferred_icon.h"
#include "desktop/png_pictures.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <optional>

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

// The arrow and the apply mark, as Fusion makes them of Qt's files of 16, 32 and 128 pixels
// when no icon theme is set and text runs left to right. Null for the others, and should Qt
// have moved its files.
QIcon fusionIconOfFiles(QStyle::StandardPixmap which)
{
    const char *name = nullptr;
    if (which == QStyle::SP_DialogApplyButton)
        name = "standardbutton-apply";
    else if (which == QStyle::SP_ArrowRight)
        name = "right";
    if (!name || !QIcon::themeName().isEmpty() || QGuiApplication::isRightToLeft())
        return QIcon();
    return pngIcon(qtImages + QLatin1String(name) + QStringLiteral("-%1.png"), { 16, 32, 128 });
}

class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *style)
        : QProxyStyle(style)
        , m_fusion(isFusion(style))
    {
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (m_fusion && painter) {
            // Fusion draws a tab page's frame without clips of its own (a style that set one
            // would draw the whole frame in every part).
            if (element == PE_FrameTabWidget) {
                paintOutlineInParts(
                    *painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
                return;
            }
            if (element == PE_FrameGroupBox && !groupBoxFrame().isNull()) {
                drawGroupBoxFrame(*option, *painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The option and widget are gone by the time the icon is made; the standard icons do
    // not depend on them but for the layout direction, which a program sets once.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *, const QWidget *) const override
    {
        return deferredIcon([style = QPointer<QStyle>(baseStyle()), fusion = m_fusion, which] {
            if (fusion) {
                const QIcon ofFiles = fusionIconOfFiles(which);
                if (!ofFiles.isNull())
                    return ofFiles;
            }
            return style ? style->standardIcon(which) : QIcon();
        });
    }

private:
    // As Fusion frames a group box: its picture of a frame, stretched between corners of 6
    // pixels, from 3 pixels below the title's room (a box with neither title nor check box
    // has none).
    void drawGroupBoxFrame(const QStyleOption &option, QPainter &painter, const QWidget *widget) const
    {
        int top = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height());
        qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
    }

    const QPixmap &groupBoxFrame() const
    {
        if (!m_groupBoxFrame)
            m_groupBoxFrame = pngPixmap(qtImages + QStringLiteral("fusion_groupbox.png"));
        return *m_groupBoxFrame;
    }

    const bool m_fusion;
    mutable std::optional<QPixmap> m_groupBoxFrame;
};

} // namespace

QStyle *programStyle(QStyle *style)
{
    return new ProgramStyle(style);
}

} // namespace desktop
