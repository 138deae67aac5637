#pragma once

#include "ui_tvcmain.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <utility>

namespace patients
{
struct ProgramLauncher;
}

// Whether an open calculator holds inputs typed since its last computation.
bool calculatorsHoldTypedInputs();

// "Закрыть программу? Введенные данные будут потеряны." with "Да" and "Нет" ("Нет" the
// default): whether the doctor said yes.
bool confirmEnd(QWidget *parent);

// The main window: the menu that opens every calculator, the hot keys (from every window of the
// program, and by a click on their yellow boxes) and the clock.
class TvcMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TvcMain(QWidget *parent = nullptr);
    ~TvcMain() override;

    // How the other programs of the set are found and started (the system's by default).
    void setLauncher(const patients::ProgramLauncher &launcher);

private:
    void paintWithPalettes();
    void connectMenu();
    void connectHotKeyLabels();
    QList<std::pair<QLabel *, QAction *>> hotKeyLabels() const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showClock();
    void endProgram();
    void startProgram(const QString &name);

    Ui::tvcmain ui;
    QList<QAction *> m_hotKeys;
    QTimer m_clockTimer;
    std::unique_ptr<patients::ProgramLauncher> m_launcher;
};
