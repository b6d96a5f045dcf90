// What the device holds, copied out to the CPU the way a program reads it back: through a
// staging resource it maps for reading.
#pragma once

#include <d3d10.h>

#include <string>
#include <vector>

// One subresource of `source`, its rows packed tightly (`texelBytes` a texel), copied into a
// staging texture of that one subresource with CopySubresourceRegion. A description of what
// failed, or empty.
std::string readSubresource(ID3D10Device* device, ID3D10Texture2D* source, UINT subresource, UINT texelBytes,
                            std::vector<BYTE>& texels);

// The whole of `source`, through a staging buffer of its size and CopyResource.
std::string readBuffer(ID3D10Device* device, ID3D10Buffer* source, std::vector<BYTE>& bytes);

// The first difference between what was read and what was expected, or empty when they agree.
std::string firstDifference(const std::vector<BYTE>& read, const std::vector<BYTE>& expected);
