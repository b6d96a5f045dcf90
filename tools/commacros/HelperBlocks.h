// The two generated blocks of a header that declares interfaces: the interface names
// (declared first, so C can name each before its declaration) and the COM helpers after the
// declarations (C++'s __uuidof facts; C's COBJMACROS call macros).
#pragma once

#include <string>

#include "InterfaceDeclarations.h"

namespace commacros {

// Returns `text` with the contents between each block's marker lines rewritten from
// `declarations`; throws when a marker is missing.
std::string rewriteBlocks(const std::string& file, const std::string& text, const HeaderDeclarations& declarations);

}  // namespace commacros
