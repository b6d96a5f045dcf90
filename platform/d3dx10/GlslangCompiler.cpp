#include "d3dx10/GlslangCompiler.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>

#include <signal.h>

#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "d3dx10/IsolatedProcess.h"

namespace platform {
namespace {

EShLanguage language(ShaderKind stage) {
  switch (stage) {
    case ShaderKind::Vertex: return EShLangVertex;
    case ShaderKind::Geometry: return EShLangGeometry;
    case ShaderKind::Pixel: return EShLangFragment;
  }
  return EShLangVertex;
}

void putU32(std::string& out, std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }

void putWords(std::string& out, const std::vector<std::uint32_t>& words) {
  putU32(out, static_cast<std::uint32_t>(words.size()));
  out.append(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::uint32_t));
}

class Reader {
 public:
  explicit Reader(const std::string& data) : data_(data) {}
  bool u32(std::uint32_t& value) {
    if (data_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, data_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool text(std::string& value) {
    std::uint32_t size = 0;
    if (!u32(size) || data_.size() - at_ < size) return false;
    value.assign(data_, at_, size);
    at_ += size;
    return true;
  }
  bool words(std::vector<std::uint32_t>& value) {
    std::uint32_t count = 0;
    if (!u32(count) || (data_.size() - at_) / sizeof(std::uint32_t) < count) return false;
    value.resize(count);
    std::memcpy(value.data(), data_.data() + at_, count * sizeof(std::uint32_t));
    at_ += count * sizeof(std::uint32_t);
    return true;
  }

 private:
  const std::string& data_;
  std::size_t at_ = 0;
};

// Runs in the child process: the whole front end, from text to the two modules.
std::string compileInChild(const std::string& hlsl, ShaderKind kind, const std::string& entry) {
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

  std::string out;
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
    compiled = !code.empty() && !interface.empty();
  }
  putU32(out, compiled ? 1 : 0);
  putU32(out, static_cast<std::uint32_t>(log.size()));
  out += log;
  putWords(out, code);
  putWords(out, interface);
  return out;
}

// Every built-in table glslang keeps for HLSL is made on the first compile, whatever its stage.
// A failure here costs nothing but time: the compile that needs the tables builds them.
void buildBuiltInTables() {
  try {
    compileInChild("float4 main(float4 position : POSITION) : SV_Position { return position; }",
                   ShaderKind::Vertex, "main");
  } catch (const std::exception&) {
  }
}

struct WarmUp {
  // A program that never compiles still lets the warm-up finish before it exits.
  ~WarmUp() {
    if (thread.joinable()) thread.join();
  }
  std::mutex mutex;
  std::thread thread;
  bool started = false;
};

WarmUp& warmUp() {
  static WarmUp state;
  return state;
}

// Before the first fork: the thread is joined (nothing of it may be half done in a child), or
// the tables are built here.
void finishWarmUp() {
  WarmUp& state = warmUp();
  const std::lock_guard<std::mutex> lock(state.mutex);
  if (state.thread.joinable()) state.thread.join();
  if (state.started) return;
  state.started = true;
  buildBuiltInTables();
}

}  // namespace

void GlslangCompiler::startWarmUp() {
  WarmUp& state = warmUp();
  const std::lock_guard<std::mutex> lock(state.mutex);
  if (state.started) return;
  state.started = true;
  // The thread takes no signals: the program's close signals stay with its own thread.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  try {
    state.thread = std::thread(buildBuiltInTables);
  } catch (const std::system_error&) {
    state.started = false;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SpirvOutcome GlslangCompiler::compile(const std::string& hlsl, ShaderKind stage, const std::string& entry,
                                      SpirvModules& out) {
  finishWarmUp();
  std::string result;
  switch (IsolatedProcess::run([&] { return compileInChild(hlsl, stage, entry); }, result)) {
    case IsolatedResult::Finished: break;
    case IsolatedResult::Crashed: return SpirvOutcome::Crashed;
    case IsolatedResult::TimedOut: return SpirvOutcome::TimedOut;
    case IsolatedResult::CouldNotStart: return SpirvOutcome::CouldNotStart;
  }
  Reader reader(result);
  std::uint32_t compiled = 0;
  if (!reader.u32(compiled) || !reader.text(out.log) || !reader.words(out.code) || !reader.words(out.interface)) {
    return SpirvOutcome::Crashed;
  }
  return compiled != 0 ? SpirvOutcome::Compiled : SpirvOutcome::Failed;
}

}  // namespace platform
