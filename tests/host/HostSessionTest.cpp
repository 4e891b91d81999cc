#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/HostSession.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/WidgetSceneTest.h"

namespace host {
namespace {

using Type = eng::ui::Widget::TouchEventType;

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
    static unsigned long frame() { return eng::Director::getInstance().getFrameIndex(); }

    std::ostringstream out;
    std::ostringstream err;
    HostSession session{out, err};
    Events yes;
};

TEST_F(HostSessionTest, AScriptEchoesEachCommandWithTheScreenAfterItAndSkipsCommentsAndBlankLines)
{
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
    EXPECT_EQ(printed.rfind("screen: eng::Layer\nclock: 0.000 s, frame 0\n", 0), 0u) << "the start screen comes first";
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
    EXPECT_EQ(frame(), 6u);
}

TEST_F(HostSessionTest, AScriptStopsAtALineThatIsNotACommand)
{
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

TEST_F(HostSessionTest, AnInteractiveSessionPromptsAndGoesOnAfterAnError)
{
    std::istringstream in("tap missing\ntap Yes\nquit\nwait 1\n");
    session.runInteractive(in);

    EXPECT_EQ(err.str().rfind("error: no visible, touch-enabled widget is named \"missing\"", 0), 0u) << err.str();
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
    EXPECT_EQ(frame(), 2u) << "nothing runs after quit";
    const std::string printed = out.str();
    EXPECT_NE(printed.find("> > tap: taken by Yes button\nscreen: eng::Layer\nclock: 0.033 s, frame 2\n"), std::string::npos)
        << printed;
}

} // namespace
} // namespace host
