// The messages of a failed compile: one per line, naming the file as the caller spelled it,
// the line and the column, each fault once, and a bounded number of them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "EffectSources.h"

namespace effects::test {
namespace {

TEST(CompileMessages, NameTheFileAsGivenWithLineAndColumn) {
  CompileOptions options;
  options.name = "../Tavrin/odd name.fx";
  const Compiled compiled = compile("float a;\nfloat b = ;\n  float c = d;\n", options);
  EXPECT_FALSE(compiled.ok);
  const std::vector<std::string> messages = lines(compiled.messages);
  ASSERT_EQ(messages.size(), 2u) << compiled.messages;
  EXPECT_EQ(messages[0], "../Tavrin/odd name.fx(2,11): error X3000: syntax error: unexpected ';' in an expression");
  EXPECT_EQ(messages[1], "../Tavrin/odd name.fx(3,13): error X3000: unknown name 'd'");
  EXPECT_EQ(compiled.messages.back(), '\n');
}

TEST(CompileMessages, AFaultSeenByEveryShaderIsReportedOnce) {
  const Compiled compiled = compile(R"(
float4 Shared() { return undefinedThing; }
float4 Vertex() : SV_Position { return Shared(); }
float4 Pixel() : SV_Target { return Shared(); }
technique10 T { pass P { SetVertexShader(CompileShader(vs_4_0, Vertex())); SetPixelShader(CompileShader(ps_4_0, Pixel())); } }
)");
  EXPECT_FALSE(compiled.ok);
  std::size_t count = 0;
  for (const std::string& line : lines(compiled.messages)) count += line.find("undefinedThing") != std::string::npos;
  EXPECT_EQ(count, 1u) << compiled.messages;
}

TEST(CompileMessages, StopAfterAHundredErrors) {
  std::string source;
  for (int i = 0; i < 500; ++i) source += "float v" + std::to_string(i) + " = nothing;\n";
  const Compiled compiled = compile(source);
  EXPECT_FALSE(compiled.ok);
  const std::vector<std::string> messages = lines(compiled.messages);
  EXPECT_EQ(messages.size(), 101u);
  EXPECT_NE(messages.back().find("too many errors"), std::string::npos);
  const std::regex shape(R"(test\.fx\(\d+,\d+\): error X\d{4}: .+)");
  for (const std::string& line : messages) EXPECT_TRUE(std::regex_match(line, shape)) << line;
}

}  // namespace
}  // namespace effects::test
