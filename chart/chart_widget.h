#pragma once
// The chart as a widget. It keeps the chart's data, the view (zoom and scroll) and the layout
// made from them, and draws that layout; repaint requests are coalesced, so a build that adds
// hundreds of points is drawn once. What the user does with it is done by the tools attached to
// it (chart_tool.h; the program's usual set in standard_tools.h), which it knows only as tools.

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "chart/chart_tool.h"

namespace chart {

class AccessibleReading;

class ChartWidget : public QWidget, public ToolHost {
    Q_OBJECT
  public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    QWidget& widget() override { return *this; }
    ChartData& data() { return data_; }
    const ChartData& data() const override { return data_; }

    const ViewState& viewState() const override { return view_; }
    void setViewState(const ViewState& view) override;
    bool isZoomed() const { return view_.bottom.has_value() || view_.left.has_value(); }

    // The layout at the widget's size and view: made once per change of data, size or view.
    const ChartGeometry& layout() const override;
    // The curves with their points in time order, kept until the data change.
    const std::vector<CurvePoints>& curves() const override;

    // What a screen reader hears of the chart: its title (else "График") and the curves'
    // spoken names; its description says what is drawn against what and, once there are
    // curves, each one's maximum and minimum over the time shown. Made anew after every change
    // of the data or the view; call once the chart is set up to have it at once.
    void describe();
    // The chart's title, or "График" for a chart without one: the name of its pictures.
    QString title() const;

    // Makes a tool for this chart and keeps it as long as the chart lives; tools draw and hear
    // of changes in the order they were attached.
    template <typename Tool, typename... Args>
    Tool& attach(Args&&... args) {
        auto tool =
            std::make_unique<Tool>(static_cast<ToolHost&>(*this), std::forward<Args>(args)...);
        Tool& attached = *tool;
        tools_.push_back(std::move(tool));
        return attached;
    }
    // The first attached tool of this kind, or nullptr.
    template <typename Tool>
    Tool* tool() const {
        for (const auto& attached : tools_) {
            if (auto* const found = dynamic_cast<Tool*>(attached.get())) return found;
        }
        return nullptr;
    }

    // What a tool starts or wants, passed on to every tool.
    void viewAnimationChanged(bool running) override;
    void dragStarted() override;
    void menuRequested(QPoint at) override;
    void announce(const QString& text, const QRect& where) override;

  signals:
    void viewChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void invalidate();

    ChartData data_;
    ViewState view_;

    mutable std::optional<ChartGeometry> layout_;
    mutable std::optional<std::vector<CurvePoints>> curves_;
    // The chart drawn once per layout; the tools draw over it.
    mutable QImage picture_;
    mutable bool pictureValid_ = false;
    bool toolsPending_ = false;
    AccessibleReading* reading_;  // a child of the widget

    std::vector<std::unique_ptr<ChartTool>> tools_;
};

}  // namespace chart
