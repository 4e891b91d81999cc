/*
 * Splits the input at newlines, parses each line as a host command and returns the first broken
 * rule, or the empty text when every line passes.
 */
#include "fuzz/FuzzTargets.h"

#include <cmath>

#include "Common/Common.h"
#include "host/Command.h"

namespace fuzz {
namespace {

std::string checkLine(const std::string& line)
{
    const host::Command command = host::Command::parse(line);
    using Kind = host::Command::Kind;
    // The two sides being equal is the fault: invalid with no error text, or valid with one.
    if ((command.kind == Kind::INVALID) == command.error.empty())
        return "a line is invalid without a reason, or has a reason without being invalid";
    // Written as a negated range so that a NaN, for which both comparisons are false, counts as
    // out of bounds.
    if (command.kind == Kind::WAIT && !(command.seconds >= 0.0 && command.seconds <= host::Command::MAX_WAIT_SECONDS))
        return "a wait is out of its bounds";
    if (command.kind == Kind::TAP_WIDGET && command.path.empty())
        return "a tap names nothing";
    if (command.kind == Kind::TYPE && command.typed.empty())
        return "a type command types nothing";
    if (!std::isfinite(command.point.x) || !std::isfinite(command.point.y))
        return "a point is not finite";
    return {};
}

} // namespace

std::string commandParser(std::string_view input)
{
    for (const std::string& line : Vantor::Common::splitString(std::string(input), "\n")) {
        const std::string fault = checkLine(line);
        if (!fault.empty())
            return fault;
    }
    return {};
}

} // namespace fuzz
