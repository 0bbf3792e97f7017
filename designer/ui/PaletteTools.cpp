/*
 * Holds the fixed table of palette tools. paletteTools exposes it as a read-only span over static
 * storage, valid for the program's whole run.
 */
#include "designer/ui/PaletteTools.h"

namespace vn {

namespace {
// Entries must stay grouped by ascending page: ControlPalette fills its buttons page by page and
// matches them to this table by index.
constexpr PaletteTool tools[] = {
    {0, "cmdLabel", "Label", "TLabel"},
    {0, "cmdEdit", "Edit", "TEdit"},
    {0, "cmdMultiEdit", "MultiEdit", "TMultiEdit"},
    {0, "cmdMemo", "Memo", "TMemo"},
    {0, "cmdButton", "Button", "TButton"},
    {0, "cmdCheckBox", "CheckBox", "TCheckBox"},
    {0, "cmdRadioButton", "RadioButton", "TRadioButton"},
    {0, "cmdListBox", "ListBox", "TListBox"},
    {0, "cmdComboBox", "ComboBox", "TComboBox"},
    {0, "cmdGroupBox", "GroupBox", "TGroupBox"},
    {0, "cmdRadioGroup", "RadioGroup", "TRadioGroup"},
    {0, "cmdPanel", "Panel", "TPanel"},
    {1, "cmdMaskEdit", "MaskEdit", "TMaskEdit"},
    {1, "cmdStringGrid", "StringGrid", "TStringGrid"},
    {1, "cmdImage", "Image", "TImage"},
    {1, "cmdCheckListBox", "CheckListBox", "TCheckListBox"},
    {1, "cmdTrackBar", "TrackBar", "TTrackBar"},
    {1, "cmdProgressBar", "ProgressBar", "TProgressBar"},
    {2, "cmdTimer", "Timer", "TTimer"},
};
}  // namespace

std::span<const PaletteTool> paletteTools() { return tools; }

}  // namespace vn
