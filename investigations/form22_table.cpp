// Cardiac cycle, resistance X: the pressure over two heart beats for three resistances X1, X2,
// X3 at one elasticity C and one peak inflow.

#include "investigations/investigation_windows.h"
#include "investigations/table_rows.h"

using namespace investigations;

// Describes, as one static table read by the shared investigation frame, a window that plots
// aortic pressure over two heart beats for three resistances at one elasticity and one peak
// inflow. The frame builds the prompts, five edit fields, button and chart from this table and
// checks every name it cites. On each build it reads the fields in their listed order and hands
// them to the cardiac-cycle model. That model draws each curve in four pieces, so every curve
// lists four series, and the twelve series below each hold one piece.
const InvestigationSpec& TForm22::table() {
    using rows::button, rows::chart, rows::field, rows::inflowField, rows::label, rows::kCaption,
        rows::kPressure, rows::kTime;
    using namespace parameters;
    // Both fonts are size 21 and differ only in weight. The heading is bold; the prompts, fields
    // and button are not.
    static const ui::FontSpec heading{"MS Sans Serif", 21, true};
    static const ui::FontSpec body{"MS Sans Serif", 21, false};
    // A function-local static, built once on the first call and returned by reference on every
    // later call. The time axis is fixed from 0 to 1.6 in steps of 0.1, which gives 17 marks. Only
    // Series1 to Series3 carry titles and colours, so the legend's named rows are x1, x2 and x3,
    // and the other nine series are blank white rows. The button takes tab position 0, the chart 1
    // and the fields 2 to 6.
    static const InvestigationSpec spec{
        .form = {.name = "Form22",
                 .caption = kCaption,
                 .position = {150, 67},
                 .size = {1054, 570},
                 .windowFont = {"MS Sans Serif", 11}},
        .prompts =
            {
                label("Label1", 240, 8,
                      QT_TRANSLATE_NOOP(
                          "Form22",
                          "Исследование зависимости давления в аорте от периферического\n         "
                          "    сопротивления на протяжении сердечного цикла"),
                      heading),
                label("Label3", 48, 80,
                      QT_TRANSLATE_NOOP(
                          "Form22", "Задайте значение эластичности\n      стенок крупных сосудов"),
                      body),
                label("Label2", 32, 152,
                      QT_TRANSLATE_NOOP(
                          "Form22",
                          "Задайте значение объемной скорости\n     поступления крови в аорту"),
                      body),
                label(
                    "Label4", 64, 216,
                    QT_TRANSLATE_NOOP(
                        "Form22", "    Задайте несколько значений\n периферического сопротивления"),
                    body),
                label("kl", 136, 280, "X1 =", body),
                label("Label6", 136, 320, "X2 =", body),
                label("Label7", 136, 360, "X3 =", body),
            },
        // In the order a build reads them.
        .fields = {{
            field("Edit1", C, {384, 88, 41, 31}, 2, "Label3"),
            inflowField("Edit2", Qmax, {384, 152, 41, 31}, 3, "Label2"),
            field("Edit3", X1, {184, 280, 33, 31}, 4, "kl"),
            field("Edit4", X2, {184, 320, 33, 31}, 5, "Label6"),
            field("Edit5", X3, {184, 360, 33, 31}, 6, "Label7"),
        }},
        .valuesPrompt = "Label4",
        .fieldFont = body,
        .keyFilter = true,
        .button = button(136, 424, 225, 49, 0, body),
        .chartControl = chart(504, 80, 553, 449, 1),
        .model = CardiacCycle{&model::kForm22Timing},
        // Each curve is drawn by four series: the first systole, the first diastole, the second
        // systole and the second diastole.
        .curves = {{
            {X1, colours::red, {"Series1", "Series4", "Series7", "Series10"}},
            {X2, colours::green, {"Series2", "Series5", "Series8", "Series11"}},
            {X3, colours::blue, {"Series3", "Series6", "Series9", "Series12"}},
        }},
        .chart = {.title = {QT_TRANSLATE_NOOP("Form22", "График")},
                  .bottomAxis = {.title = kTime,
                                 .automatic = false,
                                 .minimum = 0,
                                 .maximum = 1.6,
                                 .increment = 0.1},
                  .leftAxis = {.title = kPressure},
                  .readings = rows::pressureOverTime()},
        .series = {{"Series1", "x1", colours::red},
                   {"Series2", "x2", colours::green},
                   {"Series3", "x3", colours::blue},
                   {"Series4", " ", colours::white},
                   {"Series5", " ", colours::white},
                   {"Series6", " ", colours::white},
                   {"Series7", " ", colours::white},
                   {"Series8", " ", colours::white},
                   {"Series9", " ", colours::white},
                   {"Series10", " ", colours::white},
                   {"Series11", " ", colours::white},
                   {"Series12", " ", colours::white}},
        // The time axis is fixed and the pressure axis follows the curves: no anchor points.
        .anchors = std::nullopt,
    };
    // The frame's resolveTable and configureChart throw a table error for any field, prompt or
    // series name here that doesn't resolve. A wrong name therefore fails when the window is made,
    // not when a build runs.
    return spec;
}
