/*
 * Finds what a user would see cut or covered in a window, as its widgets are sized at the call.
 * layoutFaults walks the window and every visible descendant that belongs to it. For each widget
 * it runs a text check chosen by type (auditText) and a check of that widget's direct children for
 * sticking out or overlapping (auditPlacement), and it collects leaf controls for a second overlap
 * check across containers (auditCoveredLeaves). Each check appends one readable line per fault to
 * the shared list, and no widget is changed. Sizes come from the style and font metrics, so the
 * window's layout must already have run.
 */
#include "testing/layout_audit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace testing
{

namespace
{

// Screen size the window's frame is compared with when checkScreenFit is set.
constexpr QSize screenToFit(1366, 768);

// For example, QSize(120, 28) gives "120x28".
QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// An unnamed widget is reported by its class, for example "QLabel".
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A control of the form, not a part Qt makes inside its own widgets (those are unnamed
// or named "qt_...").
bool isFormControl(const QWidget *widget)
{
    // Windows are excluded too: a dialog parented to the audited window is a window of its own.
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
        && !widget->isWindow();
}

// For example: "Label25: text cut (needs 120x28, has 100x14)".
QString cutFault(const QWidget *widget, const QString &what, QSize needs)
{
    return QStringLiteral("%1: %2 cut (needs %3, has %4)")
        .arg(nameOf(widget), what, sizeText(needs), sizeText(widget->size()));
}

// Rich text is reduced to its plain text, so tags such as <b> are not measured as words. With
// AutoText, Qt::mightBeRichText makes the same guess the label makes.
QString plainTextOf(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A label without wrap needs its minimumSizeHint, which is the unbroken text, in both width and
// height. A wrapping label needs the height heightForWidth gives at its current width, and each of
// its words must fit on one line.
void auditLabel(const QLabel *label, QStringList &faults)
{
    if (label->text().isEmpty())
        return;
    const QSize has = label->size();
    if (!label->wordWrap()) {
        const QSize needs = label->minimumSizeHint();
        if (needs.width() > has.width() || needs.height() > has.height())
            faults << cutFault(label, QStringLiteral("text"), needs);
        return;
    }
    // For example, a wrapping label 100 wide and 28 high that needs 42 at that width is reported
    // as needing 100x42.
    const int needsHeight = label->heightForWidth(has.width());
    if (needsHeight > has.height())
        faults << cutFault(label, QStringLiteral("wrapped text"), QSize(has.width(), needsHeight));
    // Word wrap breaks a word that is wider than the label in the middle.
    const int room = label->contentsRect().width() - 2 * qMax(label->margin(), 0) - qMax(label->indent(), 0);
    const QFontMetrics metrics = label->fontMetrics();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = plainTextOf(label).split(blanks, Qt::SkipEmptyParts);
    for (const QString &word : words) {
        // Room is the contents width less the margin on both sides and the indent, with negative
        // values counted as 0. Only the first word that is too wide is reported for each label.
        if (metrics.horizontalAdvance(word) > room) {
            faults << QStringLiteral("%1: word \"%2\" wider than the label").arg(nameOf(label), word);
            break;
        }
    }
}

// With TextShowMnemonic, "&Save" is measured as "Save", and "&&" as one "&".
QSize mnemonicTextSize(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

void auditPushButton(const QPushButton *button, QStringList &faults)
{
    if (button->text().isEmpty())
        return;
    const QStyle *style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // Needs are the text, then the icon plus 4 pixels, then the frame on both sides. For example,
    // text 60x16, a 16-pixel icon and a frame metric of 2 give 60+16+4+4 = 84 by 16+4 = 20.
    QSize needs = mnemonicTextSize(button, button->text());
    if (!button->icon().isNull())
        needs.rwidth() += button->iconSize().width() + 4;
    // The style draws the text centred within the frame, margins or not.
    needs += QSize(frame, frame);
    if (needs.width() > button->width() || needs.height() > button->height())
        faults << cutFault(button, QStringLiteral("button text"), needs);
}

// Option buttons and check boxes: indicator, spacing and text, as the style lays them out.
void auditIndicatorButton(const QAbstractButton *button, QStringList &faults)
{
    if (button->text().isEmpty())
        return;
    // The height of the style's hint has padding that cuts nothing.
    const QSize needs(button->sizeHint().width(), button->fontMetrics().height());
    if (needs.width() > button->width() || needs.height() > button->height())
        faults << cutFault(button, QStringLiteral("caption"), needs);
}

void auditGroupBox(const QGroupBox *group, QStringList &faults)
{
    if (group->title().isEmpty())
        return;
    // The title's width plus two font heights. For example, a title 80 wide at font height 14
    // needs 108. Only the width is checked.
    const QSize needs = mnemonicTextSize(group, group->title()) + QSize(2 * group->fontMetrics().height(), 0);
    if (needs.width() > group->width())
        faults << cutFault(group, QStringLiteral("group title"), needs);
}

void auditTabBar(const QTabBar *bar, QStringList &faults)
{
    // The scroll arrows are direct QToolButton children of the bar. One visible arrow is reported
    // once, under the name of the bar's parent.
    const QList<QToolButton *> arrows = bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QToolButton *arrow : arrows) {
        if (arrow->isVisible()) {
            faults << QStringLiteral("%1: tabs do not fit, scroll arrows shown").arg(nameOf(bar->parentWidget()));
            break;
        }
    }
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // A tab is cut when it reaches outside the bar, or when it is narrower than its text plus
        // the style's horizontal tab space.
        const int needs = mnemonicTextSize(bar, bar->tabText(i)).width()
            + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        if (!bar->rect().contains(tab) || tab.width() < needs)
            faults << QStringLiteral("%1: tab \"%2\" cut").arg(nameOf(bar->parentWidget()), bar->tabText(i));
    }
}

void auditText(const QWidget *widget, QStringList &faults)
{
    // The first matching type wins. Other widgets, such as text boxes, get no text check.
    if (auto label = qobject_cast<const QLabel *>(widget)) {
        auditLabel(label, faults);
    } else if (auto button = qobject_cast<const QPushButton *>(widget)) {
        auditPushButton(button, faults);
    } else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        auditIndicatorButton(static_cast<const QAbstractButton *>(widget), faults);
    } else if (auto group = qobject_cast<const QGroupBox *>(widget)) {
        auditGroupBox(group, faults);
    } else if (auto bar = qobject_cast<const QTabBar *>(widget)) {
        auditTabBar(bar, faults);
    }
}

// Widgets whose children are parts Qt lays out itself (scroll arrows, viewports, edit fields),
// and a scroll area's viewport, whose content is larger than it by design: it scrolls.
bool holdsOwnParts(const QWidget *widget)
{
    // The parent taken as a scroll area, so that the area's viewport is recognised.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return qobject_cast<const QTabBar *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || (area && area->viewport() == widget);
}

void auditPlacement(
    const QWidget *parent, const QWidget *window, const LayoutAuditOptions &options, QStringList &faults)
{
    // The children of such a widget are skipped entirely, so they get neither the sticking-out
    // check nor the overlap check.
    if (holdsOwnParts(parent))
        return;
    QList<const QWidget *> controls;
    for (const QObject *child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        const auto *widget = static_cast<const QWidget *>(child);
        // A child hidden by any ancestor below the window counts as hidden and is skipped.
        if (!isFormControl(widget) || !widget->isVisibleTo(window))
            continue;
        // The child's geometry is in the parent's coordinates, so reaching one pixel past the
        // parent's edge is already a fault.
        if (!parent->rect().contains(widget->geometry()))
            faults << QStringLiteral("%1 sticks out of %2").arg(nameOf(widget), nameOf(parent));
        // Backdrops are still checked for sticking out, but never for overlapping.
        if (!options.backdrops.contains(widget->objectName()))
            controls << widget;
    }
    // Each unordered pair is compared once: 4 controls give 6 comparisons.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(controls[i]), nameOf(controls[j]));
        }
    }
}

// Controls that hold no others: what a person reads or types into.
bool isLeafControl(const QWidget *widget)
{
    // QAbstractButton covers push, check, option and tool buttons.
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
}

// Leaf controls in different containers can still cover each other (a caption in a frame
// under the text box of its neighbour); siblings are checked by auditPlacement.
void auditCoveredLeaves(
    const QList<const QWidget *> &leaves, const QWidget *window, const LayoutAuditOptions &options, QStringList &faults)
{
    // Leaves have different parents, so their rectangles are mapped into the window's coordinates
    // before they are compared.
    QList<QRect> rects;
    for (const QWidget *leaf : leaves)
        rects << QRect(leaf->mapTo(window, QPoint(0, 0)), leaf->size());
    for (qsizetype i = 0; i < leaves.size(); ++i) {
        for (qsizetype j = i + 1; j < leaves.size(); ++j) {
            // Pairs with the same parent were already compared by auditPlacement, and are skipped
            // here so that no overlap is reported twice.
            if (leaves[i]->parentWidget() == leaves[j]->parentWidget()
                || options.backdrops.contains(leaves[i]->objectName())
                || options.backdrops.contains(leaves[j]->objectName()))
                continue;
            if (rects[i].intersects(rects[j]))
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(leaves[i]), nameOf(leaves[j]));
        }
    }
}

} // namespace

QStringList layoutFaults(QWidget *window, const LayoutAuditOptions &options)
{
    QStringList faults;
    // findChildren searches recursively. The window itself is put first, so its own direct
    // children get the placement check too.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QList<const QWidget *> leaves;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (widget->isWindow() && widget != window)
            continue;
        // Descendants of a separate window are skipped, and so are widgets hidden below the
        // audited window.
        if (widget != window && (!widget->isVisibleTo(window) || widget->window() != window))
            continue;
        auditText(widget, faults);
        auditPlacement(widget, window, options, faults);
        // Only named leaf controls that are not parts of a composite Qt widget are compared across
        // containers.
        if (isFormControl(widget) && isLeafControl(widget) && !holdsOwnParts(widget->parentWidget()))
            leaves << widget;
    }
    auditCoveredLeaves(leaves, window, options, faults);
    if (options.checkScreenFit) {
        // The frame geometry includes the title bar and borders, not only the client area.
        const QSize frame = window->frameGeometry().size();
        if (frame.width() > screenToFit.width() || frame.height() > screenToFit.height())
            faults << QStringLiteral("window %1 does not fit %2").arg(sizeText(frame), sizeText(screenToFit));
    }
    return faults;
}

bool largeFontRun()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // At the usual 96 the result is false, and at 120 (25 % larger) it is true. With no screen it
    // is false.
    return screen && screen->logicalDotsPerInch() > 100;
}

} // namespace testing
