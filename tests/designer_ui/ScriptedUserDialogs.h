#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "designer/ui/UserDialogs.h"

namespace vn::test {

// Answers from a script prepared by the test and records every question, so a
// test never waits on a modal box. A question without a prepared answer is
// recorded as unexpected and answered with Cancel.
class ScriptedUserDialogs : public UserDialogs {
 public:
  std::deque<Answer> confirmAnswers;
  std::deque<std::optional<std::string>> fileAnswers;  // nothing = the user cancels

  std::vector<std::string> confirmations;
  std::vector<std::string> errors;
  std::vector<Beep> beeps;
  std::vector<std::string> fileDialogTitles;
  std::vector<std::string> fileDialogPresets;
  int unexpected = 0;

  void beep(Beep kind) override { beeps.push_back(kind); }
  Answer confirm(const std::string& text) override {
    confirmations.push_back(text);
    if (confirmAnswers.empty()) {
      ++unexpected;
      return Answer::Cancel;
    }
    Answer a = confirmAnswers.front();
    confirmAnswers.pop_front();
    return a;
  }
  void error(const std::string& text) override { errors.push_back(text); }
  std::optional<std::string> openFile(const FileDialog& d, const std::string& preset) override {
    return nextFile(d, preset);
  }
  std::optional<std::string> saveFile(const FileDialog& d, const std::string& preset) override {
    return nextFile(d, preset);
  }

 private:
  std::optional<std::string> nextFile(const FileDialog& d, const std::string& preset) {
    fileDialogTitles.push_back(d.title);
    fileDialogPresets.push_back(preset);
    if (fileAnswers.empty()) {
      ++unexpected;
      return std::nullopt;
    }
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
  }
};

}  // namespace vn::test
