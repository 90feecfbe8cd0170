#pragma once
// The chart as screen readers see it, through Qt's accessibility interfaces (AT-SPI, UI
// Automation alike): a chart, not a blank filler, named and described by the widget
// (ChartWidget::describe). While keys move the readout, the reading is the chart's one child
// and has the focus: a screen reader says a newly focused object's name, so each new reading is
// a new child, named by what the readout says ("t = 0,22 с: Х1 = 1 — 126,7; …").

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace chart {

// Lets Qt make the chart's accessible interface; more calls change nothing.
void installChartAccessibility();

// The chart's current reading for screen readers; a child of the chart widget.
class AccessibleReading : public QObject {
    Q_OBJECT
  public:
    explicit AccessibleReading(QWidget* chart);
    ~AccessibleReading() override;
    AccessibleReading(const AccessibleReading&) = delete;
    AccessibleReading& operator=(const AccessibleReading&) = delete;

    // A new reading at `where` (the box, in the chart's coordinates), focused while the chart
    // has the focus; the same text again changes nothing. An empty text takes the reading away.
    void say(const QString& text, const QRect& where);
    // The reading's interface, or nullptr while there is none.
    QAccessibleInterface* reading() const;

  private:
    void clear();

    QWidget* const chart_;
    QString text_;
    QAccessible::Id id_ = 0;
};

}  // namespace chart
