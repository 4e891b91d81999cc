#include "host/StopSignal.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <poll.h>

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

bool StopSignal::waitForInput(int descriptor)
{
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signalNumber : {SIGINT, SIGTERM})
        sigaddset(&stops, signalNumber);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stops, &previous);
    // Checked while the signals are held back, then let in by ppoll as it starts to wait: a signal
    // between the check and the wait breaks the wait off rather than passing unseen.
    sigset_t during = previous;
    for (const int signalNumber : {SIGINT, SIGTERM})
        sigdelset(&during, signalNumber);
    pollfd input{descriptor, POLLIN, 0};
    while (received() == 0 && ::ppoll(&input, 1, nullptr, &during) < 0 && errno == EINTR) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return received() == 0;
}

int StopSignal::endAs(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return 128 + signalNumber;
}

} // namespace host
