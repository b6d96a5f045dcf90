#include <windows.h>
#include <d3d10.h>
#include <mmsystem.h>
#include <xinput.h>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "win32/modules/BuiltinModules.h"

#include <unistd.h>

#include <cstring>
#include <string>

namespace {

struct LoadCase {
  const char* name;
  const char* module;
  bool loads;
};

class Loading : public testing::TestWithParam<LoadCase> {};

TEST_P(Loading, FindsThePlatformsModulesByFileNameWithoutCase) {
  const LoadCase& scenario = GetParam();
  SetLastError(ERROR_SUCCESS);
  const HMODULE module = LoadLibraryA(scenario.module);
  EXPECT_EQ(module != nullptr, scenario.loads);
  const std::wstring wide(scenario.module, scenario.module + std::strlen(scenario.module));
  EXPECT_EQ(LoadLibraryW(wide.c_str()), module);
  EXPECT_EQ(LoadLibraryExA(scenario.module, nullptr, 0), module);
  EXPECT_EQ(GetModuleHandleA(scenario.module), module);
  if (!scenario.loads) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    return;
  }
  EXPECT_NE(module, GetModuleHandleW(nullptr));
  EXPECT_TRUE(FreeLibrary(module));
  // The module stays: it is part of the program.
  EXPECT_EQ(GetModuleHandleW(wide.c_str()), module);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loading,
    testing::Values(LoadCase{"Direct3D", "d3d10.dll", true}, LoadCase{"WithoutExtension", "d3d10", true},
                    LoadCase{"UpperCase", "D3D10_1.DLL", true}, LoadCase{"Dxgi", "DXGI.dll", true},
                    LoadCase{"OldestD3dx", "d3dx10_33.dll", true}, LoadCase{"NewestD3dx", "D3DX10_43", true},
                    LoadCase{"BeforeTheOldestD3dx", "d3dx10_32.dll", false},
                    LoadCase{"AfterTheNewestD3dx", "d3dx10_44.dll", false},
                    LoadCase{"D3dxWithoutNumber", "d3dx10_.dll", false},
                    LoadCase{"Compiler", "d3dcompiler_47.dll", true}, LoadCase{"OldCompiler", "D3DCompiler_33", true},
                    LoadCase{"XInput", "xinput1_4.dll", true}, LoadCase{"FirstXInput", "XINPUT1_1", true},
                    LoadCase{"VistaXInput", "XInput9_1_0.dll", true}, LoadCase{"NoSuchXInput", "xinput1_5.dll", false},
                    LoadCase{"Multimedia", "winmm.dll", true}, LoadCase{"WindowManager", "dwmapi", true},
                    LoadCase{"Kernel", "KERNEL32.DLL", true}, LoadCase{"User", "user32", true},
                    LoadCase{"Gdi", "gdi32.dll", true},
                    LoadCase{"FullSystemPath", "C:\\Windows\\System32\\d3d10.dll", true},
                    LoadCase{"ForwardSlashPath", "/usr/lib/dxgi.dll", true},
                    LoadCase{"OtherExtension", "d3d10.drv", false}, LoadCase{"OtherLibrary", "opengl32.dll", false},
                    LoadCase{"Empty", "", false}),
    tavrin::test::caseName<LoadCase>);

TEST(Modules, EachNameIsItsOwnModule) {
  EXPECT_NE(LoadLibraryA("d3dx10_43.dll"), LoadLibraryA("d3dx10_42.dll"));
  EXPECT_NE(LoadLibraryA("d3d10.dll"), LoadLibraryA("d3d10_1.dll"));
  EXPECT_EQ(LoadLibraryA("Dxgi"), LoadLibraryA("dxgi.DLL"));
}

struct ExportCase {
  const char* name;
  const char* module;
  const char* function;
  bool found;
};

class Exports : public testing::TestWithParam<ExportCase> {};

TEST_P(Exports, AreFoundByExactNameInTheirModule) {
  const ExportCase& scenario = GetParam();
  const HMODULE module = LoadLibraryA(scenario.module);
  ASSERT_NE(module, nullptr);
  SetLastError(ERROR_SUCCESS);
  const FARPROC function = GetProcAddress(module, scenario.function);
  EXPECT_EQ(function != nullptr, scenario.found);
  if (!scenario.found) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Exports,
    testing::Values(ExportCase{"Device", "d3d10.dll", "D3D10CreateDeviceAndSwapChain", true},
                    ExportCase{"NamesAreCaseSensitive", "d3d10.dll", "d3d10createdevice", false},
                    ExportCase{"AnotherModulesFunction", "d3d10.dll", "CreateDXGIFactory", false},
                    ExportCase{"Factory", "dxgi.dll", "CreateDXGIFactory", true},
                    ExportCase{"EffectsInEveryD3dx", "d3dx10_33.dll", "D3DX10CreateEffectFromFileW", true},
                    ExportCase{"Matrices", "d3dx10_43.dll", "D3DXMatrixPerspectiveFovLH", true},
                    ExportCase{"XInputEnable", "xinput1_3.dll", "XInputEnable", true},
                    ExportCase{"NoEnableBeforeXInput1", "xinput9_1_0.dll", "XInputEnable", false},
                    ExportCase{"Timer", "winmm.dll", "timeGetTime", true},
                    ExportCase{"Composition", "dwmapi.dll", "DwmIsCompositionEnabled", true},
                    ExportCase{"Loader", "kernel32.dll", "GetProcAddress", true},
                    ExportCase{"Windows", "user32.dll", "CreateWindowExW", true},
                    ExportCase{"DeviceCaps", "gdi32.dll", "GetDeviceCaps", true},
                    ExportCase{"Compiler", "d3dcompiler_47.dll", "D3DCompile", true},
                    ExportCase{"ReflectionInOldCompilers", "d3dcompiler_33.dll", "D3DReflect", true},
                    ExportCase{"Device1", "d3d10_1.dll", "D3D10CreateDeviceAndSwapChain1", true},
                    ExportCase{"StateBlocks", "d3d10.dll", "D3D10CreateStateBlock", true},
                    ExportCase{"NativeVersionCheck", "ntdll.dll", "RtlVerifyVersionInfo", true},
                    ExportCase{"MonitorDpi", "shcore.dll", "GetDpiForMonitor", true},
                    ExportCase{"ThreadDpiContext", "user32.dll", "SetThreadDpiAwarenessContext", true},
                    ExportCase{"Unknown", "kernel32.dll", "NoSuchFunction", false},
                    ExportCase{"Empty", "kernel32.dll", "", false}),
    tavrin::test::caseName<ExportCase>);

TEST(Exports, EveryEntryOfTheTableIsTheFunctionGetProcAddressGives) {
  const platform::ModuleTable& table = platform::builtinModules();
  for (std::size_t index = 0; index < table.count; ++index) {
    const platform::ModuleFamily& family = table.families[index];
    const std::string name =
        family.last < family.first ? family.name : std::string(family.name) + std::to_string(family.last);
    const HMODULE module = LoadLibraryA(name.c_str());
    ASSERT_NE(module, nullptr) << name;
    for (std::size_t entry = 0; entry < family.exportCount; ++entry) {
      ASSERT_NE(family.exports[entry].address, nullptr) << name << " " << family.exports[entry].name;
      EXPECT_EQ(GetProcAddress(module, family.exports[entry].name), family.exports[entry].address)
          << name << " " << family.exports[entry].name;
    }
  }
}

TEST(Exports, AFunctionReachedThroughGetProcAddressWorks) {
  using CreateBlob = HRESULT(WINAPI*)(SIZE_T, LPD3D10BLOB*);
  const auto createBlob = reinterpret_cast<CreateBlob>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryA("d3d10.dll"), "D3D10CreateBlob")));
  ASSERT_NE(createBlob, nullptr);
  ID3D10Blob* blob = nullptr;
  ASSERT_EQ(createBlob(24, &blob), S_OK);
  EXPECT_EQ(blob->GetBufferSize(), 24u);
  blob->Release();

  using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
  const auto getState = reinterpret_cast<GetState>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryA("xinput1_4.dll"), "XInputGetState")));
  ASSERT_NE(getState, nullptr);
  XINPUT_STATE state;
  EXPECT_EQ(getState(XUSER_MAX_COUNT, &state), static_cast<DWORD>(ERROR_BAD_ARGUMENTS));
}

TEST(Exports, BadModulesAndOrdinalsFindNothing) {
  const HMODULE kernel = LoadLibraryA("kernel32.dll");
  EXPECT_EQ(GetProcAddress(kernel, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(kernel, nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(0x1234), "CreateFileA"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(GetModuleHandleW(nullptr), "WinMain"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(0x1234)));
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

std::string executable() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return std::string(path, static_cast<std::size_t>(length));
}

TEST(ModuleFileNames, AreTheProgramsFileForTheProgramAndEveryPlatformModule) {
  const std::string expected = executable();
  char buffer[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, MAX_PATH), expected.size());
  EXPECT_EQ(std::string(buffer), expected);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  wchar_t wide[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(LoadLibraryA("d3d10.dll"), wide, MAX_PATH), expected.size());

  // A name that does not fit is cut short, terminated, and reported.
  char small[5];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), expected.substr(0, 4));
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1234), buffer, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(Resources, AreNeverFoundInAProgramWithoutAResourceSection) {
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(10)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(FindResourceA(GetModuleHandleW(nullptr), "SHADER", "RCDATA"), nullptr);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(LockResource(nullptr), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

}  // namespace
