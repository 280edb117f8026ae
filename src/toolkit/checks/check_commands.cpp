// Author commands that can never run: filed where no typed line leads,
// waiting for words the parser never leaves, behind a command that always
// ends the scan, or redirecting to nothing.
#include <algorithm>
#include <map>

#include "toolkit/checks/check_facts.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit::check {

namespace {

constexpr int kBeforeVerb = CodeOf(Token::BeforeVerb), kAfterVerb = CodeOf(Token::AfterVerb);
constexpr int kLastMovementVerb = 13;
constexpr const char* kSpecialNounWords[] = {"ALL",  "EXITS",  "DOORS", "GAME", "IT",
                                             "THEM", "HIM",    "HER",   "VERB", "NAME",
                                             "NOUN", "OBJECT", "ANY",   "DOOR"};

std::string KeyName(int key) {
  if (key >= 0 && key <= LastVerbIndex) return VerbName(key);
  if (key == ADDRESSEE_ANYONE) return "ANYONE";
  if (key == ADDRESSEE_EVERYONE) return "EVERYONE";
  return ObjectName(key);
}

Place CommandPlace(int c, const char* field) {
  return {Place::Kind::Command, c, field, 0};
}

std::string NeverReached(int key) {
  if (key > kLastBuiltInVerb && key <= LastVerbIndex)
    return "this command never runs: no player can type " + VerbName(key) +
           " (it has no synonym and no room verb, and no redirect leads to it)";
  if (key >= kFirstCreature && key <= kLastCreature)
    return "this command never runs: it is filed under " + ObjectName(key) +
           ", which the game does not have";
  return "this command never runs: it is filed under " + std::to_string(key) +
         ", which is no verb, addressee or creature";
}

// The noun and object words the parser can leave: an object's own name,
// a number, a word of its own, or none.
std::string WordMistake(const Facts& f, const Word& w) {
  const Game& g = f.g;
  if (w == "ANY" || w.empty()) return "";
  bool number = true;
  for (char c : w.view()) number = number && c >= '0' && c <= '9';
  if (number) return "";
  for (const char* special : kSpecialNounWords)
    if (w == special) return "";
  std::string namedBy;
  bool named = false;
  // A noun or a creature: its own name, else the first whose synonyms hold w.
  auto look = [&](const auto& r) {
    named = named || r.Name == w;
    if (namedBy.empty() && r.HasSynonyms &&
        r.Synonyms.view().find(" " + w.str() + " ") != std::string_view::npos)
      namedBy = r.Name.str();
  };
  for (int n = kFirstNoun; g.IsNoun(n); ++n) look(g.Nouns[n - kFirstNoun]);
  for (int n = kFirstCreature; g.IsCreature(n); ++n) look(g.Creatures[n - kFirstCreature]);
  if (named) return "";
  if (!namedBy.empty())
    return "the parser puts the object's own name, " + namedBy + ", in place of " + w.str();
  return "no noun or creature is called " + w.str();
}

// The passes a command's tokens let it run in.
struct Passes {
  bool before = true, after = true;
};

Passes PassesOf(const std::vector<WalkedToken>& uses) {
  Passes p;
  for (const WalkedToken& u : uses) {
    if (u.code == kBeforeVerb) (u.negated ? p.before : p.after) = false;
    if (u.code == kAfterVerb) (u.negated ? p.after : p.before) = false;
  }
  return p;
}

// The stopping token a command always reaches, in the passes it runs in,
// or nullptr when a condition can end it first.
const char* AlwaysStopsWith(const std::vector<WalkedToken>& uses) {
  for (const WalkedToken& u : uses) {
    if (u.code == kBeforeVerb || u.code == kAfterVerb) continue;
    if (u.negated || IsConditionCode(u.code) || u.code == CodeOf(Token::StopCommand))
      return nullptr;
    if (IsStopping(u.code)) return TokenByCode(u.code)->name;
  }
  return nullptr;
}

bool Covers(const Word& earlier, const Word& later) {
  return earlier == "ANY" || earlier == later;
}

std::string Words(const CommandRecord& r) {
  std::string s = r.Verb.str();
  if (r.Noun != "ANY") s += " " + r.Noun.str();
  if (r.Object != "ANY") s += " " + r.Object.str();
  return s;
}

void FindShadowed(const Facts& f, std::vector<Finding>& out) {
  const GameDescription& d = f.d;
  std::map<int, std::vector<int>> byKey;  // in scan order
  for (int c = 0; c < static_cast<int>(d.commands.size()); ++c)
    byKey[d.commands[c].under].push_back(c);
  for (const auto& [key, commands] : byKey) {
    for (std::size_t j = 1; j < commands.size(); ++j) {
      if (!f.runs[commands[j]]) continue;  // reported already
      const CommandRecord& later = d.commands[commands[j]].record;
      Passes runs = PassesOf(WalkCommand(f.g, later));
      for (std::size_t i = 0; i < j; ++i) {
        if (!f.runs[commands[i]]) continue;  // it stops nothing
        const CommandRecord& earlier = d.commands[commands[i]].record;
        std::vector<WalkedToken> uses = WalkCommand(f.g, earlier);
        const char* stop = AlwaysStopsWith(uses);
        Passes stops = PassesOf(uses);
        if (!stop || !Covers(earlier.Verb, later.Verb) || !Covers(earlier.Noun, later.Noun) ||
            !Covers(earlier.Object, later.Object) || (runs.before && !stops.before) ||
            (runs.after && !stops.after))
          continue;
        out.push_back({CommandPlace(commands[j], "verb"),
                       "this command never runs: an earlier " + Words(earlier) +
                           " command always ends the scan first (" + stop + ")"});
        break;
      }
    }
  }
}

// The words of a word list a player cannot type, as "A, B": each word is
// found only with a blank before and after it. "" when every word can be
// typed.
std::string UntypableWords(std::string_view list) {
  if (list == "none") return "";  // the empty list of some compilers
  std::string words;
  std::size_t i = 0;
  while (i < list.size()) {
    if (list[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = std::min(list.find(' ', i), list.size());
    if (i == 0 || j == list.size())
      words += (words.empty() ? "" : ", ") + std::string(list.substr(i, j - i));
    i = j;
  }
  return words;
}

// Word lists that hold words no typed line finds: a list written as one
// text is kept as written, without the blanks around its words.
void FindUntypableWords(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  auto report = [&](Place p, std::string_view list, const std::string& whose) {
    std::string words = UntypableWords(list);
    if (words.empty()) return;
    const bool one = words.find(", ") == std::string::npos;
    out.push_back({std::move(p), std::string(one ? "the word " : "the words ") + words + " of " +
                                     whose + (one ? " can" : " can each") +
                                     " never be typed: a word of the list needs a blank "
                                     "before and after it (write the words as a list)"});
  };
  for (int v = 1; v <= LastVerbIndex; ++v)
    report({Place::Kind::Verb, v, "", 0}, g.VerbSynonyms[v].view(),
           "the synonyms of " + VerbName(v));
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    report({Place::Kind::Room, r, "verb_words", 0}, g.Rooms[r].RoomSynonyms.view(),
           "the verb words of room " + std::to_string(r));
  for (int n = kFirstNoun; g.IsNoun(n); ++n)
    if (g.Nouns[n - kFirstNoun].HasSynonyms)
      report({Place::Kind::Noun, n, "synonyms", 0}, g.Nouns[n - kFirstNoun].Synonyms.view(),
             "the synonyms of noun " + std::to_string(n));
  for (int n = kFirstCreature; g.IsCreature(n); ++n)
    if (g.Creatures[n - kFirstCreature].HasSynonyms)
      report({Place::Kind::Creature, n, "synonyms", 0},
             g.Creatures[n - kFirstCreature].Synonyms.view(),
             "the synonyms of creature " + std::to_string(n));
}

}  // namespace

void FindDeadCommands(const Facts& f, std::vector<Finding>& out) {
  const GameDescription& d = f.d;
  for (int c = 0; c < static_cast<int>(d.commands.size()); ++c) {
    const AuthorCommand& cmd = d.commands[c];
    const CommandRecord& rec = cmd.record;
    const Arrivals& a = f.arrivals.at(cmd.under);
    std::string key = KeyName(cmd.under);
    if (!a.reached) {
      out.push_back({CommandPlace(c, "under"), NeverReached(cmd.under)});
      continue;
    }
    if (!a.anyWord && rec.Verb != "ANY" && !a.words.count(rec.Verb.str())) {
      out.push_back({CommandPlace(c, "verb"),
                     "the verb word " + rec.Verb.str() + " never matches: the commands filed " +
                         "under " + key + " are run with the verb " + *a.words.begin()});
      continue;
    }
    bool anyPass = cmd.under == 0 && !a.byRedirect;
    bool movement = cmd.under >= 1 && cmd.under <= kLastMovementVerb;
    for (auto [word, field] : {std::pair{&rec.Noun, "noun"}, {&rec.Object, "object"}}) {
      std::string mistake;
      if (anyPass && *word != "ANY")
        mistake = "the commands filed under ANY are run with the " + std::string(field) + " ANY";
      else if (!anyPass && !movement && !a.byRedirect)
        mistake = WordMistake(f, *word);
      if (!mistake.empty())
        out.push_back({CommandPlace(c, field), "the " + std::string(field) + " word " +
                                                   word->str() + " never matches: " + mistake});
    }
    if (cmd.hasRedirect) {
      int target = cmd.redirectUnder;
      bool hasCommands = false;
      for (const AuthorCommand& other : d.commands)
        hasCommands = hasCommands || other.under == target;
      if (!hasCommands && !(target >= 1 && target <= kLastBuiltInVerb))
        out.push_back({CommandPlace(c, "redirect"),
                       "redirect to " + KeyName(target) + ", which has no commands"});
    }
  }
  FindShadowed(f, out);
  FindUntypableWords(f, out);
}

}  // namespace plove::toolkit::check
