/*
 * Runs JavaBridge through its two steps, a look-up that fills a JavaMethodInfo and a call that
 * takes it with the arguments, and reads the outcome from the recorded calls and the log. A bad
 * signature fails at the look-up, while arguments that do not fit fail only at the call. The
 * record and the log are shared and grow with each call, so a test that counts entries over
 * several cases clears them before each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

constexpr const char* ACTIVITY = "org/kelvanor/AppActivity";

class JavaBridgeTest : public test::EngineTest {
protected:
    // Looks the method up and calls it; returns whether the look-up succeeded.
    static bool call(const std::string& method, const std::string& signature,
                     const std::vector<JavaArgument>& args)
    {
        // The call is made even after a failed look-up, so that a test can show that an info
        // marked as not found makes it do nothing.
        JavaMethodInfo info;
        const bool found = JavaBridge::getStaticMethodInfo(info, ACTIVITY, method, signature);
        JavaBridge::callStaticVoidMethod(info, args);
        return found;
    }
};

TEST_F(JavaBridgeTest, FoundMethodsRecordEachCallWithItsArguments)
{
    ASSERT_TRUE(call("deletePush", "(I)V", {1}));
    ASSERT_TRUE(call("push", "(Ljava/lang/String;II)V", {std::string("ヒント"), 8, 1}));
    ASSERT_TRUE(call("createView", "(F)V", {2.5f}));

    const std::vector<JavaCall>& calls = JavaBridge::getCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].className, ACTIVITY);
    EXPECT_EQ(calls[0].methodName, "deletePush");
    EXPECT_EQ(calls[0].signature, "(I)V");
    EXPECT_EQ(calls[0].arguments, (std::vector<JavaArgument>{1}));
    EXPECT_EQ(calls[1].methodName, "push");
    EXPECT_EQ(calls[1].arguments, (std::vector<JavaArgument>{std::string("ヒント"), 8, 1}));
    EXPECT_EQ(calls[2].arguments, (std::vector<JavaArgument>{2.5f}));
    JavaBridge::clearCalls();
    EXPECT_TRUE(JavaBridge::getCalls().empty());
}

TEST_F(JavaBridgeTest, FailingLookUpsMakeTheCallDoNothing)
{
    // The same look-up is made with the switch on and then off, so the switch alone decides the
    // result. The single recorded call at the end comes from the second attempt.
    JavaBridge::setLookupsFail(true);
    EXPECT_FALSE(call("jumpUrl", "(Ljava/lang/String;)V", {std::string("https://example.org/")}));
    EXPECT_TRUE(JavaBridge::getCalls().empty());
    EXPECT_TRUE(Log::contains(
        "JavaBridge: static method org/kelvanor/AppActivity.jumpUrl (Ljava/lang/String;)V not found"));

    JavaBridge::setLookupsFail(false);
    EXPECT_TRUE(call("jumpUrl", "(Ljava/lang/String;)V", {std::string("https://example.org/")}));
    EXPECT_EQ(JavaBridge::getCalls().size(), 1u);
}

TEST_F(JavaBridgeTest, ArgumentsMustFitTheSignature)
{
    struct Case {
        const char* signature;
        std::vector<JavaArgument> arguments;
        bool recorded;
    };
    // Types must match with no conversion: 1.0f does not fit I, and the int 1 fits neither F nor
    // J. The count must match too, so (I)V refuses both no argument and two. (I)Z is refused
    // although its argument fits, because the call is for void methods.
    const std::vector<Case> cases = {
        {"()V", {}, true},
        {"(I)V", {1}, true},
        {"(I)V", {1.0f}, false},
        {"(I)V", {}, false},
        {"(I)V", {1, 2}, false},
        {"(F)V", {1}, false},
        {"(Ljava/lang/String;)V", {std::string("x")}, true},
        {"(Ljava/lang/String;)V", {7}, false},
        {"(Ljava/lang/Object;)V", {std::string("x")}, false},
        {"(Ljava/lang/String;II)V", {std::string("x"), 8, 1}, true},
        {"(Ljava/lang/String;II)V", {8, std::string("x"), 1}, false},
        {"(J)V", {1}, false},
        {"(I)Z", {1}, false},
    };
    for (const Case& c : cases) {
        JavaBridge::clearCalls();
        Log::clear();
        // The look-up has to succeed for the refused rows as well, which places the refusal in the
        // call.
        ASSERT_TRUE(call("method", c.signature, c.arguments)) << c.signature;
        EXPECT_EQ(JavaBridge::getCalls().size(), c.recorded ? 1u : 0u) << c.signature;
        EXPECT_EQ(Log::contains("do not fit"), !c.recorded) << c.signature;
    }
}

TEST_F(JavaBridgeTest, MalformedSignaturesAreNotFound)
{
    struct Case {
        const char* signature;
        bool found;
    };
    // A signature needs a closed parameter list followed by exactly one return type: (I) has none
    // and (I)VV has one too many. A class name must not be empty and must end in a semicolon, and
    // [ needs an element type after it. The second row passes with two parameters, an int array
    // and an array of string arrays.
    const std::vector<Case> cases = {
        {"()V", true},     {"([I[[Ljava/lang/String;)V", true}, {"(F)Ljava/lang/String;", true},
        {"", false},       {"V", false},                        {"(I", false},
        {"(I)", false},    {"(Q)V", false},                     {"(L;)V", false},
        {"(I)VV", false},  {"(Ljava/lang/String)V", false},     {"([)V", false},
    };
    for (const Case& c : cases) {
        JavaMethodInfo info;
        const bool found = JavaBridge::getStaticMethodInfo(info, ACTIVITY, "method", c.signature);
        EXPECT_EQ(found, c.found) << c.signature;
        EXPECT_EQ(info.found, c.found) << c.signature;
    }
}

} // namespace
} // namespace eng
