#include "platform/plain_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/front_ends.h"

namespace plove {
namespace {

using namespace std::string_literals;

// A pipe that already holds all of input and is closed for writing.
int InputPipe(std::string_view input) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fds[1]);
  return fds[0];
}

std::vector<int> KeysOf(std::string_view input, bool utf8 = false) {
  int in = InputPipe(input);
  int out = open("/dev/null", O_WRONLY);
  std::vector<int> keys;
  {
    PlainConsole con(in, out, utf8);
    try {
      for (;;) keys.push_back(con.ReadKey());
    } catch (const EndOfInput&) {
    }
    EXPECT_THROW(con.ReadKey(), EndOfInput);  // and it stays ended
  }
  close(in);
  close(out);
  return keys;
}

std::string OutputOf(const std::function<void(Console&)>& write) {
  std::FILE* file = std::tmpfile();
  int in = InputPipe("");
  {
    auto con = MakePlainConsole(in, fileno(file));
    write(*con);
  }  // the console flushes when it goes
  close(in);
  std::string text;
  std::rewind(file);
  for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
  std::fclose(file);
  return text;
}

// In a UTF-8 locale typed characters are taken as the PC's, as in the full
// screen: a byte that makes no character is its Latin-1 one and never
// holds up the bytes after it, and a character the PC lacks is dropped.
// Elsewhere each byte is the PC's character, as before.
TEST(PlainConsoleTest, TypedUtf8BecomesThePcsCharacters) {
  const struct {
    std::string input;
    std::vector<int> keys;
  } cases[] = {
      {"caf\xC3\xA9\n", {'c', 'a', 'f', 0x82, 13}},  // é
      {"\xE2\x96\x91x", {0xB0, 'x'}},                // ░, three bytes
      {"\xE9x", {0x82, 'x'}},                        // Latin-1 é
      {"\xC3x\xC3", {'x'}},                          // Ã, which the PC lacks, begun twice
      {"\xE2\x82\xAC!", {'!'}},                      // € is no PC character
      {"\xE2\x82x", {0x83, 'x'}},                    // â and a C1 control: a cut sequence
      {"\xC3\xA9\x1b[A", {0x82, 0, 72}},             // and a key sequence after it
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.input, true), c.keys) << c.input;
  EXPECT_EQ(KeysOf("caf\xC3\xA9"), (std::vector<int>{'c', 'a', 'f', 0xC3, 0xA9}));
}

void PutBytes(Console& con, std::string_view bytes) {
  for (char ch : bytes) con.Put(static_cast<std::uint8_t>(ch), Colour{});
}

struct KeyCase {
  std::string input;
  std::vector<int> keys;
};

TEST(PlainConsoleTest, DecodesLineEndsAndKeySequences) {
  const std::vector<KeyCase> cases = {
      {"ab\n", {'a', 'b', 13}},
      {"a\r\nb\rc\n\n", {'a', 13, 'b', 13, 'c', 13, 13}},
      {"\r\r\n\r", {13, 13, 13}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {0, scan::kUp, 0, scan::kDown, 0, scan::kRight, 0, scan::kLeft}},
      {"\x1b[H\x1bOH\x1b[1~", {0, scan::kHome, 0, scan::kHome, 0, scan::kHome}},
      {"\x1b[F\x1bOF\x1b[4~", {0, scan::kEnd, 0, scan::kEnd, 0, scan::kEnd}},
      {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~",
       {0, scan::kPgUp, 0, scan::kPgDn, 0, scan::kIns, 0, scan::kDel}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {0, scan::kF1, 0, scan::kF2, 0, scan::kF3, 0, scan::kF4}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~",
       {0, scan::kF1, 0, scan::kF2, 0, scan::kF3, 0, scan::kF4}},
      {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~",
       {0, scan::kF5, 0, scan::kF6, 0, scan::kF7, 0, scan::kF8}},
      {"\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {0, scan::kF9, 0, scan::kF10, 0, scan::kF11, 0, scan::kF12}},
      // Escapes that start no known sequence are ordinary characters.
      {"\x1bx", {27, 'x'}},
      {"\x1b[Z", {27, '[', 'Z'}},
      {"\x1b[16~", {27, '[', '1', '6', '~'}},
      {"\x1b[123~", {27, '[', '1', '2', '3', '~'}},
      {"\x1bO\n", {27, 'O', 13}},
      {"\x1b\x1b[A", {27, 0, scan::kUp}},
      {"\x1b[", {27, '['}},
      {"\x1b", {27}},
      {"\x08\x7f\xe9", {8, 127, 0xe9}},
      // A stray NUL would begin an extended key and take the next key.
      {"look\0\nnorth\n"s, {'l', 'o', 'o', 'k', 13, 'n', 'o', 'r', 't', 'h', 13}},
      {"\0H\0"s, {'H'}},
      {"\x1b\0[A"s, {27, '[', 'A'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeysOf(c.input), c.keys) << "input: " << c.input.substr(1);
  }
}

// The keys of input, read as a line reader reads them: the characters
// typed ahead taken at once, then one key, in turn until the end. Each
// run taken at once is one item; each key read alone is one more.
std::vector<std::string> RunsOf(std::string_view input) {
  int in = InputPipe(input);
  int out = open("/dev/null", O_WRONLY);
  std::vector<std::string> runs;
  {
    PlainConsole con(in, out);
    for (;;) {
      std::string ahead(con.TypedAhead());
      con.TakeTypedAhead(ahead.size());
      if (!ahead.empty()) runs.push_back("run " + ahead);
      int key = con.ReadKeyOrEnd();
      if (key == kInputEnded) break;
      runs.push_back("key " + std::to_string(key));
    }
  }
  close(in);
  close(out);
  return runs;
}

TEST(PlainConsoleTest, KeysTypedAheadAreTakenUpToALineEndOrASequence) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      // Nothing is read ahead before the first read.
      {"look\nnorth\n", {"key 108", "run ook", "key 13", "run north", "key 13"}},
      // The line feed of a "\r\n" is no key of its own.
      {"a\r\nbc\rd", {"key 97", "key 13", "key 98", "run c", "key 13", "run d"}},
      // The rest of an escape may be still to come; its scan code is not.
      {"a\x1b[Ab\x1bxy", {"key 97", "key 0", "key 72", "run b", "key 27", "key 120", "run y"}},
      {"a\0b\b\xe9"s, {"key 97", "key 98", "run \b\xe9"}},
  };
  for (const auto& [input, runs] : cases) {
    EXPECT_EQ(RunsOf(input), runs) << "input: " << input;
    // Taken in runs or one by one, the keys are the same.
    std::vector<int> keys;
    for (const std::string& r : RunsOf(input)) {
      if (r.starts_with("key ")) {
        keys.push_back(std::stoi(r.substr(4)));
      } else {
        for (char c : r.substr(4)) keys.push_back(static_cast<std::uint8_t>(c));
      }
    }
    EXPECT_EQ(keys, KeysOf(input)) << "input: " << input;
  }
}

TEST(PlainConsoleTest, WritesTheTextStreamWithUnixLineEndsAndUtf8) {
  std::string out = OutputOf([](Console& con) {
    PutBytes(con, "Hello\r");
    con.EndLine();
    PutBytes(con, "ab\b \b");
    con.EndLine();
    PutBytes(con, "\xda\xc4\xbf \x82 \xb0");
    con.DrawText(1, 1, "status", Colour{});
    con.EndLine();
  });
  EXPECT_EQ(out, "Hello\na\n\u250C\u2500\u2510 \u00E9 \u2591\n");
}

// Game text and echoed input are text: no byte of them may reach a
// terminal as a control (a title change, a bell, a cleared screen). A line
// feed is the stream's own line end.
TEST(PlainConsoleTest, ControlCodesAreThePcGlyphs) {
  std::string out = OutputOf(
      [](Console& con) { PutBytes(con, "\x1b]0;HACKED\x07 \x1b[2J\x0c\x7f\x01\t\x0a\0."s); });
  EXPECT_EQ(out, "\u2190]0;HACKED\u2022 \u2190[2J\u2640\u2302\u263A\u25CB\n .");
  for (unsigned char ch : out) EXPECT_TRUE(ch >= 32 || ch == '\n') << int{ch};
}

TEST(PlainConsoleTest, BackspaceTakesBackWhatIsStillHeld) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"lokk\b \b\b \bok", "look"},
      {"\x82\b \bx", "x"},  // a character of two bytes
      {"a\b\b\b", ""},      // nothing more to take back
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputOf([&](Console& con) { PutBytes(con, c.first); }), c.second) << c.first;
  }
  // Not across a line end.
  EXPECT_EQ(OutputOf([](Console& con) {
              PutBytes(con, "a");
              con.EndLine();
              PutBytes(con, "\b\bb");
            }),
            "a\nb");
}

TEST(PlainConsoleTest, OutputIsFlushedBeforeEveryRead) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  int in = InputPipe("x");
  PlainConsole con(in, out[1]);
  PutBytes(con, "\n>");
  EXPECT_EQ(con.ReadKey(), 'x');
  char buf[8] = {};
  EXPECT_EQ(read(out[0], buf, sizeof buf), 2);
  EXPECT_STREQ(buf, "\n>");
  EXPECT_TRUE(con.IsPlain());
  EXPECT_FALSE(con.EchoesTyping());  // a pipe does not echo
  close(in);
  close(out[0]);
  close(out[1]);
}

TEST(PlainConsoleTest, TextInRunsIsWrittenAsCharacterByCharacter) {
  const std::string text = "Hello\r, \xda\xc4\xbf \x82\\ plain \x7f\x80 end\r";
  std::string byCharacter = OutputOf([&](Console& con) { PutBytes(con, text); });
  std::string inRuns = OutputOf([&](Console& con) {
    con.PutText(text.substr(0, 9), Colour{});
    con.PutText("", Colour{});
    con.PutText(text.substr(9), Colour{});
  });
  EXPECT_EQ(inRuns, byCharacter);
  EXPECT_EQ(inRuns, "Hello, \u250C\u2500\u2510 \u00E9\\ plain \u2302\u00C7 end");
}

// Runs are tested for bytes that need more than a copy several bytes at a
// time: each byte, at each place in a run and next to the run's end, must
// come out as it does by itself.
TEST(PlainConsoleTest, EveryByteAtEveryPlaceInARunIsWrittenAsByItself) {
  std::vector<std::string> texts;
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t at = 0; at < 19; ++at) {
      std::string text = "The grey stone ~}|";
      text.insert(at, 1, static_cast<char>(byte));
      texts.push_back(text);
      texts.push_back(text.substr(at));
    }
  }
  std::string inRuns = OutputOf([&](Console& con) {
    for (const std::string& text : texts) {
      con.PutText(text, Colour{});
      con.EndLine();
    }
  });
  std::string byCharacter = OutputOf([&](Console& con) {
    for (const std::string& text : texts) {
      PutBytes(con, text);
      con.EndLine();
    }
  });
  EXPECT_EQ(inRuns, byCharacter);
}

// With input already waiting, a Flush may wait for the next read from the
// pipe; nothing is lost or reordered, and all of it is out before the
// console waits for more input.
TEST(PlainConsoleTest, OutputWaitsForTheNextReadOnlyWhileInputIsWaiting) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(write(in[1], "ab", 2), 2);
  PlainConsole con(in[0], out[1]);
  EXPECT_EQ(con.ReadKey(), 'a');  // "b" is waiting now
  PutBytes(con, ">1");
  con.Flush();
  EXPECT_EQ(con.ReadKey(), 'b');
  PutBytes(con, ">2");
  con.Flush();  // nothing waits: written now
  char buf[8] = {};
  EXPECT_EQ(read(out[0], buf, sizeof buf), 4);
  EXPECT_STREQ(buf, ">1>2");
  ASSERT_EQ(write(in[1], "c", 1), 1);
  close(in[1]);
  PutBytes(con, ">3");
  EXPECT_EQ(con.ReadKey(), 'c');  // the read from the pipe writes ">3" first
  char more[8] = {};
  EXPECT_EQ(read(out[0], more, sizeof more), 2);
  EXPECT_STREQ(more, ">3");
  close(in[0]);
  close(out[0]);
  close(out[1]);
}

// At the end of the game nothing more is read: FlushAll writes what is
// held, and so does the console when it goes.
TEST(PlainConsoleTest, FlushAllWritesWhatIsHeldForTheNextRead) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(fcntl(out[0], F_SETFL, O_NONBLOCK), 0);
  int in = InputPipe("ab");
  char buf[8] = {};
  {
    PlainConsole con(in, out[1]);
    EXPECT_EQ(con.ReadKey(), 'a');
    PutBytes(con, "held");
    con.Flush();
    EXPECT_EQ(read(out[0], buf, sizeof buf), -1);  // "b" is waiting: held
    con.FlushAll();
    EXPECT_EQ(read(out[0], buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "held");
    PutBytes(con, "gone");
  }
  char last[8] = {};
  EXPECT_EQ(read(out[0], last, sizeof last), 4);
  EXPECT_STREQ(last, "gone");
  close(in);
  close(out[0]);
  close(out[1]);
}

TEST(PlainConsoleTest, EchoesTypingOnlyWhenInputIsATerminal) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) GTEST_SKIP() << "this machine has no pseudo-terminals";
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (terminal < 0) {
    close(master);
    GTEST_SKIP() << "this machine has no pseudo-terminals";
  }
  EXPECT_TRUE(PlainConsole(terminal, terminal).EchoesTyping());
  // Typed at the terminal into a file: the file needs the echo.
  std::FILE* file = std::tmpfile();
  EXPECT_FALSE(PlainConsole(terminal, fileno(file)).EchoesTyping());
  std::fclose(file);
  close(terminal);
  close(master);
}

TEST(PlainConsoleTest, LargeOutputArrivesWhole) {
  std::string text(200000, 'z');
  std::string out = OutputOf([&](Console& con) { PutBytes(con, text); });
  EXPECT_EQ(out, text);
}

}  // namespace
}  // namespace plove
