// Reference counts of a bound shader-resource view. Binding holds no reference the program can
// count; a Get call hands the view back with one reference more.
#include "Checks.h"

namespace {

std::string createView(ID3D10Device* device, ID3D10ShaderResourceView** view) {
  const D3D10_TEXTURE2D_DESC desc = {4, 4, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D10_USAGE_DEFAULT,
                                     D3D10_BIND_SHADER_RESOURCE, 0, 0};
  Com<ID3D10Texture2D> texture;
  HRESULT result = device->CreateTexture2D(&desc, nullptr, texture.put());
  if (FAILED(result)) return failedCall("CreateTexture2D", result);
  result = device->CreateShaderResourceView(texture.get(), nullptr, view);
  return FAILED(result) ? failedCall("CreateShaderResourceView", result) : std::string();
}

void bind(ID3D10Device* device, UINT slot, ID3D10ShaderResourceView* view) {
  ID3D10ShaderResourceView* const views[] = {view};
  device->PSSetShaderResources(slot, 1, views);
}

std::string counted(const char* what, ULONG count, ULONG expected) {
  if (count == expected) return {};
  return std::string(what) + " returned " + std::to_string(count) + ", expected " + std::to_string(expected);
}

// The program's one reference stays one while the view is bound; the view it gets back is
// the same, with a reference of its own.
std::string bindingAddsNoReference(ID3D10Device* device) {
  ID3D10ShaderResourceView* view = nullptr;
  std::string failure = createView(device, &view);
  if (!failure.empty()) return failure;
  bind(device, 0, view);
  failure = counted("AddRef of the bound view", view->AddRef(), 2);
  if (failure.empty()) failure = counted("Release of that reference", view->Release(), 1);
  ID3D10ShaderResourceView* got = nullptr;
  device->PSGetShaderResources(0, 1, &got);
  if (failure.empty() && got != view) failure = "PSGetShaderResources gave another view";
  if (got != nullptr) {
    const ULONG count = got->Release();
    if (failure.empty()) failure = counted("Release of the view PSGetShaderResources gave", count, 1);
  }
  bind(device, 0, nullptr);
  const ULONG last = view->Release();
  return failure.empty() ? counted("Release of the unbound view", last, 0) : failure;
}

// Released while bound, the view lives on in its slot: PSGetShaderResources gives it back, and
// that reference, released after the slot is emptied, is the last.
std::string boundViewOutlivesRelease(ID3D10Device* device) {
  ID3D10ShaderResourceView* view = nullptr;
  const std::string failure = createView(device, &view);
  if (!failure.empty()) return failure;
  bind(device, 1, view);
  const ULONG released = view->Release();
  ID3D10ShaderResourceView* got = nullptr;
  device->PSGetShaderResources(1, 1, &got);
  if (got == nullptr) {
    bind(device, 1, nullptr);
    return "PSGetShaderResources gave no view after its Release while bound returned " + std::to_string(released);
  }
  D3D10_SHADER_RESOURCE_VIEW_DESC desc = {};
  got->GetDesc(&desc);
  const ULONG raised = got->AddRef();
  const ULONG back = got->Release();
  bind(device, 1, nullptr);
  const ULONG last = got->Release();
  if (got != view) return "PSGetShaderResources gave another view";
  std::string result = counted("Release of the only reference while bound", released, 0);
  if (result.empty() && desc.ViewDimension != D3D10_SRV_DIMENSION_TEXTURE2D) result = "the view's desc was lost";
  if (result.empty()) result = counted("AddRef of the view PSGetShaderResources gave", raised, 2);
  if (result.empty()) result = counted("Release of that reference", back, 1);
  return result.empty() ? counted("Release after unbinding", last, 0) : result;
}

}  // namespace

void checkLifetimes(const Probe& probe) {
  probe.report.record("lifetime_binding_adds_no_reference", bindingAddsNoReference(probe.device));
  probe.report.record("lifetime_bound_view_outlives_release", boundViewOutlivesRelease(probe.device));
}
