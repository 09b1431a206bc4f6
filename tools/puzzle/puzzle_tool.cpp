#include "tools/puzzle/puzzle_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "progress/picture_name_order.h"
#include "puzzle/picture_data.h"
#include "tools/puzzle/desktop.h"
#include "tools/puzzle/png_picture.h"

namespace tp::puzzletool {
namespace {

namespace fs = std::filesystem;

// Used when neither the flag nor a settings file gives the checking page. It is only opened in
// the browser, never fetched by the tool.
constexpr const char* kDefaultCheckerUrl = "https://handsomeone.github.io/Nonogram/";
constexpr const char* kSettingsFile = "tessaplot-puzzle.json";

constexpr const char* kUsage =
    "usage:\n"
    "  tessaplot-puzzle clues PICTURE [--plain] [--copy] [--open] [--checker-url URL]\n"
    "      print the clues in the JSON export format (--plain: the plain format);\n"
    "      --copy also puts them on the clipboard, --open opens the checking page\n"
    "  tessaplot-puzzle check PICTURE...\n"
    "      none / unique / several solutions, and whether line logic alone solves each\n"
    "  tessaplot-puzzle check-pack DIR\n"
    "      the pack folder's pictures, sorted by name, alternate puzzle and result picture:\n"
    "      checks every puzzle and that each result picture has its puzzle's size\n"
    "exit status: 0 all unique (and results right), 1 otherwise, 2 bad usage or unreadable\n"
    "file, 3 no display for --copy / --open\n";

int Usage(std::ostream& err, const std::string& problem = {}) {
  if (!problem.empty()) err << "tessaplot-puzzle: " << problem << "\n";
  err << kUsage;
  return kExitUsage;
}

// A puzzle picture as the game's loader reads it.
std::optional<Picture> Load(const fs::path& file, std::string& why) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    why = "no such file";
    return std::nullopt;
  }
  std::optional<Picture> picture = ReadPngPicture(file, why);
  if (picture && (picture->width <= 0 || picture->height <= 0)) {
    why = "empty picture";
    picture.reset();
  }
  return picture;
}

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// The two solutions side by side, then a third grid with '*' where they differ.
void PrintTwoSolutions(const solver::Grid& a, const solver::Grid& b, std::ostream& out) {
  int differ = 0;
  for (size_t y = 0; y < a.size(); ++y)
    for (size_t x = 0; x < a[y].size(); ++x) differ += a[y][x] != b[y][x];
  out << "  two solutions that differ in " << differ << (differ == 1 ? " square" : " squares")
      << " ('#' solid, '.' empty; '*' marks the differences):\n";
  for (size_t y = 0; y < a.size(); ++y) {
    std::string line = "    ";
    for (bool s : a[y]) line += s ? '#' : '.';
    line += "   ";
    for (bool s : b[y]) line += s ? '#' : '.';
    line += "   ";
    for (size_t x = 0; x < a[y].size(); ++x) line += a[y][x] != b[y][x] ? '*' : '.';
    out << line << "\n";
  }
}

struct Tally {
  int puzzles = 0;
  int unique = 0;
  int several = 0;
  int none = 0;
  int lineLogic = 0;
  int badResults = 0;
  int unreadable = 0;

  int ExitStatus() const {
    if (unreadable > 0) return kExitUsage;
    if (unique != puzzles || badResults > 0) return kExitNotUnique;
    return kExitOk;
  }
  void PrintSummary(std::ostream& out) const {
    out << puzzles << (puzzles == 1 ? " puzzle: " : " puzzles: ") << unique << " unique, "
        << several << " several, " << none << " none; " << lineLogic
        << " solved by line logic alone";
    if (badResults > 0) out << "; " << badResults << " result picture problem(s)";
    if (unreadable > 0) out << "; " << unreadable << " unreadable file(s)";
    out << "\n";
  }
};

// Checks one puzzle picture and prints its verdict line (and two solutions when several).
void CheckPuzzle(const std::string& label, const Picture& picture, Tally& tally, std::ostream& out) {
  const PictureData puzzle(picture);
  const solver::SolveResult result = solver::Solve(CluesOf(puzzle), 2);
  ++tally.puzzles;
  out << label << ": " << SizeText(puzzle.size.x, puzzle.size.y) << ", "
      << solver::StatusName(result.status) << ", line logic alone: ";
  if (result.status == solver::Status::None) {
    out << "-";
  } else if (result.solvedByLineLogic) {
    out << "yes";
  } else {
    out << "no (" << result.undecidedAfterLineLogic << " squares open)";
  }
  out << "\n";
  switch (result.status) {
    case solver::Status::Unique: ++tally.unique; break;
    case solver::Status::Several: ++tally.several; break;
    case solver::Status::None: ++tally.none; break;
  }
  if (result.solvedByLineLogic) ++tally.lineLogic;
  if (result.status == solver::Status::Several && result.solutions.size() >= 2) {
    PrintTwoSolutions(result.solutions[0], result.solutions[1], out);
  }
}

int Check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  if (files.empty()) return Usage(err, "check needs at least one picture");
  Tally tally;
  for (const std::string& file : files) {
    std::string why;
    const std::optional<Picture> picture = Load(file, why);
    if (!picture) {
      err << "tessaplot-puzzle: " << file << ": " << why << "\n";
      ++tally.unreadable;
      continue;
    }
    CheckPuzzle(file, *picture, tally, out);
  }
  if (files.size() > 1) tally.PrintSummary(out);
  return tally.ExitStatus();
}

// The PNG files of a folder in the order the game sorts and pairs its pictures.
std::vector<fs::path> PackPictures(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (entry.is_regular_file(ec) && ext == ".png") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(), PictureFileLess);
  return files;
}

int CheckPack(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  if (operands.size() != 1) return Usage(err, "check-pack needs exactly one pack folder");
  const fs::path dir = operands[0];
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "tessaplot-puzzle: " << dir.string() << ": not a folder\n";
    return kExitUsage;
  }
  const std::vector<fs::path> files = PackPictures(dir);
  if (files.empty()) {
    err << "tessaplot-puzzle: " << dir.string() << ": no PNG pictures\n";
    return kExitUsage;
  }
  out << "pack " << dir.filename().string() << ": " << files.size() << " pictures, "
      << (files.size() + 1) / 2 << " levels\n";
  Tally tally;
  for (size_t i = 0; i < files.size(); i += 2) {
    const std::string label = files[i].filename().string();
    std::string why;
    const std::optional<Picture> puzzle = Load(files[i], why);
    if (!puzzle) {
      err << "tessaplot-puzzle: " << files[i].string() << ": " << why << "\n";
      ++tally.unreadable;
      continue;
    }
    CheckPuzzle(label, *puzzle, tally, out);
    if (i + 1 >= files.size()) {
      out << "  no result picture: the pack ends on a puzzle picture\n";
      ++tally.badResults;
      continue;
    }
    const std::optional<Picture> result = Load(files[i + 1], why);
    if (!result) {
      err << "tessaplot-puzzle: " << files[i + 1].string() << ": " << why << "\n";
      ++tally.unreadable;
      continue;
    }
    if (result->width != puzzle->width || result->height != puzzle->height) {
      out << "  result picture " << files[i + 1].filename().string() << " is "
          << SizeText(result->width, result->height) << ", the puzzle is "
          << SizeText(puzzle->width, puzzle->height) << "\n";
      ++tally.badResults;
    }
  }
  tally.PrintSummary(out);
  return tally.ExitStatus();
}

// The checking page: the flag, else the settings file beside the binary, else the one beside
// the tool's sources, else the built-in address.
std::string CheckerUrl(const std::optional<std::string>& flag, const std::string& exeDir,
                       std::ostream& err) {
  if (flag) return *flag;
  std::vector<fs::path> candidates;
  if (!exeDir.empty()) candidates.push_back(fs::path(exeDir) / kSettingsFile);
#ifdef TESSAPLOT_PUZZLE_SOURCE_SETTINGS
  candidates.push_back(TESSAPLOT_PUZZLE_SOURCE_SETTINGS);
#endif
  for (const fs::path& file : candidates) {
    std::ifstream in(file);
    if (!in) continue;
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (settings.is_object() && settings.contains("checkerUrl") && settings["checkerUrl"].is_string() &&
        !settings["checkerUrl"].get<std::string>().empty()) {
      return settings["checkerUrl"].get<std::string>();
    }
    err << "tessaplot-puzzle: " << file.string() << ": no \"checkerUrl\" text, using the default\n";
    break;
  }
  return kDefaultCheckerUrl;
}

int Clues(const std::vector<std::string>& args, const std::string& exeDir, std::ostream& out,
          std::ostream& err) {
  bool plain = false;
  bool copy = false;
  bool open = false;
  std::optional<std::string> checkerUrl;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--plain") plain = true;
    else if (a == "--copy") copy = true;
    else if (a == "--open") open = true;
    else if (a == "--checker-url") {
      if (i + 1 >= args.size()) return Usage(err, "--checker-url needs an address");
      checkerUrl = args[++i];
    } else if (a.rfind("--checker-url=", 0) == 0) {
      checkerUrl = a.substr(std::string("--checker-url=").size());
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage(err, "unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 1) return Usage(err, "clues needs exactly one picture");
  std::string why;
  const std::optional<Picture> picture = Load(files[0], why);
  if (!picture) {
    err << "tessaplot-puzzle: " << files[0] << ": " << why << "\n";
    return kExitUsage;
  }
  const PictureData puzzle(*picture);
  const std::string text = puzzle.SerializeData(plain ? 1 : 2);
  out << text;
  if (text.empty() || text.back() != '\n') out << "\n";
  out.flush();

  int status = kExitOk;
  if (copy || open) {
    Desktop desktop;
    if (!desktop.Start(why)) {
      err << "tessaplot-puzzle: no display available (" << why << "): cannot "
          << (copy && open ? "use the clipboard or open the checking page"
                           : copy ? "put the clues on the clipboard" : "open the checking page")
          << "; the clues are printed above\n";
      return kExitNoDisplay;
    }
    if (copy) {
      if (!desktop.CopyText(text, why)) {
        err << "tessaplot-puzzle: cannot set the clipboard: " << why << "\n";
        status = kExitNoDisplay;
      } else {
        err << "tessaplot-puzzle: clues copied to the clipboard\n";
      }
    }
    if (open) {
      const std::string url = CheckerUrl(checkerUrl, exeDir, err);
      if (!desktop.OpenUrl(url, why)) {
        err << "tessaplot-puzzle: cannot open " << url << ": " << why << "\n";
        status = kExitNoDisplay;
      } else {
        err << "tessaplot-puzzle: opened " << url << "\n";
      }
    }
  }
  return status;
}

}  // namespace

solver::Clues CluesOf(const PictureData& puzzle) {
  solver::Clues clues;
  clues.width = puzzle.size.x;
  clues.height = puzzle.size.y;
  for (int y = 0; y < clues.height; ++y) {
    const std::vector<int32_t> row = puzzle.GetRowMap(y, true);
    clues.rows.emplace_back(row.begin(), row.end());
  }
  for (int x = 0; x < clues.width; ++x) {
    const std::vector<int32_t> column = puzzle.GetRowMap(x, false);
    clues.columns.emplace_back(column.begin(), column.end());
  }
  return clues;
}

int Run(const std::vector<std::string>& args, const std::string& exeDir, std::ostream& out,
        std::ostream& err) {
  // The game's log echoes warnings to stderr (the clue export is logged as one); the tool
  // reports for itself.
  Log::SetEcho(false);
  if (args.empty()) return Usage(err);
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "-h" || command == "--help" || command == "help") {
    out << kUsage;
    return kExitOk;
  }
  if (command == "clues") return Clues(rest, exeDir, out, err);
  if (command == "check" || command == "check-pack") {
    for (const std::string& a : rest) {
      if (a.size() > 1 && a[0] == '-') return Usage(err, "unknown option " + a);
    }
    return command == "check" ? Check(rest, out, err) : CheckPack(rest, out, err);
  }
  return Usage(err, "unknown command " + command);
}

}  // namespace tp::puzzletool
