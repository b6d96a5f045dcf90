#include "d3dx10/shader/GlslangCompiler.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/ByteStream.h"
#include "d3dx10/shader/IsolatedProcess.h"
#include "d3dx10/shader/IsolatedServer.h"
#include "d3dx10/shader/SpirvOptimizer.h"

namespace platform {
namespace {

EShLanguage language(ShaderStage stage) {
  switch (stage) {
    case ShaderStage::Vertex: return EShLangVertex;
    case ShaderStage::Geometry: return EShLangGeometry;
    case ShaderStage::Pixel: return EShLangFragment;
  }
  return EShLangVertex;
}

// Runs in the child process: the whole front end, from text to the two modules.
std::string compileInChild(const std::string& hlsl, ShaderStage kind, const std::string& entry) {
  glslang::InitializeProcess();
  const EShLanguage stage = language(kind);
  glslang::TShader shader(stage);
  const char* source = hlsl.c_str();
  const int length = static_cast<int>(hlsl.size());
  const char* name = "effect";
  shader.setStringsWithLengthsAndNames(&source, &length, &name, 1);
  shader.setEntryPoint(entry.c_str());
  shader.setSourceEntryPoint(entry.c_str());
  shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientVulkan, 100);
  shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
  shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
  shader.setEnvTargetHlslFunctionality1();
  shader.setHlslIoMapping(true);
  shader.setAutoMapLocations(true);
  shader.setAutoMapBindings(true);
  const auto messages = static_cast<EShMessages>(EShMsgReadHlsl | EShMsgSpvRules | EShMsgVulkanRules);

  glslang::TProgram program;
  bool compiled = shader.parse(GetDefaultResources(), 100, false, messages);
  std::string log = shader.getInfoLog();
  if (compiled) {
    program.addShader(&shader);
    compiled = program.link(messages) && program.mapIO();
    log += program.getInfoLog();
  }
  std::vector<std::uint32_t> code;
  std::vector<std::uint32_t> interface;
  if (compiled) {
    spv::SpvBuildLogger logger;
    glslang::SpvOptions plain;
    plain.disableOptimizer = true;
    glslang::GlslangToSpv(*program.getIntermediate(stage), interface, &logger, &plain);
    glslang::SpvOptions optimized;
    optimized.disableOptimizer = false;
    glslang::GlslangToSpv(*program.getIntermediate(stage), code, &logger, &optimized);
    log += logger.getAllMessages();
    compiled = !code.empty() && !interface.empty() && SpirvOptimizer::run(code, log);
  }
  ByteWriter out;
  out.u32(compiled ? 1 : 0);
  out.text(log);
  out.array(code);
  out.array(interface);
  return out.take();
}

// Every built-in table glslang keeps for HLSL is made on the first compile, whatever its stage.
// A failure here costs nothing but time: the compile that needs the tables builds them.
void buildBuiltInTables() {
  try {
    compileInChild("float4 main(float4 position : POSITION) : SV_Position { return position; }",
                   ShaderStage::Vertex, "main");
  } catch (const std::exception&) {
  }
}

// A compile as the server gets it: the stage, the entry point's name and the HLSL text.
std::string request(const std::string& hlsl, ShaderStage stage, const std::string& entry) {
  ByteWriter out;
  out.u32(static_cast<std::uint32_t>(stage));
  out.text(entry);
  out.text(hlsl);
  return out.take();
}

std::string serveRequest(const std::string& compile) {
  ByteReader reader(compile);
  std::uint32_t stage = 0;
  std::string entry;
  std::string hlsl;
  if (!reader.u32(stage) || !reader.text(entry) || !reader.text(hlsl)) return std::string();
  return compileInChild(hlsl, static_cast<ShaderStage>(stage), entry);
}

// A line of the log as an error; false for lines that say nothing to report.
bool errorOf(const std::string& line, GlslangMessage& message) {
  static const std::string located = "ERROR: effect:";
  if (line.compare(0, located.size(), located) == 0) {
    char* rest = nullptr;
    message.kind = GlslangMessage::Kind::Located;
    message.line = static_cast<std::uint32_t>(std::strtoul(line.c_str() + located.size(), &rest, 10));
    message.text = (rest != nullptr && *rest == ':') ? std::string(rest + 1) : line;
    message.text.erase(0, message.text.find_first_not_of(' '));
    const std::size_t open = message.text.find('\'');
    const std::size_t close = open == std::string::npos ? std::string::npos : message.text.find('\'', open + 1);
    if (close != std::string::npos) message.token = message.text.substr(open + 1, close - open - 1);
    return true;
  }
  if (line.compare(0, 7, "effect(") == 0 && line.find("HLSL parsing failed") != std::string::npos) {
    message.kind = GlslangMessage::Kind::ParseFailure;
    message.line = static_cast<std::uint32_t>(std::strtoul(line.c_str() + 7, nullptr, 10));
    message.text = line;
    return true;
  }
  if (line.compare(0, 7, "ERROR: ") == 0 && line.find("compilation errors") == std::string::npos) {
    message.kind = GlslangMessage::Kind::Unlocated;
    message.text = line.substr(7);
    return true;
  }
  if (line.compare(0, 14, "INTERNAL ERROR") == 0) {
    message.kind = GlslangMessage::Kind::Internal;
    message.text = line;
    return true;
  }
  return false;
}

std::vector<GlslangMessage> errorsIn(const std::string& log) {
  std::vector<GlslangMessage> errors;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    GlslangMessage message;
    if (errorOf(log.substr(start, end - start), message)) {
      // glslang ends some messages with a space; the compiler appends the shader's name after it.
      message.text.erase(message.text.find_last_not_of(' ') + 1);
      errors.push_back(std::move(message));
    }
    start = end + 1;
  }
  return errors;
}

IsolatedServer& server() {
  static IsolatedServer running;
  return running;
}

// Without a server, this process builds the tables once, before its first compile forks.
void warmHere() {
  static std::once_flag warmed;
  std::call_once(warmed, buildBuiltInTables);
}

}  // namespace

void GlslangCompiler::startServer() { server().start(buildBuiltInTables, serveRequest); }

bool GlslangCompiler::served() { return server().running(); }

SpirvOutcome GlslangCompiler::compile(const std::string& hlsl, ShaderStage stage, const std::string& entry,
                                      SpirvModules& out) {
  std::string result;
  IsolatedResult isolated = IsolatedResult::CouldNotStart;
  if (!server().run(request(hlsl, stage, entry), isolated, result)) {
    warmHere();
    // Forking the program is costly enough that forks from several threads at once would
    // gain little, and each would copy the others' half-made state.
    static std::mutex forking;
    const std::lock_guard<std::mutex> lock(forking);
    isolated = IsolatedProcess::run([&] { return compileInChild(hlsl, stage, entry); }, result);
  }
  switch (isolated) {
    case IsolatedResult::Finished: break;
    case IsolatedResult::Crashed: return SpirvOutcome::Crashed;
    case IsolatedResult::TimedOut: return SpirvOutcome::TimedOut;
    case IsolatedResult::CouldNotStart: return SpirvOutcome::CouldNotStart;
  }
  ByteReader reader(result);
  std::uint32_t compiled = 0;
  if (!reader.u32(compiled) || !reader.text(out.log) || !reader.array(out.code) || !reader.array(out.interface)) {
    return SpirvOutcome::Crashed;
  }
  out.messages = errorsIn(out.log);
  return compiled != 0 ? SpirvOutcome::Compiled : SpirvOutcome::Failed;
}

}  // namespace platform
