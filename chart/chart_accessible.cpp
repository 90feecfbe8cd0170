#include "chart/chart_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace chart {

namespace {

QAccessibleInterface* chartInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("chart::ChartWidget") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

void installChartAccessibility() { QAccessible::installFactory(&chartInterface); }

}  // namespace chart
