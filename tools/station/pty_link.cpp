/*
 * Creates a pseudo-terminal, sets it up as a raw 19200-baud 8N1 line and names its slave device
 * through a symbolic link. open must succeed before publish, because publish points the link at
 * the slave path that open recorded. unpublish and close clear their state and may be called
 * again, which the destructor does. A failure reports errno as text and leaves any descriptor
 * already opened for close to release.
 */
#include "pty_link.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace station {

namespace {

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

PtyLink::~PtyLink() {
    unpublish();
    close();
}

bool PtyLink::open(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) {
        error = errnoText("posix_openpt");
        return false;
    }
    if (::grantpt(master_) != 0) {
        error = errnoText("grantpt");
        return false;
    }
    if (::unlockpt(master_) != 0) {
        error = errnoText("unlockpt");
        return false;
    }
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        error = errnoText("ptsname_r");
        return false;
    }
    slavePath_ = name;

    // Replies must never block the loop: a program that stopped reading lets the queue fill.
    const int flags = ::fcntl(master_, F_GETFL);
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = errnoText("fcntl O_NONBLOCK");
        return false;
    }

    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        error = errnoText(("open " + slavePath_).c_str());
        return false;
    }

    termios tio{};
    if (::tcgetattr(slave_, &tio) != 0) {
        error = errnoText("tcgetattr");
        return false;
    }
    ::cfmakeraw(&tio);
    // After cfmakeraw: eight data bits, no parity, one stop bit, no hardware flow control, modem
    // lines ignored, and reads on the slave return as soon as one byte is there.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    if (::tcsetattr(slave_, TCSANOW, &tio) != 0) {
        error = errnoText("tcsetattr");
        return false;
    }
    return true;
}

bool PtyLink::publish(const std::string& linkPath, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path link(linkPath);
    if (link.has_parent_path()) {
        fs::create_directories(link.parent_path(), ec);
        if (ec) {
            error = "cannot create " + link.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    // The link is made under a temporary name carrying the process id and then renamed over
    // linkPath, which replaces an existing link in one step; a leftover temporary from the same id
    // is removed first.
    const std::string temp = linkPath + ".tmp-" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    if (::symlink(slavePath_.c_str(), temp.c_str()) != 0) {
        error = errnoText(("symlink " + temp).c_str());
        return false;
    }
    if (::rename(temp.c_str(), linkPath.c_str()) != 0) {
        error = errnoText(("rename to " + linkPath).c_str());
        ::unlink(temp.c_str());
        return false;
    }
    // linkPath_ is set only on success, so unpublish leaves alone a link this station never made.
    linkPath_ = linkPath;
    return true;
}

void PtyLink::unpublish() {
    if (linkPath_.empty()) return;
    // Two spare bytes let a longer target come back longer than slavePath_, so a truncated
    // readlink result can never look like a match.
    std::vector<char> target(slavePath_.size() + 2);
    const ssize_t n = ::readlink(linkPath_.c_str(), target.data(), target.size());
    if (n >= 0 && std::string(target.data(), static_cast<std::size_t>(n)) == slavePath_) {
        ::unlink(linkPath_.c_str());
    }
    linkPath_.clear();
}

void PtyLink::close() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = -1;
    slave_ = -1;
}

int PtyLink::unreadByProgram() const {
    int count = 0;
    // FIONREAD on the slave counts bytes the station wrote that are not read yet; a closed slave
    // or a failing call gives 0.
    if (slave_ < 0 || ::ioctl(slave_, FIONREAD, &count) != 0) return 0;
    return count;
}

}  // namespace station
