#pragma once
// Shorthands for the rows of the investigation windows' tables.

#include "investigations/investigation_spec.h"

namespace investigations::rows {

// A prompt or value label that sizes itself to its text.
inline ui::ControlSpec label(const char* name, int left, int top, const char* text,
                             const ui::FontSpec& font) {
    return {ui::ControlKind::Label, name, {left, top, 0, 0}, text, font};
}

// The units the fields are typed in, told to screen readers.
inline constexpr const char* kPressureUnit = QT_TRANSLATE_NOOP("Investigation", "мм рт. ст.");
inline constexpr const char* kResistanceUnit =
    QT_TRANSLATE_NOOP("Investigation", "мм рт. ст.·с/мл");
inline constexpr const char* kElasticityUnit = QT_TRANSLATE_NOOP("Investigation", "мл/мм рт. ст.");
// A peak inflow is typed in tens of millilitres a second.
inline constexpr const char* kInflowUnit = QT_TRANSLATE_NOOP("Investigation", "мл/с ×10");

// An input field at left, top, width, height, with the label beside it; typed in the unit of
// what it holds.
inline FieldSpec field(const char* name, Parameter holds, QRect geometry, int tabOrder,
                       const char* prompt) {
    using Q = Parameter::Quantity;
    const char* const unit = holds.quantity == Q::SystolicPressure ? kPressureUnit
                             : holds.quantity == Q::Resistance     ? kResistanceUnit
                                                                   : kElasticityUnit;
    return {name, holds, 1, geometry, tabOrder, prompt, unit};
}

// A peak inflow field: typed in tens of ml/s.
inline FieldSpec inflowField(const char* name, Parameter holds, QRect geometry, int tabOrder,
                             const char* prompt) {
    return {name, holds, 10, geometry, tabOrder, prompt, kInflowUnit};
}

// "Построить график".
inline ui::ControlSpec button(int left, int top, int width, int height, int tabOrder,
                              const ui::FontSpec& font) {
    return {ui::ControlKind::Button,
            "Button1",
            {left, top, width, height},
            QT_TRANSLATE_NOOP("Investigation", "Построить график"),
            font,
            tabOrder};
}

// The chart; reached with Tab after the button, before the first field.
inline ui::ControlSpec chart(int left, int top, int width, int height, int tabOrder) {
    return {ui::ControlKind::Custom, "Chart1", {left, top, width, height}, "", {}, tabOrder};
}

// The caption of every investigation window.
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("Investigation", "Исследование");

// The axis titles of most charts.
inline constexpr const char* kTime = QT_TRANSLATE_NOOP("Investigation", "время (с)");
inline constexpr const char* kPressure = QT_TRANSLATE_NOOP("Investigation", "давление (мм.рт.ст)");

// What the chart's readout and values window call time and pressure.
inline chart::Readings pressureOverTime() {
    return {.time = QT_TRANSLATE_NOOP("Investigation", "t = %1 с"),
            .span = QT_TRANSLATE_NOOP("Investigation", "На отрезке времени от %1 до %2 с"),
            .columns = {QT_TRANSLATE_NOOP("Investigation", "Максимум, мм рт. ст."),
                        QT_TRANSLATE_NOOP("Investigation", "Время максимума, с"),
                        QT_TRANSLATE_NOOP("Investigation", "Минимум, мм рт. ст."),
                        QT_TRANSLATE_NOOP("Investigation", "Время минимума, с"),
                        QT_TRANSLATE_NOOP("Investigation", "Максимум − минимум, мм рт. ст."),
                        QT_TRANSLATE_NOOP("Investigation", "Среднее по времени, мм рт. ст.")},
            .spokenValues = QT_TRANSLATE_NOOP("Investigation", "%1 мм рт. ст."),
            .spokenResult = QT_TRANSLATE_NOOP(
                "Investigation",
                "%1: максимум %2 мм рт. ст. при t = %3 с, минимум %4 мм рт. ст. при t = %5 с")};
}

}  // namespace investigations::rows
