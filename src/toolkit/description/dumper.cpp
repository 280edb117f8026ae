#include "toolkit/description/dumper.h"

#include <algorithm>

#include "database/loader.h"
#include "database/records.h"
#include "database/text.h"
#include "flow/game_search.h"
#include "platform/folders.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"
#include "toolkit/description/packer.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit {

namespace {

class Dumper {
 public:
  Dumper(Game& g, GameDescription& d) : g_(g), d_(d), out_(*d.game) {}

  void Run() {
    d_.name = g_.GameName.str();
    CopyHeader();
    CopyRecords();
    out_.Texts.Adopt(g_.Texts);  // the copied records point at them
    CopyTexts();
    CopyCommands();
    d_.title = ReadTitle();
    if (d_.title) KeepShownTitle(*d_.title);
    d_.instructions = ReadInstructions();
    if (d_.instructions) KeepShownLines(*d_.instructions);
  }

 private:
  void CopyHeader() {
    out_.StartRoom = g_.StartRoom;
    out_.TreasureRoom = g_.TreasureRoom;
    out_.MaxScore = g_.MaxScore;
    out_.MaxRoom = g_.MaxRoom;
    out_.MaxNoun = g_.MaxNoun;
    out_.MaxCreature = g_.MaxCreature;
    out_.CarriedCount = g_.CarriedCount;
    out_.WornCount = g_.WornCount;
    out_.StatusMode = g_.StatusMode;
    out_.Hour = g_.Hour;
    out_.Minute = g_.Minute;
    out_.IsPM = g_.IsPM;
    out_.Clock24 = g_.Clock24;
    out_.MaxMinutesPerTurn = g_.MaxMinutesPerTurn;
    out_.Questions = g_.Questions;
    out_.Answers = g_.Answers;
    out_.VerbSynonyms = g_.VerbSynonyms;
  }

  void CopyRecords() {
    for (int r = kFirstRoom; r <= g_.MaxRoom; ++r) out_.Rooms.Unjournaled()[r] = g_.Rooms[r];
    for (int i = 0; i <= g_.MaxNoun - kFirstNoun; ++i) out_.Nouns.Unjournaled()[i] = g_.Nouns[i];
    for (int i = 0; i <= g_.MaxCreature - kFirstCreature; ++i)
      out_.Creatures.Unjournaled()[i] = g_.Creatures[i];
  }

  // The lines the game shows for a text; those past the end of the file,
  // where it stops, are counted.
  Text Lines(const DescrRef& ref) {
    if (ref.Start <= 0) return std::nullopt;
    TextLines lines;
    std::uint8_t record[kTextLineSize];
    for (int k = 0; k < ref.Lines; ++k) {
      if (!g_.DescrFile.Read(ref.Start + k, record)) {
        lines.pastTheEnd = ref.Lines - k;
        break;
      }
      std::size_t length = std::min<std::size_t>(record[0], Line::kCapacity);
      lines.push_back(
          DecodeLine(std::string_view(reinterpret_cast<const char*>(record + 1), length)).str());
    }
    return lines;
  }

  void CopyTexts() {
    d_.intro = Lines(g_.IntroDescr);
    for (int m = 1; m <= kMaxMessages; ++m) d_.messages[m] = Lines(g_.MessageDescr[m]);
    for (int r = kFirstRoom; r <= g_.MaxRoom; ++r) {
      d_.roomTexts[r] = {Lines(g_.RoomDescr[r]), Lines(g_.HelpDescr[r]), Lines(g_.SpecialDescr[r])};
    }
    for (int i = 0; i <= g_.MaxNoun - kFirstNoun; ++i) {
      d_.nounTexts[i] = {Lines(g_.NounDescr[i]), Lines(g_.PushDescr[i]), Lines(g_.PullDescr[i]),
                         Lines(g_.ReadText[i]),  Lines(g_.TurnDescr[i]), Lines(g_.PlayDescr[i])};
    }
    for (int i = 0; i <= g_.MaxCreature - kFirstCreature; ++i)
      d_.creatureTexts[i] = Lines(g_.CreatureDescr[i]);
  }

  // The index entry a command position is filed under.
  int KeyOf(int position, const CommandRecord& rec) const {
    for (int k = 0; k < kIndexCount; ++k)
      if (g_.EndIndex[k] >= 0 && g_.StartIndex[k] <= position && position <= g_.EndIndex[k])
        return k;
    return VerbNumber(rec.Verb);
  }

  static bool Redirects(const CommandRecord& rec) {
    for (int k = 1; k <= kTokenWords; ++k)
      if (rec.Tokens[k] == CodeOf(Token::Redirect)) return true;
    return false;
  }

  void CopyCommands() {
    if (!g_.HasAuthorCommands) return;
    for (int i = 1; i <= g_.CommandCount; ++i) {
      const CommandRecord& rec = g_.Commands[i];
      if (rec.VerbNumber >= kRedirectBase && !d_.commands.empty() &&
          !d_.commands.back().hasRedirect && Redirects(d_.commands.back().record)) {
        AuthorCommand& owner = d_.commands.back();
        owner.hasRedirect = true;
        owner.redirect = rec;
        owner.redirectUnder = rec.VerbNumber - kRedirectBase;
        continue;
      }
      AuthorCommand c;
      c.record = rec;
      c.under = KeyOf(i, rec);
      d_.commands.push_back(c);
    }
    KeepIndexUnlessRebuilt();
  }

  // A game laid out as the packer lays games out needs no index in its
  // description; any other keeps its index and its order as they are.
  void KeepIndexUnlessRebuilt() {
    auto laid = std::make_unique<Game>();
    LayOutCommands(d_, *laid);
    bool same = laid->CommandCount == g_.CommandCount && laid->StartIndex == g_.StartIndex &&
                laid->EndIndex == g_.EndIndex;
    for (int i = 1; same && i <= g_.CommandCount; ++i)
      same = SameBytes(laid->Commands[i], g_.Commands[i]);
    if (same) return;
    d_.keepIndex = true;
    out_.StartIndex = g_.StartIndex;
    out_.EndIndex = g_.EndIndex;
  }

  static bool SameBytes(const CommandRecord& a, const CommandRecord& b) {
    std::uint8_t x[kCommandRecordSize], y[kCommandRecordSize];
    EncodeCommand(a, x);
    EncodeCommand(b, y);
    return std::equal(x, x + kCommandRecordSize, y);
  }

  // The title's lines without the "END OF FILE" line the packer ends it
  // with. A file that does not end so (not the packer's) keeps the lines
  // the interpreter shows of it: those before its first "END OF FILE", and
  // without one all but the last (see ShowTitleFile); packed, it shows the
  // same.
  static void KeepShownTitle(std::vector<std::string>& lines) {
    if (!lines.empty() && lines.back() == "END OF FILE") {
      lines.pop_back();
      return;
    }
    auto end = std::find(lines.begin(), lines.end(), "END OF FILE");
    if (end == lines.end() && !lines.empty()) --end;
    lines.erase(end, lines.end());
  }

  // INSTRUCTIONS shows a line no longer than a screen line; a damaged
  // file's longer line is kept as it is shown.
  static void KeepShownLines(std::vector<std::string>& lines) {
    for (std::string& line : lines) line = Line(line).str();
  }

  // The title as the interpreter reads it (ShowTitleFile): a file that
  // cannot be read or is larger than it reads shows nothing, as no title.
  Text ReadTitle() const {
    TextFile file;
    if (!OpenGameFile(g_, ".TTL", file, kLargestShownFile)) return std::nullopt;
    return AllLines(file);
  }

  // The instructions as INSTRUCTIONS reads them. A file it calls damaged
  // (larger than it reads) has no description: the dump says why.
  Text ReadInstructions() const {
    const std::string path = GameFilePath(g_, ".INS");
    if (!FileExists(path)) return std::nullopt;
    TextFile file;
    if (!file.Open(path, Links::Follow, kLargestShownFile))
      throw DumpError(path + ": cannot be read, or is larger than the " +
                      std::to_string(kLargestShownFile) +
                      " bytes the interpreter reads of instructions (INSTRUCTIONS says the file "
                      "is damaged, which no description can say)");
    return AllLines(file);
  }

  static std::vector<std::string> AllLines(TextFile& file) {
    std::vector<std::string> lines;
    for (std::string line; file.ReadLine(line);) lines.push_back(line);
    return lines;
  }

  Game& g_;
  GameDescription& d_;
  Game& out_;
};

}  // namespace

void DumpGame(const std::string& argument, GameDescription& d) {
  ResetDescription(d);
  auto g = std::make_unique<Game>();
  MemoryConsole screen(true);
  g->Io = &screen;
  g->Opt.Plain = true;
  // Found as the player finds it. The run-time's own message for a missing
  // game is not a tool's: look for the game first.
  const std::string game = LocateGame(argument);
  if (!GameFilesPresent(game) || !CheckGameFiles(*g, game))
    throw DumpError("no game " + argument +
                    " found: " + WhereLookedFor(argument, InstalledGameSearch()));
  BuildVerbTable(*g);
  try {
    LoadGame(*g);
  } catch (const GameFileError& e) {
    throw DumpError(e.what());
  }
  Dumper(*g, d).Run();
}

}  // namespace plove::toolkit
