#include "desktop/deferred_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace desktop
{

namespace
{

// Answers as the made icon's own engine would. QIcon hands its engine sizes in device
// pixels, the made icon's public functions take sizes in logical pixels: at a device pixel
// ratio above 1 the sizes are converted on the way.
class DeferredIconEngine : public QIconEngine
{
public:
    struct Source {
        explicit Source(std::function<QIcon()> maker)
            : make(std::move(maker))
        {
        }

        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source)
        : m_source(std::move(source))
    {
    }

    // QIcon has already fitted RECT to the icon: the pixmap for that size fills it, as
    // Qt's own engines draw it. (The icon's own paint would fit it a second time, and at
    // a size between two of its pixmaps pick the smaller one.)
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(scale > 1 ? size / scale : size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = qApp->devicePixelRatio();
        if (!(ratio > 1))
            return icon().actualSize(size, mode, state);
        return icon().actualSize(size / ratio, mode, state) * ratio;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_source); }

private:
    const QIcon &icon()
    {
        if (!m_source->icon)
            m_source->icon = m_source->make();
        return *m_source->icon;
    }

    // Shared with the engine's clones, so that the icon is made once for all of them.
    std::shared_ptr<Source> m_source;
};

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::make_shared<DeferredIconEngine::Source>(std::move(make))));
}

} // namespace desktop
