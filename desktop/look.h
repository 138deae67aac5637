#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>

#include <optional>
#include <span>

class QWidget;

namespace desktop
{

// What a look changes in the font a control inherits.
struct LookFont {
    bool bold = false;
    bool underline = false;
    int pointSize = 0; // 0: the size the control inherits
};

// How a control looks, given through its palette, font, frame and least or greatest size
// rather than a style sheet: a style sheet sends its controls through rule matching at every
// polish and size hint and paints them through a style of its own, which the start-up pays
// for even on a few controls. What a look leaves unset the control inherits, and follows the
// desktop's theme with.
struct Look {
    LookFont font;
    // The text colour of an enabled control, and of a disabled one (unset, a disabled
    // control keeps the colour it inherits).
    std::optional<QColor> text;
    std::optional<QColor> background;
    // A line around the control, borderWidth pixels wide, inside its rectangle: a label's or
    // panel's frame, in this colour.
    std::optional<QColor> border;
    // A least or greatest size counts the contents without the border; 0 leaves that side
    // as the control has it.
    QSize minimum;
    QSize maximum;
    std::optional<QColor> disabledText; // given with text only
    int borderWidth = 1;
    // A label's text keeps the room Qt gives the text of a label with a frame (half an x
    // from the line, a whole x in its size); otherwise it starts right inside the line.
    bool framedIndent = false;

    // A look is written as a chain of what it changes: Look().withBold().withText(navy).
    Look withBold() const;
    Look withUnderline() const;
    Look withPointSize(int points) const;
    Look withText(const QColor &colour) const;
    Look withText(const QColor &colour, const QColor &disabled) const;
    Look withBackground(const QColor &colour) const;
    Look withBorder(const QColor &colour, int width = 1) const;
    Look withMinimum(const QSize &size) const;
    Look withMaximum(const QSize &size) const;
    Look withFramedIndent() const;
};

// The look of the controls whose "role" property is ROLE.
struct RoleLook {
    const char *role;
    Look look;
};

// The look TABLE gives CONTROL's role, or none.
const Look *roleLook(const QWidget *control, std::span<const RoleLook> table);

// Gives CONTROL the look. Called once a control, before it is measured for its window's
// layout (a border and a font change its size).
void applyLook(QWidget *control, const Look &look);

// The look of a figure whose inputs changed after it was computed (stale_figures.h), over
// whatever look it has: dark text struck through on a grey field, the same under every
// theme, 8 : 1 and more, so that it reads as easily as a current figure and is not taken
// for one.
inline const QColor staleText(48, 48, 48);
inline const QColor staleBackground(208, 208, 208);

// Puts the stale look on a control and gives its own look back.
class StaleLook
{
public:
    StaleLook() = default;
    // Gives CONTROL the stale look, keeping the look it has now.
    explicit StaleLook(QWidget *control);
    // Gives CONTROL back the look it had; a palette or font the window has set on it since
    // (a colour of its own for a new result) stays.
    void restore(QWidget *control) const;

private:
    QPalette m_palette;
    bool m_ownPalette = false;
    QPalette m_stalePalette;
    QFont m_font;
    bool m_ownFont = false;
    QFont m_staleFont;
    bool m_autoFill = false;
};

// Qt's own light palette, the one a desktop without a theme of its own gives (the style's
// standard palette follows the desktop's theme, dark ones too): for a window whose colours
// are chosen for the light look under any theme.
QPalette lightPalette();

} // namespace desktop
