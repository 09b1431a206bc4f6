// nonogram-check — decides whether nonogram clues have no, one or several solutions.
//
//   nonogram-check [--grid] [--show] [--max-seconds S] [FILE | -]
//
// Reads clues in the game's export format 1 (plain) or 2 (JSON) from FILE, or from standard
// input when FILE is "-" or absent. With --grid the input is a picture instead, one text line
// per row ('#' solid, '.' empty), and its clues are checked. Prints two lines:
//
//   unique | several | none
//   line-logic yes | no
//
// With --show it then prints the solution (unique) or two solutions that differ (several).
// A large board can take the search very long: after S seconds (60 unless --max-seconds says
// otherwise; 0 = no limit) it prints "undecided" and stops.
// Exit status: 0 unique, 1 several or none, 2 bad usage or unreadable input, 3 undecided.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/solver/line_solver.h"

namespace {

constexpr unsigned kDefaultMaxSeconds = 60;
constexpr int kExitUndecided = 3;

int Usage() {
  std::cerr << "usage: nonogram-check [--grid] [--show] [--max-seconds S] [FILE | -]\n"
               "  reads clues (format 1 plain or format 2 JSON), or with --grid a picture as\n"
               "  text rows ('#' solid, '.' empty); prints unique/several/none and\n"
               "  line-logic yes/no. After S seconds (default 60, 0 = no limit) it prints\n"
               "  undecided. Exit 0 = unique, 1 = several or none, 2 = bad input, 3 = undecided.\n";
  return 2;
}

// The search cannot be interrupted from inside, so the time limit ends the process; only
// async-signal-safe calls here.
void OnTimeLimit(int) {
  constexpr char kText[] = "undecided\n";
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, kText, sizeof kText - 1);
  _exit(kExitUndecided);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tp::solver;
  bool grid = false;
  bool show = false;
  std::string file;
  bool haveFile = false;
  unsigned maxSeconds = kDefaultMaxSeconds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--grid") grid = true;
    else if (arg == "--max-seconds") {
      char* end = nullptr;
      const long value = i + 1 < argc ? std::strtol(argv[++i], &end, 10) : -1;
      if (end == nullptr || *end != '\0' || value < 0 || value > 86400) return Usage();
      maxSeconds = static_cast<unsigned>(value);
    }
    else if (arg == "--show") show = true;
    else if (arg == "-h" || arg == "--help") return Usage(), 0;
    else if (arg.size() > 1 && arg[0] == '-') return Usage();
    else if (haveFile) return Usage();
    else {
      file = arg;
      haveFile = true;
    }
  }

  std::string text;
  if (!haveFile || file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "nonogram-check: cannot read " << file << "\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string error;
  std::optional<Clues> clues;
  if (grid) {
    const auto picture = ParseTextGrid(text, &error);
    if (picture) clues = CluesOfGrid(*picture);
  } else {
    clues = ParseClues(text, &error);
  }
  if (!clues) {
    std::cerr << "nonogram-check: " << (haveFile ? file : std::string("stdin")) << ": " << error << "\n";
    return 2;
  }

  if (maxSeconds > 0) {
    std::signal(SIGALRM, OnTimeLimit);
    alarm(maxSeconds);
  }
  const SolveResult result = Solve(*clues, 2);
  alarm(0);
  std::cout << StatusName(result.status) << "\n"
            << "line-logic " << (result.solvedByLineLogic ? "yes" : "no") << "\n";
  if (show) {
    for (std::size_t i = 0; i < result.solutions.size(); ++i) {
      std::cout << "\nsolution " << (i + 1) << ":\n" << GridToText(result.solutions[i]);
    }
  }
  return result.status == Status::Unique ? 0 : 1;
}
