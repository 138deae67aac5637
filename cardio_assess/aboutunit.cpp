/*
 * Builds the dialog from its form, fixes its size from the layout and centres it; its one button
 * closes it accepted.
 */
#include "aboutunit.h"

#include "glyphs.h"
#include "window_placement.h"

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.BitBtn1->setIcon(glyph(Glyph::Ok));
    fixSizeFromLayout(this);
    centreOnScreen(this);

    connect(ui.BitBtn1, &QPushButton::clicked, this, &TAboutForm::BitBtn1Click);
}

void TAboutForm::BitBtn1Click()
{
    accept();
}
