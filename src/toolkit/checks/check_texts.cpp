// Mistakes in the author's texts: substitutions that name nothing the game
// has (a counter or variable past 25 prints 0, and an unknown $WORD$ stops
// the substitution of the rest of its line), and a damaged game's texts that
// run past the end of its description file.
#include <cctype>

#include "toolkit/checks/check_facts.h"

namespace plove::toolkit::check {

namespace {

static_assert(kCounterCount == kVariableCount);
constexpr int kLastNumbered = kCounterCount - 1;  // counters and variables are 0..25
constexpr const char* kWords[] = {"ADJECTIVE", "PREPOSITION", "NOUN", "VERB", "OBJECT", "NAME"};

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "#CTR30#" and "#VARx" in a line, each as what is wrong with it.
void NumberedMistakes(const std::string& line, const std::string& mark, const char* what,
                      std::vector<std::string>& out) {
  for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1)) {
    std::size_t from = at + mark.size(), end = from;
    while (end < line.size() && IsDigit(line[end])) ++end;
    std::string shown = line.substr(at, std::min(line.size(), end + 1) - at);
    if (end == from || end - from > 2 || end >= line.size() || line[end] != '#') {
      out.push_back(shown + " is no substitution: " + mark + " takes a " + what + " number 0 to " +
                    std::to_string(kLastNumbered) + " and a closing # (" + mark + "5#)");
    } else if (std::stoi(line.substr(from, end - from)) > kLastNumbered) {
      out.push_back(shown + " names " + what + " " + line.substr(from, end - from) + ", but the " +
                    what + "s are 0 to " + std::to_string(kLastNumbered) + ": it prints 0");
    }
  }
}

bool IsKnownWord(std::string word) {
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* w : kWords)
    if (word == w) return true;
  return false;
}

// The first $WORD$ of a line that is none of the engine's; a "$" with no
// word up to the next one (a price) is left alone.
void WordMistakes(const std::string& line, std::vector<std::string>& out) {
  for (std::size_t first = line.find('$'); first != std::string::npos;) {
    std::size_t second = line.find('$', first + 1);
    if (second == std::string::npos) return;
    std::string word = line.substr(first + 1, second - first - 1);
    bool isWord = !word.empty();
    for (char c : word)
      isWord = isWord && (std::isalpha(static_cast<unsigned char>(c)) || c == '_');
    if (!isWord) return;
    if (!IsKnownWord(word)) {
      out.push_back("$" + word +
                    "$ is no substitution ($ADJECTIVE$, $NOUN$, $OBJECT$, "
                    "$PREPOSITION$, $VERB$, $NAME$): it and the rest of its line print as "
                    "written");
      return;
    }
    first = line.find('$', second + 1);
  }
}

}  // namespace

void FindBadSubstitutions(const Facts& f, std::vector<Finding>& out) {
  EachText(f, [&](const Text& t, const Place& p) {
    if (!t) return;
    std::vector<std::string> mistakes;
    for (const std::string& line : *t) {
      NumberedMistakes(line, "#CTR", "counter", mistakes);
      NumberedMistakes(line, "#VAR", "variable", mistakes);
      WordMistakes(line, mistakes);
    }
    for (std::string& m : mistakes) out.push_back({p, std::move(m)});
  });
}

// A damaged game's text that claims lines its description file does not
// hold: the game shows those it has, then stops with an error.
void FindTextsPastTheEnd(const Facts& f, std::vector<Finding>& out) {
  EachText(f, [&](const Text& t, const Place& p) {
    if (!t || t->pastTheEnd == 0) return;
    const std::string lines =
        t->pastTheEnd == 1 ? "1 line" : std::to_string(t->pastTheEnd) + " lines";
    const std::string text = p.field.empty() ? "the text" : "the " + p.field + " text";
    out.push_back({p, text + " runs " + lines +
                          " past the end of the description file: showing it stops the game "
                          "with an error"});
  });
}

}  // namespace plove::toolkit::check
