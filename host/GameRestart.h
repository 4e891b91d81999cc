#pragma once

namespace host {

// Starts the game over in the same process as a new process would find it: no manager made yet, so
// that the tables and the key-value store are read again from the writable folder, and the panels'
// live entries at their defaults. For the tests and benchmarks that play several games in one process;
// one that restarts while a scene runs resets the director first, as the screen managers point at its
// nodes.
class GameRestart {
public:
    static void restart();
};

} // namespace host
