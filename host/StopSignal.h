#pragma once

namespace host {

// Turns SIGINT and SIGTERM into a request that the host stop at the next frame or command boundary,
// so that a run cut short still writes out whole what it printed. A signal is the process's: static.
class StopSignal {
public:
    // Handlers without SA_RESTART, so that a read blocked on the input returns; each is taken once, so
    // that a second signal ends the host at once.
    static void install();
    // The signal received since install, or 0.
    static int received();
    // Waits until descriptor can be read (or has ended, or failed), or a stop signal arrives: true for
    // the first, false once a signal has been received. A signal that lands just before the wait begins
    // still ends it, as the signals are let in only within the wait itself.
    static bool waitForInput(int descriptor);
    // Ends the process as signalNumber would have ended it, for its parent and its shell to see (130 for
    // SIGINT, 143 for SIGTERM); 128 + signalNumber, to return from main, should it not.
    static int endAs(int signalNumber);
};

} // namespace host
