#pragma once

#include <streambuf>
#include <string>

namespace eng::test {

// An input that gives its text and then fails the next read with errorNumber, as a disk that breaks
// part way through a file: the failure is thrown as std::system_error, as the file buffers report one.
class FailingInput : public std::streambuf {
public:
    FailingInput(std::string text, int errorNumber);

protected:
    int_type underflow() override;

private:
    std::string text_;
    int errorNumber_;
    bool textGiven_ = false;
};

} // namespace eng::test
