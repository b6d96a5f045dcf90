#include "d3d10/TextureCopyRules.h"

#include "d3d10/TextureResource.h"

namespace platform {
namespace {

constexpr UINT blockSize = 4;

bool writable(const TextureResource& texture) {
  return !texture.isBackBuffer() && texture.shape().usage != D3D10_USAGE_IMMUTABLE;
}

// The samples of a multisampled window reach a texture only through a resolve: the backend
// cannot copy them into a texture's samples in a texture's row order.
bool copyableSource(const TextureResource& source) { return !source.isBackBuffer() || source.shape().sampleCount == 1; }

bool alike(const TextureResource& destination, const TextureResource& source) {
  return destination.dimension() == source.dimension() &&
         sameFormatFamily(destination.shape().format, source.shape().format) &&
         destination.shape().sampleCount == source.shape().sampleCount;
}

// A block-compressed box starts on a block and ends on one or at the level's edge; so does
// where it lands.
bool onBlocks(UINT start, UINT end, UINT size) {
  return start % blockSize == 0 && (end % blockSize == 0 || end == size);
}

// Whether `box` is a non-empty part of `extent`, a subresource's whole box.
bool boxInside(const D3D10_BOX& box, const D3D10_BOX& extent) {
  return box.left < box.right && box.top < box.bottom && box.front < box.back && box.right <= extent.right &&
         box.bottom <= extent.bottom && box.back <= extent.back;
}

// Whether `size` texels from `at` fit in `extent` texels.
bool fits(UINT at, UINT size, UINT extent) { return at <= extent && size <= extent - at; }

}  // namespace

bool copiesWhole(const TextureResource& destination, const TextureResource& source) {
  const TextureShape& to = destination.shape();
  const TextureShape& from = source.shape();
  if (&destination == &source || !writable(destination) || !alike(destination, source)) return false;
  if (!copyableSource(source)) return false;
  if (to.width != from.width || to.height != from.height || to.depth != from.depth) return false;
  if (to.mipLevels != from.mipLevels || to.arraySize != from.arraySize) return false;
  for (UINT subresource = 0; subresource < source.subresourceCount(); ++subresource) {
    if (destination.mapped(subresource) || source.mapped(subresource)) return false;
  }
  return true;
}

CopyTextureCommand wholeSubresource(TextureResource& destination, TextureResource& source, UINT subresource) {
  return CopyTextureCommand{&destination, &source, subresource, subresource, 0, 0, 0, source.levelBox(subresource)};
}

bool copiesRegion(TextureResource& destination, UINT destinationSubresource, UINT x, UINT y, UINT z,
                  TextureResource& source, UINT sourceSubresource, const D3D10_BOX* box, CopyTextureCommand& copy) {
  if (!writable(destination) || !alike(destination, source) || !copyableSource(source)) return false;
  if (destinationSubresource >= destination.subresourceCount() || sourceSubresource >= source.subresourceCount()) {
    return false;
  }
  if (&destination == &source && destinationSubresource == sourceSubresource) return false;
  if (destination.mapped(destinationSubresource) || source.mapped(sourceSubresource)) return false;
  const D3D10_BOX sourceExtent = source.levelBox(sourceSubresource);
  if (box != nullptr && !boxInside(*box, sourceExtent)) return false;
  const D3D10_BOX& region = box != nullptr ? *box : sourceExtent;
  const UINT width = region.right - region.left, height = region.bottom - region.top;
  const UINT depth = region.back - region.front;
  const D3D10_BOX extent = destination.levelBox(destinationSubresource);
  if (!fits(x, width, extent.right) || !fits(y, height, extent.bottom) || !fits(z, depth, extent.back)) return false;
  // Depth-stencil and multisampled subresources copy only whole, onto one of the same size.
  const bool wholeOnly = source.format().depth || source.shape().sampleCount > 1;
  if (wholeOnly && (box != nullptr || x != 0 || y != 0 || width != extent.right || height != extent.bottom)) {
    return false;
  }
  if (source.format().blockBytes != 0) {
    if (!onBlocks(region.left, region.right, sourceExtent.right) ||
        !onBlocks(region.top, region.bottom, sourceExtent.bottom)) {
      return false;
    }
    if (!onBlocks(x, x + width, extent.right) || !onBlocks(y, y + height, extent.bottom)) return false;
  }
  copy.destination = &destination;
  copy.source = &source;
  copy.destinationSubresource = destinationSubresource;
  copy.sourceSubresource = sourceSubresource;
  copy.x = x;
  copy.y = y;
  copy.z = z;
  copy.box = region;
  return true;
}

bool resolves(TextureResource& destination, UINT destinationSubresource, TextureResource& source,
              UINT sourceSubresource, DXGI_FORMAT format, ResolveTextureCommand& resolve) {
  const TextureShape& to = destination.shape();
  const TextureShape& from = source.shape();
  if (from.sampleCount == 1 || to.sampleCount != 1 || to.usage != D3D10_USAGE_DEFAULT) return false;
  // The back buffer is the window's framebuffer, whose rows the backend's resolving blit cannot
  // turn over.
  if (destination.isBackBuffer() || destination.dimension() != source.dimension()) return false;
  if (destinationSubresource >= destination.subresourceCount() || sourceSubresource >= source.subresourceCount()) {
    return false;
  }
  if (destination.mapped(destinationSubresource)) return false;
  if (to.format != format || from.format != format) return false;
  const TextureFormat& texels = source.format();
  if (texels.depth || texels.integer || texels.blockBytes != 0) return false;
  const D3D10_BOX written = destination.levelBox(destinationSubresource);
  const D3D10_BOX read = source.levelBox(sourceSubresource);
  if (written.right != read.right || written.bottom != read.bottom) return false;
  resolve = ResolveTextureCommand{&destination, &source, destinationSubresource, sourceSubresource};
  return true;
}

bool updatesRegion(const TextureResource& destination, UINT subresource, const D3D10_BOX* box) {
  const TextureShape& shape = destination.shape();
  if (subresource >= destination.subresourceCount() || shape.usage != D3D10_USAGE_DEFAULT) return false;
  if (destination.isBackBuffer()) return false;
  if (destination.format().depth || shape.sampleCount > 1 || destination.mapped(subresource)) return false;
  if (box == nullptr) return true;
  const D3D10_BOX extent = destination.levelBox(subresource);
  if (!boxInside(*box, extent)) return false;
  if (destination.format().blockBytes == 0) return true;
  return onBlocks(box->left, box->right, extent.right) && onBlocks(box->top, box->bottom, extent.bottom);
}

}  // namespace platform
