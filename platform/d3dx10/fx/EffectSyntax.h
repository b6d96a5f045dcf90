// What the effect parser reads from a preprocessed effect: the effect-level constructs
// (techniques, passes, state blocks, shader variables, strings, annotations), the
// effect variables with their types and constant-buffer places, the structs and functions
// the shaders are compiled from, and the edits that turn the token stream into plain HLSL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ShaderBytecode.h"
#include "d3dx10/fx/EffectExpression.h"
#include "d3dx10/fx/HlslType.h"

namespace platform {

struct Annotation {
  std::string name;
  HlslType type;  // numeric or string
  std::uint32_t elements = 0;
  std::vector<std::uint8_t> data;    // numeric values in constant-buffer packing
  std::vector<std::string> strings;  // string values
  SourceLocation where;
};

struct StateAssignment {
  std::string name;  // as written; state names are not case-sensitive
  std::uint16_t field = 0;  // which description field, once resolved (EffectStates)
  std::uint32_t index = 0;
  bool indexed = false;
  Expression value;
  SourceLocation where;
};

// A shader as a pass or shader variable names it.
struct ShaderExpression {
  enum class Form : std::uint8_t { Null, Compile, Variable };
  Form form = Form::Null;
  SourceLocation where;
  std::string profile;
  std::string entry;
  std::vector<std::string> arguments;  // HLSL text of each argument of the entry call
  bool streamOutput = false;           // ConstructGSWithSO
  std::string streamOutputDeclaration;
  std::string variable;                // Form::Variable
  std::uint32_t element = 0;
};

struct GlobalVariable {
  std::string name;
  SourceLocation where;
  HlslType type;
  std::uint32_t elements = 0;  // array size, 0 when not an array
  std::string semantic;
  std::vector<Annotation> annotations;
  bool shared = false;               // lives in the effect pool
  std::int32_t buffer = -1;          // numeric: its constant buffer
  std::uint32_t offset = 0;          // numeric: bytes into that buffer
  std::int32_t explicitOffset = -1;  // numeric: packoffset or register(c#), in bytes
  std::int32_t explicitSlot = -1;    // objects: register(t#) or register(s#)
  std::vector<std::uint8_t> initialData;             // numeric: packed initial value
  std::vector<std::vector<StateAssignment>> states;  // state objects: one block per element
  std::vector<std::string> samplerTextures;          // samplers: each element's "Texture = t", or ""
  std::vector<ShaderExpression> shaders;             // shader variables: one per element
  std::vector<std::string> strings;                  // strings: one per element
};

struct ConstantBufferSyntax {
  std::string name;
  SourceLocation where;
  bool textureBuffer = false;
  bool shared = false;
  std::int32_t explicitSlot = -1;
  std::vector<std::uint32_t> variables;  // indices of its GlobalVariables
  std::uint32_t size = 0;                // bytes, a whole number of registers
};

struct FunctionParameter {
  std::string name;
  std::string declaration;  // the parameter's HLSL text, for wrappers that pass it on
  std::string typeName;
  std::string semantic;
  std::string primitive;  // geometry shader input: point, line, triangle, lineadj, triangleadj
  bool isUniform = false;
  SourceLocation where;
};

struct FunctionSyntax {
  std::string name;
  SourceLocation where;
  std::string attributes;  // "[maxvertexcount(3)]", kept for wrappers
  std::string returnType;
  std::string returnSemantic;
  std::vector<FunctionParameter> parameters;
  bool hasBody = false;
  std::size_t begin = 0, end = 0;  // its tokens, attributes to closing brace
  std::vector<std::string> calls;  // the names its body calls, each once
};

// A pass's SetBlendState / SetDepthStencilState / SetRasterizerState.
struct PassStateAssignment {
  bool assigned = false;
  bool isNull = false;
  std::string variable;
  std::uint32_t element = 0;
  std::vector<Expression> arguments;  // blend factor and sample mask, or stencil reference
  SourceLocation where;
};

struct PassSyntax {
  std::string name;
  SourceLocation where;
  std::vector<Annotation> annotations;
  bool shaderAssigned[3] = {false, false, false};  // by ShaderStage
  ShaderExpression shaders[3];
  PassStateAssignment blend;
  PassStateAssignment depthStencil;
  PassStateAssignment rasterizer;
};

struct TechniqueSyntax {
  std::string name;
  SourceLocation where;
  std::vector<Annotation> annotations;
  std::vector<PassSyntax> passes;
};

struct StaticConstant {
  std::string name;
  Value value;
};

// Replaces tokens [begin, end) with `replacement` when the HLSL for the shaders is written.
struct TextEdit {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string replacement;
};

// Which variables a name in an effect expression may stand for; static constants come first
// either way. Constant: array sizes, initial values and annotations, which take constants only;
// every numeric variable resolves, so that its use is refused as not constant rather than
// reported as an unknown name. Evaluated: state and pass values, evaluated again whenever they
// are used, which read a variable as one Value of up to four components: only numeric
// variables that are neither matrices nor arrays.
enum class NameUse : std::uint8_t { Constant, Evaluated };

struct EffectSyntax {
  std::vector<Token> tokens;
  std::vector<TextEdit> edits;  // ordered, not overlapping
  std::vector<StructDefinition> structs;
  std::vector<FunctionSyntax> functions;
  std::vector<GlobalVariable> variables;       // effect variables, in declaration order
  std::vector<ConstantBufferSyntax> buffers;   // "$Globals" first when loose globals exist
  std::vector<TechniqueSyntax> techniques;
  std::vector<StaticConstant> constants;       // static const scalars and vectors

  const FunctionSyntax* function(const std::string& name, std::size_t uniformArguments) const;
  std::int32_t variableIndex(const std::string& name) const;
  // Turns a Name expression into the Constant or Variable it names; false when it names neither.
  bool resolveName(Expression& expression, NameUse use) const;
};

}  // namespace platform
