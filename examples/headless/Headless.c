// A console program that draws a picture without a window: it reads its shaders' source,
// compiles them through the compiler's DLL, draws a triangle into a texture on a Direct3D 10.1
// device, saves what it drew as a .bmp file and says how long all that took.
//   headless [picture.bmp]
// It reads DATA\Shader.HLSL from the working directory and writes picture.bmp there unless
// given another name. It exits with 0 when the picture is saved, 1 (with a message) otherwise.
#define COBJMACROS
#include <windows.h>
#include <d3d10_1.h>
#include <tchar.h>

#include "BitmapFile.h"
#include "Console.h"
#include "Device.h"
#include "Drawing.h"
#include "Picture.h"
#include "ShaderCompiler.h"
#include "SourceFile.h"

#define PICTURE_WIDTH 250
#define PICTURE_HEIGHT 160

static const TCHAR sourcePath[] = _T("DATA\\Shader.HLSL");

// Everything the run holds, released together whatever step it reached.
typedef struct Run {
  SourceFile source;
  ShaderCompiler compiler;
  ID3D10Blob* vertexCode;
  ID3D10Blob* pixelCode;
  ID3D10Device1* device;
  ID3D10Texture2D* target;
  Picture picture;
} Run;

static BOOL makePicture(Run* run, const TCHAR* picturePath) {
  if (!readSourceFile(sourcePath, &run->source) || !loadShaderCompiler(&run->compiler)) return FALSE;
  run->vertexCode = compileShader(&run->compiler, run->source.text, run->source.size, "shader.hlsl", "VSMain", "vs_4_0");
  run->pixelCode = compileShader(&run->compiler, run->source.text, run->source.size, "shader.hlsl", "PSMain", "ps_4_0");
  if (run->vertexCode == NULL || run->pixelCode == NULL) return FALSE;
  run->device = createDevice();
  if (run->device == NULL) return FALSE;
  run->target = drawTriangle(run->device, run->vertexCode, run->pixelCode, PICTURE_WIDTH, PICTURE_HEIGHT);
  return run->target != NULL && readPicture(run->device, run->target, &run->picture) &&
         writeBitmapFile(picturePath, &run->picture);
}

static void endRun(Run* run) {
  freePicture(&run->picture);
  if (run->target != NULL) ID3D10Texture2D_Release(run->target);
  if (run->device != NULL) ID3D10Device1_Release(run->device);
  if (run->pixelCode != NULL) ID3D10Blob_Release(run->pixelCode);
  if (run->vertexCode != NULL) ID3D10Blob_Release(run->vertexCode);
  unloadShaderCompiler(&run->compiler);
  freeSourceFile(&run->source);
}

static double millisecondsSince(const LARGE_INTEGER* start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return (double)(now.QuadPart - start->QuadPart) * 1000.0 / (double)frequency.QuadPart;
}

int _tmain(int argc, TCHAR* argv[]) {
  const TCHAR* picturePath = argc > 1 ? argv[1] : _T("picture.bmp");
  LARGE_INTEGER start;
  Run run;
  BOOL made;

  QueryPerformanceCounter(&start);
  ZeroMemory(&run, sizeof run);
  made = makePicture(&run, picturePath);
  endRun(&run);
  if (!made) return 1;
  printOutput(_T("headless: drew %s (%ux%u) from %s in %.3f ms"), picturePath, PICTURE_WIDTH, PICTURE_HEIGHT,
              sourcePath, millisecondsSince(&start));
  return 0;
}
