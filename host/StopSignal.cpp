#include "host/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace host {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;

extern "C" void noteSignal(int signalNumber)
{
    if (receivedSignal == 0)
        receivedSignal = signalNumber;
}

} // namespace

void StopSignal::install()
{
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signalNumber : {SIGINT, SIGTERM})
        sigaction(signalNumber, &action, nullptr);
}

int StopSignal::received()
{
    return receivedSignal;
}

int StopSignal::endAs(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return 128 + signalNumber;
}

} // namespace host
