/*
 * Buffers characters and passes them to write(). Both overflow() and sync() go through writeOut(),
 * which leaves the buffer empty.
 */
#include "host/FileDescriptorOutput.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace host {

FileDescriptorOutput::FileDescriptorOutput(int descriptor)
    : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileDescriptorOutput::int_type FileDescriptorOutput::overflow(int_type c)
{
    // Makes room first, so that c fits at the start of the buffer.
    writeOut();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FileDescriptorOutput::sync()
{
    writeOut();
    return 0;
}

void FileDescriptorOutput::writeOut()
{
    const char* next = pbase();
    const char* const end = pptr();
    // Reset before writing, so that a failed write cannot send the same bytes again later; next
    // and end still point at them.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    while (next < end) {
        const ssize_t count = ::write(descriptor_, next, static_cast<size_t>(end - next));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of zero sets no errno, hence EIO.
        if (count <= 0)
            throw std::system_error(count < 0 ? errno : EIO, std::generic_category(), "write");
        // A short write continues with the rest.
        next += count;
    }
}

} // namespace host
