// Whatever main() the program runs, its own or the layer's that calls WinMain, runs inside
// this one: the linker sends the C runtime's call of main() here (--wrap=main) and this calls
// it (__real_main). It starts the shader compiler's server first, while the process is still
// small to fork, so its preparation runs beside the program's window and device creation; the
// server ends with the process's static objects once main() returns or exit() is called.
#include "d3dx10/shader/GlslangCompiler.h"

extern "C" int __real_main(int argc, char** argv, char** environment);

extern "C" int __wrap_main(int argc, char** argv, char** environment) {
  platform::GlslangCompiler::startServer();
  return __real_main(argc, argv, environment);
}
