/*
 * Exercises the scenario-script helpers through Qt Test's data-driven form: splitWords tokenises a
 * line, scenarioLines decodes file bytes into lines, quoted prints text so it reads back,
 * keyCombinations reads key lists and parseAddress reads target words. Each test slot has a
 * companion slot with the _data suffix that declares columns and adds rows. QTest runs the test
 * slot once per row, where QFETCH pulls a column and QTEST compares a value against one. Refusal
 * tests expect a PlaybackError and, where a reason column exists, its exact message text.
 */
#include "playback/address.h"
#include "playback/playback_error.h"
#include "playback/script.h"

#include <QTest>

using namespace playback;

class TestScript : public QObject
{
    Q_OBJECT
private slots:
    // QTest finds each data slot by the test slot's name plus _data, so renaming one side alone
    // leaves the test without rows.
    void splitsWords_data();
    void splitsWords();
    void skipsBlankAndCommentLines_data();
    void skipsBlankAndCommentLines();
    void refusesMalformedLines_data();
    void refusesMalformedLines();
    void readsUtf8Lines_data();
    void readsUtf8Lines();
    void refusesBytesThatAreNotUtf8_data();
    void refusesBytesThatAreNotUtf8();
    void quotedTextReadsBack_data();
    void quotedTextReadsBack();
    void readsKeyCombinations_data();
    void readsKeyCombinations();
    void refusesUnknownKeys_data();
    void refusesUnknownKeys();
    void parsesAddresses_data();
    void parsesAddresses();
    void refusesMalformedAddresses_data();
    void refusesMalformedAddresses();
};

void TestScript::splitsWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("bare words") << "click infus0frm.Command1" << QStringList { "click", "infus0frm.Command1" };
    // Leading and trailing blanks and tabs are dropped, runs of them separate words, and the
    // quotes around 7 do not become part of the word.
    QTest::newRow("blanks and tabs around") << " \tset  a.b\t\"7\"  " << QStringList { "set", "a.b", "7" };
    QTest::newRow("quoted with blanks") << "expect a.b \"2 100\"" << QStringList { "expect", "a.b", "2 100" };
    // An empty pair of quotes still yields a word, the empty string, so three words come back
    // rather than two.
    QTest::newRow("empty text") << "set a.b \"\"" << QStringList { "set", "a.b", "" };
    QTest::newRow("escapes") << R"(answer "a\"b\\c\nd\te")" << QStringList { "answer", "a\"b\\c\nd\te" };
    QTest::newRow("control character by its code")
        << R"(expect a.b "\u001b[0m\u0000\u00A0")"
        << QStringList { "expect", "a.b", QStringLiteral("\x1b[0m") + QChar(0) + QChar(0xa0) };
    QTest::newRow("cyrillic") << "tab frm \"Вторая страница\"" << QStringList { "tab", "frm", "Вторая страница" };
    // A # starts a comment only as the first non-blank character; later in a line it is an
    // ordinary word.
    QTest::newRow("hash inside a line") << "key tvcmain #" << QStringList { "key", "tvcmain", "#" };
    // The \r left by a CR LF line end is not kept in the last word.
    QTest::newRow("carriage return of a DOS line") << "cancel\r" << QStringList { "cancel" };
}

void TestScript::splitsWords()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    // splitWords returns no value only for lines it skips, so every row here must yield one.
    const std::optional<QStringList> split = splitWords(line);
    QVERIFY(split.has_value());
    QCOMPARE(*split, words);
}

void TestScript::refusesMalformedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");
    // Reasons are compared verbatim, so rewording a message in splitWords means changing these
    // rows too.
    QTest::newRow("unterminated quote") << "set a.b \"7"
                                        << "unterminated quote";
    // The backslash escapes nothing and the quote is never closed, so this reads as an
    // unterminated quote rather than an unknown escape.
    QTest::newRow("backslash at the end") << "set a.b \"7\\"
                                          << "unterminated quote";
    QTest::newRow("unknown escape") << R"(set a.b "\q")"
                                    << "unknown escape \\q in a quoted text";
    QTest::newRow("code of three digits") << R"(set a.b "\u001")"
                                          << "\\u takes four hexadecimal digits, as in \\u001b";
    QTest::newRow("code that is no hexadecimal number") << R"(set a.b "\u+01b")"
                                                        << "\\u takes four hexadecimal digits, as in \\u001b";
    // A closed quote must end its word; the rule applies in the other direction in the next row.
    QTest::newRow("text after closing quote") << "set a.b \"7\"x"
                                              << "a blank must follow the closing quote";
    QTest::newRow("quote inside a word") << "set a.b 7\"x\""
                                         << "a quote inside a word; quote the whole word";
}

void TestScript::refusesMalformedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, reason);
    try {
        // splitWords must throw; reaching QFAIL means it returned a result instead.
        splitWords(line);
        QFAIL("the line was split");
    } catch (const PlaybackError &error) {
        QCOMPARE(error.reason, reason);
    }
}

void TestScript::quotedTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    // The printed column is the exact text quoted() must give for the text column.
    QTest::newRow("plain") << "-280"
                           << "\"-280\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("quote and backslash") << "a\"b\\"
                                         << R"("a\"b\\")";
    QTest::newRow("line feed and tab") << "1\n2\t3"
                                       << R"("1\n2\t3")";
    QTest::newRow("control characters without a short form")
        << QStringLiteral("a\rb\x1b") + QChar(0) + QChar(0x7f) + QChar(0x85) << R"("a\u000db\u001b\u0000\u007f\u0085")";
    // Printable characters outside the 16-bit range, held in QString as surrogate pairs, print as
    // they stand.
    QTest::newRow("characters beyond 16 bits kept") << "😀 ﷺ"
                                                    << "\"😀 ﷺ\"";
    QTest::newRow("lone half of a surrogate pair") << QString(QChar(0xd83d)) + u'x' << R"("\ud83dx")";
}

void TestScript::readsUtf8Lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // The final line feed leaves an empty last line, so three lines come back for two lines of
    // text.
    QTest::newRow("line feeds") << QByteArray("menu N3\nexpect a \"Ж\"\n")
                                << QStringList { "menu N3", "expect a \"Ж\"", "" };
    // CR LF counts as one line end, and no \r remains on "a".
    QTest::newRow("DOS line ends") << QByteArray("a\r\nb") << QStringList { "a", "b" };
    QTest::newRow("four-byte character") << QByteArray("type a.b \"\xf0\x9f\x98\x80\"")
                                         << QStringList { "type a.b \"😀\"" };
    // An empty file yields one empty line, not an empty list.
    QTest::newRow("empty file") << QByteArray() << QStringList { "" };
}

void TestScript::readsUtf8Lines()
{
    QFETCH(QByteArray, bytes);
    // badLine is only written on failure; its value is checked in refusesBytesThatAreNotUtf8.
    int badLine = 0;
    const std::optional<QStringList> lines = scenarioLines(bytes, badLine);
    QVERIFY(lines.has_value());
    QTEST(*lines, "lines");
}

void TestScript::refusesBytesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("badLine");
    // badLine counts lines from 1 and names the line holding the first bytes that fail to decode.
    QTest::newRow("a single-byte code page") << QByteArray("# \xc2\xe5\xf1\n") << 1;
    QTest::newRow("a byte that never starts a character") << QByteArray("menu N3\nexpect a \"\xff\"\n") << 2;
    QTest::newRow("sequence cut short at the line end") << QByteArray("a\nb\nc \xd0\nd") << 3;
    QTest::newRow("sequence cut short at the file end") << QByteArray("a\nb \xf0\x9f\x98") << 2;
    // UTF-8 forbids overlong forms, so these two bytes are refused even though each could start or
    // continue a sequence.
    QTest::newRow("overlong form of a slash") << QByteArray("\xc0\xaf") << 1;
    // Surrogate halves have no valid UTF-8 encoding, so their three-byte form is refused.
    QTest::newRow("half of a surrogate pair, encoded") << QByteArray("a\n\xed\xa0\x80") << 2;
}

void TestScript::refusesBytesThatAreNotUtf8()
{
    QFETCH(QByteArray, bytes);
    int badLine = 0;
    QVERIFY(!scenarioLines(bytes, badLine).has_value());
    QTEST(badLine, "badLine");
}

void TestScript::quotedTextReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    // Two checks: quoted must print exactly the expected text, and splitting that text as a word
    // of a line must give back the original.
    QCOMPARE(quoted(text), printed);
    const std::optional<QStringList> words = splitWords(QStringLiteral("expect a.b ") + printed);
    QVERIFY(words.has_value());
    QCOMPARE(words->last(), text);
}

void TestScript::skipsBlankAndCommentLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << " \t ";
    QTest::newRow("comment") << "# water balance";
    // A comment line is skipped before its words are read, so its unterminated quote does not
    // throw.
    QTest::newRow("indented comment") << "   # set a.b \"7";
}

void TestScript::skipsBlankAndCommentLines()
{
    QFETCH(QString, line);
    // No value from splitWords tells the caller to skip the line; no exception is expected for
    // these.
    QVERIFY(!splitWords(line).has_value());
}

void TestScript::readsKeyCombinations_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<QKeyCombination>>("combinations");
    QTest::newRow("function key") << "F1" << QList<QKeyCombination> { Qt::Key_F1 };
    QTest::newRow("with modifier") << "Ctrl+F3" << QList<QKeyCombination> { Qt::CTRL | Qt::Key_F3 };
    QTest::newRow("escape") << "Esc" << QList<QKeyCombination> { Qt::Key_Escape };
    // A letter without a Qt key name is taken by its character code as the key, here combined with
    // Alt.
    QTest::newRow("cyrillic access key") << "Alt+Ч" << QList<QKeyCombination> { Qt::ALT | Qt::Key(0x0427) };
    // Commas separate combinations and a blank after a comma is ignored; five combinations come
    // back, more than the four a QKeySequence holds.
    QTest::newRow("more than a key sequence holds")
        << "End, a,Shift+b,Space,Backspace"
        << QList<QKeyCombination> { Qt::Key_End, Qt::Key_A, Qt::SHIFT | Qt::Key_B, Qt::Key_Space, Qt::Key_Backspace };
    // The comma right after + is the key itself, the next one separates, and the last one is the
    // comma key again, giving Ctrl+Comma then Comma.
    QTest::newRow("comma key") << "Ctrl+,,," << QList<QKeyCombination> { Qt::CTRL | Qt::Key_Comma, Qt::Key_Comma };
}

void TestScript::readsKeyCombinations()
{
    QFETCH(QString, keys);
    QTEST(keyCombinations(keys), "combinations");
}

void TestScript::refusesUnknownKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("unknown name") << "Ctrl+Wombat";
    QTest::newRow("empty") << "";
    // A trailing comma leaves an empty item, refused like empty text.
    QTest::newRow("trailing comma") << "F1,";
}

void TestScript::refusesUnknownKeys()
{
    QFETCH(QString, keys);
    QVERIFY_THROWS_EXCEPTION(PlaybackError, keyCombinations(keys));
}

void TestScript::parsesAddresses_data()
{
    QTest::addColumn<QString>("word");
    // The kind column holds the enum as an int, so parsesAddresses casts address.kind before
    // comparing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("property");
    using K = Address::Kind;
    QTest::newRow("window") << "tvcmain" << int(K::Window) << "tvcmain"
                            << ""
                            << "";
    // A colon after a window name reads a property of the window itself, leaving control empty.
    QTest::newRow("window property") << "infus0frm:open" << int(K::Window) << "infus0frm"
                                     << ""
                                     << "open";
    QTest::newRow("control") << "infus0frm.Text1" << int(K::Control) << "infus0frm"
                             << "Text1"
                             << "";
    QTest::newRow("control property") << "apach.gsc:enabled" << int(K::Control) << "apach"
                                      << "gsc"
                                      << "enabled";
    // "app" followed by a colon addresses a property the application publishes, not a window.
    QTest::newRow("application property") << "app:splash" << int(K::Application) << "app"
                                          << ""
                                          << "splash";
    // With a dot instead, "app" is an ordinary window name and Label1 a control in it.
    QTest::newRow("control of a window named app") << "app.Label1" << int(K::Control) << "app"
                                                   << "Label1"
                                                   << "";
    // focus and windows are whole words with no window, control or property parts.
    QTest::newRow("focus") << "focus" << int(K::Focus) << ""
                           << ""
                           << "";
    QTest::newRow("windows") << "windows" << int(K::Windows) << ""
                             << ""
                             << "";
}

void TestScript::parsesAddresses()
{
    QFETCH(QString, word);
    const Address address = parseAddress(word);
    QTEST(int(address.kind), "kind");
    QTEST(address.window, "window");
    QTEST(address.control, "control");
    QTEST(address.property, "property");
}

void TestScript::refusesMalformedAddresses_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("two dots") << "a.b.c";
    QTest::newRow("two properties") << "a.b:c:d";
    QTest::newRow("empty control") << "a.:enabled";
    QTest::newRow("empty property") << "a.b:";
    // An application address needs a property name; "app" with an empty one is refused like any
    // other empty property.
    QTest::newRow("application without name") << "app:";
}

void TestScript::refusesMalformedAddresses()
{
    QFETCH(QString, word);
    QVERIFY_THROWS_EXCEPTION(PlaybackError, parseAddress(word));
}

// QTEST_GUILESS_MAIN builds a main around a QCoreApplication, and the moc include is required
// because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TestScript)
#include "test_script.moc"
