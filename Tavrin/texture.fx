// Tavrin's picture effect. Each vertex is moved through the world, view and projection
// matrices as a row vector, the way the program's math builds them, and each pixel takes
// the texture's colour at its interpolated coordinate.

float4x4 worldMatrix;
float4x4 viewMatrix;
float4x4 projectionMatrix;

Texture2D shaderTexture;

SamplerState pictureSampler
{
    Filter = MIN_MAG_MIP_LINEAR;
    AddressU = Wrap;
    AddressV = Wrap;
};

struct QuadVertex
{
    float3 position : POSITION;
    float2 uv : TEXCOORD0;
};

struct QuadFragment
{
    float4 clipPosition : SV_Position;
    float2 uv : TEXCOORD0;
};

QuadFragment PlaceVertex(QuadVertex vertex)
{
    QuadFragment fragment;
    float4 placed = mul(float4(vertex.position, 1.0f), worldMatrix);
    placed = mul(placed, viewMatrix);
    fragment.clipPosition = mul(placed, projectionMatrix);
    fragment.uv = vertex.uv;
    return fragment;
}

float4 PaintPixel(QuadFragment fragment) : SV_Target
{
    return shaderTexture.Sample(pictureSampler, fragment.uv);
}

technique10 TextureTechnique
{
    pass Picture
    {
        SetVertexShader(CompileShader(vs_4_0, PlaceVertex()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, PaintPixel()));
    }
}
