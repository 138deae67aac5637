#pragma once

#include <QString>

// The dopamine dose-band reference: the chooser Form4 opens one fixed text window per
// band. Each page is a window of its own (object name, title, text).
namespace dopamine_reference
{

struct Page {
    QString window;
    QString title;
    QString text;
    // Doses above the highest band: the page is a red warning.
    bool warning = false;
};

// The page of the band the chooser's list shows, spelled exactly; nullptr for any other text.
const Page *pageForBand(const QString &listText);

// The page shown by the window with that object name; nullptr for an unknown name.
const Page *pageNamed(const QString &window);

} // namespace dopamine_reference
