// Window classes and the system resources a class description is filled with. None of
// this needs a display.
#include <windows.h>

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

WNDCLASSEXW describe(LPCWSTR name) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  windowClass.lpfnWndProc = plainProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = name;
  return windowClass;
}

struct InvalidClassCase {
  const char* name;
  void (*spoil)(WNDCLASSEXW& windowClass);
};

class InvalidClass : public testing::TestWithParam<InvalidClassCase> {};

TEST_P(InvalidClass, IsRefused) {
  WNDCLASSEXW windowClass = describe(L"Spoilt");
  GetParam().spoil(windowClass);
  EXPECT_EQ(RegisterClassExW(&windowClass), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(UnregisterClassW(L"Spoilt", GetModuleHandleW(nullptr))) << "nothing was registered";
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidClass,
    testing::Values(InvalidClassCase{"WrongSize", [](WNDCLASSEXW& c) { c.cbSize = 48; }},
                    InvalidClassCase{"NoProcedure", [](WNDCLASSEXW& c) { c.lpfnWndProc = nullptr; }},
                    InvalidClassCase{"NoName", [](WNDCLASSEXW& c) { c.lpszClassName = nullptr; }},
                    InvalidClassCase{"EmptyName", [](WNDCLASSEXW& c) { c.lpszClassName = L""; }},
                    InvalidClassCase{"NegativeExtraBytes", [](WNDCLASSEXW& c) { c.cbWndExtra = -1; }}),
    tavrin::test::caseName<InvalidClassCase>);

TEST(WindowClass, NamesCompareWithoutCaseAndRegisterOncePerModule) {
  const WNDCLASSEXW windowClass = describe(L"Tavrin");
  const ATOM atom = RegisterClassExW(&windowClass);
  ASSERT_NE(atom, 0);
  const WNDCLASSEXW sameName = describe(L"TAVRIN");
  EXPECT_EQ(RegisterClassExW(&sameName), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_FALSE(UnregisterClassW(L"tavrin", nullptr)) << "another module's class of that name does not exist";
  EXPECT_TRUE(UnregisterClassW(L"tavrin", windowClass.hInstance));
  EXPECT_FALSE(UnregisterClassW(L"Tavrin", windowClass.hInstance));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
  EXPECT_NE(RegisterClassExW(&windowClass), 0) << "the name is free again";
  EXPECT_TRUE(UnregisterClassW(L"Tavrin", windowClass.hInstance));
}

TEST(WindowClass, AtomNamesTheClass) {
  const WNDCLASSEXW windowClass = describe(L"ByAtom");
  const ATOM atom = RegisterClassExW(&windowClass);
  ASSERT_NE(atom, 0);
  EXPECT_TRUE(UnregisterClassW(MAKEINTATOM(atom), windowClass.hInstance));
  EXPECT_FALSE(UnregisterClassW(L"ByAtom", windowClass.hInstance));
}

TEST(SystemResources, AreDistinctStableHandles) {
  const HICON logo = LoadIconW(nullptr, IDI_WINLOGO);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(LoadIconW(nullptr, IDI_WINLOGO), logo);
  EXPECT_NE(LoadIconW(nullptr, IDI_APPLICATION), logo);
  EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), nullptr);
  EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), LoadCursorW(nullptr, IDC_IBEAM));
  EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), GetModuleHandleW(nullptr));
}

TEST(SystemResources, UnknownOnesAreNull) {
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), IDI_WINLOGO), nullptr) << "programs carry no icons here";
  EXPECT_EQ(LoadCursorW(nullptr, L"custom"), nullptr);
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_EQ(GetStockObject(DC_PEN + 1), nullptr);
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetModuleHandleW(L"opengl32.dll"), nullptr) << "only the platform's own modules are loaded";
}

}  // namespace
