#pragma once
// What the benchmarks share: a private configuration folder in which COM1 is the simulated
// station, the station as a child process, the process's CPU clock and small statistics.

#include <sys/resource.h>
#include <time.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// Run before the QApplication exists: widgets draw offscreen unless a platform was chosen, and
// the configuration folder (where COMn links live) is a fresh temporary one, so that the
// benchmark never sees the user's own port links. Child processes inherit both.
class ConfigFolder {
  public:
    ConfigFolder() {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!dir_.isValid()) return;
        const QByteArray path = dir_.path().toLocal8Bit();
        setenv("XDG_CONFIG_HOME", path.constData(), 1);
        // Qt wants a private runtime folder; a temporary folder is one (mode 0700).
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr)
            setenv("XDG_RUNTIME_DIR", path.constData(), 1);
    }
    bool IsValid() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    // Where the link of COM n goes: the same place the program looks it up.
    QString PortLink(int n) const { return dir_.path() + QStringLiteral("/calidra/com%1").arg(n); }

  private:
    QTemporaryDir dir_;
};

// The simulated station published as COM n; stopped with SIGTERM when it goes out of scope.
class Station {
  public:
    Station(const QString& link, const QStringList& options) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(CALIDRA_STATION_PATH),
                       QStringList{QStringLiteral("--link"), link} + options);
        // The station prints its device path once the link is in place.
        if (!process_.waitForStarted(5000)) return;
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(5000)) return;
        device_ = QString::fromLocal8Bit(process_.readLine().trimmed());
    }
    ~Station() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(1000);
    }
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    bool Ready() const { return !device_.isEmpty(); }
    QString Device() const { return device_; }

  private:
    QProcess process_;
    QString device_;
};

// CPU time this process used so far (all threads, user and system), in seconds.
inline double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The process's peak resident set so far, in KiB.
inline long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The median of the values (the mean of the middle two for an even count); 0 when empty.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Line rate of the station link: 19200 baud, ten bits a byte.
constexpr double kWireBytesPerSecond = 1920;

inline double WireSeconds(int bytes) {
    return bytes / kWireBytesPerSecond;
}

// A benchmark that cannot run says why and exits non-zero; figures are never a failure.
[[noreturn]] inline void Fail(const char* name, const char* why) {
    std::fprintf(stderr, "%s: cannot run: %s\n", name, why);
    std::fflush(stdout);
    std::exit(1);
}

}  // namespace bench
