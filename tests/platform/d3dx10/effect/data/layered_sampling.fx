// Samples one slice of a texture array or of an array of rows, a cube map in one direction, a
// row, or a volume at one depth, over the whole target.

Texture2DArray Layers;
TextureCube Environment;
Texture1D Line;
Texture1DArray Rows;
Texture3D Volume;
float Slice;
float3 Direction;
float Depth;

SamplerState Nearest
{
    Filter = MIN_MAG_MIP_POINT;
};

float4 Place(float3 position : POSITION) : SV_Position
{
    return float4(position, 1);
}

float4 PaintLayer(float4 position : SV_Position) : SV_Target
{
    return Layers.Sample(Nearest, float3(0.5, 0.5, Slice));
}

float4 PaintFace(float4 position : SV_Position) : SV_Target
{
    return Environment.Sample(Nearest, Direction);
}

float4 PaintLine(float4 position : SV_Position) : SV_Target
{
    return Line.Sample(Nearest, 0.5);
}

float4 PaintRow(float4 position : SV_Position) : SV_Target
{
    return Rows.Sample(Nearest, float2(0.5, Slice));
}

float4 PaintDepth(float4 position : SV_Position) : SV_Target
{
    return Volume.Sample(Nearest, float3(0.5, 0.5, Depth));
}

technique10 Layer
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, PaintLayer()));
    }
}

technique10 Face
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, PaintFace()));
    }
}

technique10 LineColour
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, PaintLine()));
    }
}

technique10 RowColour
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, PaintRow()));
    }
}

technique10 DepthColour
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, Place()));
        SetPixelShader(CompileShader(ps_4_0, PaintDepth()));
    }
}
