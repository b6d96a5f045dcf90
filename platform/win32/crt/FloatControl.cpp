// _controlfp over the C library's floating-point environment: exception masks (a set bit
// masks, the runtime's sense; fenv's traps are the unmasked ones), rounding, and on x86 the
// flushing of denormals (MXCSR's flush-to-zero and denormals-are-zero). Precision is the
// 53 bits of SSE arithmetic and does not change, as on 64-bit Windows; nor does the denormal
// exception's mask, which _controlfp leaves alone.
#include <windows.h>

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace {

struct Correspondence {
  unsigned int runtime;
  int library;
};

constexpr Correspondence exceptions[] = {{_EM_INVALID, FE_INVALID},
                                         {_EM_ZERODIVIDE, FE_DIVBYZERO},
                                         {_EM_OVERFLOW, FE_OVERFLOW},
                                         {_EM_UNDERFLOW, FE_UNDERFLOW},
                                         {_EM_INEXACT, FE_INEXACT}};
constexpr Correspondence roundings[] = {
    {_RC_NEAR, FE_TONEAREST}, {_RC_DOWN, FE_DOWNWARD}, {_RC_UP, FE_UPWARD}, {_RC_CHOP, FE_TOWARDZERO}};

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned int flushBits = 0x8040;  // MXCSR flush-to-zero and denormals-are-zero
bool flushingDenormals() { return (_mm_getcsr() & flushBits) != 0; }
void flushDenormals(bool flush) { _mm_setcsr(flush ? _mm_getcsr() | flushBits : _mm_getcsr() & ~flushBits); }
#else
bool flushingDenormals() { return false; }
void flushDenormals(bool) {}
#endif

unsigned int currentWord() {
  unsigned int word = _PC_53 | _EM_DENORMAL;
  const int trapped = fegetexcept();
  for (const Correspondence& exception : exceptions)
    if ((trapped & exception.library) == 0) word |= exception.runtime;
  const int rounding = fegetround();
  for (const Correspondence& mode : roundings)
    if (rounding == mode.library) word |= mode.runtime;
  if (flushingDenormals()) word |= _DN_FLUSH;
  return word;
}

}  // namespace

extern "C" unsigned int _controlfp(unsigned int newValue, unsigned int mask) {
  const unsigned int word = (currentWord() & ~mask) | (newValue & mask);
  if ((mask & _MCW_EM) != 0) {
    for (const Correspondence& exception : exceptions) {
      if ((word & exception.runtime) != 0) {
        fedisableexcept(exception.library);
      } else {
        feenableexcept(exception.library);
      }
    }
  }
  if ((mask & _MCW_RC) != 0) {
    for (const Correspondence& mode : roundings)
      if ((word & _MCW_RC) == mode.runtime) fesetround(mode.library);
  }
  if ((mask & _MCW_DN) != 0) flushDenormals((word & _MCW_DN) == _DN_FLUSH);
  return currentWord();
}
