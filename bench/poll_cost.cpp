// Cost of one poll's drawing and field updates, at the first sample of a chart and at the
// 250th: the trend lines and dots, the reading fields and digit displays, and the repaint
// they cause. The ratio shows whether the cost grows with what the chart already holds.

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "bench_common.h"
#include "chart/chart_procs.h"
#include "chart/poll_station.h"
#include "shell/mf.h"

namespace {

constexpr int kCharts = 30;    // full charts drawn; each gives one figure per sample
constexpr int kSamples = 251;  // X = 0, 3, ..., 750
constexpr double kGoalRatio = 1.2;

// Readings that move from sample to sample, inside the chart.
void Readings(MF& mf, int sample) {
    for (int i = 0; i < 21; ++i)
        mf.state.telemetry[i] = int16_t(100 + (sample * 7 + i * 23) % 400);
}

}  // namespace

int main(int argc, char** argv) {
    bench::ConfigFolder config;
    QApplication app(argc, argv);
    MF mf;
    mf.show();
    for (int i = 0; i < 1000 && !(mf.windowHandle() && mf.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!mf.windowHandle()->isExposed()) bench::Fail("poll_cost", "the window was not shown");

    std::vector<double> first, at250;
    for (int chart = 0; chart < kCharts; ++chart) {
        sub_main::ClearChart(mf);
        QApplication::processEvents();
        for (int sample = 0; sample < kSamples - 1; ++sample) {  // the last one would stop
            Readings(mf, sample);
            QElapsedTimer clock;
            clock.start();
            chart::PlotSample(mf, 0);
            QApplication::processEvents();  // the repaint of what the sample touched
            const double us = double(clock.nsecsElapsed()) / 1e3;
            if (sample == 0) first.push_back(us);
            if (sample == 249) at250.push_back(us);
        }
    }
    const double a = bench::Median(first), b = bench::Median(at250);
    std::printf(
        "poll_cost: drawing and field updates of one poll, median of %d charts: "
        "%.1f us at the first sample, %.1f us at the 250th; ratio %.2f (goal < %.1f)\n",
        kCharts, a, b, b / a, kGoalRatio);
    return 0;
}
