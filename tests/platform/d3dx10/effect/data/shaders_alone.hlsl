// A vertex, a geometry and a pixel shader of one source, for compiling one function at a
// time. The tint comes from the included palette, whose channels the caller's macros may set.
#include "shaders_alone_palette.hlsli"

struct VertexIn
{
    float2 position : POSITION;
    float4 colour : COLOR0;
};

struct Fragment
{
    float4 position : SV_Position;
    float4 colour : COLOR0;
};

Fragment Place(VertexIn input)
{
    Fragment output;
    output.position = float4(input.position, 0.5f, 1.0f);
    output.colour = input.colour;
    return output;
}

[maxvertexcount(3)]
void Repeat(triangle Fragment input[3], inout TriangleStream<Fragment> stream)
{
    for (int i = 0; i < 3; ++i) stream.Append(input[i]);
}

float4 Paint(Fragment input) : SV_Target
{
    return input.colour * Tint();
}
