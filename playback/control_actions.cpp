/*
 * Carries out what a person does with a named control; each such action begins with requireUsable,
 * which finds the drawing widget and fails when its window cannot be reached or the widget is
 * hidden or disabled. Clicks, picks and pointer actions then activate the window and send input
 * through the simulation helpers. Setting text instead replaces the contents directly, as a paste
 * would. Chart positions come from the first extension that can place values.
 */
#include "playback/actions.h"

#include "playback/address.h"
#include "playback/extension.h"
#include "playback/input_simulation.h"
#include "playback/playback_error.h"
#include "playback/script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>

#include <cmath>

namespace playback
{

namespace
{

// Usability is checked before the kind, so a hidden control that is no button is reported as
// hidden.
template <class Kind> Kind *controlOfKind(const ControlRef &ref, const char *kindName)
{
    QWidget *widget = requireUsable(ref);
    auto *control = qobject_cast<Kind *>(widget);
    if (!control)
        fail(QStringLiteral("%1 is not %2").arg(ref.name, QLatin1String(kindName)));
    return control;
}

// Where a click presses the button: on the indicator of a check box or option button
// (their caption may lie outside the area that reacts), else in the middle.
QPoint clickPoint(QAbstractButton *button)
{
    QStyle::SubElement indicator;
    if (qobject_cast<QCheckBox *>(button))
        indicator = QStyle::SE_CheckBoxIndicator;
    else if (qobject_cast<QRadioButton *>(button))
        indicator = QStyle::SE_RadioButtonIndicator;
    else
        return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    // The style is asked for the indicator's rectangle with the button's own option, so the click
    // lands where that style draws the box.
    return button->style()->subElementRect(indicator, &option, button).center();
}

// A caption as it is shown: "&" marks the access key, "&&" is a shown "&".
QString shownCaption(const QString &caption)
{
    QString shown;
    // Each "&" is skipped and the next character kept: "Save && E&xit" shows as "Save & Exit", and
    // a lone "&" at the end stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

void replaceLineText(QLineEdit *edit, const QString &name, const QString &text)
{
    if (edit->isReadOnly())
        fail(QStringLiteral("%1 is read-only").arg(name));
    // A paste: the edit's validator and length limit apply, and the edit reports it as
    // the user's edit.
    edit->selectAll();
    edit->insert(text);
}

void pickListItem(QListView *list, const ControlRef &ref, const QString &text)
{
    // A list that reads its items as it is scrolled is read on until the item comes.
    QAbstractItemModel *model = list->model();
    QModelIndex found;
    // When a row reaches the end of the rows read so far, more are fetched, and the search ends
    // once fetching adds none: with 3 rows read and more to fetch, row 3 calls fetchMore, and if
    // rowCount is still 3 the loop stops.
    for (int row = 0; !found.isValid(); ++row) {
        if (row == model->rowCount(list->rootIndex())) {
            if (!model->canFetchMore(list->rootIndex()))
                break;
            model->fetchMore(list->rootIndex());
            if (row == model->rowCount(list->rootIndex()))
                break;
        }
        const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
        // The display text must equal TEXT exactly; the first match is taken.
        if (index.data().toString() == text)
            found = index;
    }
    if (!found.isValid())
        fail(QStringLiteral("the list %1 has no item %2").arg(ref.name, quoted(text)));
    // Scrolled first so the item's rectangle lies inside the viewport when it is clicked.
    list->scrollTo(found);
    clickAt(list->viewport(), list->visualRect(found).center());
}

// A press activates the window, as a click does; a move does not.
void pointerAt(QWidget *window, QWidget *widget, QEvent::Type type, QPointF position)
{
    if (type == QEvent::MouseButtonPress)
        activateWindow(window);
    sendMouse(widget, type, position);
}

} // namespace

QWidget *requireUsable(const ControlRef &ref)
{
    // For a control that is no widget this is the widget an extension names, such as the chart of
    // a series, so it is hidden or disabled when that widget is.
    QWidget *widget = drawingWidget(ref.control);
    if (!widget)
        fail(QStringLiteral("%1 is not a control a person can act on").arg(ref.name));
    requireReachable(ref.window);
    // Judged relative to the window, so a control on a tab page that is not in front counts as
    // hidden.
    if (!widget->isVisibleTo(ref.window))
        fail(QStringLiteral("%1 is hidden").arg(ref.name));
    if (!widget->isEnabled())
        fail(QStringLiteral("%1 is disabled").arg(ref.name));
    return widget;
}

void typeInto(const ControlRef &ref, const QString &text)
{
    QWidget *control = requireUsable(ref);
    activateWindow(ref.window);
    giveFocus(control);
    // Text goes to the widget that took the focus, which may differ from the control named.
    typeText(QApplication::focusWidget(), text);
}

void setTextOf(const ControlRef &ref, const QString &text)
{
    QWidget *control = requireUsable(ref);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        replaceLineText(edit, ref.name, text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A combo box that cannot be edited only takes a pick.
        if (!combo->lineEdit())
            fail(QStringLiteral("the list %1 has no edit field; pick one of its items").arg(ref.name));
        replaceLineText(combo->lineEdit(), ref.name, text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        if (plain->isReadOnly())
            fail(QStringLiteral("%1 is read-only").arg(ref.name));
        // Many-line boxes take TEXT as plain text, so markup in it shows as written.
        plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        if (rich->isReadOnly())
            fail(QStringLiteral("%1 is read-only").arg(ref.name));
        rich->setPlainText(text);
    } else {
        fail(QStringLiteral("%1 is not a text box").arg(ref.name));
    }
}

void pickItem(const ControlRef &ref, const QString &item)
{
    QWidget *control = requireUsable(ref);
    activateWindow(ref.window);
    if (auto *list = qobject_cast<QListView *>(control)) {
        pickListItem(list, ref, item);
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    if (!combo)
        fail(QStringLiteral("%1 is not a list").arg(ref.name));
    // Only an exact, case-sensitive caption matches: "yes" does not pick "Yes".
    const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        fail(QStringLiteral("the list %1 has no item %2").arg(ref.name, quoted(item)));
    // What a pick in the list's popup does: the click on the list gives it the focus, the
    // item becomes current and the list reports the pick.
    if (combo->focusPolicy() & Qt::ClickFocus)
        combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
    // Emitted by hand because setCurrentIndex alone does not emit these user-pick signals.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

void clickButton(const ControlRef &ref)
{
    auto *button = controlOfKind<QAbstractButton>(ref, "a button, option button or check box");
    activateWindow(ref.window);
    clickAt(button, clickPoint(button));
}

void bringTabForward(QWidget *window, const QString &caption)
{
    QTabBar *bar = nullptr;
    int index = -1;
    const QList<QTabBar *> bars = window->findChildren<QTabBar *>();
    for (QTabBar *candidate : bars) {
        // Tab bars of dialogs parented to this window are skipped.
        if (candidate->window() != window)
            continue;
        for (int i = 0; i < candidate->count(); ++i) {
            const QString text = candidate->tabText(i);
            // A caption matches either as written, ampersands included, or as shown.
            if (text != caption && shownCaption(text) != caption)
                continue;
            // A second match, in this bar or another, fails instead of picking one.
            if (bar)
                fail(QStringLiteral("window %1 has more than one tab %2").arg(window->objectName(), quoted(caption)));
            bar = candidate;
            index = i;
        }
    }
    if (!bar)
        fail(QStringLiteral("window %1 has no tab %2").arg(window->objectName(), quoted(caption)));
    const QString name = QStringLiteral("the tab %1 of window %2").arg(quoted(caption), window->objectName());
    requireReachable(window);
    if (!bar->isVisibleTo(window) || !bar->isTabVisible(index))
        fail(name + QStringLiteral(" is hidden"));
    if (!bar->isEnabled() || !bar->isTabEnabled(index))
        fail(name + QStringLiteral(" is disabled"));
    activateWindow(window);
    clickAt(bar, bar->tabRect(index).center());
    // Checked after the click, so a tab bar that does not change its current tab is reported.
    if (bar->currentIndex() != index)
        fail(name + QStringLiteral(" did not come forward when clicked"));
}

void mouseAtValues(const ControlRef &ref, QEvent::Type type, QPointF values)
{
    QWidget *widget = requireUsable(ref);
    std::optional<QPointF> position;
    for (const std::unique_ptr<Extension> &extension : extensions()) {
        // The first extension that places the values wins; one that returns nothing passes the
        // values on.
        if ((position = extension->positionOfValues(ref.control, values)))
            break;
    }
    if (!position)
        fail(QStringLiteral("%1 is not a chart").arg(ref.name));
    // Values the chart cannot map, which give an infinite or NaN position, fail before any event
    // is sent.
    if (!std::isfinite(position->x()) || !std::isfinite(position->y()))
        fail(QStringLiteral("%1 cannot place the values %2, %3").arg(ref.name).arg(values.x()).arg(values.y()));
    pointerAt(ref.window, widget, type, *position);
}

void mouseAtPixel(const ControlRef &ref, QEvent::Type type, QPointF pixel)
{
    // PIXEL is used as given, in the drawing widget's coordinates, without asking any extension.
    pointerAt(ref.window, requireUsable(ref), type, pixel);
}

} // namespace playback
