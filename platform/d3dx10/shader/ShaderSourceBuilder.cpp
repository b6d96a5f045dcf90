#include "d3dx10/shader/ShaderSourceBuilder.h"

#include "d3dx10/shader/ShaderTranslator.h"

namespace platform {
namespace {

std::string registers(std::uint32_t buffer) {
  return std::string(ShaderTranslator::bufferPrefix) + std::to_string(buffer) + "_r";
}

std::string converted(NumericBase base, const std::string& value) {
  switch (base) {
    case NumericBase::Float: return "asfloat(" + value + ")";
    case NumericBase::Int: return "asint(" + value + ")";
    case NumericBase::UInt: return value;
    case NumericBase::Bool: return "(" + value + " != 0)";
  }
  return value;
}

std::string plus(const std::string& expression, std::uint32_t value) {
  if (value == 0) return expression;
  return "(" + expression + " + " + std::to_string(value) + ")";
}

}  // namespace

std::string ShaderSourceBuilder::constantLoader() const {
  std::string out;
  for (std::size_t b = 0; b < syntax_.buffers.size(); ++b) {
    const std::uint32_t count = syntax_.buffers[b].size / ConstantLayout::registerSize;
    if (count == 0) continue;
    out += "cbuffer " + std::string(ShaderTranslator::bufferPrefix) + std::to_string(b) + " { uint4 " +
           registers(static_cast<std::uint32_t>(b)) + "[" + std::to_string(count) + "]; };\n";
  }
  out += "void fx_load_constants()\n{\n";
  for (const GlobalVariable& variable : syntax_.variables) {
    if (variable.buffer < 0) continue;
    load(out, variable.name, variable.type, variable.elements, static_cast<std::uint32_t>(variable.buffer),
         std::to_string(variable.offset / ConstantLayout::registerSize),
         variable.offset % ConstantLayout::registerSize / 4, 0);
  }
  out += "}\n";
  return out;
}

void ShaderSourceBuilder::load(std::string& out, const std::string& target, const HlslType& type,
                               std::uint32_t elements, std::uint32_t buffer, const std::string& registerExpression,
                               std::uint32_t component, int depth) const {
  if (elements > 0) {
    const std::string index = "fx_i" + std::to_string(depth);
    const std::uint32_t stride = layout_.stride(type) / ConstantLayout::registerSize;
    // Kept a loop: unrolled, a large array (255 bone matrices) makes a shader of thousands of
    // loads that every compiler after this one, the driver's included, takes seconds over.
    out += "[loop] for (int " + index + " = 0; " + index + " < " + std::to_string(elements) + "; ++" + index + ") {\n";
    load(out, target + "[" + index + "]", type, 0, buffer,
         "(" + registerExpression + " + " + std::to_string(stride) + " * " + index + ")", 0, depth + 1);
    out += "}\n";
    return;
  }
  if (type.isStruct()) {
    for (const StructMember& member : syntax_.structs[static_cast<std::size_t>(type.structIndex)].members) {
      load(out, target + "." + member.name, member.type, member.elements, buffer,
           plus(registerExpression, member.offset / ConstantLayout::registerSize),
           member.offset % ConstantLayout::registerSize / 4, depth);
    }
    return;
  }
  const std::string array = registers(buffer);
  static const std::string components = "xyzw";
  if (!type.isMatrix) {
    out += target + " = " +
           converted(type.base, array + "[" + registerExpression + "]." + components.substr(component, type.columns)) +
           ";\n";
    return;
  }
  out += target + " = " + type.spelling + "(";
  for (std::uint32_t row = 0; row < type.rows; ++row) {
    for (std::uint32_t column = 0; column < type.columns; ++column) {
      const std::uint32_t vector = type.rowMajor ? row : column;
      const std::uint32_t lane = type.rowMajor ? column : row;
      if (row != 0 || column != 0) out += ", ";
      out += converted(type.base, array + "[" + plus(registerExpression, vector) + "]." + components[lane]);
    }
  }
  out += ");\n";
}

bool ShaderSourceBuilder::entryPoint(const FunctionSyntax& function, const std::vector<std::string>& arguments,
                                     std::string& text, std::string& error) const {
  std::size_t uniforms = 0;
  for (const FunctionParameter& parameter : function.parameters) uniforms += parameter.isUniform ? 1 : 0;
  if (uniforms != arguments.size()) {
    error = "'" + function.name + "' has " + std::to_string(uniforms) + " uniform parameter(s) but " +
            std::to_string(arguments.size()) + " argument(s) are given";
    return false;
  }
  std::string parameters;
  std::string call;
  std::size_t argument = 0;
  for (const FunctionParameter& parameter : function.parameters) {
    if (!call.empty()) call += ", ";
    if (parameter.isUniform) {
      call += "(" + arguments[argument++] + ")";
      continue;
    }
    call += parameter.name;
    if (!parameters.empty()) parameters += ", ";
    parameters += parameter.declaration;
  }
  const bool returns = function.returnType != "void";
  text = function.attributes + "\n" + function.returnType + " " + entryName + "(" + parameters + ")" +
         (function.returnSemantic.empty() ? std::string() : " : " + function.returnSemantic) + "\n{\n" +
         "fx_load_constants();\n" + (returns ? "return " : "") + function.name + "(" + call + ");\n}\n";
  return true;
}

std::string ShaderSourceBuilder::syntaxCheckEntry() {
  return std::string("float4 ") + entryName + "() : SV_Position\n{\nfx_load_constants();\nreturn float4(0, 0, 0, 1);\n}\n";
}

}  // namespace platform
