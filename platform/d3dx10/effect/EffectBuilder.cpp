#include "d3dx10/effect/EffectBuilder.h"

#include <cstring>

#include "common/ShaderDiagnostics.h"
#include "d3dx10/effect/DriverReport.h"
#include "d3dx10/effect/EffectBlendVariable.h"
#include "d3dx10/effect/EffectConstantBuffer.h"
#include "d3dx10/effect/EffectDepthStencilVariable.h"
#include "d3dx10/effect/EffectDepthStencilViewVariable.h"
#include "d3dx10/effect/EffectMatrixVariable.h"
#include "d3dx10/effect/EffectRasterizerVariable.h"
#include "d3dx10/effect/EffectRenderTargetViewVariable.h"
#include "d3dx10/effect/EffectSamplerVariable.h"
#include "d3dx10/effect/EffectScalarVariable.h"
#include "d3dx10/effect/EffectShaderResourceVariable.h"
#include "d3dx10/effect/EffectShaderVariable.h"
#include "d3dx10/effect/EffectStringVariable.h"
#include "d3dx10/effect/EffectVectorVariable.h"
#include "d3dx10/shader/ShaderCache.h"

namespace platform {
namespace {

VariableRole roleOf(const HlslType& type) {
  if (type.isNumeric()) return VariableRole::Numeric;
  if (type.isStruct()) return VariableRole::Struct;
  switch (type.objectType) {
    case D3D10_SVT_STRING: return VariableRole::String;
    case D3D10_SVT_RENDERTARGETVIEW: return VariableRole::RenderTarget;
    case D3D10_SVT_DEPTHSTENCILVIEW: return VariableRole::DepthStencilView;
    case D3D10_SVT_BLEND: return VariableRole::Blend;
    case D3D10_SVT_DEPTHSTENCIL: return VariableRole::DepthStencil;
    case D3D10_SVT_RASTERIZER: return VariableRole::Rasterizer;
    case D3D10_SVT_SAMPLER: return VariableRole::Sampler;
    case D3D10_SVT_VERTEXSHADER:
    case D3D10_SVT_GEOMETRYSHADER:
    case D3D10_SVT_PIXELSHADER: return VariableRole::Shader;
    default: return VariableRole::ShaderResource;
  }
}

HlslType shaderType(ShaderStage stage) {
  HlslType type;
  switch (stage) {
    case ShaderStage::Vertex: HlslType::object("VertexShader", type); break;
    case ShaderStage::Geometry: HlslType::object("GeometryShader", type); break;
    case ShaderStage::Pixel: HlslType::object("PixelShader", type); break;
  }
  return type;
}

bool sameType(const D3D10_EFFECT_TYPE_DESC& a, const D3D10_EFFECT_TYPE_DESC& b) {
  return std::strcmp(a.TypeName, b.TypeName) == 0 && a.Class == b.Class && a.Type == b.Type &&
         a.Elements == b.Elements && a.Members == b.Members && a.Rows == b.Rows && a.Columns == b.Columns &&
         a.PackedSize == b.PackedSize && a.UnpackedSize == b.UnpackedSize && a.Stride == b.Stride;
}

template <typename View, typename Interface>
void attach(VariableNode& node, Interface* VariableNode::*typed) {
  auto view = std::make_unique<View>(&node);
  node.*typed = view.get();
  node.view = std::move(view);
}

}  // namespace

EffectBuilder::EffectBuilder(Effect& effect, const CompiledEffect& compiled, CompileMessages& messages)
    : effect_(effect),
      pool_(effect.pool_ ? static_cast<Effect*>(effect.pool_->AsEffect()) : nullptr),
      compiled_(compiled),
      messages_(messages),
      layout_(compiled.syntax.structs) {}

HRESULT EffectBuilder::build() {
  HRESULT result = buffers();
  if (FAILED(result)) return result;
  if (!variables()) return E_FAIL;
  result = shaderObjects();
  if (FAILED(result)) return result;
  result = stateObjects();
  if (FAILED(result)) return result;
  // A pool only holds variables: its techniques are for no one to apply.
  if (!effect_.isPool_) techniques();
  return S_OK;
}

HRESULT EffectBuilder::buffers() {
  for (const ConstantBufferSyntax& syntax : compiled_.syntax.buffers) {
    if (pool_ != nullptr && syntax.shared) {
      if (!linkBuffer(syntax)) return E_FAIL;
      continue;
    }
    const HRESULT result = ownBuffer(syntax);
    if (FAILED(result)) return result;
  }
  return S_OK;
}

// The pool's buffer stands in for the child's, so every effect of the pool binds one device buffer.
bool EffectBuilder::linkBuffer(const ConstantBufferSyntax& syntax) {
  const std::int32_t index = pool_->sharedBuffer(syntax.name);
  if (index < 0) {
    messages_.error(syntax.where, "the effect pool has no shared buffer '" + syntax.name + "'");
    return false;
  }
  VariableNode* shared = pool_->buffers_[static_cast<std::size_t>(index)];
  if (shared->typeDesc.UnpackedSize != syntax.size ||
      shared->typeDesc.Type != (syntax.textureBuffer ? D3D10_SVT_TBUFFER : D3D10_SVT_CBUFFER)) {
    messages_.error(syntax.where, "shared buffer '" + syntax.name + "' is not declared as in the effect pool");
    return false;
  }
  effect_.buffers_.push_back(shared);
  effect_.bufferViews_.push_back(pool_->bufferViews_[static_cast<std::size_t>(index)]);
  return true;
}

HRESULT EffectBuilder::ownBuffer(const ConstantBufferSyntax& syntax) {
  auto type = std::make_unique<EffectType>(syntax.name, syntax.textureBuffer ? D3D10_SVT_TBUFFER : D3D10_SVT_CBUFFER,
                                           syntax.size);
  auto buffer = std::make_unique<VariableNode>(VariableRole::ConstantBuffer, syntax.name, "", std::move(type));
  buffer->ownedStorage = std::make_unique<ConstantStorage>();
  buffer->storage = buffer->ownedStorage.get();
  buffer->storage->bytes.assign(syntax.size, 0);
  for (std::uint32_t index : syntax.variables) {
    const GlobalVariable& variable = compiled_.syntax.variables[index];
    const std::size_t size = std::min<std::size_t>(variable.initialData.size(), syntax.size - variable.offset);
    std::copy(variable.initialData.begin(), variable.initialData.begin() + static_cast<std::ptrdiff_t>(size),
              buffer->storage->bytes.begin() + variable.offset);
  }
  if (syntax.explicitSlot >= 0) {
    buffer->flags |= D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT;
    buffer->explicitBindPoint = static_cast<UINT>(syntax.explicitSlot);
  }
  if (effect_.isPool_ && syntax.shared) buffer->flags |= D3D10_EFFECT_VARIABLE_POOLED;
  auto view = std::make_unique<EffectConstantBuffer>(buffer.get(), syntax.textureBuffer);
  EffectConstantBuffer* bufferView = view.get();
  buffer->constantBuffer = bufferView;
  buffer->view = std::move(view);
  const HRESULT result = bufferView->create(effect_.device());
  effect_.bufferViews_.push_back(bufferView);
  effect_.buffers_.push_back(buffer.get());
  effect_.ownedBuffers_.push_back(std::move(buffer));
  return result;
}

bool EffectBuilder::variables() {
  const EffectSyntax& syntax = compiled_.syntax;
  bool allLinked = true;
  for (std::size_t i = 0; i < syntax.variables.size(); ++i) {
    if (linked(i)) {
      allLinked = linkVariable(syntax.variables[i]) && allLinked;
    } else {
      ownVariable(syntax.variables[i]);
    }
  }
  return allLinked;
}

// The child uses the pool's variable itself: one variable, one value, for every effect of the pool.
bool EffectBuilder::linkVariable(const GlobalVariable& variable) {
  VariableNode* shared = pool_->sharedVariable(variable.name);
  if (shared == nullptr) {
    messages_.error(variable.where, "the effect pool has no shared variable '" + variable.name + "'");
    return false;
  }
  EffectType declared(variable.type, variable.elements, layout_);
  D3D10_EFFECT_TYPE_DESC declaredDesc{};
  declared.GetDesc(&declaredDesc);
  const bool samePlace = variable.buffer < 0
                             ? shared->parent == nullptr
                             : shared->parent == effect_.bufferViews_[static_cast<std::size_t>(variable.buffer)] &&
                                   shared->offset == variable.offset;
  if (!sameType(shared->typeDesc, declaredDesc) || !samePlace) {
    messages_.error(variable.where, "shared variable '" + variable.name + "' is not declared as in the effect pool");
    return false;
  }
  effect_.variables_.push_back(shared);
  return true;
}

void EffectBuilder::ownVariable(const GlobalVariable& variable) {
  ConstantStorage* storage = nullptr;
  if (variable.buffer >= 0) storage = effect_.buffers_[static_cast<std::size_t>(variable.buffer)]->storage;
  std::unique_ptr<ObjectSlots> objects;
  if (variable.type.isObject()) {
    objects = std::make_unique<ObjectSlots>();
    const std::size_t count = std::max<std::uint32_t>(1, variable.elements);
    objects->resources.assign(count, nullptr);
    objects->renderTargets.assign(count, nullptr);
    objects->depthStencils.assign(count, nullptr);
    objects->strings = variable.strings;
    objects->strings.resize(count);
    objects->states.assign(count, nullptr);
    objects->shaders.assign(count, nullptr);
  }
  auto made = node(variable.name, variable.semantic, variable.type, variable.elements, storage, variable.offset,
                   objects.get(), 0);
  made->ownedObjects = std::move(objects);
  made->annotations = annotations(variable.annotations);
  if (variable.explicitOffset >= 0) {
    made->flags |= D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT;
    made->explicitBindPoint = static_cast<UINT>(variable.explicitOffset) / ConstantLayout::registerSize;
  } else if (variable.explicitSlot >= 0) {
    made->flags |= D3D10_EFFECT_VARIABLE_EXPLICIT_BIND_POINT;
    made->explicitBindPoint = static_cast<UINT>(variable.explicitSlot);
  }
  if (effect_.isPool_ && variable.shared) made->flags |= D3D10_EFFECT_VARIABLE_POOLED;
  if (variable.buffer >= 0) {
    auto* parent = effect_.bufferViews_[static_cast<std::size_t>(variable.buffer)];
    parent->variables.push_back(made.get());
  }
  effect_.variables_.push_back(made.get());
  effect_.ownedVariables_.push_back(std::move(made));
}

std::unique_ptr<VariableNode> EffectBuilder::node(const std::string& name, const std::string& semantic,
                                                  const HlslType& type, std::uint32_t elements,
                                                  ConstantStorage* storage, std::uint32_t offset,
                                                  ObjectSlots* objects, std::uint32_t firstSlot) {
  auto made = std::make_unique<VariableNode>(roleOf(type), name, semantic,
                                             std::make_unique<EffectType>(type, elements, layout_));
  made->base = type.base;
  made->rowMajor = type.rowMajor;
  made->storage = storage;
  made->offset = offset;
  made->objects = objects;
  made->firstSlot = firstSlot;
  made->slotCount = std::max<std::uint32_t>(1, elements);
  if (storage != nullptr) {
    for (std::size_t b = 0; b < effect_.buffers_.size(); ++b) {
      if (effect_.buffers_[b]->storage == storage) made->parent = effect_.bufferViews_[b];
    }
  }
  for (std::uint32_t e = 0; e < elements; ++e) {
    made->elements.push_back(node(name, semantic, type, 0, storage, offset + e * layout_.stride(type), objects,
                                  firstSlot + e));
  }
  if (type.isStruct() && elements == 0) {
    for (const StructMember& member : compiled_.syntax.structs[static_cast<std::size_t>(type.structIndex)].members) {
      made->members.push_back(node(member.name, member.semantic, member.type, member.elements, storage,
                                   offset + member.offset, nullptr, 0));
    }
  }
  attachView(*made, type);
  return made;
}

void EffectBuilder::attachView(VariableNode& node, const HlslType& type) {
  switch (node.role) {
    case VariableRole::Numeric:
      if (type.isMatrix) {
        attach<EffectMatrixVariable>(node, &VariableNode::matrix);
      } else if (type.columns > 1) {
        attach<EffectVectorVariable>(node, &VariableNode::vector);
      } else {
        attach<EffectScalarVariable>(node, &VariableNode::scalar);
      }
      return;
    case VariableRole::Struct:
      node.view = std::make_unique<VariableInterface<ID3D10EffectVariable>>(&node);
      return;
    case VariableRole::String: attach<EffectStringVariable>(node, &VariableNode::string); return;
    case VariableRole::ShaderResource: attach<EffectShaderResourceVariable>(node, &VariableNode::shaderResource); return;
    case VariableRole::RenderTarget: attach<EffectRenderTargetViewVariable>(node, &VariableNode::renderTargetView); return;
    case VariableRole::DepthStencilView:
      attach<EffectDepthStencilViewVariable>(node, &VariableNode::depthStencilView);
      return;
    case VariableRole::Blend: attach<EffectBlendVariable>(node, &VariableNode::blend); return;
    case VariableRole::DepthStencil: attach<EffectDepthStencilVariable>(node, &VariableNode::depthStencil); return;
    case VariableRole::Rasterizer: attach<EffectRasterizerVariable>(node, &VariableNode::rasterizer); return;
    case VariableRole::Sampler: attach<EffectSamplerVariable>(node, &VariableNode::sampler); return;
    case VariableRole::Shader: attach<EffectShaderVariable>(node, &VariableNode::shader); return;
    case VariableRole::ConstantBuffer: return;
  }
}

std::vector<std::unique_ptr<VariableNode>> EffectBuilder::annotations(const std::vector<Annotation>& list) {
  std::vector<std::unique_ptr<VariableNode>> made;
  for (const Annotation& annotation : list) {
    auto storage = std::make_unique<ConstantStorage>();
    storage->bytes = annotation.data;
    storage->bytes.resize(std::max<std::size_t>(storage->bytes.size(),
                                                layout_.size(annotation.type, annotation.elements)));
    std::unique_ptr<ObjectSlots> objects;
    if (annotation.type.isObject()) {
      objects = std::make_unique<ObjectSlots>();
      objects->strings = annotation.strings;
      objects->strings.resize(1);
    }
    auto annotationNode = node(annotation.name, "", annotation.type, annotation.elements,
                               annotation.type.isNumeric() ? storage.get() : nullptr, 0, objects.get(), 0);
    annotationNode->flags = D3D10_EFFECT_VARIABLE_ANNOTATION;
    annotationNode->parent = nullptr;
    annotationNode->ownedStorage = std::move(storage);
    annotationNode->ownedObjects = std::move(objects);
    made.push_back(std::move(annotationNode));
  }
  return made;
}

std::vector<bool> EffectBuilder::usedForms(std::size_t shaderObject) const {
  std::vector<bool> used;
  for (const std::vector<CompiledPass>& technique : compiled_.passes) {
    for (const CompiledPass& pass : technique) {
      for (int s = 0; s < 3; ++s) {
        if (pass.shaders[s] != static_cast<std::int32_t>(shaderObject)) continue;
        if (used.size() <= pass.forms[s]) used.resize(pass.forms[s] + 1, false);
        used[pass.forms[s]] = true;
      }
    }
  }
  return used;
}

HRESULT EffectBuilder::shaderObjects() {
  DriverReport report(effect_.device(), compiled_, messages_);
  for (std::size_t i = 0; i < compiled_.shaderObjects.size(); ++i) {
    const CompiledShaderObject& object = compiled_.shaderObjects[i];
    auto shader = std::make_unique<EffectShaderObject>(object, compiled_.programs[object.program]);
    const HRESULT result = shader->create(effect_.device(), usedForms(i));
    auto slots = std::make_unique<ObjectSlots>();
    slots->shaders.push_back(shader.get());
    slots->strings.resize(1);
    shader->variable = node("", "", shaderType(object.stage), 0, nullptr, 0, slots.get(), 0);
    shader->variable->ownedObjects = std::move(slots);
    effect_.shaders_.push_back(std::move(shader));
    if (FAILED(result)) return report.refused(compiled_.programs[object.program], result);
  }
  for (std::size_t v = 0; v < compiled_.variableShaders.size(); ++v) {
    if (linked(v)) continue;
    const std::vector<std::int32_t>& elements = compiled_.variableShaders[v];
    for (std::size_t e = 0; e < elements.size(); ++e) {
      if (elements[e] >= 0) {
        effect_.variables_[v]->objects->shaders[e] = effect_.shaders_[static_cast<std::size_t>(elements[e])].get();
      }
    }
  }
  return linkPasses(report);
}

// An effect that came whole from the shader cache, and whose passes linked on this driver
// before, leaves the links to the draws that need them; a first link leaves a note for next time.
HRESULT EffectBuilder::linkPasses(DriverReport& report) {
  const ComPtr<ShaderDiagnostics> diagnostics = shaderDiagnosticsOf(effect_.device());
  const std::string note =
      diagnostics && !compiled_.cacheKey.empty() ? compiled_.cacheKey + "\x1dlinked on\x1d" + diagnostics->driver() : "";
  const auto linkedBefore = [](const std::string& record) { return record == "linked"; };
  if (compiled_.fromCache && !note.empty() && ShaderCache::load(note, linkedBefore)) return S_OK;
  const HRESULT linked = report.linkPasses(effect_.shaders_);
  if (SUCCEEDED(linked) && !note.empty()) ShaderCache::store(note, "linked");
  return linked;
}

HRESULT EffectBuilder::stateObjects() {
  const EffectSyntax& syntax = compiled_.syntax;
  for (std::size_t v = 0; v < syntax.variables.size(); ++v) {
    StateKind kind;
    if (linked(v) || !EffectStates::kindOf(syntax.variables[v].type, kind)) continue;
    const auto& blocks = syntax.variables[v].states;
    for (std::size_t e = 0; e < blocks.size(); ++e) {
      auto state = std::make_unique<EffectStateObject>(effect_, kind, blocks[e]);
      const HRESULT result = state->create(effect_.device());
      effect_.variables_[v]->objects->states[e] = state.get();
      effect_.states_.push_back(std::move(state));
      if (FAILED(result)) return result;
    }
  }
  return S_OK;
}

void EffectBuilder::techniques() {
  const EffectSyntax& syntax = compiled_.syntax;
  for (std::size_t t = 0; t < syntax.techniques.size(); ++t) {
    auto technique = std::make_unique<EffectTechnique>(syntax.techniques[t].name);
    technique->annotations = annotations(syntax.techniques[t].annotations);
    for (std::size_t p = 0; p < syntax.techniques[t].passes.size(); ++p) {
      const PassSyntax& passSyntax = syntax.techniques[t].passes[p];
      auto pass = std::make_unique<EffectPass>(effect_, passSyntax, compiled_.passes[t][p]);
      pass->annotations = annotations(passSyntax.annotations);
      technique->passes.push_back(std::move(pass));
    }
    effect_.techniques_.push_back(std::move(technique));
  }
}

}  // namespace platform
