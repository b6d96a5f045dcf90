// The effect preprocessor: macro expansion as the C preprocessor does it, conditional
// sections, includes through a handler or next to the file, and the errors it reports.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "EffectSources.h"
#include "d3dx10/hlsl/HandlerIncludeResolver.h"
#include "d3dx10/hlsl/Preprocessor.h"

namespace effects::test {
namespace {

struct Preprocessed {
  bool ok = false;
  std::string text;
  std::string messages;
};

Preprocessed preprocess(const std::string& source,
                        const std::vector<std::pair<std::string, std::string>>& defines = {},
                        ID3D10Include* include = nullptr) {
  platform::CompileMessages messages;
  platform::NoIncludeResolver none;
  platform::HandlerIncludeResolver handler(include);
  platform::Preprocessor preprocessor(messages, include != nullptr ? static_cast<platform::IncludeResolver&>(handler)
                                                                   : static_cast<platform::IncludeResolver&>(none));
  messages.addFile("main.fx");
  for (const auto& define : defines) preprocessor.define(define.first, define.second);
  platform::SourceFile file;
  file.name = "main.fx";
  file.text = source;
  std::vector<platform::Token> tokens;
  Preprocessed result;
  result.ok = preprocessor.run(file, tokens);
  for (const platform::Token& token : tokens) {
    if (token.kind == platform::TokenKind::End) continue;
    if (!result.text.empty()) result.text += ' ';
    result.text += token.text;
  }
  result.messages = messages.text();
  return result;
}

struct ExpansionCase {
  const char* name;
  const char* source;
  const char* expected;
};

class MacroExpansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(MacroExpansion, ExpandsAsTheCPreprocessor) {
  const Preprocessed result = preprocess(GetParam().source);
  EXPECT_TRUE(result.ok) << result.messages;
  EXPECT_EQ(result.text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MacroExpansion,
    ::testing::Values(
        ExpansionCase{"object-like", "#define A 1\nA", "1"},
        ExpansionCase{"function-like", "#define ADD(a, b) ((a) + (b))\nADD(1, 2)", "( ( 1 ) + ( 2 ) )"},
        ExpansionCase{"no self-expansion", "#define F(x) x F\nF(1)", "1 F"},
        ExpansionCase{"no mutual expansion", "#define A B\n#define B A\nA", "A"},
        ExpansionCase{"stringizing", "#define S(x) #x\nS(a + \"b\")", "\"a + \\\"b\\\"\""},
        ExpansionCase{"pasting", "#define CAT(a, b) a##b\nCAT(Texture, 2D)", "Texture2D"},
        ExpansionCase{"empty argument pastes to nothing", "#define P(a, b) a##b\nP(, x)", "x"},
        ExpansionCase{"arguments expanded first", "#define ONE 1\n#define ID(x) x\nID(ONE)", "1"},
        ExpansionCase{"argument next to ## not expanded", "#define ONE 1\n#define J(x) x##_\nJ(ONE)", "ONE_"},
        ExpansionCase{"name without arguments stays", "#define F(x) x\nF + 1", "F + 1"},
        ExpansionCase{"rescan takes following text", "#define G F\n#define F(x) [x]\nG(3)", "[ 3 ]"},
        ExpansionCase{"arguments across lines", "#define F(a, b) a b\nF(1,\n2)", "1 2"},
        ExpansionCase{"variadic", "#define V(...) f(__VA_ARGS__)\nV(1, 2)", "f ( 1 , 2 )"},
        ExpansionCase{"line splice", "#define LONG 1 + \\\n 2\nLONG", "1 + 2"},
        ExpansionCase{"comments are spaces", "a /* one\n two */ b // three\nc", "a b c"},
        ExpansionCase{"__LINE__", "\n\n__LINE__", "3"},
        ExpansionCase{"#line", "#line 40\n__LINE__", "40"},
        ExpansionCase{"#if arithmetic", "#if (1 + 2) * 3 == 9 && 7 % 4 == 3\nyes\n#else\nno\n#endif", "yes"},
        ExpansionCase{"defined", "#define X\n#if defined(X) && !defined Y\nok\n#endif", "ok"},
        ExpansionCase{"#elif chain", "#if 0\na\n#elif 0\nb\n#elif 1\nc\n#else\nd\n#endif", "c"},
        ExpansionCase{"skipped sections ignore directives", "#if 0\n#bogus\n#if 1\nx\n#endif\n#endif\nz", "z"},
        ExpansionCase{"#ifdef and #ifndef", "#define A\n#ifdef A\na\n#endif\n#ifndef A\nb\n#endif", "a"},
        ExpansionCase{"#undef", "#define A 1\n#undef A\nA", "A"},
        ExpansionCase{"macro in #if", "#define N 3\n#if N > 2\nbig\n#endif", "big"},
        ExpansionCase{"unknown pragma ignored", "#pragma warning(disable : 3205)\nx", "x"}),
    tavrin::test::caseName<ExpansionCase>);

TEST(Preprocessor, CallerMacrosAreDefinedFirstAndMayTakeParameters) {
  const Preprocessed result = preprocess("SCALE(3) LIGHTS EMPTY", {{"SCALE(x)", "(x * 2)"}, {"LIGHTS", "4"}, {"EMPTY", ""}});
  EXPECT_TRUE(result.ok) << result.messages;
  EXPECT_EQ(result.text, "( 3 * 2 ) 4");
}

struct ErrorCase {
  const char* name;
  const char* source;
  const char* message;  // the whole first message
};

class PreprocessorErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PreprocessorErrors, NameTheFileLineAndColumn) {
  const Preprocessed result = preprocess(GetParam().source);
  EXPECT_FALSE(result.ok);
  const std::vector<std::string> messages = lines(result.messages);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreprocessorErrors,
    ::testing::Values(
        ErrorCase{"unclosed if", "x\n  #if 1\n", "main.fx(2,4): error X1000: #if without #endif"},
        ErrorCase{"endif alone", "#endif", "main.fx(1,2): error X1000: #endif without #if"},
        ErrorCase{"else twice", "#if 1\n#else\n#else\n#endif", "main.fx(3,2): error X1000: #else after #else"},
        ErrorCase{"error directive", "\n#error stop here", "main.fx(2,2): error X1501: #error: stop here"},
        ErrorCase{"missing include", "#include \"missing.fxh\"",
                  "main.fx(1,2): error X1507: failed to open source file: 'missing.fxh'"},
        ErrorCase{"unclosed arguments", "#define F(x) x\nF(1",
                  "main.fx(2,1): error X1000: unexpected end of file in the arguments of macro 'F'"},
        ErrorCase{"argument count", "#define F(x) x\n  F(1, 2)",
                  "main.fx(2,3): error X1000: macro 'F' takes 1 argument(s), 2 given"},
        ErrorCase{"division by zero", "#if 1 / (2 - 2)\n#endif", "main.fx(1,2): error X1000: division by zero in #if expression"},
        ErrorCase{"bad directive", "#bogus", "main.fx(1,2): error X1000: invalid preprocessor directive 'bogus'"},
        ErrorCase{"unterminated comment", "a\n /* open", "main.fx(2,2): error X1000: unterminated comment"},
        ErrorCase{"newline in string", "a \"open\n", "main.fx(1,3): error X1000: newline in string constant"},
        ErrorCase{"redefining defined", "#define defined 1", "main.fx(1,9): error X1000: 'defined' cannot be defined"}),
    tavrin::test::caseName<ErrorCase>);

TEST(Preprocessor, MacrosThatGrowWithoutBoundAreStopped) {
  std::string source = "#define A0 x x\n";
  for (int i = 1; i <= 30; ++i) {
    source += "#define A" + std::to_string(i) + " A" + std::to_string(i - 1) + " A" + std::to_string(i - 1) + "\n";
  }
  source += "A30\n";
  const Preprocessed result = preprocess(source);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.messages.find("macro expansion is too large"), std::string::npos) << result.messages;
}

TEST(Preprocessor, IncludesGoThroughTheHandlerWithTheirParentAndAreClosed) {
  MemoryInclude include;
  include.files["outer.fxh"] = "outer\n#include \"inner.fxh\"\n";
  include.files["inner.fxh"] = "inner\n";
  const Preprocessed result = preprocess("main\n#include \"outer.fxh\"\n#include <inner.fxh>\nend", {}, &include);
  EXPECT_TRUE(result.ok) << result.messages;
  EXPECT_EQ(result.text, "main outer inner inner end");
  ASSERT_EQ(include.opened.size(), 3u);
  EXPECT_EQ(include.opened[0].first, "outer.fxh");
  EXPECT_EQ(include.opened[0].second, nullptr);
  EXPECT_EQ(include.opened[1].first, "inner.fxh");
  EXPECT_EQ(include.opened[1].second, include.files["outer.fxh"].data());
  EXPECT_EQ(include.open, 0);
}

TEST(Preprocessor, ErrorsInsideAnIncludeNameTheInclude) {
  MemoryInclude include;
  include.files["bad.fxh"] = "fine\n #error inside\n";
  const Preprocessed result = preprocess("#include \"bad.fxh\"", {}, &include);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(lines(result.messages).at(0), "bad.fxh(2,3): error X1501: #error: inside");
  EXPECT_EQ(include.open, 0);
}

TEST(Preprocessor, AnIncludeOfItselfStopsAtTheDepthLimit) {
  MemoryInclude include;
  include.files["self.fxh"] = "#include \"self.fxh\"\n";
  const Preprocessed result = preprocess("#include \"self.fxh\"", {}, &include);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.messages.find("#include nested too deeply"), std::string::npos) << result.messages;
  EXPECT_EQ(include.open, 0);
}

TEST(Preprocessor, PragmaOnceIncludesAFileOnce) {
  MemoryInclude include;
  include.files["once.fxh"] = "#pragma once\nonce\n";
  const Preprocessed result = preprocess("#include \"once.fxh\"\n#include \"once.fxh\"\nend", {}, &include);
  EXPECT_TRUE(result.ok) << result.messages;
  EXPECT_EQ(result.text, "once end");
}

}  // namespace
}  // namespace effects::test
