/*
 * Sets the look of controls. A Look is built by chained with-calls, each of which returns a
 * changed copy. applyLook then sets its font, text colour, background, frame and size limits on a
 * control, in that order. roleLook picks a Look from a table by the control's "role" property. A
 * label's frame is redrawn by an event-filter object the label owns. StaleLook recolours a control
 * and strikes it through, and later puts back what it took, but only where nothing has changed the
 * control since.
 */
#include "desktop/look.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace desktop
{

namespace
{

// A label draws its frame in the colour of its text: the line is drawn again over it in its
// own colour once the label has painted.
class BorderPainter : public QObject
{
public:
    BorderPainter(const QColor &colour, int width, QWidget *widget)
        : QObject(widget)
        , m_colour(colour)
        , m_width(width)
    {
        // The label is the filter's parent, so the filter goes when the label does.
        widget->installEventFilter(this);
    }

    void setLine(const QColor &colour, int width)
    {
        m_colour = colour;
        m_width = width;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The label paints itself first, frame included, and the lines are then drawn over it.
        // Returning true keeps the event from being delivered a second time.
        watched->event(event);
        auto *widget = static_cast<QWidget *>(watched);
        QPainter painter(widget);
        painter.setPen(m_colour);
        for (int line = 0; line < m_width; ++line)
            painter.drawRect(widget->rect().adjusted(line, line, -1 - line, -1 - line));
        return true;
    }

private:
    QColor m_colour;
    int m_width;
};

void setFont(QWidget *widget, const LookFont &look)
{
    // Returning early leaves the widget's font untouched, so it goes on following its parent's
    // font.
    if (!look.bold && !look.underline && look.pointSize == 0)
        return;
    QFont font = widget->font();
    if (look.bold)
        font.setBold(true);
    if (look.underline)
        font.setUnderline(true);
    // A point size of 0 means the size is left as it is.
    if (look.pointSize > 0)
        font.setPointSize(look.pointSize);
    widget->setFont(font);
}

void setTextColour(QWidget *widget, const QColor &colour, const std::optional<QColor> &disabled)
{
    QPalette palette = widget->palette();
    // An option button or check box draws its mark in the text colour of a text box.
    QList<QPalette::ColorRole> roles { widget->foregroundRole() };
    if (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget))
        roles << QPalette::Text;
    for (QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        // Without a disabled colour, the disabled group keeps whatever colour it had.
        if (disabled)
            palette.setColor(QPalette::Disabled, role, *disabled);
    }
    widget->setPalette(palette);
}

// A label or panel fills its rectangle with its background. A text box or button draws its
// own, within a frame drawn from its window colour: that takes the background too.
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Only a widget whose background role is Window needs to fill itself. Widgets that draw their
    // own background read the colour from the palette.
    if (widget->backgroundRole() == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// One line around the control, as its frame. A panel draws it in its text colour; its
// controls keep the text colour they had, not the colour of its box.
void setBorder(QWidget *widget, const QColor &colour, int width, bool framedIndent)
{
    auto *frame = qobject_cast<QFrame *>(widget);
    if (!frame)
        return;
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(width);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setIndent(framedIndent ? -1 : 0);
        // An existing painter is given the new line, so applying a look twice does not stack two
        // filters on one label.
        for (QObject *child : label->children()) {
            if (auto *painter = dynamic_cast<BorderPainter *>(child)) {
                painter->setLine(colour, width);
                return;
            }
        }
        new BorderPainter(colour, width, label);
        return;
    }
    const QPalette::ColorRole textRole = frame->foregroundRole();
    // The text colour is read before it changes, so that children can keep it.
    const QColor textColour = frame->palette().color(textRole);
    QPalette palette = frame->palette();
    palette.setColor(textRole, colour);
    frame->setPalette(palette);
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Only children whose palette sets no foreground of their own are given the old colour.
        // Without it they would inherit the border colour from the panel.
        if (!child->palette().isBrushSet(QPalette::Active, child->foregroundRole())) {
            QPalette own = child->palette();
            own.setColor(child->foregroundRole(), textColour);
            child->setPalette(own);
        }
    }
}

} // namespace

Look Look::withBold() const
{
    // Each with-call returns a changed copy and leaves the original Look as it was.
    Look look = *this;
    look.font.bold = true;
    return look;
}

Look Look::withUnderline() const
{
    Look look = *this;
    look.font.underline = true;
    return look;
}

Look Look::withPointSize(int points) const
{
    Look look = *this;
    look.font.pointSize = points;
    return look;
}

Look Look::withText(const QColor &colour) const
{
    Look look = *this;
    look.text = colour;
    return look;
}

Look Look::withText(const QColor &colour, const QColor &disabled) const
{
    Look look = withText(colour);
    look.disabledText = disabled;
    return look;
}

Look Look::withBackground(const QColor &colour) const
{
    Look look = *this;
    look.background = colour;
    return look;
}

Look Look::withBorder(const QColor &colour, int width) const
{
    Look look = *this;
    look.border = colour;
    look.borderWidth = width;
    return look;
}

Look Look::withMinimum(const QSize &size) const
{
    Look look = *this;
    look.minimum = size;
    return look;
}

Look Look::withMaximum(const QSize &size) const
{
    Look look = *this;
    look.maximum = size;
    return look;
}

Look Look::withFramedIndent() const
{
    Look look = *this;
    look.framedIndent = true;
    return look;
}

const Look *roleLook(const QWidget *control, std::span<const RoleLook> table)
{
    // The role is compared as bytes, and the first entry that matches wins. A control with no role
    // gets no Look.
    const QByteArray role = control->property("role").toByteArray();
    if (role.isEmpty())
        return nullptr;
    for (const RoleLook &entry : table) {
        if (role == entry.role)
            return &entry.look;
    }
    return nullptr;
}

void applyLook(QWidget *control, const Look &look)
{
    setFont(control, look.font);
    if (look.text)
        setTextColour(control, *look.text, look.disabledText);
    if (look.background)
        setBackground(control, *look.background);
    // The frame lies on both sides, so it adds twice its width to each limit. For example, a
    // minimum width of 100 with a 1-pixel border gives 102.
    const int border = look.border ? 2 * look.borderWidth : 0;
    if (look.border)
        setBorder(control, *look.border, look.borderWidth, look.framedIndent);
    if (look.minimum.width() > 0)
        control->setMinimumWidth(look.minimum.width() + border);
    if (look.minimum.height() > 0)
        control->setMinimumHeight(look.minimum.height() + border);
    if (look.maximum.width() > 0)
        control->setMaximumWidth(look.maximum.width() + border);
    if (look.maximum.height() > 0)
        control->setMaximumHeight(look.maximum.height() + border);
}

// Keeps the palette and font, and whether the control had set them itself, so restore() can go
// back to either case.
StaleLook::StaleLook(QWidget *control)
    : m_palette(control->palette())
    , m_ownPalette(control->testAttribute(Qt::WA_SetPalette))
    , m_font(control->font())
    , m_ownFont(control->testAttribute(Qt::WA_SetFont))
    , m_autoFill(control->autoFillBackground())
{
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        // Disabled text is left alone: only Active and Inactive text take the stale colour.
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            palette.setColor(group, role, staleText);
    }
    // A label fills its rectangle from the window colour, a text box from its base, a list or
    // button from the button colour.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        // Every role a control might fill its background from is set, in all three groups, since
        // the kind of control is not known here.
        for (QPalette::ColorRole role :
            { control->backgroundRole(), QPalette::Window, QPalette::Base, QPalette::Button })
            palette.setColor(group, role, staleBackground);
    }
    control->setPalette(palette);
    if (control->backgroundRole() == QPalette::Window)
        control->setAutoFillBackground(true);
    // The palette is read back from the control, so restore() compares like with like.
    m_stalePalette = control->palette();
    // Struck through: the same width and height, so nothing moves.
    QFont font = control->font();
    font.setStrikeOut(true);
    control->setFont(font);
    m_staleFont = control->font();
}

void StaleLook::restore(QWidget *control) const
{
    // Something else may have set a palette since, for example a fresh result's look. That palette
    // is kept and only the stale one is undone.
    if (control->palette() == m_stalePalette) {
        // A control without a palette of its own gets an empty QPalette, not the copied colours it
        // had only inherited.
        control->setPalette(m_ownPalette ? m_palette : QPalette());
        control->setAutoFillBackground(m_autoFill);
    }
    if (control->font() == m_staleFont)
        control->setFont(m_ownFont ? m_font : QFont());
}

// Active and Inactive share each colour, and Disabled has its own.
QPalette lightPalette()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor blue(0, 0, 255);
    const struct {
        QPalette::ColorRole role;
        QColor colour;
        QColor disabled;
    } colours[] = {
        { QPalette::WindowText, black, QColor(190, 190, 190) },
        { QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239) },
        { QPalette::Light, white, white },
        { QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202) },
        { QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190) },
        { QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184) },
        { QPalette::Text, black, QColor(190, 190, 190) },
        { QPalette::BrightText, white, white },
        { QPalette::ButtonText, black, QColor(190, 190, 190) },
        { QPalette::Base, white, QColor(239, 239, 239) },
        { QPalette::Window, QColor(239, 239, 239), QColor(239, 239, 239) },
        { QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177) },
        { QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145) },
        { QPalette::HighlightedText, white, white },
        { QPalette::Link, blue, blue },
        { QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255) },
        { QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247) },
        { QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220) },
        { QPalette::ToolTipText, black, black },
        { QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128) },
    };
    // Roles missing from the table keep what a default-made QPalette holds.
    QPalette palette;
    for (const auto &entry : colours) {
        palette.setColor(QPalette::Active, entry.role, entry.colour);
        palette.setColor(QPalette::Inactive, entry.role, entry.colour);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
    return palette;
}

} // namespace desktop
