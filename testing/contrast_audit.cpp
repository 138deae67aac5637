#include "testing/contrast_audit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace testing
{

namespace
{

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The roles a control draws its text and what lies behind it with. Option buttons, check
// boxes and group titles write on the window behind them, text boxes and editable lists on
// their base; buttons on their face.
std::optional<std::pair<QPalette::ColorRole, QPalette::ColorRole>> textRoles(const QWidget *control)
{
    using Roles = std::pair<QPalette::ColorRole, QPalette::ColorRole>;
    if (qobject_cast<const QRadioButton *>(control) || qobject_cast<const QCheckBox *>(control)
        || qobject_cast<const QGroupBox *>(control))
        return Roles { QPalette::WindowText, QPalette::Window };
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
        || qobject_cast<const QTextEdit *>(control))
        return Roles { QPalette::Text, QPalette::Base };
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->isEditable() ? Roles { QPalette::Text, QPalette::Base }
                                  : Roles { QPalette::ButtonText, QPalette::Button };
    if (qobject_cast<const QAbstractButton *>(control))
        return Roles { QPalette::ButtonText, QPalette::Button };
    if (qobject_cast<const QLabel *>(control))
        return Roles { control->foregroundRole(), control->backgroundRole() };
    return std::nullopt;
}

// A label or button without a caption (a picture, a frame) has no text to read; a text box
// has, once something is typed into it.
bool showsText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return !group->title().isEmpty();
    return true;
}

QString nameOf(const QWidget *control)
{
    if (!control->objectName().isEmpty())
        return control->objectName();
    const QWidget *parent = control->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(control->metaObject()->className()), parent ? nameOf(parent) : QString());
}

// The colour most pixels of PLACE have in PICTURE besides those of the text itself: what lies
// behind a control's text, as it was painted, whether by the control, a parent or a style
// sheet. (A large text on a gradient has more pixels of its own colour than of any one row.)
QColor mostFrequentColour(const QImage &picture, const QRect &place, const QColor &text)
{
    QHash<QRgb, int> counts;
    const QRect inside = place & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (row[x] != text.rgb())
                ++counts[row[x]];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > mostCount) {
            most = count.key();
            mostCount = count.value();
        }
    }
    return QColor(most);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkDesktopPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(240, 240, 240);
    const QColor disabledText(127, 127, 127);
    QPalette palette(text, window, window.lighter(150), window.darker(200), window.darker(150), text, base);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

QList<OwnColours> ownColours(QWidget *window)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<OwnColours> found;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto roles = textRoles(control);
        if (!roles || !control->isVisible() || !showsText(control))
            continue;
        const QPalette::ColorGroup group = control->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette &painted = control->palette();
        const QPalette given = QApplication::palette(control);
        const QColor text = painted.color(group, roles->first);
        // Text boxes and buttons paint their own base or face from the palette; the others
        // write on whatever lies behind them.
        const bool ownFace = roles->second != QPalette::Window;
        const QRect place(control->mapTo(window, QPoint()) * picture.devicePixelRatio(),
            control->size() * picture.devicePixelRatio());
        const QColor background
            = ownFace ? painted.color(group, roles->second) : mostFrequentColour(picture, place, text);
        if (text == given.color(group, roles->first) && background == given.color(group, roles->second))
            continue;
        found.append(
            { nameOf(control), control->isEnabled(), text, background, painted.color(QPalette::Active, roles->first) });
    }
    return found;
}

QStringList hardToRead(QWidget *window, double least)
{
    QStringList faults;
    for (const OwnColours &own : ownColours(window)) {
        const double ratio = contrastRatio(own.text, own.background);
        const auto line = [&] {
            return QStringLiteral("%1: %2 on %3, %4 : 1")
                .arg(own.control, own.text.name(), own.background.name())
                .arg(ratio, 0, 'f', 1);
        };
        if (own.enabled && ratio < least)
            faults << line();
        else if (!own.enabled && own.text == own.enabledText)
            faults << line() + QStringLiteral(" (disabled)");
    }
    return faults;
}

} // namespace testing
