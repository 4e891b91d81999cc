/*
 * Checks JNI look-ups and calls by their text and keeps the accepted calls in a list. A look-up
 * parses the signature and marks the method found; a call parses the signature again, compares it
 * with the arguments and is appended when they fit. Look-ups, calls and the test switches share
 * one process-wide state, so what one caller sets or records is seen by the others until reset.
 */
#include "engine/platform/JavaBridge.h"

#include <optional>
#include <string_view>

#include "engine/base/Log.h"

namespace eng {
namespace {

struct BridgeState {
    std::vector<JavaCall> calls;
    bool lookupsFail = false;
};

BridgeState& state()
{
    static BridgeState bridgeState;
    return bridgeState;
}

// Reads one JNI field type at pos and moves past it; empty when the text there is not one.
std::string readFieldType(const std::string& signature, size_t& pos)
{
    const size_t start = pos;
    // Leading brackets are array dimensions and stay in the returned text: in "([[I)V" reading
    // from 1 moves pos to 4 and gives "[[I". Brackets with no type after them give an empty
    // result.
    while (pos < signature.size() && signature[pos] == '[')
        ++pos;
    if (pos >= signature.size())
        return {};
    if (signature[pos] == 'L') {
        const size_t end = signature.find(';', pos);
        // A class type needs its closing semicolon and at least one character of name, so "L;" is
        // refused.
        if (end == std::string::npos || end == pos + 1)
            return {};
        pos = end + 1;
    } else if (std::string_view("ZBCSIJFD").find(signature[pos]) != std::string_view::npos) {
        ++pos;
    } else {
        return {};
    }
    return signature.substr(start, pos - start);
}

struct MethodSignature {
    std::vector<std::string> parameters;
    std::string result;
};

std::optional<MethodSignature> parseSignature(const std::string& signature)
{
    if (signature.empty() || signature[0] != '(')
        return std::nullopt;
    MethodSignature parsed;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        std::string parameter = readFieldType(signature, pos);
        if (parameter.empty())
            return std::nullopt;
        parsed.parameters.push_back(std::move(parameter));
    }
    // The loop ends at the closing bracket or at the end of the text; the latter, as in "(II", has
    // no result type.
    if (pos >= signature.size())
        return std::nullopt;
    ++pos;
    // V is valid as a result but not as a parameter, so readFieldType does not know it and it is
    // handled here. The whole remainder is compared, so "()VV" does not pass.
    if (signature.compare(pos, std::string::npos, "V") == 0) {
        parsed.result.push_back('V');
        return parsed;
    }
    parsed.result = readFieldType(signature, pos);
    // The result must use up the text: "()II" reads one I, leaves pos short of the end and is
    // refused.
    if (parsed.result.empty() || pos != signature.size())
        return std::nullopt;
    return parsed;
}

// The JNI type of a value, in the order of JavaArgument's alternatives.
const char* fieldTypeOf(const JavaArgument& argument)
{
    // A new alternative in JavaArgument needs its entry here at the same position, or the index
    // reads the wrong type or runs past the array.
    static constexpr const char* types[] = {"Ljava/lang/String;", "I", "F"};
    return types[argument.index()];
}

bool matches(const MethodSignature& signature, const std::vector<JavaArgument>& arguments)
{
    // A look-up accepts other result types, but a void call does not. Comparing the counts first
    // keeps i within parameters below.
    if (signature.result != "V" || signature.parameters.size() != arguments.size())
        return false;
    size_t i = 0;
    for (const JavaArgument& argument : arguments) {
        if (signature.parameters[i++] != fieldTypeOf(argument))
            return false;
    }
    return true;
}

} // namespace

bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& method, const std::string& className,
                                     const std::string& methodName, const std::string& signature)
{
    // Filled before the checks, so a failed look-up overwrites an earlier success and leaves found
    // false, which callStaticVoidMethod ignores.
    method = {className, methodName, signature, false};
    if (state().lookupsFail || className.empty() || methodName.empty()) {
        log("JavaBridge: static method %s.%s %s not found", className.c_str(), methodName.c_str(),
            signature.c_str());
        return false;
    }
    if (!parseSignature(signature)) {
        log("JavaBridge: bad signature \"%s\" for %s.%s", signature.c_str(), className.c_str(),
            methodName.c_str());
        return false;
    }
    method.found = true;
    return true;
}

void JavaBridge::callStaticVoidMethod(const JavaMethodInfo& method,
                                      const std::vector<JavaArgument>& arguments)
{
    if (!method.found)
        return;
    const std::optional<MethodSignature> signature = parseSignature(method.signature);
    if (!signature || !matches(*signature, arguments)) {
        log("JavaBridge::callStaticVoidMethod: %zu arguments do not fit %s.%s %s", arguments.size(),
            method.className.c_str(), method.methodName.c_str(), method.signature.c_str());
        return;
    }
    state().calls.push_back({method.className, method.methodName, method.signature, arguments});
}

void JavaBridge::setLookupsFail(bool fail)
{
    state().lookupsFail = fail;
}

bool JavaBridge::areLookupsFailing()
{
    return state().lookupsFail;
}

// The reference is to the live list: later calls, clearCalls and reset change what it shows.
const std::vector<JavaCall>& JavaBridge::getCalls()
{
    return state().calls;
}

void JavaBridge::clearCalls()
{
    state().calls.clear();
}

void JavaBridge::reset()
{
    state() = BridgeState();
}

} // namespace eng
