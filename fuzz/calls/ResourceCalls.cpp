// Resources and their views: made, mapped, updated, copied, resolved, cleared.
#include <algorithm>
#include <cstring>

#include "Descriptions.h"
#include "Scratch.h"
#include "Sequence.h"

namespace calls {
namespace {

// A failed Create leaves its out-pointer null; one that succeeds fills it.
template <typename T>
void checkMade(HRESULT result, T* object, const char* call) {
  if (FAILED(result) && object != nullptr) broken("a failed call hands out no object", call);
  if (result == S_OK && object == nullptr) broken("a call that succeeds hands out its object", call);
}

// Source data for every subresource of a texture, or none where the description could ask for
// more than the scratch holds.
const D3D10_SUBRESOURCE_DATA* initialData(CallInput& input, std::uint64_t texels, std::uint64_t subresources) {
  static D3D10_SUBRESOURCE_DATA data[128];
  if (!input.chance(6) || !fitsScratch(texels) || subresources > 128) return nullptr;
  const UINT rowPitch = input.pick<UINT>({0, 4, 64, 256, 1024, mostRowPitch});
  const UINT slicePitch = input.pick<UINT>({0, 4096, mostSlicePitch});
  for (D3D10_SUBRESOURCE_DATA& entry : data) entry = {scratch(), rowPitch, slicePitch};
  return data;
}

// Levels a description asks for: 0 means the whole chain, at most 14 for the largest texture.
std::uint64_t levels(UINT mipLevels) { return mipLevels == 0 ? 15 : mipLevels; }

bool blockCompressed(DXGI_FORMAT format) { return format >= DXGI_FORMAT_BC1_TYPELESS && format <= DXGI_FORMAT_BC5_SNORM; }

UINT levelSize(UINT size, UINT level) { return level >= 32 ? 1 : std::max(1u, size >> level); }

UINT rowsOf(UINT height, DXGI_FORMAT format) { return blockCompressed(format) ? (height + 3) / 4 : height; }

// Writes every byte a mapping reports, as a program filling it would.
void fill(void* data, std::size_t bytes) { std::memset(data, 0x5A, bytes); }

}  // namespace

void Sequence::createBuffer(CallInput& input) {
  Shaper shape(input);
  const D3D10_BUFFER_DESC desc = bufferDesc(shape);
  D3D10_SUBRESOURCE_DATA data{scratch(), 0, 0};
  const bool withData = input.chance(8) && desc.ByteWidth <= scratchBytes / 2;
  ID3D10Buffer* buffer = nullptr;
  const HRESULT result = call("ID3D10Device::CreateBuffer", [&] {
    return device_->CreateBuffer(input.chance(15) ? &desc : nullptr, withData ? &data : nullptr, &buffer);
  });
  checkMade(result, buffer, "CreateBuffer");
  objects_.buffers.add(buffer);
}

void Sequence::createTexture1D(CallInput& input) {
  Shaper shape(input);
  const D3D10_TEXTURE1D_DESC desc = texture1DDesc(shape);
  const D3D10_SUBRESOURCE_DATA* data =
      initialData(input, std::uint64_t{desc.Width} * desc.ArraySize, levels(desc.MipLevels) * desc.ArraySize);
  ID3D10Texture1D* texture = nullptr;
  const HRESULT result =
      call("ID3D10Device::CreateTexture1D", [&] { return device_->CreateTexture1D(&desc, data, &texture); });
  checkMade(result, texture, "CreateTexture1D");
  objects_.textures1D.add(texture);
}

void Sequence::createTexture2D(CallInput& input) {
  Shaper shape(input);
  const D3D10_TEXTURE2D_DESC desc = texture2DDesc(shape);
  const D3D10_SUBRESOURCE_DATA* data = initialData(input, std::uint64_t{desc.Width} * desc.Height * desc.ArraySize,
                                                   levels(desc.MipLevels) * desc.ArraySize);
  ID3D10Texture2D* texture = nullptr;
  const HRESULT result =
      call("ID3D10Device::CreateTexture2D", [&] { return device_->CreateTexture2D(&desc, data, &texture); });
  checkMade(result, texture, "CreateTexture2D");
  objects_.textures2D.add(texture);
}

void Sequence::createTexture3D(CallInput& input) {
  Shaper shape(input);
  const D3D10_TEXTURE3D_DESC desc = texture3DDesc(shape);
  const D3D10_SUBRESOURCE_DATA* data =
      initialData(input, std::uint64_t{desc.Width} * desc.Height * desc.Depth, levels(desc.MipLevels));
  ID3D10Texture3D* texture = nullptr;
  const HRESULT result =
      call("ID3D10Device::CreateTexture3D", [&] { return device_->CreateTexture3D(&desc, data, &texture); });
  checkMade(result, texture, "CreateTexture3D");
  objects_.textures3D.add(texture);
}

void Sequence::createShaderResourceView(CallInput& input) {
  Shaper shape(input);
  const D3D10_SHADER_RESOURCE_VIEW_DESC desc = shaderResourceViewDesc(shape);
  ID3D10Resource* resource = objects_.anyResource(input);
  ID3D10ShaderResourceView* view = nullptr;
  const HRESULT result = call("ID3D10Device::CreateShaderResourceView", [&] {
    return device_->CreateShaderResourceView(resource, input.chance(10) ? &desc : nullptr, &view);
  });
  checkMade(result, view, "CreateShaderResourceView");
  objects_.shaderResourceViews.add(view);
}

void Sequence::createRenderTargetView(CallInput& input) {
  Shaper shape(input);
  const D3D10_RENDER_TARGET_VIEW_DESC desc = renderTargetViewDesc(shape);
  ID3D10Resource* resource = objects_.anyResource(input);
  ID3D10RenderTargetView* view = nullptr;
  const HRESULT result = call("ID3D10Device::CreateRenderTargetView", [&] {
    return device_->CreateRenderTargetView(resource, input.chance(10) ? &desc : nullptr, &view);
  });
  checkMade(result, view, "CreateRenderTargetView");
  objects_.renderTargetViews.add(view);
}

void Sequence::createDepthStencilView(CallInput& input) {
  Shaper shape(input);
  const D3D10_DEPTH_STENCIL_VIEW_DESC desc = depthStencilViewDesc(shape);
  ID3D10Resource* resource = objects_.anyResource(input);
  ID3D10DepthStencilView* view = nullptr;
  const HRESULT result = call("ID3D10Device::CreateDepthStencilView", [&] {
    return device_->CreateDepthStencilView(resource, input.chance(10) ? &desc : nullptr, &view);
  });
  checkMade(result, view, "CreateDepthStencilView");
  objects_.depthStencilViews.add(view);
}

void Sequence::mapResource(CallInput& input) {
  const D3D10_MAP type = static_cast<D3D10_MAP>(input.chance(14) ? 1 + input.below(5) : input.below(16));
  const UINT flags = input.chance(14) ? 0 : input.u32();
  const UINT subresource = input.chance(12) ? input.below(4) : input.count();
  switch (input.byte() % 4) {
    case 0: {
      ID3D10Buffer* buffer = objects_.buffers.any(input);
      if (buffer == nullptr) return;
      void* data = nullptr;
      if (SUCCEEDED(call("ID3D10Buffer::Map", [&] { return buffer->Map(type, flags, &data); }))) {
        D3D10_BUFFER_DESC desc;
        buffer->GetDesc(&desc);
        fill(data, desc.ByteWidth);
      }
      if (input.chance(14)) call("ID3D10Buffer::Unmap", [&] { buffer->Unmap(); });
      return;
    }
    case 1: {
      ID3D10Texture1D* texture = objects_.textures1D.any(input);
      if (texture == nullptr) return;
      void* data = nullptr;
      if (SUCCEEDED(call("ID3D10Texture1D::Map", [&] { return texture->Map(subresource, type, flags, &data); }))) {
        fill(data, 1);
      }
      if (input.chance(14)) call("ID3D10Texture1D::Unmap", [&] { texture->Unmap(input.chance(14) ? subresource : input.count()); });
      return;
    }
    case 2: {
      ID3D10Texture2D* texture = objects_.textures2D.any(input);
      if (texture == nullptr) return;
      D3D10_MAPPED_TEXTURE2D mapped{};
      if (SUCCEEDED(call("ID3D10Texture2D::Map", [&] { return texture->Map(subresource, type, flags, &mapped); }))) {
        D3D10_TEXTURE2D_DESC desc;
        texture->GetDesc(&desc);
        const UINT level = subresource % std::max(1u, desc.MipLevels);
        fill(mapped.pData, std::size_t{mapped.RowPitch} * rowsOf(levelSize(desc.Height, level), desc.Format));
      }
      if (input.chance(14)) call("ID3D10Texture2D::Unmap", [&] { texture->Unmap(input.chance(14) ? subresource : input.count()); });
      return;
    }
    default: {
      ID3D10Texture3D* texture = objects_.textures3D.any(input);
      if (texture == nullptr) return;
      D3D10_MAPPED_TEXTURE3D mapped{};
      if (SUCCEEDED(call("ID3D10Texture3D::Map", [&] { return texture->Map(subresource, type, flags, &mapped); }))) {
        D3D10_TEXTURE3D_DESC desc;
        texture->GetDesc(&desc);
        fill(mapped.pData, std::size_t{mapped.DepthPitch} * levelSize(desc.Depth, subresource % std::max(1u, desc.MipLevels)));
      }
      if (input.chance(14)) call("ID3D10Texture3D::Unmap", [&] { texture->Unmap(input.chance(14) ? subresource : input.count()); });
      return;
    }
  }
}

void Sequence::updateSubresource(CallInput& input) {
  Shaper shape(input);
  ID3D10Resource* resource = objects_.anyResource(input);
  const UINT subresource = shape.index(3);
  const D3D10_BOX area = box(shape);
  const bool withBox = input.chance(8);
  const UINT rowPitch = input.pick<UINT>({0, 1, 16, 256, mostRowPitch});
  const UINT slicePitch = input.pick<UINT>({0, 4096, mostSlicePitch});
  if (resource != nullptr) {
    // The source must hold what the destination asks for: bound it by the resource's size.
    D3D10_RESOURCE_DIMENSION dimension;
    resource->GetType(&dimension);
    std::uint64_t texels = 0;
    if (dimension == D3D10_RESOURCE_DIMENSION_BUFFER) {
      D3D10_BUFFER_DESC desc;
      static_cast<ID3D10Buffer*>(resource)->GetDesc(&desc);
      texels = desc.ByteWidth / 16 + 1;
    } else if (dimension == D3D10_RESOURCE_DIMENSION_TEXTURE1D) {
      D3D10_TEXTURE1D_DESC desc;
      static_cast<ID3D10Texture1D*>(resource)->GetDesc(&desc);
      texels = desc.Width;
    } else if (dimension == D3D10_RESOURCE_DIMENSION_TEXTURE2D) {
      D3D10_TEXTURE2D_DESC desc;
      static_cast<ID3D10Texture2D*>(resource)->GetDesc(&desc);
      texels = std::uint64_t{desc.Width} * desc.Height;
    } else {
      D3D10_TEXTURE3D_DESC desc;
      static_cast<ID3D10Texture3D*>(resource)->GetDesc(&desc);
      texels = std::uint64_t{desc.Width} * desc.Height * desc.Depth;
    }
    if (!fitsScratch(texels)) return;
  }
  call("ID3D10Device::UpdateSubresource", [&] {
    device_->UpdateSubresource(resource, subresource, withBox ? &area : nullptr, scratch(), rowPitch, slicePitch);
  });
}

void Sequence::copy(CallInput& input) {
  ID3D10Resource* destination = objects_.anyResource(input);
  ID3D10Resource* source = input.chance(2) ? destination : objects_.anyResource(input);
  if (input.chance(8)) {
    call("ID3D10Device::CopyResource", [&] { device_->CopyResource(destination, source); });
    return;
  }
  Shaper shape(input);
  const D3D10_BOX area = box(shape);
  const UINT destinationSubresource = shape.index(3);
  const UINT sourceSubresource = shape.index(3);
  const UINT x = shape.index(16), y = shape.index(16), z = shape.index(2);
  const bool withBox = input.chance(10);
  call("ID3D10Device::CopySubresourceRegion", [&] {
    device_->CopySubresourceRegion(destination, destinationSubresource, x, y, z, source, sourceSubresource,
                                   withBox ? &area : nullptr);
  });
}

void Sequence::resolve(CallInput& input) {
  Shaper shape(input);
  ID3D10Resource* destination = objects_.anyResource(input);
  ID3D10Resource* source = objects_.anyResource(input);
  const UINT destinationSubresource = shape.index(2);
  const UINT sourceSubresource = shape.index(2);
  const DXGI_FORMAT format = shape.format({DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R32_FLOAT, DXGI_FORMAT_UNKNOWN});
  call("ID3D10Device::ResolveSubresource", [&] {
    device_->ResolveSubresource(destination, destinationSubresource, source, sourceSubresource, format);
  });
}

void Sequence::generateMips(CallInput& input) {
  ID3D10ShaderResourceView* view = objects_.shaderResourceViews.any(input);
  call("ID3D10Device::GenerateMips", [&] { device_->GenerateMips(view); });
}

void Sequence::clearView(CallInput& input) {
  if (input.chance(8)) {
    ID3D10RenderTargetView* view = objects_.renderTargetViews.any(input);
    const FLOAT colour[4] = {input.number(), input.number(), input.number(), input.number()};
    call("ID3D10Device::ClearRenderTargetView", [&] { device_->ClearRenderTargetView(view, colour); });
    return;
  }
  ID3D10DepthStencilView* view = objects_.depthStencilViews.any(input);
  const UINT flags = input.chance(12) ? 1 + input.below(3) : input.u32();
  const FLOAT depth = input.number();
  const UINT8 stencil = input.byte();
  call("ID3D10Device::ClearDepthStencilView", [&] { device_->ClearDepthStencilView(view, flags, depth, stencil); });
}

void Sequence::backBuffer(CallInput& input) {
  const UINT index = input.chance(12) ? 0 : input.count();
  const bool asTexture = input.chance(14);
  void* surface = nullptr;
  const HRESULT result = call("IDXGISwapChain::GetBuffer", [&] {
    return swapChain_->GetBuffer(index, asTexture ? IID_ID3D10Texture2D : IID_ID3D10Buffer, &surface);
  });
  checkMade(result, surface, "GetBuffer");
  if (surface == nullptr) return;
  if (asTexture) {
    objects_.textures2D.add(static_cast<ID3D10Texture2D*>(surface));
  } else {
    objects_.buffers.add(static_cast<ID3D10Buffer*>(surface));  // not a buffer: GetBuffer must have failed
    broken("a back buffer is no buffer", "IDXGISwapChain::GetBuffer(IID_ID3D10Buffer) succeeded");
  }
}

}  // namespace calls
