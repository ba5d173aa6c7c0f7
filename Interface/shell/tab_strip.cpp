/*
 * Builds a fixed-size strip whose tab bar covers the left two thirds of the tab row with equal
 * tabs, and draws the tab-widget frame below the bar itself. The bar's currentChanged becomes
 * Click, which carries the previous index that the strip keeps in current_.
 */
#include "shell/tab_strip.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace {

// A tab bar whose tabs all have one fixed size.
class FixedTabBar : public QTabBar {
  public:
    FixedTabBar(QWidget* parent, QSize tabSize) : QTabBar(parent), tabSize_(tabSize) {
        setExpanding(false);
        setDrawBase(false);
        setUsesScrollButtons(false);
    }

  protected:
    // Both hints return the one size, so the style can neither grow nor shrink a tab.
    QSize tabSizeHint(int) const override { return tabSize_; }
    QSize minimumTabSizeHint(int) const override { return tabSize_; }

  private:
    QSize tabSize_;
};

}  // namespace

TabStrip::TabStrip(QWidget* parent, QSize size, int tabHeight)
    : QWidget(parent), tabHeight_(tabHeight) {
    setFixedSize(size);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    const QSize tabSize(size.width() / 3, tabHeight);
    bar_ = new FixedTabBar(this, tabSize);
    bar_->setObjectName(QStringLiteral("SSTab1.tabs"));
    bar_->setGeometry(0, 0, tabSize.width() * 2, tabHeight);
    // QTabBar reports only the new index, so current_ remembers the old one; it starts at 0, the
    // first tab.
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = current_;
        current_ = index;
        emit Click(previous);
    });
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the bottom of the tab row, so the tabs sit on its top edge.
    frame.rect = QRect(0, tabHeight_ - 1, width(), height() - tabHeight_ + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->size();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
