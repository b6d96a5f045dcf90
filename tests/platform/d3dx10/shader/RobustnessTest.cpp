// Bad input of any kind gets a failed compile with well-formed messages: never a crash, a
// hang, or a read past the data.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <regex>
#include <string>

#include "CaseName.h"
#include "EffectSources.h"
#include "d3dx10/hlsl/SourceFileReader.h"

namespace effects::test {
namespace {

void expectWellFormedFailureOrSuccess(const Compiled& compiled, const std::string& what) {
  if (compiled.ok) return;
  const std::vector<std::string> messages = lines(compiled.messages);
  ASSERT_FALSE(messages.empty()) << what;
  const std::regex shape(R"(.*(\(\d+,\d+\))?: (error|warning) X\d{4}: .+)");
  for (const std::string& line : messages) EXPECT_TRUE(std::regex_match(line, shape)) << what << ": " << line;
}

struct HostileCase {
  const char* name;
  std::string source;
};

std::string repeated(const std::string& part, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(size, '\0');
  for (char& c : text) c = static_cast<char>(random() & 0xFF);
  return text;
}

const HostileCase hostileCases[] = {
    {"NUL bytes", std::string("float a;\0\0\0 float b;", 21)},
    {"random bytes", randomBytes(64 * 1024, 7)},
    {"UTF-16", std::string("\xFF\xFE" "f\0l\0o\0a\0t\0", 12)},
    {"unclosed braces", repeated("{", 100000)},
    {"unclosed parentheses in #if", "#if " + repeated("(", 100000) + "1\n#endif\n"},
    {"deep expression", "float a = " + repeated("-(", 50000) + "1" + repeated(")", 50000) + ";"},
    {"deep initializer", "float a = " + repeated("{", 50000) + "1" + repeated("}", 50000) + ";"},
    {"deep template", "Texture2D" + repeated("<", 50000) + " t;"},
    {"stray closers", repeated("} ) ] ", 1000)},
    {"unterminated string", "string s = \"never ends"},
    {"lone technique", "technique10"},
    {"pass without technique", "pass P { }"},
    {"state block without end", "BlendState b { SrcBlend = "},
    {"annotation without end", "float a < string n = \"x\"; "},
    {"huge line", "float a = 1" + repeated(" + 1", 200000) + ";"},
};

class HostileSource : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSource, FailsWithMessages) {
  const HostileCase& c = GetParam();
  const Compiled compiled = compile(c.source);
  EXPECT_FALSE(compiled.ok) << c.name;
  expectWellFormedFailureOrSuccess(compiled, c.name);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileSource, ::testing::ValuesIn(hostileCases),
                         tavrin::test::caseName<HostileCase>);

TEST(Robustness, DamagedCopiesOfTheTextureEffectNeverTakeTheProcessDown) {
  const std::string original = readFile(textureEffectPath());
  ASSERT_FALSE(original.empty());
  std::mt19937 random(2024);
  for (int i = 0; i < 40; ++i) {
    std::string damaged = original;
    const std::size_t at = random() % damaged.size();
    switch (i % 4) {
      case 0: damaged.erase(at, 1 + random() % 40); break;
      case 1: damaged.insert(at, damaged.substr(random() % damaged.size(), 1 + random() % 40)); break;
      case 2: damaged[at] = static_cast<char>(random() & 0xFF); break;
      case 3: damaged.resize(at); break;
    }
    expectWellFormedFailureOrSuccess(compile(damaged), "damage " + std::to_string(i));
  }
}

TEST(Robustness, SourceFilesAreCheckedBeforeTheyAreRead) {
  std::string text;
  char directory[] = "/tmp/tavrin-effects-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string dir = directory;
  EXPECT_EQ(platform::SourceFileReader::read(dir, text), platform::FileReadResult::AccessDenied);
  EXPECT_EQ(platform::SourceFileReader::read(dir + "/missing.fx", text), platform::FileReadResult::NotFound);
  EXPECT_EQ(platform::SourceFileReader::read(dir + "/missing/deeper.fx", text), platform::FileReadResult::NotFound);
  const std::string huge = dir + "/huge.fx";
  std::FILE* file = std::fopen(huge.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(ftruncate(fileno(file), platform::SourceFileReader::maxFileSize + 1), 0);
  std::fclose(file);
  EXPECT_EQ(platform::SourceFileReader::read(huge, text), platform::FileReadResult::TooLarge);
  std::remove(huge.c_str());
  rmdir(directory);
}

}  // namespace
}  // namespace effects::test
