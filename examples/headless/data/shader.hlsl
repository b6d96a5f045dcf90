// The triangle's shaders: positions pass through unchanged, each vertex brings its colour and
// the pixels between blend them.
struct VertexInput {
  float2 position : POSITION;
  float3 colour : COLOR;
};

struct PixelInput {
  float4 position : SV_POSITION;
  float3 colour : COLOR;
};

PixelInput VSMain(VertexInput input) {
  PixelInput output;
  output.position = float4(input.position, 0.5, 1.0);
  output.colour = input.colour;
  return output;
}

float4 PSMain(PixelInput input) : SV_TARGET {
  return float4(input.colour, 1.0);
}
