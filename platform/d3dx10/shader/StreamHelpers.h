// glslang crashes on a geometry shader compile whose text holds a function that takes a stream
// object (inout TriangleStream<T> and its kin) and is not called from the entry point: an
// effect with several geometry shaders has one set of stream helpers per shader. Each
// program's text leaves out the stream helpers its entry point never reaches.
#pragma once

#include <string>
#include <vector>

#include "d3dx10/fx/EffectSyntax.h"

namespace platform {

class StreamHelpers {
 public:
  // Per function of `syntax`: whether it takes a stream object and the functions named `entry`
  // never reach it; all false when there is none such.
  static std::vector<bool> unreached(const EffectSyntax& syntax, const std::string& entry);
};

}  // namespace platform
