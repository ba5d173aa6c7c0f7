#pragma once
// A label of the chart's vertical scale: one number wide, so its caption stands as a column of
// numbers, one a line, a line for every 10 chart units (150 twips).

#include <QLabel>

class ScaleLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    static constexpr int kLineTwips = 150;
    // Vertical centre of line i (counted from 0), in the label's pixels.
    double LineCentre(int line) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
