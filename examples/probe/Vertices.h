// The vertex layouts of the probe's shaders, as the vertex buffers hold them.
#pragma once

#include <d3d10.h>

#include <string>

// Place's input: POSITION (float2), COLOR0 (float4).
struct ColouredVertex {
  float x, y;
  float r, g, b, a;
};

// PlaceInstance's inputs: POSITION per vertex from slot 0, TEXCOORD0 per instance from slot 1.
struct Corner {
  float x, y;
};
struct InstanceOffset {
  float x, y;
};

// What Split streams out and Replay reads: SV_Position (float4), then COLOR0 (float4).
struct CapturedVertex {
  float position[4];
  float colour[4];
};

// A buffer of `size` bytes of the DEFAULT usage holding `data`.
std::string createBuffer(ID3D10Device* device, UINT bindFlags, const void* data, UINT size, ID3D10Buffer** buffer);
