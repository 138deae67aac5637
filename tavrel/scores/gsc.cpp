#include "scores/gsc.h"

#include "scores/glasgow_scale.h"

#include <QLocale>
#include <QRadioButton>

GlasgowWindow::GlasgowWindow(const QString &name, QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setObjectName(name);
    setCancelButton(ui.Command1);

    for (const QString &option : GlasgowScale::options()) {
        auto *button = findChild<QRadioButton *>(option);
        Q_ASSERT_X(button, "GlasgowWindow", qPrintable(option));
        // Selection by mouse or by arrow keys alike; selecting the selected choice changes nothing.
        connect(button, &QRadioButton::toggled, this, [this, option](bool selected) {
            if (selected)
                OptionClick(option);
        });
    }
    connect(ui.Command1, &QPushButton::clicked, this, &GlasgowWindow::Command1Click);
}

void GlasgowWindow::OptionClick(const QString &option)
{
    apply(GlasgowScale::choose(option, texts(GlasgowScale::scoreLabels()), QLocale()));
}

void GlasgowWindow::Command1Click()
{
    // Only this button hands the score back; the frame's close box just closes.
    emit closedWithScore(GlasgowScale::handedBackScore(ui.Label2->text(), QLocale()));
    close();
}

Gsc::Gsc(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gsc"), parent)
{
}

GscAp::GscAp(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gscap"), parent)
{
}

GscSofa::GscSofa(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gscsofa"), parent)
{
}
