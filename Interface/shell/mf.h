#pragma once
// MF, the main window. It owns every member of the window, named as in the window's
// inventory, the serial port and the shared state. Event handlers are thin: they call the
// procedures of sub_main and of the subsystems.

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "shell/control_array.h"
#include "shell/shared_state.h"

class Canvas;
class KeyButton;
class LedCircle;
class PortList;
class ScaleLabel;
class SerialPort;
class TabStrip;

class MF : public QWidget {
    Q_OBJECT
  public:
    explicit MF(QWidget* parent = nullptr);
    ~MF() override;

    SharedState state;

    // Directly on the window.
    TabStrip* SSTab1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    SerialPort* MSComm1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;

    // Port row and status.
    PortList* COMPORT = nullptr;
    QPushButton* PORTOPEN = nullptr;
    QLabel* ComPRT = nullptr;
    QLabel* TX = nullptr;
    QLabel* RX = nullptr;
    QCheckBox* CheckProp = nullptr;
    QLabel* Hint = nullptr;
    ControlArray<ScaleLabel> Label3{"Label3"};

    // The chart and what lies on it.
    Canvas* GRAF = nullptr;
    QCheckBox* REMH = nullptr;
    QPushButton* ToClip = nullptr;
    QPushButton* ToExcel = nullptr;
    QPushButton* ClearGRAF = nullptr;
    QPushButton* Setka = nullptr;
    QLabel* PointCnt = nullptr;
    QGroupBox* HandRemote = nullptr;
    QLabel* Picture1 = nullptr;
    ControlArray<KeyButton> MButt1{"MButt1"};
    QLabel* DIGIT1 = nullptr;
    QLabel* DIGIT2 = nullptr;
    QLabel* DIGIT3 = nullptr;
    LedCircle* LED1 = nullptr;
    LedCircle* LED2 = nullptr;
    LedCircle* LED3 = nullptr;

    // Readings frame.
    QGroupBox* Frame1 = nullptr;
    QComboBox* PowerOn = nullptr;
    ControlArray<QLineEdit> Pokaz{"Pokaz"};
    ControlArray<QLabel> Label1{"Label1"};
    QLabel* Label16 = nullptr;
    QComboBox* PWM = nullptr;
    QPushButton* PrinPWM = nullptr;
    QPushButton* ZaprDanni = nullptr;
    QCheckBox* Check1 = nullptr;

    // Chart properties frame.
    QGroupBox* PropGraf = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* ShagGRAF = nullptr;
    QLineEdit* LineVal = nullptr;
    QLineEdit* DotVal = nullptr;

    // Slope editor frame.
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame4 = nullptr;
    ControlArray<QLineEdit> FR{"FR"};
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Razn = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* ShowGrafik = nullptr;
    QPushButton* Command1 = nullptr;

    // Corrections frame.
    QGroupBox* Frame8 = nullptr;
    ControlArray<QLineEdit> Popravka_value{"Popravka_value"};
    QLineEdit* Z_IZM = nullptr;
    ControlArray<QPushButton> Popravki{"Popravki"};
    QLabel* Label8 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label17 = nullptr;

    // Extra settings frame.
    QGroupBox* Frame9 = nullptr;
    QCheckBox* AutoOff = nullptr;
    QLineEdit* AutoOffTime = nullptr;

    // The checksum of a reply (without its end byte).
    int CNTCRC(const QByteArray& reply) const;
    // Marks the correction fields whose bit is set in the sign mask byte of maskText.
    bool SetMinus(const QByteArray& maskText);

    // True once the window has started closing: code that resumes after a wait leaves the
    // window alone then.
    bool Closing() const { return state.answerFlag == kShutdown; }
    // Sets the answer flag; once the window is closing it stays at kShutdown for good.
    void SetAnswerFlag(AnswerFlag flag) {
        if (!Closing()) state.answerFlag = flag;
    }

    // Back colours of the transmit and receive indicators.
    void SetTxLit(bool lit);
    void SetRxLit(bool lit);
    bool TxLit() const { return txLit_; }
    bool RxLit() const { return rxLit_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Building the members, one group at a time.
    void BuildWindow();
    void BuildPortRow();
    void BuildChart();
    void BuildReadingsFrame();
    void BuildChartPropertiesFrame();
    void BuildSlopeFrame();
    void BuildCorrectionsFrame();
    void BuildExtraFrame();
    void SetFocusOrder();
    void ConnectHandlers();

    void Load();
    void Shutdown();
    void TabClick(int previousTab);
    void CheckPropClick();

    bool txLit_ = false;
    bool rxLit_ = true;  // so that the first SetRxLit(false) paints the button face
};
