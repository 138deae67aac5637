#include "playback/playback.h"

#include <QApplication>

namespace playback {

Options prepare(int &, char **)
{
    return {};
}

int exec(QApplication &app, const Options &)
{
    return app.exec();
}

} // namespace playback
