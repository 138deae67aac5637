#include "desktop/program_style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The standard icons the kit reads as PNGs draw as Fusion's own at the sizes of their files,
// and load no image plugin.
class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture Qt reads itself loads the plugins for the rest of the process.
    void drawnWithoutImagePlugins();
    void standardIconsAsFusionDrawsThem_data();
    void standardIconsAsFusionDrawsThem();
    void iconThemes_data();
    void iconThemes();
};

namespace
{

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

std::unique_ptr<QStyle> fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

std::unique_ptr<QStyle> programStyle()
{
    return std::unique_ptr<QStyle>(desktop::programStyle(fusion().release()));
}

// The icon a program shows for WHICH: the workbench's apply mark and arrow are Qt's files,
// the menu bar's extension button the program style's.
QIcon shownIcon(QStyle::StandardPixmap which)
{
    const std::unique_ptr<QStyle> style = programStyle();
    if (which == QStyle::SP_ToolBarHorizontalExtensionButton)
        return style->standardIcon(which);
    return desktop::iconOfQtFiles(which, style.get());
}

// Icon themes in a folder of their own: "bare" holds no icon (as Qt's fallback "hicolor" holds
// none of these), "actions" the apply mark and the arrow, each a square of its own colour.
class IconThemes
{
public:
    IconThemes()
        : m_searchPaths(QIcon::themeSearchPaths())
        , m_name(QIcon::themeName())
    {
        write(QStringLiteral("bare/index.theme"), "[Icon Theme]\nName=bare\nDirectories=\n");
        write(QStringLiteral("actions/index.theme"),
            "[Icon Theme]\nName=actions\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        QIcon::setThemeSearchPaths({ m_folder.path() });
    }
    ~IconThemes()
    {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_name);
    }

    // Pictures are written only where image plugins no longer matter.
    void drawActions()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("actions/16x16/actions"));
        const struct {
            const char *name;
            QColor colour;
        } icons[] = { { "dialog-ok-apply", Qt::darkGreen }, { "go-next", Qt::darkBlue } };
        for (const auto &icon : icons) {
            QImage square(16, 16, QImage::Format_ARGB32);
            square.fill(icon.colour);
            QVERIFY(square.save(
                m_folder.filePath(QStringLiteral("actions/16x16/actions/%1.png").arg(QLatin1String(icon.name))),
                "PNG"));
        }
    }

private:
    void write(const QString &path, const QByteArray &text)
    {
        QDir(m_folder.path()).mkpath(QFileInfo(path).path());
        QFile file(m_folder.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_folder;
    const QStringList m_searchPaths;
    const QString m_name;
};

} // namespace

void TestProgramStyle::drawnWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    // The "Да" button's icon, the workbench's arrows and a menu bar's extension button, also
    // under an icon theme without these icons, as on X without a desktop's own theme.
    IconThemes themes;
    for (const QString &theme : { QString(), QStringLiteral("bare") }) {
        QIcon::setThemeName(theme);
        for (const auto which :
            { QStyle::SP_DialogApplyButton, QStyle::SP_ArrowRight, QStyle::SP_ToolBarHorizontalExtensionButton })
            QVERIFY(!shownIcon(which).pixmap(16).isNull());
    }
    QVERIFY(!imagePluginLoaded());
}

void TestProgramStyle::standardIconsAsFusionDrawsThem_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    // The icons the style reads itself, at the sizes of their files.
    const struct {
        QStyle::StandardPixmap which;
        const char *name;
        std::initializer_list<int> sizes;
    } icons[] = {
        { QStyle::SP_DialogApplyButton, "apply", { 16, 32, 128 } },
        { QStyle::SP_ArrowRight, "arrow", { 16, 32, 128 } },
        { QStyle::SP_ToolBarHorizontalExtensionButton, "menu bar extension", { 8, 16, 32 } },
    };
    for (const auto &icon : icons) {
        for (const int size : icon.sizes) {
            QTest::addRow("%s %d", icon.name, size) << int(icon.which) << size << QIcon::Normal;
            QTest::addRow("%s %d disabled", icon.name, size) << int(icon.which) << size << QIcon::Disabled;
        }
    }
}

void TestProgramStyle::standardIconsAsFusionDrawsThem()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const auto standard = QStyle::StandardPixmap(which);
    const QIcon expected = fusion()->standardIcon(standard);
    const QIcon icon = shownIcon(standard);
    // Qt's own icon holds each file at the size its name gives until it has drawn from it, then
    // chooses by the picture's own size (the apply mark's file of 16 is 15 x 16), as an icon
    // of pictures does from the start.
    for (const int drawn : { 8, 16, 32, 128 })
        expected.pixmap(QSize(drawn, drawn), mode);

    const QImage image = icon.pixmap(QSize(size, size), mode).toImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image, expected.pixmap(QSize(size, size), mode).toImage());
    // On screens of more device pixels than points.
    for (const qreal ratio : { 2.0, 1.25 }) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio, mode);
        QCOMPARE(pixmap.toImage(), expected.pixmap(QSize(size, size), ratio, mode).toImage());
    }

    // Painted into a larger square, the icon keeps its size and stands in the middle.
    const auto painted = [size, mode](const QIcon &icon) {
        QImage canvas(size + 10, size + 10, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        icon.paint(&painter, canvas.rect(), Qt::AlignCenter, mode);
        return canvas;
    };
    QCOMPARE(painted(icon), painted(expected));
}

void TestProgramStyle::iconThemes_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("which");
    const struct {
        QStyle::StandardPixmap which;
        const char *name;
    } icons[] = {
        { QStyle::SP_DialogApplyButton, "apply" },
        { QStyle::SP_ArrowRight, "arrow" },
        { QStyle::SP_ToolBarHorizontalExtensionButton, "menu bar extension" },
    };
    for (const char *theme : { "bare", "actions" }) {
        for (const auto &icon : icons)
            QTest::addRow("%s, %s", theme, icon.name) << QString::fromLatin1(theme) << int(icon.which);
    }
}

// Whatever the icon theme holds, the icons are those Fusion makes of its files where the theme
// has none: the workbench looks the same on every desktop.
void TestProgramStyle::iconThemes()
{
    QFETCH(QString, theme);
    QFETCH(int, which);
    IconThemes themes;
    themes.drawActions();
    const auto standard = QStyle::StandardPixmap(which);
    QIcon::setThemeName(QStringLiteral("bare"));
    const QIcon fusionIcon = fusion()->standardIcon(standard);
    // Drawn once from each file first, as above.
    for (const int drawn : { 8, 16, 32, 128 })
        fusionIcon.pixmap(QSize(drawn, drawn));
    const QImage expected = fusionIcon.pixmap(16).toImage();
    QVERIFY(!expected.isNull());
    QIcon::setThemeName(theme);
    QCOMPARE(shownIcon(standard).pixmap(16).toImage(), expected);
}

QTEST_MAIN(TestProgramStyle)
#include "test_program_style.moc"
