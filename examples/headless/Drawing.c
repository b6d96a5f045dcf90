#define COBJMACROS
#include "Drawing.h"

#include <string.h>
#include <tchar.h>

#include "Console.h"

typedef struct Vertex {
  float x, y;
  float red, green, blue;
} Vertex;

// Clockwise, so that the rasterizer's default culling keeps it.
static const Vertex triangle[] = {
    {0.0f, 0.8f, 1.0f, 0.0f, 0.0f},
    {0.8f, -0.8f, 0.0f, 0.0f, 1.0f},
    {-0.8f, -0.8f, 0.0f, 1.0f, 0.0f},
};

// What a draw needs bound, released together once it has drawn.
typedef struct Pipeline {
  ID3D10RenderTargetView* targetView;
  ID3D10VertexShader* vertexShader;
  ID3D10PixelShader* pixelShader;
  ID3D10InputLayout* inputLayout;
  ID3D10Buffer* vertexBuffer;
} Pipeline;

static ID3D10Texture2D* createTarget(ID3D10Device1* device, UINT width, UINT height) {
  D3D10_TEXTURE2D_DESC desc;
  ID3D10Texture2D* target = NULL;

  memset(&desc, 0, sizeof desc);
  desc.Width = width;
  desc.Height = height;
  desc.MipLevels = 1;
  desc.ArraySize = 1;
  desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
  desc.SampleDesc.Count = 1;
  desc.Usage = D3D10_USAGE_DEFAULT;
  desc.BindFlags = D3D10_BIND_RENDER_TARGET;
  return succeeded(ID3D10Device1_CreateTexture2D(device, &desc, NULL, &target), _T("CreateTexture2D (render target)"))
             ? target
             : NULL;
}

static BOOL createVertexBuffer(ID3D10Device1* device, ID3D10Buffer** buffer) {
  D3D10_BUFFER_DESC desc;
  D3D10_SUBRESOURCE_DATA data;

  memset(&desc, 0, sizeof desc);
  desc.ByteWidth = sizeof triangle;
  desc.Usage = D3D10_USAGE_IMMUTABLE;
  desc.BindFlags = D3D10_BIND_VERTEX_BUFFER;
  memset(&data, 0, sizeof data);
  data.pSysMem = triangle;
  return succeeded(ID3D10Device1_CreateBuffer(device, &desc, &data, buffer), _T("CreateBuffer (vertices)"));
}

static BOOL createPipeline(ID3D10Device1* device, ID3D10Texture2D* target, ID3D10Blob* vertexCode,
                           ID3D10Blob* pixelCode, Pipeline* pipeline) {
  const D3D10_INPUT_ELEMENT_DESC elements[] = {
      {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, 0, D3D10_INPUT_PER_VERTEX_DATA, 0},
      {"COLOR", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 2 * sizeof(float), D3D10_INPUT_PER_VERTEX_DATA, 0},
  };
  const void* vertexBytes = ID3D10Blob_GetBufferPointer(vertexCode);
  const SIZE_T vertexSize = ID3D10Blob_GetBufferSize(vertexCode);

  return succeeded(ID3D10Device1_CreateRenderTargetView(device, (ID3D10Resource*)target, NULL, &pipeline->targetView),
                   _T("CreateRenderTargetView")) &&
         succeeded(ID3D10Device1_CreateVertexShader(device, vertexBytes, vertexSize, &pipeline->vertexShader),
                   _T("CreateVertexShader")) &&
         succeeded(ID3D10Device1_CreatePixelShader(device, ID3D10Blob_GetBufferPointer(pixelCode),
                                                   ID3D10Blob_GetBufferSize(pixelCode), &pipeline->pixelShader),
                   _T("CreatePixelShader")) &&
         succeeded(ID3D10Device1_CreateInputLayout(device, elements, sizeof elements / sizeof elements[0],
                                                   vertexBytes, vertexSize, &pipeline->inputLayout),
                   _T("CreateInputLayout")) &&
         createVertexBuffer(device, &pipeline->vertexBuffer);
}

static void draw(ID3D10Device1* device, const Pipeline* pipeline, UINT width, UINT height) {
  const FLOAT clearColour[4] = {CLEAR_RED, CLEAR_GREEN, CLEAR_BLUE, 1.0f};
  const UINT stride = sizeof(Vertex);
  const UINT offset = 0;
  D3D10_VIEWPORT viewport = {0, 0, 0, 0, 0.0f, 1.0f};

  viewport.Width = width;
  viewport.Height = height;
  ID3D10Device1_OMSetRenderTargets(device, 1, &pipeline->targetView, NULL);
  ID3D10Device1_RSSetViewports(device, 1, &viewport);
  ID3D10Device1_ClearRenderTargetView(device, pipeline->targetView, clearColour);
  ID3D10Device1_IASetInputLayout(device, pipeline->inputLayout);
  ID3D10Device1_IASetVertexBuffers(device, 0, 1, &pipeline->vertexBuffer, &stride, &offset);
  ID3D10Device1_IASetPrimitiveTopology(device, D3D10_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
  ID3D10Device1_VSSetShader(device, pipeline->vertexShader);
  ID3D10Device1_PSSetShader(device, pipeline->pixelShader);
  ID3D10Device1_Draw(device, sizeof triangle / sizeof triangle[0], 0);
  // Unbound, the pipeline's objects go as soon as they are released.
  ID3D10Device1_ClearState(device);
}

static void releasePipeline(Pipeline* pipeline) {
  if (pipeline->vertexBuffer != NULL) ID3D10Buffer_Release(pipeline->vertexBuffer);
  if (pipeline->inputLayout != NULL) ID3D10InputLayout_Release(pipeline->inputLayout);
  if (pipeline->pixelShader != NULL) ID3D10PixelShader_Release(pipeline->pixelShader);
  if (pipeline->vertexShader != NULL) ID3D10VertexShader_Release(pipeline->vertexShader);
  if (pipeline->targetView != NULL) ID3D10RenderTargetView_Release(pipeline->targetView);
}

ID3D10Texture2D* drawTriangle(ID3D10Device1* device, ID3D10Blob* vertexCode, ID3D10Blob* pixelCode, UINT width,
                              UINT height) {
  Pipeline pipeline;
  ID3D10Texture2D* target = createTarget(device, width, height);

  if (target == NULL) return NULL;
  memset(&pipeline, 0, sizeof pipeline);
  if (createPipeline(device, target, vertexCode, pixelCode, &pipeline)) {
    draw(device, &pipeline, width, height);
  } else {
    ID3D10Texture2D_Release(target);
    target = NULL;
  }
  releasePipeline(&pipeline);
  return target;
}
