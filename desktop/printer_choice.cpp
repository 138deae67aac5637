/*
 * Loads the printing plugin at most once per process and caches the outcome in shared static state
 * that the test hook resets. Folders are tried in order, and the first one that yields the
 * interface wins.
 */
#include "desktop/printer_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace desktop
{

namespace
{

struct Loaded {
    QString testFolder;
    bool tried = false;
    PrinterChoice *choice = nullptr;
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

PrinterChoice *load()
{
    const Loaded &state = loaded();
    // A test folder replaces the fixed list entirely.
    const QStringList folders = !state.testFolder.isEmpty()
        ? QStringList { state.testFolder }
        : printerPluginFolders(QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(ICU_PRINTER_PLUGIN_FILE));
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        // A file that exists but fails to load, or lacks the interface, does not stop the search.
        if (auto *choice = qobject_cast<PrinterChoice *>(loader.instance()))
            return choice;
    }
    return nullptr;
}

} // namespace

// Only folders fixed when the program was built: a folder named by the environment or the
// working folder could make the program load foreign code.
QStringList printerPluginFolders(const QString &programFolder)
{
    QStringList folders;
    const QString buildTree = QDir(QStringLiteral(ICU_BUILD_TREE)).canonicalPath();
    // The trailing slash keeps "/src/build2" from matching a build tree at "/src/build".
    if (!buildTree.isEmpty() && programFolder.startsWith(buildTree + QLatin1Char('/')))
        folders << QStringLiteral(ICU_PLUGIN_BUILD_FOLDER);
    folders << QDir::cleanPath(programFolder + QStringLiteral("/" ICU_PLUGIN_FROM_PROGRAM));
    return folders;
}

PrinterChoice *printerChoice(QString *problem)
{
    Loaded &state = loaded();
    // A failed load is not retried; later calls return nullptr until the test hook resets the
    // state.
    if (!state.tried) {
        state.tried = true;
        state.choice = load();
    }
    if (!state.choice && problem)
        *problem = QStringLiteral("Печать недоступна: модуль печати программы не установлен или поврежден. "
                                  "Сохраните день кнопкой «День в PDF…» и напечатайте файл.");
    return state.choice;
}

void setPrinterPluginFolderForTests(const QString &folder)
{
    loaded() = Loaded { folder };
}

} // namespace desktop
