// The layer's shader "bytecode": what the effect compiler hands to CreateVertexShader,
// CreateGeometryShader and CreatePixelShader, and what CreateInputLayout reads as an input
// signature. It carries GLSL 330 source plus the reflection the device needs to bind it.
//
// Conventions both sides keep:
// - Vertex inputs: the device binds each `inputs[i].glslName` to attribute `location`.
// - Stage interfaces: GLSL 330 links the stages of a program by name, and the device links the
//   shaders a pass binds as they come, so outputs of one stage and inputs of the next must share
//   names. The compiler names them by semantic (see the prefixes below); the device relies on
//   nothing but the names being equal.
// - Each constant buffer is a uniform block, `layout(std140) uniform <glslName> { uvec4
//   <member>[registerCount]; }`: std140 strides the array 16 bytes apart, Direct3D's registers,
//   so the device binds the buffer at `slot` as it is. Reading the bits (uintBitsToFloat, int(),
//   != 0u for a bool) keeps every constant exact, as a float's bits might not survive as an
//   int's, a denormal or a NaN. The device gives the block its binding point; a slot without
//   a buffer reads zeros.
// - Every texture/sampler pair the shader samples with is one GLSL sampler uniform; the
//   device gives it a texture unit and binds the view at `textureSlot` and the sampler
//   state at `samplerSlot` (noSampler for Load/texelFetch) to that unit. An empty slot gets an
//   empty texture of the uniform's `dimension`, which reads zero.
// - Uniform and block names begin with the stage ("vs_", "gs_", "ps_"), and so do the members of
//   a block declared without an instance name: the stages of a program share one uniform
//   namespace, and the same slot of two stages may hold different buffers.
// - A vertex or geometry shader that feeds the rasterizer writes gl_ClipDistance[i] for each bit i
//   of `clipDistanceMask`; the device enables those distances for the program.
// - gl_Position is in Direct3D's clip space (depth 0..w); the device moves it to GL's in the
//   stage that feeds the rasterizer, after stream output has captured it.
// - A pixel shader's gl_FragCoord has GL's origin; the device turns its y into Direct3D's.
// - Names the device adds to the GLSL begin with "platform_", as no name the compiler makes does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ShaderStage : std::uint32_t { Vertex = 0, Geometry = 1, Pixel = 2 };

// "vertex", "geometry" or "pixel", for messages.
const char* shaderStageName(ShaderStage stage);

// The names the effect compiler gives stage interfaces. A vertex input is vertexInputPrefix and
// its location ("tv_in0"). Any other interface value is the prefix of the stage that writes it
// and its semantic, upper case, with its index ("tv_v_TEXCOORD0"), or "loc" and its location
// when it has none. A vertex shader writes, and the geometry or pixel shader after it reads,
// vertexOutputPrefix names; a geometry shader writes, and the pixel shader after it reads,
// geometryOutputPrefix names, a prefix of its own as it declares its inputs beside them.
inline constexpr const char* vertexInputPrefix = "tv_in";
inline constexpr const char* vertexOutputPrefix = "tv_v_";
inline constexpr const char* geometryOutputPrefix = "tv_g_";

inline std::string vertexInputName(std::uint32_t location) { return vertexInputPrefix + std::to_string(location); }

// D3D10_REGISTER_COMPONENT_TYPE values.
enum class ShaderComponentType : std::uint32_t { Unknown = 0, UInt32 = 1, SInt32 = 2, Float32 = 3 };

struct ShaderInput {
  std::string semanticName;  // upper-case as written, without the index ("TEXCOORD")
  std::uint32_t semanticIndex = 0;
  ShaderComponentType componentType = ShaderComponentType::Float32;
  std::uint32_t componentCount = 4;  // 1 to 4
  std::uint32_t location = 0;
  std::string glslName;
};

struct ShaderConstantBuffer {
  std::string glslName;  // the uniform block's name
  std::uint32_t slot = 0;
  std::uint32_t registerCount = 0;  // 16-byte registers, 1 to 4096
};

// The texture a sampler uniform reads: Other for texel buffers and multisampled textures, of
// which the device makes no views.
enum class TextureDimension : std::uint32_t {
  Texture1D = 0,
  Texture1DArray = 1,
  Texture2D = 2,
  Texture2DArray = 3,
  TextureCube = 4,
  Texture3D = 5,
  Other = 6
};

struct ShaderSampler {
  static constexpr std::uint32_t noSampler = 0xFFFFFFFFu;
  std::string glslName;
  std::uint32_t textureSlot = 0;
  std::uint32_t samplerSlot = noSampler;
  TextureDimension dimension = TextureDimension::Texture2D;
};

// One value of a stage's input or output signature, as D3D10_SIGNATURE_PARAMETER_DESC has it;
// what D3D10GetInputSignatureBlob and D3D10GetOutputSignatureBlob hand out.
struct ShaderSignatureElement {
  std::string semanticName;
  std::uint32_t semanticIndex = 0;
  std::uint32_t registerIndex = 0;
  std::uint32_t systemValue = 0;  // D3D10_NAME
  ShaderComponentType componentType = ShaderComponentType::Float32;
  std::uint32_t mask = 0xF;  // 4 bits
};

// What reflection tells of a shader compiled on its own (D3DCompile, D3D10CompileShader), in
// the API's terms: the D3D_* enumerations' values. Empty for an effect's shaders.
struct ShaderVariableReflection {
  std::string name;
  std::string typeName;  // "float4x4"
  std::uint32_t offset = 0;  // bytes into the buffer
  std::uint32_t size = 0;
  std::uint32_t variableClass = 0;  // D3D_SHADER_VARIABLE_CLASS
  std::uint32_t variableType = 0;   // D3D_SHADER_VARIABLE_TYPE
  std::uint32_t rows = 1;
  std::uint32_t columns = 1;
  std::uint32_t elements = 0;
  std::uint32_t members = 0;
};

struct ShaderBufferReflection {
  std::string name;
  std::uint32_t bufferType = 0;  // D3D_CBUFFER_TYPE
  std::uint32_t size = 0;        // bytes, whole registers
  std::vector<ShaderVariableReflection> variables;
};

// A resource bound to the shader: a sampler, a texture or a constant buffer.
struct ShaderResourceReflection {
  std::string name;
  std::uint32_t inputType = 0;  // D3D_SHADER_INPUT_TYPE
  std::uint32_t bindPoint = 0;
  std::uint32_t bindCount = 1;
  std::uint32_t flags = 0;       // D3D_SHADER_INPUT_FLAGS
  std::uint32_t returnType = 0;  // D3D_RESOURCE_RETURN_TYPE, textures only
  std::uint32_t dimension = 0;   // D3D_SRV_DIMENSION, textures only
  std::uint32_t sampleCount = 0;
};

struct ShaderReflectionData {
  std::string profile;  // "vs_4_0"
  std::vector<ShaderBufferReflection> buffers;
  std::vector<ShaderResourceReflection> resources;
};

// A signature blob is a ShaderBytecode without GLSL: CreateInputLayout reads a vertex shader's
// `inputs` from it as from the shader itself.
struct ShaderBytecode {
  ShaderStage stage = ShaderStage::Vertex;
  std::string glsl;
  // A pixel shader compiled on its own, which may follow a vertex or a geometry shader: glsl
  // reads what a vertex shader writes, this what a geometry shader writes. Empty where the
  // compiler made one form for each (an effect's passes).
  std::string glslAfterGeometry;
  std::uint32_t clipDistanceMask = 0;  // 8 bits
  std::vector<ShaderInput> inputs;  // vertex stage: its input signature
  std::vector<ShaderSignatureElement> inputSignature;
  std::vector<ShaderSignatureElement> outputSignature;
  std::vector<ShaderConstantBuffer> constantBuffers;
  std::vector<ShaderSampler> samplers;
  ShaderReflectionData reflection;
};

std::vector<std::uint8_t> serializeShaderBytecode(const ShaderBytecode& shader);

// Parses bytes produced by serializeShaderBytecode. False on anything malformed; never reads
// past `size`.
bool parseShaderBytecode(const void* data, std::size_t size, ShaderBytecode& shader);

}  // namespace platform
