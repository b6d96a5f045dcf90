// Message boxes are modal and owned: while one is open the owner is inactive and the
// thread's posted messages are still dispatched (close requests included); a quit message
// ends the box, and a box asked for while a quit waits is not shown. SDL draws the box
// on a thread of its own while this thread runs the modal loop. Without a display the box
// is written to standard error as "caption: text" and counts as answered with OK.
#pragma once

#include <windows.h>

namespace platform {

// Takes the place of the dialog (tests record boxes through it); null shows dialogs again.
// The modal loop runs around it as around a real box.
using MessageBoxInterceptor = int (*)(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
void interceptMessageBoxes(MessageBoxInterceptor interceptor);

}  // namespace platform
