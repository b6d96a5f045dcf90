// The process entry point of a Windows program built on the layer: main() hands over to
// WinMain with the module handle, the command line after the program name and SW_SHOWDEFAULT.
// Alone in its file and its own library, so test programs with a main of their own never
// link it.
#include <windows.h>

#include <string>

int main(int argc, char** argv) {
  std::string commandLine;
  for (int index = 1; index < argc; ++index) {
    if (index > 1) commandLine += ' ';
    commandLine += argv[index];
  }
  return WinMain(GetModuleHandleW(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
