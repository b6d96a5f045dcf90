// winmm's timer calls. The system clock is already fine-grained, so a requested period is
// accepted and changes nothing.
#include <windows.h>
#include <mmsystem.h>

namespace {

constexpr UINT finestPeriod = 1;
constexpr UINT coarsestPeriod = 1000000;

MMRESULT periodResult(UINT period) {
  return period >= finestPeriod && period <= coarsestPeriod ? TIMERR_NOERROR : TIMERR_NOCANDO;
}

}  // namespace

extern "C" DWORD WINAPI timeGetTime(void) { return GetTickCount(); }

extern "C" MMRESULT WINAPI timeBeginPeriod(UINT uPeriod) { return periodResult(uPeriod); }

extern "C" MMRESULT WINAPI timeEndPeriod(UINT uPeriod) { return periodResult(uPeriod); }

extern "C" MMRESULT WINAPI timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc) {
  if (ptc == nullptr || cbtc < sizeof(TIMECAPS)) return TIMERR_STRUCT;
  ptc->wPeriodMin = finestPeriod;
  ptc->wPeriodMax = coarsestPeriod;
  return TIMERR_NOERROR;
}
