# Sourced by the sanitizer and fuzzing scripts: whether clang's sanitizer runtime is there,
# and the runtime options every instrumented process (tests, the program they start) inherits.

# True when clang can link a program with the sanitizer and libFuzzer runtimes
# (Debian's libclang-rt-14-dev).
clang_sanitizers_available() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe="$(mktemp -d)"
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    > "$probe/probe.cpp"
  local status=0
  clang++ -fsanitize=address,undefined,fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 || status=1
  rm -rf "$probe"
  return $status
}

sanitizers_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Leaks are checked at every exit; undefined behaviour stops the process like a memory error.
# The leak checker's reading of the dynamic TLS of dlopen'd libraries (Mesa's) mistakes some
# block addresses for an older glibc's layout and then scans a bad range, crashing at exit
# ("Tracer caught signal 11" in ScanRangeForPointers) by chance of the heap layout: it is not
# intercepted.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
# The paths are quoted for the runtimes' option parser, which would stop at a space in them.
export LSAN_OPTIONS="suppressions=\"$sanitizers_dir/lsan.supp\":print_suppressions=0"
export UBSAN_OPTIONS="suppressions=\"$sanitizers_dir/ubsan.supp\":print_stacktrace=1:halt_on_error=1"
