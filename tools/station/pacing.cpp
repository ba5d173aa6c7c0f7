/*
 * Writes replies to the master descriptor, either at once or one byte per deadline at 1920 bytes a
 * second. send derives a start time from the request's first-byte time and length, then for each
 * byte runs the caller's callback, sleeps on CLOCK_MONOTONIC until an absolute deadline and writes
 * the byte through writeAll, keeping in lineFreeNs_ when the line becomes free. Stop requests cut
 * every wait short and make the send fail.
 */
#include "pacing.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "stop_signal.h"

namespace station {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// A reply that cannot move for this long is dropped: the program stopped reading.
constexpr std::int64_t kStallLimitNs = 2 * kNsPerSecond;

// Integer nanoseconds on the wire: 3 bytes take 3e9/1920 = 1562500 ns, and one byte takes 520833
// ns after truncation.
std::int64_t wireTimeNs(std::int64_t byteCount) {
    return byteCount * kNsPerSecond / kBytesPerSecond;
}

}  // namespace

std::int64_t monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNsPerSecond + now.tv_nsec;
}

bool ReplySender::send(const std::vector<std::uint8_t>& bytes, const Frame& request,
                       const std::function<void()>& whileWaiting) {
    if (!realRate_) return writeAll(bytes.data(), bytes.size());

    const std::int64_t requestEnd =
        request.firstByteNs + wireTimeNs(static_cast<std::int64_t>(request.wire.size()));
    // lineFreeNs_ starts at 0, so the first reply begins when its request ends; a later one waits
    // until the previous reply's last byte has left.
    const std::int64_t start = std::max(requestEnd, lineFreeNs_);
    for (std::size_t j = 0; j < bytes.size(); ++j) {
        // Every deadline counts from the same start, so sleeping errors never add up.
        const std::int64_t deadline = start + wireTimeNs(static_cast<std::int64_t>(j) + 1);
        if (whileWaiting) whileWaiting();
        if (!sleepUntil(deadline)) return false;
        if (!writeAll(&bytes[j], 1)) return false;
        lineFreeNs_ = deadline;
    }
    return true;
}

bool ReplySender::sleepUntil(std::int64_t deadlineNs) {
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(deadlineNs / kNsPerSecond);
    deadline.tv_nsec = static_cast<long>(deadlineNs % kNsPerSecond);
    while (true) {
        // With an absolute deadline, a sleep resumed after EINTR does not stretch the wait;
        // clock_nanosleep returns the error number instead of setting errno.
        const int rc = ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
        if (rc == 0) return true;
        if (rc != EINTR || stopRequested()) return false;
    }
}

bool ReplySender::writeAll(const std::uint8_t* data, std::size_t size) {
    // A zero-byte write is treated like EAGAIN. The stall clock restarts on any progress, so only
    // two seconds without a single byte written abort the send.
    std::int64_t stalledSince = -1;
    while (size > 0) {
        if (stopRequested()) return false;
        const ssize_t written = ::write(fd_, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            stalledSince = -1;
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        // The program's input queue is full: wait until it reads, but not forever.
        const std::int64_t now = monotonicNs();
        if (stalledSince < 0) stalledSince = now;
        if (now - stalledSince > kStallLimitNs) return false;
        pollfd out{fd_, POLLOUT, 0};
        ::poll(&out, 1, 100);
    }
    return true;
}

}  // namespace station
