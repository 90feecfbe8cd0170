// Diastole, elasticity C: the decay of the pressure for three elasticities C1, C2, C3 at one
// resistance X and one systolic pressure P0.

#include "investigations/investigation_windows.h"
#include "investigations/table_rows.h"
#include "ui/fonts.h"

using namespace investigations;

// Describes, as a static table for the shared investigation frame, a window that plots the
// diastolic fall of aortic pressure for three elasticities at one resistance and one systolic
// pressure. Diastolic decay reads a systolic pressure, a resistance and an elasticity for each
// curve. The X and P0 fields are therefore shared by all three curves, while C1 to C3 belong to
// one curve each. Each curve is a single series, and the window can be resized, with its size
// counted as the outer frame.
const InvestigationSpec& TForm24::table() {
    using rows::button, rows::chart, rows::field, rows::inflowField, rows::label, rows::kCaption,
        rows::kPressure, rows::kTime;
    using namespace parameters;
    // The heading is bold at 19 and the prompts, fields and button bold at 16. The axis titles use
    // their own 16-point Arial font, made once.
    static const ui::FontSpec heading{"MS Sans Serif", 19, true};
    static const ui::FontSpec body{"MS Sans Serif", 16, true};
    static const QFont axisTitleFont = ui::makeFont({"Arial", 16});
    // Series4 and Series5 are blank white legend rows around the three named ones. They are the
    // anchors: each build adds one point to Series4 at pressure 130 and one to Series5 at pressure
    // 50, both at time 0.62. The button takes tab position 0, the chart 1 and the fields 2 to 6.
    static const InvestigationSpec spec{
        .form = {.name = "Form24",
                 .caption = kCaption,
                 .position = {196, 84},
                 .size = {1100, 594},
                 .sizeIs = ui::SizeIs::Outer,
                 .resizable = true,
                 .windowFont = {"MS Sans Serif", 11}},
        .prompts =
            {
                label("Label1", 272, 8,
                      QT_TRANSLATE_NOOP(
                          "Form24",
                          "     Исследование зависимости давления в аорте \nот эластичности "
                          "стенок крупных сосудов в диастолу"),
                      heading),
                label("Label2", 16, 80,
                      QT_TRANSLATE_NOOP(
                          "Form24",
                          "Задайте значение периферического\n                сопротивления"),
                      body),
                label("Label3", 16, 144,
                      QT_TRANSLATE_NOOP("Form24", "Задайте значение систолического давления"),
                      body),
                label("Label4", 16, 208,
                      QT_TRANSLATE_NOOP(
                          "Form24",
                          "Задайте несколько значений эластичности стенок\n                       "
                          "     крупных сосудов"),
                      body),
                label("Label5", 112, 280, QT_TRANSLATE_NOOP("Form24", "С1 ="), body),
                label("Label6", 112, 312, QT_TRANSLATE_NOOP("Form24", "С2 ="), body),
                label("Label7", 112, 344, QT_TRANSLATE_NOOP("Form24", "С3 ="), body),
            },
        // In the order a build reads them.
        .fields = {{
            field("Edit1", X, {440, 80, 49, 28}, 2, "Label2"),
            field("Edit2", P0, {440, 144, 49, 28}, 3, "Label3"),
            field("Edit3", C1, {160, 280, 49, 28}, 4, "Label5"),
            field("Edit4", C2, {160, 312, 49, 28}, 5, "Label6"),
            field("Edit5", C3, {160, 344, 49, 28}, 6, "Label7"),
        }},
        .valuesPrompt = "Label4",
        .fieldFont = body,
        .keyFilter = true,
        .button = button(160, 448, 169, 41, 0, body),
        .chartControl = chart(520, 72, 545, 465, 1),
        .model = DiastolicDecay{},
        .curves = {{
            {C1, colours::blue, {"Series1"}},
            {C2, colours::green, {"Series2"}},
            {C3, colours::red, {"Series3"}},
        }},
        .chart = {.title = {QT_TRANSLATE_NOOP("Form24", "график")},
                  .bottomAxis = {.title = kTime, .titleFont = axisTitleFont},
                  .leftAxis = {.title = kPressure, .titleFont = axisTitleFont},
                  .readings = rows::pressureOverTime()},
        .series = {{"Series4", " ", colours::white},
                   {"Series1", "C1", colours::blue},
                   {"Series2", "C2", colours::green},
                   {"Series3", "C3", colours::red},
                   {"Series5", " ", colours::white}},
        .anchors = AnchorSpec{"Series4", "Series5", 0.62},
    };
    // Every one of Edit1 to Edit5 must appear among the fields. Each curve also needs a field
    // holding its own C value and fields holding the shared X and P0. Otherwise making the window
    // throws a table error.
    return spec;
}
