// Effects made on the device from the shader cache: a second creation takes every program from
// it and draws as the first did, and a cache folder that cannot be written still gives
// effects that draw.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "EffectDevice.h"
#include "EffectSources.h"
#include "platform/EffectsTesting.h"

namespace effects::test {
namespace {

namespace fs = std::filesystem;

// gs_input_helpers.fx: a vertex, a geometry and a pixel shader.
constexpr unsigned long programs = 3;

class CachedEffects : public EffectDeviceTest {
 protected:
  void SetUp() override {
    EffectDeviceTest::SetUp();
    previous_ = std::getenv("XDG_CACHE_HOME");
    folder_ = fs::path(previous_) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder_);
    setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    setenv("XDG_CACHE_HOME", previous_.c_str(), 1);
    EffectDeviceTest::TearDown();
  }

  // Makes the effect, draws the target with it and gives the centre of the first triangle and
  // a corner it leaves clear.
  std::array<std::array<std::uint8_t, 4>, 2> drawn() {
    ID3D10Effect* effect = load(dataPath("gs_input_helpers.fx"));
    EXPECT_NE(effect, nullptr);
    if (effect == nullptr) return {};
    clearTarget();
    draw(effect->GetTechniqueByIndex(0)->GetPassByIndex(0), rectangle(-1, 1, 1, -1, 0.5f));
    effect->Release();
    return {pixel(21, 42), pixel(1, 62)};
  }

  std::string previous_;
  fs::path folder_;
};

constexpr std::array<std::array<std::uint8_t, 4>, 2> shrunk = {{{0, 255, 0, 255}, {0, 0, 0, 0}}};

TEST_F(CachedEffects, ASecondCreationTakesEveryProgramFromTheCacheAndDrawsTheSame) {
  const unsigned long before = platform::testing::shaderCacheHits();
  EXPECT_EQ(drawn(), shrunk);
  EXPECT_EQ(platform::testing::shaderCacheHits(), before);
  EXPECT_EQ(drawn(), shrunk);
  // The programs, and the note that the passes linked on this driver.
  EXPECT_EQ(platform::testing::shaderCacheHits(), before + programs + 1);
}

TEST_F(CachedEffects, AFolderThatCannotBeWrittenStillGivesEffectsThatDraw) {
  std::ofstream(folder_ / "tavrin") << "a file where the cache folder would be";
  const unsigned long before = platform::testing::shaderCacheHits();
  EXPECT_EQ(drawn(), shrunk);
  EXPECT_EQ(drawn(), shrunk);
  EXPECT_EQ(platform::testing::shaderCacheHits(), before);
}

}  // namespace
}  // namespace effects::test
