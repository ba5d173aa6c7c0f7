#pragma once
// The 3-D key button of the remote front panel: a push button with a back colour of its own
// and another one while the pointer is over it.

#include <QColor>
#include <QPushButton>
#include <optional>

class KeyButton : public QPushButton {
    Q_OBJECT
  public:
    explicit KeyButton(QWidget* parent = nullptr);

    // Colours of a key that looks like the dark key spot under it; without them the key keeps
    // the button's own colours.
    void SetBackColors(QColor normal, QColor move);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pointerOver_ = false;
    std::optional<QColor> normal_;
    std::optional<QColor> move_;
};
