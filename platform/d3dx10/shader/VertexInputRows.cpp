#include "d3dx10/shader/VertexInputRows.h"

#include <strings.h>

#include "common/GlslEdit.h"
#include "common/ShaderBytecode.h"

namespace platform {
namespace {

// A GLSL matrix type's columns and rows: "mat4x3" -> 4, 3; "mat3" -> 3, 3.
void matrixShape(const std::string& type, char& columns, char& rows) {
  columns = type[3];
  rows = type.size() > 5 ? type[5] : type[3];
}

// SPIRV-Cross gives a matrix one GLSL column per HLSL row; a column_major input's registers
// are the HLSL columns, so they make the transpose.
void matrixRegisters(const std::string& type, const InputRows& input, std::string& registerType,
                     std::string& whole) {
  char columns = 0;
  char rows = 0;
  matrixShape(type, columns, rows);
  registerType = std::string("vec") + (input.columns ? columns : rows);
  whole = input.columns ? std::string("transpose(mat") + rows + "x" + columns + "(" : type + "(";
}

bool sameSemantic(const std::string& declared, const std::string& semantic) {
  return strcasecmp(declared.c_str(), semantic.c_str()) == 0;
}

}  // namespace

bool rowMajorInput(const EffectSyntax& syntax, const std::string& entry, const std::string& semantic) {
  for (const FunctionSyntax& function : syntax.functions) {
    if (function.name != entry) continue;
    for (const FunctionParameter& parameter : function.parameters) {
      if (sameSemantic(parameter.semantic, semantic)) {
        return GlslEdit::uses(parameter.declaration, "row_major");
      }
      for (const StructDefinition& definition : syntax.structs) {
        if (definition.name != parameter.typeName) continue;
        for (const StructMember& member : definition.members) {
          if (sameSemantic(member.semantic, semantic)) return member.type.rowMajor;
        }
      }
    }
  }
  return false;
}

std::string splitInputRows(const std::string& glsl, const std::vector<InputRows>& inputs) {
  std::string out = glsl;
  std::string assignments;
  for (const InputRows& input : inputs) {
    const std::string name = vertexInputName(input.location);
    GlslDeclaration declaration;
    if (!GlslEdit::declarationOf(out, name, declaration)) continue;
    const std::string& type = declaration.type;
    const bool array = !declaration.array.empty();
    const std::string whole = "tv_rows" + std::to_string(input.location);
    std::string registerType = type;
    std::string constructor = type + "[" + std::to_string(input.rows) + "](";
    if (!array) matrixRegisters(type, input, registerType, constructor);
    std::string rows;
    for (std::uint32_t k = 0; k < input.rows; ++k) {
      const std::string row = vertexInputName(input.location + k);
      rows += "layout(location = " + std::to_string(input.location + k) + ") in " + registerType + " " + row + ";\n";
      constructor += (k == 0 ? "" : ", ") + row;
    }
    if (input.columns) constructor += ")";
    // The rows are named as the input was: renamed first, then declared in its place.
    const std::string rest = GlslEdit::renamed(out.substr(declaration.end), name, whole);
    out = GlslEdit::renamed(out.substr(0, declaration.begin), name, whole) + rows + type + " " + whole +
          declaration.array + ";" + rest;
    assignments += "    " + whole + " = " + constructor + ");\n";
  }
  if (assignments.empty()) return glsl;
  return GlslEdit::mainWrapped(out, "tv_inputMain", assignments, "");
}

}  // namespace platform
