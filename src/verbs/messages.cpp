#include "verbs/messages.h"

#include "console/window.h"
#include "database/loader.h"
#include "database/locations.h"
#include "database/records.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/looking.h"

namespace plove {

namespace {

// A reference that has lost its digits or its closing "#" cannot shrink
// the line any further; this bound ends the loop in every case.
constexpr int kMaxReferences = 100;
constexpr int kTokenPasses = 10;

// The description of a kind and number, or nullptr when the kind has none.
const DescrRef* FindDescr(Game& g, MessageKind kind, int n) {
  auto byNoun = [&](std::array<DescrRef, 100>& t) -> const DescrRef* {
    return (n >= kFirstNoun && n <= kLastNoun) ? &t[n - kFirstNoun] : nullptr;
  };
  auto byRoom = [&](std::array<DescrRef, 200>& t) -> const DescrRef* {
    return (n >= kFirstRoom && n <= kLastRoom) ? &t[n] : nullptr;
  };
  if (kind == MessageKind::NounDescr) return byNoun(g.NounDescr);
  if (kind == MessageKind::PlayDescr) return byNoun(g.PlayDescr);
  if (kind == MessageKind::PushDescr) return byNoun(g.PushDescr);
  if (kind == MessageKind::PullDescr) return byNoun(g.PullDescr);
  if (kind == MessageKind::TurnDescr) return byNoun(g.TurnDescr);
  if (kind == MessageKind::Text) return byNoun(g.ReadText);
  if (kind == MessageKind::RoomDescr) return byRoom(g.RoomDescr);
  if (kind == MessageKind::Special) return byRoom(g.SpecialDescr);
  if (kind == MessageKind::Help) return byRoom(g.HelpDescr);
  if (kind == MessageKind::Message || kind == MessageKind::Quote) {
    return (n >= 1 && n <= kMaxMessages) ? &g.MessageDescr[n] : nullptr;
  }
  if (kind == MessageKind::CreatureDescr) {
    return (n >= kFirstCreature && n <= kLastCreature) ? &g.CreatureDescr[n - kFirstCreature]
                                                       : nullptr;
  }
  if (kind == MessageKind::Intro) return &g.IntroDescr;
  return nullptr;
}

void PrintFallback(Game& g, MessageKind kind, int n) {
  if (kind == MessageKind::Message || kind == MessageKind::Quote) {
    PrintLine(g, {"MESSAGE #", Num(n), " is missing from .MSG file!"});
  } else if (g.IsNoun(n)) {
    PrintLine(g, {g.Noun(n).ShortDescr});
  } else if (g.IsCreature(n)) {
    PrintLine(g, {g.Creature(n).ShortDescr});
  } else {
    PrintLine(g, {"Sorry, I can't describe that."});
  }
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "#VAR7#" and "#VAR12#" become the value of that variable (the same for
// "#CTR" and the counters). A number outside 0..25 reads as 0.
template <std::size_t N>
void SubstituteNumbers(Line& line, std::string_view mark,
                       const std::array<std::int16_t, N>& values) {
  Word closed(mark);
  closed += '#';
  for (int round = 0; round < kMaxReferences; ++round) {
    std::size_t p = line.find(mark);
    if (p == std::string_view::npos) return;
    std::size_t after = p + mark.size();
    if (after >= line.size()) return;  // nothing left to take the number from
    std::string_view t = line.view().substr(after, 2);
    std::string_view number = (t.size() == 2 && t[1] == '#') ? t.substr(0, 1) : t;
    Word digits(number);
    line.erase(after, digits.size());
    if (!AllDigits(digits.view())) continue;
    int index = 0;
    for (char c : digits.view()) index = index * 10 + (c - '0');
    int value = (index >= 0 && index < static_cast<int>(N)) ? values[index] : 0;
    ReplaceEvery(closed.view(), Num(value).view(), line);
  }
}

void SubstituteWords(Game& g, Line& line) {
  if (!line.contains("$")) return;  // most lines hold no token: no lookup for them
  ObjectNumber noun = FindObject(g, g.NounWord.view());
  Word adjective = AdjectiveOf(g, noun);
  struct WordToken {
    std::string_view name;
    std::string_view value;
  };
  const WordToken tokens[] = {
      {"$ADJECTIVE$", adjective.view()}, {"$PREPOSITION$", g.PrepWord.view()},
      {"$NOUN$", g.NounWord.view()},     {"$VERB$", g.TypedVerb.view()},
      {"$OBJECT$", g.ObjectWord.view()}, {"$NAME$", g.AddresseeName.view()},
  };
  for (int pass = 0; pass < kTokenPasses; ++pass) {
    std::size_t first = line.find("$");
    if (first == std::string_view::npos) return;
    std::size_t second = line.find("$", first + 1);
    if (second == std::string_view::npos) return;
    Word written(line.view().substr(first, second - first + 1));
    Word upper = UpperWord(written.view());
    bool replaced = false;
    for (const WordToken& t : tokens) {
      if (upper == t.name) {
        ReplaceAll(written.view(), t.value, line);
        replaced = true;
        break;
      }
    }
    // Every pass starts again at the first "$": one that opens no token
    // stops the substitution of the rest of the line.
    if (!replaced) return;
  }
}

// The decoded text of description line index, read as record. A slot
// keeps the record it decoded and answers only for those very bytes, so
// what is shown is always what the file holds now.
constexpr std::size_t kDecodedSlots = 32;

const Line& DecodedText(Game& g, std::int32_t index, const TextRecord& record) {
  if (g.DecodedLines.empty()) g.DecodedLines.resize(kDecodedSlots);
  DecodedLine& slot = g.DecodedLines[static_cast<std::size_t>(index) % kDecodedSlots];
  if (slot.Record != record) {
    slot.Record = record;
    std::size_t length = std::min<std::size_t>(record[0], 80);
    slot.Text = DecodeLine(std::string_view(reinterpret_cast<const char*>(&record[1]), length));
  }
  return slot.Text;
}

void StoreQuoteLine(Game& g, const Line& line) {
  if (g.QuoteLineCount < 10) ++g.QuoteLineCount;
  g.QuoteLines[g.QuoteLineCount] = line;
}

}  // namespace

void SubstituteLine(Game& g, Line& line) {
  if (line.contains("#")) {  // most lines hold no reference: no search for each mark
    SubstituteNumbers(line, "#VAR", g.Variables);
    SubstituteNumbers(line, "#CTR", g.Counters);
  }
  SubstituteWords(g, line);
}

void PrintMessage(Game& g, MessageKind kind, int n) {
  const DescrRef* ref = FindDescr(g, kind, n);
  if (ref == nullptr || ref->Start <= 0) {
    PrintFallback(g, kind, n);
  } else {
    TextRecord record;
    for (int k = 0; k < ref->Lines; ++k) {
      std::int32_t index = static_cast<std::int32_t>(ref->Start) + k;
      if (!g.DescrFile.Read(index, record.data())) {
        throw GameFileError(g.DescrFile.Path() + ": description line " + std::to_string(index) +
                            " lies past the end of the file");
      }
      Line line = DecodedText(g, index, record);
      SubstituteLine(g, line);
      if (kind == MessageKind::Quote) {
        StoreQuoteLine(g, line);
      } else {
        g.OutLine = line;
        PrintLine(g);
      }
    }
  }
  if (kind == MessageKind::NounDescr && g.IsNoun(n) && g.Noun(n).Open) ListContents(g, n, 2);
}

void PrintIntroduction(Game& g) {
  if (g.IntroDescr.Start >= 1) PrintMessage(g, MessageKind::Intro, 0);
}

}  // namespace plove
