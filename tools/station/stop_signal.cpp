/*
 * Records SIGTERM and SIGINT as a stop request through a sig_atomic_t flag and a self-pipe.
 * installStopHandlers must run first; it creates the non-blocking pipe and routes both signals to
 * one handler. A poll loop can wait on stopWakeFd and then check stopRequested.
 */
#include "stop_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace station {

namespace {

volatile std::sig_atomic_t gStop = 0;
int gWakeRead = -1;
int gWakeWrite = -1;

void onStopSignal(int) {
    // The write can change errno, so it is restored for the interrupted code.
    const int saved = errno;
    gStop = 1;
    const char byte = 1;
    // If the pipe is full, the non-blocking write fails instead of blocking the handler, and the
    // flag alone still records the stop.
    [[maybe_unused]] const ssize_t ignored = ::write(gWakeWrite, &byte, 1);
    errno = saved;
}

}  // namespace

bool installStopHandlers(std::string& error) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("pipe2: ") + std::strerror(errno);
        return false;
    }
    gWakeRead = fds[0];
    gWakeWrite = fds[1];

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: sleeps and polls return early with EINTR
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0) {
        error = std::string("sigaction: ") + std::strerror(errno);
        return false;
    }
    ::signal(SIGPIPE, SIG_IGN);
    return true;
}

bool stopRequested() {
    return gStop != 0;
}

int stopWakeFd() {
    // Returns -1 until installStopHandlers has created the pipe.
    return gWakeRead;
}

}  // namespace station
