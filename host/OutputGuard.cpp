/*
 * Makes a failed write to out throw, so that the work needs no checks of its own, and turns that
 * exception into a message and a status.
 */
#include "host/OutputGuard.h"

#include <ostream>
#include <system_error>

#include "host/HostOptions.h"

namespace host {

int OutputGuard::run(std::ostream& out, std::ostream& err, const std::string& what, const std::function<int()>& work)
{
    try {
        out.exceptions(out.exceptions() | std::ios::badbit);
        const int status = work();
        // Inside the try, because buffered output may fail only now.
        out.flush();
        return status;
    } catch (const std::system_error& error) {
        // With out intact, the error came from elsewhere in the work.
        if (!out.bad())
            throw;
        err << "kelvanor: cannot write the " << what << ": " << error.code().message() << '\n';
        return HostOptions::EXIT_FAILED;
    }
}

} // namespace host
