// The main window as it stands when the program has started: every member's contents and
// state, the window's geometry, and the shell's own handlers.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "chart/canvas.h"
#include "fixtures/modal_watcher.h"
#include "fixtures/wait.h"
#include "platform/port_list.h"
#include "shell/mf.h"
#include "shell/scale_label.h"
#include "shell/tab_strip.h"
#include "shell/twips.h"

namespace {

// Reads the visible text of the widget kinds in the start table: a group box answers with its
// title and a combo box with its current entry. Any other widget, such as the canvas, yields an
// empty string, so its table text must be empty.
QString TextOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return {};
}

// Maps only the top-left corner into mf's coordinates and keeps the size, so widgets with
// different parents can be compared in one coordinate space.
QRect InWindow(QWidget* w, MF& mf) {
    return QRect(w->mapTo(&mf, QPoint(0, 0)), w->size());
}

}  // namespace

// One row of the start table: the object name to look up, the class it must inherit, its text as
// TextOf reads it, and the state flags checked against it.
struct MemberAtStart {
    const char* name;
    const char* kind;
    const char* text;
    // Compared with isHidden, so this is the widget's own hide flag and does not depend on whether
    // mf itself is shown.
    bool hidden;
    bool enabled;
    // Checked only when the widget is a QLineEdit; other rows ignore it.
    bool readOnly;
    int maxLength;  // 0: no limit
};

TEST(WindowAtStart, EveryMemberHasItsStartContentsAndState) {
    // Elements of control arrays are looked up by names that carry their index in parentheses,
    // such as "Pokaz(3)", so these object names are part of what the test requires.
    const MemberAtStart members[] = {
        {"ComPRT", "QLabel", "СОМ порт закрыт", false, true, false, 0},
        {"COMPORT", "QComboBox", "COM1", false, true, false, 0},
        {"PORTOPEN", "QPushButton", "Open", false, true, false, 0},
        {"TX", "QLabel", "TX", false, true, false, 0},
        {"RX", "QLabel", "RX", false, true, false, 0},
        {"CheckProp", "QCheckBox", "Свойства графика", false, true, false, 0},
        {"Hint", "QLabel", "Os X Y", true, true, false, 0},
        {"Label3(0)", "QLabel", "100 90 80 70 60 50 40 30 20 10 0", false, true, false, 0},
        {"Label3(5)", "QLabel", "600 590 580 570 560 550 540 530 520 510", false, true, false, 0},
        {"GRAF", "Canvas", "", false, true, false, 0},
        {"REMH", "QCheckBox", "Ручное управление", false, true, false, 0},
        {"ToClip", "QPushButton", "Save to Clipboard", false, true, false, 0},
        {"ToExcel", "QPushButton", "Save to Excel", false, true, false, 0},
        {"ClearGRAF", "QPushButton", "Очистить", false, true, false, 0},
        {"Setka", "QPushButton", "Сетка", true, true, false, 0},
        {"PointCnt", "QLabel", "Points: 0", false, true, false, 0},
        {"HandRemote", "QGroupBox", "Ручное управление станцией :-) ", true, true, false, 0},
        {"MButt1(0)", "KeyButton", "RESET Station", false, true, false, 0},
        {"MButt1(7)", "KeyButton", "", false, true, false, 0},
        {"MButt1(13)", "KeyButton", "Enter SETUP", false, true, false, 0},
        {"DIGIT1", "QLabel", "F-L", false, true, false, 0},
        {"DIGIT2", "QLabel", "327", false, true, false, 0},
        {"DIGIT3", "QLabel", "235", false, true, false, 0},
        {"LED2", "LedCircle", "", false, true, false, 0},
        {"Frame1", "QGroupBox", "Показания ", false, true, false, 0},
        {"PowerOn", "QComboBox", "Паяльник", false, true, false, 0},
        {"Pokaz(0)", "QLineEdit", "000", false, true, true, 0},
        {"Pokaz(3)", "QLineEdit", "0000", false, true, true, 0},
        {"Pokaz(16)", "QLineEdit", "000", false, false, true, 0},
        {"Pokaz(18)", "QLineEdit", "000", false, false, true, 0},
        {"Pokaz(19)", "QLineEdit", "000", false, true, true, 0},
        {"Pokaz(20)", "QLineEdit", "0", false, true, false, 0},
        {"Label1(0)", "QLabel", "Тек. T*", false, true, false, 0},
        {"Label1(2)", "QLabel", "ШИМ", false, true, false, 0},
        {"Label1(8)", "QLabel", "Темп (прибор)", false, true, false, 0},
        {"Label16", "QLabel", "Источник", false, true, false, 0},
        {"PWM", "QComboBox", "0", false, true, false, 0},
        {"PrinPWM", "QPushButton", "Принуд.ШИМ", false, true, false, 0},
        {"ZaprDanni", "QPushButton", "Запрос данных (1 раз)", false, true, false, 0},
        {"Check1", "QCheckBox", "Включить таймер", false, true, false, 0},
        {"PropGraf", "QGroupBox", "Свойства граф", true, true, false, 0},
        {"Text6", "QLineEdit", "1500", false, true, false, 0},
        {"ShagGRAF", "QLineEdit", "3", false, true, false, 0},
        {"LineVal", "QLineEdit", "1", false, true, false, 0},
        {"DotVal", "QLineEdit", "2", false, true, false, 0},
        {"Label1(5)", "QLabel", "Периодичность запросов (ms)", false, true, false, 0},
        {"Frame7", "QGroupBox", "Редактор наклонной хар-ки. ", false, true, false, 0},
        {"Frame4", "QGroupBox", "Подбор параметров ", false, true, false, 0},
        {"FR(0)", "QLineEdit", "160", false, true, false, 3},
        {"FR(1)", "QLineEdit", "113", false, true, false, 3},
        {"FR(2)", "QLineEdit", "156,21", false, true, true, 0},
        {"FR(3)", "QLineEdit", "311", false, true, false, 3},
        {"FR(4)", "QLineEdit", "243", false, true, false, 3},
        {"FR(5)", "QLineEdit", "308,31", false, true, true, 0},
        {"FR(6)", "QLineEdit", "24", false, true, false, 4},
        {"FR(7)", "QLineEdit", "17", false, true, false, 4},
        {"ShowGrafik", "QCheckBox", "График температур", false, true, false, 0},
        {"Command1", "QPushButton", "Расчет", false, true, false, 0},
        {"Label6", "QLabel", "Т* станции + К", false, true, false, 0},
        {"Frame8", "QGroupBox", "Коэффициенты поправок ", false, true, false, 0},
        {"Popravka_value(0)", "QLineEdit", "0", false, true, false, 4},
        {"Popravka_value(7)", "QLineEdit", "0", false, true, false, 4},
        {"Z_IZM", "QLineEdit", "0", false, false, false, 4},
        {"Popravki(0)", "QPushButton", "Читать", false, true, false, 0},
        {"Popravki(1)", "QPushButton", "Запись", false, true, false, 0},
        {"Label17", "QLabel", "Паяльник 2", false, true, false, 0},
        {"Frame9", "QGroupBox", "Настр. доп. парам.", false, true, false, 0},
        {"AutoOff", "QCheckBox", "Авто ОТКЛ. (min)", false, false, false, 0},
        {"AutoOffTime", "QLineEdit", "0", false, false, false, 3},
        {"Command4", "QPushButton", "TEST", false, true, false, 0},
        {"Command6", "QPushButton", "TEST 2", false, true, false, 0},
    };
    // mf is never shown in this test, so isHidden reflects only the hide calls made while it is
    // built.
    MF mf;
    for (const MemberAtStart& m : members) {
        // SCOPED_TRACE tags every failure in this pass with the row's name, since the checks below
        // print only values.
        SCOPED_TRACE(m.name);
        auto* w = mf.findChild<QWidget*>(QString::fromLatin1(m.name));
        // ASSERT ends the test on a missing member, because every later line dereferences w.
        ASSERT_NE(w, nullptr);
        // inherits also accepts base classes, so a subclass of the named kind passes; on failure
        // the actual class name is printed.
        EXPECT_TRUE(w->inherits(m.kind)) << w->metaObject()->className();
        EXPECT_EQ(TextOf(w), QString::fromUtf8(m.text));
        EXPECT_EQ(w->isHidden(), m.hidden);
        EXPECT_EQ(w->isEnabled(), m.enabled);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(e->isReadOnly(), m.readOnly);
            // QLineEdit's default maximum length is 32767, so a table value of 0 stands for that
            // default.
            EXPECT_EQ(e->maxLength(), m.maxLength ? m.maxLength : 32767);
        }
    }
    // The arrays hold exactly these counts, so Pokaz runs from 0 to 20, which matches the highest
    // index in the table.
    EXPECT_EQ(mf.Pokaz.Items().size(), 21u);
    EXPECT_EQ(mf.MButt1.Items().size(), 14u);
    EXPECT_EQ(mf.Popravka_value.Items().size(), 8u);
    // The port list offers ten entries, numbered so that the tenth reads COM10.
    EXPECT_EQ(mf.COMPORT->count(), 10);
    EXPECT_EQ(mf.COMPORT->itemText(9), "COM10");
    EXPECT_EQ(mf.PowerOn->count(), 4);
    EXPECT_EQ(mf.PWM->count(), 4);
    EXPECT_EQ(mf.PWM->toolTip(), "0 - отключает принудительный ШИМ");
    EXPECT_TRUE(mf.PWM->isEditable());
    EXPECT_FALSE(mf.PowerOn->isEditable());
    // Both timers have their intervals set at construction but are not started.
    EXPECT_FALSE(mf.Timer1->isActive());
    EXPECT_FALSE(mf.Timer2->isActive());
    EXPECT_EQ(mf.Timer1->interval(), 500);
    EXPECT_EQ(mf.Timer2->interval(), 2000);
    EXPECT_FALSE(mf.TxLit());
    EXPECT_FALSE(mf.RxLit());
    EXPECT_EQ(mf.state.answerFlag, 0);
    EXPECT_EQ(mf.state.plotPosition, 0);
    EXPECT_EQ(mf.SSTab1->CurrentTab(), 0);
    EXPECT_EQ(mf.SSTab1->Bar()->tabText(0), "Графики  ");
    EXPECT_EQ(mf.SSTab1->Bar()->tabText(1), "Настройки и управление  ");
    // "СОМ" in the status line is written with Cyrillic letters.
    EXPECT_EQ(mf.ComPRT->text().left(3), QString::fromUtf8("\xD0\xA1\xD0\x9E\xD0\x9C"));
}

// Checks the title prefix, the frame buttons, the fixed size and that the test buttons fall
// outside the client area.
TEST(WindowAtStart, CaptionSizeAndFrame) {
    MF mf;
    EXPECT_TRUE(mf.windowTitle().startsWith("Calidra v2.1 Configuration Utilites    "));
    // The prefix is 39 characters long, trailing spaces included, so this requires at least one
    // more character after it.
    EXPECT_GT(mf.windowTitle().size(), 39);
    // The minimize and maximize buttons are absent while the close button stays.
    EXPECT_FALSE(mf.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(mf.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(mf.windowFlags() & Qt::WindowCloseButtonHint);
    // Not resizable; the client area ends at the tab strip's bottom edge (10065 twips).
    EXPECT_EQ(mf.minimumSize(), mf.maximumSize());
    // Sizes are compared through twips::Px rather than as fixed pixel counts.
    EXPECT_EQ(mf.height(), twips::Px(10065));
    EXPECT_EQ(mf.width(), twips::Px(14670));
    // QRect::bottom() is top + height - 1, hence the + 1 before comparing with the window height.
    EXPECT_EQ(InWindow(mf.SSTab1, mf).bottom() + 1, mf.height());
    // The test buttons lie below it, out of sight.
    EXPECT_GE(InWindow(mf.Command4, mf).top(), mf.height());
    EXPECT_GE(InWindow(mf.Command6, mf).top(), mf.height());
}

TEST(WindowAtStart, TabRowAndPortRowShareOneLine) {
    MF mf;
    // Each tab takes a third of the strip's width by integer division; a 978-pixel strip gives
    // 326-pixel tabs, the second starting at x 326, leaving 652 onward for the port row.
    const int third = mf.SSTab1->width() / 3;
    QTabBar* bar = mf.SSTab1->Bar();
    EXPECT_EQ(bar->tabRect(0).width(), third);
    EXPECT_EQ(bar->tabRect(1).width(), third);
    EXPECT_EQ(bar->tabRect(1).left(), third);
    // The bar's height may differ from 295 twips by one pixel to allow for rounding.
    EXPECT_LE(std::abs(bar->height() - twips::Px(295)), 1);
    // The port row stands in the free right third, in line with the tabs.
    for (QWidget* w : {static_cast<QWidget*>(mf.COMPORT), static_cast<QWidget*>(mf.PORTOPEN),
                       static_cast<QWidget*>(mf.TX), static_cast<QWidget*>(mf.RX)}) {
        // x() and geometry() are in each widget's parent coordinates, not mapped into mf.
        EXPECT_GE(w->x(), 2 * third) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().bottom(), bar->height()) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().right(), mf.SSTab1->width()) << w->objectName().toStdString();
    }
    // The status label must also fit within the bar's height, though it is not held to the right
    // third.
    EXPECT_LE(mf.ComPRT->geometry().bottom(), bar->height());
}

TEST(WindowAtStart, ChartScaleAndOverlaps) {
    MF mf;
    // Every chart comparison below uses the chart rectangle in mf's coordinates.
    const QRect chart = InWindow(mf.GRAF, mf);
    // The scale's 0 stands at the chart's bottom edge and 600 at its top edge, and every
    // number stands beside its grid line.
    const double pixelsPerTen = (chart.height() - 1) / 60.0;
    for (const auto& [index, label] : mf.Label3.Items()) {
        const QStringList numbers = label->text().split(' ');
        const int top = InWindow(label, mf).top();
        for (int line = 0; line < numbers.size(); ++line) {
            // Integer division by 10 comes before scaling: for the number 590, (600 - 590) / 10 is
            // 1 step, so gridY is chart.top() + pixelsPerTen.
            const double gridY = chart.top() + (600 - numbers[line].toInt()) / 10 * pixelsPerTen;
            // LineCentre gives a line's vertical centre inside the label; it must lie within 5
            // pixels of its grid line and not below the label's bottom.
            EXPECT_LE(std::abs(top + label->LineCentre(line) - gridY), 5.0)
                << numbers[line].toStdString();
            EXPECT_LE(top + label->LineCentre(line), InWindow(label, mf).bottom());
        }
        const QFontMetrics scale(label->font());
        // The widest number must fit the label's width with three pixels of slack.
        EXPECT_LE(scale.horizontalAdvance(QStringLiteral("600")), label->width() + 3);
        EXPECT_LE(scale.height(), 11) << "one line for every 10 units";
    }
    // The chart properties frame lies over the chart's top left with its check box in front.
    mf.PropGraf->show();
    const QRect props = InWindow(mf.PropGraf, mf);
    EXPECT_TRUE(chart.contains(props.topLeft()));
    // The frame's left edge must lie within a quarter of the chart's width from the chart's left
    // edge.
    EXPECT_LT(props.left() - chart.left(), chart.width() / 4);
    // childAt returns the deepest widget under the point, so an inner child of the check box also
    // counts, hence the isAncestorOf test.
    QWidget* atCheckBox = mf.childAt(InWindow(mf.CheckProp, mf).center());
    EXPECT_TRUE(atCheckBox == mf.CheckProp || mf.CheckProp->isAncestorOf(atCheckBox));
    // The remote panel lies over the chart's middle; the chart's own buttons stay in front.
    const QRect panel = InWindow(mf.HandRemote, mf);
    EXPECT_TRUE(chart.contains(panel));
    EXPECT_LE(std::abs(panel.center().x() - chart.center().x()), 10);
    for (QWidget* w : {static_cast<QWidget*>(mf.REMH), static_cast<QWidget*>(mf.ToClip),
                       static_cast<QWidget*>(mf.ToExcel), static_cast<QWidget*>(mf.ClearGRAF),
                       static_cast<QWidget*>(mf.PointCnt)}) {
        // Each of the chart's own controls must be the widget hit at its own centre, so nothing
        // else is stacked above it there.
        QWidget* at = mf.childAt(InWindow(w, mf).center());
        EXPECT_TRUE(at == w || w->isAncestorOf(at)) << w->objectName().toStdString();
    }
    // The right column of frames does not touch the chart.
    for (QWidget* f : {mf.Frame1, mf.Frame7, mf.Frame8, mf.Frame9})
        EXPECT_GT(InWindow(f, mf).left(), chart.right());
}

TEST(WindowAtStart, FocusVisitsTheInputFieldsFirst) {
    MF mf;
    std::vector<QString> order;
    // The walk starts at COMPORT and keeps named, tab-focusable, visible and enabled widgets until
    // 24 are found; the chain is circular, so the 500-step guard ends the loop if fewer exist.
    QWidget* w = mf.COMPORT;
    for (int guard = 0; guard < 500 && order.size() < 24; ++guard, w = w->nextInFocusChain()) {
        // Unnamed widgets and those without tab focus are passed over.
        if (w->objectName().isEmpty() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->isVisibleTo(&mf) || !w->isEnabled()) continue;  // skipped by the focus
        order.push_back(w->objectName());
    }
    // FR(2) and FR(5) are not in the order, Pokaz jumps from 4 to 20 with PWM between Pokaz(3) and
    // Pokaz(4), and PropGraf's fields are missing while their frame is hidden.
    const std::vector<QString> expected = {"COMPORT",
                                           "PowerOn",
                                           "Pokaz(0)",
                                           "Pokaz(1)",
                                           "Pokaz(2)",
                                           "Pokaz(3)",
                                           "PWM",
                                           "Pokaz(4)",
                                           "Pokaz(20)",
                                           "Check1",
                                           "FR(0)",
                                           "FR(1)",
                                           "FR(3)",
                                           "FR(4)",
                                           "FR(6)",
                                           "FR(7)",
                                           "Popravka_value(0)",
                                           "Popravka_value(1)",
                                           "Popravka_value(2)",
                                           "Popravka_value(3)",
                                           "Popravka_value(4)",
                                           "Popravka_value(5)",
                                           "Popravka_value(6)",
                                           "Popravka_value(7)"};
    EXPECT_EQ(order, expected);
    // The chart properties follow the coefficient fields once their frame is shown.
    mf.PropGraf->show();
    std::vector<QString> after;
    // The walk starts at Popravka_value(7) itself and skips it; unlike the first walk it has no
    // step limit, so at least four eligible widgets must follow it in the chain.
    for (w = &mf.Popravka_value(7); after.size() < 4; w = w->nextInFocusChain())
        if (w != &mf.Popravka_value(7) && !w->objectName().isEmpty() &&
            (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&mf) && w->isEnabled())
            after.push_back(w->objectName());
    EXPECT_EQ(after, (std::vector<QString>{"LineVal", "DotVal", "Text6", "ShagGRAF"}));
}

TEST(ShellHandlers, ChoosingTabOneReturnsToTabZeroWithOneMessage) {
    MF mf;
    // The watcher is created before the tab change so it records the message box that the change
    // brings up.
    ModalWatcher watcher;
    // Selecting tab 1 through the bar runs the shell's handler, which puts tab 0 back.
    mf.SSTab1->Bar()->setCurrentIndex(1);
    EXPECT_EQ(mf.SSTab1->CurrentTab(), 0);
    // ASSERT stops the test before boxes[0] is read when no box was recorded.
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Отключено");
    EXPECT_EQ(watcher.boxes[0].title, "Calidra");
    EXPECT_EQ(watcher.boxes[0].icon, QMessageBox::Information);
}

TEST(ShellHandlers, ChartPropertiesFollowTheirCheckBox) {
    MF mf;
    mf.show();
    // A click near the left edge at mid-height toggles the box the way a user would; the second
    // click must hide the frame again.
    QTest::mouseClick(mf.CheckProp, Qt::LeftButton, {}, QPoint(6, mf.CheckProp->height() / 2));
    EXPECT_TRUE(mf.CheckProp->isChecked());
    // isVisible can be used here because mf has been shown.
    EXPECT_TRUE(mf.PropGraf->isVisible());
    QTest::mouseClick(mf.CheckProp, Qt::LeftButton, {}, QPoint(6, mf.CheckProp->height() / 2));
    EXPECT_FALSE(mf.PropGraf->isVisible());
}

TEST(ShellHandlers, CoordinateHintHidesOnlyOverTheBareWindow) {
    MF mf;
    mf.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mf));
    // Moving the mouse over the chart must bring up the hint with a position readout.
    QTest::mouseMove(mf.GRAF, QPoint(100, 100));
    // Pump is called after each move so that the move is handled before the check.
    Pump(20);
    ASSERT_TRUE(mf.Hint->isVisible());
    EXPECT_TRUE(mf.Hint->text().startsWith("Pos X: "));
    // The hint reacts to where the pointer lands, so a move onto a frame must leave it as it was.
    QTest::mouseMove(mf.Frame1, QPoint(5, 5));  // onto another member: the hint stays
    Pump(20);
    EXPECT_TRUE(mf.Hint->isVisible());
    QTest::mouseMove(&mf, QPoint(1, 1));  // the margin around the tab strip
    Pump(20);
    EXPECT_FALSE(mf.Hint->isVisible());
}
