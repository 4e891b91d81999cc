/*
 * Checks the launcher's calls in both directions: from C++ to the Android activity, and from the
 * activity into native code. The Java bridge records each call with its class, method, JNI
 * signature and arguments, so the tests read the recorded list and need no device. The other
 * direction is checked through the log, the message boxes and the language setting.
 */
#include "NativeLauncher.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"
#include "tests/support/EngineTest.h"

namespace {

using NativeLauncherTest = eng::test::EngineTest;

TEST_F(NativeLauncherTest, CallsReachTheActivityWithTheirSignaturesAndValues)
{
    NativeLauncher::jumpUrl(NativeLauncher::Url::STORE_PAGE);
    NativeLauncher::push(10, "Look for the spear.", 0);
    NativeLauncher::cancel();
    NativeLauncher::createView(5.0f);

    const auto& calls = eng::JavaBridge::getCalls();
    // Stops the test here if a call is absent, since the lines below index the list up to 3.
    ASSERT_EQ(calls.size(), 4u);
    for (const eng::JavaCall& call : calls)
        EXPECT_EQ(call.className, NativeLauncher::ACTIVITY_CLASS);

    EXPECT_EQ(calls[0].methodName, "jumpUrl");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, (std::vector<eng::JavaArgument>{std::string(NativeLauncher::Url::STORE_PAGE)}));

    EXPECT_EQ(calls[1].methodName, "push");
    // In JNI notation this is a String and two ints, returning void. The arguments have to match
    // it in number and type.
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;II)V");
    // The caller's 10 and 0 are dropped; the activity gets the fixed 8 and 1.
    EXPECT_EQ(calls[1].arguments, (std::vector<eng::JavaArgument>{std::string("Look for the spear."), 8, 1}))
        << "its own integers are not passed on";

    EXPECT_EQ(calls[2].methodName, "deletePush");
    EXPECT_EQ(calls[2].signature, "(I)V");
    // The same 1 that push sends as its last argument.
    EXPECT_EQ(calls[2].arguments, (std::vector<eng::JavaArgument>{1}));

    EXPECT_EQ(calls[3].methodName, "createView");
    EXPECT_EQ(calls[3].signature, "(F)V");
    EXPECT_EQ(calls[3].arguments, (std::vector<eng::JavaArgument>{5.0f}));
}

TEST_F(NativeLauncherTest, FailedLookupMakesTheCallDoNothing)
{
    // With lookups failing, a call with an argument and one without must both return before
    // anything is recorded.
    eng::JavaBridge::setLookupsFail(true);
    NativeLauncher::jumpUrl(NativeLauncher::Url::DEVELOPER_PAGE);
    NativeLauncher::cancel();
    EXPECT_TRUE(eng::JavaBridge::getCalls().empty());
}

TEST_F(NativeLauncherTest, TheTabletQueryAndTheNotificationSetupAskNothingOfTheActivity)
{
    EXPECT_FALSE(NativeLauncher::isTablet());
    NativeLauncher::setupNotification();
    EXPECT_TRUE(eng::JavaBridge::getCalls().empty());
}

TEST_F(NativeLauncherTest, PagesAreWebAddresses)
{
    // rfind with position 0 can match only at the start, so a result of 0 means that the address
    // begins with the prefix.
    for (const char* url : {NativeLauncher::Url::DEVELOPER_PAGE, NativeLauncher::Url::STORE_PAGE,
                            NativeLauncher::Url::SOCIAL_PAGE, NativeLauncher::Url::OTHER_TITLE_PAGE,
                            NativeLauncher::Url::MESSENGER_PAGE})
        EXPECT_EQ(std::string(url).rfind("https://", 0), 0u) << url;
}

TEST_F(NativeLauncherTest, NativeFunctionsLogAlertAndAnswerTheLanguage)
{
    // The text ends in a bare percent sign, which would not come through intact if it were used as
    // a format string.
    NativeLauncher::executeCpp("from Java: 100%");
    EXPECT_TRUE(eng::Log::contains("from Java: 100%"));

    NativeLauncher::showAlert("Network error");
    ASSERT_EQ(eng::Device::getMessageBoxes().size(), 1u);
    // The text goes into the title, and the body stays empty.
    EXPECT_EQ(eng::Device::getMessageBoxes()[0].title, "Network error");
    EXPECT_EQ(eng::Device::getMessageBoxes()[0].message, "");

    struct Case {
        eng::LanguageType language;
        bool japan;
    };
    // Japanese alone answers true; OTHER must fall on the false side with the named languages.
    for (const Case& c : {Case{eng::LanguageType::JAPANESE, true}, Case{eng::LanguageType::KOREAN, false},
                          Case{eng::LanguageType::ENGLISH, false}, Case{eng::LanguageType::FRENCH, false},
                          Case{eng::LanguageType::OTHER, false}}) {
        eng::Application::setCurrentLanguage(c.language);
        EXPECT_EQ(NativeLauncher::isJapan(), c.japan) << static_cast<int>(c.language);
    }
}

} // namespace
