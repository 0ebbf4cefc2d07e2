/* Run under the Windows test runner: a message box, as the plug-ins show one, must return at
 * once instead of waiting for a user who is not there. The test's time-out catches a wait. */
#include <stdio.h>

#include "platform/os_functions.h"

int main(void) {
    const int answer = MessageBoxA(GetForegroundWindow(), "A message nobody reads.", "Attention !",
                                   MB_OK | MB_ICONEXCLAMATION);
    printf("MessageBoxA returned %d\n", answer);
    return 0;
}
