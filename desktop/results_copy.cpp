#include "desktop/results_copy.h"

#include "desktop/plausibility_hint.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <array>

namespace desktop
{

namespace
{

struct Placed {
    const QWidget *widget;
    QRect rect; // in the window's coordinates
};

QRect rectIn(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// What a caption says, as one line without mnemonics or a closing colon.
QString shownText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.simplified();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// A label's text as it reads on screen, rich text included, on one line.
QString plainText(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text().simplified();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().simplified();
}

QString labelText(const QLabel *label)
{
    return shownText(plainText(label));
}

bool sameRow(const QRect &a, const QRect &b)
{
    const int overlap = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    return overlap * 2 >= qMin(a.height(), b.height());
}

bool sameColumn(const QRect &a, const QRect &b)
{
    return qMin(a.right(), b.right()) > qMax(a.left(), b.left());
}

class CaptionFinder
{
public:
    CaptionFinder(QWidget *window, const QList<QWidget *> &outputs)
        : m_window(window)
    {
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            if (!widget->isVisibleTo(window) || widget->window() != window)
                continue;
            auto *label = qobject_cast<const QLabel *>(widget);
            if (label && !outputs.contains(widget) && !labelText(label).isEmpty())
                m_labels.append({ widget, rectIn(widget, window) });
            else if (!label && isField(widget))
                m_fields.append({ widget, rectIn(widget, window) });
            if (label && label->buddy())
                m_buddies.insert(label->buddy(), label);
        }
        for (const QWidget *output : outputs)
            m_fields.append({ output, rectIn(output, window) });
    }

    QString captionOf(const QWidget *control) const
    {
        if (const QVariant given = control->property(copyCaptionProperty); given.isValid())
            return given.toString();
        if (const QLabel *buddy = m_buddies.value(control))
            return labelText(buddy);
        const QRect rect = rectIn(control, m_window);
        QString caption;
        // A caption in the control's own frame comes first: a label of the next frame may
        // stand in the same row.
        const std::array<const QWidget *, 2> frames { control->parentWidget(), nullptr };
        for (const QWidget *frame : frames) {
            const Placed *label = nearestBefore(rect, frame);
            if (!label)
                label = nearestAbove(rect, frame);
            if (label) {
                caption = labelText(static_cast<const QLabel *>(label->widget));
                break;
            }
        }
        if (const Placed *unit = unitAfter(rect))
            caption += QStringLiteral(", ") + labelText(static_cast<const QLabel *>(unit->widget));
        return caption;
    }

private:
    static bool isField(const QWidget *widget)
    {
        return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
    }

    // Within FRAME (a label whose parent it is), or anywhere for none.
    static bool within(const Placed &label, const QWidget *frame)
    {
        return !frame || label.widget->parentWidget() == frame;
    }

    const Placed *nearestBefore(const QRect &rect, const QWidget *frame) const
    {
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, frame) && sameRow(label.rect, rect) && label.rect.right() <= rect.left() + 2
                && (!found || label.rect.right() > found->rect.right()))
                found = &label;
        }
        return found;
    }

    const Placed *nearestAbove(const QRect &rect, const QWidget *frame) const
    {
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, frame) && sameColumn(label.rect, rect) && label.rect.bottom() <= rect.top() + 2
                && (!found || label.rect.bottom() > found->rect.bottom()))
                found = &label;
        }
        return found;
    }

    // A short label right after the control that is nearer to it than to any control after
    // it: a unit ("кг"), not the caption of the next column or a note.
    const Placed *unitAfter(const QRect &rect) const
    {
        constexpr qsizetype longestUnit = 12;
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (sameRow(label.rect, rect) && label.rect.left() >= rect.right() - 2
                && labelText(static_cast<const QLabel *>(label.widget)).size() <= longestUnit
                && (!found || label.rect.left() < found->rect.left()))
                found = &label;
        }
        if (!found)
            return nullptr;
        const int gapBefore = found->rect.left() - rect.right();
        for (const Placed &field : m_fields) {
            if (sameRow(field.rect, found->rect) && field.rect.left() >= found->rect.right() - 2
                && field.rect.left() - found->rect.right() <= gapBefore)
                return nullptr;
        }
        return found;
    }

    QWidget *m_window;
    QList<Placed> m_labels;
    QList<Placed> m_fields;
    QHash<const QWidget *, const QLabel *> m_buddies;
};

// A value the window marks as improbable is marked in the record too.
QString hintMark(const QLineEdit *edit)
{
    return shownHint(edit).isEmpty() ? QString() : QStringLiteral(" (!)");
}

QString valueOf(const QWidget *control)
{
    if (const QVariant given = control->property(copyTextProperty); given.isValid())
        return given.toString();
    // A text box shows a pasted line break or other control character as a blank, and
    // computes with the text as it shows it ("70 80" reads as 7080): the record gets the
    // shown text, not a value split over two lines.
    if (auto edit = qobject_cast<const QLineEdit *>(control))
        return edit->displayText() + hintMark(edit);
    if (auto combo = qobject_cast<const QComboBox *>(control))
        return (combo->lineEdit() ? combo->lineEdit()->displayText() : combo->currentText())
            + hintMark(combo->lineEdit());
    if (auto spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    if (auto box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText().simplified();
    if (auto label = qobject_cast<const QLabel *>(control))
        return plainText(label);
    return QString();
}

// One of a group of buttons of which one is chosen: option buttons, and toggle buttons
// (the sex of the workbench, whose two buttons the window keeps exclusive).
const QAbstractButton *asOption(const QWidget *widget)
{
    auto button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || qobject_cast<const QCheckBox *>(widget))
        return nullptr;
    return qobject_cast<const QRadioButton *>(widget) || button->isCheckable() ? button : nullptr;
}

bool isOption(const QWidget *widget)
{
    return asOption(widget) != nullptr;
}

bool isInput(const QWidget *widget, const QList<QWidget *> &outputs)
{
    if (outputs.contains(widget))
        return false;
    if (auto edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox *>(edit->parentWidget())
            && !qobject_cast<const QAbstractSpinBox *>(edit->parentWidget());
    if (auto box = qobject_cast<const QPlainTextEdit *>(widget))
        return !box->isReadOnly();
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) || isOption(widget)
        || qobject_cast<const QCheckBox *>(widget);
}

// The caption of a group of options: its group box's title, else the label before the option.
QString groupCaption(const QAbstractButton *option, const CaptionFinder &captions)
{
    if (auto box = qobject_cast<const QGroupBox *>(option->parentWidget()); box && !box->title().isEmpty())
        return shownText(box->title());
    return captions.captionOf(option);
}

QString line(const QString &caption, const QString &value)
{
    if (caption.isEmpty())
        return value;
    return value.isEmpty() ? caption + u':' : caption + QStringLiteral(": ") + value;
}

} // namespace

QString resultsText(
    QWidget *window, const QList<QWidget *> &outputs, const QDateTime &moment, const QStringList &extraLines)
{
    const CaptionFinder captions(window, outputs);
    QStringList lines { shownText(window->windowTitle()) + QStringLiteral(" — ")
        + QLocale().toString(moment, QLocale::ShortFormat) };

    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        // A disabled field takes no part in the computation.
        if (widget->window() != window || !widget->isVisibleTo(window) || !widget->isEnabled()
            || !isInput(widget, outputs))
            continue;
        if (auto option = asOption(widget)) {
            if (option->isChecked())
                lines << line(groupCaption(option, captions), shownText(option->text()));
        } else if (auto box = qobject_cast<const QCheckBox *>(widget)) {
            if (box->isChecked())
                lines << line(shownText(box->text()), QStringLiteral("да"));
        } else {
            lines << line(captions.captionOf(widget), valueOf(widget));
        }
    }
    for (const QWidget *output : outputs) {
        if (!output->isVisibleTo(window))
            continue;
        const QString value = valueOf(output);
        if (!value.isEmpty())
            lines << line(captions.captionOf(output), value);
    }
    lines << extraLines;
    return lines.join(u'\n') + u'\n';
}

QDateTime copyMoment()
{
    const QString fixed = qEnvironmentVariable("ICU_FIXED_TIME");
    if (!fixed.isEmpty()) {
        const QDateTime moment = QDateTime::fromString(fixed, Qt::ISODate);
        if (moment.isValid())
            return moment;
    }
    return QDateTime::currentDateTime();
}

void enableResultsCopy(QWidget *window, OutputFields outputs, ExtraLines extraLines)
{
    auto *copy = new QAction(QStringLiteral("Копировать результаты"), window);
    copy->setObjectName(QStringLiteral("actCopyResults"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(
        copy, &QAction::triggered, window, [window, outputs = std::move(outputs), extraLines = std::move(extraLines)] {
            QApplication::clipboard()->setText(
                resultsText(window, outputs(), copyMoment(), extraLines ? extraLines() : QStringList()));
        });
    window->addAction(copy);
    // The window's own menu holds the copy alone; text boxes keep their editing menus.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window, &QWidget::customContextMenuRequested, copy, [window, copy](const QPoint &position) {
        QMenu menu(window);
        menu.addAction(copy);
        menu.exec(window->mapToGlobal(position));
    });
}

} // namespace desktop
