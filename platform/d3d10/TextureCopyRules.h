// Which texture copies Direct3D 10 carries out. It drops the others without a word, so these
// answer yes or no and the device records nothing for a no.
#pragma once

#include <d3d10.h>

#include "d3d10/Command.h"

namespace platform {

// CopyResource: two textures of one kind alike in size, levels, slices and format family.
bool copiesWhole(const TextureResource& destination, const TextureResource& source);

// One subresource of a copy copiesWhole() allowed.
CopyTextureCommand wholeSubresource(TextureResource& destination, TextureResource& source, UINT subresource);

// CopySubresourceRegion: true, with `copy` filled in, when both textures are of one kind and
// the source box (null: the whole subresource) lies in the source and its image at (x, y, z)
// in the destination.
bool copiesRegion(TextureResource& destination, UINT destinationSubresource, UINT x, UINT y, UINT z,
                  TextureResource& source, UINT sourceSubresource, const D3D10_BOX* box, CopyTextureCommand& copy);

// ResolveSubresource: true, with `resolve` filled in, for a multisampled source subresource and
// a single-sampled destination one of the same size, both of `format`, a format that resolves:
// not depth, not integers. The layer holds no typeless formats, so formats match exactly.
bool resolves(TextureResource& destination, UINT destinationSubresource, TextureResource& source,
              UINT sourceSubresource, DXGI_FORMAT format, ResolveTextureCommand& resolve);

// UpdateSubresource: whether `box` (null: the whole subresource) may be written.
bool updatesRegion(const TextureResource& destination, UINT subresource, const D3D10_BOX* box);

}  // namespace platform
