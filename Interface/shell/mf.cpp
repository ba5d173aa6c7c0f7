/*
 * Builds the main window, wires it and runs its lifecycle. The constructor builds the member
 * groups in nesting order, then connects signals to small lambdas that hand the window to the
 * sub_main, stationlink, chart and calibration procedures, then runs the load step. Shutdown stops
 * polling, closes the port and sets the answer flag to kShutdown, so that code resuming after a
 * wait sees Closing() and leaves the window alone. The indicator setters change only the back
 * colour of the TX and RX labels.
 */
#include "shell/mf.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

#include "calibration/slope_editor.h"
#include "chart/canvas.h"
#include "chart/chart_procs.h"
#include "chart/poll_station.h"
#include "chart/test_patterns.h"
#include "link/comm_events.h"
#include "link/exchange.h"
#include "link/protocol.h"
#include "platform/message_box.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/colors.h"
#include "shell/key_down_filter.h"
#include "shell/tab_strip.h"
#include "shell/twips.h"

MF::MF(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MF"));
    BuildWindow();
    BuildPortRow();
    BuildChart();
    BuildReadingsFrame();
    BuildSlopeFrame();
    BuildCorrectionsFrame();
    BuildExtraFrame();
    SetFocusOrder();
    ConnectHandlers();
    // Load must come after every Build step and after ConnectHandlers, because it draws on the
    // chart, fills the combo boxes and calls Recompute on FR fields, all of which must exist by
    // then.
    Load();
}

MF::~MF() = default;

void MF::ConnectHandlers() {
    connect(SSTab1, &TabStrip::Click, this, &MF::TabClick);
    connect(CheckProp, &QCheckBox::clicked, this, &MF::CheckPropClick);
    // Each lambda captures this, and the window is the connection's context, so the connection
    // ends when the window is destroyed.
    connect(PORTOPEN, &QPushButton::clicked, this, [this] { sub_main::OpenPort(*this); });
    connect(Timer1, &QTimer::timeout, this, [this] { stationlink::Timer1Tick(*this); });
    connect(MSComm1, &SerialPort::OnComm, this, [this] { stationlink::OnComm(*this); });
    connect(MSComm1, &SerialPort::Lost, this, [this] { stationlink::ConnectionLost(*this); });
    // The chart.
    connect(GRAF, &Canvas::PointerMoved, this,
            [this](QPointF p) { chart::PointerReadout(*this, p); });
    connect(ClearGRAF, &QPushButton::clicked, this, [this] { sub_main::ClearChart(*this); });
    connect(Setka, &QPushButton::clicked, this, [this] { sub_main::DrawGrid(*this); });
    connect(Command4, &QPushButton::clicked, this, [this] { chart::FirstTestPattern(*this); });
    connect(Command6, &QPushButton::clicked, this, [this] { chart::SecondTestPattern(*this); });

    // Polling.
    connect(ZaprDanni, &QPushButton::clicked, this, [this] { sub_main::PollStation(*this); });
    connect(Timer2, &QTimer::timeout, this, [this] { chart::PollTick(*this); });
    connect(Check1, &QCheckBox::clicked, this, [this] { chart::Check1Click(*this); });
    // The filter is parented to its field, so it lives as long as the field. It reports the key
    // before the field inserts it, so PokazKeyDown sees the old text.
    for (const auto& [index, field] : Pokaz.Items())
        new KeyDownFilter(field,
                          [this, i = index](int key) { chart::PokazKeyDown(*this, i, key); });

    // The slope editor.
    for (const auto& [index, field] : FR.Items()) {
        // Fires for text set by code as well as typed text, each time with the index of the field
        // that changed.
        connect(field, &QLineEdit::textChanged, this,
                [this, i = index] { calibration::Recompute(*this, i); });
        new KeyDownFilter(field,
                          [this, i = index](int key) { calibration::ArrowStep(*this, i, key); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { calibration::Fit(*this); });
    connect(ShowGrafik, &QCheckBox::clicked, this, [this] { calibration::ShowGrafikClick(*this); });
}

// The load step: runs once, before the window is first shown.
void MF::Load() {
    HandRemote->hide();
    sub_main::ClearChart(*this);
    sub_main::DrawGrid(*this);
    // The window's outer height cut: the client area ends at the tab strip's bottom edge, and
    // the two test buttons below it are out of sight.
    setFixedSize(twips::Px(14670), twips::Px(60 + 10005));
    // Centres the window on the primary screen's free area. With no primary screen, the window
    // keeps its position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    COMPORT->setCurrentIndex(0);
    PowerOn->setCurrentIndex(0);
    // The FR start texts were set while the window was being built, before textChanged was
    // connected, so Recompute is run once here by hand, for field 0 and for field 6.
    calibration::Recompute(*this, 0);
    calibration::Recompute(*this, 6);
}

// The shutdown step; every step runs even when an earlier one had nothing to do.
void MF::Shutdown() {
    // The timer stops first so no new poll begins while the port is closing.
    Timer2->stop();
    MSComm1->Close();
    state.answerFlag = kShutdown;  // ends every wait still in progress
}

void MF::closeEvent(QCloseEvent* event) {
    // The close is always accepted; nothing here can cancel it.
    Shutdown();
    event->accept();
}

void MF::mouseMoveEvent(QMouseEvent* event) {
    // Only a move over a part of the window that no member covers hides the readout.
    if (!childAt(event->position().toPoint())) Hint->hide();
    QWidget::mouseMoveEvent(event);
}

void MF::TabClick(int previousTab) {
    // Forces the strip back to the first tab. The "Отключено" (disabled) notice appears only when
    // the click came from tab 0.
    SSTab1->SetCurrentTab(0);
    if (previousTab == 0)
        msgbox::Show(this, QMessageBox::Information, texts::kAppTitle, QStringLiteral("Отключено"));
}

void MF::CheckPropClick() {
    // A partially checked box counts as unchecked and hides the frame.
    PropGraf->setVisible(CheckProp->checkState() == Qt::Checked);
}

int MF::CNTCRC(const QByteArray& reply) const {
    return protocol::Checksum(reply);
}

void MF::SetTxLit(bool lit) {
    // Unlike SetRxLit, this repaints on every call. The unlit colour is the application palette's
    // button colour, not the label's own colour.
    txLit_ = lit;
    QPalette palette = TX->palette();
    palette.setColor(QPalette::Window, lit ? BgrColor(colors::kRed)
                                           : QGuiApplication::palette().color(QPalette::Button));
    TX->setPalette(palette);
}

void MF::SetRxLit(bool lit) {
    // rxLit_ starts true, so the first call with false still gets past this check and paints.
    if (rxLit_ == lit) return;  // called for every received byte
    rxLit_ = lit;
    QPalette palette = RX->palette();
    palette.setColor(QPalette::Window, lit ? BgrColor(colors::kLitGreen)
                                           : QGuiApplication::palette().color(QPalette::Button));
    RX->setPalette(palette);
}
