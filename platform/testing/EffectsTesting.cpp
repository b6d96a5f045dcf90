#include "platform/EffectsTesting.h"

#include "d3dx10/effect/EffectConstantBuffer.h"
#include "d3dx10/shader/ShaderCache.h"

namespace platform::testing {

unsigned long effectConstantUploads() { return EffectConstantBuffer::uploads(); }

unsigned long shaderCacheHits() { return ShaderCache::hits(); }

unsigned long shaderCacheMisses() { return ShaderCache::misses(); }

}  // namespace platform::testing
