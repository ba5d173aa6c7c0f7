// Polling the simulated station and plotting its readings.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "chart/canvas.h"
#include "chart/chart_procs.h"
#include "chart/poll_station.h"
#include "fixtures/link_session.h"
#include "fixtures/modal_watcher.h"
#include "fixtures/pixels.h"
#include "fixtures/station_process.h"
#include "fixtures/wait.h"

using sub_main::PollStation;

namespace {

// The station's fixed readings: source s, value k is 100 * (s + 1) + 10 * k + 1... kept
// inside the chart so that every trace is visible.
QStringList FixedTelemetry() {
    QStringList values;
    // Slot s × 5 + k holds 500 − 100k + 10s + 5. Source 0 gives 505, 405, 305, 205 and 105. Each
    // later source adds 10, so slot 5 is 515, slot 10 is 525 and slot 14 is 125.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 5; ++k)
            values << QString::number(500 - 100 * k + 10 * s + 5);
    return values;
}

// Each test gets a station started with the fixed readings and an MF with COM1 open. station is
// declared before mf, so it is built first and destroyed last.
class Polling : public ::testing::Test {
  protected:
    void SetUp() override {
        ClickOpen(mf, 1);
        // Stops the test at once unless opening got the station's answer, so every test starts
        // connected.
        ASSERT_EQ(mf.ComPRT->text(), "Ответ получен");
    }
    StationProcess station{{"--telemetry", FixedTelemetry().join(',')}};
    MF mf;
};

}  // namespace

TEST_F(Polling, FirstPollDrawsVerticalStrokesAndShowsItsOwnReadings) {
    PollStation(mf);
    EXPECT_TRUE(mf.ComPRT->text().startsWith("Answer= 0x"));
    const QStringList values = FixedTelemetry();
    // Pokaz(0) to Pokaz(19) show the 20 readings in slot order. Pokaz(20), the instrument field,
    // stays 0. DIGIT1, DIGIT2 and DIGIT3 show slots 5, 10 and 0.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(mf.Pokaz(i).text(), values[i]) << i;
    EXPECT_EQ(mf.Pokaz(20).text(), "0");
    EXPECT_EQ(mf.DIGIT1->text(), values[5]);
    EXPECT_EQ(mf.DIGIT2->text(), values[10]);
    EXPECT_EQ(mf.DIGIT3->text(), values[0]);
    // Strokes from (0, 0) up to each value on the left edge; the later traces lie over the
    // earlier ones, so each band shows the trace that ends in it.
    const Canvas& graf = *mf.GRAF;
    // Each probe is 25 units below one of 505, 405, 305, 205 and 105. Every stroke reaching higher
    // also crosses that probe, so the probe shows the colour of the lowest such stroke.
    EXPECT_EQ(PixelAt(graf, 0, 480), Rgb(0xFF));      // current temperature, 505
    EXPECT_EQ(PixelAt(graf, 0, 380), Rgb(0xC000));    // set temperature, 405
    EXPECT_EQ(PixelAt(graf, 0, 280), Rgb(0xFF0000));  // integral, 305
    EXPECT_EQ(PixelAt(graf, 0, 180), Rgb(0xC000C0));  // PWM, 205
    EXPECT_EQ(PixelAt(graf, 0, 80), Rgb(0x0));        // ADC, 105
    EXPECT_EQ(PixelAt(graf, 0, 505), Rgb(0x0)) << "a dot on every sample";
    // The default step of 3 moves plotPosition from 0 to 3. last.x keeps the x that was drawn, 0,
    // and last.trace[0] keeps the slot-0 reading, 505.
    EXPECT_EQ(mf.state.plotPosition, 3);
    EXPECT_EQ(mf.state.last.x, 0);
    EXPECT_EQ(mf.state.last.trace[0], 505);
    EXPECT_EQ(mf.GRAF->PenWidth(), 1) << "the line width is in force after a poll";
}

TEST_F(Polling, SecondPollDrawsFromTheLastPointAndSourceSwitches) {
    PollStation(mf);
    mf.LineVal->setText(QStringLiteral("3"));
    // Index 2 makes the traces read slots 10 to 14: trace[0] becomes 525 and trace[4] becomes 125.
    // LineVal 3 becomes the pen width.
    mf.PowerOn->setCurrentIndex(2);  // the preheater: slots 10 to 14
    mf.Pokaz(20).setText(QStringLiteral("250"));
    // Return stores 250 as the instrument's temperature, which gets a trace of its own.
    QTest::keyClick(&mf.Pokaz(20), Qt::Key_Return);  // the instrument's temperature
    PollStation(mf);
    EXPECT_EQ(mf.state.last.instrument, 250);
    EXPECT_EQ(mf.state.last.x, 3);
    EXPECT_EQ(mf.state.last.trace[0], 525);
    EXPECT_EQ(mf.state.last.trace[4], 125);
    EXPECT_EQ(mf.GRAF->PenWidth(), 3);
    // The red trace runs from (0, 505) to (3, 525), the brown instrument trace from (0, 0)
    // to (3, 250).
    auto near = [&](float x, float y, uint32_t color) {
        const QPoint p = mf.GRAF->PixelOf(x, y);
        bool found = false;
        for (int dx = -1; dx <= 1; ++dx)
            found |= (mf.GRAF->CopyImage().pixel(p.x() + dx, p.y()) & 0xFFFFFF) == Rgb(color);
        return found;
    };
    // x 1.5 is halfway along both traces: (505 + 525) / 2 = 515 and (0 + 250) / 2 = 125.
    EXPECT_TRUE(near(1.5f, 515, 0xFF));
    EXPECT_TRUE(near(1.5f, 125, 0x404080));
}

TEST_F(Polling, StepRules) {
    const struct {
        const char* step;
        // Each step text is followed through three polls after a clear. Halves go to the even
        // neighbour: 0.5 gives 0, while 1.5 and 2.5 give 2. A comma works as the decimal point,
        // and text that is not a number gives 0.
        std::vector<int> positions;
    } cases[] = {
        {"3", {3, 6, 9}},   {"0", {0, 0, 0}},     {"0.5", {0, 0, 0}}, {"1.5", {2, 4, 6}},
        {"2.5", {2, 4, 6}}, {"-2", {-2, -4, -6}}, {"abc", {0, 0, 0}}, {"2,5", {2, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // ClearChart resets plotPosition to 0 between cases.
        sub_main::ClearChart(mf);
        mf.ShagGRAF->setText(QString::fromLatin1(c.step));
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            PollStation(mf);
            seen.push_back(mf.state.plotPosition);
        }
        EXPECT_EQ(seen, c.positions);
    }
}

TEST_F(Polling, StopsPastTheRightEdgeWithAMessage) {
    ModalWatcher watcher;
    mf.Check1->click();
    ASSERT_TRUE(mf.Timer2->isActive());
    EXPECT_EQ(mf.Timer2->interval(), 1500);
    // 747 + 3 = 750 is still on the chart. The next poll draws at 750 and moves to 753, past the
    // edge. That stop halts the timer, unticks Check1 and shows one box.
    mf.state.plotPosition = 747;
    PollStation(mf);  // draws at 747, moves to 750: not past the edge yet
    EXPECT_EQ(mf.state.plotPosition, 750);
    EXPECT_TRUE(mf.Timer2->isActive());
    EXPECT_TRUE(watcher.boxes.empty());
    PollStation(mf);  // draws at 750, then stops
    EXPECT_EQ(mf.state.plotPosition, 753);
    EXPECT_FALSE(mf.Timer2->isActive());
    EXPECT_FALSE(mf.Check1->isChecked());
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "График вышел за пределы видимой области.");
    EXPECT_EQ(watcher.boxes[0].title, "Остановлено");
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Information);
    // Ticking again without clearing: one more poll past the edge, then the same stop.
    mf.Check1->click();
    PollStation(mf);
    // The extra poll moves 753 + 3 = 756, then the same stop and box follow.
    EXPECT_EQ(mf.state.plotPosition, 756);
    EXPECT_FALSE(mf.Timer2->isActive());
    EXPECT_EQ(watcher.boxes.size(), 2u);
    // "Очистить" starts again from the left.
    mf.ClearGRAF->click();
    EXPECT_EQ(mf.state.plotPosition, 0);
}

TEST_F(Polling, PositionStopsAtTheSixteenBitBound) {
    ModalWatcher watcher;
    mf.state.plotPosition = -32760;
    mf.ShagGRAF->setText(QStringLiteral("-100"));
    PollStation(mf);
    // −32760 − 100 would be −32860. The position is held at −32768, and the stop box appears.
    EXPECT_EQ(mf.state.plotPosition, -32768);
    EXPECT_EQ(watcher.boxes.size(), 1u);
    mf.ShagGRAF->setText(QStringLiteral("1e9"));
    PollStation(mf);
    // A step of 1e9 is held at the top bound, 32767, again with a box.
    EXPECT_EQ(mf.state.plotPosition, 32767);
    EXPECT_EQ(watcher.boxes.size(), 2u);
}

TEST_F(Polling, WidthsAreHeldToTheirRange) {
    // Dot width 0 and line width 99999 are clamped. After the poll the pen keeps the line width,
    // 32767, and later 1 for −4.
    mf.DotVal->setText(QStringLiteral("0"));
    mf.LineVal->setText(QStringLiteral("99999"));
    PollStation(mf);
    EXPECT_EQ(mf.GRAF->PenWidth(), 32767);
    mf.LineVal->setText(QStringLiteral("-4"));
    PollStation(mf);
    EXPECT_EQ(mf.GRAF->PenWidth(), 1);
}

TEST_F(Polling, PollDuringAWaitIsSkipped) {
    // A poll's tick that comes while a command waits sends nothing more.
    bool ranInside = false;
    // The zero-delay shot runs from the event processing done while the outer poll waits for its
    // answer. That is why state.waiting is above 0 inside it.
    QTimer::singleShot(0, [&] {
        ranInside = mf.state.waiting > 0;
        PollStation(mf);
    });
    PollStation(mf);
    ASSERT_TRUE(ranInside);
    // Exactly two frames reach the station, so the inner poll sent nothing.
    EXPECT_EQ(station.LoggedFrames(), (QStringList{"FC 01 4D", "FC 01 56"}));
    EXPECT_EQ(mf.state.plotPosition, 3) << "only the outer poll plotted";
}

TEST_F(Polling, CharacteristicChartReplacesTheTrends) {
    PollStation(mf);
    mf.ShowGrafik->click();
    const QString before = mf.Pokaz(0).text();
    // With the characteristic shown, a poll must neither write this changed reading into Pokaz(0)
    // nor move plotPosition from 0.
    mf.state.telemetry[0] = 1;
    PollStation(mf);
    EXPECT_EQ(mf.state.plotPosition, 0);
    EXPECT_EQ(mf.Pokaz(0).text(), before);
    EXPECT_GT(CountColor(mf.GRAF->CopyImage(), Rgb(0xC000C0)), 500) << "the instrument's line";
    EXPECT_EQ(CountColor(mf.GRAF->CopyImage(), Rgb(0xFF0000)), 0) << "no integral trace";
}

TEST(PollingTimer, PeriodOutsideItsRangeIsRefused) {
    // Text that is not a number, 0, a fraction below 1, values past 65535 and negatives are each
    // refused with the same box. Check1 is left unticked and the timer stopped.
    for (const char* text : {"abc", "0", "0.4", "70000", "-5"}) {
        SCOPED_TRACE(text);
        MF mf;
        ModalWatcher watcher;
        mf.Text6->setText(QString::fromLatin1(text));
        mf.Check1->click();
        EXPECT_FALSE(mf.Check1->isChecked());
        EXPECT_FALSE(mf.Timer2->isActive());
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "Период опроса должен быть от 1 до 65535 мс.");
    }
    MF mf;
    // 65535, the top of the range, becomes the timer interval unchanged.
    mf.Text6->setText(QStringLiteral("65535"));
    mf.Check1->click();
    EXPECT_TRUE(mf.Timer2->isActive());
    EXPECT_EQ(mf.Timer2->interval(), 65535);
    mf.Text6->setText(QStringLiteral("20"));
    // Clicking a ticked box unticks it, so the new period text plays no part.
    mf.Check1->click();  // unticks
    EXPECT_FALSE(mf.Timer2->isActive());
}

TEST(InstrumentField, KeysEnterTheValueOneKeyLate) {
    MF mf;
    QLineEdit& field = mf.Pokaz(20);
    field.setFocus();
    // Moves the cursor behind the starting "0", so typing 2 and 5 gives "025".
    field.end(false);
    QTest::keyClick(&field, Qt::Key_2);
    EXPECT_EQ(mf.state.telemetry[20], 0);
    QTest::keyClick(&field, Qt::Key_5);
    // The stored value trails the text by one key: after "2" it is still 0, after "5" it is 2, and
    // Return stores the whole 25.
    EXPECT_EQ(mf.state.telemetry[20], 2);
    EXPECT_EQ(field.text(), "025");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(mf.state.telemetry[20], 25);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "26");
    // Up and Down step the text and the stored value together by 1.
    EXPECT_EQ(mf.state.telemetry[20], 26);
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.text(), "24");
    EXPECT_EQ(mf.state.telemetry[20], 24);

    field.setText(QStringLiteral("25.5"));
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), "26,5");  // written with the locale's separator
    // 26.5 is stored without its fraction, as 26.
    EXPECT_EQ(mf.state.telemetry[20], 26);
    field.setText(QStringLiteral("99999"));
    QTest::keyClick(&field, Qt::Key_Return);
    // Values beyond 16 bits are held to 32767 and −32768.
    EXPECT_EQ(mf.state.telemetry[20], 32767);
    field.setText(QStringLiteral("-99999"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(mf.state.telemetry[20], -32768);
    // Other reading fields ignore the keys.
    QTest::keyClick(&mf.Pokaz(0), Qt::Key_Up);
    EXPECT_EQ(mf.Pokaz(0).text(), "000");
}

TEST(PollingTimer, AnsweredPollThatOutlastsThePeriodIsFollowedAtOnce) {
    MF mf;
    PtyPeer peer(1);
    AnswerConnect(peer);
    ClickOpen(mf, 1);
    int polls = 0;
    // The peer answers 20 ms after each request, longer than the 5 ms period, so every answered
    // poll outlasts its period.
    peer.SetResponder([&](const QByteArray&) {
        ++polls;
        QTimer::singleShot(
            20, [&] { peer.Send(TelemetryReply(EverySlot(123)) + '\xFB'); });  // slower than 5 ms
        return QByteArray();
    });
    // Step 0 keeps plotPosition at 0, so no poll reaches the chart's right edge.
    mf.ShagGRAF->setText(QStringLiteral("0"));
    mf.Text6->setText(QStringLiteral("5"));
    mf.Check1->click();
    // One tick by hand; it returns after the reply, 123 in every slot, is shown.
    chart::PollTick(mf);
    EXPECT_EQ(mf.Pokaz(0).text(), "123");
    EXPECT_TRUE(mf.state.pollFollowing) << "the next poll is queued at once";
    // Unticking stops the queued poll as well.
    mf.Check1->click();
    const int before = polls;
    // 100 ms of events after unticking must bring no further request to the peer.
    Pump(100);
    EXPECT_EQ(polls, before);
    EXPECT_FALSE(mf.state.pollFollowing);

    // A poll without an answer is not followed: the period gives the user room.
    peer.SetResponder(nullptr);
    mf.Check1->click();
    chart::PollTick(mf);
    EXPECT_EQ(mf.ComPRT->text(), "Нет ответа.6");
    EXPECT_FALSE(mf.state.pollFollowing);
    // Unticks again, so the timer is stopped when the test ends.
    mf.Check1->click();
}
