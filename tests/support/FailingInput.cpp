/*
 * Offers the whole text as a single get area, then throws from the next refill.
 */
#include "tests/support/FailingInput.h"

#include <system_error>
#include <utility>

namespace eng::test {

FailingInput::FailingInput(std::string text, int errorNumber)
    : text_(std::move(text))
    , errorNumber_(errorNumber)
{
}

FailingInput::int_type FailingInput::underflow()
{
    // Empty text skips this branch, as there is no first character to return, so the first read
    // throws.
    if (!textGiven_ && !text_.empty()) {
        textGiven_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(*gptr());
    }
    throw std::system_error(errorNumber_, std::generic_category(), "read");
}

} // namespace eng::test
