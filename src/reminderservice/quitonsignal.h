#pragma once

namespace pindor {

// SIGTERM, SIGINT and SIGHUP (the end of the session, Ctrl+C) end the event loop in order, so
// that the service saves its state before the process ends.
void quitEventLoopOnSignals();

}  // namespace pindor
