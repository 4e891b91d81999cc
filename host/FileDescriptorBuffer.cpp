#include "host/FileDescriptorBuffer.h"

#include "host/StopSignal.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace host {

FileDescriptorBuffer::FileDescriptorBuffer(int descriptor)
    : descriptor_(descriptor)
{
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // A stop asked by a signal ends the input, also a wait for it that the signal broke off.
    ssize_t count = 0;
    do {
        if (!StopSignal::waitForInput(descriptor_))
            return traits_type::eof();
        count = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throw std::system_error(errno, std::generic_category(), "read");
    if (count == 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

} // namespace host
