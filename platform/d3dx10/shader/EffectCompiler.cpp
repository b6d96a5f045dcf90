#include "d3dx10/shader/EffectCompiler.h"

#include <d3d10.h>

#include <algorithm>
#include <map>
#include <set>
#include <strings.h>

#include "d3dx10/fx/EffectParser.h"
#include "d3dx10/shader/ClipDistances.h"
#include "d3dx10/fx/EffectStates.h"
#include "d3dx10/shader/GlslangCompiler.h"
#include "d3dx10/shader/HlslWriter.h"
#include "d3dx10/shader/ParallelCompile.h"
#include "d3dx10/shader/ProgramRecord.h"
#include "d3dx10/hlsl/Preprocessor.h"
#include "d3dx10/shader/ShaderCache.h"
#include "d3dx10/shader/ShaderSourceBuilder.h"
#include "d3dx10/shader/ShaderTranslator.h"
#include "d3dx10/shader/StreamHelpers.h"
#include "d3dx10/shader/StreamOutputDeclaration.h"

namespace platform {
namespace {

struct Profile {
  const char* name;
  ShaderStage stage;
};

constexpr Profile profiles[] = {
    {"vs_4_0", ShaderStage::Vertex},           {"vs_4_1", ShaderStage::Vertex},
    {"vs_4_0_level_9_1", ShaderStage::Vertex}, {"vs_4_0_level_9_3", ShaderStage::Vertex},
    {"gs_4_0", ShaderStage::Geometry},         {"gs_4_1", ShaderStage::Geometry},
    {"ps_4_0", ShaderStage::Pixel},            {"ps_4_1", ShaderStage::Pixel},
    {"ps_4_0_level_9_1", ShaderStage::Pixel},  {"ps_4_0_level_9_3", ShaderStage::Pixel},
};

std::string named(const CompiledProgram& program) { return "'" + program.entry + "' (" + program.profile + ")"; }

bool startsWithNoCase(const std::string& text, const char* prefix) {
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

class Compilation {
 public:
  Compilation(const EffectCompileRequest& request, CompileMessages& messages, CompiledEffect& effect)
      : request_(request), messages_(messages), effect_(effect), syntax_(effect.syntax) {}

  bool run() {
    const std::uint32_t rootFile = messages_.addFile(request_.source.name);
    if (strcasecmp(request_.profile.c_str(), "fx_4_0") != 0 && strcasecmp(request_.profile.c_str(), "fx_4_1") != 0) {
      messages_.error(SourceLocation{rootFile, 1, 1}, "invalid effect profile '" + request_.profile +
                                                          "' (this compiler builds fx_4_0 and fx_4_1 effects)", 3501);
      return false;
    }
    SourceFile root = request_.source;
    if (!Preprocessor::decode(root, rootFile, messages_)) return false;
    NoIncludeResolver none;
    Preprocessor preprocessor(messages_, request_.includes != nullptr ? *request_.includes : none);
    for (const auto& define : request_.defines) preprocessor.define(define.first, define.second);
    if (messages_.hasErrors() || !preprocessor.run(root, syntax_.tokens)) return false;

    EffectParseOptions options;
    options.rowMajorDefault = (request_.hlslFlags & D3D10_SHADER_PACK_MATRIX_ROW_MAJOR) != 0;
    options.direct3D9 = (request_.hlslFlags & D3D10_SHADER_ENABLE_BACKWARDS_COMPATIBILITY) != 0;
    EffectParser parser(syntax_, messages_, options);
    if (!parser.parse()) return false;

    resolveStates();
    resolvePasses();
    if (messages_.hasErrors()) return false;
    if (!request_.shaderFunction.empty()) standaloneShader(rootFile);
    collectShaders();
    if (messages_.hasErrors()) return false;
    compilePrograms();
    if (messages_.hasErrors()) return false;
    linkStages();
    streamOutputs();
    if (messages_.hasErrors()) return false;
    storeCompiled();
    return true;
  }

 private:
  std::function<bool(Expression&)> resolver() const {
    return [this](Expression& node) { return syntax_.resolveName(node, NameUse::Evaluated); };
  }

  void resolveStates() {
    for (GlobalVariable& variable : syntax_.variables) {
      StateKind kind;
      if (!EffectStates::kindOf(variable.type, kind)) continue;
      for (std::vector<StateAssignment>& block : variable.states) {
        for (StateAssignment& assignment : block) EffectStates::resolve(kind, assignment, resolver(), messages_);
      }
    }
  }

  void resolvePasses() {
    static const D3D10_SHADER_VARIABLE_TYPE stateTypes[3] = {D3D10_SVT_BLEND, D3D10_SVT_DEPTHSTENCIL,
                                                             D3D10_SVT_RASTERIZER};
    static const char* const stateNames[3] = {"BlendState", "DepthStencilState", "RasterizerState"};
    effect_.passes.resize(syntax_.techniques.size());
    for (std::size_t t = 0; t < syntax_.techniques.size(); ++t) {
      effect_.passes[t].resize(syntax_.techniques[t].passes.size());
      for (std::size_t p = 0; p < syntax_.techniques[t].passes.size(); ++p) {
        PassSyntax& pass = syntax_.techniques[t].passes[p];
        PassStateAssignment* states[3] = {&pass.blend, &pass.depthStencil, &pass.rasterizer};
        for (int s = 0; s < 3; ++s) {
          PassStateAssignment& state = *states[s];
          for (Expression& argument : state.arguments) EffectExpression::resolve(argument, resolver(), messages_);
          if (!state.assigned || state.isNull) continue;
          const std::int32_t index = syntax_.variableIndex(state.variable);
          if (index < 0 || !syntax_.variables[static_cast<std::size_t>(index)].type.isObject() ||
              syntax_.variables[static_cast<std::size_t>(index)].type.objectType != stateTypes[s]) {
            messages_.error(state.where, "'" + state.variable + "' is not a " + stateNames[s]);
            continue;
          }
          const GlobalVariable& variable = syntax_.variables[static_cast<std::size_t>(index)];
          if (state.element >= std::max<std::uint32_t>(1, variable.elements)) {
            messages_.error(state.where, "index " + std::to_string(state.element) + " is beyond '" + state.variable + "'");
            continue;
          }
          effect_.passes[t][p].states[s] = index;
          effect_.passes[t][p].stateElements[s] = state.element;
        }
      }
    }
  }

  // Told at the start of the caller's file where a fault has no line of its own (an entry
  // point not found): no place in the source calls the function.
  void standaloneShader(std::uint32_t rootFile) {
    ShaderExpression shader;
    shader.form = ShaderExpression::Form::Compile;
    shader.where = SourceLocation{rootFile, 1, 1};
    shader.profile = request_.shaderProfile;
    shader.entry = request_.shaderFunction;
    program(shader);
  }

  void collectShaders() {
    effect_.variableShaders.resize(syntax_.variables.size());
    for (std::size_t v = 0; v < syntax_.variables.size(); ++v) {
      const GlobalVariable& variable = syntax_.variables[v];
      for (std::size_t e = 0; e < variable.shaders.size(); ++e) {
        ShaderStage stage = ShaderStage::Vertex;
        if (variable.type.objectType == D3D10_SVT_GEOMETRYSHADER) stage = ShaderStage::Geometry;
        if (variable.type.objectType == D3D10_SVT_PIXELSHADER) stage = ShaderStage::Pixel;
        effect_.variableShaders[v].push_back(shaderObject(variable.shaders[e], stage));
      }
    }
    for (std::size_t t = 0; t < syntax_.techniques.size(); ++t) {
      for (std::size_t p = 0; p < syntax_.techniques[t].passes.size(); ++p) {
        const PassSyntax& pass = syntax_.techniques[t].passes[p];
        CompiledPass& compiled = effect_.passes[t][p];
        for (int s = 0; s < 3; ++s) {
          compiled.shaderAssigned[s] = pass.shaderAssigned[s];
          if (pass.shaderAssigned[s]) compiled.shaders[s] = shaderObject(pass.shaders[s], static_cast<ShaderStage>(s));
        }
      }
    }
  }

  // The shader object `shader` names where a shader of `stage` is expected; -1 for NULL.
  std::int32_t shaderObject(const ShaderExpression& shader, ShaderStage stage) {
    if (shader.form == ShaderExpression::Form::Null) return -1;
    if (shader.form == ShaderExpression::Form::Compile) {
      const std::int32_t program = this->program(shader);
      return program < 0 ? -1 : programObject(shader, stage, program);
    }
    const std::int32_t object = variableElement(shader);
    if (object < 0) return -1;
    const CompiledShaderObject& named = effect_.shaderObjects[static_cast<std::size_t>(object)];
    // Stream output over a shader variable is an object of its own, made from the variable's program.
    if (shader.streamOutput) return programObject(shader, stage, static_cast<std::int32_t>(named.program));
    if (named.stage != stage) {
      messages_.error(shader.where, "'" + shader.variable + "' is not a " + shaderStageName(stage) + " shader");
      return -1;
    }
    return object;
  }

  // The shader object the element of the shader variable `shader` names; -1 for NULL.
  std::int32_t variableElement(const ShaderExpression& shader) {
    const std::int32_t index = syntax_.variableIndex(shader.variable);
    const bool isShader = index >= 0 && syntax_.variables[static_cast<std::size_t>(index)].type.isObject() &&
                          !syntax_.variables[static_cast<std::size_t>(index)].shaders.empty();
    if (!isShader) {
      messages_.error(shader.where, "'" + shader.variable + "' is not a shader variable");
      return -1;
    }
    const auto& elements = effect_.variableShaders[static_cast<std::size_t>(index)];
    if (shader.element >= elements.size()) {
      messages_.error(shader.where, "'" + shader.variable + "' has no element " + std::to_string(shader.element) +
                                        " (or is declared after its use)");
      return -1;
    }
    return elements[shader.element];
  }

  // The shader object that binds `program` at `stage` as `shader` says; one object for equal ones.
  std::int32_t programObject(const ShaderExpression& shader, ShaderStage stage, std::int32_t program) {
    const ShaderStage kind = effect_.programs[static_cast<std::size_t>(program)].stage;
    if (shader.streamOutput) {
      if (stage != ShaderStage::Geometry || kind == ShaderStage::Pixel) {
        messages_.error(shader.where, "stream output needs a vertex or geometry shader in a geometry shader slot");
        return -1;
      }
    } else if (kind != stage) {
      messages_.error(shader.where, std::string("a ") + shaderStageName(kind) + " shader profile where a " +
                                        shaderStageName(stage) + " shader is expected");
      return -1;
    }
    CompiledShaderObject object;
    object.stage = stage;
    object.program = static_cast<std::uint32_t>(program);
    object.streamOutput = shader.streamOutput;
    object.streamOutputDeclaration = shader.streamOutputDeclaration;
    for (std::size_t i = 0; i < effect_.shaderObjects.size(); ++i) {
      const CompiledShaderObject& existing = effect_.shaderObjects[i];
      if (existing.stage == object.stage && existing.program == object.program &&
          existing.streamOutput == object.streamOutput &&
          existing.streamOutputDeclaration == object.streamOutputDeclaration) {
        return static_cast<std::int32_t>(i);
      }
    }
    streamOutputWhere_.push_back(shader.where);
    effect_.shaderObjects.push_back(std::move(object));
    return static_cast<std::int32_t>(effect_.shaderObjects.size() - 1);
  }

  std::int32_t program(const ShaderExpression& shader) {
    const Profile* profile = nullptr;
    for (const Profile& candidate : profiles) {
      if (shader.profile == candidate.name) profile = &candidate;
    }
    if (profile == nullptr) {
      const bool later = startsWithNoCase(shader.profile, "vs_5") || startsWithNoCase(shader.profile, "ps_5") ||
                         startsWithNoCase(shader.profile, "gs_5") || startsWithNoCase(shader.profile, "hs_") ||
                         startsWithNoCase(shader.profile, "ds_") || startsWithNoCase(shader.profile, "cs_");
      messages_.error(shader.where, "'" + shader.profile + "' is not a shader profile of fx_4_0 effects" +
                                        (later ? " (it belongs to Direct3D 11)" : ""), 3501);
      return -1;
    }
    std::string key = shader.profile + '\x1f' + shader.entry;
    for (const std::string& argument : shader.arguments) key += '\x1f' + argument;
    const auto found = programKeys_.find(key);
    if (found != programKeys_.end()) return found->second;
    CompiledProgram program;
    program.stage = profile->stage;
    program.profile = shader.profile;
    program.entry = shader.entry;
    program.where = shader.where;
    effect_.programs.push_back(std::move(program));
    programArguments_.push_back(shader.arguments);
    const auto index = static_cast<std::int32_t>(effect_.programs.size() - 1);
    programKeys_.emplace(key, index);
    return index;
  }

  void compilePrograms() {
    carryClipDistancesAsValues(syntax_.tokens);
    HlslWriter base;
    base.write(syntax_);
    ShaderSourceBuilder builder(syntax_);
    const std::string loader = builder.constantLoader();
    ShaderTranslator translator(syntax_, messages_);
    if (effect_.programs.empty()) {
      // Nothing to compile, but the HLSL must still be valid, as the effect compiler checks it all.
      HlslWriter writer = base;
      const SourceLocation where = syntax_.tokens.empty() ? SourceLocation{} : syntax_.tokens.back().where;
      writer.generated(loader + ShaderSourceBuilder::syntaxCheckEntry(), where);
      SpirvModules modules;
      const SpirvOutcome outcome = GlslangCompiler::compile(writer.text(), ShaderStage::Vertex,
                                                            ShaderSourceBuilder::entryName, modules);
      report(outcome, modules, writer, where, "the effect");
      return;
    }
    std::vector<std::size_t> compiled;  // the programs the jobs compile
    std::vector<HlslWriter> writers;
    std::vector<SpirvJob> jobs;
    const std::string effectKey = this->effectKey();
    effect_.cacheKey = effectKey;
    for (std::size_t i = 0; i < effect_.programs.size() && !messages_.full(); ++i) {
      CompiledProgram& program = effect_.programs[i];
      programCacheKeys_.push_back(effectKey + programKey(i));
      if (fromCache(program, programCacheKeys_.back())) continue;
      const FunctionSyntax* function = syntax_.function(program.entry, programArguments_[i].size());
      if (function == nullptr) {
        messages_.error(program.where, "'" + program.entry + "': entrypoint not found", 3501);
        continue;
      }
      std::string entry;
      std::string error;
      if (!builder.entryPoint(*function, programArguments_[i], entry, error)) {
        messages_.error(program.where, error);
        continue;
      }
      writers.push_back(base);
      const std::vector<bool> omitted = StreamHelpers::unreached(syntax_, program.entry);
      if (!omitted.empty()) {
        writers.back() = HlslWriter();
        writers.back().write(syntax_, omitted);
      }
      writers.back().generated(loader + entry, program.where);
      jobs.emplace_back();
      jobs.back().hlsl = writers.back().text();
      jobs.back().stage = program.stage;
      compiled.push_back(i);
    }
    ParallelCompile::run(jobs, ShaderSourceBuilder::entryName);
    for (std::size_t j = 0; j < jobs.size() && !messages_.full(); ++j) {
      CompiledProgram& program = effect_.programs[compiled[j]];
      if (jobs[j].outcome == SpirvOutcome::Compiled) {
        translator.translate(jobs[j].modules, program.stage, program.where, program.entry, named(program),
                             program.shader);
        program.modules = std::move(jobs[j].modules);
      } else {
        report(jobs[j].outcome, jobs[j].modules, writers[j], program.where, named(program));
      }
    }
  }

  // What the output of every program of the effect depends on besides the program itself: the
  // layer's build, the flags and the text after preprocessing, which holds the includes and macros.
  std::string effectKey() const {
    std::string key = ShaderCache::layerBuild() + '\x1f' + request_.profile + '\x1f' +
                      std::to_string(request_.hlslFlags) + '\x1f' + std::to_string(request_.fxFlags) + '\x1f';
    for (const Token& token : syntax_.tokens) key += token.text + '\n';
    return key;
  }

  std::string programKey(std::size_t index) const {
    const CompiledProgram& program = effect_.programs[index];
    std::string key = '\x1e' + program.profile + '\x1f' + program.entry;
    for (const std::string& argument : programArguments_[index]) key += '\x1f' + argument;
    return key;
  }

  bool fromCache(CompiledProgram& program, const std::string& key) {
    const bool loaded = ShaderCache::load(key, [&](const std::string& record) {
      return ProgramRecord::read(record, program.stage, syntax_, program.modules, program.shader) &&
             program.shader.entry == program.entry;
    });
    if (!loaded) {
      program.modules = SpirvModules{};
      program.shader = TranslatedShader{};
    }
    cached_.push_back(loaded);
    return loaded;
  }

  void storeCompiled() {
    effect_.fromCache = !cached_.empty() && std::all_of(cached_.begin(), cached_.end(), [](bool hit) { return hit; });
    for (std::size_t i = 0; i < cached_.size(); ++i) {
      const CompiledProgram& program = effect_.programs[i];
      if (!cached_[i]) ShaderCache::store(programCacheKeys_[i], ProgramRecord::write(program.modules, program.shader));
    }
  }

  void report(SpirvOutcome outcome, const SpirvModules& modules, const HlslWriter& writer, const SourceLocation& where,
              const std::string& what) {
    switch (outcome) {
      case SpirvOutcome::Compiled:
        return;
      case SpirvOutcome::Crashed:
        messages_.error(where, "internal error: the HLSL compiler crashed while compiling " + what);
        return;
      case SpirvOutcome::TimedOut:
        messages_.error(where, "internal error: the HLSL compiler did not finish compiling " + what);
        return;
      case SpirvOutcome::CouldNotStart:
        messages_.error(where, "internal error: the HLSL compiler could not be started for " + what);
        return;
      case SpirvOutcome::Failed:
        break;
    }
    if (!reportErrors(modules.messages, writer, where, what) && !reportParseFailures(modules.messages, writer, where)) {
      messages_.error(where, what + " did not compile");
    }
  }

  // glslang's errors, at their places in the effect where the log gives one; false when
  // there were none.
  bool reportErrors(const std::vector<GlslangMessage>& errors, const HlslWriter& writer, const SourceLocation& where,
                    const std::string& what) {
    bool reported = false;
    for (const GlslangMessage& error : errors) {
      switch (error.kind) {
        case GlslangMessage::Kind::Located: {
          const SourceLocation at = writer.origin(error.line, error.token);
          // A fault in code several shaders share is told once, with the first shader's name.
          const std::string key = std::to_string(at.file) + ':' + std::to_string(at.line) + ':' +
                                  std::to_string(at.column) + ':' + error.text;
          if (at.line != 0 && !reportedAt_.insert(key).second) break;
          messages_.error(at.line == 0 ? where : at, error.text + " (" + what + ")");
          break;
        }
        case GlslangMessage::Kind::Unlocated: messages_.error(where, error.text + " (" + what + ")"); break;
        case GlslangMessage::Kind::Internal:
          messages_.error(where, "internal error: " + error.text + " (" + what + ")");
          break;
        case GlslangMessage::Kind::ParseFailure: continue;
      }
      reported = true;
    }
    return reported;
  }

  // A parse that failed without an error of its own still names its line.
  bool reportParseFailures(const std::vector<GlslangMessage>& errors, const HlslWriter& writer,
                           const SourceLocation& where) {
    bool reported = false;
    for (const GlslangMessage& error : errors) {
      if (error.kind != GlslangMessage::Kind::ParseFailure) continue;
      const SourceLocation at = writer.origin(error.line, "");
      messages_.error(at.line == 0 ? where : at, "syntax error");
      reported = true;
    }
    return reported;
  }

  // Chooses the form of each shader a pass binds: the forms that work beside a geometry
  // shader where there is one, and outputs interpolated the way the next stage reads them.
  void linkStages() {
    ShaderTranslator translator(syntax_, messages_);
    for (std::vector<CompiledPass>& technique : effect_.passes) {
      for (CompiledPass& pass : technique) {
        const CompiledProgram* stages[3] = {nullptr, nullptr, nullptr};
        for (int s = 0; s < 3; ++s) {
          if (pass.shaders[s] < 0) continue;
          const CompiledShaderObject& object = effect_.shaderObjects[static_cast<std::size_t>(pass.shaders[s])];
          if (!object.streamOutput) stages[s] = &effect_.programs[object.program];
        }
        const bool geometry = pass.shaders[static_cast<int>(ShaderStage::Geometry)] >= 0;
        const int vertex = static_cast<int>(ShaderStage::Vertex);
        const int pixel = static_cast<int>(ShaderStage::Pixel);
        const int middle = static_cast<int>(ShaderStage::Geometry);
        if (stages[pixel] != nullptr) pass.forms[pixel] = geometry ? 1 : 0;
        const CompiledProgram* afterVertex = geometry ? stages[middle] : stages[pixel];
        if (stages[vertex] != nullptr) {
          pass.forms[vertex] = produce(translator, *stages[vertex], geometry ? 1 : 0, afterVertex);
        }
        if (stages[middle] != nullptr) pass.forms[middle] = produce(translator, *stages[middle], 0, stages[pixel]);
      }
    }
  }

  std::uint32_t produce(ShaderTranslator& translator, const CompiledProgram& producer, std::uint32_t base,
                        const CompiledProgram* reader) {
    if (reader == nullptr) return base;
    auto& program = const_cast<CompiledProgram&>(producer);
    try {
      return translator.formFor(program.modules, program.shader, base, reader->shader.inputInterpolation);
    } catch (const std::exception& error) {
      messages_.error(program.where, "internal error: " + named(program) +
                                         " cannot be translated to GLSL for its pass: " + error.what());
      return base;
    }
  }

  void streamOutputs() {
    for (std::size_t i = 0; i < effect_.shaderObjects.size(); ++i) {
      CompiledShaderObject& object = effect_.shaderObjects[i];
      if (!object.streamOutput) continue;
      const CompiledProgram& program = effect_.programs[object.program];
      std::string error;
      if (!StreamOutputDeclaration::parse(object.streamOutputDeclaration, program.shader.outputSignature,
                                          object.streamOutputEntries, object.streamOutputStride, error)) {
        messages_.error(streamOutputWhere_[i], "stream output declaration: " + error);
      }
    }
  }

  const EffectCompileRequest& request_;
  CompileMessages& messages_;
  CompiledEffect& effect_;
  EffectSyntax& syntax_;
  std::map<std::string, std::int32_t> programKeys_;
  std::vector<std::vector<std::string>> programArguments_;
  std::vector<SourceLocation> streamOutputWhere_;
  std::vector<std::string> programCacheKeys_;  // per program compiled or loaded
  std::vector<bool> cached_;                   // per program: loaded from the cache
  std::set<std::string> reportedAt_;
};

}  // namespace

bool EffectCompiler::compile(const EffectCompileRequest& request, CompileMessages& messages, CompiledEffect& effect) {
  return Compilation(request, messages, effect).run();
}

}  // namespace platform
