/*
 * Builds the bytes of the compiled game files from a description and puts them on disk. PackGame
 * first lays out commands and texts into a second Game, which receives the derived values: the
 * command records, their index and count, and the text references. The header comes after both
 * layouts because it is built from the description's Game and this second one together, while
 * room, noun and creature records come straight from the description's Game. PackGame touches no
 * file, so a PackError during packing leaves the disk alone; WriteGameFiles takes the finished
 * list and does the replacing.
 */
#include "toolkit/description/packer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "database/header.h"
#include "database/records.h"
#include "platform/atomic_writer.h"
#include "platform/folders.h"

namespace plove::toolkit {

namespace {

// ---- Texts ----

// The texts one after another. Those that run past the end of the file
// (a damaged game's) are laid out last, the lines they have as the file's
// last lines: only one file end can follow them all, so their lines must
// end alike, as they do in any game they come from.
class TextLayout {
 public:
  explicit TextLayout(std::vector<std::string>& lines) : lines_(lines) { lines_.assign(1, ""); }

  // An absent text leaves ref at its default. For a text that runs past the end the addresses of
  // both text and ref are kept until Finish, so neither may move or go away before then.
  void Place(const Text& t, DescrRef& ref) {
    ref = {};
    if (!t) return;
    if (t->pastTheEnd > 0) {
      pastTheEnd_.push_back({&*t, &ref});
      return;
    }
    ref.Start = Append(*t);
    ref.Lines = static_cast<std::int16_t>(t->size());
  }

  // Lays out the texts that run past the end, after all the others.
  void Finish() {
    if (pastTheEnd_.empty()) return;
    // The longest text is written once and the others point into its tail, so it has to contain
    // all their lines.
    const TextLines* last = std::max_element(pastTheEnd_.begin(), pastTheEnd_.end(),
                                             [](const Pending& a, const Pending& b) {
                                               return a.text->size() < b.text->size();
                                             })
                                ->text;
    for (const Pending& p : pastTheEnd_)
      if (!std::equal(p.text->begin(), p.text->end(),
                      last->end() - static_cast<std::ptrdiff_t>(p.text->size())))
        throw PackError(
            "the texts that run past the end of the description file do not end with the same "
            "lines, so no file can end after each of them");
    const std::int16_t start = Append(*last);
    const std::int32_t end = start + static_cast<std::int32_t>(last->size());
    for (const Pending& p : pastTheEnd_) {
      const std::int32_t lines = static_cast<std::int32_t>(p.text->size()) + p.text->pastTheEnd;
      if (lines > 32767) throw PackError("a text runs more than 32767 lines");
      p.ref->Start = static_cast<std::int16_t>(end - static_cast<std::int32_t>(p.text->size()));
      p.ref->Lines = static_cast<std::int16_t>(lines);
    }
  }

 private:
  struct Pending {
    const TextLines* text;
    DescrRef* ref;
  };

  // The line the first of lines is put at.
  std::int16_t Append(const std::vector<std::string>& lines) {
    // Checked before the cast below, so that a start line fits its 16-bit field.
    if (lines_.size() + lines.size() > 32767)
      throw PackError("the texts take more than 32767 lines");
    const auto start = static_cast<std::int16_t>(lines_.size());
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    return start;
  }

  std::vector<std::string>& lines_;
  std::vector<Pending> pastTheEnd_;
};

// Records have a fixed size: a length byte, the coded characters, then zeros up to kTextLineSize.
// The copy relies on EncodeLine giving at most kTextLineSize - 1 bytes.
std::string DescriptionFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& plain : lines) {
    char record[kTextLineSize] = {};
    Line stored = EncodeLine(plain);
    record[0] = static_cast<char>(stored.size());
    std::copy(stored.data(), stored.data() + stored.size(), record + 1);
    bytes.append(record, kTextLineSize);
  }
  return bytes;
}

// ---- The header file ----

// The header's values written in the order of its field list, one a line.
class HeaderWriter {
 public:
  void Number(long v) { Line(std::to_string(v)); }
  void Byte(std::uint8_t v) { Number(v); }
  // The loader takes every carriage return off a line's end, then cuts the
  // text at its field's capacity: a text that fills the field and ends in
  // one (a damaged header's) keeps it by a byte after it that the cut drops.
  void Text(const plove::StoredLine& v) {
    if (!v.view().ends_with('\r')) {
      Line(v.view());
      return;
    }
    // In a shorter text the added byte would lie inside the capacity, survive the cut and become
    // part of the text.
    if (v.size() < plove::StoredLine::kCapacity)
      throw PackError("a header text ending in a carriage return that does not fill its " +
                      std::to_string(plove::StoredLine::kCapacity) + " characters");
    Line(std::string(v.view()) + kDroppedByTheCut);
  }
  // A reference takes two lines, start first.
  void Descr(const DescrRef& r) {
    Number(r.Start);
    Number(r.Lines);
  }
  void SaysTrue(bool b) { Line(b ? "TRUE" : "FALSE"); }
  void NotFalse(bool b) { SaysTrue(b); }
  // An unused field still takes its line, or the values after it would be read one line too early.
  void Unused() { Number(0); }
  void Declared(const char*, int, bool, const char*) {}  // the loader refuses what does not fit
  const std::string& Bytes() const { return out_; }

 private:
  // Must not be a carriage return itself, or the loader would strip it together with the one it
  // protects.
  static constexpr char kDroppedByTheCut = '.';

  void Line(std::string_view text) {
    out_.append(text);
    out_ += "\r\n";
  }

  std::string out_;
};

std::string HeaderFile(const Game& g, const Game& laid) {
  HeaderWriter h;
  HeaderFields(g, laid, h);
  return h.Bytes();
}

// ---- Record files ----

template <typename R, typename Encode>
std::string RecordFileBytes(const R* first, int count, std::size_t size, Encode encode) {
  std::string bytes;
  // One buffer serves all records, so a byte that encode left unset would carry over from the
  // record before.
  std::vector<std::uint8_t> record(size);
  // A count of zero or below gives an empty file and first is not read.
  for (int k = 0; k < count; ++k) {
    encode(first[k], record.data());
    bytes.append(reinterpret_cast<const char*>(record.data()), size);
  }
  return bytes;
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

}  // namespace

// Under keepIndex the description's order is left alone, because the given index refers to record
// positions. Otherwise commands are grouped by entry, and the stable sort keeps the author's order
// within an entry.
void LayOutCommands(const GameDescription& d, Game& out) {
  std::vector<const AuthorCommand*> order;
  for (const AuthorCommand& c : d.commands) order.push_back(&c);
  if (!d.keepIndex)
    std::stable_sort(
        order.begin(), order.end(),
        [](const AuthorCommand* a, const AuthorCommand* b) { return a->under < b->under; });
  // Start 0 with end -1 is an empty range, which an entry without commands keeps.
  out.StartIndex.fill(0);
  out.EndIndex.fill(-1);
  int p = 0;
  for (const AuthorCommand* c : order) {
    // Room for both records is checked at once, so a command is not written without its redirect
    // target.
    if (p + (c->hasRedirect ? 2 : 1) > kMaxCommands)
      throw PackError("more than 400 author command records");
    out.Commands[++p] = c->record;
    int key = c->under;
    // A command filed outside the index range still gets its record but no index entry.
    if (!d.keepIndex && key >= 0 && key < kIndexCount) {
      // An end still below 0 marks the entry's first command. If an entry's plain command lands at
      // record 11 and its next one, with a redirect, at 12 and 13, the entry becomes 11..13.
      if (out.EndIndex[key] < 0) out.StartIndex[key] = static_cast<std::int16_t>(p);
      out.EndIndex[key] = static_cast<std::int16_t>(p + (c->hasRedirect ? 1 : 0));
    }
    if (c->hasRedirect) out.Commands[++p] = c->redirect;
  }
  if (d.keepIndex) {
    out.StartIndex = d.game->StartIndex;
    out.EndIndex = d.game->EndIndex;
  }
  out.CommandCount = static_cast<std::int16_t>(p);
  out.HasAuthorCommands = p > 0;
}

// Relies on MaxRoom, MaxNoun and MaxCreature being settled already; texts of objects above them
// are not placed.
std::vector<std::string> LayOutTexts(const GameDescription& d, Game& out) {
  std::vector<std::string> lines;
  TextLayout layout(lines);
  const Game& g = *d.game;
  layout.Place(d.intro, out.IntroDescr);
  for (int m = 1; m <= kMaxMessages; ++m) layout.Place(d.messages[m], out.MessageDescr[m]);
  for (int r = kFirstRoom; r <= g.MaxRoom; ++r) {
    const RoomTexts& t = d.roomTexts[r];
    layout.Place(t.description, out.RoomDescr[r]);
    layout.Place(t.help, out.HelpDescr[r]);
    layout.Place(t.special, out.SpecialDescr[r]);
  }
  // A game without nouns has MaxNoun at kFirstNoun - 1, so the bound is -1 and the loop does not
  // run. MaxCreature 0 does the same below.
  for (int i = 0; i <= g.MaxNoun - kFirstNoun; ++i) {
    const NounTexts& t = d.nounTexts[i];
    layout.Place(t.description, out.NounDescr[i]);
    layout.Place(t.push, out.PushDescr[i]);
    layout.Place(t.pull, out.PullDescr[i]);
    layout.Place(t.read, out.ReadText[i]);
    layout.Place(t.turn, out.TurnDescr[i]);
    layout.Place(t.play, out.PlayDescr[i]);
  }
  for (int i = 0; i <= g.MaxCreature - kFirstCreature; ++i)
    layout.Place(d.creatureTexts[i], out.CreatureDescr[i]);
  // Sets the references Place put off, so it must follow the last Place.
  layout.Finish();
  return lines;
}

std::vector<GameFile> PackGame(const GameDescription& d) {
  const Game& g = *d.game;
  auto laid = std::make_unique<Game>();
  LayOutCommands(d, *laid);
  std::vector<std::string> lines = LayOutTexts(d, *laid);

  std::vector<GameFile> files;
  files.push_back({".D$$", DescriptionFile(lines)});
  files.push_back({".DA1", HeaderFile(g, *laid)});
  files.push_back({".DA2", RecordFileBytes(&g.Rooms[kFirstRoom], g.MaxRoom - kFirstRoom + 1,
                                           kRoomRecordSize, EncodeRoom)});
  // The maximum turns a highest number below the first noun into a count of 0.
  files.push_back({".DA3", RecordFileBytes(g.Nouns.data(), std::max(0, g.MaxNoun - kFirstNoun + 1),
                                           kNounRecordSize, EncodeNoun)});
  files.push_back(
      {".DA4", RecordFileBytes(g.Creatures.data(), std::max(0, g.MaxCreature - kFirstCreature + 1),
                               kCreatureRecordSize, EncodeCreature)});
  files.push_back({".DA5", RecordFileBytes(&laid->Commands[1], laid->CommandCount,
                                           kCommandRecordSize, EncodeCommand)});
  // The end line goes on a copy, so the description's title stays as it was; the instructions get
  // no such line.
  if (d.title) {
    std::vector<std::string> title = *d.title;
    title.push_back("END OF FILE");
    files.push_back({".TTL", TextFileBytes(title)});
  }
  if (d.instructions) files.push_back({".INS", TextFileBytes(*d.instructions)});
  return files;
}

void WriteGameFiles(const std::vector<GameFile>& files, const std::string& dir,
                    const std::string& name) {
  std::string base = (dir.empty() ? "." : dir) + "/";
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Every file is written whole before any is put in place, so that a
  // failure leaves the old game as it was.
  std::vector<std::unique_ptr<AtomicWriter>> writers;
  for (const GameFile& f : files) {
    writers.push_back(std::make_unique<AtomicWriter>());
    AtomicWriter& out = *writers.back();
    if (!out.Begin(base + upper + f.extension, Links::Follow)) throw PackError(out.Error());
    out.Write(f.bytes);
  }
  // All writers are finished before the first commit, so a file that cannot be completed stops the
  // work while the old ones still stand.
  for (auto& out : writers)
    if (!out->Finish()) throw PackError(out->Error());
  for (auto& out : writers)
    if (!out->Commit()) throw PackError(out->Error());
  // Comes after the commits, so old optional files survive a failure above. The result of remove
  // is ignored, as the file may well not exist.
  for (const char* optional : {".TTL", ".INS"}) {
    bool written = std::any_of(files.begin(), files.end(),
                               [&](const GameFile& f) { return f.extension == optional; });
    if (!written) std::remove((base + upper + optional).c_str());
  }
}

}  // namespace plove::toolkit
