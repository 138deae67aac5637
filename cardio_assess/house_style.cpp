#include "house_style.h"

#include "desktop/look.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

// The kit's looks by role (bold headings, results on light yellow), given to each window's
// controls as the window is polished. The focused input stands out, as the focus highlight
// of the window toolkit did: that look follows the focus, which no palette does, so it is
// given and taken back as the focus moves.

namespace
{

const QColor outputBackground(255, 255, 225);
const QColor focusedBackground(255, 255, 160);

// A result's text is black on its light yellow, as a dark desktop theme's light text would
// not show there (a disabled text keeps the theme's colour).
const desktop::RoleLook roleLooks[] = {
    { "heading", desktop::Look().withBold() },
    { "output", desktop::Look().withText(Qt::black).withBackground(outputBackground) },
};

bool isTextInput(const QObject *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control);
}

// A text box's own background, and the window colour its style draws the frame from, as the
// kit's looks give both; its text black on it, as a dark desktop theme's light text would
// not show there (a disabled text keeps the theme's colour).
void setBackground(QWidget *control, const QBrush &brush)
{
    QPalette palette = control->palette();
    palette.setBrush(QPalette::Base, brush);
    palette.setBrush(QPalette::Window, brush);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::Text, Qt::black);
    control->setPalette(palette);
}

// The standard background and text, set on the control so that it no longer follows its
// parent's.
void keepStandardBackground(QWidget *control)
{
    const QPalette standard = QApplication::palette(control);
    QPalette palette = control->palette();
    palette.setBrush(QPalette::Base, standard.brush(QPalette::Base));
    palette.setBrush(QPalette::Window, standard.brush(QPalette::Window));
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setBrush(group, QPalette::Text, standard.brush(group, QPalette::Text));
    control->setPalette(palette);
}

void setRestingBackground(QWidget *control)
{
    if (const desktop::Look *look = desktop::roleLook(control, roleLooks); look && look->background)
        desktop::applyLook(control, *look);
    else
        keepStandardBackground(control);
}

class HouseStyle : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            polish(watched);
            break;
        case QEvent::FocusIn:
            if (isTextInput(watched))
                setBackground(static_cast<QWidget *>(watched), focusedBackground);
            break;
        case QEvent::FocusOut:
            if (isTextInput(watched))
                setRestingBackground(static_cast<QWidget *>(watched));
            break;
        case QEvent::ApplicationPaletteChange:
            followDesktopColours(watched);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window's controls take their looks before they are first measured and shown.
    static void polish(QObject *watched)
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (const desktop::Look *look = desktop::roleLook(control, roleLooks))
                desktop::applyLook(control, *look);
            if (auto *box = qobject_cast<QPlainTextEdit *>(control))
                keepScrollBarsStandard(box);
        }
    }

    // The box's background is the text's only; its scroll bars keep their own colours.
    static void keepScrollBarsStandard(QPlainTextEdit *box)
    {
        for (QScrollBar *bar : { box->horizontalScrollBar(), box->verticalScrollBar() })
            keepStandardBackground(bar);
    }

    // The desktop's colours changed (Qt tells the windows): the standard backgrounds set on
    // their controls are taken afresh, as a control follows every colour it has not been
    // given.
    static void followDesktopColours(QObject *watched)
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (!window || !window->isWindow())
            return;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (isTextInput(control) && !control->hasFocus())
                setRestingBackground(control);
            if (auto *box = qobject_cast<QPlainTextEdit *>(control))
                keepScrollBarsStandard(box);
        }
    }
};

} // namespace

void applyHouseStyle(QApplication &app)
{
    app.installEventFilter(new HouseStyle(&app));
}
