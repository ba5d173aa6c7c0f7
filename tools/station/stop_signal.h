// SIGTERM and SIGINT ask the station to stop; a self-pipe wakes the poll loop at once.
#pragma once

#include <string>

namespace station {

bool installStopHandlers(std::string& error);

bool stopRequested();

// Becomes readable when a stop was requested.
int stopWakeFd();

}  // namespace station
