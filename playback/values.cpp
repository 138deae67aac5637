/*
 * Reads the current value of an addressed thing as text for readValue. readValue switches on the
 * address kind: the focused widget, the names of open windows, the clipboard, a property the
 * application publishes, a window's title or state, or a text or property of a control. A control
 * read first asks each extension and only then probes the Qt widget and action types with
 * qobject_cast. Truth values print as yes or no, sizes as width,height and colours as #rrggbb, and
 * anything that cannot be read ends in fail(), which throws PlaybackError as the header states.
 */
#include "playback/values.h"

#include "desktop/plausibility_hint.h"
#include "desktop/stale_figures.h"
#include "playback/address.h"
#include "playback/extension.h"
#include "playback/playback_error.h"
#include "playback/window_catcher.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace playback
{

namespace
{

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

std::optional<QString> textOf(const QObject *control)
{
    // Each supported type reports the text a person would see, such as the current item of a combo
    // box or list view; any other type gives no value, which controlValue reports as showing no
    // text.
    if (auto edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto edit = qobject_cast<const QPlainTextEdit *>(control))
        return edit->toPlainText();
    if (auto edit = qobject_cast<const QTextEdit *>(control))
        return edit->toPlainText();
    if (auto spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    if (auto group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (auto list = qobject_cast<const QListView *>(control))
        return list->currentIndex().data().toString();
    if (auto action = qobject_cast<const QAction *>(control))
        return action->text();
    return std::nullopt;
}

std::optional<QString> itemsOf(const QObject *control)
{
    QStringList items;
    // An empty combo or list gives an empty string, not no value; items "a" and "b" give "a|b".
    if (auto combo = qobject_cast<const QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else if (auto list = qobject_cast<const QListView *>(control)) {
        // The items the list holds; one that reads its items as it is scrolled, those read.
        for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i)
            items << list->model()->index(i, list->modelColumn(), list->rootIndex()).data().toString();
    } else {
        return std::nullopt;
    }
    return items.join(u'|');
}

std::optional<bool> checkedOf(const QObject *control)
{
    // A button that is not checkable reports not checked, so it reads as no.
    if (auto button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    if (auto action = qobject_cast<const QAction *>(control))
        return action->isChecked();
    if (auto group = qobject_cast<const QGroupBox *>(control))
        return group->isChecked();
    return std::nullopt;
}

// The colour the widget is drawn with: its palette after polishing, which is where the
// programs' looks put their colours.
QString colourOf(QWidget *widget, bool background)
{
    // Polishing first lets the style and style sheets set the palette, which an unpolished widget
    // would not yet carry.
    widget->ensurePolished();
    const QPalette::ColorRole role = background ? widget->backgroundRole() : widget->foregroundRole();
    return widget->palette().color(role).name(QColor::HexRgb);
}

QString sizeText(const QSize &size)
{
    // A 640 by 480 size reads as "640,480".
    return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
}

// The rectangle of a control in the coordinates of its window's client area.
QString geometryOf(const QWidget *widget, const QWidget *window)
{
    // mapTo needs window to be an ancestor of widget; a control at 10,20 sized 80 by 25 reads
    // "10,20,80,25".
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    return QStringLiteral("%1,%2,").arg(origin.x()).arg(origin.y()) + sizeText(widget->size());
}

// The text box a hint can sit in: the box itself or the edit field of an editable list.
const QLineEdit *hintedEdit(const QObject *control)
{
    if (auto edit = qobject_cast<const QLineEdit *>(control))
        return edit;
    // lineEdit() is null for a combo that is not editable, so such a combo has no hint to read.
    if (auto combo = qobject_cast<const QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// The tooltip of the visible plausibility sign in the box, or "" when none shows.
std::optional<QString> hintOf(const QObject *control)
{
    const QLineEdit *edit = hintedEdit(control);
    if (!edit)
        return std::nullopt;
    return desktop::shownHint(edit);
}

QString controlValue(const ControlRef &ref, const QString &property)
{
    // Extensions are asked first, so one that answers overrides the built-in reading even for
    // properties handled below.
    for (const std::unique_ptr<Extension> &extension : extensions()) {
        if (std::optional<QString> value = extension->read(ref.control, property))
            return *value;
    }
    auto *widget = qobject_cast<QWidget *>(ref.control);
    auto *action = qobject_cast<QAction *>(ref.control);
    std::optional<QString> value;
    if (property.isEmpty()) {
        value = textOf(ref.control);
    } else if (property == QLatin1String("enabled")) {
        if (widget || action)
            value = yesNo(widget ? widget->isEnabled() : action->isEnabled());
    } else if (property == QLatin1String("visible")) {
        // isVisibleTo(ref.window) judges visibility relative to the control's own window, so a
        // control in a minimised window can still read yes.
        if (widget || action)
            value = yesNo(widget ? widget->isVisibleTo(ref.window) : action->isVisible());
    } else if (property == QLatin1String("checked")) {
        if (std::optional<bool> checked = checkedOf(ref.control))
            value = yesNo(*checked);
    } else if (property == QLatin1String("background") || property == QLatin1String("foreground")) {
        if (widget)
            value = colourOf(widget, property == QLatin1String("background"));
    } else if (property == QLatin1String("items")) {
        value = itemsOf(ref.control);
    } else if (property == QLatin1String("geometry")) {
        if (widget)
            value = geometryOf(widget, ref.window);
    } else if (property == QLatin1String("tooltip")) {
        if (widget || action)
            value = widget ? widget->toolTip() : action->toolTip();
    } else if (property == QLatin1String("hint")) {
        value = hintOf(ref.control);
    } else if (property == QLatin1String("stale")) {
        if (widget)
            value = yesNo(desktop::StaleFigures::isStale(widget));
    } else {
        // An unknown property fails at once; a known one that does not apply to this type leaves
        // value empty and fails below instead.
        fail(QStringLiteral("unknown property :%1").arg(property));
    }
    if (!value) {
        // A label asked for :checked, for example, fails with "<name> has no :checked".
        fail(property.isEmpty() ? QStringLiteral("%1 shows no text").arg(ref.name)
                                : QStringLiteral("%1 has no :%2").arg(ref.name, property));
    }
    return *value;
}

QString windowValue(const Address &address)
{
    // :open is answered before openWindow is called, because openWindow throws for a window that
    // is not open and :open must then read no.
    if (address.property == QLatin1String("open"))
        return yesNo(findOpenWindow(address.window) != nullptr);
    QWidget *window = openWindow(address.window);
    if (address.property.isEmpty())
        return window->windowTitle();
    if (address.property == QLatin1String("active"))
        return yesNo(window->isActiveWindow());
    if (address.property == QLatin1String("geometry"))
        return sizeText(window->size());
    // fail throws, so no return follows the last check.
    fail(QStringLiteral("a window has no :%1 (it has :open, :active and :geometry)").arg(address.property));
}

QString applicationValue(const QString &name)
{
    // The name goes to QObject::property as UTF-8; an invalid QVariant means the application holds
    // no such property.
    const QVariant value = qApp->property(name.toUtf8().constData());
    if (!value.isValid())
        fail(QStringLiteral("the program publishes no property %1").arg(name));
    return value.toString();
}

} // namespace

QString readValue(const Address &address, const WindowCatcher &windows)
{
    switch (address.kind) {
    case Address::Kind::Focus:
        return nameOfFocus(QApplication::focusWidget());
    case Address::Kind::Windows: {
        QStringList names;
        // Only named, visible windows are listed, in the order they were first shown, joined by
        // single blanks.
        const QList<QWidget *> open = windows.openWindows();
        for (const QWidget *window : open)
            names << window->objectName();
        return names.join(u' ');
    }
    case Address::Kind::Clipboard:
        return QApplication::clipboard()->text();
    case Address::Kind::Application:
        return applicationValue(address.property);
    case Address::Kind::Window:
        return windowValue(address);
    case Address::Kind::Control:
        return controlValue(findControl(openWindow(address.window), address.control), address.property);
    }
    // Reached only if kind holds a value outside the enumerators handled above.
    return QString();
}

} // namespace playback
