/*
 * Builds a known form as object text and a fixture that writes it to a temporary file beside the
 * real, shown designer window, so designer benchmarks can open the same document from disk. The
 * text is put together by hand with CRLF line ends, so no component class is involved in making
 * it. Designer writes the file when it is constructed and removes it when destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "designer/ui/TfrmMain.h"
#include "tests/designer_ui/ScriptedUserDialogs.h"

namespace vn::bench {

// `count` controls of eight kinds in a grid of 25 columns.
inline std::string controlDocument(int count = 1000) {
  // Each row pairs a class with the property that takes its text; a null second entry means the
  // class gets no text line. Row i % 8 is used, so the kinds repeat in this order.
  const char* kinds[][2] = {{"TButton", "Caption"},   {"TEdit", "Text"},        {"TLabel", "Caption"},
                            {"TCheckBox", "Caption"}, {"TComboBox", "Text"},    {"TRadioButton", "Caption"},
                            {"TMemo", nullptr},       {"TProgressBar", nullptr}};
  std::string text =
      "object _Form: TForm\r\n  Left = 0\r\n  Top = 0\r\n  ClientWidth = 2000\r\n"
      "  ClientHeight = 1300\r\n  Caption = 'Bench'\r\n";
  for (int i = 0; i < count; ++i) {
    const char* cls = kinds[i % 8][0];
    // The leading 'T' is dropped: i = 9 picks TEdit and gives "Edit9".
    std::string name = std::string(cls + 1) + std::to_string(i);
    text += "  object " + name + ": " + cls + "\r\n";
    text += "    Left = " + std::to_string(8 + (i % 25) * 78) + "\r\n";
    // Rows are never wrapped: with 1,000 controls the last, i = 999, gets Top = 8 + 39 * 32 =
    // 1256.
    text += "    Top = " + std::to_string(8 + (i / 25) * 32) + "\r\n";
    text += "    Width = 74\r\n    Height = 26\r\n";
    // The text value is the control's own name in quotes, e.g. "    Caption = 'Button0'".
    if (kinds[i % 8][1]) text += std::string("    ") + kinds[i % 8][1] + " = '" + name + "'\r\n";
    text += "  end\r\n";
  }
  return text + "end\r\n";
}

// The real main window with a document of `count` controls at hand as a file.
struct Designer {
  test::ScriptedUserDialogs dialogs;
  TfrmMain window{dialogs, {}};
  std::filesystem::path file;
  explicit Designer(int count = 1000)
      : file(std::filesystem::temp_directory_path() / ("vn-bench-" + std::to_string(count) + ".vnf")) {
    std::ofstream(file, std::ios::binary) << controlDocument(count);
    window.show();
    window.FormActivate();
  }
  ~Designer() { std::filesystem::remove(file); }
};

}  // namespace vn::bench
