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

// Where the plugin may be, in order. Only folders fixed when the program was built: a folder
// named by the environment or the working folder could make the program load foreign code.
QStringList pluginFolders()
{
    if (!loaded().testFolder.isEmpty())
        return { loaded().testFolder };
    QStringList folders;
    const QString programFolder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    const QString buildTree = QDir(QStringLiteral(ICU_BUILD_TREE)).canonicalPath();
    if (!buildTree.isEmpty() && programFolder.startsWith(buildTree + QLatin1Char('/')))
        folders << QStringLiteral(ICU_PLUGIN_BUILD_FOLDER);
    // Installed: the plugin folder beside the program's, as the package lays them out.
    folders << QDir::cleanPath(programFolder + QStringLiteral("/" ICU_PLUGIN_FROM_PROGRAM));
    return folders;
}

PrinterChoice *load()
{
    for (const QString &folder : pluginFolders()) {
        const QString file = QDir(folder).filePath(QStringLiteral(ICU_PRINTER_PLUGIN_FILE));
        if (!QFileInfo::exists(file))
            continue;
        QPluginLoader loader(file);
        if (auto *choice = qobject_cast<PrinterChoice *>(loader.instance()))
            return choice;
    }
    return nullptr;
}

} // namespace

PrinterChoice *printerChoice(QString *problem)
{
    Loaded &state = loaded();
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
