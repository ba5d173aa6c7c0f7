// Time from start until the main window is on screen, and peak memory, beside a minimal Qt
// Widgets program measured the same way in the same run.
//
// One executable, two roles. As the driver (the default) it starts itself again as a child,
// "--child calidra" and "--child minimal" in turn, and times each from QProcess::start until
// the child reports its window shown. A child builds its window, waits until it has been
// exposed and painted, prints "shown <ms since its main() began> <peak RSS KiB> <cpu ms>" and
// exits. The child's own CPU time tells apart work from waiting for a busy machine.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_common.h"
#include "shell/mf.h"

namespace {

constexpr int kRuns = 7;
constexpr double kGoalRatio = 1.5;
constexpr int kChildTimeoutMs = 30000;

// ---- child ----

// Sets a flag once the watched window has been painted.
class PaintWatch : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

int RunChild(int argc, char* argv[], const char* role, double mainStart) {
    const bool calidra = std::strcmp(role, "calidra") == 0;
    if (!calidra && std::strcmp(role, "minimal") != 0) {
        std::fprintf(stderr, "startup: unknown child role %s\n", role);
        return 2;
    }
    // The same application setup as the program's own entry, for both roles.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("calidra"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

    std::unique_ptr<QWidget> window;
    if (calidra) {
        window = std::make_unique<MF>();
    } else {
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Hello"), window.get()));
        layout->addWidget(new QPushButton(QStringLiteral("OK"), window.get()));
    }
    PaintWatch watch;
    window->installEventFilter(&watch);
    window->show();

    QElapsedTimer limit;
    limit.start();
    while (!(watch.painted && window->windowHandle() && window->windowHandle()->isExposed())) {
        if (limit.elapsed() > kChildTimeoutMs) {
            std::fprintf(stderr, "startup: the %s window was never painted\n", role);
            return 3;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QApplication::processEvents();  // let the painted frame reach the backing store

    const double ms = (bench::WallSeconds() - mainStart) * 1e3;
    std::printf("shown %.3f %ld %.3f\n", ms, bench::PeakRssKiB(), bench::ProcessCpuSeconds() * 1e3);
    std::fflush(stdout);
    return 0;
}

// ---- driver ----

struct Sample {
    double driverMs = 0;  // QProcess::start to the "shown" line
    double childMs = 0;   // the child's own main() to shown
    double rssMiB = 0;
    double cpuMs = 0;  // the child's CPU time until shown, all threads
};

bool LaunchChild(const QString& self, const char* role, const QString& configDir, Sample& out) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child"), QString::fromLatin1(role)});
    if (!child.waitForStarted(kChildTimeoutMs)) return false;
    QByteArray line;
    for (;;) {
        if (child.canReadLine()) {
            line = child.readLine();
            if (line.startsWith("shown ")) break;
            continue;
        }
        if (!child.waitForReadyRead(kChildTimeoutMs)) return false;
    }
    out.driverMs = double(clock.nsecsElapsed()) * 1e-6;
    child.waitForFinished(kChildTimeoutMs);

    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 4) return false;
    out.childMs = fields[1].toDouble();
    out.rssMiB = fields[2].toDouble() / 1024.0;
    out.cpuMs = fields[3].toDouble();
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

int RunDriver(int argc, char* argv[]) {
    bench::ConfigFolder config;  // children get an empty configuration folder
    if (!config.IsValid()) bench::Fail("startup", "no temporary folder");
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();

    const char* roles[] = {"calidra", "minimal"};
    std::vector<Sample> samples[2];
    // One unrecorded start of each first, so that both find the libraries in the page cache.
    for (int r = 0; r < 2; ++r) {
        Sample warm;
        if (!LaunchChild(self, roles[r], config.Path(), warm))
            bench::Fail("startup", "a child did not report its window shown");
    }
    for (int i = 0; i < kRuns; ++i)
        for (int r = 0; r < 2; ++r) {
            Sample s;
            if (!LaunchChild(self, roles[r], config.Path(), s))
                bench::Fail("startup", "a child did not report its window shown");
            samples[r].push_back(s);
        }

    double shownMs[2], childMs[2], rss[2], cpu[2];
    for (int r = 0; r < 2; ++r) {
        std::vector<double> d, c, m, u;
        for (const Sample& s : samples[r]) {
            d.push_back(s.driverMs);
            c.push_back(s.childMs);
            m.push_back(s.rssMiB);
            u.push_back(s.cpuMs);
        }
        shownMs[r] = bench::Median(d);
        childMs[r] = bench::Median(c);
        rss[r] = bench::Median(m);
        cpu[r] = bench::Median(u);
        std::printf(
            "startup %s: start to shown %.1f ms median (%.1f..%.1f over %d runs; %.1f ms of it "
            "from main()), cpu %.1f ms, peak RSS %.1f MiB median\n",
            roles[r], shownMs[r], *std::min_element(d.begin(), d.end()), bench::Worst(d), kRuns,
            childMs[r], cpu[r], rss[r]);
    }
    std::printf(
        "startup ratio calidra/minimal: time %.2fx, peak RSS %.2fx (goal <= %.1fx); cpu %.2fx\n",
        shownMs[0] / shownMs[1], rss[0] / rss[1], kGoalRatio, cpu[0] / cpu[1]);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const double mainStart = bench::WallSeconds();
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv, argv[2], mainStart);
    return RunDriver(argc, argv);
}
