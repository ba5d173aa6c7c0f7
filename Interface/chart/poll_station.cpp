/*
 * Drives timed polling of the station. PollTick, fired by Timer2, runs PollStation, which sends
 * the telemetry request and waits for the answer while events go on, then plots one step with
 * PlotSample. PlotSample draws from the previous sample held in state.last to the current x and
 * advances state.plotPosition.
 */
#include "chart/poll_station.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <limits>

#include "calibration/slope_editor.h"
#include "chart/canvas.h"
#include "link/exchange.h"
#include "link/protocol.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/colors.h"
#include "shell/mf.h"
#include "shell/number_rules.h"

namespace {

constexpr int kMinWidth = 1;
constexpr int kMaxWidth = std::numeric_limits<int16_t>::max();
constexpr int kMinPeriod = 1;
constexpr int kMaxPeriod = 65535;

int16_t WidthOf(const QLineEdit& field) {
    return int16_t(numrules::ClampRound(numrules::Val(field.text()), kMinWidth, kMaxWidth));
}

// Stops polling at the chart's edge, with the message.
void StopAtEdge(MF& mf) {
    // Timer2 is stopped before the modal message, so no tick arrives while it is shown.
    mf.Timer2->stop();
    mf.Check1->setChecked(false);
    chart::Check1Click(mf);
    msgbox::Show(&mf, QMessageBox::Information, QStringLiteral("Остановлено"),
                 QStringLiteral("График вышел за пределы видимой области."));
}

}  // namespace

namespace chart {

void PlotSample(MF& mf, int offset) {
    SharedState& st = mf.state;
    Canvas& graf = *mf.GRAF;
    const auto& t = st.telemetry;
    const float x = st.plotPosition;
    // offset 0, 5, 10 or 15 picks the source's five slots; slot 20 is the instrument.
    for (int k = 0; k < 5; ++k)
        graf.DrawLine(st.last.x, st.last.trace[k], x, t[offset + k], BgrColor(colors::kTraces[k]));
    graf.DrawLine(st.last.x, st.last.instrument, x, t[20], BgrColor(colors::kBrown));

    for (int i = 0; i < 5; ++i) {
        graf.SetPenWidth(WidthOf(*mf.DotVal));
        graf.DrawPoint(x, t[20]);
        graf.DrawPoint(x, t[offset + i]);
        // Each pass leaves the line width set, so the next call's segments use it.
        graf.SetPenWidth(WidthOf(*mf.LineVal));
    }

    st.last.x = st.plotPosition;
    for (int k = 0; k < 5; ++k)
        st.last.trace[k] = t[offset + k];
    st.last.instrument = t[20];

    mf.DIGIT1->setText(QString::number(t[5]));
    mf.DIGIT2->setText(QString::number(t[10]));
    mf.DIGIT3->setText(QString::number(t[0]));
    for (int i = 0; i < 20; ++i)
        mf.Pokaz(i).setText(QString::number(t[i]));

    // The step, rounded half-even; a position that would leave the 16-bit range stops at
    // its bound and ends the polling like the right edge does.
    const double next =
        numrules::RoundHalfEven(double(st.plotPosition) + numrules::Val(mf.ShagGRAF->text()));
    const double held = std::clamp(next, double(std::numeric_limits<int16_t>::min()),
                                   double(std::numeric_limits<int16_t>::max()));
    st.plotPosition = int16_t(held);
    // Example: at 740 with a step of 15 the position becomes 755, past a 750-wide scale, and
    // polling stops. A step of 2.5 from 10 gives 12.5, which rounds to 12.
    if (st.plotPosition > graf.ScaleWidth() || held != next) StopAtEdge(mf);
}

}  // namespace chart

namespace sub_main {

void PollStation(MF& mf) {
    SharedState& st = mf.state;
    // One request outstanding at a time: a poll that comes while a command waits for its
    // answer, or while another poll is still running, is skipped.
    if (st.waiting > 0 || st.polling || mf.Closing()) return;
    st.polling = true;
    // SendCommand waits in a nested event loop, so timer ticks can re-enter here meanwhile; the
    // polling flag turns them away.
    SendCommand(mf, protocol::TelemetryRequest());
    if (mf.Closing()) return;
    const int offset = chart::SourceOffset(mf);
    // Any state but unchecked, partially checked included, chooses the characteristic.
    if (mf.ShowGrafik->checkState() != Qt::Unchecked)
        DrawCharacteristic(mf);
    else
        chart::PlotSample(mf, offset);
    st.polling = false;
}

}  // namespace sub_main

namespace chart {

void PollTick(MF& mf) {
    QElapsedTimer clock;
    clock.start();
    sub_main::PollStation(mf);
    SharedState& st = mf.state;
    const bool overran = clock.elapsed() >= mf.Timer2->interval();
    const bool answered = st.answerFlag == kAnswered && mf.MSComm1->IsOpen();
    // A follow-up is queued only after an answered poll that took at least one period, while the
    // timer runs and none is queued yet.
    if (!overran || !answered || !mf.Timer2->isActive() || st.pollFollowing) return;
    st.pollFollowing = true;
    // A zero-delay single shot runs after control returns to the event loop instead of recursing
    // here. With mf as context it is dropped if mf is destroyed, and the flag lets only one be
    // queued.
    QTimer::singleShot(0, &mf, [&mf] {
        mf.state.pollFollowing = false;
        if (mf.Timer2->isActive() && !mf.Closing()) PollTick(mf);
    });
}

int SourceOffset(const MF& mf) {
    const int index = mf.PowerOn->currentIndex();
    // No selection (-1) or an index above 3 falls back to 0; index 2 gives 10.
    return index >= 0 && index <= 3 ? 5 * index : 0;
}

void Check1Click(MF& mf) {
    switch (mf.Check1->checkState()) {
        case Qt::Checked: {
            const double period = numrules::RoundHalfEven(numrules::Val(mf.Text6->text()));
            // The negated test also rejects NaN. 0.4 rounds to 0 and 65535.5 rounds half-even to
            // 65536, so both are refused.
            if (!(period >= kMinPeriod && period <= kMaxPeriod)) {
                mf.Check1->setChecked(false);
                mf.Timer2->stop();
                msgbox::Show(&mf, QMessageBox::Critical, texts::kAppTitle,
                             QStringLiteral("Период опроса должен быть от 1 до 65535 мс."));
                return;
            }
            mf.Timer2->setInterval(int(period));
            mf.Timer2->start();
            break;
        }
        case Qt::Unchecked:
            mf.Timer2->stop();
            break;
        default:
            break;
    }
}

void PokazKeyDown(MF& mf, int index, int key) {
    if (index != 20) return;
    QLineEdit& field = mf.Pokaz(20);
    const double value = numrules::Val(field.text());
    if (key == Qt::Key_Up) numrules::SetFieldText(field, numrules::NumText(value + 1));
    if (key == Qt::Key_Down) numrules::SetFieldText(field, numrules::NumText(value - 1));
    // The value is clamped to the 16-bit slot: 40000 is stored as 32767.
    mf.state.telemetry[20] = int16_t(numrules::ClampRound(numrules::Val(field.text()),
                                                          std::numeric_limits<int16_t>::min(),
                                                          std::numeric_limits<int16_t>::max()));
}

}  // namespace chart
