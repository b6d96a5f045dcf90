// Memory the calls read from and write into, large enough for every read the arguments they
// are given can ask for (the calls below bound their arguments by it).
#pragma once

#include <cstddef>
#include <cstdint>

namespace calls {

constexpr std::size_t scratchBytes = std::size_t{16} << 20;

std::uint8_t* scratch();

// Pitches for source data: each row and slice of what a sane texture holds fits the scratch.
constexpr std::uint32_t mostRowPitch = 4096;
constexpr std::uint32_t mostSlicePitch = 65536;

// Whether a resource of `texels` texels (of at most 16 bytes) may be given source data.
inline bool fitsScratch(std::uint64_t texels) { return texels * 16 * 2 <= scratchBytes / 4; }

}  // namespace calls
