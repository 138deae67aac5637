#include "fluids/workbench_look.h"

#include "ui_hypovolemia.h"

#include "desktop/hold_size.h"
#include "desktop/look.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

// The workbench's looks by role and, for the few controls that differ from their role, by
// name, given through the kit's looks (palettes, fonts, frames and least sizes).

namespace
{

using desktop::Look;

const QColor black(0, 0, 0);
const QColor gray(128, 128, 128);
const QColor white(255, 255, 255);
const QColor navy(0, 0, 128);
const QColor maroon(128, 0, 0);
const QColor purple(128, 0, 128);
const QColor green(0, 128, 0);
const QColor blue(0, 0, 255);
const QColor skyBlue(166, 202, 240);
const QColor silver(192, 192, 192);
const QColor moneyGreen(192, 220, 192);
const QColor cream(255, 251, 240);

// The compartment display: the boxes nest as the compartments do.
const Look compartment = Look().withBorder(black).withMinimum({ 120, 44 });
// A fixed size: a readout that fills in or changes must not shift the chart under the
// pointer, nor lay the window out again on every move.
const Look readout = Look().withBold().withPointSize(14).withMinimum({ 64, 24 }).withMaximum({ 64, 24 });
const Look bloodLoss = Look().withBold().withMinimum({ 90, 0 });
const Look bold = Look().withBold();

// A text in a colour of its own, disabled or not.
Look in(const QColor &colour, const Look &look = Look())
{
    return look.withText(colour, colour);
}

const desktop::RoleLook roleLooks[] = {
    { "compartment", compartment },
    { "readoutBox", Look().withBorder(gray) },
    { "readout", readout },
    { "panelTitle", bold },
    { "bloodLoss", bloodLoss },
    // Tab pages: outputs, column captions by kind of solution.
    { "output", Look().withBackground(white).withBorder(gray).withMinimum({ 60, 0 }) },
    { "glucose", in(maroon, Look().withUnderline()) },
    { "crystalloid", in(purple, Look().withUnderline()) },
    { "colloid", in(green, Look().withUnderline()) },
    { "sectorShare", bold },
    { "sign", Look().withBold().withPointSize(16) },
    { "calcResult", Look().withBorder(maroon).withMinimum({ 60, 0 }) },
};

// The label's frame, border margin and margin around its text.
QSize textFrame(const QLabel *label)
{
    const int margin = 2 * label->margin();
    return label->size() - label->contentsRect().size() + QSize(margin, margin);
}

// A caption that wraps breaks between words only: its least width holds its longest word.
void keepWordsWhole(QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString &word : label->text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    label->setMinimumWidth(std::max(label->minimumWidth(), widest + textFrame(label).width()));
}

// The tool button's least width is what its style makes of a caption that wide, so a narrow
// letter does not make a narrow button and the style's own margins still count.
void keepCaptionWidth(QToolButton *button, int captionWidth)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.text = button->text();
    option.toolButtonStyle = button->toolButtonStyle();
    option.subControls = QStyle::SC_ToolButton;
    const QSize least
        = button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(captionWidth, 0), button);
    button->setMinimumWidth(least.width());
}

// Tabs drawn as buttons with rounded corners apart from each other: a grey line around each,
// the selected one filled silver, its caption centred as the application style centres it.
class TabButtonStyle : public QProxyStyle
{
public:
    // The tab's room around its caption is the button's own: none is left to the style, nor
    // any shift of the selected caption.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_TabBarTabHSpace:
        case PM_TabBarTabVSpace:
        case PM_TabBarTabShiftHorizontal:
        case PM_TabBarTabShiftVertical:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(
        ContentsType type, const QStyleOption *option, const QSize &contents, const QWidget *widget) const override
    {
        if (type != CT_TabBarTab)
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        const QMargins room = outside + line + inside;
        return contents + QSize(room.left() + room.right(), room.top() + room.bottom());
    }

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (element == CE_TabBarTabShape) {
            const bool selected = option->state & State_Selected;
            drawButton(painter, option->rect - outside, selected);
            return;
        }
        if (element == CE_TabBarTabLabel) {
            if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
                QStyleOptionTab caption(*tab);
                caption.rect = tab->rect - (outside + line + inside);
                QProxyStyle::drawControl(element, &caption, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static constexpr QMargins outside { 2, 2, 2, 2 };
    static constexpr QMargins line { 1, 1, 1, 1 };
    static constexpr QMargins inside { 8, 3, 8, 3 };
    static constexpr int radius = 3;

    // The fill and the line are drawn antialiased, the line as straight runs between the
    // corners and each corner as two eighth arcs, one from either side.
    static void drawButton(QPainter *painter, const QRect &box, bool selected)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF outer(box);
        if (selected)
            painter->fillPath(fillOutline(outer), silver);

        const qreal x = outer.x(), y = outer.y(), w = outer.width(), h = outer.height();
        // Each corner's arcs run inside the corner's square of twice the radius, half a pixel in.
        const qreal arc = 2 * radius - 1;
        const QRectF topLeft(x + 0.5, y + 0.5, arc, arc);
        const QRectF topRight(x + w - 2 * radius + 0.5, y + 0.5, arc, arc);
        const QRectF bottomLeft(x + 0.5, y + h - 2 * radius + 0.5, arc, arc);
        const QRectF bottomRight(x + w - 2 * radius + 0.5, y + h - 2 * radius + 0.5, arc, arc);
        const struct {
            QRectF run;
            QRectF firstCorner;
            int firstStart, firstSpan;
            QRectF secondCorner;
            int secondStart, secondSpan;
        } sides[] = {
            // Bottom, right, left and top, each over the one before where they meet.
            { { x + radius, y + h - 1, w - 2 * radius, 1 }, bottomLeft, -90, -45, bottomRight, -90, 45 },
            { { x + w - 1, y + radius, 1, h - 2 * radius }, topRight, 45, -45, bottomRight, 315, 45 },
            { { x, y + radius, 1, h - 2 * radius }, topLeft, 135, 45, bottomLeft, 180, 45 },
            { { x + radius, y, w - 2 * radius, 1 }, topLeft, 135, -45, topRight, 45, 45 },
        };
        QPen pen(gray, 1, Qt::SolidLine, Qt::SquareCap);
        for (const auto &side : sides) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(gray);
            painter->drawRect(side.run);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawArc(side.firstCorner, side.firstStart * 16, side.firstSpan * 16);
            painter->drawArc(side.secondCorner, side.secondStart * 16, side.secondSpan * 16);
        }
        painter->restore();
    }

    // The fill follows the middle of the line, its corners rounded as the line's are.
    static QPainterPath fillOutline(const QRectF &outer)
    {
        const qreal left = outer.left() + 0.5, right = outer.right() - 0.5;
        const qreal top = outer.top() + 0.5, bottom = outer.bottom() - 0.5;
        const qreal arc = 2 * radius - 1;
        QPainterPath path;
        path.moveTo(outer.left() + radius, top);
        path.lineTo(outer.right() - radius, top);
        path.arcTo(right - arc, top, arc, arc, 90, -90);
        path.lineTo(right, outer.bottom() - radius);
        path.arcTo(right - arc, bottom - arc, arc, arc, 0, -90);
        path.lineTo(outer.left() + radius, bottom);
        path.arcTo(left, bottom - arc, arc, arc, 270, -90);
        path.lineTo(left, outer.top() + radius);
        path.arcTo(left, top, arc, arc, 180, -90);
        path.closeSubpath();
        return path;
    }
};

} // namespace

void applyWorkbenchLook(Ui::TfrmHypovolemia &ui)
{
    // The workbench keeps the light look its colours are chosen for under any desktop theme:
    // its coloured captions could not be read on a dark theme's window, nor a dark theme's
    // light text on its compartments and outputs.
    ui.centralwidget->setPalette(desktop::lightPalette());
    ui.centralwidget->setAutoFillBackground(true);

    // Controls that look otherwise than their role says, each with its whole look.
    const struct {
        QWidget *widget;
        Look look;
    } namedLooks[] = {
        // The total water heads the compartment display, bold and without a box.
        { ui.lblVol1, in(navy, Look().withBold().withMinimum({ 120, 0 })) },
        { ui.lblVol2, compartment.withBackground(skyBlue) },
        { ui.lblVol3, compartment.withBackground(silver) },
        { ui.lblVol4, compartment.withBackground(moneyGreen) },
        { ui.lblVol5, compartment.withBackground(cream) },
        { ui.lblBL1, Look().withBackground(cream) },
        { ui.lblAlg1, in(maroon, readout) },
        { ui.lblAlg2, in(navy, readout) },
        { ui.lblAlg3, in(black, readout) },
        // The class colour of lblBL7 follows each pick.
        { ui.lblBL7, Look().withBold().withMinimum({ 90, 40 }) },
        // The effective mass is an output, shown bold in the panel without a frame.
        { ui.lblkg, Look().withBold().withMinimum({ 60, 0 }) },
        { ui.Label28, bold.withBackground(cream) },
        { ui.Label16, in(blue, Look().withBold().withUnderline()) },
        { ui.txtSolVolum, bold },
        { ui.Label42, in(blue, Look().withBackground(cream)) },
        { ui.Label63, in(black, Look().withBackground(cream)) },
        // The empty strip at the bottom of the window.
        { ui.pnlBottom, Look().withMinimum({ 0, 16 }) },
    };

    for (QWidget *widget : ui.centralwidget->findChildren<QWidget *>()) {
        const Look *look = desktop::roleLook(widget, roleLooks);
        for (const auto &named : namedLooks) {
            if (named.widget == widget)
                look = &named.look;
        }
        if (look)
            desktop::applyLook(widget, *look);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString widest = label->property("widestText").toString();
            // An output holds from the start the widest text it shows for any patient the
            // workbench is made for, so a result that arrives changes a text only.
            if (!widest.isEmpty())
                desktop::holdSizeFor(label, { widest });
            else if (label->wordWrap())
                keepWordsWhole(label);
        }
    }

    // The sex buttons are as wide as a 24 px caption would make them, whatever their letter.
    for (QToolButton *sex : { ui.sbSex1, ui.sbSex2 })
        keepCaptionWidth(sex, 24);

    // The tab pages show their tabs as buttons. The style belongs to the tab bar, which deletes it.
    QTabBar *tabs = ui.pcPages->tabBar();
    auto *style = new TabButtonStyle;
    style->setParent(tabs);
    tabs->setStyle(style);

    // The form made each tab widget's first page current as it was built, which measured those
    // pages with the fonts and least sizes they had before this look. Measured afresh, the
    // window takes its size once, rather than a size 10 px short that grows once it shows.
    for (QWidget *widget : ui.centralwidget->findChildren<QWidget *>())
        widget->updateGeometry();
    for (QLayout *layout : ui.centralwidget->findChildren<QLayout *>())
        layout->invalidate();
}
