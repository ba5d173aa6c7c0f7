// The pseudo-terminal the station lives on and the symbolic link that names it.
#pragma once

#include <string>

namespace station {

class PtyLink {
  public:
    PtyLink() = default;
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    // Opens the master, sets the slave to raw 19200 8N1 and keeps a slave descriptor open
    // so that the master never sees a hang-up while the program reopens the port.
    bool open(std::string& error);

    // Points linkPath at the slave device, replacing an old link atomically.
    bool publish(const std::string& linkPath, std::string& error);

    // Removes the link, but only while it still points at this station's device.
    void unpublish();

    // Closes both ends: the slave device disappears from the system.
    void close();

    int masterFd() const { return master_; }
    int slaveFd() const { return slave_; }
    const std::string& slavePath() const { return slavePath_; }

    // Bytes the program on the other side has not read yet.
    int unreadByProgram() const;

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::string linkPath_;
};

}  // namespace station
