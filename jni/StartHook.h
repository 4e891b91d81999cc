#pragma once

// The one entry point through which the platform starts the game: it logs its line and creates the
// application delegate, which the platform then runs (eng::Application::run). Called once a process;
// a second call keeps the delegate that runs.
void startApplication();
