#pragma once
// A control array: widgets of one kind that share a name and are told apart by an index,
// so that `FR(3)` reads in the code as it does in the window's inventory.

#include <QString>
#include <map>

template <class Widget>
class ControlArray {
  public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    // The element with index `index`; the element must exist.
    Widget& operator()(int index) const { return *items_.at(index); }
    Widget* Find(int index) const {
        auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }

    // Registers an element and gives it its inventory name, for example "FR(3)".
    Widget* Add(int index, Widget* widget) {
        widget->setObjectName(QStringLiteral("%1(%2)").arg(name_).arg(index));
        items_[index] = widget;
        return widget;
    }

    const QString& Name() const { return name_; }
    const std::map<int, Widget*>& Items() const { return items_; }

  private:
    QString name_;
    std::map<int, Widget*> items_;
};
