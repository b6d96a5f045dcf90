// The Windows error code for what a POSIX file call reported in errno.
#pragma once

#include <windef.h>

namespace platform {

DWORD errorFromErrno(int error);
// Sets the last error from errno and returns `failure`, for the calls' failure paths.
template <class Result>
Result failFromErrno(int error, Result failure);

}  // namespace platform
