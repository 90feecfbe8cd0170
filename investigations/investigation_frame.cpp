/*
 * Builds an investigation window from a static table, draws its curves and checks every name the
 * table uses. The constructor first resolves, for each curve and each quantity its model needs,
 * the index of the field holding that value into sources_. It then builds the controls, names the
 * fields for screen readers and fills the chart with series and curves, keeping each curve's
 * pieces in pieces_ and the series to empty in cleared_. Button1Click then clears those series,
 * places the anchor points, reads every field into values_ in table order, and runs the model. The
 * model's point sink routes each point to the series for its piece and curve.
 */
#include "investigations/investigation_frame.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "chart/chart_widget.h"
#include "chart/standard_tools.h"
#include "investigations/key_filter.h"
#include "investigations/number_reader.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/table_error.h"
#include "ui/window_text.h"

namespace investigations {

namespace {

// Pressures of the single point that Button1Click adds to the upper and to the lower anchor series
// on every build.
constexpr double kUpperAnchorPressure = 130.0;
constexpr double kLowerAnchorPressure = 50.0;

// Which quantities a model takes from each curve's fields, in Quantity order.
using Needs = std::array<bool, 4>;
// Indexes follow Quantity: 0 systolic pressure, 1 resistance, 2 elasticity, 3 inflow, as in
// nameOf's names. Diastolic decay reads P0, X and C. Every other model reads X, C and Qmax.
Needs needs(const ModelRun& run) {
    if (std::holds_alternative<DiastolicDecay>(run)) return {true, true, true, false};
    return {false, true, true, true};
}

// A cardiac cycle draws each curve in four series; the other models use one. configureChart
// rejects any curve whose series count differs from this.
int piecesPerCurve(const ModelRun& run) {
    return std::holds_alternative<CardiacCycle>(run) ? 4 : 1;
}

// Used only in table error texts. A value above 0 is appended, so resistance with value 2 gives
// "X2", and a shared parameter gives plain "X". The quantity indexes kNames directly, so it must
// be one of the four.
QString nameOf(Parameter p) {
    static const char* const kNames[] = {"P0", "X", "C", "Qmax"};
    QString name = QString::fromLatin1(kNames[static_cast<int>(p.quantity)]);
    return p.value > 0 ? name + QString::number(p.value) : name;
}

}  // namespace

// resolveTable runs first, so a bad table throws before any control exists. Controls are built as
// prompts, then one empty edit per field with the shared field font, then the button and the
// chart. The factory passed to buildControls makes the chart widget and stores it in chart_, which
// every later step uses.
InvestigationFrame::InvestigationFrame(const InvestigationSpec& spec, ui::Desktop& desktop)
    : ui::Form(spec.form, desktop), spec_(spec) {
    resolveTable();

    ui::ControlTable controls = spec.prompts;
    for (const FieldSpec& f : spec.fields) {
        controls.push_back(
            {ui::ControlKind::Edit, f.name, f.geometry, "", spec.fieldFont, f.tabOrder});
    }
    controls.push_back(spec.button);
    controls.push_back(spec.chartControl);
    ui::buildControls(this, controls, [this](QWidget* parent, const ui::ControlSpec&) {
        chart_ = new chart::ChartWidget(parent);
        return chart_;
    });
    // Needs the built labels, since each field's accessible name is taken from its prompt's text.
    nameFields();
    // Screen readers tell the eight windows captioned alike apart by their headings.
    if (const auto* heading = control<QLabel>(QStringLiteral("Label1")))
        setAccessibleDescription(heading->text().simplified());
    // The chart data gets its settings, series and curves before the standard tools are attached
    // and the chart describes itself.
    configureChart();
    chart::attachStandardTools(*chart_, this);
    chart_->describe();
    // resolveTable has ensured Edit1 to Edit5 are all in the table, so each lookup finds a built
    // edit.
    if (spec.keyFilter) {
        for (int number = 1; number <= 5; ++number) new KeyFilter(field(number), desktop);
    }
    // The handler is registered by name first, then Button1's click is connected to that name.
    setHandler(QStringLiteral("Button1Click"), [this] { Button1Click(); });
    connectClick(QStringLiteral("Button1"), QStringLiteral("Button1Click"));
}

// Looks up the edit by its numbered name, so 3 finds "Edit3". It returns whatever
// control<QLineEdit> gives for a missing name.
QLineEdit* InvestigationFrame::field(int number) const {
    return control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
}

// Every name the table uses must stand for something the window has: the five fields, a field
// for each value a curve needs, and each curve's series.
void InvestigationFrame::resolveTable() {
    // The window's object name identifies the table in every error thrown here.
    const QString table = objectName();
    for (int number = 1; number <= 5; ++number) {
        const QString name = QStringLiteral("Edit%1").arg(number);
        if (std::none_of(spec_.fields.begin(), spec_.fields.end(),
                         [&](const FieldSpec& f) { return name == QLatin1String(f.name); })) {
            throw ui::TableError(table, QStringLiteral("field ") + name);
        }
    }
    // Each slot starts at -1 and stays so for a quantity the model doesn't read. value() rejects
    // such a slot.
    const Needs needed = needs(spec_.model);
    for (std::size_t i = 0; i < spec_.curves.size(); ++i) {
        const Parameter own = spec_.curves[i].value;
        for (int q = 0; q < kQuantities; ++q) {
            sources_[i][q] = -1;
            if (!needed[q]) continue;
            const auto quantity = static_cast<Quantity>(q);
            // A cardiac cycle takes one peak inflow for all three curves.
            const bool ownValue =
                own.quantity == quantity && !(std::holds_alternative<CardiacCycle>(spec_.model) &&
                                              quantity == Quantity::Inflow);
            const Parameter wanted = ownValue ? own : Parameter{quantity};
            // The first field holding the wanted parameter wins if several hold it.
            const auto holder = std::find_if(spec_.fields.begin(), spec_.fields.end(),
                                             [&](const FieldSpec& f) { return f.holds == wanted; });
            if (holder == spec_.fields.end()) {
                throw ui::TableError(table, QStringLiteral("field for ") + nameOf(wanted));
            }
            // An index into spec_.fields, which is also an index into values_, because readFields
            // fills values_ in the same order.
            sources_[i][q] = static_cast<int>(holder - spec_.fields.begin());
        }
    }
}

// A null name or a prompt missing from the built window throws a table error rather than returning
// an empty label.
QLabel& InvestigationFrame::label(const char* name) const {
    auto* const found = name ? control<QLabel>(QLatin1String(name)) : nullptr;
    if (!found) throw ui::TableError(objectName(), QStringLiteral("label ") + QLatin1String(name));
    return *found;
}

// Numbered values such as X1 or C3 have a value above 0; the shared parameters a curve doesn't own
// have 0.
bool InvestigationFrame::isValueField(const FieldSpec& f) { return f.holds.value > 0; }

// Each field is named by the prompt declared with it, and a value's ("Х1 =") after the prompt
// over the values; its description is the unit it is typed in.
void InvestigationFrame::nameFields() {
    // A value field's accessible name is the values prompt, a space and its own prompt, such as
    // the values prompt followed by "X1 =". Other fields are named by their own prompt alone.
    const QString values = label(spec_.valuesPrompt).text().simplified();
    for (const FieldSpec& f : spec_.fields) {
        // Not made the label's buddy: a screen reader would then read the value label alone.
        const QString own = label(f.prompt).text().simplified();
        QLineEdit* const edit = control<QLineEdit>(QLatin1String(f.name));
        edit->setAccessibleName(isValueField(f) ? values + QLatin1Char(' ') + own : own);
        // The unit is translated in the window's own context, as the table's other texts are.
        edit->setAccessibleDescription(ui::windowText(spec_.form.name, f.unit));
    }
}

void InvestigationFrame::configureChart() {
    chart::ChartData& data = chart_->data();
    // The chart's texts in the program's language, as the window's others.
    const char* const window = spec_.form.name;
    // windowText takes a C string, so each QString goes through UTF-8 before being looked up in
    // this window's context.
    const auto translated = [window](const QString& text) {
        return ui::windowText(window, text.toUtf8().constData());
    };
    chart::ChartSettings settings = spec_.chart;
    for (QString& line : settings.title) line = translated(line);
    settings.bottomAxis.title = translated(settings.bottomAxis.title);
    settings.leftAxis.title = translated(settings.leftAxis.title);
    settings.readings.time = translated(settings.readings.time);
    settings.readings.span = translated(settings.readings.span);
    settings.readings.spokenValues = translated(settings.readings.spokenValues);
    settings.readings.spokenResult = translated(settings.readings.spokenResult);
    for (QString& column : settings.readings.columns) column = translated(column);
    data.settings() = settings;
    // A name that repeats in the series list throws before the second copy is added. Series are
    // added in table order, which is the legend's order.
    for (const SeriesSpec& s : spec_.series) {
        if (data.series(QString::fromLatin1(s.name))) {
            throw ui::TableError(objectName(), QStringLiteral("second series ") + s.name);
        }
        chart::LineSeries& series =
            data.addSeries(QString::fromLatin1(s.name), ui::windowText(window, s.title), s.colour);
        series.setLineVisible(s.lineVisible);
        series.setShade3D(s.shade3D);
    }
    // Throws a table error for a null name or a series that wasn't added above.
    const auto seriesNamed = [&](const char* name) -> chart::LineSeries& {
        chart::LineSeries* const series = name ? data.series(QString::fromLatin1(name)) : nullptr;
        if (!series) {
            throw ui::TableError(objectName(), QStringLiteral("series ") + QLatin1String(name));
        }
        return *series;
    };

    // Each curve must list exactly as many series as its model has pieces. Its pieces_ entry holds
    // them in piece order, so the sink's piece 1 goes to the first listed series.
    const int pieces = piecesPerCurve(spec_.model);
    for (std::size_t i = 0; i < spec_.curves.size(); ++i) {
        const CurveSpec& curve = spec_.curves[i];
        if (static_cast<int>(curve.series.size()) != pieces) {
            throw ui::TableError(objectName(),
                                 QStringLiteral("series for each of the %1 pieces of %2")
                                     .arg(pieces)
                                     .arg(nameOf(curve.value)));
        }
        QStringList names;
        for (const char* name : curve.series) {
            pieces_[i].push_back(&seriesNamed(name));
            names << QString::fromLatin1(name);
        }
        // The legend row is legendRow if set, else the curve's first series, and it must name an
        // added series. A false return from addCurve is reported as the curve lacking a series of
        // its own.
        const char* const legend = curve.legendRow ? curve.legendRow : curve.series.front();
        seriesNamed(legend);
        if (!data.addCurve(QString::fromLatin1(legend), curve.colour, names)) {
            throw ui::TableError(objectName(),
                                 QStringLiteral("series of its own for ") + nameOf(curve.value));
        }
        // All of a curve's pieces are emptied at the start of every build.
        cleared_.insert(cleared_.end(), pieces_[i].begin(), pieces_[i].end());
    }
    // The anchor series must exist. They are emptied per build only with clearedByBuild; otherwise
    // each build adds another pair of points at the same places.
    if (spec_.anchors) {
        seriesNamed(spec_.anchors->upperSeries);
        seriesNamed(spec_.anchors->lowerSeries);
        if (spec_.anchors->clearedByBuild) {
            cleared_.push_back(&seriesNamed(spec_.anchors->upperSeries));
            cleared_.push_back(&seriesNamed(spec_.anchors->lowerSeries));
        }
    }
}

// Lines for a saved or printed document: the heading first, then one line per field.
QStringList InvestigationFrame::documentHeader() const {
    QStringList lines;
    if (const auto* heading = control<QLabel>(QStringLiteral("Label1"))) {
        lines << heading->text().simplified();
    }
    // Top to bottom as the window reads; the prompt over the values is printed once, above them.
    std::vector<const FieldSpec*> fields;
    for (const FieldSpec& f : spec_.fields) fields.push_back(&f);
    // Sorted by top, then left, and stable, so fields at the same place keep table order. In the
    // systolic-elasticity table this gives Qmax, X, then C1, C2, C3.
    std::stable_sort(fields.begin(), fields.end(), [](const FieldSpec* a, const FieldSpec* b) {
        return std::pair(a->geometry.top(), a->geometry.left()) <
               std::pair(b->geometry.top(), b->geometry.left());
    });
    // Appends a colon only if the prompt lacks one, so a prompt already ending in ":" isn't
    // doubled.
    const auto withColon = [](const QString& prompt) {
        return prompt.endsWith(QLatin1Char(':')) ? prompt : prompt + QLatin1Char(':');
    };
    bool valuesPrinted = false;
    for (const FieldSpec* f : fields) {
        const QString prompt = label(f->prompt).text().simplified();
        const QString typed = control<QLineEdit>(QLatin1String(f->name))->text();
        if (isValueField(*f)) {
            // The values prompt is printed once, just before the first value field, and each value
            // follows it indented by four spaces as "prompt typed".
            if (!valuesPrinted) lines << withColon(label(spec_.valuesPrompt).text().simplified());
            valuesPrinted = true;
            lines << QStringLiteral("    %1 %2").arg(prompt, typed);
        } else {
            lines << withColon(prompt) + QLatin1Char(' ') + typed;
        }
    }
    return lines;
}

// These hooks hand file choice, overwrite confirmation, printer choice and errors to the desktop
// the window was made with.
QString InvestigationFrame::saveFileName(const QString& caption, const QString& suggestedName,
                                         const QStringList& filters, QString* selectedFilter) {
    return desktop().saveFileName(caption, suggestedName, filters, selectedFilter);
}

void InvestigationFrame::chooseSaveFile(const QString& caption, const QString& suggestedName,
                                        const QStringList& filters, const SaveChosen& chosen) {
    desktop().chooseSaveFile(caption, suggestedName, filters, chosen);
}

bool InvestigationFrame::confirmOverwrite(const QString& path) {
    return desktop().confirmOverwrite(path);
}

bool InvestigationFrame::choosePrinter(QPrinter& printer) {
    return desktop().choosePrinter(printer);
}

void InvestigationFrame::showError(const QString& message) { desktop().showError(message); }

// Order matters: spoken names first, then clearing, then anchors, then reading and running. If
// readFields throws, the curves have already been emptied and only the new anchor points are
// shown.
void InvestigationFrame::Button1Click() {
    chart::ChartData& data = chart_->data();
    nameCurvesForSpeech();
    for (chart::LineSeries* const series : cleared_) series->clear();
    if (spec_.anchors) {
        const AnchorSpec& a = *spec_.anchors;
        // No null check here: configureChart has already thrown if either anchor series name were
        // missing.
        data.series(QString::fromLatin1(a.upperSeries))
            ->addPoint(a.time, kUpperAnchorPressure, colours::blue);
        data.series(QString::fromLatin1(a.lowerSeries))
            ->addPoint(a.time, kLowerAnchorPressure, colours::blue);
    }
    readFields();
    runModel();
}

// Each curve as a screen reader calls it: its value's prompt and the value typed, "Х1 = 1,5".
void InvestigationFrame::nameCurvesForSpeech() {
    for (const CurveSpec& curve : spec_.curves) {
        const auto holder =
            std::find_if(spec_.fields.begin(), spec_.fields.end(),
                         [&](const FieldSpec& f) { return f.holds == curve.value; });
        if (holder == spec_.fields.end()) continue;
        const char* const legend = curve.legendRow ? curve.legendRow : curve.series.front();
        chart_->data().setSpokenName(
            QString::fromLatin1(legend),
            QStringLiteral("%1 %2").arg(
                label(holder->prompt).text().simplified(),
                control<QLineEdit>(QLatin1String(holder->name))->text().trimmed()));
    }
}

// The decimal point comes from the user's settings. Each number is scaled by its field's factor,
// and an infinite or NaN result is reported as an overflow before anything is stored.
void InvestigationFrame::readFields() {
    const QChar decimalPoint = userDecimalPoint();
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        const double scaled =
            readNumber(control<QLineEdit>(QLatin1String(f.name))->text(), decimalPoint) * f.factor;
        if (!std::isfinite(scaled)) throw model::FloatError(model::FloatError::Kind::Overflow);
        values_[i] = scaled;
    }
}

// For an unneeded quantity the source is -1, which becomes a huge index after the cast, so at()
// throws std::out_of_range.
double InvestigationFrame::value(int curve, Quantity quantity) const {
    return values_.at(static_cast<std::size_t>(sources_.at(curve).at(static_cast<int>(quantity))));
}

void InvestigationFrame::runModel() {
    // Piece and curve arrive 1-based, so curve 2, piece 3 goes to pieces_[1][2], drawn in that
    // curve's colour.
    const model::CurvePointSink sink = [this](int piece, int curve, double t, double P) {
        const auto i = static_cast<std::size_t>(curve - 1);
        pieces_.at(i)
            .at(static_cast<std::size_t>(piece - 1))
            ->addPoint(t, P, spec_.curves.at(i).colour);
    };
    model::ThreeCurves curves;
    for (int i = 0; i < 3; ++i) {
        curves[i] = {.X = value(i, Quantity::Resistance), .C = value(i, Quantity::Elasticity)};
    }
    if (std::holds_alternative<DiastolicDecay>(spec_.model)) {
        // Diastolic decay takes one systolic pressure, read through curve 0's source; the shared
        // field serves all three curves.
        model::RunDiastolicDecay(value(0, Quantity::SystolicPressure), curves, sink);
    } else if (const auto* ejection = std::get_if<SystolicEjection>(&spec_.model)) {
        // The ejection model gets each curve's own inflow source, even when all three point at one
        // shared field.
        for (int i = 0; i < 3; ++i) curves[i].Qmax = value(i, Quantity::Inflow);
        model::RunSystolicEjection(curves, ejection->handOut, sink);
    } else {
        const auto& cycle = std::get<CardiacCycle>(spec_.model);
        // The cardiac cycle takes one inflow through curve 0's source, each curve's X and C
        // separately, and the timing named in the table's model entry.
        model::RunCardiacCycle(*cycle.timing, value(0, Quantity::Inflow), curves[0].X, curves[0].C,
                               curves[1].X, curves[1].C, curves[2].X, curves[2].C, sink);
    }
}

}  // namespace investigations
