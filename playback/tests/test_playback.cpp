/*
 * Runs the sample program as a child process with --scenario and checks what it prints on standard
 * output, the error lines it writes, its exit status and, for the full scenario, the files it
 * leaves behind. Most slots go through play(), which feeds the scenario on standard input, waits,
 * then splits and filters the two streams into a Run. endlessOrOddSource drives QProcess itself
 * because it must attach devices, a pipe from another process or a FIFO. Each data-driven slot
 * reads the rows of its _data twin through QFETCH and QTEST by column name, and each run gets a
 * fresh temporary directory as its working directory.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Plays scenarios against the sample program and checks what playback prints, its error
// lines and its exit status.
class TestPlayback : public QObject
{
    Q_OBJECT
private slots:
    void playsEveryCommand();
    void exitStatus_data();
    void exitStatus();
    void unreadableScenario();
    void scenarioThatIsNotUtf8();
    void endlessOrOddSource_data();
    void endlessOrOddSource();
    void modalWindowBeforeEventLoop_data();
    void modalWindowBeforeEventLoop();

private:
    // Result of one run. A default-constructed Run, with exitCode -1 and empty lists, stands for a
    // program that did not start, did not finish within the time limit or crashed.
    struct Run {
        int exitCode = -1;
        // Standard output split on newlines, with empty lines dropped.
        QStringList output;
        QStringList errors; // playback's own error lines, without Qt's platform notices
        // All of standard error, unfiltered. It is used where a message lacks the NAME: shape that
        // the errors filter keeps.
        QString standardError;
    };
    static Run play(const QStringList &arguments, const QByteArray &input, const QString &workingDirectory,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
};

// Starts SAMPLE_PROGRAM with the given arguments, environment and working directory, writes input
// to its standard input and waits for it to end. It then fills a Run from the streams and the exit
// status.
TestPlayback::Run TestPlayback::play(const QStringList &arguments, const QByteArray &input,
    const QString &workingDirectory, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(SAMPLE_PROGRAM), arguments);
    // A program that cannot start yields the default Run, so every later comparison of its exit
    // code against 0, 1 or 2 fails.
    if (!process.waitForStarted())
        return {};
    // Closing the write channel right after the input gives the program end of file, so a scenario
    // read from - ends where the input ends. An empty input gives an empty scenario at once.
    process.write(input);
    process.closeWriteChannel();
    // Sixty seconds for a whole scenario. On timeout the child is killed and reaped before the
    // default Run is returned, so no process outlives the test.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    // Only a normal exit carries an exit code. A crashed child records -1, which no row expects.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // SkipEmptyParts drops the empty piece after the final newline and any blank line, so expected
    // lists hold no empty strings.
    run.output = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // A playback error line begins with a name of non-blank characters, a colon, optionally a line
    // number and a colon, then a blank. Both "-:2: window form is not open" and "dir/missing.scn:
    // cannot read the scenario: ..." match. "--scenario needs a FILE" does not, because its first
    // word has no colon after it.
    static const QRegularExpression playbackError(QStringLiteral("^\\S+:(\\d+:)? "));
    run.standardError = QString::fromUtf8(process.readAllStandardError());
    const QStringList errors = run.standardError.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : errors) {
        // Qt's QStandardPaths notices also have the word-colon-blank shape, so they are dropped by
        // their prefix.
        if (playbackError.match(line).hasMatch() && !line.startsWith(QLatin1String("QStandardPaths:")))
            run.errors << line;
    }
    return run;
}

// Plays full.scn in an empty temporary directory and compares its output line by line with
// full.out, split the same way. It then checks the two files the scenario leaves in that
// directory.
void TestPlayback::playsEveryCommand()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const Run run
        = play({ QStringLiteral("--scenario"), QStringLiteral(SCENARIO_DIR "/full.scn") }, {}, directory.path());

    QFile expectedFile(QStringLiteral(SCENARIO_DIR "/full.out"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // QCOMPARE stops at the first mismatch, so comparing errors first makes a failing run report
    // its error lines rather than only an output difference.
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.output, expected);
    QCOMPARE(run.exitCode, 0);

    // form.png must load as a non-null image, and report.pdf must open and start with the PDF
    // signature. Both are looked up in the working directory, not in SCENARIO_DIR.
    QVERIFY(!QImage(directory.filePath(QStringLiteral("form.png"))).isNull());
    QFile pdf(directory.filePath(QStringLiteral("report.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
}

// Each row holds a scenario, the expected exit status, the expected output lines and at most one
// error line, empty for none. The statuses seen here are 0 when every expect holds, 1 when an
// expect failed but the scenario ran to its end, and 2 when playback stopped on an error. Errors
// name the scenario - and the line.
void TestPlayback::exitStatus_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("error");

    // The comment and the blank line produce nothing. An expect that holds prints its value as a
    // line of output.
    QTest::newRow("every expect holds") << "# comment\n\nexpect sampleMain \"Образец\"\n"
                                        << 0 << QStringList { "sampleMain = \"Образец\"" } << "";
    // A failed expect prints a FAIL line with the actual and the expected text, and playback goes
    // on, so print windows still runs. The status is 1.
    QTest::newRow("failed expect goes on")
        << "expect sampleMain \"Другой\"\nprint windows\n"
        << 1 << QStringList { "FAIL sampleMain = \"Образец\" (expected \"Другой\")", "windows = \"sampleMain\"" } << "";
    // An error after a failed expect still gives status 2 and stops there, so only the FAIL line
    // is printed.
    QTest::newRow("error after failed expect")
        << "expect sampleMain \"Другой\"\nclose form\n"
        << 2 << QStringList { "FAIL sampleMain = \"Образец\" (expected \"Другой\")" } << "-:2: window form is not open";

    // Lines that cannot be read. Playback stops at the line: the lines after it are not played.
    QTest::newRow("unterminated quote") << "print windows\nset form.edName \"abc\nprint windows\n"
                                        << 2 << QStringList { "windows = \"sampleMain\"" } << "-:2: unterminated quote";
    // Playback stops at the first line, so print windows never runs and the output is empty.
    QTest::newRow("unknown command") << "jump sampleMain\nprint windows\n"
                                     << 2 << QStringList {} << "-:1: unknown command jump";
    QTest::newRow("missing argument") << "set form.edName\n"
                                      << 2 << QStringList {} << "-:1: missing argument: set WINDOW.CONTROL \"TEXT\"";
    QTest::newRow("extra argument") << "click sampleMain.lblStatus now\n"
                                    << 2 << QStringList {} << "-:1: unexpected word \"now\": click WINDOW.CONTROL";
    QTest::newRow("unknown mouse action") << "mouse drag chart.chartView 1 2\n"
                                          << 2 << QStringList {} << "-:1: mouse action drag: write move or down";
    QTest::newRow("coordinate not a number")
        << "menu actChart\nmousepx move chart.chartView 1,5 2\n"
        << 2 << QStringList {} << "-:2: 1,5 is not a number (write it with a decimal point)";
    QTest::newRow("wait without a number")
        << "wait soon\n"
        << 2 << QStringList {} << "-:1: wait takes a whole number of milliseconds, not soon";
    // The clock stands still where the scenario set it, whatever time passes.
    QTest::newRow("clock set")
        << "clock \"2026-12-13T10:05:00\"\nmenu actStamp\nwait 1100\nmenu actStamp\n"
           "expect sampleMain.lblStatus \"2026-12-13T10:05:00\"\nclock 2027-01-02T03:04:05\nmenu actStamp\n"
           "expect sampleMain.lblStatus \"2027-01-02T03:04:05\"\n"
        << 0
        << QStringList { "sampleMain.lblStatus = \"2026-12-13T10:05:00\"",
               "sampleMain.lblStatus = \"2027-01-02T03:04:05\"" }
        << "";
    // The clock wants exactly YYYY-MM-DDTHH:MM:SS. The clock set row above shows it accepted both
    // quoted and bare.
    QTest::newRow("clock without a moment")
        << "clock\n"
        << 2 << QStringList {} << "-:1: missing argument: clock \"YYYY-MM-DDTHH:MM:SS\"";
    // Pairs of a row name and a moment the clock must refuse: a wrong field order, missing or
    // extra parts, a zone suffix, a blank in place of T, and values out of range.
    const char *const badMoments[][2] = {
        { "clock in regional format", "13.12.2026 10:05" },
        { "clock without seconds", "2026-12-13T10:05" },
        { "clock with fractions of a second", "2026-12-13T10:05:00.000" },
        { "clock with a time zone", "2026-12-13T10:05:00Z" },
        { "clock with a blank for the T", "2026-12-13 10:05:00" },
        { "clock on a day that does not exist", "2026-02-30T10:05:00" },
        { "clock at an hour that does not exist", "2026-12-13T24:00:00" },
    };
    for (const auto &[row, moment] : badMoments) {
        QTest::newRow(row) << QStringLiteral("clock \"%1\"\nmenu actStamp\n").arg(QLatin1String(moment)) << 2
                           << QStringList {}
                           << QStringLiteral("-:1: clock takes a local time as \"YYYY-MM-DDTHH:MM:SS\", not \"%1\"")
                                  .arg(QLatin1String(moment));
    }
    // A word that is no key name is refused, and the message shows examples of the accepted
    // spellings.
    QTest::newRow("no key sequence") << "key sampleMain Ctrl+Wombat\n"
                                     << 2 << QStringList {}
                                     << "-:1: \"Ctrl+Wombat\" is no key sequence (write keys as F1, Ctrl+F3, "
                                        "Esc, Return, Tab, Alt+Ч)";
    // Three dotted parts make no address. The message lists the forms that do.
    QTest::newRow("no address") << "print form.a.b\n"
                                << 2 << QStringList {}
                                << "-:1: form.a.b is no address (WINDOW, WINDOW.CONTROL, with :PROPERTY, focus, "
                                   "windows, clipboard, app:NAME)";

    // What a person could not do.
    QTest::newRow("window not open") << "set form.edName \"1\"\n"
                                     << 2 << QStringList {} << "-:1: window form is not open";
    // A window name that does not exist at all gets the same message as one that exists but is
    // closed.
    QTest::newRow("unknown window") << "print nowhere\n" << 2 << QStringList {} << "-:1: window nowhere is not open";
    QTest::newRow("unknown control") << "menu actForm\nclick form.btnNothing\n"
                                     << 2 << QStringList {} << "-:2: window form has no control btnNothing";
    QTest::newRow("unknown list item") << "menu actForm\npick form.cbList \"четыре\"\n"
                                       << 2 << QStringList {} << "-:2: the list form.cbList has no item \"четыре\"";
    QTest::newRow("unknown menu item") << "menu actNothing\n"
                                       << 2 << QStringList {}
                                       << "-:1: the menu bar of sampleMain has no item actNothing";
    QTest::newRow("unknown tab") << "menu actForm\ntab form \"Четвёртая\"\n"
                                 << 2 << QStringList {} << "-:2: window form has no tab \"Четвёртая\"";
    QTest::newRow("unknown property") << "print sampleMain.lblStatus:colour\n"
                                      << 2 << QStringList {} << "-:1: unknown property :colour";
    QTest::newRow("menu item has no geometry") << "print sampleMain.actForm:geometry\n"
                                               << 2 << QStringList {} << "-:1: sampleMain.actForm has no :geometry";
    QTest::newRow("caption has no hint") << "print sampleMain.lblStatus:hint\n"
                                         << 2 << QStringList {} << "-:1: sampleMain.lblStatus has no :hint";
    QTest::newRow("unknown application property")
        << "print app:nothing\n"
        << 2 << QStringList {} << "-:1: the program publishes no property nothing";
    QTest::newRow("hidden control") << "menu actForm\nclick form.btnHidden\n"
                                    << 2 << QStringList {} << "-:2: form.btnHidden is hidden";
    // A control on a tab page that is not shown counts as hidden, just like btnHidden.
    QTest::newRow("control on a page behind") << "menu actForm\nset form.edSecond \"1\"\n"
                                              << 2 << QStringList {} << "-:2: form.edSecond is hidden";
    QTest::newRow("disabled control") << "menu actForm\nclick form.btnDisabled\n"
                                      << 2 << QStringList {} << "-:2: form.btnDisabled is disabled";
    QTest::newRow("disabled tab") << "menu actForm\ntab form \"Третья\"\n"
                                  << 2 << QStringList {} << "-:2: the tab \"Третья\" of window form is disabled";
    QTest::newRow("hidden menu item") << "menu actHidden\n"
                                      << 2 << QStringList {} << "-:1: menu item actHidden is hidden";
    QTest::newRow("disabled menu item") << "menu actDisabled\n"
                                        << 2 << QStringList {} << "-:1: menu item actDisabled is disabled";
    QTest::newRow("item of a disabled menu")
        << "menu actInside\n"
        << 2 << QStringList {} << "-:1: the menu menuOff holding actInside is disabled";
    // After F1 on sampleMain the message names a modal window about. The form opened before it can
    // no longer be used while about is open.
    QTest::newRow("window behind a modal window")
        << "menu actForm\nkey sampleMain F1\nset form.edName \"1\"\n"
        << 2 << QStringList {} << "-:3: window form cannot be used while the modal window about is open";
    QTest::newRow("click on a text box") << "menu actForm\nclick form.edName\n"
                                         << 2 << QStringList {}
                                         << "-:2: form.edName is not a button, option button or check box";
    QTest::newRow("typing into a caption")
        << "menu actForm\ntype form.lblResult \"1\"\n"
        << 2 << QStringList {} << "-:2: form.lblResult cannot take the keyboard focus";
    QTest::newRow("pick in a text box") << "menu actForm\npick form.edName \"1\"\n"
                                        << 2 << QStringList {} << "-:2: form.edName is not a list";
    // cbList has items but no edit field, so only pick can change it.
    QTest::newRow("set in a list without edit field") << "menu actForm\nset form.cbList \"два\"\n"
                                                      << 2 << QStringList {}
                                                      << "-:2: the list form.cbList has no edit field; pick one "
                                                         "of its items";
    QTest::newRow("mouse on no chart") << "menu actForm\nmouse move form.edName 1 2\n"
                                       << 2 << QStringList {} << "-:2: form.edName is not a chart";
    QTest::newRow("text of a chart view") << "menu actChart\nprint chart.chartView\n"
                                          << 2 << QStringList {} << "-:2: chart.chartView shows no text";
    // Typing and printing any character.
    QTest::newRow("a character beyond 16 bits is one key")
        << "menu actForm\ntype form.edName \"a😀b\"\nexpect form.edName \"a😀b\"\n"
        << 0 << QStringList { "form.edName = \"a😀b\"" } << "";
    QTest::newRow("control characters printed by their codes")
        << "menu actForm\nset form.edName \"a\\u0001\\u001bb\"\nprint form.edName\nexpect form.edName "
           "\"a\\u0001\\u001bb\"\n"
        << 0 << QStringList { R"(form.edName = "a\u0001\u001bb")", R"(form.edName = "a\u0001\u001bb")" } << "";
    QTest::newRow("program ended before the scenario") << "menu actQuit\n\n# the program is gone\nprint windows\n"
                                                       << 2 << QStringList {} << "-:4: the program has ended";
    // Quitting on the last line leaves nothing unplayed, so the status is 0 and nothing is
    // printed.
    QTest::newRow("program ended with the last line") << "menu actQuit\n" << 0 << QStringList {} << "";
}

// Sends the row's scenario as UTF-8 on standard input under the name -, so errors read "-:LINE:
// ...".
void TestPlayback::exitStatus()
{
    QFETCH(QString, scenario);
    QFETCH(QString, error);
    QTemporaryDir directory;
    const Run run = play({ QStringLiteral("--scenario"), QStringLiteral("-") }, scenario.toUtf8(), directory.path());
    // An empty error column means no error line at all; otherwise exactly that one line is
    // expected.
    QCOMPARE(run.errors, error.isEmpty() ? QStringList() : QStringList { error });
    QTEST(run.output, "output");
    QTEST(run.exitCode, "exitCode");
}

// A missing file and a --scenario without a file both end with status 2.
void TestPlayback::unreadableScenario()
{
    QTemporaryDir directory;
    const QString missing = directory.filePath(QStringLiteral("missing.scn"));
    const Run run = play({ QStringLiteral("--scenario"), missing }, {}, directory.path());
    // The message is the path, a colon and the reason, with no line number since no line was read.
    QCOMPARE(
        run.errors, QStringList { missing + QStringLiteral(": cannot read the scenario: No such file or directory") });
    QCOMPARE(run.exitCode, 2);

    const Run noFile = play({ QStringLiteral("--scenario") }, {}, directory.path());
    // This message does not start with NAME: and so is not among run.errors. It is searched for in
    // the whole standard error instead.
    QVERIFY(noFile.standardError.contains(QLatin1String("--scenario needs a FILE (or - for standard input)\n")));
    QCOMPARE(noFile.exitCode, 2);
}

// Nothing of a file that is not UTF-8 is played: its bytes could mean anything.
void TestPlayback::scenarioThatIsNotUtf8()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("cp1251.scn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("menu actForm\n# \xc2\xe5\xf1\nprint windows\n");
    file.close();

    const Run run = play({ QStringLiteral("--scenario"), path }, {}, directory.path());
    QCOMPARE(run.errors, QStringList { path + QStringLiteral(":2: not UTF-8") });
    QCOMPARE(run.output, QStringList());
    QCOMPARE(run.exitCode, 2);

    // The same check on standard input, where the first line is the bad one.
    const Run fromInput = play({ QStringLiteral("--scenario"), QStringLiteral("-") }, "\xff\n", directory.path());
    QCOMPARE(fromInput.errors, QStringList { QStringLiteral("-:1: not UTF-8") });
    QCOMPARE(fromInput.exitCode, 2);
}

// A source that never ends, or that is no file, is refused at once with status 2: nothing of
// it is played, and it is never read without bound nor waited on.
void TestPlayback::endlessOrOddSource_data()
{
    // Each row names a source: either a keyword that endlessOrOddSource turns into a setup, or an
    // absolute path passed as the scenario.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error"); // the path of the scenario stands first

    // /dev/zero never ends and holds no newline, so the first line already passes the 65536-byte
    // limit.
    QTest::newRow("standard input from /dev/zero") << "zero on input"
                                                   << "-:1: line longer than 65536 bytes";
    // yes repeats a short comment line without end. What gets refused is the total size, not any
    // one line.
    QTest::newRow("standard input of endless short lines") << "endless lines on input"
                                                           << "-: the scenario is longer than 16777216 bytes";
    QTest::newRow("standard input with one line too long") << "long line on input"
                                                           << "-:2: line longer than 65536 bytes";
    // Named sources carry only the text after the path; the test puts the path in front.
    QTest::newRow("named pipe nobody writes to") << "fifo"
                                                 << ": cannot read the scenario: not a regular file";
    QTest::newRow("/dev/null") << "/dev/null"
                               << ": cannot read the scenario: not a regular file";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << ": cannot read the scenario: not a regular file";
    QTest::newRow("folder") << "folder"
                            << ": cannot read the scenario: not a regular file";
    QTest::newRow("file with one line too long") << "long line in file"
                                                 << ":2: line longer than 65536 bytes";
    QTest::newRow("file beyond the largest scenario") << "large file"
                                                      << ": the scenario is longer than 16777216 bytes";
}

// Sets up the row's source, starts the program with --scenario and that path, and checks that it
// ends within the time limit with status 2 and the expected message.
void TestPlayback::endlessOrOddSource()
{
    QFETCH(QString, source);
    QFETCH(QString, error);

    QTemporaryDir directory;
    const QByteArray longLine = "print windows\n# " + QByteArray(70000, 'x') + "\nprint windows\n";
    // - means standard input. Branches that name a file replace it.
    QString path = QStringLiteral("-");
    QProcess sample;
    // endless is started only for the endless-lines row, where its output becomes sample's
    // standard input.
    QProcess endless;
    if (source == QLatin1String("zero on input")) {
        sample.setStandardInputFile(QStringLiteral("/dev/zero"));
    } else if (source == QLatin1String("endless lines on input")) {
        // The pipe has to be set up before either process starts; sample starts further down.
        endless.setStandardOutputProcess(&sample);
        endless.start(QStringLiteral("yes"), { QStringLiteral("# a comment") });
    } else if (source == QLatin1String("long line on input")) {
        QFile file(directory.filePath(QStringLiteral("input")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(longLine);
        file.close();
        sample.setStandardInputFile(file.fileName());
    } else if (source == QLatin1String("fifo")) {
        path = directory.filePath(QStringLiteral("fifo.scn"));
        // A FIFO that no process opens for writing, created with owner-only permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (source == QLatin1String("folder")) {
        // The temporary directory itself serves as the scenario.
        path = directory.path();
    } else if (source.startsWith(u'/')) {
        path = source;
    } else {
        path = directory.filePath(QStringLiteral("scenario.scn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The long line in file row writes the two-line text. The large file row grows the empty
        // file with resize to 16 * 1024 * 1024 + 1 = 16777217 bytes of zeros, one past the
        // 16777216 in the message.
        if (source == QLatin1String("long line in file"))
            file.write(longLine);
        else
            QVERIFY(file.resize(16 * 1024 * 1024 + 1));
    }
    // With a named scenario, standard input is the null device, so the program cannot wait on the
    // test's own input.
    if (path != QLatin1String("-"))
        sample.setStandardInputFile(QProcess::nullDevice());

    sample.setWorkingDirectory(directory.path());
    sample.start(QStringLiteral(SAMPLE_PROGRAM), { QStringLiteral("--scenario"), path });
    // Thirty seconds. A program still running by then is killed, and the test fails with the
    // message below.
    const bool ended = sample.waitForFinished(30000);
    if (!ended)
        sample.kill();
    // yes is stopped whether or not sample ended, and sample is waited on again so that a killed
    // child is reaped before the checks.
    endless.kill();
    endless.waitForFinished();
    sample.waitForFinished();
    QVERIFY2(ended, "the scenario's source held the program");
    QCOMPARE(sample.exitStatus(), QProcess::NormalExit);
    // Status 2 with nothing on standard output shows that no line of the source was played.
    QCOMPARE(sample.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(sample.readAllStandardOutput()), QString());
    const QString errors = QString::fromUtf8(sample.readAllStandardError());
    // For - the row's error already starts with -. For a named source the path is put in front, so
    // the fifo row expects "DIR/fifo.scn: cannot read the scenario: not a regular file".
    QVERIFY2(errors.contains((path == QLatin1String("-") ? QString() : path) + error), qPrintable(errors));
}

// Playback goes on inside a modal window the program opens before its event loop, and the
// lines after the window closes see what the program does next.
void TestPlayback::modalWindowBeforeEventLoop_data()
{
    // Rows hold a scenario and its expected output. Every row must run without errors and end with
    // status 0.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("output");
    QTest::newRow("closed by the scenario")
        << "expect windows \"about\"\nclick about.btnClose\nexpect windows \"sampleMain\"\n"
        << QStringList { "windows = \"about\"", "windows = \"sampleMain\"" };
    // The scenario may end while the modal window is still open and still give status 0.
    QTest::newRow("scenario ends inside it") << "expect windows \"about\"\n" << QStringList { "windows = \"about\"" };
}

void TestPlayback::modalWindowBeforeEventLoop()
{
    QFETCH(QString, scenario);
    QTemporaryDir directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable goes into the child's environment only, through play(); the test's own
    // environment is unchanged.
    environment.insert(QStringLiteral("SAMPLE_DIALOG_FIRST"), QStringLiteral("1"));
    const Run run
        = play({ QStringLiteral("--scenario"), QStringLiteral("-") }, scenario.toUtf8(), directory.path(), environment);
    QCOMPARE(run.errors, QStringList());
    QTEST(run.output, "output");
    QCOMPARE(run.exitCode, 0);
}

// The test process needs no GUI of its own; windows open only in the child.
QTEST_GUILESS_MAIN(TestPlayback)
#include "test_playback.moc"
