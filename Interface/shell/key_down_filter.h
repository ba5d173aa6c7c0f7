#pragma once
// Reports a key going down in a field before the field itself handles it, so that a handler
// sees the field's text as it stood before the key's character.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>

class KeyDownFilter : public QObject {
  public:
    KeyDownFilter(QObject* watched, std::function<void(int key)> handler)
        : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) handler_(static_cast<QKeyEvent*>(event)->key());
        return false;
    }

  private:
    std::function<void(int)> handler_;
};
