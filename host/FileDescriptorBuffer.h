#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace host {

// A read-only stream buffer over a file descriptor that the caller owns and keeps open. A read that
// fails throws std::system_error with its errno, as the standard file buffers do, where std::cin would
// take it for the end of the input. Once StopSignal has received a signal, the input ends.
class FileDescriptorBuffer : public std::streambuf {
public:
    explicit FileDescriptorBuffer(int descriptor);

protected:
    int_type underflow() override;

private:
    static constexpr size_t BUFFER_BYTES = 4096;

    int descriptor_;
    std::array<char, BUFFER_BYTES> buffer_{};
};

} // namespace host
