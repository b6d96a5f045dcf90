// The console example run as built, on a display of its own, from a scratch folder holding its
// shader source as data/shader.hlsl (it asks for DATA\Shader.HLSL): it saves the triangle it
// drew as a 24-bit bottom-up BMP, says how long it took and ends with 0; when something is
// missing or broken it says what, ends with 1 and saves nothing. HEADLESS_PROGRAM and
// HEADLESS_DIRECTORY in the environment name another build of it (the package test's).
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramOnDisplay.h"

namespace {

using tavrin::test::ProgramOnDisplay;

constexpr int timeoutMs = 30000;
constexpr int width = 250;
constexpr int height = 160;
constexpr int rowBytes = 752;  // 250 pixels of 3 bytes, padded to a multiple of 4
constexpr int headerBytes = 14 + 40;

struct Colour {
  int red, green, blue;
};
constexpr Colour clearColour{51, 102, 153};

// The triangle as the example draws it: clip-space corners and their colours.
struct Corner {
  double x, y;
  Colour colour;
};
constexpr std::array<Corner, 3> triangle{{{0.0, 0.8, {255, 0, 0}}, {0.8, -0.8, {0, 0, 255}}, {-0.8, -0.8, {0, 255, 0}}}};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// A folder of the test's own to run the example from; it goes away with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-headless-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string fromEnvironment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : otherwise;
}

std::string program() { return fromEnvironment("HEADLESS_PROGRAM", HEADLESS_PROGRAM); }

std::string shaderSource() {
  return readFile(std::filesystem::path(fromEnvironment("HEADLESS_DIRECTORY", HEADLESS_DIRECTORY)) / "data" / "shader.hlsl");
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The colour of pixel (x, y), counted from the top-left, of a bottom-up 24-bit BMP.
Colour pixelOf(const std::string& bitmap, int x, int y) {
  const std::size_t at = headerBytes + static_cast<std::size_t>(height - 1 - y) * rowBytes + x * 3;
  return {static_cast<unsigned char>(bitmap[at + 2]), static_cast<unsigned char>(bitmap[at + 1]),
          static_cast<unsigned char>(bitmap[at])};
}

std::string text(const Colour& colour) {
  return "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " + std::to_string(colour.blue) + ")";
}

bool near(const Colour& seen, const Colour& expected, int tolerance) {
  return std::abs(seen.red - expected.red) <= tolerance && std::abs(seen.green - expected.green) <= tolerance &&
         std::abs(seen.blue - expected.blue) <= tolerance;
}

// Where the centre of pixel (x, y) lies in the triangle, as weights of its corners: all
// positive inside.
std::array<double, 3> weightsAt(int x, int y) {
  const double px = (x + 0.5) / width * 2.0 - 1.0;
  const double py = 1.0 - (y + 0.5) / height * 2.0;
  const Corner& a = triangle[0];
  const Corner& b = triangle[1];
  const Corner& c = triangle[2];
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  const double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
  const double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
  return {wa, wb, 1.0 - wa - wb};
}

Colour blend(const std::array<double, 3>& weights) {
  double red = 0, green = 0, blue = 0;
  for (int i = 0; i < 3; ++i) {
    red += weights[i] * triangle[i].colour.red;
    green += weights[i] * triangle[i].colour.green;
    blue += weights[i] * triangle[i].colour.blue;
  }
  return {static_cast<int>(red + 0.5), static_cast<int>(green + 0.5), static_cast<int>(blue + 0.5)};
}

TEST(HeadlessExample, SavesTheTriangleItDrewAsABitmapAndSaysHowLongItTook) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  writeFile(folder.path() / "data" / "shader.hlsl", shaderSource());
  ProgramOnDisplay run;
  ASSERT_TRUE(run.startDisplay(640, 480)) << run.error();
  ASSERT_TRUE(run.startProgram(program(), folder.path().string())) << run.error();
  const auto exit = run.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the example did not end";
  ASSERT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 0) << run.program().standardError();

  std::smatch said;
  const std::string output = run.program().standardOutput();
  ASSERT_TRUE(std::regex_match(output, said,
                               std::regex(R"(headless: drew picture\.bmp \(250x160\) from DATA\\Shader\.HLSL in ([0-9]+\.[0-9]{3}) ms\n)")))
      << output;
  EXPECT_GT(std::stod(said[1]), 0.0);

  const std::string bitmap = readFile(folder.path() / "picture.bmp");
  ASSERT_EQ(bitmap.size(), static_cast<std::size_t>(headerBytes + rowBytes * height));
  EXPECT_EQ(bitmap.substr(0, 2), "BM");
  const struct {
    const char* field;
    std::size_t offset;
    int size;
    std::uint32_t value;
  } fields[] = {{"bfSize", 2, 4, static_cast<std::uint32_t>(bitmap.size())},
                {"bfOffBits", 10, 4, headerBytes},
                {"biSize", 14, 4, 40},
                {"biWidth", 18, 4, width},
                {"biHeight (positive: bottom-up)", 22, 4, height},
                {"biPlanes", 26, 2, 1},
                {"biBitCount", 28, 2, 24},
                {"biCompression (BI_RGB)", 30, 4, 0},
                {"biSizeImage", 34, 4, rowBytes * height}};
  for (const auto& field : fields) EXPECT_EQ(littleEndian(bitmap, field.offset, field.size), field.value) << field.field;

  // Every pixel clear of the triangle's edges: the clear colour outside, the corners' colours
  // blended by where it lies inside (red at the top, green bottom left, blue bottom right).
  constexpr double edgeMargin = 0.02;  // about two pixels either side of an edge
  int inside = 0, outside = 0, wrong = 0;
  std::string firstWrong;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<double, 3> weights = weightsAt(x, y);
      const double nearest = std::min({weights[0], weights[1], weights[2]});
      if (std::abs(nearest) < edgeMargin) continue;
      const Colour expected = nearest > 0 ? blend(weights) : clearColour;
      (nearest > 0 ? inside : outside)++;
      const Colour seen = pixelOf(bitmap, x, y);
      if (!near(seen, expected, 3) && wrong++ == 0) {
        firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + text(seen) + ", not " + text(expected);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
  EXPECT_GT(inside, width * height / 4);
  EXPECT_GT(outside, width * height / 4);
}

struct Failure {
  const char* name;
  std::string (*shader)(std::string source);  // the source the folder holds; none without it
  std::vector<std::string> arguments;
  const char* message;  // what standard error says
  const char* picture;  // what would have been saved
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

std::string unchanged(std::string source) { return source; }

std::string withUnknownMember(std::string source) {
  const std::string use = "input.colour;";
  const std::size_t at = source.find(use);
  return at == std::string::npos ? std::string() : source.replace(at, use.size(), "input.shade;");
}

class HeadlessExampleFailure : public testing::TestWithParam<Failure> {};

TEST_P(HeadlessExampleFailure, SaysWhatWentWrongEndsWithOneAndSavesNothing) {
  const Failure& failure = GetParam();
  ScratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  if (failure.shader != nullptr) {
    const std::string source = failure.shader(shaderSource());
    ASSERT_FALSE(source.empty()) << "the shader source no longer holds what the case changes";
    writeFile(folder.path() / "data" / "shader.hlsl", source);
  }
  ProgramOnDisplay run;
  ASSERT_TRUE(run.startDisplay(640, 480)) << run.error();
  ASSERT_TRUE(run.startProgram(program(), folder.path().string(), {}, failure.arguments)) << run.error();
  const auto exit = run.program().waitForExit(timeoutMs);
  ASSERT_TRUE(exit.has_value()) << "the example did not end";
  ASSERT_TRUE(exit->exited) << "killed by signal " << exit->signal;
  EXPECT_EQ(exit->exitCode, 1);
  EXPECT_NE(run.program().standardError().find(failure.message), std::string::npos) << run.program().standardError();
  EXPECT_EQ(run.program().standardOutput(), "");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / failure.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessExampleFailure,
    testing::Values(
        Failure{"NoShaderSource", nullptr, {}, "headless: cannot open DATA\\Shader.HLSL (error 3)", "picture.bmp"},
        Failure{"AShaderThatDoesNotCompile", withUnknownMember, {},
                "headless: VSMain (vs_4_0) does not compile (0x80004005)\nshader.hlsl(", "picture.bmp"},
        Failure{"APictureInAFolderThatIsNotThere", unchanged, {"missing\\picture.bmp"},
                "headless: cannot create missing\\picture.bmp (error 3)", "missing"}),
    [](const testing::TestParamInfo<Failure>& failure) { return std::string(failure.param.name); });

}  // namespace
