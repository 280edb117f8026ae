// Writing a game description: everything the game holds, leaving out what
// equals its default, so a small game stays a short document.
#include <algorithm>

#include "toolkit/description/fields.h"
#include "toolkit/description/format.h"
#include "toolkit/description/text_codec.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit {

namespace {

Node Number(long v) {
  return Node::Scalar(std::to_string(v), Node::Style::Plain);
}
// A number outside its key's range (a damaged game's), which the packer
// takes as it stands.
Node Raw(long v) {
  return Node::Scalar(std::string(kRawNumber) + std::to_string(v));
}
Node Boolean(bool b) {
  return Node::Scalar(b ? "true" : "false", Node::Style::Plain);
}
Node Str(std::string_view bytes) {
  return Node::Scalar(BytesToUtf8(bytes));
}

// A text is one scalar, its lines joined by line breaks; a line that holds
// a line break itself (a damaged game's) makes it a list of lines, so that
// it packs back to the same description lines.
Node TextNode(const std::vector<std::string>& lines) {
  if (std::any_of(lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find('\n') != std::string::npos; })) {
    Node list = Node::Sequence(false);
    for (const std::string& l : lines) list.items.push_back(Str(l));
    return list;
  }
  if (lines.size() == 1 && !lines[0].empty()) return Str(lines[0]);
  std::string all;
  for (const std::string& l : lines) all += BytesToUtf8(l) + "\n";
  return Node::Scalar(all, lines.empty() ? Node::Style::Quoted : Node::Style::Literal);
}

// A one-line text. A carriage return, a line break or an end mark in it
// (a damaged game's: the packer refuses one an author writes) is kept by
// writing the text as {raw: TEXT}, which the packer takes as it stands.
bool NeedsRaw(std::string_view bytes) {
  return bytes.find_first_of("\r\n\x1a") != std::string_view::npos;
}

Node OneLineNode(std::string_view bytes) {
  if (!NeedsRaw(bytes)) return Str(bytes);
  Node raw = Node::Mapping(true);
  raw.Add(std::string(kRawText), Str(bytes));
  return raw;
}

// A text that runs past the end of a damaged game's description file is
// {lines: TEXT, past_the_end: K}, so that it packs back to a text that
// stops the game at the same line.
Node TextValue(const TextLines& t) {
  if (t.pastTheEnd == 0) return TextNode(t);
  Node past = Node::Mapping(t.empty());
  if (!t.empty()) past.Add(std::string(kTextLines), TextNode(t));
  past.Add(std::string(kTextPastTheEnd), Number(t.pastTheEnd));
  return past;
}

void AddText(Node& map, const char* key, const Text& t) {
  if (t) map.Add(key, TextValue(*t));
}

std::vector<std::string> Words(std::string_view list) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i) words.emplace_back(list.substr(i, j - i));
    i = j;
  }
  return words;
}

// A word list as a list of words when that gives back the same text.
Node WordListNode(std::string_view list) {
  std::vector<std::string> words = Words(list);
  std::string canonical;
  for (const std::string& w : words) canonical += " " + w;
  if (!canonical.empty()) canonical += " ";
  const bool wordsFit = std::all_of(
      words.begin(), words.end(), [](const std::string& w) { return w.size() <= Word::kCapacity; });
  if (canonical != list || words.empty() || !wordsFit || NeedsRaw(list)) return OneLineNode(list);
  Node seq = Node::Sequence(true);
  for (const std::string& w : words) seq.items.push_back(Str(w));
  return seq;
}

// The fields of a record that differ from the default record (or, for
// derived fields, from what the rest implies).
template <typename R, typename Derived>
void AddFields(Node& map, std::span<const Field<R>> fields, const R& r, const R& def,
               Derived derived) {
  for (const Field<R>& f : fields) {
    std::visit(
        [&](auto member) {
          const auto& value = r.*member;
          using T = std::decay_t<decltype(value)>;
          T expected = def.*member;
          if constexpr (!std::is_class_v<T>)
            if (f.use == FieldUse::Derived) expected = static_cast<T>(derived(f.name));
          if (value == expected) return;
          if constexpr (std::is_same_v<T, bool>)
            map.Add(f.name, Boolean(value));
          else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint8_t>)
            map.Add(f.name, InFieldRange(f, value) ? Number(value) : Raw(value));
          else
            map.Add(f.name,
                    f.use == FieldUse::WordList ? WordListNode(value.view()) : Str(value.view()));
        },
        f.member);
  }
}

bool IsEmpty(const Node& map) {
  return map.pairs.empty();
}

class Writer {
 public:
  explicit Writer(const GameDescription& d) : d_(d), g_(*d.game), counts_(CountContents(g_)) {}

  Node Write() {
    Node root = Node::Mapping();
    root.Add("game", Node::Scalar(d_.name));
    Node header = Header();
    if (!IsEmpty(header)) root.Add("header", header);
    AddText(root, "intro", d_.intro);
    AddText(root, "title", d_.title);
    AddText(root, "instructions", d_.instructions);
    AddIfAny(root, "verbs", Verbs());
    AddIfAny(root, "questions", Questions());
    AddIfAny(root, "messages", Messages());
    AddIfAny(root, "rooms", Rooms());
    AddIfAny(root, "nouns", Nouns());
    AddIfAny(root, "creatures", Creatures());
    if (!d_.commands.empty()) root.Add("commands", Commands());
    if (d_.keepIndex) root.Add("index", Index());
    return root;
  }

 private:
  static void AddIfAny(Node& root, const char* key, Node value) {
    if (!IsEmpty(value)) root.Add(key, std::move(value));
  }

  Node Header() {
    Node h = Node::Mapping();
    auto num = [&](const char* key, long v, long def) {
      if (v != def) h.Add(key, Number(v));
    };
    // A start room that is no room of the game (a damaged header's: the
    // player starts nowhere) is written "raw N".
    if (g_.StartRoom < kFirstRoom || g_.StartRoom > g_.MaxRoom)
      h.Add("start_room", Raw(g_.StartRoom));
    else
      num("start_room", g_.StartRoom, kFirstRoom);
    num("treasure_room", g_.TreasureRoom, 0);
    num("max_score", g_.MaxScore, 0);
    num("status_mode", g_.StatusMode, 1);
    num("hour", g_.Hour, 0);
    num("minute", g_.Minute, 0);
    if (g_.IsPM) h.Add("pm", Boolean(true));
    if (g_.Clock24) h.Add("clock24", Boolean(true));
    num("minutes_per_turn", g_.MaxMinutesPerTurn, 0);
    num("carried_count", g_.CarriedCount, counts_.carried);
    num("worn_count", g_.WornCount, counts_.worn);
    // A count below 0 (a damaged header's: the game has none of the kind,
    // and plays so) is written "raw N".
    auto count = [&](const char* key, long v, long def) {
      if (v < 0)
        h.Add(key, Raw(v));
      else
        num(key, v, def);
    };
    count("max_room", g_.MaxRoom,
          Highest(kFirstRoom, g_.MaxRoom, kFirstRoom - 1, [&](int n) { return RoomNode(n); }));
    count("max_noun", g_.MaxNoun,
          Highest(kFirstNoun, g_.MaxNoun, kFirstNoun - 1, [&](int n) { return NounNode(n); }));
    count("max_creature", g_.MaxCreature,
          Highest(kFirstCreature, g_.MaxCreature, 0, [&](int n) { return CreatureNode(n); }));
    return h;
  }

  // The highest object that is written (not at its defaults).
  template <typename F>
  static int Highest(int first, int max, int none, F node) {
    for (int n = max; n >= first; --n)
      if (!IsEmpty(node(n))) return n;
    return none;
  }

  Node Verbs() {
    Node v = Node::Mapping();
    for (int i = 0; i <= LastVerbIndex; ++i)
      if (!g_.VerbSynonyms[i].empty()) v.Add(VerbName(i), WordListNode(g_.VerbSynonyms[i].view()));
    return v;
  }

  Node Questions() {
    Node qs = Node::Mapping();
    for (int q = 1; q <= kMaxQuestions; ++q) {
      if (g_.Questions[q] == "NONE" && g_.Answers[q].empty()) continue;
      Node m = Node::Mapping();
      m.Add("question", OneLineNode(g_.Questions[q].view()));
      m.Add("answer", OneLineNode(g_.Answers[q].view()));
      qs.Add(std::to_string(q), m);
    }
    return qs;
  }

  Node Messages() {
    Node ms = Node::Mapping();
    for (int m = 1; m <= kMaxMessages; ++m)
      if (d_.messages[m]) ms.Add(std::to_string(m), TextValue(*d_.messages[m]));
    return ms;
  }

  Node RoomNode(int n) const {
    Node m = Node::Mapping();
    const RoomRecord& r = g_.Rooms[n];
    AddFields(m, RoomFields(), r, DefaultRoom(),
              [&](std::string_view) { return counts_.rooms[n]; });
    Node exits = Node::Mapping(true);
    for (int e = 0; e < kDirectionCount; ++e)
      if (r.Exits[e] != 0) exits.Add(kExitNames[e], Number(r.Exits[e]));
    if (!IsEmpty(exits)) m.Add("exits", exits);
    const RoomTexts& t = d_.roomTexts[n];
    AddText(m, "description", t.description);
    AddText(m, "help", t.help);
    AddText(m, "special", t.special);
    return m;
  }

  Node NounNode(int n) const {
    Node m = Node::Mapping();
    int i = n - kFirstNoun;
    const NounRecord& r = g_.Nouns[i];
    AddFields(m, NounFields(), r, DefaultNoun(), [&](std::string_view field) -> int {
      if (field == "contents_count") return counts_.nouns[i];
      if (field == "has_synonyms") return !r.Synonyms.empty();
      return HasPlacedObjectsDerived(g_, n);
    });
    const NounTexts& t = d_.nounTexts[i];
    AddText(m, "description", t.description);
    AddText(m, "push", t.push);
    AddText(m, "pull", t.pull);
    AddText(m, "read", t.read);
    AddText(m, "turn", t.turn);
    AddText(m, "play", t.play);
    return m;
  }

  Node CreatureNode(int n) const {
    Node m = Node::Mapping();
    int i = n - kFirstCreature;
    const CreatureRecord& r = g_.Creatures[i];
    AddFields(m, CreatureFields(), r, DefaultCreature(), [&](std::string_view field) -> int {
      if (field == "contents_count") return counts_.creatures[i];
      return !r.Synonyms.empty();
    });
    AddText(m, "description", d_.creatureTexts[i]);
    return m;
  }

  // Objects up to the highest one written; the ones between at their
  // defaults are left out.
  template <typename F>
  static Node Objects(int first, int max, F node) {
    Node all = Node::Mapping();
    for (int n = first; n <= max; ++n) {
      Node m = node(n);
      if (!IsEmpty(m)) all.Add(std::to_string(n), m);
    }
    return all;
  }

  Node Rooms() const {
    return Objects(kFirstRoom, std::min<int>(g_.MaxRoom, kLastRoom),
                   [&](int n) { return RoomNode(n); });
  }
  Node Nouns() const {
    return Objects(kFirstNoun, std::min<int>(g_.MaxNoun, kLastNoun),
                   [&](int n) { return NounNode(n); });
  }
  Node Creatures() const {
    return Objects(kFirstCreature, std::min<int>(g_.MaxCreature, kLastCreature),
                   [&](int n) { return CreatureNode(n); });
  }

  static Node UnderNode(int under) {
    if (under == ADDRESSEE_ANYONE) return Node::Scalar("ANYONE");
    if (under == ADDRESSEE_EVERYONE) return Node::Scalar("EVERYONE");
    if (under >= 0 && under <= LastVerbIndex) return Node::Scalar(VerbName(under));
    if (under >= kFirstCreature && under <= kLastCreature) return Number(under);
    return Raw(under);  // a damaged index
  }

  static void AddWords(Node& m, const CommandRecord& rec, int under, long usualNumber) {
    m.Add("verb", Str(rec.Verb.view()));
    if (rec.Noun != "ANY") m.Add("noun", Str(rec.Noun.view()));
    if (rec.Object != "ANY") m.Add("object", Str(rec.Object.view()));
    if (under != VerbNumber(rec.Verb)) m.Add("under", UnderNode(under));
    if (rec.VerbNumber != usualNumber) m.Add("verb_number", Number(rec.VerbNumber));
  }

  Node Commands() const {
    Node list = Node::Sequence();
    for (const AuthorCommand& c : d_.commands) {
      Node m = Node::Mapping();
      AddWords(m, c.record, c.under, c.under);
      Node tokens = TokenList(c.record, c.hasRedirect);
      if (!tokens.items.empty()) m.Add("tokens", tokens);
      if (c.hasRedirect) {
        Node r = Node::Mapping();
        AddWords(r, c.redirect, c.redirectUnder, Wrap16(kRedirectBase + c.redirectUnder));
        m.Add("redirect", r);
      }
      list.items.push_back(m);
    }
    return list;
  }

  // The token words by name; words that do not read as tokens with their
  // parameters are written as they are, after "raw". So are the words of a
  // damaged command file's command whose redirect token and redirect
  // record do not go together (one without the other), which the packer
  // takes only so.
  static Node TokenList(const CommandRecord& rec, bool hasRedirect) {
    Node list = Node::Sequence(true);
    bool namesRedirect = false;
    int last = 0;
    for (int k = 1; k <= kTokenWords; ++k)
      if (rec.Tokens[k] != 0) last = k;
    for (int k = 1; k <= last;) {
      std::string item;
      int w = rec.Tokens[k];
      if (w == CodeOf(Token::Or)) {
        list.items.push_back(Node::Scalar("OR"));
        ++k;
        continue;
      }
      if (w == CodeOf(Token::Not) && k < kTokenWords) {
        item = "NOT ";
        w = rec.Tokens[++k];
      }
      const TokenSpec* t = TokenByCode(w);
      int params = t ? TokenArgCount(w) : 0;
      if (!t || k + params > kTokenWords || (w == CodeOf(Token::Redirect) && !hasRedirect))
        return RawTokens(rec, last);
      namesRedirect = namesRedirect || w == CodeOf(Token::Redirect);
      item += t->name;
      for (int p = 1; p <= params; ++p) item += ' ' + std::to_string(rec.Tokens[k + p]);
      list.items.push_back(Node::Scalar(item));
      k += params + 1;
    }
    return hasRedirect && !namesRedirect ? RawTokens(rec, last) : list;
  }

  static Node RawTokens(const CommandRecord& rec, int last) {
    std::string item = "raw";
    for (int k = 1; k <= last; ++k) item += ' ' + std::to_string(rec.Tokens[k]);
    Node list = Node::Sequence(true);
    list.items.push_back(Node::Scalar(item));
    return list;
  }

  Node Index() const {
    Node m = Node::Mapping();
    for (int k = 0; k < kIndexCount; ++k) {
      if (g_.StartIndex[k] == 0 && g_.EndIndex[k] == -1) continue;
      Node range = Node::Sequence(true);
      range.items.push_back(Number(g_.StartIndex[k]));
      range.items.push_back(Number(g_.EndIndex[k]));
      m.Add(std::to_string(k), range);
    }
    return m;
  }

  const GameDescription& d_;
  const Game& g_;
  DerivedCounts counts_;
};

}  // namespace

std::string WriteDescription(const GameDescription& d) {
  return EmitYaml(Writer(d).Write());
}

}  // namespace plove::toolkit
