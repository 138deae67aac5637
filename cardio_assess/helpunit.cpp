#include "helpunit.h"

#include "glyphs.h"
#include "window_placement.h"

#include <QFile>

THelpForm::THelpForm(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setFixedSize(size());
    ui.BitBtn1->setIcon(glyph(Glyph::Ok));

    QFile text(QStringLiteral(":/cardio_assess/help.txt"));
    if (text.open(QIODevice::ReadOnly))
        ui.Memo1->setPlainText(QString::fromUtf8(text.readAll()));
    centreOnScreen(this);

    connect(ui.BitBtn1, &QPushButton::clicked, this, &THelpForm::BitBtn1Click);
}

void THelpForm::BitBtn1Click()
{
    accept();
}
