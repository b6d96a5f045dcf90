// shell32's basics: splitting a command line as Windows does, dropped files (none ever come),
// and ShellExecute, which has no file associations to use here.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool isBlank(wchar_t character) { return character == L' ' || character == L'\t'; }

// The program's name, the first argument: up to the next quote when it begins with one,
// otherwise up to the first blank; backslashes are plain characters in it.
const wchar_t* programName(const wchar_t* line, std::wstring& name) {
  if (*line == L'"') {
    for (++line; *line != L'\0' && *line != L'"'; ++line) name += *line;
    if (*line == L'"') ++line;
  } else {
    for (; *line != L'\0' && !isBlank(*line); ++line) name += *line;
  }
  return line;
}

// One further argument by the C runtime's rules: 2n backslashes before a quote give n and
// the quote opens or closes quoting, 2n+1 give n and a literal quote; "" inside quotes is one.
const wchar_t* nextArgument(const wchar_t* line, std::wstring& argument) {
  bool inQuotes = false;
  while (*line != L'\0' && (inQuotes || !isBlank(*line))) {
    std::size_t backslashes = 0;
    while (*line == L'\\') {
      ++backslashes;
      ++line;
    }
    if (*line != L'"') {
      argument.append(backslashes, L'\\');
      // Past backslashes the loop looks at this character again, which may end the argument.
      if (backslashes == 0) argument += *line++;
      continue;
    }
    argument.append(backslashes / 2, L'\\');
    if (backslashes % 2 == 1) {
      argument += L'"';
    } else if (inQuotes && line[1] == L'"') {
      argument += L'"';
      ++line;
    } else {
      inQuotes = !inQuotes;
    }
    ++line;
  }
  return line;
}

std::vector<std::wstring> split(const wchar_t* line) {
  std::vector<std::wstring> arguments(1);
  line = programName(line, arguments[0]);
  for (;;) {
    while (isBlank(*line)) ++line;
    if (*line == L'\0') return arguments;
    arguments.emplace_back();
    line = nextArgument(line, arguments.back());
  }
}

}  // namespace

extern "C" LPWSTR* WINAPI CommandLineToArgvW(LPCWSTR lpCmdLine, int* pNumArgs) {
  if (pNumArgs == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<std::wstring> arguments;
  if (lpCmdLine == nullptr || *lpCmdLine == L'\0') {
    // An empty line stands for the program's own path.
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    arguments.emplace_back(path);
  } else {
    arguments = split(lpCmdLine);
  }
  // One block, freed by one LocalFree: the pointers, then the strings they point to.
  std::size_t characters = 0;
  for (const std::wstring& argument : arguments) characters += argument.size() + 1;
  const std::size_t pointers = (arguments.size() + 1) * sizeof(LPWSTR);
  auto* block = static_cast<char*>(LocalAlloc(LMEM_FIXED, pointers + characters * sizeof(wchar_t)));
  if (block == nullptr) return nullptr;
  auto* table = reinterpret_cast<LPWSTR*>(block);
  auto* text = reinterpret_cast<wchar_t*>(block + pointers);
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    table[index] = text;
    std::memcpy(text, arguments[index].c_str(), (arguments[index].size() + 1) * sizeof(wchar_t));
    text += arguments[index].size() + 1;
  }
  table[arguments.size()] = nullptr;
  *pNumArgs = static_cast<int>(arguments.size());
  return table;
}

extern "C" void WINAPI DragAcceptFiles(HWND, BOOL) {}

extern "C" HINSTANCE WINAPI ShellExecuteW(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) {
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_NOASSOC));
}

extern "C" HINSTANCE WINAPI ShellExecuteA(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) {
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_NOASSOC));
}
