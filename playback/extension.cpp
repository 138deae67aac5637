/*
 * Keeps every added extension in one process-wide list, in the order added, and gives the base
 * class answers that decline: no value, no drawing widget, no position, window not taken.
 */
#include "playback/extension.h"

namespace playback
{

namespace
{

std::vector<std::unique_ptr<Extension>> &registry()
{
    // A function-local static, so the list exists at its first use whatever the order of static
    // initialisation.
    static std::vector<std::unique_ptr<Extension>> all;
    return all;
}

} // namespace

std::optional<QString> Extension::read(QObject *, const QString &) const
{
    return std::nullopt;
}

QWidget *Extension::drawingWidget(QObject *) const
{
    return nullptr;
}

std::optional<QPointF> Extension::positionOfValues(QObject *, QPointF) const
{
    return std::nullopt;
}

bool Extension::catchShownWindow(QWidget *, Host &)
{
    return false;
}

void addExtension(std::unique_ptr<Extension> extension)
{
    registry().push_back(std::move(extension));
}

const std::vector<std::unique_ptr<Extension>> &extensions()
{
    return registry();
}

} // namespace playback
