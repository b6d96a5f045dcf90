// The shader cache as the effect compiler uses it: a second compile of the same effect takes
// every program from disk and gives the same shaders; a change of an include, a macro or the
// flags misses; a damaged, truncated or foreign file is ignored and written anew; a folder that
// cannot be written, or TAVRIN_SHADER_CACHE=0, only loses the cache.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "EffectSources.h"
#include "platform/EffectsTesting.h"

namespace effects::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* effect = R"(
#include "palette.fxh"
float4x4 Transform;
float4 Lift(float4 position : POSITION) : SV_Position { return mul(position, Transform) * SCALE; }
float4 Paint() : SV_Target { return Shade(); }
technique10 T { pass P {
  SetVertexShader(CompileShader(vs_4_0, Lift()));
  SetGeometryShader(NULL);
  SetPixelShader(CompileShader(ps_4_0, Paint()));
} }
)";
constexpr unsigned long programs = 2;

struct Counts {
  unsigned long hits;
  unsigned long misses;
};

Counts counts() { return {platform::testing::shaderCacheHits(), platform::testing::shaderCacheMisses()}; }

// Each test has a cache folder of its own, below the test program's private one.
class ShaderCache : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::path(std::getenv("XDG_CACHE_HOME")) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(base_);
    previous_ = std::getenv("XDG_CACHE_HOME");
    setenv("XDG_CACHE_HOME", base_.c_str(), 1);
    include_.files["palette.fxh"] = "float4 Tint;\nfloat4 Shade() { return Tint; }\n";
  }
  void TearDown() override {
    setenv("XDG_CACHE_HOME", previous_.c_str(), 1);
    unsetenv("TAVRIN_SHADER_CACHE");
  }

  // Compiles the effect, expecting success; the hits and misses it made.
  Counts compileCounting(const std::vector<std::pair<std::string, std::string>>& defines = {{"SCALE", "1"}},
                         unsigned hlslFlags = D3D10_SHADER_ENABLE_STRICTNESS) {
    CompileOptions options;
    options.include = &include_;
    options.defines = defines;
    options.hlslFlags = hlslFlags;
    const Counts before = counts();
    last_ = compile(effect, options);
    EXPECT_TRUE(last_.ok) << last_.messages;
    const Counts after = counts();
    return {after.hits - before.hits, after.misses - before.misses};
  }

  std::vector<std::vector<std::uint8_t>> forms() const {
    std::vector<std::vector<std::uint8_t>> all;
    for (const platform::CompiledProgram& program : last_.effect.programs) {
      all.insert(all.end(), program.shader.forms.begin(), program.shader.forms.end());
    }
    return all;
  }

  std::vector<fs::path> files() const {
    std::vector<fs::path> found;
    const fs::path folder = base_ / "tavrin" / "shaders";
    if (!fs::exists(folder)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
    return found;
  }

  fs::path base_;
  std::string previous_;
  MemoryInclude include_;
  Compiled last_;
};

TEST_F(ShaderCache, SecondCompileTakesEveryProgramFromDiskAndGivesTheSameShaders) {
  const Counts cold = compileCounting();
  EXPECT_EQ(cold.hits, 0u);
  EXPECT_EQ(cold.misses, programs);
  EXPECT_EQ(files().size(), programs);
  const auto compiled = forms();

  const Counts warm = compileCounting();
  EXPECT_EQ(warm.hits, programs);
  EXPECT_EQ(warm.misses, 0u);
  EXPECT_EQ(forms(), compiled);
  EXPECT_EQ(last_.effect.programs.at(0).shader.inputSignature.at(0).semanticName, "POSITION");
}

TEST_F(ShaderCache, AChangedIncludeMacroOrFlagMisses) {
  compileCounting();
  include_.files["palette.fxh"] = "float4 Tint;\nfloat4 Shade() { return Tint * 0.5f; }\n";
  EXPECT_EQ(compileCounting().misses, programs);
  EXPECT_EQ(compileCounting({{"SCALE", "2"}}).misses, programs);
  EXPECT_EQ(compileCounting({{"SCALE", "2"}}, D3D10_SHADER_PACK_MATRIX_ROW_MAJOR).misses, programs);
  EXPECT_EQ(compileCounting({{"SCALE", "2"}}, D3D10_SHADER_PACK_MATRIX_ROW_MAJOR).hits, programs);
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

class DamagedCacheFiles : public ShaderCache, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCacheFiles, AreIgnoredAndWrittenAnew) {
  compileCounting();
  const auto compiled = forms();
  for (const fs::path& file : files()) GetParam().apply(file);

  const Counts damaged = compileCounting();
  EXPECT_EQ(damaged.hits, 0u);
  EXPECT_EQ(damaged.misses, programs);
  EXPECT_EQ(forms(), compiled);
  EXPECT_EQ(compileCounting().hits, programs);
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCacheFiles,
    ::testing::Values(
        Damage{"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        Damage{"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        Damage{"a byte of the record changed",
               [](const fs::path& file) {
                 std::string bytes = contents(file);
                 bytes[bytes.size() - 40] ^= 0x5A;
                 overwrite(file, bytes);
               }},
        Damage{"the count of the key changed",
               [](const fs::path& file) {
                 std::string bytes = contents(file);
                 bytes[8] = '\x7F';
                 overwrite(file, bytes);
               }},
        Damage{"bytes after the end", [](const fs::path& file) { overwrite(file, contents(file) + "more"); }},
        Damage{"foreign file", [](const fs::path& file) { overwrite(file, "#version 330\nvoid main() {}\n"); }}),
    tavrin::test::caseName<Damage>);

TEST_F(ShaderCache, AFolderThatCannotBeWrittenOnlyLosesTheCache) {
  // A file where the folder would be: nothing can be made below it, even by root.
  overwrite(base_ / "tavrin", "not a folder");
  const Counts first = compileCounting();
  const auto compiled = forms();
  EXPECT_EQ(first.misses, programs);
  const Counts second = compileCounting();
  EXPECT_EQ(second.hits, 0u);
  EXPECT_EQ(second.misses, programs);
  EXPECT_EQ(forms(), compiled);
}

TEST_F(ShaderCache, IsOffWithTavrinShaderCacheZero) {
  setenv("TAVRIN_SHADER_CACHE", "0", 1);
  compileCounting();
  EXPECT_EQ(compileCounting().hits, 0u);
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace effects::test
