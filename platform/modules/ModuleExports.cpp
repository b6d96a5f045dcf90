// The exports of every module the platform stands in for, by name, as GetProcAddress finds
// them. The one list of them all: a function the platform adds to a module's API goes here.
#include <windows.h>
#include <d3d10.h>
#include <d3d10_1.h>
#include <d3dcompiler.h>
#include <d3dx10.h>
#include <dwmapi.h>
#include <dxgi.h>
#include <mmsystem.h>
#include <shellscalingapi.h>
#include <shellapi.h>
#include <xinput.h>

#include <iterator>

#include "win32/kernel/SystemVersion.h"
#include "win32/modules/BuiltinModules.h"

namespace {

using platform::exported;
using platform::ModuleExport;
using platform::ModuleFamily;

#define EXPORT(function) {#function, exported(&function)}

const ModuleExport d3d10Exports[] = {
    EXPORT(D3D10CreateDevice),
    EXPORT(D3D10CreateDeviceAndSwapChain),
    EXPORT(D3D10CreateBlob),
    EXPORT(D3D10CompileShader),
    EXPORT(D3D10CompileEffectFromMemory),
    EXPORT(D3D10CreateEffectFromMemory),
    EXPORT(D3D10CreateEffectPoolFromMemory),
    EXPORT(D3D10GetInputSignatureBlob),
    EXPORT(D3D10GetOutputSignatureBlob),
    EXPORT(D3D10GetInputAndOutputSignatureBlob),
    EXPORT(D3D10GetVertexShaderProfile),
    EXPORT(D3D10GetPixelShaderProfile),
    EXPORT(D3D10GetGeometryShaderProfile),
    EXPORT(D3D10ReflectShader),
    EXPORT(D3D10CreateStateBlock),
    EXPORT(D3D10StateBlockMaskUnion),
    EXPORT(D3D10StateBlockMaskIntersect),
    EXPORT(D3D10StateBlockMaskDifference),
    EXPORT(D3D10StateBlockMaskEnableCapture),
    EXPORT(D3D10StateBlockMaskDisableCapture),
    EXPORT(D3D10StateBlockMaskEnableAll),
    EXPORT(D3D10StateBlockMaskDisableAll),
    EXPORT(D3D10StateBlockMaskGetSetting),
};

const ModuleExport d3d10_1Exports[] = {
    EXPORT(D3D10CreateDevice1),
    EXPORT(D3D10CreateDeviceAndSwapChain1),
    EXPORT(D3D10CreateBlob),
};

const ModuleExport d3dcompilerExports[] = {
    EXPORT(D3DCompile),
    EXPORT(D3DCompile2),
    EXPORT(D3DCompileFromFile),
    EXPORT(D3DCreateBlob),
    EXPORT(D3DGetInputSignatureBlob),
    EXPORT(D3DGetOutputSignatureBlob),
    EXPORT(D3DGetInputAndOutputSignatureBlob),
    EXPORT(D3DReflect),
};

const ModuleExport dxgiExports[] = {
    EXPORT(CreateDXGIFactory),
};

const ModuleExport d3dx10Exports[] = {
    EXPORT(D3DX10CompileFromFileA),
    EXPORT(D3DX10CompileFromFileW),
    EXPORT(D3DX10CompileFromMemory),
    EXPORT(D3DX10CreateAsyncFileLoaderA),
    EXPORT(D3DX10CreateAsyncFileLoaderW),
    EXPORT(D3DX10CreateAsyncMemoryLoader),
    EXPORT(D3DX10CreateAsyncShaderResourceViewProcessor),
    EXPORT(D3DX10CreateAsyncTextureInfoProcessor),
    EXPORT(D3DX10CreateAsyncTextureProcessor),
    EXPORT(D3DX10CreateDevice),
    EXPORT(D3DX10CreateDeviceAndSwapChain),
    EXPORT(D3DX10CreateEffectFromFileA),
    EXPORT(D3DX10CreateEffectFromFileW),
    EXPORT(D3DX10CreateEffectFromMemory),
    EXPORT(D3DX10CreateEffectPoolFromFileA),
    EXPORT(D3DX10CreateEffectPoolFromFileW),
    EXPORT(D3DX10CreateEffectPoolFromMemory),
    EXPORT(D3DX10CreateFontA),
    EXPORT(D3DX10CreateFontIndirectA),
    EXPORT(D3DX10CreateFontIndirectW),
    EXPORT(D3DX10CreateFontW),
    EXPORT(D3DX10CreateMesh),
    EXPORT(D3DX10CreateShaderResourceViewFromFileA),
    EXPORT(D3DX10CreateShaderResourceViewFromFileW),
    EXPORT(D3DX10CreateShaderResourceViewFromMemory),
    EXPORT(D3DX10CreateSprite),
    EXPORT(D3DX10CreateTextureFromFileA),
    EXPORT(D3DX10CreateTextureFromFileW),
    EXPORT(D3DX10CreateTextureFromMemory),
    EXPORT(D3DX10CreateThreadPump),
    EXPORT(D3DX10FilterTexture),
    EXPORT(D3DX10GetImageInfoFromFileA),
    EXPORT(D3DX10GetImageInfoFromFileW),
    EXPORT(D3DX10GetImageInfoFromMemory),
    EXPORT(D3DX10SaveTextureToFileA),
    EXPORT(D3DX10SaveTextureToFileW),
    EXPORT(D3DX10SaveTextureToMemory),
    EXPORT(D3DXCreateMatrixStack),
    EXPORT(D3DXMatrixIdentity),
    EXPORT(D3DXMatrixLookAtLH),
    EXPORT(D3DXMatrixMultiply),
    EXPORT(D3DXMatrixOrthoLH),
    EXPORT(D3DXMatrixPerspectiveFovLH),
    EXPORT(D3DXMatrixRotationYawPitchRoll),
    EXPORT(D3DXMatrixTranspose),
    EXPORT(D3DXSHAdd),
    EXPORT(D3DXSHDot),
    EXPORT(D3DXSHEvalConeLight),
    EXPORT(D3DXSHEvalDirection),
    EXPORT(D3DXSHEvalDirectionalLight),
    EXPORT(D3DXSHEvalHemisphereLight),
    EXPORT(D3DXSHEvalSphericalLight),
    EXPORT(D3DXSHMultiply2),
    EXPORT(D3DXSHMultiply3),
    EXPORT(D3DXSHMultiply4),
    EXPORT(D3DXSHMultiply5),
    EXPORT(D3DXSHMultiply6),
    EXPORT(D3DXSHRotate),
    EXPORT(D3DXSHRotateZ),
    EXPORT(D3DXSHScale),
    EXPORT(D3DXVec3Cross),
    EXPORT(D3DXVec3Dot),
    EXPORT(D3DXVec3Length),
    EXPORT(D3DXVec3Normalize),
    EXPORT(D3DXVec3TransformCoord),
};

const ModuleExport xinputExports[] = {
    EXPORT(XInputGetState),
    EXPORT(XInputSetState),
    EXPORT(XInputGetCapabilities),
    EXPORT(XInputEnable),
};

// XInput 9.1.0 came before XInputEnable.
const ModuleExport xinput9Exports[] = {
    EXPORT(XInputGetState),
    EXPORT(XInputSetState),
    EXPORT(XInputGetCapabilities),
};

const ModuleExport winmmExports[] = {
    EXPORT(timeGetTime),
    EXPORT(timeBeginPeriod),
    EXPORT(timeEndPeriod),
    EXPORT(timeGetDevCaps),
    EXPORT(mmioOpenA),
    EXPORT(mmioOpenW),
    EXPORT(mmioClose),
    EXPORT(mmioRead),
    EXPORT(mmioWrite),
    EXPORT(mmioSeek),
    EXPORT(mmioDescend),
    EXPORT(mmioAscend),
    EXPORT(mmioCreateChunk),
};

const ModuleExport dwmapiExports[] = {
    EXPORT(DwmIsCompositionEnabled),
    EXPORT(DwmEnableBlurBehindWindow),
    EXPORT(DwmExtendFrameIntoClientArea),
    EXPORT(DwmGetColorizationColor),
    EXPORT(DwmFlush),
};

const ModuleExport kernel32Exports[] = {
    EXPORT(QueryPerformanceCounter),
    EXPORT(QueryPerformanceFrequency),
    EXPORT(GetTickCount),
    EXPORT(GetTickCount64),
    EXPORT(Sleep),
    EXPORT(CreateFileA),
    EXPORT(CreateFileW),
    EXPORT(ReadFile),
    EXPORT(WriteFile),
    EXPORT(SetFilePointer),
    EXPORT(SetFilePointerEx),
    EXPORT(SetEndOfFile),
    EXPORT(FlushFileBuffers),
    EXPORT(GetFileSize),
    EXPORT(GetFileSizeEx),
    EXPORT(GetFileAttributesA),
    EXPORT(GetFileAttributesW),
    EXPORT(GetFileAttributesExA),
    EXPORT(GetFileAttributesExW),
    EXPORT(FindFirstFileA),
    EXPORT(FindFirstFileW),
    EXPORT(FindNextFileA),
    EXPORT(FindNextFileW),
    EXPORT(FindClose),
    EXPORT(DeleteFileA),
    EXPORT(DeleteFileW),
    EXPORT(CreateDirectoryA),
    EXPORT(CreateDirectoryW),
    EXPORT(RemoveDirectoryA),
    EXPORT(RemoveDirectoryW),
    EXPORT(GetCurrentDirectoryA),
    EXPORT(GetCurrentDirectoryW),
    EXPORT(SetCurrentDirectoryA),
    EXPORT(SetCurrentDirectoryW),
    EXPORT(GetFullPathNameA),
    EXPORT(GetFullPathNameW),
    EXPORT(GetSystemDirectoryA),
    EXPORT(GetSystemDirectoryW),
    EXPORT(GetModuleFileNameA),
    EXPORT(GetModuleFileNameW),
    EXPORT(GetStdHandle),
    EXPORT(CloseHandle),
    EXPORT(MultiByteToWideChar),
    EXPORT(WideCharToMultiByte),
    EXPORT(lstrlenA),
    EXPORT(lstrlenW),
    EXPORT(lstrcpyA),
    EXPORT(lstrcpyW),
    EXPORT(lstrcpynA),
    EXPORT(lstrcpynW),
    EXPORT(lstrcatA),
    EXPORT(lstrcatW),
    EXPORT(lstrcmpA),
    EXPORT(lstrcmpW),
    EXPORT(lstrcmpiA),
    EXPORT(lstrcmpiW),
    EXPORT(CreateThread),
    EXPORT(ResumeThread),
    EXPORT(GetExitCodeThread),
    EXPORT(GetCurrentThreadId),
    EXPORT(GetCurrentProcessId),
    EXPORT(WaitForSingleObject),
    EXPORT(WaitForMultipleObjects),
    EXPORT(CreateEventA),
    EXPORT(CreateEventW),
    EXPORT(SetEvent),
    EXPORT(ResetEvent),
    EXPORT(CreateMutexA),
    EXPORT(CreateMutexW),
    EXPORT(ReleaseMutex),
    EXPORT(CreateSemaphoreA),
    EXPORT(CreateSemaphoreW),
    EXPORT(ReleaseSemaphore),
    EXPORT(InitializeCriticalSection),
    EXPORT(InitializeCriticalSectionAndSpinCount),
    EXPORT(DeleteCriticalSection),
    EXPORT(EnterCriticalSection),
    EXPORT(TryEnterCriticalSection),
    EXPORT(LeaveCriticalSection),
    EXPORT(LoadLibraryA),
    EXPORT(LoadLibraryW),
    EXPORT(LoadLibraryExA),
    EXPORT(LoadLibraryExW),
    EXPORT(FreeLibrary),
    EXPORT(GetProcAddress),
    EXPORT(GetModuleHandleA),
    EXPORT(GetModuleHandleW),
    EXPORT(FindResourceA),
    EXPORT(FindResourceW),
    EXPORT(LoadResource),
    EXPORT(LockResource),
    EXPORT(SizeofResource),
    EXPORT(GetCommandLineA),
    EXPORT(GetCommandLineW),
    EXPORT(LocalAlloc),
    EXPORT(LocalFree),
    EXPORT(OutputDebugStringA),
    EXPORT(OutputDebugStringW),
    EXPORT(GetLastError),
    EXPORT(SetLastError),
    EXPORT(VerSetConditionMask),
    EXPORT(VerifyVersionInfoA),
    EXPORT(VerifyVersionInfoW),
};

const ModuleExport ntdllExports[] = {
    EXPORT(RtlVerifyVersionInfo),
    EXPORT(VerSetConditionMask),
};

const ModuleExport user32Exports[] = {
    EXPORT(RegisterClassExW),
    EXPORT(UnregisterClassW),
    EXPORT(CreateWindowExW),
    EXPORT(DestroyWindow),
    EXPORT(DefWindowProcW),
    EXPORT(ShowWindow),
    EXPORT(IsWindow),
    EXPORT(IsWindowVisible),
    EXPORT(GetClientRect),
    EXPORT(GetWindowRect),
    EXPORT(SetFocus),
    EXPORT(GetFocus),
    EXPORT(SetForegroundWindow),
    EXPORT(GetForegroundWindow),
    EXPORT(GetActiveWindow),
    EXPORT(GetDC),
    EXPORT(ReleaseDC),
    EXPORT(PeekMessageW),
    EXPORT(TranslateMessage),
    EXPORT(DispatchMessageW),
    EXPORT(PostMessageW),
    EXPORT(SendMessageW),
    EXPORT(PostQuitMessage),
    EXPORT(MessageBoxW),
    EXPORT(ShowCursor),
    EXPORT(LoadCursorW),
    EXPORT(LoadIconW),
    EXPORT(GetSystemMetrics),
    EXPORT(ChangeDisplaySettingsW),
    EXPORT(SetProcessDPIAware),
    EXPORT(IsProcessDPIAware),
    EXPORT(SetThreadDpiAwarenessContext),
    EXPORT(GetThreadDpiAwarenessContext),
    EXPORT(GetDpiForWindow),
    EXPORT(GetDpiForSystem),
};

const ModuleExport shcoreExports[] = {
    EXPORT(SetProcessDpiAwareness),
    EXPORT(GetProcessDpiAwareness),
    EXPORT(GetDpiForMonitor),
};

const ModuleExport gdi32Exports[] = {
    EXPORT(GetStockObject),
    EXPORT(GetDeviceCaps),
    EXPORT(CreateRectRgn),
    EXPORT(DeleteObject),
};

const ModuleExport shell32Exports[] = {
    EXPORT(CommandLineToArgvW),
    EXPORT(DragAcceptFiles),
    EXPORT(ShellExecuteA),
    EXPORT(ShellExecuteW),
};

#undef EXPORT

template <std::size_t count>
constexpr ModuleFamily module(const char* name, const ModuleExport (&exports)[count]) {
  return {name, 1, 0, exports, count};
}

template <std::size_t count>
constexpr ModuleFamily numbered(const char* name, int first, int last, const ModuleExport (&exports)[count]) {
  return {name, first, last, exports, count};
}

const ModuleFamily families[] = {
    module("d3d10", d3d10Exports),
    module("d3d10_1", d3d10_1Exports),
    module("dxgi", dxgiExports),
    numbered("d3dx10_", 33, 43, d3dx10Exports),
    numbered("d3dcompiler_", 33, 47, d3dcompilerExports),
    numbered("xinput1_", 1, 4, xinputExports),
    module("xinput9_1_0", xinput9Exports),
    module("winmm", winmmExports),
    module("dwmapi", dwmapiExports),
    module("ntdll", ntdllExports),
    module("kernel32", kernel32Exports),
    module("user32", user32Exports),
    module("gdi32", gdi32Exports),
    module("shell32", shell32Exports),
    module("shcore", shcoreExports),
};

}  // namespace

namespace platform {

const ModuleTable& builtinModules() {
  static const ModuleTable table{families, std::size(families)};
  return table;
}

}  // namespace platform
