#include "desktop/results_copy.h"

#include "desktop/clock.h"
#include "desktop/plausibility_hint.h"
#include "desktop/stale_figures.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace desktop
{

namespace
{

struct Placed {
    const QWidget *widget;
    QRect rect; // in the window's coordinates
    const QWidget *page; // of a page control, or null: pages in the same place are told apart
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

// The page of a page control (a tabbed or stacked widget) that WIDGET stands on, or null.
const QWidget *pageOf(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return w;
    }
    return nullptr;
}

// Whether WIDGET is shown in WINDOW, on whichever page of a page control it stands: a copy
// holds every page, whichever is in front.
bool shownOnItsPage(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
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
            if (!shownOnItsPage(widget, window) || widget->window() != window)
                continue;
            auto *label = qobject_cast<const QLabel *>(widget);
            if (label && !outputs.contains(widget) && !labelText(label).isEmpty())
                m_labels.append({ widget, rectIn(widget, window), pageOf(widget, window) });
            else if (!label && isField(widget))
                m_fields.append({ widget, rectIn(widget, window), pageOf(widget, window) });
            if (label && label->buddy())
                m_buddies.insert(label->buddy(), label);
        }
        for (const QWidget *output : outputs)
            m_fields.append({ output, rectIn(output, window), pageOf(output, window) });
    }

    QString captionOf(const QWidget *control) const
    {
        if (const QVariant given = control->property(copyCaptionProperty); given.isValid())
            return given.toString();
        if (const QLabel *buddy = m_buddies.value(control))
            return labelText(buddy);
        const Placed placed { control, rectIn(control, m_window), pageOf(control, m_window) };
        QString caption;
        // A caption in the control's own frame comes first: a label of the next frame may
        // stand in the same row. A titled group holds its own captions: a field there with
        // none of its own is named by the group alone.
        const QString group = groupTitleOf(control);
        const std::array<const QWidget *, 2> frames { control->parentWidget(), nullptr };
        for (const QWidget *frame : frames) {
            if (!frame && !group.isEmpty())
                break;
            const Placed *label = nearestBefore(placed, frame);
            if (!label)
                label = nearestAbove(placed, frame);
            if (label) {
                caption = labelText(static_cast<const QLabel *>(label->widget));
                // A figure of a grid: its row's caption, then its column's.
                if (const Placed *column = frame ? columnHeader(placed, *label, frame) : nullptr)
                    caption += QStringLiteral(", ") + labelText(static_cast<const QLabel *>(column->widget));
                break;
            }
        }
        if (const Placed *unit = unitAfter(placed))
            caption += QStringLiteral(", ") + labelText(static_cast<const QLabel *>(unit->widget));
        if (group.isEmpty())
            return caption;
        return caption.isEmpty() ? group : group + QStringLiteral(", ") + caption;
    }

private:
    // The title of the group box the control stands in ("За прошлые сутки"), or an empty text.
    QString groupTitleOf(const QWidget *control) const
    {
        for (const QWidget *w = control->parentWidget(); w && w != m_window; w = w->parentWidget()) {
            if (auto box = qobject_cast<const QGroupBox *>(w); box && !box->title().isEmpty())
                return shownText(box->title());
        }
        return QString();
    }

    static bool isField(const QWidget *widget)
    {
        return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
    }

    // On the page CONTROL stands on, or on none: the pages of a page control share one place.
    static bool onPageOf(const Placed &placed, const Placed &control)
    {
        return !placed.page || placed.page == control.page;
    }

    // Within FRAME (a label whose parent it is), or anywhere for none.
    static bool within(const Placed &label, const QWidget *frame)
    {
        return !frame || label.widget->parentWidget() == frame;
    }

    const Placed *nearestBefore(const Placed &control, const QWidget *frame) const
    {
        const QRect &rect = control.rect;
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, frame) && onPageOf(label, control) && sameRow(label.rect, rect)
                && label.rect.right() <= rect.left() + 2 && (!found || label.rect.right() > found->rect.right()))
                found = &label;
        }
        return found;
    }

    const Placed *nearestAbove(const Placed &control, const QWidget *frame) const
    {
        const QRect &rect = control.rect;
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, frame) && onPageOf(label, control) && sameColumn(label.rect, rect)
                && label.rect.bottom() <= rect.top() + 2 && (!found || label.rect.bottom() > found->rect.bottom()))
                found = &label;
        }
        return found;
    }

    // The label over CONTROL's column, right of its row's caption (a heading over the whole
    // frame is none), in FRAME.
    const Placed *columnHeader(const Placed &control, const Placed &rowCaption, const QWidget *frame) const
    {
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, frame) && onPageOf(label, control) && sameColumn(label.rect, control.rect)
                && label.rect.bottom() <= control.rect.top() + 2 && label.rect.left() >= rowCaption.rect.right() - 2
                && (!found || label.rect.bottom() > found->rect.bottom()))
                found = &label;
        }
        return found;
    }

    // A short label right after the control, in its frame, that is nearer to it than to any
    // control after it: a unit ("кг"), not the caption of the next column or a note.
    const Placed *unitAfter(const Placed &control) const
    {
        const QRect &rect = control.rect;
        constexpr qsizetype longestUnit = 12;
        const Placed *found = nullptr;
        for (const Placed &label : m_labels) {
            if (within(label, control.widget->parentWidget()) && onPageOf(label, control) && sameRow(label.rect, rect)
                && label.rect.left() >= rect.right() - 2
                && labelText(static_cast<const QLabel *>(label.widget)).size() <= longestUnit
                && (!found || label.rect.left() < found->rect.left()))
                found = &label;
        }
        if (!found)
            return nullptr;
        const int gapBefore = found->rect.left() - rect.right();
        for (const Placed &field : m_fields) {
            if (onPageOf(field, control) && sameRow(field.rect, found->rect)
                && field.rect.left() >= found->rect.right() - 2 && field.rect.left() - found->rect.right() <= gapBefore)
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
    // Figures that are stale were computed from the input as it was then.
    if (const QVariant computed = control->property(computedValueProperty); computed.isValid())
        return computed.toString();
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

// Whether BUTTON was checked when the figures were computed, where they are stale now.
bool checkedAtComputation(const QAbstractButton *button)
{
    const QVariant computed = button->property(computedValueProperty);
    return computed.isValid() ? computed.toBool() : button->isChecked();
}

// The caption of a group of options: its group box's title, else the label before the option.
QString groupCaption(const QAbstractButton *option, const CaptionFinder &captions)
{
    if (auto box = qobject_cast<const QGroupBox *>(option->parentWidget()); box && !box->title().isEmpty())
        return shownText(box->title());
    return captions.captionOf(option);
}

// What a window's copy is made of, kept on the window so that the journal copies the same.
QString resultsTextAndCaptions(QWidget *window, const QList<QWidget *> &outputs, const QDateTime &moment,
    const QStringList &extraLines, QStringList *captionsOfLines);

class CopySource : public QObject
{
public:
    CopySource(QWidget *window, OutputFields outputs, ExtraLines extraLines, ExtraLinesAre extraLinesAre)
        : QObject(window)
        , m_window(window)
        , m_outputs(std::move(outputs))
        , m_extraLines(std::move(extraLines))
        , m_extraLinesAre(extraLinesAre)
    {
        setObjectName(QStringLiteral("resultsCopySource"));
    }
    QString text(const QDateTime &moment, QStringList *captions = nullptr) const
    {
        return resultsTextAndCaptions(
            m_window, m_outputs(), moment, m_extraLines ? m_extraLines() : QStringList(), captions);
    }
    QStringList keyFigureLines(const QList<QWidget *> &written) const;
    QList<QWidget *> outputs() const { return m_outputs(); }

private:
    QWidget *m_window;
    OutputFields m_outputs;
    ExtraLines m_extraLines;
    ExtraLinesAre m_extraLinesAre;
};

const CopySource *copySourceOf(const QWidget *window)
{
    for (const QObject *child : window->children()) {
        if (auto source = dynamic_cast<const CopySource *>(child))
            return source;
    }
    return nullptr;
}

QString line(const QString &caption, const QString &value)
{
    if (caption.isEmpty())
        return value;
    return value.isEmpty() ? caption + u':' : caption + QStringLiteral(": ") + value;
}

QStringList CopySource::keyFigureLines(const QList<QWidget *> &written) const
{
    const QList<QWidget *> outputs = m_outputs();
    QStringList lines;
    const CaptionFinder captions(m_window, outputs);
    for (const QWidget *output : outputs) {
        if (!output->property(keyFigureProperty).toBool() || !shownOnItsPage(output, m_window)
            || (!written.isEmpty() && !written.contains(output)))
            continue;
        const QString value = valueOf(output);
        if (!value.isEmpty())
            lines << line(captions.captionOf(output), value);
    }
    if (m_extraLines && m_extraLinesAre == ExtraLinesAre::KeyFigures)
        lines << m_extraLines();
    return lines;
}

} // namespace

QString resultsText(
    QWidget *window, const QList<QWidget *> &outputs, const QDateTime &moment, const QStringList &extraLines)
{
    return resultsTextAndCaptions(window, outputs, moment, extraLines, nullptr);
}

namespace
{

QString resultsTextAndCaptions(QWidget *window, const QList<QWidget *> &outputs, const QDateTime &moment,
    const QStringList &extraLines, QStringList *captionsOfLines)
{
    // A page never brought forward has not been laid out: its captions and fields would all
    // stand in one corner.
    for (QStackedWidget *pages : window->findChildren<QStackedWidget *>()) {
        for (int i = 0; i < pages->count(); ++i) {
            if (QLayout *layout = pages->widget(i)->layout(); layout && pages->widget(i)->isHidden())
                layout->activate();
        }
    }
    const CaptionFinder captions(window, outputs);
    QStringList given;
    const auto add = [&given](const QString &caption, const QString &value) {
        given << (caption.isEmpty() ? QStringLiteral("") : caption);
        return line(caption, value);
    };
    QStringList lines { shownText(window->windowTitle()) + QStringLiteral(" — ")
        + QLocale().toString(moment, QLocale::ShortFormat) };

    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        // A disabled field takes no part in the computation.
        if (widget->window() != window || !shownOnItsPage(widget, window) || !widget->isEnabled()
            || !isInput(widget, outputs) || widget->property(copyLeftOutProperty).toBool())
            continue;
        if (auto option = asOption(widget)) {
            if (checkedAtComputation(option))
                lines << add(groupCaption(option, captions), shownText(option->text()));
        } else if (auto box = qobject_cast<const QCheckBox *>(widget)) {
            if (checkedAtComputation(box))
                lines << add(shownText(box->text()), QStringLiteral("да"));
        } else {
            lines << add(captions.captionOf(widget), valueOf(widget));
        }
    }
    for (const QWidget *output : outputs) {
        if (!shownOnItsPage(output, window))
            continue;
        const QString value = valueOf(output);
        if (!value.isEmpty())
            lines << add(captions.captionOf(output), value);
    }
    // Lines given whole: their captions are not known.
    lines << extraLines;
    for (qsizetype i = 0; i < extraLines.size(); ++i)
        given << QString();
    if (std::any_of(outputs.begin(), outputs.end(), StaleFigures::isStale)) {
        lines << QString::fromUtf8(staleCopyLine);
        given << QString();
    }
    if (captionsOfLines)
        *captionsOfLines = given;
    return lines.join(u'\n') + u'\n';
}

} // namespace

QString resultsCopyText(const QWidget *window, const QDateTime &moment, QStringList *captions)
{
    const CopySource *source = copySourceOf(window);
    return source ? source->text(moment, captions) : QString();
}

QStringList keyFigureLines(const QWidget *window, const QList<QWidget *> &written)
{
    const CopySource *source = copySourceOf(window);
    return source ? source->keyFigureLines(written) : QStringList();
}

QList<std::pair<QString, QString>> inputTexts(const QWidget *window)
{
    QList<std::pair<QString, QString>> texts;
    const CopySource *source = copySourceOf(window);
    if (!source)
        return texts;
    const QList<QWidget *> outputs = source->outputs();
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->window() != window || !isInput(widget, outputs) || widget->objectName().isEmpty())
            continue;
        QString text;
        if (auto button = qobject_cast<const QAbstractButton *>(widget))
            text = button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        else if (auto combo = qobject_cast<const QComboBox *>(widget))
            text = combo->currentText();
        else if (auto spin = qobject_cast<const QAbstractSpinBox *>(widget))
            text = spin->text();
        else if (auto box = qobject_cast<const QPlainTextEdit *>(widget))
            text = box->toPlainText();
        texts.append({ widget->objectName(), text });
    }
    return texts;
}

void restoreInputTexts(QWidget *window, const QList<std::pair<QString, QString>> &texts)
{
    const QList<QWidget *> outputs = copySourceOf(window) ? copySourceOf(window)->outputs() : QList<QWidget *>();
    const auto inputNamed = [window, &outputs](const QString &name) -> QWidget * {
        for (QWidget *widget : window->findChildren<QWidget *>(name)) {
            if (widget->window() == window && isInput(widget, outputs))
                return widget;
        }
        return nullptr;
    };
    const auto setTexts = [&] {
        for (const auto &[name, text] : texts) {
            QWidget *widget = inputNamed(name);
            if (auto edit = qobject_cast<QLineEdit *>(widget)) {
                if (edit->text() != text)
                    edit->setText(text);
            } else if (auto box = qobject_cast<QPlainTextEdit *>(widget)) {
                if (box->toPlainText() != text)
                    box->setPlainText(text);
            } else if (auto spin = qobject_cast<QAbstractSpinBox *>(widget)) {
                if (auto field = spin->findChild<QLineEdit *>(); field && spin->text() != text) {
                    field->setText(text);
                    spin->interpretText();
                }
            }
        }
    };
    setTexts();
    for (const auto &[name, text] : texts) {
        QWidget *widget = inputNamed(name);
        if (auto button = qobject_cast<QAbstractButton *>(widget)) {
            // An option is set by clicking the chosen one of its group: a click takes none back.
            const bool checked = text == QLatin1String("1");
            if (button->isChecked() != checked && (checked || !button->autoExclusive()))
                button->click();
        } else if (auto combo = qobject_cast<QComboBox *>(widget)) {
            if (combo->currentText() == text)
                continue;
            const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                combo->setCurrentIndex(index);
                emit combo->activated(index);
                emit combo->textActivated(text);
            } else if (combo->isEditable()) {
                combo->setEditText(text);
            }
        }
    }
    setTexts();
}

void enableResultsCopy(QWidget *window, OutputFields outputs, ExtraLines extraLines, ExtraLinesAre extraLinesAre)
{
    auto *copy = new QAction(QStringLiteral("Копировать результаты"), window);
    copy->setObjectName(QStringLiteral("actCopyResults"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy->setShortcutContext(Qt::WindowShortcut);
    const auto *source = new CopySource(window, std::move(outputs), std::move(extraLines), extraLinesAre);
    QObject::connect(
        copy, &QAction::triggered, window, [source] { QApplication::clipboard()->setText(source->text(clockNow())); });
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
