// Every tests/e2e/cases/*.case: its game, typed input and the transcript
// plove must print for it. PLOVE_E2E_UPDATE=1 writes the transcripts
// produced back into the case files instead (see README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "e2e/harness.h"

namespace plove::e2e {
namespace {

std::vector<std::string> CaseFiles() {
  std::vector<std::string> files;
  std::filesystem::path dir = SourcePath("tests/e2e/cases");
  std::error_code ignored;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    if (entry.path().extension() == ".case") files.push_back(entry.path().string());
  // Directory order is unspecified; sorting keeps the order of the tests stable.
  std::sort(files.begin(), files.end());
  return files;
}

bool Updating() {
  const char* v = std::getenv("PLOVE_E2E_UPDATE");
  return v && *v && std::string(v) != "0";
}

// The produced text as a section: a final line without newline is marked.
void Store(Section& s, const std::string& produced) {
  // Empty text counts as ended, so it gets no mark.
  s.finalNewline = produced.empty() || produced.back() == '\n';
  s.text = produced;
}

class TranscriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, PrintsTheExpectedTranscript) {
  Case c = ReadCase(GetParam());
  RunResult run = PlayCase(c);
  // The code is still -1 when no directory could be made or packing failed. Stopping here also
  // keeps such a run from overwriting the transcripts in update mode.
  ASSERT_GE(run.exitCode, 0) << run.errors;

  if (Updating()) {
    c.header["exit"] = std::to_string(run.exitCode);
    // Only sections the case already has are refreshed; an update adds none.
    for (Section& s : c.sections) {
      if (s.name == "output") Store(s, run.output);
      if (s.name == "errors") Store(s, run.errors);
      if (s.name == "file") Store(s, run.files[s.argument]);
    }
    WriteCase(c);
    return;
  }

  // A case without an exit line expects 0.
  int expectedExit = c.header.count("exit") ? std::atoi(c.header["exit"].c_str()) : 0;
  EXPECT_EQ(run.exitCode, expectedExit) << run.errors;
  const Section* output = c.Find("output");
  ASSERT_NE(output, nullptr) << "the case has no \"--- output\" section";
  EXPECT_TRUE(run.output == output->text) << "standard output differs:\n"
                                          << LineDiff(output->text, run.output) << run.errors;
  // Standard error is compared only when the case has a section for it; otherwise it just goes
  // into the failure messages.
  if (const Section* errors = c.Find("errors")) {
    EXPECT_TRUE(run.errors == errors->text) << "standard error differs:\n"
                                            << LineDiff(errors->text, run.errors);
  }
  for (const Section& s : c.sections) {
    if (s.name != "file") continue;
    EXPECT_TRUE(run.files[s.argument] == s.text) << "file " << s.argument << " differs:\n"
                                                 << LineDiff(s.text, run.files[s.argument]);
  }
}

// gtest accepts only letters, digits and underscores here, and names must be unique: "a-b.case"
// and "a_b.case" would clash.
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = std::filesystem::path(info.param).stem().string();
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TranscriptTest, ::testing::ValuesIn(CaseFiles()), CaseName);
// Without this, gtest reports a failure when no case file is found.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TranscriptTest);

}  // namespace
}  // namespace plove::e2e
