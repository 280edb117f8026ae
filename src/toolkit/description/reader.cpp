// Reading a game description. Every mistake stops the reading with the
// place it was found, so a pack never works from a half-understood game.
#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>

#include "toolkit/description/fields.h"
#include "toolkit/description/format.h"
#include "toolkit/description/text_codec.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit {

namespace {

// What an unknown verb should have been: a new verb is a DUMMY_VERB with
// the player's words for it under verbs:.
constexpr const char* kVerbsAre =
    "a verb is a built-in verb (NORTH, GET, OPEN ... the list is in the toolkit's "
    "game-format.md), ANY, or one of the author's verbs DUMMY_VERB1 to DUMMY_VERB50, typed by "
    "the words given under verbs:, as DUMMY_VERB1: [JUMP, LEAP]";

using Kind = Node::Kind;

// The longest line of a description text, a question or answer, a word list and the instructions,
// counted in converted bytes.
constexpr std::size_t kLineCapacity = 80;

// Walks the parsed tree once and stores values as it meets them; whatever depends on the whole
// description waits for Complete. It keeps a reference to the document and pointers to some of its
// nodes, so the document must outlive it. The sets of given fields and the remembered nodes are
// not cleared between runs, so one Reader serves one document.
class Reader {
 public:
  Reader(const Document& doc, GameDescription& d) : doc_(doc), d_(d), g_(*d.game) {}

  // Sections may come in any order, because nothing read here looks at another section's result.
  // The checks that do are made in Complete.
  void Read() {
    const Node& root = doc_.root;
    ExpectMapping(root, "the description");
    bool named = false;
    Each(root, [&](const std::string& key, const Node& v) {
      if (key == "game") {
        ReadGameName(v);
        named = true;
      } else if (key == "header") {
        ReadHeader(v);
      } else if (key == "intro") {
        d_.intro = ReadText(v);
      } else if (key == "title") {
        // The title shows its lines whole, however long.
        d_.title = ReadText(v, std::string::npos, LinesIn::TextFile);
      } else if (key == "instructions") {
        d_.instructions = ReadText(v, kLineCapacity, LinesIn::TextFile);
      } else if (key == "verbs") {
        ReadVerbs(v);
      } else if (key == "questions") {
        ReadQuestions(v);
      } else if (key == "messages") {
        ReadMessages(v);
      } else if (key == "rooms") {
        ReadObjects(v, kFirstRoom, kLastRoom, "room",
                    [&](int n, const Node& m) { ReadRoom(n, m); });
      } else if (key == "nouns") {
        ReadObjects(v, kFirstNoun, kLastNoun, "noun",
                    [&](int n, const Node& m) { ReadNoun(n, m); });
      } else if (key == "creatures") {
        ReadObjects(v, kFirstCreature, kLastCreature, "creature",
                    [&](int n, const Node& m) { ReadCreature(n, m); });
      } else if (key == "commands") {
        ReadCommands(v);
      } else if (key == "index") {
        ReadIndex(v);
      } else {
        return false;
      }
      return true;
    });
    if (!named) Fail(root, "the description needs a \"game\" name");
    // Has to be last: the header may stand before the rooms, nouns and creatures that its limits
    // and counts are compared with.
    Complete();
  }

 private:
  // ---- Errors and plain values ----

  [[noreturn]] void Fail(const Node& n, const std::string& what) const {
    throw DescriptionError(doc_.file, n.line, n.column, what);
  }
  [[noreturn]] void FailAt(int line, int column, const std::string& what) const {
    throw DescriptionError(doc_.file, line, column, what);
  }

  // Each walks a node's pairs without looking at its kind, so the kind has to be settled before it
  // is called.
  void ExpectMapping(const Node& n, const char* what) const {
    if (n.kind != Kind::Mapping) Fail(n, std::string(what) + " must be a mapping of keys");
  }
  void ExpectSequence(const Node& n, const char* what) const {
    if (n.kind != Kind::Sequence) Fail(n, std::string(what) + " must be a list");
  }
  const std::string& Scalar(const Node& n) const {
    if (n.kind != Kind::Scalar) Fail(n, "expected a single value");
    return n.value;
  }

  // Calls f(key, value) for every pair; f returns false for a key it does
  // not know. A key given twice is a mistake too.
  template <typename F>
  void Each(const Node& map, F f) const {
    // Keys are compared as spelled. That is enough for field names, but "7" and "07" would pass as
    // two keys, which is why the sections keyed by number keep a set of parsed numbers instead.
    std::set<std::string> seen;
    for (const auto& [key, value] : map.pairs) {
      if (!seen.insert(key.value).second) Fail(key, "\"" + key.value + "\" is given twice");
      if (!f(key.value, value)) Fail(key, "unknown field \"" + key.value + "\"");
    }
  }

  // Takes an optional sign and decimal digits, at most 12 characters in all, with no blanks. On
  // false v may hold a partial result ("12x" leaves 12), so it counts only when the return is
  // true.
  static bool ParseWhole(const std::string& s, long& v) {
    if (s.empty() || s.size() > 12) return false;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    v = 0;
    for (; i < s.size(); ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      v = v * 10 + (s[i] - '0');
    }
    if (s[0] == '-') v = -v;
    return true;
  }

  // Range and syntax get separate messages. Callers cast the result to a narrower type without
  // another check, so min and max have to lie within that type.
  long Int(const Node& n, long min, long max) const {
    long v = 0;
    if (!ParseWhole(Scalar(n), v)) Fail(n, "expected a whole number, found \"" + n.value + "\"");
    if (v < min || v > max)
      Fail(n, "number " + n.value + " out of range " + std::to_string(min) + ".." +
                  std::to_string(max));
    return v;
  }

  // Just these six spellings are known; "True" or "1" is a mistake.
  bool Bool(const Node& n) const {
    const std::string& s = Scalar(n);
    if (s == "true" || s == "TRUE" || s == "yes") return true;
    if (s == "false" || s == "FALSE" || s == "no") return false;
    Fail(n, "expected true or false, found \"" + s + "\"");
  }

  // A text value as bytes, at most capacity characters.
  std::string Bytes(const Node& n, std::size_t capacity) const {
    std::string bytes;
    std::size_t bad = 0;
    // bad is how far into the text the conversion stopped, so the message points at the character
    // and not at the start of the value.
    if (!Utf8ToBytes(Scalar(n), bytes, bad))
      FailAt(n.line, n.column + static_cast<int>(bad), "a character the game cannot show");
    // The length is taken after the conversion, so it can differ from that of the UTF-8 source.
    if (bytes.size() > capacity)
      Fail(n, "text longer than " + std::to_string(capacity) + " characters");
    return bytes;
  }

  // A text kept as one line of a line-based game file (the header): a line
  // break, a carriage return or the end-of-file mark would end it early and
  // shift every line after it. A damaged game's text is kept as {raw: TEXT}:
  // in the header a carriage return inside it is kept, and one at its end
  // when the text fills the line's 80 characters (the packer's byte after
  // it keeps it from the line end, and the loader's cut at 80 drops that
  // byte); in a record, any byte.
  enum class Kept { InHeader, InRecord };
  std::string OneLine(const Node& n, std::size_t capacity, Kept kept = Kept::InHeader) const {
    const Node* raw = RawText(n);
    const Node& at = raw ? *raw : n;
    std::string bytes = Bytes(at, capacity);
    // A raw text for a record skips the line checks, since a record has no line ends to break; its
    // length was already checked by Bytes.
    if (raw && kept == Kept::InRecord) return bytes;
    // Raw lifts the ban on carriage returns but not on the other two. A text that is not raw is
    // held to the full ban even when it is meant for a record.
    if (bytes.find_first_of(raw ? "\n\x1a" : "\n\r\x1a") != std::string::npos)
      FailAt(at.line, at.column, "a line break or an end-of-file mark inside a one-line text");
    // A text that is not raw was already refused above if it had a carriage return, so this
    // concerns raw header texts. "ABC" and a carriage return is refused; 79 characters and a
    // carriage return fill the line and pass.
    if (bytes.ends_with('\r') && bytes.size() < kLineCapacity)
      FailAt(at.line, at.column,
             "a carriage return at the end of a one-line text shorter than 80 characters (the "
             "header's line end would take it)");
    return bytes;
  }

  // Only a mapping with this one key counts. For another mapping the result is null, and the
  // caller's own reading of the node then reports it as not being a single value.
  static const Node* RawText(const Node& n) {
    if (n.kind != Kind::Mapping || n.pairs.size() != 1 || n.pairs[0].first.value != kRawText)
      return nullptr;
    return &n.pairs[0].second;
  }

  // A word list: a list of words (stored with a blank before and after
  // each) or one text taken as it is.
  std::string WordList(const Node& n, Kept kept = Kept::InHeader) const {
    if (n.kind != Kind::Sequence) return OneLine(n, kLineCapacity, kept);
    std::string list;
    // [JUMP, LEAP] becomes " JUMP LEAP ", 11 characters, and these blanks count towards the 80.
    // Items are checked as header texts whatever kept says, so a raw item cannot hold a line break
    // either. An empty list stays an empty text, without blanks.
    for (const Node& w : n.items) list += ' ' + OneLine(w, Word::kCapacity);
    if (!list.empty()) list += " ";
    if (list.size() > kLineCapacity) Fail(n, "the words take more than 80 characters");
    return list;
  }

  // ---- Author texts ----

  // Where line k of a text scalar starts in the source, and its indent.
  void LinePlace(const Node& n, std::size_t k, int& line, int& column) const {
    // Outside a literal block all lines are reported at the place of the scalar itself, moved one
    // column past the opening quote when there is one.
    if (n.style != Node::Style::Literal) {
      line = n.line;
      column = n.column + (n.style == Node::Style::Quoted ? 1 : 0);
      return;
    }
    line = n.line + 1 + static_cast<int>(k);
    column = 1;
    if (line >= 1 && static_cast<std::size_t>(line) <= doc_.lines.size()) {
      const std::string& src = doc_.lines[line - 1];
      column = static_cast<int>(src.find_first_not_of(' ') == std::string::npos
                                    ? 0
                                    : src.find_first_not_of(' ')) +
               1;
    }
  }

  // Where a text's lines are kept: the description file stores each line
  // coded, a text file (title, instructions) as it stands.
  enum class LinesIn { DescriptionFile, TextFile };

  // The mapping form belongs to the description file alone. For a title or instructions a mapping
  // goes on to ReadLines, which refuses it as not being a single value.
  Text ReadText(const Node& n, std::size_t capacity = kLineCapacity,
                LinesIn in = LinesIn::DescriptionFile) const {
    if (n.kind == Kind::Mapping && in == LinesIn::DescriptionFile) return TextPastTheEnd(n);
    return ReadLines(n, capacity, in);
  }

  // A damaged game's text that runs past the end of the description file:
  // {lines: TEXT, past_the_end: K}, the lines the file holds and the count
  // of those it does not.
  Text TextPastTheEnd(const Node& n) const {
    // The lines may be left out, for a text that has none of its lines in the file; the count may
    // not.
    TextLines text;
    const Node* count = nullptr;
    Each(n, [&](const std::string& key, const Node& v) {
      if (key == kTextLines)
        text = ReadLines(v, kLineCapacity, LinesIn::DescriptionFile);
      else if (key == kTextPastTheEnd)
        count = &v;
      else
        return false;
      return true;
    });
    if (!count) Fail(n, "a text given as a mapping needs \"" + std::string(kTextPastTheEnd) + "\"");
    // Set after the walk, because reading the lines replaces the whole text and would wipe a count
    // given before them. The count starts at 1, as 0 would make it an ordinary text.
    text.pastTheEnd = static_cast<int>(Int(*count, 1, 32767));
    return text;
  }

  TextLines ReadLines(const Node& n, std::size_t capacity, LinesIn in) const {
    std::vector<std::string> lines;
    // A list holds one line an item, line breaks inside an item kept: only
    // a damaged game's text has one.
    if (n.kind == Kind::Sequence) {
      // An item is one line by itself, so its k is 0 and its messages point at the item.
      for (const Node& item : n.items)
        lines.push_back(TextLine(item, 0, Scalar(item), capacity, in));
      return lines;
    }
    std::string all = Scalar(n);
    // The last line break ends the last line and does not start another: "A", break, "B", break is
    // two lines. Just one break is taken off, so "A" followed by two breaks keeps an empty second
    // line.
    if (!all.empty() && all.back() == '\n') all.pop_back();
    // Asks the scalar as written, before the break was taken off. An empty scalar has no lines,
    // while a single line break is one empty line.
    bool empty = Scalar(n).empty();
    std::size_t from = 0;
    // The bound includes all.size(), so that an empty last line is still added: after "A" and a
    // break, from equals the size and one more pass adds the empty line.
    for (std::size_t k = 0; !empty && from <= all.size(); ++k) {
      std::size_t nl = all.find('\n', from);
      if (nl == std::string::npos) nl = all.size();
      lines.push_back(TextLine(n, k, all.substr(from, nl - from), capacity, in));
      from = nl + 1;
    }
    return lines;
  }

  // One line as bytes. A character that the description file would store
  // as a blank (its code plus its position is 32 modulo 256) cannot be kept.
  std::string TextLine(const Node& n, std::size_t k, const std::string& utf8, std::size_t capacity,
                       LinesIn in) const {
    int line = 0, column = 0;
    LinePlace(n, k, line, column);
    std::string bytes;
    std::size_t bad = 0;
    if (!Utf8ToBytes(utf8, bytes, bad))
      FailAt(line, column + static_cast<int>(bad), "a character the game cannot show");
    if (bytes.size() > capacity)
      FailAt(line, column + static_cast<int>(capacity),
             "text line longer than " + std::to_string(capacity) + " characters");
    // The position counts from 1, hence i + 1. Code 27 at position 5 gives 32 and is refused, as
    // is code 255 at position 33, where 288 modulo 256 is 32. A real blank passes, and text files,
    // stored uncoded, skip the check.
    for (std::size_t i = 0; in == LinesIn::DescriptionFile && i < bytes.size(); ++i) {
      auto c = static_cast<unsigned char>(bytes[i]);
      if (c != ' ' && (c + i + 1) % 256 == ' ')
        FailAt(line, column + static_cast<int>(i),
               "this character cannot be stored at position " + std::to_string(i + 1) +
                   " of a line (it would read back as a blank)");
    }
    return bytes;
  }

  // ---- The parts of the description ----

  void ReadGameName(const Node& v) {
    // The name becomes the base of the game's file names, so a character outside this set, a path
    // separator for one, must not get through.
    const std::string& name = Scalar(v);
    bool ok = !name.empty() && name.size() <= 8;
    for (char c : name)
      ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    if (!ok) Fail(v, "a game name is 1 to 8 letters, digits, \"_\" or \"-\"");
    d_.name = name;
    for (char& c : d_.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }

  void ReadHeader(const Node& h) {
    ExpectMapping(h, "the header");
    Each(h, [&](const std::string& key, const Node& v) {
      if (key == "start_room") {
        // "raw N" accepts any 16-bit start room and also switches off the check in Complete that
        // the room exists.
        startRoomRaw_ = Scalar(v).starts_with(kRawNumber);
        g_.StartRoom = static_cast<std::int16_t>(startRoomRaw_ ? RawNumber(v, -32768, 32767)
                                                               : Int(v, kFirstRoom, kLastRoom));
        startRoomNode_ = &v;
      } else if (key == "treasure_room") {
        g_.TreasureRoom = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "max_score") {
        g_.MaxScore = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "status_mode") {
        g_.StatusMode = static_cast<std::uint8_t>(Int(v, 0, 255));
      } else if (key == "hour") {
        g_.Hour = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "minute") {
        g_.Minute = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "pm") {
        g_.IsPM = Bool(v);
      } else if (key == "clock24") {
        g_.Clock24 = Bool(v);
      } else if (key == "minutes_per_turn") {
        g_.MaxMinutesPerTurn = static_cast<std::uint8_t>(Int(v, 0, 255));
      } else if (key == "carried_count") {
        // Kept aside and not stored in the game, since Complete must tell a given count from a
        // missing one that it has to work out.
        carried_ = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "worn_count") {
        worn_ = static_cast<std::int16_t>(Int(v, -32768, 32767));
      } else if (key == "max_room") {
        // The limits are kept as nodes and read in Complete, when the highest object given is
        // known and a mistake can still be reported at its place.
        maxRoom_ = &v;
      } else if (key == "max_noun") {
        maxNoun_ = &v;
      } else if (key == "max_creature") {
        maxCreature_ = &v;
      } else {
        return false;
      }
      return true;
    });
  }

  void ReadVerbs(const Node& v) {
    ExpectMapping(v, "verbs");
    for (const auto& [key, words] : v.pairs) {
      long number = 0;
      // A verb may be keyed by number or by name; a number is parsed again by Int to get the range
      // check and its message.
      int verb = ParseWhole(key.value, number) ? static_cast<int>(Int(key, 0, LastVerbIndex))
                                               : VerbNumber(key.value);
      // VerbNumber gives 0 for ANY, and 0 is also how an unknown name shows, so a 0 is accepted
      // only from these two spellings.
      if (verb == 0 && key.value != "ANY" && key.value != "0")
        Fail(key, "unknown verb \"" + key.value + "\" (" + kVerbsAre + ")");
      g_.Texts.Set(g_.VerbSynonyms[verb], WordList(words));
    }
  }

  void ReadQuestions(const Node& v) {
    ExpectMapping(v, "questions");
    // Holds numbers and not spellings, so "3" and "03" are caught as the same question.
    std::set<long> seen;
    for (const auto& [key, q] : v.pairs) {
      int n = static_cast<int>(Int(key, 1, kMaxQuestions));
      if (!seen.insert(n).second) Fail(key, "question " + key.value + " is given twice");
      ExpectMapping(q, "a question");
      // Question and answer may each be left out; the one missing keeps what the game had.
      Each(q, [&](const std::string& field, const Node& text) {
        if (field == "question")
          g_.Texts.Set(g_.Questions[n], OneLine(text, kLineCapacity));
        else if (field == "answer")
          g_.Texts.Set(g_.Answers[n], OneLine(text, kLineCapacity));
        else
          return false;
        return true;
      });
    }
  }

  void ReadMessages(const Node& v) {
    ExpectMapping(v, "messages");
    std::set<long> seen;
    for (const auto& [key, text] : v.pairs) {
      const long n = Int(key, 1, kMaxMessages);
      // As for rooms: the second text would quietly take the first's place.
      if (!seen.insert(n).second) Fail(key, "message " + key.value + " is given twice");
      d_.messages[n] = ReadText(text);
    }
  }

  template <typename F>
  void ReadObjects(const Node& v, int first, int last, const char* what, F readOne) {
    ExpectMapping(v, what);
    std::set<long> seen;
    for (const auto& [key, object] : v.pairs) {
      long n = Int(key, first, last);
      if (!seen.insert(n).second)
        Fail(key, std::string(what) + " " + key.value + " is given twice");
      // A number with nothing after it still defines the object, with its defaults. It goes
      // through readOne with an empty mapping so that it is marked as given and counts towards the
      // highest number.
      if (object.kind == Kind::Scalar && object.value.empty()) {
        readOne(static_cast<int>(n), Node::Mapping());
      } else {
        ExpectMapping(object, what);
        readOne(static_cast<int>(n), object);
      }
    }
  }

  // A text field takes text: a stored one in the game's texts.
  template <std::size_t N>
  void Put(PString<N>& field, std::string_view text) {
    field = text;
  }
  template <std::size_t N>
  void Put(StoredText<N>& field, std::string_view text) {
    // Having an overload for either kind of text lets ReadField store a value without knowing
    // where the characters are kept.
    g_.Texts.Set(field, text);
  }

  // Reads one record field; false when the record has no such field.
  template <typename R>
  bool ReadField(std::span<const Field<R>> fields, R& r, const std::string& key, const Node& v,
                 std::set<std::string>& given) {
    // Looks the key up in the record's field table. The false for an unknown name travels back to
    // Each, which reports it at the key.
    for (const Field<R>& f : fields) {
      if (key != f.name) continue;
      // Complete looks for these names: a field noted here keeps its given value, even one that
      // disagrees with what would be worked out.
      given.insert(key);
      if (v.kind != Kind::Scalar && f.use != FieldUse::WordList)
        Fail(v, "\"" + key + "\" takes one value, not a list or a mapping: " + key + ": VALUE");
      // The table holds pointers to members of different types, and the type of the member picks
      // the parser at compile time.
      std::visit(
          [&](auto member) {
            auto& field = r.*member;
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>) {
              field = Bool(v);
            } else if constexpr (std::is_same_v<T, std::int16_t> ||
                                 std::is_same_v<T, std::uint8_t>) {
              // Raw is tested first because it goes around both the location check and the field's
              // own range, leaving just what the type can hold: 0..255 for a byte. Without raw the
              // field's range is cut down to the type's, so the casts lose nothing.
              if (Scalar(v).starts_with(kRawNumber))
                field = static_cast<T>(
                    RawNumber(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
              else if (f.use == FieldUse::Location)
                field = static_cast<T>(Location(v));
              else
                field = static_cast<T>(Int(v, std::max<long>(f.min, std::numeric_limits<T>::min()),
                                           std::min<long>(f.max, std::numeric_limits<T>::max())));
            } else {
              // A word list may be a list or one text. Other texts are taken by length alone, with
              // no ban on line breaks, as they go into a record and not onto a header line.
              Put(field, f.use == FieldUse::WordList ? WordList(v, Kept::InRecord)
                                                     : Bytes(v, T::kCapacity));
            }
          },
          f.member);
      return true;
    }
    return false;
  }

  // "raw N": any number the field's bytes hold.
  long RawNumber(const Node& n, long min, long max) const {
    // Callers must have seen the prefix first, since it is cut off by length. What remains goes to
    // ParseWhole unchanged, so a stray blank in it is refused.
    long v = 0;
    const std::string digits = Scalar(n).substr(kRawNumber.size());
    if (!ParseWhole(digits, v) || v < min || v > max)
      Fail(n, "raw takes a number " + std::to_string(min) + ".." + std::to_string(max) +
                  ", found \"" + n.value + "\"");
    return v;
  }

  // Both failures list the valid codes; the one for something that is not a number also quotes
  // what was found.
  long Location(const Node& v) const {
    constexpr const char* kLocations =
        "a location is a number: 0 (nowhere), 1 (carried), 1000 (worn), a room 2..199, a noun "
        "200..299 (inside it) or a creature 300..399";
    long loc = 0;
    if (!ParseWhole(Scalar(v), loc))
      Fail(v, std::string(kLocations) + "; found \"" + v.value + "\"");
    if (!IsLocationCode(loc)) Fail(v, kLocations);
    return loc;
  }

  void ReadRoom(int n, const Node& m) {
    RoomRecord& r = g_.Rooms.Unjournaled()[n];
    RoomTexts& t = d_.roomTexts[n];
    auto& given = givenRooms_[n];
    // Makes the set non-empty even for a room without fields. Highest takes a non-empty set as the
    // sign that the room exists.
    given.insert("defined");
    // The texts and exits are handled here because they are not in the field table; other keys go
    // on to it.
    Each(m, [&](const std::string& key, const Node& v) {
      if (key == "description")
        t.description = ReadText(v);
      else if (key == "help")
        t.help = ReadText(v);
      else if (key == "special")
        t.special = ReadText(v);
      else if (key == "exits")
        ReadExits(r, v);
      else
        return ReadField(RoomFields(), r, key, v, given);
      return true;
    });
  }

  void ReadExits(RoomRecord& r, const Node& v) {
    ExpectMapping(v, "exits");
    Each(v, [&](const std::string& key, const Node& value) {
      // A direction that matches no name returns false, and Each then reports it as an unknown
      // field. Directions left out keep their value.
      for (int e = 0; e < kDirectionCount; ++e) {
        if (key != kExitNames[e]) continue;
        r.Exits[e] = static_cast<std::int16_t>(Int(value, -32768, 32767));
        return true;
      }
      return false;
    });
  }

  void ReadNoun(int n, const Node& m) {
    // Nouns are stored from index 0, so noun 205 is at index 5 in the records, the texts and the
    // set of given fields alike. Rooms, by contrast, are indexed by their own number.
    NounRecord& r = g_.Nouns.Unjournaled()[n - kFirstNoun];
    NounTexts& t = d_.nounTexts[n - kFirstNoun];
    auto& given = givenNouns_[n - kFirstNoun];
    given.insert("defined");
    Each(m, [&](const std::string& key, const Node& v) {
      if (key == "description")
        t.description = ReadText(v);
      else if (key == "push")
        t.push = ReadText(v);
      else if (key == "pull")
        t.pull = ReadText(v);
      else if (key == "read")
        t.read = ReadText(v);
      else if (key == "turn")
        t.turn = ReadText(v);
      else if (key == "play")
        t.play = ReadText(v);
      else
        return ReadField(NounFields(), r, key, v, given);
      return true;
    });
  }

  void ReadCreature(int n, const Node& m) {
    // Offset as for nouns: creature 300 is at index 0.
    CreatureRecord& r = g_.Creatures.Unjournaled()[n - kFirstCreature];
    auto& given = givenCreatures_[n - kFirstCreature];
    given.insert("defined");
    Each(m, [&](const std::string& key, const Node& v) {
      if (key == "description")
        d_.creatureTexts[n - kFirstCreature] = ReadText(v);
      else
        return ReadField(CreatureFields(), r, key, v, given);
      return true;
    });
  }

  // ---- Author commands ----

  void ReadCommands(const Node& v) {
    ExpectSequence(v, "commands");
    // Counted as the commands are read, so that the message points at the command that crosses the
    // limit. LayOutCommands refuses the same total, but can name no place.
    int records = 0;
    for (const Node& c : v.items) {
      ExpectMapping(c, "a command");
      AuthorCommand cmd;
      const Node* redirect = nullptr;
      const Node* tokens = nullptr;
      // Tokens and redirect are just remembered here, since they may come in either order and the
      // redirect can be judged only once the tokens are known.
      ReadCommandWords(c, cmd.record, cmd.under, [&](const std::string& key, const Node& value) {
        if (key == "tokens")
          tokens = &value;
        else if (key == "redirect")
          redirect = &value;
        else
          return false;
        return true;
      });
      bool namedRedirect = false, raw = false;
      if (tokens) ReadTokens(*tokens, cmd.record, namedRedirect, raw);
      if (redirect) {
        ExpectMapping(*redirect, "a redirect");
        cmd.hasRedirect = true;
        // The function for further keys refuses them all, so a redirect target cannot have tokens
        // or a redirect of its own.
        ReadCommandWords(
            *redirect, cmd.redirect, cmd.redirectUnder,
            [](const std::string&, const Node&) { return false; }, Filing::RedirectTarget);
        // ReadCommandWords has put the plain entry number into the record; a target needs it moved
        // up by kRedirectBase unless the author gave a number. The flag belongs to the latest call
        // of ReadCommandWords, so it must be read before another command is.
        if (!redirectNumberGiven_)
          cmd.redirect.VerbNumber = Wrap16(kRedirectBase + cmd.redirectUnder);
        // Raw words are not decoded and may include the redirect token, so their presence is
        // enough to allow the entry.
        if (!namedRedirect && !raw) Fail(*redirect, "a redirect entry needs the redirect token");
      } else if (namedRedirect) {
        // namedRedirect can be true only after ReadTokens ran, so tokens is not null here.
        Fail(*tokens, "the redirect token needs a redirect entry (its target command)");
      }
      records += cmd.hasRedirect ? 2 : 1;
      if (records > kMaxCommands)
        Fail(c, "more than 400 author command records (a redirect takes two)");
      d_.commands.push_back(cmd);
    }
  }

  // A command is filed under an index entry; a redirect target's record
  // names its entry by its verb number, which a damaged file may set to
  // any number, so its "raw N" may be any entry that number gives.
  enum class Filing { Command, RedirectTarget };

  // The words of a command or a redirect target: verb, noun, object, under
  // and verb_number; other keys go to more(key, value).
  template <typename F>
  void ReadCommandWords(const Node& c, CommandRecord& rec, int& under, F more,
                        Filing filing = Filing::Command) {
    // Noun and object fall back to ANY when left out; the verb has no default and is asked for
    // below.
    rec.Noun = "ANY";
    rec.Object = "ANY";
    const Node* underNode = nullptr;
    const Node* numberNode = nullptr;
    bool hasVerb = false;
    Each(c, [&](const std::string& key, const Node& value) {
      if (key == "verb") {
        rec.Verb = Bytes(value, Word::kCapacity);
        hasVerb = true;
      } else if (key == "noun") {
        rec.Noun = Bytes(value, Word::kCapacity);
      } else if (key == "object") {
        rec.Object = Bytes(value, Word::kCapacity);
      } else if (key == "under") {
        underNode = &value;
      } else if (key == "verb_number") {
        numberNode = &value;
      } else {
        return more(key, value);
      }
      return true;
    });
    if (!hasVerb) Fail(c, "a command needs a \"verb\"");
    // Worked out after the walk, because "under" may stand before or after the verb. Without it
    // the command is filed under its verb's number.
    under = underNode ? Under(*underNode, filing) : VerbNumber(rec.Verb);
    redirectNumberGiven_ = numberNode != nullptr;
    // A given verb_number changes what the record says but not where the command is filed: with
    // under 12 and verb_number 40 it is filed under 12 and its record carries 40.
    rec.VerbNumber = numberNode ? static_cast<std::int16_t>(Int(*numberNode, -32768, 32767))
                                : static_cast<std::int16_t>(under);
  }

  int Under(const Node& v, Filing filing) const {
    const std::string& s = Scalar(v);
    if (s == "ANYONE") return ADDRESSEE_ANYONE;
    if (s == "EVERYONE") return ADDRESSEE_EVERYONE;
    // A command's raw entry must exist in the index. A redirect target's may be anything that,
    // with kRedirectBase added, still fits in 16 bits, hence the shifted bounds.
    if (s.starts_with(kRawNumber))
      return static_cast<int>(filing == Filing::Command
                                  ? RawNumber(v, 0, kIndexCount - 1)
                                  : RawNumber(v, -32768 - kRedirectBase, 32767 - kRedirectBase));
    long n = 0;
    if (ParseWhole(s, n)) {
      // Parsed a second time to get the range check and its message.
      n = Int(v, 0, kLastCreature);
      // The numbers between the last addressee and the first creature belong to nothing: 107 and
      // 300 pass, 108 and 299 do not.
      if ((n > ADDRESSEE_EVERYONE && n < kFirstCreature))
        Fail(v, "\"under\" is a verb 0..105, 106, 107 or a creature 300..399");
      return static_cast<int>(n);
    }
    int verb = VerbNumber(s);
    // As under verbs:, a 0 from VerbNumber is an unknown name unless the text was ANY.
    if (verb == 0 && s != "ANY") Fail(v, "unknown verb \"" + s + "\" (" + kVerbsAre + ")");
    return verb;
  }

  void ReadTokens(const Node& v, CommandRecord& rec, bool& namedRedirect, bool& raw) {
    ExpectSequence(v, "tokens");
    // Token words are numbered from 1, so k is the next free place and a k above kTokenWords means
    // the record is full. The check sits in put, which all words go through.
    int k = 1;
    auto put = [&](const Node& at, long word) {
      if (k > kTokenWords) Fail(at, "a command holds at most 30 token words");
      rec.Tokens[k++] = Wrap16(word);
    };
    for (const Node& item : v.items) {
      std::vector<std::string> words = SplitWords(Scalar(item));
      if (words.empty()) Fail(item, "an empty token");
      std::size_t w = 0;
      if (words[0] == "raw") {
        // Raw words are stored without looking at their meaning or number of parameters. They may
        // be written signed or unsigned, which is why the range runs from -32768 to 65535.
        raw = true;
        for (w = 1; w < words.size(); ++w) put(item, WordValue(item, words[w], -32768, 65535));
        continue;
      }
      if (words[0] == "OR") {
        if (words.size() > 1) Fail(item, "OR stands alone between conditions");
        put(item, CodeOf(Token::Or));
        continue;
      }
      if (words[0] == "NOT") {
        // NOT takes a token word of its own before the condition it negates: NOT, a condition and
        // its one parameter fill three words.
        put(item, CodeOf(Token::Not));
        if (words.size() == 1) Fail(item, "NOT must be followed by a condition or action");
        w = 1;
      }
      int code = TokenCode(item, words[w]);
      if (code == CodeOf(Token::Redirect)) namedRedirect = true;
      // Everything after the token's name must be a parameter. With NOT in front w is 1, so three
      // words leave 3 - 1 - 1 = 1. A wrong count has to stop here, as the words are stored without
      // separators and the ones after it would be taken for something else.
      std::size_t params = static_cast<std::size_t>(TokenArgCount(code));
      if (words.size() - w - 1 != params)
        Fail(item, "\"" + words[w] + "\" takes " + std::to_string(params) +
                       (params == 1 ? " parameter" : " parameters") + ", found " +
                       std::to_string(words.size() - w - 1));
      put(item, code);
      for (++w; w < words.size(); ++w) put(item, WordValue(item, words[w], -32768, 32767));
    }
  }

  int TokenCode(const Node& item, const std::string& word) const {
    if (const TokenSpec* t = TokenByName(word)) return t->Code();
    long code = 0;
    if (ParseWhole(word, code)) {
      // NOT and OR are refused as numbers because ReadTokens gives them their special handling by
      // name.
      if (code < 0 || code >= kTokenCodes || code == CodeOf(Token::Not) ||
          code == CodeOf(Token::Or))
        Fail(item, "token code " + word + " out of range 0..189 (92 and 93 are NOT and OR)");
      return static_cast<int>(code);
    }
    // ReadTokens has already taken a leading NOT, so a NOT seen here is the second of two.
    if (word == "NOT") Fail(item, "NOT must be followed by a condition or action");
    Fail(item, "unknown token \"" + word + "\"");
  }

  // Does for one word of an item what Int does for a whole value; the place reported is that of
  // the item.
  long WordValue(const Node& item, const std::string& word, long min, long max) const {
    long v = 0;
    if (!ParseWhole(word, v)) Fail(item, "expected a number, found \"" + word + "\"");
    if (v < min || v > max)
      Fail(item,
           "number " + word + " out of range " + std::to_string(min) + ".." + std::to_string(max));
    return v;
  }

  // Only blanks separate words, so a tab stays part of its word. A text of blanks gives no words,
  // which ReadTokens reports as an empty token.
  static std::vector<std::string> SplitWords(const std::string& s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
      while (i < s.size() && s[i] == ' ') ++i;
      std::size_t j = i;
      while (j < s.size() && s[j] != ' ') ++j;
      if (j > i) words.push_back(s.substr(i, j - i));
      i = j;
    }
    return words;
  }

  void ReadIndex(const Node& v) {
    ExpectMapping(v, "the index");
    // Tells LayOutCommands to leave the commands in the order given and to copy this index instead
    // of building one.
    d_.keepIndex = true;
    // Entries the author does not list end up as the empty range 0..-1, the same mark the packer
    // uses.
    for (int k = 0; k < kIndexCount; ++k) {
      g_.StartIndex[k] = 0;
      g_.EndIndex[k] = -1;
    }
    for (const auto& [key, range] : v.pairs) {
      int k = static_cast<int>(Int(key, 0, kIndexCount - 1));
      ExpectSequence(range, "an index entry");
      if (range.items.size() != 2) Fail(range, "an index entry is [start, end]");
      g_.StartIndex[k] = static_cast<std::int16_t>(Int(range.items[0], -32768, 32767));
      g_.EndIndex[k] = static_cast<std::int16_t>(Int(range.items[1], -32768, 32767));
    }
  }

  // ---- What follows from the rest ----

  void Complete() {
    // The last argument is the result when no object is given: one below the first room or noun,
    // which makes the packer write no records, and 0 for creatures.
    g_.MaxRoom = Highest(givenRooms_, 0, maxRoom_, 0, kLastRoom, kFirstRoom - 1);
    g_.MaxNoun = Highest(givenNouns_, kFirstNoun, maxNoun_, 0, kLastNoun, kFirstNoun - 1);
    g_.MaxCreature = Highest(givenCreatures_, kFirstCreature, maxCreature_, 0, kLastCreature, 0);
    // A number from 1 to 299 can come only from the header, since Highest otherwise gives 0 or at
    // least 300, so maxCreature_ is not null here.
    if (g_.MaxCreature > 0 && g_.MaxCreature < kFirstCreature)
      Fail(*maxCreature_, "max_creature is 0 or a creature number 300..399");
    // Without a start_room in the header there is no node to point at, and the message falls back
    // to the top of the description.
    if (g_.StartRoom > g_.MaxRoom && !startRoomRaw_)
      Fail(startRoomNode_ ? *startRoomNode_ : doc_.root,
           "the start room " + std::to_string(g_.StartRoom) + " is not a room of the game");

    // Counted once all objects are read. The results fill in just the fields the author left out,
    // object by object.
    DerivedCounts counts = CountContents(g_);
    for (int r = kFirstRoom; r <= kLastRoom; ++r)
      if (!givenRooms_[r].count("contents_count"))
        g_.Rooms.Unjournaled()[r].ContentsCount = counts.rooms[r];
    // Runs over all 100 nouns and creatures, given or not. An object that was not given has an
    // empty set, so it gets the derived values.
    for (int i = 0; i < 100; ++i) {
      NounRecord& n = g_.Nouns.Unjournaled()[i];
      if (!givenNouns_[i].count("contents_count")) n.ContentsCount = counts.nouns[i];
      if (!givenNouns_[i].count("has_synonyms")) n.HasSynonyms = !n.Synonyms.empty();
      if (!givenNouns_[i].count("has_placed_objects"))
        n.HasPlacedObjects = HasPlacedObjectsDerived(g_, kFirstNoun + i);
      CreatureRecord& c = g_.Creatures.Unjournaled()[i];
      if (!givenCreatures_[i].count("contents_count")) c.ContentsCount = counts.creatures[i];
      if (!givenCreatures_[i].count("has_synonyms")) c.HasSynonyms = !c.Synonyms.empty();
    }
    // Tests whether a value is there and not whether it is zero, so a given 0 wins over the count.
    g_.CarriedCount = carried_ ? *carried_ : counts.carried;
    g_.WornCount = worn_ ? *worn_ : counts.worn;
  }

  // The highest object number: the one given by the header when there is
  // one (not below any object given), else the highest object given. A
  // damaged header's count below 0 (the game has none of the kind, and the
  // interpreter plays so) is given as "raw N".
  template <std::size_t N>
  std::int16_t Highest(const std::array<std::set<std::string>, N>& given, int offset,
                       const Node* declared, long min, long max, int none) const {
    // The array index plus offset is the object's number: with an offset of 200, index 5 is noun
    // 205. The loop goes upwards, so the last one found is the highest.
    int highest = none;
    for (std::size_t i = 0; i < N; ++i)
      if (!given[i].empty()) highest = static_cast<int>(i) + offset;
    if (!declared) return static_cast<std::int16_t>(highest);
    long v = Scalar(*declared).starts_with(kRawNumber) ? RawNumber(*declared, -32768, max)
                                                       : Int(*declared, min, max);
    // With nouns given up to 205, a max_noun of 204 is refused, as it would drop a noun, while 250
    // is taken and the numbers between keep default records. When no object is given there is
    // nothing to fall below.
    if (highest != none && v < highest)
      Fail(*declared, "lower than the highest object given (" + std::to_string(highest) + ")");
    return static_cast<std::int16_t>(v);
  }

  const Document& doc_;
  GameDescription& d_;
  Game& g_;
  // For each object, the names of the record fields it was given, plus "defined"; an empty set
  // means the object was not given at all.
  std::array<std::set<std::string>, 200> givenRooms_;
  std::array<std::set<std::string>, 100> givenNouns_, givenCreatures_;
  std::optional<std::int16_t> carried_, worn_;
  const Node* maxRoom_ = nullptr;
  const Node* maxNoun_ = nullptr;
  const Node* maxCreature_ = nullptr;
  const Node* startRoomNode_ = nullptr;
  // Set anew by each call of ReadCommandWords, for a command as well as for a redirect target.
  bool redirectNumberGiven_ = false;
  bool startRoomRaw_ = false;
};

}  // namespace

// Clears d before parsing, so nothing of an earlier description remains. The Reader's constructor
// uses d.game, so the reset has to leave one in place. When an exception gets out, d may be half
// filled and should not be packed.
void ReadDescription(const std::string& file, const std::string& text, GameDescription& d) {
  ResetDescription(d);
  Document doc = ParseYaml(file, text);
  Reader(doc, d).Read();
}

}  // namespace plove::toolkit
