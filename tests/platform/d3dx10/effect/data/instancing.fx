// Instancing-style drawing: each instance brings its own transform, a float4x4 vertex input
// read as four float4 registers (MTRANSFORM0 to MTRANSFORM3), and its own colour. Declared
// row_major, the registers are the matrix's rows; column_major, as by default, its columns.

struct RowsInstance
{
    float3 position : POSITION;
    row_major float4x4 transform : MTRANSFORM;
    float4 colour : COLOR0;
};

struct ColumnsInstance
{
    float3 position : POSITION;
    float4x4 transform : MTRANSFORM;
    float4 colour : COLOR0;
};

struct Shaded
{
    float4 position : SV_Position;
    float4 colour : COLOR0;
};

Shaded PlaceByRows(RowsInstance input)
{
    Shaded result;
    result.position = mul(float4(input.position, 1), input.transform);
    result.colour = input.colour;
    return result;
}

Shaded PlaceByColumns(ColumnsInstance input)
{
    Shaded result;
    result.position = mul(float4(input.position, 1), input.transform);
    result.colour = input.colour;
    return result;
}

float4 Paint(Shaded input) : SV_Target
{
    return input.colour;
}

technique10 Rows
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, PlaceByRows()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}

technique10 Columns
{
    pass P
    {
        SetVertexShader(CompileShader(vs_4_0, PlaceByColumns()));
        SetGeometryShader(NULL);
        SetPixelShader(CompileShader(ps_4_0, Paint()));
    }
}
