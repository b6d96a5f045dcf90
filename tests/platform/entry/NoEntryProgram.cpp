// Links the platform's entry but defines none of the entries it looks for.
#include <windows.h>

int helper() { return 0; }
