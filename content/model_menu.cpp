/*
 * Builds the model-study menu window: a heading over three columns (systole, diastole and the
 * cardiac cycle) with seven buttons. Each button names one parameter: peripheral resistance X,
 * large-vessel elasticity C or aortic inflow Qmax. The window spec and control table are
 * function-local statics, built on first call and returned by reference. The constructor passes
 * the spec to ui::Form, builds the controls from the table and then reads the heading back.
 */
#include "content/model_menu.h"

#include <QLabel>

#include "ui/controls.h"

// Strings wrapped in QT_TRANSLATE_NOOP are only marked for translation in the Form15 context; the
// spec holds the source text as written.
const ui::FormSpec& TForm15::formSpec() {
    static const ui::FormSpec spec{.name = "Form15",
                                   .caption = QT_TRANSLATE_NOOP("Form15", "Исследование модели"),
                                   .position = {19, 52},
                                   .size = {1322, 595},
                                   .windowFont = {"MS Sans Serif", 11}};
    return spec;
}

// Labels give zero width and height, while buttons give a full rectangle. The systole buttons sit
// near x 40 to 44, the diastole ones near 500 and the cardiac-cycle ones near 940, at y 216 to
// 408. Each button carries a different number from 0 to 6 after its font and a second text that
// also names its phase.
const ui::ControlTable& TForm15::controlTable() {
    using ui::ControlKind, ui::CursorKind;
    static const ui::FontSpec heading{"Times New Roman", 24, true};
    static const ui::FontSpec column{"Times New Roman", 24, true, true};
    static const ui::FontSpec button{"MS Sans Serif", 13, true};
    // The brackets hold the Cyrillic Х and С, except Button2's Latin C.
    static const ui::ControlTable table{
        {ControlKind::Label,
         "Label1",
         {232, 56, 0, 0},
         QT_TRANSLATE_NOOP(
             "Form15",
             "Исследование зависимости давления в аорте от параметров системы кровообращения:"),
         heading},
        {ControlKind::Label,
         "Label2",
         {80, 152, 0, 0},
         QT_TRANSLATE_NOOP("Form15", "В систолу:"),
         column},
        {ControlKind::Label,
         "Label3",
         {628, 152, 0, 0},
         QT_TRANSLATE_NOOP("Form15", "В диастолу:"),
         column},
        {ControlKind::Label,
         "Label4",
         {1016, 152, 0, 0},
         QT_TRANSLATE_NOOP("Form15", "Сердечный цикл:"),
         column},
        {ControlKind::Button,
         "Button6",
         {44, 224, 337, 49},
         QT_TRANSLATE_NOOP("Form15", "Периферического сопротивления (Х)"),
         button,
         4,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15", "Систола: периферическое сопротивление (Х)")},
        {ControlKind::Button,
         "Button5",
         {44, 312, 337, 49},
         QT_TRANSLATE_NOOP("Form15", "Эластичности стенок крупных сосудов (С)"),
         button,
         3,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15", "Систола: эластичность стенок крупных сосудов (С)")},
        {ControlKind::Button,
         "Button3",
         {40, 408, 449, 49},
         QT_TRANSLATE_NOOP("Form15", "Объемной скорости поступления крови в аорту (Qmax)"),
         button,
         1,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15",
                           "Систола: объемная скорость поступления крови в аорту (Qmax)")},
        {ControlKind::Button,
         "Button1",
         {496, 224, 337, 49},
         QT_TRANSLATE_NOOP("Form15", "Периферического сопротивления (Х)"),
         button,
         6,
         CursorKind::Arrow,
         QT_TRANSLATE_NOOP("Form15", "Диастола: периферическое сопротивление (Х)")},
        {ControlKind::Button,
         "Button7",
         {502, 312, 333, 49},
         QT_TRANSLATE_NOOP("Form15", "Эластичности стенок крупных сосудов (С)"),
         button,
         5,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15", "Диастола: эластичность стенок крупных сосудов (С)")},
        {ControlKind::Button,
         "Button4",
         {940, 216, 337, 49},
         QT_TRANSLATE_NOOP("Form15", "Периферического сопротивления (Х)"),
         button,
         2,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15", "Сердечный цикл: периферическое сопротивление (Х)")},
        {ControlKind::Button,
         "Button2",
         {944, 312, 337, 49},
         QT_TRANSLATE_NOOP("Form15", "Эластичности стенок крупных сосудов (C)"),
         button,
         0,
         CursorKind::Hand,
         QT_TRANSLATE_NOOP("Form15", "Сердечный цикл: эластичность стенок крупных сосудов (С)")},
    };
    return table;
}

TForm15::TForm15(ui::Desktop& desktop) : ui::Form(formSpec(), desktop) {
    // The controls must exist before control<QLabel> can find Label1. If it is missing, no
    // description is set; simplified() folds the heading's runs of spaces into single spaces.
    ui::buildControls(this, controlTable());
    // Screen readers hear the heading with the window's caption.
    if (const auto* heading = control<QLabel>(QStringLiteral("Label1")))
        setAccessibleDescription(heading->text().simplified());
}
