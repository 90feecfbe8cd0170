/*
 * Gives the chart widget its accessible tree. A factory installed in Qt makes a Chart-role
 * interface for each ChartWidget, whose only possible child is the current reading.
 * AccessibleReading, a QObject child of the chart, holds that reading through the id Qt registers
 * it under. ChartInterface looks up that direct child on every query instead of caching a pointer.
 * Each new text replaces the reading with a fresh interface and, while the chart has focus, sends
 * a Focus event for it.
 */
#include "chart/chart_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace chart {

namespace {

// One reading: named by what the readout says, where the readout's box stands.
class ReadingInterface : public QAccessibleInterface {
  public:
    ReadingInterface(QWidget* chart, QString text, const QRect& where)
        : chart_(chart), text_(std::move(text)), where_(where) {}

    // The chart is held by a QPointer, so the reading turns invalid once the chart widget is
    // destroyed.
    bool isValid() const override { return !chart_.isNull(); }
    // No QObject backs a reading; it exists only as an accessible interface.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return chart_ ? QAccessible::queryAccessibleInterface(chart_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // The stored box is in chart coordinates, while accessible rectangles are in screen
        // coordinates, so only the corner is mapped.
        return chart_ ? QRect(chart_->mapToGlobal(where_.topLeft()), where_.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // Focused only while the chart itself holds keyboard focus, which matches focusChild in
        // ChartInterface.
        state.focused = chart_ && chart_->hasFocus();
        state.readOnly = true;
        return state;
    }

  private:
    QPointer<QWidget> chart_;
    QString text_;
    QRect where_;
};

// The chart: role Chart, with the reading as its child while there is one.
class ChartInterface : public QAccessibleWidget {
  public:
    explicit ChartInterface(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    int childCount() const override { return reading() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? reading() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == reading() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* const at = reading();
        // Hit-testing compares against the reading's screen rectangle, so x and y are taken as
        // global coordinates.
        return at && at->rect().contains(x, y) ? at : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? reading() : nullptr;
    }

  private:
    QAccessibleInterface* reading() const {
        const auto* const keeper =
            widget()->findChild<AccessibleReading*>(QString(), Qt::FindDirectChildrenOnly);
        return keeper ? keeper->reading() : nullptr;
    }
};

// Qt owns the interface it is given.
QAccessibleInterface* chartInterface(const QString& className, QObject* object) {
    // Every installed factory is called with the class name; any other class gets nullptr and
    // falls through to the default interfaces.
    if (className != QLatin1String("chart::ChartWidget") || !object || !object->isWidgetType())
        return nullptr;
    return new ChartInterface(static_cast<QWidget*>(object));
}

}  // namespace

void installChartAccessibility() { QAccessible::installFactory(&chartInterface); }

AccessibleReading::AccessibleReading(QWidget* chart) : QObject(chart), chart_(chart) {}

AccessibleReading::~AccessibleReading() { clear(); }

QAccessibleInterface* AccessibleReading::reading() const {
    // Id 0 means there is no reading.
    return id_ ? QAccessible::accessibleInterface(id_) : nullptr;
}

void AccessibleReading::clear() {
    if (id_) QAccessible::deleteAccessibleInterface(id_);
    id_ = 0;
    text_.clear();
}

void AccessibleReading::say(const QString& text, const QRect& where) {
    // The same text keeps the current interface and sends no event, so a screen reader does not
    // announce it again.
    if (text == text_) return;
    // The old interface is deleted before a new one is registered, so at most one reading exists
    // at a time.
    clear();
    if (text.isEmpty()) return;
    text_ = text;
    // Qt keeps the interface until it is deleted by its id.
    id_ = QAccessible::registerAccessibleInterface(new ReadingInterface(chart_, text, where));
    // Without focus the reading is only registered; a screen reader finds it through childCount
    // and child.
    if (chart_->hasFocus()) {
        QAccessibleEvent focus(reading(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace chart
