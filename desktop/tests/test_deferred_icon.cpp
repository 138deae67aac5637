#include "desktop/deferred_icon.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>

// Icons made when first shown: not before, and once. (That they draw as the icon made would
// is shown with the program style, whose standard icons are deferred.)
class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void madeOnFirstUse();
};

void TestDeferredIcon::madeOnFirstUse()
{
    int made = 0;
    const QIcon icon = desktop::deferredIcon([&made] {
        ++made;
        return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    });
    QVERIFY(!icon.isNull());

    // A button laid out with the icon, but not shown, does not need it.
    QToolButton button;
    button.setIcon(icon);
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setText(QStringLiteral("Да"));
    QVERIFY(button.sizeHint().width() > button.iconSize().width());
    QCOMPARE(made, 0);

    QVERIFY(!icon.pixmap(16).isNull());
    QCOMPARE(made, 1);
    // Copies share what was made.
    const QIcon copy = icon;
    QVERIFY(!copy.pixmap(32).isNull());
    QVERIFY(!copy.availableSizes().isEmpty());
    QCOMPARE(made, 1);
}

QTEST_MAIN(TestDeferredIcon)
#include "test_deferred_icon.moc"
