#pragma once

#include <string>
#include <variant>
#include <vector>

namespace eng {

// A Java value the bridge passes: a string ("Ljava/lang/String;"), an int ("I") or a float ("F").
using JavaArgument = std::variant<std::string, int, float>;

// A static method found by JavaBridge::getStaticMethodInfo.
struct JavaMethodInfo {
    std::string className;  // slashes, as "org/example/AppActivity"
    std::string methodName;
    std::string signature;  // JNI form, as "(Ljava/lang/String;II)V"
    bool found = false;
};

// One static call that reached the Java side.
struct JavaCall {
    std::string className;
    std::string methodName;
    std::string signature;
    std::vector<JavaArgument> arguments;
};

// The bridge to the Java activity. There is no Java here: a look-up succeeds for any well-formed
// signature unless tests make look-ups fail, and a call is recorded instead of made.
class JavaBridge {
public:
    // Fills method and returns whether the method was found; a miss is logged.
    [[nodiscard]] static bool getStaticMethodInfo(JavaMethodInfo& method, const std::string& className,
                                                  const std::string& methodName,
                                                  const std::string& signature);
    // Records the call. Does nothing for a method that was not found; arguments that do not match the
    // signature are the caller's fault, asserted and not passed on.
    static void callStaticVoidMethod(const JavaMethodInfo& method,
                                     const std::vector<JavaArgument>& arguments = {});

    // for tests: while set, every look-up fails
    static void setLookupsFail(bool fail);
    static bool areLookupsFailing();

    // records, oldest first
    static const std::vector<JavaCall>& getCalls();
    static void clearCalls();
    // No calls, look-ups succeed.
    static void reset();
};

} // namespace eng
