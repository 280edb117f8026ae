/*
 * Turns a YAML description into a map of game files in memory, lets a test alter records or header
 * lines there, then writes the map to a temporary directory and runs the plove binary on it
 * through a shell. Edits must come before the GameDir is built, since its constructor writes the
 * files out once. Each run passes its input, errors and exit status through dot files in that
 * directory, which Play reads back.
 */
#include "hardening/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "database/records.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"

namespace plove::hardening {

namespace {

// A quote inside s closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. Play relies on this twice, for the paths and then for the whole command around them.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

template <typename Record, typename Decode, typename Encode>
void EditRecord(std::string& bytes, std::size_t size, int index, Decode decode, Encode encode,
                const std::function<void(Record&)>& edit) {
  std::size_t at = static_cast<std::size_t>(index) * size;
  // A failed assertion returns from this function alone; the calling test goes on with the bytes
  // unchanged.
  ASSERT_LE(at + size, bytes.size()) << "no record " << index;
  auto* raw = reinterpret_cast<std::uint8_t*>(bytes.data() + at);
  Record r;
  TextStore texts;
  decode(raw, r, texts);
  edit(r);
  encode(r, raw);
}

}  // namespace

GameBytes PackYaml(const std::string& yaml) {
  GameBytes files;
  try {
    toolkit::GameDescription d;
    toolkit::ReadDescription("game.yaml", yaml, d);
    // A refused description throws before anything is stored here, so the caller gets an empty map
    // along with the failure.
    for (const toolkit::GameFile& f : toolkit::PackGame(d)) files[f.extension] = f.bytes;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the fixture does not pack: " << e.what();
  }
  return files;
}

void EditRoom(GameBytes& files, int room, const std::function<void(RoomRecord&)>& edit) {
  EditRecord<RoomRecord>(files[".DA2"], kRoomRecordSize, room - kFirstRoom, DecodeRoom, EncodeRoom,
                         edit);
}
void EditNoun(GameBytes& files, int noun, const std::function<void(NounRecord&)>& edit) {
  EditRecord<NounRecord>(files[".DA3"], kNounRecordSize, noun - kFirstNoun, DecodeNoun, EncodeNoun,
                         edit);
}
void EditCreature(GameBytes& files, int creature,
                  const std::function<void(CreatureRecord&)>& edit) {
  EditRecord<CreatureRecord>(files[".DA4"], kCreatureRecordSize, creature - kFirstCreature,
                             DecodeCreature, EncodeCreature, edit);
}
void EditCommand(GameBytes& files, int index, const std::function<void(CommandRecord&)>& edit) {
  // A command holds no stored texts.
  auto decode = [](const std::uint8_t* b, CommandRecord& c, TextStore&) { DecodeCommand(b, c); };
  EditRecord<CommandRecord>(files[".DA5"], kCommandRecordSize, index - 1, decode, EncodeCommand,
                            edit);
}

std::vector<std::string> HeaderLines(const GameBytes& files) {
  std::vector<std::string> lines;
  const std::string& text = files.at(".DA1");
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    // Steps over the CR LF. After an unended last line this passes the end and stops the loop, so
    // "a\r\nb" gives two lines and "a\r\n" only one.
    from = end + 2;
  }
  return lines;
}

void SetHeaderLines(GameBytes& files, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  files[".DA1"] = text;
}

GameDir::GameDir(const GameBytes& files, const std::string& name) : name_(name), argument_(name) {
  for (const auto& [extension, bytes] : files) dir_.Write(name + extension, bytes);
}

ProgramRun GameDir::Play(const std::string& input, const std::string& args,
                         const std::string& before, const std::string& output) const {
  dir_.Write(".input", input);
  // Output sent elsewhere leaves .stdout unwritten, and an earlier run's text would be read as
  // this one's.
  std::remove(dir_.File(".stdout").c_str());
  // A game-less run names no game, not an empty one.
  std::string plove = Quote(PLOVE_BINARY) + " --plain --seed 1 " + args +
                      (argument_.empty() ? "" : " " + Quote(argument_));
  // before runs in a subshell of its own, so that a limit it sets holds
  // for plove alone.
  std::string command = "cd " + Quote(dir_.Path()) + " && { (" + before + " " + plove + " < " +
                        Quote(dir_.File(".input")) + " 2> " + Quote(dir_.File(".stderr")) +
                        "); echo $? > .status; } " + (output.empty() ? "> .stdout" : output);
  std::system(("sh -c " + Quote(command)).c_str());
  ProgramRun run;
  std::string status = dir_.Read(".status");
  run.exitCode = status.empty() ? -1 : std::atoi(status.c_str());
  run.output = dir_.Read(".stdout");
  run.errors = dir_.Read(".stderr");
  return run;
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  // Directory iteration has no set order, so sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace plove::hardening
