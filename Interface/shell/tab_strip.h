#pragma once
// SSTab1: the tab strip that holds the window's content. Three tabs fit a row, so each of the
// two tabs is a third of the strip wide and the right third of the tab row is free for the
// port row. A click reports the tab that was current before it.

#include <QTabBar>
#include <QWidget>

class TabStrip : public QWidget {
    Q_OBJECT
  public:
    TabStrip(QWidget* parent, QSize size, int tabHeight);

    int CurrentTab() const { return bar_->currentIndex(); }
    void SetCurrentTab(int index) { bar_->setCurrentIndex(index); }
    QTabBar* Bar() const { return bar_; }

  signals:
    // The current tab has changed; previousTab is the one that was current before.
    void Click(int previousTab);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTabBar* bar_;
    int tabHeight_;
    int current_ = 0;
};
