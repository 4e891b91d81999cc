/*
 * Feeds HostSession commands held in strings and checks what comes back: the report on one stream,
 * the errors on another, the returned status and the effect on a small scene. Taps reach buttons
 * whose events are recorded, and the frame index tells how much of the input ran. UnsavedFilesTest
 * adds a button that writes a file, so that a failed save can be followed to the message at the
 * session's end. The last test puts descriptors that refuse writes in place of the report stream.
 * Failed writes are kept in the FileUtils singleton, so they outlast a single session.
 */
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/FileDescriptorOutput.h"
#include "host/HostSession.h"
#include "host/TextFormat.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "tests/support/FailingInput.h"
#include "tests/support/WidgetSceneTest.h"

namespace host {
namespace {

using Type = eng::ui::Widget::TouchEventType;

// Past the longest line a script may have.
const std::string TOO_LONG(70000, 'x');

// A scene with one button, Yes, and a session that writes to strings. The exact frame counts in
// the tests rely on the frame index being 0 when a test starts.
class HostSessionTest : public eng::test::WidgetSceneTest {
protected:
    void SetUp() override
    {
        WidgetSceneTest::SetUp();
        addButton(screen(), "Yes", {200, 300}, yes);
    }

    int runScript(const std::string& script)
    {
        std::istringstream in(script);
        return session.runScript(in, "play.txt");
    }
    // Takes a buffer rather than text, so that a test can make the read itself fail partway
    // through.
    int runScript(std::streambuf& buffer)
    {
        std::istream in(&buffer);
        return session.runScript(in, "play.txt");
    }
    static unsigned long frame() { return eng::Director::getInstance().getFrameIndex(); }

    // Both streams are declared before session, because members are built in order of declaration
    // and session is built from them.
    std::ostringstream out;
    std::ostringstream err;
    HostSession session{out, err};
    Events yes;
};

TEST_F(HostSessionTest, AScriptEchoesEachCommandWithTheScreenAfterItAndSkipsCommentsAndBlankLines)
{
    // Frames run at 60 a second: the tap takes two (2/60 = 0.033 s) and the wait thirty (0.5 *
    // 60), which ends at frame 32 and 32/60 = 0.533 s. The tap line also ends in a comment and a
    // carriage return, neither of which may become part of the widget's name.
    const int status = runScript("# Taps Yes, then waits.\n"
                                 "\n"
                                 "tap Yes   # the button\r\n"
                                 "   \n"
                                 "wait 0.5\n");

    EXPECT_EQ(status, 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(frame(), 32u);
    const std::string printed = out.str();
    // A search with rfind from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(printed.rfind("screen: eng::Layer\nclock: 0.000 s, frame 0\n", 0), 0u) << "the start screen comes first";
    // The pattern runs from the break before the echo through to the clock, so echo, result and
    // screen must follow each other with nothing between them.
    const size_t tap = printed.find("\n> tap Yes\ntap: taken by Yes button\nscreen: eng::Layer\nclock: 0.033 s, frame 2\n");
    const size_t wait = printed.find("\n> wait 0.5\nscreen: eng::Layer\nclock: 0.533 s, frame 32\n");
    EXPECT_NE(tap, std::string::npos) << printed;
    EXPECT_NE(wait, std::string::npos) << printed;
    EXPECT_LT(tap, wait);
    EXPECT_EQ(printed.find("#"), std::string::npos) << "comments are not echoed";
}

TEST_F(HostSessionTest, AScriptStopsAtTheFirstCommandThatFailsNamingItsLine)
{
    const int status = runScript("# A widget that is not there.\n"
                                 "wait 0.1\n"
                                 "\n"
                                 "tap missing\n"
                                 "tap Yes\n");

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "play.txt line 4: tap missing: no visible, touch-enabled widget is named \"missing\"; "
                         "the widgets that take a tap:\n"
                         "  Yes  button at (200, 300)\n");
    EXPECT_TRUE(yes.empty()) << "nothing after the failure runs";
    // The wait gives 0.1 * 60 = 6 frames; a tap that finds no widget adds none.
    EXPECT_EQ(frame(), 6u);
}

TEST_F(HostSessionTest, AScriptStopsAtALineThatIsNotACommand)
{
    // Text that does not parse stops the script with the same status as a command that fails when
    // run, and the message gives the expected form.
    EXPECT_EQ(runScript("wait 0.1\nwait soon\ntap Yes\n"), 1);
    EXPECT_EQ(err.str(), "play.txt line 2: wait soon: expected wait S, S a number of seconds from 0\n");
    EXPECT_TRUE(yes.empty());
}

TEST_F(HostSessionTest, QuitEndsAScriptWithSuccess)
{
    EXPECT_EQ(runScript("quit\ntap Yes\n"), 0);
    EXPECT_TRUE(yes.empty());
    EXPECT_NE(out.str().find("\n> quit\n"), std::string::npos);
}

TEST_F(HostSessionTest, AScriptSavedWithAByteOrderMarkRunsFromItsFirstLine)
{
    // The literal can go straight on with "tap" because a hex escape ends at the first character
    // that is not a hex digit, here the t.
    EXPECT_EQ(runScript("\xEF\xBB\xBFtap Yes\n"), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
}

TEST_F(HostSessionTest, AScriptSavedAsUtf16StopsAtOnceSayingScriptsAreUtf8)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as a plain C string the text would end after the t. The
    // message has no echo of the line, since the input is refused before a command is read from
    // it.
    EXPECT_EQ(runScript("\xFF\xFEt\0a\0p\0 \0Y\0e\0s\0\n\0"s), 1);
    EXPECT_EQ(err.str(), "play.txt line 1: the input is UTF-16 (it begins with a UTF-16 byte order mark); scripts are UTF-8\n");
    EXPECT_TRUE(yes.empty());
}

TEST_F(HostSessionTest, AScriptStopsAtALineLongerThanTheLimitAndEchoesItCut)
{
    EXPECT_EQ(runScript("wait 0.1\ntap " + TOO_LONG + "\ntap Yes\n"), 1);

    // The cut counts the whole command, so the four bytes of "tap " leave CUT_BYTES - 4 for the
    // name. The dots come on top of the cut.
    const std::string echo = "tap " + std::string(TextFormat::CUT_BYTES - 4, 'x') + "...";
    EXPECT_EQ(err.str(), "play.txt line 2: " + echo + ": the line is longer than 65536 bytes, the most a line may hold\n");
    EXPECT_NE(out.str().find("\n> " + echo + "\n"), std::string::npos);
    // The echo holds four x's fewer than CUT_BYTES, so a run of CUT_BYTES x's could come only from
    // text that was not cut.
    EXPECT_EQ(out.str().find(std::string(TextFormat::CUT_BYTES, 'x')), std::string::npos) << "cut on both streams";
    EXPECT_TRUE(yes.empty()) << "nothing after the long line runs";
    EXPECT_EQ(frame(), 6u);
}

// A command that a script may hold, but long, is cut in the echo on both streams, never inside a
// character; what could act on a terminal is echoed escaped.
TEST_F(HostSessionTest, ALongCommandIsEchoedCutAndEscaped)
{
    struct Case {
        std::string line;
        std::string echo;
    };
    std::string japanese;
    for (int i = 0; i < 100; ++i)
        japanese += "\u3042";  // three bytes each; the 66th ends past the cut
    // "type x" takes 6 bytes and 64 characters take 192, 198 in all; a 65th would end at byte 201.
    // The x shifts the characters so that the cut would fall inside one, and the echo must then
    // stop before it.
    std::string japaneseCut;
    for (int i = 0; i < 64; ++i)
        japaneseCut += "\u3042";
    // The last line is built with an explicit length of 6, as its two zero bytes would otherwise
    // end the string. The escapes in the expected echoes are plain text: a backslash, an x and two
    // hex digits.
    const Case cases[] = {
        {"tap " + std::string(1000, 'y'), "tap " + std::string(TextFormat::CUT_BYTES - 4, 'y') + "..."},
        {"type x" + japanese, "type x" + japaneseCut + "..."},
        {std::string(1000, 'z'), std::string(TextFormat::CUT_BYTES, 'z') + "..."},
        {"tap \x1b]0;owned\x07\x1b[2J", "tap \\x1b]0;owned\\x07\\x1b[2J"},
        {std::string("tap \0\0", 6), "tap \\x00\\x00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.echo);
        // The same session and streams serve all cases, so the text of the case before is dropped
        // first. The line number starts from 1 again with each runScript.
        out.str("");
        err.str("");
        EXPECT_EQ(runScript(test.line + "\n"), 1);
        // The comparison runs to the end of the output, so it also shows that a failed command
        // prints no screen after its echo.
        EXPECT_EQ(out.str().substr(out.str().find("\n> ")), "\n> " + test.echo + "\n");
        EXPECT_EQ(err.str().rfind("play.txt line 1: " + test.echo + ": ", 0), 0u) << err.str();
        // Leaves room for two cut copies of the command, as the reason may quote part of it again,
        // plus 200 bytes of fixed words.
        EXPECT_LT(err.str().size(), 2 * TextFormat::CUT_BYTES + 200) << err.str();
    }
}

TEST_F(HostSessionTest, AScriptWhoseReadFailsStopsWithTheCause)
{
    // The input breaks off inside the second line. The "wai" already read is not run or echoed;
    // the message gives the read's cause instead.
    eng::test::FailingInput input("wait 0.1\nwai", EIO);

    EXPECT_EQ(runScript(input), 1);
    EXPECT_EQ(err.str(), "play.txt line 2: the read failed: Input/output error\n");
    EXPECT_EQ(frame(), 6u) << "the lines before the failure ran";
}

TEST_F(HostSessionTest, AnInteractiveSessionPromptsAndGoesOnAfterAnError)
{
    // The wait after quit would add 60 frames if it ran, which the frame count of 2 rules out.
    std::istringstream in("tap missing\ntap Yes\nquit\nwait 1\n");
    EXPECT_EQ(session.runInteractive(in), 0);

    EXPECT_EQ(err.str().rfind("error: no visible, touch-enabled widget is named \"missing\"", 0), 0u) << err.str();
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(frame(), 2u) << "nothing runs after quit";
    const std::string printed = out.str();
    // The two prompts stand side by side because the first command writes only to the error
    // stream, and an interactive session does not echo what was typed.
    EXPECT_NE(printed.find("> > tap: taken by Yes button\nscreen: eng::Layer\nclock: 0.033 s, frame 2\n"), std::string::npos)
        << printed;
}

TEST_F(HostSessionTest, AnInteractiveSessionSaysALineIsTooLongAndGoesOn)
{
    std::istringstream in("tap " + TOO_LONG + "\ntap Yes\n");

    // The status is 0 although a line was refused: interactive errors do not count, and reaching
    // the end of the input is a normal end.
    EXPECT_EQ(session.runInteractive(in), 0);
    EXPECT_EQ(err.str(), "error: the line is longer than 65536 bytes, the most a line may hold\n");
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED})) << "the next line runs";
}

TEST_F(HostSessionTest, AnInteractiveSessionWhoseReadFailsEndsWithTheCause)
{
    // The failure comes after a whole line, so the tap still runs, but the status is 1, unlike at
    // a plain end of input.
    eng::test::FailingInput input("tap Yes\n", EIO);
    std::istream in(&input);

    EXPECT_EQ(session.runInteractive(in), 1);
    EXPECT_EQ(err.str(), "error: the read failed: Input/output error\n");
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
}

// A button whose every tap saves a file of a folder that is there or not by the tap: folderPresent
// holds one letter a tap, 'x' for a folder gone and '.' for one there, so the tap's save fails or works.
class UnsavedFilesTest : public HostSessionTest {
protected:
    void SetUp() override
    {
        HostSessionTest::SetUp();
        // A tap sends BEGAN and then ENDED; saving on ENDED alone gives one save a tap, which
        // keeps taps in step with the letters of folderPresent.
        addButton(screen(), "Save", {400, 300}, saves)->addTouchEventListener([this](eng::Ref*, Type type) {
            if (type == Type::ENDED)
                save();
        });
    }

    void save()
    {
        // A tap past the end of folderPresent counts as one with the folder gone.
        const bool present = taps < folderPresent.size() && folderPresent[taps] == '.';
        ++taps;
        // The folder is removed before each save, so a folder left by an earlier tap cannot make a
        // later save work.
        std::filesystem::remove_all(folder());
        if (present)
            std::filesystem::create_directory(folder());
        (void)eng::FileUtils::getInstance().writeStringToFile("tap " + std::to_string(taps), path());
    }
    std::string folder() const { return writablePath() + "save"; }
    std::string path() const { return folder() + "/Item.csv"; }
    // The expected message for the one file saved here. The caller gives the place of the first
    // failure in the present run of failures, not of the latest one.
    std::string unsaved(const std::string& since) const
    {
        return "kelvanor: " + path() + " is not saved: every save of it since " + since +
               " failed: No such file or directory\n";
    }

    std::string folderPresent;
    size_t taps = 0;
    Events saves;
};

TEST_F(UnsavedFilesTest, AtItsEndAScriptNamesEachFileWhoseLastSaveFailedWithTheCommandItFailsSince)
{
    const struct {
        const char* folderPresent;
        const char* script;
        std::string err;
    } cases[] = {
        {"xx", "tap Save\nwait 0.1\ntap Save\n", unsaved("play.txt line 1 (tap Save)")},
        {".x", "tap Save\nwait 0.1\ntap Save\n", unsaved("play.txt line 3 (tap Save)")},
        {"x.", "tap Save\nwait 0.1\ntap Save\n", ""},
        {"x.x", "tap Save\ntap Save\n# again\ntap Save  # the last\n", unsaved("play.txt line 4 (tap Save)")},
        {"xx", "tap Save\nquit\ntap Save\n", unsaved("play.txt line 1 (tap Save)")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.folderPresent) + ": " + test.script);
        // Clears the record before the next session, or a failure left by one case would carry
        // over into the next.
        eng::FileUtils::getInstance().forgetFailedWrites();
        HostSession fresh(out, err);
        folderPresent = test.folderPresent;
        taps = 0;
        err.str("");
        std::istringstream in(test.script);
        EXPECT_EQ(fresh.runScript(in, "play.txt"), 0) << "the status is that of the script";
        EXPECT_EQ(err.str(), test.err);
    }
}

TEST_F(UnsavedFilesTest, AFailureBeforeTheFirstCommandIsSinceTheGameStartedAndAFailedScriptKeepsItsStatus)
{
    (void)eng::FileUtils::getInstance().writeStringToFile("started", path());

    // The write above came before any command, so no line can be named for it. The unsaved file is
    // reported after the message that stopped the script, and the status stays 1.
    EXPECT_EQ(runScript("wait 0.1\ntap missing\n"), 1);
    const std::string stop = "play.txt line 2: tap missing: no visible, touch-enabled widget is named \"missing\"";
    EXPECT_EQ(err.str().rfind(stop, 0), 0u) << err.str();
    EXPECT_EQ(err.str().substr(err.str().find("kelvanor: ")), unsaved("the game started"));
}

TEST_F(UnsavedFilesTest, AnInteractiveSessionNamesTheLineOfTheCommandToo)
{
    folderPresent = "xx";
    std::istringstream in("wait 0.1\ntap Save\ntap Save\n");

    EXPECT_EQ(session.runInteractive(in), 0);
    EXPECT_EQ(err.str(), unsaved("line 2 (tap Save)"));
}

// Nothing after the failed write runs, and nothing says the session went well.
TEST_F(HostSessionTest, AReportThatCannotBeWrittenEndsTheSessionWithTheCause)
{
    // Linux lets /dev/full be opened but fails each write to it for lack of space, while a write
    // to a descriptor opened only for reading fails as a bad descriptor.
    const struct {
        const char* path;
        int flags;
        const char* cause;
    } cases[] = {
        {"/dev/full", O_WRONLY, "No space left on device"},
        {"/dev/null", O_RDONLY, "Bad file descriptor"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        const int descriptor = ::open(test.path, test.flags | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        FileDescriptorOutput buffer(descriptor);
        std::ostream failing(&buffer);
        std::ostringstream errors;
        for (const bool interactive : {false, true}) {
            errors.str("");
            // The first run leaves the stream in a failed state, in which it would no longer pass
            // writes to the buffer, so the second run would not meet the cause itself.
            failing.clear();
            HostSession broken(failing, errors);
            std::istringstream in("tap Yes\n");
            EXPECT_EQ(interactive ? broken.runInteractive(in) : broken.runScript(in, "play.txt"), 1);
            EXPECT_EQ(errors.str(), std::string("kelvanor: cannot write the report: ") + test.cause + "\n");
        }
        ::close(descriptor);
    }
    // The report fails before the tap runs, in both modes and with both descriptors, so the scene
    // is untouched.
    EXPECT_TRUE(yes.empty());
    EXPECT_EQ(frame(), 0u);
}

} // namespace
} // namespace host
