#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace host {

// A write-only stream buffer over a file descriptor that the caller owns and keeps open; it writes
// when it is full or flushed, and drops what was never flushed. A write that fails throws
// std::system_error with its errno, where std::cout would only turn bad: a stream with badbit among
// its exceptions passes it on.
class FileDescriptorOutput : public std::streambuf {
public:
    explicit FileDescriptorOutput(int descriptor);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    static constexpr size_t BUFFER_BYTES = 16 * 1024;

    // Everything buffered, or the throw; the buffer is empty after either.
    void writeOut();

    int descriptor_;
    std::array<char, BUFFER_BYTES> buffer_{};
};

} // namespace host
