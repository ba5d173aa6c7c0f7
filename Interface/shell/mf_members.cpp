// The members of the main window with their contents at start, positions, sizes, fonts and
// colours, group by group as they are nested.

#include <QTimer>

#include "chart/canvas.h"
#include "panel/remote_panel.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "shell/app_texts.h"
#include "shell/fonts.h"
#include "shell/mf.h"
#include "shell/scale_label.h"
#include "shell/tab_strip.h"
#include "shell/widget_factory.h"

using factory::Field;
using factory::Make;
using factory::MakeIn;
using factory::SetTextColor;

namespace {

using colors::kBlue;
using colors::kBrown;
using colors::kGreen;
using colors::kMagenta;
using colors::kRed;

// Returns the label it was given, so a Make call can be wrapped, captioned and assigned in one
// expression.
QLabel* Label(QLabel* label, const QString& caption) {
    label->setText(caption);
    return label;
}

}  // namespace

void MF::BuildWindow() {
    // The font is set on the window before any child exists, so every child inherits the
    // 8.25-point sans font unless it sets its own.
    setFont(fonts::SansSerif(8.25));
    setWindowTitle(texts::kCaption);
    // CustomizeWindowHint drops the default decorations, so the window gets only the listed title,
    // system menu and close button, with no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Sizes and positions are written in twips and converted by twips::Px. Load later replaces
    // this height.
    setFixedSize(twips::Px(14670), twips::Px(11235));
    setMouseTracking(true);

    SSTab1 = new TabStrip(this, QSize(twips::Px(14565), twips::Px(10005)), twips::Px(295));
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->move(twips::Px(60), twips::Px(60));
    SSTab1->Bar()->addTab(QStringLiteral("Графики  "));
    SSTab1->Bar()->addTab(QStringLiteral("Настройки и управление  "));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 ticks every 500 ms and Timer2 every 2000 ms. Neither is started here. PreciseTimer
    // keeps the intervals to the millisecond.
    Timer1->setInterval(500);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    Timer2->setTimerType(Qt::PreciseTimer);
    MSComm1 = new SerialPort(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));

    // These two test buttons sit at top 10260, below the height Load gives the window, so they are
    // out of sight, although their click handlers are connected.
    Command4 = Make<QPushButton>(this, "Command4", 120, 10260, 1005, 285, QStringLiteral("TEST"));
    Command6 = Make<QPushButton>(this, "Command6", 1170, 10260, 975, 285, QStringLiteral("TEST 2"));
}

void MF::BuildPortRow() {
    // The port row's members are children of the tab strip, so their coordinates are relative to
    // SSTab1, not to the window.
    QWidget* tab = SSTab1;
    ComPRT = Label(Make<QLabel>(tab, "ComPRT", 9630, 30, 2235, 255), texts::kPortClosedStatus);
    ComPRT->setFont(fonts::SansSerif(9.75, true));
    SetTextColor(ComPRT, 0xFF00FF);
    COMPORT = Make<PortList>(tab, "COMPORT", 12090, 0, 1095, 315);
    PORTOPEN = Make<QPushButton>(tab, "PORTOPEN", 13200, 30, 585, 255, QStringLiteral("Open"));
    // Builds TX and RX in one loop, telling them apart by the address of the member being filled;
    // TX sits at left 13830, RX at 14220.
    for (QLabel** indicator : {&TX, &RX}) {
        const bool tx = indicator == &TX;
        QLabel* label = Make<QLabel>(tab, tx ? "TX" : "RX", tx ? 13830 : 14220, 30, 345, 255);
        label->setText(tx ? QStringLiteral("TX") : QStringLiteral("RX"));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fonts::SansSerif(8.25, true));
        // Needed so the palette's Window colour, set by SetTxLit and SetRxLit, is actually painted
        // behind the text.
        label->setAutoFillBackground(true);
        *indicator = label;
    }
    // Called only after both labels exist, because each setter writes to its label's palette.
    SetTxLit(false);
    SetRxLit(false);
}

void MF::BuildChart() {
    QWidget* tab = SSTab1;
    // The buttons, check box and label that follow are children of the canvas, so their positions
    // are relative to GRAF's top-left corner.
    GRAF = new Canvas(tab, QSize(twips::Px(11700), twips::Px(9135)));
    GRAF->setObjectName(QStringLiteral("GRAF"));
    GRAF->move(twips::Px(330), twips::Px(450));

    ToClip =
        Make<QPushButton>(GRAF, "ToClip", 30, 0, 1515, 225, QStringLiteral("Save to Clipboard"));
    REMH = Make<QCheckBox>(GRAF, "REMH", 4080, 0, 1785, 225, QStringLiteral("Ручное управление"));
    PointCnt = Label(Make<QLabel>(GRAF, "PointCnt", 9630, 0, 855, 225), "Points: 0");
    // Lets the chart show through behind the point counter.
    PointCnt->setAttribute(Qt::WA_TranslucentBackground);
    ToExcel =
        Make<QPushButton>(GRAF, "ToExcel", 10500, 0, 1155, 225, QStringLiteral("Save to Excel"));
    Setka = Make<QPushButton>(GRAF, "Setka", 0, 8850, 645, 225, QStringLiteral("Сетка"));
    // The grid button stays hidden; Load draws the grid by calling DrawGrid directly.
    Setka->hide();
    ClearGRAF =
        Make<QPushButton>(GRAF, "ClearGRAF", 10740, 8820, 885, 255, QStringLiteral("Очистить"));
    panel::BuildRemotePanel(*this);

    // The vertical scale: each label is one number wide, so its caption wraps into a column.
    struct ScaleLine {
        int index, top, width, height;
        const char* caption;
    };
    // Index 5 is the top label (600 to 510) and index 0 the bottom one. The bottom label holds
    // eleven numbers, down to 0, so it is taller (1665) and narrower (195) than the others.
    const ScaleLine scale[] = {
        {5, 420, 225, 1485, "600 590 580 570 560 550 540 530 520 510"},
        {4, 1920, 225, 1515, "500 490 480 470 460 450 440 430 420 410"},
        {3, 3450, 225, 1515, "400 390 380 370 360 350 340 330 320 310"},
        {2, 4950, 225, 1485, "300 290 280 270 260 250 240 230 220 210"},
        {1, 6450, 225, 1515, "200 190 180 170 160 150 140 130 120 110"},
        {0, 7950, 195, 1665, "100 90 80 70 60 50 40 30 20 10 0"},
    };
    for (const ScaleLine& s : scale) {
        // These labels are children of the tab strip, at left 60, just left of the chart, which
        // starts at 330.
        ScaleLabel* label = MakeIn(Label3, s.index, tab, 60, s.top, s.width, s.height);
        label->setFont(fonts::Serif(6));
        label->setText(QString::fromLatin1(s.caption));
    }

    // CheckProp is created after PropGraf, which it overlaps (2460,480 against 2370,510). As the
    // later sibling it is stacked above the frame, so it stays visible and clickable while the
    // frame is shown.
    BuildChartPropertiesFrame();
    CheckProp =
        Make<QCheckBox>(tab, "CheckProp", 2460, 480, 1725, 225, QStringLiteral("Свойства графика"));
    // Sits below the chart and starts hidden; MF::mouseMoveEvent hides it again when the pointer
    // is over bare window.
    Hint = Label(Make<QLabel>(tab, "Hint", 360, 9600, 1935, 225), QStringLiteral("Os X Y"));
    Hint->hide();
}

void MF::BuildChartPropertiesFrame() {
    PropGraf =
        Make<QGroupBox>(SSTab1, "PropGraf", 2370, 510, 1965, 1515, QStringLiteral("Свойства граф"));
    // Fills the frame's background so the chart does not show through it when it opens over the
    // chart.
    PropGraf->setAutoFillBackground(true);
    QWidget* f = PropGraf;
    // Label1 is shared with the readings frame, which uses indices 0–4 and 8; these use 5, 9, 10
    // and 11. Add stores by index, so a reused index would replace the earlier label in the array.
    Label(MakeIn(Label1, 10, f, 90, 210, 1215, 195), QStringLiteral("Толщина линий"));
    LineVal = Field(Make<QLineEdit>(f, "LineVal", 1470, 180, 315, 285), QStringLiteral("1"));
    Label(MakeIn(Label1, 11, f, 90, 480, 1185, 195), QStringLiteral("Толщина точек"));
    DotVal = Field(Make<QLineEdit>(f, "DotVal", 1470, 450, 315, 285), QStringLiteral("2"));
    Label(MakeIn(Label1, 5, f, 90, 720, 1245, 435), QStringLiteral("Периодичность запросов (ms)"))
        ->setWordWrap(true);
    Text6 = Field(Make<QLineEdit>(f, "Text6", 1380, 780, 495, 285), QStringLiteral("1500"));
    Label(MakeIn(Label1, 9, f, 90, 1170, 1035, 195), QStringLiteral("Шаг графика"));
    ShagGRAF = Field(Make<QLineEdit>(f, "ShagGRAF", 1440, 1140, 345, 285), QStringLiteral("3"));
    // Hidden until CheckProp is checked; see CheckPropClick.
    PropGraf->hide();
}

void MF::BuildReadingsFrame() {
    Frame1 =
        Make<QGroupBox>(SSTab1, "Frame1", 12090, 360, 2385, 3465, QStringLiteral("Показания "));
    QWidget* f = Frame1;
    Label16 = Label(Make<QLabel>(f, "Label16", 90, 210, 765, 255), QStringLiteral("Источник"));
    PowerOn = Make<QComboBox>(f, "PowerOn", 990, 180, 1335, 315);
    // The four sources match the four columns of the reading grid below. Load selects the first.
    PowerOn->addItems({QStringLiteral("Паяльник"), QStringLiteral("Фен"),
                       QStringLiteral("Преднагреватель"), QStringLiteral("Паяльник 2")});

    struct Legend {
        int index, left, top, width, height;
        const char* caption;
        uint32_t color;
    };
    // The index is not the row: index 3 labels the third row (integral) and index 2 the fourth
    // (PWM). Top to bottom, the colours follow colors::kTraces.
    const Legend legends[] = {
        {0, 60, 600, 915, 255, "Тек. T*", kRed},
        {1, 60, 900, 585, 255, "Зад. T*", kGreen},
        {3, 60, 1200, 615, 255, "Интегр.", kBlue},
        {2, 90, 1500, 465, 255, "ШИМ", kMagenta},
        {4, 270, 2160, 405, 225, "ADC", colors::kBlack},
        {8, 300, 2460, 1155, 255, "Темп (прибор)", kBrown},
    };
    for (const Legend& l : legends) {
        QLabel* label = MakeIn(Label1, l.index, f, l.left, l.top, l.width, l.height);
        label->setText(QString::fromUtf8(l.caption));
        SetTextColor(label, l.color);
    }

    // The reading grid: source s is the column, value k the row.
    const int columns[] = {660, 1080, 1500, 1920};
    const int rows[] = {570, 870, 1170, 1470, 2130};
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 5; ++k) {
            // Example: source 2 (Преднагреватель), value 3 (the PWM row) gives Pokaz(13). Indices
            // run from 0 to 19.
            const int i = 5 * s + k;
            QLineEdit* field = Field(MakeIn(Pokaz, i, f, columns[s], rows[k], 405, 285),
                                     i == 3 ? QStringLiteral("0000") : QStringLiteral("000"));
            field->setReadOnly(true);
            // Source 3's values 1 to 3 (Pokaz 16, 17 and 18) are shown but disabled.
            if (i >= 16 && i <= 18) field->setEnabled(false);
        }
    }
    PrinPWM = Make<QPushButton>(f, "PrinPWM", 90, 1800, 1245, 285, QStringLiteral("Принуд.ШИМ"));
    PWM = Make<QComboBox>(f, "PWM", 1500, 1800, 825, 315);
    // The box is editable, but typed values are never added to its list. Clearing the selection
    // and then setting the edit text makes it show 0 rather than the first list item.
    PWM->setEditable(true);
    PWM->setInsertPolicy(QComboBox::NoInsert);
    PWM->addItems({QStringLiteral("30"), QStringLiteral("180"), QStringLiteral("200"),
                   QStringLiteral("400")});
    PWM->setCurrentIndex(-1);
    PWM->setEditText(QStringLiteral("0"));
    PWM->setToolTip(QStringLiteral("0 - отключает принудительный ШИМ"));
    // Pokaz(20) stands beside the brown "Темп (прибор)" label. It is not set read-only like the
    // grid, yet it is still in Pokaz, so ConnectHandlers gives it a key filter too.
    Field(MakeIn(Pokaz, 20, f, 1500, 2430, 405, 285), QStringLiteral("0"));
    ZaprDanni = Make<QPushButton>(f, "ZaprDanni", 270, 2760, 1845, 285,
                                  QStringLiteral("Запрос данных (1 раз)"));
    Check1 = Make<QCheckBox>(f, "Check1", 390, 3120, 1695, 225, QStringLiteral("Включить таймер"));
    SetTextColor(Check1, 0x800000);
}

void MF::BuildSlopeFrame() {
    Frame7 = Make<QGroupBox>(SSTab1, "Frame7", 12090, 3840, 2385, 2865,
                             QStringLiteral("Редактор наклонной хар-ки. "));
    QWidget* f = Frame7;
    Label2 = Label(Make<QLabel>(f, "Label2", 90, 240, 855, 195), QStringLiteral("Замер низ"));
    Label4 = Label(Make<QLabel>(f, "Label4", 1380, 240, 885, 195), QStringLiteral("Замер верх"));
    Label5 = Label(Make<QLabel>(f, "Label5", 600, 510, 1185, 195), QStringLiteral("Темп. прибора"));
    SetTextColor(Label5, kMagenta);
    Label7 = Label(Make<QLabel>(f, "Label7", 600, 810, 1185, 195), QStringLiteral("Темп. станции"));
    SetTextColor(Label7, colors::kDarkGreen);
    Label6 =
        Label(Make<QLabel>(f, "Label6", 600, 1410, 1185, 195), QStringLiteral("Т* станции + К"));
    SetTextColor(Label6, kRed);

    struct Cell {
        int index, left, top;
        const char* text;
        int maxLength;
    };
    // Cells 0, 1, 3 and 4 are the editable low and high measurements. Cells 2 and 5 hold derived
    // values.
    const Cell cells[] = {
        {0, 90, 450, "160", 3},   {3, 1800, 450, "311", 3}, {1, 90, 750, "113", 3},
        {4, 1800, 750, "243", 3}, {2, 90, 1350, "000", 0},  {5, 1800, 1350, "000", 0},
    };
    for (const Cell& c : cells) {
        QLineEdit* field = MakeIn(FR, c.index, f, c.left, c.top, 495, 285);
        Field(field, QString::fromLatin1(c.text), c.maxLength);
        field->setAlignment(Qt::AlignCenter);
    }
    // The derived cells are made read-only and coloured red, like the "Т* станции + К" label on
    // their row.
    for (int derived : {2, 5}) {
        FR(derived).setReadOnly(true);
        SetTextColor(&FR(derived), kRed);
    }
    Command1 = Make<QPushButton>(f, "Command1", 720, 1110, 1035, 225, QStringLiteral("Расчет"));

    Frame4 =
        Make<QGroupBox>(f, "Frame4", 90, 1650, 2205, 1125, QStringLiteral("Подбор параметров "));
    QWidget* g = Frame4;
    Razn = Label(Make<QLabel>(g, "Razn", 90, 270, 1635, 195), QStringLiteral("Разница температур"));
    // FR(6) and FR(7) lie inside Frame4 but belong to the same FR array, so they get the same
    // Recompute and ArrowStep connections as the cells above.
    Field(MakeIn(FR, 6, g, 1710, 240, 435, 285), QStringLiteral("24"), 4)
        ->setAlignment(Qt::AlignCenter);
    Label9 = Label(Make<QLabel>(g, "Label9", 90, 540, 1215, 225), QStringLiteral("К* наклонной"));
    Field(MakeIn(FR, 7, g, 1710, 510, 435, 285), QStringLiteral("17"), 4)
        ->setAlignment(Qt::AlignCenter);
    ShowGrafik =
        Make<QCheckBox>(g, "ShowGrafik", 90, 810, 1965, 195, QStringLiteral("График температур"));
}

void MF::BuildCorrectionsFrame() {
    Frame8 = Make<QGroupBox>(SSTab1, "Frame8", 12090, 6720, 2385, 2205,
                             QStringLiteral("Коэффициенты поправок "));
    QWidget* f = Frame8;
    MakeIn(Popravki, 0, f, 180, 270, 855, 255)->setText(QStringLiteral("Читать"));
    MakeIn(Popravki, 1, f, 1350, 270, 855, 255)->setText(QStringLiteral("Запись"));
    Label11 = Label(Make<QLabel>(f, "Label11", 960, 570, 735, 225), QStringLiteral("Разница"));
    Label12 = Label(Make<QLabel>(f, "Label12", 1710, 570, 615, 225), QStringLiteral("Наклон"));
    Label13 = Label(Make<QLabel>(f, "Label13", 90, 780, 915, 225), QStringLiteral("Паяльник"));
    Label14 = Label(Make<QLabel>(f, "Label14", 90, 1080, 975, 225), QStringLiteral("Фен"));
    Label15 = Label(Make<QLabel>(f, "Label15", 90, 1350, 975, 225), QStringLiteral("Преднагрев."));
    Label17 = Label(Make<QLabel>(f, "Label17", 90, 1620, 915, 225), QStringLiteral("Паяльник 2"));
    Label8 = Label(Make<QLabel>(f, "Label8", 120, 1890, 525, 225), QStringLiteral("Z_IZM"));
    // For row r, Popravka_value(2r) is in the "Разница" column and 2r+1 in the "Наклон" column.
    // The rows follow the source labels Label13, Label14, Label15 and Label17.
    const int rows[] = {780, 1050, 1320, 1590};
    for (int r = 0; r < 4; ++r) {
        Field(MakeIn(Popravka_value, 2 * r, f, 1080, rows[r], 465, 285), QStringLiteral("0"), 4);
        Field(MakeIn(Popravka_value, 2 * r + 1, f, 1770, rows[r], 465, 285), QStringLiteral("0"),
              4);
    }
    Z_IZM = Field(Make<QLineEdit>(f, "Z_IZM", 1080, 1860, 465, 285), QStringLiteral("0"), 4);
    // Z_IZM, AutoOff and AutoOffTime are created disabled.
    Z_IZM->setEnabled(false);
}

void MF::BuildExtraFrame() {
    Frame9 = Make<QGroupBox>(SSTab1, "Frame9", 12090, 8940, 2385, 645,
                             QStringLiteral("Настр. доп. парам."));
    AutoOff =
        Make<QCheckBox>(Frame9, "AutoOff", 90, 270, 1605, 195, QStringLiteral("Авто ОТКЛ. (min)"));
    AutoOff->setEnabled(false);
    AutoOffTime =
        Field(Make<QLineEdit>(Frame9, "AutoOffTime", 1740, 240, 465, 285), QStringLiteral("0"), 3);
    AutoOffTime->setEnabled(false);
}

void MF::SetFocusOrder() {
    // The input fields first, in the order a technician fills them in; the rest after them.
    std::vector<QWidget*> order = {COMPORT, PowerOn,   &Pokaz(0),  &Pokaz(1), &Pokaz(2), &Pokaz(3),
                                   PWM,     &Pokaz(4), &Pokaz(20), Check1,    &FR(0),    &FR(1),
                                   &FR(3),  &FR(4),    &FR(6),     &FR(7)};
    for (int k = 0; k < 8; ++k)
        order.push_back(&Popravka_value(k));
    for (QWidget* w : {static_cast<QWidget*>(AutoOffTime), static_cast<QWidget*>(LineVal),
                       static_cast<QWidget*>(DotVal), static_cast<QWidget*>(Text6),
                       static_cast<QWidget*>(ShagGRAF)})
        order.push_back(w);
    // The extra widgets are checked against this snapshot of the hand-written list, so they are
    // appended in the order findChildren returns them.
    const auto listed = order;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Skips widgets that belong to another top-level window and any widget that takes no Tab
        // focus.
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (std::find(listed.begin(), listed.end(), w) == listed.end()) order.push_back(w);
    }
    // Chaining the pairs makes the whole sequence, since setTabOrder(a, b) puts b directly after
    // a.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
