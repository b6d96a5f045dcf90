// The effect pool of the pool tests: a tint and a picture that every child draws with, and a
// variable of the pool's own that no child shares.
shared cbuffer cbShared
{
    float4 tint = float4(0, 0, 1, 1);
    float2 shift;
};

shared Texture2D picture;

float4 unshared = float4(1, 2, 3, 4);
