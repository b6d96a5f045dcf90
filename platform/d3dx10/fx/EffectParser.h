// Reads the preprocessed tokens of an effect into an EffectSyntax: the effect-level
// constructs HLSL compilers do not know, every effect variable with its constant-buffer
// place, the structs and function signatures, and the edits that leave plain HLSL behind:
// techniques, state blocks, shader variables, strings and annotations are cut out, and the
// numeric globals become static variables that each shader loads from its constant buffers.
#pragma once

#include <map>

#include "d3dx10/fx/ConstantLayout.h"
#include "d3dx10/fx/EffectSyntax.h"
#include "d3dx10/fx/InitializerParser.h"
#include "d3dx10/fx/LegacySampling.h"
#include "d3dx10/fx/LoopScope.h"
#include "d3dx10/fx/TypeParser.h"

namespace platform {

struct EffectParseOptions {
  bool rowMajorDefault = false;   // D3D10_SHADER_PACK_MATRIX_ROW_MAJOR
  bool direct3D9 = false;         // D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY
};

class EffectParser {
 public:
  // Constant buffers hold at most this many 16-byte registers.
  static constexpr std::uint32_t maxRegisters = 4096;

  EffectParser(EffectSyntax& syntax, CompileMessages& messages, const EffectParseOptions& options);

  // Parses syntax.tokens. False when an error was reported.
  bool parse();

 private:
  struct Modifiers {
    bool isStatic = false;
    bool isConst = false;
    bool isShared = false;
    bool rowMajor = false;
    bool columnMajor = false;
  };

  void topLevel();
  void pragma(const Token& token);
  void technique();
  void direct3D9Technique();
  void structDefinition();
  void constantBuffer();
  void typedefDeclaration();
  void declaration(std::int32_t buffer);
  bool modifiers(Modifiers& found);
  void function(std::size_t start, const std::string& attributes, const HlslType& returnType, const Token& name);
  void functionBody(std::size_t start, std::size_t begin, std::size_t end);
  // The names called in the tokens [begin, end): identifiers followed by "(".
  std::vector<std::string> calledNames(std::size_t begin, std::size_t end) const;
  bool parameter(FunctionParameter& parameter);
  bool declarator(const Modifiers& modifiers, const HlslType& type, std::int32_t buffer, std::string& replacement);
  bool declaratorName(GlobalVariable& variable);
  bool skipStaticInitializer(const GlobalVariable& variable);
  bool initialValue(GlobalVariable& variable);
  bool addVariable(GlobalVariable variable, std::int32_t buffer, std::string& replacement);
  bool arraySize(std::uint32_t& elements);
  bool unsizedElements(GlobalVariable& variable);
  bool registerBinding(GlobalVariable& variable, bool numeric);
  bool stateBlocks(GlobalVariable& variable);
  bool stateBlock(GlobalVariable& variable, std::vector<StateAssignment>& block);
  bool samplerTexture(std::string& texture);
  bool objectInitializer(GlobalVariable& variable);
  void placeInBuffer(GlobalVariable& variable, std::int32_t buffer);
  void recordStaticConstant(std::size_t initializer, const HlslType& type, std::uint32_t elements, const std::string& name);
  void finish();
  void spellUntypedTextures();

  bool rowMajor(const Modifiers& modifiers) const;
  void edit(std::size_t begin, std::size_t end, std::string replacement);
  std::string text(std::size_t begin, std::size_t end) const;

  EffectSyntax& syntax_;
  CompileMessages& messages_;
  EffectParseOptions options_;
  TokenCursor cursor_;
  std::map<std::string, HlslType> typedefs_;
  TypeParser types_;
  LoopScope loops_;
  LegacySampling sampling_;
  ConstantLayout layout_;
  InitializerParser::Resolver resolver_;
  bool rowMajorPacking_;
  std::vector<std::uint32_t> bufferEnds_;  // next free byte of each buffer
  std::map<std::string, std::size_t> untypedTextures_;  // "texture" variables: the edit that declares each
};

}  // namespace platform
