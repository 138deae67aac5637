#include "helpunit.h"

#include "glyphs.h"
#include "window_placement.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int visibleLines = 20;
}

THelpForm::THelpForm(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.BitBtn1->setIcon(glyph(Glyph::Ok));

    QFile text(QStringLiteral(":/cardio_assess/help.txt"));
    if (text.open(QIODevice::ReadOnly))
        ui.Memo1->setPlainText(QString::fromUtf8(text.readAll()));
    ui.Memo1->installEventFilter(this);

    ensurePolished();
    sizeTextBox();
    fixSizeFromLayout(this);
    centreOnScreen(this);

    connect(ui.BitBtn1, &QPushButton::clicked, this, &THelpForm::BitBtn1Click);
}

// As wide as the longest line, so that no line is cut or needs the horizontal scroll bar, and
// about twenty lines high, both in the font in use.
void THelpForm::sizeTextBox()
{
    QPlainTextEdit *box = ui.Memo1;
    const QFontMetrics metrics = box->fontMetrics();
    int longestLine = 0;
    for (const QString &line : box->toPlainText().split(QLatin1Char('\n')))
        longestLine = std::max(longestLine, metrics.horizontalAdvance(line));
    const int margins = 2 * (int(std::ceil(box->document()->documentMargin())) + box->frameWidth());
    constexpr int cursorWidth = 1;
    box->setMinimumSize(longestLine + cursorWidth + margins + box->verticalScrollBar()->sizeHint().width(),
        visibleLines * metrics.lineSpacing() + margins);
}

// A read-only box scrolls with the arrow keys, Page Up and Page Down by itself; the start and
// the end of the text are added here, since without a cursor the box ignores Ctrl+Home and Ctrl+End.
bool THelpForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.Memo1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QScrollBar *bar = ui.Memo1->verticalScrollBar();
        if (key->matches(QKeySequence::MoveToStartOfDocument)) {
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            return true;
        }
        if (key->matches(QKeySequence::MoveToEndOfDocument)) {
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void THelpForm::BitBtn1Click()
{
    accept();
}
