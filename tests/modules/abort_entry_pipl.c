/* The PiPL of a module that names the C library's abort as its entry point: a function of a
 * library the module depends on, not of the module, which the host must never call. */
/* clang-format off */
__attribute__((section(".pipl"), used)) static const unsigned char abortEntryPipl[] = {
    1, 0, 0, 0, 0, 0, 5, 0, 0, 0,
    'M', 'I', 'B', '8', 'd', 'n', 'i', 'k', 0, 0, 0, 0, 4, 0, 0, 0,
    'x', 'g', 'E', 'A',
    'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0, 0, 0, 0, 20, 0, 0, 0,
    19, 'F', 'i', 'x', 't', 'u', 'r', 'e', ' ', 'A', 'b', 'o', 'r', 't', ' ', 'E', 'n', 't', 'r',
    'y',
    'M', 'I', 'B', '8', 'g', 't', 'a', 'c', 0, 0, 0, 0, 16, 0, 0, 0,
    14, 'G', 'e', 'n', 'e', 'r', 'a', 'l', ' ', 'P', 'l', 'u', 'g', 'i', 'n', 0,
    'M', 'I', 'B', '8', 's', 'r', 'e', 'v', 0, 0, 0, 0, 4, 0, 0, 0,
    0, 0, 3, 0,
    'M', 'I', 'B', '8', '6', '8', 'x', 'w', 0, 0, 0, 0, 8, 0, 0, 0,
    'a', 'b', 'o', 'r', 't', 0, 0, 0,
};
/* clang-format on */
