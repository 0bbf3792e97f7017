/*
 * Parses the command line with CLI11 into exactly one of five subcommands and passes its arguments
 * to the matching command function, whose return value becomes the exit code.
 */
#include <CLI/CLI.hpp>

#include "programs/vnf/Commands.h"

// vnf: checks, formats, converts, dumps and draws script form files.
int main(int argc, char** argv) {
  CLI::App app{"Checks, formats, converts, dumps and draws script form files (.vnf)", "vnf"};
  // Exactly one subcommand must be given; CLI11 rejects a command line with none or with several.
  app.require_subcommand(1);

  std::vector<std::string> checkFiles;
  CLI::App* check = app.add_subcommand("check", "Load each file; report FILE:LINE: message for those that fail");
  check->add_option("files", checkFiles, "Form files")->required();

  std::string formatFile;
  // This output belongs to format only; convert and render keep their own output variables.
  std::string output;
  CLI::App* format = app.add_subcommand("format", "Load a file and write it back as the designer saves it");
  format->add_option("file", formatFile, "Form file")->required();
  format->add_option("-o,--output", output, "Write here instead of to standard output");

  std::string convertFile;
  std::string convertOutput;
  std::string convertTo;
  CLI::App* convert = app.add_subcommand(
      "convert",
      "Write a form file (object text, binary component stream or resource; told apart by content) as another");
  convert->add_option("file", convertFile, "Form file")->required();
  convert->add_option("-o,--output", convertOutput, "The file to write")->required();
  // IsMember limits --to to three words, so the mapping below falls back to Text only for "text".
  convert->add_option("--to", convertTo, "text, binary or resource")
      ->required()
      ->check(CLI::IsMember({"text", "binary", "resource"}));

  std::string dumpFile;
  CLI::App* dump = app.add_subcommand("dump", "Print the component tree with its stored values as JSON");
  dump->add_option("file", dumpFile, "Form file")->required();

  std::string renderFile;
  std::string renderOutput;
  bool renderTest = false;
  int renderScale = 1;
  CLI::App* render = app.add_subcommand(
      "render", "Draw the form's client area as the designer shows it, into a PNG file (no display needed)");
  render->add_option("file", renderFile, "Form file")->required();
  render->add_option("-o,--output", renderOutput, "The PNG file to write")->required();
  render->add_flag("--test", renderTest, "Draw the live dialog: no grid, no placeholders");
  // Range(1, 4) keeps the scale within what FormPictureOptions accepts; a value outside it fails
  // parsing.
  render->add_option("--scale", renderScale, "Device pixels per form pixel, 1 to 4")->check(CLI::Range(1, 4));

  // On a parse error or --help, CLI11_PARSE returns from main with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  if (check->parsed()) return vn::checkCommand(checkFiles);
  if (format->parsed()) return vn::formatCommand(formatFile, output);
  if (convert->parsed())
    return vn::convertCommand(convertFile, convertOutput,
                              convertTo == "binary"     ? vn::FormEncoding::Binary
                              : convertTo == "resource" ? vn::FormEncoding::Resource
                                                        : vn::FormEncoding::Text);
  if (render->parsed()) return vn::renderCommand(renderFile, renderOutput, renderTest, renderScale);
  // With one subcommand required and the other four already checked, reaching this line means dump
  // was given.
  return vn::dumpCommand(dumpFile);
}
