// The GLSL edits both sides of the layer make: whole identifiers only (never inside longer
// names or numbers), main wrapped whichever way it is spelt, declarations found and put after
// the # lines, and geometry inputs sized by the primitive.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "common/GlslEdit.h"

namespace {

using platform::GlslDeclaration;
using platform::GlslEdit;

struct EditCase {
  const char* name;
  std::string (*edit)(const std::string&);
  const char* glsl;
  const char* expected;
};

class GlslEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(GlslEdits, ChangeWhatTheyNameAndNothingElse) { EXPECT_EQ(GetParam().edit(GetParam().glsl), GetParam().expected); }

std::string renamePosition(const std::string& glsl) { return GlslEdit::renamed(glsl, "pos", "moved"); }
std::string replaceEmits(const std::string& glsl) { return GlslEdit::callsReplaced(glsl, "EmitVertex", "emit()"); }
std::string wrapMain(const std::string& glsl) { return GlslEdit::mainWrapped(glsl, "inner", "    a();\n", "    b();\n"); }
std::string declareUniform(const std::string& glsl) { return GlslEdit::declared(glsl, "uniform float u;\n"); }
std::string sizeForTriangles(const std::string& glsl) { return GlslEdit::geometryInputsSized(glsl, 3); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GlslEdits,
    ::testing::Values(
        EditCase{"rename_whole_identifiers", renamePosition, "vec4 pos; pos2 = pos.x + xpos + pos;",
                 "vec4 moved; pos2 = moved.x + xpos + moved;"},
        EditCase{"rename_skips_numbers", renamePosition, "float e = 1e5 + pos;", "float e = 1e5 + moved;"},
        EditCase{"calls_with_spaces", replaceEmits, "EmitVertex(); EmitVertex ( ); EmitVertices();",
                 "emit(); emit(); EmitVertices();"},
        EditCase{"calls_with_arguments_stay", replaceEmits, "EmitVertex(1);", "EmitVertex(1);"},
        EditCase{"wrap_main", wrapMain, "void main()\n{\n}\n",
                 "void inner()\n{\n}\nvoid main()\n{\n    a();\n    inner();\n    b();\n}\n"},
        EditCase{"wrap_main_void", wrapMain, "void main ( void ) {}\n",
                 "void inner() {}\nvoid main()\n{\n    a();\n    inner();\n    b();\n}\n"},
        EditCase{"no_main_no_wrapper", wrapMain, "void mainly() {}\n", "void mainly() {}\n"},
        EditCase{"declarations_after_the_hash_lines", declareUniform, "#version 330\n#extension X : enable\nvoid f();\n",
                 "#version 330\n#extension X : enable\nuniform float u;\nvoid f();\n"},
        EditCase{"geometry_inputs_sized_by_the_primitive", sizeForTriangles,
                 "layout(triangles) in;\nin vec4 a[6];\nflat in uvec4 b[3];\nout vec4 c[2];\nvec4 d[6];\n",
                 "layout(triangles) in;\nin vec4 a[3];\nflat in uvec4 b[3];\nout vec4 c[2];\nvec4 d[6];\n"}),
    tavrin::test::caseName<EditCase>);

TEST(GlslEdit, FindsADeclarationOnALineOfItsOwn) {
  const std::string glsl = "layout(location = 2) in vec3 tv_in2[4];\nflat out uvec4 tv_v_X0;\nvoid f() { tv_in2[0]; }\n";
  GlslDeclaration input;
  ASSERT_TRUE(GlslEdit::declarationOf(glsl, "tv_in2", input));
  EXPECT_EQ(glsl.substr(input.begin, input.end - input.begin), "layout(location = 2) in vec3 tv_in2[4];");
  EXPECT_EQ(input.qualifiers, "layout(location = 2) in");
  EXPECT_EQ(input.type, "vec3");
  EXPECT_EQ(input.array, "[4]");
  GlslDeclaration output;
  ASSERT_TRUE(GlslEdit::declarationOf(glsl, "tv_v_X0", output));
  EXPECT_EQ(output.qualifiers, "flat out");
  EXPECT_EQ(output.type, "uvec4");
  GlslDeclaration none;
  EXPECT_FALSE(GlslEdit::declarationOf(glsl, "f", none));
}

TEST(GlslEdit, ReadsTheVersionLine) {
  EXPECT_EQ(GlslEdit::version("#version 400\nvoid main() {}\n"), 400);
  EXPECT_EQ(GlslEdit::version("  # version 330 core\n"), 330);
  EXPECT_EQ(GlslEdit::version("void main() {}\n"), 110);
}

}  // namespace
