#define COBJMACROS
#include "ShaderCompiler.h"

#include <d3dcompiler.h>
#include <tchar.h>

#include "Console.h"

BOOL loadShaderCompiler(ShaderCompiler* compiler) {
  compiler->compile = NULL;
  compiler->module = LoadLibrary(_T("d3dcompiler_47.dll"));
  if (compiler->module == NULL) {
    printError(_T("headless: cannot load d3dcompiler_47.dll (error %lu)"), (unsigned long)GetLastError());
    return FALSE;
  }
  // FARPROC stands for any entry point; the detour through void (*)(void) says so to the compiler.
  compiler->compile = (D3DCompileFunction)(void (*)(void))GetProcAddress(compiler->module, "D3DCompile");
  if (compiler->compile == NULL) {
    printError(_T("headless: d3dcompiler_47.dll has no D3DCompile (error %lu)"), (unsigned long)GetLastError());
    unloadShaderCompiler(compiler);
    return FALSE;
  }
  return TRUE;
}

void unloadShaderCompiler(ShaderCompiler* compiler) {
  if (compiler->module != NULL) FreeLibrary(compiler->module);
  compiler->module = NULL;
  compiler->compile = NULL;
}

ID3D10Blob* compileShader(const ShaderCompiler* compiler, const char* source, SIZE_T size, const char* sourceName,
                          const char* entryPoint, const char* profile) {
  ID3D10Blob* code = NULL;
  ID3D10Blob* messages = NULL;
  const HRESULT result = compiler->compile(source, size, sourceName, NULL, NULL, entryPoint, profile,
                                           D3DCOMPILE_ENABLE_STRICTNESS, 0, &code, &messages);

  if (FAILED(result)) {
    printError(_T("headless: %hs (%hs) does not compile (0x%08X)"), entryPoint, profile, (unsigned)result);
    // The compiler's messages are text, not necessarily terminated.
    if (messages != NULL) {
      printError(_T("%.*hs"), (int)ID3D10Blob_GetBufferSize(messages),
                 (const char*)ID3D10Blob_GetBufferPointer(messages));
    }
    if (code != NULL) ID3D10Blob_Release(code);
    code = NULL;
  }
  if (messages != NULL) ID3D10Blob_Release(messages);
  return code;
}
