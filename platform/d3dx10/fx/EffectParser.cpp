#include "d3dx10/fx/EffectParser.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "d3dx10/fx/AnnotationParser.h"
#include "d3dx10/fx/TechniqueParser.h"

namespace platform {
namespace {

const char* const storageModifiers[] = {"static", "const", "uniform", "extern", "shared", "volatile",
                                        "precise", "inline", "row_major", "column_major"};
const char* const parameterModifiers[] = {"in",     "out",      "inout",         "uniform",     "const",
                                          "precise", "row_major", "column_major", "nointerpolation", "linear",
                                          "centroid", "noperspective", "sample", "point", "line",
                                          "triangle", "lineadj", "triangleadj"};
const char* const memberModifiers[] = {"row_major", "column_major", "nointerpolation", "linear", "centroid",
                                       "noperspective", "sample", "precise"};
const char* const primitiveTypes[] = {"point", "line", "triangle", "lineadj", "triangleadj"};

template <std::size_t N>
bool oneOf(const std::string& word, const char* const (&list)[N]) {
  return std::find_if(std::begin(list), std::end(list), [&](const char* item) { return word == item; }) !=
         std::end(list);
}

bool isStateObject(const HlslType& type) {
  return type.isObject() && (type.objectType == D3D10_SVT_BLEND || type.objectType == D3D10_SVT_DEPTHSTENCIL ||
                             type.objectType == D3D10_SVT_RASTERIZER || type.objectType == D3D10_SVT_SAMPLER);
}

bool isShaderObject(const HlslType& type) {
  return type.isObject() && (type.objectType == D3D10_SVT_VERTEXSHADER || type.objectType == D3D10_SVT_PIXELSHADER ||
                             type.objectType == D3D10_SVT_GEOMETRYSHADER);
}

// Objects the shaders themselves declare: they stay in the HLSL.
bool isShaderResource(const HlslType& type) {
  if (!type.isObject()) return false;
  switch (type.objectType) {
    case D3D10_SVT_TEXTURE: case D3D10_SVT_TEXTURE1D: case D3D10_SVT_TEXTURE1DARRAY: case D3D10_SVT_TEXTURE2D:
    case D3D10_SVT_TEXTURE2DARRAY: case D3D10_SVT_TEXTURE2DMS: case D3D10_SVT_TEXTURE2DMSARRAY:
    case D3D10_SVT_TEXTURE3D: case D3D10_SVT_TEXTURECUBE: case D3D10_SVT_TEXTURECUBEARRAY:
    case D3D10_SVT_BUFFER:
      return true;
    default:
      return false;
  }
}

bool containsObjects(const HlslType& type, const std::vector<StructDefinition>& structs) {
  if (type.isObject()) return true;
  if (!type.isStruct() || type.structIndex < 0) return false;
  for (const StructMember& member : structs[static_cast<std::size_t>(type.structIndex)].members) {
    if (containsObjects(member.type, structs)) return true;
  }
  return false;
}

std::string arraySuffix(std::uint32_t elements) {
  return elements == 0 ? std::string() : "[" + std::to_string(elements) + "]";
}

}  // namespace

EffectParser::EffectParser(EffectSyntax& syntax, CompileMessages& messages, const EffectParseOptions& options)
    : syntax_(syntax),
      messages_(messages),
      options_(options),
      cursor_(syntax.tokens, messages),
      types_(syntax.structs, typedefs_, options.direct3D9),
      loops_(syntax.tokens, types_, messages),
      sampling_(syntax, messages, options.direct3D9),
      layout_(syntax.structs),
      resolver_([this](Expression& expression) { return syntax_.resolveName(expression, NameUse::Constant); }),
      rowMajorPacking_(options.rowMajorDefault) {
  ConstantBufferSyntax globals;
  globals.name = "$Globals";
  syntax_.buffers.push_back(globals);
  bufferEnds_.push_back(0);
}

bool EffectParser::parse() {
  for (const Token& token : syntax_.tokens) {
    if (token.kind != TokenKind::Other) continue;
    const auto byte = static_cast<unsigned char>(token.text[0]);
    char shown[8];
    if (byte >= 0x21 && byte < 0x7F) {
      std::snprintf(shown, sizeof shown, "%c", byte);
    } else {
      std::snprintf(shown, sizeof shown, "\\x%02X", static_cast<unsigned>(byte));
    }
    messages_.error(token.where, std::string("syntax error: unexpected character '") + shown + "'");
  }
  if (messages_.hasErrors()) return false;
  while (!cursor_.atEnd() && !messages_.full()) topLevel();
  finish();
  return !messages_.hasErrors();
}

void EffectParser::topLevel() {
  const Token& token = cursor_.peek();
  if (token.kind == TokenKind::Pragma) {
    pragma(token);
    cursor_.next();
    return;
  }
  if (cursor_.accept(";")) return;
  if (token.isKeyword("technique10")) return technique();
  if (token.isKeyword("technique")) return direct3D9Technique();
  if (token.isKeyword("technique11") || token.isKeyword("fxgroup")) {
    cursor_.error(token, "'" + token.text + "' needs Direct3D 11 effects (fx_5_0)");
    cursor_.next();
    cursor_.skipStatement();
    return;
  }
  if (token.isIdentifier("struct")) return structDefinition();
  if (token.isIdentifier("cbuffer") || token.isIdentifier("tbuffer")) return constantBuffer();
  const Token& after = cursor_.peek(1);
  if (token.isIdentifier("shared") && (after.isIdentifier("cbuffer") || after.isIdentifier("tbuffer"))) {
    return constantBuffer();
  }
  if (token.isIdentifier("typedef")) return typedefDeclaration();
  declaration(-1);
}

void EffectParser::technique() {
  const std::size_t start = cursor_.position();
  TechniqueSyntax technique;
  TechniqueParser parser(cursor_, types_, resolver_);
  if (!parser.technique(technique)) {
    cursor_.skipStatement();
    return;
  }
  for (const TechniqueSyntax& earlier : syntax_.techniques) {
    if (!technique.name.empty() && earlier.name == technique.name) {
      messages_.error(technique.where, "technique '" + technique.name + "' is defined twice");
    }
  }
  syntax_.techniques.push_back(std::move(technique));
  edit(start, cursor_.position(), "");
}

// Effects written for both APIs carry Direct3D 9 techniques beside their technique10 ones; fx_4_0
// leaves them out of the effect.
void EffectParser::direct3D9Technique() {
  const std::size_t start = cursor_.position();
  const Token& keyword = cursor_.next();
  std::string name;
  if (cursor_.peek().kind == TokenKind::Identifier) name = cursor_.next().text;
  bool inAnnotations = false;  // their values end in ';'
  while (inAnnotations || !cursor_.peek().is("{")) {
    if (cursor_.atEnd() || (!inAnnotations && (cursor_.peek().is(";") || cursor_.peek().is("}")))) {
      cursor_.errorHere("syntax error: expected '{' after the technique's name, found " + describe(cursor_.peek()));
      cursor_.skipStatement();
      return;
    }
    if (cursor_.peek().is("<")) inAnnotations = true;
    if (cursor_.peek().is(">")) inAnnotations = false;
    cursor_.next();
  }
  if (!cursor_.skipBalanced()) return;
  cursor_.accept(";");
  messages_.warning(keyword.where, "technique '" + name + "' is a Direct3D 9 technique; fx_4_0 leaves it out");
  edit(start, cursor_.position(), "");
}

void EffectParser::pragma(const Token& token) {
  if (token.text.find("row_major") != std::string::npos) {
    rowMajorPacking_ = true;
  } else if (token.text.find("column_major") != std::string::npos) {
    rowMajorPacking_ = false;
  } else {
    messages_.error(token.where, "#pragma pack_matrix expects row_major or column_major");
  }
}

void EffectParser::structDefinition() {
  cursor_.next();
  StructDefinition definition;
  const Token& nameToken = cursor_.peek();
  if (!cursor_.expectIdentifier(definition.name, "a struct name") || !cursor_.expect("{")) {
    cursor_.skipStatement();
    return;
  }
  while (!cursor_.accept("}")) {
    bool memberRowMajor = rowMajorPacking_;
    while (cursor_.peek().kind == TokenKind::Identifier && oneOf(cursor_.peek().text, memberModifiers)) {
      if (cursor_.peek().text == "row_major") memberRowMajor = true;
      if (cursor_.peek().text == "column_major") memberRowMajor = false;
      cursor_.next();
    }
    HlslType type;
    if (!types_.parse(cursor_, memberRowMajor, type)) {
      cursor_.skipStatement();
      return;
    }
    do {
      StructMember member;
      member.type = type;
      if (!cursor_.expectIdentifier(member.name, "a member name") || !arraySize(member.elements)) {
        cursor_.skipStatement();
        return;
      }
      if (cursor_.accept(":") && !cursor_.expectIdentifier(member.semantic, "a semantic")) {
        cursor_.skipStatement();
        return;
      }
      definition.members.push_back(std::move(member));
    } while (cursor_.accept(","));
    if (!cursor_.expect(";")) {
      cursor_.skipStatement();
      return;
    }
  }
  if (cursor_.peek().kind == TokenKind::Identifier) {
    cursor_.errorHere("declare variables of struct '" + definition.name + "' in a declaration of their own");
    cursor_.skipStatement();
    return;
  }
  cursor_.expect(";");
  for (const StructDefinition& earlier : syntax_.structs) {
    if (earlier.name == definition.name) cursor_.error(nameToken, "struct '" + definition.name + "' is defined twice");
  }
  layout_.layOut(definition);
  syntax_.structs.push_back(std::move(definition));
}

void EffectParser::constantBuffer() {
  const std::size_t start = cursor_.position();
  ConstantBufferSyntax buffer;
  buffer.shared = cursor_.peek().isIdentifier("shared");
  if (buffer.shared) cursor_.next();
  buffer.where = cursor_.peek().where;
  buffer.textureBuffer = cursor_.next().text == "tbuffer";
  if (!cursor_.expectIdentifier(buffer.name, "a buffer name")) {
    cursor_.skipStatement();
    return;
  }
  if (cursor_.accept(":")) {
    GlobalVariable scratch;
    if (!cursor_.peek().isIdentifier("register") || !registerBinding(scratch, false)) {
      cursor_.errorHere("syntax error: expected register(...) after the buffer name");
      cursor_.skipStatement();
      return;
    }
    buffer.explicitSlot = scratch.explicitSlot;
  }
  if (!cursor_.expect("{")) {
    cursor_.skipStatement();
    return;
  }
  edit(start, cursor_.position(), "");
  for (const ConstantBufferSyntax& earlier : syntax_.buffers) {
    if (earlier.name == buffer.name) messages_.error(buffer.where, "buffer '" + buffer.name + "' is defined twice");
  }
  const auto index = static_cast<std::int32_t>(syntax_.buffers.size());
  syntax_.buffers.push_back(buffer);
  bufferEnds_.push_back(0);
  while (!cursor_.peek().is("}")) {
    if (cursor_.atEnd() || messages_.full()) {
      messages_.error(buffer.where, "syntax error: buffer '" + buffer.name + "' is never closed");
      return;
    }
    if (cursor_.accept(";")) continue;
    declaration(index);
  }
  const std::size_t closing = cursor_.position();
  cursor_.next();
  cursor_.accept(";");
  edit(closing, cursor_.position(), "");
}

void EffectParser::typedefDeclaration() {
  cursor_.next();
  Modifiers found;
  HlslType type;
  std::string name;
  if (!modifiers(found) || !types_.parse(cursor_, rowMajor(found), type) ||
      !cursor_.expectIdentifier(name, "a type name")) {
    cursor_.skipStatement();
    return;
  }
  if (cursor_.peek().is("[")) {
    cursor_.errorHere("typedefs of arrays are not supported");
    cursor_.skipStatement();
    return;
  }
  if (!cursor_.expect(";")) cursor_.skipStatement();
  type.name = name;
  typedefs_[name] = type;
}

bool EffectParser::modifiers(Modifiers& found) {
  while (cursor_.peek().kind == TokenKind::Identifier) {
    const std::string& word = cursor_.peek().text;
    if (!oneOf(word, storageModifiers)) return true;
    if (word == "static") found.isStatic = true;
    if (word == "const") found.isConst = true;
    if (word == "shared") found.isShared = true;
    if (word == "row_major") found.rowMajor = true;
    if (word == "column_major") found.columnMajor = true;
    cursor_.next();
  }
  return true;
}

bool EffectParser::rowMajor(const Modifiers& modifiers) const {
  if (modifiers.rowMajor) return true;
  if (modifiers.columnMajor) return false;
  return rowMajorPacking_;
}

void EffectParser::declaration(std::int32_t buffer) {
  const std::size_t start = cursor_.position();
  std::string attributes;
  while (cursor_.peek().is("[")) {
    const std::size_t from = cursor_.position();
    if (!cursor_.skipBalanced()) return;
    attributes += text(from, cursor_.position());
  }
  Modifiers found;
  HlslType type;
  if (!modifiers(found) || !types_.parse(cursor_, rowMajor(found), type)) {
    cursor_.skipStatement();
    return;
  }
  const Token& name = cursor_.peek();
  if (name.kind != TokenKind::Identifier) {
    cursor_.errorHere("syntax error: expected a name, found " + describe(name));
    cursor_.skipStatement();
    return;
  }
  if (cursor_.peek(1).is("(")) {
    if (buffer >= 0) {
      cursor_.error(name, "functions cannot be declared inside a constant buffer");
      cursor_.skipStatement();
      return;
    }
    function(start, attributes, type, name);
    return;
  }
  std::string replacement;
  for (;;) {
    if (!declarator(found, type, buffer, replacement)) {
      cursor_.skipStatement();
      return;
    }
    if (cursor_.accept(",")) continue;
    if (!cursor_.expect(";")) {
      cursor_.skipStatement();
      return;
    }
    break;
  }
  if (!found.isStatic) edit(start, cursor_.position(), replacement);
}

void EffectParser::function(std::size_t start, const std::string& attributes, const HlslType& returnType,
                           const Token& name) {
  FunctionSyntax function;
  function.name = name.text;
  function.where = name.where;
  function.attributes = attributes;
  function.returnType = returnType.spelling;
  cursor_.next();
  cursor_.next();  // "("
  if (cursor_.peek().isIdentifier("void") && cursor_.peek(1).is(")")) cursor_.next();
  if (!cursor_.accept(")")) {
    for (;;) {
      FunctionParameter parameter;
      if (!this->parameter(parameter)) {
        cursor_.skipStatement();
        return;
      }
      function.parameters.push_back(std::move(parameter));
      if (cursor_.accept(")")) break;
      if (!cursor_.expect(",")) {
        cursor_.skipStatement();
        return;
      }
    }
  }
  if (cursor_.accept(":") && !cursor_.expectIdentifier(function.returnSemantic, "a semantic")) {
    cursor_.skipStatement();
    return;
  }
  if (cursor_.peek().is("{")) {
    const std::size_t body = cursor_.position();
    if (!cursor_.skipBalanced()) return;
    function.hasBody = true;
    function.calls = calledNames(body, cursor_.position());
    functionBody(start, body, cursor_.position());
  } else if (!cursor_.expect(";")) {
    cursor_.skipStatement();
    return;
  }
  function.begin = start;
  function.end = cursor_.position();
  syntax_.functions.push_back(std::move(function));
}

std::vector<std::string> EffectParser::calledNames(std::size_t begin, std::size_t end) const {
  std::vector<std::string> names;
  for (std::size_t i = begin; i + 1 < end; ++i) {
    const Token& token = syntax_.tokens[i];
    if (token.kind != TokenKind::Identifier || !syntax_.tokens[i + 1].is("(")) continue;
    if (std::find(names.begin(), names.end(), token.text) == names.end()) names.push_back(token.text);
  }
  return names;
}

// Legacy HLSL in a body: loop variables used after their loop, Direct3D 9 texture intrinsics.
void EffectParser::functionBody(std::size_t start, std::size_t begin, std::size_t end) {
  std::vector<TextEdit> edits;
  loops_.hoist(begin, end, edits);
  sampling_.rewrite(start, begin, end, edits);
  std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) { return a.begin < b.begin; });
  syntax_.edits.insert(syntax_.edits.end(), edits.begin(), edits.end());
}

bool EffectParser::parameter(FunctionParameter& parameter) {
  const std::size_t begin = cursor_.position();
  parameter.where = cursor_.peek().where;
  bool rowMajorParameter = rowMajorPacking_;
  while (cursor_.peek().kind == TokenKind::Identifier && oneOf(cursor_.peek().text, parameterModifiers)) {
    const std::string& word = cursor_.next().text;
    if (word == "uniform") parameter.isUniform = true;
    if (word == "row_major") rowMajorParameter = true;
    if (word == "column_major") rowMajorParameter = false;
    if (oneOf(word, primitiveTypes)) parameter.primitive = word;
  }
  HlslType type;
  if (!types_.parse(cursor_, rowMajorParameter, type)) return false;
  parameter.typeName = type.isStruct() ? type.name : type.spelling;
  if (!cursor_.expectIdentifier(parameter.name, "a parameter name")) return false;
  while (cursor_.peek().is("[")) {
    if (!cursor_.skipBalanced()) return false;
  }
  if (cursor_.accept(":") && !cursor_.expectIdentifier(parameter.semantic, "a semantic")) return false;
  parameter.declaration = text(begin, cursor_.position());
  if (cursor_.accept("=")) {
    while (!cursor_.peek().is(",") && !cursor_.peek().is(")")) {
      if (cursor_.atEnd() || cursor_.peek().is(";") || cursor_.peek().is("{")) {
        cursor_.errorHere("syntax error: unexpected " + describe(cursor_.peek()) + " in a default value");
        return false;
      }
      if (cursor_.peek().is("(") || cursor_.peek().is("[")) {
        if (!cursor_.skipBalanced()) return false;
      } else {
        cursor_.next();
      }
    }
  }
  return true;
}

bool EffectParser::declarator(const Modifiers& modifiers, const HlslType& type, std::int32_t buffer,
                              std::string& replacement) {
  GlobalVariable variable;
  variable.type = type;
  variable.where = cursor_.peek().where;
  variable.shared = modifiers.isShared || (buffer >= 0 && syntax_.buffers[static_cast<std::size_t>(buffer)].shared);
  if (!declaratorName(variable)) return false;
  if (modifiers.isStatic) return skipStaticInitializer(variable);
  if (!initialValue(variable)) return false;
  return addVariable(std::move(variable), buffer, replacement);
}

// The name, array size, semantic, register bindings and annotations.
bool EffectParser::declaratorName(GlobalVariable& variable) {
  if (!cursor_.expectIdentifier(variable.name, "a variable name")) return false;
  if (cursor_.peek().is("[") && cursor_.peek(1).is("]")) {
    if (!unsizedElements(variable)) return false;
  } else if (!arraySize(variable.elements)) {
    return false;
  }
  while (cursor_.accept(":")) {
    if (cursor_.peek().isIdentifier("register") || cursor_.peek().isIdentifier("packoffset")) {
      if (!registerBinding(variable, variable.type.isNumeric() || variable.type.isStruct())) return false;
    } else if (!cursor_.expectIdentifier(variable.semantic, "a semantic")) {
      return false;
    }
  }
  return !cursor_.peek().is("<") || AnnotationParser::parse(cursor_, types_, resolver_, variable.annotations);
}

// Static variables stay in the HLSL as they are; their initializers are only stepped over.
bool EffectParser::skipStaticInitializer(const GlobalVariable& variable) {
  if (!cursor_.accept("=")) return true;
  recordStaticConstant(cursor_.position(), variable.type, variable.elements, variable.name);
  while (!cursor_.peek().is(",") && !cursor_.peek().is(";")) {
    if (cursor_.atEnd() || cursor_.peek().is("}")) {
      cursor_.errorHere("syntax error: unexpected " + describe(cursor_.peek()) + " in an initializer");
      return false;
    }
    if (cursor_.peek().is("(") || cursor_.peek().is("{") || cursor_.peek().is("[")) {
      if (!cursor_.skipBalanced()) return false;
    } else {
      cursor_.next();
    }
  }
  return true;
}

// The initializer, if any; object variables without one get a default for every element.
bool EffectParser::initialValue(GlobalVariable& variable) {
  const HlslType& type = variable.type;
  const bool blockFollows = cursor_.peek(1).is("{") || cursor_.peek(1).isKeyword("sampler_state");
  if (isStateObject(type) && (cursor_.peek().is("{") || (cursor_.peek().is("=") && blockFollows))) {
    cursor_.accept("=");
    if (!stateBlocks(variable)) return false;
  } else if (cursor_.accept("=")) {
    if (type.isNumeric() || type.isStruct()) {
      std::vector<ScalarSlot> slots;
      ConstantData::scalarSlots(layout_, type, variable.elements, 0, slots);
      if (!InitializerParser::parse(cursor_, resolver_, slots, variable.initialData, false)) return false;
    } else if (!objectInitializer(variable)) {
      return false;
    }
  }
  const std::uint32_t count = std::max<std::uint32_t>(1, variable.elements);
  if (isStateObject(type) && variable.states.empty()) variable.states.resize(count);
  if (type.objectType == D3D10_SVT_SAMPLER) variable.samplerTextures.resize(variable.states.size());
  if (isShaderObject(type) && variable.shaders.empty()) variable.shaders.resize(count);
  if (type.isObject() && type.objectType == D3D10_SVT_STRING) variable.strings.resize(count);
  return true;
}

// Records the effect variable and adds what the shaders declare in its place to `replacement`:
// numeric variables become statics loaded from their buffer, textures and samplers stay.
bool EffectParser::addVariable(GlobalVariable variable, std::int32_t buffer, std::string& replacement) {
  const HlslType& type = variable.type;
  if (syntax_.variableIndex(variable.name) >= 0) {
    messages_.error(variable.where, "redefinition of '" + variable.name + "'");
    return false;
  }
  if (type.isNumeric() || type.isStruct()) {
    if (containsObjects(type, syntax_.structs)) {
      messages_.error(variable.where, "'" + variable.name + "': structs with objects cannot be effect variables");
      return false;
    }
    // One value for every effect of a pool needs one buffer for all of them.
    if (variable.shared && (buffer < 0 || !syntax_.buffers[static_cast<std::size_t>(buffer)].shared)) {
      messages_.error(variable.where, "'" + variable.name + "': a shared numeric variable belongs in a shared cbuffer");
      return false;
    }
    placeInBuffer(variable, buffer < 0 ? 0 : buffer);
    replacement += "static " + type.spelling + " " + variable.name + arraySuffix(variable.elements) + "; ";
  } else if (isShaderResource(type) || (type.isObject() && type.objectType == D3D10_SVT_SAMPLER)) {
    // The declaration's edit is the next one made.
    if (type.objectType == D3D10_SVT_TEXTURE) untypedTextures_[variable.name] = syntax_.edits.size();
    replacement += type.spelling + " " + variable.name + arraySuffix(variable.elements) + "; ";
  }
  syntax_.variables.push_back(std::move(variable));
  return true;
}

bool EffectParser::arraySize(std::uint32_t& elements) {
  std::uint32_t total = 0;
  while (cursor_.peek().is("[")) {
    const Token& open = cursor_.next();
    Expression size;
    if (!EffectExpression::parse(cursor_, size) || !EffectExpression::resolve(size, resolver_, messages_)) {
      return false;
    }
    const Value value = EffectExpression::evaluate(size, VariableReader{});
    if (EffectExpression::readsVariables(size) || value.kind == ValueKind::Float || value.first() < 1 ||
        value.first() > 65536) {
      cursor_.error(open, "an array size must be a constant from 1 to 65536");
      return false;
    }
    const auto count = static_cast<std::uint32_t>(value.first());
    total = total == 0 ? count : total * count;
    if (total > 65536) {
      cursor_.error(open, "array too large");
      return false;
    }
    if (!cursor_.expect("]")) return false;
  }
  elements = total;
  return true;
}

// "float w[] = {...}": the initializer gives the size. Its values are counted on a copy of
// the cursor, then read again as those of an array of that size.
bool EffectParser::unsizedElements(GlobalVariable& variable) {
  const Token& open = cursor_.next();
  cursor_.next();  // "]"
  if (cursor_.peek().is("[")) {
    cursor_.errorHere("only the first size of an array may be left to its initializer");
    return false;
  }
  if (!cursor_.peek().is("=") || !(variable.type.isNumeric() || variable.type.isStruct())) {
    cursor_.error(open, "'" + variable.name + "': an array without a size needs a numeric initializer to size it");
    return false;
  }
  TokenCursor probe = cursor_;
  probe.next();
  std::vector<ScalarSlot> one;
  ConstantData::scalarSlots(layout_, variable.type, 0, 0, one);
  std::size_t scalars = 0;
  if (!InitializerParser::count(probe, resolver_, scalars)) return false;
  if (one.empty() || scalars == 0 || scalars % one.size() != 0 || scalars / one.size() > 65536) {
    cursor_.error(cursor_.peek(1), "the initializer of '" + variable.name + "' does not fill a whole number of " +
                                       variable.type.name + " elements");
    return false;
  }
  variable.elements = static_cast<std::uint32_t>(scalars / one.size());
  return true;
}

bool EffectParser::registerBinding(GlobalVariable& variable, bool numeric) {
  const Token& keyword = cursor_.next();
  const bool packoffset = keyword.text == "packoffset";
  if (!cursor_.expect("(")) return false;
  const Token& binding = cursor_.peek();
  std::string name;
  if (!cursor_.expectIdentifier(name, packoffset ? "a register like c4" : "a register like t0")) return false;
  // Profiles may qualify a register: register(ps, t0). Only the register itself matters here.
  if (cursor_.accept(",")) {
    if (!cursor_.expectIdentifier(name, "a register")) return false;
  }
  const char kind = static_cast<char>(name.empty() ? 0 : (name[0] | 0x20));
  const std::string digits = name.substr(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5 ||
      (packoffset && kind != 'c') || (kind != 'c' && kind != 't' && kind != 's' && kind != 'b')) {
    cursor_.error(binding, "invalid register '" + name + "'");
    return false;
  }
  const int index = std::stoi(digits);
  int component = 0;
  if (cursor_.accept(".")) {
    std::string swizzle;
    if (!cursor_.expectIdentifier(swizzle, "a component")) return false;
    const std::string components = "xyzw";
    if (swizzle.size() != 1 || components.find(swizzle[0]) == std::string::npos) {
      cursor_.error(binding, "invalid register component '" + swizzle + "'");
      return false;
    }
    component = static_cast<int>(components.find(swizzle[0]));
  }
  if (!cursor_.expect(")")) return false;
  if (kind == 'c') {
    if (!numeric) {
      cursor_.error(binding, "only numeric variables are placed in constant registers");
      return false;
    }
    if (index >= static_cast<int>(maxRegisters)) {
      cursor_.error(binding, "register '" + name + "' is beyond the constant buffer");
      return false;
    }
    variable.explicitOffset = index * 16 + component * 4;
  } else {
    variable.explicitSlot = index;
  }
  return true;
}

bool EffectParser::stateBlocks(GlobalVariable& variable) {
  if (variable.elements == 0) {
    variable.states.emplace_back();
    return stateBlock(variable, variable.states.back());
  }
  if (!cursor_.expect("{")) return false;
  while (!cursor_.accept("}")) {
    if (variable.states.size() >= variable.elements) {
      cursor_.errorHere("more state blocks than elements of '" + variable.name + "'");
      return false;
    }
    variable.states.emplace_back();
    if (!stateBlock(variable, variable.states.back())) return false;
    if (!cursor_.accept(",")) {
      if (!cursor_.expect("}")) return false;
      break;
    }
  }
  variable.states.resize(variable.elements);
  return true;
}

// One block of states; a sampler's block may be written "sampler_state { ... }" and name the
// texture it samples, which Direct3D 10 keeps beside the sampler rather than in it.
bool EffectParser::stateBlock(GlobalVariable& variable, std::vector<StateAssignment>& block) {
  const HlslType& type = variable.type;
  const bool sampler = type.objectType == D3D10_SVT_SAMPLER;
  std::string texture;
  if (cursor_.peek().isKeyword("sampler_state")) {
    if (!sampler) {
      cursor_.errorHere("sampler_state initializes samplers, not '" + type.name + "'");
      return false;
    }
    cursor_.next();
  }
  if (!cursor_.expect("{")) return false;
  while (!cursor_.accept("}")) {
    StateAssignment assignment;
    assignment.where = cursor_.peek().where;
    if (sampler && cursor_.peek().isKeyword("Texture") && cursor_.peek(1).is("=")) {
      cursor_.next();
      cursor_.next();
      if (!samplerTexture(texture) || !cursor_.expect(";")) return false;
      continue;
    }
    if (!cursor_.expectIdentifier(assignment.name, "a state name")) return false;
    if (cursor_.accept("[")) {
      if (!EffectExpression::parseIndex(cursor_, assignment.index)) return false;
      assignment.indexed = true;
    }
    if (!cursor_.expect("=")) return false;
    if (cursor_.peek().is("<")) {
      cursor_.errorHere("'" + assignment.name + " = <...>' is Direct3D 9 effect syntax, which fx_4_0 does not accept");
      return false;
    }
    if (!EffectExpression::parse(cursor_, assignment.value) || !cursor_.expect(";")) return false;
    block.push_back(std::move(assignment));
  }
  if (sampler) variable.samplerTextures.push_back(texture);
  return true;
}

// "Texture = <t>", "Texture = (t)" or "Texture = t": t must be a texture declared before.
bool EffectParser::samplerTexture(std::string& texture) {
  const char* closer = cursor_.accept("<") ? ">" : cursor_.accept("(") ? ")" : nullptr;
  const Token& name = cursor_.peek();
  if (!cursor_.expectIdentifier(texture, "a texture")) return false;
  const std::int32_t index = syntax_.variableIndex(texture);
  if (index < 0 || !isShaderResource(syntax_.variables[static_cast<std::size_t>(index)].type)) {
    cursor_.error(name, "'" + texture + "' is not a texture declared before the sampler");
    return false;
  }
  return closer == nullptr || cursor_.expect(closer);
}

bool EffectParser::objectInitializer(GlobalVariable& variable) {
  const HlslType& type = variable.type;
  const bool list = cursor_.peek().is("{");
  if (isShaderObject(type)) {
    if (list) cursor_.next();
    do {
      ShaderExpression shader;
      TechniqueParser parser(cursor_, types_, resolver_);
      if (!parser.shaderExpression(shader)) return false;
      variable.shaders.push_back(std::move(shader));
    } while (list && cursor_.accept(",") && !cursor_.peek().is("}"));
    if (list && !cursor_.expect("}")) return false;
  } else if (type.objectType == D3D10_SVT_STRING) {
    if (list) cursor_.next();
    do {
      if (cursor_.peek().kind != TokenKind::String) {
        cursor_.errorHere("syntax error: expected a string for '" + variable.name + "'");
        return false;
      }
      variable.strings.push_back(AnnotationParser::stringValue(cursor_.next()));
    } while (list && cursor_.accept(",") && !cursor_.peek().is("}"));
    if (list && !cursor_.expect("}")) return false;
  } else {
    cursor_.errorHere("'" + variable.name + "' of type '" + type.name + "' cannot be initialized");
    return false;
  }
  const std::size_t count = std::max<std::uint32_t>(1, variable.elements);
  const std::size_t given = isShaderObject(type) ? variable.shaders.size() : variable.strings.size();
  if (given > count) {
    messages_.error(variable.where, "too many initializers for '" + variable.name + "'");
    return false;
  }
  if (isShaderObject(type)) variable.shaders.resize(count);
  if (type.objectType == D3D10_SVT_STRING) variable.strings.resize(count);
  return true;
}

void EffectParser::placeInBuffer(GlobalVariable& variable, std::int32_t buffer) {
  const auto index = static_cast<std::size_t>(buffer);
  const std::uint32_t size = layout_.size(variable.type, variable.elements);
  std::uint32_t offset = 0;
  if (variable.explicitOffset >= 0) {
    offset = static_cast<std::uint32_t>(variable.explicitOffset);
    const bool straddles = layout_.place(offset, variable.type, variable.elements) != offset;
    if (straddles) {
      messages_.error(variable.where, "'" + variable.name + "' does not fit at the register it is packed to");
      return;
    }
  } else {
    offset = layout_.place(bufferEnds_[index], variable.type, variable.elements);
  }
  for (std::uint32_t other : syntax_.buffers[index].variables) {
    const GlobalVariable& earlier = syntax_.variables[other];
    const std::uint32_t earlierSize = layout_.size(earlier.type, earlier.elements);
    if (offset < earlier.offset + earlierSize && earlier.offset < offset + size) {
      messages_.error(variable.where, "'" + variable.name + "' overlaps '" + earlier.name + "' in its constant buffer");
      return;
    }
  }
  if (offset + size > maxRegisters * ConstantLayout::registerSize) {
    messages_.error(variable.where, "'" + variable.name + "' does not fit in a constant buffer (4096 registers)");
    return;
  }
  variable.buffer = buffer;
  variable.offset = offset;
  bufferEnds_[index] = std::max(bufferEnds_[index], layout_.end(offset, variable.type, variable.elements));
  syntax_.buffers[index].variables.push_back(static_cast<std::uint32_t>(syntax_.variables.size()));
}

void EffectParser::recordStaticConstant(std::size_t initializer, const HlslType& type, std::uint32_t elements,
                                        const std::string& name) {
  if (!type.isNumeric() || type.isMatrix || elements != 0) return;
  // Static initializers are HLSL and may call functions; only the ones this parser can
  // evaluate become constants for effect expressions, the others are left to the shaders.
  CompileMessages scratch;
  TokenCursor probe(syntax_.tokens, scratch);
  probe.seek(initializer);
  Expression expression;
  if (!EffectExpression::parse(probe, expression) || !(probe.peek().is(";") || probe.peek().is(","))) return;
  if (!EffectExpression::resolve(expression, resolver_, scratch) || EffectExpression::readsVariables(expression)) return;
  Value value = EffectExpression::evaluate(expression, VariableReader{});
  ValueKind kind = ValueKind::Float;
  std::uint8_t count = 1;
  if (!EffectExpression::vectorType(type.name, kind, count)) return;
  Expression cast;
  cast.op = Expression::Op::Construct;
  cast.kind = kind;
  cast.count = count;
  Expression operand;
  operand.constant = value;
  cast.operands.push_back(operand);
  syntax_.constants.push_back(StaticConstant{name, EffectExpression::evaluate(cast, VariableReader{})});
}

void EffectParser::finish() {
  spellUntypedTextures();
  if (syntax_.buffers[0].variables.empty()) {
    syntax_.buffers.erase(syntax_.buffers.begin());
    bufferEnds_.erase(bufferEnds_.begin());
    for (GlobalVariable& variable : syntax_.variables) {
      if (variable.buffer >= 0) --variable.buffer;
    }
  }
  for (std::size_t i = 0; i < syntax_.buffers.size(); ++i) {
    syntax_.buffers[i].size = ConstantLayout::roundUp(bufferEnds_[i]);
  }
}

// An untyped texture is declared Texture2D unless a sampler of another dimension names it.
void EffectParser::spellUntypedTextures() {
  static const std::pair<const char*, const char*> dimensions[] = {
      {"sampler1D", "Texture1D"}, {"sampler3D", "Texture3D"}, {"samplerCUBE", "TextureCube"}};
  for (const GlobalVariable& sampler : syntax_.variables) {
    for (const auto& dimension : dimensions) {
      if (strcasecmp(sampler.type.name.c_str(), dimension.first) != 0) continue;
      for (const std::string& texture : sampler.samplerTextures) {
        const auto found = untypedTextures_.find(texture);
        if (found == untypedTextures_.end()) continue;
        std::string& replacement = syntax_.edits[found->second].replacement;
        for (const char* end : {";", "["}) {
          const std::size_t at = replacement.find("Texture2D " + texture + end);
          if (at != std::string::npos) replacement.replace(at, std::strlen("Texture2D"), dimension.second);
        }
      }
    }
  }
}

void EffectParser::edit(std::size_t begin, std::size_t end, std::string replacement) {
  syntax_.edits.push_back(TextEdit{begin, end, std::move(replacement)});
}

std::string EffectParser::text(std::size_t begin, std::size_t end) const {
  std::string out;
  for (std::size_t i = begin; i < end && i < syntax_.tokens.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += syntax_.tokens[i].text;
  }
  return out;
}

}  // namespace platform
