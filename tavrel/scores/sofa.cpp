#include "scores/sofa.h"

#include "scores/gsc.h"
#include "scores/sofa_score.h"
#include "shell/single_window.h"

#include <QLocale>

Sofa::Sofa(QWidget *parent)
    : ScoreWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size().expandedTo(minimumSizeHint()));
    setCancelButton(ui.Command3);
    fillLists(SofaScore::lists());

    // Only a pick raises the list's event; typing into its field scores nothing.
    for (const ListContent &content : SofaScore::lists()) {
        auto *list = findChild<QComboBox *>(content.name);
        connect(list, &QComboBox::activated, this, [this, name = content.name] { ComboClick(name); });
    }
    connect(ui.Command1, &QPushButton::clicked, this, &Sofa::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Sofa::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void Sofa::ComboClick(const QString &list)
{
    const QString listText = findChild<QComboBox *>(list)->currentText();
    apply(SofaScore::pick(list, listText, texts(SofaScore::pointsLabels()), QLocale()));
}

void Sofa::Command1Click()
{
    askMeanArterialPressure(ui.Label7, ui.Combo4);
}

void Sofa::Command2Click()
{
    GlasgowWindow *glasgow = openSingleWindow<GscSofa>();
    connect(glasgow, &GlasgowWindow::closedWithScore, this, &Sofa::takeComaScore, Qt::UniqueConnection);
}

void Sofa::takeComaScore(const QString &score)
{
    // A window already closed, waiting to be deleted, takes nothing.
    if (!isVisible())
        return;
    FormUpdate handedBack;
    handedBack.set(ui.Label8->objectName(), score);
    showFilledIn(handedBack, ui.Label8, ui.Combo5);
}
