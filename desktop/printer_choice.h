#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace desktop
{

// The printer, offered by a plugin that the kit loads the first time the user prints: Qt's print
// support (and the printing system behind it) costs every program about 1.6 million
// instructions at start when linked in, a price paid for a rare act. Nothing of it shows here,
// so that no program links it.
class PrinterChoice
{
public:
    virtual ~PrinterChoice() = default;

    // Qt's print dialog over PARENT, titled TITLE, with an A4 page and margins of 15 mm offered
    // first; the printer chosen, or nothing when the user cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *parent, const QString &title) = 0;

    // A printer of the same settings that writes FILE as PDF without asking: what a check of the
    // plugin prints on, where no dialog can be answered.
    virtual std::unique_ptr<QPagedPaintDevice> pdfPrinter(const QString &file) = 0;
};

// The plugin's printer choice, loaded on the first call from the fixed folders only (the build
// tree's plugin folder when the running program lives in the build tree, else the installed
// one); nullptr when it is missing or does not load, with *PROBLEM the message to show.
PrinterChoice *printerChoice(QString *problem = nullptr);

// The folders looked in for the plugin, in order, for a program in PROGRAM_FOLDER (a canonical
// path): the build tree's plugin folder when the program lies in the build tree, then the
// installed plugin folder beside the program's.
QStringList printerPluginFolders(const QString &programFolder);

// For tests only: look for the plugin in FOLDER instead (empty: the fixed folders again), loading
// it anew on the next call.
void setPrinterPluginFolderForTests(const QString &folder);

} // namespace desktop

#define ICU_PRINTER_CHOICE_IID "ru.icu_desktop.PrinterChoice/1"
Q_DECLARE_INTERFACE(desktop::PrinterChoice, ICU_PRINTER_CHOICE_IID)
